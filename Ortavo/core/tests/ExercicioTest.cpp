/*
 * Tests the exercise record, its song subclass and the exercise collection. The enumerated
 * properties type, module and finger position are read as text and written by text, number or
 * index; an out-of-range value raises an error and keeps the old index. Database tests on
 * BancoRegistros cover insert, load, update, delete, load by condition, search, history rows and
 * rollback on failure. The helpers fill every field with a distinct non-default value and compare
 * field by field, so a save or load that drops a field shows up as a failure.
 */
#include "BancoRegistros.h"

#include <Ortavo/core/Exercicio.h>
#include <Ortavo/core/Exercicios.h>
#include <Ortavo/core/Musica.h>

#include <Utilvar/DialogosRoteiro.h>
#include <Conexil/ErrosConexil.h>

using namespace Ortavo;

namespace {

// The action must throw ErroCom with exactly this number, source and description. Returning
// normally is a failure, and other exception types propagate.
void esperaErro(const std::function<void()>& acao, std::int32_t numero, const QString& origem,
                const QString& descricao)
{
    try {
        acao();
        ADD_FAILURE() << "nenhum erro";
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, numero);
        EXPECT_EQ(e.origem, origem);
        EXPECT_EQ(e.descricao, descricao);
    }
}

// Every value differs from a new record's default and includes accents and an apostrophe, so a
// column missed by save or load is noticed.
void preencher(Exercicio& e)
{
    e.Descricao = QStringLiteral("Frases com acentos");
    e.Texto = QStringLiteral("Água mole em pedra dura; tanto bate até que fura.");
    e.QdeErros = 7;
    e.TempoMax = 4;
    e.Pontos = 12.5f;
    e.Criador = QStringLiteral("Equipe d'Ortavo");
    e.Bloqueado = true;
    e.Site = QStringLiteral("exemplo.com.br");
    e.setModuloIDX(e_Avancado);
    e.setTipoIDX(e_Digitacao);
    e.setPosicaoDedoIDX(e_Zxcvb);
}

// ID is compared too, so this only fits a reload of the same row or a copy.
void esperaIguais(const Exercicio& a, const Exercicio& b)
{
    EXPECT_EQ(a.ID, b.ID);
    EXPECT_EQ(a.Descricao, b.Descricao);
    EXPECT_EQ(a.Texto, b.Texto);
    EXPECT_EQ(a.QdeErros, b.QdeErros);
    EXPECT_EQ(a.TempoMax, b.TempoMax);
    EXPECT_EQ(a.Pontos, b.Pontos);
    EXPECT_EQ(a.Criador, b.Criador);
    EXPECT_EQ(a.Bloqueado, b.Bloqueado);
    EXPECT_EQ(a.Site, b.Site);
    EXPECT_EQ(a.ModuloIDX(), b.ModuloIDX());
    EXPECT_EQ(a.TipoIDX(), b.TipoIDX());
    EXPECT_EQ(a.PosicaoDedoIDX(), b.PosicaoDedoIDX());
}

} // namespace

TEST(ExercicioEnumeracoes, NovoRegistroComecaNoPrimeiroItemDeCadaLista)
{
    Exercicio e;
    EXPECT_EQ(e.PosicaoDedo(), QStringLiteral("Indefinido"));
    EXPECT_EQ(e.Tipo(), QStringLiteral("Digitação"));
    EXPECT_EQ(e.Modulo(), QStringLiteral("Iniciante"));
    EXPECT_EQ(e.RetornaNomeTabela(), QStringLiteral("tblExercicios"));
}

