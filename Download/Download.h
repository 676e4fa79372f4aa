// The download component's public class: silent, visible and timer-started transfers.
#pragma once

#include "TrazidGlobal.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QWidget;

namespace Trazid {

class Transferencia;
class frmDownload;

class TRAZID_EXPORT Download : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString PathExe READ PathExe)
    Q_PROPERTY(QString Version READ Version)
    Q_PROPERTY(bool InternetIsON READ InternetIsON)
    Q_PROPERTY(QString LastMSG READ LastMSG)
    Q_PROPERTY(bool Interactive READ Interactive WRITE setInteractive)

public:
    explicit Download(QObject* parent = nullptr);
    ~Download() override;

    QString PathExe() const;
    QString Version() const;
    bool InternetIsON() const;
    QString LastMSG() const;
    bool Interactive() const;
    void setInteractive(bool valor);

    // Copies the request and starts the visible transfer 200 ms later; the outcome comes out
    // only through the events and LastMSG.
    Q_INVOKABLE void f_StartDownload(const QString& pSaveAS, const QString& pDownloadFrom,
                                     const QString& pUserName = QString(),
                                     const QString& pPassword = QString());
    // The visible transfer; true when the whole file was saved. False at once when another
    // transfer of this object is running. Throws Com::ErroCom on a second run-time failure.
    Q_INVOKABLE bool f_DownloadFile(const QString& pSaveAS, const QString& pDownloadFrom,
                                    const QString& pUserName = QString(),
                                    const QString& pPassword = QString());
    // No window, no message: true when the answer was 2xx and the file was written whole.
    Q_INVOKABLE bool f_SilentDownload(const QString& pURL, const QString& pLocalFilename);
    // The silent download with bounds, for answers that must be small and quick: an answer of
    // more than "maximo" bytes, or one still running when the clock in use (Com::relogio)
    // reaches "prazo" milliseconds, fails like any other failure. A negative bound is none.
    bool baixarSilencioso(const QString& pURL, const QString& pLocalFilename, qint64 maximo,
                          qint64 prazo);

    // Silence (ms) after which a request is given up; 60 s unless changed.
    void setTempoLimite(int ms);
    // A transfer of this object runs or is about to start from the timer.
    bool emTransferencia() const;
    // The transfer window, for hosts that place or inspect it.
    QWidget* janela() const;

signals:
    // Handlers of the two pointer events must be connected directly (same thread).
    void DownloadComplet(const QString& pFile, const QString& pURL);
    void ResumeNotSuported(bool* pContinue);
    void Error(const QString& pMSG);
    void RetryDownload(bool* pRetry);

private:
    // The one place a blocking member waits for its transfer (see Download.cpp).
    template <typename Emissor, typename Sinal>
    void aguardar(const Emissor* emissor, Sinal fim, const std::function<bool()>& pronto);

    std::unique_ptr<Transferencia> m_transferencia;
    std::unique_ptr<frmDownload> frmD;
    std::unique_ptr<QNetworkAccessManager> m_redeSilenciosa;
    QTimer m_timer;
    int m_tempoLimite = 60000;
    bool m_aguardando = false;
    bool m_peloTimer = false;
};

// Online unless the platform's connectivity service says it is disconnected.
TRAZID_EXPORT bool internetLigada();

} // namespace Trazid
