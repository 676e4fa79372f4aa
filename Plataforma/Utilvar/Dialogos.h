// The one road to the user's dialogs, so tests can answer them.
#pragma once

#include "UtilvarExport.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

namespace Utilvar {

// Values follow the platform's message box constants so scripts and callers can pass them on.
enum class Botoes { Ok = 0, OkCancelar = 1, AbortarRepetirIgnorar = 2, SimNaoCancelar = 3, SimNao = 4, RepetirCancelar = 5 };
enum class Icone { Nenhum = 0, Critico = 16, Pergunta = 32, Exclamacao = 48, Informacao = 64 };
enum class Resposta { Ok = 1, Cancelar = 2, Abortar = 3, Repetir = 4, Ignorar = 5, Sim = 6, Nao = 7 };

struct UTILVAR_EXPORT Mensagem
{
    QString texto;
    QString titulo;
    Botoes botoes = Botoes::Ok;
    Icone icone = Icone::Nenhum;
    int botaoPadrao = 1; // 1-based, as the platform counts
};

// A search list: column captions and rows of texts; the answer is a row index or -1.
struct UTILVAR_EXPORT ListaPesquisa
{
    QString titulo;
    QStringList colunas;
    QList<QStringList> linhas;
};

class UTILVAR_EXPORT Dialogos
{
public:
    virtual ~Dialogos() = default;

    virtual Resposta mensagem(const Mensagem& m, QWidget* pai = nullptr) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> entrada(const QString& texto, const QString& titulo,
                                           const QString& padrao, QWidget* pai = nullptr) = 0;
    // Empty when cancelled.
    virtual QString abrirArquivo(const QString& titulo, const QString& filtro,
                                 const QString& pasta = QString(), QWidget* pai = nullptr) = 0;
    virtual QString salvarArquivo(const QString& titulo, const QString& filtro,
                                  const QString& caminho = QString(), QWidget* pai = nullptr) = 0;
    virtual QString escolherPasta(const QString& titulo, const QString& pasta = QString(),
                                  QWidget* pai = nullptr) = 0;
    virtual int pesquisar(const ListaPesquisa& lista, QWidget* pai = nullptr) = 0;
    virtual void bip() = 0;

    // Shorthand for the common message box.
    Resposta mensagem(const QString& texto, const QString& titulo, Botoes botoes = Botoes::Ok,
                      Icone icone = Icone::Nenhum, int botaoPadrao = 1);

    // The implementation in use: real dialogs unless another was installed.
    static Dialogos& atual();
    // Takes ownership; nullptr restores the real dialogs. Returns the installed object.
    static Dialogos* instalar(std::unique_ptr<Dialogos> dialogos);
};

// Shorthand: Dialogos::atual().
inline Dialogos& dialogos() { return Dialogos::atual(); }

} // namespace Utilvar
