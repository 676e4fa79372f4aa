// The date and time entry control: a one-line box with a typing mask over EstadoFechora.
#pragma once

#include "EstadoFechora.h"
#include "FechoraExport.h"

#include <QDateTime>
#include <QFrame>
#include <QVariant>

class QLineEdit;

namespace Fechora {

class frmMain;
class CaixaFechora;

// The Q_PROPERTY entries let a host read and write the control by name; Value has only a reader,
// as the state derives it from the text.
class FECHORA_EXPORT Fechora : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int Appearance READ Appearance WRITE setAppearance)
    Q_PROPERTY(QVariant Text READ Text WRITE setText)
    Q_PROPERTY(int Formato READ Formato WRITE setFormato)
    Q_PROPERTY(QString Custom_Formato READ Custom_Formato WRITE setCustom_Formato)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    // Writing goes through QWidget::setEnabled; changeEvent keeps the state in step.
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int MonthRow READ MonthRow WRITE setMonthRow)
    Q_PROPERTY(int MonthColumn READ MonthColumn WRITE setMonthColumn)
    Q_PROPERTY(bool AlwaysLocked READ AlwaysLocked WRITE setAlwaysLocked)
    Q_PROPERTY(QString MyTag READ MyTag WRITE setMyTag)
    Q_PROPERTY(bool AllowNull READ AllowNull WRITE setAllowNull)
    Q_PROPERTY(bool AllowEmpty READ AllowEmpty WRITE setAllowEmpty)
    Q_PROPERTY(QDateTime Value READ Value)

public:
    explicit Fechora(QWidget* parent = nullptr);
    ~Fechora() override;

    // Always 0 or 1, even when another number was stored.
    int Appearance() const { return m_estado.Appearance(); }
    void setAppearance(int v);
    // Raises ErroCom 94 for a Null and 0x8004005E for an empty value when they are refused.
    QVariant Text() const { return m_estado.Text(); }
    void setText(const QVariant& v);
    int Formato() const { return m_estado.Formato(); }
    void setFormato(int v);
    QString Custom_Formato() const { return m_estado.Custom_Formato(); }
    void setCustom_Formato(const QString& v);
    bool Locked() const { return m_estado.Locked(); }
    void setLocked(bool v);
    // Returns the state's copy, which changeEvent and ReadProperties keep equal to the widget's
    // effective enabled state.
    bool Enabled() const { return m_estado.Enabled(); }
    uint ForeColor() const { return m_estado.ForeColor(); }
    void setForeColor(uint v);
    uint BackColor() const { return m_estado.BackColor(); }
    void setBackColor(uint v);
    int MonthRow() const { return m_estado.MonthRow(); }
    void setMonthRow(int v);
    int MonthColumn() const { return m_estado.MonthColumn(); }
    void setMonthColumn(int v);
    bool AlwaysLocked() const { return m_estado.AlwaysLocked(); }
    void setAlwaysLocked(bool v);
    QString MyTag() const { return m_estado.MyTag(); }
    void setMyTag(const QString& v);
    bool AllowNull() const { return m_estado.AllowNull(); }
    void setAllowNull(bool v);
    bool AllowEmpty() const { return m_estado.AllowEmpty(); }
    void setAllowEmpty(bool v);
    // An empty, blank or unreadable text gives Vb::dataBase() at midnight.
    QDateTime Value() const { return m_estado.Value(); }

    // Q_INVOKABLE so it can be called through the meta-object system; an empty or blank text
    // counts as valid.
    Q_INVOKABLE bool f_Validar() const { return m_estado.f_Validar(); }

    void ReadProperties(const Com::PropertyBag& bag);
    void WriteProperties(Com::PropertyBag& bag) const;

    QLineEdit* txtPadrao() const;
    // The control only hides this window, on focus in and after a pick; showing it is left to the
    // holder of this pointer.
    frmMain* calendario() const { return m_calendario; }
    const EstadoFechora& estado() const { return m_estado; }

signals:
    // pSendTab arrives true for a valid date, or with the InvalidDate handler's answer; a slot
    // that sets it false keeps the focus in the box.
    void EnterPress(bool* pSendTab);
    // pDate holds the refused text; a slot may replace it, and the replacement is kept as given,
    // with no separators added.
    void InvalidDate(QString* pDate, bool* pSendTab);
    void Change();
    // AlwaysLocked and MyTag tell the host when they change.
    void propriedadeAlterada(const QString& nome);

protected:
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    // The box calls sincronizar and lerSelecao and reads m_estado and m_calendario directly.
    friend class CaixaFechora;
    void sincronizar();
    void lerSelecao();
    void aplicarAparencia();
    void aplicarCores();

    // Must stay declared before m_caixa: the box is built in the initializer list and keeps a
    // reference to this object.
    EstadoFechora m_estado;
    CaixaFechora* m_caixa;
    // Owned by this control but shown as a separate frameless tool window.
    frmMain* m_calendario;
};

} // namespace Fechora
