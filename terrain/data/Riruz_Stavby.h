#pragma once
// What the structure dialogs ask of the terrain: the plan point of an axis at a distance along it,
// and the heights of every surface of the generated terrain model at a point (the terrain height,
// the layer thicknesses and the design water depths). Main thread only; the height query blocks while the engine answers.

#include "XYPoints.h"

#include <cstdint>
#include <string>
#include <vector>

class TTRRariruStavba;
class TTRStavbaInfo;
class TTRData;
class TWRCollection;

namespace velt::riruz {

// The plan point at distance D along the axis (TTRBodTerenu items in axis order) from its first
// point. False, with the nearest end, for a negative distance, one past the axis's length or an
// axis of fewer than two points.
bool BodNaOse(const TWRCollection& Osa, double D, TXYPt& P);

// The answers of the height query.
inline constexpr std::int32_t kVyskyOk = 0;
inline constexpr std::int32_t kVyskyBezModelu = 1;     // no generated model, or no engine
inline constexpr std::int32_t kVyskyMimoModel = 2;     // some surface has no height there
inline constexpr std::int32_t kVyskyChybaModelu = 3;   // the model cannot be opened or answers too few surfaces
inline constexpr std::int32_t kVyskyNaOse = 4;         // the distance lies off the axis

struct TVyskyVBode {
  double Z = 0;
  std::vector<double> Mocnosti;  // one per layer but the lowest, from the top down
  double HPVVypoctova1 = 0;      // design water depths below the terrain (0 where there is none)
  double HPVVypoctova2 = 0;
};
// The heights of the terrain model of Folder (its control file velt_ter.vic) at (X, Y): the
// terrain, Vrstev - 1 thicknesses (the height differences of successive surfaces) and, for the
// water tables the document asks for (Hpv1, Hpv2, in that order after the surfaces), their depths
// below the terrain. kVyskyOk when every height is known. Nothing is shown.
std::int32_t VyskyModelu(const std::string& Folder, double X, double Y, std::int32_t Vrstev, bool Hpv1, bool Hpv2,
                         TVyskyVBode& Vysky);
// The query for a structure of a document whose model is generated, in the program's working
// folder: its Z, Mocnosti and design water depths set from the answer (Mocnosti sized to the
// document's layers). Without a generated model nothing changes and kVyskyBezModelu comes back.
std::int32_t VyskyStavby(const TTRData& Data, double X, double Y, TTRRariruStavba& Stavba);

// The structure's analysis no longer holds: its data and output files are deleted (a missing
// file is no error) and forgotten, and the state is "not computed".
void ZneplatniVypocet(TTRStavbaInfo& Info);

}  // namespace velt::riruz
