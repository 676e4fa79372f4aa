// Qt's own texts (file and folder choosers, standard buttons) in Brazilian Portuguese.
#pragma once

#include "UtilvarExport.h"

#include <QTranslator>

namespace Utilvar {

class UTILVAR_EXPORT TraducoesQt : public QTranslator
{
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    // Installs Qt's pt-BR catalogue, when installed on the system, and this one for the few
    // texts the catalogue leaves in English. Both belong to the application; a second call
    // does nothing.
    static void instalar();

    QString translate(const char* contexto, const char* origem, const char* desambiguacao = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

} // namespace Utilvar
