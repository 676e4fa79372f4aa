// Small MP3 files built from bytes: frame headers, VBR headers, ID3v1 blocks, ID3v2 tags.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <Testes/TestSupport.h>

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

namespace Fixture {

struct Cabecalho
{
    int versao = 3; // 0 MPEG 2.5, 1 reserved, 2 MPEG-2, 3 MPEG-1
    int layer = 1;  // 1 Layer III, 2 Layer II, 3 Layer I
    int indiceTaxa = 9;
    int indiceAmostra = 0;
    int modo = 0;
    int extensao = 0;
    bool semCrc = true;
    bool padding = false;
    bool privado = false;
    bool copyright = false;
    bool original = false;
    int enfase = 0;

    QByteArray bytes() const;
};

QByteArray be32(std::uint32_t v);
QByteArray be16(std::uint16_t v);

// A frame of the given length: the header then zeros.
QByteArray quadro(const Cabecalho& c, int tamanho = 417);
// Writes the 4-byte text at offset and the fields behind it into a frame.
void porXing(QByteArray& quadro, int offset, std::uint32_t flags, std::uint32_t quadros,
             std::uint32_t bytes, const QByteArray& marca = "Xing");
void porVbri(QByteArray& quadro, std::uint16_t atraso, std::uint32_t bytes, std::uint32_t quadros,
             const QByteArray& marca = "VBRI");

// A 128-byte ID3v1 block; trackNumber < 0 gives a v1.0 block (comment of 30 bytes).
QByteArray blocoV1(const QByteArray& titulo, const QByteArray& artista, const QByteArray& album,
                   const QByteArray& ano, const QByteArray& comentario, int faixa, int genero,
                   const QByteArray& assinatura = "TAG");

QByteArray quadroV23(const QByteArray& id, const QByteArray& dados);
QByteArray quadroV22(const QByteArray& id, const QByteArray& dados);
// A tag: header (size = frames + padding, synchsafe), frames, zero padding.
QByteArray tagV2(int versao, const QByteArray& quadros, int preenchimento = 0,
                 const QByteArray& assinatura = "ID3");

class Pasta
{
public:
    QString caminho(const QString& nome) const { return m_dir.filePath(nome); }
    QString escrever(const QString& nome, const QByteArray& dados) const;
    QByteArray ler(const QString& nome) const;
    // The names of every entry of the folder, hidden ones included.
    QStringList entradas() const;

private:
    QTemporaryDir m_dir;
};

} // namespace Fixture
