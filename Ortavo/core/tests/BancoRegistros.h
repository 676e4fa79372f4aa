// A fresh application database (the project's own schema) in a temporary folder, opened as
// the application's connection and handed to the function library.
#pragma once

#include <Ortavo/core/InstaladorBanco.h>

#include <Conexil/Conexao.h>
#include <Conexil/ConexaoBD.h>
#include <Conexil/StringConexao.h>
#include <Testes/TestSupport.h>
#include <Utilvar/ObjetoGlobal.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class BancoRegistros : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp stops the test before it touches a database that could not be
        // created.
        ASSERT_TRUE(pasta.isValid());
        arquivo = pasta.filePath(QStringLiteral("Ortavo.ozw"));
        abrirBancoNovo(arquivo);
    }

public:
    // Creates the database file with the project's schema and makes it the application's
    // connection.
    static void abrirBancoNovo(const QString& arquivo)
    {
        {
            // The inner scope closes the zero-length file before SQLite opens it; SQLite treats an
            // empty file as an empty database.
            QFile f(arquivo);
            // An ASSERT inside this static helper returns only from the helper; the caller's SetUp
            // continues after it.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        Conexil::Conexao& global = Conexil::conexaoGlobal();
        global.StringConexao =
            Conexil::StringConexao::montar(Conexil::StringConexao::ProvedorSQLite, arquivo);
        global.fAbrir();
        // The connection goes to the function library, so code under test that asks the library
        // for a connection uses this database.
        Utilvar::global().setConexao(&global.Cnn());

        QFile schema(Teste::pastaFontes() + QStringLiteral("/banco/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        // dividirScript splits the schema text into statements, and each one runs separately.
        for (const QString& sql :
             Ortavo::InstaladorBanco::dividirScript(QString::fromUtf8(schema.readAll())))
            cnn().fExecuta(sql);
    }

protected:
    void TearDown() override
    {
        Utilvar::global().setConexao(nullptr);
        Conexil::conexaoGlobal().fFechar();
    }

    static Conexil::ConexaoBD& cnn() { return Conexil::conexaoGlobal().Cnn(); }

    // The table and condition are pasted into the SQL and only valores are bound. The default
    // condition "1" counts the whole table.
    static int contar(const QString& tabela, const QString& condicao = QStringLiteral("1"),
                      const QVariantList& valores = {})
    {
        return cnn()
            .fExecuta(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE %2").arg(tabela, condicao),
                      valores)
            .Valor("n")
            .toInt();
    }

    static QVariant valor(const QString& sql, const QVariantList& valores = {})
    {
        Conexil::Registros r = cnn().fExecuta(sql, valores);
        // Returns the first column of the first row, or an invalid QVariant when the query gives
        // no rows.
        return r.Eof() ? QVariant() : r.valoresLinha().value(0);
    }

    // Every row of a table as text, in key order where there is one: a snapshot to compare.
    static QStringList linhas(const QString& tabela, const QString& ordem = QStringLiteral("ID"))
    {
        // Each row becomes one string: NULL shows as <null> and the fields are joined with '|', so
        // a row (1, 'a', NULL) reads "1|a|<null>".
        QStringList r;
        Conexil::Registros rs =
            cnn().fExecuta(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(tabela, ordem));
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList campos;
            for (const QVariant& v : rs.valoresLinha())
                campos << (v.isValid() ? v.toString() : QStringLiteral("<null>"));
            r << campos.join(QLatin1Char('|'));
        }
        return r;
    }

    // An exercise row written directly; returns its key.
    static int inserirExercicio(const QString& descricao, int tipo, int modulo = 0)
    {
        cnn().fExecuta(QStringLiteral("INSERT INTO tblExercicios (Descricao, Modulo, Exercicio, "
                                      "QdeErros, TempoMax, Pontos, Criador, Bloqueado, Site, "
                                      "Tipo, PosicaoDedo) VALUES (?, ?, 'asdfg', 3, 2, 4, "
                                      "'Equipe', 0, '', ?, 4)"),
                       {descricao, modulo, tipo});
        // The key comes from the connection's last inserted row, so this call must follow the
        // INSERT directly.
        return int(cnn().UltimoIDInserido());
    }

    QTemporaryDir pasta;
    QString arquivo;
};
