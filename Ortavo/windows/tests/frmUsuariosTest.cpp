/*
 * Tests the users window: a type picker whose number and text follow each other, then the window
 * itself over a seeded database. JanelaUsuariosTest inserts three exercises and two users, builds
 * the window with an empty skin folder, and drives it through its toolbar, permission tree,
 * starting-exercise grid and scripted dialog answers. Each answer must be queued before the action
 * that raises it; the script records every dialog for checking. UsuariosPeloPrograma instead opens
 * the window by name through the form loader, modal, and runs a table of save attempts inside its
 * modal loop.
 */
#include <Ortavo/windows/MyMenu.h>
#include <Ortavo/windows/TipoExercicio.h>
#include <Ortavo/windows/ToolBar.h>
#include <Ortavo/windows/frmUsuarios.h>

#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/Janelas.h>
#include <Ortavo/core/SenhaHash.h>
#include <Ortavo/core/tests/AmbienteInicio.h>
#include <Ortavo/core/tests/BancoRegistros.h>
#include <Ortavo/windows/JanelasDoPrograma.h>

#include <Lintra/Lintra.h>
#include <Marquel/Marquel.h>
#include <Utilvar/DialogosRoteiro.h>
#include <Utilvar/Utilvar.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

#include <gtest/gtest.h>

using Ortavo::frmUsuarios;
using Ortavo::ModeloToolBar;
using Utilvar::DialogosRoteiro;
using Utilvar::Resposta;

namespace {

TEST(TipoExercicio, NumberAndTextFollowEachOther)
{
    Ortavo::TipoExercicio t;
    t.show();
    // A new picker is empty and reports type 0; type 1 reads 'Musical', 'Digitação' reads back as
    // 0, and an empty text also gives 0.
    EXPECT_TRUE(t.Text().isEmpty());
    EXPECT_EQ(t.tipoExercicio(), 0);
    t.setTipoExercicio(1);
    EXPECT_EQ(t.tipoExercicio(), 1);
    EXPECT_EQ(t.Text(), QStringLiteral("Musical"));
    t.setText(QStringLiteral("Digitação"));
    EXPECT_EQ(t.tipoExercicio(), 0);
    t.setText(QString());
    EXPECT_TRUE(t.Text().isEmpty());
    EXPECT_EQ(t.tipoExercicio(), 0);
    // Showing again lists the two types once.
    t.hide();
    t.show();
    // The same values are reachable as the TipoExercicio and Text properties.
    EXPECT_EQ(t.property("TipoExercicio").toInt(), 0);
    t.setProperty("Text", QStringLiteral("Musical"));
    EXPECT_EQ(t.property("TipoExercicio").toInt(), 1);
}

class JanelaUsuariosTest : public BancoRegistros
{
protected:
    void SetUp() override
    {
        BancoRegistros::SetUp();
        // Two typing exercises (type 0) and one musical (type 1) give the add cases both a
        // duplicate and a same-type conflict.
        dig1 = inserirExercicio(QStringLiteral("Digitação 1"), 0);
        dig2 = inserirExercicio(QStringLiteral("Digitação 2"), 0);
        mus1 = inserirExercicio(QStringLiteral("Música 1"), 1);
        // Ana's stored permissions name two entries; beto has none and only dig1 to start with.
        ana = usuario(QStringLiteral("ana"), QStringLiteral("frmConfig|frmUsuários"), {dig2, mus1});
        beto = usuario(QStringLiteral("beto"), QString(), {dig1});
        dialogos = &DialogosRoteiro::instalarNovo();
        abrir();
    }

    void TearDown() override
    {
        janela.reset();
        Utilvar::Dialogos::instalar(nullptr);
        BancoRegistros::TearDown();
    }

    void abrir()
    {
        janela = std::make_unique<frmUsuarios>();
        // The permission menu reads its pictures from a temporary empty folder before Form_Load
        // builds the tree.
        janela->menuPermissoes->setPastaSkin(skin.path());
        janela->Form_Load();
        janela->show();
    }

