// The public tag class: merged properties, genres, copies, clearing, file name parts.
#include <Sonfeld/Sonfeld.h>
#include <Testes/TestSupport.h>

#include <QMetaObject>
#include <QMetaProperty>

#include <gtest/gtest.h>

using namespace Sonfeld;
using SonfeldClasse = ::Sonfeld::Sonfeld;

// A new object reports genre index 0, the first name of the list, rather than "no genre". Only
// fLimpa moves the index to -1 and the name to empty, so a case that needs an empty genre has to
// clear first.
TEST(SonfeldClasse, NewObjectReportsBluesUntilClearedThenNoGenre)
{
    SonfeldClasse s;
    EXPECT_EQ(s.Genre(), "Blues");
    EXPECT_EQ(s.GenreIDX(), 0);
    EXPECT_EQ(s.Year(), 0);
    EXPECT_EQ(s.TrackNumber(), 0);
    EXPECT_EQ(s.TrackTitle(), "");
    s.fLimpa();
    EXPECT_EQ(s.Genre(), "");
    EXPECT_EQ(s.GenreIDX(), -1);
}

// The merged text getters fall back to V1 where V2 holds nothing. After fLimpa, V2 has an artist
// but no title or album, so Artist gives "A2" while TrackTitle and Album come from V1. The setters
// write V2 only, which is why V1 still holds "Song" and 1999 afterwards.
TEST(SonfeldClasse, MergedTextsPreferV2AndLetsTouchOnlyV2)
{
    SonfeldClasse s;
    s.fLimpa();
    s.ID3V1()->TrackTitle = "Song";
    s.ID3V1()->Artist = "A1";
    s.ID3V2()->Artist = "A2";
    s.ID3V1()->Album = "B1";
    s.ID3V1()->Comments = "C1";
    EXPECT_EQ(s.TrackTitle(), "Song");
    EXPECT_EQ(s.Artist(), "A2");
    EXPECT_EQ(s.Album(), "B1");
    EXPECT_EQ(s.Comments(), "C1");
    s.setTrackTitle("New");
    EXPECT_EQ(s.TrackTitle(), "New");
    EXPECT_EQ(s.ID3V1()->TrackTitle, "Song");

    s.ID3V1()->Year = 1999;
    EXPECT_EQ(s.Year(), 1999);
    s.setYear(2004);
    EXPECT_EQ(s.Year(), 2004);
    EXPECT_EQ(s.ID3V1()->Year, 1999);
    // The track number never falls back.
    s.ID3V2()->TrackNumber = 0;
    EXPECT_EQ(s.TrackNumber(), 0);
}

// The genre falls back in the same way: with the V2 index at -1, V1's 17 ("Rock") shows through.
// setGenre then writes V2 alone, giving 8 ("Jazz") while V1 keeps 17.
TEST(SonfeldClasse, MergedGenreFallsBackByV2GenreText)
{
    SonfeldClasse s;
    s.ID3V2()->setGenreIDX(-1);
    s.ID3V1()->setGenreIDX(17);
    EXPECT_EQ(s.GenreIDX(), 17);
    EXPECT_EQ(s.Genre(), "Rock");
    s.setGenre("Jazz");
    EXPECT_EQ(s.GenreIDX(), 8);
    EXPECT_EQ(s.Genre(), "Jazz");
    EXPECT_EQ(s.ID3V1()->GenreIDX(), 17);
}

// One row of the genre table: the text given to setGenre, then the index and the name expected
// back.
struct CasoGenero
{
    const char* texto;
    int indice;
    const char* nome;
};

class GeneroLet : public ::testing::TestWithParam<CasoGenero>
{
};

// As the rows show, names match regardless of case and surrounding spaces, and the name read back
// uses the list's own spelling ("INDIE" gives 131 "indie"). Digits are taken as an index, so " 12
// " gives 12 and "2,5" gives 2. Names or numbers outside the list give -1 and an empty name.
TEST_P(GeneroLet, StoresTheListPosition)
{
    const CasoGenero c = GetParam();
    SonfeldClasse s;
    s.ID3V2()->setGenre(QString::fromUtf8(c.texto));
    EXPECT_EQ(s.ID3V2()->GenreIDX(), c.indice);
    EXPECT_EQ(s.ID3V2()->Genre(), QString::fromUtf8(c.nome));
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, GeneroLet,
    ::testing::Values(CasoGenero{"INDIE", 131, "indie"}, CasoGenero{" 12 ", 12, "Other"},
                      CasoGenero{"", -1, ""}, CasoGenero{"17", 17, "Rock"},
                      CasoGenero{"300", -1, ""}, CasoGenero{"rock & ROLL", 78, "Rock & Roll"},
                      CasoGenero{"ROCK", 17, "Rock"}, CasoGenero{"Polka Dots", -1, ""},
                      CasoGenero{"2,5", 2, "Country"},
                      CasoGenero{"power ballad", 117, "power Ballad"},
                      CasoGenero{"Synth Pop", 147, "Synth Pop"}, CasoGenero{"Trip-Hop", -1, ""}));

