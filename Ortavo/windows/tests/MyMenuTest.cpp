/*
 * Tests for MyMenu, a widget that sits on a host window as a narrow bar and widens into a tree of
 * menu entries, and for IconesMenu, which loads the tree's icons from a skin folder. Bancada
 * builds a host and menu at a fixed geometry with an empty temporary skin folder. entrar and sair
 * send pointer enter and leave events straight to a widget, and caixaDe finds where a row's
 * checkbox is drawn. Most menus are filled from the collection Funcoes::fCriaMenu builds. The
 * tests cover property storage, opening and closing, the node tree, the Click signal, checkbox
 * spreading, icon loading and drawing, the bar picture and keyboard use.
 */
#include <Ortavo/windows/MyMenu.h>
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/windows/IconesMenu.h>

#include <Com/ErroCom.h>

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using Ortavo::IconesMenu;
using Ortavo::MenuItem;
using Ortavo::MenuItens;
using Ortavo::MyMenu;

namespace {

// A host window with a menu placed as the main window places it.
struct Bancada
{
    // Declared before host, so it is built first and destroyed last, after host and the menu it
    // owns. Each Bancada gets a new, empty folder.
    QTemporaryDir skin;
    QWidget host;
    // Owned by host through the Qt parent, so it is deleted with host and needs no delete here.
    MyMenu* menu;

    Bancada()
    {
        host.resize(672, 547);
        menu = new MyMenu(&host);
        menu->setPastaSkin(skin.path());
        // Keeps the menu's own width and sets a height of 400, which the geometry checks below
        // rely on, such as QRect(0, 0, 267, 400).
        menu->setGeometry(5, 45, menu->width(), 400);
    }
};

std::shared_ptr<MenuItens> menuPrincipal()
{
    // Returns a new collection on each call, so two calls give two collections with the same keys,
    // which the duplicate-key test needs.
    return Ortavo::Funcoes::fCriaMenu();
}

void entrar(QWidget* w)
{
    // Uses local position (3, 3) inside the widget. Because the event is sent directly, no real
    // pointer has to move, so this also works with no visible screen.
    QEnterEvent e(QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), w->mapToGlobal(QPointF(3, 3)));
    QApplication::sendEvent(w, &e);
}

void sair(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

QRect caixaDe(QTreeWidget* arvore, QTreeWidgetItem* no)
{
    // Builds the option the tree's item view would build to paint a row with a check indicator,
    // text and icon. subElementRect then returns the spot where the box is drawn, and a click
    // there ticks the entry instead of choosing it.
    QStyleOptionViewItem opcao;
    opcao.initFrom(arvore->viewport());
    opcao.rect = arvore->visualItemRect(no);
    opcao.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay |
                     QStyleOptionViewItem::HasDecoration;
    opcao.decorationSize = arvore->iconSize();
    opcao.text = no->text(0);
    return arvore->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcao, arvore);
}

} // namespace

TEST(MyMenu, PropertiesStartAtTheirDefaultsAndRoundTripThroughTheBag)
{
    MyMenu menu;
    EXPECT_EQ(menu.MENU_WIDTH_OPEN(), 2000);
    EXPECT_FALSE(menu.CheckBox());
    EXPECT_FALSE(menu.AlwaysOpen());
    EXPECT_EQ(menu.BackColor(), 0xC6C6B3u);
    EXPECT_EQ(menu.ForeColor(), 0u);

    Com::PropertyBag bag;
    menu.WriteProperties(bag);
    // Writing the defaults leaves the bag empty.
    EXPECT_TRUE(bag.vazio()); // defaults are not stored

    menu.setMENU_WIDTH_OPEN(4000);
    menu.setAlwaysOpen(true);
    menu.setCheckBox(true);
    menu.setBackColor(0x00FF00);
    menu.setForeColor(0x0000FF);
    // Writes the changed values into the same bag, which a second menu then reads back.
    menu.WriteProperties(bag);
    MyMenu outro;
    outro.ReadProperties(bag);
    EXPECT_EQ(outro.MENU_WIDTH_OPEN(), 4000);
    EXPECT_TRUE(outro.AlwaysOpen());
    EXPECT_TRUE(outro.CheckBox());
    EXPECT_EQ(outro.BackColor(), 0x00FF00u);
    EXPECT_EQ(outro.ForeColor(), 0x0000FFu);
    // BackColor also sets the tree's Base palette colour, so the new value shows on screen.
    EXPECT_EQ(outro.arvore()->palette().color(QPalette::Base), QColor(0, 0xFF, 0));
}

