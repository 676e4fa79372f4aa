// The engine as a host sees it: published objects, the code object, errors with positions,
// reset, time-out and the dialog seam.
#include "Apoio.h"

#include <Script/ErroScript.h>
#include <Script/Erros.h>
#include <Script/MotorScript.h>
#include <Script/ObjetoCodigo.h>
#include <Script/ObjetoHost.h>
#include <Script/Sintaxe.h>

#include <Com/ErroCom.h>
#include <Com/Relogio.h>
#include <Testes/TestSupport.h>
#include <Utilvar/DialogosRoteiro.h>

#include <QFile>
#include <QObject>
#include <QVariantList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

using Script::MotorScript;

// Ferramenta is a host object published to scripts. Its Qt properties are what scripts read and
// write: SoLeitura reads the same value as Valor but has no setter, and Livre holds any QVariant.
// The Q_INVOKABLE methods are what scripts call. Count and Item let scripts walk it as a
// collection.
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
        // The engine error thrown here carries vbObjectError + 5, the source "Ferramenta" and the
        // description "Quebrou". The error tests read all three back.
        throw Com::ErroCom(Com::vbObjectError + 5, "Ferramenta", "Quebrou");
    }
    Q_INVOKABLE void Avancar(int ms)
    {
        // The clock moves only when a test has set `relogio`, but every call is counted.
        if (relogio)
            relogio->avancar(ms);
        ++chamadas;
    }
    // A collection: Count and Item from 1.
    Q_INVOKABLE int Count() const { return 3; }
    // Item(2) answers "item2". For Each walks items 1 to 3.
    Q_INVOKABLE QString Item(int i) const { return QStringLiteral("item%1").arg(i); }

    QVariantList registrados;
    // This pointer is not owned. It is null unless a test sets it.
    Com::RelogioFalso* relogio = nullptr;
    int chamadas = 0;

private:
    int m_valor = 0;
    QString m_nome;
    QVariant m_livre;
};

// A host object whose default member answers the next character of `respostas` at each
// read (the last one again once they run out) and counts the reads.
class Mutante : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("MembroPadrao", "Texto")

public:
    explicit Mutante(QString respostas) : m_respostas(std::move(respostas)) {}
    Q_INVOKABLE QString Texto()
    {
        // The index is min(leituras, size - 1), and leituras is incremented after it is used. For
        // example, with "yyyx" the first four reads give y, y, y, x, and every read after that
        // gives x again.
        return QString(m_respostas[std::min<qsizetype>(leituras++, m_respostas.size() - 1)]);
    }

    int leituras = 0;

private:
    QString m_respostas;
};

struct RelogioInstalado
{
    // The clock is installed for the scope and removed in the destructor, so it is also removed
    // when an ASSERT leaves the test early.
    explicit RelogioInstalado(const Com::Relogio* r) { Com::instalarRelogio(r); }
    ~RelogioInstalado() { Com::instalarRelogio(nullptr); }
};

std::string avaliar(MotorScript& m, const QString& expressao)
{
    // Returns the value as type and content text, such as "Long:5" or "Empty", so tests can check
    // both at once.
    return Teste::descrever(m.EvalValor(expressao)).toStdString();
}

// ---- host objects

TEST(ObjetosDoHost, PropriedadesEMetodosPorNomeSemDistinguirCaixa)
{
    Ferramenta f;
    MotorScript m;
    // Names are published and looked up without regard to case. The script below writes Ferr in
    // four different spellings.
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
    // Passing Nothing to the host arrives as a null QObject pointer.
    EXPECT_EQ(f.registrados[1].value<QObject*>(), nullptr);
    // Lista returns a three-element QVariantList that the script indexes from 0, so element (1) is
    // "dois".
    EXPECT_EQ(avaliar(m, "Ferr.Lista()(1)"), "String:dois");
    EXPECT_EQ(avaliar(m, "TypeName(Ferr)"), "String:Ferramenta");
}

TEST(ObjetosDoHost, ErrosDosMembrosChegamAoScriptComSeusNumeros)
{
    Ferramenta f;
    MotorScript m;
    m.AddObject("Ferr", &f);
    // Four distinct failures are checked here: an unknown member, a write to a property without a
    // setter, a wrong argument count, and an argument of the wrong type.
    EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement("Ferr.Inexistente"); }), 438);
    EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement("Ferr.SoLeitura = 1"); }), 450);
    EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement("x = Ferr.Somar(1)"); }), 450);
    EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement("x = Ferr.Somar(\"a\", 1)"); }), 13);
    EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement("Ferr.Falhar"); }),
              Com::vbObjectError + 5);
    // The description and source of the host's exception reach the engine's Error object
    // unchanged.
    EXPECT_EQ(m.Error()->Description(), "Quebrou");
    EXPECT_EQ(m.Error()->Source(), "Ferramenta");

    // Under On Error Resume Next the same host error does not stop the script, and Err exposes its
    // number and description.
    m.ExecuteStatement("On Error Resume Next\nFerr.Falhar\nn = Err.Number\nd = Err.Description");
    EXPECT_EQ(m.Eval("n").toInt(), Com::vbObjectError + 5);
    EXPECT_EQ(m.Eval("d").toString(), "Quebrou");
}

