/*
 * Implements a command button on QAbstractButton whose properties are read from and written to a
 * property bag. Its look is rebuilt into a cached image by ButtonRenderer on each Redraw. Setters
 * store a member and then call either Redraw (caption, colours, face) or PlacePicture (picture
 * alignment and position). Redraw packs all members into a ButtonLook, renders it, applies the
 * corner-cut mask and schedules a paint, which blits the image and then the clipped picture.
 * Mouse, key, shortcut and focus handlers turn Qt events into the button's own signals, with
 * Redraw(1) requesting the pressed face; m_carregando mutes PropertyChanged while properties are
 * applied.
 */
#include "CommandButton.h"

#include "BalloonToolTip.h"
#include "ButtonLayout.h"

#include <Vb/Conversoes.h>
#include <Com/ErroCom.h>
#include <Vb/Numeros.h>
#include <Com/Teclas.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QShortcutEvent>

namespace Clavet {

namespace {

// Key codes are compared after Com::codigoTecla. Only these keys are accepted; any other key event
// is left unaccepted and goes on to the parent.
constexpr int kEnter = 13, kEspaco = 32, kEsquerda = 37, kCima = 38, kDireita = 39, kBaixo = 40;

bool teclaDoBotao(int codigo)
{
    return codigo == kEnter || codigo == kEspaco || (codigo >= kEsquerda && codigo <= kBaixo);
}

QFont lerFonte(const QVariant& v, const QFont& padrao)
{
    // An absent value falls back to the default, and any valid value that is not a font throws the
    // type-mismatch error.
    if (!v.isValid())
        return padrao;
    if (v.typeId() != QMetaType::QFont)
        throw Com::erroVb(Com::Erros::TiposIncompativeis);
    return v.value<QFont>();
}

// Both QPixmap and QImage values are accepted; any other valid value throws.
QPixmap lerFigura(const QVariant& v)
{
    if (!v.isValid())
        return {};
    if (v.typeId() == QMetaType::QPixmap)
        return v.value<QPixmap>();
    if (v.typeId() == QMetaType::QImage)
        return QPixmap::fromImage(v.value<QImage>());
    throw Com::erroVb(Com::Erros::TiposIncompativeis);
}

} // namespace

CommandButton::CommandButton(QWidget* parent)
    : QAbstractButton(parent), mDefaultFaceColor(0xFDFFFF),
      mForeColor(Com::CorSistema::MolduraJanela)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Accessibility's "press" action ends in QAbstractButton::click().
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Setting the left button first lets aoClicar pass its left-button check.
        mLastButton = vbLeftButton;
        aoClicar();
    });
    // The control is sized before InitProperties, so PlacePicture and Redraw there see the default
    // size.
    resize(sizeHint());
    InitProperties();
}

CommandButton::~CommandButton() = default;

QSize CommandButton::sizeHint() const
{
    return {79, 51};
} // 1185 x 765 twips

QString CommandButton::displayName() const
{
    // With an Index the name becomes, for example, "cmdOk(2)"; a missing or empty Index gives just
    // the object name.
    const QVariant indice = property("Index");
    if (indice.isValid() && !indice.toString().isEmpty())
        return QStringLiteral("%1(%2)").arg(objectName(), indice.toString());
    return objectName();
}

QFont CommandButton::DefaultFont() const
{
    QFont f = parentWidget() ? parentWidget()->font() : QApplication::font();
    f.setFamily(QStringLiteral("Verdana"));
    return f;
}

namespace {
Com::CorOle corAmbiente(const QWidget* w)
{
    const QPalette p = w->parentWidget() ? w->parentWidget()->palette() : QApplication::palette();
    return Com::paraCorOle(p.color(QPalette::WindowText));
}
} // namespace

