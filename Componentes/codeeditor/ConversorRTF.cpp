/*
 * Turns plain script code into RTF in which reserved words are bold in colour 2, functions take
 * colour 3, comments colour 4 and quoted text colour 5, and it also works out the shown text and
 * its colour stretches without writing RTF. ConvertToRTF normalises line ends, starts from
 * BuildRTFHeader (font, the five colour slots, size in half points) and hands each line to
 * converterLinha, joining lines with \par. converterLinha cuts a line into pieces after each
 * separator, looks words up in the two ListaPalavras tables, which map a lower-case word to the
 * list's spelling, and carries comment and quote state to the line's end. colorir repeats the same
 * splitting and state rules over the raw text, so a change to either one must be made in the other
 * too, or the colours will stop matching the RTF. ConvertToRTF converts texts of more than 32768
 * lines as one line, and colorir refuses them.
 */
#include "ConversorRTF.h"

#include <QStringList>

#include <cmath>

namespace Cromel {

// Each list starts and ends with a blank because definir only takes words that have a blank on
// each side, and it skips the first and last split elements.
const QString ConversorRTF::ReservedWordsPadrao = QStringLiteral(
    " Declare And ByRef ByVal Call Case Class Const Dim Do Each Else ElseIf Empty End Eqv Erase "
    "Error Exit Explicit False For Function Get If Imp In Is Let Loop Mod Next Not Nothing Null "
    "On Option Or Private Property Public Randomize ReDim Resume Select Set Step Sub Then To True "
    "Until Wend While Xor As Long Integer Boolean New ");

// The double blank before "Filter" is part of the list: it makes the empty word a function.
const QString ConversorRTF::FunctionsConstPadrao = QStringLiteral(
    " Anchor Array Asc Atn CBool CByte CCur CDate CDbl Chr CInt CLng Cos CreateObject CSng CStr "
    "Date DateAdd DateDiff DatePart DateSerial DateValue Day Dictionary Document Element Err Exp "
    "FileSystemObject  Filter Fix Int Form FormatCurrency FormatDateTime FormatNumber "
    "FormatPercent GetObject Hex History Hour InputBox InStr InstrRev IsArray IsDate IsEmpty "
    "IsNull IsNumeric IsObject Join LBound LCase Left Len Link LoadPicture Location Log LTrim "
    "RTrim Trim Mid Minute Month MonthName MsgBox Navigator Now Oct Replace Right Rnd Round "
    "ScriptEngine ScriptEngineBuildVersion ScriptEngineMajorVersion ScriptEngineMinorVersion "
    "Second Sgn Sin Space Split Sqr StrComp String StrReverse Tan Time TextStream TimeSerial "
    "TimeValue TypeName UBound UCase VarType Weekday WeekDayName Window Year ");

namespace {

// The separator literal, then a double quote and a tab.
const QString separadores = QStringLiteral(",(){}[]-+*%/='~!&|<>?:;.#@\"\t");

// Lines and pieces were counted in 16 bits: beyond this the text is one single line.
constexpr qsizetype linhasMaximas = 32768;

// Gives the 1-based position of c in separadores, or 0 when c is not a separator, since indexOf
// returns -1 then; for example, ',' gives 1.
int posicaoSeparador(QChar c)
{
    return int(separadores.indexOf(c)) + 1;
}

bool ehSeparador(QChar c)
{
    // Asked for every character of the code: a table instead of a search.
    static const auto tabela = [] {
        // Every separator is ASCII, so 128 entries cover them all, and characters from 128 up are
        // never separators.
        std::array<bool, 128> t{};
        for (QChar s : separadores)
            t[s.unicode()] = true;
        return t;
    }();
    return c.unicode() < 128 && tabela[c.unicode()];
}

// The table entry of a separator: braces are kept escaped.
QString entradaTabela(int posicao)
{
    // posicao is 1-based, as posicaoSeparador returns it. converterLinha escaped every brace
    // before splitting, so a brace comes back with its backslash, and chopping the entry's length
    // off a piece removes both: a piece ending in an escaped brace loses two characters.
    const QChar c = separadores.at(posicao - 1);
    if (c == u'{' || c == u'}')
        return QStringLiteral("\\") + c;
    return QString(c);
}

} // namespace

void ConversorRTF::ListaPalavras::definir(const QString& l)
{
    lista = l;
    grafia.clear();
    const QStringList elementos = l.split(u' ');
    QHash<QString, QString> primeira;
    // The first pass keeps the first spelling seen for each lower-case key over all elements, so "
    // Dim DIM " records both as Dim.
    for (const QString& e : elementos) {
        const QString chave = e.toLower();
        if (!primeira.contains(chave))
            primeira.insert(chave, e);
    }
    // Only elements with a blank on each side become words: the first and last elements are
    // skipped, and an empty element between two blanks makes the empty string a word.
    for (qsizetype i = 1; i + 1 < elementos.size(); ++i) {
        const QString chave = elementos[i].toLower();
        grafia.insert(chave, primeira.value(chave));
    }
}

const QString* ConversorRTF::ListaPalavras::achar(const QString& peca) const
{
    // Keys are stored in lower case, so lowering the piece makes the match ignore case.
    return acharMinuscula(peca.toLower());
}

const QString* ConversorRTF::ListaPalavras::acharMinuscula(const QString& chave) const
{
    // Null when the key is absent; otherwise the pointer refers to the spelling held in the hash,
    // so it is only good until the list is defined again.
    const auto it = grafia.constFind(chave);
    return it == grafia.constEnd() ? nullptr : &it.value();
}

ConversorRTF::ConversorRTF() : m_cores{0x000000, 0xC80000, 0x400080, 0x009600, 0x808000}
{
    // The default lists go through definir so that their word tables get built.
    m_reservadas.definir(ReservedWordsPadrao);
    m_funcoes.definir(FunctionsConstPadrao);
}

QString ConversorRTF::ColorToRTF(Com::CorOle c)
{
    // The masks keep bit 24 as the original did; the quotients are exact.
    return QStringLiteral(";\\red%1\\green%2\\blue%3")
        .arg(c & 0x10000FFu)
        .arg((c & 0x100FF00u) / 256)
        .arg((c & 0x1FF0000u) / 65536);
}

QString ConversorRTF::BuildRTFHeader() const
{
    QString h = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil"
                               "\\fcharset0 ") +
                m_nomeFonte + QStringLiteral(";}}\r\n{\\colortbl ");
    // Slots are written in enum order after that empty entry, so Reservada becomes \cf2, Funcao
    // \cf3, Comentario \cf4 and Citacao \cf5, the numbers that converterLinha and Faixa use.
    for (Slot s : {Normal, Reservada, Funcao, Comentario, Citacao})
        h += ColorToRTF(cor(s));
    // Halves to even, as the language rounds.
    const auto meios = static_cast<long long>(std::nearbyint(m_tamanhoFonte * 2));
    h += QStringLiteral(";}\r\n\\viewkind4\\uc1\\pard\\f0\\fs") + QString::number(meios) + u' ';
    return h;
}