TEST(MyMenu, OpensToItsWidthAndClosesToTheBar)
{
    Bancada b;
    b.menu->setMENU_WIDTH_OPEN(4000);
    b.menu->f_AddMenu(menuPrincipal());
    b.host.show();

    EXPECT_FALSE(b.menu->aberto());
    // 180 twips at 15 twips per pixel is exactly 12 px.
    EXPECT_EQ(b.menu->width(), 12); // 180 twips
    EXPECT_TRUE(b.menu->barra()->isVisible());

    entrar(b.menu);
    EXPECT_TRUE(b.menu->aberto());
    // 4000 / 15 ≈ 266.7, which rounds to 267. The tree fills the whole open menu, and the bar is
    // hidden while the menu is open.
    EXPECT_EQ(b.menu->width(), 267); // 4000 twips
    EXPECT_EQ(b.menu->arvore()->geometry(), QRect(0, 0, 267, 400));
    EXPECT_FALSE(b.menu->barra()->isVisible());

    sair(b.menu);
    EXPECT_FALSE(b.menu->aberto());
    EXPECT_EQ(b.menu->width(), 12);
    EXPECT_EQ(b.menu->barra()->geometry(), QRect(0, 0, 12, 400));

    // The host's resize closes it, too.
    b.menu->fAbreMenu();
    // Resizing the menu, as the host's resize does, closes it.
    b.menu->resize(b.menu->width(), 380);
    EXPECT_FALSE(b.menu->aberto());

    // A press on its own surface closes it.
    b.menu->fAbreMenu();
    // The click at (1, 1) lands on the menu's own surface, not on the tree.
    QTest::mouseClick(b.menu, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_FALSE(b.menu->aberto());
}

TEST(MyMenu, AlwaysOpenNeverShrinksUnlessForced)
{
    Bancada b;
    b.menu->setAlwaysOpen(true);
    b.menu->f_AddMenu(menuPrincipal());
    b.host.show();
    // With AlwaysOpen set, the menu is open at the default 2000 twips once shown: 2000 / 15 ≈
    // 133.3, which rounds to 133.
    b.menu->resize(b.menu->width(), 300);
    EXPECT_TRUE(b.menu->aberto());
    EXPECT_EQ(b.menu->width(), 133); // 2000 twips
    sair(b.menu);
    // An unforced close is ignored while AlwaysOpen is set, and the tree keeps the height of 300
    // set above.
    b.menu->fFechaMenu(false);
    EXPECT_TRUE(b.menu->aberto());
    EXPECT_EQ(b.menu->arvore()->height(), 300);
    // Passing true forces the menu closed even with AlwaysOpen set.
    b.menu->fFechaMenu(true);
    EXPECT_FALSE(b.menu->aberto());
}

TEST(MyMenu, SwitchingAlwaysOpenOnOpensItAtOnce)
{
    Bancada b;
    b.menu->f_AddMenu(menuPrincipal());
    b.host.show();
    ASSERT_FALSE(b.menu->aberto());
    b.menu->setAlwaysOpen(true);
    EXPECT_TRUE(b.menu->aberto());
    EXPECT_EQ(b.menu->width(), 133);
    // Switching it off leaves it open until the pointer goes.
    b.menu->setAlwaysOpen(false);
    EXPECT_TRUE(b.menu->aberto());
    sair(b.menu);
    EXPECT_FALSE(b.menu->aberto());
}

TEST(MyMenu, FOpenPutsThePointerOnTheMenuAndOpensIt)
{
    Bancada b;
    b.menu->f_AddMenu(menuPrincipal());
    b.host.show();
    // Opens the menu without a faked enter event.
    b.menu->f_Open();
    EXPECT_TRUE(b.menu->aberto());
}

TEST(MyMenu, FillsOneNodePerEntryUnderItsGroup)
{
    Bancada b;
    auto itens = menuPrincipal();
    b.menu->f_AddMenu(itens);
    auto& nos = b.menu->Nodes();
    // 17 is the number of entries fCriaMenu builds.
    EXPECT_EQ(nos.Count(), 17);
    QStringList chaves;
    for (const auto& m : *itens)
        chaves << m.key;
    // Nodes keep the order of the collection's entries.
    EXPECT_EQ(nos.chaves(), chaves);
    EXPECT_EQ(nos.Item("frmteclado")->parent(), nos.Item("exercicio"));
    // Top-level entries have no parent node.
    EXPECT_EQ(nos.Item("fShowAjuda")->parent(), nullptr);
    EXPECT_EQ(nos.Item("frmteclado")->text(0), QStringLiteral("Teclado"));

    // The collection given is the one kept and gets the default image keys, spacer aside.
    EXPECT_EQ(b.menu->itens(), itens.get());
    EXPECT_EQ(itens->Item("frmteclado").Image, QStringLiteral("img_treemenuimage"));
    EXPECT_EQ(itens->Item("frmteclado").SelectedImage, QStringLiteral("img_treemenuimagesel"));
    // "limpeza" is the spacer: it gets no image key and its node shows no icon.
    EXPECT_TRUE(itens->Item("limpeza").Image.isEmpty());
    EXPECT_TRUE(nos.Item("limpeza")->icon(0).isNull());
    EXPECT_FALSE(nos.Item("administracao")->icon(0).isNull());
}

TEST(MyMenu, RemovingANodeTakesItsSubtree)
{
    Bancada b;
    b.menu->f_AddMenu(menuPrincipal());
    auto& nos = b.menu->Nodes();
    // The whole subtree goes, five nodes, so 17 − 5 = 12 remain.
    nos.Remove("cadastros");
    for (const char* k :
         {"cadastros", "frmExercícios", "frmExerMusical", "frmCadJogos", "frmUsuários"})
        EXPECT_FALSE(nos.Exists(QString::fromUtf8(k))) << k;
    EXPECT_EQ(nos.Count(), 12);
    EXPECT_EQ(b.menu->arvore()->topLevelItemCount(), 5);
    // Removing a key that is missing, or an empty key, throws ErroCom.
    EXPECT_THROW(nos.Remove("cadastros"), Com::ErroCom);
    EXPECT_THROW(nos.Remove(""), Com::ErroCom);
}

TEST(MyMenu, RebuildAfterClearAndRefuseAKeyTwice)
{
    Bancada b;
    b.menu->f_AddMenu(menuPrincipal());
    try {
        // A second fill with the same keys must throw.
        b.menu->f_AddMenu(menuPrincipal());
        ADD_FAILURE() << "a key was added twice";
    } catch (const Com::ErroCom& e) {
        // The error number the menu must give for a repeated key.
        EXPECT_EQ(e.numero, 35602);
    }
    // The failed fill leaves the node count where the first fill put it.
    EXPECT_EQ(b.menu->Nodes().Count(), 17);

    // fClear empties the nodes, so the next fill can use any keys. The new collection then
    // replaces the one the menu keeps.
    b.menu->fClear();
    EXPECT_EQ(b.menu->Nodes().Count(), 0);
    auto outro = std::make_shared<MenuItens>();
    MenuItem m;
    m.key = "x";
    m.Descricao = "X";
    outro->Add(m);
    b.menu->f_AddMenu(outro);
    EXPECT_EQ(b.menu->Nodes().chaves(), QStringList{"x"});
    EXPECT_EQ(b.menu->itens(), outro.get());
}

TEST(MyMenu, AnImageKeyTheIconsLackRaises)
{
    Bancada b;
    auto itens = std::make_shared<MenuItens>();
    MenuItem m;
    m.key = "a";
    m.Image = "img_treemenunaoexiste";
    itens->Add(m);
    // The skin folder is empty, so only the two default icons exist, and an image key outside them
    // throws.
    EXPECT_THROW(b.menu->f_AddMenu(itens), Com::ErroCom);
}

TEST(MyMenu, ClickHandsOverTheEntryOfTheKeptCollection)
{
    Bancada b;
    b.menu->f_AddMenu(menuPrincipal());
    b.host.show();
    b.menu->fAbreMenu();
    QSignalSpy cliques(b.menu, &MyMenu::Click);
    QTreeWidget* arvore = b.menu->arvore();

    QTreeWidgetItem* no = b.menu->Nodes().Item("frmDuzurirereda");
    // Clicks the middle of the row inside the viewport, where the tree takes mouse input.
    QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, arvore->visualItemRect(no).center());
    ASSERT_EQ(cliques.size(), 1);
    // The signal carries the chosen MenuItem in a QVariant.
    auto item = cliques.at(0).at(0).value<MenuItem>();
    EXPECT_EQ(item.key, QStringLiteral("frmDuzurirereda"));
    EXPECT_EQ(item.TypeMenu, 0);

    // Enter on the current entry chooses it, too.
    arvore->setCurrentItem(b.menu->Nodes().Item("fShowAjuda"));
    // Return on the current row emits Click just as a mouse click does.
    QTest::keyClick(arvore, Qt::Key_Return);
    ASSERT_EQ(cliques.size(), 2);
    EXPECT_EQ(cliques.at(1).at(0).value<MenuItem>().key, QStringLiteral("fShowAjuda"));
}

