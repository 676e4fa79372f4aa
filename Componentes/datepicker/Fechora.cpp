/*
 * Builds the date and time control as a frame around a line edit (CaixaFechora) and a calendar
 * window (frmMain), with every rule kept in the EstadoFechora member. Each user action follows the
 * same path: lerSelecao copies the box's caret and selection into the state, the state handles the
 * action, and sincronizar writes text, selection and read-only back into the box. The state's
 * events reach the host as Qt signals through lambdas installed in the constructor and cleared in
 * the destructor. Property setters write the state first and then reapply whatever part of the
 * display depends on it.
 */
#include "Fechora.h"

#include "FormatoData.h"
#include "frmMain.h"

#include <Com/Twips.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>

namespace Fechora {

// The inner box: every edit goes through the control's state, the box only shows it.
class CaixaFechora : public QLineEdit
{
public:
    // Keeps a reference to the control's state; this relies on m_estado being built before m_caixa
    // in Fechora's member order.
    CaixaFechora(Fechora* controle)
        : QLineEdit(controle), m_controle(controle), m_estado(controle->m_estado)
    {
        setObjectName(QStringLiteral("txtPadrao"));
        // No way around the mask: no paste from a menu, a drop or an input method.
        setContextMenuPolicy(Qt::NoContextMenu);
        setAcceptDrops(false);
        setAttribute(Qt::WA_InputMethodEnabled, false);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // The state acts on the selection it holds, so the box's current caret and selection,
        // which the mouse or QLineEdit may have moved, are copied in first.
        m_controle->lerSelecao();
        if (m_estado.teclaAbaixo(e->key()))
            return; // Delete never deletes forward
        // Arrows, Home/End, paging and Copy go to QLineEdit to move the caret or copy; the caret
        // it leaves is read back so the state matches the screen.
        if (navegacao(e)) {
            QLineEdit::keyPressEvent(e);
            m_controle->lerSelecao();
            return;
        }
        const char16_t codigo = codigoDoCaractere(e);
        // Enter is not typed into the state on press; enterSolto handles it on release.
        if (codigo == 13) {
            QLineEdit::keyPressEvent(e); // lets a dialog's default button see it
            return;
        }
        // Keys that type nothing are ignored so the parent can still use them; no key reaches
        // QLineEdit's own typing.
        if (codigo == 0) {
            e->ignore();
            return;
        }
        m_estado.caractere(codigo);
        m_controle->sincronizar();
    }

    void keyReleaseEvent(QKeyEvent* e) override
    {
        // Auto-repeated releases are skipped, so holding Enter validates and raises EnterPress
        // once, on the real release. When enterSolto answers true the focus moves on, which in
        // turn runs focusOutEvent's validation.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
            const bool tab = m_estado.enterSolto();
            m_controle->sincronizar();
            if (tab)
                focusNextChild();
            return;
        }
        QLineEdit::keyReleaseEvent(e);
    }

    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QLineEdit::mouseReleaseEvent(e);
        if (e->button() != Qt::LeftButton)
            return;
        m_controle->lerSelecao();
        // QLineEdit has just placed the caret at the click; clique then selects the date part
        // around it, so a caret at 4 in "25/12/2004" selects "12".
        m_estado.clique();
        m_controle->sincronizar();
    }

    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        // Focus back in the box hides the calendar; recebeuFoco selects the whole text.
        m_controle->m_calendario->hide();
        m_estado.recebeuFoco();
        m_controle->sincronizar();
    }

    void focusOutEvent(QFocusEvent* e) override
    {
        // A menu or another window taking the focus is no move to another control.
        if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) {
            // Validation runs before perdeuFoco, so it and any InvalidDate handler see the text as
            // typed, before perdeuFoco rewrites a short date such as "5/3/04" as "05/03/2004".
            m_estado.validar();
            m_estado.perdeuFoco();
            m_controle->sincronizar();
        }
        QLineEdit::focusOutEvent(e);
    }

