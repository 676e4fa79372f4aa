// The engine as a host sees it: published objects, the code object, errors with positions,
// reset, time-out and the dialog seam.
#include "Apoio.h"

#include <Script/ErroScript.h>
#include <Script/Erros.h>
#include <Script/MotorScript.h>
#include <Script/ObjetoCodigo.h>

#include <Utilvar/DialogosRoteiro.h>
#include <Com/ErroCom.h>
#include <Com/Relogio.h>

#include <QObject>
#include <QVariantList>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Script::MotorScript;

class Ferramenta : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Valor READ valor WRITE setValor)
    Q_PROPERTY(QString Nome READ nome WRITE setNome)
    Q_PROPERTY(int SoLeitura READ valor)
    Q_PROPERTY(QVariant Livre MEMBER m_livre)

public:
    int valor() const { return m_valor; }
    void setValor(int v) { m_valor = v; }
    QString nome() const { return m_nome; }
    void setNome(const QString& n) { m_nome = n; }

    Q_INVOKABLE int Somar(int a, int b) { return a + b; }
    Q_INVOKABLE QString Saudar(const QString& quem) { return QStringLiteral("Olá, ") + quem; }
    Q_INVOKABLE double Metade(double x) { return x / 2; }
    Q_INVOKABLE void Registrar(const QVariant& v) { registrados << v; }
    Q_INVOKABLE QObject* Proprio() { return this; }
    Q_INVOKABLE QVariantList Lista() { return {1, QStringLiteral("dois"), 3.5}; }
    Q_INVOKABLE void Falhar()
    {
        throw Com::ErroCom(Com::vbObjectError + 5, "Ferramenta", "Quebrou");
    }
    Q_INVOKABLE void Avancar(int ms)
    {
        if (relogio)
            relogio->avancar(ms);
        ++chamadas;
    }
    // A collection: Count and Item from 1.
    Q_INVOKABLE int Count() const { return 3; }
    Q_INVOKABLE QString Item(int i) const { return QStringLiteral("item%1").arg(i); }

    QVariantList registrados;
    Com::RelogioFalso* relogio = nullptr;
    int chamadas = 0;

private:
    int m_valor = 0;
    QString m_nome;
    QVariant m_livre;
};

struct RelogioInstalado
{
    explicit RelogioInstalado(const Com::Relogio* r) { Com::instalarRelogio(r); }
    ~RelogioInstalado() { Com::instalarRelogio(nullptr); }
};

int numeroDoErro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Com::ErroCom& e) {
        return e.numero;
    }
    return 0;
}

std::string avaliar(MotorScript& m, const QString& expressao)
{
    return Teste::descrever(m.EvalValor(expressao)).toStdString();
}

// ---- host objects

TEST(ObjetosDoHost, PropriedadesEMetodosPorNomeSemDistinguirCaixa)
{
    Ferramenta f;
    MotorScript m;
    m.AddObject("Ferr", &f);
    m.ExecuteStatement("ferr.valor = 41\n"
                       "FERR.VALOR = Ferr.Valor + 1\n"
                       "Ferr.Nome = \"x\" & 1\n"
                       "r = fErR.somar(2, 3)\n"
                       "s = Ferr.Saudar(\"Ana\")\n"
                       "h = Ferr.Metade(5)\n"
                       "Ferr.Registrar Array(1, 2)\n"
                       "Ferr.Registrar Nothing");
    EXPECT_EQ(f.valor(), 42);
    EXPECT_EQ(f.nome(), "x1");
    EXPECT_EQ(avaliar(m, "r"), "Long:5"); // a host int is a Long
    EXPECT_EQ(avaliar(m, "s"), "String:Olá, Ana");
    EXPECT_EQ(avaliar(m, "h"), "Double:2,5");
    ASSERT_EQ(f.registrados.size(), 2);
    EXPECT_EQ(f.registrados[0].toList(), (QVariantList{1, 2}));
    EXPECT_EQ(f.registrados[1].value<QObject*>(), nullptr);
    EXPECT_EQ(avaliar(m, "Ferr.Lista()(1)"), "String:dois");
    EXPECT_EQ(avaliar(m, "TypeName(Ferr)"), "String:Ferramenta");
}

