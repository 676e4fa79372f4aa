/*
 * Parses RTF into runs of text, each with one QTextCharFormat. Analisador scans the string once
 * and keeps a stack of Estado that '{' pushes and '}' pops, so format and destination changes last
 * only as long as their group. Each character or control word goes where the current destination
 * says: the font table fills m_fontes, the colour table fills m_cores, ignored groups drop it, and
 * body text builds up in m_texto. Whenever the format state changes, fecharTrecho closes that text
 * as a run. ler sends input that does not start with "{\rtf" through as a single plain run.
 */
#include "LeitorRTF.h"

#include <Vb/Cp1252.h>

#include <QColor>
#include <QFont>
#include <QHash>
#include <QTextCursor>

#include <vector>

namespace Cromel {

namespace {

// Where the characters of the current group go.
enum class Destino { Texto, Fontes, Cores, Ignorar };

struct Estado
{
    int cor = 0;
    bool negrito = false;
    int meiosPontos = 24;
    int fonte = 0;
    int uc = 1;
    Destino destino = Destino::Texto;
};

// Destinations whose whole content is dropped, whether or not they are marked with \*.
bool destinoIgnorado(QStringView w)
{
    static const QStringList nomes = {"stylesheet",
                                      "info",
                                      "pict",
                                      "object",
                                      "header",
                                      "footer",
                                      "headerl",
                                      "headerr",
                                      "footerl",
                                      "footerr",
                                      "footnote",
                                      "field",
                                      "fldinst",
                                      "listtable",
                                      "listoverridetable",
                                      "rsidtbl",
                                      "generator",
                                      "themedata",
                                      "colorschememapping",
                                      "latentstyles",
                                      "datastore",
                                      "xmlnstbl",
                                      "mmathPr"};
    return nomes.contains(w.toString());
}

class Analisador
{
public:
    explicit Analisador(const QString& rtf) : m_rtf(rtf) {}

