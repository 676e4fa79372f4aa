// The program's entry: the application object, the pt-BR environment and the entry routine.
#include <Ortavo/core/Declaracoes.h>
#include <Ortavo/windows/JanelasDoPrograma.h>
#include <Utilvar/TraducoesQt.h>

#include <QApplication>
#include <QFont>
#include <QLocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Ortavo"));
    QCoreApplication::setApplicationName(QStringLiteral("Ortavo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORTAVO_VERSAO));
    const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(ptBR);
    // Qt's own dialogs (file and folder choosers, standard buttons) speak Portuguese too.
    Utilvar::TraducoesQt::instalar();
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));

    Ortavo::registrarJanelasDoPrograma();
    Ortavo::Main(app.arguments().mid(1));
    const int codigo = app.exec();
    // The event loop ended without a shutdown road (the last window closed): end the same way.
    Ortavo::fFinaliza(false, codigo);
    return codigo;
}
