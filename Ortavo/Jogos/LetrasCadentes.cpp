#include "LetrasCadentes.h"

#include <Com/Aleatorio.h>

#include <cmath>

namespace Ludarin {

LetrasCadentes::LetrasCadentes(FonteAleatoria fonte) : m_fonte(std::move(fonte)) {}

float LetrasCadentes::sorteio()
{
    // Single precision, as the draw the positions were designed for.
    return float(m_fonte ? m_fonte() : Com::rnd());
}

int LetrasCadentes::arredondar(double valor)
{
    // The default rounding mode takes halves to the even neighbour.
    return int(std::nearbyint(valor));
}

void LetrasCadentes::ligarTimer(bool ligado)
{
    // An interval of 0 would fire without pause: the top level has no ticks.
    m_timerLigado = ligado && m_intervalo > 0;
    if (m_timerLigado)
        ++m_partidasTimer;
}

void LetrasCadentes::zeraPlacar()
{
    m_jogou = true;
    m_rodando = true;
    m_pontos = 0;
    m_nivel = 0;
    m_intervalo = kIntervaloInicial;
}

LetrasCadentes::Aviso LetrasCadentes::iniciaJogo(qint32 pontos, qint32 nivel)
{
    m_jogou = true;
    if (novaLetra() == Aviso::SemCaracteres)
        return Aviso::SemCaracteres;
    m_rodando = true;
    m_pontos = pontos;
    m_nivel = nivel;
    const Aviso aviso = atualizaNivel();
    // The top level stopped the game: no letter falls.
    ligarTimer(m_rodando);
    return aviso;
}

LetrasCadentes::Aviso LetrasCadentes::novaLetra()
{
    ligarTimer(false);
    const qsizetype n = m_parametros.size();
    if (n == 0) {
        // Nothing to draw from: the draw below would never end.
        m_letra.clear();
        m_rodando = false;
        return Aviso::SemCaracteres;
    }
    // Position r x n rounded, plus 1: n + 1 is past the end and draws again, so the first and
    // last characters come up half as often as the others.
    do {
        const int p = arredondar(double(sorteio()) * double(n)) + 1;
        m_letra = p <= n ? QString(m_parametros.at(p - 1)) : QString();
    } while (m_letra.isEmpty());
    m_esquerda = arredondar(double(kLarguraCampo - kLarguraLetra - 50) * double(sorteio()));
    m_topo = arredondar(double(kAlturaCampo) / 2 * double(sorteio()));
    ligarTimer(m_rodando);
    return Aviso::Nenhum;
}

LetrasCadentes::Aviso LetrasCadentes::tick()
{
    m_jogou = true;
    ligarTimer(false);
    m_topo += kAlturaLetra;
    if (m_topo > kAlturaCampo - kAlturaLetra) {
        const Aviso semLetras = novaLetra();
        --m_pontos;
        if (semLetras != Aviso::Nenhum)
            return semLetras;
    }
    const Aviso aviso = atualizaNivel();
    ligarTimer(m_rodando);
    return aviso;
}

LetrasCadentes::Aviso LetrasCadentes::tecla(QChar caractere)
{
    if (m_letra.isEmpty() || !m_rodando)
        return Aviso::Nenhum;
    m_jogou = true;
    if (caractere == m_letra.at(0)) {
        const Aviso aviso = novaLetra();
        ++m_pontos;
        return aviso;
    }
    --m_pontos;
    return Aviso::Nenhum;
}

qint32 LetrasCadentes::nivelPara(qint32 pontos)
{
    if (pontos > 5000)
        return kNivelMaximo;
    if (pontos > 3500)
        return 7;
    if (pontos <= 500)
        return 0;
    // 501 to 1000 is level 1, and so on by 500 up to 3001 to 3500 at level 6.
    return (pontos - 1) / 500;
}

int LetrasCadentes::intervaloPara(qint32 nivel)
{
    return kIntervaloInicial - 100 * nivel;
}

LetrasCadentes::Aviso LetrasCadentes::atualizaNivel()
{
    m_nivel = nivelPara(m_pontos);
    m_intervalo = intervaloPara(m_nivel);
    if (m_nivel == kNivelMaximo) {
        m_rodando = false;
        ligarTimer(false);
        return Aviso::NivelMaximo;
    }
    return Aviso::Nenhum;
}

void LetrasCadentes::moverLetra(int esquerda, int topo)
{
    m_esquerda = esquerda;
    m_topo = topo;
}

} // namespace Ludarin