TEST(ExercicioEnumeracoes, EscritaPorTextoOuIndice)
{
    // Text matches ignoring case, accented capitals included. Numeric text is taken as an index:
    // "1,5" and "2,5" both give 2, with halves rounding to even.
    enum Prop { Tipo, Modulo, Posicao };
    const struct
    {
        Prop prop;
        QString texto;
        int indice;
        QString lido;
    } casos[] = {
        {Tipo, QStringLiteral("musical"), 1, QStringLiteral("Musical")},
        {Tipo, QStringLiteral("MUSICAL"), 1, QStringLiteral("Musical")},
        {Tipo, QStringLiteral("1"), 1, QStringLiteral("Musical")},
        {Tipo, QStringLiteral(""), 0, QStringLiteral("Digitação")},
        {Tipo, QStringLiteral("DIGITAÇÃO"), 0, QStringLiteral("Digitação")},
        {Tipo, QStringLiteral("todos"), 2, QStringLiteral("Todos")},
        {Modulo, QStringLiteral("intermediário"), 1, QStringLiteral("Intermediário")},
        {Modulo, QStringLiteral("1,5"), 2, QStringLiteral("Avançado")}, // halves to even
        {Modulo, QStringLiteral("2,5"), 2, QStringLiteral("Avançado")},
        {Modulo, QStringLiteral("3"), 3, QStringLiteral("Numérico")},
        {Posicao, QStringLiteral("qwerty"), 3, QStringLiteral("Qwerty")},
        {Posicao, QStringLiteral("numérico topo"), 2, QStringLiteral("Numérico Topo")},
        {Posicao, QStringLiteral("5"), 5, QStringLiteral("Zxcvb")},
    };
    for (const auto& c : casos) {
        Exercicio e;
        e.setModuloIDX(1); // a non-zero start shows that an empty text really selects 0
        e.setTipoIDX(2);
        switch (c.prop) {
        case Tipo:
            e.setTipo(c.texto);
            EXPECT_EQ(e.TipoIDX(), c.indice) << c.texto.toStdString();
            EXPECT_EQ(e.Tipo(), c.lido);
            break;
        case Modulo:
            e.setModulo(c.texto);
            EXPECT_EQ(e.ModuloIDX(), c.indice) << c.texto.toStdString();
            EXPECT_EQ(e.Modulo(), c.lido);
            break;
        case Posicao:
            e.setPosicaoDedo(c.texto);
            EXPECT_EQ(e.PosicaoDedoIDX(), c.indice) << c.texto.toStdString();
            EXPECT_EQ(e.PosicaoDedo(), c.lido);
            break;
        }
    }
}

TEST(ExercicioEnumeracoes, ValorForaDaListaLevantaErroEMantemOIndice)
{
    const QString invalido = QStringLiteral("Valor Inválido");
    const QString naoValido = QStringLiteral("Valor não é válido");
    const struct
    {
        std::function<void(Exercicio&)> escrever;
        QString origem;
        QString descricao;
    } casos[] = {
        {[](Exercicio& e) { e.setTipoIDX(3); }, QStringLiteral("Tipo"), invalido},
        {[](Exercicio& e) { e.setTipoIDX(-1); }, QStringLiteral("Tipo"), invalido},
        {[](Exercicio& e) { e.setTipo(QStringLiteral("piano")); }, QStringLiteral("Tipo"),
         invalido},
        {[](Exercicio& e) { e.setTipo(QStringLiteral("7")); }, QStringLiteral("Tipo"), invalido},
        {[](Exercicio& e) { e.setModuloIDX(4); }, QStringLiteral("Modulo"), invalido},
        {[](Exercicio& e) { e.setModulo(QStringLiteral("Expert")); }, QStringLiteral("Modulo"),
         invalido},
        {[](Exercicio& e) { e.setModulo(QStringLiteral("1e12")); }, QStringLiteral("Modulo"),
         invalido},
        {[](Exercicio& e) { e.setPosicaoDedoIDX(-1); }, QStringLiteral("PosicaoDedo"), naoValido},
        {[](Exercicio& e) { e.setPosicaoDedoIDX(6); }, QStringLiteral("PosicaoDedo"), naoValido},
        {[](Exercicio& e) { e.setPosicaoDedo(QStringLiteral("Dvorak")); },
         QStringLiteral("PosicaoDedo"), naoValido},
    };
    // The start indexes 1, 2 and 3 are not the defaults, so the checks show a refused write keeps
    // them rather than resetting to 0. The cases show type accepts 0 to 2, module 0 to 3 and
    // finger position 0 to 5.
    for (const auto& c : casos) {
        Exercicio e;
        e.setTipoIDX(1);
        e.setModuloIDX(2);
        e.setPosicaoDedoIDX(3);
        esperaErro([&] { c.escrever(e); }, Com::vbObjectError, c.origem, c.descricao);
        EXPECT_EQ(e.TipoIDX(), 1);
        EXPECT_EQ(e.ModuloIDX(), 2);
        EXPECT_EQ(e.PosicaoDedoIDX(), 3);
    }
}

