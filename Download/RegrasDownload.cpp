/*
 * Turns raw transfer values into numbers and user texts without touching a window or the network:
 * the resume offset, the size from Content-Length, the start of a Content-Range, the failure for
 * an HTTP status, the progress captions, the nearest existing folder and the path derived from the
 * library file. Multi-line texts separate their lines with a bare CR, never CR LF.
 */
#include "RegrasDownload.h"

#include "modGlobals.h"

#include <Com/ErroCom.h>
#include <Vb/Numeros.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace Trazid::Regras {

namespace {
const QString CR = QStringLiteral("\r");
const QString aspas = QStringLiteral("\"");
} // namespace

qint64 posicaoRetomada(qint64 posicao)
{
    // Example: a break at 10000 bytes restarts at 10000 - 4096 = 5904; a break inside the first
    // 4096 bytes restarts at 0.
    return std::max<qint64>(0, posicao - recuoRetomada);
}

qint64 tamanhoEsperado(const QString& contentLength)
{
    // The trimmed text goes through Vb::Val and then Vb::arredondarPar before the range check.
    const double v = Vb::arredondarPar(Vb::Val(contentLength.trimmed()));
    // Non-finite, negative or above 9.2e18 (just under the largest qint64) gives 0, so the cast
    // below never overflows.
    if (!std::isfinite(v) || v < 0 || v > 9.2e18)
        return 0;
    return qint64(v);
}

std::optional<qint64> inicioDoIntervalo(const QString& contentRange)
{
    static const QRegularExpression re(QStringLiteral("^\\s*bytes\\s+(\\d+)\\s*-"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(contentRange);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    // A digit run too long for qint64 fails here and yields nullopt instead of a wrong start.
    const qint64 v = m.captured(1).toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

Falha falhaDoStatus(int status, const QString& url, const QString& cabecalho)
{
    using Utilvar::Icone;
    // Only 0, 204, 401 and 404 have their own texts; every other status falls through to the
    // quoted status line.
    switch (status) {
    case 0:
        return {QStringLiteral("Não foi possível estabelecer uma conexão.") + CR + CR +
                    QStringLiteral("Verifique sua conexão com a internet e tente novamente."),
                QStringLiteral("Sem Conexão"), Icone::Exclamacao};
    case 204:
        return {QStringLiteral("Não foi possível fazer o download! Verifique se o arquivo "
                               "encontra-se no local especificado"),
                QStringLiteral("Sem conteúdo"), Icone::Informacao};
    case 401:
        return {QStringLiteral("Falha na Autorização!"), QStringLiteral("Não Autorizado"),
                Icone::Critico};
    case 404:
        return {QStringLiteral("O Arquivo, ") + aspas + url + aspas +
                    QStringLiteral(" não foi encontrado!"),
                QStringLiteral("Arquivo não encontrado"), Icone::Critico};
    default:
        break;
    }
    // The status line is the text up to and including the first CR: "HTTP/1.1 500 Error\r\n..."
    // quotes "HTTP/1.1 500 Error\r"; a header with no CR quotes nothing.
    const qsizetype cr = cabecalho.indexOf(CR);
    const QString linha = cr < 0 ? QString() : cabecalho.left(cr + 1);
    return {QStringLiteral("O servidor retornou a seguinte resposta:") + CR + CR + linha,
            QStringLiteral("Erro!"), Icone::Critico};
}

Falha falhaDiscoCheio()
{
    return {QStringLiteral("Espaço em disco insuficiente."), QStringLiteral("Disco Cheio"),
            Utilvar::Icone::Critico};
}

QString textoSemResume()
{
    return QStringLiteral("O servidor não aceita resume.");
}

QString textoRepetir(float segundosRestantes)
{
    return QStringLiteral("A conexão ao servidor foi reconfigurada.") + CR + CR +
           QStringLiteral("Clique em  ") + aspas + QStringLiteral("Repetir") + aspas +
           QStringLiteral(" para resumir o download.") + CR +
           QStringLiteral("(Tempo restante aproximado: ") + FormatTime(segundosRestantes) +
           QStringLiteral(")") + CR + CR + QStringLiteral("Clique em ") + aspas +
           QStringLiteral("Cancelar") + aspas + QStringLiteral(" para cancelar o download.");
}

QString textoErro(const Com::ErroCom& erro)
{
    return QStringLiteral("Erro: ") + erro.descricao;
}

QString textoErroArquivo(const Com::ErroCom& erro)
{
    return QStringLiteral("Não foi possível criar o arquivo no disco.") + CR + CR +
           QStringLiteral("Erro: %1: %2").arg(erro.numero).arg(erro.descricao);
}

QString legenda(const QString& titulo, qint64 posicao, qint64 total, const QString& nomeDestino)
{
    // A zero total also takes this branch, which shows bytes instead of a percentage and avoids
    // dividing by zero.
    if (total <= 0)
        return titulo + QStringLiteral(" ") + FormatBytes(double(posicao)) +
               QStringLiteral(" de ") + nomeDestino + QStringLiteral(" Completados");
    // Example: 512 of 2048 bytes shows "25%".
    return titulo + QStringLiteral(" ") +
           formatarNumero(double(posicao) / double(total) * 100, QStringLiteral("##0")) +
           QStringLiteral("% de ") + nomeDestino + QStringLiteral(" Completados");
}

QString textoTempo(float segundosRestantes, qint64 posicao, qint64 total)
{
    // Only a negative total drops the time; a zero total still shows time and both sizes.
    if (total < 0)
        return QStringLiteral("(") + FormatBytes(double(posicao)) + QStringLiteral(" copiados)");
    return FormatTime(segundosRestantes) + QStringLiteral(" (") + FormatBytes(double(posicao)) +
           QStringLiteral(" of ") + FormatBytes(double(total)) + QStringLiteral(" copiados)");
}

QString pastaExistenteMaisProxima(const QString& arquivo)
{
    if (!QDir::isAbsolutePath(arquivo))
        return QString();
    QString pasta = QFileInfo(arquivo).absolutePath();
    // Climbs one parent at a time; reaching the root, whose parent is itself, without an existing
    // folder gives empty. Example: "/home/u/novo/sub/a.bin" with only "/home/u" existing gives
    // "/home/u".
    while (!QFileInfo(pasta).isDir()) {
        const QString acima = QFileInfo(pasta).absolutePath();
        if (acima == pasta)
            return QString();
        pasta = acima;
    }
    return pasta;
}

QString caminhoExe(const QString& arquivoBiblioteca)
{
    const QFileInfo info(arquivoBiblioteca);
    QString nome = info.fileName();
    // "libtrazid.so.1" is cut to "libtrazid" here and to "trazid" below; a name with no ".so"
    // after its first character loses only its last suffix.
    const qsizetype so = nome.indexOf(QStringLiteral(".so"));
    if (so > 0)
        nome = nome.left(so);
    else
        nome = info.completeBaseName();
    // A name that is exactly "lib" is kept whole.
    if (nome.startsWith(QStringLiteral("lib")) && nome.size() > 3)
        nome = nome.mid(3);
    return AddSlash(info.absolutePath()) + nome;
}

} // namespace Trazid::Regras
