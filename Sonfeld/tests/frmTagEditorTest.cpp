// The tag editor window, offscreen: showing, saving, copying, deleting and filing a file.
#include "Fixtures.h"

#include <Clavet/CommandButton.h>
#include <Sonfeld/Generos.h>
#include <Sonfeld/RegrasEditorTag.h>
#include <Sonfeld/Sonfeld.h>
#include <Sonfeld/TypeTagMpeg.h>
#include <Sonfeld/frmTagEditor.h>
#include <Sonfeld/ucSonfeld.h>
#include <Testes/TestSupport.h>
#include <Utilvar/DialogosRoteiro.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Sonfeld;
using Utilvar::DialogosRoteiro;
using Utilvar::Resposta;

namespace {

QByteArray audio()
{
    const QByteArray quadro = QByteArray("\xFF\xFB\x90\x64", 4) + QByteArray(413, '\x22');
    return quadro.repeated(4);
}

TypeTagV2 tagV2(const QString& titulo, const QString& faixa)
{
    TypeTagV2 t;
    t.setValid(true);
    t.setTitle(titulo);
    t.setArtist("AC/DC");
    t.setAlbum("Back in Black");
    t.setTrackNumber(faixa);
    t.setYear("1980");
    t.setGenre(17);
    t.setComment("Linha um");
    t.setCompositeur("Young");
    return t;
}

TypeTagV1 tagV1(qint16 faixa)
{
    TypeTagV1 t;
    t.setValid(true);
    t.setTitle("Um");
    t.setArtist("Dois");
    t.setTrackNumber(faixa);
    t.setGenre(255);
    return t;
}

class EditorTag : public ::testing::Test
{
protected:
    EditorTag() : d(DialogosRoteiro::instalarNovo()) {}
    ~EditorTag() override { Utilvar::Dialogos::instalar(nullptr); }

    QString arquivo(const TypeTagV1& v1, const TypeTagV2& v2, const QString& nome = "faixa.mp3")
    {
        const QString c = pasta.escrever(nome, audio());
        if (v2.Valid()) {
            EXPECT_TRUE(v2.WriteTag(c));
        }
        if (v1.Valid()) {
            EXPECT_TRUE(v1.WriteTag(c));
        }
        return c;
    }

    // Presses a button from the keyboard, as a user without a mouse does.
    void teclar(Clavet::CommandButton* botao)
    {
        botao->setFocus();
        QTest::keyClick(botao, Qt::Key_Space);
    }

