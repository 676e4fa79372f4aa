#include "frmDownload.h"

#include "RegrasDownload.h"
#include "Transferencia.h"
#include "modGlobals.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <climits>

namespace Trazid {

namespace {
const QString titulo = QStringLiteral("Trazid");
// Painting more often than this would slow a fast transfer.
constexpr int intervaloPinturaMs = 100;

QLabel* rotulo(QWidget* pai, const char* nome, const QString& acessivel)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setAccessibleName(acessivel);
    l->setTextFormat(Qt::PlainText);
    return l;
}
} // namespace

frmDownload::frmDownload(Transferencia& transferencia, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint),
      m_transferencia(transferencia)
{
    setObjectName(QStringLiteral("frmDownload"));
    StatusLabel = rotulo(this, "StatusLabel", QStringLiteral("Situação"));
    SourceLabel = rotulo(this, "SourceLabel", QStringLiteral("Origem"));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setAccessibleName(QStringLiteral("Progresso do download"));
    ProgressBar->setTextVisible(false);
    EstimatedTimeLeft = rotulo(this, "EstimatedTimeLeft", QString());
    EstimatedTimeLeft->setText(QStringLiteral("Baixados: "));
    TimeLabel = rotulo(this, "TimeLabel", QStringLiteral("Baixados"));
    CancelButton = new QPushButton(QStringLiteral("Cancelar"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(8, 8, 8, 8);
    coluna->setSpacing(6);
    coluna->addWidget(StatusLabel);
    coluna->addWidget(SourceLabel);
    coluna->addWidget(ProgressBar);
    auto* linhaTempo = new QHBoxLayout;
    linhaTempo->setSpacing(0);
    linhaTempo->addWidget(EstimatedTimeLeft);
    linhaTempo->addWidget(TimeLabel, 1);
    coluna->addLayout(linhaTempo);
    auto* linhaBotao = new QHBoxLayout;
    linhaBotao->addStretch();
    linhaBotao->addWidget(CancelButton);
    linhaBotao->addStretch();
    coluna->addLayout(linhaBotao);
    // 5625 twips wide; the height follows the font so nothing is cut off.
    const QSize dica = sizeHint();
    setFixedSize(std::max(375, dica.width()), dica.height());

    // The button and Esc only ask: the transfer acts on it at its own next step.
    connect(CancelButton, &QPushButton::clicked, &m_transferencia, &Transferencia::cancelar);
    connect(&m_transferencia, &Transferencia::iniciada, this, &frmDownload::iniciada);
    connect(&m_transferencia, &Transferencia::situacao, StatusLabel, &QLabel::setText);
    connect(&m_transferencia, &Transferencia::origem, this,
            [this](const QString& nome, const QString& host) {
                SourceLabel->setText(FitText(SourceLabel, nome + QStringLiteral(" de ") + host));
            });
    connect(&m_transferencia, &Transferencia::tamanhoConhecido, this,
            &frmDownload::tamanhoConhecido);
    connect(&m_transferencia, &Transferencia::progresso, this, &frmDownload::progresso);
    connect(&m_transferencia, &Transferencia::terminada, this, &QWidget::hide);
    m_transferencia.setJanelaDialogos(this);
    carregar();
}

frmDownload::~frmDownload() = default;

void frmDownload::carregar()
{
    setWindowTitle(titulo);
    move(-width(), -height());
}

void frmDownload::iniciada(const QString& nomeDestino)
{
    carregar();
    m_nomeDestino = nomeDestino;
    SourceLabel->clear();
    TimeLabel->clear();
    ProgressBar->setRange(0, 1);
    ProgressBar->setValue(0);
    mostrarAoCentro();
}

void frmDownload::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}

void frmDownload::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        m_transferencia.cancelar();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmDownload::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && !isMinimized() &&
        windowState() != Qt::WindowNoState)
        setWindowState(Qt::WindowNoState);
    QWidget::changeEvent(event);
}

void frmDownload::mostrarAoCentro()
{
    show();
    if (const QScreen* tela = screen()) {
        const QRect g = tela->geometry();
        const QRect f = frameGeometry();
        move(g.x() + (g.width() - f.width()) / 2, g.y() + (g.height() - f.height()) / 2);
    }
}

void frmDownload::tamanhoConhecido(qint64 total)
{
    ProgressBar->setValue(0);
    if (total < 0) {
        ProgressBar->setRange(0, 0);
    } else {
        m_escala = total > INT_MAX ? total / INT_MAX + 1 : 1;
        ProgressBar->setRange(0, int(std::max<qint64>(total / m_escala, 1)));
    }
    m_ultimaPintura.invalidate();
}

void frmDownload::progresso(qint64 posicao, qint64 total, float restante)
{
    const bool fim = total >= 0 && posicao >= total;
    if (!fim && m_ultimaPintura.isValid() && m_ultimaPintura.elapsed() < intervaloPinturaMs)
        return;
    m_ultimaPintura.restart();
    TimeLabel->setText(Regras::textoTempo(restante, posicao, total));
    setWindowTitle(Regras::legenda(titulo, posicao, total, m_nomeDestino));
    if (total > 0)
        ProgressBar->setValue(int(std::min(posicao, total) / m_escala));
}

} // namespace Trazid
