/*
 * Fills a LeituraRapida from one file without the full engine. An ID3v2 header at the start gives
 * a version and a window of bytes after it. The last 128 bytes may hold an ID3v1 block.
 * lerQuadrosV2 searches the window for six text frames, and GetMP3Info adds the MPEG texts from
 * which duration and size are taken. ler resets its destination first and fills it step by step,
 * so an early return or an exception leaves only the earlier steps done.
 */
#include "LeituraRapida.h"

#include "LeitorArquivo.h"
#include "ModMain.h"
#include "TextoTag.h"

#include <Com/ErroCom.h>
#include <Vb/Cp1252.h>
#include <Vb/Numeros.h>

namespace Sonfeld {

namespace {

enum class Campo { Titulo, Album, Artista, Ano, Genero, Faixa };

struct Linha
{
    Campo campo;
    const char* v2;
    const char* v3;
    const char* alternativo;
};

// Each row gives a field's frame id in ID3v2.2 (three letters) and 2.3 (four letters), and an id
// to try when that one is absent; for the 2.3 album the alternative equals the id, so no second
// search runs.
constexpr Linha tabela[] = {
    {Campo::Titulo, "TT2", "TIT2", nullptr}, {Campo::Album, "TAL", "TALB", "TALB"},
    {Campo::Artista, "TOA", "TPE1", "TP1"},  {Campo::Ano, "TYE", "TYER", nullptr},
    {Campo::Genero, "TCO", "TCON", nullptr}, {Campo::Faixa, "TRK", "TRCK", nullptr},
};

// The text as a 16-bit integer by the Vb conversion; an ErroCom from it becomes no value, so the
// caller keeps the field as it was.
std::optional<qint16> inteiro16(const QString& texto)
{
    try {
        return Vb::CInt(texto);
    } catch (const Com::ErroCom&) {
        return std::nullopt;
    }
}

} // namespace

void LeituraRapida::lerQuadrosV2(const QByteArray& janela, int versao, V2& v2)
{
    if (versao != 2 && versao != 3)
        return;
    const bool v3 = versao == 3;
    // Offsets from the frame id. In 2.3 the last of four size bytes is at +7 and the text at +11,
    // after two flag bytes and the encoding byte. In 2.2 the last of three size bytes is at +5 and
    // the text at +7. Only that last size byte is read.
    const qsizetype posTamanho = v3 ? 7 : 5;
    const qsizetype posTexto = v3 ? 11 : 7;
    for (const Linha& l : tabela) {
        const char* id = v3 ? l.v3 : l.v2;
        qsizetype p = janela.indexOf(id);
        if (p < 0 && l.alternativo && qstrcmp(l.alternativo, id) != 0)
            p = janela.indexOf(l.alternativo);
        if (p < 0 || p + posTamanho >= janela.size())
            continue;
        // The size counts the encoding byte, so n is the text length; a size byte of 0 gives -1
        // and skips the frame.
        const int n = static_cast<unsigned char>(janela.at(p + posTamanho)) - 1;
        if (n < 0)
            continue;
        // In 2.3 the top bits of the second flag byte mark a compressed or encrypted frame, whose
        // text cannot be read as it stands.
        if (v3 && (p + 9 >= janela.size() || (static_cast<unsigned char>(janela.at(p + 9)) & 0xC0)))
            continue;
        const qsizetype inicio = std::min(p + posTexto, janela.size());
        const qsizetype fim = std::min(inicio + n, janela.size());
        // A UTF-16 text (encoding byte 1) is decoded; any other text is taken byte by byte.
        // The text ends at its terminator, which many taggers write.
        const int codificacao = static_cast<unsigned char>(janela.at(inicio - 1));
        const QString t =
            ateOTerminador(textoId3(janela.constData() + inicio, fim - inicio, codificacao));
        switch (l.campo) {
        case Campo::Titulo:
            v2.TrackTitle = t;
            break;
        case Campo::Album:
            v2.Album = t;
            break;
        case Campo::Artista:
            v2.Artist = t;
            break;
        case Campo::Ano:
            if (const auto a = inteiro16(t))
                v2.Year = *a;
            break;
        case Campo::Faixa:
            if (const auto f = inteiro16(t))
                v2.TrackNumber = *f;
            break;
        case Campo::Genero:
            // A parenthesised genre such as "(17)" keeps its digits, "17"; any other genre text is
            // stored as an empty string, which still counts as set.
            if (t.startsWith(u'('))
                v2.Genre = QString(t).remove(u'(').remove(u')');
            else
                v2.Genre = QString();
            break;
        }
    }
}

void LeituraRapida::ler(const QString& caminho, LeituraRapida& r)
{
    r = LeituraRapida();
    LeitorArquivo leitor;
    const bool aberto = leitor.tentarAbrir(caminho);
    const std::int64_t L = aberto ? leitor.tamanho() : 0;

    QByteArray janela;
    bool temJanela = false;
    const int b1 = aberto ? leitor.byte(1) : -1;
    if (b1 == 0xFA || b1 == 0xFB) {
        r.v2.Missing = true;
    } else if (b1 == 'D' && leitor.byte(2) == '3') {
        // The low byte holds the major version and the high byte the revision; lerQuadrosV2 gets
        // only the low byte.
        r.versaoV2 = leitor.byteOuZero(3) | (leitor.byteOuZero(4) << 8);
        // The size bytes as they stand, not masked.
        const std::int64_t S = std::int64_t(leitor.byteOuZero(6)) * (1 << 21) +
                               std::int64_t(leitor.byteOuZero(7)) * (1 << 14) +
                               std::int64_t(leitor.byteOuZero(8)) * (1 << 7) + leitor.byteOuZero(9);
        if (S > L)
            return; // a tag larger than the file: nothing more is read
        janela = leitor.ler(10, tamanhoJanela);
        temJanela = true;
    }

    // The block's first three bytes are "TAG". Its other 125 bytes hold 30 each of title, artist
    // and album, then 4 of year, 30 of comment and one genre byte.
    if (aberto && L >= 128 && leitor.byte(L - 128) == 'T' && leitor.byte(L - 127) == 'A' &&
        leitor.byte(L - 126) == 'G') {
        const QByteArray bloco = leitor.ler(L - 125, 125);
        const auto campo = [&](int de, int n) {
            return aparaEspacos(Vb::deCp1252(bloco.constData() + de, n));
        };
        r.v1.TrackTitle = campo(0, 30);
        r.v1.Artist = campo(30, 30);
        r.v1.Album = campo(60, 30);
        const QString ano = Vb::deCp1252(bloco.constData() + 90, 4);
        if (Vb::IsNumeric(ano))
            r.v1.Year = inteiro16(QString(ano).remove(u' ')).value_or(0);
        r.v1.Comments = campo(94, 30);
        r.v1.Genre = QString::number(static_cast<unsigned char>(bloco.at(124)));
    } else {
        r.v1.Missing = true;
    }

    if (temJanela)
        lerQuadrosV2(janela, r.versaoV2 & 0xFF, r.v2);

    if (!aberto) {
        GetMP3Info(caminho, r.mpeg); // throws the file's error
        return;
    }
    GetMP3Info(leitor, r.mpeg);
    r.duracao = fCDblSafe(r.mpeg.Length);
    r.tamanho = r.mpeg.Size.toDouble();
}

} // namespace Sonfeld
