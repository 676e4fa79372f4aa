// The amount in words, the document check and the calculated value on a real control: each
// reads the control's own state (value, decimal point, format and mask, active box).
#include <Lintra/Lintra.h>

#include <Com/ErroCom.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

// Lets gtest print a QString in a failed check as quoted text rather than as raw bytes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using Controle = Lintra::Lintra;

namespace {

// Decodes the literals as UTF-8, so expected words with accents such as "milhão" compare equal to
// the control's text.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The expected words for 1234.56, shared by the three cases that read that amount.
const char* const milDuzentos =
    "Hum mil e duzentos e trinta e quatro reais e cinquenta e seis centavos";

} // namespace

TEST(LintraValores, WordsAndValueReadTheSameNumber)
{
    // preparar sets up the control before texto goes in; mostrado is what Text() then returns,
    // valor what GetValue() reads and extenso the amount in words.
    struct Caso
    {
        const char* nome;
        std::function<void(Controle&)> preparar;
        const char* texto;
        const char* mostrado;
        double valor;
        const char* extenso;
    };
    // Builds a preparer for a given decimal point; the empty point also sets the decimal places to
    // 0, before the point is changed.
    const auto pontoDecimal = [](const char* ponto) {
        return [ponto](Controle& l) {
            if (!*ponto)
                l.setDecimalNumbers(0);
            l.setDecimalPoint(u(ponto));
        };
    };
    // Worked cases: with "." as the point, "1.234.56" keeps only the first point, so it reads
    // 1.23456, and the words round it to 1 real and 23 centavos. "1,5" drops the comma and reads
    // 15. The percent box shows "0,125" as "% 12,50", and the value 12.5 is what that shown text
    // reads. "2-" reads -2, and "abc" reads 0.
    const Caso casos[] = {
        {"currency box", [](Controle& l) { l.setFormat(Lintra::Lntr_Format_Currency); }, "1234,56",
         "R$ 1.234,56", 1234.56, milDuzentos},
        {"masked text in a plain box", [](Controle&) {}, "R$ 1.234,56", "R$ 1.234,56", 1234.56,
         milDuzentos},
        {"point as the decimal point", pontoDecimal("."), "1234.56", "1234.56", 1234.56,
         milDuzentos},
        {"point: only the first one counts", pontoDecimal("."), "1.234.56", "1.234.56", 1.23456,
         "Hum real e vinte e tres centavos"},
        {"point: a comma is dropped", pontoDecimal("."), "1,5", "1,5", 15, "Quinze reais"},
        {"no decimal point", pontoDecimal(""), "1,5", "1,5", 15, "Quinze reais"},
        {"percent box", [](Controle& l) { l.setFormat(Lintra::Lntr_Format_Percent); }, "0,125",
         "% 12,50", 12.5, "Doze reais e cinquenta centavos"},
        {"whole millions", [](Controle&) {}, "1000000,5", "1000000,5", 1000000.5,
         "Hum milhão de reais e cinquenta centavos"},
        {"minus sign anywhere", [](Controle&) {}, "2-", "2-", -2, "Menos dois reais"},
        {"no number", [](Controle&) {}, "abc", "abc", 0, "Zero reais"},
    };
    for (const auto& c : casos) {
        // A fresh control for each case, so no format or decimal point carries over to the next
        // case.
        Controle l;
        c.preparar(l);
        l.setText(u(c.texto));
        // Checked first: setText applies the mask, and both the value and the words come from this
        // shown text.
        EXPECT_EQ(l.Text(), u(c.mostrado)) << c.nome;
        EXPECT_DOUBLE_EQ(l.GetValue(), c.valor) << c.nome;
        EXPECT_EQ(l.GetExtensiveValue(), u(c.extenso)) << c.nome;
    }
}

// 10^15 is past the range the words cover; the test expects an ErroCom with number 9 instead of
// some text.
TEST(LintraValores, WordsOfTooLargeAnAmountRaiseSubscriptError)
{
    Controle l;
    l.setText("1000000000000000");
    try {
        l.GetExtensiveValue();
        // Reached only if nothing was thrown.
        ADD_FAILURE() << "10^15 did not raise";
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, 9);
    }
}

TEST(LintraValores, ValidaCampoChecksTheDocumentOfTheFormat)
{
    struct Caso
    {
        Lintra::LNTR_FORMAT formato;
        const char* texto;
        QVariantList argumentos;
        bool valido;
    };
    // The CPF and CNPJ cases differ only in the final check digits (…09 against …00, …81 against
    // …80), and an empty box is invalid. The state registration depends on the first argument: the
    // same number passes for "SP" and fails for "RJ". CEP, no format and currency pass whatever
    // the text or arguments.
    const Caso casos[] = {
        // the box shows the masked number; points and dash are ignored
        {Lintra::Lntr_Format_CPF, "12345678909", {}, true},
        {Lintra::Lntr_Format_CPF, "123.456.789-09", {}, true},
        {Lintra::Lntr_Format_CPF, "123.456.789-00", {}, false},
        {Lintra::Lntr_Format_CPF, "", {}, false},
        // 14 digits show with the mask's leading blank
        {Lintra::Lntr_Format_CNPJ, "11222333000181", {}, true},
        {Lintra::Lntr_Format_CNPJ, "11.222.333/0001-80", {}, false},
        {Lintra::Lntr_Format_CNPJ, "", {}, false},
        {Lintra::Lntr_Format_IE, "110.042.490.114", {"SP"}, true},
        {Lintra::Lntr_Format_IE, "110.042.490.114", {"RJ"}, false},
        {Lintra::Lntr_Format_IE, "99.999.99-3", {"RJ", 7}, true}, // later arguments unused
        {Lintra::Lntr_Format_CEP, "qualquer coisa", {}, true},
        {Lintra::Lntr_Format_No_Format, "", {}, true},
        {Lintra::Lntr_Format_Currency, "12", {"SP"}, true},
    };
    for (const auto& c : casos) {
        Controle l;
        l.setFormat(c.formato);
        l.setText(c.texto);
        // Saved so the test can show that ValidaCampo only reads the box.
        const QString antes = l.Text();
        EXPECT_EQ(l.ValidaCampo(c.argumentos), c.valido) << c.formato << " " << c.texto;
        EXPECT_EQ(l.Text(), antes) << "the check changed the box";
    }
}

