// The falling-letters game without a display: a character drawn from the game's character set
// falls through a playing field measured in twips, one letter height per tick; typing it scores
// a point, a wrong key or a lost letter costs one. Points decide the level, the level the tick
// interval. The window shows this state and runs the timer it asks for.
#pragma once

#include "LudarinExport.h"

#include <QString>

#include <functional>

namespace Ludarin {

class LUDARIN_EXPORT LetrasCadentes
{
public:
    // Playing field and letter, in twips.
    static constexpr int kLarguraCampo = 6135;
    static constexpr int kAlturaCampo = 3540;
    static constexpr int kLarguraLetra = 240;
    static constexpr int kAlturaLetra = 375;
    static constexpr int kIntervaloInicial = 800;
    static constexpr qint32 kNivelMaximo = 8;

    // What the window has to tell the player after a step.
    enum class Aviso { Nenhum, NivelMaximo, SemCaracteres };

    // A number in [0, 1); empty uses the program's random source.
    using FonteAleatoria = std::function<double()>;
    explicit LetrasCadentes(FonteAleatoria fonte = {});

    // The characters letters are drawn from (the game's Parametros).
    void setParametros(const QString& caracteres) { m_parametros = caracteres; }
    QString parametros() const { return m_parametros; }

    // "Novo Jogo": points and level 0, armed; the fall starts with the next new letter.
    void zeraPlacar();
    // "Inicia Jogo": a new letter, then the game continues from the given result.
    Aviso iniciaJogo(qint32 pontos, qint32 nivel);
    // A new letter at a random spot in the upper half of the field.
    Aviso novaLetra();
    // One timer tick: the letter falls one letter height; a letter that leaves the field is
    // lost (one point) and a new one comes.
    Aviso tick();
    // A typed character: the falling one (case included) scores, any other costs a point.
    // Nothing counts while the game is stopped or no letter is shown.
    Aviso tecla(QChar caractere);

    // The level for the points shown, and the timer interval of a level (0 at the top level:
    // the timer stops there).
    static qint32 nivelPara(qint32 pontos);
    static int intervaloPara(qint32 nivel);

    QString letra() const { return m_letra; }
    int esquerda() const { return m_esquerda; }
    int topo() const { return m_topo; }
    qint32 pontos() const { return m_pontos; }
    qint32 nivel() const { return m_nivel; }
    bool rodando() const { return m_rodando; }
    // Whether the timer should run now, and at which interval.
    bool timerLigado() const { return m_timerLigado; }
    int intervalo() const { return m_intervalo; }
    // How many times the timer was switched on (a new letter, a tick, a start). The window
    // starts its timer again only when this moves: a wrong key leaves the next tick where it
    // was.
    int partidasTimer() const { return m_partidasTimer; }
    // Something was played: a button, a tick or a scored key.
    bool jogou() const { return m_jogou; }

    // Places the letter (tests and the window's first paint).
    void moverLetra(int esquerda, int topo);

private:
    Aviso atualizaNivel();
    void ligarTimer(bool ligado);
    float sorteio();
    static int arredondar(double valor);

    FonteAleatoria m_fonte;
    QString m_parametros;
    QString m_letra;
    int m_esquerda = 0;
    int m_topo = 0;
    qint32 m_pontos = 0;
    qint32 m_nivel = 0;
    bool m_rodando = false;
    bool m_timerLigado = false;
    int m_partidasTimer = 0;
    int m_intervalo = kIntervaloInicial;
    bool m_jogou = false;
};

} // namespace Ludarin
