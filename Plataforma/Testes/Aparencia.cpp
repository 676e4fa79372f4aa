/*
 * Measures two layout defects using the widget's own style. The first is how far a push button's
 * caption, set in bold, overflows the content rectangle the style reserves for it. The second is
 * how far a group box's title rectangle reaches below the top of its highest visible direct child.
 */
#include "Aparencia.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <climits>

namespace Teste {

int faltaParaONegrito(const QPushButton* botao)
{
    QFont negrito = botao->font();
    negrito.setBold(true);
    // Bold width is measured even when the button is not bold, so a caption that fits only in
    // regular weight still counts as overflowing.
    const int largura = QFontMetrics(negrito).size(Qt::TextShowMnemonic, botao->text()).width();
    QStyleOptionButton opcao;
    opcao.initFrom(botao);
    opcao.text = botao->text();
    const QRect conteudo =
        botao->style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, botao);
    return qMax(0, largura - conteudo.width());
}

int tituloSobreOConteudo(const QGroupBox* quadro)
{
    QStyleOptionGroupBox opcao;
    opcao.initFrom(quadro);
    opcao.text = quadro->title();
    opcao.textAlignment = quadro->alignment();
    opcao.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opcao.lineWidth = 1;
    const QRect titulo = quadro->style()->subControlRect(QStyle::CC_GroupBox, &opcao,
                                                         QStyle::SC_GroupBoxLabel, quadro);
    int topo = INT_MAX;
    for (const QWidget* filho : quadro->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (filho->isVisibleTo(quadro))
            topo = qMin(topo, filho->geometry().top());
    // A box with no title area, or with no visible child, has nothing to overlap.
    if (titulo.isEmpty() || topo == INT_MAX)
        return 0;
    // bottom() is inclusive, hence the +1: a title ending on row 19 and a child starting on row 20
    // gives 0.
    return qMax(0, titulo.bottom() + 1 - topo);
}

} // namespace Teste
