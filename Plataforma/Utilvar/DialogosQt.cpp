#include "DialogosQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Utilvar {

namespace {
struct BotaoResposta
{
    QMessageBox::StandardButton botao;
    Resposta resposta;
    const char* texto;
};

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
    return QMessageBox::NoIcon;
}

QWidget* paiPadrao(QWidget* pai)
{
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
        auto* botao = caixa.addButton(b.botao);
        botao->setText(QString::fromUtf8(b.texto));
        criados << botao;
    }
    const int padrao = qBound(1, m.botaoPadrao, int(criados.size())) - 1;
    caixa.setDefaultButton(criados.value(padrao));
    // Esc answers Cancel where there is one, else the only button.
    if (criados.size() == 1)
        caixa.setEscapeButton(criados.first());
    reservarLarguraDoTitulo(caixa);
    caixa.exec();
    const int i = criados.indexOf(static_cast<QPushButton*>(caixa.clickedButton()));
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
    QDialog d(paiPadrao(pai));
    d.setWindowTitle(lista.titulo.isEmpty() ? QStringLiteral("Pesquisa") : lista.titulo);
    d.resize(560, 380);
    auto* layout = new QVBoxLayout(&d);
    auto* filtro = new QLineEdit(&d);
    filtro->setPlaceholderText(QStringLiteral("Filtrar..."));
    filtro->setAccessibleName(QStringLiteral("Filtro da pesquisa"));
    auto* tabela = new QTableWidget(int(lista.linhas.size()), int(lista.colunas.size()), &d);
    tabela->setHorizontalHeaderLabels(lista.colunas);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->verticalHeader()->hide();
    tabela->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < lista.linhas.size(); ++r)
        for (int c = 0; c < lista.colunas.size(); ++c)
            tabela->setItem(r, c, new QTableWidgetItem(lista.linhas[r].value(c)));
    if (!lista.linhas.isEmpty())
        tabela->selectRow(0);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    layout->addWidget(filtro);
    layout->addWidget(tabela);
    layout->addWidget(botoes);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(tabela, &QTableWidget::cellDoubleClicked, &d, &QDialog::accept);
    QObject::connect(filtro, &QLineEdit::textChanged, &d, [&](const QString& t) {
        for (int r = 0; r < tabela->rowCount(); ++r) {
            bool mostra = t.isEmpty();
            for (int c = 0; !mostra && c < tabela->columnCount(); ++c)
                mostra = tabela->item(r, c)->text().contains(t, Qt::CaseInsensitive);
            tabela->setRowHidden(r, !mostra);
        }
    });
    if (d.exec() != QDialog::Accepted)
        return -1;
    const auto sel = tabela->selectionModel()->selectedRows();
    return sel.isEmpty() || tabela->isRowHidden(sel.first().row()) ? -1 : sel.first().row();
}

void DialogosQt::bip()
{
    QApplication::beep();
}

} // namespace Utilvar
