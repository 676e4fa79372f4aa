/*
 * Maintenance window for the exercises table: montar builds the form and wires the record toolbar,
 * and Form_Load creates the held Exercicio record and fills the three combos from ';'-separated
 * lists. Before an edit or delete, ToolBar_AntesExecutar vetoes the action for a blocked record or
 * one with ID -1. Novo and Editar set m_novo; after a New action ToolBar_AcaoExecutada puts in
 * default module, time and error limits. Gravar copies every field into the record, saves it and
 * reloads the row through fl_Carregar, which Procurar also uses after a search. All handlers
 * dereference m_exercicio, so Form_Load must run first.
 */
#include "frmExercicios.h"

#include "CamposCadastro.h"
#include "ToolBar.h"

#include <Ortavo/core/Funcoes.h>

#include <Lintra/Lintra.h>
#include <Marquel/Marquel.h>
#include <Selvano/Selvano.h>
#include <Tegmor/MyButton.h>
#include <Tegmor/Tegmor.h>
#include <Utilvar/Dialogos.h>
#include <Utilvar/UtilJanelas.h>
#include <Utilvar/UtilMensagens.h>
#include <Utilvar/UtilValores.h>
#include <Vb/Numeros.h>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace Ortavo {

namespace {

// Object name of the window and the window name passed to fTrataErro in every error report.
const QString kJanela = QStringLiteral("frmExercícios");

// Message box with one OK button and the critical icon, used by the edit and delete guards.
void aviso(const QString& texto)
{
    Utilvar::dialogos().mensagem(texto, QStringLiteral("Aviso!"), Utilvar::Botoes::Ok,
                                 Utilvar::Icone::Critico);
}

// A single shows at most seven significant digits, as the record stores it.
QString textoSingle(float valor)
{
    // The float is widened to double, cut to seven significant digits and parsed back before CStr;
    // 0.1f widens to 0.100000001490116 but 'g' with 7 digits gives "0.1", so the box shows 0.1.
    return Vb::CStr(QString::number(double(valor), 'g', 7).toDouble());
}

// Shared setup of the numeric boxes: name and flat look only; each caller sets its own format and
// limits.
Lintra::Lintra* caixaNumero(QWidget* pai, const QString& nome)
{
    auto* l = new Lintra::Lintra(pai);
    l->setObjectName(nome);
    l->setAppearance(Lintra::e_Flat);
    return l;
}

} // namespace

frmExercicios::frmExercicios(QWidget* pai) : QWidget(pai)
{
    setObjectName(kJanela);
    setWindowTitle(QStringLiteral("Exercícios"));
    // Neither maximized nor minimized: a fixed form.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    new Tegmor::Tegmor(this);
    montar();
}

frmExercicios::~frmExercicios() = default;