TEST(ObjetosDoHost, ErrosDosMembrosChegamAoScriptComSeusNumeros)
{
    Ferramenta f;
    MotorScript m;
    m.AddObject("Ferr", &f);
    EXPECT_EQ(numeroDoErro([&] { m.ExecuteStatement("Ferr.Inexistente"); }), 438);
    EXPECT_EQ(numeroDoErro([&] { m.ExecuteStatement("Ferr.SoLeitura = 1"); }), 450);
    EXPECT_EQ(numeroDoErro([&] { m.ExecuteStatement("x = Ferr.Somar(1)"); }), 450);
    EXPECT_EQ(numeroDoErro([&] { m.ExecuteStatement("x = Ferr.Somar(\"a\", 1)"); }), 13);
    EXPECT_EQ(numeroDoErro([&] { m.ExecuteStatement("Ferr.Falhar"); }), Com::vbObjectError + 5);
    EXPECT_EQ(m.Error()->Description(), "Quebrou");
    EXPECT_EQ(m.Error()->Source(), "Ferramenta");

    m.ExecuteStatement("On Error Resume Next\nFerr.Falhar\nn = Err.Number\nd = Err.Description");
    EXPECT_EQ(m.Eval("n").toInt(), Com::vbObjectError + 5);
    EXPECT_EQ(m.Eval("d").toString(), "Quebrou");
}

TEST(ObjetosDoHost, MembrosComoGlobaisQuandoPedido)
{
    Ferramenta f;
    MotorScript m;
    m.AddObject("Ferr", &f, true);
    m.ExecuteStatement("Valor = 7\nr = Somar(Valor, 1)\nAvancar 0\nn = nome");
    EXPECT_EQ(f.valor(), 7);
    EXPECT_EQ(f.chamadas, 1);
    EXPECT_EQ(avaliar(m, "r"), "Long:8");

    Ferramenta g;
    MotorScript sem;
    sem.AddObject("Ferr", &g);
    EXPECT_EQ(numeroDoErro([&] { sem.ExecuteStatement("r = Somar(1, 2)"); }), 13);
}

TEST(ObjetosDoHost, VariaveisDoScriptEscondemMembrosPublicados)
{
    Ferramenta f;
    MotorScript m;
    m.AddObject("Ferr", &f, true);
    m.ExecuteStatement("Dim Valor\nValor = 99");
    EXPECT_EQ(f.valor(), 0);
    EXPECT_EQ(m.Eval("Valor").toInt(), 99);
}

TEST(ObjetosDoHost, ObjetosPorReferenciaEIdentidade)
{
    Ferramenta f;
    MotorScript m;
    m.AddObject("Ferr", &f);
    m.ExecuteStatement("Set a = Ferr.Proprio()\nSet b = Ferr\nmesmo = a Is b\nSet c = Nothing");
    EXPECT_EQ(avaliar(m, "mesmo"), "Boolean:Verdadeiro");
    EXPECT_EQ(m.Eval("a").value<QObject*>(), &f);
    EXPECT_EQ(avaliar(m, "c Is Nothing"), "Boolean:Verdadeiro");
    EXPECT_EQ(numeroDoErro([&] { m.ExecuteStatement("x = c.Valor"); }), 91);
    EXPECT_EQ(numeroDoErro([&] { m.ExecuteStatement("x = 5\nx.Valor = 1"); }), 424);
}

TEST(ObjetosDoHost, ForEachPercorreColecaoDoHost)
{
    Ferramenta f;
    MotorScript m;
    m.AddObject("Ferr", &f);
    m.ExecuteStatement("For Each x In Ferr\n s = s & x & \";\"\nNext\nprimeiro = Ferr(1)");
    EXPECT_EQ(m.Eval("s").toString(), "item1;item2;item3;");
    EXPECT_EQ(m.Eval("primeiro").toString(), "item1");
}

