/*
 * Turns script source into a flat token list in one left-to-right pass. The Lexico class keeps a
 * cursor into the text, the current line number and the offset where that line starts, so every
 * token records its line (from 1) and column (from 0). executar looks at the character under the
 * cursor and hands off to one reader per token kind; each reader moves the cursor past what it
 * consumed. The first bad character throws an error carrying its position. tokenizar is the only
 * entry point and builds a fresh Lexico for each call.
 */
#include "Lexico.h"

#include "Erros.h"

#include <Vb/Datas.h>
#include <Vb/Numeros.h>

#include <QHash>

#include <cmath>

namespace Script {

namespace {

// Maps an already lower-cased word to its reserved-word code, or to Kw::Nenhuma when it is not
// reserved. Callers must lower-case first, because the table keys are lower case only.
Kw palavraReservada(const QString& minusculo)
{
    static const QHash<QString, Kw> tabela = {
        {"and", Kw::And},         {"byref", Kw::ByRef},
        {"byval", Kw::ByVal},     {"call", Kw::Call},
        {"case", Kw::Case},       {"class", Kw::Class},
        {"const", Kw::Const},     {"dim", Kw::Dim},
        {"do", Kw::Do},           {"each", Kw::Each},
        {"else", Kw::Else},       {"elseif", Kw::ElseIf},
        {"empty", Kw::Empty},     {"end", Kw::End},
        {"eqv", Kw::Eqv},         {"erase", Kw::Erase},
        {"exit", Kw::Exit},       {"false", Kw::False},
        {"for", Kw::For},         {"function", Kw::Function},
        {"if", Kw::If},           {"imp", Kw::Imp},
        {"in", Kw::In},           {"is", Kw::Is},
        {"loop", Kw::Loop},       {"mod", Kw::Mod},
        {"new", Kw::New},         {"next", Kw::Next},
        {"not", Kw::Not},         {"nothing", Kw::Nothing},
        {"null", Kw::Null},       {"on", Kw::On},
        {"option", Kw::Option},   {"or", Kw::Or},
        {"private", Kw::Private}, {"property", Kw::Property},
        {"public", Kw::Public},   {"redim", Kw::ReDim},
        {"select", Kw::Select},   {"set", Kw::Set},
        {"step", Kw::Step},       {"sub", Kw::Sub},
        {"then", Kw::Then},       {"to", Kw::To},
        {"true", Kw::True},       {"until", Kw::Until},
        {"wend", Kw::Wend},       {"while", Kw::While},
        {"with", Kw::With},       {"xor", Kw::Xor},
    };
    return tabela.value(minusculo, Kw::Nenhuma);
}

// Any Unicode letter counts, so a name may start with a letter but never with a digit or "_".
bool letra(QChar c)
{
    return c.isLetter();
}
bool parteNome(QChar c)
{
    return c.isLetterOrNumber() || c == '_';
}
bool digito(QChar c)
{
    // Only ASCII digits count here. Other Unicode digits are accepted inside a name by parteNome
    // but never start a number.
    return c >= '0' && c <= '9';
}
bool branco(QChar c)
{
    // Blanks are space, tab and the no-break space. Line breaks are handled separately because
    // they end statements.
    return c == ' ' || c == '\t' || c == QChar(0xA0);
}

class Lexico
{
public:
    explicit Lexico(const QString& f) : s(f) {}

