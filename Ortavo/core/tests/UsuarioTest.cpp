/*
 * Tests Usuario against the database fixture. The areas covered are loading and saving a user with
 * its exercise links, storing passwords through SenhaHash, logging in with fValida, checking names
 * on save, and moving on when an exercise is completed. Before each test the fixture adds five
 * exercises. novoUsuario saves a user linked to one exercise of type 0 and one of type 1, and most
 * tests start from that user. When a save fails on a name check, on the links or through a
 * trigger, the tests require both tables to match their earlier rows and the transaction level to
 * be back at 0. The last tests cover copying, clearing, the search dialog and the global user.
 */
#include "BancoRegistros.h"

#include <Ortavo/core/SenhaHash.h>
#include <Ortavo/core/Usuario.h>

#include <Conexil/ErrosConexil.h>
#include <Utilvar/DialogosRoteiro.h>

using namespace Ortavo;

namespace {

// Leaves ID_Usuario at its default, because saving a new user fills it in; tests that edit an
// existing user set it by hand.
std::unique_ptr<UsuarioExercicio> link(int exercicio, int tipo)
{
    auto l = std::make_unique<UsuarioExercicio>();
    l->ID_Exercicio = exercicio;
    l->Tipo = tipo;
    return l;
}

} // namespace

// Adds exercises in the order digA, musA, digB, musB, digC, with the dig ones of type 0 and the
// mus ones of type 1, so the next exercise of type 0 after digA has to skip musA; digC alone also
// gets a third argument of 2.
class UsuarioBanco : public BancoRegistros
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first so the database exists before any exercise is inserted.
        BancoRegistros::SetUp();
        digA = inserirExercicio("dig a", 0);
        musA = inserirExercicio("mus a", 1);
        digB = inserirExercicio("dig b", 0);
        musB = inserirExercicio("mus b", 1);
        digC = inserirExercicio("dig c", 0, 2);
    }

    // A user row written directly, with the stored password as given.
    static int inserirUsuario(const QString& nome, const QString& senhaArmazenada,
                              bool admin = false)
    {
        // Writes Senha exactly as given, with no hashing, so a test can plant plain passwords,
        // ready-made hashes or malformed stored forms.
        cnn().fExecuta("INSERT INTO tblUsuarios (Nome_Completo, Administrador, Nome, Nota, Senha, "
                       "Permissoes) VALUES (?, ?, ?, 0, ?, '')",
                       {QStringLiteral("Nome de ") + nome, admin ? 1 : 0, nome, senhaArmazenada});
        // Returns the key the connection reports for the row just inserted.
        return int(cnn().UltimoIDInserido());
    }

    // A saved user with links to the first typing and the first song exercise.
    int novoUsuario(Usuario& u, const QString& nome = QStringLiteral("ana"))
    {
        u.Nome = nome;
        u.Nome_Completo = QStringLiteral("Ana Luíza");
        u.Senha = QStringLiteral("abc");
        u.Nota = 12.5;
        u.Permissoes = QStringLiteral("frmUsuarios|frmExercicios");
        // These links have no user id yet; fGravar(true) fills it in, as the first test checks.
        u.UsuarioExercicios().Add(*link(digA, 0));
        u.UsuarioExercicios().Add(*link(musA, 1));
        u.fGravar(true);
        return u.ID;
    }

    // Keys of the seeded exercises, set again in each SetUp.
    int digA = 0, musA = 0, digB = 0, musB = 0, digC = 0;
};

