/*
 * Implements the application services object, kept as a singleton that is created on first use and
 * released with deleteLater. It also holds the start sequence, which runs first-run tips,
 * configuration, splash, update check, connection set-up and login in that order and stops when
 * gFinalizando is set. Windows are opened through fLoadForm, which checks access, loads the
 * window, applies its skin through aplicarSkin and shows it according to Mode. aplicarSkin retries
 * with a folder the user picks. The file also builds the fixed menu, the about box text, resource
 * pictures and new named connections.
 */
#include "Funcoes.h"

#include "ControleAcesso.h"

#include "Configuracao.h"
#include "Declaracoes.h"
#include "Enderecos.h"
#include "EsquemaBanco.h"
#include "JanelaLogin.h"
#include "Janelas.h"
#include "PorNome.h"
#include "Update.h"
#include "Usuario.h"

#include <Com/ErroCom.h>
#include <Conexil/Conexoes.h>
#include <Interface/Sobre.h>
#include <Tegmor/Tegmor.h>
#include <Utilvar/Utilvar.h>

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHideEvent>
#include <QSaveFile>
#include <QScopeGuard>
#include <QWidget>

#include <memory>

static void iniciarRecursosDoNucleo()
{
    // Q_INIT_RESOURCE must be used outside any namespace, so it is called from this file-scope
    // helper.
    Q_INIT_RESOURCE(recursos);
}

