/*
 * Drives Marquel boxes through clicks, keys, property sets and property-bag round trips, and
 * checks the value each box ends with and the Click signals it raises. Click carries a pointer to
 * the new value, so a handler can read it and overwrite it. The Cliques helper records each value
 * it sees. Option boxes that share a group uncheck each other, and the tests pin down exactly
 * which boxes count as the same group. Further checks cover Enter with SendTab, what a fresh box
 * writes, round trips through Com::PropertyBag, and the error numbers that bad input raises.
 */
#include <Com/ErroCom.h>
#include <Marquel/Marquel.h>

#include <QApplication>
#include <QGroupBox>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using Caixa = Marquel::Marquel;
using Marquel::type_CheckBox;
using Marquel::type_OptionButton;

namespace {

// Every Click a box raises, with the value it carried.
struct Cliques
{
    QList<bool> valores;
    // contexto is the connection's context object, so the connection is dropped when a Cliques is
    // destroyed and the lambda never runs with a dead this.
    QObject contexto;
    explicit Cliques(Caixa* c)
    {
        QObject::connect(c, &Caixa::Click, &contexto, [this](bool* v) { valores << *v; });
    }
};

// The default type is option button; passing type_CheckBox gives a plain check box that still
// carries the group name.
Caixa* opcao(QWidget* pai, const QString& nome, const QString& grupo, int tipo = type_OptionButton)
{
    auto* c = new Caixa(pai);
    c->setObjectName(nome);
    c->setGroup(grupo);
    c->setCheckBoxType(tipo);
    return c;
}

// Returns the numero of a thrown Com::ErroCom, or 0 when f throws nothing; exceptions of any other
// type propagate.
int erroDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Com::ErroCom& e) {
        return e.numero;
    }
    return 0;
}

} // namespace

TEST(Marquel, OptionGroupUnchecksTheOthers)
{
    QWidget janela;
    Caixa* a = opcao(&janela, "optA", "G");
    Caixa* b = opcao(&janela, "optB", "G");
    Caixa* c = opcao(&janela, "optC", "G");
    a->setValue(true);
    Cliques ca(a), cb(b), cc(c);
    // Only the clicked box raises Click. Boxes a and c are unchecked through the group without a
    // Click of their own, as the empty lists below show.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(a->Value());
    EXPECT_TRUE(b->Value());
    EXPECT_FALSE(c->Value());
    EXPECT_EQ(cb.valores, QList<bool>({true}));
    EXPECT_TRUE(ca.valores.isEmpty());
    EXPECT_TRUE(cc.valores.isEmpty());
    // ClickHandlingEnabled is read through the class, not an instance, and must be on again once
    // the click has been handled.
    EXPECT_TRUE(Caixa::ClickHandlingEnabled());

    // A checked option box is unchecked by a click.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(b->Value());
    EXPECT_EQ(cb.valores, QList<bool>({true, false}));
}

TEST(Marquel, WhoTakesPartInAGroup)
{
    // For each box clicked on: the boxes that end up checked, out of a window where
    // every other box starts checked.
    struct Caso
    {
        const char* clicada;
        QStringList marcadas;
    };
    // The expected names follow the order of todas, because marcadas is built by walking it.
    // Clicking g1 unchecks g2 and aninhada, the other G option boxes, even though aninhada sits
    // inside a QGroupBox; caixa, a check box in G, stays checked. Clicking a box with no group,
    // the check box, or the box in group g unchecks nothing. In every case the clicked box starts
    // unchecked and ends checked.
    const Caso casos[] = {
        {"g1", {"g1", "semGrupo", "caixa", "h1", "aninhada2"}}, // g2 and aninhada (group G) go
        {"semGrupo", {"g1", "g2", "semGrupo", "caixa", "h1", "aninhada", "aninhada2"}},
        {"caixa", {"g1", "g2", "semGrupo", "caixa", "h1", "aninhada", "aninhada2"}},
        {"h1", {"g1", "g2", "semGrupo", "caixa", "h1", "aninhada", "aninhada2"}},
    };
    for (const Caso& caso : casos) {
        // A fresh window for each case, so no box or check state carries over from the case
        // before.
        QWidget janela;
        auto* moldura = new QGroupBox(&janela);
        QList<Caixa*> todas = {
            opcao(&janela, "g1", "G"),       opcao(&janela, "g2", "G"),
            opcao(&janela, "semGrupo", ""),  opcao(&janela, "caixa", "G", type_CheckBox),
            opcao(&janela, "h1", "g"), // groups compare case-sensitively
            opcao(moldura, "aninhada", "G"), opcao(moldura, "aninhada2", "H"),
        };
        Caixa* alvo = nullptr;
        for (Caixa* c : todas) {
            if (c->objectName() == QLatin1String(caso.clicada)) {
                alvo = c;
                continue;
            }
            // Checked without click handling, so no box unchecks another while we set up.
            const QSignalBlocker bloqueio(c);
            c->setCheckState(Qt::Checked);
        }
        ASSERT_TRUE(alvo);
        QTest::mouseClick(alvo, Qt::LeftButton, {}, QPoint(5, 5));
        QStringList marcadas;
        for (Caixa* c : todas)
            if (c->Value())
                marcadas << c->objectName();
        EXPECT_EQ(marcadas, caso.marcadas) << caso.clicada;
    }
}

