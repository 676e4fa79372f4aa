/*
 * Google Test cases for EventHookRegistry, each using its own registry and never the shared
 * instance. Alvo handles user event types itself and logs "own". Cliente logs its name with
 * CurrentMessage minus QEvent::User, so the log shows who ran and in what order. Each test builds
 * a Cenario, attaches clients, sends events synchronously and compares the log and the registry's
 * counters.
 */
#include <Com/ErroCom.h>
#include <Marquel/EventHookRegistry.h>

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Marquel;

namespace {

// Custom event types above QEvent::User, logged as 15 and 7.
const int kPintar = QEvent::User + 15;
const int kFoco = QEvent::User + 7;

// An object whose own handling writes to the shared log.
class Alvo : public QObject
{
public:
    explicit Alvo(QStringList& log) : m_log(log) {}
    bool event(QEvent* e) override
    {
        // Only user event types are claimed here, and returning true marks them handled; all other
        // events go to QObject.
        if (e->type() >= QEvent::User) {
            m_log << QStringLiteral("own");
            return true;
        }
        return QObject::event(e);
    }

private:
    QStringList& m_log;
};

class Cliente : public cSubClass
{
public:
    Cliente(QString nome, QStringList& log, EventHookRegistry& r, EMsgResponse resposta)
        : m_nome(std::move(nome)), m_log(log), m_registro(r)
    {
        setMsgResponse(resposta);
    }
    qint32 WindowProc(QObject*, QEvent* e) override
    {
        m_log << QStringLiteral("%1:%2").arg(m_nome).arg(m_registro.CurrentMessage() -
                                                         QEvent::User);
        // CurrentMessage must equal the type of the event being dispatched.
        EXPECT_EQ(m_registro.CurrentMessage(), int(e->type()));
        return 0;
    }

private:
    QString m_nome;
    QStringList& m_log;
    EventHookRegistry& m_registro;
};

void enviar(QObject* alvo, int tipo)
{
    // sendEvent dispatches synchronously through the filter before returning.
    QEvent e{QEvent::Type(tipo)};
    QCoreApplication::sendEvent(alvo, &e);
}

Com::ErroCom erroDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Com::ErroCom& e) {
        return e;
    }
    // A number of 0 means nothing was thrown, so a missing error fails the number checks.
    return Com::ErroCom(0, {}, {});
}

// Members are destroyed in reverse order: alvo goes before the registry, which drops its entry
// through destroyed, and log outlives both. Clients made by cliente() are locals declared after
// the Cenario, so they go first.
struct Cenario
{
    QStringList log;
    EventHookRegistry registro;
    Alvo alvo{log};
    std::unique_ptr<Cliente> cliente(const QString& nome, EMsgResponse r = emrConsume)
    {
        return std::make_unique<Cliente>(nome, log, registro, r);
    }
};

} // namespace

// Two messages of one client give two attachments but only one hooked object; after both detaches
// the object is unhooked and handles the event itself.
TEST(EventHookRegistry, OneHookPerObjectWhateverTheMessages)
{
    Cenario c;
    auto a = c.cliente("A");
    c.registro.AttachMessage(a.get(), &c.alvo, kPintar);
    c.registro.AttachMessage(a.get(), &c.alvo, kFoco);
    EXPECT_EQ(c.registro.WindowHookCount(&c.alvo), 2);
    EXPECT_EQ(c.registro.janelasEnganchadas(), 1);
    EXPECT_EQ(c.registro.MessageClientCount(&c.alvo, kPintar), 1);
    EXPECT_EQ(c.registro.MessageClient(&c.alvo, kFoco, 1), a.get());
    // A answers emrConsume, so the object's own handling doesn't run.
    enviar(&c.alvo, kPintar);
    EXPECT_EQ(c.log, QStringList({"A:15"}));

    c.registro.DetachMessage(a.get(), &c.alvo, kPintar);
    c.registro.DetachMessage(a.get(), &c.alvo, kFoco);
    EXPECT_EQ(c.registro.WindowHookCount(&c.alvo), 0);
    EXPECT_EQ(c.registro.MessageClientCount(&c.alvo, kPintar), 0);
    EXPECT_EQ(c.registro.janelasEnganchadas(), 0);
    c.log.clear();
    enviar(&c.alvo, kPintar);
    EXPECT_EQ(c.log, QStringList({"own"}));
}