    std::vector<Token> executar()
    {
        std::vector<Token> saida;
        // The reservation is only a guess at the token count to limit reallocations; nothing
        // depends on it.
        saida.reserve(size_t(s.size() / 3 + 4));
        while (i < s.size()) {
            const QChar c = s[i];
            if (branco(c)) {
                ++i;
                continue;
            }
            // A CR LF pair yields one NovaLinha token and advances the line count once, the same
            // as a lone CR or LF.
            if (c == '\r' || c == '\n') {
                novo(saida, T::NovaLinha);
                ++i;
                if (c == '\r' && i < s.size() && s[i] == '\n')
                    ++i;
                ++linha;
                inicioLinha = i;
                continue;
            }
            if (c == '\'') {
                pularComentario();
                continue;
            }
            // An "_" that does not continue a line falls through to the switch default and is
            // rejected as an invalid character, since it cannot start a name.
            if (c == '_' && continuacao())
                continue;
            if (letra(c)) {
                palavra(saida);
                continue;
            }
            // A "." followed by a digit starts a number only when the previous token is not a name
            // or ")". So "x = .5" gives the number 0.5, while "obj.5" gives Ident, Ponto, then
            // Inteiro 5.
            if (digito(c) ||
                (c == '.' && i + 1 < s.size() && digito(s[i + 1]) && !depoisDeOperando(saida))) {
                numero(saida);
                continue;
            }
            switch (c.unicode()) {
            case '"':
                texto(saida);
                continue;
            case '#':
                data(saida);
                continue;
            case '[':
                nomeEntreColchetes(saida);
                continue;
            // "&H" or "&O" tries a hexadecimal or octal literal. When no digit follows,
            // baseNumerica consumes nothing and the "&" is emitted alone as an EComercial token,
            // so the letter after it is read next as a word.
            case '&':
                if (i + 1 < s.size() &&
                    (s[i + 1] == 'h' || s[i + 1] == 'H' || s[i + 1] == 'o' || s[i + 1] == 'O')) {
                    if (baseNumerica(saida))
                        continue;
                }
                simbolo(saida, T::EComercial, 1);
                continue;
            case ':':
                simbolo(saida, T::DoisPontos, 1);
                continue;
            case '+':
                simbolo(saida, T::Mais, 1);
                continue;
            case '-':
                simbolo(saida, T::Menos, 1);
                continue;
            case '*':
                simbolo(saida, T::Vezes, 1);
                continue;
            case '/':
                simbolo(saida, T::Barra, 1);
                continue;
            case '\\':
                simbolo(saida, T::BarraInv, 1);
                continue;
            case '^':
                simbolo(saida, T::Circ, 1);
                continue;
            case '=':
                simbolo(saida, T::Igual, 1);
                continue;
            case '(':
                simbolo(saida, T::AbreP, 1);
                continue;
            case ')':
                simbolo(saida, T::FechaP, 1);
                continue;
            case ',':
                simbolo(saida, T::Virgula, 1);
                continue;
            case '.':
                simbolo(saida, T::Ponto, 1);
                continue;
            // The two-character operators are checked before the single "<", so "<=" and "<>" are
            // never split.
            case '<':
                if (proximo('='))
                    simbolo(saida, T::MenorIgual, 2);
                else if (proximo('>'))
                    simbolo(saida, T::Diferente, 2);
                else
                    simbolo(saida, T::Menor, 1);
                continue;
            case '>':
                if (proximo('='))
                    simbolo(saida, T::MaiorIgual, 2);
                else
                    simbolo(saida, T::Maior, 1);
                continue;
            default:
                // Any other character, including a stray "_", stops tokenizing and reports its
                // line and column.
                throw erroCompilacao(Erro::CaractereInvalido, linha, coluna());
            }
        }
        // A final NovaLinha is always added before Fim, so the last statement is terminated even
        // when the text has no trailing line break. An empty source yields just these two tokens.
        novo(saida, T::NovaLinha);
        novo(saida, T::Fim);
        return saida;
    }

private:
    // Offset from the first character of the current line, counted from 0.
    int coluna() const { return int(i - inicioLinha); }
    bool proximo(char c) const { return i + 1 < s.size() && s[i + 1] == c; }

    // The returned reference points into the vector and is only valid until the next push_back, so
    // callers fill in their extra fields at once.
    Token& novo(std::vector<Token>& saida, T tipo)
    {
        Token t;
        t.tipo = tipo;
        t.linha = linha;
        t.coluna = coluna();
        saida.push_back(std::move(t));
        return saida.back();
    }
    void simbolo(std::vector<Token>& saida, T tipo, int n)
    {
        novo(saida, tipo);
        i += n;
    }
    // True when the last token is a name or ")". In that case a "." reads as member access rather
    // than as the start of a number.
    static bool depoisDeOperando(const std::vector<Token>& saida)
    {
        if (saida.empty())
            return false;
        const T t = saida.back().tipo;
        return t == T::Ident || t == T::FechaP;
    }

    // Stops before the line break, so executar still emits the NovaLinha for it.
    void pularComentario()
    {
        while (i < s.size() && s[i] != '\r' && s[i] != '\n')
            ++i;
    }

