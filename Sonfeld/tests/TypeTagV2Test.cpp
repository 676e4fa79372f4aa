/*
 * Tests for TypeTagV2 build ID3v2 tags of versions 2 and 3 and check what ReadTag takes from each
 * frame. They also check how montarTag and AddFrame lay out frames byte by byte. For WriteTag they
 * check that it replaces or removes leading tags, keeps the audio and any trailing ID3v1 block,
 * updates a byte count in a Xing or VBRI header of the first frame, follows links, and leaves the
 * user's files alone. Unlike TypeTagV1, a missing file throws Com::ErroCom, and so does genre
 * overflow, with numero 6. A fake clock installed through Com::instalarRelogio decides which
 * leftover temporaries are old enough to delete.
 */
#include "Fixtures.h"

#include <Com/ErroCom.h>
#include <Com/Relogio.h>
#include <Sonfeld/Reescrita.h>
#include <Sonfeld/TypeTagV2.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Sonfeld;
using Fixture::quadroV22;
using Fixture::quadroV23;

namespace {

// The same four bytes open and close this audio, which every write must keep byte for byte.
const QByteArray audio =
    QByteArray("\xFF\xFB\x90\x00", 4) + QByteArray(413, '\x22') + QByteArray("\xFF\xFB\x90\x00", 4);

TypeTagV2 ler(const QString& caminho)
{
    TypeTagV2 t;
    return t.ReadTag(caminho);
}

// Prefixes encoding byte 0, under which text is read and written as single bytes (see
// FrameTextRules).
QByteArray texto(const QByteArray& t)
{
    return QByteArray(1, '\0') + t;
}

TypeTagV2 exemplo()
{
    TypeTagV2 t;
    t.setValid(true);
    t.setTitle("Título");
    t.setArtist("Artist");
    t.setAlbum("Album");
    t.setYear("1999");
    t.setComment("Hello");
    t.setTrackNumber(" 7 ");
    t.setGenre(17);
    t.setCompositeur("Composer");
    t.setOriginal("Orig");
    t.setCopyright("(c)");
    t.setUrl("http://x");
    t.setEncode("enc");
    return t;
}

// The tag an object with empty texts and genre 255 writes.
QByteArray tagVazia()
{
    QByteArray q;
    for (const char* id : {"TIT2", "TPE1", "TALB", "TYER"})
        q += quadroV23(id, texto(""));
    // An empty COMM is five zero bytes: the encoding, three language bytes and the terminator of
    // an empty description.
    q += quadroV23("COMM", QByteArray(5, '\0'));
    q += quadroV23("TRCK", texto(""));
    q += quadroV23("TCON", texto("(255)"));
    for (const char* id : {"TCOM", "TOPE", "TCOP"})
        q += quadroV23(id, texto(""));
    // WXXX is the encoding byte plus the empty description's terminator, with no URL bytes.
    q += quadroV23("WXXX", QByteArray(2, '\0'));
    q += quadroV23("TENC", texto(""));
    // Eleven frames of 10-byte header plus body take 142 bytes, and eleven padding bytes follow
    // them.
    return Fixture::tagV2(3, q, 11);
}

} // namespace

