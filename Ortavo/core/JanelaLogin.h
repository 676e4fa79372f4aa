// What the start routine needs of the login window: filling its connection list before the
// window is shown. The window implements it; the core reaches it only through this class.
#pragma once

#include <QString>

class QWidget;

namespace Ortavo {

class JanelaLogin
{
public:
    virtual ~JanelaLogin();

    // The column of the connection list that shows (column 0 the name).
    virtual void mostrarColunaConexao(const QString& coluna) = 0;
    // Appends a row: the connection's name and its connection string.
    virtual void adicionarConexao(const QString& nome, const QString& stringConexao) = 0;
    // Selects a row by its 1-based index.
    virtual void selecionarConexao(int indice) = 0;

    // The login interface of a window, or null when the window has none.
    static JanelaLogin* de(QWidget* janela);

protected:
    JanelaLogin() = default;
    JanelaLogin(const JanelaLogin&) = default;
    JanelaLogin& operator=(const JanelaLogin&) = default;
};

} // namespace Ortavo
