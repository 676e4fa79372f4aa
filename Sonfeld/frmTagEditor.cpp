/*
 * A dialog that shows an MP3 file's ID3v1 tag, ID3v2 tag and MPEG information and writes edited
 * tags back to the file. The constructor builds the widgets once with montar and then resets them
 * with descarregar. ShowFile fills the fields from ucSonfeld1->GetAllTags. SaveTags gathers the
 * checked tags into a TagType and writes them through the same engine. FillGenres sets both genre
 * lists and m_regras together, and the genre index mapping depends on both, so ShowFile calls it
 * first. m_v2Ilegivel records an ID3v2 header that could not be read, so that saving without a v2
 * tag asks before removing it.
 */
#include "frmTagEditor.h"

#include "LeitorArquivo.h"
#include "Sonfeld.h"
#include "TypeTagV2.h"
#include "ucSonfeld.h"

#include <Clavet/CommandButton.h>
#include <Com/ErroArquivo.h>
#include <Com/ErroCom.h>
#include <Com/Twips.h>
#include <Utilvar/Dialogos.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

namespace Sonfeld {

namespace {

using Utilvar::Botoes;
using Utilvar::Icone;
using Utilvar::Resposta;

// Line separator for every message box text, and the pair that ShowFile turns into plain line
// feeds for the MPEG box.
const QString quebra = QStringLiteral("\r\n");

// Layout sizes are given in twips and converted to pixels here, so every fixed width and height
// below scales with Com::twipsParaPixels.
int px(int twips)
{
    return Com::twipsParaPixels(twips);
}

// Caption of error boxes, built from the error number; when a save fails without throwing, the
// number stays 0 and the caption reads "#0".
QString tituloErro(int numero)
{
    return QStringLiteral("#%1").arg(numero);
}

// A file that begins with an ID3v2 header, whatever its version or flags.
bool temCabecalhoV2(const QString& arquivo)
{
    // A file that cannot be opened makes the && stop early, so the header is never looked at and
    // the answer is false without an exception.
    LeitorArquivo leitor;
    return leitor.tentarAbrir(arquivo) && TypeTagV2::tamanhoTagNoInicio(leitor, 0) > 0;
}

} // namespace

// montar runs before descarregar because the reset clears widgets that montar creates. The dialog
// therefore starts hidden and empty, with both tag boxes unchecked and their fields disabled.
frmTagEditor::frmTagEditor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTagEditor"));
    setWindowTitle(QStringLiteral("MPEG file info box + ID3 tag editor"));
    montar();
    descarregar();
}

frmTagEditor::~frmTagEditor() = default;

namespace {

// A window outliving the application (a thread's values die after main returns) can no
// longer be destroyed safely: it is then left to the ending process.
struct ApagarComAplicacao
{
    // Deletes only while an application object still exists; otherwise the pointer is dropped and
    // the window is never destroyed.
    void operator()(frmTagEditor* janela) const
    {
        if (QCoreApplication::instance())
            std::default_delete<frmTagEditor>()(janela);
    }
};

} // namespace

// Builds one window per thread on first use and returns the same one after that. On aboutToQuit,
// release hands ownership to deleteLater, so the unique_ptr is empty afterwards and its deleter
// cannot free the window a second time. The first call needs an application object, since the quit
// connection is made to it.
frmTagEditor& frmTagEditor::daThread()
{
    thread_local std::unique_ptr<frmTagEditor, ApagarComAplicacao> janela;
    if (!janela) {
        janela.reset(new frmTagEditor);
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, janela.get(),
                         [] { janela.release()->deleteLater(); });
    }
    return *janela;
}

// Switches the always-on-top flag and shows the window again only if it was visible before.
void frmTagEditor::SetTopMost(QWidget& janela, bool ligar)
{
    const bool visivel = janela.isVisible();
    janela.setWindowFlag(Qt::WindowStaysOnTopHint, ligar);
    // Changing the flag hides a shown window; only its layer was to change.
    if (visivel)
        janela.show();
}