TEST(TypeTagV2, ReadsVersion3Frames)
{
    Fixture::Pasta pasta;
    // The lower-case tenc shows that frame ids are matched without regard to case; the TXXX frame
    // is passed over.
    const QByteArray quadros =
        quadroV23("TIT2", texto(" Song ")) + quadroV23("TPE1", texto("Art\xE9")) +
        quadroV23("TALB", texto("Alb")) + quadroV23("TRCK", texto(" 3/12 ")) +
        quadroV23("TYER", texto("2001-02-03")) + quadroV23("COMM", QByteArray("\0eng\0Hello", 10)) +
        quadroV23("TCON", texto("(17)Rock")) + quadroV23("TCOM", texto("Comp")) +
        quadroV23("TOPE", texto("Orig")) + quadroV23("TCOP", texto("Copy")) +
        quadroV23("WXXX", QByteArray("\0desc\0http://u", 14)) + quadroV23("tenc", texto("Enc")) +
        quadroV23("TXXX", texto("ignored"));
    const QString c = pasta.escrever("a.mp3", Fixture::tagV2(3, quadros, 30) + audio);
    TypeTagV2 t;
    const TypeTagV2 r = t.ReadTag(c);
    EXPECT_TRUE(r.Valid());
    EXPECT_EQ(r.Title(), QStringLiteral("Song"));
    // The object read into keeps the raw text, while the returned copy is trimmed.
    EXPECT_EQ(t.Title(), QStringLiteral(" Song "));
    EXPECT_EQ(r.Artist(), QStringLiteral("Arté"));
    EXPECT_EQ(r.Album(), QStringLiteral("Alb"));
    EXPECT_EQ(r.TrackNumber(), QStringLiteral("3/12"));
    // The year keeps only its first six characters, and the comment skips its language and empty
    // description.
    EXPECT_EQ(r.Year(), QStringLiteral("2001-0"));
    EXPECT_EQ(r.Comment(), QStringLiteral("Hello"));
    EXPECT_EQ(r.Genre(), 17);
    EXPECT_EQ(r.Compositeur(), QStringLiteral("Comp"));
    EXPECT_EQ(r.Original(), QStringLiteral("Orig"));
    EXPECT_EQ(r.Copyright(), QStringLiteral("Copy"));
    EXPECT_EQ(r.Url(), QStringLiteral("http://u"));
    EXPECT_EQ(r.Encode(), QStringLiteral("Enc"));
}

TEST(TypeTagV2, ReadsVersion2Frames)
{
    Fixture::Pasta pasta;
    const QByteArray longo = texto(QByteArray(299, 'L'));
    // A version 2 frame has a three-byte id and a three-byte big-endian size. Here it is 300, one
    // encoding byte plus 299 letters, which needs two size bytes.
    ASSERT_EQ(quadroV22("TP1", longo).mid(3, 3), QByteArray("\x00\x01\x2C", 3));
    const QByteArray quadros = quadroV22("TT2", texto("Title")) + quadroV22("TP1", longo) +
                               quadroV22("TCO", texto("rock")) + quadroV22("COM", texto("x")) +
                               quadroV22("TEN", texto("E"));
    // The marker is given as "id3" in lower case and is still accepted.
    const TypeTagV2 r = ler(pasta.escrever("a.mp3", Fixture::tagV2(2, quadros, 8, "id3") + audio));
    EXPECT_TRUE(r.Valid());
    EXPECT_EQ(r.Title(), QStringLiteral("Title"));
    EXPECT_EQ(r.Artist(), QString(299, u'L'));
    // In version 2 the genre text "rock" is matched by name to 17.
    EXPECT_EQ(r.Genre(), 17);
    EXPECT_EQ(r.Comment(), QStringLiteral("x"));
    EXPECT_EQ(r.Encode(), QStringLiteral("E"));
}

TEST(TypeTagV2, NoTagOrAnotherVersionIsNoError)
{
    Fixture::Pasta pasta;
    const QByteArray quadros = quadroV23("TIT2", texto("T"));
    // Version 4 and version 1 tags, a bare "ID3", audio only and an empty file all give an invalid
    // object without throwing.
    for (const QByteArray& d : {audio, Fixture::tagV2(4, quadros) + audio,
                                Fixture::tagV2(1, quadros), QByteArray("ID3"), QByteArray()}) {
        const TypeTagV2 r = ler(pasta.escrever("a.mp3", d));
        EXPECT_FALSE(r.Valid());
        EXPECT_EQ(r.Title(), QString());
        EXPECT_EQ(r.Genre(), 255);
    }
}

TEST(TypeTagV2, PaddingOnlyTagIsValidAndEmpty)
{
    Fixture::Pasta pasta;
    // A tag of 200 padding bytes and no frames is still valid, with empty fields and genre 255.
    const TypeTagV2 r = ler(pasta.escrever("a.mp3", Fixture::tagV2(3, {}, 200) + audio));
    EXPECT_TRUE(r.Valid());
    EXPECT_EQ(r.Title(), QString());
    EXPECT_EQ(r.Genre(), 255);
}

