/*
 * Wraps LintraCore in a QWidget that owns a single-line and a multi-line inner box, builds the
 * core over them and forwards the properties and methods to it. A private host class turns the
 * core's callbacks into the widget's signals, sizes the active box to fill the widget and moves
 * focus onward. Resize and change events feed back into the core, so the layout and the Enabled
 * and Font state follow the QWidget. The core refers to the host and to both boxes, so it must be
 * destroyed before them; the member order and the destructor arrange this.
 */
#include "Lintra.h"

#include "AnfitriaoLintra.h"
#include "CaixaLinha.h"
#include "CaixaMultilinha.h"
#include "LintraCore.h"

#include <Com/Twips.h>

#include <QApplication>
#include <QResizeEvent>

namespace Lintra {

namespace {
// The control is never lower than 285 twips.
const int alturaMinima = Com::twipsParaPixels(285);
} // namespace

// Turns the core's requests into the widget's signals and geometry.
class Lintra::Anfitriao final : public AnfitriaoLintra
{
public:
    // q is the owning widget, and this host is one of its members, so the reference stays valid
    // for the host's whole life.
    explicit Anfitriao(Lintra& q) : q(q) {}

    // The event callbacks emit the widget signal of the same name with the same arguments. Because
    // pointer arguments pass straight through, a directly connected slot can change values the
    // core reads after the emit, such as the key in KeyPress or Cancel in the overflow events.
    void Change() override { emit q.Change(); }
    void KeyPress(int* k) override { emit q.KeyPress(k); }
    void KeyUp(short* k, short* s) override { emit q.KeyUp(k, s); }
    void KeyDown(short* k, short* s) override { emit q.KeyDown(k, s); }
    void EnterPress(bool* b) override { emit q.EnterPress(b); }
    void MouseMove(short* b, short* s, float* x, float* y) override
    {
        emit q.MouseMove(b, s, x, y);
    }
    void MouseUp(short* b, short* s, float* x, float* y) override { emit q.MouseUp(b, s, x, y); }
    void MouseDown(short* b, short* s, float* x, float* y) override
    {
        emit q.MouseDown(b, s, x, y);
    }
    void Click() override { emit q.Click(); }
    void DblClick() override { emit q.DblClick(); }
    void MaxValueOverFlow(double m, double* v, bool* c) override
    {
        emit q.MaxValueOverFlow(m, v, c);
    }
    void MinValueOverFlow(double m, double* v, bool* c) override
    {
        emit q.MinValueOverFlow(m, v, c);
    }
    void propriedadeAlterada(const QString& nome) override { emit q.propriedadeAlterada(nome); }

    // Moves focus to the next widget in the tab chain, as Tab would. The core calls this when
    // EnterPress leaves bSendTab true.
    void proximoCampo() override { q.focusNextPrevChild(true); }

    void dimensionar(CaixaTexto& caixa) override
    {
        // The 285-twip floor is enforced before the box is placed, so the box never gets less than
        // that height.
        if (q.height() < alturaMinima)
            q.resize(q.width(), alturaMinima);
        // Only a CaixaTexto that is also a QWidget is placed; any other implementation is left
        // unplaced.
        auto* w = dynamic_cast<QWidget*>(&caixa);
        if (!w)
            return;
        // The box fills the whole control, and focus given to the control passes to the box.
        w->setGeometry(0, 0, q.width(), q.height());
        q.setFocusProxy(w);
        // A multi-line box lets the control grow in height, while a single-line one keeps a fixed
        // height. updateGeometry tells the parent layout that the hints changed.
        const bool multi = dynamic_cast<CaixaMultilinha*>(&caixa) != nullptr;
        q.setSizePolicy(QSizePolicy::Expanding,
                        multi ? QSizePolicy::Expanding : QSizePolicy::Fixed);
        q.updateGeometry();
    }

