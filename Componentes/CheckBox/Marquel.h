// The check and option box control: own glyphs, option groups and Enter moving on.
#pragma once

#include "MarquelExport.h"
#include "cCheckBox.h"

#include <Com/CorOle.h>
#include <Com/PropertyBag.h>

#include <QCheckBox>

#include <memory>

namespace Marquel {

class MARQUEL_EXPORT Marquel : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    // Writing goes through QWidget::setEnabled / setFont.
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(bool Value READ Value WRITE setValue)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QFont Font READ Font WRITE setFont)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(short FontSize READ FontSize WRITE setFontSize)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
    Q_PROPERTY(QString MyTag READ MyTag WRITE setMyTag)
    Q_PROPERTY(int CheckBoxType READ CheckBoxType WRITE setCheckBoxType)
    Q_PROPERTY(bool SendTab READ SendTab WRITE setSendTab)
    Q_PROPERTY(QString Group READ Group WRITE setGroup)

public:
    explicit Marquel(QWidget* parent = nullptr);
    ~Marquel() override;

    void InitProperties();
    void ReadProperties(const Com::PropertyBag& bag);
    void WriteProperties(Com::PropertyBag& bag) const;

    QString Caption() const { return text(); }
    void setCaption(const QString& texto) { setText(texto); }
    bool Enabled() const { return !testAttribute(Qt::WA_Disabled); }
    // A grayed box reads as true.
    bool Value() const { return checkState() != Qt::Unchecked; }
    void setValue(bool valor);
    Com::CorOle BackColor() const { return m_backColor; }
    void setBackColor(Com::CorOle cor);
    QFont Font() const { return font(); }
    Com::CorOle ForeColor() const { return m_foreColor; }
    void setForeColor(Com::CorOle cor);
    QString FontName() const { return font().family(); }
    void setFontName(const QString& nome);
    short FontSize() const;
    void setFontSize(short pontos);
    bool FontBold() const { return font().bold(); }
    void setFontBold(bool negrito);
    QString MyTag() const { return m_myTag; }
    void setMyTag(const QString& tag);
    int CheckBoxType() const { return m_checkBoxType; }
    void setCheckBoxType(int tipo);
    bool SendTab() const { return m_sendTab; }
    void setSendTab(bool enviar) { m_sendTab = enviar; }
    QString Group() const { return m_group; }
    void setGroup(const QString& grupo) { m_group = grupo; }

    // "Verdana" 8.
    static QFont DefaultFont();
    // Click handling of every control of the library; off while a group is being unchecked.
    static bool ClickHandlingEnabled();

    cCheckBox& desenho() const { return *m_desenho; }
    QSize sizeHint() const override;

signals:
    // After every handled click; what the handler leaves in *bValue becomes the value.
    void Click(bool* bValue);
    // Enter with SendTab on; *bSend still true afterwards moves the focus on.
    void SendTab(bool* bSend);
    // The container's notice that a persisted property changed.
    void PropertyChanged(const QString& nome);

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override;

private:
    void aoMudarValor();
    void UncheckGroup();
    QRect areaGlifo() const;

    std::unique_ptr<cCheckBox> m_desenho;
    Com::CorOle m_backColor = 0;
    Com::CorOle m_foreColor = 0;
    QString m_myTag;
    int m_checkBoxType = type_CheckBox;
    QString m_group;
    bool m_sendTab = true;
    bool m_enterOcupado = false;
    int m_profundidadeClique = 0;
};

} // namespace Marquel
