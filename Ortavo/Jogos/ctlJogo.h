// The games control: lists the registered games in a grid ("Número", "Jogo", "Descrição"),
// shows the current game's description as the grid's tooltip and starts the game of a row
// when it is double-clicked (or Enter is pressed on it). The player and the skin folder are
// the library's shared values.
#pragma once

#include "Jogos.h"
#include "LudarinExport.h"

#include <Com/PropertyBag.h>

#include <QWidget>

class QTableWidget;

namespace Ludarin {

class LUDARIN_EXPORT ctlJogo : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qint32 UsuarioLogado READ UsuarioLogado WRITE setUsuarioLogado)
    Q_PROPERTY(QString SkinPath READ SkinPath WRITE setSkinPath)

public:
    explicit ctlJogo(QWidget* pai = nullptr);
    ~ctlJogo() override;

    // The library-wide values: setting them on one control sets them for every control.
    qint32 UsuarioLogado() const;
    void setUsuarioLogado(qint32 id);
    QString SkinPath() const;
    void setSkinPath(const QString& pasta);

    // A new control, a saved one read back, and saving it (both keys always written).
    void InitProperties();
    void ReadProperties(const Com::PropertyBag& bag);
    void WriteProperties(Com::PropertyBag& bag) const;

    // Run mode loads the games when the control is first shown; design mode never touches the
    // database.
    bool UserMode() const { return m_userMode; }
    void setUserMode(bool execucao) { m_userMode = execucao; }

    Jogos& jogos() { return m_jogos; }
    QTableWidget* dtblJogos() const { return m_grade; }

public slots:
    // The row counted from 0; starts item row + 1 and returns when its game has ended.
    void dtblJogos_DblClick(int linha);
    void dtblJogos_CurrentCellChange();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void carregar();

    Jogos m_jogos;
    QTableWidget* m_grade;
    bool m_userMode = true;
    bool m_carregado = false;
};

} // namespace Ludarin