TEST(ExercicioEnumeracoes, NomesDosCampos)
{
    // The twelve column names in stored order. Indexes 12 and -1 give an empty string.
    const QStringList esperados = {"ID",        "Descricao", "Modulo", "Exercicio",
                                   "QdeErros",  "TempoMax",  "Pontos", "Criador",
                                   "Bloqueado", "Site",      "Tipo",   "PosicaoDedo"};
    for (int i = 0; i < esperados.size(); ++i)
        EXPECT_EQ(Exercicio::fNomeCampo(i), esperados[i]);
    EXPECT_EQ(Exercicio::fNomeCampo(12), QString());
    EXPECT_EQ(Exercicio::fNomeCampo(-1), QString());
}

using ExercicioBanco = BancoRegistros;

TEST_F(ExercicioBanco, InsereCarregaAlteraEApaga)
{
    // One row already exists, so an ID of 2 shows the key comes from the database.
    inserirExercicio(QStringLiteral("um antes"), 0);
    Exercicio novo;
    preencher(novo);
    ASSERT_TRUE(novo.fGravar(true));
    EXPECT_EQ(novo.ID, valor("SELECT MAX(ID) FROM tblExercicios").toInt());
    EXPECT_EQ(novo.ID, 2);
    // After the save the connection is back at transaction level 0, with nothing left open.
    EXPECT_EQ(cnn().NivelTransacao(), 0);
    // numbers are stored as numbers, never as pt-BR text
    EXPECT_EQ(
        valor("SELECT typeof(Pontos) || ':' || Pontos FROM tblExercicios WHERE ID = 2").toString(),
        QStringLiteral("real:12.5"));

    Exercicio lido;
    ASSERT_TRUE(lido.fCarregar(novo.ID));
    esperaIguais(lido, novo);

    lido.Descricao = QStringLiteral("Alterado");
    lido.setTipo(QStringLiteral("Musical"));
    lido.Pontos = 3.25f;
    lido.Bloqueado = false;
    // fGravar(false) updates the row whose ID the record holds; the reload then proves every
    // change was written.
    ASSERT_TRUE(lido.fGravar(false));
    Exercicio relido;
    ASSERT_TRUE(relido.fCarregar(novo.ID));
    esperaIguais(relido, lido);
    EXPECT_EQ(contar("tblExercicios"), 2);

    ASSERT_TRUE(relido.fDelete(novo.ID));
    EXPECT_EQ(contar("tblExercicios"), 1);
    // Loading a deleted ID returns false.
    EXPECT_FALSE(relido.fCarregar(novo.ID));
}

TEST_F(ExercicioBanco, AlteracaoDeRegistroInexistenteFalhaSemGravarNada)
{
    inserirExercicio(QStringLiteral("existente"), 0);
    const QStringList antes = linhas("tblExercicios");
    Exercicio e;
    preencher(e);
    // No row has ID 99, so the update raises and the snapshot shows the table is unchanged.
    e.ID = 99;
    esperaErro(
        [&] { e.fGravar(false); }, Com::vbObjectError, QStringLiteral("Exercicio - fGravar"),
        QStringLiteral("O registro não foi encontrado no banco de dados; nada foi gravado."));
    EXPECT_EQ(linhas("tblExercicios"), antes);
    EXPECT_EQ(cnn().NivelTransacao(), 0);
}