void frmExercicios::montar()
{
    toolBar = new ToolBar(this);
    FrDados = new QFrame(this);
    FrDados->setObjectName(QStringLiteral("FrDados"));
    FrDados->setFrameShape(QFrame::StyledPanel);
    campos = new CamposCadastro(this);
    toolBar->setCampos(campos);

    lntrNro = new QLineEdit(FrDados);
    lntrNro->setObjectName(QStringLiteral("lntrNro"));
    // The number of the held record: shown, never typed, so every guard and the delete act
    // on the record itself.
    lntrNro->setFocusPolicy(Qt::NoFocus);
    // Wide enough for ten digits of the record number.
    lntrNro->setMaximumWidth(
        lntrNro->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    TxtDescricao = new QPlainTextEdit(FrDados);
    TxtDescricao->setObjectName(QStringLiteral("TxtDescrição"));
    TxtDescricao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtDescricao->setTabChangesFocus(true);
    // Fixed at three text lines plus 12 pixels, with the scroll bar always shown for longer
    // descriptions.
    TxtDescricao->setFixedHeight(TxtDescricao->fontMetrics().lineSpacing() * 3 + 12);
    TxtExercicio = new QPlainTextEdit(FrDados);
    TxtExercicio->setObjectName(QStringLiteral("TxtExercicio"));
    TxtExercicio->setTabChangesFocus(true);
    TxtExercicio->setMinimumHeight(TxtExercicio->fontMetrics().lineSpacing() * 5 + 12);
    txtCriadorExercicio = new QLineEdit(FrDados);
    txtCriadorExercicio->setObjectName(QStringLiteral("txtCriadorExercicio"));

    const auto combo = [this](const QString& nome) {
        auto* c = new Selvano::Selvano(FrDados);
        c->setObjectName(nome);
        // Column 0 is the text shown; slvcPosicaoDedo items also carry their index, which Gravar
        // reads back.
        c->setShowColumn(QStringLiteral("0"));
        return c;
    };
    slvcModulo = combo(QStringLiteral("slvcModulo"));
    slvcTipo = combo(QStringLiteral("slvcTipo"));
    slvcPosicaoDedo = combo(QStringLiteral("slvcPosicaoDedo"));

    lntrTempo = caixaNumero(FrDados, QStringLiteral("lntrTempo"));
    lntrTempo->setFormat(Lintra::Lntr_Format_Int_Numbers);
    lntrTempo->setNumeric(true);
    lntrTempo->setDecimalNumbers(0);
    // Time takes whole numbers of up to five characters; the error count below takes up to four
    // and no negatives.
    lntrTempo->setMaxLength(5);
    lntrQdeErros = caixaNumero(FrDados, QStringLiteral("lntrQdeErros"));
    lntrQdeErros->setFormat(Lintra::Lntr_Format_Int_Numbers);
    lntrQdeErros->setNumeric(true);
    lntrQdeErros->setMaxLength(4);
    lntrQdeErros->setNegativeNumbers(false);
    lntrPontos = caixaNumero(FrDados, QStringLiteral("lntrPontos"));
    lntrPontos->setFormat(Lintra::Lntr_Format_Float_Numbers);
    lntrPontos->setNumeric(true);
    // The site box gets no numeric format and is read back as plain text.
    lntrSite = caixaNumero(FrDados, QStringLiteral("lntrSite"));

    mrqBloqueado = new Marquel::Marquel(FrDados);
    mrqBloqueado->setObjectName(QStringLiteral("mrqBloqueado"));
    mrqBloqueado->setCaption(QStringLiteral("Bloqueado"));
    mrqBloqueado->setFontName(QStringLiteral("Verdana"));

    mbtnPOsicaoDedo = new Tegmor::MyButton(QStringLiteral("Ver Imagem"), FrDados);
    mbtnPOsicaoDedo->setObjectName(QStringLiteral("mbtnPOsicaoDedo"));
    mbtnPOsicaoDedo->setAutoDefault(false);
    mbtnPOsicaoDedo->setAccessibleName(QStringLiteral("Ver imagem da posição dos dedos"));
    // The button opens the finger position form without changing the record.
    connect(mbtnPOsicaoDedo, &QPushButton::clicked, this, &frmExercicios::mbtnPOsicaoDedo_Click);

    // Parented to the window, below the frame, for the record counter line.
    lblinformacao = new QLabel(this);
    lblinformacao->setObjectName(QStringLiteral("lblinformação"));

    auto* grade = new QGridLayout(FrDados);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    // The combos and boxes of the right column show their longest item whole.
    grade->setColumnMinimumWidth(
        3, fontMetrics().horizontalAdvance(QStringLiteral("Intermediário")) + 48);
    using C = CamposCadastro;
    campos->linha(grade, 0, QStringLiteral("N°:"), lntrNro, C::SoLeitura);
    campos->linha(grade, 1, QStringLiteral("Descrição:"), TxtDescricao, C::Normal, 3);
    campos->linha(grade, 2, QStringLiteral("Exercício"), TxtExercicio, C::Normal, 3);
    campos->linha(grade, 3, QStringLiteral("Criador do Exercício:"), txtCriadorExercicio, C::Normal,
                  3);
    campos->linha(grade, 4, QStringLiteral("Módulo:"), slvcModulo);
    // Rows 4 to 7 each carry two fields, so two calls share one row number.
    campos->linha(grade, 4, QStringLiteral("Tipo:"), slvcTipo, C::Normal, 1, 2);
    campos->linha(grade, 5, QStringLiteral("Posição dos Dedos: "), slvcPosicaoDedo);
    // The image button sits in column 3 of row 5, beside the finger position combo.
    grade->addWidget(mbtnPOsicaoDedo, 5, 3, Qt::AlignLeft);
    campos->linha(grade, 6, QStringLiteral("Tempo Máximo:"), lntrTempo);
    campos->linha(grade, 6, QStringLiteral("Qde de erros:"), lntrQdeErros, C::Normal, 1, 2);
    campos->linha(grade, 7, QStringLiteral("Pontos:"), lntrPontos);
    campos->linha(grade, 7, QStringLiteral("Site:"), lntrSite, C::Normal, 1, 2);
    grade->addWidget(mrqBloqueado, 8, 1);
    // Registered with campos without a label, so limpar also resets it.
    campos->registrar(mrqBloqueado);
    // Row 2, the exercise text, takes any extra height.
    grade->setRowStretch(2, 1);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(toolBar, 0, Qt::AlignLeft);
    raiz->addWidget(FrDados, 1);
    raiz->addWidget(lblinformacao);

    connect(toolBar, &ToolBar::AntesExecutar, this, &frmExercicios::ToolBar_AntesExecutar);
    connect(toolBar, &ToolBar::Novo, this, &frmExercicios::ToolBar_Novo);
    connect(toolBar, &ToolBar::Editar, this, &frmExercicios::ToolBar_Editar);
    connect(toolBar, &ToolBar::Excluir, this, &frmExercicios::ToolBar_Excluir);
    connect(toolBar, &ToolBar::Gravar, this, &frmExercicios::ToolBar_Gravar);
    connect(toolBar, &ToolBar::Procurar, this, &frmExercicios::ToolBar_Procurar);
    connect(toolBar, &ToolBar::AcaoExecutada, this, &frmExercicios::ToolBar_AcaoExecutada);

    // Takes at least 560 by 480 and grows if the layout needs more.
    resize(minimumSizeHint().expandedTo(QSize(560, 480)));
}

void frmExercicios::Form_Load()
{
    // Count runs inside try so that a failing count still lets the combos below be filled.
    m_exercicio = std::make_unique<Ortavo::Exercicio>();
    try {
        lblinformacao->setText(QString::number(m_exercicio->Count()) +
                               QStringLiteral(" exercícios"));
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("Form_Load"),
                            QString(), true);
    }
    for (const QString& m : Ortavo::Exercicio::kListaModulo.split(QLatin1Char(';')))
        slvcModulo->AddItem(m);
    for (const QString& t : Ortavo::Exercicio::kListaTipo.split(QLatin1Char(';')))
        slvcTipo->AddItem(t);
    const QStringList posicoes = Ortavo::Exercicio::kListaPosicaoDedo.split(QLatin1Char(';'));
    // Each finger position goes in with its list index i; Gravar reads field "1" of the selection
    // for setPosicaoDedo.
    for (int i = 0; i <= Utilvar::fUBound(posicoes); ++i)
        slvcPosicaoDedo->AddItem(posicoes[i], i);
    Utilvar::fPreparaForm(this);
}

