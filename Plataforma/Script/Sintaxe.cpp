/*
 * Parses source text into a Programa by recursive descent over the token vector built once by
 * tokenizar. Analisador keeps a cursor into that vector. Statement methods build the statement
 * nodes, and the expression methods climb the precedence levels from Imp down to the sign and
 * postfix forms. Each procedure gets a fresh Contexto. Its body's names are collected as they are
 * parsed and bound to slots only after End Sub or End Function, so declarations later in the body
 * still count. A recursion guard and a tree-height limit refuse input nested too deeply.
 */
#include "Sintaxe.h"

#include "Erros.h"
#include "Lexico.h"

#include <QSet>

#include <algorithm>
#include <type_traits>

namespace Script {

namespace {

// Nesting deeper than this is refused so that hostile input cannot exhaust the stack while
// parsing, evaluating or freeing the tree.
constexpr int profundidadeMaxima = 120;
// Maximum height of an expression tree, checked by medir on every operator, member, call and
// parenthesis node.
constexpr int alturaMaxima = 400;

// Parsing state for the procedure being parsed, or for the top level when proc is null.
// procedimento saves it and replaces it while a body is parsed.
struct Contexto
{
    Procedimento* proc = nullptr;
    // Lower-cased name to slot for parameters and Dim/Const locals of the current procedure; a
    // second declaration of a key is refused.
    QHash<QString, int> declarados;
    // Every ENome created while this context was current. In a procedure these are bound once the
    // body ends, so the pointers must stay owned by the tree.
    std::vector<ENome*> nomes;
    QSet<QString> redimensionados; // names a ReDim may declare as implicit locals
    // Counts of enclosing Do and For loops, so that Exit Do and Exit For outside a loop are
    // compile errors. While...Wend is not counted.
    int lacosDo = 0;
    int lacosFor = 0;
};

class Analisador
{
public:
    // Tokenizes the whole source up front; parsing then only moves the cursor p.
    explicit Analisador(const QString& fonte) : t(tokenizar(fonte)) {}

    std::unique_ptr<Programa> programa()
    {
        auto p = std::make_unique<Programa>();
        m_programa = p.get();
        // Blank lines and colons may precede Option Explicit. Anywhere later, Option reaches
        // instrucao and is reported as not being the first statement.
        pularFins();
        if (kw(Kw::Option)) {
            avancar();
            if (!identificador("explicit"))
                erro(Erro::Sintaxe);
            avancar();
            p->explicito = true;
            fimDeInstrucao();
        }
        p->corpo = bloco({});
        if (atual().tipo != T::Fim)
            erroFimInesperado();
        return p;
    }

    // Parses one expression with nothing else around it but line breaks. An input with no tokens
    // besides line breaks is an expected-expression error.
    ExprP expressaoSozinha()
    {
        while (atual().tipo == T::NovaLinha)
            avancar();
        if (atual().tipo == T::Fim)
            erro(Erro::EsperadoExpressao);
        ExprP e = expressao();
        while (atual().tipo == T::NovaLinha)
            avancar();
        if (atual().tipo != T::Fim)
            erro(Erro::EsperadoFimDeInstrucao);
        return e;
    }

private:
    // ---- tokens
    const Token& atual() const { return t[p]; }
    // avancar never moves p past the last token, so once the end is reached every further call
    // stays there, and the loops that wait for T::Fim rely on this.
    const Token& seguinte() const { return t[std::min(p + 1, t.size() - 1)]; }
    void avancar()
    {
        if (p + 1 < t.size())
            ++p;
    }
    bool kw(Kw k) const { return atual().tipo == T::Palavra && atual().kw == k; }
    // Matches words the language treats as plain identifiers (let, explicit, preserve, error,
    // resume, goto, default) without regard to case. The argument must be lower-case.
    bool identificador(const char* minusculo) const
    {
        return atual().tipo == T::Ident &&
               atual().texto.compare(QLatin1String(minusculo), Qt::CaseInsensitive) == 0;
    }
    // Every syntax error is located at the current token's line and column.
    [[noreturn]] void erro(int numero) const
    {
        throw erroCompilacao(numero, atual().linha, atual().coluna);
    }
    // Same error number for each feature, with a description naming it.
    [[noreturn]] void naoSuportado(const QString& oque) const
    {
        ErroExecucao e = erroCompilacao(Erro::NaoSuportado, atual().linha, atual().coluna);
        e.descricao = QStringLiteral("Recurso não suportado: '%1'").arg(oque);
        throw e;
    }
    void esperarKw(Kw k, int numero)
    {
        if (!kw(k))
            erro(numero);
        avancar();
    }
    void esperar(T tipo, int numero)
    {
        if (atual().tipo != tipo)
            erro(numero);
        avancar();
    }
    bool fimDaInstrucao() const
    {
        return atual().tipo == T::NovaLinha || atual().tipo == T::DoisPontos ||
               atual().tipo == T::Fim;
    }
    void fimDeInstrucao()
    {
        if (!fimDaInstrucao())
            erro(Erro::EsperadoFimDeInstrucao);
    }
    void pularFins()
    {
        while (atual().tipo == T::NovaLinha || atual().tipo == T::DoisPontos)
            avancar();
    }
    // Counts nesting of blocks, single-line If bodies, Not, signs, parentheses and call arguments.
    // The destructor also runs when an error unwinds, so the count stays right. The 121st level
    // raises SemPilha.
    struct Profundidade
    {
        explicit Profundidade(Analisador& a) : a(a)
        {
            if (++a.m_profundidade > profundidadeMaxima)
                throw erroCompilacao(Erro::SemPilha, a.atual().linha, a.atual().coluna);
        }
        ~Profundidade() { --a.m_profundidade; }
        Analisador& a;
    };
    // Stamps the node with the current token's position, so statements call it before advancing to
    // point at their first token.
    template <typename N> std::unique_ptr<N> novo()
    {
        auto n = std::make_unique<N>();
        n->linha = atual().linha;
        n->coluna = atual().coluna;
        return n;
    }
    // A stray Loop gets its own message. Next, Wend, End, Else, ElseIf and Case without an opener
    // give expected-statement.
    [[noreturn]] void erroFimInesperado() const
    {
        if (kw(Kw::Loop))
            erro(Erro::LoopSemDo);
        erro(Erro::EsperadoInstrucao);
    }

