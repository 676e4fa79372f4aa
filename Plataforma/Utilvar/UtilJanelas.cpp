/*
 * Form helpers that act on every field of a window. They find fields by walking the focus chain
 * and then the child list, and sort each widget into a Campo kind that decides how to test, clear
 * or lock it. Locking stores the widget's earlier state and palette in dynamic properties, so
 * unlocking can restore them. fPreparaForm centres the window, marks it and installs one
 * application-wide filter that turns Enter into moving to the next field.
 */
#include "UtilJanelas.h"

#include "Dialogos.h"
#include "ObjetoGlobal.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace Utilvar {

namespace {

// Dynamic property names: kEnterAvanca marks a prepared window, and the other four hold a locked
// field's saved state between trava calls.
const char* const kEnterAvanca = "_utilvarEnterAvanca";
const char* const kTravado = "_utilvarTravado";
const char* const kEstadoAnterior = "_utilvarEstadoAnterior";
const char* const kPaletaAnterior = "_utilvarPaletaAnterior";
const char* const kTinhaPaleta = "_utilvarTinhaPaleta";

// Texto and Valor are controls exposing a writable "Text" or a bool "Value" property; Nenhum means
// the widget is not treated as a field.
enum class Campo { Nenhum, Texto, Valor, Linha, TextoLongo, Numero, Combo, Marca };

bool temPropriedade(const QWidget* w, const char* nome,
                    QMetaType::Type tipo = QMetaType::UnknownType)
{
    const int i = w->metaObject()->indexOfProperty(nome);
    if (i < 0)
        return false;
    const QMetaProperty p = w->metaObject()->property(i);
    // With tipo left as UnknownType, any writable property of that name matches; otherwise its
    // type must match exactly.
    return p.isWritable() && (tipo == QMetaType::UnknownType || p.metaType().id() == tipo);
}

bool ehBotaoDeComando(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QCheckBox*>(w) &&
           !qobject_cast<const QRadioButton*>(w);
}

Campo tipoCampo(const QWidget* w)
{
    // The program's own controls name their value "Text" or "Value"; Qt's widgets never do.
    if (!qobject_cast<const QLabel*>(w) && !ehBotaoDeComando(w)) {
        if (temPropriedade(w, "Text"))
            return Campo::Texto;
        if (temPropriedade(w, "Value", QMetaType::Bool))
            return Campo::Valor;
    }
    // The order matters: the property checks above win over these Qt classes, so a QLineEdit
    // subclass with a writable "Text" counts as Texto.
    if (qobject_cast<const QLineEdit*>(w))
        return Campo::Linha;
    if (qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return Campo::TextoLongo;
    if (qobject_cast<const QAbstractSpinBox*>(w))
        return Campo::Numero;
    if (qobject_cast<const QComboBox*>(w))
        return Campo::Combo;
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return Campo::Marca;
    return Campo::Nenhum;
}

// Widgets inside a field, a calendar or a list's cell editor belong to that widget.
bool dentroDeOutro(const QWidget* w, const QWidget* janela)
{
    for (const QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (tipoCampo(p) != Campo::Nenhum || qobject_cast<const QCalendarWidget*>(p) ||
            qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}

// The window's fields in tab order (widgets missing from the focus chain come last).
QList<QWidget*> camposDe(QWidget* janela)
{
    QList<QWidget*> todos;
    const auto ehCampo = [janela](QWidget* w) {
        return janela->isAncestorOf(w) && tipoCampo(w) != Campo::Nenhum &&
               !dentroDeOutro(w, janela);
    };
    const auto filhos = janela->findChildren<QWidget*>();
    // Walking nextInFocusChain from the window yields fields in tab order; contains() skips
    // repeats.
    for (QWidget* w = janela->nextInFocusChain(); w != janela && todos.size() <= filhos.size();
         w = w->nextInFocusChain())
        if (ehCampo(w) && !todos.contains(w))
            todos << w;
    for (QWidget* w : filhos)
        if (ehCampo(w) && !todos.contains(w))
            todos << w;
    return todos;
}

bool estaVazio(QWidget* w)
{
    // Text kinds are empty when only whitespace remains; Valor and Marca are never empty, so a
    // required check box never fails validation.
    switch (tipoCampo(w)) {
    case Campo::Texto:
        return w->property("Text").toString().trimmed().isEmpty();
    case Campo::Linha:
        return static_cast<QLineEdit*>(w)->text().trimmed().isEmpty();
    case Campo::TextoLongo:
        if (auto* t = qobject_cast<QTextEdit*>(w))
            return t->toPlainText().trimmed().isEmpty();
        return static_cast<QPlainTextEdit*>(w)->toPlainText().trimmed().isEmpty();
    case Campo::Numero: {
        // cleanText is a spin box's text without prefix and suffix; a date or time edit has no
        // such property, reads as invalid and is never empty.
        const QVariant limpo = w->property("cleanText");
        return limpo.isValid() && limpo.toString().trimmed().isEmpty();
    }
    case Campo::Combo: {
        auto* c = static_cast<QComboBox*>(w);
        return c->currentText().trimmed().isEmpty();
    }
    case Campo::Valor:
    case Campo::Marca:
    case Campo::Nenhum:
        break;
    }
    return false;
}

void limpa(QWidget* w)
{
    switch (tipoCampo(w)) {
    case Campo::Texto:
        w->setProperty("Text", QString());
        break;
    case Campo::Valor:
        w->setProperty("Value", false);
        break;
    case Campo::Linha:
        static_cast<QLineEdit*>(w)->clear();
        break;
    case Campo::TextoLongo:
        if (auto* t = qobject_cast<QTextEdit*>(w))
            t->clear();
        else
            static_cast<QPlainTextEdit*>(w)->clear();
        break;
    case Campo::Numero:
        // Dates and times have no empty state and keep their value.
        if (auto* s = qobject_cast<QSpinBox*>(w))
            s->setValue(s->minimum());
        else if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
            d->setValue(d->minimum());
        break;
    case Campo::Combo: {
        auto* c = static_cast<QComboBox*>(w);
        // Index -1 leaves a non-editable combo showing nothing; an editable one also needs
        // clearEditText to drop typed text.
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->clearEditText();
        break;
    }
    case Campo::Marca:
        if (auto* r = qobject_cast<QRadioButton*>(w)) {
            // An exclusive option box cannot be cleared while exclusive.
            const bool exclusivo = r->autoExclusive();
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(exclusivo);
        } else {
            static_cast<QCheckBox*>(w)->setCheckState(Qt::Unchecked);
        }
        break;
    case Campo::Nenhum:
        break;
    }
}

// The switch that locks a field: its own "Locked", a read-only flag, or else Enabled.
const char* propriedadeTrava(const QWidget* w)
{
    // Locked is checked first, so a control with both Locked and readOnly is locked through
    // Locked.
    if (temPropriedade(w, "Locked", QMetaType::Bool))
        return "Locked";
    if (temPropriedade(w, "readOnly", QMetaType::Bool))
        return "readOnly";
    if (temPropriedade(w, "ReadOnly", QMetaType::Bool))
        return "ReadOnly";
    // nullptr tells trava to fall back to setEnabled.
    return nullptr;
}

void trava(QWidget* w, bool travar, const QColor& cor)
{
    // kTravado makes repeated locks idempotent: the state is saved only on the first lock, so
    // locking twice and unlocking once restores the original.
    const bool travado = w->property(kTravado).toBool();
    const char* prop = propriedadeTrava(w);
    if (travar) {
        if (!travado) {
            // Saves the lock property's own value, or isEnabled when there is none; for example, a
            // QLineEdit already readOnly stays readOnly after unlocking.
            w->setProperty(kEstadoAnterior, prop ? w->property(prop).toBool() : w->isEnabled());
            // WA_SetPalette tells whether the widget had its own palette; without one, unlocking
            // sets an empty palette so the inherited one applies again.
            w->setProperty(kTinhaPaleta, w->testAttribute(Qt::WA_SetPalette));
            w->setProperty(kPaletaAnterior, w->palette());
            w->setProperty(kTravado, true);
        }
        if (prop)
            w->setProperty(prop, true);
        else
            w->setEnabled(false);
        QPalette p = w->palette();
        // Base and Button colour the background of inputs and buttons with the lock colour in
        // every colour group.
        p.setColor(QPalette::Base, cor);
        p.setColor(QPalette::Button, cor);
        // A locked value must stay readable, unlike a disabled one.
        for (auto papel : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            p.setColor(QPalette::Disabled, papel, p.color(QPalette::Active, papel));
        w->setPalette(p);
        return;
    }
    if (!travado)
        return;
    const bool anterior = w->property(kEstadoAnterior).toBool();
    if (prop)
        w->setProperty(prop, anterior);
    else
        w->setEnabled(anterior);
    w->setPalette(w->property(kTinhaPaleta).toBool()
                      ? w->property(kPaletaAnterior).value<QPalette>()
                      : QPalette());
    for (const char* nome : {kTravado, kEstadoAnterior, kTinhaPaleta, kPaletaAnterior})
        w->setProperty(nome, QVariant());
}

QString nomeDoCampo(QWidget* campo, QWidget* janela)
{
    // The name shown in the required-field message is tried in order: accessible name, text of a
    // label whose buddy is the field, tool tip, then object name.
    if (!campo->accessibleName().isEmpty())
        return campo->accessibleName();
    for (QLabel* rotulo : janela->findChildren<QLabel*>())
        if (rotulo->buddy() == campo) {
            QString texto = rotulo->text();
            // Removes each '&' not followed by another, so "&Nome:" becomes "Nome:" and "P&&D"
            // becomes "P&D".
            texto.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            texto = texto.trimmed();
            while (texto.endsWith(QLatin1Char(':')))
                texto.chop(1);
            if (!texto.isEmpty())
                return texto.trimmed();
        }
    if (!campo->toolTip().isEmpty())
        return campo->toolTip();
    return campo->objectName();
}

// Brings forward the tab pages that hold the widget so the user sees it.
void mostraPagina(QWidget* w)
{
    // The walk climbs to the top widget and brings forward the page holding w in each stack it
    // passes, so nested tabs all open.
    for (QWidget* filho = w; filho && filho->parentWidget(); filho = filho->parentWidget()) {
        auto* pilha = qobject_cast<QStackedWidget*>(filho->parentWidget());
        if (!pilha)
            continue;
        // A tab widget's current page follows its tab bar, not its inner stack.
        if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()))
            abas->setCurrentWidget(filho);
        else
            pilha->setCurrentWidget(filho);
    }
}

// The widget, or a container of it up to its window, handles Enter itself.
bool reivindicaEnter(const QWidget* w)
{
    // The climb stops at the widget's window, so a "recebeEnter" set on an outer window does not
    // apply.
    for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (p->property("recebeEnter").toBool())
            return true;
    return false;
}

// A button that would let Enter pass unused: a push button outside a dialog's default road,
// or a tool button. Enter presses it, as Space does.
QAbstractButton* botaoSemEnter(QWidget* w)
{
    if (auto* b = qobject_cast<QPushButton*>(w))
        return b->autoDefault() || b->isDefault() ? nullptr : b;
    return qobject_cast<QToolButton*>(w);
}

bool mantemEnter(QWidget* w)
{
    // Buttons that reach this point, item views and editable text areas keep Enter for their own
    // use, so the filter lets it through.
    if (ehBotaoDeComando(w) || qobject_cast<QAbstractItemView*>(w))
        return true;
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return !t->isReadOnly();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        return !t->isReadOnly();
    // A cell editor inside a list commits with Enter.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView*>(p))
            return true;
    return false;
}

bool ehEnter(const QKeyEvent* tecla)
{
    // Only a plain Enter, main or keypad, counts; Shift+Enter or Ctrl+Enter passes through
    // unchanged.
    return (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
           !(tecla->modifiers() & ~Qt::KeypadModifier);
}

void avancaFoco(QWidget* janela, QWidget* atual)
{
    // limite caps the walk at one step per child plus one, so a focus chain that never returns to
    // the starting widget cannot loop forever.
    int limite = int(janela->findChildren<QWidget*>().size()) + 1;
    for (QWidget* w = atual->nextInFocusChain(); w != atual && limite-- > 0;
         w = w->nextInFocusChain()) {
        // Skips widgets of other windows, ones that hand focus to a proxy, ones Tab cannot reach,
        // and disabled or hidden ones; if none qualifies, focus stays put.
        if (w->window() != janela || w->focusProxy() || !(w->focusPolicy() & Qt::TabFocus) ||
            !w->isEnabled() || !w->isVisibleTo(janela))
            continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

// An application-wide filter that, in windows prepared by fPreparaForm, turns a plain Enter into
// Tab-like movement or into a click on buttons that would ignore it. m_soltaPendente pairs each
// press it consumes with the matching release.
class FiltroEnter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if ((evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease) ||
            !alvo->isWidgetType())
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (!ehEnter(tecla))
            return false;
        if (evento->type() == QEvent::KeyRelease) {
            // The release of an Enter taken here would reach the field the focus moved to,
            // and the controls that move on at Enter's release would move once more.
            if (!m_soltaPendente)
                return false;
            if (!tecla->isAutoRepeat())
                m_soltaPendente = false;
            return true;
        }
        // A fresh press starts a new pair; an auto-repeat keeps the release still pending from the
        // first press.
        if (!tecla->isAutoRepeat())
            m_soltaPendente = false;
        auto* w = static_cast<QWidget*>(alvo);
        QWidget* janela = w->window();
        // Only the first delivery counts: the same key propagated to a parent is not a new one.
        if (!janela->property(kEnterAvanca).toBool() || janela->focusWidget() != w ||
            reivindicaEnter(w))
            return false;
        if (QAbstractButton* botao = botaoSemEnter(w)) {
            m_soltaPendente = true;
            // A held key presses once, as it does a button that takes Enter itself.
            if (!tecla->isAutoRepeat() && botao->isEnabled())
                botao->click();
            return true;
        }
        if (mantemEnter(w))
            return false;
        // Set before moving focus, so the release that reaches the new field is swallowed.
        m_soltaPendente = true;
        avancaFoco(janela, w);
        return true;
    }

private:
    bool m_soltaPendente = false;
};

void instalaFiltroEnter()
{
    // The QPointer lets a new filter be installed if the application that owned the old one was
    // destroyed.
    static QPointer<FiltroEnter> filtro;
    if (filtro || !qApp)
        return;
    filtro = new FiltroEnter(qApp);
    qApp->installEventFilter(filtro);
}

void centra(QWidget* janela)
{
    if (!janela->isWindow())
        return;
    // What show() would do to a window nobody sized, done first so the centre is right.
    if (!janela->testAttribute(Qt::WA_Resized))
        janela->adjustSize();
    QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect telaUtil = tela->availableGeometry();
    QRect area = telaUtil;
    QWidget* pai = janela->parentWidget() ? janela->parentWidget()->window() : nullptr;
    // The window is centred over a visible parent window, otherwise over the usable screen area.
    if (pai && pai->isVisible())
        area = pai->frameGeometry();
    QRect g = janela->frameGeometry();
    g.moveCenter(area.center());
    // Never past the screen's edges, the top-left corner winning on a too-small screen.
    g.moveRight(qMin(g.right(), telaUtil.right()));
    g.moveBottom(qMin(g.bottom(), telaUtil.bottom()));
    g.moveLeft(qMax(g.left(), telaUtil.left()));
    g.moveTop(qMax(g.top(), telaUtil.top()));
    janela->move(g.topLeft());
}

QColor corDe(Com::CorOle cor)
{
    return Com::resolverCorOle(cor);
}

void pintaPaleta(QWidget* w, std::initializer_list<QPalette::ColorRole> papeis, const QColor& cor)
{
    QPalette p = w->palette();
    for (auto papel : papeis)
        p.setColor(papel, cor);
    w->setPalette(p);
}

// Ends a modal wait when the window is hidden by the program (closing hides it too);
// minimising is a spontaneous hide and does not count.
class FimAoOcultar : public QObject
{
public:
    explicit FimAoOcultar(QEventLoop& laco) : m_laco(laco) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Returning the base result never consumes the event, so the window still handles its own
        // hide.
        if (evento->type() == QEvent::Hide && !evento->spontaneous())
            m_laco.quit();
        return QObject::eventFilter(objeto, evento);
    }

private:
    QEventLoop& m_laco;
};

} // namespace

void fIniciaForm(QWidget* janela)
{
    // fIniciaForm and fTerminaForm bracket a batch of changes: painting stays off between them,
    // and fTerminaForm repaints once at the end.
    if (janela)
        janela->setUpdatesEnabled(false);
}

void fTerminaForm(QWidget* janela)
{
    if (!janela)
        return;
    janela->setUpdatesEnabled(true);
    janela->update();
}

void fPreparaForm(QWidget* janela)
{
    if (!janela)
        return;
    centra(janela);
    // The mark goes on the top-level window, since the filter reads it from the focused widget's
    // window().
    janela->window()->setProperty(kEnterAvanca, true);
    instalaFiltroEnter();
}

void fCorFundo(QWidget* janela, Com::CorOle cor)
{
    if (!janela)
        return;
    pintaPaleta(janela, {QPalette::Window}, corDe(cor));
    // Without auto-fill, a child widget would not paint the Window colour behind itself.
    janela->setAutoFillBackground(true);
}

void fRegistraJanela(QWidget* janela)
{
    global().setJanelaRegistrada(janela);
}

void fMostraJanela(QWidget* janela)
{
    if (!janela)
        return;
    // showNormal restores a minimised window, which show alone would leave minimised.
    if (janela->isMinimized())
        janela->showNormal();
    else
        janela->show();
    janela->raise();
    janela->activateWindow();
}

void fMostraModal(QWidget* janela)
{
    if (!janela)
        return;
    // guarda turns null if the window is deleted while the loop runs, so nothing after exec
    // touches a dead widget.
    QPointer<QWidget> guarda(janela);
    janela->setWindowModality(Qt::ApplicationModal);
    QEventLoop laco;
    FimAoOcultar fim(laco);
    // fim and laco live on this stack frame, so the filter must come off before they go out of
    // scope.
    janela->installEventFilter(&fim);
    QObject::connect(janela, &QObject::destroyed, &laco, &QEventLoop::quit);
    janela->show();
    // If the window is no longer visible right after show, the loop is skipped instead of waiting
    // for a hide that already happened.
    if (guarda && guarda->isVisible())
        laco.exec(QEventLoop::DialogExec);
    if (guarda) {
        guarda->removeEventFilter(&fim);
        // Modality is reset so that a later plain show is not modal.
        guarda->setWindowModality(Qt::NonModal);
    }
}

bool fValidaCampos(QWidget* janela)
{
    if (!janela)
        return true;
    for (QWidget* campo : camposDe(janela)) {
        // Only an enabled, not-hidden field with "obrigatorio" set and an empty value stops
        // validation; the first such field in tab order is reported.
        if (!campo->property("obrigatorio").toBool() || !campo->isEnabled() || campo->isHidden() ||
            !estaVazio(campo))
            continue;
        Mensagem m;
        m.texto = QStringLiteral("O campo \"%1\" é de preenchimento obrigatório.")
                      .arg(nomeDoCampo(campo, janela));
        m.titulo = QStringLiteral("Aviso!");
        m.icone = Icone::Exclamacao;
        dialogos().mensagem(m, janela->window());
        // The tab page is brought forward before setFocus, since a widget on a hidden page cannot
        // take the focus.
        mostraPagina(campo);
        campo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void fLimpaCampos(QWidget* janela)
{
    if (!janela)
        return;
    for (QWidget* campo : camposDe(janela))
        limpa(campo);
}

void fTravaCampos(QWidget* janela, bool travar, Com::CorOle cor)
{
    if (!janela)
        return;
    const QColor c = corDe(cor);
    for (QWidget* campo : camposDe(janela))
        trava(campo, travar, c);
}

void fLimpaCampo(QWidget* campo)
{
    if (campo)
        limpa(campo);
}

void fTravaCampo(QWidget* campo, bool travar, Com::CorOle cor)
{
    // Unlike fTravaCampos, which only reaches fields, this checks the kind itself, so a widget of
    // kind Nenhum is never locked.
    if (campo && tipoCampo(campo) != Campo::Nenhum)
        trava(campo, travar, corDe(cor));
}

void fCoresTreeView(QAbstractItemView* arvore, Com::CorOle fundo, Com::CorOle texto)
{
    if (!arvore)
        return;
    pintaPaleta(arvore, {QPalette::Base, QPalette::Window}, corDe(fundo));
    pintaPaleta(arvore, {QPalette::Text, QPalette::WindowText}, corDe(texto));
}

void fAguarda(int milissegundos, bool entradaUsuario)
{
    // aguardando makes a nested call, made from an event handled inside processEvents, return at
    // once instead of starting another wait.
    static bool aguardando = false;
    if (aguardando)
        return;
    aguardando = true;
    // processEvents handles pending events for up to that many milliseconds and returns earlier
    // when none remain; negative values become 0.
    QCoreApplication::processEvents(entradaUsuario ? QEventLoop::AllEvents
                                                   : QEventLoop::ExcludeUserInputEvents,
                                    qMax(0, milissegundos));
    aguardando = false;
}

} // namespace Utilvar
