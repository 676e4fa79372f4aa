/*
 * Checks the pt-BR date helpers: day-first reading of dates and times, CStr of dates, serial day
 * numbers and the month and weekday names. A time alone takes dataBase() as its date, and CStrData
 * drops the time at midnight and the date when it is dataBase().
 */
#include <Vb/Datas.h>

#include <gtest/gtest.h>

using namespace Vb;

TEST(Datas, DayFirstParsing)
{
    EXPECT_EQ(lerData("25/12/2004"), QDateTime(QDate(2004, 12, 25), QTime(0, 0)));
    EXPECT_EQ(lerData("1/2/05"), QDateTime(QDate(2005, 2, 1), QTime(0, 0)));
    // Two-digit years split between centuries: 05 is 2005 but 45 is 1945.
    EXPECT_EQ(lerData("1/2/45"), QDateTime(QDate(1945, 2, 1), QTime(0, 0)));
    EXPECT_EQ(lerData("25-12-2004 10:30"), QDateTime(QDate(2004, 12, 25), QTime(10, 30)));
    EXPECT_EQ(lerData("13:05:09"), QDateTime(dataBase(), QTime(13, 5, 9)));
    EXPECT_FALSE(lerData("31/02/2004"));
    EXPECT_FALSE(lerData("12/25/2004"));
    EXPECT_FALSE(lerData("abc"));
    EXPECT_FALSE(IsDate(""));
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
    // A negative serial counts whole days back from day 0 but adds its fraction as time: -1.25 is
    // the day before, at 06:00.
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
