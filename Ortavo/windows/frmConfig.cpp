/*
 * Edits the skin folder and the list of named connections. Form_Load starts a one-shot timer, and
 * that timer fills the grid from ModeloConfig and only then shows it. Cell edits, deletions and
 * new connections each ask the model first, and a refused edit puts the row back from the model's
 * list. The toolbar's Gravar confirms any open cell editor, checks the skin, writes the grid rows
 * to the model, stores the skin path and reloads the skin on frmMain and on this window.
 * m_preenchendo keeps the grid's own cell writes from being treated as user edits.
 */
#include "frmConfig.h"

#include "CamposCadastro.h"
#include "ToolBar.h"

#include <Com/ErroCom.h>
#include <Ortavo/core/Configuracao.h>
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/Janelas.h>
#include <Tegmor/MyButton.h>
#include <Tegmor/Tegmor.h>
#include <Utilvar/Dialogos.h>
#include <Utilvar/UtilArquivos.h>
#include <Utilvar/UtilMensagens.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace Ortavo {

namespace {

// Serves both as the window's object name and as the window name in error reports.
const QString kJanela = QStringLiteral("frmConfig");

using Utilvar::Botoes;
using Utilvar::Icone;
using Utilvar::Resposta;

// Used by both the folder button and Gravar, so the same text appears whether a folder is refused
// when picked or when saved.
void avisoSkinInvalido(const QString& pasta)
{
    Utilvar::dialogos().mensagem(
        QStringLiteral("A pasta \"%1\" não contém um skin válido (falta o arquivo "
                       "\"skin.qss\" ou ele está vazio).")
            .arg(pasta),
        QStringLiteral("Erro!"), Botoes::Ok, Icone::Critico);
}

// When Tegmor::de finds no skin for the window, nothing happens, so a window without one is
// skipped quietly.
void recarregarSkin(QWidget* janela, const QString& pasta)
{
    if (Tegmor::Tegmor* skin = Tegmor::Tegmor::de(janela)) {
        skin->setSkinPath(pasta);
        skin->loadSkin();
    }
}

} // namespace

