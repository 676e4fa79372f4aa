/*
 * Builds the library's own message dialogs and its central error report. Every dialog goes through
 * dialogos(), with paiDialogo choosing the parent: the active window, else the window registered
 * in global(). textoErro composes the multi-line report text. The ErroCom overload of fTrataErro
 * writes that text as a single line to standard error and, when asked, shows it in a box. The
 * exception_ptr overload turns any caught exception into an ErroCom and hands it to the first
 * overload.
 */
#include "UtilMensagens.h"

#include "Dialogos.h"
#include "ObjetoGlobal.h"

#include <QApplication>
#include <QDialog>

#include <cstdio>

namespace Utilvar {

namespace {
// Library dialogs sit over the active window, else over the last registered one.
QWidget* paiDialogo()
{
    QWidget* ativa = QApplication::activeWindow();
    return ativa ? ativa : global().janelaRegistrada();
}
} // namespace

bool fConfirmaExclusao(const QString& mensagem)
{
    Mensagem m;
    m.texto = mensagem.isEmpty() ? QStringLiteral("Confirma a exclusão deste registro?") : mensagem;
    m.titulo = QStringLiteral("Exclusão");
    m.botoes = Botoes::SimNao;
    m.icone = Icone::Pergunta;
    // The second button, No, is the default. Only the Sim answer confirms the deletion, so any
    // other answer gives false.
    m.botaoPadrao = 2;
    return dialogos().mensagem(m, paiDialogo()) == Resposta::Sim;
}

void fMostraSobre(QDialog* sobre)
{
    if (sobre)
        sobre->exec();
}

QString textoErro(const Com::ErroCom& erro, const QString& objeto, const QString& procedimento,
                  const QString& mensagem)
{
    // The description may be a driver's own text (SQLite's "no such table: ..."): it stays as
    // detail under a sentence the user can read.
    QStringList linhas;
    // An empty line keeps the headline apart from the detail, and Origem appears only when set.
    // For example, an empty message with descricao "x" and numero 5 starts "Ocorreu um erro
    // inesperado.", then an empty line, "Descrição: x" and "Número: 5".
    linhas << (mensagem.isEmpty() ? QStringLiteral("Ocorreu um erro inesperado.") : mensagem)
           << QString();
    linhas << QStringLiteral("Descrição: %1").arg(erro.descricao)
           << QStringLiteral("Número: %1").arg(erro.numero);
    if (!erro.origem.isEmpty())
        linhas << QStringLiteral("Origem: %1").arg(erro.origem);
    linhas << QStringLiteral("Objeto: %1").arg(objeto)
           << QStringLiteral("Procedimento: %1").arg(procedimento);
    return linhas.join(QLatin1Char('\n'));
}

void fTrataErro(const Com::ErroCom& erro, const QString& objeto, const QString& procedimento,
                const QString& mensagem, bool mostrar)
{
    try {
        const QString texto = textoErro(erro, objeto, procedimento, mensagem);
        QString umaLinha = QStringLiteral("Erro! ") + texto;
        // Standard error gets one line per report: "A\n\nB" becomes "Erro! A |  | B".
        umaLinha.replace(QLatin1Char('\n'), QLatin1String(" | "));
        const QByteArray linha = umaLinha.toUtf8();
        std::fprintf(stderr, "%s\n", linha.constData());
        std::fflush(stderr);
        if (mostrar) {
            Mensagem m;
            m.texto = texto;
            m.titulo = QStringLiteral("Erro!");
            m.icone = Icone::Critico;
            dialogos().mensagem(m, paiDialogo());
        }
    } catch (...) {
        // The report is the last resort: a failure here must not reach the caller's handler.
        std::fputs("Erro! (falha ao relatar um erro)\n", stderr);
    }
}

void fTrataErro(std::exception_ptr erro, const QString& objeto, const QString& procedimento,
                const QString& mensagem, bool mostrar)
{
    // This fallback, number 0 with the text "Erro desconhecido", remains when the pointer is empty
    // or the exception is of an unknown type.
    Com::ErroCom convertido(0, QString(), QStringLiteral("Erro desconhecido"));
    try {
        // Rethrowing is the only way to learn the exception's type. ErroCom is caught first, so it
        // is copied whole rather than reduced to a what() text.
        if (erro)
            std::rethrow_exception(erro);
    } catch (const Com::ErroCom& e) {
        convertido = e;
    } catch (const std::exception& e) {
        convertido = Com::ErroCom(0, QString(), QString::fromLocal8Bit(e.what()));
    } catch (...) {
    }
    // This call sits outside the try, so failures while reporting land in the first overload's own
    // catch.
    fTrataErro(convertido, objeto, procedimento, mensagem, mostrar);
}

} // namespace Utilvar
