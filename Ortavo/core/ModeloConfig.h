// The rules of the connections and skin window without a display: the window's own copy of
// the saved connection list, which rows may be edited or deleted, and the save.
#pragma once

#include "Configuracao.h"

#include <Conexil/Conexoes.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace Ortavo {

class ModeloConfig
{
public:
    // What deleting a row comes to, the first rule that applies.
    enum class Exclusao {
        Recusada,      // browsing, or no such row: nothing shown
        CriarNova,     // "Esta conexão não pode ser excluída."
        UltimaConexao, // the only real connection left
        Perguntar      // ask, and delete on yes
    };

    using Linha = std::pair<QString, QString>; // name, connection string

    // The window's copy of the saved list, loaded the first time it is needed.
    Conexil::Conexoes& lista();
    QList<Linha> linhas();

    // A row may be edited unless it is "Criar Nova" (exact comparison).
    static bool podeEditar(const QString& nome) { return nome != kCriarNova; }
    // The rows that are real connections, "Criar Nova" left out.
    static int conexoesReais(const QStringList& nomes);
    static Exclusao regraExclusao(bool editando, const QStringList& nomes, int linha);

    // A changed row (0-based) while editing: its list entry takes the row's values. False when
    // the change is refused (browsing, "Criar Nova", no such row).
    bool alterarLinha(bool editando, int linha, const QString& nome, const QString& stringConexao);
    // Raises when the name is already in the list.
    void adicionar(const Conexil::Conexao& conexao);
    void excluir(int linha);

    // Stores the rows, in order, as the saved list, and takes them as the window's list.
    // Raises on a failure (a repeated name, the settings not written), and then neither the
    // window's list nor anything stored has changed.
    void gravar(const QList<Linha>& linhas);

    // Whether the folder holds a skin that can be loaded.
    static bool skinUtilizavel(const QString& pasta);

private:
    std::optional<Conexil::Conexoes> m_lista;
};

} // namespace Ortavo
