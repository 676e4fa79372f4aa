// Qt's own dialogs as a Portuguese user sees them.
#include <Utilvar/TraducoesQt.h>

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Utilvar::TraducoesQt;

namespace {

// The translators stay only for the test that installs them.
class Traducoes : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Removes and deletes every translator that is a direct child of the application, so a
        // catalogue installed in one test cannot change the texts another test expects.
        for (QTranslator* t :
             qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

// True only when Qt's own pt_BR catalogue file exists in Qt's translations folder.
bool catalogoDoQtInstalado()
{
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                             QStringLiteral("/qtbase_pt_BR.qm"));
}

} // namespace

TEST_F(Traducoes, AsPastasDoEscolhedorDeArquivosSaoPastas)
{
    QTemporaryDir pasta;
    QAbstractFileIconProvider icones;
    // Qt's own catalogue alone leaves the folders' type in English.
    auto* catalogo = new QTranslator(qApp);
    // The catalogue is parented to qApp so TearDown deletes it even when the load fails.
    if (catalogo->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(catalogo);
    EXPECT_EQ(icones.type(QFileInfo(pasta.path())), QStringLiteral("Folder"));

    TraducoesQt::instalar();
    TraducoesQt::instalar(); // once is enough
    EXPECT_EQ(icones.type(QFileInfo(pasta.path())), QStringLiteral("Pasta"));
    // The second call must not add another object: exactly one TraducoesQt remains among qApp's
    // descendants.
    EXPECT_EQ(qApp->findChildren<TraducoesQt*>().size(), 1);
}

TEST_F(Traducoes, OsTextosPropriosDoQtFicamEmPortugues)
{
    if (!catalogoDoQtInstalado())
        GTEST_SKIP() << "Qt's pt-BR catalogue is not installed (qt6-translations-l10n)";
    TraducoesQt::instalar();

    QMessageBox caixa;
    EXPECT_EQ(caixa.addButton(QMessageBox::Cancel)->text(), QStringLiteral("Cancelar"));

    QFileDialog escolhedor;
    // The non-native dialog builds the QLabel children read below.
    escolhedor.setOption(QFileDialog::DontUseNativeDialog);
    QStringList rotulos;
    for (const QLabel* l : escolhedor.findChildren<QLabel*>())
        rotulos << l->text();
    // On failure the message lists every label found, separated by '|'.
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Procurar em:")))
        << rotulos.join('|').toStdString();
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Arquivos do tipo:")))
        << rotulos.join('|').toStdString();
}
