// The record of one row of tblExercicios: a typing exercise or, of type Musical, a song.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace Ortavo {

enum enTipoExercicio { e_Digitacao = 0, e_Musical = 1, e_Todos = 2 };
enum enModulo { e_Iniciante = 0, e_Intermediario = 1, e_Avancado = 2, e_Numerico = 3 };
enum enPosicaoDedo {
    e_Indefinido = 0,
    e_NumericoDireito = 1,
    e_NumericoTopo = 2,
    e_Qwerty = 3,
    e_Asdfg = 4,
    e_Zxcvb = 5
};

class Exercicio : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ID MEMBER ID)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(QString Exercicio MEMBER Texto)
    Q_PROPERTY(int QdeErros MEMBER QdeErros)
    Q_PROPERTY(int TempoMax MEMBER TempoMax)
    Q_PROPERTY(float Pontos MEMBER Pontos)
    Q_PROPERTY(QString Criador MEMBER Criador)
    Q_PROPERTY(bool Bloqueado MEMBER Bloqueado)
    Q_PROPERTY(QString Site MEMBER Site)
    Q_PROPERTY(int PosicaoDedoIDX READ PosicaoDedoIDX WRITE setPosicaoDedoIDX)
    Q_PROPERTY(QString PosicaoDedo READ PosicaoDedo WRITE setPosicaoDedo)
    Q_PROPERTY(int TipoIDX READ TipoIDX WRITE setTipoIDX)
    Q_PROPERTY(QString Tipo READ Tipo WRITE setTipo)
    Q_PROPERTY(int ModuloIDX READ ModuloIDX WRITE setModuloIDX)
    Q_PROPERTY(QString Modulo READ Modulo WRITE setModulo)
    Q_PROPERTY(QString RetornaNomeTabela READ RetornaNomeTabela CONSTANT)

public:
    explicit Exercicio(QObject* pai = nullptr);
    ~Exercicio() override;

    int ID = 0;
    QString Descricao;
    // The text to type; column and property "Exercicio" (C++ keeps that name for the class).
    QString Texto;
    int QdeErros = 0;
    int TempoMax = 0;
    float Pontos = 0;
    QString Criador;
    bool Bloqueado = false;
    QString Site;

    // Index writes raise ErroCom (vbObjectError, property name, description) outside the
    // list and keep the stored index. Text writes take an empty text (index 0), a number
    // (rounded, halves to even) or an item of the list in any letter case.
    int PosicaoDedoIDX() const { return m_posicaoDedo; }
    void setPosicaoDedoIDX(int indice);
    QString PosicaoDedo() const;
    void setPosicaoDedo(const QString& texto);

    int TipoIDX() const { return m_tipo; }
    void setTipoIDX(int indice);
    QString Tipo() const;
    void setTipo(const QString& texto);

    int ModuloIDX() const { return m_modulo; }
    void setModuloIDX(int indice);
    QString Modulo() const;
    void setModulo(const QString& texto);

    QString RetornaNomeTabela() const { return QStringLiteral("tblExercicios"); }

    // Rows of tblExercicios, every type and key included.
    int Count() const;

    // Inserts (New) or updates the row in one transaction; an insert takes the new key. An
    // update that finds no row fails. Errors roll back and reach the caller unchanged.
    bool fGravar(bool New);
    // Clears, then loads the row with that key; false (record cleared) when there is none.
    bool fCarregar(int id);
    // Loads the first row (by ID) matching the condition, whose "?" take the values in order;
    // false, record unchanged, when none matches. The condition text is fixed by the caller.
    bool fCarregar2(const QString& condicao, const QVariantList& valores = {});
    // Column 0 "ID" to 11 "PosicaoDedo"; empty outside.
    static QString fNomeCampo(int indice);
    // A plain Exercicio with the same values.
    std::unique_ptr<Exercicio> fCopy() const;
    bool fDelete(int id);
    // The search list over exercises (tipo 2 = every type, modulo -1 = every module): the
    // picked ID as text, empty when none.
    QString fProcurar(int tipo, int modulo);
    void fClear();
    // One row of tblHistoricoExercicio for this exercise.
    void fGravaHistorico(int idUsuario, int erros, const QString& tempo, int pontos, bool aprovado);

    // The item lists of the three enumerations, ";"-separated.
    static const QString kListaPosicaoDedo;
    static const QString kListaTipo;
    static const QString kListaModulo;

private:
    // Gives the row's columns to the properties of the same names.
    void carregarColunas(const QStringList& colunas, const QVariantList& valores);

    int m_posicaoDedo = 0;
    int m_tipo = 0;
    int m_modulo = 0;
};

} // namespace Ortavo