frmConfig::frmConfig(QWidget* pai) : QWidget(pai), m_modelo(std::make_unique<ModeloConfig>())
{
    setObjectName(kJanela);
    // No maximise or minimise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* skin = new Tegmor::Tegmor(this);
    skin->setCaption(QStringLiteral("Configuração"));

    // The toolbar keeps only the buttons this window uses, and CamposCadastro ties it to the
    // fields it edits.
    toolBar = new ToolBar(this);
    toolBar->setVer_Novo(false);
    toolBar->setVer_Excluir(false);
    toolBar->setVer_Procurar(false);
    campos = new CamposCadastro(this);
    toolBar->setCampos(campos);

    lblSkinPath = new QLabel(QStringLiteral("Skin"), this);
    lblSkinPath->setObjectName(QStringLiteral("lblSkinPath"));
    QFont negrito(QStringLiteral("Verdana"));
    negrito.setBold(true);
    lblSkinPath->setFont(negrito);
    txtSkin = new QLineEdit(this);
    txtSkin->setObjectName(QStringLiteral("txtSkin"));
    txtSkin->setAccessibleName(QStringLiteral("Pasta do skin"));
    lblSkinPath->setBuddy(txtSkin);
    campos->registrar(txtSkin);
    sbSkin = new QToolButton(this);
    sbSkin->setObjectName(QStringLiteral("sbSkin"));
    sbSkin->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    sbSkin->setToolTip(QStringLiteral("Escolher a pasta do skin"));
    sbSkin->setAccessibleName(QStringLiteral("Escolher a pasta do skin"));
    sbSkin->setFocusPolicy(Qt::StrongFocus);
    connect(sbSkin, &QToolButton::clicked, this, &frmConfig::sbSkin_Click);

    auto* titulo = new QLabel(QStringLiteral("Configuração de Conexões"), this);
    titulo->setObjectName(QStringLiteral("lblConexoes"));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setFont(negrito);
    dtblCnn = new QTableWidget(0, 2, this);
    dtblCnn->setObjectName(QStringLiteral("dtblCnn"));
    dtblCnn->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Conexão")});
    dtblCnn->setAccessibleName(QStringLiteral("Configuração de Conexões"));
    dtblCnn->setSelectionMode(QAbstractItemView::SingleSelection);
    dtblCnn->setSelectionBehavior(QAbstractItemView::SelectRows);
    dtblCnn->setTabKeyNavigation(false); // Tab leaves the grid; the arrows move inside it
    dtblCnn->verticalHeader()->hide();
    dtblCnn->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    dtblCnn->horizontalHeader()->setStretchLastSection(true);
    dtblCnn->setColumnWidth(0, 150);
    // The filter lets eventFilter take the Delete key before the table handles it itself.
    dtblCnn->installEventFilter(this);
    titulo->setBuddy(dtblCnn);
    // itemChanged also fires for text set by code, which is why the handler checks m_preenchendo.
    connect(dtblCnn, &QTableWidget::itemChanged, this, &frmConfig::dtblCnn_AfterCellChange);

    cmdCnn = new Tegmor::MyButton(QStringLiteral("Adicionar Conexão"), this);
    cmdCnn->setObjectName(QStringLiteral("cmdCnn"));
    cmdCnn->setAutoDefault(true);
    connect(cmdCnn, &QPushButton::clicked, this, &frmConfig::cmdCnn_Click);

    // Shown once the timer has filled them.
    dtblCnn->hide();
    cmdCnn->hide();

    tmrActivate = new QTimer(this);
    tmrActivate->setObjectName(QStringLiteral("tmrActivate"));
    // The handler stops the timer at once, so each Form_Load fills the grid one time, shortly
    // after the window appears.
    tmrActivate->setInterval(7);
    connect(tmrActivate, &QTimer::timeout, this, &frmConfig::tmrActivate_Timer);

    connect(toolBar, &ToolBar::Gravar, this, &frmConfig::ToolBar_Gravar);
    // Edit triggers follow the toolbar's editing state, and the call below sets them once for the
    // starting state.
    connect(&toolBar->modelo(), &ModeloToolBar::habilitacaoMudou, this, &frmConfig::ajustarEdicao);
    ajustarEdicao();

    auto* linhaSkin = new QHBoxLayout;
    linhaSkin->addWidget(lblSkinPath);
    linhaSkin->addWidget(txtSkin, 1);
    linhaSkin->addWidget(sbSkin);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(toolBar, 0, Qt::AlignBottom);
    rodape->addStretch();
    rodape->addWidget(cmdCnn, 0, Qt::AlignTop);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(linhaSkin);
    raiz->addWidget(titulo);
    raiz->addWidget(dtblCnn, 1);
    raiz->addLayout(rodape);

    setTabOrder(txtSkin, sbSkin);
    setTabOrder(sbSkin, dtblCnn);
    setTabOrder(dtblCnn, cmdCnn);
    setTabOrder(cmdCnn, toolBar);
    // The starting size never falls below what the layout needs, whatever the fonts or the skin
    // make of it.
    resize(QSize(452, 261).expandedTo(minimumSizeHint())); // 6780 x 3915 twips
}

frmConfig::~frmConfig() = default;

void frmConfig::Form_Load()
{
    toolBar->fCfgToolbar(false);
    tmrActivate->start();
}

// Reads the read-only flag of txtSkin, so every check of "editing" in this window depends on that
// one box.
bool frmConfig::editando() const
{
    return !txtSkin->isReadOnly();
}

void frmConfig::tmrActivate_Timer()
{
    tmrActivate->stop();
    txtSkin->setText(gConfiguracao().SkinPath());
    // One grid row for each model row, in the model's order, which later lets a grid row map back
    // to a list entry by its index.
    for (const ModeloConfig::Linha& l : m_modelo->linhas())
        adicionarLinha(l.first, l.second);
    cmdCnn->show();
    dtblCnn->show();
    // With an empty list there is no current cell, and Delete then gets currentRow -1.
    if (dtblCnn->rowCount() > 0)
        dtblCnn->setCurrentCell(0, 0);
}

void frmConfig::adicionarLinha(const QString& nome, const QString& stringConexao)
{
    // The rollback puts back the earlier value on exit. The nested call in mostrarLinha restores
    // true, and only this outer scope returns it to false.
    QScopedValueRollback<bool> preenchendo(m_preenchendo, true);
    const int linha = dtblCnn->rowCount();
    dtblCnn->insertRow(linha);
    // Both items must exist before mostrarLinha, which uses item(linha, coluna) without a null
    // check.
    dtblCnn->setItem(linha, 0, new QTableWidgetItem);
    dtblCnn->setItem(linha, 1, new QTableWidgetItem);
    mostrarLinha(linha, nome, stringConexao);
}

