// The transfer window: shows one visible download of its transfer and passes on a cancel.
#pragma once

#include "TrazidGlobal.h"

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace Trazid {

class Transferencia;

class TRAZID_EXPORT frmDownload : public QWidget
{
    Q_OBJECT
public:
    explicit frmDownload(Transferencia& transferencia, QWidget* parent = nullptr);
    ~frmDownload() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void carregar();
    void iniciada(const QString& nomeDestino);
    void mostrarAoCentro();
    void tamanhoConhecido(qint64 total);
    void progresso(qint64 posicao, qint64 total, float restante);

    Transferencia& m_transferencia;
    QLabel* StatusLabel = nullptr;
    QLabel* SourceLabel = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLabel* EstimatedTimeLeft = nullptr;
    QLabel* TimeLabel = nullptr;
    QPushButton* CancelButton = nullptr;

    QElapsedTimer m_ultimaPintura;
    qint64 m_escala = 1; // progress bar units per byte, for files over 2 GiB
    QString m_nomeDestino;
};

} // namespace Trazid
