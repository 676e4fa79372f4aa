/*
 * Tests how ResultadoExercicio records a learner's result against a real database set up by
 * BancoRegistros. A pass through gravarAprovado adds the points to the user's score and moves the
 * user's link for that exercise type to the next exercise of the same type. It also appends a
 * history row and returns the next exercise's ID, or -1 when there is none. A fail through
 * gravarReprovado only appends history. Before each test the fixture loads the user and exercise 0
 * into memory. Helper queries read links and history back, so each test can compare database rows
 * with the in-memory state.
 */
#include "BancoRegistros.h"

#include <Ortavo/core/ResultadoExercicio.h>
#include <Ortavo/core/Usuario.h>

#include <Com/ErroCom.h>

using namespace Ortavo;

namespace {

// A learner at the first of two typing exercises (a song exercise between them) and at the
// song exercise, in a real database file.
class ResultadoExercicioTest : public BancoRegistros
{
protected:
    void SetUp() override
    {
        BancoRegistros::SetUp();
        // The second argument is the exercise type. Insertion order matters: dig2 follows dig1
        // among type-0 exercises, with mus1 of the other type in between.
        dig1 = inserirExercicio(QStringLiteral("dig 1"), 0);
        mus1 = inserirExercicio(QStringLiteral("mus 1"), 1);
        dig2 = inserirExercicio(QStringLiteral("dig 2"), 0);
        cnn().fExecuta(QStringLiteral("INSERT INTO tblUsuarios (Nome_Completo, Administrador, "
                                      "Nome, Nota, Senha, Permissoes) VALUES ('Aluno', 0, "
                                      "'aluno', 7.5, 'x', '')"));
        // The new user's ID, used for the link rows and expected in each history row.
        id = int(cnn().UltimoIDInserido());
        // One link per type, pointing at the first exercise of each.
        for (const int ex : {dig1, mus1})
            cnn().fExecuta(QStringLiteral("INSERT INTO tblUsuarioExercicio (ID_Usuario, "
                                          "ID_Exercicio) VALUES (?, ?)"),
                           {id, ex});
        ASSERT_TRUE(usuario.fCarregar(id));
        // Loads the exercise of the first link; the pass test expects it to be dig1.
        ASSERT_TRUE(usuario.fCarregarExercicio(0));
    }

    // A snapshot of the link table used to compare before and after a call.
    QStringList links() const { return linhas(QStringLiteral("tblUsuarioExercicio"), "rowid"); }
    QStringList linksEmMemoria() const
    {
        QStringList r;
        for (const UsuarioExercicio& l : usuario.UsuarioExercicios())
            r << QString::number(l.ID_Exercicio);
        return r;
    }
    QStringList historico() const
    {
        QStringList r;
        Conexil::Registros rs = cnn().fExecuta(
            QStringLiteral("SELECT ID_Usuario, ID_Exercicio, Erros, Tempo, Pontos, Aprovado FROM "
                           "tblHistoricoExercicio ORDER BY ID"));
        // Each history row becomes one string of the selected columns joined by '|': user,
        // exercise, errors, time, points and passed flag.
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList campos;
            for (const QVariant& v : rs.valoresLinha())
                campos << v.toString();
            r << campos.join(QLatin1Char('|'));
        }
        return r;
    }

    int dig1 = 0, mus1 = 0, dig2 = 0, id = 0;
    Usuario usuario;
};

TEST_F(ResultadoExercicioTest, PassStoresScoreAdvanceAndHistory)
{
    // Worked numbers: errors 1 and points 3, so the score goes from 7.5 to 10.5, and the history
    // row reads "id|dig1|1|2|3|1".
    EXPECT_EQ(ResultadoExercicio::gravarAprovado(usuario, 1, 3), dig2);

    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT Nota FROM tblUsuarios")).toDouble(), 10.5);
    EXPECT_DOUBLE_EQ(usuario.Nota, 10.5);
    // Only the link of the exercise's type moved, stored and in memory.
    EXPECT_EQ(
        contar(QStringLiteral("tblUsuarioExercicio"), QStringLiteral("ID_Exercicio = ?"), {dig2}),
        1);
    EXPECT_EQ(
        contar(QStringLiteral("tblUsuarioExercicio"), QStringLiteral("ID_Exercicio = ?"), {mus1}),
        1);
    EXPECT_EQ(linksEmMemoria(), (QStringList{QString::number(dig2), QString::number(mus1)}));
    // The history row is the exercise just passed, with its time allowed (2 in the fixture).
    EXPECT_EQ(historico(), QStringList{QStringLiteral("%1|%2|1|2|3|1").arg(id).arg(dig1)});
    // The exercise in memory is still the one passed: the caller loads the next one.
    EXPECT_EQ(usuario.Exercicio().ID, dig1);
}

