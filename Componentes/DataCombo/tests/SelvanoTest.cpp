// The control as a host drives it: the members the program relies on, events, layout,
// persistence, and the user's choices through the real list.
#include <Clavet/CommandButton.h>
#include <Com/ErroCom.h>
#include <Selvano/Selvano.h>
#include <Com/Twips.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using Selvano::ElementoCombo;
using Selvano::LayoutSelvano;

namespace {

using Controle = Selvano::Selvano;

// Runs the call and returns the number of any Com::ErroCom it throws, or 0 when it returns
// normally; other exception types pass through.
int numeroErro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Com::ErroCom& e) {
        return e.numero;
    }
    return 0;
}

// The three exercise types the exercise window lists.
void preencherTipos(Controle& s)
{
    // ShowColumn is set before the first AddItem. Each row gets its shown text and a number, which
    // gives the list two columns, and GetField("1") reads the number back.
    s.setShowColumn(QStringLiteral("0"));
    s.AddItem(QStringLiteral("Digitação"), 0);
    s.AddItem(QStringLiteral("Musical"), 1);
    s.AddItem(QStringLiteral("Todos"), 2);
}

} // namespace

TEST(SelvanoContrato, NovoControleTemElementoZeroAlturaFixaEListaVazia)
{
    Controle s;
    EXPECT_TRUE(s.dcCombo(0)->isVisibleTo(&s));
    EXPECT_FALSE(s.dcCombo(1)->isVisibleTo(&s));
    EXPECT_FALSE(s.cmdAcao()->isVisibleTo(&s));
    // The height is fixed at 320 twips converted to pixels; the later setGeometry asking for 60
    // pixels does not change it.
    EXPECT_EQ(s.height(), Com::twipsParaPixels(320));
    EXPECT_EQ(s.ShowColumn(), QStringLiteral("0"));
    EXPECT_EQ(s.ListCount(), 0);
    // With no rows, ListIndex reads 0.
    EXPECT_EQ(s.ListIndex(), 0);
    EXPECT_EQ(s.Text(), QString());
    s.setGeometry(0, 0, 200, 60);
    EXPECT_EQ(s.height(), Com::twipsParaPixels(320));
}

