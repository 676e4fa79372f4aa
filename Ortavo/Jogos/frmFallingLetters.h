// The falling-letters game window: shows the game of LetrasCadentes, runs its timer and hands
// it the characters typed, wherever the focus is.
#pragma once

#include "JanelaJogo.h"
#include "LetrasCadentes.h"
#include "LudarinExport.h"

class QLabel;
class QPushButton;
class QTimer;

namespace Ludarin {

class CampoLetras;

class LUDARIN_EXPORT frmFallingLetters : public JanelaJogo
{
    Q_OBJECT

public:
    explicit frmFallingLetters(LetrasCadentes::FonteAleatoria fonte = {}, QWidget* pai = nullptr);
    ~frmFallingLetters() override;

    qint32 Pontos() const override { return m_jogo.pontos(); }
    qint32 Nivel() const override { return m_jogo.nivel(); }
    bool Jogou() const override { return m_jogo.jogou(); }

    const LetrasCadentes& modelo() const { return m_jogo; }
    // Places the letter (tests and screenshots).
    void moverLetra(int esquerda, int topo);

    QTimer* Timer() const { return m_timer; }
    QLabel* lblPontos() const { return m_lblPontos; }
    QLabel* lblNivel() const { return m_lblNivel; }
    QPushButton* mcmdInicia() const { return m_mcmdInicia; }
    QPushButton* mcmdNovoJogo() const { return m_mcmdNovoJogo; }
    CampoLetras* picLetters() const { return m_campo; }

public slots:
    void mcmdInicia_Click();
    void mcmdNovoJogo_Click();
    void Timer_Timer();

protected:
    void jogoRecebido() override;
    void keyPressEvent(QKeyEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    void montar();
    // Labels, timer and field after a step; a tick glides the letter down.
    void mostrar(bool queda = false);
    void avisar(LetrasCadentes::Aviso aviso);
    void parar();

    LetrasCadentes m_jogo;
    CampoLetras* m_campo = nullptr;
    QLabel* m_lblPontos = nullptr;
    QLabel* m_lblNivel = nullptr;
    QPushButton* m_mcmdInicia = nullptr;
    QPushButton* m_mcmdNovoJogo = nullptr;
    QTimer* m_timer = nullptr;
    // The game's timer starts last seen, so a step that did not switch it on leaves it be.
    int m_partidasVistas = 0;
};

} // namespace Ludarin
