#include "ctlCromel.h"

#include "EscritorRTF.h"
#include "LeitorRTF.h"

#include <Com/ErroCom.h>
#include <Com/Twips.h>
#include <Script/ErroScript.h>
#include <Script/MotorScript.h>
#include <Script/ObjetoCodigo.h>
#include <Vb/Conversoes.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <utility>

namespace Cromel {

namespace {

constexpr std::array<Com::CorOle, 5> coresPadrao{0x000000, 0xC80000, 0x400080, 0x009600, 0x808000};

QString paraCrLf(QString t)
{
    return t.replace(u'\n', QLatin1String("\r\n"));
}

QFont lerFonte(const QVariant& v, const QFont& padrao)
{
    if (!v.isValid())
        return padrao;
    if (v.typeId() != QMetaType::QFont)
        throw Com::erroVb(Com::Erros::TiposIncompativeis, QStringLiteral("ctlCromel"));
    return v.value<QFont>();
}

// Replaces the whole document without an undo history: it is new content.
void substituirTudo(QTextDocument& doc, const QList<Trecho>& trechos)
{
    doc.setUndoRedoEnabled(false);
    QTextCursor c(&doc);
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    LeitorRTF::inserir(c, trechos);
    c.endEditBlock();
    doc.setUndoRedoEnabled(true);
}

// The same content as substituirTudo for runs that only differ in colour and weight from the
// first plain run: the text goes in at once, then only the coloured runs get their format.
void colorirTudo(QTextDocument& doc, const QList<Trecho>& trechos)
{
    QTextCharFormat base;
    for (const Trecho& t : trechos)
        if (!t.formato.hasProperty(QTextFormat::ForegroundBrush) &&
            t.formato.fontWeight() == QFont::Normal) {
            base = t.formato;
            break;
        }
    const auto simples = [&](const QTextCharFormat& f) {
        return f.fontPointSize() == base.fontPointSize() && f.fontFamilies() == base.fontFamilies();
    };
    for (const Trecho& t : trechos)
        if (!simples(t.formato)) {
            substituirTudo(doc, trechos);
            return;
        }
    doc.setUndoRedoEnabled(false);
    doc.setPlainText(LeitorRTF::textoDe(trechos));
    QTextCursor c(&doc);
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.setCharFormat(base);
    int pos = 0;
    for (const Trecho& t : trechos) {
        const int n = int(t.texto.size());
        if (t.formato != base) {
            c.setPosition(pos);
            c.setPosition(pos + n, QTextCursor::KeepAnchor);
            c.setCharFormat(t.formato);
        }
        pos += n;
    }
    c.endEditBlock();
    doc.setUndoRedoEnabled(true);
}

// Fills the document with what LeitorRTF reads from ConvertToRTF's RTF, without writing and
// reading it: the formats come from reading the header once. False, and nothing done, where only
// the RTF road gives the same: a font name the header does not carry plainly, or more lines
// than the conversion takes as lines.
bool colorirSemRtf(QTextDocument& doc, const ConversorRTF& conversor, const QString& texto)
{
    static const QString letras = QStringLiteral("abcdefgh");
    for (QChar c : conversor.nomeFonte())
        if (c == u'\\' || c == u'{' || c == u'}' || c == u';')
            return false;
    const QList<Trecho> amostra = LeitorRTF::ler(
        conversor.BuildRTFHeader() +
        QStringLiteral("a\\cf2\\b1 b\\b0\\cf0 c\\cf3 d\\cf0 e\\cf4 f\\cf0 g\\cf5 h\\cf0\r\n}"));
    if (amostra.size() != letras.size())
        return false;
    for (qsizetype i = 0; i < amostra.size(); ++i)
        if (amostra[i].texto != letras[i])
            return false;
    // By colour number: none, (normal, unused), reserved words, functions, comments, quotes.
    const std::array<QTextCharFormat, 6> formatos{amostra[0].formato, amostra[0].formato,
                                                  amostra[1].formato, amostra[3].formato,
                                                  amostra[5].formato, amostra[7].formato};
    QString visivel;
    QList<ConversorRTF::Faixa> faixas;
    if (!conversor.colorir(texto, visivel, faixas))
        return false;

    // Emptied at once, which is far cheaper than taking its runs out one by one; no undo
    // history: it is new content.
    doc.setUndoRedoEnabled(false);
    doc.clear();
    QTextCursor c(&doc);
    c.beginEditBlock();
    qsizetype de = 0;
    for (const ConversorRTF::Faixa& f : faixas) {
        // The document copies the text: no copy of each run is needed.
        c.insertText(QString::fromRawData(visivel.constData() + de, f.fim - de),
                     formatos[size_t(f.cor)]);
        de = f.fim;
    }
    c.endEditBlock();
    doc.setUndoRedoEnabled(true);
    return true;
}

bool mesmaAparencia(const QTextCharFormat& a, const QTextCharFormat& b)
{
    const bool corA = a.hasProperty(QTextFormat::ForegroundBrush);
    const bool corB = b.hasProperty(QTextFormat::ForegroundBrush);
    return corA == corB && (!corA || a.foreground().color() == b.foreground().color()) &&
           a.fontWeight() == b.fontWeight() && a.fontPointSize() == b.fontPointSize() &&
           a.fontFamilies() == b.fontFamilies();
}

// Whether every character from `de`, `n` long, in the block already has the format.
bool formatoIgual(const QTextBlock& b, int de, int n, const QTextCharFormat& f)
{
    const int inicio = b.position() + de;
    const int fim = inicio + n;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        if (frag.position() + frag.length() <= inicio || frag.position() >= fim)
            continue;
        if (!mesmaAparencia(frag.charFormat(), f))
            return false;
    }
    return true;
}

bool igualSemCaixa(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

ctlCromel::ctlCromel(QWidget* pai)
    : QWidget(pai), m_scScript(std::make_unique<Script::MotorScript>()), m_font(fontePadrao())
{
    // A plain text edit: its layout works line by line, so a keystroke in a long script
    // stays cheap without wrapping; the characters still carry their colours and bold.
    m_rtb = new QPlainTextEdit(this);
    m_rtb->setObjectName(QStringLiteral("rtbCodeMain"));
    m_rtb->setAccessibleName(QStringLiteral("Código"));
    m_rtb->setTabChangesFocus(false);
    // Enter is a new line of code, not a move to the next field.
    m_rtb->setProperty("recebeEnter", true);
    setProperty("recebeEnter", true);
    m_rtb->viewport()->installEventFilter(this);
    m_rtb->installEventFilter(this);
    setFocusProxy(m_rtb);
    m_scScript->setLanguage(QStringLiteral("VBScript"));
    m_scScript->setTimeout(10000);
    connect(m_rtb->document(), &QTextDocument::contentsChange, this, &ctlCromel::aoMudarConteudo);
    connect(m_rtb, &QPlainTextEdit::textChanged, this, &ctlCromel::aoMudar);
    connect(m_rtb, &QPlainTextEdit::cursorPositionChanged, this, &ctlCromel::aoMudarSelecao);
    connect(m_rtb, &QPlainTextEdit::selectionChanged, this, &ctlCromel::aoMudarSelecao);
    UserControl_Initialize();
    setBackColor(m_backColor);
}

ctlCromel::~ctlCromel() = default;

QFont ctlCromel::fontePadrao()
{
    QFont f(QStringLiteral("Courier"));
    f.setPointSizeF(9);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

void ctlCromel::UserControl_Initialize()
{
    m_cores = coresPadrao;
    Refresh();
}

void ctlCromel::InitProperties()
{
    putFont(fontePadrao());
    setText(QString());
    setTextRTF(QString());
    putEnabled(true);
    setLocked(false);
    setBackColor(0xFFFFFF);
    setReservedWords(ConversorRTF::ReservedWordsPadrao);
    setFunctionsConst(ConversorRTF::FunctionsConstPadrao);
    m_cores = coresPadrao;
}

void ctlCromel::ReadProperties(const Com::PropertyBag& bag)
{
    // Each value goes through its put as it is read: "Text" recolours with what is known so
    // far, then "TextRTF" puts back exactly what was saved.
    putFont(lerFonte(bag.ReadProperty(QStringLiteral("Font")), fontePadrao()));
    setText(bag.ReadProperty(QStringLiteral("Text"), QString()).toString());
    setTextRTF(bag.ReadProperty(QStringLiteral("TextRTF"), QString()).toString());
    putEnabled(Vb::CBool(bag.ReadProperty(QStringLiteral("Enabled"), true)));
    setLocked(Vb::CBool(bag.ReadProperty(QStringLiteral("Locked"), false)));
    setBackColor(Vb::CCorOle(bag.ReadProperty(QStringLiteral("BackColor"), 0xFFFFFF)));
    setFunctionsConst(
        bag.ReadProperty(QStringLiteral("FunctionsConst"), ConversorRTF::FunctionsConstPadrao)
            .toString());
    setReservedWords(
        bag.ReadProperty(QStringLiteral("ReservedWords"), ConversorRTF::ReservedWordsPadrao)
            .toString());
    const auto cor = [&](const char* chave, ConversorRTF::Slot s) {
        m_cores[s] = Vb::CCorOle(bag.ReadProperty(QLatin1String(chave), qint32(coresPadrao[s])));
    };
    cor("Normal_Text_Color", ConversorRTF::Normal);
    cor("Comment_Text_Color", ConversorRTF::Comentario);
    cor("Quotation_Text_Color", ConversorRTF::Citacao);
    cor("ReservedWords_Color", ConversorRTF::Reservada);
    cor("ReservedFunctions_Color", ConversorRTF::Funcao);
}

void ctlCromel::WriteProperties(Com::PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("Font"), m_font, fontePadrao());
    bag.WriteProperty(QStringLiteral("Text"), Text(), QString());
    bag.WriteProperty(QStringLiteral("TextRTF"), TextRTF(), QString());
    bag.WriteProperty(QStringLiteral("Enabled"), m_enabled, true);
    bag.WriteProperty(QStringLiteral("Locked"), m_locked, false);
    bag.WriteProperty(QStringLiteral("BackColor"), qint32(m_backColor), 0xFFFFFF);
    bag.WriteProperty(QStringLiteral("FunctionsConst"), FunctionsConst(),
                      ConversorRTF::FunctionsConstPadrao);
    bag.WriteProperty(QStringLiteral("ReservedWords"), ReservedWords(),
                      ConversorRTF::ReservedWordsPadrao);
    const auto cor = [&](const char* chave, ConversorRTF::Slot s) {
        bag.WriteProperty(QLatin1String(chave), qint32(m_cores[s]), qint32(coresPadrao[s]));
    };
    cor("Normal_Text_Color", ConversorRTF::Normal);
    cor("Comment_Text_Color", ConversorRTF::Comentario);
    cor("Quotation_Text_Color", ConversorRTF::Citacao);
    cor("ReservedWords_Color", ConversorRTF::Reservada);
    cor("ReservedFunctions_Color", ConversorRTF::Funcao);
}

// ---- plain members

QObject* ctlCromel::Error() const
{
    return m_variables ? m_scScript->Error() : nullptr;
}

void ctlCromel::setBackColor(Com::CorOle c)
{
    m_backColor = c;
    QPalette p = m_rtb->palette();
    p.setColor(QPalette::Base, Com::resolverCorOle(c));
    m_rtb->setPalette(p);
}

void ctlCromel::putEnabled(bool v)
{
    m_enabled = v;
    m_rtb->setEnabled(v);
}

void ctlCromel::setLocked(bool v)
{
    m_locked = v;
    m_rtb->setReadOnly(v);
}

void ctlCromel::putFont(const QFont& f)
{
    m_font = f;
    m_conversor.setNomeFonte(f.family());
    m_conversor.setTamanhoFonte(f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 0.75);
}

QString ctlCromel::Text() const
{
    return paraCrLf(m_rtb->document()->toPlainText());
}

void ctlCromel::setText(const QString& t)
{
    if (t.isEmpty()) {
        const QScopedValueRollback guarda(m_recolouring, true);
        m_rtb->setPlainText(t);
    }
    // Refresh converts the text anyway: it goes into the box once, coloured. The conversion
    // takes CR, LF and CR LF alike.
    recolorirTudo(t);
}

QString ctlCromel::TextRTF() const
{
    return EscritorRTF::escrever(*m_rtb->document());
}

void ctlCromel::setTextRTF(const QString& rtf)
{
    const QScopedValueRollback guarda(m_recolouring, true);
    substituirTudo(*m_rtb->document(), LeitorRTF::ler(rtf));
    m_rtb->viewport()->update();
}

qlonglong ctlCromel::hwnd() const
{
    return qlonglong(reinterpret_cast<quintptr>(m_rtb));
}

QString ctlCromel::SelRTF() const
{
    const QTextCursor c = m_rtb->textCursor();
    return EscritorRTF::escrever(*m_rtb->document(), c.selectionStart(), c.selectionEnd());
}

void ctlCromel::setSelRTF(const QString& rtf)
{
    QTextCursor c = m_rtb->textCursor();
    LeitorRTF::inserir(c, LeitorRTF::ler(rtf));
    m_rtb->setTextCursor(c);
}

QString ctlCromel::SelText() const
{
    QString t = m_rtb->textCursor().selectedText();
    t.replace(QChar::ParagraphSeparator, u'\n');
    return paraCrLf(t);
}

void ctlCromel::setSelText(const QString& t)
{
    QString texto = t;
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    m_rtb->textCursor().insertText(texto);
}

int ctlCromel::SelFontSize() const
{
    return int(std::lround(m_rtb->textCursor().charFormat().font().pointSizeF()));
}

void ctlCromel::setSelFontSize(int pontos)
{
    QTextCharFormat f;
    f.setFontPointSize(pontos);
    m_rtb->textCursor().mergeCharFormat(f);
}

QString ctlCromel::SelFontName() const
{
    return m_rtb->textCursor().charFormat().font().family();
}

void ctlCromel::setSelFontName(const QString& nome)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{nome});
    m_rtb->textCursor().mergeCharFormat(f);
}