// Creates and lays out every widget, then sets the tab order, the signal connections and the
// starting size. The constructor runs it exactly once.
void frmTagEditor::montar()
{
    // A maximo of 0 or less keeps QLineEdit's default length limit.
    const auto novoTexto = [this](const QString& nome, int maximo = 0) {
        auto* t = new QLineEdit(this);
        t->setObjectName(nome);
        if (maximo > 0)
            t->setMaxLength(maximo);
        return t;
    };
    // Sets the button's font to Verdana and sizes it to the larger of the twips size and what the
    // caption needs. Example: a caption 200 px wide with a width of 1620 twips gets max(px(1620),
    // 224) px.
    const auto novoBotao = [this](const QString& nome, const QString& legenda, int larguraTwips) {
        auto* b = new Clavet::CommandButton(this);
        b->setObjectName(nome);
        b->setCaption(legenda);
        QFont f = b->Font();
        f.setFamily(QStringLiteral("Verdana"));
        b->setFont(f);
        const int altura = std::max(px(285), QFontMetrics(f).height() + 10);
        const int largura =
            std::max(px(larguraTwips), QFontMetrics(f).horizontalAdvance(legenda) + 24);
        b->setFixedSize(largura, altura);
        return b;
    };
    // The label is the field's buddy, so a mnemonic in the label moves focus to the field.
    const auto rotulo = [this](const QString& texto, QWidget* campo) {
        auto* l = new QLabel(texto, this);
        l->setBuddy(campo);
        return l;
    };

    // The engine widget reads and writes the tags and supplies the genre names; it is placed in
    // the button row but kept hidden.
    ucSonfeld1 = new ucSonfeld(this);
    ucSonfeld1->setObjectName(QStringLiteral("ucSonfeld1"));
    ucSonfeld1->InitProperties();
    ucSonfeld1->hide(); // the engine shows nothing at run time

    txtFileName = novoTexto(QStringLiteral("txtFileName"));
    txtFileName->setReadOnly(true);
    txtFileName->setAccessibleName(QStringLiteral("Arquivo"));

    // ID3v2, the right column.
    fraV2 = new QGroupBox(QStringLiteral("ID3v2"), this);
    chkv2 = new QCheckBox(QStringLiteral("ID3v2 Tag"), fraV2);
    chkv2->setObjectName(QStringLiteral("chkv2"));
    txtv2Track = novoTexto(QStringLiteral("txtv2Track"));
    txtv2Title = novoTexto(QStringLiteral("txtv2Title"));
    txtv2Artist = novoTexto(QStringLiteral("txtv2Artist"));
    txtv2Album = novoTexto(QStringLiteral("txtv2Album"));
    // The v2 year field allows 6 characters, while the v1 year below is limited to 4.
    txtv2Year = novoTexto(QStringLiteral("txtv2Year"), 6);
    cmbv2Genre = new QComboBox(this);
    cmbv2Genre->setObjectName(QStringLiteral("cmbv2Genre"));
    txtv2Comment = new QTextEdit(this);
    txtv2Comment->setObjectName(QStringLiteral("txtv2Comment"));
    txtv2Comment->setAcceptRichText(false);
    txtv2Comment->setTabChangesFocus(true);
    txtv2Comment->setMinimumSize(px(3495), px(615));
    txtv2Compositeur = novoTexto(QStringLiteral("txtv2Compositeur"));
    txtv2Original = novoTexto(QStringLiteral("txtv2Original"));
    txtv2Copyright = novoTexto(QStringLiteral("txtv2Copyright"));
    txtv2Url = novoTexto(QStringLiteral("txtv2Url"));
    txtv2Encode = novoTexto(QStringLiteral("txtv2Encode"));
    // Enabled only while the ID3v2 box is checked; see EnableTagFields.
    cmdCopyTo = novoBotao(QStringLiteral("cmdCopyTo"), QStringLiteral("Copiar para ID3v1"), 1620);
    cmdCopyFrom = novoBotao(QStringLiteral("cmdCopyFrom"), QStringLiteral("Copiar de ID3V1"), 1620);

    // The part both tag frames share: check box, track at the top right, the text rows,
    // then year and genre on one row. Returns the frame's grid and its next free row.
    const auto montarQuadro = [&](QGroupBox* quadro, QCheckBox* chk, QLineEdit* faixa,
                                  const QList<std::pair<QString, QWidget*>>& linhas,
                                  const QString& rotuloAno, QLineEdit* ano,
                                  const QString& rotuloGenero, QComboBox* genero, int& linha) {
        // Places the check box and the track field on row 0, then one row per label and field
        // pair, then year and genre on one row. linha is reset to 1 on entry. With three text rows
        // they take rows 1 to 3, year and genre take row 4, and linha comes back as 5.
        auto* g = new QGridLayout(quadro);
        g->addWidget(chk, 0, 0, 1, 2);
        auto* topo = new QHBoxLayout;
        topo->addStretch();
        topo->addWidget(rotulo(QStringLiteral("Track #"), faixa));
        faixa->setFixedWidth(px(600));
        topo->addWidget(faixa);
        g->addLayout(topo, 0, 2, 1, 2);
        linha = 1;
        for (const auto& [texto, campo] : linhas) {
            g->addWidget(rotulo(texto, campo), linha, 0);
            g->addWidget(campo, linha, 1, 1, 3);
            ++linha;
        }
        g->addWidget(rotulo(rotuloAno, ano), linha, 0);
        ano->setFixedWidth(px(800));
        g->addWidget(ano, linha, 1);
        g->addWidget(rotulo(rotuloGenero, genero), linha, 2, Qt::AlignRight);
        g->addWidget(genero, linha, 3);
        ++linha;
        return g;
    };

    // One counter is shared by reference between both frames; montarQuadro resets it, so the v1
    // frame starts over at row 1.
    int linha = 0;
    auto* g2 = montarQuadro(fraV2, chkv2, txtv2Track,
                            {{QStringLiteral("Título: "), txtv2Title},
                             {QStringLiteral("Artista:"), txtv2Artist},
                             {QStringLiteral("Álbum"), txtv2Album}},
                            QStringLiteral("Ano: "), txtv2Year, QStringLiteral("Gênero: "),
                            cmbv2Genre, linha);
    // Adds a full-width row under the previous one in the v2 grid and moves the shared counter on.
    const auto linhaV2 = [&](const QString& texto, QWidget* campo) {
        g2->addWidget(rotulo(texto, campo), linha, 0);
        g2->addWidget(campo, linha, 1, 1, 3);
        ++linha;
    };
    // The label is aligned to the top because the comment box spans several lines.
    g2->addWidget(rotulo(QStringLiteral("Coment.:"), txtv2Comment), linha, 0, Qt::AlignTop);
    g2->addWidget(txtv2Comment, linha, 1, 1, 3);
    ++linha;
    linhaV2(QStringLiteral("Compositor:"), txtv2Compositeur);
    linhaV2(QStringLiteral("Artista Orig."), txtv2Original);
    linhaV2(QStringLiteral("Copyright"), txtv2Copyright);
    linhaV2(QStringLiteral("URL"), txtv2Url);
    linhaV2(QStringLiteral("Encoded:"), txtv2Encode);
    // An empty stretching row pushes the copy buttons to the bottom of the v2 frame.
    g2->setRowStretch(linha++, 1);
    auto* copias = new QHBoxLayout;
    copias->addWidget(cmdCopyTo);
    copias->addStretch();
    copias->addWidget(cmdCopyFrom);
    g2->addLayout(copias, linha, 0, 1, 4);
    // Columns 1 and 3 hold the fields, so only they grow, with column 3 growing twice as fast.
    g2->setColumnStretch(1, 1);
    g2->setColumnStretch(3, 2);

    // ID3v1, the upper left.
    fraV1 = new QGroupBox(QStringLiteral("ID3v1"), this);
    chkv1 = new QCheckBox(QStringLiteral("ID3v1 Tag"), fraV1);
    chkv1->setObjectName(QStringLiteral("chkv1"));
    // Lengths 3, 30, 30, 30, 4 and 28 match the fixed ID3v1.1 fields, so typing and setText cannot
    // exceed what the v1 tag stores.
    txtv1Track = novoTexto(QStringLiteral("txtv1Track"), 3);
    txtv1Title = novoTexto(QStringLiteral("txtv1Title"), 30);
    txtv1Artist = novoTexto(QStringLiteral("txtv1Artist"), 30);
    txtv1Album = novoTexto(QStringLiteral("txtv1Album"), 30);
    txtv1Year = novoTexto(QStringLiteral("txtv1Year"), 4);
    cmbv1Genre = new QComboBox(this);
    cmbv1Genre->setObjectName(QStringLiteral("cmbv1Genre"));
    txtv1Comment = novoTexto(QStringLiteral("txtv1Comment"), 28);

    // After this call linha is 5, which is the row the v1 comment uses.
    auto* g1 = montarQuadro(fraV1, chkv1, txtv1Track,
                            {{QStringLiteral("Título: "), txtv1Title},
                             {QStringLiteral("Artista:"), txtv1Artist},
                             {QStringLiteral("Álbum:"), txtv1Album}},
                            QStringLiteral("Ano:"), txtv1Year, QStringLiteral("Gênero:"),
                            cmbv1Genre, linha);
    g1->addWidget(rotulo(QStringLiteral("Coment.:"), txtv1Comment), linha, 0);
    g1->addWidget(txtv1Comment, linha, 1, 1, 3);
    g1->setColumnStretch(3, 1);

    fraMpeg = new QGroupBox(QStringLiteral("MPEG info"), this);
    // A read-only report; the event filter installed below selects all of its text whenever it
    // gains focus.
    txtMpeg = new QPlainTextEdit(fraMpeg);
    txtMpeg->setObjectName(QStringLiteral("txtMpeg"));
    txtMpeg->setReadOnly(true);
    txtMpeg->setTabChangesFocus(true);
    txtMpeg->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtMpeg->setMinimumSize(px(3585), px(2175));
    // Narrow tab stops keep the two-column lines inside the box.
    txtMpeg->setTabStopDistance(QFontMetricsF(txtMpeg->font()).horizontalAdvance(u' ') * 3);
    // The filter is the dialog's own eventFilter.
    txtMpeg->installEventFilter(this);
    auto* gm = new QVBoxLayout(fraMpeg);
    gm->addWidget(txtMpeg);

    cmdUpdate = novoBotao(QStringLiteral("cmdUpdate"), QStringLiteral("OK"), 1020);
    cmdCancel = novoBotao(QStringLiteral("cmdCancel"), QStringLiteral("Cancelar"), 1020);
    cmdUndo = novoBotao(QStringLiteral("cmdUndo"), QStringLiteral("Desfazer"), 1020);
    // Deletes the shown file after asking for confirmation.
    cmdExcluirArq =
        novoBotao(QStringLiteral("cmdExcluirArq"), QStringLiteral("Excluir Arquivo"), 1620);
    cmdCatalogar = novoBotao(QStringLiteral("cmdCatalogar"), QStringLiteral("Catalogar"), 1620);

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(fraV1);
    esquerda->addWidget(fraMpeg, 1);
    // A 1-pixel dark vertical rule between the left column (v1 and MPEG) and the v2 frame.
    auto* linhaEscura = new QFrame(this);
    linhaEscura->setFrameShape(QFrame::VLine);
    linhaEscura->setFixedWidth(1);
    linhaEscura->setStyleSheet(QStringLiteral("background: #404040; border: none;"));
    auto* colunas = new QHBoxLayout;
    colunas->addLayout(esquerda, 1);
    colunas->addWidget(linhaEscura);
    colunas->addWidget(fraV2, 1);

    auto* botoes = new QHBoxLayout;
    for (auto* b : {cmdUpdate, cmdCancel, cmdUndo, cmdExcluirArq, cmdCatalogar})
        botoes->addWidget(b);
    botoes->addStretch();
    // The hidden engine sits at the far right of the button row.
    botoes->addWidget(ucSonfeld1);

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(txtFileName);
    principal->addLayout(colunas, 1);
    principal->addLayout(botoes);

    // Tab order visits the v2 column before the v1 column, although v1 is drawn on the left. The
    // 30 widgets give 29 pairs.
    QWidget* ordem[] = {txtFileName,   chkv2,          txtv2Track,  txtv2Title,   txtv2Artist,
                        txtv2Album,    txtv2Year,      cmbv2Genre,  txtv2Comment, txtv2Compositeur,
                        txtv2Original, txtv2Copyright, txtv2Url,    txtv2Encode,  chkv1,
                        txtv1Track,    txtv1Title,     txtv1Artist, txtv1Album,   txtv1Year,
                        cmbv1Genre,    txtv1Comment,   txtMpeg,     cmdUpdate,    cmdCancel,
                        cmdUndo,       cmdExcluirArq,  cmdCopyTo,   cmdCopyFrom,  cmdCatalogar};
    // Stops one short of the end so that ordem[i + 1] stays in range.
    for (size_t i = 0; i + 1 < std::size(ordem); ++i)
        setTabOrder(ordem[i], ordem[i + 1]);

    // clicked fires only on user clicks, not on setChecked. Code that checks a box itself, like
    // ShowFile and the copy handlers, must call EnableTagFields on its own.
    connect(chkv1, &QCheckBox::clicked, this, [this] { EnableTagFields(1); });
    connect(chkv2, &QCheckBox::clicked, this, [this] { EnableTagFields(2); });
    connect(cmdUpdate, &Clavet::CommandButton::Click, this, &frmTagEditor::cmdUpdate_Click);
    connect(cmdCancel, &Clavet::CommandButton::Click, this, &frmTagEditor::cmdCancel_Click);
    connect(cmdUndo, &Clavet::CommandButton::Click, this, &frmTagEditor::cmdUndo_Click);
    connect(cmdExcluirArq, &Clavet::CommandButton::Click, this, &frmTagEditor::cmdExcluirArq_Click);
    connect(cmdCopyFrom, &Clavet::CommandButton::Click, this, &frmTagEditor::cmdCopyFrom_Click);
    connect(cmdCopyTo, &Clavet::CommandButton::Click, this, &frmTagEditor::cmdCopyTo_Click);
    connect(cmdCatalogar, &Clavet::CommandButton::Click, this, &frmTagEditor::cmdCatalogar_Click);

    // Never smaller than the twips size, nor than what the layout asks for.
    resize(std::max(px(8730), sizeHint().width()), std::max(px(6060), sizeHint().height()));
}

