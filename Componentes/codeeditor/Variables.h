// The ordered list of the variables a run found, reached by position from 1 (no keys).
#pragma once

#include "CromelExport.h"
#include "Variable.h"

#include <QList>
#include <QObject>
#include <QVariant>

namespace Cromel {

class CROMEL_EXPORT Variables : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)

public:
    explicit Variables(QObject* pai = nullptr);
    ~Variables() override;

    Q_INVOKABLE Cromel::Variable* Add(const QString& pName, const QVariant& pValue);
    // ErroCom 9 outside 1 to Count, 13 for a text or any other non-number.
    Q_INVOKABLE Cromel::Variable* Item(const QVariant& Index) const;
    int Count() const { return int(m_itens.size()); }
    Q_INVOKABLE void Remove(const QVariant& Index);
    Q_INVOKABLE void Clear();
    Q_INVOKABLE bool KeyExist(const QVariant& pKey) const;
    Q_INVOKABLE QString Convert2Line(const QString& pDelimiter = QStringLiteral("\r\n")) const;

    // Enumeration, in order.
    QList<Variable*>::const_iterator begin() const { return m_itens.cbegin(); }
    QList<Variable*>::const_iterator end() const { return m_itens.cend(); }

private:
    qsizetype posicao(const QVariant& indice) const;
    QList<Variable*> m_itens; // children of this object
};

} // namespace Cromel