    int usuario(const QString& nome, const QString& permissoes, const QList<int>& exercicios)
    {
        // Every user gets Nota 7.5, the upper-case name as full name, and a hash of 'x', so a
        // loaded user's fields are known in advance.
        cnn().fExecuta(QStringLiteral("INSERT INTO tblUsuarios (Nome_Completo, Administrador, "
                                      "Nome, Nota, Senha, Permissoes) VALUES (?, 0, ?, 7.5, ?, ?)"),
                       {nome.toUpper(), nome, Ortavo::SenhaHash::gerar(QStringLiteral("x"), 1000),
                        permissoes});
        const int id = int(cnn().UltimoIDInserido());
        for (int ex : exercicios)
            cnn().fExecuta(QStringLiteral("INSERT INTO tblUsuarioExercicio (ID_Usuario, "
                                          "ID_Exercicio) VALUES (?, ?)"),
                           {id, ex});
        return id;
    }

    QStringList grade() const
    {
        QStringList r;
        // Rows come out as their cells joined with '|', e.g. '12|Digitação|asdfg|0'.
        QTableWidget* t = janela->dtblEexercicio;
        for (int i = 0; i < t->rowCount(); ++i) {
            QStringList l;
            for (int c = 0; c < t->columnCount(); ++c)
                l << t->item(i, c)->text();
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }

    void carregar(int id) { janela->fl_Carregar(QString::number(id)); }

    // One OK is queued per expected message, then Gravar is clicked; by default that is the single
    // success message.
    void gravar(QStringList esperadas = {QStringLiteral("Registro Gravado com sucesso.")})
    {
        for (int i = 0; i < esperadas.size(); ++i)
            dialogos->responderMensagem(Resposta::Ok);
        janela->toolBar->clicar(ModeloToolBar::AcGravar);
    }

    Ortavo::NosMenu& nos() { return janela->menuPermissoes->Nodes(); }

    QTemporaryDir skin;
    int dig1 = 0, dig2 = 0, mus1 = 0, ana = 0, beto = 0;
    DialogosRoteiro* dialogos = nullptr;
    std::unique_ptr<frmUsuarios> janela;
};

TEST_F(JanelaUsuariosTest, LoadFillsFieldsTreeAndGridButNeverThePassword)
{
    carregar(ana);
    EXPECT_EQ(janela->lblCodigo->text(), QString::number(ana));
    EXPECT_EQ(janela->TxtUsuario->text(), QStringLiteral("ana"));
    EXPECT_EQ(janela->txtNome->text(), QStringLiteral("ANA"));
    // Nota 7.5 is shown with the comma separator.
    EXPECT_EQ(janela->TxtPontos->text(), QStringLiteral("7,5"));
    EXPECT_TRUE(janela->TxtSenha->text().isEmpty());
    // Entries named in the stored text load unchecked and the rest checked; fl_GetPermissoes gives
    // the same text back.
    EXPECT_FALSE(nos().Checked(QStringLiteral("frmConfig")));
    EXPECT_FALSE(nos().Checked(QStringLiteral("frmUsuários")));
    EXPECT_TRUE(nos().Checked(QStringLiteral("cadastros")));
    EXPECT_EQ(grade(), (QStringList{QStringLiteral("%1|Digitação|asdfg|0").arg(dig2),
                                    QStringLiteral("%1|Musical|asdfg|1").arg(mus1)}));
    EXPECT_EQ(janela->fl_GetPermissoes(), QStringLiteral("frmConfig|frmUsuários"));
    if (qEnvironmentVariableIsSet("ORTAVO_CAPTURA"))
        janela->grab().save(qEnvironmentVariable("ORTAVO_CAPTURA") + "/usuarios.png");
}

TEST_F(JanelaUsuariosTest, PermissionTextFollowsTheTreeInMenuOrder)
{
    struct Caso
    {
        QStringList desmarcar;
        QString texto;
    };
    // The text lists the unchecked keys in menu order, whatever order they were unchecked in:
    // unchecking 'frmUsuários' then 'frmConfig' still gives 'frmConfig|frmUsuários'. All checked
    // gives empty text, and so does unchecking 'limpeza' alone.
    const std::vector<Caso> casos{
        {{}, QString()},
        {{"frmUsuários", "frmConfig"}, "frmConfig|frmUsuários"},
        {{"exercicio", "frmteclado"}, "exercicio|frmteclado"},
        {{"f_ShowAbout", "administracao"}, "administracao|f_ShowAbout"},
        {{"limpeza"}, QString()},
    };
    carregar(beto);
    for (const Caso& c : casos) {
        // Each case starts from every entry checked so the cases do not add up.
        for (const QString& chave : nos().chaves())
            nos().setChecked(chave, true);
        for (const QString& chave : c.desmarcar)
            nos().setChecked(chave, false);
        EXPECT_EQ(janela->fl_GetPermissoes(), c.texto) << c.desmarcar.join(',').toStdString();
    }
}

TEST_F(JanelaUsuariosTest, EmptyPartsOfStoredPermissionsAreSkipped)
{
    // Empty parts between, or after, the separators produce neither an error dialog nor an entry
    // in the text.
    cnn().fExecuta(QStringLiteral("UPDATE tblUsuarios SET Permissoes = ? WHERE ID = ?"),
                   {QStringLiteral("frmConfig||frmJogos|"), beto});
    carregar(beto);
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
    EXPECT_EQ(janela->fl_GetPermissoes(), QStringLiteral("frmConfig|frmJogos"));
    EXPECT_EQ(grade().size(), 1);
}

TEST_F(JanelaUsuariosTest, AFailedLoadNeverLeavesAnotherUsersRows)
{
    carregar(ana);
    // A name missing from the tree makes beto's load report one error; the grid is then empty
    // instead of still holding ana's two rows.
    cnn().fExecuta(QStringLiteral("UPDATE tblUsuarios SET Permissoes = 'naoExiste' WHERE ID = ?"),
                   {beto});
    dialogos->responderMensagem(Resposta::Ok); // the error report
    carregar(beto);
    EXPECT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_TRUE(grade().isEmpty());
}

TEST_F(JanelaUsuariosTest, NovoTicksEveryEntryAndStartsFromNothing)
{
    carregar(ana);
    janela->toolBar->clicar(ModeloToolBar::AcNovo);
    EXPECT_EQ(janela->lblCodigo->text(), QStringLiteral("0"));
    EXPECT_TRUE(janela->TxtUsuario->text().isEmpty());
    EXPECT_TRUE(grade().isEmpty());
    // Novo checks every entry, so the permission text is empty, and the window enters editing.
    for (const QString& chave : nos().chaves())
        EXPECT_TRUE(nos().Checked(chave)) << chave.toStdString();
    EXPECT_TRUE(janela->fl_GetPermissoes().isEmpty());
    EXPECT_TRUE(janela->editando());
}

TEST_F(JanelaUsuariosTest, AddingStartingExercisesChecksTypeNumberAndDuplicates)
{
    janela->toolBar->clicar(ModeloToolBar::AcNovo);
    struct Caso
    {
        QString tipo;
        QString numero;
        QString mensagem; // empty: the row is added
        Utilvar::Icone icone;
    };
    // Cases run in order on one grid: missing type or number, and a musical number given as
    // typing, are refused; dig1 is added, then refused as already listed; dig2 is refused because
    // a typing exercise is already listed; mus1 is added as the musical one.
    const std::vector<Caso> casos{
        {QString(), QString::number(dig1), "Selecione o tipo do exercício.",
         Utilvar::Icone::Critico},
        {"Digitação", QString(), "Digite ou selecione o código de um exercício.",
         Utilvar::Icone::Critico},
        {"Digitação", QString::number(mus1),
         QStringLiteral("O Exercício %1 do tipo Digitação não pode ser encontardo. Verifique se o "
                        "código e o tipo estão corretos.")
             .arg(mus1),
         Utilvar::Icone::Informacao},
        {"Digitação", QString::number(dig1), QString(), Utilvar::Icone::Nenhum},
        {"Digitação", QString::number(dig1), "Exercício já está na lista.",
         Utilvar::Icone::Informacao},
        {"Digitação", QString::number(dig2),
         "O exercício inicial do tipo Digitação já está na lista.", Utilvar::Icone::Informacao},
        {"Musical", QString::number(mus1), QString(), Utilvar::Icone::Nenhum},
    };
    int linhas = 0;
    for (const Caso& c : casos) {
        // A fresh script per case makes chamadas() hold only that case's dialog.
        dialogos = &DialogosRoteiro::instalarNovo();
        janela->mTeTipoExercicio->setText(c.tipo);
        janela->lntrExercicio->setText(c.numero);
        if (!c.mensagem.isEmpty())
            dialogos->responderMensagem(Resposta::Ok);
        janela->sbAdd->click();
        if (c.mensagem.isEmpty()) {
            ++linhas;
            EXPECT_TRUE(dialogos->chamadas().isEmpty());
            // A row that is added also empties both inputs for the next entry.
            EXPECT_TRUE(janela->lntrExercicio->Text().isEmpty());
            EXPECT_TRUE(janela->mTeTipoExercicio->Text().isEmpty());
        } else {
            EXPECT_EQ(dialogos->textosMensagens(), QStringList{c.mensagem});
            EXPECT_EQ(dialogos->chamadas().first().icone, c.icone);
            EXPECT_EQ(dialogos->chamadas().first().titulo, QStringLiteral("Aviso!"));
        }
        EXPECT_EQ(janela->dtblEexercicio->rowCount(), linhas) << c.mensagem.toStdString();
    }
}

TEST_F(JanelaUsuariosTest, SearchButtonShowsThePickedExerciseOfTheChosenType)
{
    janela->toolBar->clicar(ModeloToolBar::AcNovo);
    janela->mTeTipoExercicio->setTipoExercicio(1);
    QStringList ids;
    // Row 0 of the search is picked, and the callback records every ID the list offered; with type
    // 1 only mus1 is listed.
    dialogos->responderPesquisa(0, [&](const DialogosRoteiro::Chamada& c) {
        for (const QStringList& l : c.lista.linhas)
            ids << l.value(0);
    });
    janela->sbExercicio->click();
    EXPECT_EQ(ids, QStringList{QString::number(mus1)});
    EXPECT_EQ(janela->lntrExercicio->Text(), QString::number(mus1));
    // The picked exercise's text is kept as the field's tag.
    EXPECT_EQ(janela->lntrExercicio->MyTag(), QStringLiteral("asdfg"));
}

TEST_F(JanelaUsuariosTest, SaveAndReloadRoundTrip)
{
    janela->toolBar->clicar(ModeloToolBar::AcNovo);
    janela->TxtUsuario->setText(QStringLiteral("carla"));
    janela->TxtSenha->setText(QStringLiteral("segredo"));
    janela->txtNome->setText(QStringLiteral("Carla Souza"));
    janela->ChkAdministrador->setValue(true);
    // Unchecking frmJogos on a new user makes 'frmJogos' the stored permission text.
    nos().setChecked(QStringLiteral("frmJogos"), false);
    janela->mTeTipoExercicio->setText(QStringLiteral("Digitação"));
    janela->lntrExercicio->setText(QString::number(dig2));
    janela->sbAdd->click();
    gravar();
    EXPECT_EQ(dialogos->textosMensagens(), QStringList{"Registro Gravado com sucesso."});

    // The saved user gets an ID above beto's, shown in the code label, while the password box is
    // emptied.
    const int id = janela->usuario()->ID;
    ASSERT_GT(id, beto);
    EXPECT_EQ(janela->lblCodigo->text(), QString::number(id));
    EXPECT_TRUE(janela->TxtSenha->text().isEmpty());
    const QString senha =
        valor(QStringLiteral("SELECT Senha FROM tblUsuarios WHERE ID = ?"), {id}).toString();
    // The stored password is a hash that verifies against what was typed, not the typed text
    // itself.
    EXPECT_TRUE(Ortavo::SenhaHash::confere(QStringLiteral("segredo"), senha));
    EXPECT_EQ(valor(QStringLiteral("SELECT Permissoes FROM tblUsuarios WHERE ID = ?"), {id}),
              QStringLiteral("frmJogos"));
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_Exercicio FROM tblUsuarioExercicio WHERE "
                                   "ID_Usuario = ?"),
                    {id})
                  .toInt(),
              dig2);

    // A fresh window, not the saving one, loads the user back, so the check reads the database.
    abrir();
    carregar(id);
    EXPECT_EQ(janela->TxtUsuario->text(), QStringLiteral("carla"));
    EXPECT_TRUE(janela->ChkAdministrador->Value());
    EXPECT_EQ(janela->fl_GetPermissoes(), QStringLiteral("frmJogos"));
    EXPECT_EQ(grade(), QStringList{QStringLiteral("%1|Digitação|asdfg|0").arg(dig2)});

    // Editing without typing a password keeps the stored one.
    janela->toolBar->clicar(ModeloToolBar::AcEditar);
    janela->txtNome->setText(QStringLiteral("Carla S."));
    gravar();
    EXPECT_EQ(valor(QStringLiteral("SELECT Senha FROM tblUsuarios WHERE ID = ?"), {id}), senha);
    EXPECT_EQ(valor(QStringLiteral("SELECT Nome_Completo FROM tblUsuarios WHERE ID = ?"), {id}),
              QStringLiteral("Carla S."));
}

