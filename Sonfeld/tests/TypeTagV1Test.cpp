/*
 * Tests for TypeTagV1 check four things against files built with the Fixture helpers: reading a
 * 128-byte trailing block, how the setters clean and cut fields, the exact bytes that bloco()
 * produces, and how WriteTag appends, replaces or removes the block. ReadTag fills the object it
 * is called on with the raw fields and returns a cleaned copy. Each test works in its own
 * Fixture::Pasta folder and compares whole file contents and folder listings, so a changed byte or
 * a leftover file fails the test.
 */
#include "Fixtures.h"

#include <Sonfeld/TypeTagV1.h>

#include <QFile>

#include <gtest/gtest.h>

using namespace Sonfeld;

namespace {

// Bytes that every write test expects to find unchanged ahead of the block.
const QByteArray audio = QByteArray("\xFF\xFB\x90\x00", 4) + QByteArray(600, '\x11');
// A leading ID3v2 tag, so that writes are seen to keep the start of the file as well as the audio.
const QByteArray id3v2 = Fixture::tagV2(3, Fixture::quadroV23("TIT2", "\0Old"), 20);

// The returned copy is the cleaned result; the local object only receives the raw fields.
TypeTagV1 ler(const QString& caminho)
{
    TypeTagV1 t;
    return t.ReadTag(caminho);
}

// A fully set tag whose title has a non-ASCII letter; WrittenBlockIsByteExact fixes its bytes,
// with í stored as the single byte 0xED.
TypeTagV1 exemplo()
{
    TypeTagV1 t;
    t.setValid(true);
    t.setTitle("Título");
    t.setArtist("Artist");
    t.setAlbum("Album");
    t.setYear("1999");
    t.setComment("Comment");
    t.setTrackNumber(7);
    t.setGenre(17);
    return t;
}

} // namespace

TEST(TypeTagV1, ReadsAnId3v11Block)
{
    Fixture::Pasta pasta;
    // The marker is written as "tAg", so it is matched without regard to case. On read the title
    // loses its padding spaces and its control byte, and 0xE9 decodes as é.
    const QString c =
        pasta.escrever("a.mp3", audio + Fixture::blocoV1("  Song \x01", "Art\xE9", "Alb", "2001",
                                                         "Note", 12, 17, "tAg"));
    TypeTagV1 t;
    const TypeTagV1 r = t.ReadTag(c);
    EXPECT_TRUE(r.Valid());
    EXPECT_EQ(r.Title(), QStringLiteral("Song"));
    EXPECT_EQ(r.Artist(), QStringLiteral("Arté"));
    EXPECT_EQ(r.Album(), QStringLiteral("Alb"));
    EXPECT_EQ(r.Year(), QStringLiteral("2001"));
    EXPECT_EQ(r.Comment(), QStringLiteral("Note"));
    EXPECT_EQ(r.TrackNumber(), 12);
    EXPECT_EQ(r.Genre(), 17);
    // The object read into keeps the field as it stood.
    EXPECT_TRUE(t.Valid());
    EXPECT_EQ(t.Title(), QStringLiteral("  Song \x01"));
}

TEST(TypeTagV1, ReadsAnId3v10BlockWithALongComment)
{
    Fixture::Pasta pasta;
    // The comment text spans all 30 bytes here. Only its first 28 are kept as the comment, and the
    // \x05 among them is dropped as a control byte. The last byte, 'Z' (90), is still read as the
    // track number even though the byte before it is not zero.
    const QByteArray comentario = "abcdefghijklmnopqrstuvwxyz1\x05";
    const QString c = pasta.escrever(
        "a.mp3", audio + Fixture::blocoV1("T", "A", "B", "2000", comentario + "yZ", -1, 3));
    const TypeTagV1 r = ler(c);
    EXPECT_EQ(r.Comment(), QStringLiteral("abcdefghijklmnopqrstuvwxyz1"));
    EXPECT_EQ(r.TrackNumber(), 'Z');
    EXPECT_EQ(r.Genre(), 3);
}