TEST(Marquel, ControlArrayElementsNeverUncheckThemselves)
{
    QWidget janela;
    // Both boxes share one object name and differ only in Index. Setting a box must never uncheck
    // that same box, yet b's check must still uncheck a.
    Caixa* a = opcao(&janela, "optDedo", "G");
    Caixa* b = opcao(&janela, "optDedo", "G");
    a->setProperty("Index", 0);
    b->setProperty("Index", 1);
    a->setValue(true);
    EXPECT_TRUE(a->Value());
    b->setValue(true);
    EXPECT_TRUE(b->Value());
    EXPECT_FALSE(a->Value());
}

TEST(Marquel, HostSettingValue)
{
    QWidget janela;
    Caixa* a = opcao(&janela, "a", "G");
    Caixa* b = opcao(&janela, "b", "G");
    a->setValue(true);
    Cliques cb(b);
    b->setProperty("Value", true); // late-bound, as the program does
    // A change made through setProperty raises Click once and unchecks the rest of the group.
    EXPECT_EQ(cb.valores, QList<bool>({true}));
    EXPECT_FALSE(a->Value());
    b->setValue(true); // the same value: nothing
    EXPECT_EQ(cb.valores.size(), 1);
    EXPECT_TRUE(b->property("Value").toBool());
}

TEST(Marquel, GrayedReadsTrue)
{
    Caixa c;
    c.setCheckState(Qt::PartiallyChecked);
    // A partially checked box counts as checked for Value().
    EXPECT_TRUE(c.Value());
    // A click clears a grayed box.
    QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(c.checkState(), Qt::Unchecked);
}

TEST(Marquel, ClickHandlerDecidesTheValue)
{
    Caixa c;
    QList<bool> vistos;
    // The click raises Click with true; the handler writes false, the box raises Click again with
    // false, and vistos becomes {true, false}.
    QObject::connect(&c, &Caixa::Click, [&](bool* v) {
        vistos << *v;
        *v = false;
    });
    QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(c.Value());
    EXPECT_EQ(vistos, QList<bool>({true, false}));
}

TEST(Marquel, AHandlerThatKeepsFlippingStops)
{
    Caixa c;
    int chamadas = 0;
    // The handler inverts every value it receives. The box stops after two Click calls and ends
    // with true instead of looping.
    QObject::connect(&c, &Caixa::Click, [&](bool* v) {
        ++chamadas;
        *v = !*v;
    });
    QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(chamadas, 2);
    EXPECT_TRUE(c.Value());
    // Handling is back to normal afterwards.
    c.setValue(false);
    // The second change goes through the same two-call cycle: 2 + 2 = 4.
    EXPECT_EQ(chamadas, 4);
}

TEST(Marquel, EnterMovesOn)
{
    // Each case holds whether SendTab is on, whether the handler vetoes by writing false, how many
    // SendTab signals are expected, and whether focus reaches proxima. With SendTab off, no signal
    // is raised and focus stays put.
    const struct
    {
        bool sendTab, manter;
        int avisos;
        bool moveu;
    } casos[] = {{true, false, 1, true}, {true, true, 1, false}, {false, false, 0, false}};
    for (const auto& caso : casos) {
        QWidget janela;
        auto* c = new Caixa(&janela);
        auto* proxima = new Caixa(&janela);
        c->setSendTab(caso.sendTab);
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
        QApplication::setActiveWindow(&janela);
        c->setFocus();
        QList<bool> avisos;
        // QOverload selects the SendTab signal that takes bool*, because SendTab is also the name
        // of the getter.
        QObject::connect(c, QOverload<bool*>::of(&Caixa::SendTab), [&](bool* enviar) {
            avisos << *enviar;
            if (caso.manter)
                *enviar = false;
        });
        QTest::keyClick(c, Qt::Key_Return);
        EXPECT_EQ(avisos.size(), caso.avisos);
        EXPECT_EQ(proxima->hasFocus(), caso.moveu);
        EXPECT_FALSE(c->Value()); // Enter never ticks the box
    }
}

TEST(Marquel, FreshControlStoresNothing)
{
    Caixa c;
    Com::PropertyBag bag;
    c.WriteProperties(bag);
    // A box left at its defaults writes nothing to the bag; if any keys do appear, they are
    // printed. The getters below confirm those defaults: Verdana, 8, FaceBotao and SendTab on.
    EXPECT_TRUE(bag.vazio()) << bag.chaves().join(',').toStdString();
    EXPECT_EQ(c.FontName(), QStringLiteral("Verdana"));
    EXPECT_EQ(c.FontSize(), 8);
    EXPECT_EQ(c.BackColor(), Com::CorSistema::FaceBotao);
    EXPECT_TRUE(c.SendTab());
}