TEST_F(UsuarioBanco, InsereECarregaComVinculos)
{
    // One user inserted first makes the new user's key 2, so the test shows that fGravar(true)
    // takes the key the table assigned.
    inserirUsuario("outro", "x");
    Usuario u;
    const int id = novoUsuario(u);
    EXPECT_EQ(id, 2);
    for (const UsuarioExercicio& l : u.UsuarioExercicios())
        EXPECT_EQ(l.ID_Usuario, id);
    // Nota must be stored as a real, so 12.5 keeps its fraction.
    EXPECT_EQ(
        valor("SELECT typeof(Nota) || ':' || Nota FROM tblUsuarios WHERE ID = ?", {id}).toString(),
        QStringLiteral("real:12.5"));

    Usuario lido;
    ASSERT_TRUE(lido.fCarregar(id));
    EXPECT_EQ(lido.ID, id);
    EXPECT_EQ(lido.Nome, QStringLiteral("ana"));
    EXPECT_EQ(lido.Nome_Completo, QStringLiteral("Ana Luíza"));
    EXPECT_EQ(lido.Nota, 12.5);
    EXPECT_EQ(lido.Permissoes, QStringLiteral("frmUsuarios|frmExercicios"));
    EXPECT_FALSE(lido.Administrador);
    // The loaded Senha equals the in-memory one because the save replaced u.Senha with the stored
    // form.
    EXPECT_EQ(lido.Senha, u.Senha);
    ASSERT_EQ(lido.UsuarioExercicios().Count(), 2);
    // Links come back in the order they were saved: digA at position 1 and the type 1 link at
    // position 2.
    EXPECT_EQ(lido.UsuarioExercicios().Item(1).ID_Exercicio, digA);
    EXPECT_EQ(lido.UsuarioExercicios().Item(2).Tipo, 1);
    EXPECT_EQ(lido.RetornaNomeTabela(), QStringLiteral("tblUsuarios"));
}

TEST_F(UsuarioBanco, AlteraSubstituiVinculosEApagaDeixaVinculos)
{
    Usuario u;
    const int id = novoUsuario(u);
    u.Nome = QStringLiteral("ana maria");
    u.Administrador = true;
    // Clearing and adding replaces the saved links; the new link is given the user id before the
    // update.
    u.UsuarioExercicios().Clear();
    u.UsuarioExercicios().Add(*link(digB, 0));
    u.UsuarioExercicios().Item(1).ID_Usuario = id;
    ASSERT_TRUE(u.fGravar(false));

    Usuario lido;
    ASSERT_TRUE(lido.fCarregar(id));
    EXPECT_EQ(lido.Nome, QStringLiteral("ana maria"));
    EXPECT_TRUE(lido.Administrador);
    ASSERT_EQ(lido.UsuarioExercicios().Count(), 1);
    EXPECT_EQ(lido.UsuarioExercicios().Item(1).ID_Exercicio, digB);

    // Deleting the user removes its row but leaves its one link; a later load then fails and
    // resets ID to 0.
    ASSERT_TRUE(lido.fDelete(id));
    EXPECT_EQ(contar("tblUsuarios"), 0);
    EXPECT_EQ(contar("tblUsuarioExercicio"), 1);
    EXPECT_FALSE(lido.fCarregar(id));
    EXPECT_EQ(lido.ID, 0);
}

TEST_F(UsuarioBanco, SemVinculosCarregaComColecaoVazia)
{
    const int id = inserirUsuario("só", "x");
    // A link to exercise -1 does not count, so the loaded collection is empty; the link added
    // before loading shows that fCarregar empties the collection first.
    cnn().fExecuta("INSERT INTO tblUsuarioExercicio VALUES (?, -1)", {id});
    Usuario u;
    u.UsuarioExercicios().Add(*link(1, 0));
    ASSERT_TRUE(u.fCarregar(id));
    EXPECT_EQ(u.UsuarioExercicios().Count(), 0);
}

TEST_F(UsuarioBanco, AdministradorLeQualquerValorDiferenteDeZero)
{
    const int id = inserirUsuario("chefe", "x");
    // Any non-zero Administrador, here 5, loads as true.
    cnn().fExecuta("UPDATE tblUsuarios SET Administrador = 5 WHERE ID = ?", {id});
    Usuario u;
    ASSERT_TRUE(u.fCarregar(id));
    EXPECT_TRUE(u.Administrador);
}

TEST_F(UsuarioBanco, NomeNuloOuNotaVaziaFazemACargaFalhar)
{
    const int id = inserirUsuario("x", "x");
    // A NULL Nome makes the load raise, and an empty-string Nota raises TiposIncompativeis;
    // neither is turned into a default.
    cnn().fExecuta("UPDATE tblUsuarios SET Nome = NULL WHERE ID = ?", {id});
    Usuario u;
    EXPECT_THROW(u.fCarregar(id), Com::ErroCom);
    cnn().fExecuta("UPDATE tblUsuarios SET Nome = 'x', Nota = '' WHERE ID = ?", {id});
    try {
        u.fCarregar(id);
        ADD_FAILURE();
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, Com::Erros::TiposIncompativeis);
    }
}