    // ---- names
    std::unique_ptr<ENome> nome()
    {
        if (atual().tipo != T::Ident)
            erro(Erro::EsperadoIdentificador);
        auto n = novo<ENome>();
        n->nome = atual().texto;
        n->chave = n->nome.toLower();
        n->explicito = m_programa && m_programa->explicito;
        ctx.nomes.push_back(n.get());
        avancar();
        return n;
    }
    // Inside a procedure it gives the next slot, and duplicates are refused. At the top level the
    // key is appended to the globals without a duplicate check.
    void declarar(const QString& chave)
    {
        if (ctx.proc) {
            if (ctx.declarados.contains(chave))
                erro(Erro::NomeRedefinido);
            ctx.declarados.insert(chave, ctx.proc->espacos++);
        } else if (m_programa) {
            m_programa->globais.push_back(chave);
        }
    }

    // ---- blocks and statements
    Bloco bloco(std::initializer_list<Kw> fins)
    {
        Profundidade guarda(*this);
        Bloco b;
        for (;;) {
            pularFins();
            if (atual().tipo == T::Fim)
                return b;
            if (atual().tipo == T::Palavra)
                for (Kw k : fins)
                    if (atual().kw == k)
                        return b;
            if (InstrP i = instrucao())
                b.push_back(std::move(i));
            fimDeInstrucao();
        }
    }

    // A leading identifier starts an assignment or a call, with an optional Let. The noreturn
    // error helpers keep the cases below from falling through.
    InstrP instrucao()
    {
        const Token& tk = atual();
        if (tk.tipo == T::Ident) {
            if (identificador("let")) {
                avancar();
                return atribuicaoOuChamada(false);
            }
            return atribuicaoOuChamada(false);
        }
        if (tk.tipo != T::Palavra)
            erro(Erro::EsperadoInstrucao);
        switch (tk.kw) {
        case Kw::Dim:
            avancar();
            return dim();
        case Kw::Public:
        case Kw::Private:
            avancar();
            if (identificador("default"))
                naoSuportado(QStringLiteral("Default"));
            if (kw(Kw::Sub) || kw(Kw::Function))
                return procedimento();
            if (kw(Kw::Const)) {
                avancar();
                return constante();
            }
            if (kw(Kw::Property))
                naoSuportado(QStringLiteral("Property"));
            // Public or Private followed by a variable list acts as Dim, but only at the top
            // level.
            if (ctx.proc)
                erro(Erro::EsperadoInstrucao);
            return dim();
        case Kw::Const:
            avancar();
            return constante();
        case Kw::ReDim:
            avancar();
            return redim();
        case Kw::Erase: {
            auto s = novo<SErase>();
            avancar();
            s->nomes.push_back(nome());
            while (atual().tipo == T::Virgula) {
                avancar();
                s->nomes.push_back(nome());
            }
            return s;
        }
        case Kw::If:
            return se();
        case Kw::For:
            return para();
        case Kw::Do:
            return faca();
        case Kw::While:
            return enquanto();
        case Kw::Select:
            return selecione();
        case Kw::Exit:
            return saida();
        case Kw::On:
            return emErro();
        case Kw::Call: {
            avancar();
            auto s = novo<SChamar>();
            s->chamada = postfixo();
            if (s->chamada->tipo == TipoExpr::Parenteses)
                erro(Erro::EsperadoIdentificador);
            return s;
        }
        case Kw::Set:
            avancar();
            return atribuicaoOuChamada(true);
        case Kw::Sub:
        case Kw::Function:
            return procedimento();
        case Kw::Class:
            naoSuportado(QStringLiteral("Class"));
        case Kw::With:
            naoSuportado(QStringLiteral("With"));
        case Kw::Property:
            naoSuportado(QStringLiteral("Property"));
        case Kw::Option:
            erro(Erro::PrimeiraInstrucao);
        case Kw::Next:
        case Kw::Loop:
        case Kw::Wend:
        case Kw::End:
        case Kw::Else:
        case Kw::ElseIf:
        case Kw::Case:
            erroFimInesperado();
        default:
            erro(Erro::EsperadoInstrucao);
        }
    }

