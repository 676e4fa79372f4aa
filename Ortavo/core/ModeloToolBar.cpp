/*
 * Holds the toolbar's layout and mode for a display to mirror. construir packs the visible rows of
 * the fixed table into the first positions, fCfgToolbar switches which of them are usable, and
 * clicar turns a position into the ordered signals a widget relays. Handlers cancel by setting the
 * bool they receive. The host's fields are cleared, locked and searched through the Anfitriao
 * callbacks.
 */
#include "ModeloToolBar.h"

#include "Configuracao.h"

#include <Utilvar/Dialogos.h>

#include <algorithm>

namespace Ortavo {

const std::array<ModeloToolBar::Botao, ModeloToolBar::kPosicoes>& ModeloToolBar::tabela()
{
    static const std::array<Botao, kPosicoes> t{{
        {AcNovo, "novo", "Novo"},
        {AcEditar, "editar", "Editar"},
        {AcExcluir, "excluir", "Excluir"},
        {AcCancelar, "cancelar", "Cancelar"},
        {AcGravar, "GRAVAR", "Gravar"},
        {AcProcurar, "procurar", "Procurar"},
    }};
    return t;
}

ModeloToolBar::ModeloToolBar(QObject* pai) : QObject(pai)
{
    // Runs before any receiver can be connected, so this botoesMudaram reaches nobody; a widget
    // reads the state after connecting.
    construir();
}

bool ModeloToolBar::ver(int acao) const
{
    return acao >= 0 && acao < kPosicoes && m_ver[size_t(acao)];
}

void ModeloToolBar::setVer(int acao, bool mostrar)
{
    if (acao < 0 || acao >= kPosicoes)
        return;
    m_ver[size_t(acao)] = mostrar;
    construir();
}

void ModeloToolBar::construir()
{
    // Positions fill from 0 with no gaps: hiding Editar puts Novo at 0, Excluir at 1 and so on up
    // to Procurar at 4, and leaves position 5 at -1.
    m_acao.fill(-1);
    m_legenda.fill(QString());
    int n = 0;
    for (const Botao& b : tabela()) {
        if (!m_ver[size_t(b.acao)])
            continue;
        m_acao[size_t(n)] = b.acao;
        m_legenda[size_t(n)] = QString::fromUtf8(b.legenda);
        ++n;
    }
    // New buttons would all be usable; a rebuild (a resize, say) keeps the current mode.
    for (int i = 0; i < kPosicoes; ++i) {
        const int a = m_acao[size_t(i)];
        // Cancelar and Gravar are usable only while editing, the rest only while browsing; an
        // empty position is marked true, but habilitado still reports it false.
        m_habilitado[size_t(i)] = a < 0 || ((a == AcCancelar || a == AcGravar) == m_editando);
    }
    emit botoesMudaram();
}

int ModeloToolBar::acaoNa(int posicao) const
{
    return posicao >= 0 && posicao < kPosicoes ? m_acao[size_t(posicao)] : -1;
}

QString ModeloToolBar::legendaNa(int posicao) const
{
    return posicao >= 0 && posicao < kPosicoes ? m_legenda[size_t(posicao)] : QString();
}

int ModeloToolBar::quantidade() const
{
    return int(std::count_if(m_acao.begin(), m_acao.end(), [](int a) { return a >= 0; }));
}

bool ModeloToolBar::habilitado(int posicao) const
{
    return posicao >= 0 && posicao < kPosicoes && m_acao[size_t(posicao)] >= 0 &&
           m_habilitado[size_t(posicao)];
}

void ModeloToolBar::fCfgToolbar(bool bEditing)
{
    m_editando = bEditing;
    for (int i = 0; i < kPosicoes; ++i) {
        switch (m_acao[size_t(i)]) {
        case AcNovo:
        case AcEditar:
        case AcExcluir:
        case AcProcurar:
            m_habilitado[size_t(i)] = !bEditing;
            break;
        case AcCancelar:
        case AcGravar:
            m_habilitado[size_t(i)] = bEditing;
            break;
        default:
            break;
        }
    }
    emit habilitacaoMudou();
    // travarCampos gets true while browsing and false while editing; the usable states have
    // already been set and announced when it runs.
    if (m_anfitriao.travarCampos) {
        try {
            m_anfitriao.travarCampos(!bEditing);
        } catch (...) {
            // The mode is set; a field that refuses to lock is not worth stopping for.
        }
    }
}

void ModeloToolBar::mensagemSucesso(const QString& texto)
{
    Utilvar::dialogos().mensagem(texto, kTitulo, Utilvar::Botoes::Ok, Utilvar::Icone::Nenhum);
}

void ModeloToolBar::clicar(int posicao)
{
    const int a = acaoNa(posicao);
    bool Cancel = false;
    // A receiver of AntesExecutar can stop any click, and then not even AcaoExecutada is raised; a
    // position with no button still raises both, with -1.
    emit AntesExecutar(a, &Cancel);
    if (Cancel)
        return;
    switch (a) {
    case AcNovo:
        emit Novo(&Cancel);
        if (!Cancel) {
            if (m_anfitriao.limparCampos)
                m_anfitriao.limparCampos();
            fCfgToolbar(true);
        }
        break;
    case AcEditar:
        emit Editar(&Cancel);
        if (!Cancel)
            fCfgToolbar(true);
        break;
    case AcExcluir:
        emit Excluir(&Cancel);
        // Deleting reports success but leaves the mode as it is.
        if (!Cancel)
            mensagemSucesso(QStringLiteral("Registro Excluído com sucesso."));
        break;
    case AcCancelar:
        emit Cancelar(&Cancel);
        if (!Cancel)
            fCfgToolbar(false);
        break;
    case AcGravar:
        emit Gravar(&Cancel);
        if (!Cancel) {
            mensagemSucesso(QStringLiteral("Registro Gravado com sucesso."));
            fCfgToolbar(false);
        }
        break;
    case AcProcurar: {
        QString pBusca;
        // Receivers fill pBusca with the statement to search; nothing is searched when it stays
        // empty, when they cancel, or when the host gives no search.
        emit Procurar(&Cancel, &pBusca);
        if (!pBusca.isEmpty() && !Cancel && m_anfitriao.pesquisar) {
            const QString r = m_anfitriao.pesquisar(pBusca);
            bool ok = false;
            // Only a whole positive number counts, and it is emitted again in plain form: a result
            // of " 0042" becomes "42", while "0" or "abc" emits nothing.
            const qlonglong id = r.trimmed().toLongLong(&ok);
            if (ok && id > 0)
                emit ProcurarRetorno(QString::number(id));
        }
        break;
    }
    default:
        break;
    }
    // Raised even when the specific handler cancelled.
    emit AcaoExecutada(a);
}

} // namespace Ortavo