QString ConversorRTF::ConvertToRTF(const QString& texto) const
{
    // Every CR LF, lone CR and lone LF (and any NUL) becomes one CR LF.
    QString normal;
    // A lone CR or LF grows by one character, which is what the extra room is for.
    normal.reserve(texto.size() + texto.size() / 16);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'\r') {
            if (i + 1 < texto.size() && texto[i + 1] == u'\n')
                ++i;
            normal += QLatin1String("\r\n");
        } else if (c == u'\n' || c == QChar(0)) {
            normal += QLatin1String("\r\n");
        } else {
            normal += c;
        }
    }

    QString saida = BuildRTFHeader();
    saida.reserve(saida.size() + normal.size() * 3);
    // Lines are counted on the normalised text, one more per CR LF, so "a\nb" has 2.
    const qsizetype linhas = normal.count(QLatin1String("\r\n")) + 1;
    if (linhas > linhasMaximas) {
        // Above the limit, the whole text, CR LFs included, goes to converterLinha as one line,
        // and no \par is written.
        converterLinha(normal, saida);
    } else {
        QString linha;
        qsizetype inicio = 0;
        for (;;) {
            const qsizetype fim = normal.indexOf(QLatin1String("\r\n"), inicio);
            linha = normal.mid(inicio, fim < 0 ? -1 : fim - inicio);
            converterLinha(linha, saida);
            if (fim < 0)
                break;
            // \par goes only between lines, so a text that ends in a break ends with an empty line
            // after its last \par.
            saida += QLatin1String("\r\n\\par ");
            inicio = fim + 2;
        }
    }
    // Closes the group that the header opened with "{\rtf1".
    saida += QLatin1String("\r\n}");
    return saida;
}

