// The public tag class: one MP3 file's tags, MPEG information, file name parts and filing.
#pragma once

#include "ID3V1.h"
#include "ID3V2.h"
#include "SonfeldGlobal.h"
#include "enumMP3Genre.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace Sonfeld {

class SONFELD_EXPORT Sonfeld : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString BitRate MEMBER BitRate)
    Q_PROPERTY(QString Channels MEMBER Channels)
    Q_PROPERTY(bool Copyright MEMBER Copyright)
    Q_PROPERTY(bool CRC MEMBER CRC)
    Q_PROPERTY(QString Emphasis MEMBER Emphasis)
    Q_PROPERTY(QString Frequency MEMBER Frequency)
    Q_PROPERTY(QString Layer MEMBER Layer)
    Q_PROPERTY(QString Mpeg MEMBER Mpeg)
    Q_PROPERTY(bool Original MEMBER Original)
    Q_PROPERTY(bool ExtractTAGFromFilename MEMBER ExtractTAGFromFilename)
    Q_PROPERTY(QString ExtractTAGFormat MEMBER ExtractTAGFormat)
    Q_PROPERTY(QString CHARS_REMOVE READ CHARS_REMOVE WRITE setCHARS_REMOVE)
    Q_PROPERTY(double Length READ Length)
    Q_PROPERTY(double Size READ Size)
    Q_PROPERTY(QString Extension READ Extension)
    Q_PROPERTY(QString NameOfFile READ NameOfFile)
    Q_PROPERTY(QString Dir READ Dir)
    Q_PROPERTY(int GenreIDX READ GenreIDX)
    Q_PROPERTY(QString Genre READ Genre WRITE setGenre)
    Q_PROPERTY(QString TrackTitle READ TrackTitle WRITE setTrackTitle)
    Q_PROPERTY(QString Artist READ Artist WRITE setArtist)
    Q_PROPERTY(QString Album READ Album WRITE setAlbum)
    Q_PROPERTY(QString Comments READ Comments WRITE setComments)
    Q_PROPERTY(qint16 Year READ Year WRITE setYear)
    Q_PROPERTY(qint16 TrackNumber READ TrackNumber WRITE setTrackNumber)
    Q_PROPERTY(QString GenreMatrix READ GenreMatrix)
    Q_PROPERTY(QString FileName READ FileName WRITE setFileName)
    Q_PROPERTY(QString StringFormat READ StringFormat WRITE setStringFormat)
    Q_PROPERTY(QString DirBase READ DirBase WRITE setDirBase)

public:
    // What fReadFile runs after clearing the object: it fills the tag objects, the MPEG
    // fields and the size and duration from FileName.
    using Leitor = std::function<void(Sonfeld&)>;

    explicit Sonfeld(QObject* parent = nullptr);
    ~Sonfeld() override;

    // MPEG information, filled by fReadFile.
    QString BitRate;
    QString Channels;
    bool Copyright = false;
    bool CRC = false;
    QString Emphasis;
    QString Frequency;
    QString Layer;
    QString Mpeg;
    bool Original = false;
    // Stored and returned; nothing in the component reads them.
    bool ExtractTAGFromFilename = false;
    QString ExtractTAGFormat;

    // The tag objects, created on demand: a reset to nullptr gives a new object on the next read.
    std::shared_ptr<::Sonfeld::ID3V1> ID3V1();
    std::shared_ptr<::Sonfeld::ID3V2> ID3V2();
    void setID3V1(std::shared_ptr<::Sonfeld::ID3V1> tag) { m_v1 = std::move(tag); }
    void setID3V2(std::shared_ptr<::Sonfeld::ID3V2> tag) { m_v2 = std::move(tag); }

    // Per-thread settings.
    static QString CHARS_REMOVE();
    // Every "." is dropped: a point must never be removed from a file name.
    static void setCHARS_REMOVE(const QString& valor);
    static QString StringFormat();
    static void setStringFormat(const QString& valor);
    static QString DirBase();
    static void setDirBase(const QString& valor);

    double Length() const { return m_duracao; }
    double Size() const { return m_tamanho; }
    // For the reader only.
    void setLength(double segundos) { m_duracao = segundos; }
    void setSize(double bytes) { m_tamanho = bytes; }

    // File name parts; each throws ErroCom 9 where the name has no such part.
    QString Extension() const;
    QString NameOfFile() const;
    QString Dir() const;

    // Merged tag properties: the ID3v2 value, else the ID3v1 value. Lets touch ID3V2 only.
    int GenreIDX();
    QString Genre();
    void setGenre(const QString& t);
    QString TrackTitle();
    void setTrackTitle(const QString& t);
    QString Artist();
    void setArtist(const QString& t);
    QString Album();
    void setAlbum(const QString& t);
    QString Comments();
    void setComments(const QString& t);
    qint16 Year();
    void setYear(qint16 v);
    qint16 TrackNumber();
    void setTrackNumber(qint16 v);

    QString GenreMatrix() const;

    QString FileName() const { return m_arquivo; }
    // "\" becomes "/", double quotes go, outer spaces are trimmed.
    void setFileName(const QString& nome);

    Q_INVOKABLE void fCopyToV1();
    Q_INVOKABLE void fCopyToV2();
    // Clears the object, then reads FileName. Always false; the outcome is in the fields.
    Q_INVOKABLE bool fReadFile();
    // Copies (or moves) FileName to the destination, creating its folders. Empty text on
    // success, else "<number> - <description>"; never throws. pDestination receives the
    // cleaned and then the final destination.
    Q_INVOKABLE QString fCopyFile(QString& pDestination, bool pOverwrite = false,
                                  bool pDeleteSrc = false);
    // The destination path that the template gives for FileName (reads the file first).
    Q_INVOKABLE QString fPrepareNameOfFile(const QString& pStrFormat_Destination);
    Q_INVOKABLE void fLimpa();
    // Opens the thread's tag editor window for FileName, modally.
    Q_INVOKABLE void fTagEdit();

    // The reader fReadFile uses on this thread; an empty function restores the default.
    static void setLeitor(Leitor leitor);

private:
    std::shared_ptr<::Sonfeld::ID3V1> m_v1;
    std::shared_ptr<::Sonfeld::ID3V2> m_v2;
    QString m_arquivo;
    double m_tamanho = 0;
    double m_duracao = 0;
};

} // namespace Sonfeld
