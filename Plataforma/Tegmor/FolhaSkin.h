// A skin folder read into what a window needs: the style sheet with its pictures resolved to
// the folder, and the background colour the skin declares.
#pragma once

#include "TegmorExport.h"

#include <Com/CorOle.h>
#include <Com/ErroCom.h>

#include <QString>

#include <optional>

namespace Tegmor {

struct TEGMOR_EXPORT FolhaSkin
{
    QString estilo;                      // the style sheet, picture paths made absolute
    std::optional<Com::CorOle> corFundo; // from the line "BackColor: #RRGGBB" in a comment

    // Reads "skin.qss" from the folder. Raises ErroCom when the folder does not exist or holds
    // no readable, non-empty style sheet.
    static FolhaSkin ler(const QString& pasta);

    // The style sheet text with every relative url(...) pointing into the folder.
    static QString resolverCaminhos(const QString& estilo, const QString& pasta);
    // The colour declared in the text, if any.
    static std::optional<Com::CorOle> lerCorFundo(const QString& estilo);
};

// Error numbers of the skin component.
namespace ErrosSkin {
inline constexpr std::int32_t PastaInexistente = Com::vbObjectError + 1001;
inline constexpr std::int32_t SkinAusente = Com::vbObjectError + 1002;
} // namespace ErrosSkin

} // namespace Tegmor
