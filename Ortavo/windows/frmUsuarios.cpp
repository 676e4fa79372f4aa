/*
 * Implements the user registration window: a toolbar whose signals drive new, edit, search, save
 * and delete, the user's fields, a permissions tree and a grid of starting exercises. One Usuario
 * in m_usuario, created by Form_Load, carries the data both ways. fl_Carregar copies a stored user
 * into the fields, tree and grid, and ToolBar_Gravar copies them back, saves and reloads.
 * m_editando, taken from the toolbar's mode, and m_carregando decide whether grid rows may be
 * removed; m_novo chooses between insert and update on save.
 */
#include "frmUsuarios.h"

#include "CamposCadastro.h"
#include "MyMenu.h"
#include "TipoExercicio.h"
#include "ToolBar.h"

#include <Ortavo/core/FiltroPermissoes.h>
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/SenhaHash.h>

#include <Com/ErroCom.h>
#include <Lintra/Lintra.h>
#include <Marquel/Marquel.h>
#include <Tegmor/Tegmor.h>
#include <Utilvar/Dialogos.h>
#include <Utilvar/UtilJanelas.h>
#include <Utilvar/UtilMensagens.h>
#include <Vb/Numeros.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Ortavo {

namespace {

// Object name of the window, and the window name each error report below passes to fTrataErro.
const QString kJanela = QStringLiteral("frmUsuários");

// A message box titled "Aviso!" with one OK button and the given icon.
void aviso(const QString& texto, Utilvar::Icone icone)
{
    Utilvar::dialogos().mensagem(texto, QStringLiteral("Aviso!"), Utilvar::Botoes::Ok, icone);
}

// A tool button whose icon comes from the resource path built from figura; for instance "PROCURAR"
// gives :/recursos/TLB/PROCURAR.png. dica serves as both tooltip and accessible name.
QToolButton* botaoBusca(QWidget* pai, const QString& nome, const QString& figura,
                        const QString& dica)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setIcon(QIcon(QStringLiteral(":/recursos/TLB/%1.png").arg(figura)));
    b->setToolTip(dica);
    b->setAccessibleName(dica);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

} // namespace

// m_usuario stays empty here; Form_Load creates it, and the handlers that dereference it need that
// call first.
frmUsuarios::frmUsuarios(QWidget* pai) : QWidget(pai)
{
    setObjectName(kJanela);
    setWindowTitle(QStringLiteral("Cadastro de Usuários"));
    new Tegmor::Tegmor(this);
    montar();
}

frmUsuarios::~frmUsuarios() = default;