// Only the 148 list positions 0..147 are stored. 148, 255 and negative values all become -1.
TEST(SonfeldClasse, GenreIndexLetKeepsOnlyListPositions)
{
    SonfeldClasse s;
    const std::pair<int, int> casos[] = {{147, 147}, {148, -1}, {255, -1}, {-5, -1}, {0, 0}};
    for (auto [dado, guardado] : casos) {
        s.ID3V1()->setGenreIDX(dado);
        EXPECT_EQ(s.ID3V1()->GenreIDX(), guardado) << dado;
    }
    s.ID3V1()->setGenreIDX(147);
    EXPECT_EQ(s.ID3V1()->Genre(), "Synth Pop");
}

// A numeric text too large for 32 bits raises error 6 from the setter. The index set before it (9)
// is left untouched.
TEST(SonfeldClasse, NumericGenreBeyond32BitsOverflowsAndKeepsTheGenre)
{
    SonfeldClasse s;
    s.ID3V2()->setGenreIDX(9);
    EXPECT_EQ(Teste::numeroErro([&] { s.ID3V2()->setGenre("99999999999"); }), 6);
    EXPECT_EQ(s.ID3V2()->GenreIDX(), 9);
}

// GenreMatrix is a single string of 148 names joined by ';', 1337 characters long, and the
// enumeration values index straight into the split list. e_MP3Genre_Empty (-1) and
// e_MP3Genre_Aucun_Genre (255) lie outside it.
TEST(SonfeldClasse, GenreListAndEnumerationAgree)
{
    const QString lista = SonfeldClasse().GenreMatrix();
    EXPECT_EQ(lista.size(), 1337);
    const QStringList nomes = lista.split(u';');
    ASSERT_EQ(nomes.size(), 148);
    EXPECT_EQ(nomes[e_MP3Genre_Hip_Hop], "Hip-Hop");
    EXPECT_EQ(nomes[e_MP3Genre_Alt_Rock], "Alt. Rock");
    EXPECT_EQ(nomes[e_MP3Genre_Drum_Bass], "Drum & Bass");
    EXPECT_EQ(nomes[e_MP3Genre_Rock_and_Roll], "Rock & Roll");
    EXPECT_EQ(nomes[e_MP3Genre_Power_Ballad], "power Ballad");
    EXPECT_EQ(nomes[e_MP3Genre_Indie], "indie");
    EXPECT_EQ(nomes[e_MP3Genre_Synth_Pop], "Synth Pop");
    EXPECT_EQ(nomes[e_MP3Genre_Comteporary_Christian], "Comteporary Christian");
    EXPECT_EQ(int(e_MP3Genre_Empty), -1);
    EXPECT_EQ(int(e_MP3Genre_Aucun_Genre), 255);
}

// fCopyToV1 first resets V1, so the old comment and genre 3 are gone and Album stays empty. It
// then copies the V2 fields: the title is kept whole past 30 characters, and the genre goes over
// by name, so Indie lands at 131. V1's Missing becomes false while V2's stays true.
TEST(SonfeldClasse, CopyToV1ResetsAndCarriesGenreByName)
{
    SonfeldClasse s;
    s.ID3V1()->Comments = "old";
    s.ID3V1()->setGenreIDX(3);
    auto v2 = s.ID3V2();
    v2->TrackTitle = "A title longer than thirty characters, kept whole";
    v2->Artist = "Art";
    v2->Year = 2001;
    v2->setGenreIDX(e_MP3Genre_Indie);
    v2->Missing = true;
    s.ID3V1()->Missing = true;
    s.fCopyToV1();
    EXPECT_EQ(s.ID3V1()->TrackTitle, v2->TrackTitle);
    EXPECT_EQ(s.ID3V1()->Artist, "Art");
    EXPECT_EQ(s.ID3V1()->Album, "");
    EXPECT_EQ(s.ID3V1()->Comments, "");
    EXPECT_EQ(s.ID3V1()->Year, 2001);
    EXPECT_EQ(s.ID3V1()->GenreIDX(), 131);
    EXPECT_FALSE(s.ID3V1()->Missing);
    EXPECT_TRUE(v2->Missing);
}

// fCopyToV2 overwrites V2 from V1. V2's album becomes V1's empty one, the track number becomes 0,
// and the genre index is copied as a number. V2's Missing flag is not changed.
TEST(SonfeldClasse, CopyToV2CarriesGenreByNumberAndZeroesTheTrack)
{
    SonfeldClasse s;
    s.fLimpa();
    s.ID3V1()->TrackTitle = "T";
    s.ID3V1()->Comments = "C";
    s.ID3V2()->TrackNumber = 9;
    s.ID3V2()->Album = "kept? no";
    s.ID3V2()->Missing = true;
    s.ID3V2()->setGenreIDX(5);
    s.fCopyToV2();
    EXPECT_EQ(s.ID3V2()->TrackTitle, "T");
    EXPECT_EQ(s.ID3V2()->Album, "");
    EXPECT_EQ(s.ID3V2()->Comments, "C");
    EXPECT_EQ(s.ID3V2()->TrackNumber, 0);
    EXPECT_EQ(s.ID3V2()->GenreIDX(), -1); // copied even when it is -1
    EXPECT_TRUE(s.ID3V2()->Missing);
}