TEST(TypeTagV1, GenreByteOutsideTheListReadsAsNone)
{
    // Every genre byte from 148 up, 255 included, reads as 255, the no-genre value; 147 is the
    // highest kept.
    for (int g : {148, 200, 254, 255}) {
        Fixture::Pasta pasta;
        const QString c = pasta.escrever("a.mp3", Fixture::blocoV1("T", "", "", "", "", 1, g));
        EXPECT_EQ(ler(c).Genre(), 255) << g;
    }
}

TEST(TypeTagV1, NoBlockGivesTheEmptyStateWithoutError)
{
    Fixture::Pasta pasta;
    const QString naoExiste = pasta.caminho("nao.mp3");
    // Audio only, a file holding just "TAG", an empty file and a missing path all give an invalid
    // object with empty title, track 0 and genre 255, without throwing.
    for (const QString& c : {pasta.escrever("a.mp3", audio), pasta.escrever("b.mp3", "TAG"),
                             pasta.escrever("c.mp3", QByteArray()), naoExiste}) {
        const TypeTagV1 r = ler(c);
        EXPECT_FALSE(r.Valid());
        EXPECT_EQ(r.Title(), QString());
        EXPECT_EQ(r.TrackNumber(), 0);
        EXPECT_EQ(r.Genre(), 255);
    }
    // Reading a missing path does not create it.
    EXPECT_FALSE(QFile::exists(naoExiste));
}

