/*
 * Builds the data combo from two ElementoCombo parts, of which Style shows one, plus an arrow
 * button and an action button, and passes list work to m_lista by forwarding most properties and
 * methods to it. Signals from a part reach m_lista only when it is the element in use, and
 * reactions run inside protegido so a Com error becomes a warning. mArrowOpen and two press flags
 * record whether the list was open, so clicks on the arrow toggle it. Geometry is computed in
 * twips by LayoutSelvano and turned into pixels on each resize.
 */
#include "Selvano.h"

#include "FigurasSelvano.h"

#include <Clavet/CommandButton.h>
#include <Vb/Conversoes.h>
#include <Com/ErroCom.h>
#include <Vb/Numeros.h>
#include <Com/Twips.h>

#include <QApplication>
#include <QMouseEvent>

namespace Selvano {

namespace {
const QString Origem = QStringLiteral("Selvano");

// Whether w is one of the control's parts, or a popup window that one of them opened.
bool dentroDe(const QWidget* controle, const QWidget* w)
{
    // A null focus widget, or one whose parent chain never reaches the control, gives false.
    for (; w; w = w->parentWidget())
        if (w == controle)
            return true;
    return false;
}

// Pixel geometry of a rectangle in twips, rounding both edges so parts that meet in twips
// also meet in pixels.
QRect emPixels(const QRectF& t, int altura)
{
    // The rectangle's vertical extent is ignored: each part starts at y 0 and takes the given
    // height.
    const int esquerda = Com::twipsParaPixels(t.left());
    const int direita = Com::twipsParaPixels(t.left() + t.width());
    return QRect(esquerda, 0, direita - esquerda, altura);
}
} // namespace

// Only Com::ErroCom is caught; any other exception still propagates.
template <class F> void Selvano::protegido(F&& f)
{
    try {
        f();
    } catch (const Com::ErroCom& e) {
        // A reaction to the user or a timer has no caller to return an error to.
        qWarning("Selvano: %s", e.what());
    }
}

Selvano::Selvano(QWidget* parent) : QWidget(parent)
{
    // Only the width varies; the height is fixed to LayoutSelvano::Altura.
    setFixedHeight(Com::twipsParaPixels(LayoutSelvano::Altura));
    setAccessibleName(QStringLiteral("Selvano"));

    // Both elements live as long as the control; setStyle only hides the one not in use, and most
    // setters apply to both, so their settings survive a Style change.
    m_elementos[0] = new ElementoCombo(false, this);
    m_elementos[0]->setObjectName(QStringLiteral("dcCombo"));
    m_elementos[1] = new ElementoCombo(true, this);
    m_elementos[1]->setObjectName(QStringLiteral("dcCombo"));
    m_seta = new Clavet::CommandButton(this);
    m_seta->setObjectName(QStringLiteral("cmdSeta"));
    m_acao = new Clavet::CommandButton(this);
    m_acao->setObjectName(QStringLiteral("cmdAcao"));
    for (auto* botao : {m_seta, m_acao}) {
        botao->setCaption(QString());
        botao->setAlignPicture(Clavet::CommandButton::AlignPicCenter);
    }
    m_seta->setPicture(figuraSeta());
    m_seta->setAccessibleName(QStringLiteral("Abrir a lista"));
    m_acao->setPicture(figuraAcao());
    m_acao->setAccessibleName(QStringLiteral("Ação"));
    m_acao->setVisible(false);
    // Tab order: element 0, arrow button, action button, element 1.
    setTabOrder(m_elementos[0], m_seta);
    setTabOrder(m_seta, m_acao);
    setTabOrder(m_acao, m_elementos[1]);
    // Raised so the buttons draw over the element they sit on.
    m_seta->raise();
    m_acao->raise();

    for (ElementoCombo* e : m_elementos)
        ligarElemento(e);
    // Only the arrow's click goes through protegido; the action button's click is raised directly
    // as ButtonClick.
    connect(m_seta, &Clavet::CommandButton::Click, this,
            [this] { protegido([this] { aoClicarSeta(); }); });
    connect(m_seta, &Clavet::CommandButton::LostFocus, this, &Selvano::verificarFoco);
    connect(m_acao, &Clavet::CommandButton::Click, this, &Selvano::ButtonClick);
    connect(m_acao, &Clavet::CommandButton::LostFocus, this, &Selvano::verificarFoco);
    // The filter notes, at the press, whether the list was open, before the press itself can close
    // it.
    m_seta->installEventFilter(this);

    // Click is raised from this 7 ms single-shot timer when m_lista schedules it, so the host gets
    // it after the current event has been handled.
    m_tmrClick.setSingleShot(true);
    m_tmrClick.setInterval(7);
    connect(&m_tmrClick, &QTimer::timeout, this, &Selvano::disparoClick);
    m_tmrShowList.setSingleShot(true);
    // ShowList sets its own interval before each start.
    m_tmrShowList.setInterval(200);
    connect(&m_tmrShowList, &QTimer::timeout, this, &Selvano::disparoShowList);

    // m_lista raises the control's events through these callbacks; a finished choice ends the
    // arrow-opened state.
    m_lista.aoBeforeClick = [this](int lastRow, short* cancel) {
        emit BeforeClick(lastRow, cancel);
    };
    m_lista.aoAgendarClick = [this] { m_tmrClick.start(); };
    m_lista.aoClick = [this] { emit Click(); };
    m_lista.aoTerminarEscolha = [this] { mArrowOpen = false; };

    InitProperties();
}

Selvano::~Selvano()
{
    // The parts outlive this class's part of the object: their last focus and list signals
    // must not reach it.
    for (QObject* parte :
         std::initializer_list<QObject*>{m_elementos[0], m_elementos[1], m_seta, m_acao})
        disconnect(parte, nullptr, this, nullptr);
}

void Selvano::ligarElemento(ElementoCombo* e)
{
    // Each lambda holds its element and ignores signals from the element not in use.
    connect(e, &ElementoCombo::Click, this, [this, e](int linha, const QString& texto) {
        if (e == elementoEmUso())
            protegido([&] { m_lista.escolha(linha, texto); });
    });
    connect(e, &ElementoCombo::Change, this, [this, e](bool doUsuario) {
        if (e != elementoEmUso())
            return;
        // Only a user's edit makes the list react to typed text; Change is raised either way.
        if (doUsuario)
            protegido([this] { m_lista.textoDigitado(); });
        emit Change();
    });
    connect(e, &ElementoCombo::KeyUp, this, [this, e](int codigo, int) {
        if (e == elementoEmUso())
            protegido([&] { aoEnter(codigo); });
    });
    connect(e, &ElementoCombo::LostFocus, this, &Selvano::verificarFoco);
    connect(e, &ElementoCombo::ListaFechada, this, [this] {
        // The list really closed: the arrow opens it again on its next click. A press that
        // closed it on the arrow button itself must not reopen it at its release.
        mArrowOpen = false;
        // The flag lasts only until the event loop runs the zero-delay timer, long enough for the
        // release's click on the arrow to see it.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            m_listaFechadaNestaPressao = true;
            QTimer::singleShot(0, this, [this] { m_listaFechadaNestaPressao = false; });
        }
    });
}