TEST(ObjetosDoHost, ValoresVariantDoHostECoercoes)
{
    Ferramenta f;
    MotorScript m;
    m.AddObject("Ferr", &f);
    m.ExecuteStatement(
        "Ferr.Livre = 1.5\na = Ferr.Livre\nFerr.Livre = Null\nb = IsNull(Ferr.Livre)\n"
        "Ferr.Valor = \"12\"\nFerr.Nome = 3.5");
    EXPECT_EQ(avaliar(m, "a"), "Double:1,5");
    EXPECT_EQ(avaliar(m, "b"), "Boolean:Verdadeiro");
    EXPECT_EQ(f.valor(), 12);
    EXPECT_EQ(f.nome(), "3,5");
}

TEST(ObjetosDoHost, NomeRepetidoEObjetoDestruido)
{
    MotorScript m;
    auto f = std::make_unique<Ferramenta>();
    m.AddObject("Ferr", f.get());
    EXPECT_EQ(numeroDoErro([&] { m.AddObject("FERR", f.get()); }), 457);
    f.reset();
    EXPECT_EQ(numeroDoErro([&] { m.ExecuteStatement("x = Ferr.Valor"); }), 424);
}

TEST(ObjetosDoHost, ReiniciarMantemOsPublicadosEDescartaOCodigo)
{
    Ferramenta f;
    MotorScript m;
    m.AddObject("Ferr", &f);
    m.ExecuteStatement("Dim x\nx = 5\nSub s\nEnd Sub");
    m.Reset();
    EXPECT_EQ(avaliar(m, "x"), "Empty");
    EXPECT_FALSE(m.CodeObject()->temMembro("s"));
    m.ExecuteStatement("Ferr.Valor = 3");
    EXPECT_EQ(f.valor(), 3);
}

// ---- the code object

TEST(ObjetoCodigo, ProcedimentosEVariaveisGlobaisParaOHost)
{
    MotorScript m;
    m.ExecuteStatement("Function Dobro(x)\n Dobro = 2 * x\nEnd Function\n"
                       "Sub Zerar\n total = 0\nEnd Sub\n"
                       "Dim total, lista(2)\ntotal = 7");
    Script::ObjetoCodigo* c = m.CodeObject();
    EXPECT_EQ(c->chamar("dobro", {21}).toInt(), 42);
    EXPECT_EQ(c->valor("TOTAL").toInt(), 7);
    EXPECT_EQ(c->valor("lista").toList().size(), 3);
    c->definirValor("total", 9);
    EXPECT_EQ(m.Eval("total").toInt(), 9);
    c->chamar("Zerar");
    EXPECT_EQ(m.Eval("total").toInt(), 0);
    EXPECT_EQ(c->nomes(), (QStringList{"total", "lista", "Dobro", "Zerar"}));
    EXPECT_TRUE(c->ehProcedimento("DOBRO"));

    EXPECT_EQ(numeroDoErro([&] { c->chamar("Ninguem"); }), 438);
    EXPECT_EQ(numeroDoErro([&] { c->valor("Dobro"); }), 438);
    EXPECT_EQ(numeroDoErro([&] { c->chamar("Dobro", {1, 2}); }), 450);
    EXPECT_EQ(numeroDoErro([&] { c->chamar("Dobro", {"x"}); }), 13);
    EXPECT_EQ(m.Error()->Number(), 13);
}

// ---- errors for the host

