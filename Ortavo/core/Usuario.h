// The record of one row of tblUsuarios with the user's learning state: his current exercise
// and his current exercise of each type.
#pragma once

#include "Exercicio.h"
#include "UsuarioExercicios.h"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

namespace Ortavo {

class Usuario : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString RetornaNomeTabela READ RetornaNomeTabela CONSTANT)
    Q_PROPERTY(QString Permissoes MEMBER Permissoes)
    Q_PROPERTY(int ID MEMBER ID)
    Q_PROPERTY(QString Nome_Completo MEMBER Nome_Completo)
    Q_PROPERTY(bool Administrador MEMBER Administrador)
    Q_PROPERTY(QString Nome MEMBER Nome)
    Q_PROPERTY(double Nota MEMBER Nota)
    Q_PROPERTY(QString Senha MEMBER Senha)

public:
    explicit Usuario(QObject* pai = nullptr);
    ~Usuario() override;

    // The current exercise; a new, empty one after construction and fClear.
    Ortavo::Exercicio& Exercicio() const { return *m_exercicio; }
    void setExercicio(std::unique_ptr<Ortavo::Exercicio> exercicio);
    // The user's links; the same collection object for the record's whole life.
    Ortavo::UsuarioExercicios& UsuarioExercicios() const { return *m_links; }
    void setUsuarioExercicios(std::unique_ptr<Ortavo::UsuarioExercicios> links);

    QString RetornaNomeTabela() const { return QStringLiteral("tblUsuarios"); }
    // Keys of the menu entries the user may not open, joined with "|".
    QString Permissoes;
    int ID = 0;
    QString Nome_Completo;
    bool Administrador = false;
    QString Nome;
    double Nota = 0;
    // The stored form after a load; a caller that changes the password writes it in plain
    // text and fGravar stores its hash.
    QString Senha;
    // Senha as the database holds it (as loaded or last saved); empty for a user not saved.
    const QString& senhaGravada() const { return m_senhaGravada; }

    // Saves the user (hashing a Senha other than the stored one) and replaces his links, in one
    // transaction. An update that finds no row fails. Errors roll back and reach the caller
    // unchanged. Refused, with nothing written (ErroCom ValorDePropriedadeInvalido, source
    // fNomeCampo(3)): an empty Nome, a Nome that the login takes for another user's
    // (condicaoNome; his own row excepted).
    bool fGravar(bool New);
    // Points the link of the current exercise's type to the next exercise of that type and
    // stores Nota, in one transaction; *Proximo gets the next ID (-1 past the last) only on
    // success. On failure Nota goes back to the value last loaded or stored.
    bool fGravarExercicioConcluido(int* Proximo);
    // Takes the score and the links of a copy of this user that was just saved through
    // fGravarExercicioConcluido.
    void fAssumirGravacao(const Usuario& copia);
    // Loads the user row and his links; true when the user exists.
    bool fCarregar(int id);
    // Clears, then loads the first user (by ID) matching the condition.
    bool fCarregar2(const QString& condicao, const QVariantList& valores = {});
    // Column 0 "ID" to 6 "Permissoes"; empty outside.
    static QString fNomeCampo(int indice);
    // A copy with copies of the current exercise and of the links.
    std::unique_ptr<Usuario> fCopy() const;
    // Deletes the user row; his links and history rows remain.
    bool fDelete(int id);
    // The search list over users: the picked ID as text, empty when none.
    QString f_Procurar();
    // The condition (for fCarregar2) that finds a login name as the login does: ignoring
    // letter case, accented letters too.
    static QString condicaoNome() { return QStringLiteral("Nome = ? COLLATE NOCASE_U"); }
    // The login check: the name ignoring letter case (accented letters too); the first user
    // whose stored password matches is loaded into this record. False leaves it unchanged.
    bool fValida(const QString& nome, const QString& senha);
    void fClear();
    // Loads the user's current exercise of that type into Exercicio; false leaves it as it was.
    bool fCarregarExercicio(int tipo);

private:
    std::unique_ptr<Ortavo::Exercicio> m_exercicio;
    std::unique_ptr<Ortavo::UsuarioExercicios> m_links;
    // Nota as the database holds it, restored when a save that carries a new one fails.
    double m_notaGravada = 0;
    // Senha as the database holds it: only that text is kept as stored, anything else
    // was typed by a person and is hashed, whatever it looks like.
    QString m_senhaGravada;
};

// The logged-in user, created on first use.
Usuario& gUsuario();
// Releases it at shutdown; the next use creates a fresh one.
void liberarUsuario();

} // namespace Ortavo
