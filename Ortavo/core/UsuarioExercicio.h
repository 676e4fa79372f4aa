// The link of a user to his current exercise of one type (a row of tblUsuarioExercicio).
#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace Ortavo {

class UsuarioExercicio : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Tipo MEMBER Tipo)
    Q_PROPERTY(QString Retorna_Nome_Tabela READ Retorna_Nome_Tabela CONSTANT)
    Q_PROPERTY(int ID_Exercicio MEMBER ID_Exercicio)
    Q_PROPERTY(int ID_Usuario MEMBER ID_Usuario)

public:
    explicit UsuarioExercicio(QObject* pai = nullptr);

    // Type index of the linked exercise, filled by the loads; never saved.
    int Tipo = 0;
    QString Retorna_Nome_Tabela() const { return QStringLiteral("tblUsuarioExercicio"); }
    // -1 once the user has completed the last exercise of the type.
    int ID_Exercicio = 0;
    int ID_Usuario = 0;

    // Inserts (New) or updates the row found by the last fCarregar; runs inside the caller's
    // transaction. An update that reaches no row (never loaded, or the row is gone) fails.
    bool f_Gravar(bool New);
    // Loads the link of that user to that exercise, when the exercise exists.
    bool fCarregar(int idUsuario, int idExercicio);
    // 0 "ID_Exercicio", 1 "ID_Usuario"; empty outside.
    static QString fNomeCampo(int indice);
    // The same IDs and type; a copy remembers no loaded row.
    std::unique_ptr<UsuarioExercicio> f_Copy() const;
    // Deletes every link of the user.
    bool fDelete(int idUsuario);

private:
    // The row the last fCarregar found; none before a load.
    bool m_carregado = false;
    int m_usuarioCarregado = 0;
    int m_exercicioCarregado = 0;
};

} // namespace Ortavo