    // Returns the runs in document order; input after the '}' that closes the outermost group is
    // never read.
    QList<Trecho> executar()
    {
        std::vector<Estado> pilha;
        Estado e;
        bool ignoravel = false; // the group just opened with \*
        const qsizetype n = m_rtf.size();
        qsizetype pular = 0; // fallback characters after \uN still to skip
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = m_rtf[i];
            if (c == u'{') {
                pilha.push_back(e);
                pular = 0;
                continue;
            }
            if (c == u'}') {
                // A font entry that ends at its group's '}' without a ';' is stored here; an empty
                // entry with no \f stores nothing.
                if (e.destino == Destino::Fontes)
                    fecharFonte();
                // With no saved state left, this brace closes the outermost group.
                if (pilha.empty())
                    break; // the end of the document
                e = pilha.back();
                pilha.pop_back();
                pular = 0;
                continue;
            }
            // Raw CR and LF are layout only; a line break comes from \par, \line or a backslash
            // before a newline.
            if (c == u'\r' || c == u'\n')
                continue;
            if (c != u'\\') {
                if (pular > 0) {
                    --pular;
                    continue;
                }
                texto(e, c);
                continue;
            }
            // A control symbol or word.
            if (++i >= n)
                break;
            const QChar s = m_rtf[i];
            if (s == u'\\' || s == u'{' || s == u'}') {
                if (pular > 0)
                    --pular;
                else
                    texto(e, s);
                continue;
            }
            if (s == u'\'') {
                // Needs both hex digits inside the string, otherwise byte is -1 and nothing is
                // written; i moves past two characters in either case.
                const int byte = i + 2 < n ? m_rtf.mid(i + 1, 2).toInt(nullptr, 16) : -1;
                i += 2;
                if (pular > 0)
                    --pular;
                else if (byte >= 0)
                    texto(e, Vb::charCp1252(static_cast<unsigned char>(byte)));
                continue;
            }
            // The next control word decides the group: a table opens as usual, anything else makes
            // the whole group ignored.
            if (s == u'*') {
                ignoravel = true;
                continue;
            }
            if (s == u'~') {
                texto(e, QChar(0xA0));
                continue;
            }
            if (s == u'_') {
                texto(e, u'-');
                continue;
            }
            if (s == u'\r' || s == u'\n') {
                texto(e, u'\n');
                continue;
            }
            if (!s.isLetter() || s.unicode() > 127)
                continue; // \- \| \: and others show nothing
            qsizetype f = i;
            // The word is a run of ASCII letters, optionally followed by '-' and digits. Example:
            // for "\fs24 x" the word is "fs" and numero is 24; the space is consumed, so the
            // loop's ++i lands on 'x'.
            while (f < n && m_rtf[f].unicode() < 128 && m_rtf[f].isLetter())
                ++f;
            const QStringView palavra = QStringView(m_rtf).mid(i, f - i);
            bool temNumero = false;
            int numero = 0;
            qsizetype d = f;
            if (d < n && (m_rtf[d] == u'-' || m_rtf[d].isDigit())) {
                ++d;
                while (d < n && m_rtf[d].isDigit())
                    ++d;
                // A bare "-" fails toInt and leaves temNumero false.
                numero = QStringView(m_rtf).mid(f, d - f).toInt(&temNumero);
            }
            // i ends on the last character consumed, because the for loop adds one.
            i = d;
            if (i < n && m_rtf[i] == u' ')
                ; // the delimiter belongs to the word
            else
                --i;
            if (ignoravel) {
                ignoravel = false;
                if (palavra != u"fonttbl" && palavra != u"colortbl") {
                    e.destino = Destino::Ignorar;
                    continue;
                }
            }
            palavraDeControle(e, palavra, temNumero, numero, pular);
        }
        // Flushes the last run, including when the closing braces are missing.
        fecharTrecho();
        return m_trechos;
    }

private:
    // fonttbl, colortbl and the ignored names are checked before the current destination, so they
    // take effect inside any group; inside a table only its own words count.
    void palavraDeControle(Estado& e, QStringView w, bool temNumero, int n, qsizetype& pular)
    {
        if (w == u"fonttbl") {
            e.destino = Destino::Fontes;
        } else if (w == u"colortbl") {
            e.destino = Destino::Cores;
            // A new colour table changes what colour numbers mean, so the cached formats are
            // dropped; m_corAtual starts out invalid, which makes the leading ';' store an invalid
            // entry 0.
            m_cores.clear();
            m_formatos.clear();
            m_corAtual = QColor();
        } else if (destinoIgnorado(w)) {
            e.destino = Destino::Ignorar;
        } else if (e.destino == Destino::Fontes) {
            if (w == u"f")
                m_fonteAtual = n;
        } else if (e.destino == Destino::Cores) {
            // The first component given for an entry starts it from black; an entry with no
            // components stays invalid.
            if (!m_corAtual.isValid())
                m_corAtual = QColor(0, 0, 0);
            if (w == u"red")
                m_corAtual.setRed(qBound(0, n, 255));
            else if (w == u"green")
                m_corAtual.setGreen(qBound(0, n, 255));
            else if (w == u"blue")
                m_corAtual.setBlue(qBound(0, n, 255));
        } else if (e.destino == Destino::Ignorar) {
            return;
        } else if (w == u"par" || w == u"line") {
            texto(e, u'\n');
        } else if (w == u"tab") {
            texto(e, u'\t');
        } else if (w == u"cf") {
            e.cor = n;
        } else if (w == u"b") {
            // \b and \b1 turn bold on; \b0 turns it off.
            e.negrito = !temNumero || n != 0;
        } else if (w == u"fs") {
            // \fs0, a negative size or a missing number falls back to 24 half-points.
            e.meiosPontos = temNumero && n > 0 ? n : 24;
        } else if (w == u"f") {
            e.fonte = n;
        } else if (w == u"plain") {
            e.cor = 0;
            e.negrito = false;
            e.meiosPontos = 24;
        } else if (w == u"uc") {
            e.uc = qMax(0, n);
        } else if (w == u"u") {
            texto(e, QChar(char16_t(n < 0 ? n + 65536 : n)));
            // Set after the character is written, so the next uc characters, escapes or \'hh are
            // taken as its fallback and dropped.
            pular = e.uc;
        } else if (w == u"emdash") {
            texto(e, QChar(0x2014));
        } else if (w == u"endash") {
            texto(e, QChar(0x2013));
        }
    }