namespace Ortavo {

namespace {

const QString kOrigem = QStringLiteral("Funcoes");

using Utilvar::Botoes;
using Utilvar::Icone;
using Utilvar::Resposta;

Resposta mensagem(const QString& texto, const QString& titulo, Botoes botoes, Icone icone)
{
    return Utilvar::dialogos().mensagem(texto, titulo, botoes, icone);
}

// The window is hidden first so that fMostraModal always starts from a hidden window, even when
// the caller already showed it.
void mostrarModal(QWidget* janela)
{
    if (janela->isVisible())
        janela->hide();
    Utilvar::fMostraModal(janela);
}

struct AdiaExclusao
{
    // Deletion is deferred to the event loop, so releasing the singleton while one of its own
    // slots or dialogs is still on the stack does not destroy the object underneath them.
    void operator()(Funcoes* f) const { f->deleteLater(); }
};

std::unique_ptr<Funcoes, AdiaExclusao>& instancia()
{
    // Starts empty. gFuncoes fills it on first use and liberarFuncoes empties it.
    static std::unique_ptr<Funcoes, AdiaExclusao> f;
    return f;
}

QString pastaSkinPadrao()
{
    return Utilvar::pastaPrograma() + QStringLiteral("/Skins/Default");
}

} // namespace

Funcoes::Funcoes()
{
    // The static initializer runs once per process, so a second Funcoes created after
    // liberarFuncoes does not register the resources again.
    static const bool recursos = (iniciarRecursosDoNucleo(), true);
    Q_UNUSED(recursos);
    criarUpdate();
    // m_ofn has this object as its parent, so it is deleted together with Funcoes. Its skin-folder
    // signal ends up in ofn_ChangeSkinPath.
    m_ofn = new Utilvar::ObjetoGlobal(this);
    connect(m_ofn, &Utilvar::ObjetoGlobal::ChangeSkinPath, this, &Funcoes::ofn_ChangeSkinPath);
}

Funcoes::~Funcoes() = default;

Funcoes& gFuncoes()
{
    // After liberarFuncoes the pointer is empty, so the next call builds a fresh object.
    if (!instancia())
        instancia().reset(new Funcoes());
    return *instancia();
}

void liberarFuncoes()
{
    // reset runs AdiaExclusao, so the old object only dies when the event loop processes the
    // deferred delete. gFuncoes already returns a new one in the meantime.
    instancia().reset();
}

void mensagemSplash(const QString& texto)
{
    // Looks the splash up without loading it, so sending a message never creates the window.
    if (QWidget* splash = janelaCarregada(QStringLiteral("frmSplash")))
        chamarPorNome(splash, "fPutMsg", {texto});
}

QString Funcoes::stringConexaoPadrao()
{
    // Example: a program folder "/opt/ortavo" gives "Provider=SQLite;Data
    // Source=/opt/ortavo/banco/Ortavo.ozw".
    return QStringLiteral("Provider=SQLite;Data Source=") + Utilvar::pastaPrograma() +
           QStringLiteral("/banco/Ortavo.ozw");
}

void Funcoes::fMain()
{
    try {
        travarInstancia();

        // The flag reads "0" on a first run, and also when the entry is missing, because of the
        // default argument. The tips window therefore opens only then, and the next statement
        // writes "1" whatever happened.
        if (Utilvar::fLeConfig(kTitulo, QStringLiteral("firsttime"), QStringLiteral("cfg"),
                               QStringLiteral("0")) == QLatin1String("0")) {
            // Shown directly, without the loader's skin.
            QWidget* dicas = criarJanela(QStringLiteral("frmFirstTime"));
            if (!dicas)
                throw Com::ErroCom(Com::Erros::NaoCriaObjeto, kOrigem,
                                   QStringLiteral("A janela frmFirstTime não está disponível."));
            mostrarModal(dicas);
        }
        Utilvar::fGravaConfig(kTitulo, QStringLiteral("firsttime"), QStringLiteral("cfg"),
                              QStringLiteral("1"));

        // The configuration is loaded before its skin path is copied into the global object,
        // because every fLoadForm below reads the skin folder from Utilvar::global().
        gConfiguracao().fCarregar();
        Utilvar::global().setSkinPath(gConfiguracao().SkinPath());

        fLoadForm(QStringLiteral("frmSplash"), 0, true);
        // gFinalizando is checked after each stage that can end the program, so no later window
        // opens once shutdown has begun.
        if (gFinalizando)
            return;
        Utilvar::fAguarda(10, true);

        mensagemSplash(QStringLiteral("Verificando atualização..."));
        gUpdate()->fUpdate();
        if (gFinalizando)
            return;
        Utilvar::fAguarda(10, true);
        mensagemSplash(QStringLiteral("Login..."));

        QWidget* login = janela(QStringLiteral("frmLogin"));
        // A null result means the login window could not be obtained as a JanelaLogin. This is
        // fatal, because the connection list below is filled into it.
        JanelaLogin* conexoes = JanelaLogin::de(login);
        if (!conexoes)
            throw Com::ErroCom(Com::Erros::NaoCriaObjeto, kOrigem,
                               QStringLiteral("A janela frmLogin não está disponível."));
        conexoes->mostrarColunaConexao(QStringLiteral("0"));

        // The list is read only after a new connection was saved, so saving it below keeps it.
        std::optional<Conexil::Conexoes> lista;
        // This only runs when no working connection is recorded. Installation types 0 (not
        // installed) and 2 (installed over a network) need the user to give a connection. Any
        // other value points the default connection at the local database file.
        if (!gConfiguracao().CNN_OK()) {
            const int tipo = gConfiguracao().Instalacao_BD();
            if (tipo == 0 || tipo == 2) {
                const QString pergunta =
                    tipo == 0
                        ? QStringLiteral("O banco de dados do Ortavo não foi instalado. É "
                                         "nescessário que se informe a conexão para que o "
                                         "ortavo funcione.")
                        : QStringLiteral("O banco de dados do Ortavo foi instalado via rede e "
                                         "a conexão não está configurada. É nescessário que "
                                         "se informe a conexão para que o ortavo funcione.");
                std::optional<Conexil::Conexao> nova;
                if (mensagem(pergunta + QStringLiteral("\nDeseja informa a conexão agora?"),
                             QStringLiteral("Conexão?"), Botoes::SimNao,
                             Icone::Pergunta) == Resposta::Sim)
                    nova = fCriaCnn(true);
                // Declining the question, or fCriaCnn returning nothing, ends the program, since
                // nothing after this point can run without a database.
                if (!nova) {
                    mensagem(QStringLiteral("O Ortavo será finalizado."),
                             QStringLiteral("Finalizar"), Botoes::Ok, Icone::Informacao);
                    fFinaliza(false);
                    return;
                }
                // The new connection is written before CNN_OK is set, so the flag is never set for
                // a connection that was not saved.
                Conexil::Conexoes salvas;
                salvas.Add(*nova);
                salvas.fSalvar();
                gConfiguracao().setCNN_OK(true);
            } else {
                lista.emplace();
                // An existing default entry keeps its name but is pointed at the local database.
                // Otherwise a new default entry is added.
                if (lista->fExiste(Conexil::Conexao::NomePadrao()))
                    lista->Item(Conexil::Conexao::NomePadrao()).StringConexao =
                        stringConexaoPadrao();
                else
                    lista->fAdd(Conexil::Conexao::NomePadrao(), stringConexaoPadrao());
                gConfiguracao().setCNN_OK(true);
            }
        }

        if (!lista)
            lista.emplace();
        // The "create new" entry is added only once, with an empty connection string, so it
        // appears in the login list alongside the saved connections.
        if (!lista->fExiste(kCriarNova))
            lista->fAdd(kCriarNova, QString());
        for (const Conexil::Conexao& c : *lista)
            conexoes->adicionarConexao(c.Nome, c.StringConexao);
        if (lista->Count() > 0)
            conexoes->selecionarConexao(1);
        // Saving here stores the "create new" entry and any change made to the default entry
        // above.
        lista->fSalvar();

        // Mode 1 means this call returns only when the login window is hidden or closed.
        fLoadForm(login, 1, true);

        // On a successful login the global connection is handed to Utilvar, the schema is brought
        // up to date and old data is converted, in that order.
        if (!gFinalizando) {
            Utilvar::global().setConexao(&Conexil::conexaoGlobal().Cnn());
            EsquemaBanco::atualizar(Conexil::conexaoGlobal().Cnn());
            gUpdate()->fAtualizaDadosAntigos();
        }
    } catch (...) {
        // Any exception raised anywhere in the sequence is reported here, and the program is then
        // ended through fFinaliza.
        Utilvar::fTrataErro(std::current_exception(), kOrigem, QStringLiteral("fMain"),
                            QStringLiteral("Não será possível inicializar o Ortavo\nLinha : 0"),
                            true);
        fFinaliza(false, 1);
    }
}

void Funcoes::fLoadForm(const QString& nome, int Mode, bool Prepare, const QString& Caption,
                        bool* ShowByLibrary)
{
    // Every road to a window (menu, buttons, other windows) meets the user's access rights here.
    if (!acessoPermitido(nome))
        return;
    // A skin folder that no longer exists is replaced in the configuration by Skins/Default beside
    // the program.
    if (!Utilvar::fExistePasta(Utilvar::global().SkinPath()))
        gConfiguracao().setSkinPath(pastaSkinPadrao());

    // QPointer becomes null if the window is destroyed while it loads. The check below uses this
    // to tell such a window apart from a name that has no window at all.
    QPointer<QWidget> janelaNova;
    try {
        janelaNova = janela(nome);
    } catch (...) {
        // The window's own load failed or it unloaded itself while loading.
        if (QWidget* carregada = janelaCarregada(nome); carregada && !foiDescarregada(carregada))
            Utilvar::fTrataErro(std::current_exception(), kOrigem, QStringLiteral("fLoadForm"));
        return;
    }
    if (!janelaNova) {
        if (janelaRegistrada(nome))
            return; // it unloaded itself while loading
        mensagem(
            QStringLiteral("A janela \"%1\" ainda não está disponível nesta versão.").arg(nome),
            QStringLiteral("Aviso!"), Botoes::Ok, Icone::Informacao);
        return;
    }
    // The object overload runs the skin folder check again, because it is also called directly
    // with a window, as fMain does for the login window.
    fLoadForm(janelaNova.data(), Mode, Prepare, Caption, ShowByLibrary);
}

void Funcoes::fLoadForm(QWidget* Form, int Mode, bool Prepare, const QString& Caption,
                        bool* ShowByLibrary)
{
    if (!Form)
        return;
    if (!Utilvar::fExistePasta(Utilvar::global().SkinPath()))
        gConfiguracao().setSkinPath(pastaSkinPadrao());

    // guarda becomes null if Form is destroyed during loading, which the unload checks and the
    // scope guard rely on.
    QPointer<QWidget> guarda(Form);
    adicionarJanelaCarregada(Form);
    bool pintura = false;
    // pintura is true only between fIniciaForm and fTerminaForm. Any early return or exception
    // inside that span makes the guard call fTerminaForm, so a window is never left in its started
    // state.
    auto retomaPintura = qScopeGuard([&] {
        if (pintura && guarda)
            Utilvar::fTerminaForm(guarda);
    });
    try {
        Utilvar::fIniciaForm(Form);
        pintura = true;
        carregarJanela(Form);
        // A window that unloaded itself in its own load handler is left alone. The guard still
        // ends the painting step if the widget survives.
        if (foiDescarregada(guarda))
            return;

        // An existing skin object is reused. Otherwise a new one is created for the window, so
        // aplicarSkin always finds one.
        auto* skin = Tegmor::Tegmor::de(Form);
        if (!skin)
            skin = new Tegmor::Tegmor(Form);
        Utilvar::fCorFundo(Form, skin->BackColor());
        // Automatic loading is switched off because aplicarSkin loads the skin itself.
        skin->setAutoLoad(false);
        skin->setLoadSkinTxt(true);
        // false means the user chose to end the program; fFinaliza has already been called.
        if (!aplicarSkin(Form))
            return;

        if (Prepare)
            Utilvar::fPreparaForm(Form);
        if (!Caption.isEmpty())
            Form->setWindowTitle(Caption);
        Utilvar::fTerminaForm(Form);
        // Cleared so that the scope guard does not end the painting step a second time.
        pintura = false;

        // Mode -1 stops here, with the window loaded, skinned and prepared but neither registered
        // nor shown. A true ShowByLibrary wins over Mode, so Mode 1 with it set is shown through
        // fMostraJanela.
        if (Mode != -1) {
            Utilvar::fRegistraJanela(Form);
            if (ShowByLibrary && *ShowByLibrary)
                Utilvar::fMostraJanela(Form);
            else if (Mode == 1)
                mostrarModal(Form);
            else
                Form->show();
        }
    } catch (...) {
        // An exception raised because the window unloaded itself is not reported.
        if (foiDescarregada(guarda))
            return;
        Utilvar::fTrataErro(std::current_exception(), kOrigem, QStringLiteral("fLoadForm"));
    }
}

bool Funcoes::aplicarSkin(QWidget* janela)
{
    auto* skin = Tegmor::Tegmor::de(janela);
    // The three skin steps are retried after each folder choice until they succeed or the user
    // declines. Only Com::ErroCom is caught here; any other exception reaches fLoadForm's handler.
    for (;;) {
        try {
            skin->Move(0, 0);
            skin->setSkinPath(Utilvar::global().SkinPath());
            skin->loadSkin();
            return true;
        } catch (const Com::ErroCom&) {
        }
        const Resposta r =
            mensagem(QStringLiteral("Ocorreu um erro na tentativa de carregar o skin. Você deseja "
                                    "informar a pasta onde o skin está instalado?."),
                     QStringLiteral("SkinPath"), Botoes::SimNaoCancelar, Icone::Pergunta);
        if (r == Resposta::Sim) {
            Utilvar::global().setSkinPath(Utilvar::fEscolhePasta());
            // The chosen folder is saved at once, so the next start uses it even if loading fails
            // again.
            gConfiguracao().setSkinPath(Utilvar::global().SkinPath());
            gConfiguracao().fGravar();
            continue;
        }
        // "No" shows a notice before ending, while "Cancel" ends without one. Both end the
        // program.
        if (r == Resposta::Nao)
            mensagem(QStringLiteral("O Ortavo  será finalizado."), QStringLiteral("Aviso!"),
                     Botoes::Ok, Icone::Informacao);
        fFinaliza(false);
        return false;
    }
}

// Both the type folder and the file's base name are matched ignoring case, and the first match
// wins. Example: "logo" with "bitmap" finds ":/recursos/BITMAP/LOGO.bmp". completeBaseName drops
// only the last extension, so "a.b.png" matches "a.b".
QString caminhoRecurso(const QString& ResID, const QString& ResType)
{
    const QDir tipos(QStringLiteral(":/recursos"));
    for (const QString& tipo : tipos.entryList(QDir::Dirs)) {
        if (tipo.compare(ResType, Qt::CaseInsensitive) != 0)
            continue;
        const QDir pasta(tipos.filePath(tipo));
        for (const QString& arquivo : pasta.entryList(QDir::Files))
            if (QFileInfo(arquivo).completeBaseName().compare(ResID, Qt::CaseInsensitive) == 0)
                return pasta.filePath(arquivo);
    }
    return QString();
}

QPixmap Funcoes::fExtractResDataImage(const QString& ResID, const QString& ResType,
                                      const QString& FilePath)
{
    const QString recurso = caminhoRecurso(ResID, ResType);
    QFile origem(recurso);
    // A missing resource and one that cannot be opened raise the same error.
    if (recurso.isEmpty() || !origem.open(QIODevice::ReadOnly))
        throw Com::ErroCom(
            326, kOrigem,
            QStringLiteral("Recurso com identificador '%1' não encontrado").arg(ResID));
    const QByteArray dados = origem.readAll();

    const QString destino =
        FilePath.isEmpty() ? Utilvar::pastaPrograma() + QStringLiteral("/xxxtmp.gif") : FilePath;
    Utilvar::fApagaArquivo(destino);
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves no
    // partial picture at the destination.
    QSaveFile arquivo(destino);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(dados) != dados.size() ||
        !arquivo.commit())
        throw Com::ErroCom(Com::Erros::AcessoCaminho, kOrigem,
                           Com::descricaoErroVb(Com::Erros::AcessoCaminho) + QStringLiteral(": ") +
                               destino);

