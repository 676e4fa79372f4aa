/*
 * Google Test cases for the skin library: FolhaSkin's errors, path rewriting and colour reading on
 * temporary folders; the Tegmor control's loading, failure, LoadSkinTxt, AutoLoad and caption; the
 * default skin from the source tree drawn on real windows and buttons; and BarraTitulo's flags,
 * geometry and dragging. Helpers write files, locate the default skin and apply it the way the
 * form loader does, reusing a window's existing control.
 */
#include <Tegmor/BarraTitulo.h>
#include <Tegmor/FolhaSkin.h>
#include <Tegmor/MyButton.h>
#include <Tegmor/Tegmor.h>

#include <Com/ErroCom.h>
#include <Testes/Aparencia.h>
#include <Testes/TestSupport.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using Tegmor::FolhaSkin;

namespace {

// Most of the program's windows: a plain widget of their own class.
class JanelaComum : public QWidget
{
    Q_OBJECT
};

// ASSERT_TRUE in a void helper only leaves the helper; the calling test carries on with the file
// unwritten.
void escrever(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

QString pastaSkinPadrao()
{
    return Teste::pastaFontes() + QStringLiteral("/Skins/Default");
}

// The number of the ErroCom that ler throws, checking its origin and description on the way; 0
// when nothing is thrown.
std::int32_t numeroDoErro(const QString& pasta)
{
    try {
        FolhaSkin::ler(pasta);
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.origem, QStringLiteral("Tegmor"));
        EXPECT_FALSE(e.descricao.isEmpty());
        return e.numero;
    }
    return 0;
}

} // namespace

TEST(FolhaSkin, PastaSemSkinUtilizavelLevantaErro)
{
    QTemporaryDir dir;
    // vazia has no skin.qss and embranco has one of whitespace only: both give SkinAusente, one by
    // the open failing and the other by the trimmed check.
    const QString vazia = dir.filePath("vazia");
    QDir().mkpath(vazia);
    const QString emBranco = dir.filePath("embranco");
    QDir().mkpath(emBranco);
    escrever(emBranco + "/skin.qss", "  \n\t");

    EXPECT_EQ(numeroDoErro(dir.filePath("nao_existe")), Tegmor::ErrosSkin::PastaInexistente);
    // An empty path fails the blank check before any file lookup.
    EXPECT_EQ(numeroDoErro(QString()), Tegmor::ErrosSkin::PastaInexistente);
    EXPECT_EQ(numeroDoErro(vazia), Tegmor::ErrosSkin::SkinAusente);
    EXPECT_EQ(numeroDoErro(emBranco), Tegmor::ErrosSkin::SkinAusente);
}

