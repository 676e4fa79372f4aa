// The banner: a strip that shows its messages one after another while it is active.
#pragma once

#include "InterfaceExport.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace Interface {

class INTERFACE_EXPORT Anuvel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Ativo READ Ativo WRITE setAtivo)
    Q_PROPERTY(QStringList Mensagens READ Mensagens WRITE setMensagens)
    Q_PROPERTY(int Intervalo READ Intervalo WRITE setIntervalo)
    Q_PROPERTY(QString MensagemAtual READ MensagemAtual)

public:
    explicit Anuvel(QWidget* pai = nullptr);

    // The run switch: the messages turn only while it is on.
    bool Ativo() const { return m_timer.isActive(); }
    void setAtivo(bool ativo);

    QStringList Mensagens() const { return m_mensagens; }
    void setMensagens(const QStringList& mensagens);

    // Milliseconds each message stays.
    int Intervalo() const { return m_timer.interval(); }
    void setIntervalo(int ms) { m_timer.setInterval(ms); }

    QString MensagemAtual() const;

public slots:
    // Shows the next message; after the last one the first comes again.
    void avancar();

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QStringList m_mensagens;
    int m_indice = 0;
    QTimer m_timer;
};

} // namespace Interface