TEST_F(JanelaUsuariosTest, AStoredFormTypedAsPasswordIsRefused)
{
    carregar(ana);
    const QVariant antes =
        valor(QStringLiteral("SELECT Senha FROM tblUsuarios WHERE ID = ?"), {ana});
    janela->toolBar->clicar(ModeloToolBar::AcEditar);
    // Typing the stored hash itself as a password is refused, and both the window and its toolbar
    // stay in editing.
    janela->TxtSenha->setText(antes.toString());
    gravar({QStringLiteral("A senha digitada não é válida.")});
    EXPECT_EQ(dialogos->textosMensagens(), QStringList{"A senha digitada não é válida."});
    EXPECT_TRUE(janela->editando());
    EXPECT_TRUE(janela->toolBar->modelo().editando());
}

TEST_F(JanelaUsuariosTest, SavingWithoutStartingExercisesFailsWithoutSuccess)
{
    carregar(beto);
    janela->toolBar->clicar(ModeloToolBar::AcEditar);
    janela->dtblEexercicio->setCurrentCell(0, 0);
    // Removing beto's only starting exercise makes the save fail.
    janela->excluirLinhaAtual();
    ASSERT_EQ(janela->dtblEexercicio->rowCount(), 0);
    gravar({QStringLiteral("error report")});
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas().first().titulo, QStringLiteral("Erro!"));
    EXPECT_TRUE(dialogos->chamadas().first().texto.contains(
        QStringLiteral("Exercícios são obrigatórios.")));
    // The failed save leaves beto's exercise row in the database.
    EXPECT_EQ(
        contar(QStringLiteral("tblUsuarioExercicio"), QStringLiteral("ID_Usuario = ?"), {beto}), 1);
}

