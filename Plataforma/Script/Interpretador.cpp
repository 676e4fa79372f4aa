/*
 * Runs parsed scripts by walking their syntax trees directly. Global variables, procedures and
 * host-published objects live in name tables shared by every program run in one interpreter. The
 * host entry points executar, avaliar and chamarGlobal each open an Entrada; the outermost one
 * resets the clock, work counter and native stack mark behind the time and stack limits. Names
 * resolve through resolver into a Resolucao cached on each name node under m_geracao, and any
 * change to the tables bumps the generation, which makes every cached resolution stale. Procedure
 * calls carve frames out of one shared value stack, and errors travel as ErroExecucao, caught per
 * statement to apply On Error Resume Next.
 */
#include "Interpretador.h"

#include "Conversao.h"
#include "Embutidas.h"
#include "ObjetoHost.h"
#include "Operadores.h"
#include "Sintaxe.h"

#include <Com/Relogio.h>

#include <algorithm>

namespace Script {

using Tag = Valor::Tag;

namespace {
// chamarProcedimento enforces these two bounds: the value stack is allocated once with this many
// slots, and each new frame's espacos must fit in what is left.
constexpr size_t capacidadePilha = 16384;          // values in all frames together
constexpr int profundidadeMaxima = 1000;           // nested procedure calls
// verificarPilha measures this as the distance from the mark taken in the outermost Entrada, so 3
// << 20 = 3 MiB of native stack may be used before SemPilha.
constexpr std::ptrdiff_t pilhaNativa = 3 << 20;    // bytes of the thread's stack we allow
// limites checks this against the product of (bound + 1) over all dimensions.
constexpr size_t elementosMaximos = 1 << 21;       // per array
// trabalhar reads the clock only after this many units have built up since its last look.
constexpr std::int64_t unidadesPorConsulta = 1024; // of work between looks at the clock
// Converts bytes into work units: trabalhar uses it for bytes allocated and chamarEmbutida for
// text read, so 1024 bytes count as one unit.
constexpr std::int64_t bytesPorUnidade = 1024;     // of text read or allocated
// The shared empty argument list passed when a name is used without parentheses.
const std::vector<ExprP> semArgs;

// Name matching ignores case because every key is lower-cased before each table lookup.
QString chaveDe(const QString& nome)
{
    return nome.toLower();
}
} // namespace

// Arguments of one call: inline for the usual few, on the heap beyond.
class Interpretador::ArgsLocais
{
public:
    // Up to 6 arguments use the inline buffer, and more resize the heap vector. m_p is repointed
    // on each call, so views from args() must not be used after the next resize.
    void redimensionar(size_t n)
    {
        m_n = n;
        if (n > std::size(m_buf)) {
            m_vec.resize(n);
            m_p = m_vec.data();
        } else {
            m_p = m_buf;
        }
    }
    // Unchecked: i must be below the n last given to redimensionar.
    Valor& operator[](size_t i) { return m_p[i]; }
    Args args() { return Args(m_p, m_n); }

private:
    // Six inline slots cover most calls without a heap allocation.
    Valor m_buf[6];
    std::vector<Valor> m_vec;
    Valor* m_p = m_buf;
    size_t m_n = 0;
};

namespace {
// The interpreter whose call is running on this thread, for work counted from outside it.
thread_local Interpretador* emCurso = nullptr;
} // namespace

// Marks this interpreter as the one running on this thread and saves the previous one, so leaving
// restores it even when interpreters nest.
Interpretador::Entrada::Entrada(Interpretador& in) : m_in(in), m_anterior(emCurso)
{
    // Only the outermost entry starts a new run. It records the native stack base (the address of
    // this local), the start time and the work counters. Nested entries, such as a host call back
    // into the script, share the running budget.
    if (m_in.m_entradas++ == 0) {
        char marca;
        m_in.m_baseDaPilha = &marca;
        m_in.m_inicio = Com::relogio().milissegundos();
        m_in.m_trabalho = 0;
        m_in.m_proximaConsulta = unidadesPorConsulta;
        // A snapshot of the allocation counter, so only bytes allocated during this run are
        // charged.
        m_in.m_criadosVistos = Memoria::criados();
    }
    emCurso = &m_in;
}

// Restores state in reverse order, so Entradas must nest like scopes.
Interpretador::Entrada::~Entrada()
{
    emCurso = m_anterior;
    --m_in.m_entradas;
}

// Lets code without an Interpretador reference charge work to whichever interpreter is running on
// this thread; with none running, the units are dropped.
void contarTrabalho(std::int64_t unidades)
{
    if (emCurso)
        emCurso->trabalhar(unidades);
}

Interpretador::Interpretador()
{
    m_objetoErr = novoObjetoErr(*this);
}

Interpretador::~Interpretador() = default;

// Refused while any call is running, because frames in use point into the trees this would
// destroy. Globals, procedures and programs are cleared but published objects stay, and the
// generation bump makes every cached resolution stale.
void Interpretador::reiniciar()
{
    if (m_entradas > 0)
        throw ErroExecucao(Erro::ChamadaInvalida);
    m_nomes.clear();
    m_globais.clear();
    m_constante.clear();
    m_nomeGlobal.clear();
    m_procs.clear();
    // The programs own the procedure trees that m_procs points into, so both go together.
    m_programas.clear();
    m_err.limpar();
    m_global = Quadro{};
    ++m_geracao;
}

void Interpretador::publicar(const QString& nome, QObject* objeto, bool membros)
{
    const QString chave = chaveDe(nome);
    // A name can be published once; a second publication fails with ChaveRepetida naming it.
    // Globals and procedures of the same name still take precedence in resolver, which searches
    // m_nomes first.
    if (m_nomesPublicados.contains(chave))
        throw ErroExecucao(Erro::ChaveRepetida, nome);
    if (!objeto)
        throw ErroExecucao(Erro::ObjetoNecessario, nome);
    auto* h = new ObjetoHost(objeto);
    Valor v = Valor::objeto(h);
    h->release();
    // membros lets resolver find the object's own members by bare name.
    m_publicados.push_back(Publicado{nome, objeto, membros, std::move(v)});
    // This index into m_publicados is what Resolucao::indice holds for Publicado and
    // MembroPublicado.
    m_nomesPublicados.insert(chave, int(m_publicados.size()) - 1);
    ++m_geracao;
}

// Checks the stored host pointer at every use and fails with ObjetoNecessario, naming the
// publication, when it is null.
const Interpretador::Publicado* Interpretador::publicadoVivo(int indice) const
{
    const Publicado& p = m_publicados[size_t(indice)];
    if (!p.objeto)
        throw ErroExecucao(Erro::ObjetoNecessario, p.nome);
    return &p;
}

// Appends to three parallel vectors that always share one index, and registers the lower-cased
// name. The generation bump invalidates caches that had resolved this name to Nada.
int Interpretador::criarGlobal(const QString& nome)
{
    const int indice = int(m_globais.size());
    m_globais.emplace_back();
    m_constante.push_back(false);
    m_nomeGlobal.push_back(nome);
    m_nomes.insert(chaveDe(nome), EntradaGlobal{Resolucao::Global, indice});
    ++m_geracao;
    return indice;
}

// ---- running from the host

template <typename F> auto Interpretador::compilar(const QString& fonte, F analisar)
{
    // Source longer than fonteMaxima is refused as out of memory before any parsing.
    if (fonte.size() > fonteMaxima)
        throw ErroExecucao(Erro::SemMemoria);
    auto r = analisar(fonte);
    // Compiling a character costs about what running a step does; it counts the same.
    trabalhar(fonte.size());
    return r;
}

// Compiles a program and runs its top-level code in the global frame. Procedure and global names
// are checked against each other and against the existing tables first. Only after that are
// procedures registered and new globals created.
void Interpretador::executar(const QString& codigo)
{
    Entrada entrada(*this);
    std::unique_ptr<Programa> prog = compilar(codigo, analisarPrograma);

    // Check names before anything changes, so a refused program leaves no trace.
    QHash<QString, int> novos;
    for (const auto& p : prog->procedimentos) {
        const QString chave = chaveDe(p->nome);
        const auto g = m_nomes.constFind(chave);
        // Fails when a procedure name appears twice in this program or names an existing global.
        // Redefining an existing procedure is allowed, and its table entry is replaced below.
        if (novos.contains(chave) || (g != m_nomes.constEnd() && g->tipo == Resolucao::Global))
            throw erroCompilacao(Erro::NomeRedefinido, p->linha, p->coluna);
        novos.insert(chave, 1);
    }
    for (const QString& g : prog->globais) {
        const auto e = m_nomes.constFind(g);
        // Fails when a global shares a name with a procedure of this program or an existing one;
        // the position is 0,0.
        if (novos.contains(g) || (e != m_nomes.constEnd() && e->tipo == Resolucao::Procedimento))
            throw erroCompilacao(Erro::NomeRedefinido, 0, 0);
    }

    for (const auto& p : prog->procedimentos) {
        // m_procs holds raw pointers. The Programa moved into m_programas below keeps their trees
        // alive.
        m_procs.push_back(p.get());
        m_nomes.insert(chaveDe(p->nome),
                       EntradaGlobal{Resolucao::Procedimento, int(m_procs.size()) - 1});
    }
    // Globals that already exist, from earlier programs or from the host, keep their values.
    for (const QString& g : prog->globais)
        if (!m_nomes.contains(g))
            criarGlobal(g);
    ++m_geracao;
    // The reference is taken before the move; the Programa itself stays at the same address.
    const Programa& p = *prog;
    m_programas.push_back(std::move(prog));

    // Each program starts without Resume Next, even though the global frame is shared across
    // programs.
    m_global.resumeNext = false;
    Quadro* anterior = m_quadro;
    m_quadro = &m_global;
    // The previous frame is restored on both normal and exceptional exit, so a host call made
    // during a running procedure returns to that procedure's frame.
    try {
        executarBloco(p.corpo);
    } catch (...) {
        m_quadro = anterior;
        throw;
    }
    m_quadro = anterior;
}

// Compiles one expression and evaluates it in the current frame; the tree and its name caches are
// freed on return.
Valor Interpretador::avaliar(const QString& expressao)
{
    Entrada entrada(*this);
    ExprP e = compilar(expressao, analisarExpressao);
    Valor v = avaliar(e.get());
    return v;
}

// Lists the global names as first written, then each procedure still registered under its name. A
// procedure replaced by a later definition is skipped because the table index no longer points to
// it.
QStringList Interpretador::nomesGlobais() const
{
    QStringList r;
    for (const QString& n : m_nomeGlobal)
        r << n;
    for (const Procedimento* p : m_procs)
        if (m_nomes.value(chaveDe(p->nome)).indice >= 0 &&
            m_procs[size_t(m_nomes.value(chaveDe(p->nome)).indice)] == p)
            r << p->nome;
    return r;
}

bool Interpretador::ehProcedimento(const QString& nome) const
{
    const auto it = m_nomes.constFind(chaveDe(nome));
    return it != m_nomes.constEnd() && it->tipo == Resolucao::Procedimento;
}

// Only globals can be read here; procedures, published names and unknown names give nullopt.
std::optional<Valor> Interpretador::lerGlobal(const QString& nome) const
{
    const auto it = m_nomes.constFind(chaveDe(nome));
    if (it == m_nomes.constEnd() || it->tipo != Resolucao::Global)
        return std::nullopt;
    return m_globais[size_t(it->indice)];
}

// A host write creates the global when it is missing, but is refused for a name bound to a
// procedure or to a constant. deref makes the global hold the target's value, never a reference.
void Interpretador::escreverGlobal(const QString& nome, const Valor& valor)
{
    const auto it = m_nomes.constFind(chaveDe(nome));
    if (it != m_nomes.constEnd() && it->tipo != Resolucao::Global)
        throw ErroExecucao(Erro::AtribuicaoIlegal, nome);
    const int i = it != m_nomes.constEnd() ? it->indice : criarGlobal(nome);
    if (m_constante[size_t(i)])
        throw ErroExecucao(Erro::AtribuicaoIlegal, nome);
    m_globais[size_t(i)] = valor.deref();
}

// Calls a procedure or indexes a global by name for the host. With no arguments a global's value
// is returned as is. Published names are not looked up here.
Valor Interpretador::chamarGlobal(const QString& nome, std::vector<Valor> args)
{
    const auto it = m_nomes.constFind(chaveDe(nome));
    if (it == m_nomes.constEnd())
        throw ErroExecucao(Erro::SemMembro, nome);
    Entrada entrada(*this);
    Quadro* anterior = m_quadro;
    // Only an outermost call switches to the global frame. A call made while a script runs keeps
    // that script's current frame.
    if (m_entradas == 1)
        m_quadro = &m_global;
    // Restores the caller's frame however this function returns or throws.
    struct Volta
    {
        Interpretador* in;
        Quadro* q;
        ~Volta() { in->m_quadro = q; }
    } volta{this, anterior};
    if (it->tipo == Resolucao::Procedimento)
        return chamarProcedimento(*m_procs[size_t(it->indice)], nullptr, Args(args));
    const Valor& v = m_globais[size_t(it->indice)];
    return args.empty() ? v : indexar(v, Args(args));
}

// ---- names

const Resolucao& Interpretador::resolver(ENome* n)
{
    // A cache made under the current generation is still valid, because no table has changed since
    // it was made.
    if (n->cache.geracao == m_geracao)
        return n->cache;
    Resolucao r;
    r.geracao = m_geracao;
    // Order of precedence: globals and procedures, then published names, then members of published
    // objects (in publication order, first match wins), then built-ins, and last an implicit local
    // slot.
    if (const auto it = m_nomes.constFind(n->chave); it != m_nomes.constEnd()) {
        r.tipo = it->tipo;
        r.indice = it->indice;
    } else if (const auto p = m_nomesPublicados.constFind(n->chave);
               p != m_nomesPublicados.constEnd()) {
        r.tipo = Resolucao::Publicado;
        r.indice = p.value();
    } else {
        // Scans every publication that exposes members. The cache limits this to once per name
        // node per generation.
        for (size_t i = 0; i < m_publicados.size(); ++i) {
            const Publicado& p = m_publicados[i];
            if (p.membros && p.objeto &&
                static_cast<ObjetoHost*>(p.valor.objeto())->temMembro(n->chave)) {
                r.tipo = Resolucao::MembroPublicado;
                r.indice = int(i);
                break;
            }
        }
        // A name found nowhere stays Nada, and referencia or lerNome then decide whether that is
        // an error or a new global.
        if (r.tipo == Resolucao::Nada) {
            if (const int e = acharEmbutida(n->chave); e >= 0) {
                r.tipo = Resolucao::Embutida;
                r.indice = e;
            } else if (n->slotImplicito >= 0 && !n->explicito) {
                r.tipo = Resolucao::Local;
                r.indice = n->slotImplicito;
            }
        }
    }
    // The result is stored on the name node itself, which is why callers cast away const on tree
    // nodes.
    n->cache = r;
    return n->cache;
}

// Returns the storage for a variable name, or null. slot >= 0 is a local fixed at compile time,
// and deref follows a ByRef argument to the caller's variable. With criar, an unknown name not
// marked explicito becomes a new global. With escrita, writing a constant global throws
// AtribuicaoIlegal. Procedures, built-ins and published names give null.
Valor* Interpretador::referencia(ENome* n, bool criar, bool escrita)
{
    if (n->slot >= 0)
        return &m_quadro->valores[n->slot].deref();
    const Resolucao& r = resolver(n);
    switch (r.tipo) {
    case Resolucao::Global:
        if (escrita && m_constante[size_t(r.indice)])
            throw ErroExecucao(Erro::AtribuicaoIlegal, n->nome);
        return &m_globais[size_t(r.indice)];
    case Resolucao::Local:
        return &m_quadro->valores[r.indice].deref();
    case Resolucao::Nada:
        if (n->explicito)
            throw ErroExecucao(Erro::VariavelIndefinida, n->nome);
        if (!criar)
            return nullptr;
        return &m_globais[size_t(criarGlobal(n->nome))];
    default:
        return nullptr;
    }
}

// A bare procedure or built-in name is called with no arguments. An unknown name not marked
// explicito reads as an empty Valor without creating a global.
Valor Interpretador::lerNome(ENome* n)
{
    if (n->slot >= 0)
        return m_quadro->valores[n->slot].deref();
    const Resolucao& r = resolver(n);
    switch (r.tipo) {
    case Resolucao::Global:
        return m_globais[size_t(r.indice)];
    case Resolucao::Local:
        return m_quadro->valores[r.indice].deref();
    case Resolucao::Procedimento:
        return chamarProcedimento(*m_procs[size_t(r.indice)], &semArgs, {});
    case Resolucao::Publicado:
        return publicadoVivo(r.indice)->valor;
    case Resolucao::MembroPublicado: {
        Valor o = publicadoVivo(r.indice)->valor;
        return o.objeto()->obter(n->nome, {}, false);
    }
    case Resolucao::Embutida:
        return chamarEmbutida(r.indice, {});
    case Resolucao::Nada:
        if (n->explicito)
            throw ErroExecucao(Erro::VariavelIndefinida, n->nome);
        return Valor();
    }
    return Valor();
}

// ---- expressions

Valor Interpretador::avaliar(const Expr* e)
{
    switch (e->tipo) {
    case TipoExpr::Literal:
        return static_cast<const ELiteral*>(e)->valor;
    case TipoExpr::Nome:
        // Name nodes carry a mutable resolution cache, hence the const_cast.
        return lerNome(const_cast<ENome*>(static_cast<const ENome*>(e)));
    case TipoExpr::Chamada:
        return avaliarChamada(static_cast<const EChamada*>(e));
    case TipoExpr::Membro: {
        auto* m = static_cast<const EMembro*>(e);
        Valor o = avaliarObjeto(m->objeto.get());
        // A member read without parentheses passes no arguments and false as the final flag.
        return o.objeto()->obter(m->nome, {}, false);
    }
    case TipoExpr::Binario: {
        auto* b = static_cast<const EBinario*>(e);
        // The left operand is always evaluated before the right.
        Valor x = avaliar(b->a.get());
        const Valor y = avaliar(b->b.get());
        // A text made by the left side alone can grow in place: a & b & c copies once.
        if (b->op == Op::Concatenar && x.textoUnico() && y.ehTexto()) {
            verificarTamanho(x.texto().size() + y.texto().size());
            x.anexarTexto(y.texto());
            return x;
        }
        return operar(b->op, x, y, b->literalA, b->literalB);
    }
    case TipoExpr::Unario: {
        auto* u = static_cast<const EUnario*>(e);
        return operarUnario(u->op, avaliar(u->a.get()));
    }
    case TipoExpr::Parenteses:
        return avaliar(static_cast<const EParenteses*>(e)->a.get());
    }
    return Valor();
}

// Tells a non-object value (ObjetoNecessario) apart from an object value holding no object
// (ObjetoNaoDefinido).
Valor Interpretador::avaliarObjeto(const Expr* e)
{
    Valor v = avaliar(e);
    if (!v.ehObjeto())
        throw ErroExecucao(Erro::ObjetoNecessario);
    if (!v.objeto())
        throw ErroExecucao(Erro::ObjetoNaoDefinido);
    return v;
}

// An omitted argument has a null expression and stays as a default Valor in a fresh ArgsLocais.
void Interpretador::avaliarArgs(const std::vector<ExprP>& exprs, ArgsLocais& saida)
{
    saida.redimensionar(exprs.size());
    for (size_t i = 0; i < exprs.size(); ++i)
        if (exprs[i])
            saida[i] = avaliar(exprs[i].get());
}

// Dispatches on the call target. A name goes to chamarNome, which decides between call and index.
// A member with arguments goes to the object with true as the final flag. Any other expression is
// evaluated and then indexed.
Valor Interpretador::avaliarChamada(const EChamada* c)
{
    const Expr* alvo = c->alvo.get();
    if (alvo->tipo == TipoExpr::Nome)
        return chamarNome(const_cast<ENome*>(static_cast<const ENome*>(alvo)), c->args);
    if (alvo->tipo == TipoExpr::Membro) {
        auto* m = static_cast<const EMembro*>(alvo);
        Valor o = avaliarObjeto(m->objeto.get());
        ArgsLocais a;
        avaliarArgs(c->args, a);
        return o.objeto()->obter(m->nome, a.args(), true);
    }
    Valor v = avaliar(alvo);
    ArgsLocais a;
    avaliarArgs(c->args, a);
    return indexar(v, a.args());
}

Valor Interpretador::chamarNome(ENome* n, const std::vector<ExprP>& exprs)
{
    if (n->retorno) {
        // Inside a function, its name with arguments calls it again.
        const auto it = m_nomes.constFind(n->chave);
        if (it != m_nomes.constEnd() && it->tipo == Resolucao::Procedimento)
            return chamarProcedimento(*m_procs[size_t(it->indice)], &exprs, {});
    }
    // A compile-time slot means a local variable, so resolution is skipped.
    Resolucao::Tipo tipo = Resolucao::Local;
    int indice = -1;
    if (n->slot < 0) {
        const Resolucao& r = resolver(n);
        tipo = r.tipo;
        indice = r.indice;
    }
    switch (tipo) {
    case Resolucao::Procedimento:
        return chamarProcedimento(*m_procs[size_t(indice)], &exprs, {});
    // An unknown name used with arguments is never created: it fails as undefined when explicito,
    // and as a type mismatch otherwise.
    case Resolucao::Nada:
        if (n->explicito)
            throw ErroExecucao(Erro::VariavelIndefinida, n->nome);
        throw ErroExecucao(Erro::TiposIncompativeis, n->nome);
    default:
        break;
    }
    // Arguments are evaluated only once the name is known not to be a procedure, because
    // chamarProcedimento evaluates its own arguments so it can pass ByRef.
    ArgsLocais a;
    avaliarArgs(exprs, a);
    switch (tipo) {
    case Resolucao::Global:
        return indexar(m_globais[size_t(indice)], a.args());
    case Resolucao::Local:
        // A compile-time slot wins over the resolved index.
        return indexar(m_quadro->valores[n->slot >= 0 ? n->slot : indice].deref(), a.args());
    case Resolucao::Publicado:
        // Arguments given to a published object itself go to its padrao method.
        return Valor(publicadoVivo(indice)->valor).objeto()->padrao(a.args());
    case Resolucao::MembroPublicado: {
        Valor o = publicadoVivo(indice)->valor;
        return o.objeto()->obter(n->nome, a.args(), true);
    }
    case Resolucao::Embutida:
        return chamarEmbutida(indice, a.args());
    default:
        return Valor();
    }
}

// The argument count is checked against the built-in's range first, and a constant entry then
// returns its value. The charge is 1 unit plus the text bytes over 1024: three 1000-character
// arguments are 6000 bytes, and 1 + 6000/1024 gives 6 units.
Valor Interpretador::chamarEmbutida(int indice, Args args)
{
    const Embutida& e = embutida(indice);
    if (int(args.size()) < e.minimo || int(args.size()) > e.maximo)
        throw ErroExecucao(Erro::NumeroDeArgumentos, QString::fromLatin1(e.nome));
    if (!e.funcao)
        return e.constante;
    // Reading a long text costs as much as building one.
    std::int64_t lidos = 0;
    for (const Valor& a : args)
        lidos += a.deref().texto().size();
    // Work is charged after the call returns, so a built-in that throws is not charged for its
    // text.
    Valor r = e.funcao(*this, args);
    trabalhar(1 + lidos * qsizetype(sizeof(QChar)) / bytesPorUnidade);
    return r;
}

// Measures from the mark set by the outermost Entrada; with no mark yet, the check is skipped. The
// subtraction treats the native stack as growing toward lower addresses.
void Interpretador::verificarPilha()
{
    char marca;
    if (m_baseDaPilha && m_baseDaPilha - &marca > pilhaNativa)
        throw ErroExecucao(Erro::SemPilha);
}

// Runs a procedure in a new frame. Arguments come either as unevaluated expressions from the
// script (exprs) or as ready values (valores), and the count must match exactly. The frame takes
// espacos slots from m_topo: slot 0 is the function result and slots 1..n are the parameters.
Valor Interpretador::chamarProcedimento(const Procedimento& p, const std::vector<ExprP>* exprs,
                                        Args valores)
{
    const size_t n = exprs ? exprs->size() : valores.size();
    if (n != p.params.size())
        throw ErroExecucao(Erro::NumeroDeArgumentos, p.nome);
    // Both limits are checked before anything is pushed, so a refused call leaves the stack
    // untouched.
    if (m_profundidade >= profundidadeMaxima || m_topo + size_t(p.espacos) > capacidadePilha)
        throw ErroExecucao(Erro::SemPilha);
    verificarPilha();
    // The value stack is allocated at the first call and then kept; frames point into it, and it
    // is never reallocated here.
    if (!m_pilha)
        m_pilha = std::make_unique<Valor[]>(capacidadePilha);

    Valor* base = m_pilha.get() + m_topo;
    const size_t tamanho = size_t(p.espacos);
    // Slots are claimed before the arguments are evaluated, so a nested call made while evaluating
    // them stacks above this frame.
    m_topo += tamanho;
    ++m_profundidade;
    struct Guarda
    {
        Interpretador* in;
        Valor* base;
        size_t tamanho;
        Quadro* anterior;
        // Runs on every exit, throws included. It restores the caller's frame, resets this frame's
        // slots to empty values, and pops the stack and the depth.
        ~Guarda()
        {
            in->m_quadro = anterior;
            for (size_t i = 0; i < tamanho; ++i)
                base[i] = Valor();
            in->m_topo -= tamanho;
            --in->m_profundidade;
        }
    } guarda{this, base, tamanho, m_quadro};
    // Arrays whose elements this call holds by reference, unpinned when it ends.
    struct Pinos
    {
        std::vector<Matriz*> m;
        // Removes the pin and the reference taken in elementoPorReferencia. Declared after the
        // guard, so it runs first: arrays are unpinned before the frame's slots are cleared.
        ~Pinos()
        {
            for (Matriz* x : m) {
                --x->pinos;
                x->release();
            }
        }
    } pinos;

    // Arguments are worked out in the caller's frame; a plain variable goes by reference.
    for (size_t i = 0; i < n; ++i) {
        Valor& slot = base[1 + i];
        if (!exprs) {
            // Ready values are stored dereferenced, never as references.
            slot = valores[i].deref();
            continue;
        }
        const Expr* e = (*exprs)[i].get();
        // An omitted argument is refused, because every parameter must be supplied.
        if (!e)
            throw ErroExecucao(Erro::NumeroDeArgumentos, p.nome);
        // A ByRef parameter given a plain variable name receives a reference to that variable. A
        // name flagged retorno, and names bound to procedures, published objects or built-ins,
        // fall through and are passed by value.
        if (p.params[i].byRef && e->tipo == TipoExpr::Nome) {
            auto* nome = const_cast<ENome*>(static_cast<const ENome*>(e));
            if (!nome->retorno) {
                const bool variavel = nome->slot >= 0 || [&] {
                    const auto t = resolver(nome).tipo;
                    return t == Resolucao::Global || t == Resolucao::Local || t == Resolucao::Nada;
                }();
                if (variavel) {
                    // criar lets an unknown name not marked explicito become a global that the
                    // callee can write.
                    Valor* alvo = referencia(nome, true, false);
                    const bool constante = nome->slot < 0 &&
                                           resolver(nome).tipo == Resolucao::Global &&
                                           m_constante[size_t(resolver(nome).indice)];
                    // A constant global is passed as a copy, so the callee's writes cannot change
                    // it.
                    if (alvo && !constante) {
                        slot = Valor::ref(alvo);
                        continue;
                    }
                }
            }
        }
        // An array element a(i) can also go by reference. Anything else is evaluated into the slot
        // by value.
        if (p.params[i].byRef && e->tipo == TipoExpr::Chamada &&
            elementoPorReferencia(static_cast<const EChamada*>(e), slot, pinos.m))
            continue;
        slot = avaliar(e);
    }

    // Resume Next starts off in every new frame.
    Quadro q{base, &p, false};
    m_quadro = &q;
    executarBloco(p.corpo);
    // Only functions return slot 0's value, and it is moved out before the guard clears the frame.
    return p.funcao ? std::move(base[0]) : Valor();
}

// a(i) given to a ByRef parameter: the element itself, with its array pinned for the call.
// False (nothing evaluated) when the name is no array variable.
bool Interpretador::elementoPorReferencia(const EChamada* c, Valor& slot,
                                          std::vector<Matriz*>& pinos)
{
    // Only a name with indexes can qualify. A retorno name, or a name that resolves to something
    // other than a variable, is left for normal evaluation.
    if (c->alvo->tipo != TipoExpr::Nome || c->args.empty())
        return false;
    auto* nome = const_cast<ENome*>(static_cast<const ENome*>(c->alvo.get()));
    if (nome->retorno)
        return false;
    if (nome->slot < 0) {
        const auto t = resolver(nome).tipo;
        if (t != Resolucao::Global && t != Resolucao::Local)
            return false;
    }
    // criar is false: an unknown name is not created, and the caller then evaluates the expression
    // normally.
    const Valor* antes = referencia(nome, false, false);
    if (!antes || !antes->ehMatriz())
        return false;
    ArgsLocais indices;
    avaliarArgs(c->args, indices);
    // The indexes may have run code that changed the variable: look it up again.
    Valor* var = referencia(nome, false, false);
    // If the variable is no longer an array, the element is read by value and true is still
    // returned, so the indexes are not evaluated twice.
    if (!var->ehMatriz()) {
        slot = indexar(*var, indices.args());
        return true;
    }
    Matriz& m = var->matrizPropria();
    Valor& el = elemento(m, indices.args());
    // acquire keeps the array alive if the variable is reassigned during the call, and the pin
    // makes ReDim and Erase on it fail with MatrizFixa.
    m.acquire();
    ++m.pinos;
    pinos.push_back(&m);
    slot = Valor::ref(&el);
    return true;
}

// ---- statements

void Interpretador::trabalhar(std::int64_t unidades)
{
    const std::int64_t criados = Memoria::criados();
    m_trabalho += unidades + (criados - m_criadosVistos) / bytesPorUnidade;
    m_criadosVistos = criados;
    if (m_trabalho < m_proximaConsulta)
        return;
    m_proximaConsulta = m_trabalho + unidadesPorConsulta;
    // A limit of 0 or less turns the time-out off. Elapsed time counts from the outermost Entrada.
    if (m_tempoLimite > 0 && Com::relogio().milissegundos() - m_inicio > m_tempoLimite) {
        ErroExecucao e(Erro::TempoEsgotado);
        // fatal makes every executarBloco rethrow the error, ignoring Resume Next.
        e.fatal = true;
        throw e;
    }
}

// Runs statements in order and stops at the first one that leaves the normal flow, passing that
// flow up to the construct that handles it.
Interpretador::Fluxo Interpretador::executarBloco(const Bloco& b)
{
    for (const InstrP& i : b) {
        Fluxo f;
        try {
            f = executarInstr(*i);
        } catch (ErroExecucao& e) {
            // Only the innermost block sees linha still 0, so the position recorded is that of the
            // innermost failing statement.
            if (e.linha == 0) {
                e.linha = i->linha;
                e.coluna = i->coluna;
            }
            // With Resume Next on in the current frame, the error goes into Err and the next
            // statement runs. When a called procedure fails without its own handler, its guard has
            // already restored m_quadro, so this test sees the caller's frame.
            if (!m_quadro->resumeNext || e.fatal)
                throw;
            m_err.numero = e.numero;
            m_err.descricao = e.descricao;
            m_err.origem = e.origem;
            continue;
        }
        if (f != Fluxo::Normal)
            return f;
    }
    return Fluxo::Normal;
}

Interpretador::Fluxo Interpretador::executarInstr(const Instr& i)
{
    // Every statement, and every loop pass, calls passo before doing anything else.
    passo();
    switch (i.tipo) {
    case TipoInstr::Atribuir: {
        auto& s = static_cast<const SAtribuir&>(i);
        // When an append statement is declined by anexar, the ordinary assignment below runs
        // instead.
        if (s.anexar && anexar(s))
            return Fluxo::Normal;
        atribuir(s.alvo.get(), avaliar(s.valor.get()), s.set);
        return Fluxo::Normal;
    }
    case TipoInstr::Chamar: {
        const Expr* e = static_cast<const SChamar&>(i).chamada.get();
        // A bare name as a statement passes the empty argument list, so chamarNome either calls a
        // procedure or indexes with no arguments.
        if (e->tipo == TipoExpr::Nome)
            chamarNome(const_cast<ENome*>(static_cast<const ENome*>(e)), semArgs);
        else if (e->tipo == TipoExpr::Membro) {
            auto* m = static_cast<const EMembro*>(e);
            Valor o = avaliarObjeto(m->objeto.get());
            o.objeto()->obter(m->nome, {}, true);
        } else
            avaliar(e);
        return Fluxo::Normal;
    }
    case TipoInstr::Dim:
        executarDim(static_cast<const SDim&>(i));
        return Fluxo::Normal;
    case TipoInstr::ReDim:
        executarReDim(static_cast<const SReDim&>(i));
        return Fluxo::Normal;
    case TipoInstr::Erase:
        executarErase(static_cast<const SErase&>(i));
        return Fluxo::Normal;
    case TipoInstr::Const:
        executarConst(static_cast<const SConst&>(i));
        return Fluxo::Normal;
    case TipoInstr::If: {
        auto& s = static_cast<const SIf&>(i);
        // Branches are tested in order. The first true condition runs its block, and the later
        // conditions are not evaluated.
        for (const auto& [cond, bloco] : s.ramos)
            if (condicao(avaliar(cond.get())))
                return executarBloco(bloco);
        return executarBloco(s.senao);
    }
    case TipoInstr::For:
        return executarFor(static_cast<const SFor&>(i));
    case TipoInstr::ForEach:
        return executarForEach(static_cast<const SForEach&>(i));
    case TipoInstr::Do:
        return executarDo(static_cast<const SDo&>(i));
    case TipoInstr::Select:
        return executarSelect(static_cast<const SSelect&>(i));
    case TipoInstr::Exit:
        // The Exit flow travels up through executarBloco until a loop consumes it.
        // chamarProcedimento ignores the body's flow, so SairProc stops there.
        switch (static_cast<const SExit&>(i).alvo) {
        case SExit::Do:
            return Fluxo::SairDo;
        case SExit::For:
            return Fluxo::SairFor;
        case SExit::Procedimento:
            return Fluxo::SairProc;
        }
        return Fluxo::Normal;
    case TipoInstr::OnError:
        // On Error affects only the current frame, and it clears Err.
        m_quadro->resumeNext = static_cast<const SOnError&>(i).resumeNext;
        m_err.limpar();
        return Fluxo::Normal;
    case TipoInstr::Nada:
        return Fluxo::Normal;
    }
    return Fluxo::Normal;
}

void Interpretador::atribuirNome(ENome* n, Valor v)
{
    // Assigning a fixed array stores a new resizable copy holding one reference.
    if (v.ehMatriz() && v.matriz()->fixa) {
        // A copy of a fixed array is an ordinary one.
        auto* m = new Matriz(*v.matriz());
        m->refs = 1;
        m->fixa = false;
        v = Valor::matriz(m);
    }
    // escrita makes a constant global refuse the write; an unknown name not marked explicito
    // becomes a new global.
    Valor* alvo = referencia(n, true, true);
    // Null means the name is not a variable. A member of a published object is set through that
    // object; anything else is illegal.
    if (!alvo) {
        const Resolucao& r = resolver(n);
        if (r.tipo == Resolucao::MembroPublicado) {
            Valor o = publicadoVivo(r.indice)->valor;
            o.objeto()->definir(n->nome, {}, v);
            return;
        }
        throw ErroExecucao(Erro::AtribuicaoIlegal, n->nome);
    }
    // A variable holding a fixed array cannot be replaced.
    if (alvo->ehMatriz() && alvo->matriz()->fixa)
        throw ErroExecucao(Erro::AtribuicaoIlegal, n->nome);
    *alvo = std::move(v);
}

void Interpretador::atribuir(const Expr* alvo, Valor v, bool set)
{
    // Set needs an object. A plain assignment of an object stores valorSimples of it instead.
    if (set) {
        if (!v.ehObjeto())
            throw ErroExecucao(Erro::ObjetoNecessario);
    } else if (v.ehObjeto()) {
        v = valorSimples(v);
    }
    switch (alvo->tipo) {
    case TipoExpr::Nome:
        atribuirNome(const_cast<ENome*>(static_cast<const ENome*>(alvo)), std::move(v));
        return;
    case TipoExpr::Membro: {
        auto* m = static_cast<const EMembro*>(alvo);
        Valor o = avaliarObjeto(m->objeto.get());
        o.objeto()->definir(m->nome, {}, v);
        return;
    }
    // Indexed targets: obj.m(i) = v sets the member with arguments. For a(i) = v, an array element
    // is set, or an object variable gets definir with an empty name and the indexes.
    case TipoExpr::Chamada: {
        auto* c = static_cast<const EChamada*>(alvo);
        ArgsLocais a;
        if (c->alvo->tipo == TipoExpr::Membro) {
            auto* m = static_cast<const EMembro*>(c->alvo.get());
            Valor o = avaliarObjeto(m->objeto.get());
            avaliarArgs(c->args, a);
            o.objeto()->definir(m->nome, a.args(), v);
            return;
        }
        if (c->alvo->tipo != TipoExpr::Nome)
            throw ErroExecucao(Erro::AtribuicaoIlegal);
        auto* n = const_cast<ENome*>(static_cast<const ENome*>(c->alvo.get()));
        // Arguments are evaluated before the target is checked, so they run even when the
        // assignment then fails.
        avaliarArgs(c->args, a);
        if (n->slot < 0 && resolver(n).tipo == Resolucao::MembroPublicado) {
            Valor o = publicadoVivo(resolver(n).indice)->valor;
            o.objeto()->definir(n->nome, a.args(), v);
            return;
        }
        Valor* var = referencia(n, false, true);
        if (!var) {
            // Indexing an unknown name is a type mismatch, never a new variable.
            if (resolver(n).tipo == Resolucao::Nada)
                throw ErroExecucao(Erro::TiposIncompativeis, n->nome);
            throw ErroExecucao(Erro::AtribuicaoIlegal, n->nome);
        }
        if (var->ehMatriz()) {
            elemento(var->matrizPropria(), a.args()) = std::move(v);
            return;
        }
        if (var->ehObjeto()) {
            if (!var->objeto())
                throw ErroExecucao(Erro::ObjetoNaoDefinido);
            Valor o = *var;
            o.objeto()->definir(QString(), a.args(), v);
            return;
        }
        throw ErroExecucao(Erro::TiposIncompativeis, n->nome);
    }
    default:
        throw ErroExecucao(Erro::AtribuicaoIlegal);
    }
}

// True only for literals, variables and constant built-ins combined with operators, which run no
// script or host code when evaluated. A name whose cache is stale gives false rather than being
// resolved here.
bool Interpretador::soVariaveis(const Expr* e)
{
    switch (e->tipo) {
    case TipoExpr::Literal:
        return true;
    case TipoExpr::Nome: {
        auto* n = const_cast<ENome*>(static_cast<const ENome*>(e));
        if (n->slot >= 0)
            return true;
        if (n->cache.geracao != m_geracao)
            return false;
        return n->cache.tipo == Resolucao::Global || n->cache.tipo == Resolucao::Local ||
               (n->cache.tipo == Resolucao::Embutida && !embutida(n->cache.indice).funcao);
    }
    case TipoExpr::Binario: {
        auto* b = static_cast<const EBinario*>(e);
        return soVariaveis(b->a.get()) && soVariaveis(b->b.get());
    }
    case TipoExpr::Unario:
        return soVariaveis(static_cast<const EUnario*>(e)->a.get());
    case TipoExpr::Parenteses:
        return soVariaveis(static_cast<const EParenteses*>(e)->a.get());
    default:
        return false;
    }
}

// Appends each part to a text variable in place instead of building a new text. It declines,
// evaluating nothing, unless every part passes soVariaveis and the target is an existing global or
// local that holds text.
bool Interpretador::anexar(const SAtribuir& s)
{
    auto* n = const_cast<ENome*>(static_cast<const ENome*>(s.alvo.get()));
    for (const Expr* p : s.partes)
        if (!soVariaveis(p))
            return false;
    if (n->slot < 0 && resolver(n).tipo != Resolucao::Global &&
        resolver(n).tipo != Resolucao::Local)
        return false;
    Valor* alvo = referencia(n, false, true);
    if (!alvo || !alvo->ehTexto())
        return false;
    // The parts cannot change the variable, so working them out first keeps the order.
    ArgsLocais valores;
    valores.redimensionar(s.partes.size());
    for (size_t i = 0; i < s.partes.size(); ++i)
        valores[i] = avaliar(s.partes[i]);
    for (size_t i = 0; i < s.partes.size(); ++i) {
        const Valor& v = valores[i];
        // Null parts add nothing; other non-text values are converted with paraTexto.
        if (v.ehNulo())
            continue;
        const QString t = v.ehTexto() ? QString() : paraTexto(v);
        const QStringView vista = v.ehTexto() ? v.texto() : QStringView(t);
        verificarTamanho(alvo->texto().size() + vista.size());
        alvo->anexarTexto(vista);
    }
    return true;
}

Interpretador::Fluxo Interpretador::executarFor(const SFor& s)
{
    // Start, end and step are evaluated once, before the loop, and Null in any of them is an
    // error. paraDuplo's results for start and end are discarded, so a conversion failure surfaces
    // before the variable is set.
    const Valor inicio = valorSimples(avaliar(s.inicio.get()));
    const Valor fim = valorSimples(avaliar(s.fim.get()));
    const Valor incremento = s.passo ? valorSimples(avaliar(s.passo.get())) : Valor::inteiro(1);
    for (const Valor* v : {&inicio, &fim, &incremento})
        if (v->ehNulo())
            throw ErroExecucao(Erro::UsoInvalidoDeNulo);
    (void)paraDuplo(inicio);
    (void)paraDuplo(fim);
    // The direction is fixed by the step's sign. For i = 1 To 3, the loop ends once i exceeds 3,
    // so the body runs for 1, 2 and 3 and i is left at 4. With a negative step, it ends once the
    // variable drops below the end.
    const bool desce = paraDuplo(incremento) < 0;
    atribuirNome(s.var.get(), inicio);
    for (;;) {
        passo();
        // The variable is looked up on every pass, because the body may change it. Its current
        // value drives the test; there is no hidden counter.
        Valor* var = referencia(s.var.get(), true, true);
        if (!var)
            throw ErroExecucao(Erro::AtribuicaoIlegal, s.var->nome);
        if (condicao(operar(desce ? Op::Menor : Op::Maior, *var, fim)))
            break;
        const Fluxo f = executarBloco(s.corpo);
        // Exit For ends this loop; any other exit passes upward.
        if (f == Fluxo::SairFor)
            break;
        if (f != Fluxo::Normal)
            return f;
        var = referencia(s.var.get(), true, true);
        *var = operar(Op::Mais, *var, incremento);
    }
    return Fluxo::Normal;
}

// The items are fixed when the loop starts. An array's items are read from the value held in
// grupo, and an object's items are collected into a vector once.
Interpretador::Fluxo Interpretador::executarForEach(const SForEach& s)
{
    const Valor grupo = avaliar(s.grupo.get());
    std::vector<Valor> itens;
    const std::vector<Valor>* lista = &itens;
    if (grupo.ehMatriz()) {
        lista = &grupo.matriz()->itens; // our copy keeps it unchanged while the body runs
    } else if (grupo.ehObjeto()) {
        if (!grupo.objeto())
            throw ErroExecucao(Erro::ObjetoNaoDefinido);
        if (!grupo.objeto()->elementos(itens))
            throw ErroExecucao(Erro::NaoEColecao);
    } else {
        throw ErroExecucao(Erro::NaoEColecao);
    }
    for (const Valor& item : *lista) {
        passo();
        atribuirNome(s.var.get(), item);
        const Fluxo f = executarBloco(s.corpo);
        if (f == Fluxo::SairFor)
            break;
        if (f != Fluxo::Normal)
            return f;
    }
    return Fluxo::Normal;
}

// The test can come before or after the body, in its While or Until sense. A While...Wend loop
// (s.wend) does not consume Exit Do; it passes it to an enclosing Do.
Interpretador::Fluxo Interpretador::executarDo(const SDo& s)
{
    // Until negates the condition, so the loop goes on while the condition is false.
    auto continua = [&](bool enquanto) {
        const bool c = condicao(avaliar(s.teste.get()));
        return enquanto ? c : !c;
    };
    for (;;) {
        passo();
        if ((s.cond == SDo::AntesWhile || s.cond == SDo::AntesUntil) &&
            !continua(s.cond == SDo::AntesWhile))
            break;
        const Fluxo f = executarBloco(s.corpo);
        if (f == Fluxo::SairDo && !s.wend)
            break;
        if (f != Fluxo::Normal)
            return f;
        if ((s.cond == SDo::DepoisWhile || s.cond == SDo::DepoisUntil) &&
            !continua(s.cond == SDo::DepoisWhile))
            break;
    }
    return Fluxo::Normal;
}

// The tested value is evaluated once. Cases and their tests are tried in order, and each test's
// expression is evaluated only when reached. The first match runs its block; with no match, the
// else block runs.
Interpretador::Fluxo Interpretador::executarSelect(const SSelect& s)
{
    const Valor v = avaliar(s.teste.get());
    for (const auto& [testes, bloco] : s.casos) {
        for (const TesteCaso& t : testes) {
            bool ok = false;
            const Valor a = avaliar(t.a.get());
            switch (t.tipo) {
            case TesteCaso::Valor:
                // The last flag tells operar that the right side is a literal in the source.
                ok = condicao(operar(Op::Igual, v, a, false, t.a->tipo == TipoExpr::Literal));
                break;
            case TesteCaso::Is:
                ok = condicao(operar(t.op, v, a));
                break;
            case TesteCaso::Faixa:
                // A range a To b matches when a <= v <= b, and b is evaluated only when the lower
                // test passes.
                ok = condicao(operar(Op::MaiorIgual, v, a)) &&
                     condicao(operar(Op::MenorIgual, v, avaliar(t.b.get())));
                break;
            }
            if (ok)
                return executarBloco(bloco);
        }
    }
    return executarBloco(s.senao);
}

namespace {
// Each bound is an upper bound and gives u + 1 elements, so -1 makes an empty dimension. The
// product is checked after each dimension, which keeps it within 2^21 times 2^31 and so without
// overflow. Bounds 1023, 1023, 1 give 2^21 and pass; a last bound of 2 gives 3 * 2^20 and fails.
std::vector<std::int32_t> limites(const std::vector<std::int32_t>& ub)
{
    size_t total = 1;
    for (std::int32_t u : ub) {
        if (u < -1)
            throw ErroExecucao(Erro::Indice);
        total *= size_t(u) + 1;
        if (total > elementosMaximos)
            throw ErroExecucao(Erro::SemMemoria);
    }
    return ub;
}
// Does no checking; callers pass bounds that limites has already accepted.
size_t totalDe(const std::vector<std::int32_t>& ub)
{
    size_t total = 1;
    for (std::int32_t u : ub)
        total *= size_t(u) + 1;
    return total;
}
} // namespace

// Only array declarations do work here; a plain Dim needs nothing at run time.
void Interpretador::executarDim(const SDim& s)
{
    for (const Declaracao& d : s.itens) {
        if (!d.matriz)
            continue;
        std::vector<std::int32_t> ub;
        for (const ExprP& e : d.dims)
            ub.push_back(paraLongo(avaliar(e.get())));
        auto m = std::make_unique<Matriz>();
        m->ub = limites(ub);
        // Dim a(n) makes a fixed array, and Dim a() an empty, resizable one.
        m->fixa = !ub.empty();
        m->redimensionar(ub.empty() ? 0 : totalDe(ub));
        Valor* alvo = referencia(d.nome.get(), true, true);
        *alvo = Valor::matriz(m.release());
    }
}

void Interpretador::executarReDim(const SReDim& s)
{
    for (const Declaracao& d : s.itens) {
        std::vector<std::int32_t> ub;
        for (const ExprP& e : d.dims)
            ub.push_back(paraLongo(avaliar(e.get())));
        // Bounds are validated before the variable is touched, so a bad bound leaves the old array
        // intact.
        limites(ub);
        Valor* alvo = referencia(d.nome.get(), true, true);
        if (!alvo)
            throw ErroExecucao(Erro::AtribuicaoIlegal, d.nome->nome);
        // Fixed arrays, and arrays pinned by a ByRef element, cannot be resized.
        if (alvo->ehMatriz() && (alvo->matriz()->fixa || alvo->matriz()->pinos > 0))
            throw ErroExecucao(Erro::MatrizFixa);
        // Preserve keeps the items when the dimension count matches and all bounds but the last
        // are equal. Only the last bound may change, and the item vector is resized in place.
        if (s.preserve && alvo->ehMatriz() && !alvo->matriz()->ub.empty()) {
            Matriz& m = alvo->matrizPropria();
            if (m.ub.size() != ub.size() || !std::equal(ub.begin(), ub.end() - 1, m.ub.begin()))
                throw ErroExecucao(Erro::Indice);
            m.redimensionar(totalDe(ub));
            m.ub = ub;
            continue;
        }
        // Without Preserve, or when the variable holds no sized array, a new array replaces the
        // value.
        auto m = std::make_unique<Matriz>();
        m->ub = ub;
        m->redimensionar(totalDe(ub));
        *alvo = Valor::matriz(m.release());
    }
}

void Interpretador::executarErase(const SErase& s)
{
    for (const auto& n : s.nomes) {
        Valor* alvo = referencia(n.get(), false, true);
        if (!alvo || !alvo->ehMatriz())
            throw ErroExecucao(Erro::TiposIncompativeis, n->nome);
        if (alvo->matriz()->pinos > 0)
            throw ErroExecucao(Erro::MatrizFixa);
        Matriz& m = alvo->matrizPropria();
        // A fixed array keeps its shape and has every item emptied; a dynamic one loses its bounds
        // and items.
        if (m.fixa) {
            std::fill(m.itens.begin(), m.itens.end(), Valor());
        } else {
            m.ub.clear();
            m.itens.clear();
        }
    }
}

void Interpretador::executarConst(const SConst& s)
{
    for (const auto& [nome, expr] : s.itens) {
        Valor v = avaliar(expr.get());
        ENome* n = nome.get();
        // A constant in a local slot is stored as an ordinary value, with no constant flag.
        if (n->slot >= 0) {
            m_quadro->valores[n->slot] = std::move(v);
            continue;
        }
        const Resolucao& r = resolver(n);
        if (r.tipo != Resolucao::Global)
            throw ErroExecucao(Erro::AtribuicaoIlegal, n->nome);
        m_globais[size_t(r.indice)] = std::move(v);
        // From here on, referencia with escrita, escreverGlobal and ByRef passing all treat this
        // global as read-only.
        m_constante[size_t(r.indice)] = true;
    }
}

} // namespace Script
