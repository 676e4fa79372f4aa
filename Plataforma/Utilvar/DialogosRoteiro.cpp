/*
 * Scripted Dialogos for tests. Each dialog call is recorded as a Chamada and then answered by the
 * head of a FIFO of queued Resposta_ entries. A missing or mismatched answer is reported through a
 * replaceable failure callback, which by default prints a stderr line, and the call then returns
 * its cancel-like value. Answers must be queued in the order the code under test opens dialogs.
 * Leftover answers are reported when the object is destroyed, which happens when another
 * implementation is installed.
 */
#include "DialogosRoteiro.h"

#include <cstdio>

namespace Utilvar {

namespace {
// Failure hook shared by every instance; it is a function-local static so it exists before any
// test replaces it.
std::function<void(const QString&)>& falha()
{
    static std::function<void(const QString&)> f = [](const QString& d) {
        std::fprintf(stderr, "unexpected dialog: %s\n", qPrintable(d));
    };
    return f;
}

const char* nomeTipo(DialogosRoteiro::Tipo t)
{
    switch (t) {
    case DialogosRoteiro::Tipo::Mensagem:
        return "message box";
    case DialogosRoteiro::Tipo::Entrada:
        return "input box";
    case DialogosRoteiro::Tipo::AbrirArquivo:
        return "open file chooser";
    case DialogosRoteiro::Tipo::SalvarArquivo:
        return "save file chooser";
    case DialogosRoteiro::Tipo::EscolherPasta:
        return "folder chooser";
    case DialogosRoteiro::Tipo::Pesquisar:
        return "search list";
    }
    return "?";
}

// An open-file answer also serves a save chooser, because responderArquivo queues only
// AbrirArquivo; all other types must match exactly.
bool compativel(DialogosRoteiro::Tipo fila, DialogosRoteiro::Tipo chamada)
{
    using T = DialogosRoteiro::Tipo;
    if (fila == T::AbrirArquivo)
        return chamada == T::AbrirArquivo || chamada == T::SalvarArquivo;
    return fila == chamada;
}
} // namespace

// Reports answers left over, so a test that queued more than the code asked for fails.
DialogosRoteiro::~DialogosRoteiro()
{
    if (!m_respostas.isEmpty())
        falha()(QStringLiteral("%1 queued answer(s) never used").arg(m_respostas.size()));
}

DialogosRoteiro& DialogosRoteiro::instalarNovo()
{
    // The cast holds because instalar returns the object it was just given.
    return static_cast<DialogosRoteiro&>(*Dialogos::instalar(std::make_unique<DialogosRoteiro>()));
}

void DialogosRoteiro::setFalhaInesperada(std::function<void(const QString&)> f)
{
    falha() = std::move(f);
}

void DialogosRoteiro::responderMensagem(Resposta r, Acao acao)
{
    m_respostas.enqueue({Tipo::Mensagem, r, std::nullopt, -1, std::move(acao)});
}

void DialogosRoteiro::responderEntrada(std::optional<QString> texto, Acao acao)
{
    m_respostas.enqueue({Tipo::Entrada, Resposta::Ok, std::move(texto), -1, std::move(acao)});
}

void DialogosRoteiro::responderArquivo(const QString& caminho, Acao acao)
{
    m_respostas.enqueue({Tipo::AbrirArquivo, Resposta::Ok, caminho, -1, std::move(acao)});
}

void DialogosRoteiro::responderPasta(const QString& caminho, Acao acao)
{
    m_respostas.enqueue({Tipo::EscolherPasta, Resposta::Ok, caminho, -1, std::move(acao)});
}

void DialogosRoteiro::responderPesquisa(int indice, Acao acao)
{
    m_respostas.enqueue({Tipo::Pesquisar, Resposta::Ok, std::nullopt, indice, std::move(acao)});
}

QStringList DialogosRoteiro::textosMensagens() const
{
    QStringList r;
    for (const auto& c : m_chamadas)
        if (c.tipo == Tipo::Mensagem)
            r << c.texto;
    return r;
}

std::optional<DialogosRoteiro::Resposta_> DialogosRoteiro::proxima(const Chamada& chamada)
{
    // The call is recorded before the queue is checked, so chamadas() lists unanswered dialogs
    // too.
    m_chamadas << chamada;
    const QString descricao =
        QStringLiteral("%1 \"%2\" (%3)").arg(QString::fromLatin1(nomeTipo(chamada.tipo)), chamada.texto, chamada.titulo);
    if (m_respostas.isEmpty()) {
        falha()(descricao);
        return std::nullopt;
    }
    // A mismatch leaves the head queued, so later calls keep failing until the order matches.
    if (!compativel(m_respostas.head().tipo, chamada.tipo)) {
        falha()(descricao + QStringLiteral(" while a %1 answer was queued")
                                .arg(QString::fromLatin1(nomeTipo(m_respostas.head().tipo))));
        return std::nullopt;
    }
    auto r = m_respostas.dequeue();
    // The action runs before the answer is returned, standing in for what a user could do while
    // the dialog is open.
    if (r.acao)
        r.acao(chamada);
    return r;
}

Resposta DialogosRoteiro::mensagem(const Mensagem& m, QWidget*)
{
    Chamada c{Tipo::Mensagem, m.texto, m.titulo, m.botoes, m.icone, {}, {}};
    const auto r = proxima(c);
    if (r)
        return r->resposta;
    // Unscripted: a plain OK box answers Ok, and any other button set answers Cancelar.
    return m.botoes == Botoes::Ok ? Resposta::Ok : Resposta::Cancelar;
}

std::optional<QString> DialogosRoteiro::entrada(const QString& texto, const QString& titulo,
                                                const QString& padrao, QWidget*)
{
    const auto r = proxima({Tipo::Entrada, texto, titulo, Botoes::OkCancelar, Icone::Nenhum, padrao, {}});
    // A queued nullopt plays a cancelled input box.
    return r ? r->texto : std::nullopt;
}

QString DialogosRoteiro::abrirArquivo(const QString& titulo, const QString& filtro,
                                      const QString& pasta, QWidget*)
{
    // The filter goes into texto and the start folder into padrao, so tests can inspect them
    // through chamadas().
    const auto r = proxima({Tipo::AbrirArquivo, filtro, titulo, Botoes::Ok, Icone::Nenhum, pasta, {}});
    return r ? r->texto.value_or(QString()) : QString();
}

QString DialogosRoteiro::salvarArquivo(const QString& titulo, const QString& filtro,
                                       const QString& caminho, QWidget*)
{
    const auto r =
        proxima({Tipo::SalvarArquivo, filtro, titulo, Botoes::Ok, Icone::Nenhum, caminho, {}});
    return r ? r->texto.value_or(QString()) : QString();
}

QString DialogosRoteiro::escolherPasta(const QString& titulo, const QString& pasta, QWidget*)
{
    const auto r = proxima({Tipo::EscolherPasta, QString(), titulo, Botoes::Ok, Icone::Nenhum, pasta, {}});
    return r ? r->texto.value_or(QString()) : QString();
}

int DialogosRoteiro::pesquisar(const ListaPesquisa& lista, QWidget*)
{
    const auto r =
        proxima({Tipo::Pesquisar, QString(), lista.titulo, Botoes::OkCancelar, Icone::Nenhum, {}, lista});
    // A queued index is returned as is, without being checked against the list's rows.
    return r ? r->indice : -1;
}

} // namespace Utilvar
