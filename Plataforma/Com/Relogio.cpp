/*
 * Serves relogio(): the installed, non-owned clock when one is set, else a system clock built on
 * first use. The system clock's milliseconds come from a QElapsedTimer started when that clock is
 * constructed.
 */
#include "Relogio.h"

#include <QElapsedTimer>

namespace Com {

namespace {
class RelogioSistema : public Relogio
{
public:
    RelogioSistema() { m_inicio.start(); }
    QDateTime agora() const override { return QDateTime::currentDateTime(); }
    qint64 milissegundos() const override { return m_inicio.elapsed(); }

private:
    QElapsedTimer m_inicio;
};

const Relogio* g_instalado = nullptr;
} // namespace

const Relogio& relogio()
{
    static const RelogioSistema sistema;
    return g_instalado ? *g_instalado : sistema;
}

void instalarRelogio(const Relogio* r) { g_instalado = r; }

} // namespace Com
