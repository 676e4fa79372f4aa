// The script engine's lexer, parser and interpreter on any code, with a short time-out and
// one host object.
#include "ApoioFuzz.h"

#include <Com/ErroCom.h>
#include <Script/MotorScript.h>
#include <Script/Valor.h>
#include <Utilvar/DialogosRoteiro.h>

#include <QObject>
#include <QVariant>

namespace {

// The object published to every script as "Host": a default member that answers "y" on its
// first reads and "x" after, and a value carried across to the host and back.
class Anfitriao : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("MembroPadrao", "Texto")

public:
    Q_INVOKABLE QString Texto()
    {
        return m_leituras++ < 3 ? QStringLiteral("y") : QStringLiteral("x");
    }
    Q_INVOKABLE void Guardar(const QVariant& v) { m_guardado = v; }
    Q_INVOKABLE QVariant Devolver() const { return m_guardado; }

private:
    int m_leituras = 0;
    QVariant m_guardado;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // MsgBox and InputBox meet the scripted dialogs, which answer nothing.
    Utilvar::DialogosRoteiro::setFalhaInesperada([](const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n)
{
    Utilvar::DialogosRoteiro::instalarNovo();
    Fuzz::Leitor leitor(dados, n);
    const QString expressao = leitor.texto();
    const QString codigo = leitor.resto();
    Anfitriao host;
    Script::MotorScript m;
    m.setTimeout(200);
    m.AddObject(QStringLiteral("Host"), &host);
    try {
        m.ExecuteStatement(codigo);
    } catch (const Com::ErroCom&) {
    }
    try {
        (void)m.EvalValor(expressao);
    } catch (const Com::ErroCom&) {
    }
    // The same value as the host receives it.
    try {
        (void)m.Eval(expressao);
    } catch (const Com::ErroCom&) {
    }
    return 0;
}

#include "FuzzScript.moc"
