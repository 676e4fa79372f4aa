// A temporary program folder with the default skin, fresh settings, scripted dialogs, a
// recording terminator and stand-in windows, for the start-up and loader tests.
#pragma once

#include <Utilvar/DialogosRoteiro.h>
#include <Utilvar/Lancador.h>

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <gtest/gtest.h>

#include <functional>

namespace TesteInicio {

// What the stand-ins saw, shared by the whole test.
struct Registro
{
    QStringList mensagensSplash;
    QList<QVariantList> linhasCombo;
    QStringList mostrarColuna;
    QList<int> indicesCombo;
    int dicasMostradas = 0;
    int loginsMostrados = 0;
    bool loginModal = false;
    // What the login stand-in does once it is shown (default: hides itself, as after a login).
    std::function<void(QDialog*)> aoMostrarLogin;
};
Registro& registro();

// Stand-in of the data combo: records what the start routine gives it.
class ComboFalso : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ShowColumn READ ShowColumn WRITE setShowColumn)

public:
    using QObject::QObject;
    QString ShowColumn() const { return m_coluna; }
    void setShowColumn(const QString& c);
    Q_INVOKABLE bool AddItem(const QVariantList& valores);
    Q_INVOKABLE void setListIndex(int indice);

private:
    QString m_coluna;
};

class SplashFalso : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;
    Q_INVOKABLE void fPutMsg(const QString& texto);
};

class LoginFalso : public QDialog
{
    Q_OBJECT
public:
    LoginFalso();

protected:
    void showEvent(QShowEvent* e) override;
};

class DicasFalso : public QDialog
{
    Q_OBJECT
protected:
    void showEvent(QShowEvent* e) override;
};

class LancadorGravador : public Utilvar::Lancador
{
public:
    bool abrirUrl(const QUrl& url) override;
    bool iniciarPrograma(const QString& programa, const QStringList& argumentos) override;
};

class Ambiente : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers the stand-ins of the splash, login and first-run windows.
    void registrarJanelasFalsas();
    QString pastaPrograma() const { return m_programa.path(); }
    QString pastaSkin() const;
    // Lets windows that unloaded run their deferred deletion.
    static void processarExclusoes();

public:
    Utilvar::DialogosRoteiro* dialogos = nullptr;
    QList<int> saidas;            // exit codes the terminator received
    QList<QStringList> execucoes; // programs started: program then arguments
    QStringList enderecos;        // addresses opened

private:
    QTemporaryDir m_programa;
    QTemporaryDir m_runtime;
};

extern Ambiente* ambienteAtual;

} // namespace TesteInicio
