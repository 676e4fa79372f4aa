// The data combo control: a combo box whose list is the rows of a row set, with an arrow
// button over its drop-down and an optional action button.
#pragma once

#include "ElementoCombo.h"
#include "LayoutSelvano.h"
#include "ListaCombo.h"
#include "SelvanoExport.h"

#include <Com/CorOle.h>
#include <Com/PropertyBag.h>

#include <QTimer>
#include <QWidget>

namespace Clavet {
class CommandButton;
}

namespace Selvano {

class SELVANO_EXPORT Selvano : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Style READ Style WRITE setStyle)
    Q_PROPERTY(int MatchEntry READ MatchEntry WRITE setMatchEntry)
    Q_PROPERTY(bool ShowActionButton READ ShowActionButton WRITE setShowActionButton)
    Q_PROPERTY(QString GuidColumn READ GuidColumn WRITE setGuidColumn)
    Q_PROPERTY(int ListCount READ ListCount)
    Q_PROPERTY(int ColumnCount READ ColumnCount)
    Q_PROPERTY(short GridHeight READ GridHeight WRITE setGridHeight)
    Q_PROPERTY(QString ShowColumn READ ShowColumn WRITE setShowColumn)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabledAll)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE setListIndex)
    Q_PROPERTY(bool RaiseBeforeClick READ RaiseBeforeClick WRITE setRaiseBeforeClick)
    Q_PROPERTY(bool RaiseClick READ RaiseClick WRITE setRaiseClick)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE setAutoSelect)

