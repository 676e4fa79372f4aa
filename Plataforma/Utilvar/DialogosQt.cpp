/*
 * Implements Dialogos on modal Qt widgets. Message boxes are built from a button table with
 * Portuguese captions, and the clicked button is mapped back to a Resposta. It also provides an
 * input dialog, file and folder choosers fed by a converted filter string, and a search window.
 * Each dialog takes the active window as its parent when the caller gives none, and each call
 * returns only once the user closes the dialog.
 */
#include "DialogosQt.h"

#include "JanelaPesquisa.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace Utilvar {

namespace {
// One button of a Botoes set: the Qt standard button to add, the Resposta it yields, and its
// caption in UTF-8.
struct BotaoResposta
{
    QMessageBox::StandardButton botao;
    Resposta resposta;
    const char* texto;
};

// Buttons are listed in display order, which is also the order botaoPadrao counts; an enum value
// outside the cases falls back to a single OK.
QList<BotaoResposta> botoesDe(Botoes b)
{
    switch (b) {
    case Botoes::Ok:
        return {{QMessageBox::Ok, Resposta::Ok, "OK"}};
    case Botoes::OkCancelar:
        return {{QMessageBox::Ok, Resposta::Ok, "OK"},
                {QMessageBox::Cancel, Resposta::Cancelar, "Cancelar"}};
    case Botoes::AbortarRepetirIgnorar:
        return {{QMessageBox::Abort, Resposta::Abortar, "Anular"},
                {QMessageBox::Retry, Resposta::Repetir, "Repetir"},
                {QMessageBox::Ignore, Resposta::Ignorar, "Ignorar"}};
    case Botoes::SimNaoCancelar:
        return {{QMessageBox::Yes, Resposta::Sim, "Sim"},
                {QMessageBox::No, Resposta::Nao, "Não"},
                {QMessageBox::Cancel, Resposta::Cancelar, "Cancelar"}};
    case Botoes::SimNao:
        return {{QMessageBox::Yes, Resposta::Sim, "Sim"}, {QMessageBox::No, Resposta::Nao, "Não"}};
    case Botoes::RepetirCancelar:
        return {{QMessageBox::Retry, Resposta::Repetir, "Repetir"},
                {QMessageBox::Cancel, Resposta::Cancelar, "Cancelar"}};
    }
    return {{QMessageBox::Ok, Resposta::Ok, "OK"}};
}

QMessageBox::Icon iconeDe(Icone i)
{
    switch (i) {
    case Icone::Critico:
        return QMessageBox::Critical;
    case Icone::Pergunta:
        return QMessageBox::Question;
    case Icone::Exclamacao:
        return QMessageBox::Warning;
    case Icone::Informacao:
        return QMessageBox::Information;
    case Icone::Nenhum:
        break;
    }
    // Nenhum and any value outside the cases give no icon.
    return QMessageBox::NoIcon;
}

QWidget* paiPadrao(QWidget* pai)
{
    // activeWindow() may itself be null when no window is active, leaving the dialog without a
    // parent.
    return pai ? pai : QApplication::activeWindow();
}

// A short text makes a narrow box, and the window manager then cuts a longer title
// ("Campo O...igatório!"). The box cannot be given a minimum width directly (it sizes itself
// when shown), so its grid gets a spacer as wide as the title and the frame's buttons.
void reservarLarguraDoTitulo(QMessageBox& caixa)
{
    auto* grade = qobject_cast<QGridLayout*>(caixa.layout());
    if (!grade)
        return;
    QFont fonte = caixa.font();
    fonte.setBold(true);
    constexpr int kBotoesDaMoldura = 140;
    const int largura =
        QFontMetrics(fonte).horizontalAdvance(caixa.windowTitle()) + kBotoesDaMoldura;
    // The spacer spans a new last row across every column, so it widens the grid without adding
    // height.
    grade->addItem(new QSpacerItem(largura, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                   grade->rowCount(), 0, 1, grade->columnCount());
}

} // namespace

Resposta DialogosQt::mensagem(const Mensagem& m, QWidget* pai)
{
    QMessageBox caixa(iconeDe(m.icone), m.titulo, m.texto, QMessageBox::NoButton, paiPadrao(pai));
    const auto botoes = botoesDe(m.botoes);
    QList<QPushButton*> criados;
    for (const auto& b : botoes) {
        // The caption is replaced after addButton, so each button keeps its standard role while
        // showing Portuguese text.
        auto* botao = caixa.addButton(b.botao);
        botao->setText(QString::fromUtf8(b.texto));
        criados << botao;
    }
    // botaoPadrao is 1-based and clamped to the buttons present: with SimNao, 0 selects Sim and 5
    // selects Não.
    const int padrao = qBound(1, m.botaoPadrao, int(criados.size())) - 1;
    caixa.setDefaultButton(criados.value(padrao));
    // Esc answers Cancel where there is one, else the only button.
    if (criados.size() == 1)
        caixa.setEscapeButton(criados.first());
    reservarLarguraDoTitulo(caixa);
    caixa.exec();
    // indexOf on the created list turns the clicked button back into its position in botoes; a
    // close without a click leaves i negative.
    const int i = criados.indexOf(static_cast<QPushButton*>(caixa.clickedButton()));
    // With no button clicked, the answer is Cancelar when the set has it, else the set's last
    // answer, e.g. Ok for a lone OK box.
    if (i < 0) {
        for (const auto& b : botoes)
            if (b.resposta == Resposta::Cancelar)
                return Resposta::Cancelar;
        return botoes.last().resposta;
    }
    return botoes[i].resposta;
}

std::optional<QString> DialogosQt::entrada(const QString& texto, const QString& titulo,
                                           const QString& padrao, QWidget* pai)
{
    QInputDialog d(paiPadrao(pai));
    d.setWindowTitle(titulo);
    d.setLabelText(texto);
    d.setTextValue(padrao);
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Cancelar"));
    // Any close other than OK, Esc included, gives nullopt; an accepted empty text is still
    // returned as an empty string.
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.textValue();
}

QString DialogosQt::filtroQt(const QString& filtro)
{
    if (!filtro.contains('|'))
        return filtro;
    const QStringList partes = filtro.split('|');
    QStringList saida;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        const QString nome = partes[i];
        const QString padroes = partes[i + 1].split(';').join(' ');
        saida << (nome.contains('(') ? nome : QStringLiteral("%1 (%2)").arg(nome, padroes));
    }
    return saida.join(QStringLiteral(";;"));
}

QString DialogosQt::abrirArquivo(const QString& titulo, const QString& filtro, const QString& pasta,
                                 QWidget* pai)
{
    // QFileDialog returns an empty string on cancel, matching the Dialogos contract.
    return QFileDialog::getOpenFileName(paiPadrao(pai), titulo, pasta, filtroQt(filtro));
}

QString DialogosQt::salvarArquivo(const QString& titulo, const QString& filtro,
                                  const QString& caminho, QWidget* pai)
{
    return QFileDialog::getSaveFileName(paiPadrao(pai), titulo, caminho, filtroQt(filtro));
}

QString DialogosQt::escolherPasta(const QString& titulo, const QString& pasta, QWidget* pai)
{
    return QFileDialog::getExistingDirectory(paiPadrao(pai), titulo, pasta);
}

int DialogosQt::pesquisar(const ListaPesquisa& lista, QWidget* pai)
{
    JanelaPesquisa d(lista, paiPadrao(pai));
    // A cancelled search gives -1, as ListaPesquisa specifies.
    return d.exec() == QDialog::Accepted ? d.linhaEscolhida() : -1;
}

void DialogosQt::bip()
{
    QApplication::beep();
}

} // namespace Utilvar
