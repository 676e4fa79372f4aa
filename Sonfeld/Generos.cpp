/*
 * Holds the engine's ID3 genre names and converts between genre numbers and a genre frame's text.
 * GenreName indexes the table, and GenreFromText goes the other way: first by case-insensitive
 * name, then by a bare leading number, then by a number written behind "(". Texts that match
 * nothing map to generoSemGenero (255).
 */
#include "Generos.h"

#include <Com/ErroCom.h>
#include <Vb/Numeros.h>

#include <cmath>

namespace Sonfeld {

// The list is a function-local static, so it is built once on first use and the returned reference
// stays valid for the whole program.
const QStringList& tabelaGeneros()
{
    // 133: the current spelling of the widely used extended table.
    static const QStringList nomes = {"Blues",
                                      "Classic Rock",
                                      "Country",
                                      "Dance",
                                      "Disco",
                                      "Funk",
                                      "Grunge",
                                      "Hip-Hop",
                                      "Jazz",
                                      "Metal",
                                      "New Age",
                                      "Oldies",
                                      "Other",
                                      "Pop",
                                      "R&B",
                                      "Rap",
                                      "Reggae",
                                      "Rock",
                                      "Techno",
                                      "Industrial",
                                      "Alternative",
                                      "Ska",
                                      "Death Metal",
                                      "Pranks",
                                      "Soundtrack",
                                      "Euro-Techno",
                                      "Ambient",
                                      "Trip-Hop",
                                      "Vocal",
                                      "Jazz+Funk",
                                      "Fusion",
                                      "Trance",
                                      "Classical",
                                      "Instrumental",
                                      "Acid",
                                      "House",
                                      "Game",
                                      "Sound Clip",
                                      "Gospel",
                                      "Noise",
                                      "Alternative Rock",
                                      "Bass",
                                      "Soul",
                                      "Punk",
                                      "Space",
                                      "Meditative",
                                      "Instrumental Pop",
                                      "Instrumental Rock",
                                      "Ethnic",
                                      "Gothic",
                                      "Darkwave",
                                      "Techno-Industrial",
                                      "Electronic",
                                      "Pop-Folk",
                                      "Eurodance",
                                      "Dream",
                                      "Southern Rock",
                                      "Comedy",
                                      "Cult",
                                      "Gangsta",
                                      "Top 40",
                                      "Christian Rap",
                                      "Pop/Funk",
                                      "Jungle",
                                      "Native US",
                                      "Cabaret",
                                      "New Wave",
                                      "Psychadelic",
                                      "Rave",
                                      "Showtunes",
                                      "Trailer",
                                      "Lo-Fi",
                                      "Tribal",
                                      "Acid Punk",
                                      "Acid Jazz",
                                      "Polka",
                                      "Retro",
                                      "Musical",
                                      "Rock & Roll",
                                      "Hard Rock",
                                      "Folk",
                                      "Folk-Rock",
                                      "National Folk",
                                      "Swing",
                                      "Fast Fusion",
                                      "Bebob",
                                      "Latin",
                                      "Revival",
                                      "Celtic",
                                      "Bluegrass",
                                      "Avantgarde",
                                      "Gothic Rock",
                                      "Progressive Rock",
                                      "Psychedelic Rock",
                                      "Symphonic Rock",
                                      "Slow Rock",
                                      "Big Band",
                                      "Chorus",
                                      "Easy Listening",
                                      "Acoustic",
                                      "Humour",
                                      "Speech",
                                      "Chanson",
                                      "Opera",
                                      "Chamber Music",
                                      "Sonata",
                                      "Symphony",
                                      "Booty Bass",
                                      "Primus",
                                      "Porn Groove",
                                      "Satire",
                                      "Slow Jam",
                                      "Club",
                                      "Tango",
                                      "Samba",
                                      "Folklore",
                                      "Ballad",
                                      "Power Ballad",
                                      "Rhytmic Soul",
                                      "Freestyle",
                                      "Duet",
                                      "Punk Rock",
                                      "Drum Solo",
                                      "Acapella",
                                      "Euro-House",
                                      "Dance Hall",
                                      "Goa",
                                      "Drum & Bass",
                                      "Club-House",
                                      "Hardcore",
                                      "Terror",
                                      "Indie",
                                      "BritPop",
                                      "Afro-Punk",
                                      "Polsk Punk",
                                      "Beat",
                                      "Christian Gangsta",
                                      "Heavy Metal",
                                      "Black Metal",
                                      "Crossover",
                                      "Contemporary C",
                                      "Christian Rock",
                                      "Merengue",
                                      "Salsa",
                                      "Thrash Metal",
                                      "Anime",
                                      "JPop",
                                      "SynthPop"};
    return nomes;
}

QString GenreName(std::int16_t numero)
{
    // The bound is quantidadeGeneros, not the list's size. Negative numbers, 148 and above, and
    // 255 all give an empty string rather than an out-of-range lookup.
    if (numero < 0 || numero >= quantidadeGeneros)
        return QString();
    // Example: 17 gives "Rock", counting from "Blues" at 0.
    return tabelaGeneros().at(numero);
}

std::int16_t GenreFromText(const QString& texto)
{
    // Text without a leading parenthesis is tried as a name first and then as a bare number.
    if (!texto.startsWith(u'(')) {
        // Both sides are upper-cased, so "rock", "ROCK" and "Rock" all match index 17.
        const QString maiusculo = texto.toUpper();
        const QStringList& nomes = tabelaGeneros();
        // The scan runs over the whole list in order, so if two names ever compared equal the
        // lower index would win.
        for (qsizetype i = 0; i < nomes.size(); ++i)
            if (nomes[i].toUpper() == maiusculo)
                return std::int16_t(i);
        // A number is tried only after every name failed, and only when the text starts with a
        // digit. "17" thus gives 17, while " 17" and "-3" give 255.
        if (!texto.isEmpty() && texto[0] >= u'0' && texto[0] <= u'9') {
            // The text goes through Vb::Val and the result is rounded by Vb::arredondarPar before
            // the range test.
            const double n = Vb::arredondarPar(Vb::Val(texto));
            // A bare number outside 0..147 gives 255 instead of an error; "200" is an example. A
            // NaN fails both comparisons and lands there too.
            if (n >= 0 && n < quantidadeGeneros)
                return std::int16_t(n);
        }
        // Empty text also ends here, since no name is empty and the digit branch needs a first
        // character.
        return generoSemGenero;
    }
    // Text starting with "((" is taken as no genre at all, without parsing what follows.
    if (texto.startsWith(QLatin1String("((")))
        return generoSemGenero;
    // Everything after the single "(" is handed to Vb::Val, so whatever follows the number is left
    // for Val to deal with.
    const double n = Vb::arredondarPar(Vb::Val(texto.mid(1)));
    // Unlike the bare-number path, this one has no table check. Any finite value in the 16-bit
    // range is returned as it is, even a negative one or one above 147. Only NaN, infinity or
    // values outside -32768..32767 throw Estouro.
    if (!std::isfinite(n) || n < -32768 || n > 32767)
        throw Com::erroVb(Com::Erros::Estouro, QStringLiteral("GenreFromText"));
    // The cast is exact here because n was rounded and checked against the 16-bit range just
    // above.
    return std::int16_t(n);
}

} // namespace Sonfeld
