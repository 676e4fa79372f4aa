// The in-memory row set: open and closed states, positions, edits and typed finds.
#include <Com/ErroCom.h>
#include <Selvano/ErrosSelvano.h>
#include <Selvano/RowSet.h>

#include <QDateTime>
#include <gtest/gtest.h>

using Selvano::RowSet;
namespace Erros = Selvano::Erros;

namespace {

// Runs f and returns the number of the Com::ErroCom it throws, or 0 when none is thrown.
int numeroErro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Com::ErroCom& e) {
        return e.numero;
    }
    return 0;
}

// Names with a quote and differing case, a whole-number key, a real and a date.
RowSet pessoas()
{
    // Row 3 repeats "Ana" in lower case, row 4 has a Null name, and a set built with rows starts
    // on row 1.
    return RowSet({{"Nome", RowSet::Tipo::Texto},
                   {"ID", RowSet::Tipo::Inteiro},
                   {"Peso", RowSet::Tipo::Real},
                   {"Nascido", RowSet::Tipo::Data}},
                  {{"Ana", 1, 60.5, QDateTime(QDate(1990, 3, 1), QTime(0, 0))},
                   {"Joana D'Arc", 2, 55.0, QVariant()},
                   {"ana", 3, QVariant(), QDateTime(QDate(2001, 12, 25), QTime(0, 0))},
                   {QVariant(), 4, 70.25, QVariant()}});
}

} // namespace

TEST(RowSet, FechadoRecusaLeituraEMovimento)
{
    // A default-built set is closed and at Eof, and every read, move, edit, clone or search throws
    // NaoPermitidoFechado.
    RowSet r;
    EXPECT_FALSE(r.isOpen());
    EXPECT_TRUE(r.Eof());
    EXPECT_EQ(numeroErro([&] { r.RecordCount(); }), Erros::NaoPermitidoFechado);
    EXPECT_EQ(numeroErro([&] { r.MoveFirst(); }), Erros::NaoPermitidoFechado);
    EXPECT_EQ(numeroErro([&] { r.Value("C0"); }), Erros::NaoPermitidoFechado);
    EXPECT_EQ(numeroErro([&] { r.AddNew(); }), Erros::NaoPermitidoFechado);
    EXPECT_EQ(numeroErro([&] { r.Clone(); }), Erros::NaoPermitidoFechado);
    EXPECT_EQ(numeroErro([&] { r.localizar("C0", "x"); }), Erros::NaoPermitidoFechado);
}

TEST(RowSet, ColunasSoSeAcrescentamFechado)
{
    RowSet r;
    r.Append("C0");
    r.Append("C1");
    // Column names are compared ignoring case, so "c1" duplicates "C1".
    EXPECT_EQ(numeroErro([&] { r.Append("c1"); }), Erros::ArgumentosInvalidos);
    r.Open();
    EXPECT_EQ(r.FieldCount(), 2);
    EXPECT_EQ(r.RecordCount(), 0);
    EXPECT_EQ(r.AbsolutePosition(), -1);
    // Columns can only be added while the set is closed; opened with no rows, the position is -1.
    EXPECT_EQ(numeroErro([&] { r.Append("C2"); }), Erros::NaoPermitidoAberto);
}

TEST(RowSet, PosicaoBaseUmEFimDaLista)
{
    RowSet r = pessoas();
    EXPECT_EQ(r.AbsolutePosition(), 1);
    r.setAbsolutePosition(3);
    EXPECT_EQ(r.Value("id").toInt(), 3); // names ignore case
    // Valid positions run from 1 to RecordCount, and a rejected position leaves the current row in
    // place.
    for (int ruim : {0, -1, 5})
        EXPECT_EQ(numeroErro([&] { r.setAbsolutePosition(ruim); }), Erros::ArgumentosInvalidos)
            << ruim;
    EXPECT_EQ(r.AbsolutePosition(), 3);
    r.MoveLast();
    // Moving past the last row leaves Eof with position -1, where reading a value or moving on
    // throws SemRegistroAtual.
    r.MoveNext();
    EXPECT_TRUE(r.Eof());
    EXPECT_EQ(r.AbsolutePosition(), -1);
    EXPECT_EQ(numeroErro([&] { r.Value("Nome"); }), Erros::SemRegistroAtual);
    EXPECT_EQ(numeroErro([&] { r.MoveNext(); }), Erros::SemRegistroAtual);
    r.MoveFirst();
    EXPECT_EQ(numeroErro([&] { r.Value("Sobrenome"); }), Erros::ItemNaoEncontrado);
}

