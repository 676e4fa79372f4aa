/*
 * Exercises the window helpers on real Qt widgets. fPreparaForm centres a window and makes Enter
 * move to the next field, while fValidaCampos, fLimpaCampos and fTravaCampos walk a window's
 * fields. The colour, paint-hold, registration and wait helpers are covered too. Two small custom
 * controls keep their value in a Qt property rather than in an inner widget, so tests can tell
 * which one a helper touched. Keys go through QTest or as separate press and release halves sent
 * to whatever widget has focus at that moment, which reproduces auto-repeat and controls that act
 * on release.
 */
#include <Utilvar/DialogosRoteiro.h>
#include <Utilvar/ObjetoGlobal.h>
#include <Utilvar/UtilJanelas.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Utilvar;

namespace {

// A control of the program's own kind: its value is the "Text" property; the inner box is
// an implementation detail that must not count as a field of its own.
class CaixaComposta : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)

public:
    // The inner line edit is the focus proxy, so focusing the control puts focus on interna; the
    // Enter test expects exactly that widget.
    explicit CaixaComposta(QWidget* pai = nullptr) : QWidget(pai), interna(new QLineEdit(this))
    {
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(interna);
        setFocusProxy(interna);
    }
    // Text and Locked are only stored and never forwarded to interna, so a helper that cleared or
    // locked the inner box instead of the property would fail the checks.
    QString Text() const { return m_texto; }
    void setText(const QString& t) { m_texto = t; }
    bool Locked() const { return m_travado; }
    void setLocked(bool t) { m_travado = t; }

    // Public so tests can check focus and read-only state on the inner box directly.
    QLineEdit* interna;

private:
    QString m_texto;
    bool m_travado = false;
};

// A control whose whole value is the bool property Value; fLimpaCampos is expected to reset it to
// false.
class Marca : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Value READ Value WRITE setValue)

public:
    using QWidget::QWidget;
    bool Value() const { return m_valor; }
    void setValue(bool v) { m_valor = v; }

private:
    bool m_valor = false;
};

// The Base colour a locked field is expected to get from fTravaCampos with the lock colour passed
// in these tests.
QColor cinzaTravado()
{
    return QColor(179, 198, 198);
}

// Shows, activates and waits for exposure so focus and key events behave as on screen; a failing
// ASSERT_TRUE here returns only from this helper, not from the test.
void mostra(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
}

void enter(QWidget* w, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(w, Qt::Key_Return, mods);
}

} // namespace

// The frame centre may differ from the centre of the available screen area by at most 2 pixels of
// Manhattan distance.
TEST(Janelas, PreparaFormCentresOnTheScreen)
{
    QWidget janela;
    janela.resize(300, 200);
    fPreparaForm(&janela);
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((janela.frameGeometry().center() - tela.center()).manhattanLength(), 2);
}

// With a shown parent, the dialog is centred on the parent's frame rather than on the screen.
TEST(Janelas, PreparaFormCentresOverAVisibleParent)
{
    QWidget principal;
    principal.setGeometry(10, 20, 600, 400);
    mostra(principal);
    QWidget filha(&principal, Qt::Dialog);
    filha.resize(200, 100);
    fPreparaForm(&filha);
    EXPECT_LE(
        (filha.frameGeometry().center() - principal.frameGeometry().center()).manhattanLength(), 2);
}