    void texto(const Estado& e, QChar c)
    {
        if (e.destino == Destino::Ignorar)
            return;
        if (e.destino == Destino::Fontes) {
            // ';' ends a font entry; every other character, spaces included, is part of the name,
            // which fecharFonte trims.
            if (c == u';')
                fecharFonte();
            else
                m_nomeFonte += c;
            return;
        }
        if (e.destino == Destino::Cores) {
            if (c == u';') {
                m_cores.push_back(m_corAtual);
                m_corAtual = QColor();
            }
            return;
        }
        // Any change of format state closes the pending run before this character starts a new
        // one.
        if (e.cor != m_atual.cor || e.negrito != m_atual.negrito ||
            e.meiosPontos != m_atual.meiosPontos || e.fonte != m_atual.fonte) {
            fecharTrecho();
            m_atual = e;
        }
        m_texto += c;
    }

    // Font numbers change the meaning of formats, so the cache is cleared; an entry with text but
    // no \f number is stored under font 0.
    void fecharFonte()
    {
        m_formatos.clear();
        if (m_fonteAtual >= 0 || !m_nomeFonte.isEmpty())
            m_fontes.insert(qMax(0, m_fonteAtual), m_nomeFonte.trimmed());
        m_fonteAtual = -1;
        m_nomeFonte.clear();
    }

    // Does nothing when no text is pending, so format changes with no text between them produce no
    // empty runs.
    void fecharTrecho()
    {
        if (m_texto.isEmpty())
            return;
        // Formats repeat: one shared copy per combination.
        const quint64 chave =
            (quint64(quint32(m_atual.cor)) << 32) ^ (quint64(quint16(m_atual.fonte)) << 16) ^
            (quint64(quint16(m_atual.meiosPontos)) << 1) ^ quint64(m_atual.negrito);
        auto it = m_formatos.find(chave);
        if (it == m_formatos.end()) {
            QTextCharFormat f;
            // Entry 0 is the automatic colour: no colour of its own.
            if (m_atual.cor > 0 && m_atual.cor < m_cores.size() && m_cores[m_atual.cor].isValid())
                f.setForeground(m_cores[m_atual.cor]);
            f.setFontWeight(m_atual.negrito ? QFont::Bold : QFont::Normal);
            // Half-points to points: 24 becomes 12.0.
            f.setFontPointSize(m_atual.meiosPontos / 2.0);
            if (const auto fo = m_fontes.constFind(m_atual.fonte); fo != m_fontes.constEnd())
                f.setFontFamilies(QStringList{fo.value()});
            it = m_formatos.insert(chave, f);
        }
        m_trechos.push_back(Trecho{m_texto, it.value()});
        m_texto.clear();
    }

    // Held by reference: the string must outlive the Analisador, which ler creates and uses within
    // one call.
    const QString& m_rtf;
    QList<Trecho> m_trechos;
    QString m_texto;
    Estado m_atual;
    QHash<int, QString> m_fontes;
    // -1 means the current font entry has not had its \f number yet.
    int m_fonteAtual = -1;
    QString m_nomeFonte;
    QList<QColor> m_cores;
    QColor m_corAtual;
    QHash<quint64, QTextCharFormat> m_formatos; // valid once the tables are read
};

} // namespace

// Empty input gives no runs; non-RTF input turns CR LF and lone CR into "\n" so that line breaks
// match what the parser produces.
QList<Trecho> LeitorRTF::ler(const QString& rtf)
{
    if (!rtf.startsWith(QLatin1String("{\\rtf"))) {
        if (rtf.isEmpty())
            return {};
        QString t = rtf;
        t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
        return {Trecho{t, QTextCharFormat()}};
    }
    return Analisador(rtf).executar();
}

void LeitorRTF::inserir(QTextCursor& cursor, const QList<Trecho>& trechos)
{
    // Runs that replace a selection go in at its start, each with its own format.
    cursor.removeSelectedText();
    for (const Trecho& t : trechos)
        cursor.insertText(t.texto, t.formato);
}

// Joins the run texts with their "\n" breaks kept.
QString LeitorRTF::textoDe(const QList<Trecho>& trechos)
{
    QString r;
    for (const Trecho& t : trechos)
        r += t.texto;
    return r;
}

} // namespace Cromel
