/*
 * Builds and shows a Sobre to check its title, joined lines, plain-text format and the colours it
 * actually paints. A second test checks that Anuvel cycles its messages and that its Ativo
 * property follows the timer.
 */
#include <Interface/Anuvel.h>
#include <Interface/Sobre.h>

#include <QLabel>
#include <gtest/gtest.h>

TEST(Sobre, MostraTituloVersaoELinhasNasDuasCores)
{
    Interface::Sobre sobre;
    sobre.setTitulo("Sobre Ortavo");
    sobre.setVersao("Versão: 1.0.0\nGUI:    100.000.000/00");
    sobre.setCor1(0xF0E9E3); // light background
    sobre.setCor2(16711680); // blue in BGR
    sobre.Linhas() << ""
                   << "Idealizador do projeto"
                   << "E a você, ";
    QPixmap logo(48, 48);
    logo.fill(Qt::red);
    sobre.setLogo(logo);
    sobre.show();

    EXPECT_EQ(sobre.windowTitle(), QStringLiteral("Sobre Ortavo"));
    auto* linhas = sobre.findChild<QLabel*>("lblLinhas");
    ASSERT_TRUE(linhas);
    // The empty first line survives the join as a leading newline.
    EXPECT_EQ(linhas->text(), QStringLiteral("\nIdealizador do projeto\nE a você, "));
    EXPECT_EQ(linhas->textFormat(), Qt::PlainText); // a name typed by a user is never markup
    EXPECT_EQ(sobre.findChild<QLabel*>("lblVersao")->text(), sobre.Versao());

    const QImage img = linhas->grab().toImage();
    // Cor1 0xF0E9E3 must paint as red E3, green E9, blue F0, so the low byte is read as red.
    EXPECT_EQ(img.pixelColor(2, 2), QColor(0xE3, 0xE9, 0xF0));
    bool azul = false;
    // Searches the whole grab for any strongly blue pixel, which shows the text is drawn in Cor2.
    for (int y = 0; y < img.height() && !azul; ++y)
        for (int x = 0; x < img.width() && !azul; ++x) {
            const QColor c = img.pixelColor(x, y);
            azul = c.blue() > 200 && c.red() < 80 && c.green() < 80;
        }
    EXPECT_TRUE(azul) << "the lines are drawn in Cor2";
    sobre.close();
}

TEST(Anuvel, AvancaEmCicloEAtivoLigaOTemporizador)
{
    Interface::Anuvel banner;
    EXPECT_TRUE(banner.MensagemAtual().isEmpty());
    banner.avancar(); // nothing to show, nothing to fail
    banner.setMensagens({"um", "dois", "três"});
    // setMensagens starts at "um", so the first advance gives "dois" and the fourth wraps back to
    // "dois".
    const QStringList esperado{"dois", "três", "um", "dois"};
    for (const QString& m : esperado) {
        banner.avancar();
        EXPECT_EQ(banner.MensagemAtual(), m);
    }
    EXPECT_FALSE(banner.Ativo());
    // Setting the property by name goes through the Q_PROPERTY to setAtivo.
    banner.setProperty("Ativo", true);
    EXPECT_TRUE(banner.Ativo());
    banner.setAtivo(false);
    EXPECT_FALSE(banner.Ativo());
}
