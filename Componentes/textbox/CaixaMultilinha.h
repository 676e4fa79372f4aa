// The multi-line inner box (txtMulti).
#pragma once

#include "CaixaQt.h"

#include <QPlainTextEdit>

namespace Lintra {

// Multi-line box: same interface as the single-line one, with cursor-based selection and no
// password display.
class CaixaMultilinha final : public CaixaQt<QPlainTextEdit>
{
public:
    explicit CaixaMultilinha(QWidget* pai);

    QString texto() const override { return toPlainText(); }
    void definirTexto(const QString& s) override;
    // When nothing is selected, this is the caret position.
    int inicioSelecao() const override { return textCursor().selectionStart(); }
    void definirInicioSelecao(int p) override;
    void selecionar(int inicio, int tamanho) override;
    bool travada() const override { return isReadOnly(); }
    void definirTravada(bool b) override { setReadOnly(b); }
    // Kept and carried over; a multi-line box shows its text in the clear.
    QString caracterSenha() const override { return m_senha; }
    // Only stored; nothing is masked.
    void definirCaracterSenha(const QString& c) override { m_senha = c; }
    int alinhamento() const override { return m_alinhamento; }
    void definirAlinhamento(int a) override;
    int aparencia() const override { return m_aparencia; }
    void definirAparencia(int a) override;

protected:
    // Replaces the selection, like the single-line insert.
    void inserir(const QString& s) override { insertPlainText(s); }
    int tamanhoSelecionado() const override { return int(textCursor().selectedText().size()); }
    // paste() reaches insertFromMimeData, where the MaxLength cut happens.
    void colar() override { paste(); }
    void insertFromMimeData(const QMimeData* dados) override;
    QPointF posicaoNaCaixa(const QMouseEvent* e) const override;

private:
    QString m_senha;
    int m_alinhamento = 0;
    // 1 (3D) is the default; 0 is flat.
    int m_aparencia = 1;
};

} // namespace Lintra