TEST(MyMenu, TickingAGroupSetsItsEntriesAndAnEntryAlwaysTicksItsGroup)
{
    Bancada b;
    b.menu->setCheckBox(true);
    b.menu->f_AddMenu(menuPrincipal());
    auto& nos = b.menu->Nodes();
    for (const QString& k : nos.chaves())
        EXPECT_FALSE(nos.Checked(k)) << k.toStdString();

    // The user's ticks reach the tree as item changes.
    nos.Item("cadastros")->setCheckState(0, Qt::Checked);
    for (const char* k : {"frmExercícios", "frmExerMusical", "frmCadJogos", "frmUsuários"})
        EXPECT_TRUE(nos.Checked(QString::fromUtf8(k))) << k;
    // Other groups and their entries stay unticked.
    EXPECT_FALSE(nos.Checked("exercicio"));
    EXPECT_FALSE(nos.Checked("frmteclado"));

    nos.Item("frmUsuários")->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(nos.Checked("cadastros")); // clearing one entry leaves its group ticked
    EXPECT_TRUE(nos.Checked("frmCadJogos"));

    nos.Item("cadastros")->setCheckState(0, Qt::Unchecked);
    for (const char* k : {"cadastros", "frmExercícios", "frmExerMusical", "frmCadJogos"})
        EXPECT_FALSE(nos.Checked(QString::fromUtf8(k))) << k;

    // Ticking an entry ticks its group "exercicio", but that group tick does not spread down to
    // the group's other entries.
    nos.Item("frmteclado")->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(nos.Checked("exercicio"));
    EXPECT_FALSE(nos.Checked("frmJogos")); // ticking the group here goes no further down

    // Ticks set in code do not spread.
    nos.setChecked("administracao", true);
    EXPECT_FALSE(nos.Checked("frmConfig"));
}