TEST_F(UsuarioBanco, SenhaSimplesViraHashEHashFicaComoEsta)
{
    Usuario u;
    const int id = novoUsuario(u);
    // The stored text differs from the typed "abc" and passes ehHash, and u.Senha now holds that
    // stored form.
    const QString armazenada = valor("SELECT Senha FROM tblUsuarios WHERE ID = ?", {id}).toString();
    EXPECT_NE(armazenada, QStringLiteral("abc"));
    EXPECT_TRUE(SenhaHash::ehHash(armazenada));
    EXPECT_EQ(u.Senha, armazenada);

    // saving again keeps the stored hash unchanged
    ASSERT_TRUE(u.fGravar(false));
    EXPECT_EQ(valor("SELECT Senha FROM tblUsuarios WHERE ID = ?", {id}).toString(), armazenada);

    Usuario login;
    // fValida checks the typed password against the stored hash and sets ID when it matches.
    EXPECT_TRUE(login.fValida(QStringLiteral("ana"), QStringLiteral("abc")));
    EXPECT_EQ(login.ID, id);
}

TEST_F(UsuarioBanco, SenhaDigitadaQuePareceHashTambemViraHash)
{
    // A person may choose any text, the marker of the stored form included.
    const QString escolhida = SenhaHash::gerar(QStringLiteral("outra"), 1000);
    Usuario u;
    novoUsuario(u);
    u.Senha = escolhida;
    ASSERT_TRUE(u.fGravar(false));
    const QString armazenada =
        valor("SELECT Senha FROM tblUsuarios WHERE ID = ?", {u.ID}).toString();
    // Typed text that already has the stored form is hashed again. The stored text therefore
    // differs, and confere matches the typed text itself, while "outra", the input it was
    // generated from, is refused.
    EXPECT_NE(armazenada, escolhida);
    EXPECT_TRUE(SenhaHash::confere(escolhida, armazenada));
    EXPECT_EQ(u.Senha, armazenada);
    Usuario login;
    EXPECT_TRUE(login.fValida(QStringLiteral("ana"), escolhida));
    EXPECT_FALSE(login.fValida(QStringLiteral("ana"), QStringLiteral("outra")));

    // A new user too; a loaded one saved again keeps his stored form.
    Usuario novo;
    novo.Nome = QStringLiteral("bia");
    // A new user whose password is only the marker text is hashed too, so logging in with that
    // literal text works.
    novo.Senha = QStringLiteral("$pbkdf2-sha256$");
    novo.UsuarioExercicios().Add(*link(digA, 0));
    novo.UsuarioExercicios().Add(*link(musA, 1));
    ASSERT_TRUE(novo.fGravar(true));
    EXPECT_TRUE(login.fValida(QStringLiteral("bia"), QStringLiteral("$pbkdf2-sha256$")));
    Usuario carregado;
    ASSERT_TRUE(carregado.fCarregar(novo.ID));
    // The only difference from the earlier case is that Senha was not assigned after loading; the
    // save must leave the stored text as it was.
    const QString antes = carregado.Senha;
    ASSERT_TRUE(carregado.fGravar(false));
    EXPECT_EQ(valor("SELECT Senha FROM tblUsuarios WHERE ID = ?", {novo.ID}).toString(), antes);
}

