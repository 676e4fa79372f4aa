/*
 * Keeps the window factories by name and the list of loaded windows as guarded pointers. Each
 * window carries its state as dynamic properties: loaded (Form_Load ran), closing unloads it, and
 * unloaded. criarJanela registers a new window with adicionarJanelaCarregada and then loads it;
 * descarregarJanela removes it from the list and marks it so it can never be added again.
 */
#include "Janelas.h"

#include <Com/Registro.h>

namespace Ortavo {

namespace {

const char* const kCarregada = "_ortavoCarregada";
const char* const kFechaDescarrega = "_ortavoFechaDescarrega";
const char* const kDescarregada = "_ortavoDescarregada";

Com::Registro<QWidget>& registro()
{
    static Com::Registro<QWidget> r;
    return r;
}

QList<QPointer<QWidget>>& carregadas()
{
    static QList<QPointer<QWidget>> lista;
    // Every access drops pointers to destroyed windows, so callers only see live ones.
    lista.removeIf([](const QPointer<QWidget>& p) { return p.isNull(); });
    return lista;
}

} // namespace

void registrarJanela(const QString& nome, FabricaJanela fabrica)
{
    registro().registrar(nome, std::move(fabrica));
}

bool janelaRegistrada(const QString& nome)
{
    return registro().contem(nome);
}

void limparRegistroJanelas()
{
    for (const QString& nome : registro().nomes())
        registro().remover(nome);
}

QWidget* criarJanela(const QString& nome)
{
    std::unique_ptr<QWidget> nova = registro().criar(nome);
    if (!nova)
        return nullptr;
    // The requested name becomes the objectName, which janelaCarregada matches with letter case
    // ignored.
    nova->setObjectName(nome);
    QWidget* janela = nova.release(); // closing or descarregarJanela destroys it
    adicionarJanelaCarregada(janela);
    carregarJanela(janela);
    return janela;
}

void carregarJanela(QWidget* janela)
{
    // The property makes Form_Load run at most once per window, and only when the window declares
    // an invokable Form_Load().
    if (!janela || janela->property(kCarregada).toBool())
        return;
    janela->setProperty(kCarregada, true);
    if (janela->metaObject()->indexOfMethod("Form_Load()") >= 0)
        QMetaObject::invokeMethod(janela, "Form_Load", Qt::DirectConnection);
}

bool foiDescarregada(const QPointer<QWidget>& janela)
{
    // A window that is not in the list, never added or already removed, also counts as unloaded.
    if (janela.isNull() || janela->property(kDescarregada).toBool() ||
        !carregadas().contains(janela.data()))
        return true;
    // Qt clears WA_DeleteOnClose as it schedules the deletion of a window whose close was
    // accepted; the window is still alive until the event loop runs.
    return janela->property(kFechaDescarrega).toBool() &&
           !janela->testAttribute(Qt::WA_DeleteOnClose);
}

QWidget* janelaCarregada(const QString& nome)
{
    for (const QPointer<QWidget>& p : carregadas())
        if (p->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            return p;
    return nullptr;
}

QWidget* janela(const QString& nome)
{
    if (QWidget* w = janelaCarregada(nome))
        return w;
    return criarJanela(nome);
}

void adicionarJanelaCarregada(QWidget* janela)
{
    // An unloaded window waits for its deletion: loading it again would show a dead window.
    if (!janela || janela->property(kDescarregada).toBool() || carregadas().contains(janela))
        return;
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->setProperty(kFechaDescarrega, true);
    carregadas().append(janela);
}

QList<QWidget*> janelasCarregadas()
{
    QList<QWidget*> r;
    for (const QPointer<QWidget>& p : carregadas())
        r << p.data();
    return r;
}

void descarregarJanela(QWidget* janela)
{
    if (!janela)
        return;
    carregadas().removeAll(janela);
    janela->setProperty(kDescarregada, true);
    janela->hide();
    janela->deleteLater();
}

} // namespace Ortavo