TEST_F(JanelaUsuariosTest, RowsCannotBeDeletedWhileBrowsing)
{
    carregar(ana);
    janela->dtblEexercicio->setCurrentCell(0, 0);
    // While browsing, Delete on the grid removes nothing and the before-delete handler sets Cancel
    // to 1; after Editar the same key removes one row.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(janela->dtblEexercicio, &del);
    EXPECT_EQ(janela->dtblEexercicio->rowCount(), 2);
    int Cancel = 0;
    janela->dtblEexercicio_BeforeDeleteRow(0, &Cancel);
    EXPECT_EQ(Cancel, 1);

    janela->toolBar->clicar(ModeloToolBar::AcEditar);
    QApplication::sendEvent(janela->dtblEexercicio, &del);
    EXPECT_EQ(janela->dtblEexercicio->rowCount(), 1);
}

TEST_F(JanelaUsuariosTest, DeleteActsOnTheHeldUserAndEmptiesTheWindow)
{
    carregar(ana);
    // Yes answers the delete question and OK the success message that follows.
    dialogos->responderMensagem(Resposta::Sim);
    dialogos->responderMensagem(Resposta::Ok);
    janela->toolBar->clicar(ModeloToolBar::AcExcluir);
    EXPECT_EQ(contar(QStringLiteral("tblUsuarios"), QStringLiteral("ID = ?"), {ana}), 0);
    EXPECT_EQ(contar(QStringLiteral("tblUsuarios"), QStringLiteral("ID = ?"), {beto}), 1);
    EXPECT_EQ(janela->lblCodigo->text(), QStringLiteral("0"));
    EXPECT_TRUE(janela->TxtUsuario->text().isEmpty());
    EXPECT_TRUE(grade().isEmpty());

    // Nothing held any more: no question, nothing deleted, no success.
    janela->toolBar->clicar(ModeloToolBar::AcExcluir);
    EXPECT_EQ(dialogos->chamadas().size(), 2);
}