TEST(TypeTagV2, FrameTextRules)
{
    struct Caso
    {
        const char* nome;
        QByteArray dados;
        QString titulo;
    };
    // UTF-16 follows the byte-order mark of either order, stops at a two-byte terminator and drops
    // an odd last byte. The first byte is skipped whatever its value, so "XYZ" reads as "YZ".
    const Caso casos[] = {
        {"terminators are not text", texto(QByteArray("abc\0\0", 5)), "abc"},
        {"a text ends at its first terminator", texto(QByteArray("ab\0cd\0", 7)), "ab"},
        {"UTF-16 ends at its first terminator", QByteArray("\x01\xFF\xFEH\0i\0\0\0x\0", 11), "Hi"},
        {"UTF-16 little-endian", QByteArray("\x01\xFF\xFEH\0i\0", 7), "Hi"},
        {"UTF-16 big-endian with terminator", QByteArray("\x01\xFE\xFF\0H\0i\0\0", 9), "Hi"},
        {"UTF-16 beyond the code page",
         QByteArray("\x01\xFF\xFE"
                    "D\0v\0o\0\x59\x01",
                    11),
         QStringLiteral("Dvo\u0159")},
        {"UTF-16 with an odd last byte", QByteArray("\x01\xFF\xFEH\0i", 6), "H"},
        {"UTF-16 year stays whole",
         QByteArray("\x01\xFF\xFE"
                    "1\0"
                    "9\0"
                    "9\0"
                    "9\0",
                    11),
         "1999"},
        {"ISO-8859-1 stays as it is", QByteArray("\0Can\xE7\xE3o", 7), QStringLiteral("Canção")},
        {"control characters", texto("a\x01\tb\r\nc\r"), "ab\r\nc"},
        {"encoding byte not looked at", QByteArray("XYZ"), "YZ"},
    };
    for (const Caso& c : casos) {
        Fixture::Pasta pasta;
        const TypeTagV2 r =
            ler(pasta.escrever("a.mp3", Fixture::tagV2(3, quadroV23("TIT2", c.dados), 10)));
        EXPECT_EQ(r.Title(), c.titulo) << c.nome;
    }
}

TEST(TypeTagV2, TerminatedCommentAndUrl)
{
    struct Caso
    {
        QByteArray comentario, url;
        QString esperadoComentario, esperadoUrl;
    };
    const Caso casos[] = {
        {QByteArray("\0eng\0Hello\0", 12), QByteArray("\0d\0http://u\0", 13), "Hello", "http://u"},
        {QByteArray("\0eng\0", 5), QByteArray("\0\0", 2), "", ""},
        {QByteArray("\0eng\0\0", 6), QByteArray("\0desc\0", 6), "", ""},
        {QByteArray("\0engdesc\0Hi", 12), QByteArray("\0http://v", 9), "Hi", "http://v"},
    };
    for (const Caso& c : casos) {
        Fixture::Pasta pasta;
        const TypeTagV2 r = ler(pasta.escrever(
            "a.mp3",
            Fixture::tagV2(3, quadroV23("COMM", c.comentario) + quadroV23("WXXX", c.url), 10)));
        EXPECT_EQ(r.Comment(), c.esperadoComentario) << c.comentario.toHex().constData();
        EXPECT_EQ(r.Url(), c.esperadoUrl) << c.url.toHex().constData();
    }
}

TEST(TypeTagV2, LaterFrameWinsAndApicEndsTheScan)
{
    Fixture::Pasta pasta;
    // The second TIT2 replaces the first. An APIC frame, matched in any case, ends the scan, so
    // the TPE1 after it is never read.
    const QByteArray quadros = quadroV23("TIT2", texto("one")) + quadroV23("TIT2", texto("two")) +
                               quadroV23("apic", QByteArray("\0image/png\0\x03\0PNG", 16)) +
                               quadroV23("TPE1", texto("after"));
    const TypeTagV2 r = ler(pasta.escrever("a.mp3", Fixture::tagV2(3, quadros, 10)));
    EXPECT_EQ(r.Title(), QStringLiteral("two"));
    EXPECT_EQ(r.Artist(), QString());
}