TEST(TypeTagV1, SettersCleanAndCut)
{
    struct Caso
    {
        QString entrada, esperado;
    };
    // Cutting to 30 happens after trimming. A lone \r is dropped but a \r\n pair is kept. \n, \t,
    // 0x7F and U+00FF are removed while U+00FE stays. For a NUL, only the text after it survives.
    const Caso casos[] = {
        {QString(40, u'x'), QString(30, u'x')},
        {QStringLiteral("  Abc\x01  "), QStringLiteral("Abc")},
        {QString::fromLatin1("x\0y", 3), QStringLiteral("y")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a\r\nb")},
        {QStringLiteral("a\rb"), QStringLiteral("ab")},
        {QStringLiteral("a\r"), QStringLiteral("a")},
        {QStringLiteral("a\r\x01\r"), QStringLiteral("a")},
        {QStringLiteral("a\x7F\u00FF\u00FEb"), QStringLiteral("a\u00FEb")},
        {QStringLiteral("a\nb\tc"), QStringLiteral("abc")},
    };
    for (const Caso& c : casos) {
        TypeTagV1 t;
        t.setTitle(c.entrada);
        EXPECT_EQ(t.Title(), c.esperado) << c.entrada.toStdString();
    }
    TypeTagV1 t;
    // Trim comes before the cut: " 20245" becomes "20245", then the first four characters, "2024".
    t.setYear(" 20245");
    t.setComment(QString(40, u'c'));
    EXPECT_EQ(t.Year(), QStringLiteral("2024"));
    EXPECT_EQ(t.Comment(), QString(28, u'c'));
}

TEST(TypeTagV1, GenreSetterKeepsOnlyListNumbersAndNone)
{
    // Any value outside 0 to 147 other than 255 becomes 255.
    const std::pair<int, int> casos[] = {{-1, 255},  {148, 255}, {300, 255}, {0, 0},
                                         {147, 147}, {255, 255}, {17, 17}};
    for (const auto& [entrada, esperado] : casos) {
        TypeTagV1 t;
        t.setGenre(entrada);
        EXPECT_EQ(t.Genre(), esperado) << entrada;
    }
}

TEST(TypeTagV1, WrittenBlockIsByteExact)
{
    // Each text is padded with NULs to its width: 30, 30, 30, 4 and 28. A zero byte, track 7 and
    // genre 17 (0x11) follow, for 3 + 122 + 3 = 128 bytes.
    QByteArray esperado("TAG");
    esperado += QByteArray("T\xEDtulo", 6) + QByteArray(24, '\0');
    esperado += QByteArray("Artist") + QByteArray(24, '\0');
    esperado += QByteArray("Album") + QByteArray(25, '\0');
    esperado += QByteArray("1999");
    esperado += QByteArray("Comment") + QByteArray(21, '\0');
    esperado += QByteArray("\x00\x07\x11", 3);
    EXPECT_EQ(exemplo().bloco(), esperado);
}

TEST(TypeTagV1, WriteAppendsReplacesAndRemovesKeepingTheRestExactly)
{
    Fixture::Pasta pasta;
    const QByteArray inicio = id3v2 + audio;
    const QString c = pasta.escrever("a.mp3", inicio);
    const TypeTagV1 t = exemplo();

    ASSERT_TRUE(t.WriteTag(c));
    EXPECT_EQ(pasta.ler("a.mp3"), inicio + t.bloco());
    // TypeTagV1 compares with ==, so reading back yields a tag equal to the one written.
    EXPECT_EQ(ler(c), t);

    // An old block, in lower case, is replaced rather than kept.
    pasta.escrever("a.mp3", inicio + Fixture::blocoV1("x", "y", "z", "1", "c", 1, 2, "tag"));
    ASSERT_TRUE(t.WriteTag(c));
    EXPECT_EQ(pasta.ler("a.mp3"), inicio + t.bloco());

    // A default object is not valid, and writing it strips the block. A second call finds no block
    // and leaves the file as it is.
    TypeTagV1 vazio;
    ASSERT_TRUE(vazio.WriteTag(c));
    EXPECT_EQ(pasta.ler("a.mp3"), inicio);
    ASSERT_TRUE(vazio.WriteTag(c));
    EXPECT_EQ(pasta.ler("a.mp3"), inicio);
    EXPECT_EQ(pasta.entradas(), QStringList{"a.mp3"});
}

TEST(TypeTagV1, FileThatIsOnlyABlockCanBeEmptied)
{
    Fixture::Pasta pasta;
    const QString c = pasta.escrever("a.mp3", Fixture::blocoV1("T", "", "", "", "", 1, 1));
    EXPECT_TRUE(ler(c).Valid());
    // The block is removed even when it is the whole file, leaving zero bytes.
    ASSERT_TRUE(TypeTagV1().WriteTag(c));
    EXPECT_EQ(pasta.ler("a.mp3"), QByteArray());
}

TEST(TypeTagV1, FailedWritesLeaveTheFileAndItsFolderAlone)
{
    Fixture::Pasta pasta;
    const QString c = pasta.escrever("a.mp3", audio);
    const QByteArray bkpDoUsuario = "my own backup";
    pasta.escrever("a.mp3.bkp", bkpDoUsuario);
    // The track must fit in one unsigned byte, so 256 and -1 make WriteTag return false.
    for (qint16 faixa : {qint16(256), qint16(-1)}) {
        TypeTagV1 t = exemplo();
        t.setTrackNumber(faixa);
        EXPECT_FALSE(t.WriteTag(c)) << faixa;
    }
    // A five-byte file and a missing path are refused by returning false, not by throwing.
    const QString curto = pasta.escrever("curto.mp3", "short");
    EXPECT_FALSE(exemplo().WriteTag(curto));
    EXPECT_FALSE(exemplo().WriteTag(pasta.caminho("nao.mp3")));

    EXPECT_EQ(pasta.ler("a.mp3"), audio);
    EXPECT_EQ(pasta.ler("curto.mp3"), QByteArray("short"));
    EXPECT_EQ(pasta.ler("a.mp3.bkp"), bkpDoUsuario);
    EXPECT_EQ(pasta.entradas(), (QStringList{"a.mp3", "a.mp3.bkp", "curto.mp3"}));

    // A successful write does not touch the user's ".bkp" either.
    EXPECT_TRUE(exemplo().WriteTag(c));
    EXPECT_EQ(pasta.ler("a.mp3.bkp"), bkpDoUsuario);
}

TEST(TypeTagV1, WriteKeepsPermissions)
{
    Fixture::Pasta pasta;
    const QString c = pasta.escrever("a.mp3", audio);
    const auto permissoes =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    // Restricting the bits first means a write that recreated the file with default bits would
    // show in the check.
    QFile::setPermissions(c, permissoes);
    ASSERT_TRUE(exemplo().WriteTag(c));
    // Owner, group and other bits only: the "user" bits depend on who runs the test.
    EXPECT_EQ(int(QFile::permissions(c)) & 0x7077, int(permissoes));
}
