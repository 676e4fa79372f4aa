// The connections and skin window over a saved list and a real skin folder.
#include <Ortavo/core/tests/AmbienteInicio.h>

#include <Conexil/Conexoes.h>
#include <Conexil/StringConexao.h>
#include <Ortavo/core/Configuracao.h>
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/Janelas.h>
#include <Ortavo/windows/JanelasDoPrograma.h>
#include <Ortavo/windows/ToolBar.h>
#include <Ortavo/windows/frmConfig.h>
#include <Tegmor/MyButton.h>
#include <Tegmor/Tegmor.h>
#include <Utilvar/Utilvar.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Ortavo;
using Utilvar::Resposta;

namespace {

using Linhas = QList<QStringList>;

// The two saved connection strings that the grid and the stored list are compared against.
const QString kPadrao = QStringLiteral("Provider=SQLite;Data Source=/dados/ortavo.ozw");
const QString kEscola = QStringLiteral("Provider=SQLite;Data Source=/dados/escola.ozw");

// A main window as far as the connections window cares: one with a skin.
class PrincipalComSkin : public QWidget
{
public:
    // The Tegmor object is parented to the widget, so it is destroyed with the window. Registered
    // as "frmMain", this class gives the connections window a main window whose skin it can
    // reload.
    PrincipalComSkin() { new Tegmor::Tegmor(this); }
};

// Lists name and connection string of each entry of a newly built Conexil::Conexoes. The tests use
// it as the stored list, apart from what the window only shows.
Linhas salvas()
{
    Linhas l;
    for (const Conexil::Conexao& c : Conexil::Conexoes())
        l << QStringList{c.Nome, c.StringConexao};
    return l;
}

class JanelaConfig : public TesteInicio::Ambiente
{
protected:
    // Registers the program's windows and a main window with a skin. Then it saves three rows with
    // the kCriarNova row in the middle and records the skin folder in the configuration.
    void SetUp() override
    {
        Ambiente::SetUp();
        registrarJanelasDoPrograma();
        registrarJanela<PrincipalComSkin>(QStringLiteral("frmMain"));
        Conexil::Conexoes lista;
        // Cleared first, so the list holds exactly these three rows in this order. The tests
        // address them as grid rows 0 to 2.
        lista.Clear();
        lista.fAdd(QStringLiteral("Padrão"), kPadrao);
        // An empty connection string under kCriarNova appears as the "Criar Nova" row, which the
        // window neither edits nor deletes.
        lista.fAdd(kCriarNova, QString());
        lista.fAdd(QStringLiteral("Escola"), kEscola);
        lista.fSalvar();
        gConfiguracao().setSkinPath(pastaSkin());
        gConfiguracao().fGravar();
        // A second usable skin and a folder without one.
        outraSkin = pastaPrograma() + "/Skins/Outra";
        QDir().mkpath(outraSkin);
        QFile::copy(pastaSkin() + "/skin.qss", outraSkin + "/skin.qss");
        semSkin = pastaPrograma() + "/Skins/Vazia";
        QDir().mkpath(semSkin);
    }

    // frmMain is loaded first, because Gravar also reloads the main window's skin. The grid stays
    // hidden until a timer fills it after show, so the wait checks that order and ensures the rows
    // exist before tests read them. Returns null if the window did not load.
    frmConfig* abrir()
    {
        gFuncoes().fLoadForm(QStringLiteral("frmMain"), -1, true);
        gFuncoes().fLoadForm(QStringLiteral("frmConfig"), 0, true);
        janela = qobject_cast<frmConfig*>(janelaCarregada(QStringLiteral("frmConfig")));
        if (janela) {
            QApplication::setActiveWindow(janela);
            // Filled by the timer once the window is shown.
            EXPECT_TRUE(janela->dtblCnn->isHidden());
            EXPECT_TRUE(QTest::qWaitFor([this] { return janela->dtblCnn->isVisible(); }));
        }
        return janela;
    }