TEST(ObjetosDoHost, MembrosComoGlobaisQuandoPedido)
{
    Ferramenta f;
    MotorScript m;
    // The third argument publishes Ferr's members as globals, which is why Valor, Somar, Avancar
    // and nome work below without a prefix.
    m.AddObject("Ferr", &f, true);
    m.ExecuteStatement("Valor = 7\nr = Somar(Valor, 1)\nAvancar 0\nn = nome");
    EXPECT_EQ(f.valor(), 7);
    EXPECT_EQ(f.chamadas, 1);
    EXPECT_EQ(avaliar(m, "r"), "Long:8");

    Ferramenta g;
    MotorScript sem;
    sem.AddObject("Ferr", &g);
    // Without that argument, Somar is not a global name and the call fails with 13.
    EXPECT_EQ(Teste::numeroErro([&] { sem.ExecuteStatement("r = Somar(1, 2)"); }), 13);
}

TEST(ObjetosDoHost, VariaveisDoScriptEscondemMembrosPublicados)
{
    Ferramenta f;
    MotorScript m;
    m.AddObject("Ferr", &f, true);
    // A variable the script declares takes the name over from the published global, so the host's
    // Valor stays at 0.
    m.ExecuteStatement("Dim Valor\nValor = 99");
    EXPECT_EQ(f.valor(), 0);
    EXPECT_EQ(m.Eval("Valor").toInt(), 99);
}

TEST(ObjetosDoHost, ObjetosPorReferenciaEIdentidade)
{
    Ferramenta f;
    MotorScript m;
    m.AddObject("Ferr", &f);
    // Proprio returns `this`, so a and b hold the same object and Is compares them as identical.
    m.ExecuteStatement("Set a = Ferr.Proprio()\nSet b = Ferr\nmesmo = a Is b\nSet c = Nothing");
    EXPECT_EQ(avaliar(m, "mesmo"), "Boolean:Verdadeiro");
    // The script variable holds the host's own pointer, not a copy.
    EXPECT_EQ(m.Eval("a").value<QObject*>(), &f);
    EXPECT_EQ(avaliar(m, "c Is Nothing"), "Boolean:Verdadeiro");
    EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement("x = c.Valor"); }), 91);
    // A member of Nothing and a member of a number give different error numbers.
    EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement("x = 5\nx.Valor = 1"); }), 424);
}

TEST(ObjetosDoHost, ForEachPercorreColecaoDoHost)
{
    Ferramenta f;
    MotorScript m;
    m.AddObject("Ferr", &f);
    // For Each walks Count and Item from 1, and Ferr(1) also reaches the first item.
    m.ExecuteStatement("For Each x In Ferr\n s = s & x & \";\"\nNext\nprimeiro = Ferr(1)");
    EXPECT_EQ(m.Eval("s").toString(), "item1;item2;item3;");
    EXPECT_EQ(m.Eval("primeiro").toString(), "item1");
}

TEST(ObjetosDoHost, ValoresVariantDoHostECoercoes)
{
    Ferramenta f;
    MotorScript m;
    m.AddObject("Ferr", &f);
    // Values are coerced into the property types: the text "12" becomes the int 12, and 3.5
    // becomes the text "3,5".
    m.ExecuteStatement(
        "Ferr.Livre = 1.5\na = Ferr.Livre\nFerr.Livre = Null\nb = IsNull(Ferr.Livre)\n"
        "Ferr.Valor = \"12\"\nFerr.Nome = 3.5");
    EXPECT_EQ(avaliar(m, "a"), "Double:1,5");
    EXPECT_EQ(avaliar(m, "b"), "Boolean:Verdadeiro");
    EXPECT_EQ(f.valor(), 12);
    EXPECT_EQ(f.nome(), "3,5");
}

// A list nested `niveis` deep around an empty value.
QVariant listaAninhada(int niveis)
{
    // Each pass wraps v in a one-element list. For example, listaAninhada(2) is a list holding a
    // list that holds an invalid value.
    QVariant v;
    for (int i = 0; i < niveis; ++i)
        v = QVariantList{v};
    return v;
}

int niveisDe(QVariant v)
{
    int n = 0;
    // Counts how many times the first element is a list. An empty list's value(0) is invalid, so
    // an empty list counts as one level and ends the count.
    for (; v.typeId() == QMetaType::QVariantList; ++n) {
        const QVariantList l = v.toList();
        v = l.value(0);
    }
    return n;
}