    // The container's font: the control's own font carries the Font property.
    QFont fonteDoControle() const override
    {
        // Without a parent, this falls back to the application's font for this widget's class.
        return q.parentWidget() ? q.parentWidget()->font() : QApplication::font(&q);
    }

private:
    Lintra& q;
};

// Members are built in declaration order. The host comes first, then both boxes as children, and
// the core last because it holds references to all three.
Lintra::Lintra(QWidget* parent)
    : QWidget(parent), m_anfitriao(std::make_unique<Anfitriao>(*this)),
      m_txtMain(new CaixaLinha(this)), m_txtMulti(new CaixaMultilinha(this))
{
    m_txtMain->setObjectName(QStringLiteral("txtMain"));
    m_txtMulti->setObjectName(QStringLiteral("txtMulti"));
    setMinimumHeight(alturaMinima);
    // Constructing the core runs its layout, which calls back into the host to show and size the
    // single-line box.
    m_nucleo = std::make_unique<LintraCore>(*m_txtMain, *m_txtMulti, *m_anfitriao);
    // Both boxes get the core pointer before InitProperties runs, because writing a box's text
    // runs the control's change handling before the write returns.
    m_txtMain->ligar(m_nucleo.get());
    m_txtMulti->ligar(m_nucleo.get());
    m_nucleo->InitProperties();
}

// m_nucleo is declared last, so it is destroyed first among the members. QWidget's destructor
// deletes the boxes only afterwards, which is why they are given a null core pointer here.
Lintra::~Lintra()
{
    // The boxes outlive the core (they are deleted with the widget's children).
    m_txtMain->ligar(nullptr);
    m_txtMulti->ligar(nullptr);
}

void Lintra::InitProperties()
{
    m_nucleo->InitProperties();
}
void Lintra::ReadProperties(const Com::PropertyBag& bag)
{
    m_nucleo->ReadProperties(bag);
}
void Lintra::WriteProperties(Com::PropertyBag& bag) const
{
    m_nucleo->WriteProperties(bag);
}

LNTR_APPEARENCE_CONSTANTS Lintra::Appearance() const
{
    return m_nucleo->Appearance();
}
void Lintra::setAppearance(LNTR_APPEARENCE_CONSTANTS a)
{
    m_nucleo->setAppearance(a);
}
LNTR_FORMAT Lintra::Format() const
{
    return m_nucleo->Format();
}
void Lintra::setFormat(LNTR_FORMAT f)
{
    m_nucleo->setFormat(f);
}
int Lintra::DecimalNumbers() const
{
    return m_nucleo->DecimalNumbers();
}

void Lintra::setDecimalNumbers(int n)
{
    // The core takes a 16-bit value. Anything outside -32768 to 32767 raises an overflow error
    // before narrowing. In-range negatives still reach the core, which refuses them: 40000 gives
    // the overflow error, while -1 gives ERR_Invalid_Decimal_Numbers.
    if (n < -32768 || n > 32767)
        throw Com::erroVb(Com::Erros::Estouro, OrigemErros);
    m_nucleo->setDecimalNumbers(short(n));
}

QString Lintra::Version() const
{
    // Static in the core, so every instance reports the same value.
    return LintraCore::Version();
}

bool Lintra::MultiLine() const
{
    return m_nucleo->MultiLine();
}
void Lintra::setMultiLine(bool v)
{
    m_nucleo->setMultiLine(v);
}
bool Lintra::UseTrim() const
{
    return m_nucleo->UseTrim();
}
void Lintra::setUseTrim(bool v)
{
    m_nucleo->setUseTrim(v);
}
QString Lintra::LockedChars() const
{
    return m_nucleo->LockedChars();
}
void Lintra::setLockedChars(const QString& v)
{
    m_nucleo->setLockedChars(v);
}
QString Lintra::MyTag() const
{
    return m_nucleo->MyTag();
}
void Lintra::setMyTag(const QString& v)
{
    m_nucleo->setMyTag(v);
}
QString Lintra::ChangeChar() const
{
    return m_nucleo->ChangeChar();
}
void Lintra::setChangeChar(const QString& v)
{
    m_nucleo->setChangeChar(v);
}
int Lintra::Alignament() const
{
    return m_nucleo->Alignament();
}
void Lintra::setAlignament(int v)
{
    m_nucleo->setAlignament(v);
}
double Lintra::MaxValue() const
{
    return m_nucleo->MaxValue();
}
void Lintra::setMaxValue(double v)
{
    m_nucleo->setMaxValue(v);
}
double Lintra::MinValue() const
{
    return m_nucleo->MinValue();
}
void Lintra::setMinValue(double v)
{
    m_nucleo->setMinValue(v);
}
int Lintra::SelStart() const
{
    return m_nucleo->SelStart();
}
void Lintra::setSelStart(int v)
{
    m_nucleo->setSelStart(v);
}
bool Lintra::AutoTab() const
{
    return m_nucleo->AutoTab();
}
void Lintra::setAutoTab(bool v)
{
    m_nucleo->setAutoTab(v);
}
QString Lintra::CustomFormat() const
{
    return m_nucleo->CustomFormat();
}
void Lintra::setCustomFormat(const QString& v)
{
    m_nucleo->setCustomFormat(v);
}
bool Lintra::NegativeNumbers() const
{
    return m_nucleo->NegativeNumbers();
}
void Lintra::setNegativeNumbers(bool v)
{
    m_nucleo->setNegativeNumbers(v);
}
bool Lintra::RaiseEvents() const
{
    return m_nucleo->RaiseEvents();
}
void Lintra::setRaiseEvents(bool v)
{
    m_nucleo->setRaiseEvents(v);
}
bool Lintra::AlwaysLocked() const
{
    return m_nucleo->AlwaysLocked();
}
void Lintra::setAlwaysLocked(bool v)
{
    m_nucleo->setAlwaysLocked(v);
}
bool Lintra::NeverLocked() const
{
    return m_nucleo->NeverLocked();
}
void Lintra::setNeverLocked(bool v)
{
    m_nucleo->setNeverLocked(v);
}
QString Lintra::Keys() const
{
    return m_nucleo->Keys();
}
void Lintra::setKeys(const QString& v)
{
    m_nucleo->setKeys(v);
}
int Lintra::MaxLength() const
{
    return m_nucleo->MaxLength();
}
void Lintra::setMaxLength(int v)
{
    m_nucleo->setMaxLength(v);
}
bool Lintra::Enabled() const
{
    return m_nucleo->Enabled();
}
QString Lintra::Text() const
{
    return m_nucleo->Text();
}
void Lintra::setText(const QString& v)
{
    m_nucleo->setText(v);
}
bool Lintra::Locked() const
{
    return m_nucleo->Locked();
}
void Lintra::setLocked(bool v)
{
    m_nucleo->setLocked(v);
}
Com::CorOle Lintra::ForeColor() const
{
    return m_nucleo->ForeColor();
}
void Lintra::setForeColor(Com::CorOle v)
{
    m_nucleo->setForeColor(v);
}
Com::CorOle Lintra::BackColor() const
{
    return m_nucleo->BackColor();
}
void Lintra::setBackColor(Com::CorOle v)
{
    m_nucleo->setBackColor(v);
}
QString Lintra::PasswordChar() const
{
    return m_nucleo->PasswordChar();
}
void Lintra::setPasswordChar(const QString& v)
{
    m_nucleo->setPasswordChar(v);
}
bool Lintra::SelectAll() const
{
    return m_nucleo->SelectAll();
}
void Lintra::setSelectAll(bool v)
{
    m_nucleo->setSelectAll(v);
}
QFont Lintra::Font() const
{
    return m_nucleo->Font();
}
bool Lintra::Numeric() const
{
    return m_nucleo->Numeric();
}
void Lintra::setNumeric(bool v)
{
    m_nucleo->setNumeric(v);
}
QString Lintra::DecimalPoint() const
{
    return m_nucleo->DecimalPoint();
}
void Lintra::setDecimalPoint(const QString& v)
{
    m_nucleo->setDecimalPoint(v);
}
bool Lintra::AllUpperCase() const
{
    return m_nucleo->AllUpperCase();
}
void Lintra::setAllUpperCase(bool v)
{
    m_nucleo->setAllUpperCase(v);
}
bool Lintra::AllLowerCase() const
{
    return m_nucleo->AllLowerCase();
}
void Lintra::setAllLowerCase(bool v)
{
    m_nucleo->setAllLowerCase(v);
}

QString Lintra::getTrim() const
{
    return m_nucleo->getTrim();
}
void Lintra::SelectText(int pStart, int pLenght)
{
    m_nucleo->SelectText(pStart, pLenght);
}
double Lintra::GetValue() const
{
    return m_nucleo->GetValue();
}
QString Lintra::GetFormatedText() const
{
    return m_nucleo->GetFormatedText();
}
QString Lintra::GetExtensiveValue() const
{
    return m_nucleo->GetExtensiveValue();
}
bool Lintra::ValidaCampo(const QVariantList& argumentos) const
{
    return m_nucleo->ValidaCampo(argumentos);
}
QString Lintra::GetCalculatedValue() const
{
    return m_nucleo->GetCalculatedValue();
}
QString Lintra::CAMPO_NUMERICO_POSITIVO() const
{
    return LintraCore::CAMPO_NUMERICO_POSITIVO();
}

QWidget* Lintra::caixaAtiva() const
{
    // Chosen by the same MultiLine flag that the core's layout uses to decide which box is shown.
    return MultiLine() ? static_cast<QWidget*>(m_txtMulti) : static_cast<QWidget*>(m_txtMain);
}

QSize Lintra::sizeHint() const
{
    // The width comes from the active box; the height is never below the 285-twip minimum.
    // minimumSizeHint applies the same floor.
    const QSize s = caixaAtiva()->sizeHint();
    return {s.width(), std::max(s.height(), alturaMinima)};
}

QSize Lintra::minimumSizeHint() const
{
    const QSize s = caixaAtiva()->minimumSizeHint();
    return {s.width(), std::max(s.height(), alturaMinima)};
}

void Lintra::resizeEvent(QResizeEvent* e)
{
    // Every resize reruns the core's layout. That layout resizes the active box and also passes
    // the active box's settings through the core's setters again. The null check covers events
    // that arrive before the core is created, since the core is built after the boxes.
    QWidget::resizeEvent(e);
    if (m_nucleo)
        m_nucleo->layout();
}

void Lintra::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The core's own writes come back here too; it has already noted those.
    if (!m_nucleo || m_txtMain->aplicandoNoControle() || m_txtMulti->aplicandoNoControle())
        return;
    // A change made on the control itself, such as QWidget::setEnabled(false) through the Enabled
    // property, reaches the core's setter. That setter writes the active box and raises
    // propriedadeAlterada.
    if (e->type() == QEvent::EnabledChange)
        m_nucleo->setEnabled(isEnabled());
    else if (e->type() == QEvent::FontChange)
        m_nucleo->setFont(font());
}

} // namespace Lintra
