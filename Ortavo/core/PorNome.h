// Late binding: a member of a window or control reached by its name at run time.
#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantList>

namespace Ortavo {

// Calls the invokable method or slot of that name. The values go one per parameter, or all
// together when the method takes a single list (QVariantList or QStringList). Raises ErroCom
// 438 when the object has no such member and 13 when a value does not fit its parameter.
QVariant chamarPorNome(QObject* objeto, const char* metodo, const QVariantList& valores = {});

// Writes a property, or calls its one-argument setter method ("X" or "setX"); raises ErroCom
// 438 when the object has neither.
void definirPorNome(QObject* objeto, const char* propriedade, const QVariant& valor);

// The child control of that name; raises ErroCom 438 when the window has none.
QObject* controle(QObject* janela, const QString& nome);

} // namespace Ortavo
