// A fresh SQLite database file in a temporary folder, opened on a ConexaoBD.
#pragma once

#include <Conexil/ConexaoBD.h>
#include <Conexil/StringConexao.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class BancoTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        arquivo = pasta.filePath(QStringLiteral("teste.ozw"));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)); // an empty file is an empty SQLite database
        f.close();
        cnn.fAbrir(stringConexao());
        cnn.fExecuta("CREATE TABLE tblPessoas (ID INTEGER PRIMARY KEY AUTOINCREMENT, Nome TEXT, "
                     "Idade INTEGER, Nota REAL, Ativo INTEGER, Peso REAL)");
    }

    QString stringConexao() const
    {
        return Conexil::StringConexao::montar(Conexil::StringConexao::ProvedorSQLite, arquivo);
    }

    int contar(const QString& tabela = QStringLiteral("tblPessoas"))
    {
        auto r = cnn.fExecuta("SELECT COUNT(*) AS n FROM " + tabela);
        return r.Valor("n").toInt();
    }

    QTemporaryDir pasta;
    QString arquivo;
    Conexil::ConexaoBD cnn;
};
