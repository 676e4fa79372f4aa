// The hook client interface: how a client handles the messages it attached to.
#pragma once

#include "MarquelExport.h"

#include <QObject>

class QEvent;

namespace Marquel {

// How the window's own handling runs around the clients.
enum EMsgResponse {
    emrConsume = 0,     // not at all
    emrPostProcess = 1, // after the clients
    emrPreprocess = 2   // before the client attached first
};

class MARQUEL_EXPORT cSubClass : public QObject
{
    Q_OBJECT
public:
    explicit cSubClass(QObject* parent = nullptr) : QObject(parent) {}

    // Read right after the registry sets its current message.
    virtual EMsgResponse MsgResponse() const { return m_resposta; }
    virtual void setMsgResponse(EMsgResponse resposta) { m_resposta = resposta; }
    // One hooked message of `hWnd`; the result is the message's unless the window's own
    // handling runs after the clients.
    virtual qint32 WindowProc(QObject* hWnd, QEvent* iMsg);

private:
    EMsgResponse m_resposta = emrConsume;
};

} // namespace Marquel