TEST(Janelas, EnterMovesToTheNextFieldAfterPreparaForm)
{
    QWidget janela;
    auto* l = new QVBoxLayout(&janela);
    auto* nome = new QLineEdit;
    auto* tipo = new QComboBox;
    tipo->setEditable(true);
    auto* pontos = new QSpinBox;
    auto* desligado = new QLineEdit;
    desligado->setEnabled(false);
    auto* oculto = new QLineEdit;
    auto* composta = new CaixaComposta;
    auto* marcado = new QCheckBox("Bloqueado");
    auto* ok = new QPushButton("OK");
    auto* texto = new QTextEdit;
    for (QWidget* w : std::initializer_list<QWidget*>{nome, tipo, pontos, desligado, oculto,
                                                      composta, marcado, ok, texto})
        l->addWidget(w);
    // fPreparaForm runs before the window is shown, so it must act on focus changes made later.
    fPreparaForm(&janela);
    mostra(janela);
    // oculto is hidden only after showing, and desligado is disabled; Enter from pontos must skip
    // both.
    oculto->hide();

    nome->setFocus();
    enter(nome);
    EXPECT_EQ(janela.focusWidget(), tipo);
    enter(tipo);
    EXPECT_EQ(janela.focusWidget(), pontos);
    enter(pontos);
    EXPECT_EQ(janela.focusWidget(), composta->interna) << "disabled and hidden fields are skipped";
    // Keypad Enter arrives as Key_Enter with KeypadModifier and is treated as plain Enter, not as
    // a modified key.
    QTest::keyClick(composta->interna, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(janela.focusWidget(), marcado);
    enter(marcado);
    EXPECT_EQ(janela.focusWidget(), ok);

    // Buttons and multi-line text keep Enter for themselves, even when it reaches the window.
    enter(ok);
    EXPECT_EQ(janela.focusWidget(), ok);
    texto->setFocus();
    enter(texto);
    EXPECT_EQ(janela.focusWidget(), texto);
    // The text edit took Enter as input, so it now holds one newline and keeps the focus.
    EXPECT_EQ(texto->toPlainText(), "\n");

    // Modified Enter is left alone.
    nome->setFocus();
    enter(nome, Qt::ShiftModifier);
    EXPECT_EQ(janela.focusWidget(), nome);

    // A widget that takes Enter as input of its own says so, and so does a window or a panel
    // that sees every key before its controls.
    nome->setProperty("recebeEnter", true);
    enter(nome);
    EXPECT_EQ(janela.focusWidget(), nome);
    // An empty QVariant clears the property, so the window-level flag is tested on its own.
    nome->setProperty("recebeEnter", QVariant());
    janela.setProperty("recebeEnter", true);
    enter(nome);
    EXPECT_EQ(janela.focusWidget(), nome);
}

namespace {
// A control that moves on when Enter is released, as the program's text box, combo and check
// box do.
class SegueNaSolta : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    // Auto-repeated releases are ignored, so a held key moves on only at its final release.
    void keyReleaseEvent(QKeyEvent* e) override
    {
        QLineEdit::keyReleaseEvent(e);
        if (e->key() == Qt::Key_Return && !e->isAutoRepeat())
            focusNextPrevChild(true);
    }
};

// Enter as a keyboard gives it: each half reaches the widget that has the focus by then.
void meiaTecla(QWidget& janela, QEvent::Type tipo, bool repete = false)
{
    // sendEvent delivers at once to the current focus widget, so if the press moved focus, the
    // release reaches the new widget.
    QKeyEvent e(tipo, Qt::Key_Return, Qt::NoModifier, QString(), repete);
    QApplication::sendEvent(janela.focusWidget(), &e);
}

// Press, then release, each sent to the widget focused at that moment, as a real keyboard does.
void enterDoTeclado(QWidget& janela)
{
    meiaTecla(janela, QEvent::KeyPress);
    meiaTecla(janela, QEvent::KeyRelease);
}
} // namespace

TEST(Janelas, EnterFollowsTheTabOrderWhenTheNextControlMovesOnAtRelease)
{
    QWidget janela;
    auto* l = new QVBoxLayout(&janela);
    auto* criador = new QLineEdit;
    auto* modulo = new SegueNaSolta;
    auto* tipo = new SegueNaSolta;
    auto* site = new QLineEdit;
    for (QWidget* w : std::initializer_list<QWidget*>{criador, modulo, tipo, site})
        l->addWidget(w);
    fPreparaForm(&janela);
    mostra(janela);

    criador->setFocus();
    // Each Enter must advance exactly one field, even though modulo and tipo also move on at
    // release; a window that moved at press while the control moved again at release would skip
    // one.
    enterDoTeclado(janela);
    EXPECT_EQ(janela.focusWidget(), modulo);
    enterDoTeclado(janela);
    EXPECT_EQ(janela.focusWidget(), tipo);
    enterDoTeclado(janela);
    EXPECT_EQ(janela.focusWidget(), site);

    // A held key: a press, release and press pairs while it repeats, one release at the end.
    criador->setFocus();
    meiaTecla(janela, QEvent::KeyPress);
    meiaTecla(janela, QEvent::KeyRelease, true);
    meiaTecla(janela, QEvent::KeyPress, true);
    meiaTecla(janela, QEvent::KeyRelease);
    // Starting at criador, the whole held sequence ends two fields on, at tipo, rather than
    // advancing once per repeated half.
    EXPECT_EQ(janela.focusWidget(), tipo);

    // A release whose press the window did not take still reaches the control.
    meiaTecla(janela, QEvent::KeyRelease);
    // The lone release reaches tipo, and SegueNaSolta moves on to site by itself.
    EXPECT_EQ(janela.focusWidget(), site);
}

