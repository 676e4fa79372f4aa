/*
 * Tests application services reached through gFuncoes(): creating a connection through scripted
 * dialogs, the help prompt that offers the forum address from the configuration, the lines, title,
 * version and colours of the About box, extracting an image resource to a file, and saving a skin
 * path change. The Servicos fixture inherits everything from TesteInicio::Ambiente. That fixture
 * supplies the scripted dialogs, the list of opened addresses, the program folder and window
 * registration. Answers are queued in the order the code asks for them, and each dialog call is
 * recorded with its text, title, buttons and icon for the checks.
 */
#include "AmbienteInicio.h"

#include <Conexil/Conexoes.h>
#include <Ortavo/core/Configuracao.h>
#include <Com/ErroCom.h>
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/Janelas.h>
#include <Interface/Sobre.h>
#include <Tegmor/Tegmor.h>
#include <Utilvar/Utilvar.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Ortavo;
using Utilvar::Resposta;

namespace {

class Servicos : public TesteInicio::Ambiente
{
};

// Reads a whole file, or returns an empty array when it cannot be opened, so a missing file
// compares as empty.
QByteArray bytes(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(Servicos, CriaCnnCompletaComESemMensagem)
{
    // One pass ends with the success message and one without it.
    for (const bool mostrar : {true, false}) {
        // A new script on each pass keeps the first pass's answers and recorded calls from
        // carrying over.
        dialogos = &Utilvar::DialogosRoteiro::instalarNovo();
        // Answers in asking order: the name, the OK of the notice shown before the chooser, the
        // chosen file, and then the success message only when mostrar is set.
        dialogos->responderEntrada(QStringLiteral("Escola"));
        dialogos->responderMensagem(Resposta::Ok);
        dialogos->responderArquivo(pastaPrograma() + "/escola.ozw");
        if (mostrar)
            dialogos->responderMensagem(Resposta::Ok);
        // Returns the new connection, which the test expects to carry the typed name and the
        // chosen file.
        const auto c = gFuncoes().fCriaCnn(mostrar);
        ASSERT_TRUE(c.has_value());
        EXPECT_EQ(c->Nome, QStringLiteral("Escola"));
        EXPECT_TRUE(c->StringConexao.contains(pastaPrograma() + "/escola.ozw"));
        EXPECT_FALSE(Conexil::Conexoes().fExiste("Escola")); // the caller saves it

        const auto& entrada = dialogos->chamadas()[0];
        EXPECT_EQ(entrada.texto, QStringLiteral("Digite um nome para sua conexão."));
        EXPECT_EQ(entrada.titulo, kTitulo);
        EXPECT_EQ(dialogos->chamadas()[1].texto,
                  QStringLiteral("Na próxima tela deverá ser configurada a conexão."));
        EXPECT_EQ(dialogos->chamadas()[1].icone, Utilvar::Icone::Nenhum);
        const QStringList msgs = dialogos->textosMensagens();
        EXPECT_EQ(msgs.contains("Conexão criada com sucesso!"), mostrar);
    }
}

TEST_F(Servicos, CriaCnnDesisteComMensagemPropria)
{
    Conexil::Conexoes salvas;
    salvas.fAdd("Escola", "Provider=SQLite;Data Source=/e.ozw");
    salvas.fSalvar();

    struct Caso
    {
        const char* nome;
        std::optional<QString> resposta;
        QString mensagem;
        QString titulo;
    };
    // Cancelling, empty input, blanks only, and a name differing from the saved "Escola" only in
    // case. The last case shows the duplicate check ignores case, while the message quotes the
    // name as typed.
    const Caso casos[] = {
        {"cancelado", std::nullopt, "O nome da conexão é Obrigatório.", "Erro!"},
        {"vazio", QString(), "O nome da conexão é Obrigatório.", "Erro!"},
        {"em branco", QStringLiteral("   "), "O nome da conexão é Obrigatório.", "Erro!"},
        {"já existe", QStringLiteral("escola"),
         "Já existe uma conexão com o nome \"escola\". Escolha outro nome.", "Erro!"},
    };
    for (const auto& c : casos) {
        dialogos = &Utilvar::DialogosRoteiro::instalarNovo();
        dialogos->responderEntrada(c.resposta);
        dialogos->responderMensagem(Resposta::Ok);
        EXPECT_FALSE(gFuncoes().fCriaCnn(true).has_value()) << c.nome;
        // Only the name prompt and the error are shown.
        ASSERT_EQ(dialogos->chamadas().size(), 2) << c.nome; // never the chooser
        EXPECT_EQ(dialogos->chamadas()[1].texto, c.mensagem) << c.nome;
        EXPECT_EQ(dialogos->chamadas()[1].titulo, c.titulo) << c.nome;
        EXPECT_EQ(dialogos->chamadas()[1].icone, Utilvar::Icone::Critico) << c.nome;
    }
}

TEST_F(Servicos, AjudaOfereceOForumDaConfiguracao)
{
    Utilvar::fGravaConfig(kTitulo, "forum", "web", "https://ajuda.exemplo/forum");
    // Queued answers: No to the first prompt, which opens nothing, then Yes to the second, which
    // opens the forum address.
    dialogos->responderMensagem(Resposta::Nao);
    dialogos->responderMensagem(Resposta::Sim);
    gFuncoes().fShowAjuda();
    EXPECT_TRUE(enderecos.isEmpty());
    gFuncoes().fShowAjuda();
    EXPECT_EQ(enderecos, QStringList{"https://ajuda.exemplo/forum"});

    const auto& m = dialogos->chamadas()[0];
    EXPECT_EQ(m.texto, QStringLiteral("Nós ainda não desenvolvemos a ajuda para o ortavo. "
                                      "Desculpe-nos por isso.\nPara obter ajuda, visite nosso "
                                      "fórum em https://ajuda.exemplo/forum\nDeseja visitar nosso "
                                      "fórum?"));
    EXPECT_EQ(m.titulo, QStringLiteral("Ajuda!"));
    EXPECT_EQ(m.botoes, Utilvar::Botoes::SimNao);
    EXPECT_EQ(m.icone, Utilvar::Icone::Pergunta);
}

TEST_F(Servicos, AjudaSemNavegadorDizQueNaoAbriuEMostraOEndereco)
{
    // A desktop with no browser: nothing can open the address.
    class SemNavegador : public Utilvar::Lancador
    {
    public:
        bool abrirUrl(const QUrl&) override { return false; }
        bool iniciarPrograma(const QString&, const QStringList&) override { return false; }
    };
    // Installs a launcher whose every open fails, so the help falls back to a message.
    Utilvar::Lancador::instalar(std::make_unique<SemNavegador>());
    Utilvar::fGravaConfig(kTitulo, "forum", "web", "https://ajuda.exemplo/forum");
    // Yes to the offer, then OK on the fallback message that shows the address.
    dialogos->responderMensagem(Resposta::Sim);
    dialogos->responderMensagem(Resposta::Ok);
    gFuncoes().fShowAjuda();

    ASSERT_EQ(dialogos->chamadas().size(), 2);
    const auto& m = dialogos->chamadas()[1];
    EXPECT_EQ(m.texto, QStringLiteral("Não foi possível abrir um navegador.\nPara obter ajuda, "
                                      "visite nosso fórum em https://ajuda.exemplo/forum"));
    EXPECT_EQ(m.titulo, QStringLiteral("Ajuda!"));
    EXPECT_EQ(m.botoes, Utilvar::Botoes::Ok);
    EXPECT_EQ(m.icone, Utilvar::Icone::Exclamacao);
}

TEST_F(Servicos, LinhasDoSobre)
{
    Utilvar::fGravaConfig(kTitulo, "site", "web", "https://site.exemplo");
    Utilvar::fGravaConfig(kTitulo, "forum", "web", "https://forum.exemplo");
    // The test numbers lines from 1, hence the index minus one in each check.
    const QStringList l = Funcoes::linhasSobre("Ana Souza", 2031);
    ASSERT_EQ(l.size(), 40);
    for (const int vazia : {1, 2, 3, 4, 5, 6, 7, 10, 13, 15, 18, 23, 26, 30, 33, 37, 39})
        EXPECT_TRUE(l[vazia - 1].isEmpty()) << vazia;
    const std::pair<int, const char*> fixas[] = {
        {8, "Idealizador do projeto"},
        {11, "Desenvolvedor do projeto"},
        {14, "Agradecimentos"},
        {17, "por nos apoiar no site."},
        {20, "por estar sempre respondendo as dúvidas no fórum"},
        {21, ", nos enviando artigos e dicas"},
        {22, "e por ter testado esta nova versão."},
        {25, "por ter sido nossa beta-tester."},
        {27, "E a você, Ana Souza"},
        {28, "Obrigado por estar utilizando o ortavo."},
        {29, "e contribuindo para que possamos fazê-lo melhor."},
        {31, "Não deixe de visitar nosso site. Para verificar atualizações."},
        {32, "https://site.exemplo"},
        {34, "Qualquer crítica, dúvida ou sugestão"},
        {35, "você pode utilizar nosso fórum."},
        {36, "https://forum.exemplo"},
        {40, "Ano: 2031"},
    };
    for (const auto& [linha, texto] : fixas)
        EXPECT_EQ(l[linha - 1], QString::fromUtf8(texto)) << linha;
    EXPECT_EQ(l[37], QString(82, '*'));
    for (const int credito : {9, 12})
        EXPECT_TRUE(l[credito - 1].endsWith("https://site.exemplo")) << credito;
    for (const int credito : {16, 19, 24})
        EXPECT_FALSE(l[credito - 1].isEmpty()) << credito;

    EXPECT_EQ(Funcoes::linhasSobre(QString(), 2031)[26], QStringLiteral("E a você, "));
}

TEST_F(Servicos, SobreMostraTituloVersaoECores)
{
    QCoreApplication::setApplicationVersion("1.0.0");
    QString titulo, versao;
    int linhas = 0;
    // The About box is modal, so the checks run from a zero-delay timer fired by its event loop.
    // The timer reads the dialog and then accepts it, which lets f_ShowAbout return.
    QTimer::singleShot(0, [&] {
        auto* sobre = qobject_cast<Interface::Sobre*>(QApplication::activeModalWidget());
        ASSERT_TRUE(sobre);
        titulo = sobre->windowTitle();
        versao = sobre->Versao();
        linhas = int(sobre->Linhas().size());
        EXPECT_EQ(sobre->Cor2(), 16711680u);
        EXPECT_FALSE(sobre->Logo().isNull());
        // Saves a screenshot only when the variable names a folder.
        if (qEnvironmentVariableIsSet("ORTAVO_CAPTURA"))
            sobre->grab().save(qEnvironmentVariable("ORTAVO_CAPTURA") + "/sobre.png");
        sobre->accept();
    });
    gFuncoes().f_ShowAbout();
    EXPECT_EQ(titulo, QStringLiteral("Sobre Ortavo"));
    EXPECT_TRUE(versao.startsWith("Versão: 1.0.0\nGUI:    "));
    EXPECT_EQ(linhas, 40);
    // Clears the version so later tests don't see it.
    QCoreApplication::setApplicationVersion(QString());
}

TEST_F(Servicos, SobreTomaACorDoSkinDaJanelaPrincipal)
{
    class Principal : public QDialog
    {
    public:
        // A main window whose Tegmor has a set back colour, which the About box is expected to
        // take as Cor1.
        Principal() { (new Tegmor::Tegmor(this))->setBackColor(0x123456); }
    };
    // Registering and opening "frmMain" makes it the window that f_ShowAbout reads the colour
    // from.
    registrarJanela<Principal>("frmMain");
    janela("frmMain");
    Com::CorOle cor = 0;
    QTimer::singleShot(0, [&] {
        auto* sobre = qobject_cast<Interface::Sobre*>(QApplication::activeModalWidget());
        ASSERT_TRUE(sobre);
        cor = sobre->Cor1();
        sobre->accept();
    });
    gFuncoes().f_ShowAbout();
    EXPECT_EQ(cor, 0x123456u);
}

TEST_F(Servicos, ExtraiRecursoParaArquivo)
{
    const QString destino = pastaPrograma() + "/logo.png";
    // Lower-case names resolve to the same resource as "LOGO", "BITMAP", as the byte comparison
    // shows.
    const QPixmap p = gFuncoes().fExtractResDataImage("logo", "bitmap", destino);
    EXPECT_FALSE(p.isNull());
    EXPECT_EQ(bytes(destino), bytes(caminhoRecurso("LOGO", "BITMAP")));
    EXPECT_FALSE(bytes(destino).isEmpty());
}

TEST_F(Servicos, ExtraiSemCaminhoSobrescreveOTemporario)
{
    const QString temporario = pastaPrograma() + "/xxxtmp.gif";
    QFile f(temporario);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("antigo");
    f.close();
    // With no destination, the resource is written to xxxtmp.gif in the program folder, replacing
    // its old contents.
    gFuncoes().fExtractResDataImage("LOGO", "BITMAP");
    EXPECT_EQ(bytes(temporario), bytes(caminhoRecurso("LOGO", "BITMAP")));
    // Extracting again over the existing temporary file still leaves it in place.
    gFuncoes().fExtractResDataImage("LOGO", "BITMAP");
    EXPECT_TRUE(QFileInfo::exists(temporario));
}

TEST_F(Servicos, RecursoInexistenteLevantaErro)
{
    try {
        // A missing resource raises ErroCom number 326 and creates no file.
        gFuncoes().fExtractResDataImage("NAOEXISTE", "BITMAP", pastaPrograma() + "/x.png");
        FAIL() << "no error";
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, 326);
    }
    EXPECT_FALSE(QFileInfo::exists(pastaPrograma() + "/x.png"));
}

TEST_F(Servicos, MudancaDeSkinDoOfnGravaAConfiguracao)
{
    const QString outra = pastaPrograma() + "/Skins/Outra";
    QDir().mkpath(outra);
    // Changing the skin path through ofn() updates the configuration in memory and in Config.xml.
    gFuncoes().ofn()->setSkinPath(outra);
    EXPECT_EQ(gConfiguracao().SkinPath(), outra);
    EXPECT_TRUE(bytes(pastaPrograma() + "/Config.xml").contains(outra.toUtf8()));
}
