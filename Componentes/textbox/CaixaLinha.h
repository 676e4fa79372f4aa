// The single-line inner box (txtMain).
#pragma once

#include "CaixaQt.h"

#include <QLineEdit>

namespace Lintra {

// Single-line box: text, selection and lock map straight onto QLineEdit, while alignment and
// appearance are kept as the integer codes the core uses.
class CaixaLinha final : public CaixaQt<QLineEdit>
{
public:
    explicit CaixaLinha(QWidget* pai);

    QString texto() const override { return text(); }
    void definirTexto(const QString& s) override;
    int inicioSelecao() const override;
    // Placing the caret clears any selection.
    void definirInicioSelecao(int p) override { setCursorPosition(p); }
    // A negative length selects backwards from inicio.
    void selecionar(int inicio, int tamanho) override { setSelection(inicio, tamanho); }
    bool travada() const override { return isReadOnly(); }
    void definirTravada(bool b) override { setReadOnly(b); }
    QString caracterSenha() const override { return m_senha; }
    void definirCaracterSenha(const QString& c) override;
    int alinhamento() const override { return m_alinhamento; }
    void definirAlinhamento(int a) override;
    int aparencia() const override { return m_aparencia; }
    void definirAparencia(int a) override;

protected:
    void inserir(const QString& s) override { insert(s); }
    // Used by queCabe, because the selected characters are replaced and free up room under
    // MaxLength.
    int tamanhoSelecionado() const override { return int(selectedText().size()); }
    void colar() override;
    bool colarSelecao(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void aplicarEstilo();

    // Empty means no password character.
    QString m_senha;
    // 0 is left, 1 right, 2 centred.
    int m_alinhamento = 0;
    // 1 (3D) is the default; 0 is flat.
    int m_aparencia = 1;
};

} // namespace Lintra
