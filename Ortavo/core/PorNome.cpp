/*
 * Reaches members of Qt objects by name through the meta-object system. chamarPorNome finds an
 * invokable method and calls it, converting each value to its parameter type; definirPorNome
 * writes a property or falls back to a setter call; controle finds a child by object name. Each
 * failure is raised as Com::ErroCom.
 */
#include "PorNome.h"

#include <Com/ErroCom.h>

#include <QMetaMethod>

#include <array>

namespace Ortavo {

namespace {

const QString kOrigem = QStringLiteral("Ortavo");

// Error 438, with the object's name as its source, or "Ortavo" when there is no object.
[[noreturn]] void semMembro(const QObject* objeto, const QString& membro)
{
    throw Com::ErroCom(
        438, objeto ? objeto->objectName() : kOrigem,
        QStringLiteral("O objeto não dá suporte para a propriedade ou método \"%1\"").arg(membro));
}

bool recebeLista(const QMetaMethod& m)
{
    if (m.parameterCount() != 1)
        return false;
    const int tipo = m.parameterType(0);
    return tipo == QMetaType::QVariantList || tipo == QMetaType::QStringList;
}

} // namespace

QVariant chamarPorNome(QObject* objeto, const char* metodo, const QVariantList& valores)
{
    if (!objeto)
        throw Com::erroVb(Com::Erros::ObjetoNecessario, kOrigem);
    const QMetaObject* meta = objeto->metaObject();
    const QByteArray nome(metodo);
    QMetaMethod escolhido;
    // Searched from the highest index down, so a method declared in the most derived class wins
    // over one of the same name in a base class; signals are skipped.
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod m = meta->method(i);
        if (m.name() != nome || m.methodType() == QMetaMethod::Signal)
            continue;
        // The first method by that name whose parameter count matches, or that takes one list, is
        // chosen; no other overload is tried.
        if (m.parameterCount() == valores.size() || recebeLista(m)) {
            escolhido = m;
            break;
        }
    }
    if (!escolhido.isValid())
        semMembro(objeto, QString::fromLatin1(nome));

    QVariantList argumentos = valores;
    if (recebeLista(escolhido)) {
        const bool jaLista =
            valores.size() == 1 && (valores.first().metaType().id() == QMetaType::QVariantList ||
                                    valores.first().metaType().id() == QMetaType::QStringList);
        // The values become one list argument unless they already are one: {1, 2} for a
        // QStringList parameter becomes a single list of two, converted below.
        if (!jaLista)
            argumentos = {QVariant(valores)};
    }
    // QMetaMethod::invoke accepts at most ten arguments.
    if (argumentos.size() > 10)
        throw Com::erroVb(Com::Erros::ChamadaInvalida, kOrigem);

    std::array<QGenericArgument, 10> args{};
    // The type names must outlive the call: QGenericArgument keeps only the pointer.
    std::array<QByteArray, 10> nomesTipos{};
    for (int i = 0; i < argumentos.size(); ++i) {
        const QMetaType tipo(escolhido.parameterType(i));
        // convert changes the copy in place, so the pointer handed to invoke refers to a value of
        // the parameter's own type; a QVariant parameter gets the value as it is.
        if (tipo.id() != QMetaType::QVariant && !argumentos[i].convert(tipo))
            throw Com::erroVb(Com::Erros::TiposIncompativeis, kOrigem);
        args[i] = tipo.id() == QMetaType::QVariant
                      ? QGenericArgument("QVariant", &argumentos[i])
                      : QGenericArgument((nomesTipos[i] = escolhido.parameterTypeName(i)).constData(),
                                         argumentos[i].constData());
    }

    QVariant retorno;
    QGenericReturnArgument ret;
    if (escolhido.returnType() != QMetaType::Void) {
        // A default value of the return type gives invoke the storage to write the result into; a
        // void method yields an empty QVariant.
        retorno = QVariant(QMetaType(escolhido.returnType()));
        ret = QGenericReturnArgument(escolhido.typeName(), retorno.data());
    }
    if (!escolhido.invoke(objeto, Qt::DirectConnection, ret, args[0], args[1], args[2], args[3],
                          args[4], args[5], args[6], args[7], args[8], args[9]))
        semMembro(objeto, QString::fromLatin1(nome));
    return retorno;
}

void definirPorNome(QObject* objeto, const char* propriedade, const QVariant& valor)
{
    if (!objeto)
        throw Com::erroVb(Com::Erros::ObjetoNecessario, kOrigem);
    if (objeto->metaObject()->indexOfProperty(propriedade) < 0) {
        // A write-only member is a setter method of the same name or "set" and the name.
        const QByteArray nome(propriedade);
        // "total" gives the setter "setTotal"; the exact name is tried first.
        const QByteArray setter = "set" + nome.left(1).toUpper() + nome.mid(1);
        for (const QByteArray& metodo : {nome, setter}) {
            const QMetaObject* meta = objeto->metaObject();
            for (int i = 0; i < meta->methodCount(); ++i)
                if (meta->method(i).name() == metodo && meta->method(i).parameterCount() == 1) {
                    chamarPorNome(objeto, metodo.constData(), {valor});
                    return;
                }
        }
        semMembro(objeto, QString::fromLatin1(propriedade));
    }
    // setProperty also returns false for a property that cannot be written, which raises the same
    // error.
    if (!objeto->setProperty(propriedade, valor))
        throw Com::erroVb(Com::Erros::TiposIncompativeis, kOrigem);
}

QObject* controle(QObject* janela, const QString& nome)
{
    if (!janela)
        throw Com::erroVb(Com::Erros::ObjetoNecessario, kOrigem);
    // findChild searches all descendants, not only direct children, and returns the first match.
    QObject* c = janela->findChild<QObject*>(nome);
    if (!c)
        semMembro(janela, nome);
    return c;
}

} // namespace Ortavo
