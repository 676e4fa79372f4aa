/*
 * Reads the update descriptor's first line into three fields, decides from the flag whether the
 * update is offered, and compares versions by their leading numbers.
 */
#include "DescritorAtualizacao.h"

#include <Utilvar/UtilValores.h>
#include <Vb/Numeros.h>

#include <QStringList>

namespace Ortavo {

namespace {
QString semFimDeLinha(QString t)
{
    // Removes a trailing CR as well, so a file with CR LF line ends leaves no CR at the end of the
    // address.
    while (t.endsWith(QLatin1Char('\r')) || t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    return t;
}
} // namespace

DescritorAtualizacao DescritorAtualizacao::ler(const QString& texto)
{
    const QString linha = semFimDeLinha(texto.section(QLatin1Char('\n'), 0, 0));
    const QStringList campos = linha.split(QLatin1Char('|'));
    DescritorAtualizacao d;
    d.flag = campos.value(0);
    d.versao = campos.value(1);
    d.endereco = campos.value(2);
    return d;
}

bool DescritorAtualizacao::oferecido(bool emIDE) const
{
    return flag.compare(QLatin1String("1"), Qt::CaseInsensitive) == 0 ||
           (emIDE && flag.compare(QLatin1String("2"), Qt::CaseInsensitive) == 0);
}

double valorVersao(const QString& versao)
{
    return Vb::Val(Utilvar::fVersaoNumero(versao));
}

bool fNovaVersao(const QString& oferecida, const QString& atual)
{
    // Equal values, such as the same version text on both sides, give false.
    return valorVersao(oferecida) > valorVersao(atual);
}

} // namespace Ortavo
