// The clock every timed rule reads, so tests can drive time.
#pragma once

#include <QDateTime>

namespace Com {

class Relogio
{
public:
    virtual ~Relogio() = default;
    virtual QDateTime agora() const = 0;
    // Milliseconds from a fixed start, never going back (GetTickCount-like).
    virtual qint64 milissegundos() const = 0;
};

class RelogioFalso : public Relogio
{
public:
    explicit RelogioFalso(QDateTime inicio = QDateTime(QDate(2004, 12, 25), QTime(10, 0)))
        : m_agora(std::move(inicio))
    {
    }
    QDateTime agora() const override { return m_agora; }
    qint64 milissegundos() const override { return m_ms; }
    void avancar(qint64 ms)
    {
        m_ms += ms;
        m_agora = m_agora.addMSecs(ms);
    }
    void definir(const QDateTime& agora) { m_agora = agora; }

private:
    QDateTime m_agora;
    qint64 m_ms = 0;
};

// The clock in use: the system's unless a test installed another (not owned).
const Relogio& relogio();
void instalarRelogio(const Relogio* relogio); // nullptr restores the system clock

} // namespace Com