TEST_F(ExercicioBanco, ErroNaGravacaoDesfazTudoEChegaIgual)
{
    // The trigger aborts every insert, so the save fails inside its transaction. The connection's
    // Sql error reaches the caller, no row is kept and the transaction level returns to 0.
    cnn().fExecuta("CREATE TRIGGER falha AFTER INSERT ON tblExercicios "
                   "BEGIN SELECT RAISE(ABORT, 'falha simulada'); END");
    Exercicio e;
    preencher(e);
    try {
        e.fGravar(true);
        FAIL() << "nenhum erro";
    } catch (const Com::ErroCom& erro) {
        EXPECT_EQ(erro.numero, Conexil::Erros::Sql);
        EXPECT_EQ(erro.origem, QStringLiteral("ConexaoBD"));
        EXPECT_TRUE(erro.descricao.contains(QStringLiteral("falha simulada")));
    }
    EXPECT_EQ(contar("tblExercicios"), 0);
    EXPECT_EQ(cnn().NivelTransacao(), 0);
}

TEST_F(ExercicioBanco, CarregarInexistenteLimpaOCarregar2NaoAcha)
{
    const int id = inserirExercicio(QStringLiteral("Sala"), 1, 3);
    Exercicio e;
    preencher(e);
    e.ID = 42;
    // A failed fCarregar resets the whole record to a new one's values, including ID 0 and the
    // first type.
    EXPECT_FALSE(e.fCarregar(999));
    EXPECT_EQ(e.ID, 0);
    EXPECT_EQ(e.Descricao, QString());
    EXPECT_EQ(e.Tipo(), QStringLiteral("Digitação"));

    preencher(e);
    e.ID = 42;
    // A failed fCarregar2, by contrast, keeps every value the record held.
    EXPECT_FALSE(e.fCarregar2(QStringLiteral("Descricao = ?"), {QStringLiteral("nenhum")}));
    EXPECT_EQ(e.ID, 42);
    EXPECT_EQ(e.Descricao, QStringLiteral("Frases com acentos"));

    // fCarregar2 overwrites only what the row holds and keeps no stale value
    ASSERT_TRUE(
        e.fCarregar2(QStringLiteral("Descricao = ? AND Tipo = ?"), {QStringLiteral("Sala"), 1}));
    // inserirExercicio stores PosicaoDedo 4 and the call passed module 3, so the record reads
    // Asdfg and Numérico.
    EXPECT_EQ(e.ID, id);
    EXPECT_EQ(e.Tipo(), QStringLiteral("Musical"));
    EXPECT_EQ(e.Modulo(), QStringLiteral("Numérico"));
    EXPECT_EQ(e.PosicaoDedo(), QStringLiteral("Asdfg"));
}

TEST_F(ExercicioBanco, Carregar2TomaOPrimeiroPorIDEValoresComAspas)
{
    inserirExercicio(QStringLiteral("d'água"), 0);
    // Two rows share a description full of quotes. The bound value matches it literally, and the
    // lower ID is chosen.
    const int segundo = inserirExercicio(QStringLiteral("x' OR '1'='1"), 1);
    inserirExercicio(QStringLiteral("x' OR '1'='1"), 0);
    Exercicio e;
    ASSERT_TRUE(e.fCarregar2(QStringLiteral("Descricao = ?"), {QStringLiteral("x' OR '1'='1")}));
    EXPECT_EQ(e.ID, segundo);
    ASSERT_TRUE(e.fCarregar2(QStringLiteral("Descricao = ?"), {QStringLiteral("d'água")}));
    EXPECT_EQ(e.ID, 1);
}

