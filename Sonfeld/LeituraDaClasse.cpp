#include "LeituraDaClasse.h"

#include "Sonfeld.h"
#include "TypeTagMpeg.h"
#include "TypeTagV1.h"
#include "TypeTagV2.h"

#include <Com/ErroCom.h>
#include <Vb/Numeros.h>

#include <exception>
#include <limits>
#include <optional>

// The class reads by the quick readers; a build without them reads through the engine.
#if __has_include("LeituraRapida.h")
#include "LeituraRapida.h"
#endif

namespace Sonfeld {

#if __has_include("LeituraRapida.h")

namespace {

// A genre text of the quick reader through the tag object's Genre let; an overflowing
// number leaves the genre as the reset left it, as every failed frame does.
void generoPorTexto(TagPublica& tag, const std::optional<QString>& genero)
{
    if (!genero)
        return;
    try {
        tag.setGenre(*genero);
    } catch (const Com::ErroCom&) {
    }
}

} // namespace

void lerArquivo(Sonfeld& alvo)
{
    LeituraRapida lido;
    std::exception_ptr falha;
    try {
        LeituraRapida::ler(alvo.FileName(), lido);
    } catch (const Com::ErroCom&) {
        // The tags read before the MPEG step failed are kept; its fields stay cleared.
        falha = std::current_exception();
    }
    auto v1 = alvo.ID3V1();
    v1->Missing = lido.v1.Missing;
    v1->TrackTitle = lido.v1.TrackTitle;
    v1->Artist = lido.v1.Artist;
    v1->Album = lido.v1.Album;
    v1->Comments = lido.v1.Comments;
    v1->Year = lido.v1.Year;
    generoPorTexto(*v1, lido.v1.Genre);
    auto v2 = alvo.ID3V2();
    v2->Missing = lido.v2.Missing;
    v2->TrackTitle = lido.v2.TrackTitle;
    v2->Artist = lido.v2.Artist;
    v2->Album = lido.v2.Album;
    v2->Year = lido.v2.Year;
    v2->TrackNumber = lido.v2.TrackNumber;
    generoPorTexto(*v2, lido.v2.Genre);
    if (falha)
        std::rethrow_exception(falha);
    alvo.BitRate = lido.mpeg.BitRate;
    alvo.Channels = lido.mpeg.Channels;
    alvo.Copyright = lido.mpeg.Copyright;
    alvo.CRC = lido.mpeg.CRC;
    alvo.Emphasis = lido.mpeg.Emphasis;
    alvo.Frequency = lido.mpeg.Frequency;
    alvo.Layer = lido.mpeg.Layer;
    alvo.Mpeg = lido.mpeg.Mpeg;
    alvo.Original = lido.mpeg.Original;
    alvo.setLength(lido.duracao);
    alvo.setSize(lido.tamanho);
}

#else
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

void lerArquivo(Sonfeld& alvo)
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

#endif

} // namespace Sonfeld
