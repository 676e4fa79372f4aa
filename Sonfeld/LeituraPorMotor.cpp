#include "LeituraPorMotor.h"

#include "Sonfeld.h"
#include "TypeTagMpeg.h"
#include "TypeTagV1.h"
#include "TypeTagV2.h"

#include <Com/ErroCom.h>
#include <Vb/Numeros.h>

#include <limits>

namespace Sonfeld {

namespace {

// A year or track text as a number; 0 when it holds none or too large a one.
qint16 numeroCurto(const QString& texto)
{
    const double v = Vb::Val(texto.trimmed());
    if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
        return 0;
    return static_cast<qint16>(Vb::arredondarPar(v));
}

// The fields both tag objects share, from an engine tag that was read.
template <typename Lido> void preencher(TagPublica& alvo, const Lido& lido)
{
    alvo.Missing = !lido.Valid();
    if (!lido.Valid())
        return;
    alvo.TrackTitle = lido.Title();
    alvo.Artist = lido.Artist();
    alvo.Album = lido.Album();
    alvo.Comments = lido.Comment();
    alvo.Year = numeroCurto(lido.Year());
    alvo.setGenreIDX(lido.Genre());
}

} // namespace

void lerPeloMotor(Sonfeld& alvo)
{
    const QString arquivo = alvo.FileName();
    TypeTagV1 v1;
    const TypeTagV1 lidoV1 = v1.ReadTag(arquivo);
    preencher(*alvo.ID3V1(), lidoV1);

    TypeTagV2 v2;
    TypeTagV2 lidoV2;
    try {
        lidoV2 = v2.ReadTag(arquivo);
    } catch (const Com::ErroCom&) {
        // An unreadable tag leaves the ID3v2 fields empty; the MPEG read below reports
        // a file that cannot be opened.
    }
    preencher(*alvo.ID3V2(), lidoV2);
    if (lidoV2.Valid())
        alvo.ID3V2()->TrackNumber = numeroCurto(lidoV2.TrackNumber());

    TypeTagMpeg mpeg;
    const TypeTagMpeg m = mpeg.ReadMpeg(arquivo, true);
    alvo.setSize(double(m.Taille()));
    if (!m.Valid())
        return;
    alvo.BitRate = QString::number(m.BitRate()) + QStringLiteral("Kbit");
    alvo.Channels = m.Mode();
    alvo.Copyright = m.Copyright();
    alvo.CRC = m.CRC();
    alvo.Emphasis = m.Emphasis();
    alvo.Frequency = QString::number(m.Frequence()) + QStringLiteral(" Hz");
    alvo.Layer = m.Layer();
    alvo.Mpeg = m.Mpeg();
    alvo.Original = m.Original();
    alvo.setLength(double(m.Duree()));
}

} // namespace Sonfeld
