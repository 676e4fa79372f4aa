// The list logic without widgets: column names, binding, searches, the temporary row and
// the choice of a row, over an element that only keeps its text and item.
#include <Com/ErroCom.h>
#include <Selvano/ErrosSelvano.h>
#include <Selvano/ListaCombo.h>
#include <Selvano/NomesColuna.h>

#include <gtest/gtest.h>

using namespace Selvano;

namespace {

// Runs f and returns the number of the Com::ErroCom it throws, or 0 when it returns normally; any
// other exception type passes through to the test.
int numeroErro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Com::ErroCom& e) {
        return e.numero;
    }
    return 0;
}

// A list element reduced to its state; it matches a text as a combo box does: the item it
// stands for while that item still shows the text, else the first that shows it.
class ElementoFalso : public ElementoLista
{
public:
    QString texto() const override { return m_texto; }
    // Plays the box showing text t: a row of 0 or more is kept as given, and a negative row means
    // the row is found again from the text.
    void mostrar(const QString& t, int linha) override
    {
        // Only a real change of text is counted, so showing the same text again adds nothing; the
        // last test relies on this to count one change per accepted choice.
        if (t != m_texto)
            ++mudancas;
        m_texto = t;
        m_linha = linha >= 0 ? linha : casar(t);
    }
    int linhaCasada() const override { return m_linha; }
    // Takes shared ownership of the new rows and matches the current text against them, so a text
    // shown before binding can land on a row.
    void vincular(std::shared_ptr<const RowSet> l) override
    {
        linhas = std::move(l);
        m_linha = casar(m_texto);
    }
    void definirColunaExibida(const QString& c) override { coluna = c; }