    // The picture is read back from the written file. A file Qt cannot decode gives a null pixmap
    // and raises an error, and the file stays on disk.
    QPixmap figura(destino);
    if (figura.isNull())
        throw Com::ErroCom(481, kOrigem, QStringLiteral("Figura inválida"));
    return figura;
}

std::optional<Conexil::Conexao> Funcoes::fCriaCnn(bool ShowMessage)
{
    const std::optional<QString> resposta = Utilvar::dialogos().entrada(
        QStringLiteral("Digite um nome para sua conexão."), kTitulo, QString());
    // A cancelled input dialog gives nullopt, which becomes empty here; a name of only spaces also
    // trims to empty. Both are refused.
    const QString nome = resposta.value_or(QString()).trimmed();
    if (nome.isEmpty()) {
        mensagem(QStringLiteral("O nome da conexão é Obrigatório."), QStringLiteral("Erro!"),
                 Botoes::Ok, Icone::Critico);
        return std::nullopt;
    }
    // The caller adds it to the saved list, which refuses a name it already holds.
    if (Conexil::Conexoes().fExiste(nome)) {
        mensagem(QStringLiteral("Já existe uma conexão com o nome \"%1\". Escolha outro nome.")
                     .arg(nome),
                 QStringLiteral("Erro!"), Botoes::Ok, Icone::Critico);
        return std::nullopt;
    }

    mensagem(QStringLiteral("Na próxima tela deverá ser configurada a conexão."), kTitulo,
             Botoes::Ok, Icone::Nenhum);
    // An empty connection string is refused before any Conexao object is built.
    const QString stringConexao = Conexil::conexaoGlobal().fPedeStringConexao();
    if (stringConexao.isEmpty()) {
        mensagem(QStringLiteral("A conexão não pode estar vazia."), kTitulo, Botoes::Ok,
                 Icone::Informacao);
        return std::nullopt;
    }

    const Conexil::Conexao resultado = Conexil::Conexao(nome, stringConexao).fCopia();

    if (ShowMessage)
        mensagem(QStringLiteral("Conexão criada com sucesso!"), QStringLiteral("Aviso!"),
                 Botoes::Ok, Icone::Informacao);
    return resultado;
}

