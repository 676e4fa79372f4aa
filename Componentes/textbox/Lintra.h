// The formatted text box control of the data-entry windows.
#pragma once

#include "Enumeracoes.h"
#include "LintraGlobal.h"

#include <Com/CorOle.h>
#include <Com/PropertyBag.h>

#include <QVariantList>
#include <QWidget>

#include <memory>

namespace Lintra {

class CaixaLinha;
class CaixaMultilinha;
class LintraCore;

// A thin shell around two inner boxes, a single-line and a multi-line one, of which one is
// shown at a time. Setters raise Com::ErroCom and then leave the old value in place.
//
// Enabled and Font are the control's own QWidget state, which the inner boxes inherit:
// they are written through QWidget::setEnabled / setFont, and changeEvent tells the core.
class LINTRA_EXPORT Lintra : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool MultiLine READ MultiLine WRITE setMultiLine)
    Q_PROPERTY(bool UseTrim READ UseTrim WRITE setUseTrim)
    Q_PROPERTY(QString LockedChars READ LockedChars WRITE setLockedChars)
    Q_PROPERTY(::Lintra::LNTR_APPEARENCE_CONSTANTS Appearance READ Appearance WRITE setAppearance)
    Q_PROPERTY(QString MyTag READ MyTag WRITE setMyTag)
    Q_PROPERTY(QString ChangeChar READ ChangeChar WRITE setChangeChar)
    Q_PROPERTY(int Alignament READ Alignament WRITE setAlignament)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(double MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(int SelStart READ SelStart WRITE setSelStart)
    Q_PROPERTY(bool AutoTab READ AutoTab WRITE setAutoTab)
    Q_PROPERTY(QString CustomFormat READ CustomFormat WRITE setCustomFormat)
    Q_PROPERTY(QString Version READ Version)
    Q_PROPERTY(bool NegativeNumbers READ NegativeNumbers WRITE setNegativeNumbers)
    Q_PROPERTY(bool RaiseEvents READ RaiseEvents WRITE setRaiseEvents)
    Q_PROPERTY(bool AlwaysLocked READ AlwaysLocked WRITE setAlwaysLocked)
    Q_PROPERTY(bool NeverLocked READ NeverLocked WRITE setNeverLocked)
    Q_PROPERTY(QString Keys READ Keys WRITE setKeys)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(QString Text READ Text WRITE setText USER true)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(::Lintra::LNTR_FORMAT Format READ Format WRITE setFormat)
    Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE setPasswordChar)
    Q_PROPERTY(bool SelectAll READ SelectAll WRITE setSelectAll)
    Q_PROPERTY(QFont Font READ Font WRITE setFont)
    Q_PROPERTY(bool Numeric READ Numeric WRITE setNumeric)
    Q_PROPERTY(QString DecimalPoint READ DecimalPoint WRITE setDecimalPoint)
    Q_PROPERTY(bool AllUpperCase READ AllUpperCase WRITE setAllUpperCase)
    Q_PROPERTY(bool AllLowerCase READ AllLowerCase WRITE setAllLowerCase)
    Q_PROPERTY(int DecimalNumbers READ DecimalNumbers WRITE setDecimalNumbers)

