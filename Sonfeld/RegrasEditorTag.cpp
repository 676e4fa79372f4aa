/*
 * Display-free rules behind the tag editor window: an MPEG summary text from a TypeTagMpeg, track
 * numbers for the two tag versions, and the mapping between genre numbers, their names in
 * m_generos and positions in a list box. In m_generos, index 0 is the empty entry for genre -1.
 */
#include "RegrasEditorTag.h"

#include "Generos.h"
#include "TypeTagMpeg.h"

#include <Vb/Numeros.h>

#include <limits>

namespace Sonfeld {

namespace {
// Both genre mappings return this when nothing matches; it is one past the last index, 147, that
// GenreToListIndex compares.
constexpr int naoAchado = 148;
}

QString RegrasEditorTag::BooleanToYesNo(bool Valeur)
{
    return Valeur ? QStringLiteral("Sim") : QStringLiteral("Não");
}

QString RegrasEditorTag::textoMpeg(const TypeTagMpeg& m)
{
    QStringList l;
    QString tamanho = QStringLiteral("Size: %1 bytes").arg(m.Taille());
    if (m.Taille() < 1000000)
        tamanho += u'\t';
    l << tamanho + QStringLiteral("\tPadded:") + BooleanToYesNo(m.Padded());
    l << QStringLiteral("Header found at: %1 bytes\tPriateBit:").arg(m.EntetePos()) +
             BooleanToYesNo(m.PrivateBit());
    l << QStringLiteral("Lenght: %1 seconds").arg(m.Duree());
    l << QStringLiteral("MPEG ") + m.Mpeg() + QStringLiteral(" layer ") + m.Layer();
    QString taxa = QString::number(m.BitRate()) + QStringLiteral("kbit");
    if (!m.Vbr().isEmpty())
        taxa += QStringLiteral(" (") + m.Vbr() + u')';
    l << taxa + QStringLiteral(", %1 frames").arg(m.Frames());
    l << QStringLiteral("Freq: %1Hz ").arg(m.Frequence());
    QString modo = m.Mode();
    if (!m.ModeExt().isEmpty())
        modo += QStringLiteral(" (") + m.ModeExt() + u')';
    l << modo;
    l << QStringLiteral("CRCs: ") + BooleanToYesNo(m.CRC());
    l << QStringLiteral("Copyrighted: ") + BooleanToYesNo(m.Copyright());
    l << QStringLiteral("Original: ") + BooleanToYesNo(m.Original());
    l << QStringLiteral("Emphasis: ") + m.Emphasis();
    return l.join(QStringLiteral("\r\n"));
}

qint16 RegrasEditorTag::faixaV1(const QString& texto)
{
    // Example: "2.5" gives 2 and "7/12" gives 7; "70000" lies outside qint16 and gives -1.
    const double v = Vb::arredondarPar(Vb::Val(texto));
    // The ID3v1 field holds 0..255; the writer refuses anything else, so the number
    // must not wrap into a different track on its way there.
    if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
        return -1;
    return static_cast<qint16>(v);
}

QString RegrasEditorTag::faixaV2(const QString& texto)
{
    return Vb::CStr(Vb::Val(texto));
}

int RegrasEditorTag::GenreToListIndex(int genero, const QStringList& entradas) const
{
    if (genero == generoSemGenero)
        return 0;
    const QString nome = nomeGenero(genero);
    if (nome.isEmpty())
        return 0; // a number the list does not name shows as no genre
    // Only the first 148 entries are compared, by exact text.
    for (int i = 0; i < entradas.size() && i <= 147; ++i)
        if (entradas[i] == nome)
            return i;
    return naoAchado;
}

int RegrasEditorTag::ListIndexToGenre(int posicao, const QString& texto) const
{
    if (posicao <= 0)
        return generoSemGenero;
    // Only the text is matched, against m_generos from index 1, and the genre is that index less
    // one; posicao only decides the no-genre case.
    for (int n = 0; n < quantidadeGeneros && n + 1 < m_generos.size(); ++n)
        if (m_generos[n + 1] == texto)
            return n;
    return naoAchado;
}

QString RegrasEditorTag::nomeGenero(int genero) const
{
    // Example: genre -1 reads m_generos[0] and genre 0 reads m_generos[1]; a genre below -1 or
    // past the list gives an empty name.
    if (genero < -1 || genero + 1 >= m_generos.size())
        return QString();
    return m_generos[genero + 1];
}

} // namespace Sonfeld