std::unique_ptr<MenuItens> Funcoes::fCriaMenu()
{
    struct Linha
    {
        const char16_t* key;
        const char16_t* descricao;
        const char16_t* pai;
        int tipo;
    };
    // Each row's parent names a group defined above it, which keeps groups before their entries. A
    // window row's key is a window name for fLoadForm, while a service row's key names an
    // invokable method of this class.
    static constexpr Linha kLinhas[] = {
        {u"administracao", u"Administração", u"", MenuItem::Grupo},
        {u"fSincozw10", u"Sincronizar com Ortavo 1.0", u"administracao", MenuItem::Servico},
        {u"frmConfig", u"Configuração", u"administracao", MenuItem::Janela},
        {u"frmAtualizacoes", u"Atualizar", u"administracao", MenuItem::Janela},
        {u"cadastros", u"Cadastros", u"", MenuItem::Grupo},
        {u"frmExercícios", u"Exercícios", u"cadastros", MenuItem::Janela},
        {u"frmExerMusical", u"Música", u"cadastros", MenuItem::Janela},
        {u"frmCadJogos", u"Cadastro de Jogos", u"cadastros", MenuItem::Janela},
        {u"frmUsuários", u"Usuários", u"cadastros", MenuItem::Janela},
        {u"exercicio", u"Exercícios", u"", MenuItem::Grupo},
        {u"frmPianoVirtual", u"Musical", u"exercicio", MenuItem::Janela},
        {u"frmJogos", u"Jogos", u"exercicio", MenuItem::Janela},
        {u"frmDuzurirereda", u"Digitação", u"exercicio", MenuItem::Janela},
        {u"frmteclado", u"Teclado", u"exercicio", MenuItem::Janela},
        {u"fShowAjuda", u"Ajuda", u"", MenuItem::Servico},
        {u"f_ShowAbout", u"Sobre", u"", MenuItem::Servico},
        // A blank last line of the tree; its key names no services method.
        {u"limpeza", u"", u"", MenuItem::Servico},
    };

    auto menu = std::make_unique<MenuItens>();
    for (const Linha& l : kLinhas) {
        MenuItem item;
        item.key = QString::fromUtf16(l.key);
        item.Descricao = QString::fromUtf16(l.descricao);
        item.ParentKey = QString::fromUtf16(l.pai);
        item.TypeMenu = l.tipo;
        menu->Add(item);
    }
    return menu;
}

