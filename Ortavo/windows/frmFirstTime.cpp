/*
 * First-run dialog: it shows a read-only text with version, contact and first login details over a
 * gradient background, and will not close until "Marcar como Lido" is set. Form_Load fixes the
 * size, lays the widgets out by hand in twips converted to pixels, restores the saved read flag
 * and builds the text. The OK button and the key preview callback both end in done, which enforces
 * the read mark and then stores it in the configuration.
 */
#include "frmFirstTime.h"

#include "PreVisualizacaoTeclas.h"
#include "TextoPrimeiraVez.h"

#include <Clavet/CommandButton.h>
#include <Ortavo/core/Configuracao.h>
#include <Vb/Conversoes.h>
#include <Ortavo/core/Declaracoes.h>
#include <Ortavo/core/Enderecos.h>
#include <Com/ErroCom.h>
#include <Ortavo/core/InstaladorBanco.h>
#include <Marquel/Marquel.h>
#include <Com/Twips.h>
#include <Utilvar/Utilvar.h>

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>

namespace Ortavo {

namespace {

// Section and key under kTitulo where the read flag is stored.
const QString kSecao = QStringLiteral("cfg");
const QString kLido = QStringLiteral("lido");

// Every size and position in layout is given in twips and passes through this conversion.
int px(int twips)
{
    return Com::twipsParaPixels(twips);
}

// The first login that the install step created, from its settings beside the program.
std::pair<QString, QString> loginInicial()
{
    // Missing or unreadable installer settings raise ErroCom and give an empty name and password.
    try {
        const auto cfg = ConfiguracaoInstalador::ler(Utilvar::pastaPrograma());
        return {cfg.nomeAdministrador, cfg.senhaAdministrador};
    } catch (const Com::ErroCom&) {
        return {}; // no installer settings: the lines name nobody
    }
}

// Vertical gradient from a light top to the colour also used as mrqLido's back colour, so the mark
// blends with the foot of the background.
QPixmap fundo(const QSize& tamanho)
{
    QPixmap p(tamanho);
    QPainter pintor(&p);
    QLinearGradient g(0, 0, 0, tamanho.height());
    g.setColorAt(0, QColor(0xF4, 0xF7, 0xFA));
    g.setColorAt(1, QColor(0xC9, 0xD6, 0xE4));
    pintor.fillRect(p.rect(), g);
    return p;
}

} // namespace

frmFirstTime::frmFirstTime(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmFirstTime"));
    setWindowTitle(QStringLiteral("Primeira Vez"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    picMain = new QLabel(this);
    picMain->setObjectName(QStringLiteral("picMain"));

    QFont verdana(QStringLiteral("Verdana"));
    lblAtencao = new QLabel(QStringLiteral("LEIA COM ATENÇÃO"), this);
    lblAtencao->setObjectName(QStringLiteral("lblAtencao"));
    QFont negrito = verdana;
    negrito.setBold(true);
    negrito.setPointSize(12);
    lblAtencao->setFont(negrito);
    lblAtencao->setAlignment(Qt::AlignCenter);
    lblAtencao->setStyleSheet(QStringLiteral("color: #8B1A1A; background: transparent;"));

    txtMain = new QPlainTextEdit(this);
    txtMain->setObjectName(QStringLiteral("txtMain"));
    txtMain->setReadOnly(true);
    txtMain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMain->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont texto = verdana;
    texto.setPointSize(9);
    txtMain->setFont(texto);
    txtMain->setAccessibleName(QStringLiteral("Dicas"));

    mrqLido = new Marquel::Marquel(this);
    mrqLido->setObjectName(QStringLiteral("mrqLido"));
    mrqLido->setCaption(QStringLiteral("Marcar como Lido (Eu aceito)"));
    mrqLido->setFont(verdana);
    mrqLido->setBackColor(Com::paraCorOle(QColor(0xC9, 0xD6, 0xE4))); // the background's foot

    cmdOK = new Clavet::CommandButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setCaption(QStringLiteral("OK"));
    cmdOK->setFont(verdana);
    cmdOK->setAccessibleName(QStringLiteral("OK"));
    // OK goes through done, so the read check applies to it too.
    connect(cmdOK, &Clavet::CommandButton::Click, this, [this] { done(Accepted); });

    new PreVisualizacaoTeclas(
        this, [this](int tecla) { done(tecla == Qt::Key_Escape ? Rejected : Accepted); });
    // Tab moves from the read mark to OK and then to the text.
    setTabOrder(mrqLido, cmdOK);
    setTabOrder(cmdOK, txtMain);
}

void frmFirstTime::layout()
{
    const int W = width();
    const int H = height();
    picMain->setGeometry(0, 0, W, H);
    picMain->setPixmap(fundo(size()));
    lblAtencao->setGeometry(0, 0, W - px(100), px(420));
    // The OK button is 1215 by 375 twips, placed 100 twips from the right edge and 70 from the
    // bottom.
    cmdOK->setGeometry(W - px(1215) - px(100), H - px(375) - px(70), px(1215), px(375));
    const int topo = lblAtencao->height();
    // The text fills the space from under the heading to 50 twips above the OK button.
    txtMain->setGeometry(px(30), topo, W - px(100), cmdOK->y() - px(50) - topo);
    // The read mark sits on the OK button's row, at the left edge.
    mrqLido->setGeometry(0, cmdOK->y(), px(4500), px(375));
}

void frmFirstTime::Form_Load()
{
    // The window is fixed at 10800 by 7800 twips; layout runs before and after fPreparaForm, the
    // second pass recomputing positions from the window's state at that point.
    setFixedSize(px(10800), px(7800));
    layout();
    Utilvar::fPreparaForm(this);
    layout();
    bool lido = false;
    try {
        // The flag defaults to "0"; a read error leaves lido false.
        lido = Vb::CBool(Utilvar::fLeConfig(kTitulo, kLido, kSecao, QStringLiteral("0")));
    } catch (const Com::ErroCom&) {
        // An unreadable value reads as not read.
    }
    mrqLido->setValue(lido);
    const auto [usuario, senha] = loginInicial();
    txtMain->setPlainText(
        TextoPrimeiraVez{fVersao(), fVersaoGUI(), enderecoForum(), emailApoio(), usuario, senha}
            .montar());
    // Focus starts on the read mark, the one control that must change before the dialog can close.
    mrqLido->setFocus();
}

void frmFirstTime::done(int resultado)
{
    // Every result, Rejected included, is refused until the read mark is set.
    if (!mrqLido->Value()) {
        Utilvar::dialogos().mensagem(QStringLiteral("Marque como lido antes de continuar."),
                                     QStringLiteral("Aviso!"), Utilvar::Botoes::Ok,
                                     Utilvar::Icone::Informacao);
        return;
    }
    // The check above means the value written here is always "1".
    Utilvar::fGravaConfig(kTitulo, kLido, kSecao,
                          mrqLido->Value() ? QStringLiteral("1") : QStringLiteral("0"));
    QDialog::done(resultado);
}

} // namespace Ortavo
