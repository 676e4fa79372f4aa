// The configuration object: paths beside the program, the skin folder and the installer
// path kept in "Config.xml", and the connection state kept in the per-user settings.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace Ortavo {

// The program's title: the application name of every per-user setting.
inline const QString kTitulo = QStringLiteral("Ortavo");
// The entry of every connection list that stands for "make a new connection"; it is no
// connection of its own.
inline const QString kCriarNova = QStringLiteral("Criar Nova");

class Configuracao : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString BannerPath2 MEMBER BannerPath2)
    Q_PROPERTY(QString BannerPath1 MEMBER BannerPath1)
    Q_PROPERTY(bool CNN_OK READ CNN_OK WRITE setCNN_OK)
    Q_PROPERTY(int Instalacao_BD READ Instalacao_BD WRITE setInstalacao_BD)
    Q_PROPERTY(QString EXEPath READ EXEPath)
    Q_PROPERTY(QString DDLPath READ DDLPath)
    Q_PROPERTY(QString UpdateFile READ UpdateFile WRITE setUpdateFile)
    Q_PROPERTY(QString CFG_FILE READ CFG_FILE)
    Q_PROPERTY(QString SkinPath READ SkinPath WRITE setSkinPath)

public:
    enum enInstalacaoBD { e_NaoInstalado = 0, e_Local = 1, e_Rede = 2 };
    Q_ENUM(enInstalacaoBD)

    // Writes the empty "Config.xml" when there is none; raises ErroCom when it cannot.
    explicit Configuracao(QObject* pai = nullptr);

    // Held in memory only.
    QString BannerPath2;
    QString BannerPath1;

    // Setting "config_bd"/"cnn_ok": "1"/"True" true, "0"/"False" (and absent) false.
    bool CNN_OK() const;
    void setCNN_OK(bool ok);
    // Setting "config_bd"/"install_bd" (enInstalacaoBD); the installer writes it.
    int Instalacao_BD() const;
    void setInstalacao_BD(int instalacao);

    QString EXEPath() const;  // the executable itself
    QString DDLPath() const;  // "ddl.xml" beside the program
    QString CFG_FILE() const; // "Config.xml" beside the program

    // The held installer path when that file exists, else "update.exe" beside the program.
    QString UpdateFile() const;
    void setUpdateFile(const QString& caminho) { m_updateFile = caminho; }

    // A held folder that does not exist is first replaced by the installed skin folder.
    QString SkinPath();
    // Holds the folder and makes it the function library's skin folder.
    void setSkinPath(const QString& pasta);

    // Rewrites "Config.xml" with one row holding SkinPath (UpdateFile empty). The old file
    // stays in place until the new one is complete. Raises on failure.
    bool fGravar();
    // Reads "Config.xml"; true when it had a row. A missing skin folder is replaced by the
    // program's "Skins/Default", which is then saved. Raises on a damaged file or a column
    // that names no property.
    bool fCarregar();
    // A new object with the same SkinPath, nothing else.
    std::unique_ptr<Configuracao> fCopy();

    // The skin folder of an installed copy of the program.
    static QString pastaSkinInstalada();
    // Tests point the installed skin folder elsewhere; an empty text restores it.
    static void definirPastaSkinInstalada(const QString& pasta);

    // The text of the empty "Config.xml" (16 lines ended by CR LF).
    static QByteArray arquivoVazio();

private:
    void gravaArquivoVazio(const QString& caminho) const;

    QString m_updateFile;
    QString m_skinPath;
};

// The application-wide configuration, created on first use.
Configuracao& gConfiguracao();
// Releases it at shutdown; the next use creates a fresh one.
void liberarConfiguracao();

} // namespace Ortavo