void Funcoes::fShowAjuda()
{
    // Each service repeats the access check because a menu entry calls it by name without going
    // through fLoadForm.
    if (!acessoPermitido(QStringLiteral("fShowAjuda")))
        return;
    const QString forum = enderecoForum();
    const Resposta r = mensagem(
        QStringLiteral("Nós ainda não desenvolvemos a ajuda para o ortavo. Desculpe-nos por isso.\n"
                       "Para obter ajuda, visite nosso fórum em %1\nDeseja visitar nosso fórum?")
            .arg(forum),
        QStringLiteral("Ajuda!"), Botoes::SimNao, Icone::Pergunta);
    // The second message appears only when the user accepted and fExecuta reported that it could
    // not open the address.
    if (r == Resposta::Sim && !Utilvar::fExecuta(forum, QString()))
        mensagem(QStringLiteral("Não foi possível abrir um navegador.\n"
                                "Para obter ajuda, visite nosso fórum em %1")
                     .arg(forum),
                 QStringLiteral("Ajuda!"), Botoes::Ok, Icone::Exclamacao);
}

void Funcoes::fSincozw10()
{
    if (!acessoPermitido(QStringLiteral("fSincozw10")))
        return;
    // A local Update object, separate from gUpdate, runs the database update.
    Update atualizacao;
    atualizacao.fAtualizaBanco();
}

