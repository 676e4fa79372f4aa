/*
 * Shows the games register in a three-column, read-only table and starts the chosen game. The
 * first show in user mode loads the games into m_jogos and adds one row per game in list order, so
 * row r is item r+1. A double-click or Enter passes that position to the game's fStartGame. The
 * current row's description becomes the grid's tooltip. The UsuarioLogado and SkinPath properties
 * forward to the library-wide values, so setting them on one control changes them for every
 * control.
 */
#include "ctlJogo.h"

#include "ValoresLudarin.h"

#include <Com/Twips.h>
#include <Utilvar/UtilMensagens.h>

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Ludarin {

namespace {

// Property-bag keys for the two persisted properties.
const QString kUsuarioLogado = QStringLiteral("UsuarioLogado");
const QString kSkinPath = QStringLiteral("SkinPath");

} // namespace

ctlJogo::ctlJogo(QWidget* pai) : QWidget(pai), m_grade(new QTableWidget(0, 3, this))
{
    setObjectName(QStringLiteral("ctlJogo"));
    m_grade->setObjectName(QStringLiteral("dtblJogos"));
    m_grade->setAccessibleName(QStringLiteral("Jogos"));
    m_grade->setHorizontalHeaderLabels(
        {QStringLiteral("Número"), QStringLiteral("Jogo"), QStringLiteral("Descrição")});
    // Widths in twips for the number, name and description columns, converted to pixels below.
    const int larguras[] = {990, 2250, 3000};
    for (int coluna = 0; coluna < 3; ++coluna)
        m_grade->setColumnWidth(coluna, Com::twipsParaPixels(larguras[coluna]));
    // The description takes the room left and is cut short with "..."; the tooltip shows it
    // whole.
    m_grade->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // The stretched description column absorbs any extra width, so no horizontal scrolling is
    // needed.
    m_grade->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grade->setTextElideMode(Qt::ElideRight);
    m_grade->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grade->verticalHeader()->hide();
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setWordWrap(false);
    m_grade->setTabKeyNavigation(false);
    // Lets eventFilter see Enter before the table handles the key.
    m_grade->installEventFilter(this);
    setFocusProxy(m_grade);

    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->addWidget(m_grade);

    connect(m_grade, &QTableWidget::cellDoubleClicked, this,
            [this](int linha, int) { dtblJogos_DblClick(linha); });
    connect(m_grade, &QTableWidget::currentCellChanged, this,
            &ctlJogo::dtblJogos_CurrentCellChange);
}

ctlJogo::~ctlJogo() = default;

qint32 ctlJogo::UsuarioLogado() const
{
    return usuarioLogado();
}

void ctlJogo::setUsuarioLogado(qint32 id)
{
    Ludarin::setUsuarioLogado(id);
}

QString ctlJogo::SkinPath() const
{
    return skinPath();
}

void ctlJogo::setSkinPath(const QString& pasta)
{
    Ludarin::setSkinPath(pasta);
}

void ctlJogo::InitProperties()
{
    // Resets the library-wide values, which changes them for every other control and game window
    // too.
    setSkinPath(QString());
    setUsuarioLogado(0);
}

void ctlJogo::ReadProperties(const Com::PropertyBag& bag)
{
    // Missing keys read as user 0 and an empty skin folder.
    setUsuarioLogado(bag.ReadProperty(kUsuarioLogado, 0).toInt());
    setSkinPath(bag.ReadProperty(kSkinPath, QString()).toString());
}

void ctlJogo::WriteProperties(Com::PropertyBag& bag) const
{
    // No default handed to the bag: both keys are always stored.
    bag.WriteProperty(kUsuarioLogado, UsuarioLogado());
    bag.WriteProperty(kSkinPath, SkinPath());
}

void ctlJogo::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Once per control: hiding and showing it again must not list the games twice.
    if (m_userMode && !m_carregado) {
        m_carregado = true;
        carregar();
    }
}

void ctlJogo::carregar()
{
    // A load failure is reported, not thrown; any games appended before the failure still get rows
    // below.
    try {
        m_jogos.fLoadGames();
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), QStringLiteral("ctlJogo"),
                            QStringLiteral("UserControl_Show"),
                            QStringLiteral("Não foi possível ler a lista de jogos."), true);
    }
    for (const auto& jogo : m_jogos) {
        const int linha = m_grade->rowCount();
        m_grade->insertRow(linha);
        auto* numero = new QTableWidgetItem(QString::number(jogo->GameCode));
        // The game code is also kept as data on the number cell.
        numero->setData(Qt::UserRole, jogo->GameCode);
        m_grade->setItem(linha, 0, numero);
        m_grade->setItem(linha, 1, new QTableWidgetItem(jogo->NomeJogo));
        m_grade->setItem(linha, 2, new QTableWidgetItem(jogo->Descricao));
    }
    // Selecting the first row fires currentCellChanged, which sets the tooltip.
    if (m_grade->rowCount() > 0)
        m_grade->setCurrentCell(0, 0);
}

void ctlJogo::dtblJogos_DblClick(int linha)
{
    // Row r is list position r+1; rows outside the list do nothing.
    if (!m_jogos.KeyExist(linha + 1))
        return;
    try {
        // Errors from fStartGame, such as a CallForm with no window, are reported here. The
        // no-player case shows its own message without raising.
        m_jogos.Item(linha + 1).fStartGame();
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), QStringLiteral("ctlJogo"),
                            QStringLiteral("dtblJogos_DblClick"),
                            QStringLiteral("Não foi possível iniciar o jogo."), true);
    }
}

void ctlJogo::dtblJogos_CurrentCellChange()
{
    const int linha = m_grade->currentRow();
    // currentRow is -1 when there is no current cell, which clears the tooltip.
    const QTableWidgetItem* descricao = linha >= 0 ? m_grade->item(linha, 2) : nullptr;
    m_grade->setToolTip(descricao ? descricao->text() : QString());
}

bool ctlJogo::eventFilter(QObject* objeto, QEvent* evento)
{
    // Enter plays the current row: the grid is driven by keys as well as by the mouse.
    if (objeto == m_grade && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
            m_grade->currentRow() >= 0) {
            dtblJogos_DblClick(m_grade->currentRow());
            // Consuming the key stops the table from also handling Enter.
            return true;
        }
    }
    // All other events get the base class handling.
    return QWidget::eventFilter(objeto, evento);
}

} // namespace Ludarin
