/*
 * Drives LintraCore, the logic of a masked text control, through the Controle harness. Properties
 * go through the core's setters. Keys are typed with CaixaFalsa::digitar, so they pass the key
 * filter and the change handling as real typing would. Focus, key and mouse handlers are called
 * directly. The recording host shows which events were raised and which property names were
 * notified. retrato turns every property into text, so whole states before and after an action can
 * be compared.
 */
#include "CaixaFalsa.h"
#include <Testes/TestSupport.h>

#include <Com/ErroCom.h>

#include <gtest/gtest.h>

#include <functional>

using namespace Lintra;
using Teste::Controle;

namespace {

// Decodes UTF-8 literals for texts with accents or symbols such as "§".
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Every property as text, to compare two controls.
QStringList retrato(const LintraCore& c)
{
    // The order is fixed so two snapshots compare property by property. Font goes through
    // toString, so family, size and weight all count.
    return {QString::number(c.Enabled()),
            c.Text(),
            QString::number(c.Locked()),
            QString::number(c.ForeColor()),
            QString::number(c.BackColor()),
            QString::number(c.Format()),
            QString::number(c.SelectAll()),
            c.Font().toString(),
            QString::number(c.Numeric()),
            c.DecimalPoint(),
            QString::number(c.AllUpperCase()),
            QString::number(c.AllLowerCase()),
            QString::number(c.DecimalNumbers()),
            QString::number(c.MaxLength()),
            c.Keys(),
            QString::number(c.AlwaysLocked()),
            QString::number(c.NeverLocked()),
            QString::number(c.RaiseEvents()),
            QString::number(c.NegativeNumbers()),
            c.CustomFormat(),
            QString::number(c.AutoTab()),
            QString::number(c.MinValue()),
            QString::number(c.MaxValue()),
            QString::number(c.Alignament()),
            c.ChangeChar(),
            c.LockedChars(),
            c.PasswordChar(),
            QString::number(c.Appearance()),
            QString::number(c.UseTrim()),
            c.MyTag(),
            QString::number(c.MultiLine())};
}

} // namespace

// ---- a new control ----