TEST_F(UsuarioBanco, Validacao)
{
    // Maria and the two last Ana rows keep plain passwords. The rows quebrado and hashsemsal store
    // text that starts with the marker but is malformed, and they must refuse even the identical
    // typed text.
    const int maria = inserirUsuario("Maria", "Segredo");
    const int joao = inserirUsuario("João", SenhaHash::gerar("Senha1", 1000));
    const int jose = inserirUsuario("JOSÉ", SenhaHash::gerar("pw", 1000));
    const int ana1 = inserirUsuario("ana", SenhaHash::gerar("x1", 1000));
    const int ana2 = inserirUsuario("Ana", "x2");
    const int ana3 = inserirUsuario("ANA", "x2");
    inserirUsuario("quebrado", "$pbkdf2-sha256$abc");
    inserirUsuario("hashsemsal", "$pbkdf2-sha256$1000$$");
    // ana3 has the same password as ana2 and a name differing only in case; ana2, inserted
    // earlier, must be the one found.
    Q_UNUSED(ana3);

    const struct
    {
        const char* nome;
        const char* senha;
        int id; // 0: refused
    } casos[] = {
        {"Maria", "Segredo", maria},
        {"maria", "SEGREDO", maria}, // legacy password ignores case
        {"MARIA", "errada", 0},
        {"João", "Senha1", joao},
        {"JOÃO", "Senha1", joao}, // accented name in other case
        {"joão", "senha1", 0},    // a hash form is exact
        {"joao", "Senha1", 0},    // an accent is not a case
        {"josé", "pw", jose},
        {"José", "pw", jose},
        {"ninguém", "pw", 0},
        {"", "", 0},
        {"ana", "x1", ana1},
        {"ana", "x2", ana2}, // the first matching row wins
        {"quebrado", "$pbkdf2-sha256$abc", 0},
        {"hashsemsal", "$pbkdf2-sha256$1000$$", 0},
        {"Maria' OR '1'='1", "Segredo", 0},
    };
    // Each case starts from ID -5 and Nome "antes". A refused login must leave both untouched, and
    // an accepted one sets ID to the matching row.
    for (const auto& c : casos) {
        Usuario u;
        u.Nome = QStringLiteral("antes");
        u.ID = -5;
        const bool ok = u.fValida(QString::fromUtf8(c.nome), QString::fromUtf8(c.senha));
        EXPECT_EQ(ok, c.id != 0) << c.nome << " / " << c.senha;
        if (c.id != 0) {
            EXPECT_EQ(u.ID, c.id) << c.nome;
        } else {
            EXPECT_EQ(u.ID, -5) << c.nome;
            EXPECT_EQ(u.Nome, QStringLiteral("antes")) << c.nome;
        }
    }
}

// The login enters the first account whose name (letter case ignored, accents kept) and
// password match, and asks for both: a save never leaves an account it cannot tell from another
// or never lets in.
TEST_F(UsuarioBanco, GravacaoRecusaNomeVazioENomeDeOutro)
{
    const int aluna = inserirUsuario("aluna", SenhaHash::gerar("123", 1000));
    // JOÃO keeps a plain password and serves as the accented name in upper case for the
    // case-insensitive checks.
    const int joao = inserirUsuario("JOÃO", "velha");
    const QString jaExiste = QStringLiteral("Já existe um usuário com o nome \"%1\". Escolha outro "
                                            "nome.");
    const struct
    {
        const char* caso;
        int carregar; // the user edited; 0: a new one
        QString nome;
        QString senha; // empty: as loaded
        QString campo; // the column refused; empty: saved
        QString descricao;
    } casos[] = {
        {"novo sem nome", 0, "", "s", "Nome", "O nome do usuário é obrigatório."},
        {"novo com o nome de outro", 0, "aluna", "s", "Nome", jaExiste.arg("aluna")},
        {"novo em outra caixa", 0, "ALUNA", "s", "Nome", jaExiste.arg("aluna")},
        {"acentuado em outra caixa", 0, "joão", "s", "Nome", jaExiste.arg("JOÃO")},
        {"alterado para o nome de outro", joao, "Aluna", "", "Nome", jaExiste.arg("aluna")},
        {"alterado sem nome", joao, "", "", "Nome", "O nome do usuário é obrigatório."},
        // saved; each one stays for the cases after it
        {"sem acento é outro nome", 0, "joao", "s", "", ""},
        {"o próprio nome em outra caixa", aluna, "ALUNA", "", "", ""},
        // The users window asks a new user for a password; the import keeps an old account
        // that had none, for an administrator to give it one.
        {"novo sem senha", 0, "bia", "", "", ""},
    };
    // The cases run in order on one database. A refused case must leave both tables, the
    // transaction level, ID and Senha as they were; a saved case adds rows that later cases see.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QStringList usuarios = linhas("tblUsuarios");
        const QStringList vinculos = linhas("tblUsuarioExercicio", "rowid");
        Usuario u;
        const bool novo = c.carregar == 0;
        // A new user starting with aluna's key checks that the uniqueness test on insert does not
        // skip aluna's row as if it were the user's own.
        if (novo)
            u.ID = aluna; // a key left by an earlier, rolled-back insert counts for nothing
        else
            ASSERT_TRUE(u.fCarregar(c.carregar));
        u.Nome = c.nome;
        if (!c.senha.isEmpty())
            u.Senha = c.senha;
        u.UsuarioExercicios().Clear();
        // Every case saves one link to digA, so the link check never decides the outcome; only the
        // name can.
        u.UsuarioExercicios().Add(*link(digA, 0)).ID_Usuario = u.ID;
        const int idAntes = u.ID;
        const QString senhaAntes = u.Senha;

        if (c.campo.isEmpty()) {
            EXPECT_TRUE(u.fGravar(novo));
            continue;
        }
        const Com::ErroCom e = Teste::erroDe([&] { u.fGravar(novo); });
        // A refusal must be ValorDePropriedadeInvalido, with the refused column as origin and the
        // message from the table.
        EXPECT_EQ(e.numero, Com::Erros::ValorDePropriedadeInvalido);
        EXPECT_EQ(e.origem, c.campo);
        EXPECT_EQ(e.descricao, c.descricao);
        EXPECT_EQ(linhas("tblUsuarios"), usuarios);
        EXPECT_EQ(linhas("tblUsuarioExercicio", "rowid"), vinculos);
        EXPECT_EQ(cnn().NivelTransacao(), 0);
        EXPECT_EQ(u.ID, idAntes);
        EXPECT_EQ(u.Senha, senhaAntes);
    }
    // aluna and JOÃO, plus joao and bia from the two inserting cases, make four rows.
    EXPECT_EQ(contar("tblUsuarios"), 4);
    // Saved with the password as loaded, the renamed account keeps it.
    Usuario entra;
    // aluna, renamed to ALUNA and saved with the loaded Senha, still logs in as "aluna" with 123;
    // joao logs in with "s".
    ASSERT_TRUE(entra.fValida(QStringLiteral("aluna"), QStringLiteral("123")));
    EXPECT_EQ(entra.ID, aluna);
    EXPECT_EQ(entra.Nome, QStringLiteral("ALUNA"));
    EXPECT_TRUE(Usuario().fValida(QStringLiteral("joao"), QStringLiteral("s")));
}

