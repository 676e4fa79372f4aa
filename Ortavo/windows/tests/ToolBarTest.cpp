/*
 * Tests the ToolBar widget and how it locks the line edits of a form, alone or through a
 * CamposCadastro. Janela builds a bare window with the toolbar above two line edits, and showing
 * it puts the toolbar in browsing mode. The tests check the fields' text, lock and colour after
 * showing and after clicar(AcEditar). They also check the button set after a Ver_ property
 * changes, the caption label under the pointer, and the order of the signals a click emits.
 */
#include <Ortavo/windows/CamposCadastro.h>
#include <Ortavo/windows/ToolBar.h>

#include <Utilvar/DialogosRoteiro.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using Ortavo::CamposCadastro;
using Ortavo::ModeloToolBar;
using Ortavo::ToolBar;

namespace {

struct Janela
{
    // All widgets take w as parent, so they are destroyed with the Janela.
    Janela()
    {
        auto* l = new QVBoxLayout(&w);
        barra = new ToolBar(&w);
        campo = new QLineEdit(QStringLiteral("texto"), &w);
        fixo = new QLineEdit(QStringLiteral("7"), &w);
        l->addWidget(barra);
        l->addWidget(campo);
        l->addWidget(fixo);
    }
    QWidget w;
    ToolBar* barra;
    QLineEdit* campo;
    QLineEdit* fixo;
};

TEST(ToolBarWidget, ShowingStartsBrowsingWithEmptyLockedFields)
{
    Janela j;
    j.w.show();
    // With no CamposCadastro set, campo is expected to be emptied and made read-only on show.
    EXPECT_TRUE(j.campo->text().isEmpty());
    EXPECT_TRUE(j.campo->isReadOnly());
    EXPECT_TRUE(j.barra->botao(ModeloToolBar::AcNovo)->isEnabled());
    EXPECT_FALSE(j.barra->botao(ModeloToolBar::AcGravar)->isEnabled());
    // A locked field is expected to take this base colour.
    EXPECT_EQ(j.campo->palette().color(QPalette::Base), QColor(179, 198, 198));
}

TEST(ToolBarWidget, RegisteredFieldsAloneAreClearedAndLocked)
{
    Janela j;
    auto* campos = new CamposCadastro(&j.w);
    campos->registrar(j.campo);
    j.barra->setCampos(campos);
    j.w.show();
    EXPECT_TRUE(j.campo->isReadOnly());
    // Once a CamposCadastro is set, only the fields registered in it are cleared and locked, so
    // fixo keeps its text and stays editable.
    EXPECT_EQ(j.fixo->text(), QStringLiteral("7"));
    EXPECT_FALSE(j.fixo->isReadOnly());

    // Editing unlocks the registered field, disables Editar and enables Cancelar.
    j.barra->clicar(ModeloToolBar::AcEditar);
    EXPECT_FALSE(j.campo->isReadOnly());
    EXPECT_FALSE(j.barra->botao(ModeloToolBar::AcEditar)->isEnabled());
    EXPECT_TRUE(j.barra->botao(ModeloToolBar::AcCancelar)->isEnabled());
}

TEST(ToolBarWidget, ReadOnlyFieldsStayLockedWhileEditing)
{
    Janela j;
    auto* campos = new CamposCadastro(&j.w);
    campos->registrar(j.campo);
    // A field registered as SoLeitura stays locked even in edit mode.
    campos->registrar(j.fixo, CamposCadastro::SoLeitura);
    j.barra->setCampos(campos);
    j.w.show();
    j.barra->clicar(ModeloToolBar::AcEditar);
    EXPECT_FALSE(j.campo->isReadOnly());
    EXPECT_TRUE(j.fixo->isReadOnly());
}

TEST(ToolBarWidget, ShowPropertiesRebuildTheButtons)
{
    Janela j;
    // setProperty returns true for a declared property. Setting Ver_Excluir to false removes the
    // Excluir button, so botao returns nullptr and five buttons remain, each with an icon and an
    // accessible name.
    EXPECT_TRUE(j.barra->setProperty("Ver_Excluir", false));
    EXPECT_EQ(j.barra->botao(ModeloToolBar::AcExcluir), nullptr);
    EXPECT_FALSE(j.barra->property("Ver_Excluir").toBool());
    EXPECT_EQ(j.barra->findChildren<QToolButton*>().size(), 5);
    for (QToolButton* b : j.barra->findChildren<QToolButton*>()) {
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
        EXPECT_FALSE(b->accessibleName().isEmpty());
    }
}

TEST(ToolBarWidget, CaptionLineNamesTheButtonUnderThePointer)
{
    Janela j;
    j.w.show();
    EXPECT_EQ(j.barra->lblBotao()->text(), QStringLiteral("Botão"));
    QToolButton* b = j.barra->botao(ModeloToolBar::AcProcurar);
    // The enter event is sent straight to the button, which makes the caption change from "Botão"
    // to "Procurar" without moving a real pointer.
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(b, &e);
    EXPECT_EQ(j.barra->lblBotao()->text(), QStringLiteral("Procurar"));
}

TEST(ToolBarWidget, WidgetPublishesTheModelsEvents)
{
    Janela j;
    j.w.show();
    QStringList log;
    QObject::connect(j.barra, &ToolBar::AntesExecutar,
                     [&](int a, bool*) { log << QStringLiteral("Antes%1").arg(a); });
    QObject::connect(j.barra, &ToolBar::Novo, [&](bool*) { log << QStringLiteral("Novo"); });
    QObject::connect(j.barra, &ToolBar::AcaoExecutada,
                     [&](int a) { log << QStringLiteral("Feito%1").arg(a); });
    j.barra->botao(ModeloToolBar::AcNovo)->click();
    // One click emits AntesExecutar, then the action's own signal, then AcaoExecutada, and AcNovo
    // shows as 0 in the logged text.
    EXPECT_EQ(log, (QStringList{"Antes0", "Novo", "Feito0"}));
}

} // namespace