void CommandButton::InitProperties()
{
    {
        // The rollback keeps the FontChange raised by setFont from emitting PropertyChanged.
        const QScopedValueRollback carregando(m_carregando, true);
        setFont(DefaultFont());
    }
    // Characters from the 14th on are appended to "Command"; a display name of 13 characters or
    // fewer leaves just "Command".
    mCaption = QStringLiteral("Command") + displayName().mid(13);
    definirTextoAcessivel(mCaption);
    // mEnabled is set before setEnabled, so changeEvent finds the two equal and emits nothing.
    mEnabled = true;
    setEnabled(true);
    setPicture(QPixmap());
    setPicturePosX(3);
    setPicturePosY(3);
    setAlignCaption(6);
    setAlignPicture(6);
    setCaptionPosX(3);
    setCaptionPosY(3);
    // Passing the current sizes back changes nothing but schedules a repaint.
    setPicWidth(PicWidth());
    setPicHeight(PicHeight());
    setFaceColor(mDefaultFaceColor);
    setFaceType(e_cmd_FaceTypeGradient);
}

void CommandButton::ReadProperties(const Com::PropertyBag& bag)
{
    // The guard covers the whole load, so the setFont and setEnabled calls below emit no
    // PropertyChanged.
    const QScopedValueRollback carregando(m_carregando, true);
    setCaptionPosY(Vb::CLng(bag.ReadProperty(QStringLiteral("CaptionPosY"), 7)));
    setCaptionPosX(Vb::CLng(bag.ReadProperty(QStringLiteral("CaptionPosX"), 7)));
    setAlignCaption(Vb::CLng(bag.ReadProperty(QStringLiteral("AlignCaption"), 6)));
    setAlignPicture(Vb::CLng(bag.ReadProperty(QStringLiteral("AlignPicture"), 6)));
    // The enabled value is read here but applied to the widget only at the end, after the other
    // properties.
    mEnabled = Vb::CBool(bag.ReadProperty(QStringLiteral("Enabled"), true));
    const QFont padrao = DefaultFont();
    setFont(lerFonte(bag.ReadProperty(QStringLiteral("Font"), padrao), padrao));
    mCaption = bag.ReadProperty(QStringLiteral("Caption"), displayName()).toString();
    definirTextoAcessivel(mCaption);
    mForeColor =
        Vb::CCorOle(bag.ReadProperty(QStringLiteral("ForeColor"), qint32(corAmbiente(this))));
    // The ForeHover default is the ForeColor just read, so it must be read after ForeColor.
    mForeHover = Vb::CCorOle(bag.ReadProperty(QStringLiteral("ForeHover"), qint32(mForeColor)));
    setPicture(lerFigura(bag.ReadProperty(QStringLiteral("Picture"))));
    setPicturePosX(float(Vb::CDbl(bag.ReadProperty(QStringLiteral("PicturePosX"), 7))));
    setPicturePosY(float(Vb::CDbl(bag.ReadProperty(QStringLiteral("PicturePosY"), 7))));
    // The default is the current box size, which setPicture has just set from the loaded image.
    setPicWidth(float(Vb::CDbl(bag.ReadProperty(QStringLiteral("PicWidth"), PicWidth()))));
    setPicHeight(float(Vb::CDbl(bag.ReadProperty(QStringLiteral("PicHeight"), PicHeight()))));
    setFaceType(Vb::CLng(bag.ReadProperty(QStringLiteral("FaceType"), 0)));
    setFaceColor(
        Vb::CCorOle(bag.ReadProperty(QStringLiteral("FaceColor"), qint32(mDefaultFaceColor))));
    setEnabled(mEnabled);
    // The access key is derived from the caption loaded above.
    UpdateAccessKey();
    // The host may have sized the control before reading: show the loaded state now.
    Redraw(0);
}

void CommandButton::WriteProperties(Com::PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("CaptionPosX"), mCaptionPosX, 7);
    bag.WriteProperty(QStringLiteral("CaptionPosY"), mCaptionPosY, 7);
    bag.WriteProperty(QStringLiteral("AlignCaption"), mAlignCaption, 6);
    bag.WriteProperty(QStringLiteral("AlignPicture"), mAlignPicture, 6);
    // "nothing" is the default picture and is never stored.
    if (!m_pixmap.isNull())
        bag.WriteProperty(QStringLiteral("Picture"), m_pixmap);
    else
        bag.WriteProperty(QStringLiteral("Picture"), 0, 0);
    bag.WriteProperty(QStringLiteral("Enabled"), mEnabled, true);
    bag.WriteProperty(QStringLiteral("Font"), font(), DefaultFont());
    bag.WriteProperty(QStringLiteral("Caption"), mCaption, displayName());
    bag.WriteProperty(QStringLiteral("ForeColor"), qint32(mForeColor));
    bag.WriteProperty(QStringLiteral("ForeHover"), qint32(mForeHover), qint32(corAmbiente(this)));
    bag.WriteProperty(QStringLiteral("PicturePosX"), PicturePosX(), 7);
    bag.WriteProperty(QStringLiteral("PicturePosY"), PicturePosY(), 7);
    bag.WriteProperty(QStringLiteral("PicHeight"), PicHeight(), PicHeight());
    bag.WriteProperty(QStringLiteral("PicWidth"), PicWidth(), PicWidth());
    bag.WriteProperty(QStringLiteral("FaceColor"), qint32(mFaceColor), qint32(mDefaultFaceColor));
    bag.WriteProperty(QStringLiteral("FaceType"), mFaceType, 0);
}

