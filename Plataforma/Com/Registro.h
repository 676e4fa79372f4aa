// A registry of factories by name (windows by name, games by form, classes by ProgID).
#pragma once

#include "ComExport.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace Com {

template <typename Produto, typename... Args>
class COM_EXPORT Registro
{
public:
    using Fabrica = std::function<std::unique_ptr<Produto>(Args...)>;

    // Names are matched without regard to case; a later registration replaces an earlier one.
    void registrar(const QString& nome, Fabrica fabrica)
    {
        m_fabricas.insert(nome.toLower(), Entrada{nome, std::move(fabrica)});
    }
    bool contem(const QString& nome) const { return m_fabricas.contains(nome.toLower()); }
    void remover(const QString& nome) { m_fabricas.remove(nome.toLower()); }

    // Null when nothing is registered under the name.
    std::unique_ptr<Produto> criar(const QString& nome, Args... args) const
    {
        const auto it = m_fabricas.constFind(nome.toLower());
        if (it == m_fabricas.cend())
            return nullptr;
        return it->fabrica(std::forward<Args>(args)...);
    }

    QStringList nomes() const
    {
        QStringList r;
        for (const auto& e : m_fabricas)
            r << e.nome;
        r.sort(Qt::CaseInsensitive);
        return r;
    }

private:
    struct Entrada
    {
        QString nome;
        Fabrica fabrica;
    };
    QHash<QString, Entrada> m_fabricas;
};

} // namespace Com
