#include "ElementoCombo.h"

#include "RowSetModel.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QStylePainter>

namespace Selvano {

namespace {
int shiftVb(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

bool ehEnter(int tecla)
{
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

// The list drops below the box, as a data combo's does, in every style (some styles lay
// it over the box, hiding the buttons beside it).
class EstiloLista : public QProxyStyle
{
public:
    int styleHint(StyleHint dica, const QStyleOption* opcao, const QWidget* widget,
                  QStyleHintReturn* retorno) const override
    {
        if (dica == QStyle::SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(dica, opcao, widget, retorno);
    }
};
} // namespace

ElementoCombo::ElementoCombo(bool digitavel, QWidget* parent)
    : QComboBox(parent), m_modelo(new RowSetModel(this))
{
    auto* estilo = new EstiloLista;
    estilo->setParent(this);
    setStyle(estilo);
    setModel(m_modelo);
    setEditable(digitavel);
    setInsertPolicy(QComboBox::NoInsert);
    setFocusPolicy(Qt::StrongFocus);
    if (digitavel) {
        // The control owns the text: no completion rewrites what the user types.
        setCompleter(nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, &ElementoCombo::aoDigitar);
    }
    connect(this, qOverload<int>(&QComboBox::activated), this, &ElementoCombo::aoEscolher);
}

bool ElementoCombo::vinculado() const
{
    return m_modelo->rowSet() != nullptr;
}

int ElementoCombo::casar(const QString& texto) const
{
    if (texto.isEmpty())
        return -1;
    if (m_linha >= 0 && m_linha < count() && itemText(m_linha) == texto)
        return m_linha;
    const int exato = findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return exato >= 0 ? exato : findText(texto, Qt::MatchFixedString);
}

void ElementoCombo::aplicar()
{
    const QScopedValueRollback guarda(m_aplicando, true);
    setCurrentIndex(m_linha < count() ? m_linha : -1);
    if (lineEdit() && lineEdit()->text() != m_texto)
        lineEdit()->setText(m_texto);
    update();
}

void ElementoCombo::mostrar(const QString& texto, int linha)
{
    const bool mudou = texto != m_texto;
    m_texto = texto;
    m_linha = linha >= 0 && linha < count() ? linha : casar(texto);
    aplicar();
    if (mudou)
        emit Change(false);
}

void ElementoCombo::vincular(std::shared_ptr<const RowSet> linhas)
{
    m_modelo->setRowSet(std::move(linhas));
    definirColunaExibida(m_coluna);
    m_linha = casar(m_texto);
    aplicar();
}

void ElementoCombo::definirColunaExibida(const QString& coluna)
{
    m_coluna = coluna;
    const auto& linhas = m_modelo->rowSet();
    const int indice = linhas ? linhas->indiceColuna(coluna) : -1;
    const QScopedValueRollback guarda(m_aplicando, true);
    setModelColumn(std::max(indice, 0));
    aplicar();
}

void ElementoCombo::setTravado(bool travado)
{
    m_travado = travado;
    if (lineEdit())
        lineEdit()->setReadOnly(travado);
}

void ElementoCombo::setCores(Com::CorOle fundo, Com::CorOle texto)
{
    m_corFundo = fundo;
    m_corTexto = texto;
    QPalette p = palette();
    const QColor f = Com::resolverCorOle(fundo);
    const QColor t = Com::resolverCorOle(texto);
    for (auto papel : {QPalette::Base, QPalette::Button})
        p.setColor(papel, f);
    for (auto papel : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        p.setColor(papel, t);
    setPalette(p);
}

void ElementoCombo::showPopup()
{
    if (m_travado)
        return;
    m_listaVisivel = true;
    QComboBox::showPopup();
}

void ElementoCombo::hidePopup()
{
    QComboBox::hidePopup();
    if (m_listaVisivel) {
        m_listaVisivel = false;
        emit ListaFechada();
    }
}

void ElementoCombo::aoEscolher(int indice)
{
    if (m_aplicando)
        return;
    // The pick is the control's to accept: it shows the text it decides on, and whatever it
    // decides the element shows its own text and item again.
    emit Click(indice, indice >= 0 ? itemText(indice) : QString());
    aplicar();
}

void ElementoCombo::aoDigitar(const QString& texto)
{
    m_texto = texto;
    m_linha = casar(texto);
    emit Change(true);
}

void ElementoCombo::paintEvent(QPaintEvent* e)
{
    if (isEditable()) {
        QComboBox::paintEvent(e);
        return;
    }
    // The box shows the control's text, which need not be an item (an empty box over a
    // list, or a text set on a closed list).
    QStylePainter p(this);
    p.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opcao;
    initStyleOption(&opcao);
    opcao.currentText = m_texto;
    opcao.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opcao);
    p.drawControl(QStyle::CE_ComboBoxLabel, opcao);
}

void ElementoCombo::keyPressEvent(QKeyEvent* e)
{
    // Enter belongs to the control (it moves the focus on at release); a dialog must not
    // take it as its default button.
    if (ehEnter(e->key())) {
        e->accept();
        return;
    }
    if (m_travado && !isEditable() && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab) {
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void ElementoCombo::keyReleaseEvent(QKeyEvent* e)
{
    QComboBox::keyReleaseEvent(e);
    if (e->isAutoRepeat())
        return;
    emit KeyUp(ehEnter(e->key()) ? 13 : e->key(), shiftVb(e->modifiers()));
}

void ElementoCombo::wheelEvent(QWheelEvent* e)
{
    if (m_travado) {
        e->accept();
        return;
    }
    QComboBox::wheelEvent(e);
}

void ElementoCombo::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason)
        emit LostFocus();
}

} // namespace Selvano