TEST(ObjetosDoHost, MatrizesAninhadasFundoDemaisNaoCruzam)
{
    Ferramenta f;
    MotorScript m;
    m.AddObject("Ferr", &f);
    // This builds raso with exactly aninhamentoMaximo levels and fundo with one level more.
    const int n = Script::aninhamentoMaximo;
    m.ExecuteStatement(
        QStringLiteral("For i = 1 To %1\n raso = Array(raso)\nNext\nfundo = Array(raso)").arg(n));
    // At the bound, raso crosses out by Eval, by the code object and as a host argument, with all
    // n levels intact.
    EXPECT_EQ(niveisDe(m.Eval("raso")), n);
    EXPECT_EQ(niveisDe(m.CodeObject()->valor("raso")), n);
    m.ExecuteStatement("Ferr.Registrar raso");
    ASSERT_EQ(f.registrados.size(), 1);
    EXPECT_EQ(niveisDe(f.registrados[0]), n);

    // One level more is refused wherever it would cross, and nothing reaches the host.
    const std::function<void()> cruzamentos[] = {
        [&] { m.Eval("fundo"); },
        [&] { m.CodeObject()->valor("fundo"); },
        [&] { m.ExecuteStatement("Ferr.Registrar fundo"); },
        [&] { m.ExecuteStatement("Ferr.Livre = fundo"); },
        [&] { m.CodeObject()->definirValor("x", listaAninhada(n + 1)); },
    };
    for (const auto& cruzar : cruzamentos) {
        // Each path fails with SemPilha and leaves the matching description on the Error object.
        EXPECT_EQ(Teste::numeroErro(cruzar), Script::Erro::SemPilha);
        EXPECT_EQ(m.Error()->Description(), QStringLiteral("Espaço de pilha insuficiente"));
    }
    // None of the refused crossings reached Ferr, and the refused definirValor left x Empty.
    EXPECT_EQ(f.registrados.size(), 1);
    EXPECT_TRUE(m.Eval("IsEmpty(x)").toBool());

    // Far deeper than any stack: the same clean error.
    m.setTimeout(MotorScript::semLimite);
    // The loop wraps fundo 200000 more times, far past the bound, and the error must stay the same
    // clean one.
    m.ExecuteStatement("For i = 1 To 200000\n fundo = Array(fundo)\nNext");
    EXPECT_EQ(Teste::numeroErro([&] { m.Eval("fundo"); }), Script::Erro::SemPilha);
    EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement("Ferr.Registrar fundo"); }),
              Script::Erro::SemPilha);
}

TEST(ObjetosDoHost, MatrizCompartilhadaContaSuaProfundidadeOndeQuerQueApareca)
{
    MotorScript m;
    const int n = Script::aninhamentoMaximo - 1;
    // r has aninhamentoMaximo - 1 levels. The depth limit counts each appearance of a shared array
    // where it appears, not once per array.
    m.ExecuteStatement(QStringLiteral("For i = 1 To %1\n r = Array(r)\nNext").arg(n));
    // Beside itself, one level down: just within the bound.
    EXPECT_EQ(niveisDe(m.Eval("Array(r, r)")), n + 1);
    // Met again one level deeper than the first time: past it.
    EXPECT_EQ(Teste::numeroErro([&] { m.Eval("Array(r, Array(r))"); }), Script::Erro::SemPilha);
}

TEST(ObjetosDoHost, EmbutidasLeemCadaElementoUmaVez)
{
    struct Caso
    {
        const char* respostas;
        const char* expressao;
        const char* esperado;
        int leituras;
    };
    const Caso casos[] = {
        // "y" while Filter would count, "x" once it would fill: the result must not overrun.
        {"yyyx", "Filter(Array(C, C, C), \"x\")", "Array()", 3},
        {"xxxy", "Filter(Array(C, C, C), \"x\")", "Array(String:x,String:x,String:x)", 3},
        {"xyxyx", "Filter(Array(C, C, C, C), \"x\", False)", "Array(String:y,String:y)", 4},
        {"abc", "Join(Array(C, C, C), \"-\")", "String:a-b-c", 3},
    };
    for (const Caso& c : casos) {
        Mutante host(QString::fromLatin1(c.respostas));
        MotorScript m;
        m.AddObject("C", &host);
        EXPECT_EQ(avaliar(m, QString::fromLatin1(c.expressao)), c.esperado) << c.expressao;
        // Each C in the expression is read exactly once, so a built-in that counts before it fills
        // cannot see two different values.
        EXPECT_EQ(host.leituras, c.leituras) << c.expressao;
    }
}

TEST(ObjetosDoHost, NomeRepetidoEObjetoDestruido)
{
    MotorScript m;
    auto f = std::make_unique<Ferramenta>();
    m.AddObject("Ferr", f.get());
    // A second name that differs only in case is refused with 457.
    EXPECT_EQ(Teste::numeroErro([&] { m.AddObject("FERR", f.get()); }), 457);
    f.reset();
    // Once the host object is destroyed, using its name fails with 424 instead of following a
    // dangling pointer.
    EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement("x = Ferr.Valor"); }), 424);
}

TEST(ObjetosDoHost, ReiniciarMantemOsPublicadosEDescartaOCodigo)
{
    Ferramenta f;
    MotorScript m;
    m.AddObject("Ferr", &f);
    // Reset drops script variables and procedures but keeps objects the host published.
    m.ExecuteStatement("Dim x\nx = 5\nSub s\nEnd Sub");
    m.Reset();
    EXPECT_EQ(avaliar(m, "x"), "Empty");
    EXPECT_FALSE(m.CodeObject()->temMembro("s"));
    m.ExecuteStatement("Ferr.Valor = 3");
    EXPECT_EQ(f.valor(), 3);
}

