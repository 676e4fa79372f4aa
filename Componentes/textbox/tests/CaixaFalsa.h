// A plain inner box and a recording host, so the core runs without widgets.
#pragma once

#include <Lintra/AnfitriaoLintra.h>
#include <Lintra/CaixaTexto.h>
#include <Lintra/LintraCore.h>

#include <QStringList>

#include <algorithm>
#include <functional>
#include <ostream>

namespace Teste {

// Fake inner edit box. It keeps text, caret, selection and display settings in public fields so
// tests can read and set them directly. While nucleo is set, every text change, whether typed or
// set, is reported to the core through aoMudarTexto.
class CaixaFalsa : public Lintra::CaixaTexto
{
public:
    // Null leaves changes unreported. Tests clear it to place a starting text that the core must
    // not react to.
    Lintra::LintraCore* nucleo = nullptr;
    QString txt;
    // Also the start of the selection: inicioSelecao returns it, and selecionar moves it.
    int cursor = 0;
    // Length of the selection after the caret; it is always clamped to the characters that follow
    // the caret.
    int selecao = 0;
    // visivel starts false, so a test can see which box the core chose to show.
    bool travadaV = false, habilitadaV = true, visivel = false;
    int maximo = 0, alinhamentoV = 0, aparenciaV = 1;
    QString senha;
    // Colours start as black text on a white background.
    Com::CorOle frente = 0, fundo = 0xFFFFFF;
    QFont fonteV;

    QString texto() const override { return txt; }
    void definirTexto(const QString& s) override
    {
        // Setting the same text returns before any change is reported, so it raises nothing in the
        // core.
        if (s == txt)
            return;
        txt = s;
        // A new text leaves the caret at its end with nothing selected, as a whole replace would.
        cursor = int(s.size());
        selecao = 0;
        if (nucleo)
            nucleo->aoMudarTexto(*this);
    }
    int inicioSelecao() const override { return cursor; }
    void definirInicioSelecao(int p) override
    {
        cursor = std::clamp(p, 0, int(txt.size()));
        selecao = 0;
    }
    // The length is clamped to what follows the caret. For example, selecionar(3, 99) on "12345"
    // selects 2 characters.
    void selecionar(int i, int n) override
    {
        cursor = std::clamp(i, 0, int(txt.size()));
        selecao = std::clamp(n, 0, int(txt.size()) - cursor);
    }
    bool travada() const override { return travadaV; }
    void definirTravada(bool b) override { travadaV = b; }
    bool habilitada() const override { return habilitadaV; }
    void definirHabilitada(bool b) override { habilitadaV = b; }
    int tamanhoMaximo() const override { return maximo; }
    void definirTamanhoMaximo(int n) override { maximo = n; }
    QString caracterSenha() const override { return senha; }
    void definirCaracterSenha(const QString& c) override { senha = c; }
    int alinhamento() const override { return alinhamentoV; }
    void definirAlinhamento(int a) override { alinhamentoV = a; }
    int aparencia() const override { return aparenciaV; }
    void definirAparencia(int a) override { aparenciaV = a; }
    Com::CorOle corTexto() const override { return frente; }
    void definirCorTexto(Com::CorOle c) override { frente = c; }
    Com::CorOle corFundo() const override { return fundo; }
    void definirCorFundo(Com::CorOle c) override { fundo = c; }
    QFont fonte() const override { return fonteV; }
    void definirFonte(const QFont& f) override { fonteV = f; }
    void definirVisivel(bool v) override { visivel = v; }