TEST(EventHookRegistry, AttachErrors)
{
    Cenario c;
    auto a = c.cliente("A");
    c.registro.AttachMessage(a.get(), &c.alvo, kPintar);
    QThread outra;
    QObject estrangeiro;
    // The thread is never started; the check looks only at the object's thread affinity.
    estrangeiro.moveToThread(&outra);

    const struct
    {
        const char* caso;
        std::function<void()> chamada;
        std::int32_t numero;
        const char* descricao;
    } casos[] = {
        {"twice", [&] { c.registro.AttachMessage(a.get(), &c.alvo, kPintar); },
         std::int32_t(0x8004331A), "Message already handled by another class"},
        {"no object", [&] { c.registro.AttachMessage(a.get(), nullptr, kPintar); },
         std::int32_t(0x8004331B), "Invalid window"},
        {"other thread", [&] { c.registro.AttachMessage(a.get(), &estrangeiro, kPintar); },
         std::int32_t(0x8004331C), "Can't modify external window"},
    };
    for (const auto& caso : casos) {
        const Com::ErroCom e = erroDe(caso.chamada);
        EXPECT_EQ(e.numero, caso.numero) << caso.caso;
        EXPECT_EQ(e.descricao, QString::fromLatin1(caso.descricao)) << caso.caso;
        EXPECT_EQ(e.origem, QStringLiteral("Marquel.WindowProc")) << caso.caso;
    }
    // Nothing changed.
    EXPECT_EQ(c.registro.WindowHookCount(&c.alvo), 1);
    EXPECT_EQ(c.registro.MessageClientCount(&c.alvo, kPintar), 1);
    // The foreign object was never hooked.
    EXPECT_EQ(c.registro.WindowHookCount(&estrangeiro), 0);
}

// Codes of 1001 and above come back as Com::vbObjectError plus the code, with a source; code 5
// keeps its own number, has no source and carries the standard description.
TEST(EventHookRegistry, RaisedCodes)
{
    const struct
    {
        int codigo;
        std::int32_t numero;
        bool comOrigem;
    } casos[] = {{13081, std::int32_t(0x80043319), true},
                 {13082, std::int32_t(0x8004331A), true},
                 {13083, std::int32_t(0x8004331B), true},
                 {13084, std::int32_t(0x8004331C), true},
                 {5, 5, false}};
    for (const auto& caso : casos) {
        const Com::ErroCom e = erroDe([&] { EventHookRegistry::RaiseSubclassError(caso.codigo); });
        EXPECT_EQ(e.numero, caso.numero) << caso.codigo;
        EXPECT_EQ(e.numero, caso.comOrigem ? Com::vbObjectError + caso.codigo : caso.codigo);
        EXPECT_EQ(e.origem.isEmpty(), !caso.comOrigem) << caso.codigo;
        EXPECT_FALSE(e.descricao.isEmpty()) << caso.codigo;
    }
    EXPECT_EQ(erroDe([] { EventHookRegistry::RaiseSubclassError(5); }).descricao,
              Com::descricaoErroVb(5));
}

// B, attached last, runs first, and only A's response matters. Consume: no own handling;
// PostProcess: own after both; Preprocess: own between B and A.
TEST(EventHookRegistry, LastAttachedRunsFirstAndTheFirstDecides)
{
    const struct
    {
        EMsgResponse primeiro, segundo;
        QStringList esperado;
    } casos[] = {
        {emrConsume, emrPreprocess, {"B:15", "A:15"}},
        {emrPostProcess, emrConsume, {"B:15", "A:15", "own"}},
        {emrPreprocess, emrPostProcess, {"B:15", "own", "A:15"}},
    };
    for (const auto& caso : casos) {
        Cenario c;
        auto a = c.cliente("A", caso.primeiro);
        auto b = c.cliente("B", caso.segundo);
        c.registro.AttachMessage(a.get(), &c.alvo, kPintar);
        c.registro.AttachMessage(b.get(), &c.alvo, kPintar);
        enviar(&c.alvo, kPintar);
        EXPECT_EQ(c.log, caso.esperado) << caso.primeiro;
        c.log.clear();
        enviar(&c.alvo, kFoco); // no client: the object's own handling alone
        EXPECT_EQ(c.log, QStringList({"own"}));
    }
}

