#pragma once
// What the wall programs (gravity wall, cantilever wall) add alike to the engine's stage and
// document: the design records of wall sections with their report while a text output is
// prepared, the stage's report node with its eleven children, the preparation of one report per
// verification and design record, and the document's report node over the active stage.
//
// A program derives its design record, design list, stage and document from these and gives its
// own texts, streams and checks. Main thread only.

#include "KVEntryRange.h"
#include "QL_ReportItem.h"
#include "QL_VypocetZaznam.h"
#include "TL_Base.h"
#include "TL_Dimenzace.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

struct ZeminaParamSet;

// A wall program's stage.
class TTLWallFaze : public TTLFaze, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TTLWallFaze)
  virtual TTLDimenzaceList& GetDesignList() const = 0;
  // The verification records the report prepares: the engine's own list unless the program
  // keeps its records in a list of its own.
  virtual TTLPosouzeniList& GetVerificationList() const { return GetPosouzeni(); }
  // Verifies record Index (from 1) into its check object and Report (may be nil).
  virtual void ComputeEarthPressure(std::int32_t Index, velt::report::IVeltVystup* Report) = 0;
  // Checks design record Index (from 1) into Viewer and Output (either may be nil).
  virtual void CheckSection(std::int32_t Index, velt::report::IVeltVystup* Viewer,
                            velt::report::IVeltVystup* Output) = 0;

  // The verification frame's analysis: ComputeEarthPressure of the record.
  void AnalyseStage(std::int32_t Record, velt::report::IVeltVystup* Report, void* Reserved) override;
  // The inherited input check, then the document's check of the wall's shape.
  void CheckData(std::string& Text) override;
  // The horizontal extent of the wall's outline.
  void GetXLimits(double& Min, double& Max) override;
  // The inherited fill; the active-side wall friction is the soil's structure-soil angle delta,
  // the one the wall programs' soil input offers.
  void FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) override;
  // The gradient at the height of the soil in front of the wall (0 without front-face resistance).
  double SeepageGradient(double X) const override;

  // A text output: every verification and design record gets a report of its own, titled and
  // headed with the program's texts 3 to 6 (nothing when the input check fails); their check
  // marks are applied, then taken back. What the output computes stays out of the job: each
  // record is computed on a copy standing in its place, and the stage's computed forces on a copy
  // the output keeps until it finishes, when the forces the stage held come back.
  void PrepareOutput() override;
  void PrepareOutput2() override;
  void FinishOutput() override;

  // The stage's node: title text 1, its children, heading text 2 with the job name.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TTLFaze::AddRef(); }
  velt::com::ULONG Release() override { return TTLFaze::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

 protected:
  explicit TTLWallFaze(TQLBase* ABase);
  // The program's report text N of its stage unit.
  virtual std::string StageText(std::int32_t N) const = 0;
  // The stage node's children are the interfaces, the soils, an empty place, the program's own
  // children (by default the structure and the document's material), then the terrain, water,
  // surcharges, front-face resistance, given forces and the analysis settings.
  virtual std::int32_t OwnChildCount() const { return 2; }
  virtual velt::com::IUnknown* OwnChild(std::int32_t K);
  // What a child index beyond the node's gives: nothing by default.
  virtual void NoSuchChild(std::int32_t /*Index*/) {}

  // The sums over the computed forces of coefficient i times force i's moment, normal and shear
  // component (the coefficient 1.0 beyond the list's end).
  void SumSectionForces(const TFloatList& Coefficients, double& M, double& N, double& Q) const;
  // The design contact stress under the base of a verification with these coefficients and no
  // output (a record of its own, freed afterwards).
  double ContactStress(const TFloatList& Coefficients);

 private:
  // The computed forces the stage held before a text output, while the output computes on a copy
  // (nil outside one).
  std::unique_ptr<TTLSpoctenaSilaList> ForcesBeforeOutput;
};

// A wall program's document.
class TTLWallBase : public TTLBase, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TTLWallBase)
  void Loaded() override;
  void TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) override;
  // The soil parameters the soil tables of the report print.
  void SetSoilReportColumns();
  // The check of the wall's shape as a whole, which every stage's input check ends with: empty
  // when the shape makes a wall, else the refusal naming the dimension to mend.
  virtual std::string CheckShape() const { return {}; }
  // The shape dimension the user changed last, by the name the shape's check gives it (empty
  // when none), and its value before that change (NaN when unknown); not stored. The check names
  // it first when putting it back alone, to that value or to its default, mends the shape.
  std::string ChangedDimension;
  double ChangedDimensionWas = std::numeric_limits<double>::quiet_NaN();

  // The document's node: four children of the active stage (the stage, its verification and
  // design records, its first stability task).
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TTLBase::AddRef(); }
  velt::com::ULONG Release() override { return TTLBase::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

 protected:
  explicit TTLWallBase(std::unique_ptr<TTLFazeList> FazeList);
  // The new document's set-up, from the program's constructor: the first stage, the new-document
  // state (Clear), the report columns, the program kind; unmodified.
  void StartDocument(TTLWallFaze* Stage);
  // The first four bytes of the soil report's column set.
  virtual std::uint32_t SoilReportColumns() const = 0;
  virtual std::string DocumentTitle() const = 0;
};