void frmUsuarios::montar()
{
    toolBar = new ToolBar(this);
    campos = new CamposCadastro(this);
    toolBar->setCampos(campos);

    // "0" is the code shown while no stored user is held, as ToolBar_Novo and ToolBar_Excluir set
    // it again.
    lblCodigo = new QLabel(QStringLiteral("0"), this);
    lblCodigo->setObjectName(QStringLiteral("lblCodigo"));
    TxtUsuario = new QLineEdit(this);
    TxtUsuario->setObjectName(QStringLiteral("TxtUsuário"));
    TxtSenha = new QLineEdit(this);
    TxtSenha->setObjectName(QStringLiteral("TxtSenha"));
    TxtSenha->setEchoMode(QLineEdit::Password);
    TxtSenha->setPlaceholderText(QStringLiteral("(sem alteração)"));
    TxtSenha->setToolTip(QStringLiteral("Deixe vazio para manter a senha atual."));
    txtNome = new QLineEdit(this);
    txtNome->setObjectName(QStringLiteral("txtNome"));
    TxtPontos = new QLineEdit(this);
    TxtPontos->setObjectName(QStringLiteral("TxtPontos"));
    // The score is only shown: the box never takes focus, and ToolBar_Gravar never reads it.
    TxtPontos->setFocusPolicy(Qt::NoFocus);
    ChkAdministrador = new Marquel::Marquel(this);
    ChkAdministrador->setObjectName(QStringLiteral("ChkAdministrador"));
    ChkAdministrador->setCaption(QStringLiteral("Administrador"));
    ChkAdministrador->setFontName(QStringLiteral("Verdana"));
    ChkAdministrador->setBackColor(0x404080);
    // Light text: the dark back colour would swallow the default black.
    ChkAdministrador->setForeColor(0xFFFFFF);

    menuPermissoes = new MyMenu(this);
    menuPermissoes->setObjectName(QStringLiteral("MyMenu"));
    menuPermissoes->setCheckBox(true);
    // 3000 twips, or wider where the font needs it to show the longest entry whole.
    const int larguraTexto = menuPermissoes->fontMetrics().horizontalAdvance(
        QStringLiteral("Sincronizar com Ortavo 1.0"));
    // Example: an entry 180 pixels wide gives (180 + 120) * 15 = 4500, above the 3000 floor, so
    // the menu opens 4500 wide and its fixed width is 4500 / 15 = 300 pixels.
    const int largura = qMax(3000, (larguraTexto + 120) * 15);
    menuPermissoes->setMENU_WIDTH_OPEN(largura);
    menuPermissoes->setAlwaysOpen(true);
    // Always open: the layout keeps the tree's room, so it never covers the fields.
    menuPermissoes->setFixedWidth(largura / 15);
    menuPermissoes->setAccessibleName(QStringLiteral("Permissões"));
    menuPermissoes->setMinimumHeight(260);

    mTeTipoExercicio = new TipoExercicio(this);
    mTeTipoExercicio->setObjectName(QStringLiteral("mTeTipoExercicio"));
    mTeTipoExercicio->setAccessibleName(QStringLiteral("Tipo do exercício"));
    lntrExercicio = new Lintra::Lintra(this);
    lntrExercicio->setObjectName(QStringLiteral("lntrExercicio"));
    lntrExercicio->setAppearance(Lintra::e_Flat);
    // The box's tooltip follows its text on every change.
    connect(lntrExercicio, &Lintra::Lintra::Change, this,
            [this] { lntrExercicio->setToolTip(lntrExercicio->Text()); });
    sbExercicio = botaoBusca(this, QStringLiteral("sbExercicio"), QStringLiteral("PROCURAR"),
                             QStringLiteral("Procurar exercício"));
    sbAdd = botaoBusca(this, QStringLiteral("sbAdd"), QStringLiteral("NOVO"),
                       QStringLiteral("Adicionar exercício inicial"));
    connect(sbExercicio, &QToolButton::clicked, this, &frmUsuarios::sbExercicio_Click);
    connect(sbAdd, &QToolButton::clicked, this, &frmUsuarios::sbAdd_Click);

    // Columns in the order adicionarLinha fills them: exercise code, type name, exercise text, and
    // the type's number that sbAdd and ToolBar_Gravar read back from column 3.
    dtblEexercicio = new QTableWidget(0, 4, this);
    dtblEexercicio->setObjectName(QStringLiteral("dtblEexercicio"));
    dtblEexercicio->setHorizontalHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Tipo"),
                                               QStringLiteral("Exercício"),
                                               QStringLiteral("Tipo_Real")});
    dtblEexercicio->setAccessibleName(QStringLiteral("Exercícios Iniciais"));
    // The type's number is for the window, not for the reader.
    dtblEexercicio->setColumnHidden(3, true);
    // Cells are never edited in place: rows come only from adicionarLinha and leave through the
    // Delete key or limparGrade.
    dtblEexercicio->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dtblEexercicio->setSelectionBehavior(QAbstractItemView::SelectRows);
    dtblEexercicio->setSelectionMode(QAbstractItemView::SingleSelection);
    dtblEexercicio->verticalHeader()->hide();
    dtblEexercicio->horizontalHeader()->setStretchLastSection(true);
    // Tab moves on to the next widget instead of walking the cells.
    dtblEexercicio->setTabKeyNavigation(false);
    dtblEexercicio->setToolTip(QStringLiteral("Delete remove a linha escolhida."));
    // Delete presses on the grid reach eventFilter first.
    dtblEexercicio->installEventFilter(this);

    auto* dados = new QGridLayout;
    dados->setColumnStretch(1, 1);
    auto* numero = new QLabel(QStringLiteral("Número:"), this);
    dados->addWidget(numero, 0, 0);
    dados->addWidget(lblCodigo, 0, 1);
    campos->linha(dados, 1, QStringLiteral("Usuário:"), TxtUsuario, CamposCadastro::Obrigatorio);
    campos->linha(dados, 2, QStringLiteral("Senha:"), TxtSenha);
    campos->linha(dados, 3, QStringLiteral("Nome:"), txtNome);
    campos->linha(dados, 4, QStringLiteral("Pontos:"), TxtPontos, CamposCadastro::SoLeitura);
    dados->addWidget(ChkAdministrador, 5, 1, Qt::AlignLeft);
    campos->registrar(ChkAdministrador);

    auto* linhaExercicio = new QHBoxLayout;
    auto* rotuloExercicio = new QLabel(QStringLiteral("Exercicio: "), this);
    rotuloExercicio->setBuddy(lntrExercicio);
    lntrExercicio->setAccessibleName(QStringLiteral("Exercicio"));
    linhaExercicio->addWidget(mTeTipoExercicio, 2);
    linhaExercicio->addWidget(rotuloExercicio);
    linhaExercicio->addWidget(lntrExercicio, 1);
    linhaExercicio->addWidget(sbExercicio);
    linhaExercicio->addWidget(sbAdd);
    campos->registrar(mTeTipoExercicio);
    campos->registrar(lntrExercicio);

    auto* titulo = new QLabel(QStringLiteral("Exercícios Iniciais"), this);
    titulo->setBuddy(dtblEexercicio);

    auto* direita = new QVBoxLayout;
    direita->addLayout(dados);
    direita->addSpacing(6);
    direita->addWidget(titulo);
    direita->addLayout(linhaExercicio);
    direita->addWidget(dtblEexercicio, 1);

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(menuPermissoes);
    corpo->addLayout(direita, 1);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(toolBar, 0, Qt::AlignLeft);
    raiz->addLayout(corpo, 1);

    connect(toolBar, &ToolBar::AcaoExecutada, this, &frmUsuarios::ToolBar_AcaoExecutada);
    connect(toolBar, &ToolBar::Novo, this, &frmUsuarios::ToolBar_Novo);
    connect(toolBar, &ToolBar::Editar, this, &frmUsuarios::ToolBar_Editar);
    connect(toolBar, &ToolBar::Excluir, this, &frmUsuarios::ToolBar_Excluir);
    connect(toolBar, &ToolBar::Gravar, this, &frmUsuarios::ToolBar_Gravar);
    connect(toolBar, &ToolBar::Procurar, this, &frmUsuarios::ToolBar_Procurar);

    // Tab order runs through the fields top to bottom, then the exercise row, and ends on the
    // grid.
    setTabOrder(TxtUsuario, TxtSenha);
    setTabOrder(TxtSenha, txtNome);
    setTabOrder(txtNome, ChkAdministrador);
    setTabOrder(ChkAdministrador, mTeTipoExercicio);
    setTabOrder(mTeTipoExercicio, lntrExercicio);
    setTabOrder(lntrExercicio, sbExercicio);
    setTabOrder(sbExercicio, sbAdd);
    setTabOrder(sbAdd, dtblEexercicio);
    // Starts at the layout's minimum size, but at least 760 by 520 pixels.
    resize(minimumSizeHint().expandedTo(QSize(760, 520)));
}

