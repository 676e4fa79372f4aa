// The maker's addresses the program shows and opens; per-user settings (section "web") whose
// defaults are compiled in.
#pragma once

#include <QString>

namespace Ortavo {

QString enderecoForum(); // "web"/"forum"
QString enderecoSite();  // "web"/"site"
QString emailApoio();    // "web"/"apoio": the contribution e-mail address

} // namespace Ortavo