TEST(ErrosParaOHost, ExecucaoLevaNumeroLinhaEColuna)
{
    MotorScript m;
    const int n = numeroDoErro([&] { m.ExecuteStatement("x = 1\n  y = 1 / 0\nz = 3"); });
    EXPECT_EQ(n, 11);
    EXPECT_EQ(m.Error()->Number(), 11);
    EXPECT_EQ(m.Error()->Line(), 2);
    EXPECT_EQ(m.Error()->Column(), 2);
    EXPECT_EQ(m.Error()->Description(), "Divisão por zero");
    EXPECT_EQ(m.Error()->Source(), "Erro de tempo de execução do VBScript");
    // The statements before the failure ran, the ones after did not.
    EXPECT_EQ(avaliar(m, "x"), "Integer:1");
    EXPECT_EQ(avaliar(m, "z"), "Empty");
    m.Error()->Clear();
    EXPECT_EQ(m.Error()->Number(), 0);
    EXPECT_EQ(m.Error()->Line(), 0);
}

TEST(ErrosParaOHost, ErroDentroDeProcedimentoApontaALinhaDeDentro)
{
    MotorScript m;
    numeroDoErro([&] { m.ExecuteStatement("Sub s\n a = 1\n b = CInt(\"x\")\nEnd Sub\ns"); });
    EXPECT_EQ(m.Error()->Number(), 13);
    EXPECT_EQ(m.Error()->Line(), 3);
    EXPECT_EQ(m.Error()->Column(), 1);
}

TEST(ErrosParaOHost, ErroDeCompilacaoNaoDeixaEstado)
{
    MotorScript m;
    m.ExecuteStatement("Dim antes\nantes = 1");
    const int n = numeroDoErro(
        [&] { m.ExecuteStatement("Dim novo\nnovo = 5\nSub s\nEnd Sub\nantes = 2\nx = (1 +\n"); });
    EXPECT_EQ(n, 1023);
    EXPECT_EQ(m.Error()->Line(), 6);
    EXPECT_EQ(m.Error()->Column(), 8);
    EXPECT_EQ(m.Error()->Text(), "x = (1 +");
    EXPECT_EQ(m.Error()->Source(), "Erro de compilação do VBScript");
    EXPECT_EQ(avaliar(m, "antes"), "Integer:1");
    EXPECT_EQ(m.CodeObject()->nomes(), QStringList{"antes"});
}

TEST(ErrosParaOHost, NomeRedefinidoEntreExecucoesNaoDeixaEstado)
{
    MotorScript m;
    m.ExecuteStatement("Dim x");
    EXPECT_EQ(numeroDoErro([&] { m.ExecuteStatement("Dim y\nSub x\nEnd Sub"); }), 1041);
    EXPECT_FALSE(m.CodeObject()->temMembro("y"));
}

TEST(ErrosParaOHost, LinguagemSoVBScript)
{
    MotorScript m;
    EXPECT_EQ(m.Language(), "VBScript");
    m.setLanguage("vbscript");
    EXPECT_EQ(numeroDoErro([&] { m.setLanguage("JScript"); }), 380);
}

// ---- Eval

TEST(Eval, NomesElementosEObjetosNoEscopoGlobal)
{
    MotorScript m;
    m.ExecuteStatement("Dim a, b\na = 1\nb = \"x\"\nDim arr(3)\narr(1) = 2.5\n"
                       "Function f(n)\n Dim a\n a = 100\n f = a + n\nEnd Function");
    EXPECT_EQ(m.Eval("a").toInt(), 1);
    EXPECT_EQ(m.Eval("b").toString(), "x");
    EXPECT_FALSE(m.Eval("arr(3)").isValid());
    EXPECT_EQ(m.Eval("arr(1)").toDouble(), 2.5);
    EXPECT_EQ(m.Eval("arr").toList().size(), 4);
    EXPECT_EQ(m.Eval("f(1) + a").toInt(), 102);
    EXPECT_EQ(m.Eval("naoExiste").isValid(), false);
    EXPECT_EQ(numeroDoErro([&] { m.Eval("a '"); }), 0);
    EXPECT_EQ(numeroDoErro([&] { m.Eval("'"); }), 1023);
    EXPECT_EQ(numeroDoErro([&] { m.Eval("arr(9)"); }), 9);
    EXPECT_EQ(m.Error()->Number(), 9);
}

// ---- time-out

