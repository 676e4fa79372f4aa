/*
 * Keeps, per object, which cSubClass clients want which event types, and dispatches those events
 * to them from one event filter installed once per hooked object. AttachMessage and DetachMessage
 * keep a per-object count of attachments: the first one installs the filter and the last one
 * removes it along with the entry. Slots on the destroyed signals drop the entries of objects and
 * clients that vanish without detaching. eventFilter runs the clients of an event newest first,
 * and the first-attached client's MsgResponse decides whether the object's own handling runs
 * before them, after them or not at all.
 */
#include "EventHookRegistry.h"

#include <Com/ErroCom.h>

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

namespace Marquel {

EventHookRegistry::EventHookRegistry(QObject* parent) : QObject(parent) {}

EventHookRegistry::~EventHookRegistry()
{
    // Entries whose QPointer is already null are skipped; only objects still alive lose the
    // filter.
    for (auto it = m_janelas.begin(); it != m_janelas.end(); ++it)
        if (it->objeto)
            it->objeto->removeEventFilter(this);
}

EventHookRegistry& EventHookRegistry::instancia()
{
    // A QPointer, so a registry deleted with the application is created again on the next call
    // instead of being used after deletion.
    static QPointer<EventHookRegistry> registro;
    if (!registro)
        registro = new EventHookRegistry(QCoreApplication::instance());
    return *registro;
}

void EventHookRegistry::RaiseSubclassError(int codigo)
{
    // Codes up to 1000, such as ChamadaInvalida (5), go out as plain errors. From 1001 on, the
    // number is Com::vbObjectError plus the code, with this class's source and a description from
    // the switch; codes the switch doesn't list get an empty description.
    if (codigo < 1001)
        throw Com::erroVb(codigo, QString());
    QString descricao;
    switch (codigo) {
    case CantSubclassWindow:
        descricao = QStringLiteral("Can't subclass window");
        break;
    case MessageAlreadyHandled:
        descricao = QStringLiteral("Message already handled by another class");
        break;
    case InvalidWindow:
        descricao = QStringLiteral("Invalid window");
        break;
    case CantModifyExternalWindow:
        descricao = QStringLiteral("Can't modify external window");
        break;
    default:
        break;
    }
    throw Com::ErroCom(Com::vbObjectError + codigo, QStringLiteral("Marquel.WindowProc"),
                       descricao);
}

bool EventHookRegistry::IsLocalWindow(const QObject* hWnd) const
{
    // Null counts as not local, which also keeps DetachMessage silent for a null object.
    return hWnd && hWnd->thread() == thread();
}

void EventHookRegistry::AttachMessage(cSubClass* client, QObject* hWnd, int message)
{
    // Every check runs before anything changes, so a rejected attach leaves the registry as it
    // was.
    if (!hWnd)
        RaiseSubclassError(InvalidWindow);
    // An object of another thread cannot be filtered from here.
    if (!IsLocalWindow(hWnd))
        RaiseSubclassError(CantModifyExternalWindow);
    if (!client)
        RaiseSubclassError(ChamadaInvalida);
    const auto existente = m_janelas.constFind(hWnd);
    // Duplicates are judged per client, object and message: the same client may take other
    // messages of the object, and other clients may take the same message.
    if (existente != m_janelas.cend() && existente->clientes.value(message).contains(client))
        RaiseSubclassError(MessageAlreadyHandled);

    Janela& j = m_janelas[hWnd];
    // ganchos counts attachments over all messages, so only the first one installs the filter and
    // connects destroyed.
    if (j.ganchos == 0) {
        j.objeto = hWnd;
        hWnd->installEventFilter(this);
        connect(hWnd, &QObject::destroyed, this, &EventHookRegistry::janelaDestruida,
                Qt::UniqueConnection);
    }
    j.clientes[message].append(client);
    ++j.ganchos;
    // UniqueConnection keeps one connection per client, however many attachments it makes.
    connect(client, &QObject::destroyed, this, &EventHookRegistry::clienteDestruido,
            Qt::UniqueConnection);
}

void EventHookRegistry::DetachMessage(cSubClass* client, QObject* hWnd, int message)
{
    if (!IsLocalWindow(hWnd))
        return;
    const auto it = m_janelas.find(hWnd);
    if (it == m_janelas.end())
        return;
    auto lista = it->clientes.find(message);
    if (lista == it->clientes.end())
        return;
    // Only the first occurrence is removed; a client that isn't attached to this message leaves
    // everything untouched.
    const qsizetype i = lista->indexOf(client);
    if (i < 0)
        return;
    lista->removeAt(i);
    // Empty lists are erased so that MessageClientCount and eventFilter find no leftover entry.
    if (lista->isEmpty())
        it->clientes.erase(lista);
    if (--it->ganchos == 0)
        desenganchar(hWnd);
}

void EventHookRegistry::desenganchar(QObject* hWnd)
{
    hWnd->removeEventFilter(this);
    disconnect(hWnd, &QObject::destroyed, this, &EventHookRegistry::janelaDestruida);
    // The clients' destroyed connections stay in place; UniqueConnection stops them from doubling
    // on a later attach.
    m_janelas.remove(hWnd);
}

void EventHookRegistry::janelaDestruida(QObject* hWnd)
{
    // The object is already going away, so only the entry is dropped and no filter needs removing.
    m_janelas.remove(hWnd);
}

void EventHookRegistry::clienteDestruido()
{
    // A client gone without detaching must never be called: drop its attachments.
    const QObject* morto = sender();
    // Objects left without attachments are collected here and unhooked after the loop, because
    // desenganchar removes entries from the hash being iterated.
    QList<QObject*> vazias;
    for (auto j = m_janelas.begin(); j != m_janelas.end(); ++j) {
        for (auto m = j->clientes.begin(); m != j->clientes.end();) {
            // Null entries are dropped too, so the match holds whether or not the dying client's
            // QPointer has already been cleared; ganchos falls by the number removed.
            const qsizetype removidos = m->removeIf(
                [morto](const QPointer<cSubClass>& c) { return !c || c.data() == morto; });
            j->ganchos -= int(removidos);
            m = m->isEmpty() ? j->clientes.erase(m) : std::next(m);
        }
        if (j->ganchos <= 0 && j->objeto)
            vazias << j->objeto.data();
    }
    for (QObject* o : vazias)
        desenganchar(o);
}

int EventHookRegistry::WindowHookCount(const QObject* hWnd) const
{
    const auto it = m_janelas.constFind(hWnd);
    return it == m_janelas.cend() ? 0 : it->ganchos;
}

int EventHookRegistry::MessageClientCount(const QObject* hWnd, int message) const
{
    const auto it = m_janelas.constFind(hWnd);
    return it == m_janelas.cend() ? 0 : int(it->clientes.value(message).size());
}

cSubClass* EventHookRegistry::MessageClient(const QObject* hWnd, int message, int i) const
{
    const auto it = m_janelas.constFind(hWnd);
    if (it == m_janelas.cend())
        return nullptr;
    const auto lista = it->clientes.value(message);
    // i is 1-based: with two clients, 1 and 2 give them in attaching order, while 0 and 3 give
    // nullptr.
    return i >= 1 && i <= lista.size() ? lista.at(i - 1).data() : nullptr;
}

bool EventHookRegistry::eventFilter(QObject* alvo, QEvent* evento)
{
    const auto it = m_janelas.constFind(alvo);
    if (it == m_janelas.cend())
        return false;
    const int mensagem = int(evento->type());
    // A copy: clients may attach or detach while they run.
    const QList<QPointer<cSubClass>> clientes = it->clientes.value(mensagem);
    if (clientes.isEmpty())
        return false;

    // Guards against a client or the object's own handling destroying the object; once it is gone
    // the event is reported as handled, so Qt delivers it no further.
    const QPointer<QObject> janela(alvo);
    bool anteriorChamado = false;
    QPointer<cSubClass> ultimo;
    // The client attached last runs first; the first one decides about the window's own
    // handling.
    for (qsizetype n = clientes.size(); n >= 1; --n) {
        cSubClass* cliente = clientes.at(n - 1);
        if (!cliente || !janela)
            continue;
        // Set again before each client, so CurrentMessage is right inside each WindowProc and
        // MsgResponse, even after a client dispatched another event.
        m_mensagemAtual = mensagem;
        // n == 1 is the first-attached client. With emrPreprocess, the object's own handling runs
        // just before that client, and the filter then returns true so Qt does not run it a second
        // time.
        if (n == 1 && cliente->MsgResponse() == emrPreprocess) {
            anteriorChamado = true;
            alvo->event(evento);
            if (!janela)
                return true;
        }
        cliente->WindowProc(alvo, evento);
        ultimo = cliente;
    }
    if (!janela)
        return true;
    // Nobody took it (every client went away): the object handles it as if unhooked.
    if (!ultimo)
        return false;
    if (anteriorChamado)
        return true;
    m_mensagemAtual = mensagem;
    // Otherwise the client that ran last decides. emrPostProcess returns false, so Qt delivers the
    // event to the object after the clients; emrConsume stops it here. Example: A attached with
    // emrPostProcess and then B gives the order B, A, own.
    return ultimo->MsgResponse() != emrPostProcess;
}

} // namespace Marquel