void CommandButton::setAlignPicture(int valor)
{
    mAlignPicture = valor;
    PlacePicture();
}

void CommandButton::setPicHeight(float valor)
{
    // The box keeps its top-left corner; its position is recomputed for the new size only at the
    // next PlacePicture.
    m_figura.setHeight(valor);
    update();
}

void CommandButton::setPicWidth(float valor)
{
    m_figura.setWidth(valor);
    update();
}

void CommandButton::setAlignCaption(int valor)
{
    mAlignCaption = valor;
    Redraw(-1);
}

void CommandButton::setPicturePosY(float valor)
{
    mPicturePosY = valor;
    PlacePicture();
}

void CommandButton::setPicturePosX(float valor)
{
    mPicturePosX = valor;
    PlacePicture();
}

void CommandButton::setPicture(const QPixmap& figura)
{
    m_pixmap = figura;
    // A null picture keeps the previous box size.
    if (!figura.isNull())
        m_figura.setSize(QSizeF(figura.deviceIndependentSize()));
    PlacePicture();
}

void CommandButton::setCaption(const QString& texto)
{
    mCaption = texto;
    definirTextoAcessivel(texto);
    Redraw(0);
    UpdateAccessKey();
    emit PropertyChanged(QStringLiteral("Caption"));
}

void CommandButton::setForeColor(Com::CorOle cor)
{
    mForeColor = cor;
    Redraw(0);
    emit PropertyChanged(QStringLiteral("ForeColor"));
}

void CommandButton::setForeHover(Com::CorOle cor)
{
    // There is no Redraw here, so the new colour shows at the next redraw.
    mForeHover = cor;
    emit PropertyChanged(QStringLiteral("ForeHover"));
}

void CommandButton::setFaceColor(Com::CorOle cor)
{
    mFaceColor = cor;
    Redraw(0);
}

void CommandButton::setFaceType(int valor)
{
    mFaceType = valor;
    Redraw(0);
}

void CommandButton::definirTextoAcessivel(const QString& texto)
{
    // QAbstractButton::setText grabs its own mnemonic; the access key follows our rule.
    const QKeySequence atalho = shortcut();
    // Restoring the saved sequence after setText discards whatever shortcut setText derived from
    // "&".
    setText(texto);
    setShortcut(atalho);
}

void CommandButton::UpdateAccessKey()
{
    // Example: "&Save" gives 's' and so Alt+S, while "A && B" gives no key and clears the
    // shortcut.
    const QChar tecla = ButtonLayout::teclaDeAcesso(mCaption);
    if (tecla.isNull())
        setShortcut(QKeySequence());
    else
        setShortcut(
            QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(tecla.toUpper().unicode()))));
}

void CommandButton::Redraw(int botao)
{
    ButtonLook look;
    look.tamanho = size();
    look.enabled = mEnabled;
    // The pressed face needs both Redraw(1) and a left last button; after a right press the normal
    // face is drawn.
    look.pressionado = botao == 1 && mLastButton == vbLeftButton;
    look.hover = mHover;
    look.foco = mHasFocus;
    look.faceType = mFaceType;
    // OLE colours are resolved to RGB again on every redraw.
    look.faceColor = Com::resolverCorOle(mFaceColor);
    look.foreColor = Com::resolverCorOle(mForeColor);
    look.foreHover = Com::resolverCorOle(mForeHover);
    look.caption = mCaption;
    look.font = font();
    look.alignCaption = mAlignCaption;
    look.captionPosX = mCaptionPosX;
    look.captionPosY = mCaptionPosY;
    look.razao = devicePixelRatioF();
    // The look is kept so that paintEvent can re-render it at a new pixel ratio without rebuilding
    // it from the members.
    m_look = look;
    m_superficie = m_renderer.render(look);
    const QRegion regiao = ButtonRenderer::regiaoJanela(size());
    // The mask is set only when the region differs, so an unchanged size does not reshape the
    // window.
    if (mask() != regiao)
        setMask(regiao);
    update();
}

