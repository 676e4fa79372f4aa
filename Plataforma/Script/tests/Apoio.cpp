/*
 * Turns a script value into the "Type:text" form that the conformance tests compare against. A
 * by-reference slot is resolved to its target first, and arrays are described element by element
 * through recursion.
 */
#include "Apoio.h"

#include <Script/Conversao.h>

namespace Teste {

QString descrever(const Script::Valor& entrada)
{
    using Tag = Script::Valor::Tag;
    const Script::Valor& v = entrada.deref();
    switch (v.tag()) {
    case Tag::Vazio:
        return QStringLiteral("Empty");
    case Tag::Nulo:
        return QStringLiteral("Null");
    case Tag::Objeto:
        return v.objeto() ? QStringLiteral("Object:") + v.objeto()->nomeTipo()
                          : QStringLiteral("Nothing");
    case Tag::Matriz: {
        QStringList itens;
        for (const Script::Valor& e : v.matriz()->itens)
            itens << descrever(e);
        return QStringLiteral("Array(%1)").arg(itens.join(','));
    }
    default:
        break;
    }
    // Indexed by the tag's number, so the entries follow Valor::Tag from Vazio to TextoLongo. Both
    // text tags read "String", and the first two slots are unused because Empty and Null return
    // above.
    static const char* const nomes[] = {"",         "",     "Boolean", "Byte",
                                        "Integer",  "Long", "Single",  "Double",
                                        "Currency", "Date", "String",  "String"};
    return QString::fromLatin1(nomes[int(v.tag())]) + ':' + Script::paraTexto(v);
}

} // namespace Teste
