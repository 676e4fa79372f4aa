// Scripted dialogs for tests: each call is recorded and answered from a queue.
#pragma once

#include "UtilvarExport.h"

#include "Dialogos.h"

#include <QQueue>

#include <functional>

namespace Utilvar {

class UTILVAR_EXPORT DialogosRoteiro : public Dialogos
{
public:
    enum class Tipo { Mensagem, Entrada, AbrirArquivo, SalvarArquivo, EscolherPasta, Pesquisar };

    struct Chamada
    {
        Tipo tipo;
        QString texto;  // message, prompt, or the filter of a chooser
        QString titulo;
        Botoes botoes = Botoes::Ok;
        Icone icone = Icone::Nenhum;
        QString padrao; // input box default, chooser start folder or path
        ListaPesquisa lista;
    };
    using Acao = std::function<void(const Chamada&)>;

    ~DialogosRoteiro() override;

    // Installs a fresh scripted object as the current dialogs and returns it.
    static DialogosRoteiro& instalarNovo();

    // Queued answers, used in order; the action runs while the "dialog" is open.
    void responderMensagem(Resposta r, Acao acao = {});
    void responderEntrada(std::optional<QString> texto, Acao acao = {});
    void responderArquivo(const QString& caminho, Acao acao = {}); // open and save choosers
    void responderPasta(const QString& caminho, Acao acao = {});
    void responderPesquisa(int indice, Acao acao = {});

    const QList<Chamada>& chamadas() const { return m_chamadas; }
    QStringList textosMensagens() const;
    int bips() const { return m_bips; }
    int pendentes() const { return int(m_respostas.size()); }

    // What happens on a dialog nobody queued an answer for (tests make it a failure).
    static void setFalhaInesperada(std::function<void(const QString&)> falha);

    using Dialogos::mensagem;
    Resposta mensagem(const Mensagem& m, QWidget* pai = nullptr) override;
    std::optional<QString> entrada(const QString& texto, const QString& titulo,
                                   const QString& padrao, QWidget* pai = nullptr) override;
    QString abrirArquivo(const QString& titulo, const QString& filtro, const QString& pasta,
                         QWidget* pai = nullptr) override;
    QString salvarArquivo(const QString& titulo, const QString& filtro, const QString& caminho,
                          QWidget* pai = nullptr) override;
    QString escolherPasta(const QString& titulo, const QString& pasta,
                          QWidget* pai = nullptr) override;
    int pesquisar(const ListaPesquisa& lista, QWidget* pai = nullptr) override;
    void bip() override { ++m_bips; }

private:
    struct Resposta_
    {
        Tipo tipo;
        Resposta resposta = Resposta::Cancelar;
        std::optional<QString> texto;
        int indice = -1;
        Acao acao;
    };
    // The next answer when it is of the expected type; reports and returns nullopt otherwise.
    std::optional<Resposta_> proxima(const Chamada& chamada);

    QList<Chamada> m_chamadas;
    QQueue<Resposta_> m_respostas;
    int m_bips = 0;
};

} // namespace Utilvar