TEST(SelvanoContrato, AddItemCriaColunasTextoEGetFieldLeALinhaEscolhida)
{
    Controle s;
    preencherTipos(s);
    // Once AddItem has built the columns, ShowColumn reads back as "C0" rather than the "0" that
    // was set.
    EXPECT_EQ(s.ShowColumn(), QStringLiteral("C0"));
    EXPECT_EQ(s.ColumnCount(), 2);
    EXPECT_EQ(s.ListCount(), 3);
    EXPECT_EQ(s.Text(), QString()); // AutoSelect is off
    EXPECT_EQ(s.dcCombo(0)->count(), 3);
    EXPECT_EQ(s.dcCombo(0)->itemText(1), QStringLiteral("Musical"));

    // ListIndex is 1-based: 2 names the second row, "Musical", whose second column holds 1.
    s.setListIndex(2);
    EXPECT_EQ(s.Text(), QStringLiteral("Musical"));
    EXPECT_EQ(s.GetField(QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_EQ(s.GetField(QStringLiteral("0")), QStringLiteral("Musical"));
    s.setText(QStringLiteral("Todos"));
    EXPECT_EQ(s.ListIndex(), 3);
    EXPECT_EQ(s.GetField(QStringLiteral("1")), QStringLiteral("2"));
}

TEST(SelvanoContrato, ChangeUmaVezPorMudancaDoTextoMostrado)
{
    Controle s;
    // qOverload picks the parameterless Change, since the signal is overloaded.
    QSignalSpy change(&s, qOverload<>(&Controle::Change));
    s.setListIndex(1); // nothing before the first AddItem
    EXPECT_EQ(change.count(), 0);
    preencherTipos(s);
    EXPECT_EQ(change.count(), 0);
    s.setListIndex(1);
    EXPECT_EQ(change.count(), 1);
    s.setListIndex(1); // same text: nothing changes
    EXPECT_EQ(change.count(), 1);
    s.setListIndex(3);
    EXPECT_EQ(change.count(), 2);
    // -1 empties the shown text, which counts as a change; ListIndex then reads 1, not -1.
    s.setListIndex(-1);
    EXPECT_EQ(change.count(), 3);
    EXPECT_EQ(s.Text(), QString());
    EXPECT_EQ(s.ListIndex(), 1);
    s.setListIndex(2);
    EXPECT_EQ(change.count(), 4);
    // Clear is one more change because "Musical" becomes empty, and it also drops the rows, the
    // columns and element 0's items.
    s.Clear();
    EXPECT_EQ(change.count(), 5);
    EXPECT_EQ(s.Text(), QString());
    EXPECT_EQ(s.ListCount(), 0);
    EXPECT_EQ(s.ColumnCount(), 0);
    EXPECT_EQ(s.dcCombo(0)->count(), 0);
}

TEST(SelvanoContrato, ListIndexQueNaoNomeiaLinhaFalha)
{
    Controle s;
    preencherTipos(s);
    s.setListIndex(2);
    // 0 and 4 fall outside 1..3 for the three rows and throw an ErroCom with a non-zero number;
    // row 2 stays shown.
    EXPECT_NE(numeroErro([&] { s.setListIndex(0); }), 0);
    EXPECT_NE(numeroErro([&] { s.setListIndex(4); }), 0);
    EXPECT_EQ(s.Text(), QStringLiteral("Musical"));
}

TEST(SelvanoContrato, ClearEAddItemRefazemALista)
{
    // The login window rebuilds its list after a new connection and shows the last row.
    Controle s;
    s.setShowColumn(QStringLiteral("0"));
    s.AddItem(QStringLiteral("Local"), QStringLiteral("Provider=SQLite;Data Source=a.ozw"));
    s.AddItem(QStringLiteral("Criar Nova"), QString());
    s.setListIndex(1);
    s.Clear();
    // ShowColumn is not set again after Clear, and AddItem still rebuilds the two columns.
    s.AddItem(QStringLiteral("Local"), QStringLiteral("Provider=SQLite;Data Source=a.ozw"));
    s.AddItem(QStringLiteral("Rede"), QStringLiteral("Provider=SQLite;Data Source=b.ozw"));
    s.AddItem(QStringLiteral("Criar Nova"), QString());
    // ListCount is 3, so ListCount() - 1 is 2, which names "Rede", the row before "Criar Nova".
    s.setListIndex(s.ListCount() - 1);
    EXPECT_EQ(s.Text(), QStringLiteral("Rede"));
    EXPECT_EQ(s.GetField(QStringLiteral("1")), QStringLiteral("Provider=SQLite;Data Source=b.ozw"));
}

TEST(SelvanoContrato, MembrosAlcancaveisPorNome)
{
    Controle s;
    // Hosts reach these members through Qt's meta-object system, so they must stay declared as
    // properties and invokable methods under exactly these names.
    ASSERT_TRUE(s.setProperty("ShowColumn", QStringLiteral("0")));
    bool ok = false;
    // Called by name, AddItem takes all of a row's column values as one QVariantList and returns a
    // bool.
    ASSERT_TRUE(QMetaObject::invokeMethod(&s, "AddItem", Q_RETURN_ARG(bool, ok),
                                          Q_ARG(QVariantList, QVariantList({"Musical", 1}))));
    EXPECT_TRUE(ok);
    ASSERT_TRUE(s.setProperty("ListIndex", 1));
    EXPECT_EQ(s.property("Text").toString(), QStringLiteral("Musical"));
    QString campo;
    ASSERT_TRUE(QMetaObject::invokeMethod(&s, "GetField", Q_RETURN_ARG(QString, campo),
                                          Q_ARG(QString, QStringLiteral("1"))));
    EXPECT_EQ(campo, QStringLiteral("1"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&s, "Clear"));
    EXPECT_EQ(s.property("ListCount").toInt(), 0);
}

namespace {

// A host window: a field before the combo and three after it, in tab order.
class Janela : public ::testing::Test
{
protected:
    void SetUp() override
    {
        janela.resize(420, 120);
        antes = new QLineEdit(&janela);
        antes->setGeometry(10, 10, 80, 22);
        s = new Controle(&janela);
        s->setGeometry(100, 10, 200, 30);
        // These fields are created after the control, so they follow it in Qt's default tab order,
        // which the Enter cases rely on.
        for (int i = 0; i < 3; ++i) {
            depois[i] = new QLineEdit(&janela);
            depois[i]->setObjectName(QStringLiteral("depois%1").arg(i + 1));
            depois[i]->setGeometry(10 + 100 * i, 60, 80, 22);
        }
        // The window must be shown, exposed and active for focus changes and key clicks to reach
        // its widgets.
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
        janela.activateWindow();
        QApplication::setActiveWindow(&janela);
    }
    void TearDown() override
    {
        // Both elements' lists are closed whatever Style was in use, so no popup stays open after
        // the case.
        for (ElementoCombo* e : {s->dcCombo(0), s->dcCombo(1)})
            e->hidePopup();
    }

    // The user picks a row (1-based) in the open list with the keyboard.
    void escolher(int linha)
    {
        // elementoEmUso follows Style, so the choice goes to the element being shown.
        ElementoCombo* e = s->elementoEmUso();
        e->showPopup();
        ASSERT_TRUE(e->listaVisivel());
        QAbstractItemView* v = e->view();
        // Rows are 1-based for callers and 0-based in the model; the index uses the element's
        // model column, the one its list displays.
        v->setCurrentIndex(v->model()->index(linha - 1, e->modelColumn()));
        // Return in the open view commits the current row as the user's choice, and the list must
        // close.
        QTest::keyClick(v, Qt::Key_Return);
        ASSERT_FALSE(e->listaVisivel());
    }

    QWidget janela;
    QLineEdit* antes;
    Controle* s;
    QLineEdit* depois[3];
};

} // namespace

TEST_F(Janela, ClickAdiadoChegaUmaVezJaNaLinhaEscolhida)
{
    preencherTipos(*s);
    QStringList lido;
    QObject::connect(s, &Controle::Click, s, [&] {
        lido << QStringLiteral("%1 %2 %3")
                    .arg(s->Text())
                    .arg(s->ListIndex())
                    .arg(s->GetField(QStringLiteral("1")));
    });
    QSignalSpy before(s, &Controle::BeforeClick);
    QSignalSpy click(s, &Controle::Click);
    // BeforeClick fires during the choice with lastRow 0, since no row was chosen before; Click
    // waits on a timer, yet Text already holds the chosen row.
    escolher(2);
    EXPECT_EQ(before.count(), 1);
    EXPECT_EQ(before.at(0).at(0).toInt(), 0);
    EXPECT_EQ(click.count(), 0) << "Click waits for its timer";
    EXPECT_EQ(s->Text(), QStringLiteral("Musical"));
    // Click must arrive within a second, and a further 60 ms wait must see no second Click.
    ASSERT_TRUE(click.wait(1000));
    EXPECT_FALSE(click.wait(60));
    EXPECT_EQ(click.count(), 1);
    // Inside Click the handler sees the chosen row: text "Musical", ListIndex 2, column 1 value 1.
    EXPECT_EQ(lido, QStringList{QStringLiteral("Musical 2 1")});
    EXPECT_FALSE(s->lista().ocupado());
}

TEST_F(Janela, BeforeClickCanceladoNaPrimeiraEscolhaENumaPosterior)
{
    preencherTipos(*s);
    // The handler copies resposta into *cancel, and any non-zero answer, -1 or 1 below, refuses
    // the choice.
    short resposta = 0;
    QList<int> lastRows;
    QObject::connect(s, &Controle::BeforeClick, s, [&](int lastRow, short* cancel) {
        lastRows << lastRow;
        *cancel = resposta;
    });
    QSignalSpy click(s, &Controle::Click);
    QSignalSpy change(s, qOverload<>(&Controle::Change));

    resposta = -1;
    escolher(3);
    // After the refused first choice the text stays empty and ListIndex reads 1, as it does with
    // no text shown.
    EXPECT_EQ(s->Text(), QString());
    EXPECT_EQ(s->ListIndex(), 1);
    EXPECT_EQ(change.count(), 0) << "the box never showed the refused row";

    resposta = 0;
    escolher(2);
    ASSERT_TRUE(click.wait(1000));
    EXPECT_EQ(change.count(), 1);

    resposta = 1;
    // Refusing while "Musical" is shown keeps it, and the list's own current index goes back to
    // that row, 1 counted from 0.
    escolher(1);
    EXPECT_EQ(s->Text(), QStringLiteral("Musical"));
    EXPECT_EQ(s->ListIndex(), 2);
    EXPECT_EQ(s->dcCombo(0)->currentIndex(), 1) << "the list stands on the kept row too";
    EXPECT_FALSE(click.wait(60));
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(change.count(), 1);
    // lastRow is the row held before each choice: 0 twice, since the refused choice left none,
    // then 2.
    EXPECT_EQ(lastRows, (QList<int>{0, 0, 2}));
}

TEST_F(Janela, EscolherOSegundoDeDoisNomesIguaisAbreOSegundo)
{
    s->setShowColumn(QStringLiteral("0"));
    s->AddItem(QStringLiteral("Servidor"), QStringLiteral("Data Source=a.ozw"));
    s->AddItem(QStringLiteral("Servidor"), QStringLiteral("Data Source=b.ozw"));
    QSignalSpy click(s, &Controle::Click);
    // The choice follows the row's position, not its text, so the second "Servidor" gives b.ozw.
    escolher(2);
    ASSERT_TRUE(click.wait(1000));
    EXPECT_EQ(s->GetField(QStringLiteral("0")), QStringLiteral("Servidor"));
    EXPECT_EQ(s->GetField(QStringLiteral("1")), QStringLiteral("Data Source=b.ozw"));
    EXPECT_EQ(s->ListIndex(), 2);
}

TEST_F(Janela, EnterLevaOFocoAdiante)
{
    preencherTipos(*s);
    // With SendTab true, focus moves on: with Style 0 to the first field after the control, with
    // Style 1 to the second, or to the third when the action button shows. With SendTab false,
    // focus stays on the element.
    const struct
    {
        int style;
        bool acao;
        bool sendTab;
        int destino; // -1: stays on the element; else index into depois
    } casos[] = {
        {0, false, true, 0}, {0, true, true, 0}, {0, false, false, -1},
        {1, false, true, 1}, {1, true, true, 2},
    };
    for (const auto& c : casos) {
        s->setStyle(c.style);
        s->setShowActionButton(c.acao);
        bool enviar = c.sendTab;
        // Each case connects its own EnterPress handler, which writes *SendTab, and disconnects it
        // at the end, so handlers from earlier cases do not answer.
        const auto ligacao = QObject::connect(s, &Controle::EnterPress, s,
                                              [&enviar](bool* SendTab) { *SendTab = enviar; });
        // Focus starts on the shown element, where Return raises EnterPress.
        s->elementoEmUso()->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), s->elementoEmUso());
        QTest::keyClick(s->elementoEmUso(), Qt::Key_Return);
        QWidget* esperado =
            c.destino < 0 ? static_cast<QWidget*>(s->elementoEmUso()) : depois[c.destino];
        EXPECT_EQ(QApplication::focusWidget(), esperado)
            << "style " << c.style << " action " << c.acao << " sendTab " << c.sendTab << " at "
            << QApplication::focusWidget()->objectName().toStdString();
        QObject::disconnect(ligacao);
    }
}

