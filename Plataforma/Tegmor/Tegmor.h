// The skin form control: one per window, named "Tegmor"; it applies the skin folder's style
// sheet to its window and holds the caption and background colour the skin gives.
#pragma once

#include "TegmorExport.h"

#include <Com/CorOle.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace Tegmor {

// The property a window with a skin control carries, so a skin can select it:
// *[janelaSkin="true"] { ... }
inline constexpr char kMarcaJanela[] = "janelaSkin";

class TEGMOR_EXPORT Tegmor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(bool AutoLoad READ AutoLoad WRITE setAutoLoad)
    Q_PROPERTY(bool LoadSkinTxt READ LoadSkinTxt WRITE setLoadSkinTxt)
    Q_PROPERTY(QString SkinPath READ SkinPath WRITE setSkinPath)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int Left READ Left)
    Q_PROPERTY(int Top READ Top)

public:
    // The control of the window, which becomes its parent.
    explicit Tegmor(QWidget* janela);

    // The window's control, or null when it has none.
    static Tegmor* de(const QWidget* janela);

    // The skin's background colour; the platform's button face until a skin declares one.
    Com::CorOle BackColor() const { return m_backColor; }
    void setBackColor(Com::CorOle cor) { m_backColor = cor; }

    // With AutoLoad the skin is loaded when the window is first shown.
    bool AutoLoad() const { return m_autoLoad; }
    void setAutoLoad(bool ligado);

    // With LoadSkinTxt the style sheet text of the skin is applied; without it only the
    // skin's colour is taken.
    bool LoadSkinTxt() const { return m_loadSkinTxt; }
    void setLoadSkinTxt(bool ligado) { m_loadSkinTxt = ligado; }

    QString SkinPath() const { return m_skinPath; }
    void setSkinPath(const QString& pasta) { m_skinPath = pasta; }

    // The text of the window's caption bar.
    QString Caption() const;
    void setCaption(const QString& texto);

    // The control's place in its window, in twips; it always covers the whole window.
    Q_INVOKABLE void Move(int left, int top);
    int Left() const { return m_left; }
    int Top() const { return m_top; }

    // Loads the skin of SkinPath and applies it to the window. Raises ErroCom when the folder
    // has no usable skin; the window then keeps its previous look.
    void loadSkin();

    QWidget* janela() const { return m_janela; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QPointer<QWidget> m_janela;
    Com::CorOle m_backColor;
    bool m_autoLoad = true;
    bool m_loadSkinTxt = true;
    bool m_carregouAuto = false;
    QString m_skinPath;
    int m_left = 0;
    int m_top = 0;
};

} // namespace Tegmor
