// The clock every timed rule reads, so tests can drive time.
#pragma once

#include "ComExport.h"

#include <QDateTime>

namespace Com {

class COM_EXPORT Relogio
{
public:
    virtual ~Relogio() = default;
    virtual QDateTime agora() const = 0;
    // Milliseconds from a fixed start, never going back (GetTickCount-like).
    virtual qint64 milissegundos() const = 0;
};

class COM_EXPORT RelogioFalso : public Relogio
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
COM_EXPORT const Relogio& relogio();
COM_EXPORT void instalarRelogio(const Relogio* relogio); // nullptr restores the system clock

} // namespace Com