// Returns the dialog to its empty state: hidden, the unreadable-v2 flag cleared, all fields
// cleared and both boxes unchecked with their fields disabled. The genre lists are emptied too,
// and FillGenres refills them in ShowFile. The on-top flag is dropped as well.
void frmTagEditor::descarregar()
{
    hide();
    m_v2Ilegivel = false;
    for (QLineEdit* t : {txtFileName, txtv2Track, txtv2Title, txtv2Artist, txtv2Album, txtv2Year,
                         txtv2Compositeur, txtv2Original, txtv2Copyright, txtv2Url, txtv2Encode,
                         txtv1Track, txtv1Title, txtv1Artist, txtv1Album, txtv1Year, txtv1Comment})
        t->clear();
    txtv2Comment->clear();
    txtMpeg->clear();
    cmbv1Genre->clear();
    cmbv2Genre->clear();
    chkv1->setChecked(false);
    chkv2->setChecked(false);
    EnableTagFields(1);
    EnableTagFields(2);
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
}

// Centers the window on its screen's free area each time it is shown; the base call comes first so
// that frameGeometry holds the shown size.
void frmTagEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* tela = screen()) {
        const QRect area = tela->availableGeometry();
        move(area.x() + (area.width() - frameGeometry().width()) / 2,
             area.y() + (area.height() - frameGeometry().height()) / 2);
    }
}

