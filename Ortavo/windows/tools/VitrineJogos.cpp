// Screenshots of the games window and of a falling-letters game in progress, driven by keys
// only: Enter on the list opens the game, Enter starts it, the falling letters are typed.
// Run under a display: vitrine_jogos <folder of the pictures> [suffix]
#include "Vitrine.h"
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/InstaladorBanco.h>
#include <Ortavo/core/Usuario.h>
#include <Ortavo/windows/JanelasDoPrograma.h>
#include <Ortavo/windows/frmJogos.h>

#include <Conexil/Conexao.h>
#include <Conexil/StringConexao.h>
#include <Ludarin/ctlJogo.h>
#include <Ludarin/frmFallingLetters.h>
#include <Utilvar/ObjetoGlobal.h>
#include <Utilvar/UtilArquivos.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

using Vitrine::salvar;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Text that asks for Verdana falls back to DejaVu Sans where Verdana is not installed.
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: vitrine_jogos <folder> [suffix]\n");
        return 2;
    }
    const QString destino = QString::fromLocal8Bit(argv[1]);
    const QString sufixo = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    // The temporary folder and the database in it are removed when main returns.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Ortavo.ozw"));
    Conexil::ConexaoBD& cnn =
        Vitrine::abrirBanco(arquivo, {QStringLiteral("schema.sql"), QStringLiteral("curso.sql")});
    cnn.fExecuta(QStringLiteral(
        "INSERT INTO tblUsuarios (Nome, Nome_Completo) VALUES ('ana', 'Ana Souza')"));
    // The new row's id becomes the current user, so the progress row below and the games window
    // belong to them.
    Ortavo::gUsuario().ID = int(cnn.UltimoIDInserido());
    cnn.fExecuta(
        QStringLiteral("INSERT INTO tblJogoUsuario (ID_Usuario, ID_Jogo, Pontos, Nivel, Manter) "
                       "VALUES (?, 1, 1480, 2, 0)"),
        {Ortavo::gUsuario().ID});
    Ortavo::registrarJanelasDoPrograma();
    // This timer is queued before fLoadForm, whose last argument true makes it wait. The callback
    // then finds the games window as the active modal widget while that window is still open.
    QTimer::singleShot(300, [&] {
        auto* jogos = qobject_cast<Ortavo::frmJogos*>(QApplication::activeModalWidget());
        if (!jogos) {
            std::fprintf(stderr, "games window not shown\n");
            app.exit(1);
            return;
        }
        salvar(jogos, destino + QStringLiteral("/jogos") + sufixo + QStringLiteral(".png"));
        // Queued before the Enter at the end of this callback. That key opens the game and does
        // not return until the game closes, so this timer fires inside the game.
        QTimer::singleShot(200, [&] {
            auto* jogo =
                qobject_cast<Ludarin::frmFallingLetters*>(QApplication::activeModalWidget());
            if (!jogo) {
                std::fprintf(stderr, "game not shown\n");
                app.exit(1);
                return;
            }
            // The first Enter starts the game; each of the six letters that follow is read from
            // the game's model 350 ms apart.
            QTest::keyClick(jogo, Qt::Key_Return);
            for (int i = 0; i < 6; ++i) {
                QTest::qWait(350);
                // Sent as text: the set holds "ç", which has no key code of its own.
                QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, jogo->modelo().letra());
                QApplication::sendEvent(jogo, &tecla);
            }
            // A pause before the picture, so the letters are caught mid-fall.
            QTest::qWait(1300);
            salvar(jogo, destino + QStringLiteral("/jogo-letras-cadentes") + sufixo +
                             QStringLiteral(".png"));
            // Closing the game returns control to the Enter click below, and the following Esc
            // closes the games window.
            QTest::keyClick(jogo, Qt::Key_Escape);
        });
        QTest::keyClick(jogos->ucJogo()->dtblJogos(), Qt::Key_Return);
        QTest::keyClick(jogos, Qt::Key_Escape);
    });
    Ortavo::gFuncoes().fLoadForm(QStringLiteral("frmJogos"), 1, true);
    // Runs only after both windows have closed, and prints what tblJogoUsuario holds as
    // points/level.
    std::fprintf(
        stderr, "stored: %s\n",
        qPrintable(
            cnn.fExecuta(QStringLiteral("SELECT Pontos || '/' || Nivel AS r FROM tblJogoUsuario"))
                .Valor(QStringLiteral("r"))
                .toString()));
    return 0;
}
