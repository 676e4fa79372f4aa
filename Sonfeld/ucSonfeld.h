// The tag engine control: reads and writes one file's tags on request, keeping no file state.
#pragma once

#include "SonfeldGlobal.h"
#include "TagType.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace Com {
class PropertyBag;
}

namespace Sonfeld {

class SONFELD_EXPORT ucSonfeld : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Advanced READ Advanced WRITE setAdvanced)

public:
    explicit ucSonfeld(QWidget* parent = nullptr);

    bool Advanced() const { return m_advanced; }
    void setAdvanced(bool valor);

    void InitProperties();
    void ReadProperties(const Com::PropertyBag& bag);
    void WriteProperties(Com::PropertyBag& bag) const;

    // The readers and writers throw ErroCom as the engine's tag objects do.
    Q_INVOKABLE TagType GetAllTags(const QString& Fichier) const;
    Q_INVOKABLE bool SetAllTags(const QString& Fichier, const TagType& Vartags) const;
    Q_INVOKABLE bool ClearAllTags(const QString& Fichier) const;
    Q_INVOKABLE TypeTagV1 GetTagV1(const QString& Fichier) const;
    Q_INVOKABLE bool SetTagV1(const QString& Fichier, const TypeTagV1& Vartags) const;
    Q_INVOKABLE bool ClearTagV1(const QString& Fichier) const;
    Q_INVOKABLE TypeTagV2 GetTagV2(const QString& Fichier) const;
    Q_INVOKABLE bool SetTagV2(const QString& Fichier, const TypeTagV2& Vartags) const;
    Q_INVOKABLE bool ClearTagV2(const QString& Fichier) const;
    Q_INVOKABLE TypeTagMpeg GetTagMpeg(const QString& Fichier) const;
    // False, with the file untouched, for a name not ending in "MP3" or a missing source tag.
    Q_INVOKABLE bool CopyV1ToV2(const QString& Fichier, int Mode = 0) const;
    Q_INVOKABLE bool CopyV2ToV1(const QString& Fichier, int Mode = 0) const;
    // One value, as a variant of the type the host expects (bool, QString, qint16 for
    // Integer, qint32 for Long); an invalid QVariant (Empty) for any other combination.
    Q_INVOKABLE QVariant GetOneTag(int TagInfo, const QString& Fichier, int Version = 0) const;
    // Tableau receives the engine genre list as 149 variants: element 0 stands for bound -1
    // (the empty text), element n + 1 for genre n.
    Q_INVOKABLE void GetenumMP3Genre(QVariant& Tableau) const;
    // Shows the thread's editor window modally for a name ending in "MP3".
    Q_INVOKABLE void TagEditorForm(const QString& Fichier);

    static bool nomeMp3(const QString& Fichier);

    QSize sizeHint() const override;

signals:
    // The container's notice that a persisted property changed.
    void PropertyChanged(const QString& nome);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_advanced = true;
    QStringList m_generos; // bounds -1..147, element 0 is -1
};

} // namespace Sonfeld
