// The function library's shared state: the skin folder, the live connection and the
// window the user is working in. One object for the whole process (Utilvar::global()).
#pragma once

#include "UtilvarExport.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace Conexil {
class ConexaoBD;
}

namespace Utilvar {

class UTILVAR_EXPORT ObjetoGlobal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString SkinPath READ SkinPath WRITE setSkinPath NOTIFY ChangeSkinPath)

public:
    using QObject::QObject;

    QString SkinPath() const { return m_skinPath; }
    // Emits ChangeSkinPath only when the folder really changes, so a handler that writes the
    // same value back does not loop.
    void setSkinPath(const QString& caminho);

    // The live connection after login, owned by the connection library; cleared at shutdown
    // before it closes.
    Conexil::ConexaoBD* Conexao() const { return m_conexao; }
    void setConexao(Conexil::ConexaoBD* conexao) { m_conexao = conexao; }

    // The window most recently registered with fRegistraJanela; null once it is gone.
    QWidget* janelaRegistrada() const { return m_janela; }
    void setJanelaRegistrada(QWidget* janela) { m_janela = janela; }

signals:
    void ChangeSkinPath(const QString& caminho);

private:
    QString m_skinPath;
    Conexil::ConexaoBD* m_conexao = nullptr;
    QPointer<QWidget> m_janela;
};

// The process-wide object, created on first use.
UTILVAR_EXPORT ObjetoGlobal& global();

} // namespace Utilvar
