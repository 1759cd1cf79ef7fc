#pragma once
// Iso-areas and iso-lines over mesh faces. Every face of a face table is cut at the levels of a
// colour scale: in band mode into the pieces that lie in each value band (with the segments of
// the levels that bound them), in level mode into the segments where the value crosses a level.
// A face of more than three corners is split into triangles around its centroid first, and the
// values are taken as linear over each triangle, so a quadrilateral gives up to four pieces per
// band. Pieces stay per triangle: no adjacency is built and the work is linear in faces times
// bands.
//
// Bands in band mode run between the scale's levels with -1e99 below the first and +1e99 above
// the last, so band 0 holds the values below the scale (under colour) and the top band those
// above it (over colour). In level mode the bands run between neighbouring levels only. A value
// equal to a level belongs to both bands that meet there.

#include "FClasses.h"
#include "XYPoints.h"

#include <cstdint>
#include <memory>
#include <vector>

class TSkalaBarev;

inline constexpr char kIsoHladinyUnit[] = "YMIsoHladiny";

using TPolygon = std::vector<TXYZPt>;

// The part of one triangle of a face that lies in a band, with the level segments that bound it
// (points taken two by two).
struct TIsoPlocha {
  std::int32_t Pasmo = 0;  // band index
  TPolygon Plocha;
  TPolygon Linie;
};
// The level segments of one triangle of a face within a band (points taken two by two).
struct TIsoLinie {
  std::int32_t Pasmo = 0;
  TPolygon Linie;
};
using TPoleIsoPloch = std::vector<TIsoPlocha>;
using TPoleIsolinii = std::vector<TIsoLinie>;

// One mesh face: its corners in order with the mesh node of each corner, and the results.
struct TIsoHladinyPlochy {
  TPolygon Body;
  std::vector<std::int32_t> Uzly;
  TPoleIsoPloch IsoPlochy;
  TPoleIsolinii IsoLinie;
};
// The face table is shared between its builder and the objects that cut it.
using TPoleIsoHladinPloch = std::shared_ptr<std::vector<TIsoHladinyPlochy>>;

// Gives the value of the displayed quantity at a mesh node (0-based).
class IVysledkyVUzlech {
 public:
  virtual double HodnotaVUzlu(std::int32_t Uzel) = 0;

 protected:
  ~IVysledkyVUzlech() = default;
};

// The pieces of one triangle per band: the polygon of each band and its line points.
struct TTriangleCut {
  std::vector<TPolygon> Polygons;  // one per band; empty in level mode
  std::vector<TPolygon> Lines;     // one per band
};

// Cuts a triangle with values V at corners P by the band [Lower, Upper] (both levels belong to
// the band). WithPolygon false leaves Polygon untouched and gives only the line points.
void CutTriangle(const TXYZPt P[3], const double V[3], double Lower, double Upper, bool WithPolygon,
                 TPolygon& Polygon, TPolygon& Line);

// Cuts a face with one value per corner at the given band boundaries (bands between neighbouring
// boundaries) into Plochy (band mode) or Linie (level mode). Fewer than two boundaries or three
// corners give nothing.
void CutFace(const TPolygon& Corners, const std::vector<double>& Values, const std::vector<double>& Boundaries,
             bool BandMode, TPoleIsoPloch& Plochy, TPoleIsolinii& Linie);

// The scale and the value source are not owned: they outlive this object (the analysis frame
// owns all three and frees this one first).
class TIsoHladiny : public TVeltObject {
  VELT_CLASS(TIsoHladiny)
 public:
  TIsoHladiny() = default;
  ~TIsoHladiny() override;

  void SetFaces(TPoleIsoHladinPloch Faces);
  void SetScale(const TSkalaBarev* Scale);
  void SetSource(IVysledkyVUzlech* Source);
  const TPoleIsoHladinPloch& Faces() const { return Faces_; }

  // A scale with valid colours, a face table that is not empty and a value source.
  bool Ready() const;
  bool Computed() const { return Computed_; }
  // Frees the results of the faces and lets go of the table.
  void ClearFaces();
  void Recompute();

 private:
  const TSkalaBarev* Scale_ = nullptr;
  IVysledkyVUzlech* Source_ = nullptr;
  bool Computed_ = false;
  std::int8_t Filled_ = -1;  // what the last cut filled in the table: -1 nothing, 0 levels, 1 bands
  TPoleIsoHladinPloch Faces_;
};
