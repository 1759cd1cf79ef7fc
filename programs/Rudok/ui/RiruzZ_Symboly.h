#pragma once
// The named pictures of the structure types in the terrain scene: every program that takes point
// structures, point structures on a line or linear structures has its picture drawn as a textured
// square, and "Podlozka" also a framed square. The structure layers draw a type's symbol by its
// name in the current OpenGL context, scaled and placed by the caller; the symbol lies in the
// plane y = 0 within -0.47 .. 0.47. Main thread only.

#include "XYPoints.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace velt::riruz {

// The name of the base plate symbol.
inline constexpr char kPodlozka[] = "Podlozka";

// The symbols are registered anew from the three program lists, with "Podlozka" last.
void RegistrujSymboly();
const std::vector<std::string>& RegistrovaneSymboly();
bool JeSymbol(const std::string& Name);

// The picture of a structure type without one of its own.
const QImage& ObrazekNeinstalovano();
// The picture of the first program of that name (point structures on a line, point structures,
// linear structures), a program without a readable picture giving ObrazekNeinstalovano; a null
// image when no list has the name.
QImage ObrazekSymbolu(const std::string& Name);

// A picture as 256 x 256 texels of red, green and blue bytes, rows from the bottom up as a
// bitmap stores them (a picture of another size is scaled to it).
std::vector<std::uint8_t> BitmapaNaRGB(const QImage& Bitmap);
// One square textured with Bitmap between the corners A and B in the plane of their smaller y,
// its normal (0, -1, 0); the texture goes again afterwards.
void KresliTexturu(const TXYZPt& A, const TXYZPt& B, const QImage& Bitmap);
// The symbol Name: its program's picture between (-0.4, 0, -0.4) and (0.4, 0, 0.4); for
// "Podlozka" then the band out to 0.47 around the square and the square filled.
void KresliSymbol(const std::string& Name);

}  // namespace velt::riruz