TEST(Janelas, EnterPressesTheFocusedButtonOnce)
{
    QWidget janela;
    auto* l = new QVBoxLayout(&janela);
    auto* campo = new QLineEdit;
    auto* verImagem = new QPushButton("Ver Imagem");
    auto* ferramenta = new QToolButton;
    auto* padrao = new QPushButton("Padrão");
    padrao->setAutoDefault(true); // presses itself with Enter
    for (QWidget* w : std::initializer_list<QWidget*>{campo, verImagem, ferramenta, padrao})
        l->addWidget(w);
    fPreparaForm(&janela);
    mostra(janela);

    // Neither button is set autoDefault here, so only the window's Enter handling can click them.
    for (QAbstractButton* botao : std::initializer_list<QAbstractButton*>{verImagem, ferramenta}) {
        SCOPED_TRACE(botao->text().toStdString());
        QSignalSpy cliques(botao, &QAbstractButton::clicked);
        botao->setFocus();
        enterDoTeclado(janela);
        EXPECT_EQ(cliques.size(), 1);
        EXPECT_EQ(janela.focusWidget(), botao);
        // Held down, it presses once.
        meiaTecla(janela, QEvent::KeyPress);
        meiaTecla(janela, QEvent::KeyRelease, true);
        meiaTecla(janela, QEvent::KeyPress, true);
        meiaTecla(janela, QEvent::KeyRelease);
        // The held sequence adds exactly one click, bringing the count to 2.
        EXPECT_EQ(cliques.size(), 2);
    }
    // A button that takes Enter itself is pressed by it once, not a second time here.
    QSignalSpy cliquesPadrao(padrao, &QAbstractButton::clicked);
    padrao->setFocus();
    enterDoTeclado(janela);
    // padrao clicks itself on Enter; the window must not add a second click.
    EXPECT_EQ(cliquesPadrao.size(), 1);

    // After a button, Enter in a field still moves on.
    campo->setFocus();
    enterDoTeclado(janela);
    // The button cases must leave nothing behind that stops field navigation.
    EXPECT_EQ(janela.focusWidget(), verImagem);
}

TEST(Janelas, EnterStaysWithTheFieldInWindowsNotPrepared)
{
    QWidget janela;
    auto* l = new QVBoxLayout(&janela);
    auto* a = new QLineEdit;
    auto* b = new QLineEdit;
    l->addWidget(a);
    l->addWidget(b);
    mostra(janela);
    a->setFocus();
    enter(a);
    // Without fPreparaForm, Enter leaves the focus where it was.
    EXPECT_EQ(janela.focusWidget(), a);
}

namespace {
// A registration window with required fields of each kind.
struct Cadastro
{
    QWidget janela;
    QTabWidget* abas = new QTabWidget;
    QLabel* rotuloNome = new QLabel("&Nome:");
    QLineEdit* nome = new QLineEdit;
    QComboBox* tipo = new QComboBox;
    CaixaComposta* autor = new CaixaComposta;
    QLineEdit* livre = new QLineEdit;
    QLineEdit* desligado = new QLineEdit;
    QPlainTextEdit* musica = new QPlainTextEdit;