TEST(TypeTagV2, OversizedFrameIsCutAndTheScanGoesOnInsideIt)
{
    QByteArray dados = texto(QByteArray(69999, 'a'));
    dados += quadroV23("TPE1", texto("inside"));
    // Pads the TALB body to 80000 bytes, with the TPE1 frame starting at byte 70000.
    dados += QByteArray(80000 - dados.size(), 'b');
    Fixture::Pasta pasta;
    const TypeTagV2 r = ler(pasta.escrever("a.mp3", Fixture::tagV2(3, quadroV23("TALB", dados))));
    // The frame is cut at 70000 bytes, one encoding byte plus 69999 letters. Scanning resumes at
    // that point, inside the oversized frame, and finds TPE1 there.
    EXPECT_EQ(r.Album(), QString(69999, u'a'));
    EXPECT_EQ(r.Artist(), QStringLiteral("inside"));
}

TEST(TypeTagV2, FramesWithoutDataAreSkipped)
{
    // Zero and negative sizes, and an all-NUL identifier, move on by the header only.
    QByteArray quadros = QByteArray("TIT2", 4) + Fixture::be32(0) + QByteArray(2, '\0');
    // 0x80000005 has its top bit set, so as a signed 32-bit size it is negative.
    quadros += QByteArray("TALB", 4) + Fixture::be32(0x80000005u) + QByteArray(2, '\0');
    quadros += QByteArray(4, '\0') + Fixture::be32(3) + QByteArray(2, '\0');
    quadros += quadroV23("TPE1", texto("ok"));
    Fixture::Pasta pasta;
    const TypeTagV2 r = ler(pasta.escrever("a.mp3", Fixture::tagV2(3, quadros, 4)));
    EXPECT_EQ(r.Artist(), QStringLiteral("ok"));
}

TEST(TypeTagV2, GenreOverflowIsAnError)
{
    Fixture::Pasta pasta;
    // Both texts make ReadTag throw with numero 6 instead of reading as no genre.
    for (const char* genero : {"(99999)", "(&HFFFFFFFFFFFFFFFFFFFF)"}) {
        const QString c =
            pasta.escrever("a.mp3", Fixture::tagV2(3, quadroV23("TCON", texto(genero)), 4));
        try {
            ler(c);
            ADD_FAILURE() << genero;
        } catch (const Com::ErroCom& e) {
            EXPECT_EQ(e.numero, 6) << genero;
        }
    }
}

TEST(TypeTagV2, MissingFileIsAnErrorAndIsNotCreated)
{
    Fixture::Pasta pasta;
    const QString c = pasta.caminho("nao.mp3");
    // Both reading and writing throw for a missing path, and neither creates the file.
    EXPECT_THROW(ler(c), Com::ErroCom);
    EXPECT_THROW(exemplo().WriteTag(c), Com::ErroCom);
    EXPECT_FALSE(QFile::exists(c));
}

TEST(TypeTagV2, TagOfEmptyFieldsIsByteExact)
{
    TypeTagV2 t;
    t.setValid(true);
    t.setGenre(255);
    const QByteArray tag = t.montarTag();
    EXPECT_EQ(tag, tagVazia());
    // The size field uses seven bits per byte, so 0x01 then 0x19 is 128 + 25 = 153.
    EXPECT_EQ(tag.mid(6, 4), QByteArray("\x00\x00\x01\x19", 4)); // 142 + 11 = 153
}

TEST(TypeTagV2, GenreFrameText)
{
    // A genre with a name gets that name after "(n)". Other numbers, even -1 and 200, are written
    // as just "(n)".
    const std::pair<int, QByteArray> casos[] = {
        {17, "(17)Rock"}, {200, "(200)"}, {-1, "(-1)"}, {255, "(255)"}, {0, "(0)Blues"}};
    for (const auto& [genero, esperado] : casos) {
        TypeTagV2 t;
        t.setGenre(genero);
        QByteArray b;
        t.AddFrame(b, "TCON");
        EXPECT_EQ(b, quadroV23("TCON", texto(esperado))) << genero;
    }
    TypeTagV2 t;
    QByteArray b;
    // An unknown id still produces a text frame with an empty body.
    t.AddFrame(b, "XXXX");
    EXPECT_EQ(b, quadroV23("XXXX", texto("")));
}

