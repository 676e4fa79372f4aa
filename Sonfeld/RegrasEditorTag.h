// The display-free rules of the tag editor window: the MPEG text, track numbers, genre lists.
#pragma once

#include "SonfeldGlobal.h"

#include <QString>
#include <QStringList>

namespace Sonfeld {

class TypeTagMpeg;

class SONFELD_EXPORT RegrasEditorTag
{
public:
    // "Sim" for true, "Não" otherwise.
    static QString BooleanToYesNo(bool Valeur);
    // The eleven lines of the MPEG information box, separated by CR LF.
    static QString textoMpeg(const TypeTagMpeg& m);
    // The ID3v1 track: the number the text begins with, halves to even; 0 when none or
    // when it does not fit the field.
    static qint16 faixaV1(const QString& texto);
    // The ID3v2 track text: the number the text begins with ("7/12" gives "7").
    static QString faixaV2(const QString& texto);

    // The genre list as the window holds it: index 0 is the empty entry (bound -1).
    explicit RegrasEditorTag(QStringList generos = {}) : m_generos(std::move(generos)) {}
    const QStringList& generos() const { return m_generos; }
    // The position to select for a genre number, among the entries of a genre box.
    int GenreToListIndex(int genero, const QStringList& entradas) const;
    // The genre number of a box's selected position and text.
    int ListIndexToGenre(int posicao, const QString& texto) const;
    // The engine's list name of a genre number; empty when it has none.
    QString nomeGenero(int genero) const;

private:
    QStringList m_generos;
};

} // namespace Sonfeld
