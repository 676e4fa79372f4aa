// One visible transfer without its window: request, receive, resume and finish, driven by the
// HTTP client's signals. The window only shows what this reports and passes on a cancel.
#pragma once

#include "TrazidGlobal.h"

#include "ClienteHttp.h"

#include <Com/ErroCom.h>

#include <QByteArray>
#include <QFile>
#include <QPointer>

#include <optional>

class QWidget;

namespace Trazid::Regras {
struct Falha;
}

namespace Trazid {

class TRAZID_EXPORT Transferencia : public QObject
{
    Q_OBJECT
public:
    explicit Transferencia(QObject* parent = nullptr);
    ~Transferencia() override;

    // The request; it outlives each transfer.
    void setPedido(const QString& saveAs, const QString& downloadFrom,
                   const QString& usuario = QString(), const QString& senha = QString());
    QString SaveAS() const { return m_saveAs; }
    QString DownloadFrom() const { return m_downloadFrom; }
    bool Interactive() const { return m_interativo; }
    void setInteractive(bool valor) { m_interativo = valor; }
    // Last failure, prompt or question text; emptied when a transfer starts.
    QString LastMSG() const { return m_lastMsg; }
    // Silence (ms) after which a request counts as broken.
    void setTempoLimite(int ms) { m_http.setTempoLimite(ms); }
    // Forgets the credentials, zeroing them in memory.
    void esquecerCredenciais();
    // Window that message boxes are shown over (none: no parent).
    void setJanelaDialogos(QWidget* janela);

    // Starts one whole transfer and returns at once; terminada() tells the end. False when one
    // is already running.
    bool iniciar();
    bool ativa() const { return m_estado != Estado::Parada; }
    bool resultado() const { return m_resultado; }
    // A second run-time failure in one transfer ends it; the caller of a blocking download
    // receives it.
    const std::optional<Com::ErroCom>& erroFatal() const { return m_erroFatal; }
    // The user's cancel: acted on at the transfer's next step, never inside the caller.
    void cancelar();
    // For a transfer nobody waits for: the fatal failure becomes LastMSG and the Error event.
    void relatarErroFatal();

signals:
    void DownloadComplet(const QString& pFile, const QString& pURL);
    void ResumeNotSuported(bool* pContinue);
    void Error(const QString& pMSG);
    void RetryDownload(bool* pRetry);

    // For the view.
    void iniciada(const QString& nomeDestino);
    void situacao(const QString& texto);
    void origem(const QString& nomeOrigem, const QString& host);
    // total < 0: unknown size. Sent after every block written.
    void tamanhoConhecido(qint64 total);
    void progresso(qint64 posicao, qint64 total, float restante);
    void terminada(bool resultado);

private:
    enum class Estado {
        Parada,
        Agendada,    // the next attempt waits for its turn of the event loop
        Esperando,   // for the answer's header
        Decidindo,   // status, size, file
        Recebendo,   // body
        Perguntando, // a message box or a by-reference event is open
        Encerrando
    };

    // Runs one step; a run-time failure that escapes the transfer's own handling ends it.
    template <typename Passo> void passo(Passo&& f);
    // Runs part of an attempt; a run-time failure is reported and the end check follows.
    template <typename Corpo> void tentar(Corpo&& f);
    void agendar(void (Transferencia::*metodo)());
    void novaTentativa();
    void aoMudar();
    void cabecalhoChegou();
    bool decidirStatus();
    void abrirParcial();
    void receber();
    // conferir: a failed flush or close is a full disk.
    void fecharArquivo(bool conferir = false);
    void verificarFim();
    void concluir();
    void finalizar();
    void aoCancelar();
    void reportar(const Regras::Falha& falha);
    void falhaDeExecucao(const Com::ErroCom& erro, bool antesDoArquivo);
    bool perguntarSimNao(const QString& texto, const QString& titulo);
    bool perguntarRepetir(const QString& texto);
    void apagarParcial();
    void encerrar(bool resultado);

    ClienteHttp m_http;
    QFile m_arquivo;
    QByteArray m_bloco; // the one buffer every body byte passes through
    QPointer<QWidget> m_janelaDialogos;

    QString m_saveAs;
    QString m_downloadFrom;
    QString m_usuario;
    QString m_senha;
    bool m_interativo = true;
    QString m_lastMsg;

    Estado m_estado = Estado::Parada;
    bool m_cancelRequested = false;
    bool m_resumindo = false;
    bool m_resultado = false;
    int m_falhasDeExecucao = 0;
    bool m_passouDoArquivo = false; // run-time failures from here on are file failures
    bool m_corpoInteiro = false;    // the body ended cleanly (decides when the size is unknown)
    std::optional<Com::ErroCom> m_erroFatal;
    QString m_parcial; // file this transfer writes; renamed over SaveAS when complete

    qint64 m_posicao = 0;
    qint64 m_total = -1;
    double m_inicio = 0;
    float m_restante = 0;
    QString m_nomeDestino;
    QString m_nomeOrigem;
};

} // namespace Trazid
