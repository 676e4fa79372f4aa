// The fields and genre rules shared by the public ID3V1 and ID3V2 tag objects.
#pragma once

#include "SonfeldGlobal.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace Sonfeld {

class SONFELD_EXPORT TagPublica
{
    Q_GADGET
    Q_PROPERTY(QString TrackTitle MEMBER TrackTitle)
    Q_PROPERTY(QString Artist MEMBER Artist)
    Q_PROPERTY(QString Album MEMBER Album)
    Q_PROPERTY(QString Comments MEMBER Comments)
    Q_PROPERTY(qint16 Year MEMBER Year)
    Q_PROPERTY(bool Missing MEMBER Missing)
    Q_PROPERTY(qint32 GenreIDX READ GenreIDX WRITE setGenreIDX)
    Q_PROPERTY(QString Genre READ Genre WRITE setGenre)

public:
    QString TrackTitle;
    QString Artist;
    QString Album;
    QString Comments;
    qint16 Year = 0;
    bool Missing = false;

    qint32 GenreIDX() const { return m_genreIdx; }
    // 0..147 are kept; every other value stores -1.
    void setGenreIDX(qint32 v);
    // The list name at the stored index; empty for -1.
    QString Genre() const;
    // Empty: -1; a number: as GenreIDX; else the list name equal without regard to case.
    // Throws ErroCom 6 for a number beyond 32 bits, leaving the genre as it was.
    void setGenre(const QString& t);

    // The genre list of the public classes, as one text of names joined by ";".
    static const QString& GenreMatrix();
    // GenreMatrix split at ";".
    static const QStringList& nomesGeneros();

protected:
    TagPublica() = default;
    void resetarComuns();

private:
    qint32 m_genreIdx = 0;
};

} // namespace Sonfeld