    Cadastro()
    {
        auto* pagina1 = new QWidget;
        auto* f = new QFormLayout(pagina1);
        // The field is named after its buddy label with the ampersand and colon dropped, giving
        // "Nome" in the warning.
        rotuloNome->setBuddy(nome);
        f->addRow(rotuloNome, nome);
        tipo->addItems({"Digitação", "Musical"});
        tipo->setCurrentIndex(-1);
        // With no current index the combo counts as empty, and its warning uses the accessible
        // name rather than the form label "Tipo".
        tipo->setAccessibleName("Tipo do exercício");
        f->addRow("Tipo", tipo);
        // autor is reported by its form label, and its emptiness is read from the Text property,
        // since interna stays empty throughout.
        autor->setObjectName("txtAutor");
        f->addRow("Autor", autor);
        f->addRow("Observação", livre);
        desligado->setEnabled(false);
        f->addRow("Código", desligado);
        auto* pagina2 = new QWidget;
        auto* l2 = new QVBoxLayout(pagina2);
        // musica has no label and sits on the second page, so its warning uses the tool tip.
        musica->setToolTip("Texto da música");
        l2->addWidget(musica);
        abas->addTab(pagina1, "Dados");
        abas->addTab(pagina2, "Música");
        (new QVBoxLayout(&janela))->addWidget(abas);
        // desligado is required but disabled and livre is not required, so neither is ever
        // reported.
        for (QWidget* w : std::initializer_list<QWidget*>{nome, tipo, autor, desligado, musica})
            w->setProperty("obrigatorio", true);
    }
};
} // namespace

TEST(Janelas, ValidaCamposNamesTheFirstEmptyRequiredFieldInTabOrder)
{
    Cadastro c;
    mostra(c.janela);
    auto& d = DialogosRoteiro::instalarNovo();
    // The scripted dialogs answer queued messages in order: one OK answer for each of the four
    // warnings expected below.
    for (int i = 0; i < 4; ++i)
        d.responderMensagem(Resposta::Ok);

    // Each failing call reports only the first empty required field in tab order and moves focus
    // to it.
    EXPECT_FALSE(fValidaCampos(&c.janela));
    EXPECT_EQ(c.janela.focusWidget(), c.nome);
    c.nome->setText("Asa Branca");
    EXPECT_FALSE(fValidaCampos(&c.janela));
    c.tipo->setCurrentIndex(1);
    EXPECT_FALSE(fValidaCampos(&c.janela));
    c.autor->setText("Luiz Gonzaga");
    // The last one sits on a page behind: the page is brought forward.
    EXPECT_FALSE(fValidaCampos(&c.janela));
    EXPECT_EQ(c.abas->currentIndex(), 1);
    EXPECT_EQ(c.janela.focusWidget(), c.musica);

    EXPECT_EQ(d.textosMensagens(),
              (QStringList{"O campo \"Nome\" é de preenchimento obrigatório.",
                           "O campo \"Tipo do exercício\" é de preenchimento obrigatório.",
                           "O campo \"Autor\" é de preenchimento obrigatório.",
                           "O campo \"Texto da música\" é de preenchimento obrigatório."}));
    for (const auto& chamada : d.chamadas()) {
        EXPECT_EQ(chamada.titulo, "Aviso!");
        EXPECT_EQ(chamada.icone, Icone::Exclamacao);
    }

    // Blanks only do not fill a field; the disabled and the optional fields are never asked for.
    c.musica->setPlainText("  \n ");
    // One more answer is queued for the blank-only text, which must still fail.
    d.responderMensagem(Resposta::Ok);
    EXPECT_FALSE(fValidaCampos(&c.janela));
    c.musica->setPlainText("asdfg");
    EXPECT_TRUE(fValidaCampos(&c.janela));
    // No queued answer is left, so the passing call showed no message.
    EXPECT_EQ(d.pendentes(), 0);
    // Uninstalling the scripted dialogs keeps them from reaching later tests.
    Dialogos::instalar(nullptr);
}

