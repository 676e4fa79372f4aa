/*
 * A QCheckBox with named properties: InitProperties sets their defaults, and ReadProperties and
 * WriteProperties move them through a Com::PropertyBag. The box paints its own background,
 * platform indicator and caption. The owned cCheckBox, hooked to this box through the event hook
 * registry, draws its glyph on top after each paint. A change of state runs aoMudarValor, which
 * for option boxes first clears the other checked boxes of the group and then lets Click handlers
 * set the final value. Enter, on key release, emits SendTab and may move the focus on.
 */
#include "Marquel.h"

#include <Vb/Conversoes.h>
#include <Com/ErroCom.h>
#include <Vb/Numeros.h>

#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace Marquel {

namespace {

// One value for every control of the library on the user-interface thread.
bool g_clickHandlingEnabled = true;

// Side of the glyph in pixels, equal to cCheckBox's own constant, so the indicator and the room
// left for the caption line up with the glyph it draws.
constexpr int kGlifo = 13;
constexpr int kEspaco = 4; // between the glyph and the caption
constexpr Com::CorOle kFaceBotao = Com::CorSistema::FaceBotao;

QFont lerFonte(const QVariant& v)
{
    // A bag value of any other type raises a type-mismatch error instead of being converted.
    if (v.typeId() != QMetaType::QFont)
        throw Com::erroVb(Com::Erros::TiposIncompativeis);
    return v.value<QFont>();
}

} // namespace

Marquel::Marquel(QWidget* parent) : QCheckBox(parent), m_desenho(std::make_unique<cCheckBox>())
{
    // Mouse tracking makes Qt deliver MouseMove without a held button, which the glyph needs in
    // order to show hover.
    setMouseTracking(true);
    resize(sizeHint());
    // Hooked before InitProperties, so its setValue and setCheckBoxType already reach a glyph
    // attached to this box.
    m_desenho->MakeCheckBox(this);
    // Reset by every new box, since the flag is shared by all controls of the library.
    g_clickHandlingEnabled = true;
    connect(this, &QCheckBox::stateChanged, this, &Marquel::aoMudarValor);
    InitProperties();
}

// The glyph object unhooks before the box it watches starts going away.
Marquel::~Marquel()
{
    m_desenho.reset();
}

QSize Marquel::sizeHint() const
{
    return {265, 25};
} // 3975 x 375 twips

bool Marquel::ClickHandlingEnabled()
{
    return g_clickHandlingEnabled;
}

QFont Marquel::DefaultFont()
{
    return QFont(QStringLiteral("Verdana"), 8);
}

void Marquel::InitProperties()
{
    setBackColor(kFaceBotao);
    setValue(false);
    setEnabled(true);
    setCaption(QString());
    setForeColor(0);
    // The name, size and bold setters below each edit this font and keep its other attributes.
    setFont(DefaultFont());
    const QFont padrao = DefaultFont();
    setFontName(padrao.family());
    setFontSize(short(padrao.pointSize()));
    setFontBold(padrao.bold());
    setMyTag(QString());
    setCheckBoxType(type_CheckBox);
    setGroup(QString());
    setSendTab(true);
}

void Marquel::ReadProperties(const Com::PropertyBag& bag)
{
    const QFont padrao = DefaultFont();
    setValue(Vb::CBool(bag.ReadProperty(QStringLiteral("Value"), false)));
    setEnabled(Vb::CBool(bag.ReadProperty(QStringLiteral("Enabled"), true)));
    setCaption(bag.ReadProperty(QStringLiteral("Caption"), QString()).toString());
    setBackColor(Vb::CCorOle(bag.ReadProperty(QStringLiteral("BackColor"), qint32(kFaceBotao))));
    setForeColor(Vb::CCorOle(bag.ReadProperty(QStringLiteral("ForeColor"), 0)));
    // Font is read before FontName, FontSize and FontBold, so those three override the family,
    // size and weight stored with it.
    setFont(lerFonte(bag.ReadProperty(QStringLiteral("Font"), padrao)));
    setFontName(bag.ReadProperty(QStringLiteral("FontName"), padrao.family()).toString());
    setFontSize(Vb::CInt(bag.ReadProperty(QStringLiteral("FontSize"), padrao.pointSize())));
    setFontBold(Vb::CBool(bag.ReadProperty(QStringLiteral("FontBold"), padrao.bold())));
    setMyTag(bag.ReadProperty(QStringLiteral("MyTag"), QString()).toString());
    // Any integer reaches setCheckBoxType; only type_OptionButton gets group behaviour.
    setCheckBoxType(Vb::CLng(bag.ReadProperty(QStringLiteral("CheckBoxType"), 0)));
    setGroup(bag.ReadProperty(QStringLiteral("Group"), QString()).toString());
    setSendTab(Vb::CBool(bag.ReadProperty(QStringLiteral("SendTab"), true)));
}