// Every open starts from an empty Usuario, replacing any held before.
void frmUsuarios::Form_Load()
{
    Utilvar::fPreparaForm(this);
    m_usuario = std::make_unique<Usuario>();
}

void frmUsuarios::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

bool frmUsuarios::eventFilter(QObject* alvo, QEvent* evento)
{
    // Only a plain Delete press on the grid is taken; the event is consumed even when the guard
    // refuses the removal.
    if (alvo == dtblEexercicio && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Delete && tecla->modifiers() == Qt::NoModifier) {
            excluirLinhaAtual();
            return true;
        }
    }
    return QWidget::eventFilter(alvo, evento);
}

// The row number is unused. While browsing, with neither loading nor editing, every removal is
// cancelled, so a shown user's rows stay as stored.
void frmUsuarios::dtblEexercicio_BeforeDeleteRow(int, int* Cancel)
{
    if (!m_carregando && !m_editando)
        *Cancel = 1;
}

void frmUsuarios::excluirLinhaAtual()
{
    // With no current row, currentRow() is -1 and nothing is removed.
    const int linha = dtblEexercicio->currentRow();
    if (linha < 0)
        return;
    int Cancel = 0;
    dtblEexercicio_BeforeDeleteRow(linha, &Cancel);
    if (!Cancel)
        dtblEexercicio->removeRow(linha);
}