// A state registration with no state argument throws number 9 instead of returning false.
TEST(LintraValores, StateRegistrationWithoutStateRaisesSubscriptError)
{
    Controle l;
    l.setFormat(Lintra::Lntr_Format_IE);
    l.setText("110.042.490.114");
    try {
        l.ValidaCampo({});
        ADD_FAILURE() << "no state code did not raise";
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, 9);
    }
}

TEST(LintraValores, CalculatedValueGoesThroughTheMask)
{
    struct Caso
    {
        const char* nome;
        std::function<void(Controle&)> preparar;
        const char* texto;
        const char* esperado;
    };
    const auto formato = [](Lintra::LNTR_FORMAT f) { return [f](Controle& l) { l.setFormat(f); }; };
    // Worked cases: 2*(3+4)/4 = 14/4 = 3.5 gives "3,5". The plain box shows 1/2 as ",5" with no
    // leading zero. 1000+234.5 = 1234.5 is masked as "R$ 1.234,50", and 10/4 with three places is
    // "2,500". Error texts come back unmasked. Currency text "1234,5" is shown masked, so the
    // parser meets "R$" and fails.
    const Caso casos[] = {
        {"calculator box: no mask", formato(Lintra::Lntr_Format_Calculated), "2*(3+4)/4", "3,5"},
        {"plain box", formato(Lintra::Lntr_Format_No_Format), "1/2", ",5"},
        {"currency mask", formato(Lintra::Lntr_Format_Currency), "1000+234.5", "R$ 1.234,50"},
        {"three decimal places",
         [](Controle& l) {
             // The places are set before the format here.
             l.setDecimalNumbers(3);
             l.setFormat(Lintra::Lntr_Format_Float_Numbers);
         },
         "10/4", "2,500"},
        {"custom mask", [](Controle& l) { l.setCustomFormat("0.00"); }, "7/2", "3,50"},
        {"error text is not masked", formato(Lintra::Lntr_Format_Currency), "2/0", "*ERR-DIV"},
        {"empty box", formato(Lintra::Lntr_Format_Currency), "", "*ERR-?"},
        {"sign out of place", formato(Lintra::Lntr_Format_Calculated), "*2", "*ERR-SINAL"},
        // the box shows its masked text, which is no expression
        {"masked number", formato(Lintra::Lntr_Format_Currency), "1234,5", "*ERR-TOKEN"},
        {"multi-line box", [](Controle& l) { l.setMultiLine(true); }, "(1+2)^2", "9"},
    };
    for (const auto& c : casos) {
        Controle l;
        c.preparar(l);
        l.setText(u(c.texto));
        EXPECT_EQ(l.GetCalculatedValue(), u(c.esperado)) << c.nome;
    }
}

TEST(LintraValores, CalculatedValueReadsWhatIsBeingTyped)
{
    QWidget w;
    auto* l = new Controle(&w);
    auto* depois = new QLineEdit(&w);
    auto* layout = new QVBoxLayout(&w);
    layout->addWidget(l);
    layout->addWidget(depois);
    w.show();
    w.activateWindow();
    // Typed keys only reach the control once the window is active, so the test stops here if it
    // never is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    l->setFormat(Lintra::Lntr_Format_Currency);
    l->setFocus();
    // Types into the control's active box, so that Text() has not yet taken the masked form when
    // the value is read.
    QTest::keyClicks(l->caixaAtiva(), "2*3.5");
    // 2*3.5 = 7, masked as currency.
    EXPECT_EQ(l->GetCalculatedValue(), "R$ 7,00");
    depois->setFocus();
    EXPECT_EQ(l->Text(), "2*3.5"); // not a number: the mask leaves it as typed
}

TEST(LintraValores, MembersAreReachableByName)
{
    Controle l;
    l.setFormat(Lintra::Lntr_Format_CPF);
    l.setText("12345678909");
    bool valido = false;
    // Calls by name through Qt's meta-object system; invokeMethod returns false unless ValidaCampo
    // is registered as invokable with this signature.
    ASSERT_TRUE(QMetaObject::invokeMethod(&l, "ValidaCampo", Q_RETURN_ARG(bool, valido),
                                          Q_ARG(QVariantList, {})));
    EXPECT_TRUE(valido);
    QString texto;
    l.setFormat(Lintra::Lntr_Format_No_Format);
    l.setText("1+1");
    ASSERT_TRUE(QMetaObject::invokeMethod(&l, "GetCalculatedValue", Q_RETURN_ARG(QString, texto)));
    EXPECT_EQ(texto, "2");
    ASSERT_TRUE(QMetaObject::invokeMethod(&l, "GetExtensiveValue", Q_RETURN_ARG(QString, texto)));
    // The words read "1+1" as the number 11, because the plus sign is dropped the way the comma
    // was in "1,5".
    EXPECT_EQ(texto, "Onze reais");
}