    // "_" followed only by blanks up to the line's end joins the next line.
    bool continuacao()
    {
        // Only blanks may sit between "_" and the line end. Any other character, as in "a _ b",
        // means this is no continuation.
        qsizetype j = i + 1;
        while (j < s.size() && branco(s[j]))
            ++j;
        if (j < s.size() && s[j] != '\r' && s[j] != '\n')
            return false;
        // The line break is swallowed without a NovaLinha token, but the line counter still
        // advances so later columns stay right. At the end of the text the cursor simply moves to
        // the end.
        if (j < s.size()) {
            if (s[j] == '\r' && j + 1 < s.size() && s[j + 1] == '\n')
                ++j;
            ++j;
            ++linha;
            inicioLinha = j;
        }
        i = j;
        return true;
    }

    void palavra(std::vector<Token>& saida)
    {
        const qsizetype inicio = i;
        while (i < s.size() && parteNome(s[i]))
            ++i;
        const QString nome = s.mid(inicio, i - inicio);
        // A name longer than 255 characters is a syntax error, reported at the name's first
        // column.
        if (nome.size() > 255)
            throw erroCompilacao(Erro::Sintaxe, linha, int(inicio - inicioLinha));
        const QString minusculo = nome.toLower();
        // The whole word "rem", in any case, starts a comment just like "'". "remark" stays an
        // ordinary name because the whole word is compared.
        if (minusculo == QLatin1String("rem")) {
            pularComentario();
            return;
        }
        Token t;
        t.linha = linha;
        t.coluna = int(inicio - inicioLinha);
        t.texto = nome;
        // A word right after "." is always a member name.
        const bool membro = !saida.empty() && saida.back().tipo == T::Ponto;
        // So "x.End" gives Ident "End" instead of the reserved word. The spelling as written is
        // kept in texto either way.
        t.kw = membro ? Kw::Nenhuma : palavraReservada(minusculo);
        t.tipo = t.kw == Kw::Nenhuma ? T::Ident : T::Palavra;
        saida.push_back(std::move(t));
    }

    void nomeEntreColchetes(std::vector<Token>& saida)
    {
        const int col = coluna();
        // The text between the brackets is taken as written, spaces and reserved words included,
        // and becomes an identifier. A missing "]", or a line feed before it, is an error at the
        // "[" column.
        const qsizetype fim = s.indexOf(']', i + 1);
        if (fim < 0 || s.mid(i + 1, fim - i - 1).contains('\n'))
            throw erroCompilacao(Erro::EsperadoIdentificador, linha, col);
        Token& t = novo(saida, T::Ident);
        t.coluna = col;
        t.texto = s.mid(i + 1, fim - i - 1);
        i = fim + 1;
    }

    void numero(std::vector<Token>& saida)
    {
        const int col = coluna();
        const qsizetype inicio = i;
        bool real = false;
        while (i < s.size() && digito(s[i]))
            ++i;
        if (i < s.size() && s[i] == '.') {
            real = true;
            ++i;
            while (i < s.size() && digito(s[i]))
                ++i;
        }
        // The exponent is taken only when digits follow the optional sign. "1e5" is 100000 as a
        // Real, while "1e" leaves the "e" unread and the letter check below rejects it.
        if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
            qsizetype j = i + 1;
            if (j < s.size() && (s[j] == '+' || s[j] == '-'))
                ++j;
            if (j < s.size() && digito(s[j])) {
                real = true;
                i = j;
                while (i < s.size() && digito(s[i]))
                    ++i;
            }
        }
        // A letter glued to the number, as in "12abc", is refused rather than split into a number
        // and a name.
        if (i < s.size() && letra(s[i]))
            throw erroCompilacao(Erro::EsperadoFimDeInstrucao, linha, int(i - inicioLinha));
        const double v = s.mid(inicio, i - inicio).toDouble();
        // Values too large for a double, such as "1e400", become infinite and are rejected.
        if (!std::isfinite(v))
            throw erroCompilacao(Erro::NumeroInvalido, linha, col);
        Token& t = novo(saida, T::Real);
        t.coluna = col;
        t.numero = v;
        // Digit-only literals up to 2147483647 become Inteiro with both fields set. "3000000000"
        // has no fraction but stays Real, as do "1.0" and "1e3".
        if (!real && v <= 2147483647.0) {
            t.tipo = T::Inteiro;
            t.inteiro = std::int64_t(v);
        }
    }

