// Places a command button's picture above its caption, the pair centred in the button, so
// neither touches the frame (the fixed alignments put a bottom caption on the border).
#pragma once

namespace Clavet {
class CommandButton;
}

namespace Ortavo {

class ArranjoBotao
{
public:
    // Call after the button has its caption, picture, font and size.
    static void figuraSobreLegenda(Clavet::CommandButton* botao, int espaco);
};

} // namespace Ortavo
