/*
 * Checks the first-run notice in two ways: the text that TextoPrimeiraVez builds is compared with
 * a reference file and a fixed line layout, and the frmFirstTime window is opened through the
 * window registry. Before each window test, the PrimeiraVez fixture writes an installer ini
 * holding an administrator login, so the shown text can be checked for that login. abrir shows and
 * activates the window so that simulated keys reach it. The closing tests queue answers to message
 * boxes through dialogos. They read the "lido" setting with lido(), where "ausente" means the key
 * was never written.
 */
#include <Ortavo/core/tests/AmbienteInicio.h>

#include <Clavet/CommandButton.h>
#include <Ortavo/core/Configuracao.h>
#include <Ortavo/core/Enderecos.h>
#include <Ortavo/core/Janelas.h>
#include <Ortavo/windows/JanelasDoPrograma.h>
#include <Marquel/Marquel.h>
#include <Testes/TestSupport.h>
#include <Ortavo/windows/TextoPrimeiraVez.h>
#include <Utilvar/Utilvar.h>
#include <Ortavo/windows/frmFirstTime.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Ortavo;
using Utilvar::Resposta;

namespace {

// Sample values for montar: the reference test expects the fifth and sixth values on the
// "Usuário:" and "Senha:" lines (pieces 13 and 14), and the first two on the version line (piece
// 47).
const TextoPrimeiraVez kExemplo{"1.0.0",         "100.000.000/00", "https://forum.exemplo",
                                "apoio@exemplo", "fabrilo",        "qiv"};

QString golden()
{
    QFile f(Teste::pastaFontes() + "/Ortavo/windows/tests/dados/primeira_vez.txt");
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class PrimeiraVez : public TesteInicio::Ambiente
{
protected:
    void SetUp() override
    {
        Ambiente::SetUp();
        registrarJanelasDoPrograma();
        // The banco folder may not exist in a fresh program folder; mkpath creates it along with
        // any missing parents, so the open below can succeed.
        QDir().mkpath(pastaPrograma() + "/banco");
        QFile ini(pastaPrograma() + "/banco/instalador.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[administrador]\nnome=fabrilo\nsenha=qiv\n");
    }

    frmFirstTime* abrir()
    {
        // criarJanela looks the name up among the windows registered by registrarJanelasDoPrograma
        // in SetUp.
        auto* w = qobject_cast<frmFirstTime*>(criarJanela("frmFirstTime"));
        w->show();
        // Keys typed at a window that is not active would wait in the queue.
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    // The default "ausente" differs from every value the tests write, so it tells a key that was
    // never written apart from one that was.
    static QString lido() { return Utilvar::fLeConfig(kTitulo, "lido", "cfg", "ausente"); }
};

} // namespace

TEST(TextoPrimeiraVez, IgualAoDeReferencia)
{
    const QString texto = kExemplo.montar();
    ASSERT_FALSE(golden().isEmpty());
    EXPECT_EQ(texto, golden());

    const QStringList linhas = texto.split('\n');
    // Splitting on '\n' gives one more piece than there are breaks, so 52 lines that each end with
    // a break give 53 pieces, the last one empty.
    ASSERT_EQ(linhas.size(), 53); // 52 lines, each followed by a break
    EXPECT_TRUE(linhas.last().isEmpty());
    // The separator lines are listed as 1-based line numbers, hence the s - 1 index; each must be
    // exactly 139 dashes.
    for (const int s : {7, 25, 35, 41, 47, 49})
        EXPECT_EQ(linhas[s - 1], QString(139, '-')) << s;
    EXPECT_TRUE(linhas[10].endsWith("mais fácil. ")); // line 11 ends with a blank
    EXPECT_EQ(linhas[11], QStringLiteral("A senha padrão para o ortavo é: "));
    EXPECT_TRUE(linhas[3].endsWith("dos dedos em relação ao teclado.")); // one line, two texts
    EXPECT_EQ(linhas[13], QStringLiteral("Usuário: fabrilo"));
    EXPECT_EQ(linhas[14], QStringLiteral("Senha: qiv"));
    EXPECT_EQ(linhas[47], QStringLiteral("Ortavo Versão 1.0.0 GUI 100.000.000/00"));
    // The closing lines are right-aligned by leading spaces: 125 before the greeting and 117
    // before the signature line.
    EXPECT_EQ(linhas[50], QString(125, ' ') + "Atenciosamente");
    EXPECT_EQ(linhas[51], QString(117, ' ') + "Equipe fabrilo");
    EXPECT_EQ(linhas[0], QString(23, ' ') + "ATUALIZAÇÃO DA VERSÃO");
}

TEST_F(PrimeiraVez, MostraOTextoComOLoginDoInstalador)
{
    auto* w = abrir();
    const QString texto = w->findChild<QPlainTextEdit*>("txtMain")->toPlainText();
    // The login lines are matched with the breaks around them, so each must be a whole line, not
    // merely a substring.
    EXPECT_TRUE(texto.contains("\nUsuário: fabrilo\nSenha: qiv\n"));
    EXPECT_TRUE(texto.contains(enderecoForum()));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Primeira Vez"));
    EXPECT_EQ(w->size(), QSize(720, 520));
    EXPECT_TRUE(w->styleSheet().isEmpty()); // shown without the skin
    // A screenshot is saved only when this environment variable names a folder; otherwise the test
    // just checks.
    if (qEnvironmentVariableIsSet("ORTAVO_CAPTURA"))
        w->grab().save(qEnvironmentVariable("ORTAVO_CAPTURA") + "/primeira_vez.png");
}

TEST_F(PrimeiraVez, NadaFicaForaDaJanela)
{
    auto* w = abrir();
    const QRect area = w->rect();
    // geometry() is in the parent's coordinates, so comparing it with the window's own rect checks
    // that these children lie fully inside the window.
    for (const char* nome : {"cmdOK", "mrqLido", "txtMain", "lblAtencao"}) {
        auto* c = w->findChild<QWidget*>(nome);
        EXPECT_TRUE(area.contains(c->geometry())) << nome;
    }
    auto* ok = w->findChild<QWidget*>("cmdOK");
    auto* texto = w->findChild<QWidget*>("txtMain");
    // The text box must end above the button row, and the check box must sit on the same row as
    // the OK button.
    EXPECT_LT(texto->geometry().bottom(), ok->y());
    EXPECT_EQ(w->findChild<QWidget*>("mrqLido")->y(), ok->y());
}

TEST_F(PrimeiraVez, RecusaFecharAteMarcarComoLido)
{
    auto* w = abrir();
    // The QPointer becomes null if the window is deleted, so the ASSERT below stops the test
    // before w is used after deletion.
    QPointer<QWidget> guarda(w);
    // Five ways of trying to leave: Escape and Return in the text, keypad Enter with the check box
    // focused, close(), and a click signal on the OK button.
    const auto tentativas = std::initializer_list<std::function<void()>>{
        [&] { QTest::keyClick(w->findChild<QPlainTextEdit*>("txtMain"), Qt::Key_Escape); },
        [&] { QTest::keyClick(w->findChild<QPlainTextEdit*>("txtMain"), Qt::Key_Return); },
        [&] {
            w->findChild<QWidget*>("mrqLido")->setFocus();
            // The key goes to the window handle, so it passes through the normal key delivery to
            // whatever has focus, here the check box.
            QTest::keyClick(w->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
        },
        [&] { w->close(); },
        [&] { emit w->findChild<Clavet::CommandButton*>("cmdOK")->Click(); },
    };
    int n = 0;
    for (const auto& tentar : tentativas) {
        // Each attempt is expected to raise exactly one message box; the Ok answer is queued
        // first, and pendentes() == 0 afterwards proves that it was used.
        dialogos->responderMensagem(Resposta::Ok);
        tentar();
        EXPECT_EQ(dialogos->pendentes(), 0) << "attempt " << n++;
        ASSERT_TRUE(guarda);
        EXPECT_TRUE(w->isVisible());
    }
    // Five identical warnings, one for each attempt, all with the same title and icon.
    EXPECT_EQ(dialogos->textosMensagens(),
              QStringList(5, QStringLiteral("Marque como lido antes de continuar.")));
    EXPECT_EQ(dialogos->chamadas()[0].titulo, QStringLiteral("Aviso!"));
    EXPECT_EQ(dialogos->chamadas()[0].icone, Utilvar::Icone::Informacao);
    // While leaving is refused, the setting must stay unwritten.
    EXPECT_EQ(lido(), QStringLiteral("ausente"));

    // Once the box is ticked, the same Escape that was refused before must now close the window
    // and store "1".
    w->findChild<Marquel::Marquel*>("mrqLido")->setValue(true);
    QTest::keyClick(w->findChild<QPlainTextEdit*>("txtMain"), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(lido(), QStringLiteral("1"));
}

TEST_F(PrimeiraVez, JaLidoAbreMarcadoEFechaDeImediato)
{
    // Storing "1" beforehand makes the window open already ticked, so Return closes it at once and
    // no message box appears.
    Utilvar::fGravaConfig(kTitulo, "lido", "cfg", "1");
    auto* w = abrir();
    EXPECT_TRUE(w->findChild<Marquel::Marquel*>("mrqLido")->Value());
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

TEST_F(PrimeiraVez, ValorIlegivelAbreDesmarcado)
{
    // A stored value that does not read as ticked must leave the check box cleared.
    Utilvar::fGravaConfig(kTitulo, "lido", "cfg", "talvez");
    auto* w = abrir();
    EXPECT_FALSE(w->findChild<Marquel::Marquel*>("mrqLido")->Value());
}