TEST(Janelas, LimpaCamposEmptiesEveryKindOfField)
{
    QWidget janela;
    auto* l = new QVBoxLayout(&janela);
    auto* linha = new QLineEdit("x");
    auto* texto = new QTextEdit("y");
    auto* plano = new QPlainTextEdit("z");
    auto* inteiro = new QSpinBox;
    inteiro->setRange(1, 99);
    inteiro->setValue(50);
    auto* real = new QDoubleSpinBox;
    real->setValue(3.5);
    auto* combo = new QComboBox;
    combo->addItems({"a", "b"});
    auto* editavel = new QComboBox;
    editavel->setEditable(true);
    editavel->addItems({"a", "b"});
    editavel->setEditText("digitado");
    auto* grupo = new QGroupBox;
    auto* lg = new QVBoxLayout(grupo);
    auto* marca = new QCheckBox;
    marca->setTristate(true);
    marca->setCheckState(Qt::PartiallyChecked);
    auto* opcao1 = new QRadioButton;
    auto* opcao2 = new QRadioButton;
    opcao1->setChecked(true);
    lg->addWidget(marca);
    lg->addWidget(opcao1);
    lg->addWidget(opcao2);
    auto* composta = new CaixaComposta;
    composta->setText("123");
    auto* propria = new Marca;
    propria->setValue(true);
    auto* rotulo = new QLabel("Exercício 3 de 9");
    auto* data = new QDateEdit(QDate(2024, 5, 1));
    for (QWidget* w :
         std::initializer_list<QWidget*>{linha, texto, plano, inteiro, real, combo, editavel, grupo,
                                         composta, propria, rotulo, data})
        l->addWidget(w);

    // Each kind of field goes to its own empty state. Spin boxes go to their minimum, so 1 for the
    // range 1 to 99, and combos lose their choice. An editable combo loses its text, a tristate
    // box becomes unchecked and radios are unchecked. Property-based controls become empty or
    // false, while labels and date edits are left as they were.
    fLimpaCampos(&janela);
    EXPECT_EQ(linha->text(), "");
    EXPECT_EQ(texto->toPlainText(), "");
    EXPECT_EQ(plano->toPlainText(), "");
    EXPECT_EQ(inteiro->value(), 1);
    EXPECT_EQ(real->value(), 0.0);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(editavel->currentText(), "");
    EXPECT_EQ(marca->checkState(), Qt::Unchecked);
    EXPECT_FALSE(opcao1->isChecked());
    // An auto-exclusive radio cannot simply be unchecked while it is the checked one of its group,
    // so this checks that exclusivity is back on after clearing.
    EXPECT_TRUE(opcao1->autoExclusive());
    EXPECT_EQ(composta->Text(), "");
    EXPECT_FALSE(propria->Value());
    EXPECT_EQ(rotulo->text(), "Exercício 3 de 9");
    EXPECT_EQ(data->date(), QDate(2024, 5, 1));
    EXPECT_EQ(combo->count(), 2) << "the choices stay, only the choice goes";
}

TEST(Janelas, TravaCamposLocksInTheLockColourAndUnlockRestores)
{
    QWidget janela;
    auto* l = new QVBoxLayout(&janela);
    auto* linha = new QLineEdit;
    auto* soLeitura = new QLineEdit;
    soLeitura->setReadOnly(true);
    auto* combo = new QComboBox;
    auto* comboDesligado = new QComboBox;
    comboDesligado->setEnabled(false);
    auto* marca = new QCheckBox;
    auto* composta = new CaixaComposta;
    auto* colorida = new QLineEdit;
    QPalette amarela = colorida->palette();
    amarela.setColor(QPalette::Base, Qt::yellow);
    colorida->setPalette(amarela);
    auto* ok = new QPushButton("OK");
    for (QWidget* w : std::initializer_list<QWidget*>{linha, soLeitura, combo, comboDesligado,
                                                      marca, composta, colorida, ok})
        l->addWidget(w);
    // Taken before locking so that unlocking can be compared with the original look.
    const QColor baseNormal = linha->palette().color(QPalette::Base);
    const QColor textoDesligado = combo->palette().color(QPalette::Disabled, QPalette::ButtonText);

    // Locking twice must not record the locked look as the state to restore.
    fTravaCampos(&janela, true, 13026995);
    fTravaCampos(&janela, true, 13026995); // twice must not forget the first state
    EXPECT_TRUE(linha->isReadOnly());
    EXPECT_EQ(linha->palette().color(QPalette::Base), cinzaTravado());
    EXPECT_EQ(combo->palette().color(QPalette::Base), cinzaTravado());
    EXPECT_FALSE(combo->isEnabled());
    // The locked combo is disabled, but its disabled button text uses the active colour.
    EXPECT_EQ(combo->palette().color(QPalette::Disabled, QPalette::ButtonText),
              combo->palette().color(QPalette::Active, QPalette::ButtonText))
        << "a locked choice stays readable";
    EXPECT_FALSE(marca->isEnabled());
    // The composite control is locked through its Locked property and stays enabled, with its
    // inner box left untouched.
    EXPECT_TRUE(composta->Locked());
    EXPECT_TRUE(composta->isEnabled());
    EXPECT_FALSE(composta->interna->isReadOnly()) << "inner widgets belong to their control";
    // Buttons are not fields and stay enabled.
    EXPECT_TRUE(ok->isEnabled());

    // Unlocking brings back each field's own earlier state: the read-only edit and the disabled
    // combo stay that way, and the yellow palette returns.
    fTravaCampos(&janela, false, 13026995);
    EXPECT_FALSE(linha->isReadOnly());
    EXPECT_TRUE(soLeitura->isReadOnly());
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_FALSE(comboDesligado->isEnabled());
    EXPECT_TRUE(marca->isEnabled());
    EXPECT_FALSE(composta->Locked());
    EXPECT_EQ(linha->palette().color(QPalette::Base), baseNormal);
    EXPECT_EQ(combo->palette().color(QPalette::Disabled, QPalette::ButtonText), textoDesligado);
    EXPECT_EQ(colorida->palette().color(QPalette::Base), QColor(Qt::yellow));

    // Unlocking fields that were never locked changes nothing.
    fTravaCampos(&janela, false);
    EXPECT_TRUE(soLeitura->isReadOnly());
    EXPECT_FALSE(comboDesligado->isEnabled());
}