// ---- arrays crossing to the host

// Values in a nested list, the lists included.
std::int64_t valoresEm(const QVariant& v)
{
    // Counts v itself plus everything inside it. For example, a list of two empty values gives 3.
    std::int64_t n = 1;
    if (v.typeId() == QMetaType::QVariantList)
        for (const QVariant& e : v.toList())
            n += valoresEm(e);
    return n;
}

// `a` shares its two halves at every level: 2^(niveis + 1) - 1 values once copied out.
QString arvoreCompartilhada(int niveis)
{
    // With niveis = 1, a is Array(Empty, Empty), which copies out as 3 values, matching 2^2 - 1.
    return QStringLiteral("Dim a\nFor i = 1 To %1\n a = Array(a, a)\nNext").arg(niveis);
}

TEST(CruzarParaOHost, MatrizCompartilhadaCabeNoLimiteOuERecusadaAntesDeCopiada)
{
    Teste::RelogioQueAnda relogio(1); // every look at the clock moves it by 1 ms
    RelogioInstalado instalado(&relogio);
    struct Caso
    {
        int niveis;
        int erro;
    };
    // An 18-level tree copies out as 524287 values and fits. The 22- and 30-level trees must be
    // refused with SemMemoria.
    const Caso casos[] = {{18, 0}, {22, Script::Erro::SemMemoria}, {30, Script::Erro::SemMemoria}};
    for (const Caso& c : casos) {
        Ferramenta f;
        MotorScript m;
        m.setTimeout(std::numeric_limits<int>::max()); // looks at the clock, never runs out
        m.AddObject("Ferr", &f);
        m.ExecuteStatement(arvoreCompartilhada(c.niveis));
        // Tracked memory is measured with only the tree alive, and each crossing must give back
        // what it reserved.
        const std::int64_t emUso = Script::Memoria::emUso();
        const std::function<QVariant()> caminhos[] = {
            [&] { return m.Eval("a"); },
            [&] { return m.CodeObject()->valor("a"); },
            [&] {
                m.ExecuteStatement("Ferr.Registrar a");
                // takeLast removes the copy the host got, so the host's list is empty again for
                // the final check.
                return f.registrados.takeLast();
            },
        };
        for (const auto& cruzar : caminhos) {
            QVariant v;
            // The clock moves 1 ms per look, so the elapsed time counts how many times the copy
            // looked at the clock.
            const qint64 antes = relogio.milissegundos();
            EXPECT_EQ(Teste::numeroErro([&] { v = cruzar(); }), c.erro) << c.niveis;
            const qint64 olhadas = relogio.milissegundos() - antes;
            if (c.erro) {
                EXPECT_EQ(m.Error()->Description(), QStringLiteral("Memória insuficiente"));
                // Refused on the arrays as the script shares them, before copying any.
                EXPECT_LT(olhadas, 5) << c.niveis;
            } else {
                // (2 << 18) - 1 = 524287, which is every array and every empty value of the
                // 18-level tree.
                EXPECT_EQ(valoresEm(v), (std::int64_t(2) << c.niveis) - 1);
            }
            // What the copy reserved is given back, and the engine goes on.
            EXPECT_EQ(Script::Memoria::emUso(), emUso) << c.niveis;
            // Even after a refusal, a(1)(0) is still a two-element array, so UBound gives 1.
            EXPECT_EQ(m.Eval("UBound(a(1)(0))").toInt(), 1);
        }
        EXPECT_TRUE(f.registrados.isEmpty());
    }
}

TEST(CruzarParaOHost, CopiaContaNoTempoLimiteDaChamada)
{
    Teste::RelogioQueAnda relogio(100); // every look at the clock costs 100 ms
    RelogioInstalado instalado(&relogio);
    Ferramenta f;
    MotorScript m;
    m.AddObject("Ferr", &f);
    // The 18-level tree fits the memory bound, so only the 300 ms limit, which allows three looks
    // at the clock, can stop these copies.
    m.ExecuteStatement(arvoreCompartilhada(18));
    m.setTimeout(300);
    const std::function<void()> caminhos[] = {
        [&] { m.Eval("a"); },
        [&] { m.CodeObject()->valor("a"); },
        [&] { m.ExecuteStatement("Ferr.Registrar a"); },
    };
    for (const auto& cruzar : caminhos)
        EXPECT_EQ(Teste::numeroErro(cruzar), Script::Erro::TempoEsgotado);
    EXPECT_TRUE(f.registrados.isEmpty());
    // The next call has its own time.
    EXPECT_EQ(m.Eval("Array(1, UBound(a))").toList(), (QVariantList{1, 1}));
}

