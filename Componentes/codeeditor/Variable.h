// One script variable listed after a run: its name and value.
#pragma once

#include "CromelExport.h"

#include <QObject>
#include <QVariant>

namespace Cromel {

class CROMEL_EXPORT Variable : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant Value MEMBER Value)
    Q_PROPERTY(QString Name MEMBER Name)

public:
    explicit Variable(QObject* pai = nullptr) : QObject(pai) {}

    // An object is held as a QObject* inside the variant (by reference).
    QVariant Value;
    QString Name;
};

} // namespace Cromel
