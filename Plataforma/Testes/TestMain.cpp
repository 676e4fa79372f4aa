// Test entry point: one QApplication per test process, offscreen, with private settings.
#include "TestSupport.h"

#include <Utilvar/DialogosRoteiro.h>

#include <QApplication>
#include <QFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings written by a test must never reach the real user's store.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("ORTAVO_TESTE", "1");

    QApplication app(argc, argv);
    QFont::insertSubstitution("Verdana", "DejaVu Sans");
    QFont::insertSubstitution("Tahoma", "DejaVu Sans");

    Utilvar::DialogosRoteiro::setFalhaInesperada(
        [](const QString& descricao) { ADD_FAILURE() << "unexpected dialog: " << descricao.toStdString(); });

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
