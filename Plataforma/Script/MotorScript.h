// The script engine for the VBScript language: run code, evaluate expressions, publish host
// objects, reach the script's globals. It reaches nothing but what the host publishes.
#pragma once

#include "ScriptExport.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace Script {

class ErroScript;
class ObjetoCodigo;
class Valor;

class SCRIPT_EXPORT MotorScript
{
public:
    static constexpr int semLimite = -1;

    MotorScript();
    ~MotorScript();
    MotorScript(const MotorScript&) = delete;
    MotorScript& operator=(const MotorScript&) = delete;

    // "VBScript" is the only language; anything else raises error 380.
    QString Language() const;
    void setLanguage(const QString& linguagem);

    // Milliseconds a call may run (10000 by default); semLimite or 0 for none.
    int Timeout() const;
    void setTimeout(int ms);

    // Discards code, variables and the error; published objects stay published.
    void Reset();
    ErroScript* Error() const;

    // Each raises Com::ErroCom with the script's error number, source and description, and
    // leaves the full error (with line and column) in Error().
    void ExecuteStatement(const QString& codigo);
    QVariant Eval(const QString& expressao);
    void AddObject(const QString& nome, QObject* objeto, bool adicionarMembros = false);
    ObjetoCodigo* CodeObject() const;

    // Eval keeping the exact variant (Empty and Null apart, the array's shape).
    Valor EvalValor(const QString& expressao);

private:
    friend class ObjetoCodigo;
    // Runs f; a script failure goes to Error() and leaves as Com::ErroCom.
    void protegido(const std::function<void()>& f, const QString& fonte = QString());

    struct Privado;
    std::unique_ptr<Privado> d;
};

} // namespace Script