bool Selvano::eventFilter(QObject* objeto, QEvent* evento)
{
    // A key press clears the flag, so a keyboard activation of the arrow decides from the list's
    // visibility alone.
    if (objeto == m_seta) {
        if (evento->type() == QEvent::MouseButtonPress)
            m_listaAbertaNaPressao = elementoEmUso()->listaVisivel() || m_listaFechadaNestaPressao;
        else if (evento->type() == QEvent::KeyPress)
            m_listaAbertaNaPressao = false;
    }
    return QWidget::eventFilter(objeto, evento);
}

// Style goes first because setMatchEntry and the getters act on the element Style selects.
void Selvano::InitProperties()
{
    setStyle(0);
    setShowColumn(QStringLiteral("0"));
    SetEnabledAll(true);
    setDataSource(nullptr);
    setText(QString());
    setBackColor(0xFFFFFF);
    setLocked(false);
    setForeColor(Com::CorSistema::TextoJanela);
    setGridHeight(5);
    setGuidColumn(QString());
    setShowActionButton(false);
    setMatchEntry(1);
    setRaiseBeforeClick(true);
    setRaiseClick(true);
    setAutoSelect(false);
}

void Selvano::ReadProperties(const Com::PropertyBag& bag)
{
    const auto ler = [&bag](const char* nome, const QVariant& padrao) {
        return bag.ReadProperty(QLatin1String(nome), padrao);
    };
    // Style is read first, for the same reason as in InitProperties.
    setStyle(Vb::CLng(ler("Style", 0)));
    setGridHeight(Vb::CInt(ler("GridHeight", 5)));
    setShowColumn(ler("ShowColumn", QString()).toString());
    SetEnabledAll(Vb::CBool(ler("Enabled", true)));
    // A bag holds no row set: the default, the list itself, is what is bound.
    const RowSet atual = DataSource();
    setDataSource(&atual);
    setText(ler("Text", QString()).toString());
    setBackColor(Vb::CCorOle(ler("BackColor", 0xFFFFFF)));
    setLocked(Vb::CBool(ler("Locked", false)));
    setForeColor(Vb::CCorOle(ler("ForeColor", qint32(Com::CorSistema::TextoJanela))));
    setGuidColumn(ler("GuidColumn", QString()).toString());
    setShowActionButton(Vb::CBool(ler("ShowActionButton", false)));
    setMatchEntry(Vb::CLng(ler("MatchEntry", 1)));
    setRaiseBeforeClick(Vb::CBool(ler("RaiseBeforeClick", true)));
    setRaiseClick(Vb::CBool(ler("RaiseClick", true)));
    setAutoSelect(Vb::CBool(ler("AutoSelect", false)));
}

