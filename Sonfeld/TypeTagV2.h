// The ID3v2 tag at the start of an MP3 file: reading v2.2/v2.3 frames, writing v2.3.
#pragma once

#include "SonfeldGlobal.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <cstdint>

namespace Sonfeld {

class LeitorArquivo;

class SONFELD_EXPORT TypeTagV2
{
    Q_GADGET
    Q_PROPERTY(bool Valid READ Valid WRITE setValid)
    Q_PROPERTY(QString Artist READ Artist WRITE setArtist)
    Q_PROPERTY(QString Album READ Album WRITE setAlbum)
    Q_PROPERTY(QString TrackNumber READ TrackNumber WRITE setTrackNumber)
    Q_PROPERTY(QString Title READ Title WRITE setTitle)
    Q_PROPERTY(qint32 Genre READ Genre WRITE setGenre)
    Q_PROPERTY(QString Year READ Year WRITE setYear)
    Q_PROPERTY(QString Comment READ Comment WRITE setComment)
    Q_PROPERTY(QString Compositeur READ Compositeur WRITE setCompositeur)
    Q_PROPERTY(QString Original READ Original WRITE setOriginal)
    Q_PROPERTY(QString Copyright READ Copyright WRITE setCopyright)
    Q_PROPERTY(QString Url READ Url WRITE setUrl)
    Q_PROPERTY(QString Encode READ Encode WRITE setEncode)

public:
    // Frame data longer than this is cut, for reading and for moving on.
    static constexpr std::int64_t tamanhoMaximoQuadro = 70000;
    static constexpr int preenchimento = 11;

    bool Valid() const { return m_valid; }
    QString Artist() const { return m_artist; }
    QString Album() const { return m_album; }
    QString TrackNumber() const { return m_trackNumber; }
    QString Title() const { return m_title; }
    qint32 Genre() const { return m_genre; }
    QString Year() const { return m_year; }
    QString Comment() const { return m_comment; }
    QString Compositeur() const { return m_compositeur; }
    QString Original() const { return m_original; }
    QString Copyright() const { return m_copyright; }
    QString Url() const { return m_url; }
    QString Encode() const { return m_encode; }

    // The text setters remove spaces around the value.
    void setValid(bool v) { m_valid = v; }
    void setArtist(const QString& v);
    void setAlbum(const QString& v);
    void setTrackNumber(const QString& v);
    void setTitle(const QString& v);
    void setGenre(qint32 v) { m_genre = v; }
    void setYear(const QString& v);
    void setComment(const QString& v);
    void setCompositeur(const QString& v);
    void setOriginal(const QString& v);
    void setCopyright(const QString& v);
    void setUrl(const QString& v);
    void setEncode(const QString& v);

    // Reads an ID3v2.2 or ID3v2.3 tag; UTF-16 text frames are decoded. This object keeps the texts
    // as cleaned, the result has them trimmed. Throws ErroCom when the file cannot be opened or a
    // genre overflows.
    TypeTagV2 ReadTag(const QString& caminho);
    // The same over a reader already open on the file, so other readers can share it.
    TypeTagV2 ReadTag(LeitorArquivo& leitor);

    // Rewrites the file so that it begins with this ID3v2.3 tag (Valid true) or with no
    // ID3v2 tag; a Xing or VBRI byte count receives the length of the audio part. Texts
    // the code page cannot hold are written in UTF-16 frames. False, with the
    // file unchanged, when no audio frame is found. Throws ErroCom on file errors.
    bool WriteTag(const QString& caminho) const;

    // Appends the frame of one of the twelve written identifiers.
    void AddFrame(QByteArray& buffer, const QString& identificador) const;
    // The complete tag this object writes: header, twelve frames, padding.
    QByteArray montarTag() const;

    static QString CleanText(const QString& texto);

    // Size of an ID3v2 tag from its header at pos, header (and v2.4 footer) included;
    // 0 when no "ID3" header is there.
    static std::int64_t tamanhoTagNoInicio(LeitorArquivo& leitor, std::int64_t pos);
    // The offset behind the ID3v2 tags stacked at the start of the file (0 when none).
    static std::int64_t fimDasTags(LeitorArquivo& leitor);
    // Where the audio of a file begins: the first 0xFF byte followed by a non-zero byte,
    // looked for behind any ID3v2 tags at the start; -1 when there is none.
    static std::int64_t inicioAudio(LeitorArquivo& leitor);

    friend bool operator==(const TypeTagV2&, const TypeTagV2&) = default;

private:
    void esvaziar();
    void guardar(const QString& identificador, const QString& texto);

    bool m_valid = false;
    QString m_artist;
    QString m_album;
    QString m_trackNumber;
    QString m_title;
    qint32 m_genre = 0;
    QString m_year;
    QString m_comment;
    QString m_compositeur;
    QString m_original;
    QString m_copyright;
    QString m_url;
    QString m_encode;
};

} // namespace Sonfeld

Q_DECLARE_METATYPE(Sonfeld::TypeTagV2)
