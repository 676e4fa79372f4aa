// The text box control without its widgets: settings, setters, key filter, change handling.
#pragma once

#include "Enumeracoes.h"
#include "LintraGlobal.h"

#include <Com/CorOle.h>
#include <Com/PropertyBag.h>

#include <QFont>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <vector>

namespace Lintra {

class AnfitriaoLintra;
class CaixaTexto;

class LINTRA_EXPORT LintraCore
{
public:
    // Both boxes and the host must outlive the core. Creation runs the layout once, with
    // every setting zero, False or empty; InitProperties or ReadProperties gives them values.
    LintraCore(CaixaTexto& txtMain, CaixaTexto& txtMulti, AnfitriaoLintra& anfitriao);
    LintraCore(const LintraCore&) = delete;
    LintraCore& operator=(const LintraCore&) = delete;

    // ---- persistence ----
    void InitProperties();
    // A setter's error skips its key; the property keeps the value it had.
    void ReadProperties(const Com::PropertyBag& bag);
    void WriteProperties(Com::PropertyBag& bag) const;

    // Shows the box MultiLine asks for and carries the box settings over to it.
    void layout();

    // ---- properties (setters raise Com::ErroCom and then change nothing) ----
    bool Enabled() const;
    void setEnabled(bool b);
    QString Text() const;
    void setText(const QString& s);
    bool Locked() const;
    void setLocked(bool b);
    Com::CorOle ForeColor() const;
    void setForeColor(Com::CorOle cor);
    Com::CorOle BackColor() const;
    void setBackColor(Com::CorOle cor);
    LNTR_FORMAT Format() const { return LNTR_FORMAT(m_campos.format); }
    void setFormat(std::int32_t v);
    bool SelectAll() const { return m_campos.selectAll; }
    void setSelectAll(bool b);
    QFont Font() const;
    void setFont(const QFont& fonte);
    bool Numeric() const { return m_campos.numeric; }
    void setNumeric(bool b);
    QString DecimalPoint() const { return m_campos.decimalPoint; }
    void setDecimalPoint(const QString& s);
    bool AllUpperCase() const { return m_campos.allUpperCase; }
    void setAllUpperCase(bool b);
    bool AllLowerCase() const { return m_campos.allLowerCase; }
    void setAllLowerCase(bool b);
    short DecimalNumbers() const { return m_campos.decimalNumbers; }
    void setDecimalNumbers(short n);
    int MaxLength() const;
    void setMaxLength(int n);
    QString Keys() const { return m_campos.keys; }
    void setKeys(const QString& s);
    bool AlwaysLocked() const { return m_campos.alwaysLocked; }
    void setAlwaysLocked(bool b);
    bool NeverLocked() const { return m_campos.neverLocked; }
    void setNeverLocked(bool b);
    bool RaiseEvents() const { return m_campos.raiseEvents; }
    void setRaiseEvents(bool b);
    bool NegativeNumbers() const { return m_campos.negativeNumbers; }
    void setNegativeNumbers(bool b);
    QString CustomFormat() const { return m_campos.customFormat; }
    void setCustomFormat(const QString& s);
    bool AutoTab() const { return m_campos.autoTab; }
    void setAutoTab(bool b);
    double MinValue() const { return m_campos.minValue; }
    void setMinValue(double v) { m_campos.minValue = v; }
    double MaxValue() const { return m_campos.maxValue; }
    void setMaxValue(double v) { m_campos.maxValue = v; }
    int Alignament() const;
    void setAlignament(int a);
    QString ChangeChar() const { return m_campos.changeChar; }
    void setChangeChar(const QString& s);
    QString LockedChars() const { return m_campos.lockedChars; }
    void setLockedChars(const QString& s) { m_campos.lockedChars = s; }
    QString PasswordChar() const;
    void setPasswordChar(const QString& s);
    LNTR_APPEARENCE_CONSTANTS Appearance() const
    {
        return LNTR_APPEARENCE_CONSTANTS(m_campos.appearance);
    }
    void setAppearance(std::int32_t a);
    bool UseTrim() const { return m_campos.useTrim; }
    void setUseTrim(bool b);
    QString MyTag() const { return m_campos.myTag; }
    void setMyTag(const QString& s);
    bool MultiLine() const { return m_campos.multiLine; }
    void setMultiLine(bool b);
    int SelStart() const;
    void setSelStart(int posicao);
    static QString Version();

