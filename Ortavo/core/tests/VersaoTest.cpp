/*
 * Checks the program's version helpers: the text made from a seconds count, the count taken from a
 * local date-time, the form of the text built from the program file, and the application version
 * read back.
 */
#include <Ortavo/core/Declaracoes.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Ortavo;

TEST(VersaoGUI, TextoDosSegundos)
{
    struct Caso
    {
        qint64 segundos;
        const char* texto;
    };
    // The cases show the digits right-padded with zeros to 11 and grouped 3.3.3, with the rest
    // after "/" and a minus sign kept in front: 100 becomes 10000000000, shown as 100.000.000/00.
    const Caso casos[] = {
        {100, "100.000.000/00"},
        {-5, "-50.000.000/00"},
        {0, "000.000.000/00"},
        {12345678901, "123.456.789/01"},     // exactly 11 digits: nothing appended
        {1234567890123, "123.456.789/0123"}, // 13 digits: all kept, the last four after "/"
        {-1234567890, "-12.345.678/90"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(textoVersaoGUI(c.segundos), QString::fromLatin1(c.texto)) << c.segundos;
}

TEST(VersaoGUI, ContaDoMomentoFixoEmHoraLocal)
{
    const QDateTime referencia(QDate(2004, 12, 3), QTime(14, 0, 14), Qt::LocalTime);
    // The count is in seconds from this reference moment and is negative before it, so one day
    // later gives 86400.
    EXPECT_EQ(segundosVersaoGUI(referencia), 0);
    EXPECT_EQ(segundosVersaoGUI(referencia.addSecs(100)), 100);
    EXPECT_EQ(segundosVersaoGUI(referencia.addSecs(-5)), -5);
    EXPECT_EQ(segundosVersaoGUI(QDateTime(QDate(2004, 12, 4), QTime(14, 0, 14), Qt::LocalTime)),
              86400);
}

TEST(VersaoGUI, DoArquivoDoPrograma)
{
    // The test program was built after 2004: a positive count of at least nine digits.
    static const QRegularExpression forma(QStringLiteral(R"(^\d{3}\.\d{3}\.\d{3}/\d{2,}$)"));
    EXPECT_TRUE(forma.match(fVersaoGUI()).hasMatch()) << fVersaoGUI().toStdString();
}

TEST(Versao, TextoDoProgramaEmExecucao)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("2.3.4"));
    EXPECT_EQ(fVersao(), QStringLiteral("2.3.4"));
    // Clears the version so later tests in the same process do not see it.
    QCoreApplication::setApplicationVersion(QString());
}