    // Item i counts from 0 while the row set is read at i + 1; item 0 is read from row 1. A
    // display column the rows lack gives a negative index, which falls back to column 0.
    QString itemTexto(int i) const
    {
        const int c = linhas->indiceColuna(coluna);
        return RowSet::textoExibido(linhas->valorEm(i + 1, std::max(c, 0)));
    }
    // An unbound or closed row set counts as no items, so casar and itemTexto are never reached
    // for an empty box.
    int itens() const { return linhas && linhas->isOpen() ? linhas->RecordCount() : 0; }
    // An empty text matches nothing. The current item wins while it still shows exactly t, so of
    // two "Musical" rows the one chosen stays chosen; otherwise the first item equal to t ignoring
    // case is taken.
    int casar(const QString& t) const
    {
        if (t.isEmpty())
            return -1;
        if (m_linha >= 0 && m_linha < itens() && itemTexto(m_linha) == t)
            return m_linha;
        for (int i = 0; i < itens(); ++i)
            if (itemTexto(i).compare(t, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    // The user picks item i.
    void escolher(ListaCombo& lista, int i) { lista.escolha(i, itemTexto(i)); }

    // Shared with the list through vincular; null until the first binding.
    std::shared_ptr<const RowSet> linhas;
    QString coluna;
    QString m_texto;
    // 0-based item the box stands for, or -1 for none.
    int m_linha = -1;
    // Counts only the calls of mostrar that changed the text.
    int mudancas = 0;
};

// Each test starts from an empty list wired to an ElementoFalso, with every event written to
// eventos in the order it was raised.
class Lista : public ::testing::Test
{
protected:
    // The element is set before the display column, so later column changes reach it through
    // definirColunaExibida.
    void SetUp() override
    {
        lista.setElemento(&elemento);
        lista.setShowColumn(QStringLiteral("0"));
        // Whatever cancelar holds is written back as the cancel flag: 0 accepts the choice, and
        // the tests use both -1 and 1 to cancel.
        lista.aoBeforeClick = [this](int lastRow, short* cancel) {
            eventos << QStringLiteral("BeforeClick(%1)").arg(lastRow);
            *cancel = cancelar;
        };
        lista.aoAgendarClick = [this] { eventos << QStringLiteral("Click adiado"); };
        lista.aoClick = [this] { eventos << QStringLiteral("Click"); };
    }
    // Three rows with a text column and a number column; through ListIndex they are rows 1 to 3.
    void tipos()
    {
        lista.AddItem({QStringLiteral("Digitação"), 0});
        lista.AddItem({QStringLiteral("Musical"), 1});
        lista.AddItem({QStringLiteral("Todos"), 2});
    }
    // A bound list with a key column, as a host's query gives it.
    RowSet usuarios()
    {
        // ID is an integer column, so a key that does not read as a whole number is rejected when
        // it is looked up.
        return RowSet({{"ID", RowSet::Tipo::Inteiro}, {"Nome", RowSet::Tipo::Texto}},
                      {{10, "Ana"}, {20, "Bruno D'Ávila"}, {30, "Carla"}});
    }

    ElementoFalso elemento;
    ListaCombo lista;
    QStringList eventos;
    // Starts at 0, so a choice is accepted unless a test sets it.
    short cancelar = 0;
};

} // namespace

TEST(NomesColuna, RegrasDosNomes)
{
    // Only the part up to the first dot is removed: "a.b.c" keeps "b.c", and a name with no dot is
    // left unchanged.
    const std::pair<const char*, const char*> prefixo[] = {
        {"tblUsuarios.Nome", "Nome"}, {"a.b.c", "b.c"}, {"Nome", "Nome"}, {"", ""}, {".x", "x"}};
    for (auto [dado, esperado] : prefixo)
        EXPECT_EQ(StripTablePrefix(QString::fromUtf8(dado)), QString::fromUtf8(esperado)) << dado;
    // A name made only of digits gets a "C" in front, "12" becoming "C12"; a name with letters or
    // a dot, and the empty name, are left as they are.
    const std::pair<const char*, const char*> numero[] = {
        {"0", "C0"},      {"1", "C1"},          {"12", "C12"}, {"C1", "C1"},
        {"Nome", "Nome"}, {"tbl.C1", "tbl.C1"}, {"", ""}};
    for (auto [dado, esperado] : numero)
        EXPECT_EQ(NormalizeColumnName(QString::fromUtf8(dado)), QString::fromUtf8(esperado))
            << dado;
}

// The setters strip the table prefix but do not normalize: "0" stays as written until AddItem
// turns it into "C0" and passes that on to the element.
TEST_F(Lista, SetterDasColunasTiramSoOPrefixo)
{
    lista.setShowColumn(QStringLiteral("tblUsuarios.Nome"));
    lista.setGuidColumn(QStringLiteral("tblUsuarios.ID"));
    EXPECT_EQ(lista.ShowColumn(), QStringLiteral("Nome"));
    EXPECT_EQ(lista.GuidColumn(), QStringLiteral("ID"));
    lista.setShowColumn(QStringLiteral("0"));
    EXPECT_EQ(lista.ShowColumn(), QStringLiteral("0")); // until AddItem names it
    lista.AddItem({QStringLiteral("x")});
    EXPECT_EQ(lista.ShowColumn(), QStringLiteral("C0"));
    EXPECT_EQ(elemento.coluna, QStringLiteral("C0"));
}

TEST_F(Lista, AddItemComMaisValoresQueColunasFalhaSemAcrescentar)
{
    // The first AddItem fixes the list at two columns, C0 and C1.
    lista.AddItem({QStringLiteral("a"), 1});
    EXPECT_EQ(numeroErro([&] {
                  // Three values for two columns throw ItemNaoEncontrado; the row count and the
                  // busy flag show that nothing was half added.
                  lista.AddItem({QStringLiteral("b"), 2, 3});
              }),
              Erros::ItemNaoEncontrado);
    EXPECT_EQ(lista.ListCount(), 1);
    EXPECT_FALSE(lista.ocupado());
    // The row "c" gets Null in C1, and reading a Null field throws UsoInvalidoDeNull rather than
    // returning an empty text.
    lista.AddItem({QStringLiteral("c")}); // fewer values: the rest stay Null
    lista.setListIndex(2);
    EXPECT_EQ(numeroErro([&] { lista.GetField(QStringLiteral("1")); }), Erros::UsoInvalidoDeNull);
}

TEST_F(Lista, AutoSelectMostraANovaLinhaQuandoOTextoEstaVazio)
{
    // With AutoSelect, the first AddItem fills the empty text with its row.
    lista.setAutoSelect(true);
    tipos();
    EXPECT_EQ(lista.Text(), QStringLiteral("Digitação"));
    lista.setListIndex(2);
    // The text is no longer empty, so the new row does not replace the chosen one.
    lista.AddItem({QStringLiteral("Outro"), 3});
    EXPECT_EQ(lista.Text(), QStringLiteral("Musical"));
}

TEST_F(Lista, TextSet)
{
    tipos();
    // Row 4 also reads "Musical", to show which of the two equal texts is picked.
    lista.AddItem({QStringLiteral("Musical"), 9}); // a second row with the same text
    struct Caso
    {
        QString valor;
        int erro;
        QString texto;
        int posicao;
    };
    // A null text clears the box yet ListIndex stays 1, as it does after setListIndex(-1). A text
    // no row holds throws SemRegistroAtual, gives ListIndex -1 and leaves the text from
    // setListIndex(1).
    const Caso casos[] = {
        {QString(), 0, QString(), 1},
        {QStringLiteral("Todos"), 0, QStringLiteral("Todos"), 3},
        {QStringLiteral("todos"), 0, QStringLiteral("Todos"), 3},     // the row's own writing
        {QStringLiteral("Musical"), 0, QStringLiteral("Musical"), 2}, // the first of two
        {QStringLiteral("Nenhum"), Erros::SemRegistroAtual, QStringLiteral("Digitação"), -1},
    };
    for (const Caso& c : casos) {
        // Every case starts from row 1, so its expected values do not depend on the case before
        // it.
        lista.setListIndex(1);
        EXPECT_EQ(numeroErro([&] { lista.setText(c.valor); }), c.erro) << c.valor.toStdString();
        EXPECT_EQ(lista.Text(), c.texto) << c.valor.toStdString();
        EXPECT_EQ(lista.ListIndex(), c.posicao) << c.valor.toStdString();
        EXPECT_FALSE(lista.ocupado());
    }
    // The loop ends on the failing case, so ListIndex is -1 here while the box still shows
    // "Digitação".
    EXPECT_EQ(numeroErro([&] { lista.GetField(QStringLiteral("1"), -1); }), 0)
        << "the box still shows a row, which GetField finds again";
}

// A list that was never filled is closed: setText shows any text without lookup and ListIndex
// stays 0.
TEST_F(Lista, TextSetNumaListaFechadaMostraOTexto)
{
    lista.setText(QStringLiteral("qualquer"));
    EXPECT_EQ(lista.Text(), QStringLiteral("qualquer"));
    EXPECT_EQ(lista.ListIndex(), 0);
}

TEST_F(Lista, ListIndex)
{
    // Before the first AddItem the list is closed and the call is ignored without an error.
    lista.setListIndex(2); // nothing before the first AddItem
    EXPECT_EQ(lista.ListIndex(), 0);
    tipos();
    lista.setListIndex(3);
    EXPECT_EQ(lista.Text(), QStringLiteral("Todos"));
    // -1 clears the box; the rows themselves run from 1 to ListCount.
    lista.setListIndex(-1);
    EXPECT_EQ(lista.Text(), QString());
    EXPECT_EQ(lista.ListIndex(), 1);
    // 0, and anything past ListCount, throw ArgumentosInvalidos and leave the current row as it
    // was.
    EXPECT_EQ(numeroErro([&] { lista.setListIndex(0); }), Erros::ArgumentosInvalidos);
    EXPECT_EQ(numeroErro([&] { lista.setListIndex(4); }), Erros::ArgumentosInvalidos);
    EXPECT_EQ(lista.ListIndex(), 1);
}

TEST_F(Lista, GetFieldComLinhaMantemALinhaAtual)
{
    tipos();
    lista.setListIndex(3);
    // The second argument is a 1-based row read in place: row 2's C1 is 1, and the current row
    // stays 3.
    EXPECT_EQ(lista.GetField(QStringLiteral("1"), 2), QStringLiteral("1"));
    EXPECT_EQ(lista.GetField(QStringLiteral("C0"), 1), QStringLiteral("Digitação"));
    EXPECT_EQ(lista.ListIndex(), 3);
    // An out-of-range row fails, and the current row is still 3 afterwards.
    EXPECT_NE(numeroErro([&] { lista.GetField(QStringLiteral("1"), 7); }), 0);
    EXPECT_EQ(lista.ListIndex(), 3);
    // "tbl.C1" is not all digits, so it is not normalized and no such column exists.
    EXPECT_EQ(numeroErro([&] { lista.GetField(QStringLiteral("tbl.C1")); }),
              Erros::ItemNaoEncontrado);
    // Without a row, GetField reads the current row 3, whose C1 is 2.
    EXPECT_EQ(lista.GetField(QStringLiteral("1")), QStringLiteral("2"));
}

// With no rows ever added, Search answers -1 and the counts answer 0, while each call listed below
// throws NaoPermitidoFechado.
TEST_F(Lista, FechadaAsLeiturasFalham)
{
    EXPECT_EQ(lista.Search(QStringLiteral("x")), -1);
    EXPECT_EQ(lista.ListIndex(), 0);
    EXPECT_EQ(lista.ListCount(), 0);
    for (auto f : std::initializer_list<std::function<void()>>{
             [&] { lista.GetField(QStringLiteral("0")); }, [&] { lista.GetGuid(); },
             [&] { lista.GetLine(); }, [&] { lista.MatchList(); },
             [&] { lista.Change(QStringLiteral("0"), QStringLiteral("x")); },
             [&] { lista.setText(QStringLiteral("k"), QStringLiteral("Caption")); }})
        EXPECT_EQ(numeroErro(f), Erros::NaoPermitidoFechado);
}

TEST_F(Lista, Search)
{
    const RowSet r = usuarios();
    // An empty display column makes binding take the first field, ID.
    lista.setShowColumn(QString());
    lista.setDataSource(&r);
    EXPECT_EQ(lista.ShowColumn(), QStringLiteral("ID")); // the first field
    lista.setShowColumn(QStringLiteral("Nome"));
    struct Caso
    {
        QString valor, coluna;
        int posicao;
    };
    // Search returns the 1-based row of the first whole match ignoring case, or 0 when there is
    // none, so the prefix "Bruno D" gives 0. An empty column argument searches the display column.
    const Caso casos[] = {
        {QStringLiteral("Carla"), QString(), 3},
        {QStringLiteral("carla"), QString(), 3},
        {QStringLiteral("Bruno D'Ávila"), QString(), 2},
        {QStringLiteral("Bruno D"), QString(), 0},
        {QStringLiteral("20"), QStringLiteral("ID"), 2},
        {QString(), QStringLiteral("ID"), 0},
        {QStringLiteral("99"), QStringLiteral("tbl.ID"), -2}, // no such column
    };
    for (const Caso& c : casos) {
        // -2 is kept when Search throws, which is how the case with an unknown column is
        // recognized.
        int posicao = -2;
        numeroErro([&] { posicao = lista.Search(c.valor, c.coluna); });
        EXPECT_EQ(posicao, c.posicao) << c.valor.toStdString();
    }
    // Binding puts the list on row 1, and the searches above did not move it.
    EXPECT_EQ(lista.ListIndex(), 1) << "Search without pMove does not move";
    // Moving to the found row raises Click directly, neither deferred nor preceded by BeforeClick,
    // and lastRow stays 0.
    EXPECT_EQ(lista.Search(QStringLiteral("Carla"), QString(), true, true), 3);
    EXPECT_EQ(lista.Text(), QStringLiteral("Carla"));
    // No key column is set yet, so GetGuid throws ItemNaoEncontrado.
    EXPECT_EQ(numeroErro([&] { lista.GetGuid(); }), Erros::ItemNaoEncontrado); // no key column
    lista.setGuidColumn(QStringLiteral("ID"));
    EXPECT_EQ(lista.GetGuid(), QStringLiteral("30"));
    EXPECT_EQ(eventos, QStringList{QStringLiteral("Click")});
    EXPECT_EQ(lista.lastRow(), 0);
}

TEST_F(Lista, DataSourceCopiaELivreOsDoAnfitriao)
{
    RowSet r = usuarios();
    // The host's set stands on row 3, yet the list starts from row 1 of its own copy.
    r.setAbsolutePosition(3);
    lista.setGuidColumn(QStringLiteral("ID"));
    lista.setShowColumn(QStringLiteral("Nome"));
    lista.setDataSource(&r);
    EXPECT_EQ(lista.ListIndex(), 1);
    lista.setListIndex(2);
    EXPECT_EQ(lista.GetGuid(), QStringLiteral("20"));
    // Change edits only the list's copy: the host keeps its position 3, and its row 2 keeps the
    // old name.
    lista.Change(QStringLiteral("Nome"), QStringLiteral("Bruno"));
    EXPECT_EQ(lista.GetLine(), (QStringList{QStringLiteral("20"), QStringLiteral("Bruno")}));
    EXPECT_EQ(r.AbsolutePosition(), 3);
    r.setAbsolutePosition(2);
    EXPECT_EQ(r.Value("Nome").toString(), QStringLiteral("Bruno D'Ávila"));

    // Neither a closed set nor nullptr replaces the bound rows; all three remain.
    const RowSet fechado;
    lista.setDataSource(&fechado);
    lista.setDataSource(nullptr);
    EXPECT_EQ(lista.ListCount(), 3);
    EXPECT_TRUE(lista.MatchList());
    // "um" does not read as an integer in the ID column, so the lookup throws before any temporary
    // row is added.
    EXPECT_EQ(numeroErro([&] { lista.setText(QStringLiteral("um"), QString()); }),
              Erros::ArgumentosInvalidos)
        << "a key the numeric key column cannot read";
    EXPECT_EQ(lista.ListCount(), 3);
}

TEST_F(Lista, LinhaTemporariaDoSetText)
{
    const RowSet r = usuarios();
    lista.setGuidColumn(QStringLiteral("ID"));
    lista.setShowColumn(QStringLiteral("Nome"));
    lista.setDataSource(&r);

    // A key already in the list moves the list to that row and ignores the caption.
    lista.setText(QStringLiteral("20"), QStringLiteral("ignorado"));
    EXPECT_EQ(lista.ListCount(), 3) << "a key in the list adds nothing";
    EXPECT_EQ(lista.Text(), QStringLiteral("Bruno D'Ávila"));
    EXPECT_EQ(lista.tempKey(), QString());

    // An unknown key appends one row holding the key and caption, selects it, and records the key
    // in tempKey.
    lista.setText(QStringLiteral("40"), QStringLiteral("Dora"));
    EXPECT_EQ(lista.ListCount(), 4);
    EXPECT_EQ(lista.Text(), QStringLiteral("Dora"));
    EXPECT_EQ(lista.ListIndex(), 4);
    EXPECT_EQ(lista.GetGuid(), QStringLiteral("40"));
    EXPECT_EQ(lista.tempKey(), QStringLiteral("40"));

    // The key already in tempKey is a no-op, so the caption is not changed.
    lista.setText(QStringLiteral("40"), QStringLiteral("Outra")); // same key: nothing happens
    EXPECT_EQ(lista.Text(), QStringLiteral("Dora"));

    // A second unknown key replaces the temporary row: the count stays 4 and key 40 can no longer
    // be found.
    lista.setText(QStringLiteral("50"), QStringLiteral("Eva"));
    EXPECT_EQ(lista.ListCount(), 4) << "only one temporary row at a time";
    EXPECT_EQ(lista.Search(QStringLiteral("40"), QStringLiteral("ID")), 0);
    EXPECT_EQ(lista.GetGuid(), QStringLiteral("50"));

    // Choosing a real key removes the temporary row and clears tempKey.
    lista.setText(QStringLiteral("10"), QString());
    EXPECT_EQ(lista.ListCount(), 3);
    EXPECT_EQ(lista.Text(), QStringLiteral("Ana"));
    EXPECT_EQ(lista.tempKey(), QString());

    lista.setText(QStringLiteral("60"), QStringLiteral("Fábio"));
    // Limpa removes the temporary row and clears the text.
    lista.Limpa();
    EXPECT_EQ(lista.ListCount(), 3);
    EXPECT_EQ(lista.Text(), QString());
    EXPECT_EQ(lista.tempKey(), QString());
}

TEST_F(Lista, ClearEsqueceALinhaTemporaria)
{
    const RowSet r = usuarios();
    lista.setGuidColumn(QStringLiteral("ID"));
    lista.setShowColumn(QStringLiteral("Nome"));
    lista.setDataSource(&r);
    lista.setText(QStringLiteral("40"), QStringLiteral("Dora"));
    // Clear forgets the temporary key, so after rebinding a new key adds a fresh row that Limpa
    // can remove again.
    lista.Clear();
    EXPECT_EQ(lista.tempKey(), QString());
    lista.setDataSource(&r);
    lista.setText(QStringLiteral("50"), QStringLiteral("Eva"));
    EXPECT_EQ(lista.ListCount(), 4);
    EXPECT_EQ(lista.Text(), QStringLiteral("Eva"));
    lista.Limpa();
    EXPECT_EQ(lista.ListCount(), 3);
}

TEST_F(Lista, EscolhaDeLinhasComOMesmoTextoSegueOItem)
{
    // Two connections of the same name must open the one chosen.
    lista.AddItem({QStringLiteral("Servidor"), QStringLiteral("Data Source=a.ozw")});
    lista.AddItem({QStringLiteral("Servidor"), QStringLiteral("Data Source=b.ozw")});
    // Item 1 counts from 0, so the list lands on row 2 and records it in lastRow. The item is
    // followed rather than the text, since both rows read "Servidor".
    elemento.escolher(lista, 1);
    EXPECT_EQ(lista.ListIndex(), 2);
    EXPECT_EQ(lista.lastRow(), 2);
    EXPECT_EQ(lista.GetField(QStringLiteral("1")), QStringLiteral("Data Source=b.ozw"));
    EXPECT_EQ(lista.GetField(QStringLiteral("0")), QStringLiteral("Servidor"));
    EXPECT_EQ(lista.ListIndex(), 2);
    elemento.escolher(lista, 0);
    EXPECT_EQ(lista.GetField(QStringLiteral("1")), QStringLiteral("Data Source=a.ozw"));
}

TEST_F(Lista, BeforeClickCanceladoNaPrimeiraEscolhaEsvaziaOTexto)
{
    tipos();
    // Any nonzero value cancels.
    cancelar = -1;
    elemento.escolher(lista, 2);
    // No choice was accepted before, so BeforeClick reports lastRow 0; cancelling empties the text
    // rather than going back to a row.
    EXPECT_EQ(eventos, QStringList{QStringLiteral("BeforeClick(0)")});
    EXPECT_EQ(lista.Text(), QString());
    EXPECT_EQ(lista.ListIndex(), 1);
    EXPECT_EQ(lista.lastRow(), 0);
    EXPECT_FALSE(lista.ocupado());
}

TEST_F(Lista, BeforeClickCanceladoDepoisVoltaALinhaAnterior)
{
    tipos();
    // An accepted choice raises BeforeClick and then asks for Click to be raised later, through
    // aoAgendarClick.
    elemento.escolher(lista, 1);
    EXPECT_EQ(eventos,
              (QStringList{QStringLiteral("BeforeClick(0)"), QStringLiteral("Click adiado")}));
    eventos.clear();
    cancelar = 1;
    // BeforeClick gets the previously accepted row, 2, and cancelling brings the list back to it.
    elemento.escolher(lista, 2);
    EXPECT_EQ(eventos, QStringList{QStringLiteral("BeforeClick(2)")});
    EXPECT_EQ(lista.Text(), QStringLiteral("Musical"));
    EXPECT_EQ(lista.ListIndex(), 2);
    EXPECT_EQ(lista.GetField(QStringLiteral("1")), QStringLiteral("1"));
}

TEST_F(Lista, EscolhaSemBeforeClickOuSemClick)
{
    tipos();
    // With BeforeClick off, only the deferred Click is raised.
    lista.setRaiseBeforeClick(false);
    elemento.escolher(lista, 2);
    EXPECT_EQ(eventos, QStringList{QStringLiteral("Click adiado")});
    eventos.clear();
    lista.setRaiseBeforeClick(true);
    // With Click off, BeforeClick still reports the last row, 3; item 0 then becomes row 1 and
    // lastRow 1.
    lista.setRaiseClick(false);
    elemento.escolher(lista, 0);
    EXPECT_EQ(eventos, QStringList{QStringLiteral("BeforeClick(3)")});
    EXPECT_EQ(lista.ListIndex(), 1);
    EXPECT_EQ(lista.lastRow(), 1);
}

TEST_F(Lista, EscolhaNumaListaSemLinhasNaoFazNada)
{
    // The list gets a single C0 column and is bound to a set with no rows, so the choice of item
    // -1 has nothing to select.
    lista.AddColumn(0);
    const RowSet vazio({{"C0", RowSet::Tipo::Texto}});
    lista.setDataSource(&vazio);
    lista.escolha(-1, QStringLiteral("x"));
    EXPECT_TRUE(eventos.isEmpty());
    EXPECT_FALSE(lista.ocupado());
}

TEST_F(Lista, DigitarAntesDaPrimeiraEscolhaContaComoEscolha)
{
    tipos();
    // Sets the element's state directly, as typing would, without going through mostrar.
    elemento.m_texto = QStringLiteral("musical");
    elemento.m_linha = elemento.casar(elemento.m_texto);
    // "musical" matches "Musical" ignoring case; until a first choice is accepted, typed text goes
    // through BeforeClick and the deferred Click like a pick, landing on row 2.
    lista.textoDigitado();
    EXPECT_EQ(eventos,
              (QStringList{QStringLiteral("BeforeClick(0)"), QStringLiteral("Click adiado")}));
    EXPECT_EQ(lista.ListIndex(), 2);
    eventos.clear();
    lista.textoDigitado(); // after a choice typing is only a change
    EXPECT_TRUE(eventos.isEmpty());
}

TEST_F(Lista, DuranteOBeforeClickOTextoEOAnterior)
{
    tipos();
    QStringList vistos;
    // Reads the text the list reports while BeforeClick runs.
    lista.aoBeforeClick = [&](int, short*) { vistos << lista.Text(); };
    elemento.escolher(lista, 0);
    elemento.escolher(lista, 2);
    // Inside BeforeClick the list still reports the text from before the choice: empty at first,
    // then "Digitação".
    EXPECT_EQ(vistos, (QStringList{QString(), QStringLiteral("Digitação")}));
    EXPECT_EQ(lista.Text(), QStringLiteral("Todos"));
    EXPECT_EQ(elemento.mudancas, 2) << "one change of the text per accepted choice";
}
