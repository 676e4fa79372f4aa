/*
 * Tests the date control on its inner line edit, using simulated keys, mouse clicks and focus
 * moves, and checks its text, signals, focus, properties and drawing. The fixture places the
 * control between two plain line edits in a shown, active window. It installs a fake clock before
 * the control is built and removes it in the destructor. The helpers return the inner box and
 * clear and focus it, so each test starts from an empty, focused box.
 */
#include <Testes/TestSupport.h>

#include <Fechora/Fechora.h>
#include <Fechora/frmMain.h>

#include <Com/CorOle.h>
#include <Com/ErroCom.h>
#include <Com/Relogio.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A host window: the control between two plain boxes.
class FechoraJanelaTest : public ::testing::Test
{
protected:
    FechoraJanelaTest()
    {
        // The clock is installed before the control is constructed and removed in the destructor,
        // so no test leaves it installed for the next.
        Com::instalarRelogio(&relogio);
        auto* layout = new QVBoxLayout(&janela);
        antes = new QLineEdit(&janela);
        controle = new Fechora::Fechora(&janela);
        depois = new QLineEdit(&janela);
        layout->addWidget(antes);
        layout->addWidget(controle);
        layout->addWidget(depois);
        janela.resize(240, 120);
        janela.show();
        janela.activateWindow();
        // Key and focus tests need an active window; without one, setFocus and the simulated keys
        // may not reach the box.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
    }
    ~FechoraJanelaTest() override { Com::instalarRelogio(nullptr); }

    // The inner line edit that receives the simulated keys and clicks, not the control itself.
    QLineEdit* caixa() const { return controle->txtPadrao(); }

    void focarVazio()
    {
        controle->setText(QString());
        caixa()->setFocus(Qt::TabFocusReason);
        // Lets the focus-in handling run before the test starts typing.
        QApplication::processEvents();
    }

    // Declared before the window, so it is built first and destroyed after the window and the
    // control.
    Com::RelogioFalso relogio{QDateTime(QDate(2024, 3, 5), QTime(9, 30))};
    // Owns the three boxes and the layout through parenting, so they are deleted with it.
    QWidget janela;
    QLineEdit* antes = nullptr;
    Fechora::Fechora* controle = nullptr;
    QLineEdit* depois = nullptr;
};

// The x of the gap before character `posicao` in the box.
QPoint pontoDaPosicao(QLineEdit* caixa, int posicao)
{
    // Scans left to right at mid-height and returns the first x whose caret position matches;
    // (-1,-1) means no pixel in the box maps there, which the caller asserts against.
    const int y = caixa->height() / 2;
    for (int x = 0; x < caixa->width(); ++x)
        if (caixa->cursorPositionAt(QPoint(x, y)) == posicao)
            return QPoint(x, y);
    return QPoint(-1, -1);
}

} // namespace

TEST_F(FechoraJanelaTest, DigitarNaCaixa)
{
    focarVazio();
    QSignalSpy mudancas(controle, &Fechora::Fechora::Change);
    QTest::keyClicks(caixa(), QStringLiteral("25a12-2004"));
    // The 'a' and '-' do not appear in the result: the box holds digits and slashes only, in the
    // day/month/year layout.
    EXPECT_EQ(caixa()->text(), QStringLiteral("25/12/2004"));
    EXPECT_EQ(controle->Text().toString(), QStringLiteral("25/12/2004"));
    EXPECT_EQ(mudancas.count(), 10);

    QTest::keyClick(caixa(), Qt::Key_Home);
    QTest::keyClick(caixa(), Qt::Key_Delete);
    // Delete at the very start leaves the text as it was.
    EXPECT_EQ(caixa()->text(), QStringLiteral("25/12/2004"));
    QTest::keyClick(caixa(), Qt::Key_Right);
    QTest::keyClick(caixa(), Qt::Key_Right);
    QTest::keyClick(caixa(), Qt::Key_3);
    // The typed 3 lands past the slash and replaces the month's first digit instead of being
    // inserted.
    EXPECT_EQ(caixa()->text(), QStringLiteral("25/32/2004"));
    QTest::keyClick(caixa(), Qt::Key_End);
    QTest::keyClick(caixa(), Qt::Key_Backspace);
    EXPECT_EQ(caixa()->text(), QStringLiteral("25/32/200"));
    // Only one Change is expected on top of the ten raised while typing.
    EXPECT_EQ(mudancas.count(), 11);
}

