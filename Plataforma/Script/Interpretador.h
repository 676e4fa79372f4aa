// Runs parsed programs: names, frames, statements, calls, errors and the time limit.
#pragma once

#include "ScriptExport.h"

#include "Ast.h"
#include "Erros.h"
#include "Valor.h"

#include <QHash>
#include <QPointer>
#include <QStringList>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace Script {

class ObjetoHost;

// The script's Err object state.
struct SCRIPT_EXPORT EstadoErr
{
    int numero = 0;
    QString descricao;
    QString origem;
    void limpar() { *this = EstadoErr{}; }
};

class SCRIPT_EXPORT Interpretador
{
public:
    Interpretador();
    ~Interpretador();
    Interpretador(const Interpretador&) = delete;
    Interpretador& operator=(const Interpretador&) = delete;

    // Discards code, variables and Err; published objects stay.
    void reiniciar();
    // Parses the whole text first: a compile error changes nothing.
    void executar(const QString& codigo);
    Valor avaliar(const QString& expressao);

    // Error 457 when the name is taken.
    void publicar(const QString& nome, QObject* objeto, bool membros);

    // The code object's view: script-level procedures and variables.
    QStringList nomesGlobais() const;
    std::optional<Valor> lerGlobal(const QString& nome) const;
    void escreverGlobal(const QString& nome, const Valor& valor);
    Valor chamarGlobal(const QString& nome, std::vector<Valor> args);
    bool ehProcedimento(const QString& nome) const;

    void setTempoLimite(int ms) { m_tempoLimite = ms; }
    int tempoLimite() const { return m_tempoLimite; }

    EstadoErr& err() { return m_err; }
    Valor objetoErr() const { return m_objetoErr; }
    double& ultimoRnd() { return m_ultimoRnd; }

    // One call from the host, for as long as it lasts: the outermost starts the time limit and
    // the stack budget, and contarTrabalho counts against it meanwhile.
    class Entrada
    {
    public:
        explicit Entrada(Interpretador& in);
        ~Entrada();
        Entrada(const Entrada&) = delete;
        Entrada& operator=(const Entrada&) = delete;

    private:
        Interpretador& m_in;
        Interpretador* m_anterior;
    };

    // Work done in steps, in text the built-ins read and in what the script allocates; the
    // clock is looked at every thousand units, so one costly call per step is seen too, and a
    // built-in that loops counts as it goes.
    void trabalhar(std::int64_t unidades);

private:
    enum class Fluxo : std::uint8_t { Normal, SairDo, SairFor, SairProc };
    struct Quadro
    {
        Valor* valores = nullptr;
        const Procedimento* proc = nullptr;
        bool resumeNext = false;
    };
    struct EntradaGlobal
    {
        Resolucao::Tipo tipo;
        int indice;
    };
    struct Publicado
    {
        QString nome;
        QPointer<QObject> objeto;
        bool membros;
        Valor valor;
    };
    class ArgsLocais;

    // names
    const Resolucao& resolver(ENome* n);
    Valor* referencia(ENome* n, bool criar, bool escrita);
    Valor lerNome(ENome* n);
    int criarGlobal(const QString& nome);
    const Publicado* publicadoVivo(int indice) const;

    // expressions
    Valor avaliar(const Expr* e);
    Valor avaliarChamada(const EChamada* c);
    Valor chamarNome(ENome* n, const std::vector<ExprP>& args);
    Valor avaliarObjeto(const Expr* e); // a live object, or error 424 / 91
    void avaliarArgs(const std::vector<ExprP>& exprs, ArgsLocais& saida);
    Valor chamarProcedimento(const Procedimento& p, const std::vector<ExprP>* exprs, Args valores);
    bool elementoPorReferencia(const EChamada* c, Valor& slot, std::vector<Matriz*>& pinos);
    Valor chamarEmbutida(int indice, Args args);

    // statements
    Fluxo executarBloco(const Bloco& b);
    Fluxo executarInstr(const Instr& i);
    void atribuir(const Expr* alvo, Valor v, bool set);
    void atribuirNome(ENome* n, Valor v);
    bool anexar(const SAtribuir& s);
    bool soVariaveis(const Expr* e);
    Fluxo executarFor(const SFor& s);
    Fluxo executarForEach(const SForEach& s);
    Fluxo executarDo(const SDo& s);
    Fluxo executarSelect(const SSelect& s);
    void executarDim(const SDim& s);
    void executarReDim(const SReDim& s);
    void executarErase(const SErase& s);
    void executarConst(const SConst& s);
    // Compiles with `analisar`, the size bounded and the work counted against the time limit.
    template <typename F> auto compilar(const QString& fonte, F analisar);
    void passo() { trabalhar(1); }
    void verificarPilha();

    std::vector<std::unique_ptr<Programa>> m_programas;
    QHash<QString, EntradaGlobal> m_nomes;
    std::deque<Valor> m_globais; // stable addresses: by-reference arguments point here
    std::vector<bool> m_constante;
    std::vector<QString> m_nomeGlobal;
    std::vector<const Procedimento*> m_procs;
    std::vector<Publicado> m_publicados;
    QHash<QString, int> m_nomesPublicados;
    std::uint32_t m_geracao = 1;

    std::unique_ptr<Valor[]> m_pilha;
    size_t m_topo = 0;
    int m_profundidade = 0;
    Quadro m_global;
    Quadro* m_quadro = &m_global;

    EstadoErr m_err;
    Valor m_objetoErr;
    double m_ultimoRnd = 0;

    int m_tempoLimite = 10000;
    qint64 m_inicio = 0;
    std::int64_t m_trabalho = 0;
    std::int64_t m_proximaConsulta = 0;
    std::int64_t m_criadosVistos = 0;
    int m_entradas = 0;
    const char* m_baseDaPilha = nullptr;
};

// Work done for the call running on this thread away from its interpreter (building a value
// for the host), counted against that call's time limit; nothing when no call runs.
void contarTrabalho(std::int64_t unidades);

} // namespace Script
