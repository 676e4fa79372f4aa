// The tag engine control: copies between the tag versions by mode, single values, genre list.
#include "Fixtures.h"

#include <Com/PropertyBag.h>
#include <Sonfeld/ucSonfeld.h>
#include <Testes/TestSupport.h>

#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Sonfeld;

namespace {

QByteArray audio()
{
    const QByteArray quadro = QByteArray("\xFF\xFB\x90\x64", 4) + QByteArray(413, '\x22');
    return quadro.repeated(4);
}

struct Arquivo
{
    Fixture::Pasta pasta;
    ucSonfeld motor;
    QString caminho;

    explicit Arquivo(const TypeTagV1& v1, const TypeTagV2& v2, const QString& nome = "a.mp3")
    {
        caminho = pasta.escrever(nome, audio());
        if (v2.Valid()) {
            EXPECT_TRUE(v2.WriteTag(caminho));
        }
        if (v1.Valid()) {
            EXPECT_TRUE(v1.WriteTag(caminho));
        }
    }
};

TypeTagV1 v1(const QString& titulo, const QString& artista, qint16 faixa, int genero = 8)
{
    TypeTagV1 t;
    t.setValid(true);
    t.setTitle(titulo);
    t.setArtist(artista);
    t.setAlbum("B1");
    t.setYear("1999");
    t.setTrackNumber(faixa);
    t.setGenre(genero);
    return t;
}

TypeTagV2 v2(const QString& titulo, const QString& artista, const QString& faixa)
{
    TypeTagV2 t;
    t.setValid(true);
    t.setTitle(titulo);
    t.setArtist(artista);
    t.setTrackNumber(faixa);
    t.setCompositeur("Comp");
    t.setComment("C2");
    t.setGenre(17);
    return t;
}

struct CasoV1ParaV2
{
    int modo;
    const char* titulo;
    const char* compositor;
    const char* comentario;
};

class CopiaV1ParaV2 : public ::testing::TestWithParam<CasoV1ParaV2>
{
};

// The ID3v1 tag has no title and no comment: a copy of "those with a value" keeps them.
TEST_P(CopiaV1ParaV2, ModeDecidesStartAndFields)
{
    const CasoV1ParaV2 c = GetParam();
    Arquivo a(v1("", "A1", 0), v2("T2", "A2", "5"));
    ASSERT_TRUE(a.motor.CopyV1ToV2(a.caminho, c.modo));
    const TypeTagV2 r = a.motor.GetTagV2(a.caminho);
    EXPECT_TRUE(r.Valid());
    EXPECT_EQ(r.Title(), c.titulo);
    EXPECT_EQ(r.Artist(), "A1");
    EXPECT_EQ(r.Album(), "B1");
    EXPECT_EQ(r.Compositeur(), c.compositor);
    EXPECT_EQ(r.Comment(), c.comentario);
    EXPECT_EQ(r.TrackNumber(), "0"); // a number's text is never empty
    EXPECT_EQ(r.Genre(), 8);
}

INSTANTIATE_TEST_SUITE_P(
    Modos, CopiaV1ParaV2,
    ::testing::Values(CasoV1ParaV2{0, "", "", ""}, CasoV1ParaV2{1, "T2", "", "C2"},
                      CasoV1ParaV2{2, "", "Comp", ""}, CasoV1ParaV2{3, "T2", "Comp", "C2"},
                      CasoV1ParaV2{7, "T2", "Comp", "C2"}, CasoV1ParaV2{-1, "", "", ""},
                      CasoV1ParaV2{-2, "", "", ""}));

struct CasoV2ParaV1
{
    int modo;
    const char* faixaV2;
    const char* titulo;
    int faixa;
};

class CopiaV2ParaV1 : public ::testing::TestWithParam<CasoV2ParaV1>
{
};

// The ID3v2 tag has no title; the ID3v1 tag has title T1 and track 4.
TEST_P(CopiaV2ParaV1, ModeDecidesStartAndFields)
{
    const CasoV2ParaV1 c = GetParam();
    Arquivo a(v1("T1", "A1", 4), v2("", "A2", c.faixaV2));
    ASSERT_TRUE(a.motor.CopyV2ToV1(a.caminho, c.modo));
    const TypeTagV1 r = a.motor.GetTagV1(a.caminho);
    EXPECT_EQ(r.Title(), c.titulo);
    EXPECT_EQ(r.Artist(), "A2");
    EXPECT_EQ(r.TrackNumber(), c.faixa);
    EXPECT_EQ(r.Genre(), 17);
}

INSTANTIATE_TEST_SUITE_P(Modos, CopiaV2ParaV1,
                         ::testing::Values(CasoV2ParaV1{0, "7/12", "", 7},
                                           CasoV2ParaV1{1, "7/12", "T1", 7},
                                           CasoV2ParaV1{2, "7/12", "T1", 7},
                                           CasoV2ParaV1{1, "", "T1", 4}, CasoV2ParaV1{0, "", "", 0},
                                           CasoV2ParaV1{-1, "2.5", "", 2},
                                           CasoV2ParaV1{5, "x", "T1", 0}));

// A tag without a genre gives the other tag none either, whatever tag the copy starts from.
TEST(ucSonfeld, CopyOfATagWithoutGenreWritesNoGenre)
{
    for (const int modo : {-3, -2, -1, 0, 1, 2, 3}) {
        Arquivo de1(v1("T1", "A1", 1, 255), v2("T2", "A2", "2"));
        TypeTagV2 semGenero = v2("T2", "A2", "2");
        semGenero.setGenre(255);
        Arquivo de2(TypeTagV1(), semGenero);
        ASSERT_TRUE(de1.motor.CopyV1ToV2(de1.caminho, modo)) << modo;
        ASSERT_TRUE(de2.motor.CopyV2ToV1(de2.caminho, modo)) << modo;
        const int esperadoV2 = modo >= 1 && modo % 2 == 1 ? 17 : 255; // kept from the file
        EXPECT_EQ(de1.motor.GetTagV2(de1.caminho).Genre(), esperadoV2) << modo;
        EXPECT_EQ(de2.motor.GetTagV1(de2.caminho).Genre(), 255) << modo;
        EXPECT_EQ(static_cast<unsigned char>(de2.pasta.ler("a.mp3").back()), 255) << modo;
    }
}

TEST(ucSonfeld, CopiesNeedAnMp3NameAndASourceTag)
{
    for (const char* nome : {"a.Mp3", "b.MP3"}) {
        Arquivo a(v1("T1", "A1", 1), v2("T2", "A2", "2"), nome);
        EXPECT_TRUE(a.motor.CopyV1ToV2(a.caminho)) << nome;
    }
    for (const char* nome : {"a.mp3 ", "a.txt"}) {
        Arquivo a(v1("T1", "A1", 1), v2("T2", "A2", "2"), nome);
        const QByteArray antes = a.pasta.ler(nome);
        EXPECT_FALSE(a.motor.CopyV1ToV2(a.caminho)) << nome;
        EXPECT_FALSE(a.motor.CopyV2ToV1(a.caminho)) << nome;
        EXPECT_EQ(a.pasta.ler(nome), antes) << nome;
    }
    Arquivo soV2(TypeTagV1(), v2("T2", "A2", "2"));
    const QByteArray antes = soV2.pasta.ler("a.mp3");
    EXPECT_FALSE(soV2.motor.CopyV1ToV2(soV2.caminho));
    EXPECT_EQ(soV2.pasta.ler("a.mp3"), antes);
}

struct CasoUmValor
{
    int info;
    int versao;
    int tipo; // QMetaType id; 0 for Empty
};

class UmValor : public ::testing::TestWithParam<CasoUmValor>
{
};

TEST_P(UmValor, VariantTypeOfEachValue)
{
    Arquivo a(v1("T1", "A1", 3), v2("T2", "A2", "7/12"));
    const CasoUmValor c = GetParam();
    const QVariant v = a.motor.GetOneTag(c.info, a.caminho, c.versao);
    if (c.tipo == 0)
        EXPECT_FALSE(v.isValid());
    else
        EXPECT_EQ(v.typeId(), c.tipo) << v.typeName();
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, UmValor,
    ::testing::Values(CasoUmValor{0, 0, QMetaType::Bool}, CasoUmValor{0, 2, QMetaType::Bool},
                      CasoUmValor{0, 3, 0}, CasoUmValor{1, 0, QMetaType::QString},
                      CasoUmValor{1, 2, 0}, CasoUmValor{3, 0, QMetaType::Short},
                      CasoUmValor{3, 1, QMetaType::QString}, CasoUmValor{5, 0, QMetaType::Int},
                      CasoUmValor{5, 1, QMetaType::Int}, CasoUmValor{6, 0, QMetaType::QString},
                      CasoUmValor{8, 0, QMetaType::QString}, CasoUmValor{8, 2, QMetaType::Bool},
                      CasoUmValor{9, 1, QMetaType::QString}, CasoUmValor{9, 2, QMetaType::Bool},
                      CasoUmValor{10, 5, QMetaType::QString}, CasoUmValor{13, 0, QMetaType::Int},
                      CasoUmValor{15, 0, QMetaType::Int}, CasoUmValor{16, 0, QMetaType::QString},
                      CasoUmValor{18, 0, QMetaType::Bool}, CasoUmValor{19, 0, QMetaType::Short},
                      CasoUmValor{20, 0, QMetaType::Int}, CasoUmValor{22, 0, QMetaType::Int},
                      CasoUmValor{26, 0, QMetaType::QString}, CasoUmValor{27, 0, 0},
                      CasoUmValor{40, 0, 0}, CasoUmValor{-1, 0, 0}));

TEST(ucSonfeld, OneValueReadsTheFileEveryTime)
{
    Arquivo a(v1("T1", "A1", 3), v2("T2", "A2", "7/12"));
    EXPECT_EQ(a.motor.GetOneTag(3, a.caminho).value<qint16>(), 3);
    EXPECT_EQ(a.motor.GetOneTag(3, a.caminho, 1).toString(), "7/12");
    EXPECT_EQ(a.motor.GetOneTag(10, a.caminho).toString(), "Comp");
    EXPECT_TRUE(a.motor.ClearTagV2(a.caminho));
    EXPECT_EQ(a.motor.GetOneTag(10, a.caminho).toString(), "");
    EXPECT_FALSE(a.motor.GetOneTag(0, a.caminho, 1).toBool());
    EXPECT_TRUE(a.motor.GetOneTag(0, a.caminho, 0).toBool());
}

TEST(ucSonfeld, GenreListRunsFromTheEmptyEntryToSynthPop)
{
    ucSonfeld motor;
    QVariant tableau;
    motor.GetenumMP3Genre(tableau);
    const QVariantList lista = tableau.toList();
    ASSERT_EQ(lista.size(), 149);
    EXPECT_EQ(lista[0].toString(), "");
    EXPECT_EQ(lista[1].toString(), "Blues");
    EXPECT_EQ(lista[1 + 64].toString(), "Native US");
    EXPECT_EQ(lista[148].toString(), "SynthPop");
}

TEST(ucSonfeld, AdvancedPersistsOnlyWhenOffAndTheControlKeepsItsSize)
{
    ucSonfeld motor;
    EXPECT_TRUE(motor.Advanced());
    Com::PropertyBag bag;
    motor.WriteProperties(bag);
    EXPECT_TRUE(bag.paraMapa().isEmpty());
    QSignalSpy aviso(&motor, &ucSonfeld::PropertyChanged);
    motor.setAdvanced(false);
    ASSERT_EQ(aviso.size(), 1);
    EXPECT_EQ(aviso[0][0].toString(), "Advanced");
    motor.WriteProperties(bag);
    ucSonfeld outro;
    outro.ReadProperties(bag);
    EXPECT_FALSE(outro.Advanced());

    const QSize lado = motor.size();
    EXPECT_EQ(lado, QSize(32, 32)); // 480 twips
    motor.resize(200, 90);
    EXPECT_EQ(motor.size(), lado);
}

TEST(ucSonfeld, EditorFormIgnoresNamesNotEndingInMp3)
{
    ucSonfeld motor;
    Fixture::Pasta pasta;
    const QString texto = pasta.escrever("a.txt", audio());
    motor.TagEditorForm(texto); // returns at once: nothing is shown
    motor.TagEditorForm(pasta.caminho("a.mp3 "));
    SUCCEED();
}

TEST(ucSonfeld, ClearAllRemovesBothTagsAndReportsBoth)
{
    Arquivo a(v1("T1", "A1", 3), v2("T2", "A2", "1"));
    EXPECT_TRUE(a.motor.ClearAllTags(a.caminho));
    const TagType t = a.motor.GetAllTags(a.caminho);
    EXPECT_FALSE(t.TagV1.Valid());
    EXPECT_FALSE(t.TagV2.Valid());
    EXPECT_EQ(a.pasta.ler("a.mp3"), audio());
}

} // namespace