TEST(EventHookRegistry, DetachClosesTheGapAndIgnoresStrangers)
{
    Cenario c;
    auto a = c.cliente("A"), b = c.cliente("B"), d = c.cliente("D"), estranho = c.cliente("X");
    for (Cliente* k : {a.get(), b.get(), d.get()})
        c.registro.AttachMessage(k, &c.alvo, kPintar);
    // Detaching a stranger, a message never attached or a null object is silent and changes no
    // count.
    c.registro.DetachMessage(estranho.get(), &c.alvo, kPintar);
    c.registro.DetachMessage(a.get(), &c.alvo, kFoco);
    c.registro.DetachMessage(a.get(), nullptr, kPintar);
    EXPECT_EQ(c.registro.WindowHookCount(&c.alvo), 3);

    c.registro.DetachMessage(b.get(), &c.alvo, kPintar);
    EXPECT_EQ(c.registro.MessageClientCount(&c.alvo, kPintar), 2);
    // With B gone, D moves from index 3 to index 2.
    EXPECT_EQ(c.registro.MessageClient(&c.alvo, kPintar, 1), a.get());
    EXPECT_EQ(c.registro.MessageClient(&c.alvo, kPintar, 2), d.get());
    EXPECT_EQ(c.registro.MessageClient(&c.alvo, kPintar, 3), nullptr);
    EXPECT_EQ(c.registro.WindowHookCount(&c.alvo), 2);
}

TEST(EventHookRegistry, DestroyedObjectsAndClientsLeaveNothingBehind)
{
    Cenario c;
    auto a = c.cliente("A", emrPostProcess);
    {
        Alvo efemero(c.log);
        c.registro.AttachMessage(a.get(), &efemero, kPintar);
        EXPECT_EQ(c.registro.janelasEnganchadas(), 1);
    }
    // The end of the scope destroyed the object, and the destroyed connection dropped its entry.
    EXPECT_EQ(c.registro.janelasEnganchadas(), 0);

    c.registro.AttachMessage(a.get(), &c.alvo, kPintar);
    c.registro.AttachMessage(a.get(), &c.alvo, kFoco);
    a.reset(); // gone without detaching: it must never be called again
    // Both attachments went with the client, so the object is unhooked entirely.
    EXPECT_EQ(c.registro.WindowHookCount(&c.alvo), 0);
    EXPECT_EQ(c.registro.janelasEnganchadas(), 0);
    enviar(&c.alvo, kPintar);
    EXPECT_EQ(c.log, QStringList({"own"}));
}

TEST(EventHookRegistry, AClientMayDetachWhileItRuns)
{
    Cenario c;
    struct Autonomo : cSubClass
    {
        EventHookRegistry* r = nullptr;
        int chamadas = 0;
        qint32 WindowProc(QObject* w, QEvent* e) override
        {
            ++chamadas;
            // Detaching from inside WindowProc is allowed because eventFilter iterates a copy of
            // the client list.
            r->DetachMessage(this, w, e->type());
            return 0;
        }
    } cliente;
    cliente.r = &c.registro;
    cliente.setMsgResponse(emrPostProcess);
    c.registro.AttachMessage(&cliente, &c.alvo, kPintar);
    enviar(&c.alvo, kPintar);
    enviar(&c.alvo, kPintar);
    EXPECT_EQ(cliente.chamadas, 1);
    // On the first send the client runs once, detaches, and as emrPostProcess lets the object
    // handle the event; the second send finds no hook, so only the object logs.
    EXPECT_EQ(c.log, QStringList({"own", "own"}));
}