    // Tries the statement as "target = value" first. If no "=" follows, the parsed target is
    // either a complete call such as "Foo", "Foo(a)" or "obj.Run", or the first part of a call
    // whose arguments follow without parentheses, in which case the line is parsed again.
    InstrP atribuicaoOuChamada(bool set)
    {
        const size_t inicio = p;
        const size_t nomesAntes = ctx.nomes.size();
        auto primeiro = novo<SAtribuir>();
        ExprP alvo = postfixo();
        if (alvo->tipo == TipoExpr::Parenteses)
            erro(Erro::EsperadoInstrucao);
        if (atual().tipo == T::Igual) {
            avancar();
            primeiro->alvo = std::move(alvo);
            primeiro->valor = expressao();
            primeiro->set = set;
            marcarAnexar(*primeiro);
            return primeiro;
        }
        if (set)
            erro(Erro::EsperadoIgual);
        auto s = novo<SChamar>();
        s->linha = primeiro->linha;
        s->coluna = primeiro->coluna;
        // Else may follow directly when this is the Then part of a single-line If.
        if (fimDaInstrucao() || kw(Kw::Else)) {
            // "Sub(a)" passes one parenthesised argument; "Sub(a, b)" is refused.
            if (alvo->tipo == TipoExpr::Chamada) {
                auto* c = static_cast<EChamada*>(alvo.get());
                if (c->args.size() > 1)
                    erro(Erro::ParentesesEmSub);
                // "Foo(a)" is stored with its argument wrapped in an EParenteses, the same tree as
                // "Foo (a)".
                if (c->args.size() == 1 && c->args[0] && c->args[0]->tipo != TipoExpr::Parenteses) {
                    auto par = std::make_unique<EParenteses>();
                    par->linha = c->args[0]->linha;
                    par->coluna = c->args[0]->coluna;
                    par->a = std::move(c->args[0]);
                    c->args[0] = std::move(par);
                }
            }
            s->chamada = std::move(alvo);
            return s;
        }
        // A call without parentheses: reread from the start, the arguments follow the name.
        alvo.reset();
        // The first attempt's tree was just freed, so the ENome pointers it added to ctx.nomes are
        // dropped before they can be bound.
        ctx.nomes.resize(nomesAntes);
        p = inicio;
        auto c = novo<EChamada>();
        // With semArgsFinais, "Foo (a), b" stops before "(a)", which becomes the first argument.
        c->alvo = postfixo(/*semArgsFinais=*/true);
        // Empty positions become nullptr arguments: "Foo , 2" gives [null, 2] and "Foo 1," gives
        // [1, null].
        for (;;) {
            if (atual().tipo == T::Virgula) {
                c->args.push_back(nullptr); // missing argument
                avancar();
                continue;
            }
            c->args.push_back(expressao());
            if (atual().tipo != T::Virgula)
                break;
            avancar();
            if (fimDaInstrucao())
                c->args.push_back(nullptr);
        }
        s->chamada = std::move(c);
        return s;
    }

    // name = name & a & b ..., where the parts hold no call that could change name.
    static void marcarAnexar(SAtribuir& s)
    {
        if (s.set || s.alvo->tipo != TipoExpr::Nome)
            return;
        std::vector<const Expr*> partes;
        const Expr* e = s.valor.get();
        while (e->tipo == TipoExpr::Binario &&
               static_cast<const EBinario*>(e)->op == Op::Concatenar) {
            auto* b = static_cast<const EBinario*>(e);
            if (!semChamadas(b->b.get()))
                return;
            partes.push_back(b->b.get());
            e = b->a.get();
        }
        if (partes.empty() || e->tipo != TipoExpr::Nome ||
            static_cast<const ENome*>(e)->chave != static_cast<ENome*>(s.alvo.get())->chave)
            return;
        s.partes.assign(partes.rbegin(), partes.rend());
        s.anexar = true;
    }
    // Literals, names and operators over them pass. Calls, member accesses and anything else fail.
    static bool semChamadas(const Expr* e)
    {
        switch (e->tipo) {
        case TipoExpr::Literal:
            return true;
        case TipoExpr::Nome: // checked again at run time: it must be a variable
            return true;
        case TipoExpr::Binario: {
            auto* b = static_cast<const EBinario*>(e);
            return semChamadas(b->a.get()) && semChamadas(b->b.get());
        }
        case TipoExpr::Unario:
            return semChamadas(static_cast<const EUnario*>(e)->a.get());
        case TipoExpr::Parenteses:
            return semChamadas(static_cast<const EParenteses*>(e)->a.get());
        default:
            return false;
        }
    }

    // "()" gives an empty list, which Dim accepts and ReDim refuses.
    std::vector<ExprP> dimensoes()
    {
        std::vector<ExprP> dims;
        esperar(T::AbreP, Erro::EsperadoAbreParentese);
        if (atual().tipo != T::FechaP) {
            for (;;) {
                dims.push_back(expressao());
                if (atual().tipo != T::Virgula)
                    break;
                avancar();
            }
        }
        esperar(T::FechaP, Erro::EsperadoFechaParentese);
        return dims;
    }

    // Every Dim size must be a literal, so "Dim a(n)" is refused, while "Dim a(-1)" passes because
    // sinal folds -1 into a literal.
    InstrP dim()
    {
        auto s = novo<SDim>();
        for (;;) {
            Declaracao d;
            d.nome = nome();
            if (atual().tipo == T::AbreP) {
                d.matriz = true;
                d.dims = dimensoes();
                for (const auto& e : d.dims)
                    if (e->tipo != TipoExpr::Literal)
                        throw erroCompilacao(Erro::EsperadoConstanteInteira, e->linha, e->coluna);
            }
            declarar(d.nome->chave);
            s->itens.push_back(std::move(d));
            if (atual().tipo != T::Virgula)
                break;
            avancar();
        }
        return s;
    }