TEST(SonfeldClasse, ClearingReplacesTagObjectsAndKeepsNameAndSettings)
{
    SonfeldClasse s;
    s.setFileName("/m/a.mp3");
    s.ExtractTAGFormat = "fmt";
    s.BitRate = "128Kbit";
    s.Copyright = true;
    s.setSize(10);
    s.setLength(3);
    const auto antigo = s.ID3V1();
    antigo->TrackTitle = "x";
    s.fLimpa();
    EXPECT_NE(s.ID3V1(), antigo);
    EXPECT_EQ(antigo->TrackTitle, "x");
    EXPECT_EQ(s.BitRate, "");
    EXPECT_FALSE(s.Copyright);
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Length(), 0);
    EXPECT_EQ(s.FileName(), "/m/a.mp3");
    EXPECT_EQ(s.ExtractTAGFormat, "fmt");
}

// Setting the V1 object to nullptr makes the getter hand back a new default object (genre 0, empty
// title) rather than null.
TEST(SonfeldClasse, TagObjectSetToNothingIsRecreated)
{
    SonfeldClasse s;
    s.ID3V1()->setGenreIDX(40);
    s.setID3V1(nullptr);
    EXPECT_EQ(s.ID3V1()->GenreIDX(), 0);
    EXPECT_EQ(s.ID3V1()->TrackTitle, "");
}

// These settings are shared between objects, not held per instance. "a.b." is stored as "ab", and
// creating b puts back a 32-character default that a sees too. DirBase and StringFormat set
// through a are read the same way through b.
TEST(SonfeldClasse, CharsRemoveIsPerThreadAndResetByEveryNewObject)
{
    SonfeldClasse a;
    a.setCHARS_REMOVE("a.b.");
    EXPECT_EQ(a.CHARS_REMOVE(), "ab");
    SonfeldClasse b;
    EXPECT_EQ(a.CHARS_REMOVE().size(), 32);
    EXPECT_EQ(a.CHARS_REMOVE(), b.CHARS_REMOVE());
    a.setDirBase("/base");
    a.setStringFormat("*a/*t");
    EXPECT_EQ(b.DirBase(), "/base");
    EXPECT_EQ(b.StringFormat(), "*a/*t");
    // Late binding reaches the same settings.
    EXPECT_EQ(b.property("DirBase").toString(), "/base");
}

// One file-name row: the input, the name stored, then the expected extension, base name and
// directory.
struct CasoNome
{
    const char* dado;
    const char* guardado;
    const char* extensao;
    const char* nome;
    const char* pasta;
};

class NomeArquivo : public ::testing::TestWithParam<CasoNome>
{
};

// setFileName drops surrounding quotes and spaces and turns backslashes into slashes. The
// extension comes only from a dot after the last slash, so "C:/x.y/song" has none. Dir keeps its
// trailing slash.
TEST_P(NomeArquivo, PartsOfTheName)
{
    const CasoNome c = GetParam();
    SonfeldClasse s;
    s.setFileName(QString::fromUtf8(c.dado));
    EXPECT_EQ(s.FileName(), QString::fromUtf8(c.guardado));
    EXPECT_EQ(s.Extension(), QString::fromUtf8(c.extensao));
    EXPECT_EQ(s.NameOfFile(), QString::fromUtf8(c.nome));
    EXPECT_EQ(s.Dir(), QString::fromUtf8(c.pasta));
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, NomeArquivo,
    ::testing::Values(CasoNome{"\"C:/Music/a.mp3\"  ", "C:/Music/a.mp3", ".mp3", "a", "C:/Music/"},
                      CasoNome{"C:\\x.y\\song", "C:/x.y/song", "", "song", "C:/x.y/"},
                      CasoNome{"/m/song.live.mp3", "/m/song.live.mp3", ".mp3", "song.live", "/m/"},
                      CasoNome{"//srv/share/a.mp3", "//srv/share/a.mp3", ".mp3", "a",
                               "//srv/share/"}));

// With no directory part, the name parts fail with error 9. An empty name fails all three, while
// "a.mp3" still fails Dir but yields its extension.
TEST(SonfeldClasse, NamePartsOfAnEmptyOrBareNameFailWithError9)
{
    SonfeldClasse s;
    EXPECT_EQ(Teste::numeroErro([&] { s.Extension(); }), 9);
    EXPECT_EQ(Teste::numeroErro([&] { s.NameOfFile(); }), 9);
    EXPECT_EQ(Teste::numeroErro([&] { s.Dir(); }), 9);
    s.setFileName("a.mp3");
    EXPECT_EQ(Teste::numeroErro([&] { s.Dir(); }), 9);
    EXPECT_EQ(s.Extension(), ".mp3");
}