void ConversorRTF::converterLinha(QString& linha, QString& saida) const
{
    // Escape, and put a blank after every separator.
    QString t;
    t.reserve(linha.size() * 2);
    // Backslashes and braces are escaped for RTF, and a blank after each separator, braces
    // included, makes every separator end a piece once the line is split: "a,b" becomes "a, b".
    for (QChar c : linha) {
        if (c == u'\\' || c == u'{' || c == u'}')
            t += u'\\';
        t += c;
        if (ehSeparador(c))
            t += u' ';
    }

    // Blanks in the text give empty pieces: "a  b" has an empty piece between a and b.
    QStringList pecas = t.split(u' ');
    bool comentario = false;
    bool citacao = false;
    // The trailing blank of each code ends its RTF control word and is not shown.
    static const QString reservadaAntes = QStringLiteral("\\cf2\\b1 ");
    static const QString reservadaDepois = QStringLiteral("\\b0\\cf0 ");
    static const QString funcaoAntes = QStringLiteral("\\cf3 ");
    static const QString corNormal = QStringLiteral("\\cf0 ");
    static const QString comentarioAntes = QStringLiteral("\\cf4 ");
    static const QString citacaoAntes = QStringLiteral("\\cf5 ");
    static const QString fimCor = QStringLiteral("\\cf0");

    for (QString& peca : pecas) {
        // A lone apostrophe starts a comment unless a comment or quote is already open; the break
        // leaves every later piece as it is, so words after it get no colour of their own.
        if (peca == u'\'') {
            if (!comentario && !citacao) {
                comentario = true;
                peca.prepend(comentarioAntes);
                break;
            }
            continue;
        }
        // A lone double quote toggles quoted text outside comments; the closing quote is written
        // before \cf0, so both quotes show in colour 5.
        if (peca == u'"') {
            if (comentario)
                continue;
            if (citacao) {
                citacao = false;
                peca += fimCor;
            } else {
                citacao = true;
                peca.prepend(citacaoAntes);
            }
            continue;
        }
        // REM starts a comment, in any case, only when it is a whole piece; "REM(" and "xREM" do
        // not.
        if (peca.compare(QLatin1String("REM"), Qt::CaseInsensitive) == 0) {
            if (!comentario && !citacao) {
                comentario = true;
                peca.prepend(comentarioAntes);
                break;
            }
            continue;
        }

        // p is the 1-based separator position of the piece's last character, or 0; an empty piece
        // is given 1 only so that it is skipped just below.
        const int p = peca.isEmpty() ? 1 : posicaoSeparador(peca.back());
        QString s;
        if (p > 0) {
            if (peca.isEmpty())
                continue;
            s = entradaTabela(p);
            // The separator, with its escape if it is a brace, is cut off so that only the word is
            // looked up; a piece that is just a separator leaves the empty word, which is looked
            // up as well.
            peca.chop(s.size());
        }
        if (!citacao) {
            // Outside quotes, a listed word is replaced by the list's spelling inside its colour
            // codes. A word wrapped as reserved no longer matches a function, since the wrapped
            // piece holds blanks and no list word does.
            if (const QString* w = m_reservadas.achar(peca))
                peca = reservadaAntes + *w + reservadaDepois;
            if (const QString* w = m_funcoes.achar(peca))
                peca = funcaoAntes + *w + corNormal;
        }
        if (p == 0)
            continue;
        // The separator is put back; the same rules as for lone pieces apply, so an apostrophe
        // starts a comment and a double quote toggles quoting.
        if (s == u'\'' && !comentario && !citacao) {
            comentario = true;
            s.prepend(comentarioAntes);
        } else if (s == u'"' && !comentario) {
            if (citacao) {
                citacao = false;
                s += fimCor;
            } else {
                citacao = true;
                s.prepend(citacaoAntes);
            }
        }
        peca += s;
        if (comentario)
            break;
    }

    // Join, taking out the blank after each separator where nothing came between.
    const QString unida = pecas.join(u' ');
    const qsizetype n = unida.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = unida[i];
        saida += c;
        if (i + 1 < n && unida[i + 1] == u' ' && ehSeparador(c) &&
            ((c != u'{' && c != u'}') || (i > 0 && unida[i - 1] == u'\\')))
            ++i;
    }
    // An open comment or quote runs to the end of the line, and its colour is reset here so the
    // next line starts in colour 0.
    if (comentario)
        saida += fimCor;
    if (citacao)
        saida += fimCor;
}