private:
    // Keys that leave the text as it is; Copy is let through because it only reads the selection.
    static bool navegacao(QKeyEvent* e)
    {
        switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return e->matches(QKeySequence::Copy);
        }
    }

    // The character a key types, as the platform's key-press code (Ctrl+V is 22).
    static char16_t codigoDoCaractere(QKeyEvent* e)
    {
        switch (e->key()) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        default:
            break;
        }
        // Ctrl with a letter gives 1 to 26 counting from A: Ctrl+V is 'V' - 'A' + 1 = 22.
        if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A &&
            e->key() <= Qt::Key_Z)
            return char16_t(e->key() - Qt::Key_A + 1);
        const QString t = e->text();
        // Only the first character of the key's text is used; a key with no text gives 0.
        return t.isEmpty() ? 0 : t[0].unicode();
    }

    Fechora* m_controle;
    EstadoFechora& m_estado;
};

Fechora::Fechora(QWidget* parent)
    : QFrame(parent), m_caixa(new CaixaFechora(this)), m_calendario(new frmMain(this))
{
    setObjectName(QStringLiteral("Fechora"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_caixa);
    // Focus given to the frame goes to the box, so the box's focus handlers run for the whole
    // control.
    setFocusProxy(m_caixa);
    // The state enforces the length of the format; the box itself never cuts a text.
    m_caixa->setMaxLength(32767);
    // The minimum size is 950 by 285 twips rounded up to whole pixels: at 15 twips per pixel, 63.3
    // becomes 64 and 285 gives 19.
    setMinimumSize(int(std::ceil(950.0 / Com::TwipsPorPixel)),
                   int(std::ceil(285.0 / Com::TwipsPorPixel)));

    // The box is updated before Change is emitted so a slot reading txtPadrao sees the new text.
    m_estado.Change = [this] {
        sincronizar();
        emit Change();
    };
    // The pointers let a directly connected slot change the text and the tab answer before the
    // state carries on with them.
    m_estado.InvalidDate = [this](QString* pDate, bool* pSendTab) {
        emit InvalidDate(pDate, pSendTab);
    };
    m_estado.EnterPress = [this](bool* pSendTab) { emit EnterPress(pSendTab); };
    m_estado.propriedadeAlterada = [this](const QString& nome) { emit propriedadeAlterada(nome); };

    // The calendar sends dd/MM/yyyy text; it is rewritten in Custom_Formato before escreverCaixa
    // puts it in the box with the caret at the start.
    connect(m_calendario, &frmMain::DevolveTexto, this, [this](const QString& data) {
        m_estado.escreverCaixa(formatarTexto(data, m_estado.Custom_Formato()));
        m_calendario->hide();
        sincronizar();
    });

    // Applies the state's defaults to the frame, palette and box before the control is first
    // shown.
    aplicarAparencia();
    aplicarCores();
    sincronizar();
    // A parent that is already disabled sends no change event to a control being built.
    m_estado.setEnabled(isEnabled());
}

Fechora::~Fechora()
{
    // No events to a host that is going away.
    m_estado.Change = nullptr;
    m_estado.InvalidDate = nullptr;
    m_estado.EnterPress = nullptr;
    m_estado.propriedadeAlterada = nullptr;
}

// Text written straight into this box is replaced by the state's text at the next sincronizar.
QLineEdit* Fechora::txtPadrao() const
{
    return m_caixa;
}

void Fechora::setAppearance(int v)
{
    m_estado.setAppearance(v);
    aplicarAparencia();
}

// When the state refuses the value with ErroCom, the exception leaves before sincronizar, and
// state and box keep the old text.
void Fechora::setText(const QVariant& v)
{
    m_estado.setText(v);
    sincronizar();
}

void Fechora::setFormato(int v)
{
    m_estado.setFormato(v);
    sincronizar();
}

void Fechora::setCustom_Formato(const QString& v)
{
    m_estado.setCustom_Formato(v);
    sincronizar();
}

void Fechora::setLocked(bool v)
{
    m_estado.setLocked(v);
    sincronizar();
}

// The value may be a system colour code such as the default 0x80000008; resolverCorOle turns it
// into a QColor only when the palette is set.
void Fechora::setForeColor(uint v)
{
    m_estado.setForeColor(v);
    aplicarCores();
}

void Fechora::setBackColor(uint v)
{
    m_estado.setBackColor(v);
    aplicarCores();
}

// The calendar only records the count and resizes to its single-month size hint.
void Fechora::setMonthRow(int v)
{
    m_estado.setMonthRow(short(v));
    m_calendario->definirMeses(m_estado.MonthRow(), m_estado.MonthColumn());
}

void Fechora::setMonthColumn(int v)
{
    m_estado.setMonthColumn(short(v));
    m_calendario->definirMeses(m_estado.MonthRow(), m_estado.MonthColumn());
}

void Fechora::setAlwaysLocked(bool v)
{
    m_estado.setAlwaysLocked(v);
    sincronizar();
}

// Nothing shown depends on MyTag, so there is no sincronizar; the state's propriedadeAlterada
// reaches the host through the constructor's lambda.
void Fechora::setMyTag(const QString& v)
{
    m_estado.setMyTag(v);
}

// Only later writes of Text are checked against this; the text already in the box is not
// rechecked.
void Fechora::setAllowNull(bool v)
{
    m_estado.setAllowNull(v);
}

void Fechora::setAllowEmpty(bool v)
{
    m_estado.setAllowEmpty(v);
}

// The state is read first, then every display part is rebuilt from it, calendar months included,
// with sincronizar last.
void Fechora::ReadProperties(const Com::PropertyBag& bag)
{
    m_estado.ReadProperties(bag);
    // The widget holds Enabled (the box inherits it); a disabled parent still wins.
    setEnabled(m_estado.Enabled());
    // Copied back explicitly because setEnabled sends no EnabledChange when the effective state
    // does not change.
    m_estado.setEnabled(isEnabled());
    aplicarAparencia();
    aplicarCores();
    m_calendario->definirMeses(m_estado.MonthRow(), m_estado.MonthColumn());
    sincronizar();
}

void Fechora::WriteProperties(Com::PropertyBag& bag) const
{
    m_estado.WriteProperties(bag);
}

void Fechora::showEvent(QShowEvent* evento)
{
    QFrame::showEvent(evento);
    // Raising puts the control above overlapping siblings each time it is shown.
    raise();
}

void Fechora::changeEvent(QEvent* evento)
{
    QFrame::changeEvent(evento);
    if (evento->type() == QEvent::EnabledChange)
        m_estado.setEnabled(isEnabled());
}

// selectionStart is the lower end whatever the drag direction, so the state always gets a start
// and a length.
void Fechora::lerSelecao()
{
    if (m_caixa->hasSelectedText())
        m_estado.selecionar(m_caixa->selectionStart(), int(m_caixa->selectedText().size()));
    else
        m_estado.selecionar(m_caixa->cursorPosition(), 0);
}

void Fechora::sincronizar()
{
    // Text is compared first because QLineEdit::setText moves the caret and drops the selection;
    // the selection is set only after it.
    if (m_caixa->text() != m_estado.texto())
        m_caixa->setText(m_estado.texto());
    if (m_estado.tamanhoSelecao() > 0)
        m_caixa->setSelection(m_estado.inicioSelecao(), m_estado.tamanhoSelecao());
    else
        m_caixa->setCursorPosition(m_estado.inicioSelecao());
    // Read-only mirrors Locked; the state itself also refuses typing while locked.
    m_caixa->setReadOnly(m_estado.Locked());
}

void Fechora::aplicarAparencia()
{
    // The stored value is used rather than Appearance(), so an unknown value such as 5 returns
    // early and leaves frame, box and calendar as they were, while Appearance() reports Flat.
    const int aparencia = m_estado.aparenciaGuardada();
    // Flat: the frame draws a one-pixel plain box and the line edit has none; 3d: the line edit
    // draws its own frame.
    if (aparencia == e_Flat) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        m_caixa->setFrame(false);
    } else if (aparencia == e_3d) {
        setFrameStyle(QFrame::NoFrame);
        m_caixa->setFrame(true);
    } else {
        return;
    }
    // The calendar grid is hidden in the flat look and shown in the 3d look.
    m_calendario->definirPlano(aparencia == e_Flat);
}

void Fechora::aplicarCores()
{
    QPalette p = m_caixa->palette();
    p.setColor(QPalette::Text, Com::resolverCorOle(m_estado.ForeColor()));
    p.setColor(QPalette::Base, Com::resolverCorOle(m_estado.BackColor()));
    m_caixa->setPalette(p);
    // The calendar's background takes the same back colour as the box.
    m_calendario->definirCorDeFundo(Com::resolverCorOle(m_estado.BackColor()));
}

} // namespace Fechora
