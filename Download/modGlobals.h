// Size, time and path texts of the transfer window; pure functions with no state.
#pragma once

#include "TrazidGlobal.h"

#include <QString>

#include <functional>

class QWidget;

namespace Trazid {

// Shortens a text from the middle ("abcd...wxyz") until measure(text) <= width.
TRAZID_EXPORT QString FitText(int width, QString text,
                              const std::function<int(const QString&)>& measure);
// The same against a widget's width, measured in the widget's font.
TRAZID_EXPORT QString FitText(const QWidget* control, const QString& text);

// "512 bytes", "2 KB", "5.0 MB", "1.5 GB"; a non-empty pattern replaces the KB/MB/GB one.
// The decimal separator is the default QLocale's.
TRAZID_EXPORT QString FormatBytes(double bytes, const QString& pattern = QString());

// "59 sec", "2 min 0 sec", "1 hr 2 min".
TRAZID_EXPORT QString FormatTime(float seconds);

// Bytes free for the user on the file system of a folder; 0 when it cannot be asked.
TRAZID_EXPORT double FreeDiskBytes(const QString& path);

// The path with a trailing "/".
TRAZID_EXPORT QString AddSlash(const QString& path);

// File name (wantName) or folder with its trailing "/" of a path or URL; the path itself when
// it holds no "/".
TRAZID_EXPORT QString PathPart(const QString& path, bool wantName, bool isUrl);

// A number in a numeric pattern of "#", "0", "." and "," (half away from zero).
TRAZID_EXPORT QString formatarNumero(double valor, const QString& padrao);

} // namespace Trazid