void frmUsuarios::limparGrade()
{
    // m_carregando is raised for the whole loop so the guard allows each removal, and the rollback
    // restores its earlier value on any return.
    QScopedValueRollback<bool> carregando(m_carregando, true);
    // Removes row 0 until none remain, since the indexes shift after each removal.
    while (dtblEexercicio->rowCount() > 0) {
        int Cancel = 0;
        dtblEexercicio_BeforeDeleteRow(0, &Cancel);
        if (Cancel)
            return;
        dtblEexercicio->removeRow(0);
    }
}

void frmUsuarios::fCarregaPermissoes(const QString& pPermissoes, bool pMarcar)
{
    // The tree is rebuilt from a fresh Funcoes::fCriaMenu each time, and m_menu keeps that menu
    // for fl_GetPermissoes.
    menuPermissoes->fClear();
    m_menu = Funcoes::fCriaMenu();
    menuPermissoes->f_AddMenu(m_menu);
    NosMenu& nos = menuPermissoes->Nodes();
    // Every entry first takes pMarcar, and the keys named in pPermissoes are then unchecked.
    // Example: "A|B" with pMarcar true leaves all entries checked except A and B, and an empty
    // string leaves all checked.
    for (const QString& chave : nos.chaves())
        nos.setChecked(chave, pMarcar);
    // Empty parts ("||", a trailing "|") name no entry and are skipped.
    const FiltroPermissoes negadas(pPermissoes);
    for (const QString& chave : negadas.chaves())
        nos.setChecked(chave, false);
}

QString frmUsuarios::fl_GetPermissoes() const
{
    try {
        // Before any fCarregaPermissoes call there is no menu, and the result is an empty string.
        if (!m_menu)
            return QString();
        NosMenu& nos = menuPermissoes->Nodes();
        return FiltroPermissoes::juntar(*m_menu, [&nos](const QString& chave) {
            // A key missing from the tree counts like a checked one.
            return !nos.Exists(chave) || nos.Checked(chave);
        });
    } catch (...) {
        // Any failure while reading the tree also yields an empty string.
        return QString();
    }
}

void frmUsuarios::mostrarExercicio(const QString& pID)
{
    // An empty ID, or an exercise that fails to load, leaves the box and its tag as they were.
    if (pID.isEmpty())
        return;
    Ortavo::Exercicio& ex = m_usuario->Exercicio();
    if (!ex.fCarregar(Vb::CLng(pID)))
        return;
    // The box shows the exercise's ID; its text rides in MyTag, which adicionarLinha puts in
    // column 2.
    lntrExercicio->setText(QString::number(ex.ID));
    lntrExercicio->setMyTag(ex.Texto);
}

void frmUsuarios::adicionarLinha()
{
    // Values in column order; value(c) yields an empty string for any column past the list.
    const QStringList valores{lntrExercicio->Text(), mTeTipoExercicio->Text(),
                              lntrExercicio->MyTag(),
                              QString::number(mTeTipoExercicio->tipoExercicio())};
    const int linha = dtblEexercicio->rowCount();
    dtblEexercicio->insertRow(linha);
    for (int c = 0; c < dtblEexercicio->columnCount(); ++c)
        dtblEexercicio->setItem(linha, c, new QTableWidgetItem(valores.value(c)));
    // The inputs are cleared so the next row starts empty.
    lntrExercicio->setText(QString());
    lntrExercicio->setMyTag(QString());
    mTeTipoExercicio->setText(QString());
}

void frmUsuarios::sbExercicio_Click()
{
    try {
        // The search is limited to the chosen type; the ID it returns goes through
        // mostrarExercicio, which ignores an empty one.
        mostrarExercicio(m_usuario->Exercicio().fProcurar(mTeTipoExercicio->tipoExercicio(), -1));
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("sbExercicio_Click"),
                            QString(), true);
    }
}