TEST(TypeTagV2, WriteReplacesTheOldTagAndKeepsTheAudioExactly)
{
    Fixture::Pasta pasta;
    const QByteArray v1 = Fixture::blocoV1("T", "A", "B", "2000", "C", 1, 2);
    // The old tag holds pairs that look like frame starts: a UTF-16 mark and a JPEG.
    const QByteArray antiga = Fixture::tagV2(
        3,
        quadroV23("TIT2", QByteArray("\x01\xFF\xFEO\0l\0d\0", 9)) +
            quadroV23("APIC", QByteArray("\0image/jpeg\0\x03\0\xFF\xD8\xFF\xE0", 18)),
        64);
    // Five zero bytes sit between the old tag and the audio.
    const QString c = pasta.escrever("a.mp3", antiga + QByteArray(5, '\0') + audio + v1);
    const TypeTagV2 t = exemplo();
    ASSERT_TRUE(t.WriteTag(c));
    // Those five bytes are gone. The kept part starts at the audio, not at the end of the old
    // tag's stated size, and the ID3v1 block stays untouched.
    EXPECT_EQ(pasta.ler("a.mp3"), t.montarTag() + audio + v1);
    const TypeTagV2 r = ler(c);
    EXPECT_TRUE(r.Valid());
    EXPECT_EQ(r.Title(), QStringLiteral("Título"));
    // The track " 7 " comes back trimmed to "7".
    EXPECT_EQ(r.TrackNumber(), QStringLiteral("7"));
    EXPECT_EQ(r.Genre(), 17);
    EXPECT_EQ(r.Url(), QStringLiteral("http://x"));
    EXPECT_EQ(r.Comment(), QStringLiteral("Hello"));
    EXPECT_EQ(pasta.entradas(), QStringList{"a.mp3"});
}

TEST(TypeTagV2, WriteWithoutValidRemovesTheTag)
{
    Fixture::Pasta pasta;
    const QByteArray v1 = Fixture::blocoV1("T", "A", "B", "2000", "C", 1, 2);
    const QString c =
        pasta.escrever("a.mp3", Fixture::tagV2(3, quadroV23("TIT2", texto("x")), 10) + audio + v1);
    // A default object is invalid, so writing it removes the tag.
    ASSERT_TRUE(TypeTagV2().WriteTag(c));
    EXPECT_EQ(pasta.ler("a.mp3"), audio + v1);
    // Two tags in a row are both skipped.
    pasta.escrever("a.mp3", Fixture::tagV2(3, {}, 10) + Fixture::tagV2(2, {}, 3, "id3") + audio);
    // The second tag, version 2 with a lower-case marker, is removed as well.
    ASSERT_TRUE(TypeTagV2().WriteTag(c));
    EXPECT_EQ(pasta.ler("a.mp3"), audio);
}

