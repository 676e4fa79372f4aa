/*
 * Builds MP3 test inputs byte by byte: an MPEG frame header packed from Cabecalho fields, frames
 * padded with zeros, Xing and VBRI fields patched into a frame, ID3v1 blocks, and ID3v2 frames and
 * tags with their size fields. Pasta wraps a QTemporaryDir, so files written through it last only
 * as long as the Pasta object.
 */
#include "Fixtures.h"

#include <QDir>
#include <QFile>

namespace Fixture {

QByteArray Cabecalho::bytes() const
{
    QByteArray b(4, '\0');
    b[0] = char(0xFF);
    // With the defaults (versao 3, layer 1, semCrc true) this byte is 0xE0 | 0x18 | 0x02 | 1 =
    // 0xFB; the low bit is set when there is no CRC.
    b[1] = char(0xE0 | (versao << 3) | (layer << 1) | (semCrc ? 1 : 0));
    b[2] = char((indiceTaxa << 4) | (indiceAmostra << 2) | (padding ? 2 : 0) | (privado ? 1 : 0));
    b[3] = char((modo << 6) | (extensao << 4) | (copyright ? 8 : 0) | (original ? 4 : 0) | enfase);
    return b;
}

QByteArray be32(std::uint32_t v)
{
    QByteArray b;
    // Most significant byte first, and char() keeps the low 8 bits, so 10000 becomes 00 00 27 10.
    b += char(v >> 24);
    b += char(v >> 16);
    b += char(v >> 8);
    b += char(v);
    return b;
}

QByteArray be16(std::uint16_t v)
{
    QByteArray b;
    b += char(v >> 8);
    b += char(v);
    return b;
}

QByteArray quadro(const Cabecalho& c, int tamanho)
{
    QByteArray q = c.bytes();
    q.append(tamanho - q.size(), '\0');
    return q;
}

void porXing(QByteArray& q, int offset, std::uint32_t flags, std::uint32_t quadros,
             std::uint32_t bytes, const QByteArray& marca)
{
    q.replace(offset, 16, marca + be32(flags) + be32(quadros) + be32(bytes));
}

void porVbri(QByteArray& q, std::uint16_t atraso, std::uint32_t bytes, std::uint32_t quadros,
             const QByteArray& marca)
{
    // 4 + 2 + 2 + 2 + 4 + 4 = 18 bytes written at offset 36, with the first 16-bit field fixed at
    // 1 and the third at 75.
    q.replace(36, 18, marca + be16(1) + be16(atraso) + be16(75) + be32(bytes) + be32(quadros));
}

static QByteArray campo(const QByteArray& t, int largura)
{
    QByteArray r = t.left(largura);
    r.append(largura - r.size(), '\0');
    return r;
}

QByteArray blocoV1(const QByteArray& titulo, const QByteArray& artista, const QByteArray& album,
                   const QByteArray& ano, const QByteArray& comentario, int faixa, int genero,
                   const QByteArray& assinatura)
{
    QByteArray b =
        assinatura + campo(titulo, 30) + campo(artista, 30) + campo(album, 30) + campo(ano, 4);
    // With the 3-byte signature the block is 3 + 30 + 30 + 30 + 4 + 30 + 1 = 128 bytes; a track
    // number takes the last two comment bytes, a zero and then the number.
    if (faixa < 0)
        b += campo(comentario, 30);
    else
        b += campo(comentario, 28) + '\0' + char(faixa);
    b += char(genero);
    return b;
}

QByteArray quadroV23(const QByteArray& id, const QByteArray& dados)
{
    return id + be32(std::uint32_t(dados.size())) + QByteArray(2, '\0') + dados;
}

QByteArray quadroV22(const QByteArray& id, const QByteArray& dados)
{
    const auto n = std::uint32_t(dados.size());
    QByteArray b = id;
    b += char(n >> 16);
    b += char(n >> 8);
    b += char(n);
    return b + dados;
}

QByteArray tagV2(int versao, const QByteArray& quadros, int preenchimento,
                 const QByteArray& assinatura)
{
    const int s = quadros.size() + preenchimento;
    QByteArray b = assinatura;
    b += char(versao);
    b += '\0';
    b += '\0';
    // The size is split into four 7-bit groups, high group first: s = 200 gives 00 00 01 48.
    for (int d : {21, 14, 7, 0})
        b += char((s >> d) & 0x7F);
    return b + quadros + QByteArray(preenchimento, '\0');
}

QString Pasta::escrever(const QString& nome, const QByteArray& dados) const
{
    QFile f(caminho(nome));
    // Truncate stops a second write to the same name from leaving older bytes behind; the returned
    // path goes straight to the readers.
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(dados);
    return f.fileName();
}

QByteArray Pasta::ler(const QString& nome) const
{
    QFile f(caminho(nome));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QStringList Pasta::entradas() const
{
    return QDir(m_dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

} // namespace Fixture