TEST_F(UsuarioBanco, SemVinculosAGravacaoFalhaENadaMuda)
{
    Usuario existente;
    const int id = novoUsuario(existente);
    const QStringList usuarios = linhas("tblUsuarios");
    const QStringList vinculos = linhas("tblUsuarioExercicio", "rowid");

    Usuario u;
    u.Nome = QStringLiteral("novo");
    u.Senha = QStringLiteral("s");
    try {
        // The user has no links, so the link save raises after the user row was written, and the
        // whole transaction rolls back.
        u.fGravar(true);
        FAIL();
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, Com::vbObjectError);
        EXPECT_EQ(e.origem, QStringLiteral("UsuarioExercicios - f_Gravar"));
        EXPECT_EQ(e.descricao, QStringLiteral("Exercícios são obrigatórios."));
    }
    EXPECT_EQ(u.ID, id + 1); // the key read inside the rolled-back transaction
    EXPECT_EQ(linhas("tblUsuarios"), usuarios);
    EXPECT_EQ(linhas("tblUsuarioExercicio", "rowid"), vinculos);
    EXPECT_EQ(cnn().NivelTransacao(), 0);
}

TEST_F(UsuarioBanco, FalhaNoMeioDaGravacaoDeixaAsDuasTabelasComoEstavam)
{
    Usuario u;
    const int id = novoUsuario(u);
    const QStringList usuarios = linhas("tblUsuarios");
    const QStringList vinculos = linhas("tblUsuarioExercicio", "rowid");
    // The trigger aborts only the insert for exercise 999, which runs after the user row was
    // updated and the old links were deleted, so the rollback must restore both tables.
    cnn().fExecuta("CREATE TRIGGER falha BEFORE INSERT ON tblUsuarioExercicio "
                   "WHEN NEW.ID_Exercicio = 999 BEGIN SELECT RAISE(ABORT, 'falha simulada'); END");

    u.Nome = QStringLiteral("mudou");
    u.UsuarioExercicios().Clear();
    u.UsuarioExercicios().Add(*link(digB, 0)).ID_Usuario = id;
    u.UsuarioExercicios().Add(*link(999, 1)).ID_Usuario = id; // fails after the delete
    try {
        u.fGravar(false);
        FAIL();
    } catch (const Com::ErroCom& e) {
        // The SQL error arrives as Conexil::Erros::Sql carrying the trigger's message.
        EXPECT_EQ(e.numero, Conexil::Erros::Sql);
        EXPECT_TRUE(e.descricao.contains(QStringLiteral("falha simulada")));
    }
    EXPECT_EQ(linhas("tblUsuarios"), usuarios);
    EXPECT_EQ(linhas("tblUsuarioExercicio", "rowid"), vinculos);
    EXPECT_EQ(cnn().NivelTransacao(), 0);
}