TEST(LintraCore, NewControlHasTheDefaults)
{
    // Checks every property of a freshly initialised control, plus which box is shown and the idle
    // state of its tracking flags.
    Controle c;
    const LintraCore& k = c.core;
    EXPECT_TRUE(k.Enabled());
    EXPECT_EQ(k.Text(), "");
    EXPECT_FALSE(k.Locked());
    EXPECT_EQ(k.ForeColor(), 0u);
    EXPECT_EQ(k.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(k.Format(), Lntr_Format_No_Format);
    EXPECT_TRUE(k.SelectAll());
    EXPECT_EQ(k.Font(), c.host.fonteDoControle());
    EXPECT_FALSE(k.Numeric());
    EXPECT_EQ(k.DecimalPoint(), ",");
    EXPECT_EQ(k.DecimalNumbers(), 2);
    EXPECT_EQ(k.MaxLength(), 50);
    EXPECT_EQ(k.Keys(), "");
    EXPECT_TRUE(k.RaiseEvents());
    EXPECT_TRUE(k.NegativeNumbers());
    EXPECT_TRUE(k.AutoTab());
    EXPECT_EQ(k.MinValue(), -1e13);
    EXPECT_EQ(k.MaxValue(), 1e13);
    EXPECT_EQ(k.Alignament(), 0);
    EXPECT_EQ(k.ChangeChar(), "'`");
    EXPECT_EQ(k.LockedChars(), u("|¦§ßþ\""));
    EXPECT_EQ(k.PasswordChar(), "");
    EXPECT_EQ(k.Appearance(), e_3d);
    EXPECT_TRUE(k.UseTrim());
    EXPECT_FALSE(k.MultiLine());
    // The version text and the positive numeric key set are read without an instance.
    EXPECT_EQ(LintraCore::Version(), "1.0.44");
    EXPECT_EQ(LintraCore::CAMPO_NUMERICO_POSITIVO(), "1234567890.,");
    // Initialisation shows the single-line box and leaves the multi-line one hidden.
    EXPECT_TRUE(c.main.visivel);
    EXPECT_FALSE(c.multi.visivel);
    EXPECT_EQ(&k.Txt(), &c.main);
    // rastreando() true and emEstouro() false form the idle state that the overflow tests below
    // expect to find again afterwards.
    EXPECT_TRUE(k.rastreando());
    EXPECT_FALSE(k.emEstouro());
}

TEST(LintraCore, BeforeInitialisationEverySettingIsBlank)
{
    // Without InitProperties every setting is zero or empty, even RaiseEvents and NegativeNumbers,
    // which a new control has on. The core still tracks and uses the main box.
    Controle c(false);
    EXPECT_FALSE(c.core.RaiseEvents());
    EXPECT_FALSE(c.core.NegativeNumbers());
    EXPECT_EQ(c.core.DecimalPoint(), "");
    EXPECT_EQ(c.core.DecimalNumbers(), 0);
    EXPECT_TRUE(c.core.rastreando());
    EXPECT_EQ(&c.core.Txt(), &c.main);
}

// ---- setters that refuse ----

TEST(LintraCore, SetterErrorsLeaveTheOldValue)
{
    // Each row prepares a control, then runs one setter that must raise Com::ErroCom with the
    // row's number and origin "Lintra". Afterwards the snapshot must be unchanged and no
    // notification or event may have been raised, so a refused setter has no side effect.
    struct Caso
    {
        const char* nome;
        std::function<void(LintraCore&)> preparar;
        std::function<void(LintraCore&)> definir;
        std::int32_t numero;
        const char* descricao; // empty: not checked
    };
    const QString calc = TeclasCalculadora;
    const Caso casos[] = {
        {"DecimalNumbers below zero", nullptr, [](LintraCore& k) { k.setDecimalNumbers(-1); },
         ERR_Invalid_Decimal_Numbers, "O número de casas decimais não pode ser menor que Zero."},
        {"DecimalPoint of two characters", nullptr, [](LintraCore& k) { k.setDecimalPoint(".."); },
         ERR_Invalid_Decimal_Point, "O Separador de decimais só pode ser um caracter."},
        {"DecimalPoint that is a digit", nullptr, [](LintraCore& k) { k.setDecimalPoint("5"); },
         ERR_Invalid_Decimal_Point, "O Separador de decimais não pode ser um número."},
        {"empty DecimalPoint with decimal places", nullptr,
         [](LintraCore& k) { k.setDecimalPoint(""); }, ERR_Decimal_Point_Required,
         "O Separador de decimais é obrigatório pois a propriedade \"DecimalNumbers\" contem um "
         "número de casas decimais."},
        {"decimal places without a separator",
         [](LintraCore& k) {
             // Places go to zero first, because an empty point is refused while places are set, as
             // the row above shows.
             k.setDecimalNumbers(0);
             k.setDecimalPoint("");
         },
         [](LintraCore& k) { k.setDecimalNumbers(1); }, ERR_Decimal_Number_Required,
         "É obrigatório definir o separador de casas decimais (DecimalPoint) antes de definir "
         "esta propriedade."},
        {"Keys under the calculator format",
         [](LintraCore& k) { k.setFormat(Lntr_Format_Calculated); },
         [](LintraCore& k) { k.setKeys("0123"); }, ERR_Cannot_Change,
         "Esta propriedade está como somente leitura\r\nVerfique a propriedade Format"},
        {"NegativeNumbers under the calculator format",
         [](LintraCore& k) { k.setFormat(Lntr_Format_Calculated); },
         [](LintraCore& k) { k.setNegativeNumbers(false); }, ERR_Cannot_Change, ""},
        {"negative Text in a positive numeric box",
         [](LintraCore& k) {
             // The text goes in before Numeric and the ban on negatives, so the preparation itself
             // is accepted.
             k.setText("7");
             k.setNumeric(true);
             k.setNegativeNumbers(false);
         },
         [](LintraCore& k) { k.setText("-5"); }, ERR_No_Negative_Numbers,
         "Este campo não aceita números negativos."},
        {"NegativeNumbers off with a negative text, Numeric off",
         [](LintraCore& k) { k.setText("-3"); }, [](LintraCore& k) { k.setNegativeNumbers(false); },
         ERR_No_Negative_Numbers, ""},
        {"ChangeChar of odd length", nullptr, [](LintraCore& k) { k.setChangeChar("abc"); },
         Com::Erros::ValorDePropriedadeInvalido, "Valor de propriedade inválido"},
        {"Appearance out of range", nullptr, [](LintraCore& k) { k.setAppearance(5); },
         Com::Erros::ValorDePropriedadeInvalido, ""},
        {"Alignament out of range", nullptr, [](LintraCore& k) { k.setAlignament(3); },
         Com::Erros::ValorDePropriedadeInvalido, ""},
        {"negative MaxLength", nullptr, [](LintraCore& k) { k.setMaxLength(-1); },
         Com::Erros::ValorDePropriedadeInvalido, ""},
        {"PasswordChar of two characters", nullptr, [](LintraCore& k) { k.setPasswordChar("**"); },
         Com::Erros::ValorDePropriedadeInvalido, ""},
    };
    for (const auto& caso : casos) {
        Controle c;
        if (caso.preparar)
            caso.preparar(c.core);
        // The snapshot is taken after the preparation and the lists cleared, so only the setter's
        // own effects are compared.
        const QStringList antes = retrato(c.core);
        c.host.notificacoes.clear();
        c.host.eventos.clear();
        try {
            caso.definir(c.core);
            ADD_FAILURE() << caso.nome << ": no error";
        } catch (const Com::ErroCom& e) {
            EXPECT_EQ(e.numero, caso.numero) << caso.nome;
            EXPECT_EQ(e.origem, "Lintra") << caso.nome;
            // An empty description means only number and origin are checked.
            if (*caso.descricao) {
                EXPECT_EQ(e.descricao, u(caso.descricao)) << caso.nome;
            }
        }
        EXPECT_EQ(retrato(c.core), antes) << caso.nome;
        EXPECT_TRUE(c.host.notificacoes.isEmpty()) << caso.nome;
        EXPECT_TRUE(c.host.eventos.isEmpty()) << caso.nome;
    }
}

// Order matters again: with places at zero an empty point is accepted. An empty ChangeChar is
// accepted too, as an even length of zero.
TEST(LintraCore, SettersThatAccept)
{
    Controle c;
    c.core.setDecimalNumbers(0);
    c.core.setDecimalPoint("");
    EXPECT_EQ(c.core.DecimalPoint(), "");
    c.core.setChangeChar("");
    EXPECT_EQ(c.core.ChangeChar(), "");
    c.core.setNumeric(true);
    c.core.setNegativeNumbers(false);
    c.core.setText("a-5"); // not a number, so not refused; the change handling drops the minus
    EXPECT_EQ(c.core.Text(), "a5");
}

// Only some setters notify the host. Text and MyTag do; the bounds, alignment, character lists,
// SelStart and MultiLine change silently.
TEST(LintraCore, NotificationsFollowTheTable)
{
    Controle c;
    c.core.setText("x");
    c.core.setMinValue(1);
    c.core.setMaxValue(2);
    c.core.setAlignament(1);
    c.core.setChangeChar("ab");
    c.core.setLockedChars("");
    c.core.setSelStart(0);
    c.core.setMyTag("t");
    c.core.setMultiLine(true);
    EXPECT_TRUE(c.host.notificacoes.contains("Text"));
    EXPECT_TRUE(c.host.notificacoes.contains("MyTag"));
    for (const char* nome : {"MinValue", "MaxValue", "Alignament", "ChangeChar", "LockedChars",
                             "SelStart", "MultiLine"})
        EXPECT_FALSE(c.host.notificacoes.contains(nome)) << nome;
}

// The calculator format replaces Keys with its own set and forces NegativeNumbers back on. Setting
// it again keeps those keys, and leaving it clears them. Keys the host set itself under another
// format are kept when that format is left.
TEST(LintraCore, CalculatorFormatImposesItsKeys)
{
    Controle c;
    c.core.setNegativeNumbers(false);
    c.core.setFormat(Lntr_Format_Calculated);
    EXPECT_EQ(c.core.Keys(), "()0123456789+-/*.^");
    EXPECT_TRUE(c.core.NegativeNumbers());
    c.core.setFormat(Lntr_Format_Calculated);
    EXPECT_EQ(c.core.Keys(), TeclasCalculadora);
    c.core.setFormat(Lntr_Format_No_Format);
    EXPECT_EQ(c.core.Keys(), "");
    // Keys the host set itself survive leaving another format.
    c.core.setFormat(Lntr_Format_Float_Numbers);
    c.core.setKeys("123");
    c.core.setFormat(Lntr_Format_No_Format);
    EXPECT_EQ(c.core.Keys(), "123");
}

// AlwaysLocked does not lock at once; it is applied by the next setLocked, key or layout.
// NeverLocked makes a later setLocked(true) leave the box unlocked.
TEST(LintraCore, LockOverrides)
{
    Controle c;
    c.core.setAlwaysLocked(true);
    EXPECT_FALSE(c.core.Locked()); // takes effect later
    c.core.setLocked(false);
    EXPECT_TRUE(c.core.Locked());

    Controle d;
    d.core.setAlwaysLocked(true);
    d.main.digitar('a'); // a key locks the box and is refused
    EXPECT_TRUE(d.core.Locked());
    EXPECT_EQ(d.core.Text(), "");

    Controle e;
    e.core.setNeverLocked(true);
    e.core.setLocked(true);
    EXPECT_FALSE(e.core.Locked());

    Controle f;
    f.core.setAlwaysLocked(true);
    f.core.layout(); // the carry-over re-applies the lock rule
    EXPECT_TRUE(f.core.Locked());
}

// getTrim collapses spaces only while UseTrim is on and never changes Text. SelectText clamps a
// negative start to 0. A negative or omitted length selects to the end: from 3 in eight characters
// that is 5.
TEST(LintraCore, GetTrimAndSelectText)
{
    Controle c;
    c.core.setText("  a   b  ");
    EXPECT_EQ(c.core.getTrim(), "a b");
    c.core.setUseTrim(false);
    EXPECT_EQ(c.core.getTrim(), "  a   b  ");
    EXPECT_EQ(c.core.Text(), "  a   b  ");

    c.core.setText("abcdefgh");
    c.core.SelectText(2, 3);
    EXPECT_EQ(c.main.cursor, 2);
    EXPECT_EQ(c.main.selecao, 3);
    c.core.SelectText(-5, -5);
    EXPECT_EQ(c.main.cursor, 0);
    EXPECT_EQ(c.main.selecao, 8);
    c.core.SelectText(3);
    EXPECT_EQ(c.main.cursor, 3);
    EXPECT_EQ(c.main.selecao, 5);
}

// ---- the property bag ----

TEST(LintraCore, EmptyBagLoadsANewControl)
{
    // Reading an empty bag resets every property, the text, format and MultiLine included, to a
    // new control's values, and returns to the main box. A new control then writes nothing, so
    // values equal to the defaults are never stored.
    Controle novo;
    Controle lido;
    lido.core.setText("lixo");
    lido.core.setFormat(Lntr_Format_Calculated);
    lido.core.setMultiLine(true);
    lido.core.ReadProperties(Com::PropertyBag());
    EXPECT_EQ(retrato(lido.core), retrato(novo.core));
    EXPECT_EQ(&lido.core.Txt(), &lido.main);

    Com::PropertyBag bag;
    novo.core.WriteProperties(bag);
    EXPECT_TRUE(bag.vazio()) << bag.chaves().join(',').toStdString();
}

// Every property is moved off its default, so the bag must hold all 31 that retrato lists.
TEST(LintraCore, BagRoundTripOfEveryProperty)
{
    Controle c;
    LintraCore& k = c.core;
    k.setEnabled(false);
    k.setText("1234,5");
    k.setLocked(true);
    k.setForeColor(0x0000FF);
    k.setBackColor(Com::CorSistema::Janela);
    k.setFormat(Lntr_Format_Float_Numbers);
    k.setSelectAll(false);
    k.setFont(QFont(QStringLiteral("DejaVu Serif"), 14, QFont::Bold));
    k.setNumeric(true);
    k.setDecimalNumbers(3);
    k.setDecimalPoint(".");
    k.setAllUpperCase(true);
    k.setAllLowerCase(true);
    k.setMaxLength(80);
    k.setKeys("0123456789.,");
    k.setAlwaysLocked(true);
    k.setNeverLocked(true);
    k.setRaiseEvents(false);
    k.setNegativeNumbers(false);
    k.setCustomFormat("0.0");
    // setCustomFormat switches to the custom format, as shown further down, so Float_Numbers is
    // set again after it.
    k.setFormat(Lntr_Format_Float_Numbers);
    k.setAutoTab(false);
    k.setMinValue(-5);
    k.setMaxValue(5000);
    k.setAlignament(2);
    k.setChangeChar("ab");
    k.setLockedChars("#");
    k.setPasswordChar("*");
    k.setAppearance(e_Flat);
    k.setUseTrim(false);
    k.setMyTag("etiqueta");
    k.setMultiLine(true);

    Com::PropertyBag bag;
    k.WriteProperties(bag);
    EXPECT_EQ(bag.tamanho(), 31) << bag.chaves().join(',').toStdString();
    // Text is stored as it is shown, mask included, not as the raw text.
    EXPECT_EQ(bag.ReadProperty("Text").toString(), k.Text()); // saved as shown

    Controle outro;
    outro.core.ReadProperties(bag);
    // Loading restores every property, shows the multi-line box and raises no host event.
    EXPECT_EQ(retrato(outro.core), retrato(k));
    EXPECT_EQ(&outro.core.Txt(), &outro.multi);
    EXPECT_TRUE(outro.multi.visivel);
    EXPECT_FALSE(outro.main.visivel);
    EXPECT_TRUE(outro.host.eventos.isEmpty()) << outro.host.eventos.join('|').toStdString();
}

// The bag is applied in the order it was written. A refused value or one of the wrong type is
// skipped, and the remaining keys still load.
TEST(LintraCore, BagIsReadInOrderAndRefusedKeysAreSkipped)
{
    Com::PropertyBag bag;
    bag.WriteProperty("Format", int(Lntr_Format_Calculated));
    bag.WriteProperty("Keys", "0123");           // refused: Format came first
    bag.WriteProperty("NegativeNumbers", false); // refused as well
    bag.WriteProperty("DecimalNumbers", 0);
    bag.WriteProperty("DecimalPoint", ""); // read while DecimalNumbers is still 0
    bag.WriteProperty("MaxLength", "abc"); // type mismatch
    bag.WriteProperty("Text", "2+3");
    bag.WriteProperty("MyTag", "ok");
    Controle c;
    c.core.ReadProperties(bag);
    EXPECT_EQ(c.core.Keys(), TeclasCalculadora);
    EXPECT_TRUE(c.core.NegativeNumbers());
    EXPECT_EQ(c.core.DecimalPoint(), "");
    EXPECT_EQ(c.core.DecimalNumbers(), 0);
    EXPECT_EQ(c.core.MaxLength(), 50);
    EXPECT_EQ(c.core.Text(), "2+3");
    EXPECT_EQ(c.core.MyTag(), "ok");
    EXPECT_TRUE(c.host.eventos.isEmpty()); // Text is applied before RaiseEvents
}

TEST(LintraCore, LoadingMasksWithTheLoadedDecimalPlaces)
{
    // Format is read before DecimalNumbers; the saved text must not be rounded by the
    // blank state's 0 places on its way in.
    for (auto [formato, mostra] : {std::pair{Lntr_Format_Float_Numbers, "1.234,567"},
                                   std::pair{Lntr_Format_Currency, "R$ 1.234,567"}}) {
        Controle c;
        c.core.setDecimalNumbers(3);
        c.core.setFormat(formato);
        c.core.setText("1234,567");
        // Three places show 1234,567 unrounded. If the blank state's zero places were used while
        // loading, the text would come back rounded and GetValue would differ.
        ASSERT_EQ(c.core.Text(), u(mostra));
        Com::PropertyBag bag;
        c.core.WriteProperties(bag);
        Controle d;
        d.core.ReadProperties(bag);
        EXPECT_EQ(d.core.Text(), u(mostra)) << formato;
        EXPECT_DOUBLE_EQ(d.core.GetValue(), 1234.567) << formato;
    }
}

// A leftover custom mask saved beside Currency must not switch the loaded format to custom, yet it
// is still restored.
TEST(LintraCore, LoadingKeepsAFormatBesideALeftoverCustomMask)
{
    Controle c;
    c.core.setCustomFormat("0.0");
    c.core.setFormat(Lntr_Format_Currency);
    c.core.setText("12,5");
    Com::PropertyBag bag;
    c.core.WriteProperties(bag);
    Controle d;
    d.core.ReadProperties(bag);
    EXPECT_EQ(d.core.Format(), Lntr_Format_Currency);
    EXPECT_EQ(d.core.CustomFormat(), "0.0");
    EXPECT_EQ(d.core.Text(), "R$ 12,50");
    // Outside loading, setting a mask still switches to the custom format.
    d.core.setCustomFormat("0.00");
    EXPECT_EQ(d.core.Format(), Lntr_Format_Custom);
}

// Text written before Format in the bag is masked once the format arrives. The raw text keeps what
// was loaded.
TEST(LintraCore, LoadedTextBecomesTheRawTextAndShowsMasked)
{
    Com::PropertyBag bag;
    bag.WriteProperty("Text", "1234,5");
    bag.WriteProperty("Format", int(Lntr_Format_Currency));
    Controle c;
    c.core.ReadProperties(bag);
    EXPECT_EQ(c.core.Text(), "R$ 1.234,50");
    EXPECT_EQ(c.core.textoBruto(), "1234,5");
}

// ---- the key filter ----

TEST(LintraCore, KeyFilter)
{
    // Each row prepares the control, places a starting text and caret, types the keys, and checks
    // the resulting text and the number of KeyPress events.
    struct Caso
    {
        const char* nome;
        std::function<void(LintraCore&)> preparar;
        const char* inicial;
        int caret; // -1: at the end
        const char* teclas;
        const char* esperado;
        int keyPresses;
    };
    auto numerico = [](LintraCore& k) { k.setNumeric(true); };
    // Rows rely on defaults: the apostrophe pair comes from ChangeChar, the refused characters
    // from LockedChars and the comma from DecimalPoint. A minus in a numeric box is moved to the
    // front by the core and raises no KeyPress, and a key refused at any step raises none. In the
    // calculator row only the comma is refused, so nine of the ten keys raise KeyPress.
    const Caso casos[] = {
        {"apostrophe becomes a backquote", nullptr, "", -1, "'", "`", 1},
        {"backquote stays", nullptr, "", -1, "`", "`", 1},
        {"default refused characters", nullptr, "", -1, "\"|§¦ßþ", "", 0},
        {"plain text passes", nullptr, "", -1, "aZ 1", "aZ 1", 4},
        {"pair a-b applies", [](LintraCore& k) { k.setChangeChar("abba"); }, "", -1, "a", "b", 1},
        {"pair b-a never applies", [](LintraCore& k) { k.setChangeChar("abba"); }, "", -1, "b", "b",
         1},
        {"a substitution into a refused character", [](LintraCore& k) { k.setChangeChar("x|"); },
         "", -1, "x", "", 0},
        {"Keys refuse a letter", [](LintraCore& k) { k.setKeys("0123456789"); }, "", -1, "a5", "5",
         1},
        {"Keys refuse the minus sign", [](LintraCore& k) { k.setKeys("0123456789"); }, "", -1, "-",
         "", 0},
        {"minus refused without NegativeNumbers",
         [](LintraCore& k) { k.setNegativeNumbers(false); }, "", -1, "-a", "a", 1},
        {"numeric minus goes in front", numerico, "12", -1, "-", "-12", 0},
        {"numeric minus only once", numerico, "-12", -1, "-", "-12", 0},
        {"nothing in front of the minus", numerico, "-12", 0, "5", "-12", 0},
        {"numeric point becomes the separator", numerico, "12", -1, ".3", "12,3", 2},
        {"second separator refused", numerico, "12,3", -1, ".,", "12,3", 0},
        {"no separator without places",
         [](LintraCore& k) {
             k.setNumeric(true);
             k.setDecimalNumbers(0);
         },
         "12", -1, ".,", "12", 0},
        {"no separator when DecimalPoint is empty",
         [](LintraCore& k) {
             k.setNumeric(true);
             k.setDecimalNumbers(0);
             k.setDecimalPoint("");
         },
         "12", -1, ".,5", "125", 1},
        {"decimal places full", numerico, "12,34", -1, "5", "12,34", 0},
        {"digit before the separator", numerico, "12,34", 1, "5", "152,34", 1},
        {"numeric refuses letters, space and clipboard keys", numerico, "1", -1, "a \x16\x03\x01",
         "1", 0},
        {"numeric Backspace passes", numerico, "12", -1, "\b", "1", 1},
        {"Escape passes", numerico, "12", -1, "\x1b", "12", 1},
        {"Enter never reaches the box", nullptr, "ab", -1, "\r", "ab", 0},
        {"calculator keys", [](LintraCore& k) { k.setFormat(Lntr_Format_Calculated); }, "", -1,
         "(2+3)*4,-1", "(2+3)*4-1", 9},
        {"locked box refuses", [](LintraCore& k) { k.setLocked(true); }, "", -1, "a", "", 0},
    };
    for (const auto& caso : casos) {
        Controle c;
        if (caso.preparar)
            caso.preparar(c.core);
        {
            // the starting text goes in untracked, as if it had been typed before
            c.main.nucleo = nullptr;
            c.main.definirTexto(u(caso.inicial));
            c.main.nucleo = &c.core;
            c.main.cursor = caso.caret < 0 ? int(c.main.txt.size()) : caso.caret;
        }
        c.host.eventos.clear();
        c.main.digitar(u(caso.teclas));
        EXPECT_EQ(c.core.Text(), u(caso.esperado)) << caso.nome;
        // Counts the events whose text contains "KeyPress:".
        EXPECT_EQ(c.host.eventos.filter("KeyPress:").size(), caso.keyPresses) << caso.nome;
    }
}

// A minus put in front leaves the caret after the last digit, at 3 in "-12", and raises no Change.
// The next digit raises one Change carrying the whole text.
TEST(LintraCore, MinusInFrontKeepsTheCaretAndRaisesNoChange)
{
    Controle c;
    c.core.setNumeric(true);
    c.main.digitar(u("12"));
    c.host.eventos.clear();
    c.main.digitar('-');
    EXPECT_EQ(c.core.Text(), "-12");
    EXPECT_EQ(c.main.cursor, 3);
    EXPECT_TRUE(c.host.eventos.filter("Change").isEmpty());
    c.main.digitar('3');
    EXPECT_EQ(c.host.eventos.filter("Change"), QStringList{"Change:-123"});
}

// Leaving and entering the box keeps the front minus, both in the text and in the value.
TEST(LintraCore, MinusInFrontSurvivesLeavingAndComingBack)
{
    Controle c;
    c.core.setNumeric(true);
    c.main.digitar(u("12"));
    c.main.digitar('-');
    c.core.aoPerderFoco(c.main);
    c.core.aoGanharFoco(c.main);
    EXPECT_EQ(c.core.Text(), "-12");
    EXPECT_DOUBLE_EQ(c.core.GetValue(), -12);
}

// The host's KeyPress hook can set the key to 0 to drop it, or change it to another character that
// is then inserted.
TEST(LintraCore, HostCanCancelOrReplaceAKey)
{
    Controle c;
    c.host.aoKeyPress = [](int* k) {
        if (*k == 'x')
            *k = 0;
        else if (*k == 'y')
            *k = 'Y';
    };
    c.main.digitar(u("axy"));
    EXPECT_EQ(c.core.Text(), "aY");
}

// ---- change handling ----

TEST(LintraCore, CaseRules)
{
    // Upper case is applied as each key lands, so every Change already sees upper-cased text. With
    // both case flags on, lower case wins, and the raw text is lowered too.
    Controle c;
    c.core.setAllUpperCase(true);
    c.main.digitar(u("ab"));
    EXPECT_EQ(c.core.Text(), "AB");
    EXPECT_EQ(c.host.eventos.filter("Change"), (QStringList{"Change:A", "Change:AB"}));
    c.core.setAllLowerCase(true); // lower case wins
    c.core.setText("MiXeD");
    EXPECT_EQ(c.core.Text(), "mixed");
    EXPECT_EQ(c.core.textoBruto(), "mixed");
}

// Each digit raises KeyPress then Change. The bound is checked only after the Change for 150,
// raising MaxValueOverFlow with bound 100, value 150 and cancel true. The shown text then becomes
// the bound while the raw text keeps 150.
TEST(LintraCore, OverflowReplacesTheTextAfterChange)
{
    Controle c;
    c.core.setNumeric(true);
    c.core.setMaxValue(100);
    c.main.digitar(u("150"));
    EXPECT_EQ(c.host.eventos,
              (QStringList{"KeyPress:49", "Change:1", "KeyPress:53", "Change:15", "KeyPress:48",
                           "Change:150", "MaxValueOverFlow:100,150,1"}));
    EXPECT_EQ(c.core.Text(), "100");
    EXPECT_EQ(c.core.textoBruto(), "150");
    EXPECT_TRUE(c.core.rastreando());
    EXPECT_FALSE(c.core.emEstouro());
    // The raw text comes back with the focus, until the next change checks the bound again.
    c.core.aoGanharFoco(c.main);
    EXPECT_EQ(c.core.Text(), "150");
}

// A host that clears cancel and writes a value gets its value shown instead of the bound.
TEST(LintraCore, OverflowHostMayChooseTheValue)
{
    Controle c;
    c.core.setNumeric(true);
    c.core.setMaxValue(100);
    c.host.aoMax = [](double* v, bool* cancel) {
        *cancel = false;
        *v = 99;
    };
    c.main.digitar(u("150"));
    EXPECT_EQ(c.core.Text(), "99");
}

// A typed 5 is below 10.5. The event carries the numbers with a dot, while the replacement text
// uses the comma.
TEST(LintraCore, UnderflowAndDecimalReplacement)
{
    Controle c;
    c.core.setNumeric(true);
    c.core.setMinValue(10.5);
    c.main.digitar('5');
    EXPECT_EQ(c.host.eventos.filter("OverFlow"), QStringList{"MinValueOverFlow:10.5,5,1"});
    EXPECT_EQ(c.core.Text(), "10,5"); // the bound written in the pt-BR way
}

// With ordinary events off, KeyPress and Change are silent, but the overflow event is still raised
// and the bound still replaces the text.
TEST(LintraCore, OverflowEventsIgnoreRaiseEvents)
{
    Controle c;
    c.core.setNumeric(true);
    c.core.setMaxValue(100);
    c.core.setRaiseEvents(false);
    c.main.digitar(u("150"));
    EXPECT_EQ(c.host.eventos, QStringList{"MaxValueOverFlow:100,150,1"});
    EXPECT_EQ(c.core.Text(), "100");
}

TEST(LintraCore, RefusedBoundEndsInOrder)
{
    Controle c;
    c.core.setNumeric(true);
    c.core.setNegativeNumbers(false);
    c.core.setMaxValue(-5); // its replacement is negative and the Text setter refuses it
    c.main.digitar('1');
    // The refused replacement leaves the typed text in place, and tracking and the overflow state
    // return to idle.
    EXPECT_EQ(c.core.Text(), "1");
    EXPECT_TRUE(c.core.rastreando());
    EXPECT_FALSE(c.core.emEstouro());
    c.main.digitar('2'); // the control still works
    EXPECT_EQ(c.core.Text(), "12");
}

// A Text set from inside the overflow hook does not survive: the bound 100 remains. It also raises
// no extra Change, since the three Changes are one per typed digit. A Text set from the Change
// hook, by contrast, is kept and becomes the raw text as well.
TEST(LintraCore, HostSettingTextInsideItsHandlersIsHarmless)
{
    Controle c;
    c.core.setNumeric(true);
    c.core.setMaxValue(100);
    c.host.aoMax = [&](double*, bool*) { c.core.setText("7"); };
    c.main.digitar(u("150"));
    EXPECT_EQ(c.core.Text(), "100");
    EXPECT_EQ(c.host.eventos.filter("Change").size(), 3);
    EXPECT_TRUE(c.core.rastreando());
    EXPECT_FALSE(c.core.emEstouro());

    Controle d;
    d.host.aoChange = [&] {
        if (d.core.Text() == "ab")
            d.core.setText("abc");
    };
    d.main.digitar(u("ab"));
    EXPECT_EQ(d.core.Text(), "abc");
    EXPECT_EQ(d.core.textoBruto(), "abc");
}

// With events off, typing, key, mouse and click handlers raise nothing, but the text still
// changes. Once events are back on, mouse and click events are raised again.
TEST(LintraCore, RaiseEventsOffSilencesTheOrdinaryEvents)
{
    Controle c;
    c.core.setRaiseEvents(false);
    c.main.digitar(u("ab"));
    c.core.aoPressionarTecla(c.main, 65, 0);
    c.core.aoSoltarTecla(c.main, 65, 0);
    c.core.aoMouse(c.main, LintraCore::Mouse::Down, 1, 0, 0, 0);
    c.core.aoClicar(c.main, false);
    c.core.aoClicar(c.main, true);
    EXPECT_TRUE(c.host.eventos.isEmpty()) << c.host.eventos.join('|').toStdString();
    EXPECT_EQ(c.core.Text(), "ab");

    c.core.setRaiseEvents(true);
    c.core.aoMouse(c.main, LintraCore::Mouse::Down, 1, 0, 0, 0);
    c.core.aoClicar(c.main, false);
    EXPECT_EQ(c.host.eventos, (QStringList{"MouseDown:1", "Click"}));
}

// ---- Enter ----

TEST(LintraCore, EnterMovesOnByAutoTab)
{
    // Enter is released through aoSoltarTecla with key 13 and a shift state. EnterPress proposes
    // AutoTab as the move, the host may overrule it, and a true answer calls proximoCampo once. A
    // shift state of 2 alone stops everything, while 1 and 3 still move. With events off neither
    // EnterPress nor KeyUp is raised, but AutoTab still decides the move.
    struct Caso
    {
        const char* nome;
        bool autoTab, raiseEvents;
        int resposta; // what the host's EnterPress sets bSendTab to; -1 leaves it alone
        short shift;
        const char* enterPress; // empty when not raised
        int proximos;
    };
    const Caso casos[] = {
        {"AutoTab with a silent host", true, true, -1, 0, "EnterPress:1", 1},
        {"host keeps the focus", true, true, 0, 0, "EnterPress:1", 0},
        {"AutoTab off", false, true, -1, 0, "EnterPress:0", 0},
        {"host asks for the move", false, true, 1, 0, "EnterPress:0", 1},
        {"Ctrl+Enter does nothing", true, true, -1, 2, "", 0},
        {"Shift+Enter still moves", true, true, -1, 1, "EnterPress:1", 1},
        {"Ctrl+Shift+Enter still moves", true, true, -1, 3, "EnterPress:1", 1},
        {"events off still follow AutoTab", true, false, 0, 0, "", 1},
    };
    for (const auto& caso : casos) {
        Controle c;
        c.core.setAutoTab(caso.autoTab);
        c.core.setRaiseEvents(caso.raiseEvents);
        const int resposta = caso.resposta;
        c.host.aoEnterPress = [resposta](bool* b) {
            if (resposta >= 0)
                *b = resposta == 1;
        };
        c.host.eventos.clear();
        c.core.aoSoltarTecla(c.main, 13, caso.shift);
        EXPECT_EQ(c.host.eventos.filter("EnterPress").join(','), u(caso.enterPress)) << caso.nome;
        EXPECT_EQ(c.host.proximos, caso.proximos) << caso.nome;
        if (caso.raiseEvents) {
            // KeyUp is raised after EnterPress, so it is the last event.
            EXPECT_EQ(c.host.eventos.last(), QStringLiteral("KeyUp:13,%1").arg(caso.shift))
                << caso.nome;
        } else {
            EXPECT_TRUE(c.host.eventos.isEmpty()) << caso.nome;
        }
    }
}

// ---- focus, masks and values ----

TEST(LintraCore, FocusSwapsRawAndMaskedText)
{
    // Typed raw text is masked when the box is left and restored raw, fully selected, when it is
    // entered again; neither swap raises an event. With SelectAll off nothing is selected on
    // entry.
    Controle c;
    c.core.setFormat(Lntr_Format_Float_Numbers);
    c.core.aoGanharFoco(c.main);
    c.main.digitar(u("1234,5"));
    c.host.eventos.clear();
    c.core.aoPerderFoco(c.main);
    EXPECT_EQ(c.core.Text(), "1.234,50");
    EXPECT_EQ(c.core.textoBruto(), "1234,5");
    c.core.aoGanharFoco(c.main);
    EXPECT_EQ(c.core.Text(), "1234,5");
    EXPECT_EQ(c.main.cursor, 0);
    EXPECT_EQ(c.main.selecao, 6); // SelectAll
    EXPECT_TRUE(c.host.eventos.isEmpty()) << c.host.eventos.join('|').toStdString();

    c.core.setSelectAll(false);
    c.core.aoPerderFoco(c.main);
    c.core.aoGanharFoco(c.main);
    EXPECT_EQ(c.main.selecao, 0);
}

// One display case: the format, the raw text given, and the text the control must show with it.
struct Exibicao
{
    std::int32_t formato;
    const char* texto;
    const char* mostra;
};

// What each format displays, for the Brazilian locale and two decimal places.
const Exibicao exibicoes[] = {
    {Lntr_Format_No_Format, "1234,5", "1234,5"},
    {Lntr_Format_Custom, "1234,56", "1234,6 kg"},
    {Lntr_Format_Float_Numbers, "1234,5", "1.234,50"},
    {Lntr_Format_Int_Numbers, "1234,56", "1.235"},
    {Lntr_Format_Currency, "1234,5", "R$ 1.234,50"},
    {Lntr_Format_Currency, "-1234,5", "-R$ 1.234,50"},
    {Lntr_Format_Percent, "0,125", "% 12,50"},
    {Lntr_Format_Percent, "12,5", "% 1250,00"},
    {Lntr_Format_ShortDate, "5/3/2004", "05/03/2004"},
    {Lntr_Format_LongDate, "05/03/2004", "05 de março de 2004"},
    {Lntr_Format_Time, "14:05:09", "14:05:09"},
    {Lntr_Format_Time, "05/03/2004 14:05:09", "14:05:09"},
    {Lntr_Format_CNPJ, "12345678901234", " 12.345.678/9012-34"},
    {Lntr_Format_CNPJ, "12.345.678/9012-34", " 12.345.678/9012-34"},
    {Lntr_Format_CNPJ, "123456789012345", "123.456.789/0123-45"},
    // alphanumeric CNPJ: letters stay, upper-cased, in the first twelve places only
    {Lntr_Format_CNPJ, "12ABC34501DE35", " 12.ABC.345/01DE-35"},
    {Lntr_Format_CNPJ, "12.abc.345/01de-35", " 12.ABC.345/01DE-35"},
    {Lntr_Format_CNPJ, "12ABC34501DEX35", " 12.ABC.345/01DE-35"},
    {Lntr_Format_CEP, "12345678", "12345-678"},
    {Lntr_Format_CPF, "123.456.789-01", "123.456.789-01"},
    {Lntr_Format_CPF, "123456789", "  1.234.567-89"},
    {Lntr_Format_Month, "05/03/2004", "03"},
    {Lntr_Format_Long_Month, "05/03/2004", "março"},
    {Lntr_Format_Short_Month, "05/03/2004", "mar"},
    {Lntr_Format_WeekDay, "05/03/2004", "05"},
    {Lntr_Format_Long_WeekDay, "05/03/2004", "sexta-feira"},
    {Lntr_Format_Short_WeekDay, "05/03/2004", "sex"},
    {Lntr_Format_Calculated, "(2+3)*4", "(2+3)*4"},
    {Lntr_Format_IE, "110.042.490.114", "110.042.490.114"},
    {Lntr_Format_Float_Numbers, "abc", "abc"},
    {Lntr_Format_ShortDate, "abc", "abc"},
};

// setCustomFormat also switches to the custom format, so for the custom row both calls end in
// Lntr_Format_Custom with the "kg" mask.
void prepararFormato(LintraCore& k, std::int32_t formato)
{
    k.setFormat(formato);
    if (formato == Lntr_Format_Custom)
        k.setCustomFormat("0.0 \"kg\"");
}

// Each row is checked twice. Through setText, the mask shows at once and the raw text is kept as
// given. Typed into a focused box, the text stays raw until the focus leaves.
TEST(LintraCore, EveryFormatDisplays)
{
    for (const auto& e : exibicoes) {
        Controle c;
        prepararFormato(c.core, e.formato);
        c.core.setText(u(e.texto));
        EXPECT_EQ(c.core.Text(), u(e.mostra)) << e.formato << " " << e.texto;
        EXPECT_EQ(c.core.textoBruto(), u(e.texto)) << e.formato << " " << e.texto;
        // Typed text is masked when the box is left.
        Controle d;
        prepararFormato(d.core, e.formato);
        d.core.aoGanharFoco(d.main);
        d.main.digitar(u(e.texto));
        EXPECT_EQ(d.core.Text(), u(e.texto)) << e.formato << " typed " << e.texto;
        d.core.aoPerderFoco(d.main);
        EXPECT_EQ(d.core.Text(), u(e.mostra)) << e.formato << " typed " << e.texto;
    }
}

// Masking must be stable. Applying it twice, setting the format again, or setting the shown text
// back as Text must all leave the display of the table. GetFormatedText is empty exactly when the
// format has no mask.
TEST(LintraCore, ApplyFormatIsIdempotentForEveryFormat)
{
    for (const auto& e : exibicoes) {
        Controle c;
        prepararFormato(c.core, e.formato);
        c.core.setText(u(e.texto));
        c.core.ApplyFormat();
        c.core.ApplyFormat();
        c.core.setFormat(e.formato);
        EXPECT_EQ(c.core.Text(), u(e.mostra)) << e.formato << " " << e.texto;
        // Setting the shown text again, as a save and load does, changes nothing either.
        c.core.setText(c.core.Text());
        EXPECT_EQ(c.core.Text(), u(e.mostra)) << e.formato << " again " << e.texto;
        EXPECT_EQ(c.core.GetFormatedText().isEmpty(), c.core.GetFormatMask().isEmpty());
    }
}

// With zero places the currency mask rounds 1234,56 up to R$ 1.235.
TEST(LintraCore, CurrencyWithoutDecimalPlaces)
{
    Controle c;
    c.core.setDecimalNumbers(0);
    c.core.setFormat(Lntr_Format_Currency);
    c.core.setText("1234,56");
    EXPECT_EQ(c.core.Text(), "R$ 1.235");
}

// With no mask GetFormatedText stays empty even when there is text. Under Percent, 0,125 shows as
// 12,50, and GetValue returns the shown 12.5. The IE format has no mask, so its formatted text is
// empty.
TEST(LintraCore, FormattedTextAndValue)
{
    Controle c;
    EXPECT_EQ(c.core.GetFormatedText(), "");
    EXPECT_EQ(c.core.GetValue(), 0);
    c.core.setText("abc");
    EXPECT_EQ(c.core.GetFormatedText(), ""); // no mask: empty, not the text
    c.core.setFormat(Lntr_Format_CPF);
    c.core.setText("12345678901");
    EXPECT_EQ(c.core.GetFormatedText(), "123.456.789-01");
    c.core.setFormat(Lntr_Format_Percent);
    c.core.setText("0,125");
    EXPECT_EQ(c.core.Text(), "% 12,50");
    EXPECT_DOUBLE_EQ(c.core.GetValue(), 12.5);
    c.core.setFormat(Lntr_Format_IE);
    EXPECT_EQ(c.core.GetFormatedText(), "");
}

// setCustomFormat switches the format at once, but the display keeps the old mask until the next
// masking, here the loss of focus.
TEST(LintraCore, CustomFormatShowsAtTheNextMasking)
{
    Controle c;
    c.core.setFormat(Lntr_Format_Float_Numbers);
    c.core.setText("1234,5");
    c.core.setCustomFormat("0.0");
    EXPECT_EQ(c.core.Format(), Lntr_Format_Custom);
    EXPECT_EQ(c.core.Text(), "1.234,50");
    c.core.aoPerderFoco(c.main);
    EXPECT_EQ(c.core.Text(), "1234,5");
}

// The length limit stops only keys, so a text set by code, and its mask, may run past 5
// characters.
TEST(LintraCore, MaxLengthDoesNotCutAWrittenText)
{
    Controle c;
    c.core.setMaxLength(5);
    c.core.setFormat(Lntr_Format_Currency);
    c.core.setText("1234567,5");
    EXPECT_EQ(c.core.Text(), "R$ 1.234.567,50");
}

// ---- switching boxes ----

TEST(LintraCore, MultiLineSwitchCarriesTheSettingsOver)
{
    // Switching to the multi-line box carries the shown text and every display setting over, shows
    // that box and hides the other. Switching back restores an identical snapshot.
    Controle c;
    c.core.setFormat(Lntr_Format_Float_Numbers);
    c.core.setText("1234,5");
    c.core.setLocked(true);
    c.core.setForeColor(0x112233);
    c.core.setBackColor(0x445566);
    c.core.setPasswordChar("*");
    c.core.setMaxLength(9);
    c.core.setAlignament(1);
    c.core.setAppearance(e_Flat);
    c.core.setEnabled(false);
    c.core.setFont(QFont(QStringLiteral("DejaVu Serif"), 15));
    const QStringList antes = retrato(c.core);

    c.core.setMultiLine(true);
    EXPECT_EQ(&c.core.Txt(), &c.multi);
    EXPECT_TRUE(c.multi.visivel);
    EXPECT_FALSE(c.main.visivel);
    EXPECT_EQ(c.multi.txt, "1.234,50");
    EXPECT_TRUE(c.multi.travadaV);
    EXPECT_EQ(c.multi.frente, 0x112233u);
    EXPECT_EQ(c.multi.fundo, 0x445566u);
    EXPECT_EQ(c.multi.senha, "*");
    EXPECT_EQ(c.multi.maximo, 9);
    EXPECT_EQ(c.multi.alinhamentoV, 1);
    EXPECT_EQ(c.multi.aparenciaV, int(e_Flat));
    EXPECT_FALSE(c.multi.habilitadaV);
    EXPECT_EQ(c.multi.fonteV.family(), "DejaVu Serif");

    c.core.setMultiLine(false);
    QStringList depois = retrato(c.core);
    EXPECT_EQ(depois, antes);
}

// The switch moves the text even though the Text setter would now refuse it. The settings after
// Text still move, and tracking stays on.
TEST(LintraCore, SwitchNeverLosesARefusedText)
{
    Controle c;
    c.core.setNegativeNumbers(false);
    c.core.setText("-5");
    c.core.setNumeric(true); // now the Text setter would refuse "-5"
    c.core.setForeColor(0x0000FF);
    c.core.setMultiLine(true);
    EXPECT_EQ(c.multi.txt, "-5");
    EXPECT_EQ(c.multi.frente, 0x0000FFu); // the settings after Text still move
    EXPECT_TRUE(c.core.rastreando());
}
