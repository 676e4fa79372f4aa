#include "TypeTagV1.h"

#include "CopiaPorSetters.h"
#include "LeitorArquivo.h"
#include "Reescrita.h"
#include "TextoTag.h"

#include <Com/ErroCom.h>
#include <Vb/Cp1252.h>

#include <algorithm>
#include <string_view>

namespace Sonfeld {

namespace {
constexpr int larguraTexto = 30;
constexpr int larguraAno = 4;
constexpr int larguraComentario = 28;
} // namespace

void TypeTagV1::setArtist(const QString& v)
{
    m_artist = CleanText(v).left(larguraTexto);
}
void TypeTagV1::setAlbum(const QString& v)
{
    m_album = CleanText(v).left(larguraTexto);
}
void TypeTagV1::setTitle(const QString& v)
{
    m_title = CleanText(v).left(larguraTexto);
}
void TypeTagV1::setYear(const QString& v)
{
    m_year = CleanText(v).left(larguraAno);
}
void TypeTagV1::setComment(const QString& v)
{
    m_comment = CleanText(v).left(larguraComentario);
}

void TypeTagV1::setGenre(qint32 v)
{
    m_genre = (v == 255 || (v >= 0 && v <= 147)) ? v : 255;
}

QString TypeTagV1::ExtractField(const QString& texto, int inicio, int tamanho,
                                const QString& delimitador)
{
    const QString campo = texto.mid(inicio - 1, tamanho);
    const QString fim = delimitador.isEmpty() ? QString(QChar(u'\0')) : delimitador;
    const qsizetype corte = campo.indexOf(fim);
    return corte < 0 ? campo : campo.left(corte);
}

QString TypeTagV1::CleanText(const QString& texto)
{
    return aparaEspacos(limparTextoTag(texto));
}

QByteArray TypeTagV1::PadField(const QString& texto, int largura)
{
    QByteArray r = Vb::paraCp1252(texto.left(largura));
    r.append(largura - r.size(), '\0');
    return r;
}

QByteArray TypeTagV1::bloco() const
{
    QByteArray b("TAG");
    b += PadField(m_title, larguraTexto);
    b += PadField(m_artist, larguraTexto);
    b += PadField(m_album, larguraTexto);
    b += PadField(m_year, larguraAno);
    b += PadField(m_comment, larguraComentario);
    b += '\0';
    b += char(static_cast<unsigned char>(m_trackNumber));
    b += char(static_cast<unsigned char>(m_genre));
    return b;
}

std::int64_t TypeTagV1::fimDoAudio(LeitorArquivo& leitor, std::int64_t inicio)
{
    std::int64_t fim = leitor.tamanho();
    // Each check reads bytes in front of fim through a window kept ending there, so a tail of many
    // small blocks is read about once rather than once per block.
    leitor.carregarParaTras(fim - tamanhoBloco, fim);
    if (fim - inicio >= tamanhoBloco && leitor.igualSemCaixa(fim - tamanhoBloco, "TAG"))
        fim -= tamanhoBloco;
    const auto le32 = [&](std::int64_t pos) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | leitor.byteOuZero(pos + i);
        return v;
    };
    for (;;) {
        leitor.carregarParaTras(fim - 32, fim);
        std::int64_t bloco = 0;
        if (leitor.igualSemCaixa(fim - 32, "APETAGEX")) {
            // APE footer: the size counts the items and the footer; bit 31 of the flags says a
            // 32-byte header stands in front of them.
            bloco = std::int64_t(le32(fim - 20)) + ((le32(fim - 12) & 0x80000000u) ? 32 : 0);
        } else if (leitor.igualSemCaixa(fim - 9, "LYRICS200")) {
            // Lyrics3 v2: six digits of size in front of the end mark, which they leave out.
            const QByteArray digitos = leitor.ler(fim - 15, 6);
            if (digitos.size() != 6 || !std::all_of(digitos.begin(), digitos.end(),
                                                    [](char c) { return c >= '0' && c <= '9'; }))
                break;
            bloco = digitos.toLongLong() + 15;
        } else if (leitor.igualSemCaixa(fim - 9, "LYRICSEND")) {
            // Lyrics3 v1: at most 5100 bytes of lyrics behind its begin mark.
            const std::int64_t de = std::max(inicio, fim - 9 - 5100 - 11);
            const std::int64_t ate = fim - 9;
            if (de >= ate)
                break;
            // Searched in the window: a copy of up to 5 KB for each block of a long chain would
            // cost more than reading it.
            leitor.carregarParaTras(de, ate);
            std::int64_t n = 0;
            const auto* bytes = reinterpret_cast<const char*>(leitor.trecho(de, n, ate - de));
            const std::size_t i =
                std::string_view(bytes ? bytes : "", std::min(n, ate - de)).rfind("LYRICSBEGIN");
            if (i == std::string_view::npos)
                break;
            bloco = fim - (de + std::int64_t(i));
        } else {
            break;
        }
        if (bloco <= 0 || fim - bloco < inicio)
            break;
        fim -= bloco;
    }
    return fim;
}

void TypeTagV1::esvaziar()
{
    *this = TypeTagV1();
    m_genre = 255;
}

TypeTagV1 TypeTagV1::ReadTag(const QString& caminho)
{
    esvaziar();
    LeitorArquivo leitor;
    if (!leitor.tentarAbrir(caminho))
        return *this; // the empty state
    return ReadTag(leitor);
}

TypeTagV1 TypeTagV1::ReadTag(LeitorArquivo& leitor)
{
    esvaziar();
    if (leitor.tamanho() < tamanhoBloco)
        return *this; // the empty state
    const std::int64_t L = leitor.tamanho();
    const QByteArray bytes = leitor.ler(L - tamanhoBloco, tamanhoBloco - 1);
    const int faixa = leitor.byte(L - 2);
    const int genero = leitor.byte(L - 1);
    if (bytes.size() != tamanhoBloco - 1 || faixa < 0 || genero < 0 ||
        !leitor.igualSemCaixa(L - tamanhoBloco, "TAG"))
        return *this; // the empty state

    const QString texto = Vb::deCp1252(bytes.mid(3));
    m_artist = ExtractField(texto, 31, 30);
    m_album = ExtractField(texto, 61, 30);
    m_title = ExtractField(texto, 1, 30);
    m_year = ExtractField(texto, 91, 4);
    m_comment = ExtractField(texto, 95, 28);
    m_trackNumber = static_cast<qint16>(faixa);
    if (genero < 148)
        m_genre = genero;
    m_valid = true;

    return copiaPorSetters(*this);
}

bool TypeTagV1::WriteTag(const QString& caminho) const
{
    if (m_trackNumber < 0 || m_trackNumber > 255)
        return false;
    try {
        std::int64_t audio = 0;
        {
            LeitorArquivo leitor;
            leitor.abrir(caminho);
            const std::int64_t L = leitor.tamanho();
            if (L < tamanhoBloco)
                return false;
            const bool temBloco = leitor.igualSemCaixa(L - tamanhoBloco, "TAG");
            audio = temBloco ? L - tamanhoBloco : L;
            if (!temBloco && !m_valid)
                return true; // nothing to remove, nothing to add
        }
        const QByteArray novo = m_valid ? bloco() : QByteArray();
        reescreverArquivo(caminho, [&](QFileDevice& destino) {
            copiarTrecho(caminho, 0, audio, destino);
            escreverTudo(destino, novo);
        });
        return true;
    } catch (const Com::ErroCom&) {
        return false;
    }
}

} // namespace Sonfeld