TEST(LimiteDeMemoria, CopiasDentroDoScriptNaoMultiplicamMatrizesCompartilhadas)
{
    MotorScript m;
    // Copied deeply, 30 levels would mean 2^31 - 1 values, so the 4096 bound below shows the
    // copies share the halves.
    m.ExecuteStatement(arvoreCompartilhada(30));
    const std::int64_t criados = Script::Memoria::criados();
    // Assigning, ReDim Preserve, passing by value (written to inside), storing in a fixed
    // array and For Each copy at most the top array.
    m.ExecuteStatement("Sub s(ByVal x)\n x(0) = 1\nEnd Sub\n"
                       "b = a\nReDim Preserve b(3)\ns a\nc = Array(a, b)\n"
                       "Dim d(1)\nd(0) = a\nd(1) = d(0)\n"
                       "For Each e In a\n n = n + UBound(e)\nNext");
    EXPECT_LT(Script::Memoria::criados() - criados, 4096);
    // The script passed `a` by value: the caller's copy is untouched.
    EXPECT_EQ(m.Eval("UBound(b) & UBound(d(1)(0)) & IsArray(a(0)) & n").toString(),
              QStringLiteral("31Verdadeiro2"));
}

// ---- the code object

TEST(ObjetoCodigo, ProcedimentosEVariaveisGlobaisParaOHost)
{
    MotorScript m;
    m.ExecuteStatement("Function Dobro(x)\n Dobro = 2 * x\nEnd Function\n"
                       "Sub Zerar\n total = 0\nEnd Sub\n"
                       "Dim total, lista(2)\ntotal = 7");
    Script::ObjetoCodigo* c = m.CodeObject();
    // The host calls a script function by name, without regard to case, passing the arguments as a
    // list.
    EXPECT_EQ(c->chamar("dobro", {21}).toInt(), 42);
    EXPECT_EQ(c->valor("TOTAL").toInt(), 7);
    EXPECT_EQ(c->valor("lista").toList().size(), 3);
    c->definirValor("total", 9);
    EXPECT_EQ(m.Eval("total").toInt(), 9);
    c->chamar("Zerar");
    EXPECT_EQ(m.Eval("total").toInt(), 0);
    // Globals are listed before procedures, in the order they were declared and with the spelling
    // used in the source.
    EXPECT_EQ(c->nomes(), (QStringList{"total", "lista", "Dobro", "Zerar"}));
    EXPECT_TRUE(c->ehProcedimento("DOBRO"));

    EXPECT_EQ(Teste::numeroErro([&] { c->chamar("Ninguem"); }), 438);
    // valor on a procedure name fails as an unknown member.
    EXPECT_EQ(Teste::numeroErro([&] { c->valor("Dobro"); }), 438);
    EXPECT_EQ(Teste::numeroErro([&] { c->chamar("Dobro", {1, 2}); }), 450);
    EXPECT_EQ(Teste::numeroErro([&] { c->chamar("Dobro", {"x"}); }), 13);
    EXPECT_EQ(m.Error()->Number(), 13);
}

// ---- errors for the host

TEST(ErrosParaOHost, ExecucaoLevaNumeroLinhaEColuna)
{
    MotorScript m;
    const int n = Teste::numeroErro([&] { m.ExecuteStatement("x = 1\n  y = 1 / 0\nz = 3"); });
    EXPECT_EQ(n, 11);
    EXPECT_EQ(m.Error()->Number(), 11);
    EXPECT_EQ(m.Error()->Line(), 2);
    // The column matches the indent before the statement. Two spaces give 2 here, and one space
    // gives 1 in the next test.
    EXPECT_EQ(m.Error()->Column(), 2);
    EXPECT_EQ(m.Error()->Description(), "Divisão por zero");
    EXPECT_EQ(m.Error()->Source(), "Erro de tempo de execução do VBScript");
    // The statements before the failure ran, the ones after did not.
    EXPECT_EQ(avaliar(m, "x"), "Integer:1");
    EXPECT_EQ(avaliar(m, "z"), "Empty");
    // Clear resets both the number and the position.
    m.Error()->Clear();
    EXPECT_EQ(m.Error()->Number(), 0);
    EXPECT_EQ(m.Error()->Line(), 0);
}

TEST(ErrosParaOHost, ErroDentroDeProcedimentoApontaALinhaDeDentro)
{
    MotorScript m;
    Teste::numeroErro([&] { m.ExecuteStatement("Sub s\n a = 1\n b = CInt(\"x\")\nEnd Sub\ns"); });
    EXPECT_EQ(m.Error()->Number(), 13);
    EXPECT_EQ(m.Error()->Line(), 3);
    EXPECT_EQ(m.Error()->Column(), 1);
}

TEST(ErrosParaOHost, ErroDeCompilacaoNaoDeixaEstado)
{
    MotorScript m;
    m.ExecuteStatement("Dim antes\nantes = 1");
    const int n = Teste::numeroErro(
        [&] { m.ExecuteStatement("Dim novo\nnovo = 5\nSub s\nEnd Sub\nantes = 2\nx = (1 +\n"); });
    EXPECT_EQ(n, 1023);
    EXPECT_EQ(m.Error()->Line(), 6);
    // Column 8 is the end of "x = (1 +", where the expression is left unfinished.
    EXPECT_EQ(m.Error()->Column(), 8);
    EXPECT_EQ(m.Error()->Text(), "x = (1 +");
    EXPECT_EQ(m.Error()->Source(), "Erro de compilação do VBScript");
    EXPECT_EQ(avaliar(m, "antes"), "Integer:1");
    EXPECT_EQ(m.CodeObject()->nomes(), QStringList{"antes"});
}

