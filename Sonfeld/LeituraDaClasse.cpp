#include "LeituraDaClasse.h"

#include "Sonfeld.h"

#include <Com/ErroCom.h>

#include <exception>
#include <optional>

#include "LeituraRapida.h"

namespace Sonfeld {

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

} // namespace Sonfeld