TEST(RowSet, FindComparaPeloTipoDaColuna)
{
    struct Caso
    {
        const char* coluna;
        QVariant valor;
        int posicao;
    };
    // The value is converted to the column's type before comparing: " 3 " reads as 3, "60,5" as
    // 60.5, and "25/12/2001" as 25 December. Text compares ignoring case and takes the first
    // match.
    const Caso casos[] = {
        {"Nome", "Ana", 1},
        {"Nome", "ANA", 1},            // texts ignore case: the first of "Ana"/"ana"
        {"Nome", "joana d'arc", 2},    // a quote is just a character
        {"Nome", "Joana D''Arc", 0},   // nothing is unquoted
        {"Nome", "Ana' OR '1'='1", 0}, // nor read as a condition
        {"Nome", "", 0},               // Null matches nothing
        {"ID", "3", 3},
        {"ID", " 3 ", 3},
        {"ID", 4, 4},
        {"ID", "9", 0},
        {"Peso", "60,5", 1}, // a real read in pt-BR
        {"Peso", 70.25, 4},
        {"Nascido", "25/12/2001", 3}, // day first
    };
    for (const Caso& c : casos) {
        // A fresh set for each case, since Find moves the one it searches.
        RowSet r = pessoas();
        // Starting at row 2 shows that Find still searches from the first row, so "Ana" is found
        // at row 1.
        r.setAbsolutePosition(2);
        EXPECT_EQ(r.localizar(c.coluna, c.valor), c.posicao)
            << c.coluna << " " << c.valor.toString().toStdString();
        EXPECT_EQ(r.AbsolutePosition(), 2) << "localizar does not move";
        // Find returns whether it found a row and moves there, or to -1 when nothing matches.
        EXPECT_EQ(r.Find(c.coluna, c.valor), c.posicao > 0);
        EXPECT_EQ(r.AbsolutePosition(), c.posicao > 0 ? c.posicao : -1);
    }
}

TEST(RowSet, ValorQueOTipoNaoLeFazAFindFalhar)
{
    RowSet r = pessoas();
    // A value that does not read as an integer or real throws ArgumentosInvalidos, an unreadable
    // date throws TiposIncompativeis, and a failed Find leaves the position at 1.
    EXPECT_EQ(numeroErro([&] { r.Find("ID", "dois"); }), Erros::ArgumentosInvalidos);
    EXPECT_EQ(numeroErro([&] { r.Find("Peso", "x"); }), Erros::ArgumentosInvalidos);
    EXPECT_EQ(numeroErro([&] { r.Find("Nascido", "ontem"); }), Com::Erros::TiposIncompativeis);
    EXPECT_EQ(numeroErro([&] { r.Find("Nada", "x"); }), Erros::ItemNaoEncontrado);
    EXPECT_EQ(r.AbsolutePosition(), 1);
}

TEST(RowSet, CloneEIndependenteEComecaNaPrimeiraLinha)
{
    RowSet r = pessoas();
    r.setAbsolutePosition(3);
    // The clone starts on row 1 whatever the source's position, and adding or editing rows in it
    // leaves the source as it was.
    RowSet c = r.Clone();
    EXPECT_EQ(c.AbsolutePosition(), 1);
    c.setValue("Nome", "Bia");
    c.AddNew();
    EXPECT_EQ(c.RecordCount(), 5);
    EXPECT_EQ(r.RecordCount(), 4);
    r.MoveFirst();
    EXPECT_EQ(r.Value("Nome").toString(), QStringLiteral("Ana"));
}

TEST(RowSet, AcrescentarAlterarEApagar)
{
    RowSet r = pessoas();
    // AddNew appends a row of Nulls and moves to it, making it row 5.
    r.AddNew();
    EXPECT_EQ(r.AbsolutePosition(), 5);
    EXPECT_FALSE(r.Value("Nome").isValid());
    r.setValue("ID", "7"); // converted to the column's type
    r.setValue("Peso", "1,5");
    r.setValue(0, 12); // a text column stores text
    r.Update();
    // Integers are stored as qlonglong.
    EXPECT_EQ(r.Value("ID"), QVariant(qlonglong(7)));
    EXPECT_DOUBLE_EQ(r.Value("Peso").toDouble(), 1.5);
    EXPECT_EQ(r.Value("Nome"), QVariant(QStringLiteral("12")));
    // A failed conversion throws and keeps the old value 7.
    EXPECT_EQ(numeroErro([&] { r.setValue("ID", "sete"); }), Com::Erros::TiposIncompativeis);
    EXPECT_EQ(r.Value("ID"), QVariant(qlonglong(7)));

    r.setAbsolutePosition(2);
    // Delete moves to the row that follows, so ID 3 becomes row 2; deleting the last row leaves
    // Eof, where Delete throws.
    r.Delete();
    EXPECT_EQ(r.RecordCount(), 4);
    EXPECT_EQ(r.Value("ID").toInt(), 3); // the next row takes its place
    r.MoveLast();
    r.Delete();
    EXPECT_TRUE(r.Eof());
    EXPECT_EQ(numeroErro([&] { r.Delete(); }), Erros::SemRegistroAtual);
}

TEST(RowSet, TextoDeValores)
{
    EXPECT_EQ(RowSet::texto(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(RowSet::texto(qlonglong(12)), QStringLiteral("12"));
    // Values are written the pt-BR way: a decimal comma, "Verdadeiro" for true, and dates day
    // first.
    EXPECT_EQ(RowSet::texto(1.5), QStringLiteral("1,5"));
    EXPECT_EQ(RowSet::texto(true), QStringLiteral("Verdadeiro"));
    EXPECT_EQ(RowSet::texto(QDateTime(QDate(2004, 2, 29), QTime(0, 0))),
              QStringLiteral("29/02/2004"));
    // texto refuses Null, while textoExibido shows Null as an empty text.
    EXPECT_EQ(numeroErro([] { RowSet::texto(QVariant()); }), Erros::UsoInvalidoDeNull);
    EXPECT_EQ(RowSet::textoExibido(QVariant()), QString());
}