TEST(MyMenu, InCheckBoxModeTheBoxTicksAndTheTextChooses)
{
    Bancada b;
    b.menu->setCheckBox(true);
    b.menu->f_AddMenu(menuPrincipal());
    b.host.show();
    b.menu->fAbreMenu();
    QSignalSpy cliques(b.menu, &MyMenu::Click);
    QTreeWidget* arvore = b.menu->arvore();
    QTreeWidgetItem* no = b.menu->Nodes().Item("frmConfig");

    // A click on the box's centre ticks the entry and its group and emits no Click.
    QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, caixaDe(arvore, no).center());
    EXPECT_TRUE(b.menu->Nodes().Checked("frmConfig"));
    EXPECT_TRUE(b.menu->Nodes().Checked("administracao"));
    EXPECT_EQ(cliques.size(), 0);

    const QRect linha = arvore->visualItemRect(no);
    // Five pixels in from the row's right edge lands on the text, well past the box, so the click
    // chooses the entry instead.
    QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {},
                      QPoint(linha.right() - 5, linha.center().y()));
    ASSERT_EQ(cliques.size(), 1);
    EXPECT_EQ(cliques.at(0).at(0).value<MenuItem>().key, QStringLiteral("frmConfig"));
    // Choosing an entry leaves its tick as it was.
    EXPECT_TRUE(b.menu->Nodes().Checked("frmConfig"));
}