void frmExercicios::keyPressEvent(QKeyEvent* evento)
{
    // Only a plain Escape closes the window; Escape with a modifier goes to the base handler.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void frmExercicios::ToolBar_AntesExecutar(int pAcao, bool* Cancel)
{
    // Only edit and delete are guarded; every other action passes unchecked.
    if (pAcao != ModeloToolBar::AcEditar && pAcao != ModeloToolBar::AcExcluir)
        return;
    const bool editar = pAcao == ModeloToolBar::AcEditar;
    // The guards look at the held record, whatever the screen shows.
    *Cancel = m_exercicio->Bloqueado;
    // A blocked record is refused first; only an unblocked one is then checked for ID -1, the case
    // the message calls a system exercise.
    if (*Cancel) {
        aviso(editar ? QStringLiteral("Não é possível editar este exercício!")
                     : QStringLiteral("Não é possível excluir este exercício!"));
    } else if (m_exercicio->ID == -1) {
        aviso(editar ? QStringLiteral("Este exercício é do sistema. Não pode ser alterado!")
                     : QStringLiteral("Este exercício é do sistema. Não pode ser excluído!"));
        *Cancel = true;
    }
}

void frmExercicios::ToolBar_Novo(bool*)
{
    m_novo = true;
}

void frmExercicios::ToolBar_Editar(bool*)
{
    m_novo = false;
}

void frmExercicios::ToolBar_AcaoExecutada(int pAcao)
{
    if (pAcao != ModeloToolBar::AcNovo)
        return;
    // Runs after a New action has run: the new record starts with module "Iniciante", a time of 5
    // and 10 allowed errors.
    slvcModulo->setText(QStringLiteral("Iniciante"));
    lntrTempo->setText(QStringLiteral("5"));
    lntrQdeErros->setText(QStringLiteral("10"));
}

void frmExercicios::ToolBar_Gravar(bool* Cancel)
{
    try {
        Ortavo::Exercicio& ex = *m_exercicio;
        // The position comes from field "1" of the selected item, the index stored in Form_Load.
        ex.setPosicaoDedo(slvcPosicaoDedo->GetField(QStringLiteral("1")));
        ex.Bloqueado = mrqBloqueado->Value();
        ex.Pontos = float(lntrPontos->GetValue());
        ex.Site = lntrSite->Text();
        ex.setTipo(slvcTipo->Text());
        ex.setModulo(slvcModulo->Text());
        // Time and error count go through CLng from the boxes' text.
        ex.TempoMax = Vb::CLng(lntrTempo->Text());
        ex.QdeErros = Vb::CLng(lntrQdeErros->Text());
        ex.Texto = TxtExercicio->toPlainText();
        ex.Descricao = TxtDescricao->toPlainText();
        ex.Criador = txtCriadorExercicio->text();
        *Cancel = !ex.fGravar(m_novo);
        // The row is then reloaded by ID, so the screen, including the number box and the counter
        // line, shows what fCarregar returns.
        fl_Carregar(QString::number(ex.ID));
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("ToolBar_Gravar"),
                            QStringLiteral("Não foi possível gravar o excercício"), true);
        // A rolled-back insert leaves no row behind the key it read.
        if (m_novo)
            m_exercicio->ID = 0;
        *Cancel = true;
    }
}