    InstrP redim()
    {
        auto s = novo<SReDim>();
        if (identificador("preserve")) {
            avancar();
            s->preserve = true;
        }
        for (;;) {
            Declaracao d;
            d.nome = nome();
            // ReDim declares, as Dim does, so Option Explicit accepts the name. In a
            // procedure it stays a global when one exists, so it is bound at the end.
            if (ctx.proc)
                ctx.redimensionados.insert(d.nome->chave);
            else
                declarar(d.nome->chave);
            d.matriz = true;
            d.dims = dimensoes();
            if (d.dims.empty())
                erro(Erro::EsperadoExpressao);
            s->itens.push_back(std::move(d));
            if (atual().tipo != T::Virgula)
                break;
            avancar();
        }
        return s;
    }

    // The value must be a literal, possibly under unary operators or parentheses: "Const X = -(5)"
    // and "Const F = Not True" pass, while "Const Y = 1 + 2" is refused.
    InstrP constante()
    {
        auto s = novo<SConst>();
        for (;;) {
            auto n = nome();
            esperar(T::Igual, Erro::EsperadoIgual);
            ExprP v = expressao();
            if (!constanteLiteral(v.get()))
                throw erroCompilacao(Erro::EsperadoLiteral, v->linha, v->coluna);
            declarar(n->chave);
            s->itens.emplace_back(std::move(n), std::move(v));
            if (atual().tipo != T::Virgula)
                break;
            avancar();
        }
        return s;
    }
    static bool constanteLiteral(const Expr* e)
    {
        if (e->tipo == TipoExpr::Literal)
            return true;
        if (e->tipo == TipoExpr::Unario)
            return constanteLiteral(static_cast<const EUnario*>(e)->a.get());
        if (e->tipo == TipoExpr::Parenteses)
            return constanteLiteral(static_cast<const EParenteses*>(e)->a.get());
        return false;
    }

    // Definitions are only allowed outside another procedure. The outer context is saved, and
    // parameters take the first slots of the new one. "a()" on a parameter is accepted and the
    // parentheses are dropped. The returned nullptr keeps the definition out of the enclosing
    // block; the procedure goes to the program's list.
    InstrP procedimento()
    {
        if (ctx.proc)
            erro(Erro::EsperadoInstrucao);
        const bool funcao = kw(Kw::Function);
        avancar();
        auto proc = std::make_unique<Procedimento>();
        proc->funcao = funcao;
        proc->linha = atual().linha;
        proc->coluna = atual().coluna;
        if (atual().tipo != T::Ident)
            erro(Erro::EsperadoIdentificador);
        proc->nome = atual().texto;
        avancar();

        Contexto externo = std::move(ctx);
        ctx = Contexto{};
        ctx.proc = proc.get();
        const QString chaveProc = proc->nome.toLower();
        if (atual().tipo == T::AbreP) {
            avancar();
            while (atual().tipo != T::FechaP) {
                Procedimento::Parametro par;
                // byRef is set from the keyword only when ByVal or ByRef is written; otherwise the
                // Parametro default stays.
                if (kw(Kw::ByVal) || kw(Kw::ByRef)) {
                    par.byRef = kw(Kw::ByRef);
                    avancar();
                }
                if (atual().tipo != T::Ident)
                    erro(Erro::EsperadoIdentificador);
                par.nome = atual().texto;
                avancar();
                if (atual().tipo == T::AbreP) {
                    avancar();
                    esperar(T::FechaP, Erro::EsperadoFechaParentese);
                }
                const QString chave = par.nome.toLower();
                if (ctx.declarados.contains(chave))
                    erro(Erro::NomeRedefinido);
                ctx.declarados.insert(chave, ctx.proc->espacos++);
                proc->params.push_back(par);
                if (atual().tipo == T::Virgula)
                    avancar();
                else if (atual().tipo != T::FechaP)
                    erro(Erro::EsperadoFechaParentese);
            }
            avancar();
        }
        fimDeInstrucao();
        proc->corpo = bloco({Kw::End});
        esperarKw(Kw::End, Erro::EsperadoEnd);
        if (funcao)
            esperarKw(Kw::Function, Erro::EsperadoFunction);
        else
            esperarKw(Kw::Sub, Erro::EsperadoSub);

        // Bind the body's names: declared locals, the function's result, implicit locals.
        QHash<QString, int> implicitos;
        // Order of binding: declared parameter or local first, then the function's own name as its
        // result, and otherwise an implicit local. All uses of one key share a single implicit
        // slot. Implicit slots are numbered after every declared one because espacos keeps
        // counting.
        for (ENome* n : ctx.nomes) {
            if (auto it = ctx.declarados.constFind(n->chave); it != ctx.declarados.constEnd()) {
                n->slot = it.value();
            } else if (funcao && n->chave == chaveProc) {
                n->retorno = true;
                n->slot = 0;
            } else {
                auto im = implicitos.constFind(n->chave);
                if (im == implicitos.constEnd())
                    im = implicitos.insert(n->chave, proc->espacos++);
                n->slotImplicito = im.value();
                // A name given by ReDim but not declared is allowed under Option Explicit.
                if (ctx.redimensionados.contains(n->chave))
                    n->explicito = false;
            }
        }
        ctx = std::move(externo);
        m_programa->procedimentos.push_back(std::move(proc));
        return nullptr;
    }

