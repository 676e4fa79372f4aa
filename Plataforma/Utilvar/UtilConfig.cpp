/*
 * Reads, writes and removes per-user INI settings. Each call opens a fresh QSettings through
 * abreConfig and addresses a value as "section/key".
 */
#include "UtilConfig.h"

namespace Utilvar {

namespace {
const QString kOrganizacao = QStringLiteral("Ortavo");

QString chaveCompleta(const QString& secao, const QString& chave)
{
    return secao + QLatin1Char('/') + chave;
}
} // namespace

std::unique_ptr<QSettings> abreConfig(const QString& aplicacao)
{
    // An empty application name falls back to the organisation name, so both calls land in the
    // same file.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, kOrganizacao,
                                       aplicacao.isEmpty() ? kOrganizacao : aplicacao);
}

QString fLeConfig(const QString& aplicacao, const QString& chave, const QString& secao,
                  const QString& padrao)
{
    const auto cfg = abreConfig(aplicacao);
    const QVariant valor = cfg->value(chaveCompleta(secao, chave));
    // An invalid QVariant means the key is absent; a stored empty string comes back as empty, not
    // as the default.
    if (!valor.isValid())
        return padrao;
    // An unquoted comma written by another program (the installer) reads back as a list.
    if (valor.metaType().id() == QMetaType::QStringList)
        return valor.toStringList().join(QLatin1Char(','));
    return valor.toString();
}

void fGravaConfig(const QString& aplicacao, const QString& chave, const QString& secao,
                  const QString& valor)
{
    const auto cfg = abreConfig(aplicacao);
    cfg->setValue(chaveCompleta(secao, chave), valor);
}

void fApagaConfig(const QString& aplicacao, const QString& secao, const QString& chave)
{
    const auto cfg = abreConfig(aplicacao);
    // For example, section "Tela" with key "Cor" removes only "Tela/Cor", while an empty key
    // passes just "Tela".
    cfg->remove(chave.isEmpty() ? secao : chaveCompleta(secao, chave));
}

} // namespace Utilvar