TEST_F(ResultadoExercicioTest, PassOfTheLastExerciseOfItsTypeLeadsNowhere)
{
    ASSERT_TRUE(usuario.Exercicio().fCarregar(dig2));
    // Moves the stored typing link to dig2, the last type-0 exercise. The user is then reloaded so
    // the in-memory links match.
    cnn().fExecuta(QStringLiteral("UPDATE tblUsuarioExercicio SET ID_Exercicio = ? WHERE "
                                  "ID_Exercicio = ?"),
                   {dig2, dig1});
    ASSERT_TRUE(usuario.fCarregar(id));
    ASSERT_TRUE(usuario.fCarregarExercicio(0));

    // 7.5 + 4 = 11.5. No type-0 exercise follows dig2, so the call returns -1 and the link is
    // stored as -1.
    EXPECT_EQ(ResultadoExercicio::gravarAprovado(usuario, 0, 4), -1);
    EXPECT_EQ(contar(QStringLiteral("tblUsuarioExercicio"), QStringLiteral("ID_Exercicio = -1")),
              1);
    EXPECT_DOUBLE_EQ(usuario.Nota, 11.5);
    EXPECT_EQ(historico().size(), 1);
}

// Whichever of the three writes fails, the other two are undone and the user in memory
// keeps his score and links.
TEST_F(ResultadoExercicioTest, AFailingWriteLeavesEverythingUnchanged)
{
    // Each case installs a trigger that aborts one of the three writes, so gravarAprovado throws
    // partway through.
    const struct
    {
        const char* escrita;
        const char* gatilho;
    } casos[] = {
        {"score", "BEFORE UPDATE OF Nota ON tblUsuarios"},
        {"advance", "BEFORE UPDATE ON tblUsuarioExercicio"},
        {"history", "BEFORE INSERT ON tblHistoricoExercicio"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.escrita);
        cnn().fExecuta(QStringLiteral("CREATE TRIGGER falhar %1 BEGIN SELECT RAISE(ABORT, "
                                      "'disco cheio'); END")
                           .arg(QString::fromLatin1(caso.gatilho)));
        // Snapshots taken before the failing call, to prove it changed nothing.
        const QStringList usuarios = linhas(QStringLiteral("tblUsuarios"));
        const QStringList antes = links();
        const QStringList memoria = linksEmMemoria();

        EXPECT_THROW(ResultadoExercicio::gravarAprovado(usuario, 1, 3), Com::ErroCom);

        EXPECT_EQ(linhas(QStringLiteral("tblUsuarios")), usuarios);
        EXPECT_EQ(links(), antes);
        EXPECT_TRUE(historico().isEmpty());
        EXPECT_DOUBLE_EQ(usuario.Nota, 7.5);
        EXPECT_EQ(linksEmMemoria(), memoria);
        // Level 0 means the failure left no transaction open.
        EXPECT_EQ(cnn().NivelTransacao(), 0);
        // Dropping the trigger keeps the next case from failing at the same write.
        cnn().fExecuta(QStringLiteral("DROP TRIGGER falhar"));
    }

    // Once the fault is gone the same pass goes through, and only once.
    EXPECT_EQ(ResultadoExercicio::gravarAprovado(usuario, 1, 3), dig2);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT Nota FROM tblUsuarios")).toDouble(), 10.5);
    EXPECT_EQ(historico().size(), 1);
}

TEST_F(ResultadoExercicioTest, FailStoresOnlyTheHistoryRow)
{
    const QStringList usuarios = linhas(QStringLiteral("tblUsuarios"));
    const QStringList antes = links();

    // Worked numbers: 5 errors give the row "id|dig1|5|2|0|0", with 0 points and not passed, while
    // score and links stay unchanged.
    ResultadoExercicio::gravarReprovado(usuario, 5);

    EXPECT_EQ(historico(), QStringList{QStringLiteral("%1|%2|5|2|0|0").arg(id).arg(dig1)});
    EXPECT_EQ(linhas(QStringLiteral("tblUsuarios")), usuarios);
    EXPECT_EQ(links(), antes);
    EXPECT_DOUBLE_EQ(usuario.Nota, 7.5);
}

} // namespace
