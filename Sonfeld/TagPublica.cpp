/*
 * Keeps the genre list as one text joined by ";" and maps between the stored index and a genre
 * name. setGenre takes empty text, a number or a name, and every path ends either in setGenreIDX's
 * range rule or in -1. The split list is built once on first use and shared by every tag object.
 * resetarComuns returns the common fields to their empty state for the derived ID3V1 and ID3V2
 * objects.
 */
#include "TagPublica.h"

#include <Com/ErroCom.h>
#include <Vb/Numeros.h>

namespace Sonfeld {

const QString& TagPublica::GenreMatrix()
{
    // Kept exactly as hosts know it, spellings included ("power Ballad", "Phychedelic").
    static const QString lista = QStringLiteral(
        "Blues;Classic Rock;Country;Dance;Disco;Funk;Grunge;Hip-Hop;Jazz;Metal;New Age;Oldies;"
        "Other;Pop;R&B;Rap;Reggae;Rock;Techno;Industrial;Alternative;Ska;Death Metal;Pranks;"
        "Soundtrack;Euro-Techno;Ambient;Trip Hop;Vocal;Jazz+Funk;Fusion;Trance;Classical;"
        "Instrumental;Acid;House;Game;Sound Clip;Gospel;Noise;Alt. Rock;Bass;Soul;Punk;Space;"
        "Meditative;Instrumental Pop;Instrumental Rock;Ethnic;Gothic;Darkwave;"
        "Techno-Industrial;Electronic;Pop-Folk;Eurodance;Dream;Southern Rock;Comedy;Cult;"
        "Gangsta Rap;Top 40;Christian Rap;Pop/Punk;Jungle;Native American;Cabaret;New Wave;"
        "Phychedelic;Rave;Showtunes;Trailer;Lo-Fi;Tribal;Acid Punk;Acid Jazz;Polka;Retro;"
        "Musical;Rock & Roll;Hard Rock;Folk;Folk/Rock;National Folk;Swing;Fast-Fusion;Bebob;"
        "Latin;Revival;Celtic;Blue Grass;Avantegarde;Gothic Rock;Progressive Rock;"
        "Psychedelic Rock;Symphonic Rock;Slow Rock;Big Band;Chorus;Easy Listening;Acoustic;"
        "Humour;Speech;Chanson;Opera;Chamber Music;Sonata;Symphony;Booty Bass;Primus;"
        "Porn Groove;Satire;Slow Jam;Club;Tango;Samba;Folklore;Ballad;power Ballad;"
        "Rhythmic Soul;Freestyle;Duet;Punk Rock;Drum Solo;A Cappella;Euro-House;Dance Hall;"
        "Goa;Drum & Bass;Club-House;Hardcore;Terror;indie;Brit Pop;Afro-Punk;Polsk Punk;Beat;"
        "Christian Gangsta Rap;Heavy Metal;Black Metal;Crossover;Comteporary Christian;"
        "Christian Rock;Merengue;Salsa;Trash Metal;Anime;JPop;Synth Pop");
    return lista;
}

const QStringList& TagPublica::nomesGeneros()
{
    // A function-local static is initialised once, on the first call, so later calls reuse the
    // same list without splitting it again.
    static const QStringList nomes = GenreMatrix().split(u';');
    return nomes;
}

void TagPublica::setGenreIDX(qint32 v)
{
    // For example, 17 is kept and Genre then returns "Rock", while -5 or the list size stores -1.
    m_genreIdx = (v >= 0 && v < nomesGeneros().size()) ? v : -1;
}

QString TagPublica::Genre() const
{
    // The setter keeps the index in range, and the default 0 is in range too, so value() finds a
    // name here.
    return m_genreIdx < 0 ? QString() : nomesGeneros().value(m_genreIdx);
}

void TagPublica::setGenre(const QString& t)
{
    if (t.isEmpty()) {
        m_genreIdx = -1;
        return;
    }
    // Numeric text such as "17" goes through the same range rule as GenreIDX, so "200" stores -1.
    if (Vb::IsNumeric(t)) {
        setGenreIDX(Vb::CLng(t));
        return;
    }
    const QString procurado = t.toLower();
    // The index is cleared before the search, so a name missing from the list leaves no genre. For
    // example, "rock" matches "Rock" at 17, and the first equal name wins.
    m_genreIdx = -1;
    const QStringList& nomes = nomesGeneros();
    for (qsizetype i = 0; i < nomes.size(); ++i)
        if (nomes[i].toLower() == procurado) {
            m_genreIdx = qint32(i);
            return;
        }
}

// Unlike a new object, whose index starts at 0, a reset leaves the genre at -1.
void TagPublica::resetarComuns()
{
    TrackTitle.clear();
    Artist.clear();
    Album.clear();
    Comments.clear();
    Year = 0;
    m_genreIdx = -1;
    Missing = false;
}

} // namespace Sonfeld
