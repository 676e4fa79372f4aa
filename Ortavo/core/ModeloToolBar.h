// The record toolbar's rules without a display: which buttons it shows and where, which are
// usable in each mode, and the order of the events a click raises.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

namespace Ortavo {

class ModeloToolBar : public QObject
{
    Q_OBJECT

public:
    enum Acao {
        AcNovo = 0,
        AcEditar = 1,
        AcExcluir = 2,
        AcCancelar = 3,
        AcGravar = 4,
        AcProcurar = 5
    };
    static constexpr int kPosicoes = 6;

    // One row of the fixed button table, in the order the buttons are placed.
    struct Botao
    {
        int acao;
        const char* recurso; // picture resource name, type "tlb"
        const char* legenda;
    };
    static const std::array<Botao, kPosicoes>& tabela();

    // What the toolbar does to its host; the widget gives the real ones, tests fakes.
    struct Anfitriao
    {
        std::function<void()> limparCampos;
        std::function<void(bool travar)> travarCampos;
        // The search list over the statement's rows: the picked ID as text.
        std::function<QString(const QString& sql)> pesquisar;
    };

    explicit ModeloToolBar(QObject* pai = nullptr);

    void setAnfitriao(Anfitriao anfitriao) { m_anfitriao = std::move(anfitriao); }

    // The six show properties, by action number; writing one rebuilds the buttons.
    bool ver(int acao) const;
    void setVer(int acao, bool mostrar);

    // Puts the buttons back from the table and the show properties.
    void construir();
    // Action number (-1: none) and caption of a position of the skin toolbar.
    int acaoNa(int posicao) const;
    QString legendaNa(int posicao) const;
    // The number of buttons placed.
    int quantidade() const;
    bool habilitado(int posicao) const;
    bool editando() const { return m_editando; }

    // Browsing (false) or editing (true): which buttons are usable, and the host's fields locked
    // while browsing. Failures of the host's locking are ignored.
    void fCfgToolbar(bool bEditing);
    // A click on the button at that position.
    void clicar(int posicao);

signals:
    // The same events, in the same order, as the widget publishes.
    void Gravar(bool* Cancel);
    void Editar(bool* Cancel);
    void Excluir(bool* Cancel);
    void Cancelar(bool* Cancel);
    void Novo(bool* Cancel);
    void Procurar(bool* Cancel, QString* pBusca);
    void ProcurarRetorno(const QString& pID);
    void AcaoExecutada(int pAcao);
    void AntesExecutar(int pAcao, bool* Cancel);

    // For the widget: the buttons were rebuilt, or their usable state changed.
    void botoesMudaram();
    void habilitacaoMudou();

private:
    void mensagemSucesso(const QString& texto);

    std::array<bool, kPosicoes> m_ver{true, true, true, true, true, true};
    std::array<int, kPosicoes> m_acao{-1, -1, -1, -1, -1, -1};
    std::array<QString, kPosicoes> m_legenda;
    std::array<bool, kPosicoes> m_habilitado{true, true, true, true, true, true};
    bool m_editando = false;
    Anfitriao m_anfitriao;
};

} // namespace Ortavo
