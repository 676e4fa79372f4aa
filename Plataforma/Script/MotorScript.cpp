#include "MotorScript.h"

#include "ErroScript.h"
#include "Interpretador.h"
#include "ObjetoCodigo.h"
#include "ObjetoHost.h"

#include <Com/ErroCom.h>

#include <QRegularExpression>

namespace Script {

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

void MotorScript::protegido(const std::function<void()>& f, const QString& fonte)
{
    d->erro.Clear();
    try {
        f();
    } catch (const ErroExecucao& e) {
        const QStringList linhas = fonte.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        const QString texto =
            e.linha >= 1 && e.linha <= linhas.size() ? linhas[e.linha - 1] : QString();
        d->erro.definir(e.numero, e.descricao, e.origem, e.linha, e.coluna, texto);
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
    protegido([&] { r = paraQVariant(d->interpretador.avaliar(expressao)); }, expressao);
    return r;
}

Valor MotorScript::EvalValor(const QString& expressao)
{
    Valor r;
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
        const auto v = m_motor.d->interpretador.lerGlobal(nome);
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
        std::vector<Valor> valores;
        valores.reserve(size_t(args.size()));
        for (const QVariant& a : args)
            valores.push_back(a.isValid() ? deQVariant(a) : Valor());
        r = paraQVariant(m_motor.d->interpretador.chamarGlobal(nome, std::move(valores)));
    });
    return r;
}

} // namespace Script
