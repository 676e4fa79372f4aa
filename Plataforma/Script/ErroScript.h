// The engine's error object for the host: what failed and where.
#pragma once

#include "ScriptExport.h"

#include <QObject>
#include <QString>

namespace Script {

class SCRIPT_EXPORT ErroScript : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Number READ Number)
    Q_PROPERTY(QString Description READ Description)
    Q_PROPERTY(QString Source READ Source)
    Q_PROPERTY(int Line READ Line)
    Q_PROPERTY(int Column READ Column)
    Q_PROPERTY(QString Text READ Text)

public:
    explicit ErroScript(QObject* pai = nullptr);

    int Number() const { return m_numero; }
    QString Description() const { return m_descricao; }
    QString Source() const { return m_origem; }
    int Line() const { return m_linha; }     // from 1; 0 when not known
    int Column() const { return m_coluna; }  // from 0, within the line
    QString Text() const { return m_texto; } // the source line that failed to compile

    Q_INVOKABLE void Clear();

    void definir(int numero, const QString& descricao, const QString& origem, int linha, int coluna,
                 const QString& texto);

private:
    int m_numero = 0;
    QString m_descricao;
    QString m_origem;
    int m_linha = 0;
    int m_coluna = 0;
    QString m_texto;
};

} // namespace Script
