// What the control needs of an inner text box; the widgets and the tests' fake implement it.
#pragma once

#include "LintraGlobal.h"

#include <Com/CorOle.h>

#include <QFont>
#include <QString>

namespace Lintra {

class LINTRA_EXPORT CaixaTexto
{
public:
    virtual ~CaixaTexto() = default;

    virtual QString texto() const = 0;
    // Writing a different text runs the control's change handling before it returns;
    // writing the same text does nothing.
    virtual void definirTexto(const QString& texto) = 0;

    // Where the selection starts (the caret when nothing is selected).
    virtual int inicioSelecao() const = 0;
    virtual void definirInicioSelecao(int posicao) = 0;
    virtual void selecionar(int inicio, int tamanho) = 0;

    virtual bool travada() const = 0;
    virtual void definirTravada(bool travada) = 0;
    virtual bool habilitada() const = 0;
    virtual void definirHabilitada(bool habilitada) = 0;
    // Limits typing and pasting only; 0 means no limit. A longer text that is written
    // stays whole.
    virtual int tamanhoMaximo() const = 0;
    virtual void definirTamanhoMaximo(int tamanho) = 0;
    virtual QString caracterSenha() const = 0;
    virtual void definirCaracterSenha(const QString& caractere) = 0;
    // 0 left, 1 right, 2 centre.
    virtual int alinhamento() const = 0;
    virtual void definirAlinhamento(int alinhamento) = 0;
    // e_Flat or e_3d.
    virtual int aparencia() const = 0;
    virtual void definirAparencia(int aparencia) = 0;
    virtual Com::CorOle corTexto() const = 0;
    virtual void definirCorTexto(Com::CorOle cor) = 0;
    virtual Com::CorOle corFundo() const = 0;
    virtual void definirCorFundo(Com::CorOle cor) = 0;
    virtual QFont fonte() const = 0;
    virtual void definirFonte(const QFont& fonte) = 0;

    virtual void definirVisivel(bool visivel) = 0;
};

} // namespace Lintra
