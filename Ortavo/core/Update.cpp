#include "Update.h"

#include <memory>

namespace Ortavo {

namespace {
std::unique_ptr<Update>& instancia()
{
    static std::unique_ptr<Update> u;
    return u;
}
} // namespace

Update* gUpdate()
{
    return instancia().get();
}

void criarUpdate()
{
    instancia() = std::make_unique<Update>();
}

void liberarUpdate()
{
    instancia().reset();
}

} // namespace Ortavo