TEST_F(FechoraJanelaTest, ColarNaoPassaPelaMascara)
{
    focarVazio();
    QTest::keyClicks(caixa(), QStringLiteral("25/1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("99/99/9999"));
    // Ctrl+V, Shift+Insert, cut and undo are all tried, and none of them alters the partial text.
    QTest::keyClick(caixa(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(caixa(), Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(caixa(), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(caixa(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(caixa()->text(), QStringLiteral("25/1"));
}

TEST_F(FechoraJanelaTest, CliqueSelecionaAParte)
{
    controle->setText(QStringLiteral("25/12/2004"));
    caixa()->setFocus(Qt::TabFocusReason);
    const struct
    {
        int posicao;
        const char* parte;
    } casos[] = {{7, "2004"}, {1, "25"}, {4, "12"}};
    for (const auto& c : casos) {
        const QPoint p = pontoDaPosicao(caixa(), c.posicao);
        ASSERT_GE(p.x(), 0) << c.posicao;
        QTest::mouseClick(caixa(), Qt::LeftButton, {}, p);
        EXPECT_EQ(caixa()->selectedText(), QString::fromLatin1(c.parte)) << c.posicao;
    }
}

TEST_F(FechoraJanelaTest, EnterValidaEPassaAoProximo)
{
    focarVazio();
    QTest::keyClicks(caixa(), QStringLiteral("31022004"));
    QSignalSpy enter(controle, &Fechora::Fechora::EnterPress);
    int invalidas = 0;
    // Connected after typing, so only the check made on Enter is counted; the handler writes its
    // replacement through the pointer, and that becomes the text.
    QObject::connect(controle, &Fechora::Fechora::InvalidDate, controle,
                     [&invalidas](QString* pDate, bool*) {
                         ++invalidas;
                         *pDate = QStringLiteral("29/02/2004");
                     });
    QTest::keyClick(caixa(), Qt::Key_Return);
    EXPECT_EQ(invalidas, 1);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(controle->Text().toString(), QStringLiteral("29/02/2004"));
    // With no EnterPress handler changing the flag, Enter moves the focus on as Tab would.
    EXPECT_TRUE(depois->hasFocus());
}

TEST_F(FechoraJanelaTest, EnterPressPodeFicar)
{
    focarVazio();
    QObject::connect(controle, &Fechora::Fechora::EnterPress, controle,
                     [](bool* pSendTab) { *pSendTab = false; });
    QTest::keyClick(caixa(), Qt::Key_Return);
    EXPECT_TRUE(caixa()->hasFocus());
}

TEST_F(FechoraJanelaTest, SairFormataEValida)
{
    focarVazio();
    QTest::keyClicks(caixa(), QStringLiteral("251"));
    QSignalSpy invalida(controle, &Fechora::Fechora::InvalidDate);
    depois->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(invalida.count(), 1); // "25/1" is no date; the host may accept it
    EXPECT_EQ(controle->Text().toString(), QStringLiteral("25/1"));
    // The host did not change the text in the InvalidDate handler, so the invalid text stays in
    // place and the check still fails.
    EXPECT_FALSE(controle->f_Validar());

    controle->setFormato(Fechora::Formato_Time);
    caixa()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(caixa()->selectedText(), caixa()->text()); // all selected on entry
}

TEST_F(FechoraJanelaTest, CalendarioNuncaAparece)
{
    EXPECT_FALSE(controle->calendario()->isVisible());
    EXPECT_EQ(controle->calendario()->ccrpPadrao()->objectName(), QStringLiteral("ccrpPadrao"));
    // a date picked on it goes into the box in the control's format
    controle->setCustom_Formato(QStringLiteral("dd/MM/yy"));
    // The calendar's clicked signal is raised directly, because the calendar is never shown for a
    // real click.
    emit controle->calendario()->ccrpPadrao()->clicked(QDate(2004, 12, 25));
    EXPECT_EQ(controle->Text().toString(), QStringLiteral("25/12/04"));
    EXPECT_FALSE(controle->calendario()->isVisible());
}

TEST_F(FechoraJanelaTest, PropriedadesNaCaixa)
{
    controle->setLocked(true);
    EXPECT_TRUE(caixa()->isReadOnly());
    controle->setEnabled(false);
    EXPECT_FALSE(caixa()->isEnabled());
    // In 0x00BBGGRR the low byte is red, so 0x000000FF gives pure red.
    controle->setForeColor(0x000000FF); // red as 0x00BBGGRR
    EXPECT_EQ(caixa()->palette().color(QPalette::Text), QColor(255, 0, 0));
    controle->setAppearance(Fechora::e_3d);
    EXPECT_TRUE(caixa()->hasFrame());
    // In 3D the box draws its own frame and the control draws none; flat reverses this.
    EXPECT_EQ(controle->frameShape(), QFrame::NoFrame);
    controle->setAppearance(Fechora::e_Flat);
    EXPECT_FALSE(caixa()->hasFrame());
    EXPECT_EQ(controle->frameShape(), QFrame::Box);
    // the meta-object reaches every property by name
    EXPECT_TRUE(controle->setProperty("MyTag", QStringLiteral("t")));
    EXPECT_EQ(controle->property("MyTag").toString(), QStringLiteral("t"));
    EXPECT_EQ(controle->property("Value").toDateTime(), controle->Value());
    EXPECT_THROW(
        {
            controle->setAllowEmpty(false);
            controle->setText(QString());
        },
        Com::ErroCom);
}

TEST_F(FechoraJanelaTest, HabilitadoSegueOWidgetEOPai)
{
    // Checks four views of Enabled: the COM property, the stored state, the widget and the inner
    // box.
    const auto emPasso = [&](bool esperado) {
        EXPECT_EQ(controle->Enabled(), esperado);
        EXPECT_EQ(controle->estado().Enabled(), esperado);
        EXPECT_EQ(controle->isEnabled(), esperado);
        EXPECT_EQ(caixa()->isEnabled(), esperado);
    };
    janela.setEnabled(false);
    emPasso(false);
    janela.setEnabled(true);
    emPasso(true);

    // Through a QWidget pointer, a connection to QWidget's slot and the property by name.
    QWidget* comoWidget = controle;
    comoWidget->setEnabled(false);
    emPasso(false);
    QCheckBox chave;
    QObject::connect(&chave, &QCheckBox::toggled, controle, &QWidget::setEnabled);
    // The check box starts unchecked, so checking it emits toggled(true) into QWidget::setEnabled.
    chave.setChecked(true);
    emPasso(true);
    ASSERT_TRUE(controle->setProperty("Enabled", false));
    emPasso(false);
    ASSERT_TRUE(controle->setProperty("Enabled", true));
    emPasso(true);

    // What a bag says reaches the widget, and a widget call undoes it.
    Com::PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Enabled"), false, true);
    controle->ReadProperties(bag);
    emPasso(false);
    comoWidget->setEnabled(true);
    emPasso(true);
    Com::PropertyBag escrito;
    controle->WriteProperties(escrito);
    // After the widget call re-enables the control, Enabled is left out of the written bag.
    EXPECT_FALSE(escrito.contem(QStringLiteral("Enabled")));

    // A control made inside a disabled container starts disabled.
    janela.setEnabled(false);
    // Built while its parent is disabled, the control reports itself disabled and follows the
    // parent when the parent is re-enabled.
    Fechora::Fechora dentro(&janela);
    EXPECT_FALSE(dentro.Enabled());
    janela.setEnabled(true);
    EXPECT_TRUE(dentro.Enabled());
}

TEST_F(FechoraJanelaTest, FonteDoWidgetChegaACaixa)
{
    const QFont fonte(QStringLiteral("DejaVu Serif"), 15, QFont::Bold);
    QWidget* comoWidget = controle;
    comoWidget->setFont(fonte);
    EXPECT_EQ(caixa()->font().family(), fonte.family());
    EXPECT_EQ(caixa()->font().pointSize(), 15);
    const QFont doPai(QStringLiteral("DejaVu Sans Mono"), 9);
    // A default QFont clears the control's own font, so the window's font reaches the box through
    // inheritance.
    comoWidget->setFont(QFont());
    janela.setFont(doPai);
    EXPECT_EQ(caixa()->font().family(), doPai.family());
}

TEST_F(FechoraJanelaTest, TamanhoMinimo)
{
    Fechora::Fechora solto;
    solto.resize(10, 5);
    // At 15 twips per pixel (96 DPI), 950 twips is 63.3 pixels, rounded up to 64; 285 twips is 19
    // pixels.
    EXPECT_GE(solto.width(), 64);  // 950 twips
    EXPECT_GE(solto.height(), 19); // 285 twips
}

TEST_F(FechoraJanelaTest, Imagem)
{
    controle->setText(QStringLiteral("25/12/2004"));
    auto* hora = new Fechora::Fechora(&janela);
    hora->setFormato(Fechora::Formato_Time);
    hora->setText(QStringLiteral("14:05:09"));
    hora->setAppearance(Fechora::e_3d);
    janela.layout()->addWidget(hora);
    janela.resize(240, 150);
    QApplication::processEvents();
    const QImage plano = controle->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage relevo = hora->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(plano.isNull());
    ASSERT_FALSE(relevo.isNull());
    const int meio = plano.height() / 2;
    // Flat: a one-pixel box in the text colour; 3D: the box's own lighter frame.
    EXPECT_EQ(plano.pixelColor(0, meio), controle->palette().color(QPalette::WindowText));
    EXPECT_EQ(plano.pixelColor(plano.width() - 1, meio),
              controle->palette().color(QPalette::WindowText));
    // The 3D frame's left edge is light, where the flat border is drawn in the text colour.
    EXPECT_GT(qGray(relevo.pixel(0, relevo.height() / 2)), 120);
    // Both show their text at the left, on the back colour.
    for (const auto& [imagem, c] : {std::pair{plano, controle}, std::pair{relevo, hora}}) {
        const int w = imagem.width(), h = imagem.height();
        // Text starts at the left, so the left half has dark pixels and the right half, inset 3
        // pixels from each edge, has none.
        EXPECT_GT(Teste::pixelsEscuros(imagem, QRect(3, 3, w / 2, h - 6)), 20);
        EXPECT_EQ(Teste::pixelsEscuros(imagem, QRect(w / 2, 3, w / 2 - 3, h - 6)), 0);
        EXPECT_EQ(imagem.pixelColor(w - 10, h / 2), Com::resolverCorOle(c->BackColor()));
    }
}