public:
    // A new control with every property at its default.
    explicit Lintra(QWidget* parent = nullptr);
    // Hands both inner boxes a null core pointer; the core itself is destroyed right after, before
    // the boxes.
    ~Lintra() override;

    // ---- persistence ----
    void InitProperties();
    // Applies each persisted property from the bag through the core's setters. Missing keys take
    // their defaults, values a setter refuses are skipped, and MultiLine is applied last.
    void ReadProperties(const Com::PropertyBag& bag);
    // Writes every persisted property together with its default, putting MaxValue before MinValue.
    void WriteProperties(Com::PropertyBag& bag) const;

    // ---- properties ----
    bool MultiLine() const;
    // Switching shows the other box and carries the text, colours, font, lock, selection start and
    // the other box-held settings over to it.
    void setMultiLine(bool b);
    bool UseTrim() const;
    void setUseTrim(bool b);
    QString LockedChars() const;
    void setLockedChars(const QString& s);
    LNTR_APPEARENCE_CONSTANTS Appearance() const;
    void setAppearance(LNTR_APPEARENCE_CONSTANTS a);
    QString MyTag() const;
    void setMyTag(const QString& s);
    QString ChangeChar() const;
    // Must have an even length, because it is read as pairs of typed and replacement characters.
    void setChangeChar(const QString& s);
    int Alignament() const;
    // 0 is left, 1 right and 2 centre; any other value raises an invalid-property-value error.
    void setAlignament(int a);
    double MaxValue() const;
    void setMaxValue(double v);
    double MinValue() const;
    void setMinValue(double v);
    int SelStart() const;
    // Negative positions are refused.
    void setSelStart(int p);
    bool AutoTab() const;
    void setAutoTab(bool b);
    QString CustomFormat() const;
    // A non-empty mask switches Format to Lntr_Format_Custom, except while properties are being
    // read.
    void setCustomFormat(const QString& s);
    QString Version() const;
    bool NegativeNumbers() const;
    // Cannot be turned off under Lntr_Format_Calculated, nor while the current text's value is
    // negative.
    void setNegativeNumbers(bool b);
    bool RaiseEvents() const;
    void setRaiseEvents(bool b);
    bool AlwaysLocked() const;
    void setAlwaysLocked(bool b);
    bool NeverLocked() const;
    void setNeverLocked(bool b);
    QString Keys() const;
    // Under Lntr_Format_Calculated only TeclasCalculadora is accepted. A non-empty list admits
    // only its own characters when typing and bypasses the numeric key rules.
    void setKeys(const QString& s);
    int MaxLength() const;
    // Negative values are refused; 0 means no limit.
    void setMaxLength(int n);
    // Has no setter here. The Enabled property writes through QWidget::setEnabled, and changeEvent
    // passes the change to the core.
    bool Enabled() const;
    QString Text() const;
    // With Numeric on and negatives not allowed, a text that reads as a negative number is refused
    // and the box keeps its old text. Any other text is written and then masked with the current
    // format.
    void setText(const QString& s);
    bool Locked() const;
    // AlwaysLocked forces true; otherwise NeverLocked forces false, whatever value is passed.
    void setLocked(bool b);
    Com::CorOle ForeColor() const;
    void setForeColor(Com::CorOle cor);
    Com::CorOle BackColor() const;
    void setBackColor(Com::CorOle cor);
    LNTR_FORMAT Format() const;
    // Entering Lntr_Format_Calculated sets Keys to TeclasCalculadora and turns NegativeNumbers on.
    // Leaving it clears Keys only if they are still exactly that set. Either way the text is
    // remasked.
    void setFormat(LNTR_FORMAT f);
    QString PasswordChar() const;
    // At most one character.
    void setPasswordChar(const QString& s);
    bool SelectAll() const;
    void setSelectAll(bool b);
    QFont Font() const;
    bool Numeric() const;
    void setNumeric(bool b);
    QString DecimalPoint() const;
    // A single non-numeric character, or empty only while DecimalNumbers is 0.
    void setDecimalPoint(const QString& s);
    bool AllUpperCase() const;
    void setAllUpperCase(bool b);
    bool AllLowerCase() const;
    void setAllLowerCase(bool b);
    int DecimalNumbers() const;
    // Must fit in 16 bits and be at least 0. A value of 1 or more needs DecimalPoint to be set
    // first.
    void setDecimalNumbers(int n);

    // ---- methods ----
    Q_INVOKABLE QString getTrim() const;
    // A negative start means 0 and a negative length means the whole text.
    Q_INVOKABLE void SelectText(int pStart = -1, int pLenght = -1);
    Q_INVOKABLE double GetValue() const;
    // Empty when the format has no mask or the text is empty.
    Q_INVOKABLE QString GetFormatedText() const;
    Q_INVOKABLE QString GetExtensiveValue() const;
    // Only the first argument is used: the state code of a state registration box.
    Q_INVOKABLE bool ValidaCampo(const QVariantList& argumentos = {}) const;
    Q_INVOKABLE QString GetCalculatedValue() const;
    // Returns the same constant key set for every instance.
    Q_INVOKABLE QString CAMPO_NUMERICO_POSITIVO() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The core, for code that works without the widgets' events.
    LintraCore& nucleo() const { return *m_nucleo; }
    // The active inner box (the single-line or the multi-line one).
    QWidget* caixaAtiva() const;

signals:
    void Change();
    // A directly connected slot may rewrite *KeyAscii, and the value it leaves is what the core
    // hands back to the box. Refused keys return 0 without this signal.
    void KeyPress(int* KeyAscii);
    void KeyUp(short* KeyCode, short* Shift);
    void KeyDown(short* KeyCode, short* Shift);
    // *bSendTab starts as AutoTab. If the slots leave it true, focus moves to the next control.
    void EnterPress(bool* bSendTab);
    void MouseMove(short* Button, short* Shift, float* x, float* Y);
    void MouseUp(short* Button, short* Shift, float* x, float* Y);
    void MouseDown(short* Button, short* Shift, float* x, float* Y);
    void Click();
    void DblClick();
    // *Cancel starts true, which replaces the text with Max_Value. A slot that sets it false makes
    // the text *Value instead. MinValueOverFlow works the same way with the lower bound.
    void MaxValueOverFlow(double Max_Value, double* Value, bool* Cancel);
    void MinValueOverFlow(double Min_Value, double* Value, bool* Cancel);
    // The container is told that a persisted property changed.
    void propriedadeAlterada(const QString& nome);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    class Anfitriao;
    // Built before the core and destroyed after it, since the core holds a reference to the host.
    std::unique_ptr<Anfitriao> m_anfitriao;
    CaixaLinha* m_txtMain = nullptr;
    CaixaMultilinha* m_txtMulti = nullptr;
    // Declared last, so it is built after and destroyed before the host and boxes it refers to.
    std::unique_ptr<LintraCore> m_nucleo;
};

} // namespace Lintra
