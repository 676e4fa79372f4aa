// One list element of the combo: a QComboBox over the rows whose shown text is the control's
// to set. A pick from the list is reported (Click) before the text changes, so the control
// decides what is shown; the editable element also reports typing.
#pragma once

#include "ElementoLista.h"
#include "SelvanoExport.h"

#include <Com/CorOle.h>

#include <QComboBox>

namespace Selvano {

class RowSetModel;

class SELVANO_EXPORT ElementoCombo : public QComboBox, public ElementoLista
{
    Q_OBJECT
public:
    ElementoCombo(bool digitavel, QWidget* parent = nullptr);

    QString texto() const override { return m_texto; }
    void mostrar(const QString& texto, int linha = -1) override;
    int linhaCasada() const override { return m_linha; }
    void vincular(std::shared_ptr<const RowSet> linhas) override;
    void definirColunaExibida(const QString& coluna) override;
    bool vinculado() const;

    bool travado() const { return m_travado; }
    void setTravado(bool travado);
    bool opcaoExibicao() const { return m_opcaoExibicao; }
    void setOpcaoExibicao(bool valor) { m_opcaoExibicao = valor; }
    int matchEntry() const { return m_matchEntry; }
    void setMatchEntry(int valor) { m_matchEntry = valor; }
    Com::CorOle corFundo() const { return m_corFundo; }
    Com::CorOle corTexto() const { return m_corTexto; }
    void setCores(Com::CorOle fundo, Com::CorOle texto);

    bool listaVisivel() const { return m_listaVisivel; }
    void showPopup() override;
    void hidePopup() override;

signals:
    // The user picked an item from the list (0-based), or moved to it by key or wheel.
    void Click(int linha, const QString& texto);
    // The shown text changed; doUsuario when the user typed it.
    void Change(bool doUsuario);
    void KeyUp(int codigoTecla, int shift);
    void LostFocus();
    void ListaFechada();

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void aoEscolher(int indice);
    void aoDigitar(const QString& texto);
    int casar(const QString& texto) const;
    void aplicar();

    RowSetModel* m_modelo;
    QString m_texto;
    int m_linha = -1;
    QString m_coluna;
    bool m_travado = false;
    bool m_opcaoExibicao = true;
    int m_matchEntry = 1;
    Com::CorOle m_corFundo = 0xFFFFFF;
    Com::CorOle m_corTexto = Com::CorSistema::TextoJanela;
    bool m_listaVisivel = false;
    bool m_aplicando = false;
};

} // namespace Selvano
