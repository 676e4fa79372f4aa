// The script's global procedures and variables, callable and readable by the host.
#pragma once

#include "ScriptExport.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

namespace Script {

class MotorScript;

class SCRIPT_EXPORT ObjetoCodigo : public QObject
{
    Q_OBJECT

public:
    explicit ObjetoCodigo(MotorScript& motor);

    // Variables first, in the order they were made, then procedures.
    QStringList nomes() const;
    bool temMembro(const QString& nome) const;
    bool ehProcedimento(const QString& nome) const;

    // All raise Com::ErroCom with the script's error (438 for an unknown name) and leave it
    // in the engine's Error object.
    QVariant valor(const QString& nome) const;
    void definirValor(const QString& nome, const QVariant& valor);
    QVariant chamar(const QString& nome, const QVariantList& args = {});

private:
    MotorScript& m_motor;
};

} // namespace Script