// Passes every event on to the base filter, so focus still reaches the box after its text is
// selected.
bool frmTagEditor::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtMpeg && evento->type() == QEvent::FocusIn)
        txtMpeg->selectAll();
    return QDialog::eventFilter(objeto, evento);
}

// Takes the genre names from the engine as a list of QVariant and rebuilds m_regras from them. It
// then fills both combo boxes with the same names in the same order, so an index means the same
// genre in either box; the copy buttons rely on this.
void frmTagEditor::FillGenres()
{
    QVariant tableau;
    ucSonfeld1->GetenumMP3Genre(tableau);
    QStringList nomes;
    for (const QVariant& v : tableau.toList())
        nomes.append(v.toString());
    m_regras = RegrasEditorTag(nomes);
    for (QComboBox* caixa : {cmbv1Genre, cmbv2Genre}) {
        caixa->clear();
        caixa->addItems(nomes);
    }
}

// Reads the entries from the v1 box only; the result also serves the v2 box because FillGenres
// gave both the same list.
int frmTagEditor::GenreToListIndex(int genero) const
{
    QStringList entradas;
    for (int i = 0; i < cmbv1Genre->count(); ++i)
        entradas.append(cmbv1Genre->itemText(i));
    return m_regras.GenreToListIndex(genero, entradas);
}

