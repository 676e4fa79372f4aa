/*
 * Tests the schema update that adds the idxExercicioTexto index. Each test starts from a fresh
 * database built from the project schema through BancoRegistros. It finds the index both in
 * sqlite_master and in SQLite's EXPLAIN QUERY PLAN output for the import's lookup by exercise
 * text. An older database gains the index with its rows unchanged, repeated calls do no harm, and
 * other databases or a closed connection are left as they are without throwing.
 */
#include "BancoRegistros.h"

#include <Ortavo/core/EsquemaBanco.h>

using namespace Ortavo;

namespace {

class EsquemaBancoTest : public BancoRegistros
{
protected:
    static bool temIndice()
    {
        return valor("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND "
                     "name = 'idxExercicioTexto'")
                   .toInt() == 1;
    }
    // How SQLite runs the import's lookup of an exercise by its text.
    static QString planoDaBusca()
    {
        QStringList passos;
        // EXPLAIN QUERY PLAN returns one row per step with a detail column; joining them lets one
        // contains() check cover every step.
        Conexil::Registros r = cnn().fExecuta(
            "EXPLAIN QUERY PLAN SELECT * FROM tblExercicios WHERE Exercicio = ? ORDER BY ID",
            {"asdf"});
        for (; !r.Eof(); r.MoveNext())
            passos << r.Valor("detail").toString();
        return passos.join(" / ");
    }
};

TEST_F(EsquemaBancoTest, BancoNovoJaBuscaExercicioPeloIndice)
{
    EXPECT_TRUE(temIndice());
    EXPECT_TRUE(planoDaBusca().contains("USING INDEX idxExercicioTexto"))
        << planoDaBusca().toStdString();
}

TEST_F(EsquemaBancoTest, BancoDeVersaoAnteriorGanhaOIndiceEGuardaAsLinhas)
{
    cnn().fExecuta("DROP INDEX idxExercicioTexto"); // as databases made before it had
    cnn().fExecuta("INSERT INTO tblExercicios (Exercicio, Tipo) VALUES ('asdf', 0), ('jklç', 1)");
    const QStringList antes = linhas("tblExercicios");
    // Without the index the plan does not use it, so the later check proves the update is what
    // changed the plan.
    ASSERT_FALSE(planoDaBusca().contains("idxExercicioTexto"));

    EsquemaBanco::atualizar(cnn());
    EXPECT_TRUE(temIndice());
    EXPECT_TRUE(planoDaBusca().contains("USING INDEX idxExercicioTexto"))
        << planoDaBusca().toStdString();
    // Calling the update a second time must not fail on the existing index or alter any row.
    EsquemaBanco::atualizar(cnn()); // at every start
    EXPECT_TRUE(temIndice());
    EXPECT_EQ(linhas("tblExercicios"), antes);
}

TEST_F(EsquemaBancoTest, OutroBancoOuConexaoFechadaFicamComoEstao)
{
    const struct
    {
        const char* caso;
        QStringList esquema;
    } casos[] = {
        {"no exercise table", {"CREATE TABLE tblPessoas (Nome TEXT)"}},
        // the index cannot be made: the database still opens as before
        {"a table of that name not ours", {"CREATE TABLE tblExercicios (ID INTEGER)"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case gets its own empty file named after the case, so the schemas do not mix.
        const QString arquivo = pasta.filePath(QString::fromLatin1(c.caso) + ".db");
        ASSERT_TRUE(QFile(arquivo).open(QIODevice::WriteOnly));
        Conexil::ConexaoBD outro;
        outro.fAbrir(
            Conexil::StringConexao::montar(Conexil::StringConexao::ProvedorSQLite, arquivo));
        for (const QString& sql : c.esquema)
            outro.fExecuta(sql);
        EXPECT_NO_THROW(EsquemaBanco::atualizar(outro));
        // Zero indexes shows the update neither created the index nor left anything partly made.
        EXPECT_EQ(outro.fExecuta("SELECT COUNT(*) AS n FROM sqlite_master WHERE type = 'index'")
                      .Valor("n")
                      .toInt(),
                  0);
        outro.fFechar();
    }
    // A default-built connection that was never opened must also pass through without an
    // exception.
    Conexil::ConexaoBD fechada;
    EXPECT_NO_THROW(EsquemaBanco::atualizar(fechada));
}

} // namespace
