/*
 * Builds the record toolbar's buttons from ModeloToolBar and passes each model signal on as one of
 * the widget's own signals. The constructor gives the model three host callbacks (clear fields,
 * lock fields, run a search through Utilvar::fPesquisa). Whenever the model's button list changes,
 * reconstruir makes one QToolButton per model position, and atualizarHabilitacao copies each
 * position's enabled state onto its button. Each button stores its position in a dynamic property,
 * which the event filter reads to caption the hovered or focused button. On the first show the
 * model is set to not editing, and the fields are locked and emptied.
 */
#include "ToolBar.h"

#include "CamposCadastro.h"

#include <Utilvar/UtilDados.h>
#include <Utilvar/UtilJanelas.h>
#include <Utilvar/UtilMensagens.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace Ortavo {

namespace {

// Name of the dynamic property holding a button's model position; eventFilter reads it back to
// choose the caption.
const char* const kPosicao = "_toolbarPosicao";

// The button pictures live in the program's resources under the type "TLB".
QIcon figura(const char* recurso)
{
    // The name is upper-cased before the lookup, so recurso "gravar" loads
    // ":/recursos/TLB/GRAVAR.png".
    return QIcon(QStringLiteral(":/recursos/TLB/%1.png").arg(QString::fromUtf8(recurso).toUpper()));
}

} // namespace

ToolBar::ToolBar(QWidget* pai)
    : QWidget(pai), m_modelo(new ModeloToolBar(this)), m_barra(new QWidget(this)),
      m_lblBotao(new QLabel(QStringLiteral("Botão"), this))
{
    setObjectName(QStringLiteral("ToolBar"));
    m_barra->setObjectName(QStringLiteral("MyToolbar"));
    m_lblBotao->setObjectName(QStringLiteral("lblBotao"));
    m_lblBotao->setFont(QFont(QStringLiteral("Verdana"), 8));
    m_lblBotao->setAlignment(Qt::AlignCenter);
    // The caption line repeats what the buttons' own names say.
    m_lblBotao->setAccessibleName(QStringLiteral("Botão"));

    auto* linhaBotoes = new QHBoxLayout(m_barra);
    linhaBotoes->setContentsMargins(0, 0, 0, 0);
    linhaBotoes->setSpacing(2);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(1);
    raiz->addWidget(m_barra, 0, Qt::AlignLeft);
    raiz->addWidget(m_lblBotao);

    // Clearing and locking go through m_campos when setCampos gave one, and otherwise through
    // every field of the window that holds the toolbar.
    m_modelo->setAnfitriao({[this] { limparCampos(); }, [this](bool t) { travarCampos(t); },
                            [](const QString& sql) { return Utilvar::fPesquisa(sql); }});
    connect(m_modelo, &ModeloToolBar::botoesMudaram, this, &ToolBar::reconstruir);
    connect(m_modelo, &ModeloToolBar::habilitacaoMudou, this, &ToolBar::atualizarHabilitacao);
    connect(m_modelo, &ModeloToolBar::Gravar, this, &ToolBar::Gravar);
    connect(m_modelo, &ModeloToolBar::Editar, this, &ToolBar::Editar);
    connect(m_modelo, &ModeloToolBar::Excluir, this, &ToolBar::Excluir);
    connect(m_modelo, &ModeloToolBar::Cancelar, this, &ToolBar::Cancelar);
    connect(m_modelo, &ModeloToolBar::Novo, this, &ToolBar::Novo);
    connect(m_modelo, &ModeloToolBar::Procurar, this, &ToolBar::Procurar);
    connect(m_modelo, &ModeloToolBar::ProcurarRetorno, this, &ToolBar::ProcurarRetorno);
    connect(m_modelo, &ModeloToolBar::AcaoExecutada, this, &ToolBar::AcaoExecutada);
    connect(m_modelo, &ModeloToolBar::AntesExecutar, this, &ToolBar::AntesExecutar);
    // Built once here so the buttons exist before any botoesMudaram signal arrives.
    reconstruir();
}

QWidget* ToolBar::anfitriao() const
{
    // The host is the top-level window, so the Utilvar helpers act on all of its fields, not only
    // the toolbar's siblings.
    return window();
}

void ToolBar::limparCampos()
{
    if (m_campos)
        m_campos->limpar();
    else
        Utilvar::fLimpaCampos(anfitriao());
}

void ToolBar::travarCampos(bool travar)
{
    if (m_campos)
        m_campos->travar(travar);
    else
        Utilvar::fTravaCampos(anfitriao(), travar, Utilvar::kCorTravado);
}

void ToolBar::reconstruir()
{
    // A deleted widget leaves its layout, so the row then holds only the new set.
    qDeleteAll(m_botoes);
    m_botoes.clear();
    // The cast relies on the constructor having given m_barra a QHBoxLayout.
    auto* linha = static_cast<QHBoxLayout*>(m_barra->layout());
    for (int n = 0; n < m_modelo->quantidade(); ++n) {
        const int acao = m_modelo->acaoNa(n);
        auto* b = new QToolButton(m_barra);
        b->setObjectName(QStringLiteral("btn") + m_modelo->legendaNa(n));
        // The action number indexes the model's static table directly, so acaoNa must return a
        // valid index into tabela().
        b->setIcon(figura(ModeloToolBar::tabela()[size_t(acao)].recurso));
        b->setIconSize(QSize(12, 12));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::StrongFocus);
        b->setToolTip(m_modelo->legendaNa(n));
        b->setAccessibleName(m_modelo->legendaNa(n));
        b->setProperty(kPosicao, n);
        b->installEventFilter(this);
        // The lambda captures the position, not the action. An exception from the model's click
        // handling is reported through fTrataErro instead of escaping into Qt's event loop.
        connect(b, &QToolButton::clicked, this, [this, n] {
            try {
                m_modelo->clicar(n);
            } catch (...) {
                Utilvar::fTrataErro(std::current_exception(), QStringLiteral("ToolBar"),
                                    QStringLiteral("MyToolbar_ButtonClick"), QString(), true);
            }
        });
        linha->addWidget(b);
        m_botoes << b;
    }
    // New buttons start enabled; this applies the model's state to them at once.
    atualizarHabilitacao();
}

void ToolBar::atualizarHabilitacao()
{
    for (int n = 0; n < m_botoes.size(); ++n)
        m_botoes[n]->setEnabled(m_modelo->habilitado(n));
}

QToolButton* ToolBar::botao(int acao) const
{
    // Linear search by action; the first position that maps to it wins.
    for (int n = 0; n < m_botoes.size(); ++n)
        if (m_modelo->acaoNa(n) == acao)
            return m_botoes[n];
    return nullptr;
}

void ToolBar::clicar(int acao)
{
    // A hidden or disabled action does nothing, the same as for the user.
    if (QToolButton* b = botao(acao); b && b->isEnabled())
        b->click();
}

void ToolBar::mostrarLegenda(int posicao)
{
    m_lblBotao->setText(m_modelo->legendaNa(posicao));
}

bool ToolBar::eventFilter(QObject* alvo, QEvent* evento)
{
    // Keyboard users get the caption of the focused button too.
    if (evento->type() == QEvent::Enter || evento->type() == QEvent::FocusIn)
        mostrarLegenda(alvo->property(kPosicao).toInt());
    return QWidget::eventFilter(alvo, evento);
}

void ToolBar::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Later shows after a hide keep the current editing state and field contents.
    if (m_mostrado)
        return;
    // The host starts browsing: fields locked and empty.
    m_mostrado = true;
    m_modelo->fCfgToolbar(false);
    travarCampos(true);
    limparCampos();
}

} // namespace Ortavo
