// Everything the date and time entry box decides, without a display: its text and
// selection, the typing mask, the property rules and the property bag.
#pragma once

#include "FechoraExport.h"

#include <Com/CorOle.h>
#include <Com/PropertyBag.h>

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>

namespace Fechora {

enum enumAppearance { e_Flat = 0, e_3d = 1 };
enum enumFormat { Formato_Date = 0, Formato_Time = 1 };

class FECHORA_EXPORT EstadoFechora
{
public:
    EstadoFechora();

    // Events to the host, raised synchronously.
    std::function<void()> Change;
    std::function<void(QString* pDate, bool* pSendTab)> InvalidDate;
    std::function<void(bool* pSendTab)> EnterPress;
    // The host is told that a property changed (AlwaysLocked, MyTag).
    std::function<void(const QString& nome)> propriedadeAlterada;

    // Defaults of a newly placed control.
    void InitProperties();
    void ReadProperties(const Com::PropertyBag& bag);
    void WriteProperties(Com::PropertyBag& bag) const;

    // Properties. Text raises ErroCom 94 (Null refused) or 0x8004005E (empty refused).
    bool AllowNull() const { return m_allowNull; }
    void setAllowNull(bool v) { m_allowNull = v; }
    bool AllowEmpty() const { return m_allowEmpty; }
    void setAllowEmpty(bool v) { m_allowEmpty = v; }
    int Appearance() const { return m_appearance == e_3d ? e_3d : e_Flat; }
    int aparenciaGuardada() const { return m_appearance; }
    void setAppearance(int v) { m_appearance = v; }
    QVariant Text() const { return m_texto; }
    void setText(const QVariant& v);
    int Formato() const { return m_modo; }
    void setFormato(int v);
    QString Custom_Formato() const { return m_customFormato; }
    void setCustom_Formato(const QString& v);
    bool Locked() const { return m_locked; }
    void setLocked(bool v);
    bool AlwaysLocked() const { return m_alwaysLocked; }
    void setAlwaysLocked(bool v);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool v) { m_enabled = v; }
    Com::CorOle ForeColor() const { return m_foreColor; }
    void setForeColor(Com::CorOle v) { m_foreColor = v; }
    Com::CorOle BackColor() const { return m_backColor; }
    void setBackColor(Com::CorOle v) { m_backColor = v; }
    short MonthRow() const { return m_monthRow; }
    void setMonthRow(short v) { m_monthRow = v; }
    short MonthColumn() const { return m_monthColumn; }
    void setMonthColumn(short v) { m_monthColumn = v; }
    QString MyTag() const { return m_myTag; }
    void setMyTag(const QString& v);
    QDateTime Value() const;
    bool f_Validar() const;

    // The box: its text, caret and selection (counted from 0), and its length limit
    // (0 = none), which only stops typing.
    const QString& texto() const { return m_texto; }
    int inicioSelecao() const { return m_selInicio; }
    int tamanhoSelecao() const { return m_selTamanho; }
    int tamanhoMaximo() const { return int(m_customFormato.size()); }
    void selecionar(int inicio, int tamanho);
    // The program writes the box (the caret goes to the start, as in a platform box).
    void escreverCaixa(const QString& texto);

    // What the user does. teclaAbaixo returns true when the key must be swallowed.
    bool teclaAbaixo(int teclaQt);
    void caractere(char16_t codigo);
    void clique();
    void recebeuFoco();
    void perdeuFoco();
    void validar();
    // Enter released: validation, EnterPress; true when the focus must move on.
    bool enterSolto();

    static QString hoje();

private:
    void textoMudou();
    void substituirSelecao(const QString& novo);

    bool m_allowNull = true;
    bool m_allowEmpty = true;
    int m_appearance = e_Flat;
    int m_formato = Formato_Date;
    int m_modo = Formato_Date;
    QString m_customFormato;
    bool m_locked = false;
    bool m_alwaysLocked = false;
    bool m_enabled = true;
    Com::CorOle m_foreColor = Com::CorSistema::TextoJanela;
    Com::CorOle m_backColor = Com::CorSistema::Janela;
    short m_monthRow = 1;
    short m_monthColumn = 1;
    QString m_myTag;

    QString m_texto;
    int m_selInicio = 0;
    int m_selTamanho = 0;
    bool m_backspace = false;
    bool m_alterado = false;
};

} // namespace Fechora