TEST(ErrosParaOHost, TextoDaLinhaComQualquerQuebra)
{
    struct Caso
    {
        const char* codigo;
        int linha;
        const char* texto;
    };
    // \r\n counts as one line break, while a lone \r or \n counts as one each. In the second case,
    // \n, \n and \r make c the fourth line.
    const Caso casos[] = {
        {"a = 1\r\nb = 2\rc = 1 / 0\nd = 4", 3, "c = 1 / 0"},
        {"a = 1\n\n\rc = 1 / 0", 4, "c = 1 / 0"},
        {"c = 1 / 0", 1, "c = 1 / 0"},
        {"a = 1\r\n\r\nx = (1 +\r\n", 3, "x = (1 +"},
    };
    for (const Caso& c : casos) {
        MotorScript m;
        EXPECT_NE(Teste::numeroErro([&] { m.ExecuteStatement(QString::fromLatin1(c.codigo)); }), 0);
        EXPECT_EQ(m.Error()->Line(), c.linha) << c.codigo;
        EXPECT_EQ(m.Error()->Text(), QString::fromLatin1(c.texto)) << c.codigo;
    }
}

TEST(ErrosParaOHost, NomeRedefinidoEntreExecucoesNaoDeixaEstado)
{
    MotorScript m;
    m.ExecuteStatement("Dim x");
    // Sub x clashes with the earlier Dim x, and the y declared in the same chunk is not kept.
    EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement("Dim y\nSub x\nEnd Sub"); }), 1041);
    EXPECT_FALSE(m.CodeObject()->temMembro("y"));
}

TEST(ErrosParaOHost, LinguagemSoVBScript)
{
    MotorScript m;
    EXPECT_EQ(m.Language(), "VBScript");
    // The language name is matched without regard to case, and any other language is refused with
    // 380.
    m.setLanguage("vbscript");
    EXPECT_EQ(Teste::numeroErro([&] { m.setLanguage("JScript"); }), 380);
}

// ---- Eval

TEST(Eval, NomesElementosEObjetosNoEscopoGlobal)
{
    MotorScript m;
    m.ExecuteStatement("Dim a, b\na = 1\nb = \"x\"\nDim arr(3)\narr(1) = 2.5\n"
                       "Function f(n)\n Dim a\n a = 100\n f = a + n\nEnd Function");
    EXPECT_EQ(m.Eval("a").toInt(), 1);
    EXPECT_EQ(m.Eval("b").toString(), "x");
    // An Empty element and an unknown name both come back to the host as an invalid QVariant.
    EXPECT_FALSE(m.Eval("arr(3)").isValid());
    EXPECT_EQ(m.Eval("arr(1)").toDouble(), 2.5);
    EXPECT_EQ(m.Eval("arr").toList().size(), 4);
    // f's local a is 100, so f(1) is 101, and adding the global a of 1 gives 102.
    EXPECT_EQ(m.Eval("f(1) + a").toInt(), 102);
    EXPECT_EQ(m.Eval("naoExiste").isValid(), false);
    // numeroErro gives 0 when nothing is thrown, so a trailing comment is accepted. A comment
    // alone is a compile error.
    EXPECT_EQ(Teste::numeroErro([&] { m.Eval("a '"); }), 0);
    EXPECT_EQ(Teste::numeroErro([&] { m.Eval("'"); }), 1023);
    EXPECT_EQ(Teste::numeroErro([&] { m.Eval("arr(9)"); }), 9);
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
    // The default time-out is 10000 ms.
    EXPECT_EQ(m.Timeout(), 10000);
    m.AddObject("Ferr", &f);
    const int n = Teste::numeroErro(
        [&] { m.ExecuteStatement("On Error Resume Next\nDo\n Ferr.Avancar 100\nLoop"); });
    EXPECT_EQ(n, Script::Erro::TempoEsgotado);
    EXPECT_EQ(m.Error()->Number(), Script::Erro::TempoEsgotado);
    EXPECT_GE(relogio.milissegundos(), 10000);
    // The loop stops at or after 10000 ms but well before 2000 extra passes' worth.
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
    // Empty loops, While loops and a loop nested in For Each all reach the 50 ms limit without
    // calling anything.
    m.setTimeout(50);
    EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement("Do : Loop"); }),
              Script::Erro::TempoEsgotado);
    EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement("While True : Wend"); }),
              Script::Erro::TempoEsgotado);
    EXPECT_EQ(
        Teste::numeroErro([&] { m.ExecuteStatement("For Each x In Array(1)\n Do : Loop\nNext"); }),
        Script::Erro::TempoEsgotado);
}