TEST(FolhaSkin, CaminhosDasFigurasApontamParaAPasta)
{
    struct Caso
    {
        const char* entrada;
        const char* esperado;
    };
    // Unquoted, single-quoted and spaced double-quoted paths get the base; root and resource paths
    // stay verbatim; a rule without url and two urls in one line check the copying between
    // matches.
    const Caso casos[] = {
        {"a { border-image: url(b.png) 4 4 4 4; }",
         "a { border-image: url(\"/s/k/b.png\") 4 4 4 4; }"},
        {"a { image: url('sub/c.png'); }", "a { image: url(\"/s/k/sub/c.png\"); }"},
        {"a { image: url( \"d e.png\" ); }", "a { image: url(\"/s/k/d e.png\"); }"},
        {"a { image: url(/abs/x.png); }", "a { image: url(/abs/x.png); }"},
        {"a { image: url(:/rec/x.png); }", "a { image: url(:/rec/x.png); }"},
        {"a { color: red; }", "a { color: red; }"},
        {"url(a.png) url(b.png)", "url(\"/s/k/a.png\") url(\"/s/k/b.png\")"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FolhaSkin::resolverCaminhos(QString::fromUtf8(c.entrada), "/s/k"),
                  QString::fromUtf8(c.esperado))
            << c.entrada;
}

TEST(FolhaSkin, CorDeFundoDeclarada)
{
    // The expected value holds the hex digits' bytes in reverse order: #102030 gives 0x302010.
    EXPECT_EQ(FolhaSkin::lerCorFundo("/* BackColor: #102030 */"), Com::CorOle(0x302010));
    EXPECT_EQ(FolhaSkin::lerCorFundo("/*backcolor:#FFFFFF*/"), std::nullopt); // case matters
    // A colour in an ordinary rule is not the declaration.
    EXPECT_EQ(FolhaSkin::lerCorFundo("QDialog { background: #123456; }"), std::nullopt);
}

TEST(Tegmor, LoadSkinAplicaAFolhaEACorNaJanela)
{
    QTemporaryDir dir;
    escrever(dir.filePath("skin.qss"),
             "/* BackColor: #E3E9F0 */\nQDialog { background-image: url(f.png); }");
    QDialog janela;
    // The window is the control's parent and deletes it; de finds it as the direct child named
    // Tegmor.
    auto* skin = new Tegmor::Tegmor(&janela);
    ASSERT_EQ(Tegmor::Tegmor::de(&janela), skin);
    EXPECT_EQ(skin->BackColor(), Com::CorSistema::FaceBotao);

    skin->setSkinPath(dir.path());
    skin->loadSkin();
    // #E3E9F0 read the same reversed way gives 0xF0E9E3.
    EXPECT_EQ(skin->BackColor(), Com::CorOle(0xF0E9E3));
    // The relative f.png now points into the temporary folder.
    EXPECT_TRUE(janela.styleSheet().contains(QDir(dir.path()).filePath("f.png")));
}

TEST(Tegmor, FalhaMantemOAspectoAnterior)
{
    QTemporaryDir dir;
    escrever(dir.filePath("skin.qss"), "/* BackColor: #000080 */\nQDialog { color: red; }");
    QDialog janela;
    auto* skin = new Tegmor::Tegmor(&janela);
    skin->setSkinPath(dir.path());
    skin->loadSkin();
    const QString antes = janela.styleSheet();

    // ler throws before loadSkin assigns anything, so the sheet and the colour from the first load
    // both survive.
    skin->setSkinPath(dir.filePath("sumiu"));
    EXPECT_THROW(skin->loadSkin(), Com::ErroCom);
    EXPECT_EQ(janela.styleSheet(), antes);
    // #000080 from the first load, reversed.
    EXPECT_EQ(skin->BackColor(), Com::CorOle(0x800000));
}

TEST(Tegmor, SemLoadSkinTxtSoACorETomada)
{
    QTemporaryDir dir;
    escrever(dir.filePath("skin.qss"), "/* BackColor: #010203 */\nQDialog { color: red; }");
    QDialog janela;
    auto* skin = new Tegmor::Tegmor(&janela);
    skin->setLoadSkinTxt(false);
    skin->setSkinPath(dir.path());
    skin->loadSkin();
    // With LoadSkinTxt off the window's sheet stays empty while the colour is still read.
    EXPECT_TRUE(janela.styleSheet().isEmpty());
    EXPECT_EQ(skin->BackColor(), Com::CorOle(0x030201));
}

TEST(Tegmor, AutoLoadCarregaAoMostrarEDesligadoNao)
{
    QTemporaryDir dir;
    escrever(dir.filePath("skin.qss"), "QDialog { color: red; }");
    // Each pass uses a fresh window; the check right after show() relies on the Show event
    // reaching the control's filter during show().
    for (const bool auto_ : {true, false}) {
        QDialog janela;
        auto* skin = new Tegmor::Tegmor(&janela);
        skin->setAutoLoad(auto_);
        skin->setSkinPath(dir.path());
        janela.show();
        EXPECT_EQ(!janela.styleSheet().isEmpty(), auto_);
    }
}

TEST(Tegmor, CaptionEOTituloDaJanela)
{
    QDialog janela;
    auto* skin = new Tegmor::Tegmor(&janela);
    skin->setCaption("Login");
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Login"));
    skin->Move(0, 0);
    // Move only stores the numbers; Left reads them back through the property system.
    EXPECT_EQ(skin->property("Left").toInt(), 0);
}

TEST(SkinPadrao, CarregaETodasAsFigurasExistem)
{
    const QString pasta = pastaSkinPadrao();
    const FolhaSkin folha = FolhaSkin::ler(pasta);
    ASSERT_TRUE(folha.corFundo.has_value());

    // Resolved relative paths come out double-quoted, so this catches them; root or resource paths
    // keep their own form and match only if written that way.
    static const QRegularExpression url(QStringLiteral(R"re(url\("([^"]+)"\))re"));
    int figuras = 0;
    for (auto it = url.globalMatch(folha.estilo); it.hasNext(); ++figuras) {
        const QString caminho = it.next().captured(1);
        EXPECT_TRUE(QFileInfo::exists(caminho)) << caminho.toStdString();
    }
    EXPECT_GT(figuras, 0);

    for (const char* nome :
         {"barra_menu.bmp", "img_treemenuimage.ico", "img_treemenuimagesel.ico"}) {
        QImage img(QDir(pasta).filePath(nome));
        EXPECT_FALSE(img.isNull()) << nome;
    }
    EXPECT_EQ(QImage(QDir(pasta).filePath("img_treemenuimage.ico")).size(), QSize(16, 16));
}

TEST(SkinPadrao, BotaoDaSkinDesenhaAFigura)
{
    QDialog janela;
    auto* skin = new Tegmor::Tegmor(&janela);
    auto* botao = new Tegmor::MyButton("OK", &janela);
    botao->setGeometry(10, 10, 80, 26);
    skin->setSkinPath(pastaSkinPadrao());
    skin->loadSkin();
    janela.resize(120, 60);
    const QImage img = botao->grab().toImage();
    // The frame picture's border colour shows at the left edge midway down.
    const QColor borda = img.pixelColor(0, img.height() / 2);
    // A dark pixel at the left edge and a light one near the top middle; 180 and 200 are
    // thresholds on QColor's 0 to 255 lightness scale.
    EXPECT_LT(borda.lightness(), 180);
    EXPECT_GT(img.pixelColor(img.width() / 2, 3).lightness(), 200);
}

namespace {

// The default skin applied to the window the way the form loader applies it.
void aplicarSkinPadrao(QWidget& janela)
{
    // Reuses the window's control when it has one, so applying twice never adds a second child
    // named Tegmor.
    auto* skin = Tegmor::Tegmor::de(&janela);
    if (!skin)
        skin = new Tegmor::Tegmor(&janela);
    skin->setSkinPath(pastaSkinPadrao());
    skin->loadSkin();
}

} // namespace

TEST(SkinPadrao, TodaJanelaComSkinTomaAsCoresDaSkin)
{
    const QColor fundo(QStringLiteral("#E3E9F0"));
    QWidget simples;
    JanelaComum comum;
    QDialog dialogo;
    // A bare QWidget, a subclass with its own meta-object and a dialog: no single class selector
    // covers all three, but each gets the mark from its control.
    for (QWidget* janela :
         {&simples, static_cast<QWidget*>(&comum), static_cast<QWidget*>(&dialogo)}) {
        SCOPED_TRACE(janela->metaObject()->className());
        janela->resize(120, 80);
        aplicarSkinPadrao(*janela);
        // Polishing applies the style sheet, so the palette read below already holds the skin's
        // colours.
        janela->ensurePolished();
        EXPECT_EQ(janela->palette().color(QPalette::Window), fundo);
        EXPECT_EQ(janela->palette().color(QPalette::WindowText), QColor(QStringLiteral("#1B2B40")));
        // (60,40) is the centre of the 120 by 80 window.
        EXPECT_EQ(janela->grab().toImage().pixelColor(60, 40), fundo);
    }
}

TEST(SkinPadrao, BotaoComFocoEmNegritoNaoCortaALegenda)
{
    // Captions of several lengths, accented ones included.
    for (const char* legenda :
         {"OK", "Cancelar", "Ver Imagem", "Adicionar Conexão", "Ver posição dos dedos"}) {
        SCOPED_TRACE(legenda);
        QDialog janela;
        auto* botao = new Tegmor::MyButton(QString::fromUtf8(legenda), &janela);
        auto* linha = new QHBoxLayout(&janela);
        linha->addWidget(botao);
        linha->addStretch();
        aplicarSkinPadrao(janela);
        janela.show();
        botao->setFocus();
        // Delivers the pending show and focus events before measuring.
        QCoreApplication::processEvents();
        ASSERT_TRUE(botao->hasFocus());

        EXPECT_EQ(Teste::faltaParaONegrito(botao), 0) << "button " << botao->width();
    }
}

TEST(SkinPadrao, TituloDoQuadroNaoCobreOConteudo)
{
    for (const char* titulo : {"Informações", "Dados:", "Tempo decorrido"}) {
        SCOPED_TRACE(titulo);
        QDialog janela;
        auto* quadro = new QGroupBox(QString::fromUtf8(titulo), &janela);
        auto* rotulo =
            new QLabel(QStringLiteral("Qde toques ideais = 68 toques / minutos"), quadro);
        auto* dentro = new QVBoxLayout(quadro);
        dentro->addWidget(rotulo);
        auto* raiz = new QVBoxLayout(&janela);
        raiz->addWidget(quadro);
        aplicarSkinPadrao(janela);
        janela.show();
        QCoreApplication::processEvents();

        EXPECT_EQ(Teste::tituloSobreOConteudo(quadro), 0);
    }
}

TEST(BarraTitulo, JanelaSemBotoesDoGerenciadorComOTituloNoTopo)
{
    // The window type is set before the bar, whose constructor keeps the type bits and adds only
    // FramelessWindowHint.
    QDialog janela;
    janela.setWindowFlags(Qt::Dialog);
    auto* skin = new Tegmor::Tegmor(&janela);
    auto* barra = new Tegmor::BarraTitulo(&janela);
    skin->setCaption("Login");
    janela.resize(300, 200);
    janela.show();

    const Qt::WindowFlags f = janela.windowFlags();
    EXPECT_TRUE(f.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Dialog);
    // Frameless with no button hints: the window manager offers no close, minimise or maximise.
    for (const auto botao :
         {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        EXPECT_FALSE(f.testFlag(botao));
    EXPECT_EQ(barra->text(), QStringLiteral("Login"));
    EXPECT_EQ(barra->geometry(), QRect(0, 0, 300, barra->height()));
    EXPECT_GE(barra->height(), barra->fontMetrics().height());

    skin->setCaption("Outro");
    // Both updates come through the window: the title signal and the Resize event the bar filters.
    janela.resize(400, 200);
    EXPECT_EQ(barra->text(), QStringLiteral("Outro"));
    EXPECT_EQ(barra->width(), 400);
    // A larger caption font makes a taller bar.
    const int altura = barra->height();
    QFont grande = barra->font();
    grande.setPointSize(grande.pointSize() * 2);
    // setFont raises FontChange, which recomputes the height and lays the bar out again at full
    // width.
    barra->setFont(grande);
    EXPECT_GT(barra->height(), altura);
    EXPECT_EQ(barra->width(), 400);

    // The outline covers the window and lets the mouse through to the controls.
    auto* moldura = janela.findChild<QFrame*>("moldura");
    ASSERT_TRUE(moldura);
    // The outline spans the whole window yet passes clicks to the controls below.
    EXPECT_EQ(moldura->geometry(), janela.rect());
    EXPECT_TRUE(moldura->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(BarraTitulo, ArrastarMoveAJanela)
{
    QDialog janela;
    auto* barra = new Tegmor::BarraTitulo(&janela);
    janela.resize(300, 200);
    janela.move(100, 100);
    janela.show();
    const QPoint inicio = janela.pos();
    const QPointF local(20, 5);
    const QPointF global = barra->mapToGlobal(local);
    // A synthetic press, a move by (40,30) and a release go straight to the bar; the window must
    // end 40,30 further on, whichever way the bar moves it.
    QMouseEvent aperta(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(barra, &aperta);
    // The move carries no button of its own but holds the left one in buttons(), which
    // mouseMoveEvent checks.
    QMouseEvent move(QEvent::MouseMove, local + QPointF(40, 30), global + QPointF(40, 30),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(barra, &move);
    QMouseEvent solta(QEvent::MouseButtonRelease, local + QPointF(40, 30), global + QPointF(40, 30),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(barra, &solta);
    EXPECT_EQ(janela.pos(), inicio + QPoint(40, 30));
}

#include "TegmorTest.moc"