void frmConfig::mostrarLinha(int linha, const QString& nome, const QString& stringConexao)
{
    QScopedValueRollback<bool> preenchendo(m_preenchendo, true);
    // Whether a row is editable depends on its name alone, so a rename that the model accepts can
    // change it; for that reason every accepted edit goes back through here.
    const bool editavel = ModeloConfig::podeEditar(nome);
    const QString valores[] = {nome, stringConexao};
    for (int coluna = 0; coluna < 2; ++coluna) {
        QTableWidgetItem* item = dtblCnn->item(linha, coluna);
        item->setText(valores[coluna]);
        item->setToolTip(valores[coluna]);
        // The "Criar Nova" row is refused before an editor opens.
        item->setFlags(editavel ? item->flags() | Qt::ItemIsEditable
                                : item->flags() & ~Qt::ItemIsEditable);
    }
}

// A cell without an item reads as an empty string rather than failing.
QString frmConfig::textoCelula(int linha, int coluna) const
{
    const QTableWidgetItem* item = dtblCnn->item(linha, coluna);
    return item ? item->text() : QString();
}

void frmConfig::ajustarEdicao()
{
    // When not editing, no key or click opens a cell editor, so itemChanged comes only from code.
    dtblCnn->setEditTriggers(toolBar->modelo().editando() ? QAbstractItemView::DoubleClicked |
                                                                QAbstractItemView::EditKeyPressed |
                                                                QAbstractItemView::AnyKeyPressed
                                                          : QAbstractItemView::NoEditTriggers);
}

void frmConfig::dtblCnn_AfterCellChange(QTableWidgetItem* item)
{
    // Skips the changes the form itself makes while filling or redrawing rows.
    if (m_preenchendo || !item)
        return;
    const int linha = item->row();
    // The model gets both cells of the row and the editing state. On acceptance the row is
    // redrawn, which refreshes its tooltips and editable flags.
    if (m_modelo->alterarLinha(editando(), linha, textoCelula(linha, 0), textoCelula(linha, 1))) {
        mostrarLinha(linha, textoCelula(linha, 0), textoCelula(linha, 1));
        return;
    }
    // Refused: the row shows its list entry again.
    if (linha >= 0 && linha < m_modelo->lista().Count()) {
        const Conexil::Conexao& c = m_modelo->lista().Item(linha + 1);
        mostrarLinha(linha, c.Nome, c.StringConexao);
    }
}

void frmConfig::dtblCnn_BeforeDeleteRow(int row, bool* Cancel)
{
    // The names of all rows go to the rule, which judges the row to delete against the whole grid.
    QStringList nomes;
    for (int r = 0; r < dtblCnn->rowCount(); ++r)
        nomes << textoCelula(r, 0);
    *Cancel = true;
    switch (ModeloConfig::regraExclusao(editando(), nomes, row)) {
    case ModeloConfig::Exclusao::Recusada:
        return;
    case ModeloConfig::Exclusao::CriarNova:
        Utilvar::dialogos().mensagem(QStringLiteral("Esta conexão não pode ser excluída."),
                                     QStringLiteral("Erro!"), Botoes::Ok, Icone::Critico);
        return;
    case ModeloConfig::Exclusao::UltimaConexao:
        Utilvar::dialogos().mensagem(
            QStringLiteral("O sistema deverá possuir no mínimo uma conexão configurada."), kTitulo,
            Botoes::Ok, Icone::Nenhum);
        return;
    case ModeloConfig::Exclusao::Perguntar:
        if (Utilvar::dialogos().mensagem(QStringLiteral("Deseja excluir a conexão selecionada?"),
                                         QStringLiteral("Excluir"), Botoes::SimNao,
                                         Icone::Pergunta) != Resposta::Sim)
            return;
        // The connection leaves the model first; the caller removes the grid row only once Cancel
        // has been cleared.
        m_modelo->excluir(row);
        *Cancel = false;
        return;
    }
}

