// The program's fixed menu: the 17 entries of the main window's tree and of the permission
// tree of the user registration window.
#pragma once

#include "MenuItens.h"

#include <memory>

namespace Ortavo {

// A new collection with the entries in menu order (every group before its entries).
std::unique_ptr<MenuItens> criarMenuPrincipal();

} // namespace Ortavo