    // Reads both columns of every grid row. The tests compare it with salvas to tell what is shown
    // from what is stored.
    Linhas grade() const
    {
        Linhas l;
        for (int r = 0; r < janela->dtblCnn->rowCount(); ++r)
            l << QStringList{janela->dtblCnn->item(r, 0)->text(),
                             janela->dtblCnn->item(r, 1)->text()};
        return l;
    }

    // Goes through the tool bar's own click, so the same handler runs as for a user's click.
    void editar() { janela->toolBar->clicar(ModeloToolBar::AcEditar); }
    void gravar() { janela->toolBar->clicar(ModeloToolBar::AcGravar); }
    // Selects the row, focuses the grid and presses Delete, the keyboard route the window handles
    // for deletion.
    void excluirLinha(int linha)
    {
        janela->dtblCnn->setCurrentCell(linha, 0);
        janela->dtblCnn->setFocus();
        QTest::keyClick(janela->dtblCnn, Qt::Key_Delete);
    }

    // "Adicionar Conexão" with the dialogs of a completed new connection.
    void adicionar(const QString& nome, const QString& arquivo)
    {
        // One answer is queued for each dialog a completed addition shows: the name, a message,
        // the file and the closing message.
        dialogos->responderEntrada(nome);
        dialogos->responderMensagem(Resposta::Ok);
        dialogos->responderArquivo(arquivo);
        dialogos->responderMensagem(Resposta::Ok);
        janela->cmdCnn->click();
    }

    // Folders made in SetUp: one that holds a skin and one that does not.
    QString outraSkin, semSkin;
    // A QPointer, so it reads null once the window is deleted; KeyboardOnly relies on this after
    // Escape.
    QPointer<frmConfig> janela;
};

} // namespace

