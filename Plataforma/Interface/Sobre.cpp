/*
 * An about dialog with the logo and version text on top and the credit lines in a scroll area
 * below. Cor1 and Cor2 are turned into style sheets by aplicarCores whenever either one changes.
 * Linhas hands out the list by reference, so edits to it are not seen at once. showEvent copies
 * the joined lines into their label each time the dialog is shown.
 */
#include "Sobre.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Interface {

Sobre::Sobre(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("Sobre"));
    // Removes the title bar's help button, which this dialog has no use for.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_lblLogo = new QLabel(this);
    m_lblLogo->setObjectName(QStringLiteral("lblLogo"));
    m_lblLogo->setFixedSize(96, 96);
    m_lblLogo->setAlignment(Qt::AlignCenter);
    m_lblLogo->setAccessibleName(tr("Logotipo"));

    m_lblVersao = new QLabel(this);
    m_lblVersao->setObjectName(QStringLiteral("lblVersao"));
    m_lblVersao->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont fonteVersao = m_lblVersao->font();
    fonteVersao.setFamily(QStringLiteral("DejaVu Sans Mono"));
    m_lblVersao->setFont(fonteVersao);

    m_lblLinhas = new QLabel(this);
    m_lblLinhas->setObjectName(QStringLiteral("lblLinhas"));
    m_lblLinhas->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lblLinhas->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    // Plain text, so a name a user typed is never read as markup.
    m_lblLinhas->setTextFormat(Qt::PlainText);
    m_lblLinhas->setWordWrap(true);

    m_rolagem = new QScrollArea(this);
    m_rolagem->setObjectName(QStringLiteral("rolagem"));
    m_rolagem->setWidget(m_lblLinhas);
    // Lets the label follow the scroll area's width, so word wrap works and only long text scrolls
    // vertically.
    m_rolagem->setWidgetResizable(true);
    m_rolagem->setFrameShape(QFrame::StyledPanel);

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* topo = new QHBoxLayout;
    topo->addWidget(m_lblLogo);
    topo->addWidget(m_lblVersao, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(m_rolagem, 1);
    layout->addWidget(botoes);

    resize(560, 460);
    // Applies the default colours (Cor1 0xFFFFFF, Cor2 0) before any setter is called.
    aplicarCores();
}

void Sobre::setVersao(const QString& versao)
{
    m_versao = versao;
    m_lblVersao->setText(versao);
}

void Sobre::setCor1(Com::CorOle cor)
{
    m_cor1 = cor;
    aplicarCores();
}

void Sobre::setCor2(Com::CorOle cor)
{
    m_cor2 = cor;
    aplicarCores();
}

void Sobre::setLogo(const QPixmap& logo)
{
    m_logo = logo;
    // The label shows a copy scaled to fit its 96 by 96 box with the aspect ratio kept. A null
    // pixmap clears it, and m_logo keeps the unscaled original for Logo().
    m_lblLogo->setPixmap(logo.isNull() ? QPixmap()
                                       : logo.scaled(m_lblLogo->size(), Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation));
}

QString Sobre::textoLinhas() const
{
    return m_linhas.join(QLatin1Char('\n'));
}

void Sobre::showEvent(QShowEvent* evento)
{
    // Linhas() is a mutable reference that sends no notice of changes, so the lines are read here.
    // Edits made while the dialog is open appear only the next time it is shown.
    m_lblLinhas->setText(textoLinhas());
    QDialog::showEvent(evento);
}

void Sobre::aplicarCores()
{
    const QColor fundo = Com::resolverCorOle(m_cor1);
    const QColor texto = Com::resolverCorOle(m_cor2);
    // Both colours go through Com::resolverCorOle, and each is written as its #rrggbb name.
    const QString estilo =
        QStringLiteral("background-color: %1; color: %2;").arg(fundo.name(), texto.name());
    m_lblLinhas->setStyleSheet(estilo);
    // The scroll area gets the background too, so space below short text matches the label.
    m_rolagem->setStyleSheet(
        QStringLiteral("QScrollArea { background-color: %1; }").arg(fundo.name()));
    // Only the text colour is set here; the version row keeps the dialog's own background.
    m_lblVersao->setStyleSheet(QStringLiteral("color: %1;").arg(texto.name()));
}

} // namespace Interface
