// The self-painted command button: properties, persistence, input and hover.
#pragma once

#include "ButtonRenderer.h"
#include "ClavetExport.h"

#include <Com/CorOle.h>
#include <Com/PropertyBag.h>

#include <QAbstractButton>
#include <QPixmap>
#include <QPointF>
#include <QSizeF>

namespace Clavet {

class CLAVET_EXPORT CommandButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
    Q_PROPERTY(int AlignPicture READ AlignPicture WRITE setAlignPicture)
    Q_PROPERTY(float PicHeight READ PicHeight WRITE setPicHeight)
    Q_PROPERTY(float PicWidth READ PicWidth WRITE setPicWidth)
    Q_PROPERTY(int AlignCaption READ AlignCaption WRITE setAlignCaption)
    Q_PROPERTY(int CaptionPosX READ CaptionPosX WRITE setCaptionPosX)
    Q_PROPERTY(int CaptionPosY READ CaptionPosY WRITE setCaptionPosY)
    Q_PROPERTY(float PicturePosY READ PicturePosY WRITE setPicturePosY)
    Q_PROPERTY(float PicturePosX READ PicturePosX WRITE setPicturePosX)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    // Writing goes through QWidget::setEnabled / setFont; changeEvent keeps the state.
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(QFont Font READ Font WRITE setFont)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(uint ForeHover READ ForeHover WRITE setForeHover)
    Q_PROPERTY(qlonglong hwnd READ hwnd)
    Q_PROPERTY(uint FaceColor READ FaceColor WRITE setFaceColor)
    Q_PROPERTY(int FaceType READ FaceType WRITE setFaceType)

public:
    enum enumFaceType { e_cmd_FaceTypeGradient = 0, e_cmd_FaceTypeSolid = 1 };
    Q_ENUM(enumFaceType)
    enum edecAlignCaption {
        AlignLeftTop = 0,
        AlignLeftCenter,
        AlignLeftBottom,
        AlignRightTop,
        AlignRightCenter,
        AlignRightBottom,
        AlignCenter,
        AlignCenterTop,
        AlignCenterBottom,
        AlignCustom
    };
    Q_ENUM(edecAlignCaption)
    enum edecAlignPicture {
        AlignPicLeftTop = 0,
        AlignPicLeftCenter,
        AlignPicLeftBottom,
        AlignPicRightTop,
        AlignPicRightCenter,
        AlignPicRightBottom,
        AlignPicCenter,
        AlignPicCenterTop,
        AlignPicCenterBottom,
        AlignPicCustom
    };
    Q_ENUM(edecAlignPicture)

    // Mouse button and shift values of the events.
    enum { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
    enum { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

    // A new button is placed (InitProperties) so that one made in code is usable at once.
    explicit CommandButton(QWidget* parent = nullptr);
    ~CommandButton() override;

    // Persistence: a newly placed control, or one read from / written to the host's bag.
    void InitProperties();
    void ReadProperties(const Com::PropertyBag& bag);
    void WriteProperties(Com::PropertyBag& bag) const;

    QString ToolTipText() const { return mToolTipText; }
    void setToolTipText(const QString& texto) { mToolTipText = texto; }
    int AlignPicture() const { return mAlignPicture; }
    void setAlignPicture(int valor);
    float PicHeight() const { return float(m_figura.height()); }
    void setPicHeight(float valor);
    float PicWidth() const { return float(m_figura.width()); }
    void setPicWidth(float valor);
    int AlignCaption() const { return mAlignCaption; }
    void setAlignCaption(int valor);
    int CaptionPosX() const { return mCaptionPosX; }
    void setCaptionPosX(int valor) { mCaptionPosX = valor; }
    int CaptionPosY() const { return mCaptionPosY; }
    void setCaptionPosY(int valor) { mCaptionPosY = valor; }
    float PicturePosY() const { return float(m_figura.top()); }
    void setPicturePosY(float valor);
    float PicturePosX() const { return float(m_figura.left()); }
    void setPicturePosX(float valor);
    QPixmap Picture() const { return m_pixmap; }
    void setPicture(const QPixmap& figura);
    bool Enabled() const { return mEnabled; }
    QFont Font() const { return font(); }
    QString Caption() const { return mCaption; }
    void setCaption(const QString& texto);
    Com::CorOle ForeColor() const { return mForeColor; }
    void setForeColor(Com::CorOle cor);
    Com::CorOle ForeHover() const { return mForeHover; }
    void setForeHover(Com::CorOle cor);
    // An opaque handle that identifies the control's widget.
    qlonglong hwnd() const { return qlonglong(reinterpret_cast<quintptr>(this)); }
    Com::CorOle FaceColor() const { return mFaceColor; }
    void setFaceColor(Com::CorOle cor);
    int FaceType() const { return mFaceType; }
    void setFaceType(int valor);