    // Types one character the way the real box does: filter, then insert over the selection.
    void digitar(QChar c)
    {
        // The core's answer replaces the key: 0 drops it, 8 is Backspace, other control codes
        // below 32 are ignored, and any other value is inserted as that character.
        const int k = nucleo->aoDigitar(*this, c.unicode());
        if (k == 0)
            return;
        // Backspace deletes the selection if there is one, otherwise the character before the
        // caret. At position 0 with no selection it does nothing.
        if (k == 8) {
            if (selecao > 0)
                apagarSelecao();
            else if (cursor > 0)
                substituir(cursor - 1, 1, QString());
            return;
        }
        if (k < 32)
            return;
        // The typed character will replace the selection, so only the unselected length is
        // compared with the maximum. With maximo 5, "12345" with 2 selected still takes a key.
        if (maximo > 0 && txt.size() - selecao >= maximo)
            return;
        substituir(cursor, selecao, QString(QChar(char16_t(k))));
    }
    void digitar(const QString& s)
    {
        for (QChar c : s)
            digitar(c);
    }

private:
    void apagarSelecao() { substituir(cursor, selecao, QString()); }
    void substituir(int de, int n, const QString& por)
    {
        // The new text, caret and selection are all in place before aoMudarTexto runs, so the core
        // reads a consistent box. The caret ends just after the inserted text.
        QString novo = txt;
        novo.replace(de, n, por);
        const int caret = de + int(por.size());
        txt = novo;
        cursor = caret;
        selecao = 0;
        if (nucleo)
            nucleo->aoMudarTexto(*this);
    }
};

// Records every event as a line of text; the hooks answer by-reference arguments.
class AnfitriaoGravador : public Lintra::AnfitriaoLintra
{
public:
    // One line per host event in the order raised, as "Name:arguments". notificacoes holds the
    // property names passed to propriedadeAlterada.
    QStringList eventos;
    QStringList notificacoes;
    // Number of times the core asked to move to the next field.
    int proximos = 0;
    // Optional hooks run after the event is recorded. Through the pointers they can change the
    // key, the cancel flag or the replacement value that the core reads back.
    std::function<void()> aoChange;
    std::function<void(int*)> aoKeyPress;
    std::function<void(bool*)> aoEnterPress;
    std::function<void(double*, bool*)> aoMax, aoMin;
    // The box most recently passed to dimensionar.
    const Lintra::CaixaTexto* ativa = nullptr;
    // Lets Change record the control's text at the moment of the event; Controle points it at
    // core.Text().
    std::function<QString()> textoAtual;

    void Change() override
    {
        eventos << QStringLiteral("Change:%1").arg(textoAtual ? textoAtual() : QString());
        if (aoChange)
            aoChange();
    }
    void KeyPress(int* k) override
    {
        eventos << QStringLiteral("KeyPress:%1").arg(*k);
        if (aoKeyPress)
            aoKeyPress(k);
    }
    void KeyUp(short* k, short* s) override
    {
        eventos << QStringLiteral("KeyUp:%1,%2").arg(*k).arg(*s);
    }
    void KeyDown(short* k, short* s) override
    {
        eventos << QStringLiteral("KeyDown:%1,%2").arg(*k).arg(*s);
    }
    void EnterPress(bool* b) override
    {
        eventos << QStringLiteral("EnterPress:%1").arg(*b);
        if (aoEnterPress)
            aoEnterPress(b);
    }
    void MouseMove(short* b, short*, float*, float*) override
    {
        eventos << QStringLiteral("MouseMove:%1").arg(*b);
    }
    void MouseUp(short* b, short*, float*, float*) override
    {
        eventos << QStringLiteral("MouseUp:%1").arg(*b);
    }
    void MouseDown(short* b, short*, float*, float*) override
    {
        eventos << QStringLiteral("MouseDown:%1").arg(*b);
    }
    void Click() override { eventos << QStringLiteral("Click"); }
    void DblClick() override { eventos << QStringLiteral("DblClick"); }
    void MaxValueOverFlow(double m, double* v, bool* c) override
    {
        // The bound, proposed value and cancel flag are recorded as they arrive, before the hook
        // may change them.
        eventos << QStringLiteral("MaxValueOverFlow:%1,%2,%3").arg(m).arg(*v).arg(*c);
        if (aoMax)
            aoMax(v, c);
    }
    void MinValueOverFlow(double m, double* v, bool* c) override
    {
        eventos << QStringLiteral("MinValueOverFlow:%1,%2,%3").arg(m).arg(*v).arg(*c);
        if (aoMin)
            aoMin(v, c);
    }
    void propriedadeAlterada(const QString& nome) override { notificacoes << nome; }
    void proximoCampo() override { ++proximos; }
    void dimensionar(Lintra::CaixaTexto& caixa) override { ativa = &caixa; }
    // A fixed font, so a new control's font can be compared against it.
    QFont fonteDoControle() const override { return QFont(QStringLiteral("DejaVu Sans"), 9); }
};

// A core over two fake boxes, initialised like a new control.
struct Controle
{
    // Declared before core: members are built in declaration order, and core is constructed with
    // references to both boxes and the host.
    CaixaFalsa main, multi;
    AnfitriaoGravador host;
    Lintra::LintraCore core{main, multi, host};

    // Passing false skips InitProperties, leaving the blank state so it can be checked.
    explicit Controle(bool iniciar = true)
    {
        // Both boxes point at the core before InitProperties, so text set during initialisation is
        // reported to it.
        main.nucleo = &core;
        multi.nucleo = &core;
        host.textoAtual = [this] { return core.Text(); };
        if (iniciar)
            core.InitProperties();
        // Events and notifications from initialisation are cleared, so each test starts from empty
        // lists.
        host.eventos.clear();
        host.notificacoes.clear();
    }
    // The box the core currently uses: the multi-line one while MultiLine is on.
    CaixaFalsa& txt() { return core.MultiLine() ? multi : main; }
};

} // namespace Teste