void CommandButton::PlacePicture()
{
    // Example: alignment 6 on a 79x51 client with a 32x32 picture and a margin of -0.5 gives x =
    // 23.5 + 0.5 + 0.7, about 24.7, and y = 9.5 + 0.5 = 10.
    const QPointF p =
        ButtonLayout::posicaoFigura(mAlignPicture, width(), height(), m_figura.width(),
                                    m_figura.height(), mPicturePosX, mPicturePosY);
    m_figura.moveTopLeft(p);
    update();
}

void CommandButton::paintEvent(QPaintEvent*)
{
    // A move to a screen of another scale: the same face again at the new ratio.
    if (!qFuzzyCompare(m_look.razao, devicePixelRatioF())) {
        m_look.razao = devicePixelRatioF();
        m_superficie = m_renderer.render(m_look);
    }
    QPainter p(this);
    p.drawImage(0, 0, m_superficie);
    if (!m_pixmap.isNull()) {
        // Natural size, cut to the element's box.
        p.setClipRect(m_figura);
        p.drawPixmap(m_figura.topLeft(), m_pixmap);
    }
}

void CommandButton::resizeEvent(QResizeEvent* e)
{
    QAbstractButton::resizeEvent(e);
    // Redraw produces a surface and mask for the new size, and PlacePicture then re-aligns the
    // picture to it.
    Redraw(0);
    PlacePicture();
}

void CommandButton::showEvent(QShowEvent* e)
{
    QAbstractButton::showEvent(e);
    // Spontaneous shows skip the redraw and the tooltip attachment. A later programmatic show
    // finds the siblings' tooltips already cleared and creates no second balloon.
    if (e->spontaneous())
        return;
    Redraw(0);
    if (m_userMode)
        AttachToolTip();
}

void CommandButton::AttachToolTip()
{
    QWidget* pai = parentWidget();
    if (!pai)
        return;
    const QString nome = displayName();
    // Every sibling whose object name appears, ignoring case, inside this button's display name
    // hands its tooltip to a balloon owned by this button and loses the standard one. The button's
    // own name always matches, and mToolTipText keeps the last match's text.
    for (QObject* filho : pai->children()) {
        auto* controle = qobject_cast<QWidget*>(filho);
        // An unnamed control would match every display name.
        if (!controle || controle->isWindow() || controle->objectName().isEmpty() ||
            !nome.contains(controle->objectName(), Qt::CaseInsensitive))
            continue;
        mToolTipText = controle->toolTip();
        if (!mToolTipText.isEmpty())
            new BalloonToolTip(controle, mToolTipText, this);
        controle->setToolTip(QString());
    }
}

bool CommandButton::pontoSobre(const QPointF& p) const
{
    const QPoint q = p.toPoint();
    // Besides the bounds check, the cut corner pixels and any point on a disabled button do not
    // count as hits.
    return mEnabled && rect().contains(q) && ButtonRenderer::regiaoJanela(size()).contains(q);
}

bool CommandButton::hitButton(const QPoint& pos) const
{
    return pontoSobre(pos);
}

bool CommandButton::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Shortcut: {
        auto* se = static_cast<QShortcutEvent*>(e);
        // A shortcut shared by several controls only moves focus here, while a unique one clicks.
        if (se->isAmbiguous()) {
            setFocus(Qt::ShortcutFocusReason);
        } else {
            mLastButton = vbLeftButton;
            aoClicar();
        }
        return true;
    }
    case QEvent::ToolTip:
        // In run mode the container's own tooltip never shows.
        if (m_userMode)
            return true;
        break;
    default:
        break;
    }
    return QAbstractButton::event(e);
}