TEST(TempoLimite, UmaEmbutidaCaraPorPassoTambemPara)
{
    Teste::RelogioQueAnda relogio(100); // every look at the clock costs 100 ms
    RelogioInstalado instalado(&relogio);
    MotorScript m;
    // At 100 ms per look, 300 ms allows three looks at the clock.
    m.setTimeout(300);
    for (const char* laco :
         {"s = String(100000, \"a\")\nDo\n n = n + 1\n t = Replace(s, \"a\", \"bb\")\nLoop",
          "s = String(100000, \"a\")\nDo\n n = n + 1\n p = InStr(s, \"b\")\nLoop",
          "s = String(100000, \"a\")\nDo\n n = n + 1\n t = s & s\nLoop"}) {
        m.ExecuteStatement("n = 0");
        EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement(laco); }), Script::Erro::TempoEsgotado)
            << laco;
        // The clock is looked at after a few costly calls, not after a thousand steps.
        EXPECT_LT(m.Eval("n").toInt(), 50) << laco;
    }
}

TEST(LimiteDeMemoria, UmScriptNaoPassaDoLimiteNemDerrubaOPrograma)
{
    const std::int64_t antes = Script::Memoria::emUso();
    MotorScript m;
    m.setTimeout(MotorScript::semLimite);
    // The first case stores a 16 M character string 2001 times. The second grows b with one
    // 2,000,001-element array per pass.
    const char* const casos[] = {
        "s = String(16000000, \"x\")\nDim a(2000)\nFor i = 0 To 2000\n a(i) = s\nNext",
        "For i = 0 To 2000\n ReDim Preserve b(i)\n Dim c()\n ReDim c(2000000)\n b(i) = c\nNext",
    };
    for (const char* codigo : casos) {
        EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement(codigo); }), Script::Erro::SemMemoria)
            << codigo;
        EXPECT_EQ(m.Error()->Description(), QStringLiteral("Memória insuficiente"));
        // Even when a script fails, tracked use never passes Memoria::limite.
        EXPECT_LE(Script::Memoria::emUso(), Script::Memoria::limite);
        m.Reset();
        // What the failed script held is all given back.
        EXPECT_EQ(Script::Memoria::emUso(), antes) << codigo;
    }
    // On Error Resume Next carries on past it, and the engine still works.
    m.ExecuteStatement("On Error Resume Next\ns = String(16000000, \"x\")\nDim a(20)\n"
                       "For i = 0 To 20\n a(i) = s\nNext\nn = Err.Number");
    EXPECT_EQ(m.Eval("n").toInt(), Script::Erro::SemMemoria);
    EXPECT_TRUE(m.Eval("IsEmpty(a(20))").toBool());
    m.ExecuteStatement("Erase a");
    EXPECT_EQ(m.Eval("Len(s)").toInt(), 16000000);
}

// A line of /proc/self/status in bytes ("VmRSS", "VmHWM"); -1 where there is none.
std::int64_t memoriaDoProcesso(const QByteArray& campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith(campo + ':'))
            return linha.mid(campo.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// Starts the peak of resident memory again from what is resident now.
bool recomecarPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // Writing "5" to clear_refs resets the peak resident size on Linux. The function returns false
    // if the file cannot be opened or the write falls short.
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1 && f.flush();
}

TEST(LimiteDeMemoria, CodigoLongoDemaisERecusadoSemSepararAsLinhas)
{
    MotorScript m;
    // 18 M characters in 3 M lines.
    const QString codigo = QStringLiteral("x = 1\n").repeated(3000000);
    // The test is skipped where the peak can be neither reset nor read.
    if (!recomecarPico() || memoriaDoProcesso("VmHWM") < 0)
        GTEST_SKIP() << "the system does not report the peak of resident memory";
    const std::int64_t antes = memoriaDoProcesso("VmRSS");
    EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement(codigo); }), Script::Erro::SemMemoria);
    EXPECT_EQ(Teste::numeroErro([&] { m.Eval(codigo); }), Script::Erro::SemMemoria);
    // The text is empty because the code was refused before any line was taken out of it.
    EXPECT_EQ(m.Error()->Text(), QString());
    // The peak grew by less than 32 MiB (32 << 20 bytes), far below the size a split into 3 M
    // lines would need.
    EXPECT_LT(memoriaDoProcesso("VmHWM") - antes, std::int64_t(32) << 20);
}

TEST(LimiteDeMemoria, SplitContaAsPartesAntesDeCriaLas)
{
    MotorScript m;
    m.setTimeout(MotorScript::semLimite);
    // 9,000,001 pieces: an array past the bound on its own.
    m.ExecuteStatement("s = String(9000000, \",\")");
    if (!recomecarPico() || memoriaDoProcesso("VmHWM") < 0)
        GTEST_SKIP() << "the system does not report the peak of resident memory";
    const std::int64_t antes = memoriaDoProcesso("VmRSS");
    EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement("v = Split(s, \",\")"); }),
              Script::Erro::SemMemoria);
    // Refused before the pieces were made, not after.
    EXPECT_LT(memoriaDoProcesso("VmHWM") - antes, std::int64_t(32) << 20);
    // What fits is split as ever.
    m.ExecuteStatement("v = Split(Left(s, 100000) & \"fim\", \",\")");
    EXPECT_EQ(m.Eval("UBound(v)").toInt(), 100000);
    EXPECT_EQ(m.Eval("v(100000)").toString(), QStringLiteral("fim"));
}

