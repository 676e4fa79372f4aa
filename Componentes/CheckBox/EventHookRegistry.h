// Lets clients handle chosen events of chosen objects, around the objects' own handling.
#pragma once

#include "MarquelExport.h"
#include "cSubClass.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

namespace Marquel {

class MARQUEL_EXPORT EventHookRegistry : public QObject
{
    Q_OBJECT
public:
    // Error codes; the four above 13080 are raised with Com::vbObjectError added.
    enum Erro {
        ChamadaInvalida = 5,
        CantSubclassWindow = 13081,
        MessageAlreadyHandled = 13082,
        InvalidWindow = 13083,
        CantModifyExternalWindow = 13084
    };

    explicit EventHookRegistry(QObject* parent = nullptr);
    ~EventHookRegistry() override;

    // The registry of the user-interface thread.
    static EventHookRegistry& instancia();

    // Attaches `client` to event type `message` of `hWnd`; raises Com::ErroCom.
    void AttachMessage(cSubClass* client, QObject* hWnd, int message);
    // Silent when there is nothing to detach.
    void DetachMessage(cSubClass* client, QObject* hWnd, int message);
    // The event type being dispatched to a client.
    int CurrentMessage() const { return m_mensagemAtual; }
    // The object lives on this registry's thread.
    bool IsLocalWindow(const QObject* hWnd) const;
    [[noreturn]] static void RaiseSubclassError(int codigo);

    // Attachments on an object over all its events and clients; 0 when it is not hooked.
    int WindowHookCount(const QObject* hWnd) const;
    int MessageClientCount(const QObject* hWnd, int message) const;
    // Client i (from 1, in attaching order) of an event, or nullptr.
    cSubClass* MessageClient(const QObject* hWnd, int message, int i) const;
    // Objects hooked at the moment.
    int janelasEnganchadas() const { return int(m_janelas.size()); }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    struct Janela
    {
        QPointer<QObject> objeto;
        int ganchos = 0;
        QMap<int, QList<QPointer<cSubClass>>> clientes;
    };

    void desenganchar(QObject* hWnd);
    void clienteDestruido();
    void janelaDestruida(QObject* hWnd);

    QHash<const QObject*, Janela> m_janelas;
    int m_mensagemAtual = 0;
};

} // namespace Marquel
