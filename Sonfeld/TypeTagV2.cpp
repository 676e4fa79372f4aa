/*
 * Reads and rewrites the ID3v2 tag at the start of an MP3 file. ReadTag checks a version 2 or 3
 * header, walks the frames behind it, decodes each frame's text and hands it to guardar, which
 * files it by frame id. WriteTag builds a fresh version 3 tag through montarTag and AddFrame,
 * finds where the audio begins by skipping every tag at the start of the file, and rewrites the
 * file as the new tag followed by that audio. Where the first frame carries a Xing or VBRI byte
 * count, it rewrites that count too.
 */
#include "TypeTagV2.h"

#include "CopiaPorSetters.h"
#include "Generos.h"
#include "LeitorArquivo.h"
#include "Reescrita.h"
#include "TextoTag.h"
#include "TypeTagMpeg.h"

#include <Com/ErroCom.h>
#include <Vb/Cp1252.h>

#include <limits>

namespace Sonfeld {

namespace {

constexpr int tamanhoCabecalho = 10;
// Four 7-bit size bytes hold at most 2^28 - 1, so montarTag refuses any total that reaches this.
constexpr std::int64_t limiteTamanhoTag = std::int64_t(1) << 28;

// The size S behind the header, read as the tag reader always has: bytes not masked.
std::int64_t tamanhoDeclarado(LeitorArquivo& leitor, std::int64_t pos)
{
    // Each byte counts as base 128 even when its top bit is set. Bytes 00 00 02 01 give 2*128 + 1
    // = 257.
    return std::int64_t(leitor.byteOuZero(pos + 6)) * 128 * 128 * 128 +
           std::int64_t(leitor.byteOuZero(pos + 7)) * 128 * 128 +
           std::int64_t(leitor.byteOuZero(pos + 8)) * 128 + leitor.byteOuZero(pos + 9);
}

// Frame data without its string terminators. Without this a NUL-terminated text would
// keep only what follows its last NUL, that is nothing. A text frame ends at its first
// terminator; in a frame whose text follows a description, the NUL that ends the
// description must stay.
QString semTerminador(QString dados, bool comDescricao)
{
    if (!comDescricao)
        return ateOTerminador(dados);
    // Trailing NULs are counted off first. Only a NUL left inside, the description's terminator,
    // makes the cut stick: "d\0t\0\0" becomes "d\0t", while "t\0" is returned unchanged.
    qsizetype fim = dados.size();
    while (fim > 0 && dados.at(fim - 1) == u'\0')
        --fim;
    if (dados.left(fim).contains(QChar(u'\0')))
        dados.truncate(fim);
    return dados;
}

// The text of a frame's data behind its encoding byte. In UTF-16 the comment's language
// and the URL behind a description stay single-byte, as the layouts have them.
QString textoDoQuadro(const QByteArray& dados, int codificacao, bool comentario, bool url)
{
    const char* d = dados.constData();
    const qsizetype n = dados.size();
    // A UTF-16 comment skips its three language bytes. With fewer than three bytes, or another
    // encoding, the language is decoded along with the text.
    if (codificacao == 1 && comentario && n >= 3)
        return textoId3(d + 3, n - 3, 1);
    if (codificacao == 1 && url) {
        // f is where fimDaString puts the end of the UTF-16 description; the URL from there on is
        // read as code page 1252.
        const qsizetype f = fimDaString(d, n, 1);
        return textoId3(d, f, 1) + Vb::deCp1252(d + f, n - f);
    }
    return textoId3(d, n, codificacao);
}

// Most significant byte first: 0x01020304 appends 01 02 03 04.
void anexarBe32(QByteArray& b, std::uint32_t v)
{
    b += char(v >> 24);
    b += char(v >> 16);
    b += char(v >> 8);
    b += char(v);
}

} // namespace

// The setters only trim spaces; CleanText is applied on reading, not here.
void TypeTagV2::setArtist(const QString& v)
{
    m_artist = aparaEspacos(v);
}
void TypeTagV2::setAlbum(const QString& v)
{
    m_album = aparaEspacos(v);
}
void TypeTagV2::setTrackNumber(const QString& v)
{
    m_trackNumber = aparaEspacos(v);
}
void TypeTagV2::setTitle(const QString& v)
{
    m_title = aparaEspacos(v);
}
void TypeTagV2::setYear(const QString& v)
{
    m_year = aparaEspacos(v);
}
void TypeTagV2::setComment(const QString& v)
{
    m_comment = aparaEspacos(v);
}
void TypeTagV2::setCompositeur(const QString& v)
{
    m_compositeur = aparaEspacos(v);
}
void TypeTagV2::setOriginal(const QString& v)
{
    m_original = aparaEspacos(v);
}
void TypeTagV2::setCopyright(const QString& v)
{
    m_copyright = aparaEspacos(v);
}
void TypeTagV2::setUrl(const QString& v)
{
    m_url = aparaEspacos(v);
}
void TypeTagV2::setEncode(const QString& v)
{
    m_encode = aparaEspacos(v);
}

QString TypeTagV2::CleanText(const QString& texto)
{
    return limparTextoTag(texto);
}

void TypeTagV2::esvaziar()
{
    *this = TypeTagV2();
    m_genre = generoSemGenero;
}

void TypeTagV2::guardar(const QString& id, const QString& texto)
{
    // Version 3 ids and their version 2 three-letter forms fill the same field. Unknown ids are
    // ignored, and a repeated id overwrites the earlier value.
    if (id == u"TPE1" || id == u"TP1")
        m_artist = texto;
    else if (id == u"TALB" || id == u"TAL")
        m_album = texto;
    else if (id == u"TRCK" || id == u"TRK")
        m_trackNumber = aparaEspacos(texto);
    else if (id == u"TIT2" || id == u"TT2")
        m_title = texto;
    else if (id == u"TCON" || id == u"TCO")
        m_genre = GenreFromText(texto);
    else if (id == u"TYER" || id == u"TYE")
        m_year = texto.left(6);
    else if (id == u"COMM" || id == u"COM")
        m_comment = texto;
    else if (id == u"TCOM" || id == u"TCM")
        m_compositeur = texto;
    else if (id == u"TOPE" || id == u"TOA")
        m_original = texto;
    else if (id == u"TCOP" || id == u"TCR")
        m_copyright = texto;
    else if (id == u"WXXX" || id == u"WXX")
        m_url = texto;
    else if (id == u"TENC" || id == u"TEN")
        m_encode = texto;
}

TypeTagV2 TypeTagV2::ReadTag(const QString& caminho)
{
    esvaziar();
    LeitorArquivo leitor;
    // Unlike TypeTagV1's path overload, there is no check here that returns the empty state when
    // the file cannot be opened.
    leitor.abrir(caminho);
    return ReadTag(leitor);
}

TypeTagV2 TypeTagV2::ReadTag(LeitorArquivo& leitor)
{
    esvaziar();
    // Version 4 tags and files without "ID3" give the empty state.
    const int versao = leitor.byte(3);
    if (!leitor.igualSemCaixa(0, "ID3") || (versao != 2 && versao != 3))
        return *this; // the empty state
    const std::int64_t S = tamanhoDeclarado(leitor, 0);
    const std::int64_t L = leitor.tamanho();
    const bool v3 = versao == 3;

    // Past the end of the file every frame reads as empty, so the walk may stop there.
    std::int64_t P = tamanhoCabecalho;
    while (P + 1 < S && P < L) {
        QByteArray id = leitor.ler(P, 4);
        id.append(4 - id.size(), '\0');
        std::int64_t D;
        if (v3) {
            // A version 3 frame has a 10-byte header with a plain 32-bit size. The signed cast
            // makes sizes with the top bit set negative, so the check below skips them. Version 2
            // has a 3-letter id, a 24-bit size and a 6-byte header.
            D = static_cast<std::int32_t>(leitor.be32(P + 4));
            P += 10;
        } else {
            id.truncate(3);
            D = leitor.be24(P + 3);
            P += 6;
        }
        if (D > tamanhoMaximoQuadro)
            D = tamanhoMaximoQuadro;
        // P has already moved past the frame header, so a skipped frame or a zero-filled padding
        // header moves the walk on by header length only.
        if (D <= 0 || (v3 && id == QByteArray(4, '\0')))
            continue;
        const QString identificador = aparaEspacos(Vb::deCp1252(id).toUpper());
        const bool comentario = identificador == u"COMM" || identificador == u"COM";
        const bool url = identificador == u"WXXX" || identificador == u"WXX";
        // The first data byte is the encoding; the remaining D - 1 bytes are the text. Comments
        // and URLs keep their description terminator.
        const QString texto = CleanText(semTerminador(
            textoDoQuadro(leitor.ler(P + 1, D - 1), leitor.byteOuZero(P), comentario, url),
            comentario || url));
        guardar(identificador, texto);
        // The walk stops at the first picture frame, so frames after it are never read.
        if (identificador == u"APIC")
            break;
        P += D;
    }
    // Valid once the header passes, even if no frame was recognised.
    m_valid = true;

    return copiaPorSetters(*this);
}

void TypeTagV2::AddFrame(QByteArray& buffer, const QString& identificador) const
{
    // A text the code page cannot hold goes into a UTF-16 frame instead of losing letters.
    QByteArray dados(1, '\0');
    // An id not listed here gets one zero byte: encoding 0 with empty text.
    if (identificador == u"TIT2")
        dados = dadosDeTexto(m_title);
    else if (identificador == u"TPE1")
        dados = dadosDeTexto(m_artist);
    else if (identificador == u"TALB")
        dados = dadosDeTexto(m_album);
    else if (identificador == u"TYER")
        dados = dadosDeTexto(m_year);
    else if (identificador == u"COMM") {
        // Language of three zero bytes, then an empty description ended in the text's encoding.
        dados = dadosDeTexto(m_comment);
        // dadosDeTexto's first byte is the encoding. With 1, the seven bytes are the zero
        // language, a FF FE byte-order mark and a two-byte terminator; otherwise they are the zero
        // language and one NUL.
        dados.insert(1,
                     dados.at(0) == 1 ? QByteArray("\0\0\0\xFF\xFE\0\0", 7) : QByteArray(4, '\0'));
    } else if (identificador == u"TRCK")
        dados = dadosDeTexto(aparaEspacos(m_trackNumber));
    else if (identificador == u"TCON") {
        // GenreName takes a 16-bit value, so a wider genre throws instead. Genre 17 writes "(17)"
        // followed by GenreName(17), in code page 1252 with encoding 0.
        if (m_genre < std::numeric_limits<std::int16_t>::min() ||
            m_genre > std::numeric_limits<std::int16_t>::max())
            throw Com::erroVb(Com::Erros::Estouro, QStringLiteral("GenreName"));
        dados += Vb::paraCp1252(QStringLiteral("(%1)").arg(m_genre) +
                                GenreName(static_cast<std::int16_t>(m_genre)));
    } else if (identificador == u"TCOM")
        dados = dadosDeTexto(m_compositeur);
    else if (identificador == u"TOPE")
        dados = dadosDeTexto(m_original);
    else if (identificador == u"TCOP")
        dados = dadosDeTexto(m_copyright);
    else if (identificador == u"WXXX")
        dados += QByteArray(1, '\0') + Vb::paraCp1252(m_url); // a URL is single-byte text
    else if (identificador == u"TENC")
        dados = dadosDeTexto(m_encode);

    // The id is padded with NULs to four bytes. The size is plain big-endian, as version 3 frames
    // use, and the two flag bytes are zero.
    QByteArray id = Vb::paraCp1252(identificador).left(4);
    id.append(4 - id.size(), '\0');
    buffer += id;
    anexarBe32(buffer, static_cast<std::uint32_t>(dados.size()));
    buffer += QByteArray(2, '\0');
    buffer += dados;
}

QByteArray TypeTagV2::montarTag() const
{
    QByteArray quadros;
    // All twelve frames are written in this fixed order, empty ones included.
    for (const char* id : {"TIT2", "TPE1", "TALB", "TYER", "COMM", "TRCK", "TCON", "TCOM", "TOPE",
                           "TCOP", "WXXX", "TENC"})
        AddFrame(quadros, QString::fromLatin1(id));
    // The header's size excludes the 10-byte header itself but includes the padding.
    const std::int64_t T = quadros.size() + preenchimento;
    if (T >= limiteTamanhoTag)
        throw Com::erroVb(Com::Erros::Estouro, QStringLiteral("WriteTag"));
    QByteArray tag("ID3\x03\x00\x00", 6);
    // Seven bits per byte, high group first: T = 1000 = 7*128 + 104 gives 00 00 07 68.
    for (int deslocamento : {21, 14, 7, 0})
        tag += char((T >> deslocamento) & 0x7F);
    tag += quadros;
    tag += QByteArray(preenchimento, '\0');
    return tag;
}

std::int64_t TypeTagV2::tamanhoTagNoInicio(LeitorArquivo& leitor, std::int64_t pos)
{
    // The whole 10-byte header must lie in the file; otherwise 0 ends the chain in fimDasTags.
    if (!leitor.igualSemCaixa(pos, "ID3") || !leitor.contem(pos + tamanhoCabecalho - 1))
        return 0;
    // A version 4 tag with flag 0x10 has a 10-byte footer after its frames.
    const bool rodape = leitor.byteOuZero(pos + 3) == 4 && (leitor.byteOuZero(pos + 5) & 0x10);
    return tamanhoCabecalho + tamanhoDeclarado(leitor, pos) + (rodape ? tamanhoCabecalho : 0);
}

std::int64_t TypeTagV2::fimDasTags(LeitorArquivo& leitor)
{
    std::int64_t pos = 0;
    // A found tag always gives at least 10, so the walk moves on and stops at the first position
    // that is not an ID3 header.
    while (const std::int64_t t = tamanhoTagNoInicio(leitor, pos))
        pos += t;
    return pos;
}

std::int64_t TypeTagV2::inicioAudio(LeitorArquivo& leitor)
{
    const std::int64_t pos = fimDasTags(leitor);
    const std::int64_t L = leitor.tamanho();
    // The audio starts at the first 0xFF after the tags that has a following byte which is not
    // zero; FF 00 is passed over. -1 if none.
    for (std::int64_t p = leitor.proximoFF(pos); p >= 0 && p <= L - 2; p = leitor.proximoFF(p + 1))
        if (leitor.byteOuZero(p + 1) != 0)
            return p;
    return -1;
}

bool TypeTagV2::WriteTag(const QString& caminho) const
{
    // Built even when no tag is written, so a bad genre fails before the file is touched.
    const QByteArray montada = montarTag();
    // With Valid false no tag is written, so the rewrite drops every tag at the start of the file.
    const QByteArray tag = m_valid ? montada : QByteArray();

    std::int64_t A, L, campo = -1, blocoV1 = 0;
    {
        LeitorArquivo leitor;
        leitor.abrir(caminho);
        L = leitor.tamanho();
        A = inicioAudio(leitor);
        if (A < 0)
            return false;
        // The byte count of a VBR header in the first frame, where its header says it is.
        const bool mpeg1 = (leitor.byteOuZero(A + 1) & 8) == 8;
        const bool mono = (leitor.byteOuZero(A + 3) & 192) == 192;
        const std::int64_t k = A + TypeTagMpeg::offsetXing(mpeg1, mono);
        if (leitor.igualSemCaixa(k, "XING")) {
            const std::uint32_t flags = leitor.be32(k + 4);
            // Flag bit 1 means a byte count is present; bit 0 puts a 4-byte frame count in front
            // of it. With flags 3, campo = k + 12.
            if (flags & 2)
                campo = k + 8 + ((flags & 1) ? 4 : 0);
        } else if (leitor.igualSemCaixa(A + 36, "VBRI")) {
            campo = A + 46;
        }
        // A count that would run past the end of the file is not patched.
        if (campo + 4 > L)
            campo = -1;
        // Counted only when the block lies wholly behind the audio start.
        if (L - A >= 128 && leitor.igualSemCaixa(L - 128, "TAG"))
            blocoV1 = 128;
    }

    // Encoders count the audio part: neither the ID3v2 tag nor the ID3v1 block.
    const std::int64_t bytesAudio = L - A - blocoV1;
    reescreverArquivo(caminho, [&](QFileDevice& destino) {
        escreverTudo(destino, tag);
        // Everything from A to the end is kept, any ID3v1 block included; bytes between the old
        // tags and A are dropped.
        copiarTrecho(caminho, A, L - A, destino);
        // A count too large for 32 bits is left as it was.
        if (campo >= 0 && bytesAudio <= std::numeric_limits<std::uint32_t>::max()) {
            QByteArray valor;
            anexarBe32(valor, static_cast<std::uint32_t>(bytesAudio));
            // campo - A is the field's place inside the audio, which now follows the new tag. A
            // 2048-byte tag, A = 3000 and campo = 3044 give 2092.
            if (!destino.seek(tag.size() + (campo - A)))
                throw Com::erroVb(Com::Erros::ChamadaInvalida, caminho);
            escreverTudo(destino, valor);
        }
    });
    return true;
}

} // namespace Sonfeld
