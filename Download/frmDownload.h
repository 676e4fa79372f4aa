// The transfer window: shows one visible download and runs its steps.
#pragma once

#include "TrazidGlobal.h"

#include "ClienteHttp.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace Com {
struct ErroCom;
}
namespace Trazid::Regras {
struct Falha;
}

namespace Trazid {

class TRAZID_EXPORT frmDownload : public QWidget
{
    Q_OBJECT
public:
    explicit frmDownload(QWidget* parent = nullptr);
    ~frmDownload() override;

    // The request and its outcome; they outlive each transfer.
    QString SaveAS;
    QString DownloadFrom;
    QString UserName;
    QString Password;
    bool Interactive = true;
    QString LastMSG;

    // Runs one whole transfer; true when the file arrived complete. Throws Com::ErroCom only
    // for a second run-time failure in the same call.
    bool DownloadFile();
    // Starts DownloadFile from the timer (200 ms); the outcome goes out by the events only.
    void iniciarPeloTimer();
    bool emTransferencia() const { return m_ocupado || m_timer.isActive(); }
    // Silence (ms) after which a request counts as broken.
    void setTempoLimite(int ms) { m_http.setTempoLimite(ms); }
    // Forgets the credentials, zeroing them in memory.
    void esquecerCredenciais();

    QLabel* StatusLabel = nullptr;
    QLabel* SourceLabel = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLabel* EstimatedTimeLeft = nullptr;
    QLabel* TimeLabel = nullptr;
    QPushButton* CancelButton = nullptr;

signals:
    void DownloadComplet(const QString& pFile, const QString& pURL);
    void ResumeNotSuported(bool* pContinue);
    void Error(const QString& pMSG);
    void RetryDownload(bool* pRetry);
    // The user asked to stop (button or Esc).
    void cancelamentoPedido();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void carregar();
    void pedirCancelamento();
    void ceder();
    void esperar();
    void mostrarAoCentro();
    // One attempt, from the request to the end of the body; the completeness check follows.
    void tentativa(bool& resumindo);
    void decidirStatus(bool& resumindo, bool& seguir);
    void receber();
    void abrirParcial(bool resumindo);
    QByteArray proximoBloco();
    void atualizarProgresso(bool forcar);
    void concluir();
    void reportar(const Regras::Falha& falha);
    void falhaDeExecucao(const Com::ErroCom& erro, bool antesDoArquivo);
    bool perguntarSimNao(const QString& texto, const QString& titulo);
    bool perguntarRepetir(const QString& texto);
    void apagarParcial();
    void encerrar();

    ClienteHttp m_http;
    QTimer m_timer;
    QFile m_arquivo;
    QString m_parcial; // file this call writes; renamed over SaveAS when complete
    QElapsedTimer m_ultimaPintura;
    QElapsedTimer m_ultimoCeder;
    bool CancelRequested = false;
    bool m_ocupado = false;
    int m_falhasDeExecucao = 0;
    bool m_passouDoArquivo = false; // run-time failures from here on are file failures
    bool m_corpoInteiro = false;    // the body ended cleanly (decides when the size is unknown)

    qint64 m_posicao = 0;
    qint64 m_total = -1;
    qint64 m_escala = 1; // progress bar units per byte, for files over 2 GiB
    double m_inicio = 0;
    float m_restante = 0;
    QString m_nomeDestino;
    QString m_nomeOrigem;
};

} // namespace Trazid