// The window as the program opens it: by name through the form loader, modal, over a fresh
// database holding one typing exercise.
class UsuariosPeloPrograma : public TesteInicio::Ambiente
{
protected:
    void SetUp() override
    {
        Ambiente::SetUp();
        // A new database file in the program folder, so the steps start with no users at all.
        BancoRegistros::abrirBancoNovo(pastaPrograma() + QStringLiteral("/Ortavo.ozw"));
        Ortavo::registrarJanelasDoPrograma();
        Utilvar::global().setSkinPath(pastaSkin());
        cnn().fExecuta(QStringLiteral("INSERT INTO tblExercicios (Descricao, Exercicio, Tipo, "
                                      "Modulo, TempoMax, QdeErros) VALUES ('Linha', 'asdfg', 0, "
                                      "0, 5, 10)"));
        // This exercise is added to each new user so that the save meets the exercises
        // requirement.
        exercicio = int(cnn().UltimoIDInserido());
    }

    static Conexil::ConexaoBD& cnn() { return Conexil::conexaoGlobal().Cnn(); }

    // Runs `passos` inside the window's modal loop, then closes it whatever they did, so that
    // a failing step never leaves the loop waiting. False when the window did not come up.
    bool naJanela(const std::function<void(frmUsuarios&)>& passos)
    {
        bool aberta = false;
        // The timer is tied to contexto, which dies on return, so it cannot fire later if the
        // window never ran its loop.
        QObject contexto;
        // Fires inside the modal loop fLoadForm starts, finds the window by its registered name
        // and runs the steps in it.
        QTimer::singleShot(0, &contexto, [&] {
            auto* janela =
                qobject_cast<frmUsuarios*>(Ortavo::janelaCarregada(QStringLiteral("frmUsuários")));
            if (!janela)
                return;
            aberta = janela->isVisible();
            if (aberta)
                passos(*janela);
            // Closing ends the modal loop even after a failed step, letting fLoadForm return.
            janela->close();
        });
        Ortavo::gFuncoes().fLoadForm(QStringLiteral("frmUsuários"), 1, true);
        // Pending deletions run so the closed window is gone before the next test.
        processarExclusoes();
        return aberta;
    }