TEST_F(Janela, SetaAbreEFechaALista)
{
    preencherTipos(*s);
    ElementoCombo* e = s->dcCombo(0);
    // A click on the arrow opens element 0's list and records that the arrow opened it; focus goes
    // to the element or to its list view.
    QTest::mouseClick(s->cmdSeta(), Qt::LeftButton);
    EXPECT_TRUE(e->listaVisivel());
    EXPECT_TRUE(s->setaAbriuLista());
    EXPECT_EQ(QApplication::focusWidget() == e || e->view()->hasFocus(), true);

    // Escape closes the list; the arrow then opens it again on its first click.
    QTest::keyClick(e->view(), Qt::Key_Escape);
    EXPECT_FALSE(e->listaVisivel());
    EXPECT_FALSE(s->setaAbriuLista());
    QTest::mouseClick(s->cmdSeta(), Qt::LeftButton);
    EXPECT_TRUE(e->listaVisivel());

    // A click on the arrow while the list is open closes it and does not reopen it.
    QTest::mouseClick(s->cmdSeta(), Qt::LeftButton);
    EXPECT_FALSE(e->listaVisivel());
    // Closing the list with a second click also clears the flag, so the next click opens it again.
    EXPECT_FALSE(s->setaAbriuLista());
    QTest::mouseClick(s->cmdSeta(), Qt::LeftButton);
    EXPECT_TRUE(e->listaVisivel());
}