TEST_F(UsuarioBanco, AlteracaoDeUsuarioInexistenteFalha)
{
    Usuario u;
    // No user row has ID 77, so the update raises with origin "Usuario - fGravar" and no link is
    // written.
    u.ID = 77;
    u.Nome = QStringLiteral("fantasma");
    u.UsuarioExercicios().Add(*link(digA, 0)).ID_Usuario = 77;
    try {
        u.fGravar(false);
        FAIL();
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.origem, QStringLiteral("Usuario - fGravar"));
    }
    EXPECT_EQ(contar("tblUsuarios"), 0);
    EXPECT_EQ(contar("tblUsuarioExercicio"), 0);
}

TEST_F(UsuarioBanco, AvancaParaOProximoDoMesmoTipoEAlemDoUltimo)
{
    Usuario u;
    const int id = novoUsuario(u);
    // fCarregarExercicio(0) loads the user's current exercise of type 0, here digA.
    ASSERT_TRUE(u.fCarregarExercicio(0));
    EXPECT_EQ(u.Exercicio().ID, digA);

    int proximo = 0;
    u.Nota += 4;
    // Completing digA stores Nota 12.5 + 4 = 16.5 and moves only the type 0 link to the next type
    // 0 exercise, which skips musA to reach digB.
    ASSERT_TRUE(u.fGravarExercicioConcluido(&proximo));
    EXPECT_EQ(proximo, digB); // the song between them is of another type
    EXPECT_EQ(valor("SELECT Nota FROM tblUsuarios WHERE ID = ?", {id}).toDouble(), 16.5);
    // only the link of the completed exercise's type moved
    EXPECT_EQ(contar("tblUsuarioExercicio", "ID_Usuario = ? AND ID_Exercicio = ?", {id, digB}), 1);
    EXPECT_EQ(contar("tblUsuarioExercicio", "ID_Usuario = ? AND ID_Exercicio = ?", {id, musA}), 1);
    EXPECT_EQ(contar("tblUsuarioExercicio"), 2);

    ASSERT_TRUE(u.Exercicio().fCarregar(proximo));
    ASSERT_TRUE(u.fGravarExercicioConcluido(&proximo));
    EXPECT_EQ(proximo, digC); // whatever its module
    ASSERT_TRUE(u.Exercicio().fCarregar(proximo));
    ASSERT_TRUE(u.fGravarExercicioConcluido(&proximo));
    // No type 0 exercise follows digC, so the link is set to -1 and proximo reports -1.
    EXPECT_EQ(proximo, -1);
    EXPECT_EQ(contar("tblUsuarioExercicio", "ID_Usuario = ? AND ID_Exercicio = -1", {id}), 1);

    Usuario depois;
    ASSERT_TRUE(depois.fCarregar(id));
    // A link at -1 leaves the type with no current exercise, so the load fails and leaves
    // Exercicio with ID 0, while type 1 still points at musA.
    EXPECT_FALSE(depois.fCarregarExercicio(0));
    EXPECT_EQ(depois.Exercicio().ID, 0);
    ASSERT_TRUE(depois.fCarregarExercicio(1));
    EXPECT_EQ(depois.Exercicio().ID, musA);
}