// The genre number comes from m_regras, using both the selected index and the shown text.
int frmTagEditor::ListIndexToGenre(const QComboBox& caixa) const
{
    return m_regras.ListIndexToGenre(caixa.currentIndex(), caixa.currentText());
}

// Enables or disables one version's fields according to its check box and repaints their
// background. It also switches the copy button that reads from that version: cmdCopyFrom for v1
// and cmdCopyTo for v2.
void frmTagEditor::EnableTagFields(int versao)
{
    const bool v1 = versao == 1;
    const bool ligado = v1 ? chkv1->isChecked() : chkv2->isChecked();
    QList<QWidget*> campos;
    if (v1)
        campos = {txtv1Track, txtv1Title, txtv1Artist, txtv1Album,
                  txtv1Year,  cmbv1Genre, txtv1Comment};
    else
        campos = {txtv2Track,    txtv2Title,     txtv2Artist,  txtv2Album,
                  txtv2Year,     cmbv2Genre,     txtv2Comment, txtv2Compositeur,
                  txtv2Original, txtv2Copyright, txtv2Url,     txtv2Encode};
    // Window background when on, button face when off, as the fields' own colours.
    const QColor fundo = palette().color(ligado ? QPalette::Base : QPalette::Button);
    // Only the Base role is replaced; every other colour of each field stays as it was.
    for (QWidget* c : std::as_const(campos)) {
        c->setEnabled(ligado);
        QPalette p = c->palette();
        p.setColor(QPalette::Base, fundo);
        c->setPalette(p);
    }
    (v1 ? cmdCopyFrom : cmdCopyTo)->setEnabled(ligado);
}