QStringList Funcoes::linhasSobre(const QString& nomeCompleto, int ano)
{
    const QString site = enderecoSite();
    QStringList l;
    // Seven blank lines come before the credits. The line of 82 asterisks and the year close the
    // text.
    for (int i = 0; i < 7; ++i)
        l << QString();
    l << QStringLiteral("Idealizador do projeto") << QStringLiteral("Marcos Tavares - %1").arg(site)
      << QString() << QStringLiteral("Desenvolvedor do projeto")
      << QStringLiteral("Helena Duarte - %1").arg(site) << QString()
      << QStringLiteral("Agradecimentos") << QString() << QStringLiteral("Caio Brandão")
      << QStringLiteral("por nos apoiar no site.") << QString() << QStringLiteral("Lívia Moura")
      << QStringLiteral("por estar sempre respondendo as dúvidas no fórum")
      << QStringLiteral(", nos enviando artigos e dicas")
      << QStringLiteral("e por ter testado esta nova versão.") << QString()
      << QStringLiteral("Renata Lobo") << QStringLiteral("por ter sido nossa beta-tester.")
      << QString() << QStringLiteral("E a você, ") + nomeCompleto
      << QStringLiteral("Obrigado por estar utilizando o ortavo.")
      << QStringLiteral("e contribuindo para que possamos fazê-lo melhor.") << QString()
      << QStringLiteral("Não deixe de visitar nosso site. Para verificar atualizações.") << site
      << QString() << QStringLiteral("Qualquer crítica, dúvida ou sugestão")
      << QStringLiteral("você pode utilizar nosso fórum.") << enderecoForum() << QString()
      << QString(82, QLatin1Char('*')) << QString() << QStringLiteral("Ano: %1").arg(ano);
    return l;
}

