/*
 * Assembles the first-run text as one string from a fixed list of lines, with the user, password,
 * forum, e-mail and version members put in their places. Sections are split by dashed rules,
 * titles are pushed in by spaces, and the closing signature is pushed far right.
 */
#include "TextoPrimeiraVez.h"

#include <QStringList>

namespace Ortavo {

// The text is built anew on each call from the current member values, so a member changed before
// the call shows in it.
QString TextoPrimeiraVez::montar() const
{
    // The rule and the space indents place text by character counts, not pixels.
    const QString separador(139, QLatin1Char('-'));
    // Each title is pushed in by 23 spaces.
    const auto titulo = [](const QString& t) { return QString(23, QLatin1Char(' ')) + t; };
    // The order is update notes, first-run help with the login, privacy, support, sponsors, then
    // the version line between rules and a two-line signature; each empty QString gives a blank
    // line.
    const QStringList linhas{
        titulo(QStringLiteral("ATUALIZAÇÃO DA VERSÃO")),
        QString(),
        QStringLiteral(
            "Nesta versão você irá perceber os botões no formulário principal do sistema."),
        QStringLiteral("Irá perceber também que depois de muito tempo implantamos a posição dos "
                       "dedos, verá que agora é possível ver a posição correta dos dedos ") +
            QStringLiteral("em relação ao teclado."),
        QStringLiteral("Obrigado por utilizar o ortavo e boa sorte."),
        QString(),
        separador,
        QString(),
        titulo(QStringLiteral("AJUDA INICIAL")),
        QString(),
        QStringLiteral("Esta é a primeira vez que você está iniciando o ortavo, aqui vão algumas "
                       "dicas para tornar o uso mais fácil. "),
        QStringLiteral("A senha padrão para o ortavo é: "),
        QString(),
        QStringLiteral("Usuário: ") + usuario,
        QStringLiteral("Senha: ") + senha,
        QString(),
        QStringLiteral("Se você preferir, você pode criar novas senhas no menu clicando em "
                       "+Cadastros -> Usuários."),
        QStringLiteral("Não esqueça de definir a senha do usuário e os exercícios que ele irá "
                       "começar a usar."),
        QStringLiteral(
            "Assim você pode definir várias pessoas para usar o ortavo sem nenhuma fazer "
            "os exercícios de outra pessoa :)"),
        QString(),
        QStringLiteral("Para fazer os exercícios é bem simples. Basta clicar no menu +Exercícios, "
                       "depois clique no tipo de exercício desejado."),
        QString(),
        QStringLiteral("Caso o menu desapareça (ele sempre fará isso quando você selecionar uma "
                       "opção). Basta passar o mouse na palavra ") +
            QStringLiteral("\"MENU\"") + QStringLiteral(" que ele reaparece :) "),
        QString(),
        separador,
        QString(),
        titulo(QStringLiteral("POLÍTICA DE PRIVACIDADE")),
        QString(),
        QStringLiteral("O fabrilo não armazena nenhuma informação que possa identificar você."),
        QStringLiteral("O registro no site é opcional, mas caso você necessite de ajuda extra você "
                       "terá que se cadastrar para postar suas dúvidas no fórum, visite ") +
            forum +
            QStringLiteral(" e esclareça suas dúvidas. Pesquise antes, pois muitos usuários podem "
                           "ter tido sua dúvida e a mesma já pode ter sido respondida"),
        QString(),
        QStringLiteral("NÃO INSTALAMOS NENHUM TIPO DE SPYWARE OU SOFTWARE MAL-INTENCIONADO EM SEU "
                       "COMPUTADOR"),
        QStringLiteral("NÃO DAMOS SUPORTE AO ORTAVO POR E-MAIL. SOMENTE PELO FÓRUM"),
        QString(),
        separador,
        QString(),
        titulo(QStringLiteral("APOIO AO PROJETO")),
        QString(),
        QStringLiteral("O ortavo é um aplicativo freeware, mas caso deseje nos ajudar envie um "
                       "e-mail para ") +
            email + QLatin1Char(' ') +
            QStringLiteral("e iremos te passar os dados bancários para que possa ser feito um "
                           "depósito no valor que você julgar válido"),
        QString(),
        separador,
        QString(),
        titulo(QStringLiteral("PATROCINADORES")),
        QString(),
        QStringLiteral("O ortavo trabalha com o sistema de patrocinadores, anúncios no aplicativo, "
                       "que serão exibidos no decorrer da utilização do sistema. ") +
            QStringLiteral(
                "Isto não impede o funcionamento do aplicativo. Só pedimos desculpas por "
                "isso, mas é um dos meios que achamos para poder manter o ortavo "
                "freeware (gratuito)."),
        QString(),
        separador,
        QStringLiteral("Ortavo Versão ") + versao + QStringLiteral(" GUI ") + versaoGUI,
        separador,
        QString(),
        QString(125, QLatin1Char(' ')) + QStringLiteral("Atenciosamente"),
        QString(117, QLatin1Char(' ')) + QStringLiteral("Equipe fabrilo"),
    };
    // Every line, the last one included, gets a trailing '\n', so the text ends in a line break,
    // which a join would leave off.
    QString texto;
    for (const QString& l : linhas)
        texto += l + QLatin1Char('\n');
    // Empty members are not skipped: with usuario empty the line still reads "Usuário: ".
    return texto;
}

} // namespace Ortavo
