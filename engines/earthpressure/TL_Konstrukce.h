#pragma once
// The shape of the structure of a retaining-structure stage: its kind, the outline polygon of its
// body and its back face (the polyline on which the earth pressure acts), both as points (x,
// depth) with depth growing downward from the structure's top, and its height. Each stage owns
// one; the program's structure input writes it, the pressure computation reads it, and it writes
// its own section of the report (the outline's points). Main thread only.
//
// Kinds as the engine handles them: 0 a wall body with outline and weight, 1 a block of soil whose
// weight comes from the layers, 2 a face without a body (sheeting, a fictitious section), 3 a
// wall body whose foot lies at the first outline point after the deepest one; 4 is left to the
// programs.

#include "FClasses.h"
#include "HXOPoly.h"
#include "KVTypes.h"
#include "QL_ReportItem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The report-text unit of the structure and its base-id variable; its texts:
// KonstrukceCzechTexts().
inline constexpr char kKonstrukceTextUnit[] = "OBI_TL_KONSTRUKCE_PAS";
extern std::int32_t KonstrukceTextBase;

class TTLKonstrukce : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TTLKonstrukce)
  TTLKonstrukce();

  static constexpr std::int32_t kVersion = 0;

  // Kind 0, both lists emptied, height 0, the record printed.
  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  // Writes the report section; a missing document writes nothing.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  std::int32_t GetKind() const { return Typ; }
  // Sets the kind and derives the rest from it: an outline kind (0, 1, 3) takes its height from
  // the outline's vertical extent including the level 0 and its back face from the outline's
  // points down to the deepest; a face (2) takes its height from the face's ends and becomes its
  // own outline. Other kinds are only stored (height 0).
  void SetKind(std::int32_t Kind);
  velt::THXPolygon& GetObrys() const { return *Obrys; }
  TXYPtList& GetRub() const { return *Rub; }
  // Replaces the outline by the given points; the height becomes the outline's vertical extent.
  void SetObrys(const TXYPtList& Points);
  // Replaces the back face by the given points.
  void SetRub(const TXYPtList& Points);

  // The level run of the outline that follows its deepest point (the footing base of a gravity
  // wall): true when it exists, i.e. it is at least 0.001 wide and does not fall right after the
  // deepest point. Width is its width, StepPoint its end, CrossPoint the last point where the
  // vertical below StepPoint meets the outline and Depth the distance to it (0 when the vertical
  // does not meet the outline). Without a step both points stay (0, 0).
  bool StepBelowTop(double& Width, TXYPt& StepPoint, TXYPt& CrossPoint, double& Depth) const;

  // The toe projection of a wall outline that ends at the crown's front corner: walking back from
  // the last point (repeated points skipped) down the front face, the first point after which the
  // outline runs level (within 0.001) towards the front is the root of the toe, Root; the level
  // run's length is Length. Base is the deepest point where the vertical through Root meets the
  // outline and Thickness its distance below Root. True when the run is longer than 0.001 and the
  // vertical meets the outline below the root; otherwise Length and Thickness are 0 and both
  // points (0, 0).
  bool FindToe(double& Length, TXYPt& Root, TXYPt& Base, double& Thickness) const;

  std::int32_t IntValue = 0;  // kept and stored; the record itself does not use it
  double H = 0.0;             // height of the structure (vertical extent of the outline) [m]

 private:
  void WriteReport(velt::report::IVeltVystup* Doc) const;

  std::int32_t Typ = 0;
  std::unique_ptr<velt::THXPolygon> Obrys;  // outline of the body
  std::unique_ptr<TXYPtList> Rub;           // back face, depth increasing
};

namespace velt::tl {

// The back face of an outline: its points from the first one down to the first point at the
// deepest level (within 0.001).
std::unique_ptr<TXYPtList> BackFaceFromOutline(const TXYPtList& Outline);

// The extremes of an outline: the left-most point among the points after the first one (Foot),
// the deepest point (Deepest) and the width between them (x of Deepest minus x of Foot). Indexes
// are the points' own indexes; -1 when the outline has too few points.
struct OutlineExtremes {
  TXYPt Foot{0, 0};
  TXYPt Deepest{0, 0};
  std::int32_t FootIndex = -1;
  std::int32_t DeepestIndex = -1;
  double Width = 0;
};
OutlineExtremes GetOutlineExtremes(const TXYPtList& Outline);

// The foot of a kind-3 outline: the first point after the deepest one whose x differs from the
// deepest point's x by more than 1e-5; false (Point untouched) when there is none.
bool FootAfterDeepest(const TXYPtList& Outline, TXYPt& Point, std::int32_t* Index = nullptr);

}  // namespace velt::tl

// The unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& KonstrukceCzechTexts();