void Selvano::WriteProperties(Com::PropertyBag& bag) const
{
    const auto gravar = [&bag](const char* nome, const QVariant& valor, const QVariant& padrao) {
        bag.WriteProperty(QLatin1String(nome), valor, padrao);
    };
    // Style and ShowActionButton come from fields; the others come back through getters that read
    // the element in use or the list.
    gravar("Style", mStyle, 0);
    gravar("Enabled", Enabled(), true);
    // "DataSource" is written with the list as value and default: nothing is stored.
    gravar("Text", Text(), QString());
    gravar("BackColor", qint32(BackColor()), 0xFFFFFF);
    gravar("Locked", Locked(), false);
    gravar("ForeColor", qint32(ForeColor()), qint32(Com::CorSistema::TextoJanela));
    gravar("ShowColumn", ShowColumn(), QString());
    // Any non-zero height reads back as -1, so that is what is written.
    gravar("GridHeight", GridHeight(), 5);
    gravar("GuidColumn", GuidColumn(), QString());
    gravar("ShowActionButton", mShowActionButton, false);
    gravar("MatchEntry", MatchEntry(), 1);
    gravar("RaiseBeforeClick", RaiseBeforeClick(), true);
    gravar("RaiseClick", RaiseClick(), true);
    gravar("AutoSelect", AutoSelect(), false);
}

// Shows the element whose index equals the value; any other value hides both while elementoEmUso
// still returns element 0. The list, focus proxy and geometry then follow the element in use.
void Selvano::setStyle(int valor)
{
    mStyle = valor;
    for (int i = 0; i < 2; ++i)
        m_elementos[i]->setVisible(valor == i);
    m_lista.setElemento(elementoEmUso());
    setFocusProxy(elementoEmUso());
    Resize();
    emit PropertyChanged(QStringLiteral("Style"));
}

void Selvano::setShowActionButton(bool valor)
{
    mShowActionButton = valor;
    m_acao->setVisible(valor);
    // The element narrows or widens around the action button.
    Resize();
    emit PropertyChanged(QStringLiteral("ShowActionButton"));
}

// Only zero versus non-zero is kept: 5 reads back as -1.
void Selvano::setGridHeight(short valor)
{
    for (ElementoCombo* e : m_elementos)
        e->setOpcaoExibicao(valor != 0);
}

void Selvano::setShowColumn(const QString& coluna)
{
    m_lista.setShowColumn(coluna);
}

void Selvano::setDataSource(const RowSet* linhas)
{
    m_lista.setDataSource(linhas);
}

void Selvano::setText(const QString& texto)
{
    m_lista.setText(texto);
}

// Each element keeps its own text color; only the background changes.
void Selvano::setBackColor(Com::CorOle cor)
{
    for (ElementoCombo* e : m_elementos)
        e->setCores(cor, e->corTexto());
}

void Selvano::setForeColor(Com::CorOle cor)
{
    for (ElementoCombo* e : m_elementos)
        e->setCores(e->corFundo(), cor);
}

void Selvano::SetEnabledAll(bool valor)
{
    for (ElementoCombo* e : m_elementos)
        e->setEnabled(valor);
    m_acao->setEnabled(valor);
    m_seta->setEnabled(valor);
}

void Selvano::setLocked(bool valor)
{
    for (ElementoCombo* e : m_elementos)
        e->setTravado(valor);
}

void Selvano::setListIndex(int posicao)
{
    m_lista.setListIndex(posicao);
}

void Selvano::Clear()
{
    m_lista.Clear();
}

void Selvano::setText(const QString& pCodigo, const QString& pCaption)
{
    m_lista.setText(pCodigo, pCaption);
}