// Loads a file into the dialog. Genres are refilled first so that the GenreToListIndex calls below
// map against the current list. Each tag's box is checked only when the engine reports that tag as
// valid.
void frmTagEditor::ShowFile(const QString& arquivo)
{
    FillGenres();
    txtFileName->setText(arquivo);
    // Index 0 is the default genre for a version whose tag is absent.
    cmbv1Genre->setCurrentIndex(0);
    cmbv2Genre->setCurrentIndex(0);
    const TagType tags = ucSonfeld1->GetAllTags(arquivo);
    // Set when the file starts with an ID3v2 header whose tag the engine did not return as valid.
    m_v2Ilegivel = !tags.TagV2.Valid() && temCabecalhoV2(arquivo);

    if (tags.TagV1.Valid()) {
        const TypeTagV1& v1 = tags.TagV1;
        chkv1->setChecked(true);
        EnableTagFields(1);
        // The v1 track is a number and is shown in its decimal form.
        txtv1Track->setText(QString::number(v1.TrackNumber()));
        txtv1Title->setText(v1.Title());
        txtv1Artist->setText(v1.Artist());
        txtv1Album->setText(v1.Album());
        txtv1Year->setText(v1.Year());
        cmbv1Genre->setCurrentIndex(GenreToListIndex(v1.Genre()));
        txtv1Comment->setText(v1.Comment());
    }
    if (tags.TagV2.Valid()) {
        const TypeTagV2& v2 = tags.TagV2;
        chkv2->setChecked(true);
        EnableTagFields(2);
        // Only the track is trimmed here; the other v2 texts come from the engine as they are.
        txtv2Track->setText(v2.TrackNumber().trimmed());
        txtv2Title->setText(v2.Title());
        txtv2Artist->setText(v2.Artist());
        txtv2Album->setText(v2.Album());
        txtv2Year->setText(v2.Year());
        cmbv2Genre->setCurrentIndex(GenreToListIndex(v2.Genre()));
        txtv2Comment->setPlainText(v2.Comment());
        txtv2Compositeur->setText(v2.Compositeur());
        txtv2Original->setText(v2.Original());
        txtv2Copyright->setText(v2.Copyright());
        txtv2Url->setText(v2.Url());
        txtv2Encode->setText(v2.Encode());
    }
    // The box shows line feeds; the CR LF pairs are the text's own separators.
    txtMpeg->setPlainText(
        RegrasEditorTag::textoMpeg(tags.TagMpeg).replace(quebra, QStringLiteral("\n")));
}

