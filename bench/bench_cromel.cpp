// Colouring a 10,000-line script in the code editor, beside a QSyntaxHighlighter over the same
// rules on the same text and the same kind of box; and the recolouring after one keystroke in that
// script.
#include <Cromel/ConversorRTF.h>
#include <Cromel/ctlCromel.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

QString script(int linhas)
{
    // Ten lines repeated in turn; they include an apostrophe inside quotes, a Rem line with
    // brackets and mixed-case keywords and functions, so both colourers meet their quote, comment
    // and word cases.
    static const QStringList modelo = {
        QStringLiteral("Option Explicit"),
        QStringLiteral("Dim total, nome, i ' the running values"),
        QStringLiteral("Public Function Dobro(ByVal n)"),
        QStringLiteral("    Dobro = n * 2 + Len(\"abc, it's {x}\")"),
        QStringLiteral("End Function"),
        QStringLiteral("For i = 1 To 10 Step 2"),
        QStringLiteral(
            "    If (i Mod 3) = 0 Then total = total + Dobro(i) Else nome = UCase(nome)"),
        QStringLiteral("    Rem a remark about [i] & total"),
        QStringLiteral("Next"),
        QStringLiteral("MsgBox FormatNumber(total, 2) & \" itens\""),
    };
    QString t;
    for (int i = 0; i < linhas; ++i) {
        // Lines are joined with "\r\n" and no separator follows the last one, so linhas = 3 yields
        // two separators.
        if (i)
            t += QLatin1String("\r\n");
        t += modelo[i % modelo.size()];
    }
    return t;
}

// The same rules as an idiomatic highlighter: words of two lists, comments from ' or Rem,
// quoted text.
class Realce : public QSyntaxHighlighter
{
public:
    explicit Realce(QTextDocument* d) : QSyntaxHighlighter(d)
    {
        // Both lists are lowercased on entry and each scanned word is lowercased before lookup,
        // which makes the match case-insensitive ("Dim" and "DIM" colour alike).
        for (const QString& w :
             Cromel::ConversorRTF::ReservedWordsPadrao.split(u' ', Qt::SkipEmptyParts))
            m_reservadas.insert(w.toLower());
        for (const QString& w :
             Cromel::ConversorRTF::FunctionsConstPadrao.split(u' ', Qt::SkipEmptyParts))
            m_funcoes.insert(w.toLower());
        m_reservada.setForeground(QColor(0, 0, 200));
        m_reservada.setFontWeight(QFont::Bold);
        m_funcao.setForeground(QColor(128, 0, 64));
        m_comentario.setForeground(QColor(0, 150, 0));
        m_citacao.setForeground(QColor(0, 128, 128));
    }

protected:
    void highlightBlock(const QString& texto) override
    {
        const qsizetype n = texto.size();
        for (qsizetype i = 0; i < n;) {
            const QChar c = texto[i];
            // An apostrophe reached here lies outside quotes, because the quote branch jumps past
            // the closing mark; the rest of the block is comment, so scanning stops.
            if (c == u'\'') {
                setFormat(int(i), int(n - i), m_comentario);
                return;
            }
            if (c == u'"') {
                qsizetype f = texto.indexOf(u'"', i + 1);
                // A closed quote includes both marks: for "ab" starting at i = 0, indexOf returns
                // 3 and f becomes 4, a length of 4. An unclosed quote colours to the end of the
                // block.
                f = f < 0 ? n : f + 1;
                setFormat(int(i), int(f - i), m_citacao);
                i = f;
                continue;
            }
            if (c.isLetterOrNumber() || c == u'_') {
                qsizetype f = i + 1;
                while (f < n && (texto[f].isLetterOrNumber() || texto[f] == u'_'))
                    ++f;
                const QString w = texto.mid(i, f - i).toLower();
                // Only the whole word counts, so "Rem" starts a comment but "Remark" is an
                // ordinary word.
                if (w == QLatin1String("rem")) {
                    setFormat(int(i), int(n - i), m_comentario);
                    return;
                }
                if (m_reservadas.contains(w))
                    setFormat(int(i), int(f - i), m_reservada);
                else if (m_funcoes.contains(w))
                    setFormat(int(i), int(f - i), m_funcao);
                i = f;
                continue;
            }
            // Any other character (spaces, operators, brackets) is left unformatted.
            ++i;
        }
    }

private:
    QSet<QString> m_reservadas, m_funcoes;
    QTextCharFormat m_reservada, m_funcao, m_comentario, m_citacao;
};

