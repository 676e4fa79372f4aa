#include <Vb/Datas.h>

#include <gtest/gtest.h>

using namespace Vb;

TEST(Datas, DayFirstParsing)
{
    EXPECT_EQ(lerData("25/12/2004"), QDateTime(QDate(2004, 12, 25), QTime(0, 0)));
    EXPECT_EQ(lerData("1/2/05"), QDateTime(QDate(2005, 2, 1), QTime(0, 0)));
    EXPECT_EQ(lerData("1/2/45"), QDateTime(QDate(1945, 2, 1), QTime(0, 0)));
    EXPECT_EQ(lerData("25-12-2004 10:30"), QDateTime(QDate(2004, 12, 25), QTime(10, 30)));
    EXPECT_EQ(lerData("13:05:09"), QDateTime(dataBase(), QTime(13, 5, 9)));
    EXPECT_FALSE(lerData("31/02/2004"));
    EXPECT_FALSE(lerData("12/25/2004"));
    EXPECT_FALSE(lerData("abc"));
    EXPECT_FALSE(IsDate(""));
}

TEST(Datas, YearFirstParsing)
{
    const QDateTime natal(QDate(2004, 12, 25), QTime(0, 0));
    const struct
    {
        const char* texto;
        std::optional<QDateTime> esperado;
    } casos[] = {
        {"2004-12-25", natal},
        {"2004/12/25", natal},
        {"2004.12.25", natal},
        {" 2004-12-25 ", natal},
        {"2004-1-5", QDateTime(QDate(2004, 1, 5), QTime(0, 0))},
        {"2004-12-25 10:30", QDateTime(QDate(2004, 12, 25), QTime(10, 30))},
        {"2004/12/25 10:30:15 PM", QDateTime(QDate(2004, 12, 25), QTime(22, 30, 15))},
        {"2004-25-12", std::nullopt}, // the month comes second
        {"2004-02-30", std::nullopt},
        {"2004-12/25", std::nullopt}, // one separator throughout
        {"0099-12-25", std::nullopt}, // years below 100 do not exist
        {"20041-12-25", std::nullopt},
        {"2004-12-25 25:00", std::nullopt},
        {"04-12-25", QDateTime(QDate(2025, 12, 4), QTime(0, 0))}, // two digits: day first
    };
    for (const auto& c : casos) {
        EXPECT_EQ(lerData(QString::fromLatin1(c.texto)), c.esperado) << c.texto;
        EXPECT_EQ(IsDate(QString::fromLatin1(c.texto)), c.esperado.has_value()) << c.texto;
    }
}

TEST(Datas, CStrOfDates)
{
    EXPECT_EQ(CStrData(QDateTime(QDate(2004, 12, 25), QTime(0, 0))), QStringLiteral("25/12/2004"));
    EXPECT_EQ(CStrData(QDateTime(dataBase(), QTime(8, 5))), QStringLiteral("08:05:00"));
    EXPECT_EQ(CStrData(QDateTime(QDate(2004, 1, 2), QTime(8, 5, 1))),
              QStringLiteral("02/01/2004 08:05:01"));
}

TEST(Datas, SerialDays)
{
    EXPECT_EQ(paraSerial(QDateTime(QDate(1900, 1, 1), QTime(0, 0))), 2.0);
    EXPECT_EQ(paraSerial(QDateTime(QDate(2004, 12, 25), QTime(12, 0))), 38346.5);
    EXPECT_EQ(deSerial(38346.5), QDateTime(QDate(2004, 12, 25), QTime(12, 0)));
    EXPECT_EQ(deSerial(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
}

TEST(Datas, OwnMonthAndWeekdayNames)
{
    EXPECT_EQ(nomeMes(3, true), QStringLiteral("mar"));
    EXPECT_EQ(nomeMes(3), QStringLiteral("março"));
    EXPECT_EQ(nomeDiaSemana(7), QStringLiteral("sábado"));
    EXPECT_EQ(nomeDiaSemana(1, true), QStringLiteral("dom"));
    EXPECT_TRUE(nomeMes(13).isEmpty());
}