// Writes the checked tags to the shown file; an unchecked box leaves that tag default-constructed,
// with Valid false. Returns false after showing an error box when writing fails or throws ErroCom,
// and true otherwise, showing a success box only when mostrarSucesso is true.
bool frmTagEditor::SaveTags(bool mostrarSucesso)
{
    TagType tags;
    if (chkv1->isChecked()) {
        TypeTagV1& v1 = tags.TagV1;
        v1.setValid(true);
        v1.setTrackNumber(RegrasEditorTag::faixaV1(txtv1Track->text()));
        v1.setTitle(txtv1Title->text());
        v1.setArtist(txtv1Artist->text());
        v1.setAlbum(txtv1Album->text());
        v1.setYear(txtv1Year->text());
        v1.setGenre(ListIndexToGenre(*cmbv1Genre));
        v1.setComment(txtv1Comment->text());
    }
    if (chkv2->isChecked()) {
        TypeTagV2& v2 = tags.TagV2;
        v2.setValid(true);
        v2.setTrackNumber(RegrasEditorTag::faixaV2(txtv2Track->text()));
        v2.setTitle(txtv2Title->text());
        v2.setArtist(txtv2Artist->text());
        v2.setAlbum(txtv2Album->text());
        v2.setYear(txtv2Year->text());
        v2.setGenre(ListIndexToGenre(*cmbv2Genre));
        v2.setComment(txtv2Comment->toPlainText());
        v2.setCompositeur(txtv2Compositeur->text());
        v2.setOriginal(txtv2Original->text());
        v2.setCopyright(txtv2Copyright->text());
        v2.setUrl(txtv2Url->text());
        v2.setEncode(txtv2Encode->text());
    }
    const QString arquivo = txtFileName->text();
    // A tag the editor could not show would be lost without the user ever seeing it.
    bool manterV2 = false;
    // Any answer other than Sim keeps the unreadable v2 tag, and then only the v1 tag is written
    // through SetTagV1.
    if (!chkv2->isChecked() && m_v2Ilegivel)
        manterV2 =
            Utilvar::dialogos().mensagem(
                QStringLiteral("O arquivo tem uma tag ID3v2 que este editor não consegue "
                               "ler.") +
                    quebra + QStringLiteral("Deseja removê-la do arquivo?"),
                QStringLiteral("Aviso!"), Botoes::SimNao, Icone::Pergunta, 2) != Resposta::Sim;
    // Stays 0 when the write returns false without throwing, and only changes when an ErroCom is
    // caught.
    int numero = 0;
    bool ok = false;
    try {
        ok = manterV2 ? ucSonfeld1->SetTagV1(arquivo, tags.TagV1)
                      : ucSonfeld1->SetAllTags(arquivo, tags);
    } catch (const Com::ErroCom& e) {
        numero = e.numero;
    }
    if (!ok) {
        Utilvar::dialogos().mensagem(QStringLiteral("As TAG's não puderem ser atualizadas"),
                                     tituloErro(numero), Botoes::Ok, Icone::Critico);
        return false;
    }
    // Once the unreadable tag has been removed, the next save no longer asks about it.
    if (!manterV2 && !chkv2->isChecked())
        m_v2Ilegivel = false;
    if (mostrarSucesso)
        Utilvar::dialogos().mensagem(QStringLiteral("TAG's atualizadas com sucesso"),
                                     QStringLiteral("Aviso!"), Botoes::Ok, Icone::Informacao);
    return true;
}

// OK closes the dialog with accept only after a save succeeded; on failure it stays open with the
// edits.
void frmTagEditor::cmdUpdate_Click()
{
    if (SaveTags(true))
        accept();
}

// Closes with reject and writes nothing.
void frmTagEditor::cmdCancel_Click()
{
    reject();
}

// Reloads the fields from the file on disk, discarding the edits; read errors are shown instead of
// thrown.
void frmTagEditor::cmdUndo_Click()
{
    try {
        ShowFile(txtFileName->text());
    } catch (const Com::ErroCom& e) {
        Utilvar::dialogos().mensagem(QStringLiteral("Não foi possível ler o arquivo.") + quebra +
                                         QStringLiteral("ERRO: ") + e.descricao,
                                     tituloErro(e.numero), Botoes::Ok, Icone::Critico);
    }
}