TEST(Janelas, CoresAreOleColours)
{
    QWidget janela;
    auto* rotulo = new QLabel("x", &janela);
    // Colours come as 0x00BBGGRR, so 0x00C6C6B3 gives red 0xB3 and green and blue 0xC6; the window
    // fills its background and the child label shares the colour.
    fCorFundo(&janela, 0x00C6C6B3);
    EXPECT_EQ(janela.palette().color(QPalette::Window), QColor(0xB3, 0xC6, 0xC6));
    EXPECT_TRUE(janela.autoFillBackground());
    EXPECT_EQ(rotulo->palette().color(QPalette::Window), QColor(0xB3, 0xC6, 0xC6));

    QTreeWidget arvore;
    // The first value becomes the Base colour and the second the Text colour: 0x00FF0000 gives
    // blue and 0x000000FF gives red.
    fCoresTreeView(&arvore, 0x00FF0000, 0x000000FF);
    EXPECT_EQ(arvore.palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_EQ(arvore.palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST(Janelas, IniciaAndTerminaFormHoldPaintingAroundTheSkin)
{
    QWidget janela;
    // Painting stays off between fIniciaForm and fTerminaForm.
    fIniciaForm(&janela);
    EXPECT_FALSE(janela.updatesEnabled());
    fTerminaForm(&janela);
    EXPECT_TRUE(janela.updatesEnabled());
}

TEST(Janelas, RegistraAndMostraJanela)
{
    {
        QWidget janela;
        // The registration must not outlive the window: once the block destroys it,
        // janelaRegistrada() answers null.
        fRegistraJanela(&janela);
        EXPECT_EQ(global().janelaRegistrada(), &janela);
        fMostraJanela(&janela);
        EXPECT_TRUE(janela.isVisible());
        EXPECT_FALSE(janela.isModal());
    }
    EXPECT_EQ(global().janelaRegistrada(), nullptr);
}

TEST(Janelas, AguardaRunsPendingEventsAndIsNotReentrant)
{
    bool primeiro = false, segundo = false, segundoDentroDoPrimeiro = true;
    // Both timers fire in order. The first calls fAguarda while the outer fAguarda is still
    // running, and that inner call must not run the second timer, so segundoDentroDoPrimeiro must
    // come out false.
    QTimer::singleShot(0, [&] {
        primeiro = true;
        fAguarda(10, true);
        segundoDentroDoPrimeiro = segundo;
    });
    QTimer::singleShot(0, [&] { segundo = true; });
    fAguarda(10, true);
    // Waits up to ten more times for the second timer, in case the first wait did not reach it.
    for (int i = 0; i < 10 && !segundo; ++i)
        fAguarda(10, true);
    EXPECT_TRUE(primeiro);
    EXPECT_TRUE(segundo);
    EXPECT_FALSE(segundoDentroDoPrimeiro);
}

#include "JanelasTest.moc"