TEST_F(Janela, ShowListAbreDepoisDoAtraso)
{
    preencherTipos(*s);
    // Pairs of requested delay and resulting interval: requests below 7 become 7 and larger ones
    // are kept, so 0 and 6 give 7 while 130 gives 130.
    const std::pair<short, int> atrasos[] = {{130, 130}, {0, 7}, {6, 7}, {7, 7}, {500, 500}};
    for (auto [pedido, intervalo] : atrasos) {
        s->ShowList(pedido);
        EXPECT_EQ(s->intervaloShowList(), intervalo) << pedido;
    }
    // Even with 0 the list does not open at once, only after the timer has run, and it then counts
    // as opened by the arrow.
    s->ShowList(0);
    EXPECT_FALSE(s->dcCombo(0)->listaVisivel());
    EXPECT_TRUE(QTest::qWaitFor([&] { return s->dcCombo(0)->listaVisivel(); }, 1000));
    EXPECT_TRUE(s->setaAbriuLista());
    s->ShowList(0); // an open list stays open
    QTest::qWait(30);
    EXPECT_TRUE(s->dcCombo(0)->listaVisivel());
}

TEST_F(Janela, AcaoLevantaButtonClick)
{
    s->setShowActionButton(true);
    QSignalSpy botao(s, &Controle::ButtonClick);
    // One click on the shown action button raises exactly one ButtonClick.
    QTest::mouseClick(s->cmdAcao(), Qt::LeftButton);
    EXPECT_EQ(botao.count(), 1);
}