    InstrP se()
    {
        auto s = novo<SIf>();
        avancar();
        ExprP cond = expressao();
        esperarKw(Kw::Then, Erro::EsperadoThen);
        // Anything on the same line after Then selects the single-line form.
        if (atual().tipo != T::NovaLinha && atual().tipo != T::Fim) {
            // Single-line form: statements up to the line's end, "Else" splits them.
            Bloco entao = linhaUnica();
            s->ramos.emplace_back(std::move(cond), std::move(entao));
            if (kw(Kw::Else)) {
                avancar();
                s->senao = linhaUnica();
            }
            if (kw(Kw::End)) { // tolerate a trailing "End If" on the same line
                avancar();
                esperarKw(Kw::If, Erro::EsperadoIf);
            }
            return s;
        }
        Bloco entao = bloco({Kw::ElseIf, Kw::Else, Kw::End});
        s->ramos.emplace_back(std::move(cond), std::move(entao));
        while (kw(Kw::ElseIf)) {
            avancar();
            ExprP c = expressao();
            esperarKw(Kw::Then, Erro::EsperadoThen);
            Bloco b = bloco({Kw::ElseIf, Kw::Else, Kw::End});
            s->ramos.emplace_back(std::move(c), std::move(b));
        }
        if (kw(Kw::Else)) {
            avancar();
            s->senao = bloco({Kw::End});
        }
        esperarKw(Kw::End, Erro::EsperadoEnd);
        esperarKw(Kw::If, Erro::EsperadoIf);
        return s;
    }

    // Colons separate the statements. The body stops at a line break, the end of input, Else or
    // End without consuming them. Definitions and Public/Private cannot appear inside a
    // single-line If.
    Bloco linhaUnica()
    {
        Profundidade guarda(*this);
        Bloco b;
        for (;;) {
            while (atual().tipo == T::DoisPontos)
                avancar();
            if (atual().tipo == T::NovaLinha || atual().tipo == T::Fim || kw(Kw::Else) ||
                kw(Kw::End))
                return b;
            if (kw(Kw::Sub) || kw(Kw::Function) || kw(Kw::Public) || kw(Kw::Private))
                erro(Erro::EsperadoInstrucao);
            if (InstrP i = instrucao())
                b.push_back(std::move(i));
            if (!fimDaInstrucao() && !kw(Kw::Else) && !kw(Kw::End))
                erro(Erro::EsperadoFimDeInstrucao);
        }
    }

    // Both For forms raise lacosFor only for their bodies so that Exit For is checked. The name
    // after Next is skipped without being compared with the loop variable.
    InstrP para()
    {
        avancar();
        if (kw(Kw::Each)) {
            auto s = novo<SForEach>();
            avancar();
            s->var = nome();
            esperarKw(Kw::In, Erro::EsperadoIn);
            s->grupo = expressao();
            fimDeInstrucao();
            ++ctx.lacosFor;
            s->corpo = bloco({Kw::Next});
            --ctx.lacosFor;
            esperarKw(Kw::Next, Erro::EsperadoNext);
            return s;
        }
        auto s = novo<SFor>();
        s->var = nome();
        esperar(T::Igual, Erro::EsperadoIgual);
        s->inicio = expressao();
        esperarKw(Kw::To, Erro::EsperadoTo);
        s->fim = expressao();
        if (kw(Kw::Step)) {
            avancar();
            s->passo = expressao();
        }
        fimDeInstrucao();
        ++ctx.lacosFor;
        s->corpo = bloco({Kw::Next});
        --ctx.lacosFor;
        esperarKw(Kw::Next, Erro::EsperadoNext);
        if (atual().tipo == T::Ident) // "Next i"
            avancar();
        return s;
    }

    // A test may stand after Do or after Loop, not both: "Do While x ... Loop Until y" is refused.
    InstrP faca()
    {
        auto s = novo<SDo>();
        avancar();
        if (kw(Kw::While) || kw(Kw::Until)) {
            s->cond = kw(Kw::While) ? SDo::AntesWhile : SDo::AntesUntil;
            avancar();
            s->teste = expressao();
        }
        fimDeInstrucao();
        ++ctx.lacosDo;
        s->corpo = bloco({Kw::Loop});
        --ctx.lacosDo;
        esperarKw(Kw::Loop, Erro::EsperadoLoop);
        if (kw(Kw::While) || kw(Kw::Until)) {
            if (s->cond != SDo::Sem)
                erro(Erro::EsperadoFimDeInstrucao);
            s->cond = kw(Kw::While) ? SDo::DepoisWhile : SDo::DepoisUntil;
            avancar();
            s->teste = expressao();
        }
        return s;
    }

    // While...Wend becomes a Do with a leading While and the wend flag. It does not raise lacosDo,
    // so Exit Do directly inside it is invalid.
    InstrP enquanto()
    {
        auto s = novo<SDo>();
        avancar();
        s->cond = SDo::AntesWhile;
        s->wend = true;
        s->teste = expressao();
        fimDeInstrucao();
        s->corpo = bloco({Kw::Wend});
        esperarKw(Kw::Wend, Erro::EsperadoWend);
        return s;
    }