TEST_F(ExercicioBanco, ColunaAMaisOuNumeroVazioFazemACargaFalhar)
{
    const int id = inserirExercicio(QStringLiteral("a"), 0);
    // This row has NULL in its text columns and defaults in the rest.
    cnn().fExecuta(QStringLiteral("INSERT INTO tblExercicios (ID, Descricao, QdeErros, Tipo, "
                                  "Site) VALUES (50, NULL, 2, 1, NULL)"));
    Exercicio e;
    // empty text columns load as empty texts
    ASSERT_TRUE(e.fCarregar(50));
    EXPECT_EQ(e.Descricao, QString());
    EXPECT_EQ(e.Site, QString());

    // a Null in a numeric column is a conversion error
    cnn().fExecuta(QStringLiteral("CREATE TABLE t AS SELECT * FROM tblExercicios"));
    cnn().fExecuta(QStringLiteral("DROP TABLE tblExercicios"));
    cnn().fExecuta(QStringLiteral("CREATE TABLE tblExercicios AS SELECT * FROM t"));
    cnn().fExecuta(QStringLiteral("UPDATE tblExercicios SET QdeErros = NULL WHERE ID = 50"));
    try {
        e.fCarregar(50);
        ADD_FAILURE() << "nenhum erro";
    } catch (const Com::ErroCom& erro) {
        EXPECT_EQ(erro.numero, Com::Erros::TiposIncompativeis);
    }

    // An extra column that names no property makes loading raise 438 from Exercicio.
    cnn().fExecuta(QStringLiteral("ALTER TABLE tblExercicios ADD COLUMN Dificuldade INTEGER"));
    try {
        e.fCarregar(id);
        ADD_FAILURE() << "nenhum erro";
    } catch (const Com::ErroCom& erro) {
        EXPECT_EQ(erro.numero, 438);
        EXPECT_EQ(erro.origem, QStringLiteral("Exercicio"));
        EXPECT_TRUE(erro.descricao.contains(QStringLiteral("Dificuldade")));
    }
}

TEST_F(ExercicioBanco, IndiceGuardadoForaDaListaFazACargaFalhar)
{
    // Type 5 is outside the list, so loading raises the same error a direct write would.
    cnn().fExecuta(
        QStringLiteral("INSERT INTO tblExercicios (ID, Descricao, Tipo) VALUES (7, 'x', 5)"));
    Exercicio e;
    esperaErro([&] { e.fCarregar(7); }, Com::vbObjectError, QStringLiteral("Tipo"),
               QStringLiteral("Valor Inválido"));
}

TEST_F(ExercicioBanco, BloqueadoLeQualquerValorDiferenteDeZeroComoVerdadeiro)
{
    // -1 and 5 both load as true; only 0 loads as false.
    cnn().fExecuta(QStringLiteral("INSERT INTO tblExercicios (ID, Descricao, Bloqueado) VALUES "
                                  "(1, 'a', -1), (2, 'b', 5), (3, 'c', 0)"));
    Exercicio e;
    for (const auto& [id, esperado] : {std::pair{1, true}, {2, true}, {3, false}}) {
        ASSERT_TRUE(e.fCarregar(id));
        EXPECT_EQ(e.Bloqueado, esperado) << id;
    }
}

