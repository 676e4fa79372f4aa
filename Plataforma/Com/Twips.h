// Twips, the controls' unit of length: 15 twips per pixel.
#pragma once

#include <cmath>

namespace Com {

inline constexpr int TwipsPorPixel = 15;

inline int twipsParaPixels(double twips) { return int(std::lround(twips / TwipsPorPixel)); }
inline constexpr double pixelsParaTwips(int pixels) { return double(pixels) * TwipsPorPixel; }

} // namespace Com