TEST_F(JanelaConfig, OpensFromTheMenuBrowsingOverTheSavedList)
{
    ASSERT_TRUE(abrir());
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Configuração"));
    // Rows keep the saved order, with the Criar Nova row in the middle.
    EXPECT_EQ(grade(), (Linhas{{"Padrão", kPadrao}, {"Criar Nova", ""}, {"Escola", kEscola}}));
    EXPECT_EQ(janela->txtSkin->text(), pastaSkin());
    EXPECT_TRUE(janela->cmdCnn->isVisible());
    EXPECT_FALSE(janela->editando());
    EXPECT_TRUE(janela->txtSkin->isReadOnly());
    // Only Editar, Cancelar and Gravar, in that order.
    EXPECT_EQ(janela->toolBar->modelo().quantidade(), 3);
    EXPECT_EQ(janela->toolBar->modelo().acaoNa(0), ModeloToolBar::AcEditar);
    EXPECT_EQ(janela->toolBar->modelo().acaoNa(1), ModeloToolBar::AcCancelar);
    EXPECT_EQ(janela->toolBar->modelo().acaoNa(2), ModeloToolBar::AcGravar);
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

TEST_F(JanelaConfig, BrowsingRefusesAddDeleteAndChangedCells)
{
    ASSERT_TRUE(abrir());
    // In browse mode the add button, Delete and a direct setText on a cell are all ignored, and
    // nothing is shown or asked.
    janela->cmdCnn->click();
    excluirLinha(2);
    EXPECT_EQ(janela->dtblCnn->editTriggers(), QAbstractItemView::NoEditTriggers);
    janela->dtblCnn->item(2, 0)->setText(QStringLiteral("Mudada"));
    EXPECT_EQ(grade(), (Linhas{{"Padrão", kPadrao}, {"Criar Nova", ""}, {"Escola", kEscola}}));
    // Item(3) is the third row, Escola, so this list counts from 1.
    EXPECT_EQ(janela->modelo().lista().Item(3).Nome, QStringLiteral("Escola"));
    EXPECT_TRUE(dialogos->chamadas().isEmpty()); // nothing shown, nothing asked
}

TEST_F(JanelaConfig, CriarNovaCanBeNeitherEditedNorChanged)
{
    ASSERT_TRUE(abrir());
    editar();
    EXPECT_NE(janela->dtblCnn->editTriggers(), QAbstractItemView::NoEditTriggers);
    for (int coluna : {0, 1}) {
        // Row 1, Criar Nova, lacks ItemIsEditable in both columns, while row 0 has it.
        EXPECT_FALSE(janela->dtblCnn->item(1, coluna)->flags() & Qt::ItemIsEditable);
        EXPECT_TRUE(janela->dtblCnn->item(0, coluna)->flags() & Qt::ItemIsEditable);
    }
    janela->dtblCnn->setCurrentCell(1, 0);
    janela->dtblCnn->setFocus();
    QTest::keyClick(janela->dtblCnn, Qt::Key_F2);
    // F2 opens no editor on that row, and even a direct setText is undone.
    EXPECT_EQ(janela->dtblCnn->indexWidget(janela->dtblCnn->currentIndex()), nullptr);
    janela->dtblCnn->item(1, 1)->setText(QStringLiteral("Provider=SQLite;Data Source=/x"));
    EXPECT_EQ(grade().at(1), (QStringList{"Criar Nova", ""}));
}

TEST_F(JanelaConfig, DeleteRulesWhileEditing)
{
    ASSERT_TRUE(abrir());
    editar();
    struct Caso
    {
        int linha;
        std::optional<Resposta> resposta; // queued answer; none for the refusals' OK
        QString texto;
        QString titulo;
        Utilvar::Icone icone;
        Linhas depois;
    };
    const Linhas tres{{"Padrão", kPadrao}, {"Criar Nova", ""}, {"Escola", kEscola}};
    const Linhas duas{{"Padrão", kPadrao}, {"Criar Nova", ""}};
    const Caso casos[] = {
        {1, Resposta::Ok, "Esta conexão não pode ser excluída.", "Erro!", Utilvar::Icone::Critico,
         tres},
        {2, Resposta::Nao, "Deseja excluir a conexão selecionada?", "Excluir",
         Utilvar::Icone::Pergunta, tres},
        {2, Resposta::Sim, "Deseja excluir a conexão selecionada?", "Excluir",
         Utilvar::Icone::Pergunta, duas},
        // Two rows left, but "Criar Nova" is no connection: the last real one stays.
        {0, Resposta::Ok, "O sistema deverá possuir no mínimo uma conexão configurada.", "Ortavo",
         Utilvar::Icone::Nenhum, duas},
    };
    // A new scripted dialog set per case, so chamadas holds only that case's message. The cases
    // run in order on one window: Criar Nova is refused, Nao keeps Escola, Sim removes it, and
    // then the last real connection is refused.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        dialogos = &Utilvar::DialogosRoteiro::instalarNovo();
        // Every case in the table has an answer, so the optional is always set here.
        dialogos->responderMensagem(*c.resposta);
        excluirLinha(c.linha);
        ASSERT_EQ(dialogos->chamadas().size(), 1);
        EXPECT_EQ(dialogos->chamadas()[0].texto, c.texto);
        EXPECT_EQ(dialogos->chamadas()[0].titulo, c.titulo);
        EXPECT_EQ(dialogos->chamadas()[0].icone, c.icone);
        // The grid and the window's list must agree after each case.
        EXPECT_EQ(grade(), c.depois);
        Linhas lista;
        for (const auto& cn : janela->modelo().lista())
            lista << QStringList{cn.Nome, cn.StringConexao};
        EXPECT_EQ(lista, c.depois);
    }
    // Nothing is stored before Gravar.
    EXPECT_EQ(salvas().size(), 3);
}