    DialogosRoteiro& d;
    Fixture::Pasta pasta;
    frmTagEditor janela;
};

TEST_F(EditorTag, FileWithOnlyV2KeepsItsBytesOnOk)
{
    const QString c = arquivo(TypeTagV1(), tagV2("Hells Bells", "6"));
    const QByteArray antes = pasta.ler("faixa.mp3");
    janela.ShowFile(c);
    EXPECT_TRUE(janela.chkv2->isChecked());
    EXPECT_FALSE(janela.chkv1->isChecked());
    EXPECT_FALSE(janela.txtv1Title->isEnabled());
    EXPECT_EQ(janela.txtv1Title->text(), "");
    EXPECT_FALSE(janela.cmdCopyFrom->Enabled());
    EXPECT_TRUE(janela.cmdCopyTo->Enabled());
    EXPECT_EQ(janela.txtv2Title->text(), "Hells Bells");
    EXPECT_EQ(janela.cmbv2Genre->currentText(), "Rock");
    EXPECT_EQ(janela.txtv2Comment->toPlainText(), "Linha um");

    d.responderMensagem(Resposta::Ok);
    teclar(janela.cmdUpdate);
    EXPECT_EQ(d.textosMensagens(), QStringList{"TAG's atualizadas com sucesso"});
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(pasta.ler("faixa.mp3"), antes);
}

TEST_F(EditorTag, UnreadableV2TagIsRemovedOnlyWhenTheUserSaysSo)
{
    const QByteArray v24 = Fixture::tagV2(4,
                                          Fixture::quadroV23("TIT2", QByteArray("\x03"
                                                                                "Cancao",
                                                                                7)),
                                          20) +
                           audio();
    const QString c = pasta.escrever("v24.mp3", v24);
    janela.ShowFile(c);
    ASSERT_FALSE(janela.chkv2->isChecked());

    d.responderMensagem(Resposta::Nao); // keep the tag
    d.responderMensagem(Resposta::Ok);  // saved
    emit janela.cmdUpdate->Click();
    EXPECT_EQ(d.chamadas().first().icone, Utilvar::Icone::Pergunta);
    EXPECT_EQ(pasta.ler("v24.mp3"), v24);

    d.responderMensagem(Resposta::Sim);
    d.responderMensagem(Resposta::Ok);
    emit janela.cmdUpdate->Click();
    EXPECT_EQ(pasta.ler("v24.mp3"), audio());
}

TEST_F(EditorTag, ClearingV2AndSavingRemovesTheTag)
{
    const QString c = arquivo(tagV1(0), tagV2("T", "3/12"));
    janela.ShowFile(c);
    EXPECT_EQ(janela.txtv1Track->text(), "0");
    EXPECT_EQ(janela.txtv2Track->text(), "3/12");
    QTest::mouseClick(janela.chkv2, Qt::LeftButton);
    EXPECT_FALSE(janela.txtv2Title->isEnabled());
    EXPECT_FALSE(janela.cmdCopyTo->Enabled());
    d.responderMensagem(Resposta::Ok);
    emit janela.cmdUpdate->Click();
    ucSonfeld motor;
    EXPECT_FALSE(motor.GetTagV2(c).Valid());
    EXPECT_EQ(motor.GetTagV1(c).TrackNumber(), 0);
    EXPECT_EQ(motor.GetTagV1(c).Title(), "Um");
}

TEST_F(EditorTag, EditedTagsAreWrittenWithTheirTrackRules)
{
    const QString c = arquivo(tagV1(9), tagV2("T", "3/12"));
    janela.ShowFile(c);
    janela.txtv1Title->setText("Novo título");
    janela.cmbv1Genre->setCurrentIndex(1 + 8);
    janela.txtv2Comment->setPlainText("Outro");
    janela.cmbv2Genre->setCurrentIndex(0);
    d.responderMensagem(Resposta::Ok);
    emit janela.cmdUpdate->Click();
    ucSonfeld motor;
    const TagType t = motor.GetAllTags(c);
    EXPECT_EQ(t.TagV2.TrackNumber(), "3");
    EXPECT_EQ(t.TagV2.Comment(), "Outro");
    EXPECT_EQ(t.TagV2.Genre(), 255);
    EXPECT_EQ(t.TagV2.Compositeur(), "Young");
    EXPECT_EQ(t.TagV1.Title(), "Novo título");
    EXPECT_EQ(t.TagV1.TrackNumber(), 9);
    EXPECT_EQ(t.TagV1.Genre(), 8);
}

TEST_F(EditorTag, FailedSaveKeepsTheWindowOpenWithTheEntries)
{
    const QString c = arquivo(tagV1(1), tagV2("T", "1"));
    janela.ShowFile(c);
    janela.txtv1Track->setText("999"); // beyond the ID3v1 field
    d.responderMensagem(Resposta::Ok);
    emit janela.cmdUpdate->Click();
    ASSERT_EQ(d.chamadas().size(), 1);
    EXPECT_EQ(d.chamadas()[0].texto, "As TAG's não puderem ser atualizadas");
    EXPECT_EQ(d.chamadas()[0].titulo, "#0");
    EXPECT_NE(janela.result(), QDialog::Accepted);
    EXPECT_EQ(janela.txtv1Track->text(), "999");
}

TEST_F(EditorTag, UndoShowsOnlyTheTagsTheFileHoldsAndGenreBoxesStayWhole)
{
    const QString c = arquivo(TypeTagV1(), tagV2("T", "1"));
    janela.ShowFile(c);
    QTest::mouseClick(janela.chkv1, Qt::LeftButton);
    EXPECT_TRUE(janela.txtv1Title->isEnabled());
    EXPECT_TRUE(janela.cmdCopyFrom->Enabled());
    janela.txtv1Title->setText("digitado");
    janela.txtv2Title->setText("mudado");
    emit janela.cmdUndo->Click();
    emit janela.cmdUndo->Click();
    EXPECT_TRUE(janela.chkv1->isChecked());
    EXPECT_EQ(janela.txtv1Title->text(), "digitado");
    EXPECT_EQ(janela.txtv2Title->text(), "T");
    EXPECT_EQ(janela.cmbv1Genre->count(), 149);
    EXPECT_EQ(janela.cmbv2Genre->count(), 149);

    QFile::remove(c);
    d.responderMensagem(Resposta::Ok);
    emit janela.cmdUndo->Click(); // a vanished file is reported, not fatal
    EXPECT_TRUE(d.chamadas().last().titulo.startsWith("#"));
}

TEST_F(EditorTag, CopyButtonsMoveTheFieldsWithoutWriting)
{
    const QString c = arquivo(tagV1(4), TypeTagV2());
    const QByteArray antes = pasta.ler("faixa.mp3");
    janela.ShowFile(c);
    janela.cmbv1Genre->setCurrentIndex(1 + 17);
    teclar(janela.cmdCopyFrom);
    EXPECT_TRUE(janela.chkv2->isChecked());
    EXPECT_TRUE(janela.txtv2Title->isEnabled());
    EXPECT_EQ(janela.txtv2Title->text(), "Um");
    EXPECT_EQ(janela.txtv2Track->text(), "4");
    EXPECT_EQ(janela.cmbv2Genre->currentText(), "Rock");
    janela.txtv2Artist->setText("Outro artista");
    janela.txtv2Comment->setPlainText("c2");
    emit janela.cmdCopyTo->Click();
    EXPECT_EQ(janela.txtv1Artist->text(), "Outro artista");
    EXPECT_EQ(janela.txtv1Comment->text(), "c2");
    EXPECT_EQ(pasta.ler("faixa.mp3"), antes);
}

TEST_F(EditorTag, DeleteAsksFirstAndKeepsTheWindowOpen)
{
    const QString c = arquivo(tagV1(1), TypeTagV2());
    janela.ShowFile(c);
    d.responderMensagem(Resposta::Nao);
    emit janela.cmdExcluirArq->Click();
    EXPECT_EQ(d.chamadas()[0].texto, "Excluir o arquivo " + c);
    EXPECT_EQ(d.chamadas()[0].titulo, "Excluir?");
    EXPECT_TRUE(QFileInfo::exists(c));
    d.responderMensagem(Resposta::Sim);
    emit janela.cmdExcluirArq->Click();
    EXPECT_FALSE(QFileInfo::exists(c));
    EXPECT_EQ(janela.txtv1Title->text(), "Um");
    d.responderMensagem(Resposta::Sim);
    d.responderMensagem(Resposta::Ok);
    emit janela.cmdExcluirArq->Click();
    EXPECT_TRUE(
        d.chamadas().last().texto.startsWith("Não foi possível excluir o arquivo.\r\nERRO: "));
    EXPECT_EQ(d.chamadas().last().titulo, "#53");
}

TEST_F(EditorTag, CatalogarMovesTheFileIntoTheBaseFolder)
{
    const QString c = arquivo(tagV1(6), tagV2("Hells Bells", "6"), "qualquer.mp3");
    const QString base = pasta.caminho("Acervo");
    Sonfeld::Sonfeld::setDirBase(base);
    Sonfeld::Sonfeld::setStringFormat("*a\\*b\\*# - *t*.");
    janela.ShowFile(c);
    janela.txtv2Title->setText("Hells Bells (ao vivo)");
    d.responderMensagem(Resposta::Ok);
    teclar(janela.cmdCatalogar);
    const QString destino = base + "/AC-DC/Back in Black/06 - Hells Bells ao vivo.mp3";
    ASSERT_EQ(d.chamadas().size(), 1);
    EXPECT_EQ(d.chamadas()[0].texto, "Arquivo catalogado com sucesso.\r\n" + destino);
    EXPECT_TRUE(QFileInfo(destino).isFile());
    EXPECT_FALSE(QFileInfo::exists(c));
    EXPECT_EQ(janela.txtFileName->text(), destino);
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    Sonfeld::Sonfeld::setDirBase(QString());
    Sonfeld::Sonfeld::setStringFormat(QString());
}

TEST_F(EditorTag, CatalogarFailureShowsTheCopyTextAndStaysOpen)
{
    const QString c = arquivo(tagV1(6), tagV2("Hells Bells", "6"));
    // A file where the base folder should be: no folder can be made under it.
    const QString base = pasta.escrever("bloqueio", "x");
    Sonfeld::Sonfeld::setDirBase(base);
    Sonfeld::Sonfeld::setStringFormat("*a/*t*.");
    janela.ShowFile(c);
    d.responderMensagem(Resposta::Ok);
    emit janela.cmdCatalogar->Click();
    ASSERT_EQ(d.chamadas().size(), 1);
    EXPECT_TRUE(d.chamadas()[0].texto.startsWith("Erro ao tentar catalogar o arquivo\r\n"));
    EXPECT_EQ(d.chamadas()[0].titulo, "ERRO!");
    EXPECT_TRUE(QFileInfo(c).isFile());
    EXPECT_NE(janela.result(), QDialog::Accepted);
    Sonfeld::Sonfeld::setDirBase(QString());
    Sonfeld::Sonfeld::setStringFormat(QString());
}

TEST(EditorTagTexto, MpegTextLinesAndSizeTabs)
{
    TypeTagMpeg m;
    m.setTaille(999999);
    m.setEntetePos(10);
    m.setDuree(3);
    m.setMpeg("1");
    m.setLayer("3");
    m.setBitRate(128);
    m.setVbr("Xing");
    m.setFrames(115);
    m.setFrequence(44100);
    m.setMode("Joint Stereo");
    m.setModeExt("MS");
    m.setPadded(true);
    m.setEmphasis("None");
    EXPECT_EQ(RegrasEditorTag::textoMpeg(m), "Size: 999999 bytes\t\tPadded:Sim\r\n"
                                             "Header found at: 10 bytes\tPriateBit:Não\r\n"
                                             "Lenght: 3 seconds\r\n"
                                             "MPEG 1 layer 3\r\n"
                                             "128kbit (Xing), 115 frames\r\n"
                                             "Freq: 44100Hz \r\n"
                                             "Joint Stereo (MS)\r\n"
                                             "CRCs: Não\r\n"
                                             "Copyrighted: Não\r\n"
                                             "Original: Não\r\n"
                                             "Emphasis: None");
    m.setTaille(1000000);
    m.setVbr("");
    m.setModeExt("");
    const QStringList linhas = RegrasEditorTag::textoMpeg(m).split("\r\n");
    EXPECT_EQ(linhas[0], "Size: 1000000 bytes\tPadded:Sim");
    EXPECT_EQ(linhas[4], "128kbit, 115 frames");
    EXPECT_EQ(linhas[6], "Joint Stereo");
}

TEST(EditorTagTexto, TrackTexts)
{
    const std::tuple<const char*, int, const char*> casos[] = {
        {"3/12", 3, "3"}, {"", 0, "0"}, {"x", 0, "0"}, {"2.5", 2, "2,5"}, {" 7", 7, "7"}};
    for (auto [texto, v1, v2] : casos) {
        EXPECT_EQ(RegrasEditorTag::faixaV1(texto), v1) << texto;
        EXPECT_EQ(RegrasEditorTag::faixaV2(texto), v2) << texto;
    }
}

// The public class opens the thread's window modally; Esc closes it and the next opening
// starts from the design state.
TEST_F(EditorTag, TagEditOpensTheWindowModallyAndEscClosesIt)
{
    const QString c = arquivo(tagV1(2), tagV2("T", "1"));
    Sonfeld::Sonfeld s;
    s.setFileName(c);
    frmTagEditor& unica = frmTagEditor::daThread();
    bool visto = false;
    QTimer::singleShot(0, &unica, [&] {
        visto = unica.isVisible() && unica.isModal() &&
                unica.windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
                unica.txtFileName->text() == c && unica.chkv1->isChecked();
        QTest::keyClick(&unica, Qt::Key_Escape);
    });
    s.fTagEdit();
    EXPECT_TRUE(visto);
    EXPECT_FALSE(unica.isVisible());
    EXPECT_EQ(unica.txtFileName->text(), "");
    EXPECT_FALSE(unica.chkv1->isChecked());
    EXPECT_FALSE(unica.txtv1Title->isEnabled());
}

} // namespace