TEST(SelvanoPartes, EnabledValeParaTodasAsPartes)
{
    Controle s;
    // SetEnabledAll reaches all four parts, including element 1 and the action button, which are
    // hidden.
    s.SetEnabledAll(false);
    EXPECT_FALSE(s.Enabled());
    for (QWidget* w : {static_cast<QWidget*>(s.dcCombo(0)), static_cast<QWidget*>(s.dcCombo(1)),
                       static_cast<QWidget*>(s.cmdSeta()), static_cast<QWidget*>(s.cmdAcao())})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Setting the Enabled property enables the control again, as cmdSeta's own Enabled shows.
    s.setProperty("Enabled", true);
    EXPECT_TRUE(s.Enabled());
    EXPECT_TRUE(s.cmdSeta()->Enabled());
}

TEST(SelvanoPartes, StyleMostraOElementoEEscolhido)
{
    Controle s;
    s.AddItem(QStringLiteral("a"));
    s.setListIndex(1);
    QSignalSpy aviso(&s, &Controle::PropertyChanged);
    s.setMatchEntry(0); // element 0 only
    // Switching Style announces "Style" once through PropertyChanged and swaps the visible
    // element; MatchEntry now reads element 1's value, still 1.
    s.setStyle(1);
    EXPECT_EQ(aviso.count(), 1);
    EXPECT_EQ(aviso.at(0).at(0).toString(), QStringLiteral("Style"));
    EXPECT_TRUE(s.dcCombo(1)->isVisibleTo(&s));
    EXPECT_FALSE(s.dcCombo(0)->isVisibleTo(&s));
    EXPECT_EQ(s.MatchEntry(), 1);
    EXPECT_EQ(s.Text(), QString()) << "element 1 has neither the text nor the rows";
    EXPECT_EQ(s.dcCombo(1)->count(), 0);
    // Back on Style 0, element 0 still has its MatchEntry of 0, its row and its text.
    s.setStyle(0);
    EXPECT_EQ(s.MatchEntry(), 0);
    EXPECT_EQ(s.Text(), QStringLiteral("a"));
}

