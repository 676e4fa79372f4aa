/*
 * Carries the text box's behaviour. It keeps some settings in m_campos and reads and writes others
 * (text, lock, colours, font and the like) on the active CaixaTexto, and it handles the typing,
 * text-change, focus and mouse calls the boxes make, acting only for the box m_txt points at.
 * Events and property changes go out through AnfitriaoLintra. Persistence is driven by one table
 * of name, default, read and apply functions. The switches m_bTrackChanges, m_bInOverflow and
 * m_bCarregando, set through Troca, keep the core's own writes out of its change handling, masking
 * and format switching.
 */
#include "LintraCore.h"

#include "AnfitriaoLintra.h"
#include "CaixaTexto.h"
#include "Formatos.h"
#include "modFuncoes.h"

#include <Lintra/regras/Documentos.h>
#include <Lintra/regras/EvalFunc.h>
#include <Lintra/regras/ValorPorExtenso.h>

#include <Com/ErroCom.h>
#include <Vb/Conversoes.h>
#include <Vb/Formato.h>
#include <Vb/Numeros.h>

#include <cmath>

namespace Lintra {

namespace {

// Sets a switch for the lifetime of a scope and restores it on every way out, exceptions
// and re-entrant calls included.
class Troca
{
public:
    // Nested Troca objects on the same switch unwind in reverse order, so each restores what the
    // previous one had set. Any change made to the switch inside the scope is overwritten on exit.
    Troca(bool& chave, bool valor) : m_chave(chave), m_antes(chave) { chave = valor; }
    ~Troca() { m_chave = m_antes; }
    Troca(const Troca&) = delete;
    Troca& operator=(const Troca&) = delete;

private:
    bool& m_chave;
    bool m_antes;
};

// Every error raised here carries OrigemErros as its source, with the given number and
// description.
[[noreturn]] void falhar(LNTR_ERRORS numero, const QString& descricao)
{
    throw Com::ErroCom(numero, OrigemErros, descricao);
}

[[noreturn]] void valorInvalido()
{
    throw Com::erroVb(Com::Erros::ValorDePropriedadeInvalido, OrigemErros);
}

const QString textoSemNegativos = QStringLiteral("Este campo não aceita números negativos.");

// ---- property bag values ----

// A number held as a number (not a text that reads as one).
bool ehNumerico(const QVariant& v)
{
    // Strings and booleans are excluded so that paraBool sends texts through logical-text reading
    // and bools through their own branch.
    return v.typeId() != QMetaType::QString && v.typeId() != QMetaType::Bool && Vb::IsNumeric(v);
}

bool paraBool(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (ehNumerico(v))
        return v.toDouble() != 0;
    // A text that reads as a logical value is used as such; any other text goes through Vb::CDbl
    // and counts as true when non-zero.
    if (const auto logico = Vb::lerTextoLogico(v.toString()))
        return *logico;
    return Vb::CDbl(v) != 0; // raises type mismatch for anything else
}

Com::CorOle paraCor(const QVariant& v)
{
    // OLE colours travel as signed Longs or as unsigned values; keep the low 32 bits.
    if (ehNumerico(v))
        return Com::CorOle(std::uint64_t(std::llround(v.toDouble())) & 0xFFFFFFFFu);
    return Com::CorOle(std::uint64_t(std::llround(Vb::CDbl(v))) & 0xFFFFFFFFu);
}

QFont paraFonte(const QVariant& v)
{
    // Only a QFont value is accepted. Anything else raises a type-mismatch error, which
    // ReadProperties catches, leaving the current font in place.
    if (v.typeId() != QMetaType::QFont)
        throw Com::erroVb(Com::Erros::TiposIncompativeis, OrigemErros);
    return v.value<QFont>();
}

} // namespace

// ---- persistence ----

struct LintraCore::Propriedade
{
    // Key in the property bag, converted as Latin-1.
    const char* nome;
    // The default used when the bag has no value and written alongside the value. It takes the
    // core because the Font default comes from the host.
    QVariant (*padrao)(const LintraCore&);
    QVariant (*ler)(const LintraCore&);
    // Applies the value through the public setter, so that setter's checks and notifications run
    // just as for any other write.
    void (*aplicar)(LintraCore&, const QVariant&);
};

const std::vector<LintraCore::Propriedade>& LintraCore::propriedades()
{
    using C = LintraCore;
    using V = QVariant;
    // Order matters. ReadProperties applies the rows top to bottom and treats the last row,
    // MultiLine, separately, so MultiLine must stay last. WriteProperties swaps MinValue and
    // MaxValue by position, so they must stay adjacent in that order: at index 21 it writes
    // MaxValue and at 22 it writes MinValue.
    static const std::vector<Propriedade> tabela = {
        {"Enabled", [](const C&) { return V(true); }, [](const C& c) { return V(c.Enabled()); },
         [](C& c, const V& v) { c.setEnabled(paraBool(v)); }},
        {"Text", [](const C&) { return V(QString()); }, [](const C& c) { return V(c.Text()); },
         [](C& c, const V& v) { c.setText(v.toString()); }},
        {"Locked", [](const C&) { return V(false); }, [](const C& c) { return V(c.Locked()); },
         [](C& c, const V& v) { c.setLocked(paraBool(v)); }},
        {"ForeColor", [](const C&) { return V(0u); }, [](const C& c) { return V(c.ForeColor()); },
         [](C& c, const V& v) { c.setForeColor(paraCor(v)); }},
        {"BackColor", [](const C&) { return V(0xFFFFFFu); },
         [](const C& c) { return V(c.BackColor()); },
         [](C& c, const V& v) { c.setBackColor(paraCor(v)); }},
        {"Format", [](const C&) { return V(int(Lntr_Format_No_Format)); },
         [](const C& c) { return V(int(c.Format())); },
         [](C& c, const V& v) { c.setFormat(Vb::CLng(v)); }},
        {"SelectAll", [](const C&) { return V(true); }, [](const C& c) { return V(c.SelectAll()); },
         [](C& c, const V& v) { c.setSelectAll(paraBool(v)); }},
        {"Font", [](const C& c) { return V(c.m_anfitriao.fonteDoControle()); },
         [](const C& c) { return V(c.Font()); }, [](C& c, const V& v) { c.setFont(paraFonte(v)); }},
        {"Numeric", [](const C&) { return V(false); }, [](const C& c) { return V(c.Numeric()); },
         [](C& c, const V& v) { c.setNumeric(paraBool(v)); }},
        {"DecimalPoint", [](const C&) { return V(QStringLiteral(",")); },
         [](const C& c) { return V(c.DecimalPoint()); },
         [](C& c, const V& v) { c.setDecimalPoint(v.toString()); }},
        {"AllUpperCase", [](const C&) { return V(false); },
         [](const C& c) { return V(c.AllUpperCase()); },
         [](C& c, const V& v) { c.setAllUpperCase(paraBool(v)); }},
        {"AllLowerCase", [](const C&) { return V(false); },
         [](const C& c) { return V(c.AllLowerCase()); },
         [](C& c, const V& v) { c.setAllLowerCase(paraBool(v)); }},
        {"DecimalNumbers", [](const C&) { return V(2); },
         [](const C& c) { return V(int(c.DecimalNumbers())); },
         [](C& c, const V& v) { c.setDecimalNumbers(Vb::CInt(v)); }},
        {"MaxLength", [](const C&) { return V(50); }, [](const C& c) { return V(c.MaxLength()); },
         [](C& c, const V& v) { c.setMaxLength(Vb::CLng(v)); }},
        {"Keys", [](const C&) { return V(QString()); }, [](const C& c) { return V(c.Keys()); },
         [](C& c, const V& v) { c.setKeys(v.toString()); }},
        {"AlwaysLocked", [](const C&) { return V(false); },
         [](const C& c) { return V(c.AlwaysLocked()); },
         [](C& c, const V& v) { c.setAlwaysLocked(paraBool(v)); }},
        {"NeverLocked", [](const C&) { return V(false); },
         [](const C& c) { return V(c.NeverLocked()); },
         [](C& c, const V& v) { c.setNeverLocked(paraBool(v)); }},
        {"RaiseEvents", [](const C&) { return V(true); },
         [](const C& c) { return V(c.RaiseEvents()); },
         [](C& c, const V& v) { c.setRaiseEvents(paraBool(v)); }},
        {"NegativeNumbers", [](const C&) { return V(true); },
         [](const C& c) { return V(c.NegativeNumbers()); },
         [](C& c, const V& v) { c.setNegativeNumbers(paraBool(v)); }},
        {"CustomFormat", [](const C&) { return V(QString()); },
         [](const C& c) { return V(c.CustomFormat()); },
         [](C& c, const V& v) { c.setCustomFormat(v.toString()); }},
        {"AutoTab", [](const C&) { return V(true); }, [](const C& c) { return V(c.AutoTab()); },
         [](C& c, const V& v) { c.setAutoTab(paraBool(v)); }},
        {"MinValue", [](const C&) { return V(-1e13); }, [](const C& c) { return V(c.MinValue()); },
         [](C& c, const V& v) { c.setMinValue(Vb::CDbl(v)); }},
        {"MaxValue", [](const C&) { return V(1e13); }, [](const C& c) { return V(c.MaxValue()); },
         [](C& c, const V& v) { c.setMaxValue(Vb::CDbl(v)); }},
        {"Alignament", [](const C&) { return V(0); }, [](const C& c) { return V(c.Alignament()); },
         [](C& c, const V& v) { c.setAlignament(Vb::CLng(v)); }},
        {"ChangeChar", [](const C&) { return V(QStringLiteral("'`")); },
         [](const C& c) { return V(c.ChangeChar()); },
         [](C& c, const V& v) { c.setChangeChar(v.toString()); }},
        {"LockedChars", [](const C&) { return V(QStringLiteral("|¦§ßþ\"")); },
         [](const C& c) { return V(c.LockedChars()); },
         [](C& c, const V& v) { c.setLockedChars(v.toString()); }},
        {"PasswordChar", [](const C&) { return V(QString()); },
         [](const C& c) { return V(c.PasswordChar()); },
         [](C& c, const V& v) { c.setPasswordChar(v.toString()); }},
        {"Appearance", [](const C&) { return V(int(e_3d)); },
         [](const C& c) { return V(int(c.Appearance())); },
         [](C& c, const V& v) { c.setAppearance(Vb::CLng(v)); }},
        {"UseTrim", [](const C&) { return V(true); }, [](const C& c) { return V(c.UseTrim()); },
         [](C& c, const V& v) { c.setUseTrim(paraBool(v)); }},
        {"MyTag", [](const C&) { return V(QString()); }, [](const C& c) { return V(c.MyTag()); },
         [](C& c, const V& v) { c.setMyTag(v.toString()); }},
        {"MultiLine", [](const C&) { return V(false); },
         [](const C& c) { return V(c.MultiLine()); },
         [](C& c, const V& v) { c.setMultiLine(paraBool(v)); }},
    };
    return tabela;
}

// m_txt starts on the single-line box, and layout runs at once, so the host shows and sizes it
// before any property is set.
LintraCore::LintraCore(CaixaTexto& txtMain, CaixaTexto& txtMulti, AnfitriaoLintra& anfitriao)
    : m_txtMain(txtMain), m_txtMulti(txtMulti), m_anfitriao(anfitriao), m_txt(&txtMain)
{
    layout();
}

void LintraCore::InitProperties()
{
    // An empty bag gives every property its default through the same path that loading uses.
    ReadProperties(Com::PropertyBag());
}

void LintraCore::ReadProperties(const Com::PropertyBag& bag)
{
    // Reading starts from the blank state a control has before it is initialised, so the
    // order of the keys has the same effects whatever was set before.
    m_campos = Campos{};
    auto ler = [&](const Propriedade& p) {
        try {
            // padrao is called on each read, so the Font default is whatever the host reports at
            // that moment.
            p.aplicar(*this, bag.ReadProperty(QString::fromLatin1(p.nome), p.padrao(*this)));
        } catch (const Com::ErroCom&) {
            // a refused value leaves the property as it was
        }
    };
    const auto& tabela = propriedades();
    {
        // Format is read before DecimalNumbers and CustomFormat: masking then would round
        // the saved text with the blank state's settings. The text is masked once, with
        // the settings as loaded, before MultiLine moves it to its box. See also
        // setCustomFormat.
        Troca adiar(m_bCarregando, true);
        // Stops one short of the end so that MultiLine is not read under the loading switch.
        for (size_t i = 0; i + 1 < tabela.size(); ++i)
            ler(tabela[i]);
    }
    ApplyFormat();
    // MultiLine goes last because its setter runs layout, which carries the loaded and masked
    // settings over to the box it selects.
    ler(tabela.back());
}

void LintraCore::WriteProperties(Com::PropertyBag& bag) const
{
    const auto& tabela = propriedades();
    for (size_t i = 0; i < tabela.size(); ++i) {
        // MaxValue is written before MinValue.
        size_t k = i;
        if (qstrcmp(tabela[i].nome, "MinValue") == 0)
            k = i + 1;
        else if (qstrcmp(tabela[i].nome, "MaxValue") == 0)
            k = i - 1;
        const auto& p = tabela[k];
        bag.WriteProperty(QString::fromLatin1(p.nome), p.ler(*this), p.padrao(*this));
    }
}

// ---- layout ----

void LintraCore::layout()
{
    // Both boxes are hidden first so that only the chosen one is visible afterwards, whichever was
    // shown before.
    m_txtMulti.definirVisivel(false);
    m_txtMain.definirVisivel(false);
    // m_txt is switched before the transport, so the setters called there write to the new box.
    m_txt = m_campos.multiLine ? &m_txtMulti : &m_txtMain;
    m_txt->definirVisivel(true);
    m_anfitriao.dimensionar(*m_txt);
    // m_txtPrevious is set to the active box on every run. A layout that keeps the same box
    // therefore re-applies that box's own settings to itself, raising propriedadeAlterada for
    // them.
    if (m_txtPrevious)
        transportarConfiguracoes(*m_txtPrevious);
    m_txtPrevious = m_txt;
}

void LintraCore::transportarConfiguracoes(CaixaTexto& de)
{
    // Every value is read before any setter runs. When the old and new box are the same, a setter
    // such as setText, which can remask, would otherwise change values still to be read.
    const int aparencia = de.aparencia();
    const int alinhamento = de.alinhamento();
    const int selStart = de.inicioSelecao();
    const int maxLength = de.tamanhoMaximo();
    const bool habilitada = de.habilitada();
    const QString texto = de.texto();
    const bool travada = de.travada();
    const Com::CorOle corTexto = de.corTexto();
    const Com::CorOle corFundo = de.corFundo();
    const QString senha = de.caracterSenha();
    const QFont fonte = de.fonte();

    // A value a setter refuses is skipped; the rest still moves, so a switch of box never
    // leaves settings behind.
    auto aplicar = [](auto&& definir) {
        try {
            definir();
        } catch (const Com::ErroCom&) {
        }
    };
    // setAppearance also records the value in m_campos, so that field follows the box's setting
    // after the switch.
    aplicar([&] { setAppearance(aparencia); });
    aplicar([&] { setAlignament(alinhamento); });
    aplicar([&] { setSelStart(selStart); });
    aplicar([&] { setMaxLength(maxLength); });
    aplicar([&] { setEnabled(habilitada); });
    try {
        setText(texto);
    } catch (const Com::ErroCom&) {
        // The text is never lost, even one the negative check refuses.
        Troca t(m_bTrackChanges, false);
        m_txt->definirTexto(texto);
    }
    aplicar([&] { setLocked(travada); });
    aplicar([&] { setForeColor(corTexto); });
    aplicar([&] { setBackColor(corFundo); });
    aplicar([&] { setPasswordChar(senha); });
    aplicar([&] { setFont(fonte); });
}

// ---- properties ----

void LintraCore::notificar(const char* nome)
{
    m_anfitriao.propriedadeAlterada(QString::fromLatin1(nome));
}

bool LintraCore::negativosPermitidos() const
{
    // Lntr_Format_Calculated always allows negatives, whatever NegativeNumbers holds.
    return m_campos.format == Lntr_Format_Calculated || m_campos.negativeNumbers;
}

bool LintraCore::Enabled() const
{
    return m_txt->habilitada();
}

void LintraCore::setEnabled(bool b)
{
    m_txt->definirHabilitada(b);
    notificar("Enabled");
}

QString LintraCore::Text() const
{
    return m_txt->texto();
}

void LintraCore::setText(const QString& s)
{
    // For example, with Numeric on and NegativeNumbers off, "-5" reads as -5 and is refused before
    // the box is touched. A text that does not read as a number passes.
    if (m_campos.numeric && !negativosPermitidos()) {
        const auto v = Vb::lerNumero(s);
        if (v && *v < 0)
            falhar(ERR_No_Negative_Numbers, textoSemNegativos);
    }
    m_txt->definirTexto(s);
    // definirTexto has already run aoMudarTexto for a new text. Masking and notification follow
    // only for outside writes: ApplyFormat, overflow handling and the box transport turn tracking
    // off or overflow on, so their inner setText calls skip this step.
    if (m_bTrackChanges && !m_bInOverflow) {
        ApplyFormat();
        notificar("Text");
    }
}

bool LintraCore::Locked() const
{
    return m_txt->travada();
}

void LintraCore::setLocked(bool b)
{
    // AlwaysLocked wins when both switches are on.
    if (m_campos.alwaysLocked)
        b = true;
    else if (m_campos.neverLocked)
        b = false;
    m_txt->definirTravada(b);
    notificar("Locked");
}

Com::CorOle LintraCore::ForeColor() const
{
    return m_txt->corTexto();
}

void LintraCore::setForeColor(Com::CorOle cor)
{
    m_txt->definirCorTexto(cor);
    notificar("ForeColor");
}

Com::CorOle LintraCore::BackColor() const
{
    return m_txt->corFundo();
}

void LintraCore::setBackColor(Com::CorOle cor)
{
    m_txt->definirCorFundo(cor);
    notificar("BackColor");
}

void LintraCore::setFormat(std::int32_t v)
{
    // Keys and NegativeNumbers are set while the old format still applies. Both writes pass
    // because the key set is exactly TeclasCalculadora and true is always accepted.
    if (v == Lntr_Format_Calculated) {
        setKeys(TeclasCalculadora);
        setNegativeNumbers(true);
    }
    const std::int32_t antigo = m_campos.format;
    m_campos.format = v;
    // Keys set by hand, different from the calculator set, survive leaving Lntr_Format_Calculated.
    // The clearing setKeys runs after the format has changed, so its check passes.
    if (antigo == Lntr_Format_Calculated && v != Lntr_Format_Calculated &&
        m_campos.keys == TeclasCalculadora)
        setKeys(QString());
    // The current text is remasked with the new format at once.
    ApplyFormat();
    notificar("Format");
}

void LintraCore::setSelectAll(bool b)
{
    m_campos.selectAll = b;
    notificar("SelectAll");
}

QFont LintraCore::Font() const
{
    return m_txt->fonte();
}

void LintraCore::setFont(const QFont& fonte)
{
    m_txt->definirFonte(fonte);
    notificar("Font");
}

void LintraCore::setNumeric(bool b)
{
    m_campos.numeric = b;
    notificar("Numeric");
}

void LintraCore::setDecimalPoint(const QString& s)
{
    // The rules are at most one character, not a character that reads as a number, and empty only
    // while DecimalNumbers is 0. For example, "5" is refused as a number, and "" with
    // DecimalNumbers 2 is refused as required. To clear the point, set DecimalNumbers to 0 first.
    if (s.size() >= 2)
        falhar(ERR_Invalid_Decimal_Point,
               QStringLiteral("O Separador de decimais só pode ser um caracter."));
    if (s.size() == 1 && Vb::lerNumero(s))
        falhar(ERR_Invalid_Decimal_Point,
               QStringLiteral("O Separador de decimais não pode ser um número."));
    if (s.isEmpty() && m_campos.decimalNumbers >= 1)
        falhar(ERR_Decimal_Point_Required,
               QStringLiteral("O Separador de decimais é obrigatório pois a propriedade "
                              "\"DecimalNumbers\" contem um número de casas decimais."));
    m_campos.decimalPoint = s;
    notificar("DecimalPoint");
}

void LintraCore::setAllUpperCase(bool b)
{
    m_campos.allUpperCase = b;
    notificar("AllUpperCase");
}

void LintraCore::setAllLowerCase(bool b)
{
    m_campos.allLowerCase = b;
    notificar("AllLowerCase");
}

void LintraCore::setDecimalNumbers(short n)
{
    // Together with the DecimalPoint check, this means a point must exist whenever decimal places
    // are 1 or more.
    if (n < 0)
        falhar(ERR_Invalid_Decimal_Numbers,
               QStringLiteral("O número de casas decimais não pode ser menor que Zero."));
    if (n >= 1 && m_campos.decimalPoint.isEmpty())
        falhar(ERR_Decimal_Number_Required,
               QStringLiteral("É obrigatório definir o separador de casas decimais "
                              "(DecimalPoint) antes de definir esta propriedade."));
    m_campos.decimalNumbers = n;
    notificar("DecimalNumbers");
}

int LintraCore::MaxLength() const
{
    return m_txt->tamanhoMaximo();
}

void LintraCore::setMaxLength(int n)
{
    if (n < 0)
        valorInvalido();
    m_txt->definirTamanhoMaximo(n);
    notificar("MaxLength");
}

void LintraCore::setKeys(const QString& s)
{
    // Under Lntr_Format_Calculated only the exact calculator set is accepted, which setFormat
    // itself relies on.
    if (m_campos.format == Lntr_Format_Calculated && s != TeclasCalculadora)
        falhar(ERR_Cannot_Change, QStringLiteral("Esta propriedade está como somente leitura\r\n"
                                                 "Verfique a propriedade Format"));
    m_campos.keys = s;
    notificar("Keys");
}

void LintraCore::setAlwaysLocked(bool b)
{
    m_campos.alwaysLocked = b;
    notificar("AlwaysLocked");
}

void LintraCore::setNeverLocked(bool b)
{
    m_campos.neverLocked = b;
    notificar("NeverLocked");
}

void LintraCore::setRaiseEvents(bool b)
{
    m_campos.raiseEvents = b;
    notificar("RaiseEvents");
}

void LintraCore::setNegativeNumbers(bool b)
{
    // GetValue is checked, so turning negatives off is refused while the text's value is below
    // zero.
    if (m_campos.format == Lntr_Format_Calculated && !b)
        falhar(ERR_Cannot_Change, QStringLiteral("Esta propriedade está como somente leitura\r\n"
                                                 "Verfique a propriedade Format"));
    if (!b && GetValue() < 0)
        falhar(ERR_No_Negative_Numbers, textoSemNegativos);
    m_campos.negativeNumbers = b;
    notificar("NegativeNumbers");
}

void LintraCore::setCustomFormat(const QString& s)
{
    // While loading, the saved Format already says which format is in use; switching it
    // would turn a saved control with a leftover mask into a custom one.
    if (!s.isEmpty() && m_campos.format != Lntr_Format_Custom && !m_bCarregando)
        setFormat(Lntr_Format_Custom);
    m_campos.customFormat = s;
    notificar("CustomFormat");
}

void LintraCore::setAutoTab(bool b)
{
    m_campos.autoTab = b;
    notificar("AutoTab");
}

int LintraCore::Alignament() const
{
    return m_txt->alinhamento();
}

void LintraCore::setAlignament(int a)
{
    if (a < 0 || a > 2)
        valorInvalido();
    m_txt->definirAlinhamento(a);
}

void LintraCore::setChangeChar(const QString& s)
{
    // Each pair is a typed character followed by its replacement. With the default "'`", typing an
    // apostrophe gives a backtick.
    if (s.size() % 2 != 0)
        valorInvalido();
    m_campos.changeChar = s;
}

QString LintraCore::PasswordChar() const
{
    return m_txt->caracterSenha();
}

void LintraCore::setPasswordChar(const QString& s)
{
    // Longer texts are refused; a single character or an empty one is passed to the active box.
    if (s.size() > 1)
        valorInvalido();
    m_txt->definirCaracterSenha(s);
    notificar("PasswordChar");
}

void LintraCore::setAppearance(std::int32_t a)
{
    // Only e_3d or e_Flat. The value is kept in m_campos as well as given to the box.
    if (a != e_3d && a != e_Flat)
        valorInvalido();
    m_campos.appearance = a;
    m_txt->definirAparencia(a);
    notificar("Appearance");
}

void LintraCore::setUseTrim(bool b)
{
    m_campos.useTrim = b;
    notificar("UseTrim");
}

void LintraCore::setMyTag(const QString& s)
{
    m_campos.myTag = s;
    notificar("MyTag");
}

void LintraCore::setMultiLine(bool b)
{
    // layout switches the visible box and carries the settings from the box shown before.
    m_campos.multiLine = b;
    layout();
}

int LintraCore::SelStart() const
{
    return m_txt->inicioSelecao();
}

void LintraCore::setSelStart(int posicao)
{
    // Negative positions are refused.
    if (posicao < 0)
        valorInvalido();
    m_txt->definirInicioSelecao(posicao);
}

QString LintraCore::Version()
{
    // Joins the major, minor and revision macros with dots.
    return QStringLiteral("%1.%2.%3")
        .arg(LINTRA_VERSAO_MAIOR)
        .arg(LINTRA_VERSAO_MENOR)
        .arg(LINTRA_VERSAO_REVISAO);
}

// ---- methods ----

QString LintraCore::getTrim() const
{
    const QString t = m_txt->texto();
    // With UseTrim off, the text comes back exactly as the box holds it.
    return m_campos.useTrim ? CollapseSpaces(t) : t;
}

void LintraCore::SelectText(int pStart, int pLenght)
{
    // For example, SelectText() on "abc" selects from 0 with length 3, the whole text.
    const int inicio = pStart < 0 ? 0 : pStart;
    const int tamanho = pLenght < 0 ? int(Text().size()) : pLenght;
    m_txt->selecionar(inicio, tamanho);
}

double LintraCore::GetValue() const
{
    return valorDoTexto(m_txt->texto(), m_campos.decimalPoint);
}

QString LintraCore::GetExtensiveValue() const
{
    return valorPorExtenso(m_txt->texto(), m_campos.decimalPoint);
}

bool LintraCore::ValidaCampo(const QVariantList& argumentos) const
{
    return validaCampo(m_campos.format, m_txt->texto(), argumentos);
}

QString LintraCore::GetCalculatedValue() const
{
    return valorCalculado(m_txt->texto(), GetFormatMask(), Vb::Format);
}

QString LintraCore::GetFormatMask() const
{
    // Uses the DecimalNumbers getter, so the float, currency and percent masks get one zero per
    // decimal place.
    return Lintra::GetFormatMask(m_campos.format, m_campos.customFormat, DecimalNumbers());
}

QString LintraCore::GetFormatedText() const
{
    const QString mascara = GetFormatMask();
    // With no mask or an empty text there is nothing to format, so an empty string comes back
    // rather than the raw text.
    if (mascara.isEmpty() || m_txt->texto().isEmpty())
        return QString();
    return Vb::Format(m_txt->texto(), mascara);
}

void LintraCore::ApplyFormat()
{
    const QString mascara = GetFormatMask();
    // Nothing happens while loading, when the format has no mask, or when the text is empty.
    if (m_bCarregando || mascara.isEmpty() || m_txt->texto().isEmpty())
        return;
    // With tracking off, the inner setText calls neither remask recursively nor notify Text.
    Troca t(m_bTrackChanges, false);
    try {
        // Document formats first reduce the text to its digits through OnlyDigits, then apply the
        // mask to that result.
        if (ehFormatoDeDocumento(m_campos.format))
            setText(OnlyDigits(Text()));
        setText(Vb::Format(Text(), mascara));
    } catch (const Com::ErroCom&) {
        // a text the negative check refuses is left as it stands
    }
}

int LintraCore::TranslateChangeChar(int key) const
{
    return Lintra::TranslateChangeChar(key, m_campos.changeChar);
}

// ---- the active box's events ----

int LintraCore::eventoTecla(int key)
{
    // KeyPress is raised only for a non-zero key and only when RaiseEvents is on. A handler may
    // change the key, and the value it leaves is returned; 0 marks a key the core refuses.
    if (key != 0 && m_campos.raiseEvents)
        m_anfitriao.KeyPress(&key);
    return key;
}

void LintraCore::aoPressionarTecla(CaixaTexto& caixa, short keyCode, short shift)
{
    // KeyDown is passed on only for the active box and only when RaiseEvents is on.
    if (&caixa == m_txt && m_campos.raiseEvents)
        m_anfitriao.KeyDown(&keyCode, &shift);
}

int LintraCore::aoDigitar(CaixaTexto& caixa, int key)
{
    // Keys typed into the hidden box come back unchanged.
    if (&caixa != m_txt)
        return key;
    // A box found locked, or AlwaysLocked on, gets locked again and the key is swallowed without
    // any KeyPress.
    if (m_campos.alwaysLocked || caixa.travada()) {
        caixa.definirTravada(true);
        return 0;
    }
    if (key == 13)
        return 0; // Enter acts on release
    // Escape and Backspace skip translation and every key filter and go straight to KeyPress.
    if (key == 27 || key == 8)
        return eventoTecla(key);
    // The translated key is what the locked characters, the key list and the numeric rules check.
    // A key listed in LockedChars is dropped without any KeyPress.
    key = TranslateChangeChar(key);
    if (key == 0 || m_campos.lockedChars.contains(QChar(char16_t(key))))
        return 0;
    // A non-empty key list decides alone: the negative and numeric rules below never run. A
    // refused key returns 0 without a KeyPress.
    if (!m_campos.keys.isEmpty()) {
        if (!m_campos.keys.contains(QChar(char16_t(key))))
            key = 0;
        return eventoTecla(key);
    }
    // A minus is refused here even for non-numeric fields when NegativeNumbers is off.
    if (key == '-' && !m_campos.negativeNumbers)
        return eventoTecla(0);
    if (!m_campos.numeric)
        return eventoTecla(key);

    const QString texto = caixa.texto();
    const int caret = caixa.inicioSelecao();
    if (texto.contains('-') && caret == 0)
        return eventoTecla(0); // nothing goes in front of the minus sign
    // Both '.' and ',' become the first character of DecimalPoint. For example, with DecimalPoint
    // "," typing '.' into "12" gives ','. The key is refused when the text already holds the point
    // or DecimalNumbers is 0.
    if (key == '.' || key == ',') {
        const QString& dp = m_campos.decimalPoint;
        key = dp.isEmpty() ? 0 : dp[0].unicode();
        if (CountChar(texto, dp) > 0 || m_campos.decimalNumbers == 0)
            key = 0;
    } else if (key == '-') {
        key = 0;
        if (!texto.contains('-')) {
            Troca t(m_bTrackChanges, false);
            caixa.definirTexto(QLatin1Char('-') + texto);
            caixa.definirInicioSelecao(caret + 1);
            // The raw text follows the box, or the next focus would drop the sign again.
            m_sRawText = caixa.texto();
        }
    } else if (key < '0' || key > '9') {
        key = 0;
    }
    // LimitDecimals runs only when a decimal point is set; it gets the key after the rules above
    // have been applied.
    if (!m_campos.decimalPoint.isEmpty() && m_campos.decimalNumbers >= 0)
        LimitDecimals(caixa, key, m_campos.decimalNumbers, m_campos.decimalPoint[0].unicode());
    return eventoTecla(key);
}

void LintraCore::aoSoltarTecla(CaixaTexto& caixa, short keyCode, short shift)
{
    if (&caixa != m_txt)
        return;
    // Enter acts here, on release, unless the Shift value is exactly 2. bSendTab starts as AutoTab
    // and may be changed by the EnterPress handler before focus moves. KeyUp is still raised
    // afterwards.
    if (keyCode == 13 && shift != 2) {
        bool bSendTab = m_campos.autoTab;
        if (m_campos.raiseEvents)
            m_anfitriao.EnterPress(&bSendTab);
        if (bSendTab)
            m_anfitriao.proximoCampo();
    }
    if (m_campos.raiseEvents)
        m_anfitriao.KeyUp(&keyCode, &shift);
}

void LintraCore::aoMudarTexto(CaixaTexto& caixa)
{
    // Changes in the hidden box, the core's own untracked writes and writes made during overflow
    // handling are ignored.
    if (&caixa != m_txt || !m_bTrackChanges || m_bInOverflow)
        return;
    // Every minus is stripped when negatives are not allowed. For example, "-12" becomes "12" with
    // the caret at 2.
    if (m_campos.numeric && !negativosPermitidos() && GetValue() < 0) {
        Troca t(m_bTrackChanges, false);
        QString s = caixa.texto();
        s.remove('-');
        caixa.definirTexto(s);
        caixa.definirInicioSelecao(int(s.size()));
    }
    // The caret is saved here and restored at the end, because the case rewrite and the overflow
    // setText can move it.
    m_lCaret = caixa.inicioSelecao();
    if (m_campos.allLowerCase || m_campos.allUpperCase) {
        Troca t(m_bTrackChanges, false);
        const QString s = caixa.texto();
        caixa.definirTexto(m_campos.allLowerCase ? s.toLower() : s.toUpper());
    }
    // m_sRawText is the unformatted text that the box gets back when it regains focus.
    m_sRawText = caixa.texto();
    if (m_campos.raiseEvents)
        m_anfitriao.Change();
    // The upper bound is checked before the lower one, each with the value as the previous check
    // left it.
    if (m_campos.numeric) {
        verificarLimite(true);
        verificarLimite(false);
    }
    caixa.definirInicioSelecao(m_lCaret);
}

void LintraCore::verificarLimite(bool maximo)
{
    // The negated comparisons mean a NaN value never counts as out of range. For example, with
    // MaxValue 100 and value 150, MaxValueOverFlow gets 100 and 150. If Cancel stays true, the
    // text becomes CStr(100); if a handler sets Cancel false and the value to 120, it becomes
    // CStr(120).
    const double limite = maximo ? m_campos.maxValue : m_campos.minValue;
    double valor = GetValue();
    if (maximo ? !(valor > limite) : !(valor < limite))
        return;
    // Tracking off and the overflow switch on make setText skip masking and notification. They
    // also make aoMudarTexto ignore the replacement, so the new value is not checked against the
    // bounds again.
    Troca rastreio(m_bTrackChanges, false);
    Troca estouro(m_bInOverflow, true);
    bool cancel = true;
    if (maximo)
        m_anfitriao.MaxValueOverFlow(limite, &valor, &cancel);
    else
        m_anfitriao.MinValueOverFlow(limite, &valor, &cancel);
    try {
        setText(Vb::CStr(cancel ? limite : valor));
    } catch (const Com::ErroCom&) {
        // A bound the negative check refuses leaves the typed text in the box.
    }
}

void LintraCore::aoGanharFoco(CaixaTexto& caixa)
{
    if (&caixa != m_txt)
        return;
    {
        Troca t(m_bTrackChanges, false);
        // The box shows the unformatted text saved at the last change, and the write is not
        // counted as a change.
        caixa.definirTexto(m_sRawText);
    }
    // With SelectAll on, the caret goes to 0 and the whole text is selected.
    if (m_campos.selectAll) {
        caixa.definirInicioSelecao(0);
        caixa.selecionar(0, int(caixa.texto().size()));
    }
}

void LintraCore::aoPerderFoco(CaixaTexto& caixa)
{
    // Leaving the active box masks its text with the current format.
    if (&caixa == m_txt)
        ApplyFormat();
}

void LintraCore::aoMouse(CaixaTexto& caixa, Mouse tipo, short botao, short shift, float x, float y)
{
    if (&caixa != m_txt || !m_campos.raiseEvents)
        return;
    // Mouse events are forwarded only for the active box with RaiseEvents on; the handlers receive
    // pointers to copies of the arguments.
    switch (tipo) {
    case Mouse::Move:
        m_anfitriao.MouseMove(&botao, &shift, &x, &y);
        break;
    case Mouse::Down:
        m_anfitriao.MouseDown(&botao, &shift, &x, &y);
        break;
    case Mouse::Up:
        m_anfitriao.MouseUp(&botao, &shift, &x, &y);
        break;
    }
}

void LintraCore::aoClicar(CaixaTexto& caixa, bool duplo)
{
    if (&caixa != m_txt || !m_campos.raiseEvents)
        return;
    if (duplo)
        m_anfitriao.DblClick();
    else
        m_anfitriao.Click();
}

} // namespace Lintra
