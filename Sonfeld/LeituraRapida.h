// The public class's quick tag reading: the ID3v1 block, six text frames found by searching a
// fixed window behind the ID3v2 header, and the quick MPEG information. It fills plain values;
// the class copies them into its tag objects (the genre texts through its Genre let).
#pragma once

#include "ModMusic.h"
#include "SonfeldGlobal.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Sonfeld {

struct SONFELD_EXPORT LeituraRapida
{
    struct V1
    {
        bool Missing = false;
        QString TrackTitle, Artist, Album, Comments;
        qint16 Year = 0;
        std::optional<QString> Genre; // for the Genre let; none when no block was read
    };
    struct V2
    {
        bool Missing = false;
        QString TrackTitle, Artist, Album;
        qint16 Year = 0;
        qint16 TrackNumber = 0;
        std::optional<QString> Genre; // for the Genre let; none when no genre frame was read
    };

    V1 v1;
    V2 v2;
    MP3Info mpeg;
    double duracao = 0; // Length
    double tamanho = 0; // Size
    int versaoV2 = 0;   // the ID3v2 version word, 0 without a header

    static constexpr int tamanhoJanela = 69000;

    // Reads the file into destino, which starts cleared. The file is opened read-only and
    // never created. A file that cannot be opened reads as having no ID3v1 block, then
    // throws ErroCom from the MPEG step, as every failure of that step does; what was read
    // before stays in destino.
    static void ler(const QString& caminho, LeituraRapida& destino);

    // The six frames searched in the window of the given major version (2 or 3; any other
    // reads nothing). Never fails: a frame that cannot be read leaves its field as it was.
    static void lerQuadrosV2(const QByteArray& janela, int versao, V2& v2);
};

} // namespace Sonfeld
