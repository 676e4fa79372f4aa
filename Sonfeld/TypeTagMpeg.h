// The audio stream record of an MP3 file: first acceptable MPEG frame header and its figures.
#pragma once

#include "SonfeldGlobal.h"

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace Sonfeld {

class LeitorArquivo;

class SONFELD_EXPORT TypeTagMpeg
{
    Q_GADGET
    Q_PROPERTY(bool Valid READ Valid)
    Q_PROPERTY(qint64 Taille READ Taille)
    Q_PROPERTY(qint64 EntetePos READ EntetePos)
    Q_PROPERTY(qint64 Duree READ Duree)
    Q_PROPERTY(QString Mpeg READ Mpeg)
    Q_PROPERTY(QString Layer READ Layer)
    Q_PROPERTY(bool CRC READ CRC)
    Q_PROPERTY(qint16 BitRate READ BitRate)
    Q_PROPERTY(qint32 Frequence READ Frequence)
    Q_PROPERTY(bool Padded READ Padded)
    Q_PROPERTY(qint64 Frames READ Frames)
    Q_PROPERTY(bool PrivateBit READ PrivateBit)
    Q_PROPERTY(QString Mode READ Mode)
    Q_PROPERTY(QString ModeExt READ ModeExt)
    Q_PROPERTY(bool Copyright READ Copyright)
    Q_PROPERTY(bool Original READ Original)
    Q_PROPERTY(QString Emphasis READ Emphasis)
    Q_PROPERTY(QString Vbr READ Vbr)

public:
    bool Valid() const { return m_valid; }
    qint64 Taille() const { return m_taille; }
    qint64 EntetePos() const { return m_entetePos; }
    qint64 Duree() const { return m_duree; }
    QString Mpeg() const { return m_mpeg; }
    QString Layer() const { return m_layer; }
    bool CRC() const { return m_crc; }
    qint16 BitRate() const { return static_cast<qint16>(m_bitRate); }
    qint32 Frequence() const { return m_frequence; }
    bool Padded() const { return m_padded; }
    qint64 Frames() const { return m_frames; }
    bool PrivateBit() const { return m_privateBit; }
    QString Mode() const { return m_mode; }
    QString ModeExt() const { return m_modeExt; }
    bool Copyright() const { return m_copyright; }
    bool Original() const { return m_original; }
    QString Emphasis() const { return m_emphasis; }
    QString Vbr() const { return m_vbr; }

    // Internal setters, in the order of the properties.
    void setValid(bool v) { m_valid = v; }
    void setTaille(qint64 v) { m_taille = v; }
    void setEntetePos(qint64 v) { m_entetePos = v; }
    void setDuree(qint64 v) { m_duree = v; }
    void setMpeg(const QString& v) { m_mpeg = v; }
    void setLayer(const QString& v) { m_layer = v; }
    void setCRC(bool v) { m_crc = v; }
    void setBitRate(qint16 v) { m_bitRate = v; }
    void setFrequence(qint32 v) { m_frequence = v; }
    void setPadded(bool v) { m_padded = v; }
    void setFrames(qint64 v) { m_frames = v; }
    void setPrivateBit(bool v) { m_privateBit = v; }
    void setMode(const QString& v) { m_mode = v; }
    void setModeExt(const QString& v) { m_modeExt = v; }
    void setCopyright(bool v) { m_copyright = v; }
    void setOriginal(bool v) { m_original = v; }
    void setEmphasis(const QString& v) { m_emphasis = v; }
    void setVbr(const QString& v) { m_vbr = v; }

    // Scans the file, behind any ID3v2 tags, for the first acceptable frame header.
    // Frame length, frame count and play time follow the version's and layer's samples
    // per frame, over the audio without the tags at the end of the file; an "Info" header gives a
    // constant-rate stream's frame count; the byte count of a Xing or VBRI header is that of the
    // audio part. The advanced flag also rejects layers other than II and III, MPEG-2 frames
    // without a VBR or Info header, and a frame not followed by another of the same stream where it
    // ends. Leaves the result in this object and returns a copy. Throws ErroCom when the file
    // cannot be opened.
    TypeTagMpeg ReadMpeg(const QString& caminho, bool avancado = false);
    // The same over a reader already open on the file, so other readers can share it.
    TypeTagMpeg ReadMpeg(LeitorArquivo& leitor, bool avancado = false);

    // Whether the bytes at p are a frame header with a frame length, followed where the frame
    // ends by the header of another frame of the same stream, or by the end of the stream.
    static bool confirmado(LeitorArquivo& leitor, std::int64_t p);

    // Offset of a Xing header from the frame's 0xFF byte.
    static int offsetXing(bool mpeg1, bool mono);

    friend bool operator==(const TypeTagMpeg&, const TypeTagMpeg&) = default;

private:
    // The decoding of a candidate over any reader of the file's bytes (the window in memory, or
    // the file). fimAudio is where the stream ends: before the tags at the end of the file.
    template <class Bytes>
    bool decodificarCom(Bytes& bytes, std::int64_t p, bool avancado, std::int64_t L,
                        std::int64_t fimAudio);
    template <class Bytes, class Candidato>
    bool aceitar(Bytes& bytes, std::int64_t p, std::int64_t L, std::int64_t fimAudio,
                 const Candidato& c);

    bool m_valid = false;
    qint64 m_taille = 0;
    qint64 m_entetePos = 0;
    qint64 m_duree = 0;
    QString m_mpeg;
    QString m_layer;
    bool m_crc = false;
    qint32 m_bitRate = 0;
    qint32 m_frequence = 0;
    bool m_padded = false;
    qint64 m_frames = 0;
    bool m_privateBit = false;
    QString m_mode;
    QString m_modeExt;
    bool m_copyright = false;
    bool m_original = false;
    QString m_emphasis;
    QString m_vbr;
};

} // namespace Sonfeld

Q_DECLARE_METATYPE(Sonfeld::TypeTagMpeg)