    // ---- methods ----
    QString getTrim() const;
    void SelectText(int pStart = -1, int pLenght = -1);
    double GetValue() const;
    QString GetFormatedText() const;
    // The value in Brazilian Portuguese words, as reais and centavos (ErroCom 9 from 10^15).
    QString GetExtensiveValue() const;
    // Whether the box holds a valid document for its format; a state registration box
    // takes the state code as the first argument (ErroCom 9 without one).
    bool ValidaCampo(const QVariantList& argumentos) const;
    // The box text evaluated as arithmetic, through the mask; mistakes come back as "*ERR-..."
    QString GetCalculatedValue() const;
    static QString CAMPO_NUMERICO_POSITIVO() { return CampoNumericoPositivo; }
    QString GetFormatMask() const;
    void ApplyFormat();
    int TranslateChangeChar(int key) const;

    // ---- what the inner boxes report; events of a box that is not active are ignored ----
    void aoPressionarTecla(CaixaTexto& caixa, short keyCode, short shift);
    // The key filter: the key the box should take (0: none), after KeyPress.
    int aoDigitar(CaixaTexto& caixa, int key);
    void aoSoltarTecla(CaixaTexto& caixa, short keyCode, short shift);
    void aoMudarTexto(CaixaTexto& caixa);
    void aoGanharFoco(CaixaTexto& caixa);
    void aoPerderFoco(CaixaTexto& caixa);
    enum class Mouse { Move, Down, Up };
    void aoMouse(CaixaTexto& caixa, Mouse tipo, short botao, short shift, float x, float y);
    void aoClicar(CaixaTexto& caixa, bool duplo);

    // ---- state, for the widget and the tests ----
    CaixaTexto& Txt() const { return *m_txt; }
    QString textoBruto() const { return m_sRawText; }
    bool rastreando() const { return m_bTrackChanges; }
    bool emEstouro() const { return m_bInOverflow; }

private:
    // The settings kept by the control itself; all zero, False or empty before they are read.
    struct Campos
    {
        std::int32_t format = 0;
        QString customFormat;
        bool selectAll = false;
        bool numeric = false;
        QString decimalPoint;
        bool allUpperCase = false;
        bool allLowerCase = false;
        short decimalNumbers = 0;
        QString keys;
        bool alwaysLocked = false;
        bool neverLocked = false;
        bool raiseEvents = false;
        bool negativeNumbers = false;
        double maxValue = 0;
        double minValue = 0;
        bool autoTab = false;
        bool useTrim = false;
        std::int32_t appearance = 0;
        QString changeChar;
        bool multiLine = false;
        QString lockedChars;
        QString myTag;
    };

    struct Propriedade;
    // Every persisted property, in the order it is read.
    static const std::vector<Propriedade>& propriedades();

    bool negativosPermitidos() const;
    void notificar(const char* nome);
    void transportarConfiguracoes(CaixaTexto& de);
    void verificarLimite(bool maximo);
    int eventoTecla(int key);

    CaixaTexto& m_txtMain;
    CaixaTexto& m_txtMulti;
    AnfitriaoLintra& m_anfitriao;
    CaixaTexto* m_txt = nullptr;
    CaixaTexto* m_txtPrevious = nullptr;
    Campos m_campos;
    QString m_sRawText;
    bool m_bTrackChanges = true;
    bool m_bInOverflow = false;
    bool m_bCarregando = false; // masking waits while the bag is read
    int m_lCaret = 0;
};

} // namespace Lintra
