// What a person sees of a laid-out window: captions cut off, titles over content.
#pragma once

class QGroupBox;
class QPushButton;

namespace Teste {

// Pixels by which the button's caption in bold is wider than the room the style gives the
// caption; 0 when it fits.
int faltaParaONegrito(const QPushButton* botao);

// Pixels by which the box's title reaches into its highest visible child; 0 when clear.
int tituloSobreOConteudo(const QGroupBox* quadro);

} // namespace Teste