TEST(LimiteDeMemoria, CodigoLongoDemaisERecusadoAntesDeCompilar)
{
    MotorScript m;
    const QString inicio = QStringLiteral("x = 2 '");
    // The padding sits inside a comment and brings the source to exactly fonteMaxima characters,
    // so one more x goes past the bound.
    const QString noLimite = inicio + QString(Script::fonteMaxima - inicio.size(), 'x');
    EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement(noLimite + 'x'); }),
              Script::Erro::SemMemoria);
    EXPECT_EQ(m.Error()->Number(), Script::Erro::SemMemoria);
    // "1" followed by fonteMaxima spaces is one character past the bound, even though it is only
    // whitespace.
    EXPECT_EQ(
        Teste::numeroErro([&] { m.Eval(QStringLiteral("1") + QString(Script::fonteMaxima, ' ')); }),
        Script::Erro::SemMemoria);
    EXPECT_TRUE(m.Eval("IsEmpty(x)").toBool());
    // Up to the bound it compiles and runs.
    m.ExecuteStatement(noLimite);
    EXPECT_EQ(m.Eval("x").toInt(), 2);
}

TEST(TempoLimite, EmbutidaLongaContaOTrabalhoEnquantoRoda)
{
    Teste::RelogioQueAnda relogio(100); // every look at the clock costs 100 ms
    RelogioInstalado instalado(&relogio);
    MotorScript m;
    m.setTimeout(MotorScript::semLimite);
    // The setup runs without a limit, and the 300 ms limit then applies only to each single
    // built-in call.
    m.ExecuteStatement("s = String(100000, \",\")\nDim v(100000)");
    m.setTimeout(300);
    // One call each, the script's last step: only the built-in's own count can stop it.
    for (const char* chamada : {"x = Split(s, \",\")", "x = Join(v, \",\")", "x = Filter(v, \"\")",
                                "x = Replace(s, \",\", \";\")"}) {
        EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement(chamada); }),
                  Script::Erro::TempoEsgotado)
            << chamada;
        // The interrupted call never assigned x.
        EXPECT_TRUE(m.Eval("IsEmpty(x)").toBool()) << chamada;
    }
}

TEST(TempoLimite, CompilarContaNoTempo)
{
    Teste::RelogioQueAnda relogio(1000); // every look at the clock: a second later
    RelogioInstalado instalado(&relogio);
    MotorScript m;
    m.setTimeout(500);
    // A long procedure never called: the compile is all the work there is.
    const QString codigo = QStringLiteral("Sub f\n") +
                           QStringLiteral(" x = x + 1\n").repeated(400) +
                           QStringLiteral("End Sub\nn = 1");
    EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement(codigo); }), Script::Erro::TempoEsgotado);
    // n = 1 never ran, because the compile was stopped.
    EXPECT_TRUE(m.Eval("IsEmpty(n)").toBool());
    // Short code is not held up by looks at the clock.
    m.ExecuteStatement("n = 1");
    EXPECT_EQ(m.Eval("n").toInt(), 1);
}

TEST(Datas, NumeroEmTextoForaDosAnos100A9999Estoura)
{
    MotorScript m;
    // Texts that read as numbers outside the date range overflow with Estouro.
    for (const char* e : {"CDate(\"1e20\")", "Year(\"-1e20\")", "FormatDateTime(\"3e6\")"})
        EXPECT_EQ(Teste::numeroErro([&] { m.Eval(e); }), Script::Erro::Estouro) << e;
    // The text "2958465" still falls within the range and gives the year 9999.
    EXPECT_EQ(m.Eval("Year(\"2958465\")").toInt(), 9999);
}

TEST(TempoLimite, SemLimiteNaoConsultaORelogio)
{
    Com::RelogioFalso relogio;
    RelogioInstalado instalado(&relogio);
    // The fake clock is moved far ahead. Without a limit, the loop must run all 5000 passes
    // regardless.
    relogio.avancar(1000000);
    MotorScript m;
    m.setTimeout(MotorScript::semLimite);
    m.ExecuteStatement("For i = 1 To 5000\n s = s + 1\nNext");
    EXPECT_EQ(m.Eval("s").toInt(), 5000);
}

// ---- dialogs

TEST(Dialogos, MsgBoxEInputBoxPassamPeloSeam)
{
    // The scripted dialogs answer in order: Sim to the message, "Ana" to the first input and
    // nullopt to the second, which the script receives as Empty.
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
    // vbYesNo and vbQuestion reach the dialog as SimNao and Pergunta.
    EXPECT_EQ(chamadas[0].botoes, Utilvar::Botoes::SimNao);
    EXPECT_EQ(chamadas[0].icone, Utilvar::Icone::Pergunta);
    EXPECT_EQ(chamadas[1].padrao, "padrão");
    // A MsgBox with the buttons value 7 is refused with 5.
    EXPECT_EQ(Teste::numeroErro([&] { m.ExecuteStatement("MsgBox \"x\", 7"); }), 5);
    // Installing null removes the scripted dialogs so later tests do not use them.
    Utilvar::Dialogos::instalar(nullptr);
}

} // namespace

#include "MotorScriptTest.moc"
