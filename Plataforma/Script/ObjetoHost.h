// A host QObject seen from scripts: its Q_PROPERTYs and Q_INVOKABLEs (and public slots) by
// name without regard to case; a collection when it has Count and Item.
#pragma once

#include "ScriptExport.h"

#include "Valor.h"

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace Script {

class SCRIPT_EXPORT ObjetoHost : public ObjetoScript
{
public:
    explicit ObjetoHost(QObject* objeto);

    QString nomeTipo() const override;
    Valor obter(const QString& nome, Args args, bool chamada) override;
    void definir(const QString& nome, Args args, const Valor& valor) override;
    Valor padrao(Args args) override;
    bool elementos(std::vector<Valor>& saida) override;
    const void* identidade() const override { return m_objeto.data(); }

    QObject* objeto() const { return m_objeto.data(); }
    bool temMembro(const QString& nome) const;

private:
    QObject* vivo() const;
    QPointer<QObject> m_objeto;
};

// Arrays nested deeper than this do not cross to or from the host (error 28): Qt copies and
// frees nested lists by recursion, so the host would run out of stack on them.
inline constexpr int aninhamentoMaximo = 1000;

// Crossing to and from the host. Empty and Null leave as an invalid QVariant; an invalid
// QVariant comes in as Null.
SCRIPT_EXPORT QVariant paraQVariant(const Valor& v);
SCRIPT_EXPORT QVariant paraQVariant(const Valor& v,
                                    QMetaType alvo); // error 13 when it does not convert
SCRIPT_EXPORT Valor deQVariant(const QVariant& v);
// The host object behind a value, or nullptr.
SCRIPT_EXPORT QObject* qobjectDe(const Valor& v);

} // namespace Script