constexpr int linhas = 10000;

void BM_ColorirCromel(benchmark::State& state)
{
    const QString texto = script(linhas);
    // The editor is built once; each iteration replaces the whole text, so the time covers the
    // scan and the filling of its box.
    Cromel::ctlCromel editor;
    editor.resize(600, 400);
    for (auto _ : state) {
        editor.setText(texto);
        benchmark::DoNotOptimize(editor.rtbCodeMain()->document()->blockCount());
    }
}

void BM_ColorirConvertToRTF(benchmark::State& state)
{
    const QString texto = script(linhas);
    Cromel::ConversorRTF conv;
    for (auto _ : state)
        benchmark::DoNotOptimize(conv.ConvertToRTF(texto));
}

// The colour scan alone, which the editor's whole colouring runs before filling the box.
void BM_ColorirVarredura(benchmark::State& state)
{
    const QString texto = script(linhas);
    Cromel::ConversorRTF conv;
    QString visivel;
    // The output containers live outside the loop and are passed to every call.
    QList<Cromel::ConversorRTF::Faixa> faixas;
    for (auto _ : state) {
        conv.colorir(texto, visivel, faixas);
        benchmark::DoNotOptimize(faixas.size());
    }
}

void BM_ColorirQSyntaxHighlighter(benchmark::State& state)
{
    QString texto = script(linhas);
    // The box gets plain line breaks, so each script line becomes one block for the highlighter.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QPlainTextEdit caixa; // the editor's own box, not wrapping
    caixa.setLineWrapMode(QPlainTextEdit::NoWrap);
    caixa.resize(600, 400);
    // Attached before the loop, so every setPlainText makes the highlighter colour all 10,000
    // blocks again.
    Realce realce(caixa.document());
    for (auto _ : state) {
        caixa.setPlainText(texto);
        benchmark::DoNotOptimize(caixa.document()->blockCount());
    }
}

void tecla(QWidget* w, int k, const QString& t)
{
    // Press and release go through sendEvent, so each key is handled synchronously without running
    // an event loop.
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, t);
    QApplication::sendEvent(w, &press);
    QKeyEvent solta(QEvent::KeyRelease, k, Qt::NoModifier, t);
    QApplication::sendEvent(w, &solta);
}

// One key typed in the middle of the script; the Backspace that takes it out again is
// left out of the time.
void BM_TeclaCromel(benchmark::State& state)
{
    Cromel::ctlCromel editor;
    editor.resize(600, 400);
    editor.setText(script(linhas));
    QPlainTextEdit* caixa = editor.rtbCodeMain();
    QTextCursor c(caixa->document()->findBlockByNumber(linhas / 2 + 6));
    c.movePosition(QTextCursor::EndOfBlock);
    caixa->setTextCursor(c);
    // Typing one key and removing it leaves the text as it was while the caret has already been
    // moved by a real keystroke before timing starts.
    tecla(caixa, Qt::Key_X, QStringLiteral("x")); // LastCaret here
    tecla(caixa, Qt::Key_Backspace, QString());
    for (auto _ : state) {
        tecla(caixa, Qt::Key_E, QStringLiteral("e"));
        // The Backspace runs untimed and restores the line, so every iteration types into the same
        // text.
        state.PauseTiming();
        tecla(caixa, Qt::Key_Backspace, QString());
        state.ResumeTiming();
    }
}

void BM_TeclaQSyntaxHighlighter(benchmark::State& state)
{
    QString texto = script(linhas);
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QPlainTextEdit caixa; // the editor's own box, not wrapping
    caixa.setLineWrapMode(QPlainTextEdit::NoWrap);
    caixa.resize(600, 400);
    Realce realce(caixa.document());
    caixa.setPlainText(texto);
    QTextCursor c(caixa.document()->findBlockByNumber(linhas / 2 + 6));
    c.movePosition(QTextCursor::EndOfBlock);
    caixa.setTextCursor(c);
    for (auto _ : state) {
        tecla(&caixa, Qt::Key_E, QStringLiteral("e"));
        state.PauseTiming();
        tecla(&caixa, Qt::Key_Backspace, QString());
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_ColorirCromel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColorirConvertToRTF)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColorirVarredura)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColorirQSyntaxHighlighter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeclaCromel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TeclaQSyntaxHighlighter)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Set before QApplication exists, since the platform is chosen at construction; it lets the
    // widgets run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