TEST(TempoLimite, LacoSemFimParaNoTempoLimite)
{
    Com::RelogioFalso relogio;
    RelogioInstalado instalado(&relogio);
    Ferramenta f;
    f.relogio = &relogio;
    MotorScript m;
    EXPECT_EQ(m.Timeout(), 10000);
    m.AddObject("Ferr", &f);
    const int n = numeroDoErro(
        [&] { m.ExecuteStatement("On Error Resume Next\nDo\n Ferr.Avancar 100\nLoop"); });
    EXPECT_EQ(n, Script::Erro::TempoEsgotado);
    EXPECT_EQ(m.Error()->Number(), Script::Erro::TempoEsgotado);
    EXPECT_GE(relogio.milissegundos(), 10000);
    EXPECT_LT(relogio.milissegundos(), 10000 + 2000 * 100);

    // The next call has its own time.
    m.ExecuteStatement("x = 1");
    EXPECT_EQ(m.Eval("x").toInt(), 1);
}

TEST(TempoLimite, LacoVazioERecursaoTambemParam)
{
    Teste::RelogioQueAnda relogio;
    RelogioInstalado instalado(&relogio);
    MotorScript m;
    m.setTimeout(50);
    EXPECT_EQ(numeroDoErro([&] { m.ExecuteStatement("Do : Loop"); }), Script::Erro::TempoEsgotado);
    EXPECT_EQ(numeroDoErro([&] { m.ExecuteStatement("While True : Wend"); }),
              Script::Erro::TempoEsgotado);
    EXPECT_EQ(numeroDoErro([&] { m.ExecuteStatement("For Each x In Array(1)\n Do : Loop\nNext"); }),
              Script::Erro::TempoEsgotado);
}

TEST(TempoLimite, SemLimiteNaoConsultaORelogio)
{
    Com::RelogioFalso relogio;
    RelogioInstalado instalado(&relogio);
    relogio.avancar(1000000);
    MotorScript m;
    m.setTimeout(MotorScript::semLimite);
    m.ExecuteStatement("For i = 1 To 5000\n s = s + 1\nNext");
    EXPECT_EQ(m.Eval("s").toInt(), 5000);
}

// ---- dialogs

TEST(Dialogos, MsgBoxEInputBoxPassamPeloSeam)
{
    auto& roteiro = Utilvar::DialogosRoteiro::instalarNovo();
    roteiro.responderMensagem(Utilvar::Resposta::Sim);
    roteiro.responderEntrada(QStringLiteral("Ana"));
    roteiro.responderEntrada(std::nullopt);
    MotorScript m;
    m.ExecuteStatement("r = MsgBox(\"Continuar?\", vbYesNo + vbQuestion + vbDefaultButton2, "
                       "\"Pergunta\")\n"
                       "n = InputBox(\"Nome?\", \"Cadastro\", \"padrão\")\n"
                       "c = IsEmpty(InputBox(\"Outro?\"))");
    EXPECT_EQ(avaliar(m, "r = vbYes"), "Boolean:Verdadeiro");
    EXPECT_EQ(avaliar(m, "n"), "String:Ana");
    EXPECT_EQ(avaliar(m, "c"), "Boolean:Verdadeiro");
    const auto& chamadas = roteiro.chamadas();
    ASSERT_EQ(chamadas.size(), 3);
    EXPECT_EQ(chamadas[0].texto, "Continuar?");
    EXPECT_EQ(chamadas[0].titulo, "Pergunta");
    EXPECT_EQ(chamadas[0].botoes, Utilvar::Botoes::SimNao);
    EXPECT_EQ(chamadas[0].icone, Utilvar::Icone::Pergunta);
    EXPECT_EQ(chamadas[1].padrao, "padrão");
    EXPECT_EQ(numeroDoErro([&] { m.ExecuteStatement("MsgBox \"x\", 7"); }), 5);
    Utilvar::Dialogos::instalar(nullptr);
}

} // namespace

#include "MotorScriptTest.moc"