TEST(SelvanoLayout, PartesEmTwips)
{
    struct Caso
    {
        double largura;
        bool acao;
        double elemento, seta, acaoEsquerda;
    };
    // Widths are in twips. With the action button, the element takes the width minus 270, the
    // 270-twip arrow sits at the element's right end, and the button starts 290 from the right,
    // overlapping the element by 20. For 3000: element 2730, arrow at 2730 - 270 = 2460, action at
    // 3000 - 290 = 2710.
    const Caso casos[] = {
        {3000, true, 2730, 2460, 2710},
        {3000, false, 3000, 2730, 0},
        {1500, true, 1230, 960, 1210},
    };
    for (const Caso& c : casos) {
        const LayoutSelvano l = LayoutSelvano::calcular(c.largura, c.acao);
        EXPECT_EQ(l.elemento, QRectF(0, 0, c.elemento, 320));
        EXPECT_EQ(l.seta, QRectF(c.seta, 0, 270, 320));
        if (c.acao) {
            EXPECT_EQ(l.acao, QRectF(c.acaoEsquerda, 0, 270, 320));
        }
    }

    Controle s;
    s.setShowActionButton(true);
    s.resize(200, 50); // 3000 twips wide; the height stays
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
    // At 15 twips per pixel, 320 twips come to 21.33 pixels, shown as 21; 2730, 2460, 270 and 2710
    // twips give 182, 164, 18 and 180.67, rounded to 181.
    EXPECT_EQ(s.height(), 21);
    EXPECT_EQ(s.layoutTwips().elemento.width(), 2730);
    EXPECT_EQ(s.dcCombo(0)->geometry(), QRect(0, 0, 182, 21));
    EXPECT_EQ(s.cmdSeta()->geometry(), QRect(164, 0, 18, 21));
    EXPECT_EQ(s.cmdAcao()->geometry(), QRect(181, 0, 18, 21));
    EXPECT_TRUE(s.cmdAcao()->isVisibleTo(&s));
    // Hiding the action button hands its width back to the element, which becomes 200 pixels wide.
    s.setShowActionButton(false);
    EXPECT_FALSE(s.cmdAcao()->isVisibleTo(&s));
    EXPECT_EQ(s.dcCombo(0)->geometry(), QRect(0, 0, 200, 21));
}

TEST(SelvanoPersistencia, NovoGuardaSoShowColumnEGridHeight)
{
    Controle s;
    Com::PropertyBag bag;
    s.WriteProperties(bag);
    // A new control writes just two keys, and the failure message lists the keys that were
    // written.
    EXPECT_EQ(bag.chaves().size(), 2) << bag.chaves().join(',').toStdString();
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("showcolumn")).toString(), QStringLiteral("0"));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("gridheight")).toInt(), -1);
}

TEST(SelvanoPersistencia, LerEGravarVoltamIguais)
{
    Com::PropertyBag dos;
    dos.WriteProperty(QStringLiteral("showcolumn"), QStringLiteral("0"));
    dos.WriteProperty(QStringLiteral("gridheight"), -1);
    Controle s;
    s.ReadProperties(dos);
    EXPECT_EQ(s.ShowColumn(), QStringLiteral("0"));
    EXPECT_EQ(s.GridHeight(), -1);
    // Keys missing from the bag are read as defaults.
    EXPECT_EQ(s.Style(), 0);
    EXPECT_TRUE(s.Enabled());
    EXPECT_EQ(s.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(s.ForeColor(), 0x80000008u);
    EXPECT_EQ(s.MatchEntry(), 1);
    EXPECT_TRUE(s.RaiseBeforeClick());
    EXPECT_TRUE(s.RaiseClick());
    EXPECT_FALSE(s.AutoSelect());

    // GridHeight 0 survives the round trip as a value distinct from the default -1.
    s.setGridHeight(0);
    EXPECT_EQ(s.GridHeight(), 0);
    s.setStyle(1);
    s.setShowActionButton(true);
    s.setLocked(true);
    s.setGuidColumn(QStringLiteral("tbl.ID"));
    s.setBackColor(0x00FF00);
    s.setRaiseClick(false);
    Com::PropertyBag bag;
    s.WriteProperties(bag);
    Controle lido;
    lido.ReadProperties(bag);
    EXPECT_EQ(lido.Style(), 1);
    EXPECT_TRUE(lido.ShowActionButton());
    EXPECT_TRUE(lido.Locked());
    // GuidColumn, set as "tbl.ID", reads back as "ID" after the round trip.
    EXPECT_EQ(lido.GuidColumn(), QStringLiteral("ID"));
    EXPECT_EQ(lido.BackColor(), 0x00FF00u);
    EXPECT_FALSE(lido.RaiseClick());
    EXPECT_EQ(lido.GridHeight(), 0);
}
