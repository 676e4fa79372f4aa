// The code editor control: a rich text box that colours script code while it is typed and on
// demand, persists its lists, colours and text, and runs the code in the script engine.
#pragma once

#include "ConversorRTF.h"
#include "CromelExport.h"
#include "Variables.h"

#include <Com/CorOle.h>
#include <Com/PropertyBag.h>

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <memory>

class QPlainTextEdit;

namespace Script {
class MotorScript;
class ErroScript;
} // namespace Script

namespace Cromel {

class CROMEL_EXPORT ctlCromel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString strXMLToUpdate MEMBER strXMLToUpdate)
    Q_PROPERTY(QObject* Error READ Error)
    Q_PROPERTY(Cromel::Variables* Variables READ Variables)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE putEnabled)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QString TextRTF READ TextRTF WRITE setTextRTF)
    Q_PROPERTY(QFont Font READ Font WRITE putFont)
    Q_PROPERTY(QString ReservedWords READ ReservedWords WRITE setReservedWords)
    Q_PROPERTY(QString FunctionsConst READ FunctionsConst WRITE setFunctionsConst)
    Q_PROPERTY(qlonglong hwnd READ hwnd)
    Q_PROPERTY(QString SelRTF READ SelRTF WRITE setSelRTF)
    Q_PROPERTY(QString SelText READ SelText WRITE setSelText)
    Q_PROPERTY(int SelFontSize READ SelFontSize WRITE setSelFontSize)
    Q_PROPERTY(QString SelFontName READ SelFontName WRITE setSelFontName)
    Q_PROPERTY(int RightMargin READ RightMargin WRITE setRightMargin)
    Q_PROPERTY(int SelLength READ SelLength WRITE setSelLength)
    Q_PROPERTY(int SelStart READ SelStart WRITE setSelStart)
    Q_PROPERTY(
        uint ReservedFunctions_Color READ ReservedFunctions_Color WRITE setReservedFunctions_Color)
    Q_PROPERTY(uint ReservedWords_Color READ ReservedWords_Color WRITE setReservedWords_Color)
    Q_PROPERTY(uint Quotation_Text_Color READ Quotation_Text_Color WRITE setQuotation_Text_Color)
    Q_PROPERTY(uint Comment_Text_Color READ Comment_Text_Color WRITE setComment_Text_Color)
    Q_PROPERTY(uint Normal_Text_Color READ Normal_Text_Color WRITE setNormal_Text_Color)

public:
    explicit ctlCromel(QWidget* pai = nullptr);
    ~ctlCromel() override;

    QString strXMLToUpdate; // kept for the host; nothing here uses it

    QObject* Error() const;
    Cromel::Variables* Variables() const { return m_variables.data(); }

    Com::CorOle BackColor() const { return m_backColor; }
    void setBackColor(Com::CorOle c);
    bool Enabled() const { return m_enabled; }
    void putEnabled(bool v);
    bool Locked() const { return m_locked; }
    void setLocked(bool v);

    // Line ends are CR LF.
    QString Text() const;
    void setText(const QString& t);
    QString TextRTF() const;
    void setTextRTF(const QString& rtf);

    // The font named in the coloured RTF; the box itself keeps its own.
    QFont Font() const { return m_font; }
    void putFont(const QFont& f);

    QString ReservedWords() const { return m_conversor.ReservedWords(); }
    void setReservedWords(const QString& l) { m_conversor.setReservedWords(l); }
    QString FunctionsConst() const { return m_conversor.FunctionsConst(); }
    void setFunctionsConst(const QString& l) { m_conversor.setFunctionsConst(l); }

    qlonglong hwnd() const;
    QString SelRTF() const;
    void setSelRTF(const QString& rtf);
    QString SelText() const;
    void setSelText(const QString& t);
    int SelFontSize() const;
    void setSelFontSize(int pontos);
    QString SelFontName() const;
    void setSelFontName(const QString& nome);
    int RightMargin() const;
    void setRightMargin(double twips);
    int SelLength() const;
    void setSelLength(int n);
    int SelStart() const;
    void setSelStart(int n);

    Com::CorOle ReservedFunctions_Color() const { return m_cores[ConversorRTF::Funcao]; }
    void setReservedFunctions_Color(Com::CorOle c) { m_cores[ConversorRTF::Funcao] = c; }
    Com::CorOle ReservedWords_Color() const { return m_cores[ConversorRTF::Reservada]; }
    void setReservedWords_Color(Com::CorOle c) { m_cores[ConversorRTF::Reservada] = c; }
    Com::CorOle Quotation_Text_Color() const { return m_cores[ConversorRTF::Citacao]; }
    void setQuotation_Text_Color(Com::CorOle c) { m_cores[ConversorRTF::Citacao] = c; }
    Com::CorOle Comment_Text_Color() const { return m_cores[ConversorRTF::Comentario]; }
    void setComment_Text_Color(Com::CorOle c) { m_cores[ConversorRTF::Comentario] = c; }
    Com::CorOle Normal_Text_Color() const { return m_cores[ConversorRTF::Normal]; }
    void setNormal_Text_Color(Com::CorOle c) { m_cores[ConversorRTF::Normal] = c; }

    // Raise Com::ErroCom with the script's error; Error() then describes it.
    Q_INVOKABLE QObject* RunCode();
    Q_INVOKABLE void AddObject(const QString& pName, QObject* pObject);
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void UserControl_Initialize();

    // A new instance on a host's form, with no saved state.
    void InitProperties();
    void ReadProperties(const Com::PropertyBag& bag);
    void WriteProperties(Com::PropertyBag& bag) const;

    static QFont fontePadrao();
    QPlainTextEdit* rtbCodeMain() const { return m_rtb; }
    const ConversorRTF& conversor() const { return m_conversor; }
    int LastCaret() const { return m_lastCaret; }

signals:
    void Click();
    void DblClick();
    void SelChange();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void aoMudar();
    void aoMudarConteudo(int posicao, int removidos, int adicionados);
    void aoMudarSelecao();
    void recolorirLinhas(int primeira, int ultima);
    void recolorirTudo(const QString& texto);

    QPlainTextEdit* m_rtb = nullptr;
    std::unique_ptr<Script::MotorScript> m_scScript;
    QPointer<Cromel::Variables> m_variables;
    ConversorRTF m_conversor;
    std::array<Com::CorOle, 5> m_cores;
    QFont m_font;
    Com::CorOle m_backColor = 0xFFFFFF;
    bool m_enabled = true;
    bool m_locked = false;
    double m_rightMargin = 0;
    bool m_recolouring = false;   // Refresh or a put rewrites the whole text
    bool m_noManipulador = false; // the typing handler's own changes
    int m_lastCaret = 0;
    // The text as it was, to tell a change of text from a change of format only.
    QString m_copia;
    bool m_textoMudou = false;
    bool m_encaminhando = false; // a key event passed on inside its own edit block
    int m_ultimaSelecao[2] = {-1, -1};
};

} // namespace Cromel