TEST_F(ExercicioBanco, ContaTodasAsLinhasMasAPesquisaSoAsDeIDPositivo)
{
    cnn().fExecuta(QStringLiteral("INSERT INTO tblExercicios (ID, Descricao, Modulo, Tipo) VALUES "
                                  "(-1, 'negativo', 0, 0), (0, 'zero', 0, 0), "
                                  "(5, 'musica b', 2, 1), (6, 'dig a', 1, 0), "
                                  "(7, 'musica a', 0, 1), (8, 'dig b', 1, 0)"));
    Exercicio e;
    // Count includes the rows with ID -1 and 0, but the search lists only positive IDs, ordered by
    // module first (7 is module 0, 5 is module 2).
    EXPECT_EQ(e.Count(), 6);

    const struct
    {
        int tipo, modulo;
        QStringList ids;
    } casos[] = {
        {2, -1, {"7", "6", "8", "5"}},
        {1, -1, {"7", "5"}},
        {0, -1, {"6", "8"}},
        {2, 1, {"6", "8"}},
        {1, 2, {"5"}},
        {-1, -1, {}}, // only 2 and -1 mean "no filter"
    };
    for (const auto& c : casos) {
        // Each case installs a fresh scripted dialog. Answer 0 picks the first row and -1 cancels
        // when the list is empty; the result is the first column of the chosen row, or empty.
        auto& roteiro = Utilvar::DialogosRoteiro::instalarNovo();
        roteiro.responderPesquisa(c.ids.isEmpty() ? -1 : 0);
        const QString escolhido = e.fProcurar(c.tipo, c.modulo);
        ASSERT_EQ(roteiro.chamadas().size(), 1);
        const Utilvar::ListaPesquisa& lista = roteiro.chamadas()[0].lista;
        EXPECT_EQ(lista.colunas.value(0), QStringLiteral("Número"));
        QStringList ids;
        for (const QStringList& linha : lista.linhas)
            ids << linha.value(0);
        EXPECT_EQ(ids, c.ids) << c.tipo << " " << c.modulo;
        EXPECT_EQ(escolhido, c.ids.value(0));
    }
    // The scripted dialog is uninstalled so later tests do not get its answers.
    Utilvar::Dialogos::instalar(nullptr);
}

TEST_F(ExercicioBanco, HistoricoGravaUmaLinhaComOsValoresDados)
{
    const int id = inserirExercicio(QStringLiteral("a"), 0);
    Exercicio e;
    ASSERT_TRUE(e.fCarregar(id));
    // The call passes user, errors, time as text, points and approval. The stored row shows the
    // text "5" kept as the number 5 and true as 1.
    e.fGravaHistorico(3, 2, QStringLiteral("5"), 8, true);
    e.fGravaHistorico(3, 9, QStringLiteral("7"), 0, false);
    EXPECT_EQ(linhas("tblHistoricoExercicio").size(), 2);
    Conexil::Registros r =
        cnn().fExecuta("SELECT ID_Usuario, ID_Exercicio, Erros, Tempo, Pontos, Aprovado FROM "
                       "tblHistoricoExercicio ORDER BY ID");
    EXPECT_EQ(r.valoresLinha(), (QVariantList{3, id, 2, 5, 8.0, 1}));
    r.MoveNext();
    EXPECT_EQ(r.valoresLinha(), (QVariantList{3, id, 9, 7, 0.0, 0}));
}

TEST_F(ExercicioBanco, ApagarDeixaVinculosEHistorico)
{
    const int id = inserirExercicio(QStringLiteral("a"), 0);
    cnn().fExecuta("INSERT INTO tblUsuarioExercicio (ID_Usuario, ID_Exercicio) VALUES (1, ?)",
                   {id});
    Exercicio e;
    ASSERT_TRUE(e.fCarregar(id));
    e.fGravaHistorico(1, 0, QStringLiteral("1"), 4, true);
    // Deleting removes only the exercise row; its link row and history row stay.
    ASSERT_TRUE(e.fDelete(id));
    EXPECT_EQ(contar("tblExercicios"), 0);
    EXPECT_EQ(contar("tblUsuarioExercicio"), 1);
    EXPECT_EQ(contar("tblHistoricoExercicio"), 1);
}

TEST(ExercicioCopia, CopiaTemOsMesmosValoresESeparados)
{
    Exercicio e;
    preencher(e);
    e.ID = 12;
    // The copy is a separate object, so changing it leaves the original's description and type
    // index alone.
    const auto copia = e.fCopy();
    esperaIguais(*copia, e);
    copia->Descricao = QStringLiteral("outra");
    copia->setTipoIDX(1);
    EXPECT_EQ(e.Descricao, QStringLiteral("Frases com acentos"));
    EXPECT_EQ(e.TipoIDX(), 0);
}