void frmUsuarios::sbAdd_Click()
{
    const QString tipo = mTeTipoExercicio->Text();
    const QString numero = lntrExercicio->Text().trimmed();
    // Both checks happen before fCarregar2 runs, so an empty entry is never looked up.
    if (tipo.isEmpty()) {
        aviso(QStringLiteral("Selecione o tipo do exercício."), Utilvar::Icone::Critico);
        return;
    }
    if (numero.isEmpty()) {
        aviso(QStringLiteral("Digite ou selecione o código de um exercício."),
              Utilvar::Icone::Critico);
        lntrExercicio->setFocus();
        return;
    }
    try {
        const int tipoReal = mTeTipoExercicio->tipoExercicio();
        // The exercise must exist with this ID and this type at once; a matching ID of another
        // type is refused.
        if (!m_usuario->Exercicio().fCarregar2(QStringLiteral("ID = ? AND Tipo = ?"),
                                               {Vb::CLng(numero), tipoReal})) {
            aviso(QStringLiteral("O Exercício ") + numero + QStringLiteral(" do tipo ") + tipo +
                      QStringLiteral(" não pode ser encontardo. Verifique se o código e o tipo "
                                     "estão corretos."),
                  Utilvar::Icone::Informacao);
            return;
        }
        // Two rules per row: a code may not appear twice, and each type has at most one starting
        // exercise. Example: with a row for code 12 of type 2, adding 12 of any type or 15 of type
        // 2 is refused.
        for (int r = 0; r < dtblEexercicio->rowCount(); ++r) {
            if (dtblEexercicio->item(r, 0)->text() == numero) {
                aviso(QStringLiteral("Exercício já está na lista."), Utilvar::Icone::Informacao);
                return;
            }
            if (dtblEexercicio->item(r, 3)->text() == QString::number(tipoReal)) {
                aviso(QStringLiteral("O exercício inicial do tipo ") + tipo +
                          QStringLiteral(" já está na lista."),
                      Utilvar::Icone::Informacao);
                return;
            }
        }
        adicionarLinha();
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("sbAdd_Click"),
                            QString(), true);
    }
}

void frmUsuarios::ToolBar_AcaoExecutada(int pAcao)
{
    // The toolbar's own mode: a cancelled save stays editing, and its rows stay editable.
    m_editando = toolBar->modelo().editando();
    // A new record starts with every permission checked.
    if (pAcao == ModeloToolBar::AcNovo) {
        try {
            fCarregaPermissoes(QString(), true);
        } catch (...) {
            Utilvar::fTrataErro(std::current_exception(), kJanela,
                                QStringLiteral("ToolBar_AcaoExecutada"), QString(), true);
        }
    }
}

void frmUsuarios::ToolBar_Novo(bool*)
{
    // m_novo makes the next save an insert.
    m_novo = true;
    lblCodigo->setText(QStringLiteral("0"));
    // A new user starts from nothing: no password, score or starting exercises of the user
    // shown before.
    m_usuario->fClear();
    lntrExercicio->setMyTag(QString());
    limparGrade();
}

void frmUsuarios::ToolBar_Editar(bool*)
{
    // Editing a loaded user makes the next save an update.
    m_novo = false;
}

void frmUsuarios::ToolBar_Procurar(bool* Cancel, QString*)
{
    *Cancel = true;
    // Cancel is reported on every path, also after a successful load, since this handler loads the
    // found user itself.
    QString id;
    try {
        id = m_usuario->f_Procurar();
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("ToolBar_Procurar"),
                            QString(), true);
        return;
    }
    // A search that returns an empty ID loads nothing.
    fl_Carregar(id);
}

void frmUsuarios::fl_Carregar(const QString& pID)
{
    if (pID.isEmpty())
        return;
    try {
        // A user that fails to load leaves every field as it was.
        if (!m_usuario->fCarregar(Vb::CLng(pID)))
            return;
        // A freshly loaded user is browsed, so its grid rows stay locked until the toolbar reports
        // editing again.
        m_editando = false;
        // The grid goes first, so a load that fails further on never leaves another user's
        // rows to be saved with this one.
        limparGrade();
        TxtUsuario->setText(m_usuario->Nome);
        // The stored form is never shown: an empty box keeps it.
        TxtSenha->clear();
        txtNome->setText(m_usuario->Nome_Completo);
        ChkAdministrador->setValue(m_usuario->Administrador);
        TxtPontos->setText(Vb::CStr(m_usuario->Nota));
        lblCodigo->setText(QString::number(m_usuario->ID));
        // The stored Permissoes text is read as the list of entries to uncheck.
        fCarregaPermissoes(m_usuario->Permissoes, true);
        // Each stored link refills the exercise box and type, then goes in as a row through the
        // same path sbAdd uses, which clears the inputs afterwards.
        for (const UsuarioExercicio& link : m_usuario->UsuarioExercicios()) {
            lntrExercicio->setMyTag(QString());
            mostrarExercicio(QString::number(link.ID_Exercicio));
            mTeTipoExercicio->setTipoExercicio(link.Tipo);
            adicionarLinha();
        }
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("fl_Carregar"),
                            QString(), true);
    }
}