TEST_F(UsuarioBanco, OAvancoGravadoSobreviveAUmaGravacaoPosterior)
{
    Usuario u;
    const int id = novoUsuario(u);
    ASSERT_TRUE(u.fCarregar(id));
    ASSERT_TRUE(u.fCarregarExercicio(0));
    int proximo = 0;
    ASSERT_TRUE(u.fGravarExercicioConcluido(&proximo));
    ASSERT_EQ(proximo, digB);

    // A copy saved elsewhere hands its state back; saving the user then keeps the advance.
    const std::unique_ptr<Usuario> copia = u.fCopy();
    copia->Nota += 3;
    ASSERT_TRUE(copia->Exercicio().fCarregar(digB));
    ASSERT_TRUE(copia->fGravarExercicioConcluido(&proximo));
    ASSERT_EQ(proximo, digC);
    u.fAssumirGravacao(*copia);
    EXPECT_EQ(u.Nota, copia->Nota);

    u.Nome_Completo = QStringLiteral("Outro Nome");
    ASSERT_TRUE(u.fGravar(false));
    EXPECT_EQ(contar("tblUsuarioExercicio", "ID_Usuario = ? AND ID_Exercicio = ?", {id, digC}), 1);
    EXPECT_EQ(contar("tblUsuarioExercicio", "ID_Usuario = ? AND ID_Exercicio = ?", {id, musA}), 1);
    EXPECT_EQ(contar("tblUsuarioExercicio"), 2);
    EXPECT_EQ(valor("SELECT Nota FROM tblUsuarios WHERE ID = ?", {id}).toDouble(), 15.5);
}

TEST_F(UsuarioBanco, SemVinculoDoExercicioConcluidoNenhumVinculoMuda)
{
    Usuario u;
    const int id = novoUsuario(u);
    const QStringList vinculos = linhas("tblUsuarioExercicio", "rowid");
    // digB is not linked to the user, so completing it still reports the next type 0 exercise,
    // digC, but rewrites no link.
    ASSERT_TRUE(u.Exercicio().fCarregar(digB)); // not his current exercise
    int proximo = 0;
    ASSERT_TRUE(u.fGravarExercicioConcluido(&proximo));
    EXPECT_EQ(proximo, digC);
    EXPECT_EQ(linhas("tblUsuarioExercicio", "rowid"), vinculos);
    Q_UNUSED(id);
}

TEST_F(UsuarioBanco, NotaSoMudaDepoisDeGravadaComSucesso)
{
    Usuario u;
    const int id = novoUsuario(u);
    ASSERT_TRUE(u.fCarregarExercicio(0));
    const QStringList vinculos = linhas("tblUsuarioExercicio", "rowid");
    cnn().fExecuta("CREATE TRIGGER falha BEFORE UPDATE OF Nota ON tblUsuarios "
                   "BEGIN SELECT RAISE(ABORT, 'falha simulada'); END");

    // The trigger makes the Nota update fail. u.Nota must stay 12.5 and proximo must keep 123, so
    // in-memory state changes only after the save succeeds.
    int proximo = 123;
    u.Nota += 10;
    EXPECT_THROW(u.fGravarExercicioConcluido(&proximo), Com::ErroCom);
    EXPECT_EQ(u.Nota, 12.5);
    EXPECT_EQ(proximo, 123);
    EXPECT_EQ(valor("SELECT Nota FROM tblUsuarios WHERE ID = ?", {id}).toDouble(), 12.5);
    EXPECT_EQ(linhas("tblUsuarioExercicio", "rowid"), vinculos);
    EXPECT_EQ(cnn().NivelTransacao(), 0);
}

TEST_F(UsuarioBanco, Carregar2LimpaEProcuraComValoresLigados)
{
    Usuario a, b;
    novoUsuario(a, QStringLiteral("d'Ávila"));
    const int idB = novoUsuario(b, QStringLiteral("bia"));
    Usuario u;
    // fCarregar2 takes a WHERE fragment with bound values, so a name with a quote, like d'Ávila,
    // matches as written; a miss resets ID and empties the links.
    ASSERT_TRUE(u.fCarregar2(QStringLiteral("Nome = ?"), {QStringLiteral("bia")}));
    EXPECT_EQ(u.ID, idB);
    EXPECT_EQ(u.UsuarioExercicios().Count(), 2);
    ASSERT_TRUE(u.fCarregar2(QStringLiteral("Nome = ?"), {QStringLiteral("d'Ávila")}));
    EXPECT_EQ(u.ID, a.ID);
    EXPECT_FALSE(u.fCarregar2(QStringLiteral("Nome = ?"), {QStringLiteral("ninguém")}));
    EXPECT_EQ(u.ID, 0);
    EXPECT_EQ(u.UsuarioExercicios().Count(), 0);
}