bool Selvano::AddItem(const QVariantList& vtrValores)
{
    return m_lista.AddItem(vtrValores);
}

int Selvano::Search(const QString& pValor, const QString& pColumn, bool pMove, bool pRaiseClick)
{
    return m_lista.Search(pValor, pColumn, pMove, pRaiseClick);
}

bool Selvano::AddColumn(short pIndex)
{
    return m_lista.AddColumn(pIndex);
}

void Selvano::OpenRs(const QString& pSelect, Conexil::ConexaoBD* pCnn, int pCursorType,
                     int pLockType, const QVariantList& valores)
{
    m_lista.OpenRs(pSelect, pCnn, pCursorType, pLockType, valores);
}

void Selvano::Limpa()
{
    m_lista.Limpa();
}

QString Selvano::GetGuid()
{
    return m_lista.GetGuid();
}

QString Selvano::GetField(const QString& pColumn, int pRow)
{
    return m_lista.GetField(pColumn, pRow);
}

QStringList Selvano::GetLine(int pLine) const
{
    return m_lista.GetLine(pLine);
}

bool Selvano::MatchList() const
{
    return m_lista.MatchList();
}

void Selvano::Change(const QString& pColuna, const QString& pValor)
{
    m_lista.Change(pColuna, pValor);
}

// Delays under 7 ms are raised to 7: ShowList(0) waits 7 ms, ShowList(130) waits 130.
void Selvano::ShowList(short pDelay)
{
    m_tmrShowList.setInterval(pDelay > 6 ? pDelay : 7);
    m_tmrShowList.start();
}

void Selvano::disparoShowList()
{
    m_tmrShowList.stop();
    protegido([this] {
        elementoEmUso()->setFocus(Qt::OtherFocusReason);
        // Asked to show the list, the control leaves an open list open.
        if (!elementoEmUso()->listaVisivel())
            abrirLista();
    });
}

void Selvano::aoClicarSeta()
{
    // By the click the press may already have closed the list, so the press flag counts too; a
    // list open at the press is closed and not reopened.
    const bool estavaAberta = m_listaAbertaNaPressao || elementoEmUso()->listaVisivel();
    m_listaAbertaNaPressao = false;
    if (estavaAberta) {
        mArrowOpen = false;
        elementoEmUso()->hidePopup();
        return;
    }
    abrirLista();
}

void Selvano::abrirLista()
{
    elementoEmUso()->setFocus(Qt::OtherFocusReason);
    elementoEmUso()->showPopup();
    // Taken after showPopup, so it stays false when the popup did not appear.
    mArrowOpen = elementoEmUso()->listaVisivel();
}

void Selvano::aoEnter(int codigoTecla)
{
    // Only key code 13 (Enter) acts; the host may clear SendTab in EnterPress to keep focus here.
    if (codigoTecla != 13)
        return;
    bool sendTab = true;
    emit EnterPress(&sendTab);
    if (!sendTab)
        return;
    // Past the arrow button (and the action button when shown) to the host's next control.
    const int vezes = mShowActionButton ? 3 : 2;
    for (int i = 0; i < vezes; ++i)
        focusNextPrevChild(true);
}

// Focus moving between the parts, or into a popup they opened, keeps mArrowOpen.
void Selvano::verificarFoco()
{
    if (!dentroDe(this, QApplication::focusWidget()))
        mArrowOpen = false;
}

void Selvano::disparoClick()
{
    // The list finishes its deferred choice before Click is raised.
    m_tmrClick.stop();
    mArrowOpen = false;
    m_lista.terminarClickAdiado();
    protegido([this] { emit Click(); });
}

void Selvano::Resize()
{
    // Only the element in use is placed, and the action button only when shown; the hidden element
    // keeps its old geometry.
    m_layout = LayoutSelvano::calcular(Com::pixelsParaTwips(width()), mShowActionButton);
    const int altura = height();
    elementoEmUso()->setGeometry(emPixels(m_layout.elemento, altura));
    m_seta->setGeometry(emPixels(m_layout.seta, altura));
    if (mShowActionButton) {
        m_acao->setGeometry(emPixels(m_layout.acao, altura));
        m_acao->setVisible(true);
    }
}

void Selvano::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Resize();
}

QSize Selvano::sizeHint() const
{
    // Default width of 1800 twips at the fixed height.
    return QSize(Com::twipsParaPixels(1800), Com::twipsParaPixels(LayoutSelvano::Altura));
}

} // namespace Selvano