bool ConversorRTF::colorir(const QString& texto, QString& visivel, QList<Faixa>& faixas) const
{
    visivel.clear();
    faixas.clear();
    const qsizetype n = texto.size();
    const auto quebra = [](QChar c) { return c == u'\r' || c == u'\n' || c == QChar(0); };
    qsizetype linhas = 1;
    // Breaks are counted as ConvertToRTF normalises them, with CR LF as one, so the limit refuses
    // exactly the texts that conversion writes as a single line.
    for (qsizetype i = 0; i < n; ++i)
        if (quebra(texto[i])) {
            if (texto[i] == u'\r' && i + 1 < n && texto[i + 1] == u'\n')
                ++i;
            ++linhas;
        }
    if (linhas > linhasMaximas)
        return false;

    visivel.reserve(n);
    // -1 matches no colour, so the first text shown always opens a stretch; each stretch starts
    // where the previous one ended, or at 0.
    int corAtual = -1;
    const auto mostrar = [&](QStringView t, int cor) {
        // Empty text is skipped so that no stretch is empty, and text in the last stretch's colour
        // lengthens that stretch instead of adding one.
        if (t.isEmpty())
            return;
        visivel += t;
        if (cor == corAtual) {
            faixas.last().fim = visivel.size();
        } else {
            faixas.append(Faixa{visivel.size(), cor});
            corAtual = cor;
        }
    };
    QString chave;
    // The word as the lists know it: lower case, with its backslashes escaped as in the RTF.
    const auto chaveDe = [&](QStringView palavra) -> const QString& {
        chave.resize(0);
        // ASCII words are lowered by hand; any other character falls back to QString::toLower, the
        // same lowering that achar uses.
        bool ascii = true;
        for (QChar c : palavra) {
            if (c.unicode() >= 128) {
                ascii = false;
                break;
            }
            if (c == u'\\')
                chave += u'\\';
            chave +=
                QChar(c.unicode() >= 'A' && c.unicode() <= 'Z' ? c.unicode() + 32 : c.unicode());
        }
        if (!ascii)
            chave = palavra.toString().replace(u'\\', QLatin1String("\\\\")).toLower();
        // The reference points into the shared buffer chave and is only good until the next call.
        return chave;
    };
    // The list's spelling as the RTF reader shows it.
    const auto grafia = [](const QString& w, QStringView palavra) {
        // The lists were matched against escaped text, so a word with a backslash matches a
        // spelling with doubled backslashes, and those are halved again: a\\b shows as a\b.
        return palavra.contains(u'\\')
                   ? QString(w).replace(QLatin1String("\\\\"), QLatin1String("\\"))
                   : w;
    };

    // Each line as the conversion's pieces see it: a word ends at a blank or with the
    // separator after it; the colour words it writes show as these stretches.
    qsizetype inicio = 0;
    for (;;) {
        qsizetype fim = inicio;
        while (fim < n && !quebra(texto[fim]))
            ++fim;
        const QStringView linha = QStringView(texto).mid(inicio, fim - inicio);
        const qsizetype m = linha.size();
        // Quote state starts off on every line, as it does in converterLinha.
        bool citacao = false;
        for (qsizetype i = 0; i < m;) {
            if (linha[i] == u' ') {
                qsizetype b = i + 1;
                while (b < m && linha[b] == u' ')
                    ++b;
                // A run of blanks is shown together, in the quote colour when inside quotes.
                mostrar(linha.mid(i, b - i), citacao ? 5 : 0);
                i = b;
                continue;
            }
            qsizetype j = i;
            // A word ends at a blank, a separator or the end of the line, like a piece once its
            // trailing separator is cut off.
            while (j < m && linha[j] != u' ' && !ehSeparador(linha[j]))
                ++j;
            const QStringView palavra = linha.mid(i, j - i);
            const bool separador = j < m && linha[j] != u' ';
            // Only REM as a whole piece, with no separator right after it and outside quotes,
            // starts a comment that shows the rest of the line, REM included, in colour 4.
            if (!separador && palavra.compare(QLatin1String("REM"), Qt::CaseInsensitive) == 0 &&
                !citacao) {
                mostrar(linha.mid(i), 4);
                i = m;
                break;
            }
            if (citacao) {
                mostrar(palavra, 5);
            } else if (!palavra.isEmpty()) {
                const QString& k = chaveDe(palavra);
                if (const QString* w = m_reservadas.acharMinuscula(k))
                    mostrar(grafia(*w, palavra), 2);
                else if (const QString* w = m_funcoes.acharMinuscula(k))
                    mostrar(grafia(*w, palavra), 3);
                else
                    mostrar(palavra, 0);
            }
            i = j;
            if (!separador)
                continue;
            const QChar s = linha[j];
            // An apostrophe outside quotes starts a comment, shown from the apostrophe to the end
            // of the line in colour 4.
            if (s == u'\'' && !citacao) {
                mostrar(linha.mid(j), 4);
                break;
            }
            if (s == u'"') {
                // The double quote takes colour 5 whether it opens or closes, and then the quote
                // state flips.
                mostrar(linha.mid(j, 1), 5);
                citacao = !citacao;
            } else {
                mostrar(linha.mid(j, 1), citacao ? 5 : 0);
            }
            i = j + 1;
        }
        if (fim >= n)
            break;
        // Each break shows as a single "\n" in colour 0, whatever form it had; the last line gets
        // none.
        mostrar(u"\n", 0);
        inicio = fim + (texto[fim] == u'\r' && fim + 1 < n && texto[fim + 1] == u'\n' ? 2 : 1);
    }
    return true;
}

} // namespace Cromel
