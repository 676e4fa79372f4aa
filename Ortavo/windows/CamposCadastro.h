// The input fields of a maintenance window, registered once: their captions and required
// marks, and the clearing and locking the record toolbar asks for.
#pragma once

#include <Utilvar/UtilJanelas.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace Ortavo {

class CamposCadastro : public QObject
{
    Q_OBJECT

public:
    enum Opcao { Normal = 0, Obrigatorio = 1, SoLeitura = 2 };

    explicit CamposCadastro(QWidget* janela);

    // Registers a field. A required one must be filled before a save (Utilvar::fValidaCampos)
    // and shows a mark beside its caption; a read-only one is shown, never unlocked.
    void registrar(QWidget* campo, int opcoes = Normal);
    // Registers a field with its caption in column 0 of the row and the field in column 1
    // (spanning the columns given); returns the caption.
    QLabel* linha(QGridLayout* grade, int linha, const QString& legenda, QWidget* campo,
                  int opcoes = Normal, int colunas = 1, int coluna = 0);

    const QList<QPointer<QWidget>>& campos() const { return m_campos; }
    bool obrigatorio(const QWidget* campo) const;

    void limpar();
    // Locks (in the lock colour) or unlocks every registered field; read-only fields stay locked.
    void travar(bool travar, Com::CorOle cor = Utilvar::kCorTravado);
    // True when every required field is filled; otherwise the user is told which one is empty.
    bool validar() const;

private:
    QWidget* m_janela;
    QList<QPointer<QWidget>> m_campos;
    QList<QPointer<QWidget>> m_soLeitura;
};

} // namespace Ortavo
