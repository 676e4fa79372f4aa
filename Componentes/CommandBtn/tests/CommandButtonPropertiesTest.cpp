/*
 * Checks the CommandButton property model. It covers the values set on placement by InitProperties
 * and round trips through Com::PropertyBag with WriteProperties and ReadProperties. It also covers
 * which keys get stored, the defaults when a key is missing, the error numbers for bad bag values,
 * the setters that raise PropertyChanged, access keys derived from the caption, and setters that
 * wait for a repaint. Recipiente supplies the ambient fore colour and font. novo always calls
 * InitProperties, so a control starts from placement values before any bag is read.
 */
#include <Clavet/CommandButton.h>
#include <Com/ErroCom.h>

#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>

using Clavet::CommandButton;

namespace {

// Stands for the same colour as Recipiente's WindowText. Tests expect it where a bag lacks
// ForeColor or ForeHover.
constexpr Com::CorOle kAmbiente = 0x1E140A; // RGB(10, 20, 30)
constexpr Com::CorOle kVermelho = 0x0000FF;

// A container with a known fore colour and font, as the host's ambient properties.
struct Recipiente
{
    QWidget janela;
    // The palette and font set on the parent serve as the ambient values the buttons read.
    Recipiente()
    {
        QPalette p = janela.palette();
        p.setColor(QPalette::WindowText, QColor(10, 20, 30));
        janela.setPalette(p);
        janela.setFont(QFont(QStringLiteral("Arial"), 9));
    }
    // Each call adds another child; all of them are deleted with janela.
    CommandButton* novo(const QString& nome = QStringLiteral("cmdTeste"))
    {
        auto* b = new CommandButton(&janela);
        b->setObjectName(nome);
        b->InitProperties();
        return b;
    }
};

// Solid magenta; the tests only use the pixmap's size.
QPixmap figura(int w, int h)
{
    QPixmap p(w, h);
    p.fill(Qt::magenta);
    return p;
}

// Returns the number of a thrown Com::ErroCom, or 0 if f returns normally. Any other exception
// propagates.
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

// The placement caption comes from the object name. "CommandButton1" gives "Command1",
// "CommandButton12" gives "Command12", and "cmdOK" gives "Command", so only the trailing digits
// carry over.
TEST(CommandButtonProperties, NewControlGetsItsPlacementValues)
{
    Recipiente r;
    CommandButton* b = r.novo(QStringLiteral("CommandButton1"));
    EXPECT_EQ(b->Caption(), QStringLiteral("Command1"));
    EXPECT_EQ(b->CaptionPosX(), 3);
    EXPECT_EQ(b->CaptionPosY(), 3);
    EXPECT_EQ(b->AlignCaption(), 6);
    EXPECT_EQ(b->AlignPicture(), 6);
    EXPECT_TRUE(b->Enabled());
    EXPECT_EQ(b->FaceColor(), 0xFDFFFFu);
    EXPECT_EQ(b->FaceType(), 0);
    EXPECT_EQ(b->ForeColor(), Com::CorSistema::MolduraJanela);
    EXPECT_EQ(b->ForeHover(), 0u);
    EXPECT_EQ(b->Font().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(b->Font().pointSize(), 9);
    EXPECT_TRUE(b->Picture().isNull());
    EXPECT_TRUE(b->shortcut().isEmpty()); // placement derives no access key

    const std::pair<const char*, const char*> nomes[] = {
        {"cmdOK", "Command"}, {"CommandButton", "Command"}, {"CommandButton12", "Command12"}};
    for (const auto& [nome, legenda] : nomes)
        EXPECT_EQ(r.novo(QString::fromLatin1(nome))->Caption(), QString::fromLatin1(legenda))
            << nome;
}

TEST(CommandButtonProperties, RoundTripsThroughTheBag)
{
    // Each case changes a fresh control, writes it, reads the bag into another fresh control
    // and checks a property there.
    struct Caso
    {
        const char* nome;
        std::function<void(CommandButton&)> mudar;
        std::function<QVariant(const CommandButton&)> ler;
        QVariant esperado;
    };
    const QFont negrito = [] {
        QFont f(QStringLiteral("Verdana"), 14);
        f.setBold(true);
        return f;
    }();
    const Caso casos[] = {
        {"caption", [](CommandButton& b) { b.setCaption(QStringLiteral("&Salvar")); },
         [](const CommandButton& b) { return QVariant(b.Caption()); }, QStringLiteral("&Salvar")},
        {"caption kept on placement", [](CommandButton&) {},
         [](const CommandButton& b) { return QVariant(b.Caption()); }, QStringLiteral("Command1")},
        {"caption positions", [](CommandButton&) {},
         [](const CommandButton& b) { return QVariant(b.CaptionPosX() * 100 + b.CaptionPosY()); },
         303},
        {"align caption", [](CommandButton& b) { b.setAlignCaption(9); },
         [](const CommandButton& b) { return QVariant(b.AlignCaption()); }, 9},
        {"align picture", [](CommandButton& b) { b.setAlignPicture(0); },
         [](const CommandButton& b) { return QVariant(b.AlignPicture()); }, 0},
        {"disabled", [](CommandButton& b) { b.setEnabled(false); },
         [](const CommandButton& b) { return QVariant(!b.Enabled() && !b.isEnabled()); }, true},
        {"font", [negrito](CommandButton& b) { b.setFont(negrito); },
         [](const CommandButton& b) { return QVariant(b.Font()); }, negrito},
        {"fore colour", [](CommandButton& b) { b.setForeColor(kVermelho); },
         [](const CommandButton& b) { return QVariant(b.ForeColor()); }, kVermelho},
        {"system fore colour",
         [](CommandButton& b) { b.setForeColor(Com::CorSistema::TextoBotao); },
         [](const CommandButton& b) { return QVariant(b.ForeColor()); },
         Com::CorSistema::TextoBotao},
        {"hover colour", [](CommandButton& b) { b.setForeHover(0x00FF00); },
         [](const CommandButton& b) { return QVariant(b.ForeHover()); }, 0x00FF00u},
        {"face",
         [](CommandButton& b) {
             b.setFaceType(1);
             b.setFaceColor(0x123456);
         },
         [](const CommandButton& b) {
             // The type and colour are packed: type 1 times 0x1000000, plus 0x123456, gives
             // 0x1123456.
             return QVariant(b.FaceType() * 0x1000000 + int(b.FaceColor()));
         },
         0x1123456},
        {"picture", [](CommandButton& b) { b.setPicture(figura(16, 12)); },
         [](const CommandButton& b) { return QVariant(b.Picture().size()); }, QSize(16, 12)},
        {"custom picture place",
         [](CommandButton& b) {
             b.setPicture(figura(16, 12));
             // With AlignPicture 9, the positions set here are the ones that come back. With the
             // picture centred, they would not.
             b.setAlignPicture(9);
             b.setPicturePosX(20);
             b.setPicturePosY(4.5f);
         },
         [](const CommandButton& b) { return QVariant(QPointF(b.PicturePosX(), b.PicturePosY())); },
         QPointF(20, 4.5)},
    };
    for (const Caso& c : casos) {
        Recipiente r;
        CommandButton* origem = r.novo(QStringLiteral("CommandButton1"));
        c.mudar(*origem);
        Com::PropertyBag bag;
        origem->WriteProperties(bag);
        CommandButton* destino = r.novo(QStringLiteral("CommandButton1"));
        destino->ReadProperties(bag);
        EXPECT_EQ(c.ler(*destino), c.esperado) << c.nome;
    }
}

TEST(CommandButtonProperties, WhatAFreshControlStores)
{
    Recipiente r;
    CommandButton* b = r.novo(QStringLiteral("cmdOK"));
    // The hover colour is set to the ambient fore colour, which keeps it out of the bag.
    b->setForeHover(kAmbiente);
    Com::PropertyBag bag;
    b->WriteProperties(bag);
    // Positions 3 differ from the bag default 7, the fore colour is always stored, the caption
    // "Command" differs from the display name; everything else equals its default.
    QStringList chaves = bag.chaves();
    chaves.sort();
    EXPECT_EQ(chaves, QStringList({"Caption", "CaptionPosX", "CaptionPosY", "ForeColor",
                                   "PicturePosX", "PicturePosY"}));
    EXPECT_EQ(bag.ReadProperty("CaptionPosX").toInt(), 3);
    EXPECT_EQ(Com::CorOle(bag.ReadProperty("ForeColor").toLongLong()),
              Com::CorSistema::MolduraJanela);
    // The picture element is centred, so its place is what gets stored.
    EXPECT_FLOAT_EQ(bag.ReadProperty("PicturePosX").toFloat(), b->PicturePosX());
}

TEST(CommandButtonProperties, AsymmetricDefaults)
{
    Recipiente r;
    // A bag without keys: read defaults differ from placement values.
    CommandButton* vazio = r.novo(QStringLiteral("CommandButton1"));
    // An empty bag gives the name as the caption, 7 for both positions, and the ambient colour for
    // both ForeColor and ForeHover. These differ from the placement values.
    vazio->ReadProperties(Com::PropertyBag());
    EXPECT_EQ(vazio->Caption(), QStringLiteral("CommandButton1"));
    EXPECT_EQ(vazio->CaptionPosX(), 7);
    EXPECT_EQ(vazio->CaptionPosY(), 7);
    EXPECT_EQ(vazio->ForeColor(), kAmbiente);
    EXPECT_EQ(vazio->ForeHover(), kAmbiente);

    // A hover colour equal to the ambient fore colour is not stored and comes back as the
    // control's fore colour.
    CommandButton* b = r.novo();
    b->setForeColor(kVermelho);
    b->setForeHover(kAmbiente);
    Com::PropertyBag bag;
    b->WriteProperties(bag);
    EXPECT_FALSE(bag.contem("ForeHover"));
    CommandButton* lido = r.novo();
    lido->ReadProperties(bag);
    // ForeHover was left out of the bag, and it reads back as the control's own red fore colour,
    // not the ambient one.
    EXPECT_EQ(lido->ForeHover(), kVermelho);

    // Picture sizes are never stored: the picture's own size wins on reload.
    CommandButton* c = r.novo();
    c->setPicture(figura(16, 16));
    c->setPicWidth(100);
    EXPECT_FLOAT_EQ(c->PicWidth(), 100);
    Com::PropertyBag bagFigura;
    c->WriteProperties(bagFigura);
    EXPECT_FALSE(bagFigura.contem("PicWidth"));
    CommandButton* d = r.novo();
    d->ReadProperties(bagFigura);
    // PicWidth was set to 100 but not stored, so it reloads as 16, the picture's own width.
    EXPECT_FLOAT_EQ(d->PicWidth(), 16);

    // ...but a bag that holds them (written elsewhere) is applied.
    Com::PropertyBag externo;
    externo.WriteProperty("PicWidth", 40.0);
    CommandButton* e = r.novo();
    e->ReadProperties(externo);
    EXPECT_FLOAT_EQ(e->PicWidth(), 40);
}

TEST(CommandButtonProperties, PicturePositionReadsTheElementsPlace)
{
    Recipiente r;
    CommandButton* b = r.novo();
    b->resize(75, 23);
    b->setPicture(figura(16, 16));
    b->setPicturePosX(20);
    // The centred picture ignores the 20 that was set. With the same offsets as the resize test,
    // this is 29 + 1.2 across, with 75 - 16 halved to 29, and (23 - 16) / 2 rounded down to 3,
    // plus 0.5, down.
    EXPECT_NEAR(b->PicturePosX(), 30.2, 1e-4); // centred, not 20
    EXPECT_NEAR(b->PicturePosY(), 3.5, 1e-4);
    b->setAlignPicture(9);
    EXPECT_FLOAT_EQ(b->PicturePosX(), 20);
    // With custom alignment, X is the 20 set earlier and Y is the placement value 3.
    EXPECT_FLOAT_EQ(b->PicturePosY(), 3);
}

TEST(CommandButtonProperties, WrongBagValuesRaiseAndKeepEarlierSteps)
{
    Recipiente r;
    struct Caso
    {
        const char* chave;
        QVariant valor;
        int erro;
    };
    // Values of the wrong type give error 13, and an AlignCaption too large gives 6.
    const Caso casos[] = {{"CaptionPosX", QStringLiteral("abc"), 13},
                          {"Font", QStringLiteral("Verdana"), 13},
                          {"Picture", 42, 13},
                          {"ForeColor", QStringLiteral("vermelho"), 13},
                          {"AlignCaption", 1e12, 6}};
    for (const Caso& c : casos) {
        CommandButton* b = r.novo();
        Com::PropertyBag bag;
        bag.WriteProperty("CaptionPosY", 11);
        bag.WriteProperty(QString::fromLatin1(c.chave), c.valor);
        EXPECT_EQ(erroDe([&] { b->ReadProperties(bag); }), c.erro) << c.chave;
        // CaptionPosY is applied and stays applied even though a later key fails.
        EXPECT_EQ(b->CaptionPosY(), 11) << c.chave; // the first step stays applied
    }
}

TEST(CommandButtonProperties, OnlySomeSettersNotifyTheContainer)
{
    Recipiente r;
    CommandButton* b = r.novo();
    QSignalSpy avisos(b, &CommandButton::PropertyChanged);
    b->setFaceColor(0x00FF00);
    b->setFaceType(1);
    b->setAlignCaption(0);
    b->setAlignPicture(0);
    b->setCaptionPosX(1);
    b->setPicturePosX(1);
    b->setToolTipText(QStringLiteral("x"));
    // None of these seven setters raises PropertyChanged.
    EXPECT_EQ(avisos.count(), 0);
    b->setEnabled(false);
    b->setFont(QFont(QStringLiteral("Verdana"), 20));
    b->setCaption(QStringLiteral("A"));
    b->setForeColor(1);
    b->setForeHover(2);
    QStringList nomes;
    for (const auto& a : avisos)
        nomes << a.at(0).toString();
    // Each of the five raises one notice carrying the property's name, in call order.
    EXPECT_EQ(nomes, QStringList({"Enabled", "Font", "Caption", "ForeColor", "ForeHover"}));
}

TEST(CommandButtonProperties, LateBoundEnabledAndClickByName)
{
    // A host that knows the button only by member names (the data combo) sets Enabled and
    // listens to Click.
    Recipiente r;
    QObject* b = r.novo();
    int cliques = 0;
    // The string-based connect only succeeds if Click is registered in the meta-object under that
    // name.
    QObject::connect(b, SIGNAL(Click()), &r.janela, SLOT(update()));
    QObject::connect(static_cast<CommandButton*>(b), &CommandButton::Click, [&] { ++cliques; });
    // setProperty returns true only for a declared Q_PROPERTY, so Enabled is reachable by name.
    EXPECT_TRUE(b->setProperty("Enabled", false));
    EXPECT_FALSE(b->property("Enabled").toBool());
    EXPECT_FALSE(static_cast<QWidget*>(b)->isEnabled());
    EXPECT_TRUE(b->setProperty("Enabled", true));
    EXPECT_TRUE(static_cast<CommandButton*>(b)->Enabled());
    // Clicking through the QAbstractButton base raises the Click signal.
    static_cast<QAbstractButton*>(b)->click(); // the accessible "press" action
    EXPECT_EQ(cliques, 1);
    EXPECT_GE(b->metaObject()->indexOfSignal("LostFocus()"), 0);
}

TEST(CommandButtonProperties, CaptionDerivesTheAccessKey)
{
    Recipiente r;
    CommandButton* b = r.novo();
    const std::pair<const char*, const char*> casos[] = {
        {"&OK", "Alt+O"}, {"Tom && Jerry", ""}, {"Tom && Jerry &x", "Alt+X"}, {"Sair&", ""}};
    for (const auto& [legenda, atalho] : casos) {
        b->setCaption(QString::fromUtf8(legenda));
        EXPECT_EQ(b->shortcut(), QKeySequence(QString::fromLatin1(atalho))) << legenda;
        EXPECT_EQ(b->text(), QString::fromUtf8(legenda)); // what screen readers get
    }
    Com::PropertyBag bag;
    bag.WriteProperty("Caption", QStringLiteral("&Fechar"));
    // A caption read from a bag updates the shortcut just as setCaption does.
    b->ReadProperties(bag);
    EXPECT_EQ(b->shortcut(), QKeySequence(QStringLiteral("Alt+F")));
}

TEST(CommandButtonProperties, SomeSettersWaitForTheNextRepaint)
{
    Recipiente r;
    CommandButton* b = r.novo();
    b->setCaption(QStringLiteral("Texto"));
    b->setAlignCaption(9);
    const QImage antes = b->superficie();
    // The new position and hover colour leave the surface unchanged until something repaints it.
    b->setCaptionPosX(30);
    b->setForeHover(0x0000FF);
    EXPECT_EQ(b->superficie(), antes);
    // Setting the face colour to its current value still repaints, and the surface then shows the
    // pending changes.
    b->setFaceColor(b->FaceColor()); // any repaint
    EXPECT_NE(b->superficie(), antes);
}
