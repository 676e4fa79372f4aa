/*
 * Implements the engine facade over an Interpretador kept behind a private pointer. Alongside it
 * sit the ErroScript that records the last failure and the ObjetoCodigo handed to the host. Every
 * operation that can run script code goes through protegido. protegido clears the previous error
 * and runs the work; a script error or memory exhaustion becomes Error() state plus a thrown
 * Com::ErroCom. ObjetoCodigo reaches the interpreter through its friend access to the engine's
 * private data.
 */
#include "MotorScript.h"

#include "ErroScript.h"
#include "Interpretador.h"
#include "ObjetoCodigo.h"
#include "ObjetoHost.h"

#include <Com/ErroCom.h>

#include <new>

namespace Script {

// Members are built in order and destroyed in reverse, so the code object goes first and the
// interpreter last. ObjetoCodigo's constructor only stores the engine reference, so it does not
// touch d while d is still being built.
struct MotorScript::Privado
{
    explicit Privado(MotorScript& m) : codigo(m) {}
    Interpretador interpretador;
    ErroScript erro;
    ObjetoCodigo codigo;
};

MotorScript::MotorScript() : d(std::make_unique<Privado>(*this)) {}

MotorScript::~MotorScript() = default;

QString MotorScript::Language() const
{
    return QStringLiteral("VBScript");
}

void MotorScript::setLanguage(const QString& linguagem)
{
    // Any capitalization of "VBScript" is accepted and changes nothing. Any other name throws and
    // leaves the state as it was.
    if (linguagem.compare(QLatin1String("VBScript"), Qt::CaseInsensitive) != 0)
        throw Com::erroVb(Com::Erros::ValorDePropriedadeInvalido, QStringLiteral("MotorScript"));
}

int MotorScript::Timeout() const
{
    return d->interpretador.tempoLimite();
}
void MotorScript::setTimeout(int ms)
{
    d->interpretador.setTempoLimite(ms);
}

ErroScript* MotorScript::Error() const
{
    return &d->erro;
}

ObjetoCodigo* MotorScript::CodeObject() const
{
    return &d->codigo;
}

namespace {
// Line n (from 1) of a source whose lines end in CR LF, CR or LF; empty past its end. Only
// the text up to that line is looked at: a source refused for its size is never split.
QString linhaDoFonte(const QString& fonte, int n)
{
    qsizetype inicio = 0;
    for (int linha = 1;; ++linha) {
        qsizetype fim = inicio;
        while (fim < fonte.size() && fonte[fim] != u'\r' && fonte[fim] != u'\n')
            ++fim;
        if (linha == n)
            return fonte.mid(inicio, fim - inicio);
        if (fim == fonte.size())
            return QString();
        inicio = fim + 1;
        if (fonte[fim] == u'\r' && inicio < fonte.size() && fonte[inicio] == u'\n')
            ++inicio;
    }
}
} // namespace

void MotorScript::protegido(const std::function<void()>& f, const QString& fonte)
{
    // Clearing first means a successful call leaves Error() empty.
    d->erro.Clear();
    try {
        f();
    } catch (const ErroExecucao& e) {
        // A line number below 1 means the error has no position in this source, so no text is
        // attached. Reset and AddObject pass no source at all.
        const QString texto = e.linha >= 1 ? linhaDoFonte(fonte, e.linha) : QString();
        d->erro.definir(e.numero, e.descricao, e.origem, e.linha, e.coluna, texto);
        throw Com::ErroCom(e.numero, e.origem, e.descricao);
    } catch (const std::bad_alloc&) {
        // Whatever the script's own bound let through, the machine could not give.
        const ErroExecucao e(Erro::SemMemoria);
        d->erro.definir(e.numero, e.descricao, e.origem, 0, 0, QString());
        throw Com::ErroCom(e.numero, e.origem, e.descricao);
    }
}

void MotorScript::Reset()
{
    protegido([&] { d->interpretador.reiniciar(); });
}

void MotorScript::ExecuteStatement(const QString& codigo)
{
    protegido([&] { d->interpretador.executar(codigo); }, codigo);
}

QVariant MotorScript::Eval(const QString& expressao)
{
    QVariant r;
    protegido(
        [&] {
            // The copy for the host is part of the call: its time limit covers it too.
            const Interpretador::Entrada chamada(d->interpretador);
            r = paraQVariant(d->interpretador.avaliar(expressao));
        },
        expressao);
    return r;
}

Valor MotorScript::EvalValor(const QString& expressao)
{
    Valor r;
    // The interpreter's Valor is kept unconverted, so no host copy is made and no Entrada is
    // taken.
    protegido([&] { r = d->interpretador.avaliar(expressao); }, expressao);
    return r;
}

void MotorScript::AddObject(const QString& nome, QObject* objeto, bool adicionarMembros)
{
    protegido([&] { d->interpretador.publicar(nome, objeto, adicionarMembros); });
}

// ---- the code object

ObjetoCodigo::ObjetoCodigo(MotorScript& motor) : m_motor(motor) {}

QStringList ObjetoCodigo::nomes() const
{
    return m_motor.d->interpretador.nomesGlobais();
}

bool ObjetoCodigo::temMembro(const QString& nome) const
{
    // A name counts when it is a procedure, or a global that currently reads back a value.
    return ehProcedimento(nome) || m_motor.d->interpretador.lerGlobal(nome).has_value();
}

bool ObjetoCodigo::ehProcedimento(const QString& nome) const
{
    return m_motor.d->interpretador.ehProcedimento(nome);
}

QVariant ObjetoCodigo::valor(const QString& nome) const
{
    QVariant r;
    m_motor.protegido([&] {
        const Interpretador::Entrada chamada(m_motor.d->interpretador);
        const auto v = m_motor.d->interpretador.lerGlobal(nome);
        // An unknown global is raised as SemMembro carrying the name.
        if (!v)
            throw ErroExecucao(Erro::SemMembro, nome);
        r = paraQVariant(*v);
    });
    return r;
}

void ObjetoCodigo::definirValor(const QString& nome, const QVariant& valor)
{
    m_motor.protegido([&] { m_motor.d->interpretador.escreverGlobal(nome, deQVariant(valor)); });
}

QVariant ObjetoCodigo::chamar(const QString& nome, const QVariantList& args)
{
    QVariant r;
    m_motor.protegido([&] {
        const Interpretador::Entrada chamada(m_motor.d->interpretador);
        std::vector<Valor> valores;
        valores.reserve(size_t(args.size()));
        for (const QVariant& a : args)
            valores.push_back(a.isValid() ? deQVariant(a) : Valor());
        r = paraQVariant(m_motor.d->interpretador.chamarGlobal(nome, std::move(valores)));
    });
    return r;
}

} // namespace Script