TEST(TypeTagV2, RewriteRemovesOnlyItsOwnTemporariesOfRewritesThatDied)
{
    // The fake clock fixes "now" so that file ages in this test are exact.
    Com::RelogioFalso relogio(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
    Com::instalarRelogio(&relogio);
    struct Restaura
    {
        // Uninstalls the fake clock when the test ends, even if an ASSERT returns early.
        ~Restaura() { Com::instalarRelogio(nullptr); }
    } restaura;
    Fixture::Pasta pasta;
    const QString c = pasta.escrever("a.mp3", audio);
    struct Caso
    {
        const char* nome;
        int minutosAtras;
        bool fica;
    };
    // Only names of the form .a.mp3.~sonfeld~ plus exactly six letters or digits, for the file
    // being written, are removed, and only when old: 61 and 120 minutes go, 5 minutes stays. A
    // seventh character keeps the file.
    const Caso casos[] = {
        {".a.mp3.~sonfeld~Ab12Cd", 120, false}, // ours, of a rewrite killed two hours ago
        {".a.mp3.~sonfeld~zZ9yX8", 61, false},
        {".a.mp3.~sonfeld~Qw34Er", 5, true},    // may be a rewrite under way
        {".b.mp3.~sonfeld~Ab12Cd", 120, true},  // another file's
        {".a.mp3.~sonfeld~Ab12Cd7", 120, true}, // not a name of ours
        // A user's own files, however old and whatever their six last letters.
        {".a.mp3.backup", 120, true},
        {".a.mp3.ORIG01", 120, true},
        {".a.mp3.bak123", 120, true},
        {".a.mp3.Ab12Cd", 120, true},
        {".a.mp3.bkp-01", 120, true},
    };
    QStringList ficam{"a.mp3"};
    for (const Caso& k : casos) {
        QFile f(pasta.escrever(QString::fromLatin1(k.nome), QByteArray(100, 'x')));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Ages are set relative to the fake clock, not to the real time.
        ASSERT_TRUE(f.setFileTime(relogio.agora().addSecs(-60 * k.minutosAtras),
                                  QFileDevice::FileModificationTime));
        if (k.fica)
            ficam << QString::fromLatin1(k.nome);
    }
    ASSERT_TRUE(exemplo().WriteTag(c));
    QStringList entradas = pasta.entradas();
    entradas.sort();
    ficam.sort();
    EXPECT_EQ(entradas, ficam);
    EXPECT_TRUE(ler(c).Valid());
    EXPECT_EQ(pasta.ler(".a.mp3.backup"), QByteArray(100, 'x'));
}

TEST(TypeTagV2, TemporaryNameOfAVeryLongFileNameFitsInOneName)
{
    Fixture::Pasta pasta;
    const QString nome = QString(240, u'm') + QStringLiteral(".mp3"); // 244 bytes of 255
    const QString c = pasta.escrever(nome, audio);
    // 1 + 244 + 16 would make 261 bytes, so the template must shorten the file-name part to stay
    // within 255.
    const QString modelo = modeloTemporario(QFileInfo(c));
    EXPECT_TRUE(modelo.endsWith(QStringLiteral(".~sonfeld~XXXXXX")));
    EXPECT_LE(QFile::encodeName(QFileInfo(modelo).fileName()).size(), 255);
    ASSERT_TRUE(exemplo().WriteTag(c));
    EXPECT_TRUE(ler(c).Valid());
    EXPECT_EQ(pasta.entradas(), QStringList{nome});
}

TEST(TypeTagV2, NoAudioFrameLeavesTheFileAlone)
{
    Fixture::Pasta pasta;
    pasta.escrever("a.mp3.bkp", "mine");
    // Neither the 0xFF bytes in the title nor those after the tag form a frame the writer accepts.
    const QByteArray sem = Fixture::tagV2(3, quadroV23("TIT2", texto("\xFF\xFF")), 5) +
                           QByteArray("\0\xFF\0abc\xFF", 7);
    const QString c = pasta.escrever("a.mp3", sem);
    // WriteTag returns false and leaves the file, the user's .bkp and the folder listing as they
    // were.
    EXPECT_FALSE(exemplo().WriteTag(c));
    EXPECT_EQ(pasta.ler("a.mp3"), sem);
    EXPECT_EQ(pasta.ler("a.mp3.bkp"), QByteArray("mine"));
    EXPECT_EQ(pasta.entradas(), (QStringList{"a.mp3", "a.mp3.bkp"}));
}

TEST(TypeTagV2, BadGenreFailsBeforeTheFileIsTouched)
{
    Fixture::Pasta pasta;
    const QString c = pasta.escrever("a.mp3", audio);
    // The genre is checked even when the object is invalid and the write would only remove the
    // tag.
    for (bool valido : {true, false}) {
        TypeTagV2 t = exemplo();
        t.setValid(valido);
        t.setGenre(40000);
        try {
            t.WriteTag(c);
            FAIL();
        } catch (const Com::ErroCom& e) {
            EXPECT_EQ(e.numero, 6);
        }
    }
    EXPECT_EQ(pasta.ler("a.mp3"), audio);
    EXPECT_EQ(pasta.entradas(), QStringList{"a.mp3"});
}

namespace {

struct CasoContagem
{
    const char* nome;
    int modo;         // channel mode of the first frame
    // Offset of the marker inside the first frame; porVbri ignores it and uses 0.
    int offset;       // where the marker goes
    QByteArray marca; // "Xing" or "VBRI"
    // Flags word passed to porXing. Setting both low bits moves the byte count from 44 to 48.
    std::uint32_t flags;
    // 36 + 4 marker + 4 flags = 44; with the frame count first, 48; at offset 21, 33.
    int campo; // offset of the count that receives the length, -1 none
};

void PrintTo(const CasoContagem& c, std::ostream* os)
{
    *os << c.nome;
}

QByteArray primeiroQuadro(const CasoContagem& c)
{
    Fixture::Cabecalho h;
    h.modo = c.modo;
    QByteArray q = Fixture::quadro(h);
    // The marker may be in any case; the test also expects a case-blind match on the writer's
    // side.
    if (c.marca.toUpper() == "VBRI")
        Fixture::porVbri(q, 0, 0x01010101, 0x02020202, c.marca);
    else
        Fixture::porXing(q, c.offset, c.flags, 0x02020202, 0x01010101, c.marca);
    return q;
}

} // namespace

class ContagemVbr : public testing::TestWithParam<CasoContagem>
{
};

TEST_P(ContagemVbr, ByteCountReceivesTheNewLength)
{
    const CasoContagem& c = GetParam();
    Fixture::Pasta pasta;
    const QByteArray q = primeiroQuadro(c);
    const QString arq = pasta.escrever("a.mp3", Fixture::tagV2(3, {}, 100) + q + audio);
    const TypeTagV2 t = exemplo();
    ASSERT_TRUE(t.WriteTag(arq));
    const QByteArray tag = t.montarTag();
    QByteArray esperado = q;
    // The count, big-endian, becomes the size of the first frame plus the audio that follows it.
    if (c.campo >= 0)
        // The audio part only: neither the tag nor an ID3v1 block.
        esperado.replace(c.campo, 4, Fixture::be32(std::uint32_t(q.size() + audio.size())));
    // Everything else in the frame, including a misspelled or misplaced marker, must stay exactly
    // as it was.
    EXPECT_EQ(pasta.ler("a.mp3"), tag + esperado + audio) << c.nome;
}

// Test names are the case index, while PrintTo shows the case's name in failure messages.
INSTANTIATE_TEST_SUITE_P(
    TypeTagV2, ContagemVbr,
    testing::Values(CasoContagem{"MPEG-1 stereo Xing", 0, 36, "Xing", 3, 48},
                    CasoContagem{"MPEG-1 mono Xing", 3, 21, "XING", 3, 33},
                    CasoContagem{"bytes without frames", 0, 36, "xing", 2, 44},
                    CasoContagem{"frames only: no byte field", 0, 36, "Xing", 1, -1},
                    CasoContagem{"other letters", 0, 36, "Xinf", 3, -1},
                    CasoContagem{"Xing at the wrong offset", 0, 21, "Xing", 3, -1},
                    CasoContagem{"VBRI", 0, 36, "VBRI", 0, 46},
                    CasoContagem{"lower-case VBRI", 1, 36, "vbri", 0, 46}),
    [](const testing::TestParamInfo<CasoContagem>& i) { return std::to_string(i.index); });

TEST(TypeTagV2, WriteGoesThroughALinkToItsTarget)
{
    Fixture::Pasta pasta;
    const QString alvo = pasta.escrever("alvo.mp3", audio);
    const QString link = pasta.caminho("link.mp3");
    ASSERT_TRUE(QFile::link(alvo, link));
    ASSERT_TRUE(exemplo().WriteTag(link));
    // The link stays a link to the same target, and the target receives the new content.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), alvo);
    EXPECT_EQ(pasta.ler("alvo.mp3"), exemplo().montarTag() + audio);
}

TEST(TypeTagV2, Utf16CommentUrlAndVersion2Frames)
{
    // Description and text in UTF-16 each with their mark; the comment's language and the
    // URL behind the description are single-byte.
    const QByteArray comm = QByteArray("\x01"
                                       "eng"
                                       "\xFF\xFE"
                                       "d\0\0\0"
                                       "\xFE\xFF"
                                       "\0O\0l\0\xE1",
                                       18);
    // The URL after the UTF-16 description is single-byte, so 0xE9 reads as é.
    const QByteArray wxxx = QByteArray("\x01\xFF\xFE"
                                       "d\0\0\0"
                                       "http://x/\xE9",
                                       17);
    Fixture::Pasta pasta;
    TypeTagV2 r = ler(pasta.escrever(
        "a.mp3", Fixture::tagV2(3, quadroV23("COMM", comm) + quadroV23("WXXX", wxxx)) + audio));
    EXPECT_EQ(r.Comment(), QStringLiteral("Olá"));
    EXPECT_EQ(r.Url(), QStringLiteral("http://x/é"));

    // Version 2 frames decode UTF-16 the same way, and COM uses the same layout as COMM.
    r = ler(
        pasta.escrever("b.mp3", Fixture::tagV2(2, quadroV22("TT2", QByteArray("\x01\xFF\xFE\x0E\x01"
                                                                              "a\0",
                                                                              7)) +
                                                      quadroV22("COM", comm)) +
                                    audio));
    EXPECT_EQ(r.Title(), QStringLiteral("\u010Ea"));
    EXPECT_EQ(r.Comment(), QStringLiteral("Olá"));
}

TEST(TypeTagV2, TextsBeyondTheCodePageAreWrittenInUtf16)
{
    TypeTagV2 t = exemplo();
    t.setTitle(QStringLiteral("Dvořák"));
    t.setComment(QStringLiteral("Пётр"));
    t.setArtist(QStringLiteral("Canção €")); // the code page holds these: single bytes
    const QByteArray tag = t.montarTag();
    // Text the code page cannot hold is written as UTF-16 with a little-endian byte-order mark and
    // no terminator.
    EXPECT_TRUE(tag.contains(quadroV23("TIT2", QByteArray("\x01\xFF\xFE"
                                                          "D\0v\0o\0\x59\x01\xE1\0k\0",
                                                          15))));
    // € fits the code page as 0x80, so this frame stays single-byte.
    EXPECT_TRUE(tag.contains(quadroV23("TPE1", QByteArray("\0Can\xE7\xE3o \x80", 9))));
    // The comment frame has encoding 1, three zero language bytes, an empty description
    // (byte-order mark plus a two-byte terminator), then the text with its own mark.
    EXPECT_TRUE(tag.contains(quadroV23(
        "COMM", QByteArray("\x01\0\0\0\xFF\xFE\0\0\xFF\xFE\x1F\x04\x51\x04\x42\x04\x40\x04", 18))));

    Fixture::Pasta pasta;
    const QString arq = pasta.escrever("a.mp3", audio);
    ASSERT_TRUE(t.WriteTag(arq));
    const TypeTagV2 r = ler(arq);
    EXPECT_EQ(r.Title(), QStringLiteral("Dvořák"));
    EXPECT_EQ(r.Comment(), QStringLiteral("Пётр"));
    EXPECT_EQ(r.Artist(), QStringLiteral("Canção €"));
    EXPECT_EQ(r.Album(), t.Album());
}

TEST(TypeTagV2, ByteCountLeavesTheId3v1BlockOut)
{
    QByteArray q = Fixture::quadro(Fixture::Cabecalho{});
    Fixture::porXing(q, 36, 3, 100, 1);
    const QByteArray v1 = Fixture::blocoV1("t", "a", "b", "2000", "c", 1, 17);
    Fixture::Pasta pasta;
    const QString arq = pasta.escrever("a.mp3", Fixture::tagV2(3, {}, 50) + q + audio + v1);
    ASSERT_TRUE(exemplo().WriteTag(arq));
    const QByteArray depois = pasta.ler("a.mp3");
    // With both low flags set, the byte count lies 12 bytes past the marker: 4 marker, 4 flags and
    // 4 frame count.
    const qsizetype f = depois.indexOf("Xing");
    // The count is the frame plus the audio and leaves out the trailing ID3v1 block.
    EXPECT_EQ(depois.mid(f + 12, 4), Fixture::be32(std::uint32_t(q.size() + audio.size())));
    EXPECT_TRUE(depois.endsWith(v1));
}
