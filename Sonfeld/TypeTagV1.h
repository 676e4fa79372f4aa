// The ID3v1.1 block at the end of an MP3 file: fields, reading and rewriting.
#pragma once

#include "SonfeldGlobal.h"

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace Sonfeld {

class LeitorArquivo;

class SONFELD_EXPORT TypeTagV1
{
    Q_GADGET
    Q_PROPERTY(bool Valid READ Valid WRITE setValid)
    Q_PROPERTY(QString Artist READ Artist WRITE setArtist)
    Q_PROPERTY(QString Album READ Album WRITE setAlbum)
    Q_PROPERTY(qint16 TrackNumber READ TrackNumber WRITE setTrackNumber)
    Q_PROPERTY(QString Title READ Title WRITE setTitle)
    Q_PROPERTY(qint32 Genre READ Genre WRITE setGenre)
    Q_PROPERTY(QString Year READ Year WRITE setYear)
    Q_PROPERTY(QString Comment READ Comment WRITE setComment)

public:
    static constexpr int tamanhoBloco = 128;

    bool Valid() const { return m_valid; }
    QString Artist() const { return m_artist; }
    QString Album() const { return m_album; }
    qint16 TrackNumber() const { return m_trackNumber; }
    QString Title() const { return m_title; }
    qint32 Genre() const { return m_genre; }
    QString Year() const { return m_year; }
    QString Comment() const { return m_comment; }

    // The text setters clean the text and keep only what fits the block's field.
    void setValid(bool v) { m_valid = v; }
    void setArtist(const QString& v);
    void setAlbum(const QString& v);
    void setTrackNumber(qint16 v) { m_trackNumber = v; }
    void setTitle(const QString& v);
    // 0..147 and 255 are kept; anything else becomes 255.
    void setGenre(qint32 v);
    void setYear(const QString& v);
    void setComment(const QString& v);

    // Reads the file's block. Never fails: on any failure the result has Valid false.
    // This object keeps the raw field texts, the result the cleaned ones.
    TypeTagV1 ReadTag(const QString& caminho);
    // The same over a reader already open on the file (failures give the empty state too).
    TypeTagV1 ReadTag(LeitorArquivo& leitor);
    // Rewrites the file with this block (Valid true) or without one. False on failure,
    // with the file unchanged.
    bool WriteTag(const QString& caminho) const;

    // Length characters from the 1-based start, cut before the first delimiter (NUL by default).
    static QString ExtractField(const QString& texto, int inicio, int tamanho,
                                const QString& delimitador = QString());
    static QString CleanText(const QString& texto);
    // The text cut to the width and filled with NULs up to it, as code-page bytes.
    static QByteArray PadField(const QString& texto, int largura);

    // Where the audio that starts at inicio ends: before an ID3v1 block at the end of the file
    // and before the APE and Lyrics3 blocks that taggers put in front of it.
    static std::int64_t fimDoAudio(LeitorArquivo& leitor, std::int64_t inicio);

    // The 128 bytes this object writes.
    QByteArray bloco() const;

    friend bool operator==(const TypeTagV1&, const TypeTagV1&) = default;

private:
    void esvaziar();

    bool m_valid = false;
    QString m_artist;
    QString m_album;
    qint16 m_trackNumber = 0;
    QString m_title;
    qint32 m_genre = 0;
    QString m_year;
    QString m_comment;
};

} // namespace Sonfeld

Q_DECLARE_METATYPE(Sonfeld::TypeTagV1)
