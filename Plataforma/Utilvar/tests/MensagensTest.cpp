/*
 * Tests the message helpers with a scripted DialogosRoteiro installed for each test. Every message
 * box is recorded with its title, text, icon and buttons, and is answered from a queue instead of
 * being shown. fConfirmaExclusao is true only for a Sim answer. fTrataErro builds a multi-line
 * report from an error or caught exception, shows it as an error box unless told to stay quiet,
 * and writes it as one line on standard error. fMostraSobre runs a given about box modally.
 */
#include <Utilvar/DialogosRoteiro.h>
#include <Utilvar/UtilMensagens.h>

#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Utilvar;

namespace {
class Mensagens : public ::testing::Test
{
protected:
    void SetUp() override { roteiro = &DialogosRoteiro::instalarNovo(); }
    void TearDown() override { Dialogos::instalar(nullptr); }
    DialogosRoteiro* roteiro = nullptr;
};
} // namespace

TEST_F(Mensagens, ConfirmaExclusaoIsTrueOnlyForYes)
{
    roteiro->responderMensagem(Resposta::Sim);
    roteiro->responderMensagem(Resposta::Nao);
    roteiro->responderMensagem(Resposta::Sim);
    // Answers are used in the order queued: Sim, Nao, Sim.
    EXPECT_TRUE(fConfirmaExclusao());
    EXPECT_FALSE(fConfirmaExclusao(""));
    EXPECT_TRUE(fConfirmaExclusao("Excluir o exercício 12?"));
    ASSERT_EQ(roteiro->chamadas().size(), 3);
    const auto& c = roteiro->chamadas()[0];
    EXPECT_EQ(c.botoes, Botoes::SimNao);
    EXPECT_EQ(c.icone, Icone::Pergunta);
    EXPECT_FALSE(c.texto.isEmpty());
    EXPECT_EQ(roteiro->chamadas()[2].texto, "Excluir o exercício 12?");
}

TEST_F(Mensagens, TrataErroShowsEveryPartTitledErroAndWritesStandardError)
{
    roteiro->responderMensagem(Resposta::Ok);
    // The expected Número is vbObjectError + 1 printed as a signed decimal.
    const Com::ErroCom erro(Com::vbObjectError + 1, "Exercicio", "Valor Inválido");
    testing::internal::CaptureStderr();
    fTrataErro(erro, "frmExercícios", "ToolBar_Gravar", "Não foi possível gravar o excercício");
    const std::string saida = testing::internal::GetCapturedStderr();

    ASSERT_EQ(roteiro->chamadas().size(), 1);
    const auto& c = roteiro->chamadas()[0];
    EXPECT_EQ(c.titulo, "Erro!");
    EXPECT_EQ(c.icone, Icone::Critico);
    EXPECT_EQ(c.botoes, Botoes::Ok);
    // The caller's message comes first, then a blank line, then Descrição, Número, Origem, Objeto
    // and Procedimento, one per line.
    EXPECT_EQ(c.texto, "Não foi possível gravar o excercício\n"
                       "\n"
                       "Descrição: Valor Inválido\n"
                       "Número: -2147221503\n"
                       "Origem: Exercicio\n"
                       "Objeto: frmExercícios\n"
                       "Procedimento: ToolBar_Gravar");
    const QString linha = QString::fromStdString(saida);
    for (const char* parte : {"Erro!", "Valor Inválido", "-2147221503", "frmExercícios",
                              "ToolBar_Gravar", "Não foi possível gravar"})
        EXPECT_TRUE(linha.contains(QString::fromUtf8(parte))) << parte << " in " << saida;
    // Standard error gets the whole report on a single line.
    EXPECT_EQ(linha.count('\n'), 1);
}

TEST_F(Mensagens, TrataErroWithoutMessageLeadsWithAPortugueseSentenceOverTheDescription)
{
    struct Caso
    {
        Com::ErroCom erro;
        QString detalhe;
    };
    // Without a caller message, the text opens with a fixed sentence, and neither case produces an
    // Origem line.
    const Caso casos[] = {
        {Com::erroVb(Com::Erros::DivisaoPorZero), "Descrição: Divisão por zero\nNúmero: 11\n"},
        // A database driver's own English text is kept whole, as detail.
        {Com::ErroCom(5, QString(), "Erro no comando SQL: no such table: tblExercicios"),
         "Descrição: Erro no comando SQL: no such table: tblExercicios\nNúmero: 5\n"},
    };
    for (const auto& c : casos) {
        roteiro->responderMensagem(Resposta::Ok);
        testing::internal::CaptureStderr();
        fTrataErro(c.erro, "frmDuzurirereda", "TxtDigitado_KeyPress");
        // The captured output is discarded; only the box text is checked here.
        testing::internal::GetCapturedStderr();
        const QString texto = roteiro->chamadas().last().texto;
        EXPECT_TRUE(texto.startsWith("Ocorreu um erro inesperado.\n\n" + c.detalhe))
            << texto.toStdString();
        EXPECT_FALSE(texto.contains("Origem"));
    }
}

TEST_F(Mensagens, TrataErroQuietOnlyWritesStandardError)
{
    testing::internal::CaptureStderr();
    fTrataErro(Com::ErroCom(5, "Update", "x"), "Update", "fUpdate", "Update - Linha: 0", false);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("fUpdate"), std::string::npos);
    EXPECT_TRUE(roteiro->chamadas().isEmpty());
}

TEST_F(Mensagens, TrataErroTakesAnyCaughtException)
{
    struct Caso
    {
        std::function<void()> lanca;
        QString descricao;
        int numero;
    };
    // An ErroCom keeps its own description and number, a std::exception gives its what() text with
    // number 0, and anything else gives a fixed description with number 0.
    const Caso casos[] = {
        {[] { throw Com::ErroCom(424, "Funcoes", "Objeto necessário"); }, "Objeto necessário", 424},
        {[] { throw std::runtime_error("disco cheio"); }, "disco cheio", 0},
        {[] { throw 42; }, "Erro desconhecido", 0},
    };
    for (const auto& c : casos) {
        roteiro->responderMensagem(Resposta::Ok);
        testing::internal::CaptureStderr();
        try {
            c.lanca();
        } catch (...) {
            // std::current_exception() hands over the exception in flight, whatever its type.
            fTrataErro(std::current_exception(), "Funcoes", "fLoadForm");
        }
        testing::internal::GetCapturedStderr();
        const QString texto = roteiro->chamadas().last().texto;
        EXPECT_TRUE(texto.contains("\n\nDescrição: " + c.descricao +
                                   "\nNúmero: " + QString::number(c.numero)))
            << texto.toStdString();
    }
}

TEST_F(Mensagens, MostraSobreShowsTheBoxModally)
{
    // Called with null first; the test only requires that this returns.
    fMostraSobre(nullptr);
    QDialog sobre;
    bool visivel = false;
    // The timer runs inside the dialog's modal loop, records whether it is visible and modal, and
    // accepts it so the loop ends.
    QTimer::singleShot(0, &sobre, [&] {
        visivel = sobre.isVisible() && sobre.isModal();
        sobre.accept();
    });
    fMostraSobre(&sobre);
    EXPECT_TRUE(visivel);
    EXPECT_EQ(sobre.result(), QDialog::Accepted);
}
