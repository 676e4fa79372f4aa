// Real dialogs on Qt widgets.
#pragma once

#include "UtilvarExport.h"

#include "Dialogos.h"

namespace Utilvar {

// Dialogos implementation that opens real modal Qt dialogs. The using-declaration keeps the base's
// shorthand mensagem(texto, titulo, ...) visible, which declaring the override would otherwise
// hide.
class UTILVAR_EXPORT DialogosQt : public Dialogos
{
public:
    using Dialogos::mensagem;
    // Blocks until the box closes; closing without a click maps to Cancelar or to the set's last
    // button.
    Resposta mensagem(const Mensagem& m, QWidget* pai = nullptr) override;
    std::optional<QString> entrada(const QString& texto, const QString& titulo,
                                   const QString& padrao, QWidget* pai = nullptr) override;
    QString abrirArquivo(const QString& titulo, const QString& filtro, const QString& pasta,
                         QWidget* pai = nullptr) override;
    QString salvarArquivo(const QString& titulo, const QString& filtro, const QString& caminho,
                          QWidget* pai = nullptr) override;
    QString escolherPasta(const QString& titulo, const QString& pasta,
                          QWidget* pai = nullptr) override;
    int pesquisar(const ListaPesquisa& lista, QWidget* pai = nullptr) override;
    void bip() override;

    // "Texto (*.txt)|*.txt|Todos|*.*" style filters become Qt's ";;" form.
    static QString filtroQt(const QString& filtro);
};

} // namespace Utilvar