    // Returns false without moving the cursor when no digit follows "&H" or "&O". Otherwise it
    // consumes the digits and an optional trailing "&", and emits one Inteiro.
    bool baseNumerica(std::vector<Token>& saida)
    {
        const bool hex = s[i + 1] == 'h' || s[i + 1] == 'H';
        qsizetype j = i + 2;
        std::int64_t v = 0;
        int n = 0;
        while (j < s.size()) {
            const int d = hex ? QString(s[j]).toInt(nullptr, 16) : s[j].digitValue();
            // Octal accepts only 0 to 7. In "&O78" the literal ends after the 7, and the 8 is then
            // read as a separate number.
            const bool ok = hex ? (digito(s[j]) || QStringLiteral("abcdefABCDEF").contains(s[j]))
                                : (s[j] >= '0' && s[j] <= '7');
            if (!ok)
                break;
            v = v * (hex ? 16 : 8) + d;
            ++n;
            ++j;
            // The check runs after every digit, so the value never grows past 32 bits by more than
            // one digit; "&H100000000" is refused.
            if (v > 0xFFFFFFFFLL)
                throw erroCompilacao(Erro::NumeroInvalido, linha, coluna());
        }
        if (n == 0)
            return false;
        if (j < s.size() && s[j] == '&') // optional type suffix
            ++j;
        // Sixteen-bit literals wrap like Integer, longer ones like Long: &HFFFF is -1.
        const bool longo = v > 0xFFFF;
        // Worked cases: "&H8000" becomes -32768 with longo false, "&H10000" stays 65536 with longo
        // true, and "&HFFFFFFFF" becomes -1 with longo true.
        if (v <= 0xFFFF && v > 0x7FFF)
            v -= 0x10000;
        else if (v > 0x7FFFFFFF)
            v -= 0x100000000LL;
        Token& t = novo(saida, T::Inteiro);
        t.inteiro = v;
        t.numero = double(v);
        t.longo = longo;
        i = j;
        return true;
    }

    void texto(std::vector<Token>& saida)
    {
        const int col = coluna();
        QString valor;
        ++i;
        for (;;) {
            // A string literal must close on the same line. Reaching a line break or the end of
            // the text reports the opening quote's column.
            if (i >= s.size() || s[i] == '\r' || s[i] == '\n')
                throw erroCompilacao(Erro::TextoNaoTerminado, linha, col);
            if (s[i] == '"') {
                // A doubled quote inside the literal stands for one quote, so "say ""hi""" yields:
                // say "hi".
                if (proximo('"')) {
                    valor += '"';
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            valor += s[i++];
        }
        Token& t = novo(saida, T::Texto);
        t.coluna = col;
        t.texto = std::move(valor);
    }

    void data(std::vector<Token>& saida)
    {
        const int col = coluna();
        // The date text runs up to the next "#" on the same line. It is parsed by Vb::lerData
        // first, then as ISO, and stored as a serial number in numero.
        const qsizetype fim = s.indexOf('#', i + 1);
        const QString conteudo = fim < 0 ? QString() : s.mid(i + 1, fim - i - 1);
        if (fim < 0 || conteudo.contains('\n') || conteudo.contains('\r'))
            throw erroCompilacao(Erro::Sintaxe, linha, col);
        auto d = Vb::lerData(conteudo);
        if (!d) {
            // ISO dates read the same in every locale.
            const QDateTime iso = QDateTime::fromString(conteudo.trimmed(), Qt::ISODate);
            if (iso.isValid())
                d = iso;
        }
        if (!d)
            throw erroCompilacao(Erro::Sintaxe, linha, col);
        Token& t = novo(saida, T::Data);
        t.coluna = col;
        t.numero = Vb::paraSerial(*d);
        i = fim + 1;
    }

    // This is a reference to the caller's text, so the Lexico must not outlive it; tokenizar
    // ensures this by using a temporary.
    const QString& s;
    qsizetype i = 0;
    // Offset of the current line's first character. It moves on every line break and continuation,
    // and columns are measured from it.
    qsizetype inicioLinha = 0;
    int linha = 1;
};

} // namespace

std::vector<Token> tokenizar(const QString& fonte)
{
    return Lexico(fonte).executar();
}

} // namespace Script