    int exercicio = 0;
};

// The same login twice, or an account that could never log in: the save is refused with the
// window's own message, nothing is written and the window stays in editing mode.
TEST_F(UsuariosPeloPrograma, SavesTheLoginRefusesAndKeepsEditing)
{
    enum Acao { Nada, Novo, Editar };
    struct Passo
    {
        Acao acao;
        QString nome;
        QString senha;
        QString mensagem; // what the save says
        QString foco;     // the field at fault; empty: saved
        int usuarios;     // rows of tblUsuarios after it
    };
    const QString gravado = QStringLiteral("Registro Gravado com sucesso.");
    const QString semSenha = QStringLiteral("A senha do novo usuário é obrigatória.");
    const QString alunaExiste =
        QStringLiteral("Já existe um usuário com o nome \"aluna\". Escolha outro nome.");
    // Trace: 'aluna' saves; a new user without password is refused; 'aluna' and 'ALUNA' are
    // refused as existing names, case ignored; an empty name is refused; 'bia' without password is
    // refused even after a password was typed for a refused save; 'bia' with one saves; renaming
    // her 'Aluna' is refused; 'bia2' with an empty box saves and keeps '456'.
    const std::vector<Passo> passos{
        {Novo, "aluna", "123", gravado, "", 1},
        {Novo, "aluna", "", semSenha, "TxtSenha", 1},
        {Nada, "aluna", "456", alunaExiste, "TxtUsuário", 1},
        {Nada, "ALUNA", "456", alunaExiste, "TxtUsuário", 1},
        {Nada, "", "456", "O nome do usuário é obrigatório.", "TxtUsuário", 1},
        // the box emptied again: the password typed into a refused save is not kept
        {Nada, "bia", "", semSenha, "TxtSenha", 1},
        {Nada, "bia", "456", gravado, "", 2},
        {Editar, "Aluna", "", alunaExiste, "TxtUsuário", 2},
        {Nada, "bia2", "", gravado, "", 2}, // the box left empty keeps her password
    };
    struct Visto
    {
        QStringList mensagens;
        QString titulo;
        Utilvar::Icone icone = Utilvar::Icone::Nenhum;
        QString foco;
        bool editando = false;
        int usuarios = 0;
    };
    std::vector<Visto> vistos;

    ASSERT_TRUE(naJanela([&](frmUsuarios& janela) {
        for (const Passo& p : passos) {
            if (p.acao != Nada)
                janela.toolBar->clicar(p.acao == Novo ? ModeloToolBar::AcNovo
                                                      : ModeloToolBar::AcEditar);
            if (p.acao == Novo) {
                janela.mTeTipoExercicio->setText(QStringLiteral("Digitação"));
                janela.lntrExercicio->setText(QString::number(exercicio));
                janela.sbAdd->click();
            }
            janela.TxtUsuario->setText(p.nome);
            janela.TxtSenha->setText(p.senha);
            // Only dialogs raised by this save are collected, from the count before it.
            const qsizetype antes = dialogos->chamadas().size();
            dialogos->responderMensagem(Resposta::Ok);
            janela.toolBar->clicar(ModeloToolBar::AcGravar);
            Visto v;
            for (qsizetype i = antes; i < dialogos->chamadas().size(); ++i)
                v.mensagens << dialogos->chamadas()[i].texto;
            // Title and icon are only recorded when the save raised exactly one message.
            if (v.mensagens.size() == 1) {
                v.titulo = dialogos->chamadas().last().titulo;
                v.icone = dialogos->chamadas().last().icone;
            }
            v.foco = janela.focusWidget() ? janela.focusWidget()->objectName() : QString();
            // Editing counts only when the toolbar model and the window both report it.
            v.editando = janela.toolBar->modelo().editando() && janela.editando();
            v.usuarios = cnn()
                             .fExecuta(QStringLiteral("SELECT COUNT(*) AS n FROM tblUsuarios"))
                             .Valor(QStringLiteral("n"))
                             .toInt();
            vistos.push_back(v);
        }
    }));

    ASSERT_EQ(vistos.size(), passos.size());
    for (size_t i = 0; i < passos.size(); ++i) {
        const Passo& p = passos[i];
        const Visto& v = vistos[i];
        SCOPED_TRACE(QStringLiteral("passo %1: %2").arg(i + 1).arg(p.nome).toStdString());
        const bool salvo = p.foco.isEmpty();
        EXPECT_EQ(v.mensagens, QStringList{p.mensagem});
        EXPECT_EQ(v.usuarios, p.usuarios);
        // A refused step stays in editing with a critical 'Aviso!' and focus on the field at
        // fault; a saved one leaves editing.
        EXPECT_EQ(v.editando, !salvo);
        if (!salvo) {
            EXPECT_EQ(v.titulo, QStringLiteral("Aviso!"));
            EXPECT_EQ(v.icone, Utilvar::Icone::Critico);
            EXPECT_EQ(v.foco, p.foco);
        }
    }
    EXPECT_EQ(dialogos->pendentes(), 0);

    Ortavo::Usuario entra;
    // Both saved accounts can log in with the passwords they were saved with, including bia2's
    // kept one.
    ASSERT_TRUE(entra.fValida(QStringLiteral("aluna"), QStringLiteral("123")));
    EXPECT_EQ(entra.Nome, QStringLiteral("aluna"));
    EXPECT_TRUE(entra.fValida(QStringLiteral("bia2"), QStringLiteral("456")));
    // Only one 'aluna' exists when names are compared without case.
    EXPECT_EQ(cnn()
                  .fExecuta(QStringLiteral("SELECT COUNT(*) AS n FROM tblUsuarios WHERE Nome = "
                                           "'aluna' COLLATE NOCASE_U"))
                  .Valor(QStringLiteral("n"))
                  .toInt(),
              1);
}

} // namespace