namespace {

TEST(EditorTagAbertura, MissingFileFailsToTheHostWithoutCreatingIt)
{
    Fixture::Pasta pasta;
    Sonfeld::Sonfeld s;
    s.setFileName(pasta.caminho("nada.mp3"));
    EXPECT_EQ(Teste::numeroErro([&] { s.fTagEdit(); }), 53);
    EXPECT_FALSE(QFileInfo::exists(pasta.caminho("nada.mp3")));
    EXPECT_FALSE(frmTagEditor::daThread().isVisible());
    EXPECT_EQ(frmTagEditor::daThread().txtFileName->text(), "");
}

} // namespace

namespace {

// The window finds genre entries by their text: the empty entry is "no genre" (255), a
// text the list lacks is 148, the last name sits beyond the searched positions.
TEST(EditorTagTexto, GenreBoxPositionsAndNumbers)
{
    QStringList lista{QString()};
    lista.append(tabelaGeneros());
    const RegrasEditorTag r(lista);
    const std::pair<int, int> paraPosicao[] = {{255, 0},   {-1, 0},    {0, 1},  {17, 18},
                                               {146, 147}, {147, 148}, {200, 0}};
    for (auto [genero, posicao] : paraPosicao)
        EXPECT_EQ(r.GenreToListIndex(genero, lista), posicao) << genero;
    const std::tuple<int, const char*, int> paraGenero[] = {
        {0, "", 255}, {18, "Rock", 17}, {148, "SynthPop", 147}, {5, "Não existe", 148}};
    for (auto [posicao, texto, genero] : paraGenero)
        EXPECT_EQ(r.ListIndexToGenre(posicao, QString::fromUtf8(texto)), genero) << texto;
}

} // namespace