// The marks the wall-shape frame of a block wall keeps in a block (bits of its Flags).
enum TBlokFlag : std::uint8_t { c_BlokFocus = 0, c_BlokSelect = 1, c_BlokToDelete = 2 };

namespace velt::tl {
// A fresh report of a record for a text output: its title and kind (the identifier its check
// marks follow), then its heading and an empty line.
velt::com::ComPtr<velt::report::IVeltMemVystup> NewRecordOutput(const std::string& Title, std::int32_t Kind,
                                                                const std::string& Heading);
// ---- Block walls (zaruro and prefabricated blocks) ----------------------------------------------

// A block wall's joints: joint j lies on top of block j, so a wall of Blocks blocks has the joints 1
// to Blocks - 1. A design record whose joint the wall does not have (its blocks were deleted, or a
// damaged file stored another number) checks joint 1, which every wall that can be checked has.
template <class TStage>
void FitDesignJoints(const TTLFazeList& Stages, std::int32_t Blocks) {
  for (std::int32_t i = Stages.GetBaseIndex(); i <= Stages.GetLastIndex(); ++i)
    if (auto* stage = dynamic_cast<TStage*>(Stages.GetFaze(i))) {
      auto& records = stage->GetDimenzace();
      for (std::int32_t k = records.GetBaseIndex(); k <= records.GetLastIndex(); ++k) {
        std::int32_t& joint = records.GetDimenzace(k)->Spara;
        if (joint < 1 || joint >= Blocks) joint = 1;
      }
    }
}

// The weight of blocks and its static moments about the axes.
struct TBlockWeight {
  double W = 0, Sx = 0, Sy = 0;
  void Add(double Weight, double X, double Y) {
    W += Weight;
    Sx += Weight * X;
    Sy += Weight * Y;
  }
};
// Water of types 1 and 3 lifts the part of Outline below the deeper of its two levels by 10 kN/m3.
void SubtractUplift(TBlockWeight& Weight, const velt::THXPolygon& Outline, const TTLVoda& Water);
// The engine's own-weight force (the first of its kind) becomes the blocks' weight at their
// centroid ((0, 0) for no weight), referred to the list's reference point, with its moment about
// the middle of the base the list's forces were computed on (the whole wall's, or the joint's of
// the blocks above it), about which the engine took every other force's. False when the list holds
// no own-weight force.
bool SetBlockWeightForce(TTLSpoctenaSilaList& Forces, const TBlockWeight& Weight);

// What a joint check sums over the computed forces, each times its coefficient (a missing
// coefficient is appended as 1.0): the vertical and horizontal components, the overturning moment
// of the horizontal components about the joint's front end and the resisting moment of the
// vertical ones, and the section's normal force, shear and moment about its middle.
struct TJointSums {
  double V = 0, H = 0, Movr = 0, Mres = 0, N = 0, Q = 0, M = 0;
};
TJointSums SumJointForces(const TTLSpoctenaSilaList& Forces, TFloatList& Coefficients);

// The resultant in a joint Width wide: the eccentricity of the normal force N from the moments,
// on either side of the middle (none for |N| < 1e-6), and the contact stress under the effective
// width, 10000 when that width is not positive or the stress comes out negative.
void JointContact(double N, double Movr, double Mres, double Width, double& Eccentricity, double& Stress);

// Overturning (Result 1) and sliding (Result 2) of the wall above a joint by the analysis mode of
// Settings: utilisation of the resistances against the actions (modes 0 and 2), of the safety
// factors Fovr and Fsl against the required ones (mode 1: a factor is 1000 without an action
// above 0.001); any other mode leaves the results alone.
void JointOverturningAndSliding(const TTLNastaveni& Settings, double Mres, double Movr, double Rs, double T,
                                double& Fovr, double& Fsl, double Utilisation[], bool Satisfied[]);

// One check of a joint's report: its sub-heading, the resistance and the action (label, value with
// two decimals, unit), with safety factors (Classical) the factor against the required one (" > "
// when the check holds, " < " when not), and the verdict line. Texts are the program's report
// texts of the sub-heading, the resistance, the action, the unit, the factor and the verdict.
struct TJointCheckValues {
  double Resistance = 0, Action = 0, Factor = 0, Required = 0;
};
void WriteJointCheck(velt::report::IVeltVystup* Output, const std::function<std::string(std::int32_t)>& Text,
                     const std::array<std::int32_t, 6>& Texts, const TJointCheckValues& Values, bool Classical,
                     bool Satisfied);

// The front-face resistance of a stage is left out while a joint is checked; the guard gives the
// stage its type back and rebuilds its outline, whatever the check raised.
class TJointCheckGuard {
 public:
  TJointCheckGuard(TTLFaze& Stage, std::function<void()> RebuildOutline);
  ~TJointCheckGuard();
  TJointCheckGuard(const TJointCheckGuard&) = delete;
  TJointCheckGuard& operator=(const TJointCheckGuard&) = delete;

