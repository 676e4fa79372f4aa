// A named connection: its name, its connection string and, once opened, its live connection.
#pragma once

#include "ConexilExport.h"

#include "ConexaoBD.h"

#include <QString>

#include <memory>

class QWidget;

namespace Conexil {

class CONEXIL_EXPORT Conexao
{
public:
    Conexao() = default;
    Conexao(QString nome, QString stringConexao);
    // A copy has the same name and string and a live connection of its own, still closed.
    Conexao(const Conexao& outra);
    Conexao& operator=(const Conexao& outra);
    Conexao(Conexao&&) noexcept = default;
    Conexao& operator=(Conexao&&) noexcept = default;
    ~Conexao();

    // Name of the default local connection.
    static QString NomePadrao();

    QString Nome;
    QString StringConexao;

    // The live connection (closed until fAbrir).
    ConexaoBD& Cnn();
    // Opens Cnn with StringConexao; raises on failure.
    bool fAbrir();
    Conexao fCopia() const { return Conexao(*this); }
    // Asks for a database file through the dialogs; the connection string for it, or an
    // empty text when the user gave up.
    QString fPedeStringConexao(QWidget* pai = nullptr) const;
    // Closes the live connection.
    void fFechar();

private:
    std::unique_ptr<ConexaoBD> m_cnn;
};

// The program's current connection, shared by every module; closed when the application ends.
CONEXIL_EXPORT Conexao& conexaoGlobal();

} // namespace Conexil