TEST(MyMenu, CheckBoxesComeAndGoWithTheProperty)
{
    Bancada b;
    b.menu->f_AddMenu(menuPrincipal());
    QTreeWidgetItem* no = b.menu->Nodes().Item("frmConfig");
    // With CheckBox off, a node holds no check-state data at all, so no box is drawn.
    EXPECT_FALSE(no->data(0, Qt::CheckStateRole).isValid());
    b.menu->setCheckBox(true);
    EXPECT_TRUE(no->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(no->checkState(0), Qt::Unchecked);
    b.menu->setCheckBox(false);
    // Turning CheckBox off removes the check-state data instead of leaving it set to Unchecked.
    EXPECT_FALSE(no->data(0, Qt::CheckStateRole).isValid());
}

TEST(IconesMenu, AnEmptySkinFolderReceivesTheTwoDefaults)
{
    QTemporaryDir skin;
    const auto icones = IconesMenu::carregar(skin.path());
    EXPECT_TRUE(QFile::exists(skin.filePath("img_treemenuimage.ico")));
    EXPECT_TRUE(QFile::exists(skin.filePath("img_treemenuimagesel.ico")));
    // An empty folder yields exactly the two defaults.
    EXPECT_EQ(icones.keys().size(), 2);
    EXPECT_FALSE(icones.value("img_treemenuimage").isNull());
    EXPECT_FALSE(icones.value("img_treemenuimagesel").isNull());
    // What was written reads back as the picture painted.
    QImage escrito(skin.filePath("img_treemenuimagesel.ico"));
    EXPECT_EQ(escrito.size(), QSize(16, 16));
    // The centre pixel of the written file matches a default drawn fresh at 16 px.
    EXPECT_EQ(escrito.convertToFormat(QImage::Format_ARGB32).pixel(8, 8),
              IconesMenu::desenharPadrao(true).convertToFormat(QImage::Format_ARGB32).pixel(8, 8));
}

TEST(IconesMenu, AFolderThatCannotTakeTheDefaultsStillGetsThemInMemory)
{
    QTemporaryDir base;
    // Read-only by its mode (root writes anyway), and folders no one can write into: one
    // beneath a plain file, one that is not there, and the kernel's read-only /proc.
    const QString soLeitura = base.filePath("skin");
    QDir().mkpath(soLeitura);
    // Owner may read and enter the folder but not write to it.
    QFile::setPermissions(soLeitura, QFile::ReadOwner | QFile::ExeOwner);
    QFile arquivo(base.filePath("arquivo"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    for (const QString& pasta : {soLeitura, base.filePath("arquivo/skin"),
                                 base.filePath("naoexiste"), QStringLiteral("/proc")}) {
        SCOPED_TRACE(pasta.toStdString());
        const auto icones = IconesMenu::carregar(pasta);
        EXPECT_FALSE(icones.value("img_treemenuimage").isNull());
        EXPECT_FALSE(icones.value("img_treemenuimagesel").isNull());
    }
    // Nothing was created under the plain file.
    EXPECT_FALSE(QFile::exists(base.filePath("arquivo/skin/img_treemenuimage.ico")));
    // Gives back write permission so QTemporaryDir can delete the folder when base goes out of
    // scope.
    QFile::setPermissions(soLeitura, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(IconesMenu, TheSkinsOwnIconsComeByFileNameAndBadFilesAreSkipped)
{
    QTemporaryDir skin;
    QImage vermelho(16, 16, QImage::Format_ARGB32);
    vermelho.fill(Qt::red);
    ASSERT_TRUE(vermelho.save(skin.filePath("img_treemenuimage.ico"), "ico"));
    // The mixed-case name and extension still load, under the lower-case key "img_treemenuextra".
    ASSERT_TRUE(vermelho.save(skin.filePath("IMG_TREEMENUExtra.ICO"), "ico"));
    QFile lixo(skin.filePath("img_treemenuquebrado.ico"));
    ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
    // Bytes that are no image, so the loader skips this file.
    lixo.write("not a picture");
    lixo.close();

    const auto icones = IconesMenu::carregar(skin.path());
    // A skin file with a default's name wins over the drawn default.
    EXPECT_EQ(icones.value("img_treemenuimage").pixmap(16).toImage().pixel(4, 4),
              QColor(Qt::red).rgb());
    EXPECT_TRUE(icones.contains("img_treemenuextra"));
    EXPECT_FALSE(icones.contains("img_treemenuquebrado"));
    // The selected default was not in the folder: it comes from memory, nothing is written.
    EXPECT_FALSE(icones.value("img_treemenuimagesel").isNull());
    EXPECT_FALSE(QFile::exists(skin.filePath("img_treemenuimagesel.ico")));
}

TEST(IconesMenu, TheDefaultsComeInSeveralSizesEachDrawnSharp)
{
    for (const bool sel : {false, true}) {
        SCOPED_TRACE(sel);
        // Called with no size, it draws at 16 px, the same size as the written file checked
        // earlier.
        const QImage um = IconesMenu::desenharPadrao(sel).convertToFormat(QImage::Format_ARGB32);
        const QImage dois =
            IconesMenu::desenharPadrao(sel, 32).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(dois.size(), QSize(32, 32));
        // The one-pixel outline of the key (column 1) is two pixels at twice the size, with
        // nothing blurred to either side.
        const QRgb borda = um.pixel(1, 8), fundo = um.pixel(2, 8);
        EXPECT_EQ(qAlpha(um.pixel(0, 8)), 0);
        EXPECT_EQ(qAlpha(borda), 255);
        EXPECT_NE(borda, fundo);
        // At double size, row 8 becomes rows 16 and 17, column 1 becomes columns 2 and 3, column 0
        // becomes 0 and 1, and column 2 starts at 4.
        for (const int y : {16, 17}) {
            EXPECT_EQ(qAlpha(dois.pixel(1, y)), 0);
            EXPECT_EQ(dois.pixel(2, y), borda);
            EXPECT_EQ(dois.pixel(3, y), borda);
            EXPECT_EQ(dois.pixel(4, y), fundo);
        }
    }

    QTemporaryDir skin;
    const auto icones = IconesMenu::carregar(skin.path());
    for (const QString& chave : {IconesMenu::kPadrao, IconesMenu::kPadraoSelecionado}) {
        SCOPED_TRACE(chave.toStdString());
        // A scaled screen gets the picture drawn at its size, not a blown-up small one.
        const QPixmap p = icones.value(chave).pixmap(QSize(16, 16), 2.0);
        EXPECT_EQ(p.size(), QSize(32, 32));
        EXPECT_EQ(p.devicePixelRatio(), 2);
        const bool sel = chave == IconesMenu::kPadraoSelecionado;
        const QImage esperado =
            IconesMenu::desenharPadrao(sel, 32).convertToFormat(QImage::Format_ARGB32);
        const QImage lido = p.toImage().convertToFormat(QImage::Format_ARGB32);
        int opacos = 0, diferentes = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (qAlpha(esperado.pixel(x, y)) == 255) {
                    ++opacos;
                    diferentes += lido.pixel(x, y) != esperado.pixel(x, y);
                }
        EXPECT_GT(opacos, 500);
        EXPECT_EQ(diferentes, 0);

        // The file written holds every size, the small one first.
        QImageReader leitor(skin.filePath(chave + ".ico"));
        // The file has one frame per size in ladosPadrao. Frames are read in that order, and each
        // centre pixel is compared with a default drawn at that size.
        ASSERT_EQ(leitor.imageCount(), IconesMenu::ladosPadrao().size());
        for (const int lado : IconesMenu::ladosPadrao()) {
            const QImage imagem = leitor.read().convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(imagem.size(), QSize(lado, lado));
            const QImage pintado =
                IconesMenu::desenharPadrao(sel, lado).convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(imagem.pixel(lado / 2, lado / 2), pintado.pixel(lado / 2, lado / 2));
            leitor.jumpToNextImage();
        }
    }
}

TEST(MyMenu, TheBarShowsTheSkinsPictureStretched)
{
    Bancada b;
    QImage barra(4, 50, QImage::Format_RGB32);
    barra.fill(QColor(10, 20, 200));
    // A 4 × 50 BMP named barra_menu.bmp placed in the skin folder.
    ASSERT_TRUE(barra.save(QDir(b.skin.path()).filePath("barra_menu.bmp"), "BMP"));
    b.host.show();
    const QPixmap p = b.menu->barra()->pixmap();
    ASSERT_FALSE(p.isNull());
    // The bar shows the picture stretched to its own 12 × 400.
    EXPECT_EQ(p.size(), QSize(12, 400));
}

TEST(MyMenu, TheKeyboardOpensChoosesAndClosesIt)
{
    Bancada b;
    // A button away from the menu, which takes focus first.
    auto* antes = new QPushButton(QStringLiteral("antes"), &b.host);
    antes->move(300, 300);
    b.menu->f_AddMenu(menuPrincipal());
    b.host.show();
    b.host.activateWindow();
    // Keyboard focus only moves inside an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b.host));
    antes->setFocus();
    QSignalSpy cliques(b.menu, &MyMenu::Click);

    // Tab moves focus from the button into the menu's tree, which opens the menu.
    QTest::keyClick(antes, Qt::Key_Tab);
    EXPECT_TRUE(b.menu->aberto());
    EXPECT_TRUE(b.menu->arvore()->hasFocus());

    b.menu->arvore()->setCurrentItem(b.menu->Nodes().Item("frmteclado"));
    QTest::keyClick(b.menu->arvore(), Qt::Key_Return);
    ASSERT_EQ(cliques.size(), 1);
    EXPECT_EQ(cliques.at(0).at(0).value<MenuItem>().key, QStringLiteral("frmteclado"));

    // Escape in the tree closes the menu.
    QTest::keyClick(b.menu->arvore(), Qt::Key_Escape);
    EXPECT_FALSE(b.menu->aberto());
}
