// ortavo-instalar [pasta-do-programa]: creates the application database beside the program
// when it does not exist yet. Without an argument the program folder is ORTAVO_PASTA or the
// tool's own folder.
#include "InstaladorBanco.h"

#include <Com/ErroCom.h>
#include <Utilvar/UtilArquivos.h>

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream saida(stdout);
    QTextStream erro(stderr);
    const QStringList args = app.arguments();
    if (args.size() > 2 || (args.size() == 2 && args[1].startsWith(QLatin1Char('-')))) {
        erro << "Uso: ortavo-instalar [pasta-do-programa]\n";
        return 2;
    }
    const QString pasta =
        args.size() == 2 ? QDir(args[1]).absolutePath() : Utilvar::pastaPrograma();
    try {
        Ortavo::InstaladorBanco instalador(pasta);
        if (instalador.instalar() == Ortavo::InstaladorBanco::Resultado::Criado)
            saida << "Banco de dados criado: " << instalador.arquivoBanco() << "\n";
        else
            saida << "O banco de dados já existe e foi mantido: " << instalador.arquivoBanco()
                  << "\n";
        return 0;
    } catch (const Com::ErroCom& e) {
        erro << "Erro na instalação do banco de dados: " << e.descricao << "\n";
    } catch (const std::exception& e) {
        erro << "Erro na instalação do banco de dados: " << e.what() << "\n";
    }
    return 1;
}
