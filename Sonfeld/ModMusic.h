// Quick MPEG information for the public class: the first header of the first 4096 bytes of
// the audio that the next frame's header confirms, decoded by its own simple rules into display
// texts.
#pragma once

#include "SonfeldGlobal.h"

#include <QString>

#include <cstdint>

namespace Sonfeld {

class LeitorArquivo;

struct SONFELD_EXPORT MP3Info
{
    QString BitRate;
    QString Channels;
    bool Copyright = false;
    bool CRC = false;
    QString Emphasis;
    QString Frequency;
    QString Layer;
    QString Length;
    QString Mpeg;
    bool Original = false;
    QString Size;

    friend bool operator==(const MP3Info&, const MP3Info&) = default;
};

// Bit rate text and seconds text from a Xing frame count.
struct SONFELD_EXPORT VbrInfo
{
    QString BitRate;
    QString Length;
};

// Fills info from the file; without a header only Size is written. A file that cannot be
// opened throws ErroCom (a missing file is never created). A bit rate of 0, or a Xing frame
// count too small for one second, gives a play time of 0 instead of an error.
SONFELD_EXPORT void GetMP3Info(const QString& caminho, MP3Info& info);
// The same over a reader already open on the file.
SONFELD_EXPORT void GetMP3Info(LeitorArquivo& leitor, MP3Info& info);
// Seconds by 38, 38 and 39 frames after the first 57, and the average over the file's length.
// Without a whole second the bit rate text is empty and the seconds text "0".
SONFELD_EXPORT VbrInfo GetVbrInfo(std::int64_t tamanhoArquivo, std::int32_t quadros);
SONFELD_EXPORT std::uint8_t IsThirdStep(std::int32_t n);
SONFELD_EXPORT bool IsBetween(std::uint8_t b, std::uint8_t baixo, std::uint8_t alto);

} // namespace Sonfeld