// After confirmation, deletes the file whose name is shown; the dialog stays open with that name.
void frmTagEditor::cmdExcluirArq_Click()
{
    const QString arquivo = txtFileName->text();
    if (Utilvar::dialogos().mensagem(QStringLiteral("Excluir o arquivo ") + arquivo,
                                     QStringLiteral("Excluir?"), Botoes::SimNao,
                                     Icone::Pergunta) != Resposta::Sim)
        return;
    try {
        const QFileInfo info(arquivo);
        // A missing path or a directory is reported as file not found before any removal is tried.
        if (!info.exists() || info.isDir())
            throw Com::erroVb(Com::Erros::ArquivoNaoEncontrado, arquivo);
        QFile f(arquivo);
        if (!f.remove())
            throw Com::erroDeArquivo(f, arquivo);
    } catch (const Com::ErroCom& e) {
        Utilvar::dialogos().mensagem(QStringLiteral("Não foi possível excluir o arquivo.") +
                                         quebra + QStringLiteral("ERRO: ") + e.descricao,
                                     tituloErro(e.numero), Botoes::Ok, Icone::Critico);
    }
}

// Copies the v1 fields into the v2 fields and turns the v2 tag on. The genre index is copied
// directly, which works because both lists hold the same names.
void frmTagEditor::cmdCopyFrom_Click()
{
    chkv2->setChecked(true);
    EnableTagFields(2);
    txtv2Track->setText(txtv1Track->text());
    txtv2Title->setText(txtv1Title->text());
    txtv2Artist->setText(txtv1Artist->text());
    txtv2Album->setText(txtv1Album->text());
    txtv2Year->setText(txtv1Year->text());
    cmbv2Genre->setCurrentIndex(cmbv1Genre->currentIndex());
    txtv2Comment->setPlainText(txtv1Comment->text());
}

// Copies the v2 fields into the v1 fields and turns the v1 tag on. QLineEdit cuts text beyond
// maxLength, so a 40-character v2 title becomes its first 30 characters.
void frmTagEditor::cmdCopyTo_Click()
{
    chkv1->setChecked(true);
    EnableTagFields(1);
    txtv1Track->setText(txtv2Track->text());
    txtv1Title->setText(txtv2Title->text());
    txtv1Artist->setText(txtv2Artist->text());
    txtv1Album->setText(txtv2Album->text());
    txtv1Year->setText(txtv2Year->text());
    cmbv1Genre->setCurrentIndex(cmbv2Genre->currentIndex());
    txtv1Comment->setText(txtv2Comment->toPlainText());
}

// Saves the tags without a success box, then copies the file to a name built from the naming
// template. It then shows the copy and closes the dialog; if the save fails, nothing is copied.
void frmTagEditor::cmdCatalogar_Click()
{
    if (!SaveTags(false))
        return;
    try {
        Sonfeld arquivo;
        arquivo.setFileName(txtFileName->text());
        // An empty base keeps the name relative, as the template gives it.
        const QString base = Sonfeld::DirBase();
        const QString nome = arquivo.fPrepareNameOfFile(Sonfeld::StringFormat());
        // Example: a base of "/musica" and a nome of "A/B.mp3" give "/musica/A/B.mp3".
        QString destino = base.isEmpty() ? nome : base + u'/' + nome;
        // An empty result means the copy succeeded; otherwise the text is the reason, shown to the
        // user.
        const QString r = arquivo.fCopyFile(destino, true, true);
        if (!r.isEmpty()) {
            Utilvar::dialogos().mensagem(QStringLiteral("Erro ao tentar catalogar o arquivo") +
                                             quebra + r,
                                         QStringLiteral("ERRO!"), Botoes::Ok, Icone::Critico);
            return;
        }
        // Reloads the fields from the copy before the success message, so the dialog shows the
        // file that now exists.
        ShowFile(destino);
        Utilvar::dialogos().mensagem(QStringLiteral("Arquivo catalogado com sucesso.") + quebra +
                                         destino,
                                     QStringLiteral("Aviso!"), Botoes::Ok, Icone::Informacao);
        accept();
    } catch (const Com::ErroCom& e) {
        Utilvar::dialogos().mensagem(QStringLiteral("Não foi possível catalogar o arquivo.") +
                                         quebra + QStringLiteral("ERRO: ") + e.descricao,
                                     tituloErro(e.numero), Botoes::Ok, Icone::Critico);
    }
}

} // namespace Sonfeld
