// What a long operation needs of the progress window: the number of steps, the current step's
// text, one step at a time, the user's cancel and the end. The window implements it; the core
// reaches it only through this class.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <type_traits>

class QWidget;

namespace Ortavo {

class JanelaProgresso
{
public:
    virtual ~JanelaProgresso();

    // True once the user confirmed cancelling; read after each step.
    virtual bool Cancelar() const = 0;
    // The number of steps of the operation.
    virtual void setTotal(qint32 total) = 0;
    // One step done; the window handles what is pending (its cancel button among it).
    virtual void fProgress() = 0;
    // The current step's text.
    virtual void fPutMsg(const QString& texto) = 0;
    // Ends the progress and closes the window, also after a cancel hid it.
    virtual void fTerminate() = 0;

    // The progress interface of a window, or null when the window has none.
    static JanelaProgresso* de(QWidget* janela);

    // The program's progress window, registered once at start; no window is found by name.
    template <typename Janela> static void registrar()
    {
        static_assert(std::is_base_of_v<QWidget, Janela> &&
                      std::is_base_of_v<JanelaProgresso, Janela>);
        registrarFabrica([] { return std::make_unique<Janela>(); });
    }
    // An empty factory forgets the registration (tests).
    static void registrarFabrica(std::function<std::unique_ptr<QWidget>()> fabrica);
    // A new progress window among the loaded windows, which own it; null when none is
    // registered.
    static QWidget* criar();

protected:
    JanelaProgresso() = default;
    JanelaProgresso(const JanelaProgresso&) = default;
    JanelaProgresso& operator=(const JanelaProgresso&) = default;
};

} // namespace Ortavo
