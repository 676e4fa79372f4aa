// The updater: pending-update completion, the update check and the import offer. Created by
// the services object's constructor; its roads are completed elsewhere and find nothing to do
// here yet.
#pragma once

#include <QObject>

namespace Ortavo {

class Update : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The update check at start.
    void fUpdate() {}
    // The offer to import the older release's database after the login.
    void fAtualizaDadosAntigos() {}
    // The import of the older release's database.
    void fAtualizaBanco() {}
};

// The updater of the services object; null before it is created and after shutdown.
Update* gUpdate();
// Creates it (the services object's constructor) and releases it (shutdown).
void criarUpdate();
void liberarUpdate();

} // namespace Ortavo
