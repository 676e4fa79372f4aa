// Helpers shared by the test executables.
#pragma once

#include <Com/ErroCom.h>

#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

// Skips the calling test (or its SetUp) with the reason when the fixture file is absent.
#define PULAR_SEM_FIXTURE(relativo)                                                                \
    if (QFileInfo::exists(::Teste::arquivoFixture(relativo))) {                                    \
    } else                                                                                         \
        GTEST_SKIP() << ::Teste::semFixture(relativo)

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace Teste {

// The read-only shared fixtures folder: the one ORTAVO_FIXTURES names, else the one beside the
// checkout. It may not exist: a clone on its own has none.
QString pastaFixtures();

// The path of a file in the fixtures folder, whether or not it is there.
QString arquivoFixture(const QString& relativo);

// Why a test that needs the fixture file is skipped.
std::string semFixture(const QString& relativo);

// The checkout's root folder.
QString pastaFontes();

// The number of the error the call raises; 0 when it raises none.
inline int numeroErro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Com::ErroCom& e) {
        return e.numero;
    }
    return 0;
}

// The error the call raises; a failure when it raises none.
inline Com::ErroCom erroDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Com::ErroCom& e) {
        return e;
    }
    ADD_FAILURE() << "no error raised";
    return Com::ErroCom(0, {}, {});
}

// Pixels darker than mid grey in the area: drawn text and lines on a light face.
inline int pixelsEscuros(const QImage& img, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += qGray(img.pixel(x, y)) < 80;
    return n;
}

} // namespace Teste