void Funcoes::f_ShowAbout()
{
    if (!acessoPermitido(QStringLiteral("f_ShowAbout")))
        return;
    Interface::Sobre sobre(Utilvar::global().janelaRegistrada());
    sobre.setTitulo(QStringLiteral("Sobre ") + kTitulo);
    sobre.setVersao(QStringLiteral("Versão: ") + fVersao() + QStringLiteral("\nGUI:    ") +
                    fVersaoGUI());
    // When the main window is not loaded or has no skin, a fixed colour is used.
    const Tegmor::Tegmor* skinPrincipal =
        Tegmor::Tegmor::de(janelaCarregada(QStringLiteral("frmMain")));
    sobre.setCor1(skinPrincipal ? skinPrincipal->BackColor() : Com::CorOle(0xF0E9E3));
    sobre.setCor2(16711680);
    sobre.Linhas() = linhasSobre(gUsuario().Nome_Completo, QDate::currentDate().year());
    // If no logo resource exists, the empty path gives a null pixmap and the box shows no logo.
    sobre.setLogo(QPixmap(caminhoRecurso(QStringLiteral("LOGO"), QStringLiteral("BITMAP"))));
    Utilvar::fMostraSobre(&sobre);
}

void Funcoes::ofn_ChangeSkinPath(const QString& path)
{
    // The folder is written to the configuration file as soon as the signal arrives.
    gConfiguracao().setSkinPath(path);
    gConfiguracao().fGravar();
}

} // namespace Ortavo