TEST(MusicaRegistro, ComecaMusicalECopiaEhUmExercicioComum)
{
    Musica m;
    EXPECT_EQ(m.Tipo(), QStringLiteral("Musical"));
    EXPECT_EQ(m.TipoIDX(), 1);
    EXPECT_EQ(m.Modulo(), QStringLiteral("Iniciante"));
    m.Descricao = QStringLiteral("Ode");
    const std::unique_ptr<Exercicio> copia = m.fCopy();
    // The copy of a song is a plain Exercicio that still carries the Musical type.
    EXPECT_EQ(qobject_cast<Musica*>(copia.get()), nullptr);
    EXPECT_EQ(copia->Tipo(), QStringLiteral("Musical"));
    EXPECT_EQ(copia->Descricao, QStringLiteral("Ode"));
    // fClear returns the type to index 0, not to the song's starting 1.
    m.fClear();
    EXPECT_EQ(m.TipoIDX(), 0);
}

TEST_F(ExercicioBanco, MusicaGravadaViraLinhaDeTipoUm)
{
    Musica m;
    m.Descricao = QStringLiteral("Brilha, brilha");
    m.Criador = QStringLiteral("Tradicional");
    m.Texto = QStringLiteral("AAGGHHG");
    ASSERT_TRUE(m.fGravar(true));
    EXPECT_EQ(valor("SELECT Tipo FROM tblExercicios WHERE ID = ?", {m.ID}).toInt(), 1);

    // After fClear the type is 0, so this second save stores Tipo 0.
    m.fClear();
    m.Descricao = QStringLiteral("sem tipo");
    ASSERT_TRUE(m.fGravar(true));
    EXPECT_EQ(valor("SELECT Tipo FROM tblExercicios WHERE ID = ?", {m.ID}).toInt(), 0);

    Exercicio& comoExercicio = m; // callers hold songs through the exercise interface
    // ID 1 is the song saved first. Loading it through the base reference fills the song's text
    // and restores Musical.
    ASSERT_TRUE(comoExercicio.fCarregar(1));
    EXPECT_EQ(m.Texto, QStringLiteral("AAGGHHG"));
    EXPECT_EQ(m.Tipo(), QStringLiteral("Musical"));
}

TEST(ExerciciosColecao, GuardaCopiasEmOrdem)
{
    Exercicios lista;
    Exercicio e;
    e.Descricao = QStringLiteral("primeiro");
    // Add stores a copy and returns a reference to it, so later changes to e do not reach the
    // list.
    Exercicio& guardado = lista.Add(e);
    EXPECT_NE(&guardado, &e);
    e.Descricao = QStringLiteral("segundo");
    lista.Add(e);
    e.Descricao = QStringLiteral("mudado depois");
    ASSERT_EQ(lista.Count(), 2);
    // Items are numbered from 1.
    EXPECT_EQ(lista.Item(1).Descricao, QStringLiteral("primeiro"));
    EXPECT_EQ(lista.Item(2).Descricao, QStringLiteral("segundo"));

    // The collection's copy holds its own copies of the items, so editing it leaves the original
    // list alone.
    const auto copia = lista.fCopy();
    copia->Item(1).Descricao = QStringLiteral("na copia");
    EXPECT_EQ(lista.Item(1).Descricao, QStringLiteral("primeiro"));
    EXPECT_EQ(copia->Item(2).Descricao, QStringLiteral("segundo"));

    // Removing item 1 moves the second item to position 1.
    lista.Remove(1);
    ASSERT_EQ(lista.Count(), 1);
    EXPECT_EQ(lista.Item(1).Descricao, QStringLiteral("segundo"));
    lista.Clear();
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_EQ(copia->Count(), 2);
}
