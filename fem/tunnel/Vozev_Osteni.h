#pragma once
// Tunnel linings: a small topology of free points, free lines, densification items and beams of
// its own, designed as a shape, placed into the model at a reference point, and handed over into
// the document's model topology, where its items become ordinary model items.

#include "Brenzo_DediraPrvky.h"
#include "Brenzo_VolneLinie.h"
#include "Brenzo_VolneUzly.h"
#include "Brenzo_ZahusLinie.h"
#include "Brenzo_ZahusUzlu.h"
#include "QL_ItemList.h"
#include "XYPoints.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Vozev_Texts.h"

class TBrenzoBase;

inline constexpr char kVozevOsteniUnit[] = "Vozev_Osteni";
inline constexpr char kVozevOsteniTextUnit[] = "OBI_VOZEV_OSTENI_PAS";
extern std::int32_t VozevOsteniTextBase;

enum TVozevOsteniFlag : std::uint8_t {
  c_OsteniFocus = 0,
  c_OsteniSelect = 1,
  c_OsteniToDelete = 2,
  c_OsteniDummy1 = 3,
  c_OsteniDummy2 = 4,
  c_OsteniDummy3 = 5,
};

// Stream level: version 0, `Flags` (raw byte), `Name`, `ReferencePoint`, `Range` (stored X1, Y2,
// X2, Y1), then the five lists as nested objects in field order.
class TVozevOsteni : public TVeltObject {
  VELT_CLASS(TVozevOsteni)
  TVozevOsteni();

  std::uint8_t Flags = 0;
  std::string Name;
  TXYPt ReferencePoint{0, 0};
  TXYRect Range{0, 0, 0, 0};
  std::unique_ptr<TBrenzo_VolnyUzelList> FreePoints;
  std::unique_ptr<TBrenzo_VolnaLinieList> FreeLines;
  std::unique_ptr<TBrenzo_ZahusUzluList> DensificationPoints;
  std::unique_ptr<TBrenzo_ZahusLinieList> DensificationLines;
  std::unique_ptr<TBrenzo_DediraPrvekList> Beams;

  virtual void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // Kind 1 the free points and lines, kind 2 the densification items and beams; another kind is
  // internal error 1.
  std::string GetInfoText(std::int32_t Kind) const;
  // Moves the lining so that its reference point comes to Point: the free points, and the stored
  // start, centre and third point of every line, densification line and beam (an arc moved by its
  // ends alone would no longer be one).
  void MoveToReferencePoint(const TXYPt& Point);
  // Whether AName and the reference point Point are the lining's own: placing it so changes
  // nothing, and what the phases computed stays.
  bool PlacedAs(const std::string& AName, const TXYPt& Point) const {
    return AName == Name && Point.X == ReferencePoint.X && Point.Y == ReferencePoint.Y;
  }
};

class TVozevOsteniList : public TQLItemList<TVozevOsteni> {
  VELT_CLASS(TVozevOsteniList)
  TVozevOsteniList() { Clear(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

// Hands the lining over into the document's model: its items are cloned into the document's lists
// with their references shifted past what the document holds, its beams go to the first phase
// (which copies them on), and the mesh and topology are invalidated. The lining is left as it was.
bool PassLiningToTopology(TBrenzoBase& Document, const TVozevOsteni& Lining);
// Gives every lining's line and densification lists, and their items, the document as owner.
void LinkLiningOwners(TVozevOsteniList& Linings, TBrenzoBase* Document);