void Marquel::WriteProperties(Com::PropertyBag& bag) const
{
    const QFont padrao = DefaultFont();
    bag.WriteProperty(QStringLiteral("Value"), Value(), false);
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("Caption"), Caption(), QString());
    bag.WriteProperty(QStringLiteral("BackColor"), qint32(m_backColor), qint32(kFaceBotao));
    bag.WriteProperty(QStringLiteral("ForeColor"), qint32(m_foreColor), 0);
    bag.WriteProperty(QStringLiteral("Font"), font(), padrao);
    bag.WriteProperty(QStringLiteral("FontName"), FontName(), padrao.family());
    // A 16-bit integer against a currency default: equal by value.
    bag.WriteProperty(QStringLiteral("FontSize"), QVariant::fromValue(FontSize()),
                      double(padrao.pointSize()));
    bag.WriteProperty(QStringLiteral("FontBold"), FontBold(), padrao.bold());
    bag.WriteProperty(QStringLiteral("MyTag"), m_myTag, QString());
    bag.WriteProperty(QStringLiteral("CheckBoxType"), m_checkBoxType, 0);
    bag.WriteProperty(QStringLiteral("Group"), m_group, QString());
    bag.WriteProperty(QStringLiteral("SendTab"), m_sendTab, true);
}

void Marquel::setValue(bool valor)
{
    setCheckState(valor ? Qt::Checked : Qt::Unchecked);
    // Clearing the value asks the glyph for its normal look; outside a paint this only schedules a
    // repaint.
    if (!valor)
        m_desenho->DrawCheckBox(eDrawNormal);
}

void Marquel::setBackColor(Com::CorOle cor)
{
    m_backColor = cor;
    update();
}

void Marquel::setForeColor(Com::CorOle cor)
{
    m_foreColor = cor;
    update();
}

void Marquel::setFontName(const QString& nome)
{
    QFont f = font();
    f.setFamily(nome);
    setFont(f);
}

short Marquel::FontSize() const
{
    // The fractional point size is rounded: 8.5 points reads as 9.
    return short(qRound(font().pointSizeF()));
}

void Marquel::setFontSize(short pontos)
{
    // Zero and negative sizes raise an invalid-property-value error and leave the font unchanged.
    if (pontos <= 0)
        throw Com::erroVb(Com::Erros::ValorDePropriedadeInvalido);
    QFont f = font();
    f.setPointSize(pontos);
    setFont(f);
}

void Marquel::setFontBold(bool negrito)
{
    QFont f = font();
    f.setBold(negrito);
    setFont(f);
}

void Marquel::setMyTag(const QString& tag)
{
    m_myTag = tag;
    // Only MyTag notifies the container; the other setters don't emit PropertyChanged.
    emit PropertyChanged(QStringLiteral("MyTag"));
}

void Marquel::setCheckBoxType(int tipo)
{
    m_checkBoxType = tipo;
    // The glyph set follows the type, because the type is part of every glyph name cCheckBox
    // builds.
    m_desenho->setCheckType(tipo);
    update();
}

