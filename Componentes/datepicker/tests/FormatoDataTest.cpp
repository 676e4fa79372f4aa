/*
 * Checks formatarData, which turns a date-time into text using VB-style codes: "nn" and "mm" after
 * an hour mean minutes, quoted text is literal, Portuguese names are used, and an empty format
 * gives the full date and time. Also checks formatarTexto, which reformats text that parses as a
 * date and returns any other text unchanged.
 */
#include "ImprimeQString.h"

#include <Fechora/FormatoData.h>

#include <gtest/gtest.h>

using Fechora::formatarData;
using Fechora::formatarTexto;

TEST(FormatoData, CodigosDeDataEHora)
{
    const QDateTime d(QDate(2004, 3, 5), QTime(14, 5, 9));
    const struct
    {
        const char* formato;
        const char* esperado;
    } casos[] = {
        {"dd/MM/yyyy", "05/03/2004"},
        {"hh:nn:ss", "14:05:09"},
        {"hh:mm:ss", "14:05:09"}, // "mm" after an hour is minutes
        {"d/m/yy", "5/3/04"},
        {"dd \"de\" mmmm \"de\" yyyy", "05 de março de 2004"},
        {"ddd, dddd", "sex, sexta-feira"},
        {"mmm", "mar"},
        {"", "05/03/2004 14:05:09"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(formatarData(d, QString::fromUtf8(c.formato)), QString::fromUtf8(c.esperado))
            << c.formato;
}

TEST(FormatoData, TextoQueNaoEDataVoltaComoEsta)
{
    const QString f = QStringLiteral("dd/MM/yyyy");
    // A two-digit year is read and written back with four digits.
    EXPECT_EQ(formatarTexto(QStringLiteral("25/12/04"), f), QStringLiteral("25/12/2004"));
    EXPECT_EQ(formatarTexto(QStringLiteral("25/12/"), f), QStringLiteral("25/12/"));
    EXPECT_EQ(formatarTexto(QStringLiteral("2"), f), QStringLiteral("2")); // a number is no date
    // Month 13 fails to parse, so the text comes back as it was.
    EXPECT_EQ(formatarTexto(QStringLiteral("25/13/2004"), f), QStringLiteral("25/13/2004"));
    // Text with no time part, formatted with a time format, gives midnight.
    EXPECT_EQ(formatarTexto(QStringLiteral("25/12/2004"), QStringLiteral("hh:nn:ss")),
              QStringLiteral("00:00:00"));
}