TEST_F(UsuarioBanco, CopiaLevaCopiasDoExercicioEDosVinculos)
{
    Usuario u;
    novoUsuario(u);
    ASSERT_TRUE(u.fCarregarExercicio(1));
    const auto c = u.fCopy();
    EXPECT_EQ(c->ID, u.ID);
    EXPECT_EQ(c->Nome, u.Nome);
    EXPECT_EQ(c->Senha, u.Senha);
    EXPECT_EQ(c->Nota, u.Nota);
    EXPECT_EQ(c->Permissoes, u.Permissoes);
    EXPECT_EQ(c->Exercicio().ID, musA);
    // The copy holds its own Exercicio and links; editing them leaves u's description and first
    // link unchanged.
    EXPECT_NE(&c->Exercicio(), &u.Exercicio());
    c->Exercicio().Descricao = QStringLiteral("mudou na cópia");
    c->UsuarioExercicios().Item(1).ID_Exercicio = 999;
    EXPECT_EQ(u.Exercicio().Descricao, QStringLiteral("mus a"));
    EXPECT_EQ(u.UsuarioExercicios().Item(1).ID_Exercicio, digA);
}

TEST_F(UsuarioBanco, LimparTrocaOExercicioEMantemAColecao)
{
    Usuario u;
    novoUsuario(u);
    ASSERT_TRUE(u.fCarregarExercicio(0));
    UsuarioExercicios* colecao = &u.UsuarioExercicios();
    // fClear resets the fields and the exercise but keeps the same collection object, emptied, so
    // a pointer taken earlier still points at it.
    u.fClear();
    EXPECT_EQ(u.ID, 0);
    EXPECT_EQ(u.Nome, QString());
    EXPECT_EQ(u.Nota, 0);
    EXPECT_EQ(u.Exercicio().ID, 0);
    EXPECT_EQ(&u.UsuarioExercicios(), colecao);
    EXPECT_EQ(colecao->Count(), 0);
    // Indices 0 to 6 all have field names, with 5 being Senha; index 7 gives an empty string.
    for (int i = 0; i <= 6; ++i)
        EXPECT_FALSE(Usuario::fNomeCampo(i).isEmpty());
    EXPECT_EQ(Usuario::fNomeCampo(5), QStringLiteral("Senha"));
    EXPECT_EQ(Usuario::fNomeCampo(7), QString());
}

TEST_F(UsuarioBanco, PesquisaNaoMostraASenha)
{
    Usuario u;
    const int id = novoUsuario(u);
    // Installs a scripted dialog that answers the search with 0; the test then reads the list the
    // dialog was shown and removes the dialog at the end.
    auto& roteiro = Utilvar::DialogosRoteiro::instalarNovo();
    roteiro.responderPesquisa(0);
    EXPECT_EQ(u.f_Procurar(), QString::number(id));
    ASSERT_EQ(roteiro.chamadas().size(), 1);
    const Utilvar::ListaPesquisa& lista = roteiro.chamadas()[0].lista;
    // The search lists only these four columns, and no cell contains the marker text of the stored
    // password.
    EXPECT_EQ(lista.colunas, (QStringList{"ID", "Nome", "Nota", "Administrador"}));
    for (const QString& celula : lista.linhas.value(0))
        EXPECT_FALSE(celula.contains(QStringLiteral("pbkdf2")));
    Utilvar::Dialogos::instalar(nullptr);
}

TEST(UsuarioGlobal, CriadoNoPrimeiroUsoELiberado)
{
    // gUsuario creates one shared user on its first call and returns that same object afterwards.
    // liberarUsuario frees it, so the next call gives a fresh user with an empty Nome. The final
    // release leaves no global user for later tests.
    Usuario& a = gUsuario();
    EXPECT_EQ(&gUsuario(), &a);
    a.Nome = QStringLiteral("alguém");
    liberarUsuario();
    EXPECT_EQ(gUsuario().Nome, QString());
    liberarUsuario();
}
