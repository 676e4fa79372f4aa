// The install step: creates the application database "banco/Ortavo.ozw" beside the program
// from the schema and the starting course, with the first administrator.
#pragma once

#include <QString>
#include <QStringList>

namespace Ortavo {

// The installer's settings, kept in "banco/instalador.ini" beside the program; the first-run
// tips show the same first login.
struct ConfiguracaoInstalador
{
    QString nomeAdministrador;
    QString senhaAdministrador;

    static QString arquivo(const QString& pastaPrograma);
    // Raises ErroCom when the file or one of its values is missing.
    static ConfiguracaoInstalador ler(const QString& pastaPrograma);
};

class InstaladorBanco
{
public:
    enum class Resultado { Criado, JaExistia };

    explicit InstaladorBanco(QString pastaPrograma);

    QString arquivoBanco() const;

    // Creates the database when there is none; an existing one is never touched. The file
    // is built aside and renamed into place, so a failure leaves nothing behind. Marks the
    // per-user connection settings as a local install. Raises ErroCom on failure.
    Resultado instalar();

    // The statements of an SQL script, split at the semicolons outside quotes and comments.
    static QStringList dividirScript(const QString& script);

private:
    void construir(const QString& arquivo, const ConfiguracaoInstalador& cfg) const;
    QString lerScript(const QString& nome) const;

    QString m_pasta;
};

} // namespace Ortavo