void CommandButton::changeEvent(QEvent* e)
{
    QAbstractButton::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        const bool proprio = !testAttribute(Qt::WA_Disabled);
        // While loading, this change is ignored, because ReadProperties sets mEnabled itself.
        if (proprio != mEnabled && !m_carregando) {
            mEnabled = proprio;
            emit PropertyChanged(QStringLiteral("Enabled"));
            Redraw(0);
        }
        // A disabled button shows no hover: the stay ends now, not at the leave.
        if (!proprio)
            terminarHover();
    } else if (e->type() == QEvent::FontChange) {
        Redraw(0);
        if (!m_carregando)
            emit PropertyChanged(QStringLiteral("Font"));
    }
}

void CommandButton::emitirClick()
{
    // A Click raised again from inside a Click handler is dropped, not queued.
    if (m_emClick)
        return;
    const QScopedValueRollback guarda(m_emClick, true);
    emit Click();
}

void CommandButton::aoPressionar(int botao, int shift, float x, float y)
{
    if (!mEnabled)
        return;
    mLastButton = botao;
    // A right press records the button but keeps the normal face.
    if (botao != vbRightButton)
        Redraw(1);
    emit MouseDown(botao, shift, x, y);
}

void CommandButton::aoSoltar(int botao, int shift, float x, float y)
{
    Redraw(0);
    emit MouseUp(botao, shift, x, y);
}

void CommandButton::aoClicar()
{
    // A click follows only a left press; after any other press it ends here.
    if (mLastButton != vbLeftButton)
        return;
    Redraw(0);
    emitirClick();
}

void CommandButton::aoClicarFigura()
{
    // A click that began and ended on the picture skips the face redraw and the left-button check.
    emitirClick();
}

void CommandButton::aoDuploClique(int botao, int shift, float x, float y)
{
    if (botao != vbLeftButton) {
        // Only the left button double-clicks; another button's second press is a press.
        aoPressionar(botao, shift, x, y);
        return;
    }
    // A double click after a left press acts as a second press. m_duploClique then stops the next
    // release from clicking, so the pair yields one Click, from the first release.
    if (mLastButton != vbLeftButton)
        return;
    aoPressionar(vbLeftButton, 0, 0, 0);
    m_duploClique = true;
}

void CommandButton::aoMover(int botoes, int shift, const QPointF& p)
{
    // A move that arrives while another is still being handled is dropped.
    if (m_guardaMover)
        return;
    const QScopedValueRollback guarda(m_guardaMover, true);
    if (botoes < 2) {
        // Outside the hit area the button is only redrawn with its current state; the hover itself
        // ends in leaveEvent.
        if (!pontoSobre(p)) {
            Redraw(0);
        } else if (botoes == 0 && !mHover) {
            iniciarHover();
        } else if (botoes == vbLeftButton) {
            // Dragging over the button: pressed face with the hover caption colour.
            mHover = true;
            Redraw(1);
            mHover = false;
        }
    }
    emit MouseMove(botoes, shift, float(p.x()), float(p.y()));
}

void CommandButton::iniciarHover()
{
    mHover = true;
    Redraw(0);
    // One MouseIn per stay; a press or a drag inside it raises only MouseOver again.
    if (!mMouseInRaised) {
        mMouseInRaised = true;
        emit MouseIn();
    }
    emit MouseOver();
}

void CommandButton::terminarHover()
{
    // With neither flag set nothing is redrawn or emitted, so ending a stay twice is harmless.
    if (!mMouseInRaised && !mHover)
        return;
    mHover = false;
    Redraw(0);
    emit MouseOut();
    mMouseInRaised = false;
}

void CommandButton::mousePressEvent(QMouseEvent* e)
{
    const QPointF p = e->position();
    // Whether the press began on the picture is remembered, so the release can choose between
    // aoClicarFigura and aoClicar.
    m_pressaoNaFigura = !m_pixmap.isNull() && m_figura.contains(p);
    // Coordinates on the picture are made relative to its corner: a press at (30, 20) on a picture
    // at (24.7, 10) reports about (5.3, 10).
    const QPointF local = m_pressaoNaFigura ? p - m_figura.topLeft() : p;
    aoPressionar(Com::botoesMouse(e->button()), Com::estadoShift(e->modifiers()), float(local.x()),
                 float(local.y()));
    e->accept();
}