 private:
  TTLFaze& Stage_;
  std::int32_t Type_;
  std::function<void()> Rebuild_;
};

// ---- The shape of a wall as a whole -------------------------------------------------------------

// The ranges the wall-shape frame's fields take: a dimension from 5 cm, a batter (depth per unit of
// offset) from 0, a vertical face, both within what a drawing can show.
inline constexpr TEntryRange kShapeDimensionRange{0.05, 1000};
inline constexpr TEntryRange kShapeBatterRange{0, 1000};
// One stored value of a shape record and its name as the shape's frame and drawing label it ("h1").
struct TShapeValue {
  const char* Name;
  double Value;
};
// The readers' check of a shape record's stored dimensions and batters: a dimension its type does
// not use is 0, any other is in the range its field takes; the read error refuses the rest, naming
// the dimension.
inline void RequireShapeFields(std::initializer_list<TShapeValue> Dimensions, std::initializer_list<TShapeValue> Batters) {
  for (const TShapeValue& v : Dimensions)
    if (v.Value != 0) RequireInRange({{v.Value, kShapeDimensionRange, v.Name}});
  for (const TShapeValue& v : Batters) RequireInRange({{v.Value, kShapeBatterRange, v.Name}});
}

// One dimension of a shape record: its name as the shape's drawing labels it and where the record
// keeps it.
template <class TRecord>
struct TShapeField {
  const char* Name;
  double TRecord::*Value;
};

// The refusal of a shape that makes no wall, naming the dimension to mend.
std::string ShapeRefusal(const std::string& Dimension);
// Whether Outline bounds a body: at least three distinct points, all finite, no edge crossing
// another.
bool SoundOutline(const TXYPtList& Outline);

// The check of a shape record as a whole. Build (record, outline) makes the record's outline and
// answers false when it cannot. Empty when the outline is sound; otherwise the refusal names the
// field called Changed (the one the user changed last) when its value before the change
// (ChangedWas, when known) or its value in Defaults (the defaults of the record's type) makes a
// sound outline, else the first of Fields whose value in Defaults does, else the first whose value
// in Defaults changes the outline at all.
template <class TRecord, class TBuild>
std::string CheckShape(const TRecord& Record, const TRecord& Defaults, const std::vector<TShapeField<TRecord>>& Fields,
                       TBuild Build, const std::string& Changed = {},
                       double ChangedWas = std::numeric_limits<double>::quiet_NaN()) {
  TXYPtList outline;
  const bool built = Build(Record, outline);
  if (built && SoundOutline(outline)) return {};
  for (const TShapeField<TRecord>& f : Fields) {
    if (Changed != f.Name) continue;
    // A change back to the type's default can break the shape as well as a change away from it.
    for (const double back : {ChangedWas, Defaults.*f.Value}) {
      if (!std::isfinite(back) || Record.*f.Value == back) continue;
      TRecord trial = Record;
      trial.*f.Value = back;
      TXYPtList other;
      if (Build(trial, other) && SoundOutline(other)) return ShapeRefusal(f.Name);
    }
  }
  const char* changing = nullptr;
  for (const TShapeField<TRecord>& f : Fields) {
    if (Record.*f.Value == Defaults.*f.Value) continue;
    TRecord trial = Record;
    trial.*f.Value = Defaults.*f.Value;
    TXYPtList other;
    if (!Build(trial, other)) continue;
    if (SoundOutline(other)) return ShapeRefusal(f.Name);
    bool same = built && other.GetCount() == outline.GetCount();
    for (std::int32_t i = 0; same && i < other.GetCount(); ++i) {
      const TXYPt a = other.GetPoint(other.GetBaseIndex() + i), b = outline.GetPoint(outline.GetBaseIndex() + i);
      same = a.X == b.X && a.Y == b.Y;
    }
    if (!same && !changing) changing = f.Name;
  }
  return ShapeRefusal(changing ? changing : Fields.empty() ? "" : Fields.front().Name);
}

// A stem or joint section is taken this far above the base (or the toe's top).
inline constexpr double kSectionAboveBase = 0.00123;

// The report-tree node of an object, nil when it offers none.
template <class T>
velt::com::IUnknown* ReportChild(T* Object) {
  void* p = nullptr;
  if (!Object || Object->QueryInterface(velt::report::IReportItem::iid(), &p) != velt::com::S_OK) return nullptr;
  return static_cast<velt::report::IReportItem*>(p);
}
}  // namespace velt::tl