void Marquel::aoMudarValor()
{
    // The flag is off while UncheckGroup runs, so the boxes it clears emit no Click of their own.
    if (!g_clickHandlingEnabled)
        return;
    // The value a handler sets is reported once more; a handler that flips it again is
    // not called a third time, so a box cannot click itself forever.
    if (m_profundidadeClique >= 2)
        return;
    // The depth is restored on every exit. Trace: a click enters at depth 0. If the Click handler
    // flips v, setValue raises stateChanged again and the nested call runs at depth 1. A flip
    // there reaches depth 2, where the call stops.
    const QScopedValueRollback profundidade(m_profundidadeClique, m_profundidadeClique + 1);
    // The other boxes of the group are cleared before Click, so handlers already see the group's
    // final state.
    if (m_checkBoxType == type_OptionButton)
        UncheckGroup();
    bool v = Value();
    emit Click(&v);
    setValue(v);
    try {
        // Detaches and attaches again, so the glyph's tracked state starts afresh from the box's
        // enabled state.
        m_desenho->MakeCheckBox(this);
    } catch (const Com::ErroCom&) {
        // Drawing never fails a click: without hooks the box keeps the platform's look.
    }
}

void Marquel::UncheckGroup()
{
    g_clickHandlingEnabled = false;
    // Boxes of the same window, nested containers included, with the same group name.
    const QList<Marquel*> caixas = window()->findChildren<Marquel*>();
    for (Marquel* outra : caixas) {
        // An empty group name never matches, so ungrouped option boxes clear nothing; grayed boxes
        // count as checked and are cleared too.
        if (outra == this || outra->m_group.isEmpty() || outra->m_group != m_group ||
            outra->m_checkBoxType != type_OptionButton || !outra->Value())
            continue;
        outra->setValue(false);
    }
    // Set back to true, not to the value it had before.
    g_clickHandlingEnabled = true;
}

QRect Marquel::areaGlifo() const
{
    // Height times 15 gives the twips height that posicaoGlifo takes, the same conversion
    // cCheckBox uses, so the indicator sits exactly under the glyph.
    return {cCheckBox::posicaoGlifo(width(), height() * 15, layoutDirection() == Qt::RightToLeft),
            QSize(kGlifo, kGlifo)};
}

void Marquel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Com::resolverCorOle(m_backColor));
    // The platform's indicator under the glyph: seen only where no glyph exists (a grayed
    // option box).
    QStyleOptionButton opcao;
    initStyleOption(&opcao);
    opcao.rect = areaGlifo();
    style()->drawPrimitive(m_checkBoxType == type_OptionButton ? QStyle::PE_IndicatorRadioButton
                                                               : QStyle::PE_IndicatorCheckBox,
                           &opcao, &p, this);
    const bool direita = layoutDirection() == Qt::RightToLeft;
    // The caption leaves 17 pixels, glyph plus gap, on the glyph's side. At width 265 the text
    // rect is 248 wide, starting at 17 left to right or at 0 right to left.
    const QRect areaTexto = direita
                                ? QRect(0, 0, width() - kGlifo - kEspaco, height())
                                : QRect(kGlifo + kEspaco, 0, width() - kGlifo - kEspaco, height());
    // A disabled box ignores ForeColor and uses the palette's disabled text color.
    p.setPen(isEnabled() ? Com::resolverCorOle(m_foreColor)
                         : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.setFont(font());
    QRect usado;
    p.drawText(areaTexto,
               Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic |
                   (direita ? Qt::AlignRight : Qt::AlignLeft),
               text(), &usado);
    if (hasFocus() && !text().isEmpty()) {
        QStyleOptionFocusRect foco;
        foco.initFrom(this);
        // usado is the area the text actually took; it is widened one pixel on each side and
        // clipped to the widget.
        foco.rect = usado.adjusted(-1, 0, 1, 0) & rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, &p, this);
    }
}

void Marquel::keyReleaseEvent(QKeyEvent* e)
{
    QCheckBox::keyReleaseEvent(e);
    // Auto-repeat releases never send. m_enterOcupado stops a release raised from inside a SendTab
    // handler from entering again.
    if (e->isAutoRepeat() || !m_sendTab || m_enterOcupado)
        return;
    const QScopedValueRollback ocupado(m_enterOcupado, true);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        bool bSend = true;
        emit SendTab(&bSend);
        // The focus moves forward only if no handler cleared bSend.
        if (bSend)
            focusNextPrevChild(true);
    }
}

bool Marquel::hitButton(const QPoint& pos) const
{
    // The whole widget, caption included, takes clicks, not just the indicator.
    return rect().contains(pos);
}

void Marquel::nextCheckState()
{
    // A click ticks an empty box and clears a ticked or grayed one.
    setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

} // namespace Marquel