    // Case Else must be last: another Case after it is reported as expected End. Between "Select
    // Case x" and the first Case only blank lines and colons may appear.
    InstrP selecione()
    {
        auto s = novo<SSelect>();
        avancar();
        esperarKw(Kw::Case, Erro::EsperadoCase);
        s->teste = expressao();
        fimDeInstrucao();
        pularFins();
        bool senao = false;
        while (kw(Kw::Case)) {
            if (senao)
                erro(Erro::EsperadoEnd);
            avancar();
            if (kw(Kw::Else)) {
                avancar();
                senao = true;
                s->senao = bloco({Kw::Case, Kw::End});
                continue;
            }
            std::vector<TesteCaso> testes;
            for (;;) {
                TesteCaso tc;
                if (kw(Kw::Is)) {
                    avancar();
                    tc.tipo = TesteCaso::Is;
                    switch (atual().tipo) {
                    case T::Igual:
                        tc.op = Op::Igual;
                        break;
                    case T::Diferente:
                        tc.op = Op::Diferente;
                        break;
                    case T::Menor:
                        tc.op = Op::Menor;
                        break;
                    case T::Maior:
                        tc.op = Op::Maior;
                        break;
                    case T::MenorIgual:
                        tc.op = Op::MenorIgual;
                        break;
                    case T::MaiorIgual:
                        tc.op = Op::MaiorIgual;
                        break;
                    default:
                        erro(Erro::Sintaxe);
                    }
                    avancar();
                    // The operand of "Case Is <op>" is parsed at the concatenation level, so it
                    // cannot hold another comparison or a logical operator.
                    tc.a = concatenacao();
                } else {
                    tc.a = expressao();
                    if (kw(Kw::To)) {
                        avancar();
                        tc.tipo = TesteCaso::Faixa;
                        tc.b = expressao();
                    }
                }
                testes.push_back(std::move(tc));
                if (atual().tipo != T::Virgula)
                    break;
                avancar();
            }
            Bloco b = bloco({Kw::Case, Kw::End});
            s->casos.emplace_back(std::move(testes), std::move(b));
        }
        esperarKw(Kw::End, Erro::EsperadoEnd);
        esperarKw(Kw::Select, Erro::EsperadoSelect);
        return s;
    }

    // Exit Sub must be inside a Sub and Exit Function inside a Function, since funcao is compared
    // with the keyword found.
    InstrP saida()
    {
        auto s = novo<SExit>();
        avancar();
        if (kw(Kw::Do)) {
            if (ctx.lacosDo == 0)
                erro(Erro::ExitInvalido);
            s->alvo = SExit::Do;
        } else if (kw(Kw::For)) {
            if (ctx.lacosFor == 0)
                erro(Erro::ExitInvalido);
            s->alvo = SExit::For;
        } else if (kw(Kw::Sub) || kw(Kw::Function)) {
            if (!ctx.proc || ctx.proc->funcao != kw(Kw::Function))
                erro(Erro::ExitInvalido);
            s->alvo = SExit::Procedimento;
        } else if (kw(Kw::Property)) {
            erro(Erro::ExitInvalido);
        } else {
            erro(Erro::Sintaxe);
        }
        avancar();
        return s;
    }

    // Only "On Error Resume Next" and "On Error GoTo 0" are accepted. GoTo 0 yields the node with
    // resumeNext left unset.
    InstrP emErro()
    {
        auto s = novo<SOnError>();
        avancar();
        if (!identificador("error"))
            erro(Erro::Sintaxe);
        avancar();
        if (identificador("resume")) {
            avancar();
            esperarKw(Kw::Next, Erro::Sintaxe);
            s->resumeNext = true;
        } else if (identificador("goto")) {
            avancar();
            if (atual().tipo != T::Inteiro || atual().inteiro != 0)
                naoSuportado(QStringLiteral("On Error GoTo"));
            avancar();
        } else {
            erro(Erro::Sintaxe);
        }
        return s;
    }

    // ---- expressions
    ExprP expressao() { return binaria(0); }

    // Tree height is bounded too: long operator chains are built without recursion here but
    // are evaluated and freed recursively.
    static int altura(const Expr* e) { return e ? e->altura : 0; }
    // A node's height is one more than that of its tallest child. Each further & or + in a chain
    // adds one, so a chain of a few hundred operators is refused even though nivelBinario builds
    // it in a loop.
    template <typename N> ExprP medir(std::unique_ptr<N> n)
    {
        int h = 0;
        if constexpr (std::is_same_v<N, EBinario>)
            h = std::max(altura(n->a.get()), altura(n->b.get()));
        else if constexpr (std::is_same_v<N, EUnario> || std::is_same_v<N, EParenteses>)
            h = altura(n->a.get());
        else if constexpr (std::is_same_v<N, EMembro>)
            h = altura(n->objeto.get());
        else if constexpr (std::is_same_v<N, EChamada>) {
            h = altura(n->alvo.get());
            for (const auto& a : n->args)
                h = std::max(h, altura(a.get()));
        }
        n->altura = h + 1;
        if (n->altura > alturaMaxima)
            throw erroCompilacao(Erro::SemPilha, n->linha, n->coluna);
        return n;
    }

