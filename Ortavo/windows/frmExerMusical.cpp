/*
 * Maintenance window for songs: it builds a form with name, author and key text fields and wires
 * the record toolbar to handlers that read and write one song record, held through the exercise
 * record's interface. Form_Load creates that record, and every toolbar handler dereferences it, so
 * Form_Load must run before any toolbar action. Novo and Editar set m_novo, which Gravar passes to
 * fGravar to choose between insert and update. Procurar gets an ID from a search and fl_Carregar
 * copies the found row into the fields. Handlers report failure to the toolbar through *Cancel.
 */
#include "frmExerMusical.h"

#include "CamposCadastro.h"
#include "ToolBar.h"

#include <Tegmor/Tegmor.h>
#include <Utilvar/Dialogos.h>
#include <Utilvar/UtilJanelas.h>
#include <Utilvar/UtilMensagens.h>
#include <Vb/Numeros.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace Ortavo {

namespace {

// Serves both as the window's object name and as the window name given to fTrataErro in every
// error report.
const QString kJanela = QStringLiteral("frmExerMusical");

} // namespace

frmExerMusical::frmExerMusical(QWidget* pai) : QWidget(pai)
{
    setObjectName(kJanela);
    setWindowTitle(QStringLiteral("Exercícios Musicais"));
    new Tegmor::Tegmor(this);

    toolBar = new ToolBar(this);
    campos = new CamposCadastro(this);
    toolBar->setCampos(campos);
    frDados = new QGroupBox(QStringLiteral("Dados:"), this);
    frDados->setObjectName(QStringLiteral("frDados"));
    txtNome = new QLineEdit(frDados);
    txtNome->setObjectName(QStringLiteral("txtNome"));
    TxtAutor = new QLineEdit(frDados);
    TxtAutor->setObjectName(QStringLiteral("TxtAutor"));
    TxtMusica = new QPlainTextEdit(frDados);
    TxtMusica->setObjectName(QStringLiteral("TxtMusica"));
    TxtMusica->setAccessibleName(QStringLiteral("Teclas da música"));
    TxtMusica->setTabChangesFocus(true);
    // Six text lines plus 12 pixels of frame; with a line spacing of 16 that is 16 * 6 + 12 = 108
    // pixels.
    TxtMusica->setMinimumHeight(TxtMusica->fontMetrics().lineSpacing() * 6 + 12);

    auto* grade = new QGridLayout(frDados);
    grade->setColumnStretch(1, 1);
    // Name and key text are mandatory and campos->validar in Gravar checks them; the author may
    // stay empty.
    campos->linha(grade, 0, QStringLiteral("Musica:"), txtNome, CamposCadastro::Obrigatorio);
    campos->linha(grade, 1, QStringLiteral("Autor:"), TxtAutor);
    // The key text spans both grid columns without a label, so it is registered with campos
    // separately and its tooltip is set by hand.
    grade->addWidget(TxtMusica, 2, 0, 1, 2);
    campos->registrar(TxtMusica, CamposCadastro::Obrigatorio);
    TxtMusica->setToolTip(QStringLiteral("Preenchimento obrigatório"));

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(toolBar, 0, Qt::AlignLeft);
    raiz->addWidget(frDados, 1);

    connect(toolBar, &ToolBar::Novo, this, &frmExerMusical::ToolBar_Novo);
    connect(toolBar, &ToolBar::Editar, this, &frmExerMusical::ToolBar_Editar);
    connect(toolBar, &ToolBar::Excluir, this, &frmExerMusical::ToolBar_Excluir);
    connect(toolBar, &ToolBar::Gravar, this, &frmExerMusical::ToolBar_Gravar);
    connect(toolBar, &ToolBar::Procurar, this, &frmExerMusical::ToolBar_Procurar);
    // Takes at least 480 by 360 and grows if the layout needs more.
    resize(minimumSizeHint().expandedTo(QSize(480, 360)));
}

frmExerMusical::~frmExerMusical() = default;

void frmExerMusical::Form_Load()
{
    // The record is created here, not in the constructor, so no toolbar action works before
    // Form_Load.
    m_musica = std::make_unique<Musica>();
    Utilvar::fPreparaForm(this);
}

void frmExerMusical::keyPressEvent(QKeyEvent* evento)
{
    // Only a plain Escape closes the window; Escape with any modifier goes to the base handler.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void frmExerMusical::ToolBar_Novo(bool*)
{
    m_novo = true;
}

void frmExerMusical::ToolBar_Editar(bool*)
{
    m_novo = false;
}

// Cancel starts true so a failed validation, an early return or an exception all report failure;
// only fGravar's result can clear it.
void frmExerMusical::ToolBar_Gravar(bool* Cancel)
{
    *Cancel = true;
    try {
        if (!campos->validar())
            return;
        m_musica->Descricao = txtNome->text();
        m_musica->Criador = TxtAutor->text();
        m_musica->Texto = TxtMusica->toPlainText();
        // A search that found nothing clears the record to a typing exercise: a song stays one.
        m_musica->setTipoIDX(e_Musical);
        *Cancel = !m_musica->fGravar(m_novo);
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("ToolBar_Gravar"),
                            QStringLiteral("Não foi possível gravar o registro."), true);
        // After a failed insert the ID returns to 0, so Excluir treats the record as holding
        // nothing.
        if (m_novo)
            m_musica->ID = 0;
        *Cancel = true;
    }
}

void frmExerMusical::ToolBar_Excluir(bool* Cancel)
{
    *Cancel = true;
    try {
        // No song shown: nothing to delete, and no success to report.
        if (m_musica->ID == 0)
            return;
        // Declining the confirmation leaves Cancel true and the record untouched.
        if (!Utilvar::fConfirmaExclusao(QString()))
            return;
        *Cancel = !m_musica->fDelete(m_musica->ID);
        // The fields stay on screen; the record no longer names a row.
        if (!*Cancel)
            m_musica->ID = 0;
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("ToolBar_Excluir"),
                            QString(), true);
        *Cancel = true;
    }
}

// A search error is reported and leaves id empty, so fl_Carregar returns at once; Cancel is set
// true in every case.
void frmExerMusical::ToolBar_Procurar(bool* Cancel, QString*)
{
    QString id;
    try {
        id = m_musica->fProcurar(e_Musical, -1);
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("ToolBar_Procurar"),
                            QString(), true);
    }
    fl_Carregar(id);
    *Cancel = true;
}

void frmExerMusical::fl_Carregar(const QString& pID)
{
    // An empty ID, from a cancelled or failed search, leaves the fields as they are.
    if (pID.isEmpty())
        return;
    try {
        // An ID that finds no row shows a message and keeps the previous field contents on screen.
        if (!m_musica->fCarregar(Vb::CLng(pID))) {
            Utilvar::dialogos().mensagem(QStringLiteral("Música não cadastrada"),
                                         QStringLiteral("Música"), Utilvar::Botoes::Ok,
                                         Utilvar::Icone::Nenhum);
            return;
        }
        txtNome->setText(m_musica->Descricao);
        TxtAutor->setText(m_musica->Criador);
        TxtMusica->setPlainText(m_musica->Texto);
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("fl_Carregar"),
                            QStringLiteral("Não foi possível carregar o registro"), true);
    }
}

} // namespace Ortavo