TEST_F(JanelaConfig, GravarWritesEveryRowTheSkinFolderAndReloadsBothSkins)
{
    ASSERT_TRUE(abrir());
    editar();
    // Renames Escola in the grid; its connection string stays.
    janela->dtblCnn->item(2, 0)->setText(QStringLiteral("Sala"));
    const QString novo = pastaPrograma() + "/casa.ozw";
    adicionar(QStringLiteral("Casa"), novo);
    EXPECT_EQ(dialogos->textosMensagens().last(), QStringLiteral("Conexão criada com sucesso!"));
    EXPECT_EQ(dialogos->chamadas().last().titulo, QStringLiteral("Aviso!"));
    EXPECT_EQ(dialogos->chamadas().last().icone, Utilvar::Icone::Informacao);
    // The folder dialog answers with the copy made in SetUp, which holds skin.qss, so the field
    // takes it.
    dialogos->responderPasta(outraSkin);
    janela->sbSkin->click();
    EXPECT_EQ(janela->txtSkin->text(), outraSkin);
    EXPECT_EQ(salvas().size(), 3); // nothing stored yet

    // A new script, so textosMensagens lists only Gravar's message.
    dialogos = &Utilvar::DialogosRoteiro::instalarNovo();
    dialogos->responderMensagem(Resposta::Ok);
    gravar();
    EXPECT_EQ(dialogos->textosMensagens(), QStringList{"Registro Gravado com sucesso."});
    EXPECT_FALSE(janela->editando());

    // The added row stores the string paraArquivo builds from the chosen path, and the rename
    // lands on row 2.
    const Linhas esperadas{{"Padrão", kPadrao},
                           {"Criar Nova", ""},
                           {"Sala", kEscola},
                           {"Casa", Conexil::StringConexao::paraArquivo(novo)}};
    EXPECT_EQ(salvas(), esperadas);
    EXPECT_EQ(grade(), esperadas);
    // The configuration file holds the new folder.
    liberarConfiguracao();
    gConfiguracao().fCarregar();
    EXPECT_EQ(gConfiguracao().SkinPath(), outraSkin);
    EXPECT_EQ(Utilvar::global().SkinPath(), outraSkin);
    EXPECT_EQ(Tegmor::Tegmor::de(janela)->SkinPath(), outraSkin);
    EXPECT_EQ(Tegmor::Tegmor::de(janelaCarregada(QStringLiteral("frmMain")))->SkinPath(),
              outraSkin);
    // When ORTAVO_CAPTURA names a folder, a picture of the window is saved there as config.png.
    if (qEnvironmentVariableIsSet("ORTAVO_CAPTURA"))
        janela->grab().save(qEnvironmentVariable("ORTAVO_CAPTURA") + "/config.png");
}

TEST_F(JanelaConfig, AFailedGravarReportsItAndKeepsTheList)
{
    ASSERT_TRUE(abrir());
    editar();
    // Two rows of one name cannot both be stored.
    janela->dtblCnn->item(2, 0)->setText(QStringLiteral("padrão"));
    // One OK for the error message.
    dialogos->responderMensagem(Resposta::Ok);
    gravar();
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].titulo, QStringLiteral("Erro!"));
    // The error text names the window and the handler where the save failed.
    EXPECT_TRUE(dialogos->chamadas()[0].texto.contains("frmConfig"));
    EXPECT_TRUE(dialogos->chamadas()[0].texto.contains("ToolBar_Gravar"));
    EXPECT_TRUE(janela->editando());
    EXPECT_EQ(salvas(), (Linhas{{"Padrão", kPadrao}, {"Criar Nova", ""}, {"Escola", kEscola}}));
    // The window keeps the unsaved edit, still three rows with the renamed one at Item(3), so the
    // user can correct it and save again.
    EXPECT_EQ(janela->modelo().lista().Count(), 3);
    EXPECT_EQ(janela->modelo().lista().Item(3).Nome, QStringLiteral("padrão"));

    // Mended, it saves.
    janela->dtblCnn->item(2, 0)->setText(QStringLiteral("Escola 2"));
    dialogos->responderMensagem(Resposta::Ok);
    gravar();
    EXPECT_EQ(salvas().at(2), (QStringList{"Escola 2", kEscola}));
}

