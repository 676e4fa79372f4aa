/*
 * Reads a skin folder's skin.qss into a FolhaSkin: ler checks the folder and the file, throwing
 * ErroCom with origin "Tegmor" and PastaInexistente or SkinAusente. It then rewrites relative
 * picture paths against the folder's absolute path and picks up the declared background colour.
 * Both helpers work on text alone, so they can be called without any folder.
 */
#include "FolhaSkin.h"

#include <Com/ErroCom.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace Tegmor {

namespace {
const QString kOrigem = QStringLiteral("Tegmor");
const QString kArquivo = QStringLiteral("skin.qss");
} // namespace

FolhaSkin FolhaSkin::ler(const QString& pasta)
{
    const QFileInfo info(pasta);
    // A blank or whitespace-only path fails here, so it reports PastaInexistente before any file
    // lookup.
    if (pasta.trimmed().isEmpty() || !info.isDir())
        throw Com::ErroCom(ErrosSkin::PastaInexistente, kOrigem,
                           QStringLiteral("A pasta do skin não existe: %1").arg(pasta));

    QFile arquivo(QDir(pasta).filePath(kArquivo));
    // A missing or unreadable skin.qss gives the same number as an empty one below.
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Com::ErroCom(ErrosSkin::SkinAusente, kOrigem,
                           QStringLiteral("Nenhum skin encontrado na pasta %1.").arg(pasta));
    const QString texto = QString::fromUtf8(arquivo.readAll());
    if (texto.trimmed().isEmpty())
        throw Com::ErroCom(ErrosSkin::SkinAusente, kOrigem,
                           QStringLiteral("O skin da pasta %1 está vazio.").arg(pasta));

    FolhaSkin folha;
    folha.estilo = resolverCaminhos(texto, info.absoluteFilePath());
    folha.corFundo = lerCorFundo(texto);
    return folha;
}

QString FolhaSkin::resolverCaminhos(const QString& estilo, const QString& pasta)
{
    // Qt resolves relative style sheet paths against the working folder, not the sheet's.
    static const QRegularExpression url(QStringLiteral(R"(url\(\s*(["']?)([^"')]+?)\1\s*\))"));
    const QDir dir(pasta);
    QString resultado;
    qsizetype inicio = 0;
    // Group 1 is an optional opening quote that \1 requires again at the close; group 2 is the
    // path. With base /s/k, url( 'sub/c.png' ) becomes url("/s/k/sub/c.png").
    for (auto it = url.globalMatch(estilo); it.hasNext();) {
        const auto m = it.next();
        const QString caminho = m.captured(2);
        // Paths from the root, Qt resource paths and anything with a scheme are copied verbatim,
        // quotes and spaces included.
        const bool absoluto = caminho.startsWith(QLatin1Char('/')) ||
                              caminho.startsWith(QLatin1Char(':')) ||
                              caminho.contains(QLatin1String("://"));
        resultado += estilo.mid(inicio, m.capturedStart() - inicio);
        resultado += absoluto ? m.captured(0)
                              : QStringLiteral("url(\"%1\")").arg(dir.absoluteFilePath(caminho));
        inicio = m.capturedEnd();
    }
    // Text after the last match; with no match the sheet comes back unchanged.
    resultado += estilo.mid(inicio);
    return resultado;
}

std::optional<Com::CorOle> FolhaSkin::lerCorFundo(const QString& estilo)
{
    static const QRegularExpression declaracao(
        QStringLiteral(R"(BackColor\s*:\s*#([0-9A-Fa-f]{6})\b)"));
    // Only the first match counts; the name is case-sensitive, exactly six hex digits must follow,
    // and the declaration may sit anywhere in the text.
    const auto m = declaracao.match(estilo);
    if (!m.hasMatch())
        return std::nullopt;
    const QColor cor(QLatin1Char('#') + m.captured(1));
    return Com::paraCorOle(cor);
}

} // namespace Tegmor
