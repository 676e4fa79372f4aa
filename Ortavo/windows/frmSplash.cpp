/*
 * Builds the fixed-size splash dialog: a scaled background picture covering the whole window,
 * product labels at the top left, a read-only version box in a frame at the top right and a status
 * band along the bottom. Form_Load fills the version box and copies the version to the clipboard.
 * fPutMsg updates the status band between start-up steps.
 */
#include "frmSplash.h"

#include <Ortavo/core/Declaracoes.h>
#include <Ortavo/core/Enderecos.h>
#include <Ortavo/core/Funcoes.h>
#include <Tegmor/Tegmor.h>
#include <Com/Twips.h>
#include <Utilvar/Utilvar.h>

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace Ortavo {

namespace {
// Makes a Verdana label of the given size and weight. Its style sheet sets the text colour and a
// transparent background, so the picture behind it shows through.
QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto, int pontos, bool negrito,
               const QColor& cor)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(pontos);
    f.setBold(negrito);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cor.name()));
    return l;
}
} // namespace

frmSplash::frmSplash(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmSplash"));
    // CustomizeWindowHint with only WindowTitleHint keeps a title bar without its minimise,
    // maximise and close buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The size is set first: rect(), width() and height() below are read from it.
    setFixedSize(Com::twipsParaPixels(10965), Com::twipsParaPixels(7980));

    imgback = new QLabel(this);
    imgback->setObjectName(QStringLiteral("imgback"));
    imgback->setGeometry(rect());
    imgback->setPixmap(
        QPixmap(caminhoRecurso(QStringLiteral("FUNDO_SPLASH"), QStringLiteral("IMAGEM"))));
    imgback->setScaledContents(true);

    const QColor azul(0x1F, 0x44, 0x70);
    lblFabrilo = rotulo(this, "lblFabrilo", QStringLiteral("FABRILO"), 30, true, azul);
    lblFabrilo->setGeometry(40, 40, 500, 60);
    lblCompanyProduct =
        rotulo(this, "lblCompanyProduct", QStringLiteral("Sistema de aprendizado de digitação"), 16,
               false, azul);
    lblCompanyProduct->setGeometry(40, 110, 650, 36);
    lblPlatform =
        rotulo(this, "lblPlatform", QStringLiteral("Linux"), 12, true, QColor(0x3A, 0x6E, 0xA5));
    lblPlatform->setGeometry(40, 150, 300, 26);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    // The login window is centred over the splash: the version box and the status line stay
    // clear of the middle so both remain readable behind it.
    Frame1->setGeometry(width() - 330, 40, 300, 64);
    txtVersion = new QPlainTextEdit(Frame1);
    txtVersion->setObjectName(QStringLiteral("txtVersion"));
    txtVersion->setReadOnly(true);
    txtVersion->setFrameShape(QFrame::NoFrame);
    txtVersion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtVersion->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtVersion->setAccessibleName(QStringLiteral("Versão"));
    auto* caixa = new QVBoxLayout(Frame1);
    caixa->setContentsMargins(6, 4, 6, 4);
    caixa->addWidget(txtVersion);

    lblMsg = rotulo(this, "lblMsg", QStringLiteral("Iniciando ..."), 10, true, azul);
    // This style sheet replaces the one rotulo set: a mostly opaque white band with a top border,
    // whose 40-pixel left padding lines the text up with the labels placed at x = 40.
    lblMsg->setStyleSheet(QStringLiteral("color: %1; background: rgba(255, 255, 255, 190); "
                                         "border-top: 1px solid #A9B8C8; padding-left: 40px;")
                              .arg(azul.name()));
    // The band takes the bottom 32 pixels across the full width.
    lblMsg->setGeometry(0, height() - 32, width(), 32);
    lblMsg->setAccessibleName(QStringLiteral("Situação"));

    m_tegmor = new Tegmor::Tegmor(this);
    m_tegmor->setCaption(enderecoSite());
}

void frmSplash::Form_Load()
{
    txtVersion->setPlainText(QStringLiteral("Versão: ") + fVersao() + QLatin1Char('\n') +
                             QStringLiteral("GUI:    ") + fVersaoGUI());
    Utilvar::fPreparaForm(this);
    // The version box shows the frame's own colour whatever the skin gives text boxes.
    txtVersion->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    // The clipboard gets the version text alone, without the GUI line.
    QApplication::clipboard()->setText(fVersao());
}

void frmSplash::fPutMsg(const QString& texto)
{
    lblMsg->setText(texto);
    // repaint() paints the label at once, rather than scheduling it as update() would.
    lblMsg->repaint();
    Utilvar::fAguarda(10, true);
}

} // namespace Ortavo