    // Binary levels from the loosest: Imp, Eqv, Xor, Or, And, (Not), comparisons.
    ExprP binaria(int nivel)
    {
        static const Kw palavras[] = {Kw::Imp, Kw::Eqv, Kw::Xor, Kw::Or, Kw::And};
        static const Op ops[] = {Op::Imp, Op::Eqv, Op::Xor, Op::Or, Op::And};
        if (nivel == 5)
            return negacao();
        ExprP a = binaria(nivel + 1);
        while (kw(palavras[nivel])) {
            auto b = novo<EBinario>();
            avancar();
            b->op = ops[nivel];
            b->a = std::move(a);
            b->b = binaria(nivel + 1);
            a = medir(std::move(b));
        }
        return a;
    }

    // Not binds looser than comparisons, so "Not a = b" is Not(a = b).
    ExprP negacao()
    {
        if (kw(Kw::Not)) {
            Profundidade guarda(*this);
            auto u = novo<EUnario>();
            avancar();
            u->op = Op::Not;
            u->a = negacao();
            return medir(std::move(u));
        }
        return comparacao();
    }

    // Comparisons, Is included, chain left to right: "a = b = c" is ((a = b) = c). Whether each
    // operand is a written constant is recorded for operar.
    ExprP comparacao()
    {
        ExprP a = concatenacao();
        for (;;) {
            Op op;
            switch (atual().tipo) {
            case T::Igual:
                op = Op::Igual;
                break;
            case T::Diferente:
                op = Op::Diferente;
                break;
            case T::Menor:
                op = Op::Menor;
                break;
            case T::Maior:
                op = Op::Maior;
                break;
            case T::MenorIgual:
                op = Op::MenorIgual;
                break;
            case T::MaiorIgual:
                op = Op::MaiorIgual;
                break;
            default:
                if (!kw(Kw::Is))
                    return a;
                op = Op::Is;
            }
            auto b = novo<EBinario>();
            avancar();
            b->op = op;
            b->literalA = ehLiteral(a.get());
            b->a = std::move(a);
            b->b = concatenacao();
            b->literalB = ehLiteral(b->b.get());
            a = medir(std::move(b));
        }
    }
    // A negated literal still counts as written, which covers what sinal does not fold, such as
    // -"5".
    static bool ehLiteral(const Expr* e)
    {
        if (e->tipo == TipoExpr::Unario && static_cast<const EUnario*>(e)->op == Op::Negativo)
            return ehLiteral(static_cast<const EUnario*>(e)->a.get());
        return e->tipo == TipoExpr::Literal;
    }

    // A generic left-associative level. proximo parses the next tighter level, and an optional
    // keyword operator, as Mod uses, may stand beside the symbol tokens.
    template <typename Proximo>
    ExprP nivelBinario(Proximo proximo, std::initializer_list<std::pair<T, Op>> tokens,
                       Kw palavra = Kw::Nenhuma, Op opPalavra = Op::Mod)
    {
        ExprP a = (this->*proximo)();
        for (;;) {
            Op op;
            bool achou = false;
            for (auto [tok, o] : tokens)
                if (atual().tipo == tok) {
                    op = o;
                    achou = true;
                }
            if (!achou && palavra != Kw::Nenhuma && kw(palavra)) {
                op = opPalavra;
                achou = true;
            }
            if (!achou)
                return a;
            auto b = novo<EBinario>();
            avancar();
            b->op = op;
            b->a = std::move(a);
            b->b = (this->*proximo)();
            a = medir(std::move(b));
        }
    }
    ExprP concatenacao()
    {
        // From loosest to tightest: &, then + and -, Mod, \, * and /, ^, and the sign. So "7 + 5
        // Mod 3" is 7 + (5 Mod 3), which is 9.
        return nivelBinario(&Analisador::soma, {{T::EComercial, Op::Concatenar}});
    }
    ExprP soma()
    {
        return nivelBinario(&Analisador::modulo, {{T::Mais, Op::Mais}, {T::Menos, Op::Menos}});
    }
    ExprP modulo() { return nivelBinario(&Analisador::divInteira, {}, Kw::Mod, Op::Mod); }
    ExprP divInteira()
    {
        return nivelBinario(&Analisador::produto, {{T::BarraInv, Op::DivInteira}});
    }
    ExprP produto()
    {
        return nivelBinario(&Analisador::potencia,
                            {{T::Vezes, Op::Vezes}, {T::Barra, Op::Dividir}});
    }
    // "^" binds tighter than everything but the sign, so -3^2 is 9 and 2^3^2 is 64.
    ExprP potencia() { return nivelBinario(&Analisador::sinal, {{T::Circ, Op::Potencia}}); }

    // Signs nest through recursion. A minus over an Integer, Long or Double literal is folded into
    // the literal: "- -5" folds to -5 and then to 5.
    ExprP sinal()
    {
        if (atual().tipo == T::Menos || atual().tipo == T::Mais) {
            Profundidade guarda(*this);
            auto u = novo<EUnario>();
            u->op = atual().tipo == T::Menos ? Op::Negativo : Op::Positivo;
            avancar();
            u->a = sinal();
            // Fold negative literals so they keep counting as written constants.
            if (u->op == Op::Negativo && u->a->tipo == TipoExpr::Literal) {
                auto* lit = static_cast<ELiteral*>(u->a.get());
                const Valor& v = lit->valor;
                if (v.tag() == Valor::Tag::Inteiro && v.i() != -32768)
                    lit->valor = Valor::inteiro(std::int16_t(-v.i()));
                else if (v.tag() == Valor::Tag::Longo && v.i() != INT32_MIN)
                    lit->valor = Valor::longo(std::int32_t(-v.i()));
                else if (v.tag() == Valor::Tag::Duplo)
                    lit->valor = Valor::duplo(-v.d());
                else
                    return u;
                return std::move(u->a);
            }
            return medir(std::move(u));
        }
        return postfixo();
    }

