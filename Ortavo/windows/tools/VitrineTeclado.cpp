// The keyboard drill opened as a learner opens it: the main window through the form loader,
// then a click on its "Teclado" button. The keys come from outside (a real keyboard, or a tool
// that types into the display); pictures of the drill are saved before and after them.
// Run under a display: vitrine_teclado <folder of the pictures> [seconds to wait for keys]
#include "Vitrine.h"
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/InstaladorBanco.h>
#include <Ortavo/core/Janelas.h>
#include <Ortavo/core/Usuario.h>
#include <Ortavo/windows/JanelasDoPrograma.h>
#include <Ortavo/windows/frmMain.h>
#include <Ortavo/windows/frmteclado.h>

#include <Clavet/CommandButton.h>
#include <Conexil/Conexao.h>
#include <Conexil/StringConexao.h>
#include <Utilvar/ObjetoGlobal.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

void contar(const char* quando, Ortavo::frmteclado* drill)
{
    std::printf("%s: key to press \"%s\", time %s, errors %s\n", quando,
                qPrintable(drill->lblletra->text()),
                drill->lbltempo->isVisible() ? qPrintable(drill->lbltempo->text()) : "(hidden)",
                qPrintable(drill->lblErros->text()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: vitrine_teclado <folder> [seconds]\n");
        return 2;
    }
    const QString destino = QString::fromLocal8Bit(argv[1]);
    const int espera = argc > 2 ? std::atoi(argv[2]) * 1000 : 5000;

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Ortavo.ozw"));
    Vitrine::abrirBanco(arquivo, {QStringLiteral("schema.sql")});
    Ortavo::registrarJanelasDoPrograma();

    Ortavo::gFuncoes().fLoadForm(QStringLiteral("frmMain"), 0, true);
    auto* principal =
        qobject_cast<Ortavo::frmMain*>(Ortavo::janelaCarregada(QStringLiteral("frmMain")));
    if (!principal) {
        std::fprintf(stderr, "main window not shown\n");
        return 1;
    }
    QTimer::singleShot(800, [&] {
        QTimer::singleShot(700, [&] {
            auto* drill = qobject_cast<Ortavo::frmteclado*>(QApplication::activeModalWidget());
            if (!drill) {
                std::fprintf(stderr, "drill not shown\n");
                app.exit(1);
                return;
            }
            Vitrine::salvar(drill, destino + QStringLiteral("/teclado-aberto.png"));
            contar("opened", drill);
            std::printf("ready for keys\n");
            std::fflush(stdout);
            QTimer::singleShot(espera, [&, drill] {
                if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != drill)
                    Vitrine::salvar(modal, destino + QStringLiteral("/teclado-mensagem.png"));
                Vitrine::salvar(drill, destino + QStringLiteral("/teclado-depois.png"));
                contar("after the keys", drill);
                app.exit(0);
            });
        });
        Clavet::CommandButton* botao = principal->botao(QStringLiteral("cmdExTeclado"));
        QTest::mouseClick(botao, Qt::LeftButton, {}, botao->rect().center());
    });
    return app.exec();
}