TEST_F(JanelaConfig, ASkinFolderIsTakenOnlyWhenItHoldsASkin)
{
    ASSERT_TRUE(abrir());
    // The chooser works while browsing too.
    dialogos->responderPasta(semSkin);
    dialogos->responderMensagem(Resposta::Ok);
    janela->sbSkin->click();
    EXPECT_EQ(janela->txtSkin->text(), pastaSkin());
    EXPECT_EQ(dialogos->chamadas().last().titulo, QStringLiteral("Erro!"));
    EXPECT_TRUE(dialogos->chamadas().last().texto.contains(semSkin));
    dialogos->responderPasta(QString()); // cancelled: nothing
    janela->sbSkin->click();
    EXPECT_EQ(janela->txtSkin->text(), pastaSkin());

    // A folder typed by hand is checked by Gravar before anything is stored.
    editar();
    janela->dtblCnn->item(2, 0)->setText(QStringLiteral("Sala"));
    // Typed into the field rather than chosen, so only Gravar's check stands between it and the
    // configuration.
    janela->txtSkin->setText(semSkin);
    dialogos = &Utilvar::DialogosRoteiro::instalarNovo();
    dialogos->responderMensagem(Resposta::Ok);
    gravar();
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_TRUE(dialogos->chamadas()[0].texto.contains(semSkin));
    EXPECT_TRUE(janela->editando());
    // The grid rename made in the same edit is not stored either, because the skin check runs
    // before anything is written.
    EXPECT_EQ(salvas().at(2).first(), QStringLiteral("Escola"));
    EXPECT_EQ(gConfiguracao().SkinPath(), pastaSkin());
}

TEST_F(JanelaConfig, AddedThenCancelledStaysVisibleButIsNotStored)
{
    ASSERT_TRUE(abrir());
    janela->cmdCnn->click(); // browsing: nothing is asked
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
    editar();
    // Casa becomes the fourth row.
    adicionar(QStringLiteral("Casa"), pastaPrograma() + "/casa.ozw");
    // A name the window's list already holds is refused, and no row appears.
    dialogos->responderEntrada(QStringLiteral("CASA"));
    dialogos->responderMensagem(Resposta::Ok);
    dialogos->responderArquivo(pastaPrograma() + "/outra.ozw");
    dialogos->responderMensagem(Resposta::Ok);
    janela->cmdCnn->click();
    EXPECT_EQ(dialogos->chamadas().last().titulo, QStringLiteral("Erro!"));
    // Still four rows, because the refused name added none.
    EXPECT_EQ(janela->dtblCnn->rowCount(), 4);

    // Cancel leaves edit mode, but the grid still shows Casa, and nothing reached storage.
    janela->toolBar->clicar(ModeloToolBar::AcCancelar);
    EXPECT_FALSE(janela->editando());
    EXPECT_EQ(grade().last().first(), QStringLiteral("Casa"));
    EXPECT_EQ(salvas().size(), 3);
}

TEST_F(JanelaConfig, KeyboardOnly)
{
    ASSERT_TRUE(abrir());
    EXPECT_TRUE(QTest::qWaitForWindowActive(janela));
    janela->txtSkin->setFocus();
    QStringList ordem;
    // Records the focused widget's objectName before each of four Tab presses to read the tab
    // order.
    for (int i = 0; i < 4; ++i) {
        ordem << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(ordem, (QStringList{"txtSkin", "sbSkin", "dtblCnn", "cmdCnn"}));
    // Editar from the keyboard, a cell typed over, Enter to commit, Gravar.
    QTest::keyClick(janela->toolBar->botao(ModeloToolBar::AcEditar), Qt::Key_Space);
    ASSERT_TRUE(janela->editando());
    janela->dtblCnn->setFocus();
    janela->dtblCnn->setCurrentCell(2, 0);
    QTest::keyClick(janela->dtblCnn, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(editor));
    // Ctrl+A selects the cell's old text, so the typed letters replace it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("Biblioteca"));
    // Saved while the cell is still being edited: the typed text counts.
    dialogos->responderMensagem(Resposta::Ok);
    QTest::keyClick(janela->toolBar->botao(ModeloToolBar::AcGravar), Qt::Key_Space);
    EXPECT_EQ(salvas().at(2), (QStringList{"Biblioteca", kEscola}));

    // With no editor open any more, Escape on the grid closes the window, leaving it deleted or
    // hidden.
    QTest::keyClick(janela->dtblCnn, Qt::Key_Escape);
    EXPECT_FALSE(janela && janela->isVisible());
}