    // name, name(args), obj.member, chained; a literal or (expr) otherwise.
    ExprP postfixo(bool semArgsFinais = false)
    {
        ExprP e = primario();
        for (;;) {
            if (atual().tipo == T::Ponto) {
                if (e->tipo == TipoExpr::Literal)
                    erro(Erro::EsperadoFimDeInstrucao);
                auto m = novo<EMembro>();
                avancar();
                if (atual().tipo != T::Ident && atual().tipo != T::Palavra)
                    erro(Erro::EsperadoIdentificador);
                m->nome = atual().texto;
                avancar();
                m->objeto = std::move(e);
                e = medir(std::move(m));
                continue;
            }
            if (atual().tipo == T::AbreP && e->tipo != TipoExpr::Literal &&
                e->tipo != TipoExpr::Parenteses) {
                if (semArgsFinais && !temPontoDepoisDosParenteses())
                    return e;
                auto c = novo<EChamada>();
                avancar();
                Profundidade guarda(*this);
                if (atual().tipo != T::FechaP) {
                    for (;;) {
                        if (atual().tipo == T::Virgula || atual().tipo == T::FechaP)
                            c->args.push_back(nullptr);
                        else
                            c->args.push_back(expressao());
                        if (atual().tipo != T::Virgula)
                            break;
                        avancar();
                    }
                }
                esperar(T::FechaP, Erro::EsperadoFechaParentese);
                c->alvo = std::move(e);
                e = medir(std::move(c));
                continue;
            }
            return e;
        }
    }
    // In "Sub (a).b, c" style lines the parentheses belong to the argument, unless a member
    // or another group follows them right away ("obj(1).Run x").
    bool temPontoDepoisDosParenteses() const
    {
        int nivel = 0;
        for (size_t j = p; j < t.size(); ++j) {
            if (t[j].tipo == T::AbreP)
                ++nivel;
            else if (t[j].tipo == T::FechaP && --nivel == 0)
                return j + 1 < t.size() && (t[j + 1].tipo == T::Ponto);
            else if (t[j].tipo == T::NovaLinha || t[j].tipo == T::Fim)
                return false;
        }
        return false;
    }

    ExprP primario()
    {
        const Token& tk = atual();
        switch (tk.tipo) {
        case T::Ident:
            return nome();
        case T::Inteiro: {
            auto l = novo<ELiteral>();
            // A token without the long marker that fits -32768..32767 becomes Integer. Any other
            // is cast to a Long.
            if (!tk.longo && tk.inteiro >= -32768 && tk.inteiro <= 32767)
                l->valor = Valor::inteiro(std::int16_t(tk.inteiro));
            else
                l->valor = Valor::longo(std::int32_t(tk.inteiro));
            avancar();
            return l;
        }
        case T::Real: {
            auto l = novo<ELiteral>();
            l->valor = Valor::duplo(tk.numero);
            avancar();
            return l;
        }
        case T::Texto: {
            auto l = novo<ELiteral>();
            l->valor = Valor::texto(tk.texto);
            avancar();
            return l;
        }
        case T::Data: {
            auto l = novo<ELiteral>();
            l->valor = Valor::data(tk.numero);
            avancar();
            return l;
        }
        case T::AbreP: {
            Profundidade guarda(*this);
            auto par = novo<EParenteses>();
            avancar();
            par->a = expressao();
            esperar(T::FechaP, Erro::EsperadoFechaParentese);
            return medir(std::move(par));
        }
        case T::Palavra: {
            auto l = novo<ELiteral>();
            switch (tk.kw) {
            case Kw::True:
                l->valor = Valor::logico(true);
                break;
            case Kw::False:
                l->valor = Valor::logico(false);
                break;
            // Empty leaves the literal's value as constructed.
            case Kw::Empty:
                break;
            case Kw::Null:
                l->valor = Valor::nulo();
                break;
            case Kw::Nothing:
                l->valor = Valor::nada();
                break;
            case Kw::New:
                naoSuportado(QStringLiteral("New"));
            default:
                erro(Erro::EsperadoExpressao);
            }
            avancar();
            return l;
        }
        default:
            erro(Erro::EsperadoExpressao);
        }
    }

    // Tokens, the cursor into them, the current recursion depth and the program being built.
    std::vector<Token> t;
    size_t p = 0;
    int m_profundidade = 0;
    // Stays null for analisarExpressao, so names parsed there are never explicit and top-level
    // declarations are not recorded.
    Programa* m_programa = nullptr;
    Contexto ctx;
};

} // namespace

// A parser is built for each call, so no state is carried between sources.
std::unique_ptr<Programa> analisarPrograma(const QString& fonte)
{
    return Analisador(fonte).programa();
}

ExprP analisarExpressao(const QString& fonte)
{
    return Analisador(fonte).expressaoSozinha();
}

} // namespace Script
