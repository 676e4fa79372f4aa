// What the window-showing tools share: a fresh application database from the project's
// scripts and pictures of windows.
#pragma once

#include <Ortavo/core/InstaladorBanco.h>

#include <Conexil/Conexao.h>
#include <Conexil/StringConexao.h>
#include <Utilvar/ObjetoGlobal.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QWidget>

#include <cstdio>

namespace Vitrine {

inline QString lerScript(const QString& nome)
{
    QFile f(QStringLiteral(ORTAVO_SOURCE_DIR "/banco/") + nome);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

inline void salvar(QWidget* janela, const QString& caminho)
{
    if (!janela->grab().save(caminho))
        std::fprintf(stderr, "could not save %s\n", qPrintable(caminho));
}

// Creates the database file from the scripts and makes it the application's connection, with
// the default skin beside the tool.
inline Conexil::ConexaoBD& abrirBanco(const QString& arquivo, const QStringList& scripts)
{
    QFile(arquivo).open(QIODevice::WriteOnly);
    Conexil::Conexao& global = Conexil::conexaoGlobal();
    global.StringConexao =
        Conexil::StringConexao::montar(Conexil::StringConexao::ProvedorSQLite, arquivo);
    global.fAbrir();
    for (const QString& nome : scripts)
        for (const QString& sql : Ortavo::InstaladorBanco::dividirScript(lerScript(nome)))
            global.Cnn().fExecuta(sql);
    Utilvar::global().setConexao(&global.Cnn());
    Utilvar::global().setSkinPath(QCoreApplication::applicationDirPath() +
                                  QStringLiteral("/Skins/Default"));
    return global.Cnn();
}

} // namespace Vitrine