    // Ambient run mode (false: design time, no balloon tooltips). True by default.
    bool UserMode() const { return m_userMode; }
    void setUserMode(bool execucao) { m_userMode = execucao; }
    // The host's name for this instance: the object name, with "(Index)" for an element of
    // a control array (dynamic property "Index").
    QString displayName() const;
    // The container's font with face "Verdana".
    QFont DefaultFont() const;

    // The rendered surface and the picture element's place (for hosts and tests).
    const QImage& superficie() const { return m_superficie; }
    QRectF areaFigura() const { return m_figura; }
    int ultimoBotao() const { return mLastButton; }
    bool emHover() const { return mHover; }

    QSize sizeHint() const override;

signals:
    void Click();
    void MouseDown(int Button, int Shift, float x, float y);
    void MouseMove(int Button, int Shift, float x, float y);
    void MouseUp(int Button, int Shift, float x, float y);
    void MouseOver();
    void MouseOut();
    void MouseIn();
    void KeyPress(int KeyAscii);
    void KeyDown(int KeyCode, int Shift);
    void KeyUp(int KeyCode, int Shift);
    // Raised when the button loses the focus (the host's extender event).
    void LostFocus();
    // The container's notice that a persisted property changed.
    void PropertyChanged(const QString& nome);

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void Redraw(int botao);
    void PlacePicture();
    void UpdateAccessKey();
    void AttachToolTip();
    bool pontoSobre(const QPointF& p) const;
    void definirTextoAcessivel(const QString& texto);

    void aoPressionar(int botao, int shift, float x, float y);
    void aoSoltar(int botao, int shift, float x, float y);
    void aoMover(int botoes, int shift, const QPointF& p);
    void aoClicar();
    void aoClicarFigura();
    void aoDuploClique(int botao, int shift, float x, float y);
    void iniciarHover();
    void terminarHover();
    void emitirClick();

    ButtonRenderer m_renderer;
    ButtonLook m_look; // what m_superficie shows
    QImage m_superficie;

    Com::CorOle mFaceColor = 0;
    const Com::CorOle mDefaultFaceColor;
    int mFaceType = 0;
    QString mToolTipText;
    int mAlignPicture = 0;
    int mAlignCaption = 0;
    int mCaptionPosX = 0, mCaptionPosY = 0;
    float mPicturePosX = 0, mPicturePosY = 0;
    bool mEnabled = true;
    QString mCaption;
    Com::CorOle mForeColor;
    Com::CorOle mForeHover = 0;
    bool mHover = false;
    bool mHasFocus = false;
    int mLastButton = 0;
    int mLastKeyCode = 0;
    bool mMouseInRaised = false;

    // The windowless picture element: its picture and its place in the control.
    QPixmap m_pixmap;
    QRectF m_figura;

    bool m_userMode = true;
    bool m_carregando = false;  // persisted values applied directly: no change notices
    bool m_guardaMover = false; // drops mouse moves nested in a host's handler
    bool m_emClick = false;     // the host is still handling Click
    bool m_duploClique = false; // the release that ends a double click raises no Click
    bool m_pressaoNaFigura = false;
};

} // namespace Clavet