void frmExercicios::ToolBar_Excluir(bool* Cancel)
{
    *Cancel = true;
    try {
        // Nothing held: there is no row to delete, and no success to report.
        if (m_exercicio->ID == 0)
            return;
        if (!Utilvar::fConfirmaExclusao(QString()))
            return;
        *Cancel = !m_exercicio->fDelete(m_exercicio->ID);
        if (!*Cancel) {
            // After a delete both the screen and the held record are cleared, so the next guard
            // sees an empty record.
            campos->limpar();
            m_exercicio->fClear();
        }
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("ToolBar_Excluir"),
                            QStringLiteral("Não foi possível excluir"), true);
        *Cancel = true;
    }
}

void frmExercicios::ToolBar_Procurar(bool* Cancel, QString*)
{
    *Cancel = true;
    QString id;
    try {
        id = m_exercicio->fProcurar(e_Todos, -1);
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("ToolBar_Procurar"),
                            QString(), true);
        // After a failed search nothing is loaded and the screen keeps its contents.
        return;
    }
    fl_Carregar(id);
}

void frmExercicios::fl_Carregar(const QString& pID)
{
    if (pID.isEmpty())
        return;
    try {
        Ortavo::Exercicio& ex = *m_exercicio;
        const bool achou = ex.fCarregar(Vb::CLng(pID));
        // Fields are cleared before the result is checked, so an ID that finds no row leaves an
        // empty form and an empty counter line.
        campos->limpar();
        if (!achou) {
            lblinformacao->clear();
            Utilvar::dialogos().mensagem(
                QStringLiteral("Exercício não cadastrado,digite novamente!"),
                QStringLiteral("Exercício inexistente"), Utilvar::Botoes::Ok,
                Utilvar::Icone::Informacao);
            return;
        }
        slvcPosicaoDedo->setText(ex.PosicaoDedo());
        mrqBloqueado->setValue(ex.Bloqueado);
        // Points go through textoSingle so the box shows at most seven significant digits.
        lntrPontos->setText(textoSingle(ex.Pontos));
        lntrSite->setText(ex.Site);
        slvcTipo->setText(ex.Tipo());
        TxtExercicio->setPlainText(ex.Texto);
        TxtDescricao->setPlainText(ex.Descricao);
        slvcModulo->setText(ex.Modulo());
        lntrNro->setText(QString::number(ex.ID));
        lntrQdeErros->setText(QString::number(ex.QdeErros));
        lntrTempo->setText(QString::number(ex.TempoMax));
        txtCriadorExercicio->setText(ex.Criador);
        // With ID 12 and 40 rows this reads "Exercício 12 de 40"; pID is shown as it came in.
        lblinformacao->setText(QStringLiteral("Exercício ") + pID + QStringLiteral(" de ") +
                               QString::number(ex.Count()));
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("fl_Carregar"),
                            QStringLiteral("Não foi possível Carregar o excercício"), true);
    }
}

void frmExercicios::mbtnPOsicaoDedo_Click()
{
    gFuncoes().fLoadForm(QStringLiteral("frmPosDedos"), 1, true);
}

} // namespace Ortavo