int ctlCromel::RightMargin() const
{
    return int(std::lround(m_rightMargin));
}

void ctlCromel::setRightMargin(double twips)
{
    m_rightMargin = twips;
    // The box wraps at its own width or not at all: a margin means lines do not wrap.
    m_rtb->setLineWrapMode(twips > 0 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

int ctlCromel::SelLength() const
{
    const QTextCursor c = m_rtb->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void ctlCromel::setSelLength(int n)
{
    QTextCursor c = m_rtb->textCursor();
    const int inicio = c.selectionStart();
    const int fim = qBound(inicio, inicio + qMax(0, n), m_rtb->document()->characterCount() - 1);
    c.setPosition(inicio);
    c.setPosition(fim, QTextCursor::KeepAnchor);
    m_rtb->setTextCursor(c);
}

int ctlCromel::SelStart() const
{
    return m_rtb->textCursor().selectionStart();
}

void ctlCromel::setSelStart(int n)
{
    QTextCursor c = m_rtb->textCursor();
    c.setPosition(qBound(0, n, m_rtb->document()->characterCount() - 1));
    m_rtb->setTextCursor(c);
}

// ---- colouring

void ctlCromel::Refresh()
{
    recolorirTudo(m_rtb->document()->toPlainText()); // Text() without making the CR LF
}

void ctlCromel::recolorirTudo(const QString& texto)
{
    for (int s = 0; s < 5; ++s)
        m_conversor.setCor(ConversorRTF::Slot(s), m_cores[size_t(s)]);
    // Lines never wrap: the margin is 3000 letters wide.
    const double larguraA = QFontMetricsF(m_font).horizontalAdvance(u'A');
    setRightMargin(std::round(larguraA * Com::TwipsPorPixel) * 3000);

    const QScopedValueRollback guarda(m_recolouring, true);
    QTextDocument& doc = *m_rtb->document();
    if (texto.isEmpty())
        return;
    const QTextCursor antes = m_rtb->textCursor();
    const int ancora = antes.anchor();
    const int posicao = antes.position();
    if (!colorirSemRtf(doc, m_conversor, texto))
        colorirTudo(doc, LeitorRTF::ler(m_conversor.ConvertToRTF(texto)));
    QTextCursor c(&doc);
    const int maximo = doc.characterCount() - 1;
    c.setPosition(qMin(ancora, maximo));
    c.setPosition(qMin(posicao, maximo), QTextCursor::KeepAnchor);
    m_rtb->setTextCursor(c);
    m_rtb->viewport()->update();
}

void ctlCromel::aoMudarConteudo(int posicao, int removidos, int adicionados)
{
    // Formats change without changing the text (SelFontSize, undo of colours): that is no
    // Change for the typing handler.
    QTextDocument& doc = *m_rtb->document();
    const int tamanho = doc.characterCount() - 1;
    QTextCursor c(&doc);
    const int fim = qMin(posicao + adicionados, tamanho);
    if (posicao > m_copia.size() || posicao + removidos > m_copia.size() + 1 ||
        m_copia.size() - qMin(removidos, int(m_copia.size()) - posicao) + (fim - posicao) !=
            tamanho) {
        // The raw text is what selectedText() of the whole document gives, at a fraction of
        // its cost.
        m_copia = doc.toRawText();
        m_textoMudou = true;
        return;
    }
    c.setPosition(posicao);
    c.setPosition(qMax(posicao, fim), QTextCursor::KeepAnchor);
    // selectedText() goes run by run: for a long stretch (a whole new text) the raw text of the
    // document is far cheaper.
    const QString novo =
        fim - posicao > 4096 ? doc.toRawText().mid(posicao, fim - posicao) : c.selectedText();
    const int tirar = qMin(removidos, int(m_copia.size()) - posicao);
    if (tirar != novo.size() || QStringView(m_copia).mid(posicao, tirar) != novo) {
        m_copia.replace(posicao, tirar, novo);
        m_textoMudou = true;
    }
}

void ctlCromel::aoMudar()
{
    const bool textoMudou = std::exchange(m_textoMudou, false);
    if (m_recolouring || m_noManipulador || !textoMudou)
        return;
    QTextDocument& doc = *m_rtb->document();
    if (doc.isEmpty())
        return;
    const QTextCursor atual = m_rtb->textCursor();
    const int maximo = doc.characterCount() - 1;
    const int ultimo = qMin(m_lastCaret, maximo);
    const int caret = atual.position();
    const int primeira = doc.findBlock(qMin(ultimo, caret)).blockNumber();
    const int ultima = doc.findBlock(qMax(ultimo, caret)).blockNumber();
    {
        const QScopedValueRollback guarda(m_noManipulador, true);
        recolorirLinhas(primeira, ultima);
    }
    // The recolouring keeps every length, so the caret and selection stay where they were.
    QTextCursor c(&doc);
    c.setPosition(atual.anchor());
    c.setPosition(atual.position(), QTextCursor::KeepAnchor);
    {
        const QScopedValueRollback guarda(m_noManipulador, true);
        m_rtb->setTextCursor(c);
    }
    m_lastCaret = caret;
}

void ctlCromel::recolorirLinhas(int primeira, int ultima)
{
    QTextDocument& doc = *m_rtb->document();
    QTextCursor c(&doc);
    // Joined to the edit that caused it: undo takes back the keystroke and its colours.
    c.joinPreviousEditBlock();
    for (QTextBlock b = doc.findBlockByNumber(primeira); b.isValid() && b.blockNumber() <= ultima;
         b = b.next()) {
        const QString texto = b.text();
        if (texto.isEmpty())
            continue;
        const QList<Trecho> trechos = LeitorRTF::ler(m_conversor.ConvertToRTF(texto));
        const int inicio = b.position();
        if (LeitorRTF::textoDe(trechos).size() != texto.size()) {
            c.setPosition(inicio);
            c.setPosition(inicio + int(texto.size()), QTextCursor::KeepAnchor);
            LeitorRTF::inserir(c, trechos);
            continue;
        }
        // Only what differs is written: re-cased words again, other runs their format. A line
        // already as it should be (after an undo, say) is left untouched.
        int deslocamento = 0;
        for (const Trecho& t : trechos) {
            const int n = int(t.texto.size());
            const bool recasear = QStringView(texto).mid(deslocamento, n) != t.texto;
            if (recasear || !formatoIgual(b, deslocamento, n, t.formato)) {
                c.setPosition(inicio + deslocamento);
                c.setPosition(inicio + deslocamento + n, QTextCursor::KeepAnchor);
                if (recasear)
                    c.insertText(t.texto, t.formato);
                else
                    c.setCharFormat(t.formato);
            }
            deslocamento += n;
        }
    }
    c.endEditBlock();
}

void ctlCromel::aoMudarSelecao()
{
    const QTextCursor c = m_rtb->textCursor();
    if (c.anchor() == m_ultimaSelecao[0] && c.position() == m_ultimaSelecao[1])
        return;
    m_ultimaSelecao[0] = c.anchor();
    m_ultimaSelecao[1] = c.position();
    if (!m_noManipulador)
        emit SelChange();
}

// ---- script

void ctlCromel::AddObject(const QString& pName, QObject* pObject)
{
    m_scScript->AddObject(pName, pObject, true);
}

QObject* ctlCromel::RunCode()
{
    m_scScript->Reset();
    m_scScript->Error()->Clear();
    if (m_variables)
        m_variables->deleteLater();
    m_variables = new Cromel::Variables(this);

    const QString codigo = Text();
    m_scScript->ExecuteStatement(codigo);

    // Top-level Dim and Public lines, read as text; indented lines are not looked at.
    bool dentroDeProcedimento = false;
    const auto adicionar = [&](const QString& nome) {
        m_variables->Add(nome, m_scScript->Eval(nome));
    };
    for (const QString& linha : codigo.split(QLatin1String("\r\n"))) {
        QStringList pecas = linha.isEmpty() ? QStringList{QString(), QString()} : linha.split(u' ');
        if (pecas.size() == 1)
            pecas << QString();
        if (dentroDeProcedimento) {
            if (igualSemCaixa(pecas[0], "end") &&
                (igualSemCaixa(pecas[1], "sub") || igualSemCaixa(pecas[1], "function")))
                dentroDeProcedimento = false;
            continue;
        }
        if (!igualSemCaixa(pecas[0], "dim") && !igualSemCaixa(pecas[0], "public"))
            continue;
        if (igualSemCaixa(pecas[1], "sub") || igualSemCaixa(pecas[1], "function")) {
            dentroDeProcedimento = true;
            continue;
        }
        for (qsizetype j = 0; j < pecas.size(); ++j) {
            const QString& peca = pecas[j];
            if (!peca.contains(u',')) {
                if (j > 0 && !peca.isEmpty())
                    adicionar(peca.trimmed());
                continue;
            }
            QStringList partes = peca.split(u',');
            partes[0].remove(QLatin1String("dim"), Qt::CaseSensitive);
            for (const QString& parte : partes)
                if (!parte.isEmpty())
                    adicionar(parte.trimmed());
        }
    }
    return m_scScript->CodeObject();
}

// ---- events

bool ctlCromel::eventFilter(QObject* objeto, QEvent* evento)
{
    // A keystroke runs inside an edit block of its own, so that the recolouring it causes can
    // join it as one undo step. Undo and redo themselves are left alone.
    if (objeto == m_rtb && !m_encaminhando &&
        (evento->type() == QEvent::KeyPress || evento->type() == QEvent::InputMethod)) {
        if (evento->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(evento);
            if (k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo))
                return QWidget::eventFilter(objeto, evento);
        }
        QTextCursor bloco(m_rtb->document());
        bloco.beginEditBlock();
        {
            const QScopedValueRollback guarda(m_encaminhando, true);
            QCoreApplication::sendEvent(m_rtb, evento);
        }
        bloco.endEditBlock();
        return true;
    }
    if (objeto == m_rtb->viewport()) {
        if (evento->type() == QEvent::MouseButtonRelease)
            emit Click();
        else if (evento->type() == QEvent::MouseButtonDblClick)
            emit DblClick();
    }
    return QWidget::eventFilter(objeto, evento);
}

void ctlCromel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    m_rtb->setGeometry(0, 0, width(), height());
}

} // namespace Cromel