void frmConfig::excluirLinhaAtual()
{
    // currentRow is -1 when no row is current, and that value is passed to the rule unchanged.
    const int linha = dtblCnn->currentRow();
    bool cancelar = true;
    dtblCnn_BeforeDeleteRow(linha, &cancelar);
    if (!cancelar)
        dtblCnn->removeRow(linha);
}

void frmConfig::cmdCnn_Click()
{
    // Outside editing the button does nothing, so connections are added only in the same mode that
    // allows cell edits.
    if (!editando())
        return;
    try {
        const std::optional<Conexil::Conexao> nova = gFuncoes().fCriaCnn(false);
        // An empty result from fCriaCnn adds nothing and shows no message.
        if (!nova)
            return;
        // The list first: a name it already holds is refused before a row appears.
        m_modelo->adicionar(*nova);
        adicionarLinha(nova->Nome, nova->StringConexao);
        // The new row is always the last one, and it becomes current so the user sees it.
        dtblCnn->setCurrentCell(dtblCnn->rowCount() - 1, 0);
        Utilvar::dialogos().mensagem(QStringLiteral("Conexão criada com sucesso!"),
                                     QStringLiteral("Aviso!"), Botoes::Ok, Icone::Informacao);
    } catch (const Com::ErroCom& e) {
        Utilvar::dialogos().mensagem(e.descricao, QStringLiteral("Erro!"), Botoes::Ok,
                                     Icone::Critico);
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("cmdCnn_Click"),
                            QString(), true);
    }
}

void frmConfig::sbSkin_Click()
{
    // The chooser starts at the folder typed so far, and an empty result counts as a cancel.
    const QString pasta = Utilvar::fEscolhePasta(QString(), txtSkin->text());
    if (pasta.isEmpty())
        return;
    // The box changes only for a folder that skinUtilizavel accepts, so a bad pick leaves the
    // earlier path.
    if (!ModeloConfig::skinUtilizavel(pasta)) {
        avisoSkinInvalido(pasta);
        return;
    }
    txtSkin->setText(pasta);
}

// commitData and closeEditor are protected slots of the item view, so they are reached through
// invokeMethod. The commit fires itemChanged, and a refused value is put back before Gravar reads
// the cells.
void frmConfig::confirmarEdicao()
{
    // The cell being edited goes into the grid before the grid is read.
    if (QWidget* editor = dtblCnn->indexWidget(dtblCnn->currentIndex())) {
        QMetaObject::invokeMethod(dtblCnn, "commitData", Q_ARG(QWidget*, editor));
        QMetaObject::invokeMethod(
            dtblCnn, "closeEditor", Q_ARG(QWidget*, editor),
            Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
}

// The order is editor commit, skin check, connections, then configuration; any step that throws
// sets Cancel and skips the steps after it.
void frmConfig::ToolBar_Gravar(bool* Cancel)
{
    try {
        confirmarEdicao();
        // Checked before anything is stored, so a refused save stores nothing.
        const QString pasta = txtSkin->text();
        if (!ModeloConfig::skinUtilizavel(pasta)) {
            avisoSkinInvalido(pasta);
            *Cancel = true;
            return;
        }
        QList<ModeloConfig::Linha> linhas;
        for (int r = 0; r < dtblCnn->rowCount(); ++r)
            linhas.append({textoCelula(r, 0), textoCelula(r, 1)});
        // The connections are stored before the configuration, so a failure here leaves the skin
        // path unchanged.
        m_modelo->gravar(linhas);

        gConfiguracao().setSkinPath(pasta);
        gConfiguracao().fGravar();

        // The main window is reloaded first, then this window, both from the same folder just
        // saved.
        recarregarSkin(janelaCarregada(QStringLiteral("frmMain")), pasta);
        recarregarSkin(this, pasta);
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("ToolBar_Gravar"),
                            QString(), true);
        *Cancel = true;
    }
}

void frmConfig::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

bool frmConfig::eventFilter(QObject* alvo, QEvent* evento)
{
    // Delete is taken only while no editor is open on the current cell, so inside an editor it
    // still erases characters; returning true stops the table from seeing the key.
    if (alvo == dtblCnn && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete &&
        !dtblCnn->indexWidget(dtblCnn->currentIndex())) {
        excluirLinhaAtual();
        return true;
    }
    return QWidget::eventFilter(alvo, evento);
}

} // namespace Ortavo
