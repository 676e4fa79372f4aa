// The one-line update descriptor "update.txt": flag, version and installer address, cut at
// every "|".
#pragma once

#include <QString>

namespace Ortavo {

struct DescritorAtualizacao
{
    QString flag;
    QString versao;
    QString endereco;

    // The first line of the file's text: fields beyond the third are dropped, missing ones
    // are empty, and only line ends are trimmed (" 1" is not "1").
    static DescritorAtualizacao ler(const QString& texto);

    // "1" is a release for everyone; "2" a test release, taken only in development.
    bool oferecido(bool emIDE) const;
};

// The leading number of a version text after Utilvar::fVersaoNumero (0 when there is none).
double valorVersao(const QString& versao);
// True only when the offered version is strictly newer than the running one.
bool fNovaVersao(const QString& oferecida, const QString& atual);

} // namespace Ortavo
