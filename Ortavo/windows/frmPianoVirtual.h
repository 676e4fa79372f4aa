// The virtual MIDI piano: 34 keys played with the mouse or the computer keyboard, a device,
// channel and base note to choose, and a song's key text to type on it.
#pragma once

#include <Ortavo/core/DigitacaoMusica.h>
#include <Ortavo/core/ModeloPiano.h>

#include <QDialog>
#include <QHash>
#include <QList>

#include <memory>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QScrollBar;
class QTextEdit;

namespace Tegmor {
class MyButton;
}

namespace Ortavo {

class Exercicio;
class TeclaPiano;

class frmPianoVirtual : public QDialog
{
    Q_OBJECT

public:
    explicit frmPianoVirtual(QWidget* pai = nullptr);
    ~frmPianoVirtual() override;

    Q_INVOKABLE void Form_Load();

    const ModeloPiano& piano() const { return m_piano; }
    const DigitacaoMusica& digitacao() const { return m_digitacao; }

    // Menus: device entry k (0 the default output), channel entry k, "Alterar escala".
    void device_Click(int k);
    void chan_Click(int k);
    void base_Click();
    void cmdEscolheMusica_Click();
    void cmdIniciar_Click();
    void fl_Carregar(const QString& ID);

    QList<TeclaPiano*> key;
    QScrollBar* vol = nullptr;
    QMenuBar* barraMenus = nullptr;
    QMenu* midi_devices = nullptr;
    QMenu* ChannelOption = nullptr;
    QAction* base = nullptr;
    QList<QAction*> device;
    QList<QAction*> chan;
    Tegmor::MyButton* cmdIniciar = nullptr;
    Tegmor::MyButton* cmdEscolheMusica = nullptr;
    QLineEdit* TxtMusicas = nullptr;
    QLineEdit* TxtAutor = nullptr;
    QTextEdit* TxtMusica = nullptr;
    QLabel* lblCont = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void done(int resultado) override;

private:
    void montar();
    // Key down and up: true when the event was the piano's.
    bool teclaPressionada(QKeyEvent* evento);
    bool teclaSolta(QKeyEvent* evento);
    void caractereDigitado(QChar c);
    void tocar(int offset);
    void parar(int offset);
    // Held notes end before anything takes the keyboard or changes what a key plays.
    void soltarTodas();
    void atualizarTeclas();
    void colorir(int ate);
    void mensagem(const QString& texto, const QString& titulo, int icone);

    ModeloPiano m_piano;
    DigitacaoMusica m_digitacao;
    std::unique_ptr<Exercicio> m_musica;
    // The piano key each physical key (scan code) pressed, so its release ends that note
    // whatever Shift did in between.
    QHash<quint32, int> m_teclasFisicas;
};

} // namespace Ortavo