void CommandButton::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF p = e->position();
    const bool naFigura = !m_pixmap.isNull() && m_figura.contains(p);
    const QPointF local = naFigura ? p - m_figura.topLeft() : p;
    aoSoltar(Com::botoesMouse(e->button()), Com::estadoShift(e->modifiers()), float(local.x()),
             float(local.y()));
    if (e->button() == Qt::LeftButton) {
        // std::exchange clears the flag on every left release, whether or not a click follows.
        const bool duplo = std::exchange(m_duploClique, false);
        // Releasing outside the hit area cancels the click.
        if (!duplo && pontoSobre(p)) {
            if (naFigura && m_pressaoNaFigura)
                aoClicarFigura();
            else
                aoClicar();
        }
    }
    e->accept();
}

void CommandButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPointF p = e->position();
    m_pressaoNaFigura = !m_pixmap.isNull() && m_figura.contains(p);
    const QPointF local = m_pressaoNaFigura ? p - m_figura.topLeft() : p;
    aoDuploClique(Com::botoesMouse(e->button()), Com::estadoShift(e->modifiers()), float(local.x()),
                  float(local.y()));
    e->accept();
}

void CommandButton::mouseMoveEvent(QMouseEvent* e)
{
    // buttons() gives every button held during the move, where press and release use the single
    // button().
    aoMover(Com::botoesMouse(e->buttons()), Com::estadoShift(e->modifiers()), e->position());
    e->accept();
}

void CommandButton::enterEvent(QEnterEvent* e)
{
    QAbstractButton::enterEvent(e);
    // Entering with a button held is a drag; its moves show the pressed face instead.
    if (!mHover && QGuiApplication::mouseButtons() == Qt::NoButton && pontoSobre(e->position()))
        iniciarHover();
}

void CommandButton::leaveEvent(QEvent* e)
{
    QAbstractButton::leaveEvent(e);
    terminarHover();
}

void CommandButton::keyPressEvent(QKeyEvent* e)
{
    const int codigo = Com::codigoTecla(e->key());
    // Acceptance is set before the auto-repeat return, so repeated arrow, Enter or Space keys
    // still stop at the button.
    e->setAccepted(teclaDoBotao(codigo));
    // A held key repeats: one press, one release and so one Click.
    if (e->isAutoRepeat())
        return;
    const int shift = Com::estadoShift(e->modifiers());
    mLastKeyCode = codigo;
    // Enter and Space only show the pressed face, and the click comes on release. Left and Right
    // move focus forward, Up and Down move it backward.
    if (codigo == kEnter || codigo == kEspaco)
        Redraw(1);
    else if (codigo == kEsquerda || codigo == kDireita)
        focusNextPrevChild(true);
    else if (codigo == kCima || codigo == kBaixo)
        focusNextPrevChild(false);
    emit KeyDown(codigo, shift);
    const QString texto = e->text();
    // Keys without text, such as the arrows, raise only KeyDown.
    if (!texto.isEmpty() && texto.at(0).unicode() != 0)
        emit KeyPress(texto.at(0).unicode());
}

void CommandButton::keyReleaseEvent(QKeyEvent* e)
{
    const int codigo = Com::codigoTecla(e->key());
    e->setAccepted(teclaDoBotao(codigo));
    if (e->isAutoRepeat())
        return;
    // Only releasing the same Enter or Space key that was last pressed clicks; pressing Enter and
    // releasing Space gives no Click.
    if ((codigo == kEnter || codigo == kEspaco) && codigo == mLastKeyCode) {
        Redraw(0);
        mLastButton = vbLeftButton;
        emitirClick();
    }
    emit KeyUp(codigo, Com::estadoShift(e->modifiers()));
}

void CommandButton::focusInEvent(QFocusEvent* e)
{
    QAbstractButton::focusInEvent(e);
    mHasFocus = true;
    // Redraw(1) shows the pressed face when the last button was the left one; otherwise the focus
    // border appears unless hover wins.
    Redraw(1);
}

void CommandButton::focusOutEvent(QFocusEvent* e)
{
    QAbstractButton::focusOutEvent(e);
    mHasFocus = false;
    Redraw(0);
    // LostFocus is emitted after the redraw without the focus border.
    emit LostFocus();
}

} // namespace Clavet
