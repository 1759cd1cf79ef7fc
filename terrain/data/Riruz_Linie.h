#pragma once
// What a linear structure derives from its axis and from the generated terrain model: the
// heights of every surface at a point and along the axis (the soil section per axis segment),
// the reference boreholes projected onto the axis, a point structure placed on it, and the
// section developed into one vertical plane for its preview with the vertical exaggeration.
//
// The model is the terrain model of the working folder Folder (its control file velt_ter.vic),
// opened for each query and closed again. Main thread only; every engine call blocks.

#include "Riruz_Base.h"
#include "Riruz_Stavby.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velt::riruz {

// The terrain height of every axis point into its Z and the structure's section lists anew: per
// axis segment one polygon per layer of the document (its upper boundary from the segment's start
// to its end, points 0 to Posledni, then its lower boundary back; the lowest layer closed by a
// level below the whole section) and, where the document uses a design water table and has
// boreholes, that table as one polyline per segment. With fewer than two axis points only the Z
// values are set. The answers are those of VyskyModelu; on a refusal the section lists are left
// empty.
std::int32_t VyskyNaLinii(const std::string& Folder, const TTRData& Data, TTRLiniovaStavba& Stavba);

// The plan length of the axis (the sum of its segments).
double DelkaOsy(const TTRLiniovaStavba& Stavba);

// A new point structure on the line at distance S along the axis (S kept as its distance; beyond
// the axis's end it stands on the last point) with the terrain height, layer thicknesses and water
// depths of the model there; nil where the model gives no heights. The caller owns it.
std::unique_ptr<TTRRariruNaLinii> VytvorBodovouNaLinii(const std::string& Folder, TTRData& Data,
                                                        TTRLiniovaStavba& Stavba, double S);

// Every reference borehole anew from the first two axis points: one whose borehole the document no
// longer has, or whose foot falls outside the first segment (or whose first segment is shorter than
// 0.01 m), goes; the others get the perpendicular distance, the distance along, the foot and the
// side of their borehole's position.
void PrepoctiVztazneVrty(const TTRData& Data, TTRLiniovaStavba& Stavba);

// The developed section of the preview: per axis segment its layer polygons as (station,
// elevation) with the upper boundary's high index, and the two water tables as polylines; station
// 0 at the start of the last segment.
struct T2DPolygonLinioveStavby {
  std::vector<TXYPt> Body;
  std::int32_t Posledni = 0;
};
struct TPrvekBodoveNaLinii {
  double Mocnost = 0;  // the sum of the structure's layer thicknesses
  double Vyska = 0;    // its terrain height Z
  double SrovnavaciVyska = 0;
};
struct TPrvekPomocnychVV {
  double Z = 0;
  double Hloubka = 0;
  double HPV1 = 0;  // depths below Z
  double HPV2 = 0;
  std::vector<double> Mocnosti;
};
struct TRezLinioveStavby {
  std::vector<std::vector<T2DPolygonLinioveStavby>> RezVrstvy;
  std::vector<std::vector<TXYPt>> RezHPV1;
  std::vector<std::vector<TXYPt>> RezHPV2;
  std::vector<TPrvekBodoveNaLinii> PrvkyBodove;
  std::vector<TPrvekPomocnychVV> PrvkyVrtu;
  double MaxVyska = 0;
  double MinVyska = 0;
  double PrvniStanice = 0;
  double PosledniStanice = 0;
  double MeritkoSvisle = 1;

  bool Prazdny() const { return RezVrstvy.empty() || RezVrstvy.front().empty(); }
};

// The section of the structure developed segment by segment (nothing with fewer than two axis
// points), its extent, and the items on it: the point structures on the line and the reference
// boreholes with their borehole's values (zeros for a borehole the document no longer has). The
// water tables are taken where the document uses them and has boreholes. The factor is 1 until
// NastavMeritko sets it.
TRezLinioveStavby RozvinRez(const TTRData& Data, const TTRLiniovaStavba& Stavba);
// The vertical factor that lets the section fill a view of that pixel size: 1 for a flat section.
void NastavMeritko(TRezLinioveStavby& Rez, double ViewHeight, double ViewWidth);
// Multiplies (or divides) every elevation of the preview data by the factor: the section's points
// and its lowest elevation, and by the structure's type the point structures' values (type 0) or
// the reference boreholes' (type 2). Nothing for a factor of 0 or 1.
void UplatniMeritko(TRezLinioveStavby& Rez, std::int32_t Typ, bool Nasobit);

}  // namespace velt::riruz