public:
    enum enumStyleDataCombo { e_slv_DropDownList = 0, e_slv_DropDownCombo = 1 };
    Q_ENUM(enumStyleDataCombo)
    enum enumAppearance { Flat = 0, a3D = 1 };
    Q_ENUM(enumAppearance)

    // A new control is placed (InitProperties), so one made in code is usable at once.
    explicit Selvano(QWidget* parent = nullptr);
    ~Selvano() override;

    void InitProperties();
    void ReadProperties(const Com::PropertyBag& bag);
    void WriteProperties(Com::PropertyBag& bag) const;

    int Style() const { return mStyle; }
    void setStyle(int valor);
    int MatchEntry() const { return elementoEmUso()->matchEntry(); }
    void setMatchEntry(int valor) { elementoEmUso()->setMatchEntry(valor); }
    bool ShowActionButton() const { return mShowActionButton; }
    void setShowActionButton(bool valor);
    QString GuidColumn() const { return m_lista.GuidColumn(); }
    void setGuidColumn(const QString& coluna) { m_lista.setGuidColumn(coluna); }
    int ListCount() const { return m_lista.ListCount(); }
    int ColumnCount() const { return m_lista.ColumnCount(); }
    // Stored as a yes/no display option of the elements: any non-zero value reads back as -1.
    short GridHeight() const { return elementoEmUso()->opcaoExibicao() ? -1 : 0; }
    void setGridHeight(short valor);
    QString ShowColumn() const { return m_lista.ShowColumn(); }
    void setShowColumn(const QString& coluna);
    const RowSet& DataSource() const { return m_lista.DataSource(); }
    void setDataSource(const RowSet* linhas);
    QString Text() const { return m_lista.Text(); }
    void setText(const QString& texto);
    Com::CorOle BackColor() const { return elementoEmUso()->corFundo(); }
    void setBackColor(Com::CorOle cor);
    bool Enabled() const { return elementoEmUso()->isEnabled(); }
    void SetEnabledAll(bool valor);
    bool Locked() const { return elementoEmUso()->travado(); }
    void setLocked(bool valor);
    Com::CorOle ForeColor() const { return elementoEmUso()->corTexto(); }
    void setForeColor(Com::CorOle cor);
    int ListIndex() const { return m_lista.ListIndex(); }
    void setListIndex(int posicao);
    bool RaiseBeforeClick() const { return m_lista.RaiseBeforeClick(); }
    void setRaiseBeforeClick(bool v) { m_lista.setRaiseBeforeClick(v); }
    bool RaiseClick() const { return m_lista.RaiseClick(); }
    void setRaiseClick(bool v) { m_lista.setRaiseClick(v); }
    bool AutoSelect() const { return m_lista.AutoSelect(); }
    void setAutoSelect(bool v) { m_lista.setAutoSelect(v); }

    Q_INVOKABLE void Clear();
    Q_INVOKABLE void setText(const QString& pCodigo, const QString& pCaption);
    Q_INVOKABLE bool AddItem(const QVariantList& vtrValores);
    // AddItem("Digitação", 0): the values of one row.
    template <class... Valores> bool AddItem(const Valores&... valores)
    {
        return AddItem(QVariantList{QVariant(valores)...});
    }
    Q_INVOKABLE int Search(const QString& pValor, const QString& pColumn = QString(),
                           bool pMove = false, bool pRaiseClick = false);
    Q_INVOKABLE bool AddColumn(short pIndex);
    // Runs the query on the connection (each "?" takes the next value, bound) and lists a
    // copy of its rows.
    void OpenRs(const QString& pSelect, Conexil::ConexaoBD* pCnn = nullptr, int pCursorType = 2,
                int pLockType = 3, const QVariantList& valores = {});
    Q_INVOKABLE void Limpa();
    Q_INVOKABLE QString GetGuid();
    Q_INVOKABLE QString GetField(const QString& pColumn, int pRow = -1);
    Q_INVOKABLE QStringList GetLine(int pLine = -1) const;
    Q_INVOKABLE bool MatchList() const;
    Q_INVOKABLE void ShowList(short pDelay = 130);
    // Writes a value into the current row (connect to the event with qOverload<>).
    Q_INVOKABLE void Change(const QString& pColuna, const QString& pValor);

    // The parts, for hosts that place or inspect them.
    ElementoCombo* dcCombo(int indice) const { return m_elementos[indice]; }
    ElementoCombo* elementoEmUso() const { return m_elementos[mStyle == 1 ? 1 : 0]; }
    Clavet::CommandButton* cmdSeta() const { return m_seta; }
    Clavet::CommandButton* cmdAcao() const { return m_acao; }
    // The layout last applied, in twips.
    const LayoutSelvano& layoutTwips() const { return m_layout; }
    int intervaloShowList() const { return m_tmrShowList.interval(); }
    bool setaAbriuLista() const { return mArrowOpen; }
    // The list logic, for hosts and tests that read its state.
    const ListaCombo& lista() const { return m_lista; }

    QSize sizeHint() const override;

signals:
    void EnterPress(bool* SendTab);
    void BeforeClick(int LastRow, short* Cancel);
    void ButtonClick();
    // Declared for hosts that connect to it; never raised.
    void KeyPress(short* KeyAscii);
    void Click();
    void Change();
    // The container's notice that a persisted property changed.
    void PropertyChanged(const QString& nome);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Resize();
    void aoClicarSeta();
    void abrirLista();
    void aoEnter(int codigoTecla);
    void verificarFoco();
    void disparoClick();
    void disparoShowList();
    void ligarElemento(ElementoCombo* elemento);
    // Runs a reaction to an inner event: no error may reach the event loop.
    template <class F> void protegido(F&& f);

    ListaCombo m_lista;
    ElementoCombo* m_elementos[2];
    Clavet::CommandButton* m_seta;
    Clavet::CommandButton* m_acao;
    QTimer m_tmrClick;
    QTimer m_tmrShowList;
    LayoutSelvano m_layout;

    int mStyle = 0;
    bool mShowActionButton = false;
    bool mArrowOpen = false;
    // The list was open when the press on the arrow button began (the press itself may have
    // closed it).
    bool m_listaAbertaNaPressao = false;
    bool m_listaFechadaNestaPressao = false;
};

} // namespace Selvano
