// The application services: the start routine, the form loader with its skin steps, the
// resource pictures, help, about box and the creation of named connections.
#pragma once

#include "MenuItens.h"

#include <Conexil/Conexao.h>

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

namespace Utilvar {
class ObjetoGlobal;
}

namespace Ortavo {

class Funcoes : public QObject
{
    Q_OBJECT

public:
    // Creates the updater (gUpdate) and ofn.
    Funcoes();
    ~Funcoes() override;

    // The start routine: first-run tips, configuration, splash, update check, connection
    // set-up, login. Every failure is reported and ends the program.
    void fMain();

    // Opens a window by name or as an object. Mode -1 loads and skins it without showing it,
    // 0 shows it, 1 shows it modally and returns when it is hidden or closed. A name that no
    // window has tells the user the window is not available.
    void fLoadForm(const QString& nome, int Mode, bool Prepare, const QString& Caption = QString(),
                   bool* ShowByLibrary = nullptr);
    void fLoadForm(QWidget* Form, int Mode, bool Prepare, const QString& Caption = QString(),
                   bool* ShowByLibrary = nullptr);

    // The embedded resource of that name and type (names ignore letter case), written to the
    // file (empty: "xxxtmp.gif" beside the program) and loaded from it as a picture.
    QPixmap fExtractResDataImage(const QString& ResID, const QString& ResType,
                                 const QString& FilePath = QString());

    // Asks for a name and a connection string; the new connection, or nothing when the user
    // gave up or the name is already taken.
    std::optional<Conexil::Conexao> fCriaCnn(bool ShowMessage);

    // The program's fixed menu: a new collection of its 17 entries in menu order (every group
    // before its entries), for the main window's tree and the permission tree.
    static std::unique_ptr<MenuItens> fCriaMenu();

    // Services a menu entry calls by name.
    Q_INVOKABLE void fShowAjuda();
    Q_INVOKABLE void fSincozw10();
    Q_INVOKABLE void f_ShowAbout();

    // The second function-library object held for its skin folder event.
    Utilvar::ObjetoGlobal* ofn() const { return m_ofn; }

    // The 40 lines of the about box for a user's full name and a year.
    static QStringList linhasSobre(const QString& nomeCompleto, int ano);
    // The default connection string: the database file beside the program.
    static QString stringConexaoPadrao();

public slots:
    void ofn_ChangeSkinPath(const QString& path);

private:
    void configurarConexao();
    // The skin steps with the skin error road; false when the program is to end.
    bool aplicarSkin(QWidget* janela);

    Utilvar::ObjetoGlobal* m_ofn;
};

// The services object, created on first use; shutdown releases it.
Funcoes& gFuncoes();
void liberarFuncoes();

// A line of the splash window's status (nothing when the splash is not loaded).
void mensagemSplash(const QString& texto);

// The path of an embedded resource of the program, ":/recursos/<type>/<name>.<ext>" matched
// without regard to letter case; empty when there is none.
QString caminhoRecurso(const QString& ResID, const QString& ResType);

} // namespace Ortavo