TEST(Marquel, RoundTripsThroughTheBag)
{
    struct Caso
    {
        const char* nome;
        std::function<void(Caixa&)> mudar;
        std::function<QVariant(const Caixa&)> ler;
        QVariant esperado;
    };
    // Each case changes one property on a fresh box, writes it to a bag, reads the bag into
    // another fresh box and compares. The type case packs two values, CheckBoxType() * 10 +
    // desenho().CheckType(), so 11 means both the box and its drawing object took type 1.
    const Caso casos[] = {
        {"value", [](Caixa& c) { c.setValue(true); },
         [](const Caixa& c) { return QVariant(c.Value()); }, true},
        {"enabled", [](Caixa& c) { c.setEnabled(false); },
         [](const Caixa& c) { return QVariant(c.Enabled()); }, false},
        {"caption", [](Caixa& c) { c.setCaption("&Ativo"); },
         [](const Caixa& c) { return QVariant(c.Caption()); }, QStringLiteral("&Ativo")},
        {"back colour", [](Caixa& c) { c.setBackColor(0x00FF00); },
         [](const Caixa& c) { return QVariant(c.BackColor()); }, 0x00FF00u},
        {"fore colour", [](Caixa& c) { c.setForeColor(Com::CorSistema::TextoJanela); },
         [](const Caixa& c) { return QVariant(c.ForeColor()); }, Com::CorSistema::TextoJanela},
        {"font size", [](Caixa& c) { c.setFontSize(12); },
         [](const Caixa& c) { return QVariant(int(c.FontSize())); }, 12},
        {"font name", [](Caixa& c) { c.setFontName("Tahoma"); },
         [](const Caixa& c) { return QVariant(c.FontName()); }, QStringLiteral("Tahoma")},
        {"bold", [](Caixa& c) { c.setFontBold(true); },
         [](const Caixa& c) { return QVariant(c.FontBold()); }, true},
        {"tag", [](Caixa& c) { c.setMyTag("42"); },
         [](const Caixa& c) { return QVariant(c.MyTag()); }, QStringLiteral("42")},
        {"type", [](Caixa& c) { c.setCheckBoxType(1); },
         [](const Caixa& c) { return QVariant(c.CheckBoxType() * 10 + c.desenho().CheckType()); },
         11},
        {"group", [](Caixa& c) { c.setGroup("G"); },
         [](const Caixa& c) { return QVariant(c.Group()); }, QStringLiteral("G")},
        {"send tab", [](Caixa& c) { c.setSendTab(false); },
         [](const Caixa& c) { return QVariant(c.SendTab()); }, false},
    };
    for (const Caso& caso : casos) {
        Caixa origem;
        caso.mudar(origem);
        Com::PropertyBag bag;
        origem.WriteProperties(bag);
        // A changed property must leave the bag non-empty, showing that each change is stored
        // rather than treated as a default.
        EXPECT_FALSE(bag.vazio()) << caso.nome;
        Caixa destino;
        destino.ReadProperties(bag);
        EXPECT_EQ(caso.ler(destino), caso.esperado) << caso.nome;
    }
}

TEST(Marquel, BagDetails)
{
    Caixa c;
    c.setFontSize(10);
    Com::PropertyBag bag;
    c.WriteProperties(bag);
    // FontSize is stored as a short, not an int.
    EXPECT_EQ(bag.ReadProperty("FontSize").typeId(), QMetaType::Short);
    EXPECT_EQ(bag.ReadProperty("FontSize").toInt(), 10);

    // Reading a value raises Click like any other change.
    Com::PropertyBag marcado;
    marcado.WriteProperty("Value", true);
    Caixa d;
    Cliques cliques(&d);
    // Reading Value true from the bag raises exactly one Click, carrying true.
    d.ReadProperties(marcado);
    EXPECT_EQ(cliques.valores, QList<bool>({true}));

    // Each of these values has the wrong kind for its key, and ReadProperties must throw ErroCom
    // number 13 for it. setFontSize(0) below throws number 380.
    const std::pair<const char*, QVariant> ruins[] = {{"Value", QStringLiteral("talvez")},
                                                      {"Font", 3},
                                                      {"FontSize", QStringLiteral("grande")},
                                                      {"BackColor", QStringLiteral("azul")}};
    for (const auto& [chave, valor] : ruins) {
        Com::PropertyBag b;
        b.WriteProperty(QString::fromLatin1(chave), valor);
        Caixa e;
        EXPECT_EQ(erroDe([&] { e.ReadProperties(b); }), 13) << chave;
    }
    EXPECT_EQ(erroDe([&] { c.setFontSize(0); }), 380);
}

TEST(Marquel, OnlyMyTagNotifies)
{
    Caixa c;
    QSignalSpy avisos(&c, &Caixa::PropertyChanged);
    c.setCaption("x");
    c.setValue(true);
    c.setGroup("G");
    c.setBackColor(1);
    // Changes to Caption, Value, Group and BackColor raise no PropertyChanged. Only MyTag does,
    // with its own name as the argument.
    EXPECT_EQ(avisos.count(), 0);
    c.setMyTag("t");
    ASSERT_EQ(avisos.count(), 1);
    EXPECT_EQ(avisos.at(0).at(0).toString(), QStringLiteral("MyTag"));
}