void frmUsuarios::ToolBar_Gravar(bool* Cancel)
{
    try {
        const QString senha = TxtSenha->text();
        // A stored form typed in would be kept as it is: a password nobody knows.
        if (SenhaHash::ehHash(senha)) {
            aviso(QStringLiteral("A senha digitada não é válida."), Utilvar::Icone::Critico);
            TxtSenha->setFocus();
            *Cancel = true;
            return;
        }
        // The login refuses an empty password: a new account without one could never enter.
        if (m_novo && senha.isEmpty()) {
            aviso(QStringLiteral("A senha do novo usuário é obrigatória."),
                  Utilvar::Icone::Critico);
            TxtSenha->setFocus();
            *Cancel = true;
            return;
        }
        Usuario& u = *m_usuario;
        u.Nome_Completo = txtNome->text();
        u.Nome = TxtUsuario->text();
        // An empty box keeps the stored password (none for a new user), never one typed into
        // a save that was refused.
        u.Senha = senha.isEmpty() ? u.senhaGravada() : senha;
        u.Administrador = ChkAdministrador->Value();
        u.Permissoes = fl_GetPermissoes();

        // The held list is emptied and replaced by one rebuilt from the grid in row order, taking
        // the code from column 0 and the type number from column 3.
        u.UsuarioExercicios().Clear();
        auto links = std::make_unique<UsuarioExercicios>();
        UsuarioExercicio link;
        // ID_Usuario is the held ID, 0 for a user not yet saved.
        link.ID_Usuario = u.ID;
        for (int r = 0; r < dtblEexercicio->rowCount(); ++r) {
            link.ID_Exercicio = Vb::CLng(dtblEexercicio->item(r, 0)->text());
            link.Tipo = Vb::CLng(dtblEexercicio->item(r, 3)->text());
            links->Add(link);
        }
        u.setUsuarioExercicios(std::move(links));

        // On success the user is loaded again by ID, so the screen shows what was stored,
        // including a new user's number; a refused save reports Cancel.
        if (u.fGravar(m_novo))
            fl_Carregar(QString::number(u.ID));
        else
            *Cancel = true;
    } catch (...) {
        // A refusal of the user name gets its own message; any other error goes to the generic
        // handler.
        if (!avisarRecusa(std::current_exception()))
            Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("ToolBar_Gravar"),
                                QStringLiteral("Não foi possível gravar o registro"), true);
        // A rolled-back insert leaves no row behind the key it read.
        if (m_novo)
            m_usuario->ID = 0;
        *Cancel = true;
    }
}

bool frmUsuarios::avisarRecusa(std::exception_ptr erro)
{
    // Rethrowing is how the exception's type is tested.
    try {
        std::rethrow_exception(erro);
    } catch (const Com::ErroCom& e) {
        // Only an invalid-property-value error whose origin equals what Usuario::fNomeCampo(3)
        // returns is shown as it is, with focus on the user box; any other error returns false.
        if (e.numero != Com::Erros::ValorDePropriedadeInvalido ||
            e.origem != Usuario::fNomeCampo(3))
            return false;
        aviso(e.descricao, Utilvar::Icone::Critico);
        TxtUsuario->setFocus();
        return true;
    } catch (...) {
        return false;
    }
}

void frmUsuarios::ToolBar_Excluir(bool* Cancel)
{
    *Cancel = true;
    // Cancel starts true, so each early return and a refused confirmation report the deletion as
    // not done.
    try {
        // The held user, never a number on screen; with none held there is nothing to delete.
        if (m_usuario->ID == 0)
            return;
        if (!Utilvar::fConfirmaExclusao(QString()))
            return;
        *Cancel = !m_usuario->fDelete(m_usuario->ID);
        // Cancel now follows fDelete's result; the fields, code label, held user and grid are
        // cleared after the call whatever it returned.
        campos->limpar();
        lblCodigo->setText(QStringLiteral("0"));
        m_usuario->fClear();
        limparGrade();
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("ToolBar_Excluir"),
                            QString(), true);
        *Cancel = true;
    }
}

} // namespace Ortavo
