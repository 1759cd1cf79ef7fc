#pragma once
// The bridge-abutment program's document and stage. The document adds to the retaining-structure
// document the abutment's geometry, bridge loads, materials and foundation steps; every change of
// the geometry rebuilds each stage's outline from the section. A stage keeps its own lists of
// overall-verification records (the engine's list stays empty) and of design records, answers
// the engine's questions about the abutment (unit weight, loaded length, foundation, its own
// forces, the surcharges of the running construction state), verifies the abutment as a whole
// and designs its sections.
//
// A verification or design changes the stage's outline, terrain, water, surcharges and the
// analysis settings' pressure kind and mode only while it runs: they are put back however it
// ends. Created, used and destroyed on the main thread.

#include "TL_WallProgram.h"
#include "Viziv_Dimenzace.h"
#include "Viziv_Geometrie.h"
#include "Viziv_Material.h"
#include "Viziv_Posouzeni.h"
#include "Viziv_StupneZakl.h"
#include "Viziv_Zatizeni.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kVizivBaseTextUnit[] = "OBI_VIZIV_BASE_PAS";
extern std::int32_t VizivBaseTextBase;
const std::vector<std::string>& VizivBaseCzechTexts();

inline constexpr std::int32_t kVizivFileKind = 0x1000000E;
inline constexpr std::int32_t kVizivFileVersion = 1;
// The country whose allowable-stress rules and abutment materials the program applies.
inline constexpr std::int32_t kVizivCzechCountry = 2852;
bool VizivCzechRules();

class TVizivBase;

class TVizivFaze : public TTLWallFaze {
  VELT_CLASS(TVizivFaze)
  explicit TVizivFaze(TQLBase* ABase = nullptr);
  ~TVizivFaze() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TVizivBase* GetVizivBase() const;
  TVizivPosouzeniList& GetVizivPosouzeni() const { return *Posouzeni; }
  TVizivDimenzaceList& GetDimenzace() const { return *Dimenzace; }
  TTLDimenzaceList& GetDesignList() const override { return *Dimenzace; }
  TTLPosouzeniList& GetVerificationList() const override { return *Posouzeni; }

  void Clear() override;
  // Cohesionless soils get the Poisson ratio 0.3 and the layer's flag; the active-side wall
  // friction is the soil's structure-soil angle delta, the one the abutment's soil input offers.
  void FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) override;

  // Engine hooks.
  double GetMaterialUnitWeight() const override;
  double GetPressureForceFactor() const override;
  void GetVerificationOptions(velt::tl::VerificationOptions& Options, double& BaseWidth) const override;
  // Raises internal error 1 of "Viziv_Base" while the running construction state is not 0..2.
  bool IsSurchargeActive(std::int32_t Index) const override;
  // The abutment's own forces below the bearing shelf in the service states: wing weight, bridge
  // reaction, transition slab.
  void AfterPressures(TTLSpoctenaSilaList& Forces, TQLVrstva1DList& Layers, double Depth) override;

  // Verifies record Index (from 1) of the stage's own list: its construction state into Output1
  // and Output2, the pressures' report into Output2, the verification into the record's check
  // object and Output2. Either output may be nil.
  void Verify(std::int32_t Index, velt::report::IVeltVystup* Output1, velt::report::IVeltVystup* Output2);
  void ComputeEarthPressure(std::int32_t Index, velt::report::IVeltVystup* Report) override {
    Verify(Index, nullptr, Report);
  }
  // Designs record Index (from 1): Output1 receives the design block, Output2 the pressures and
  // the block in a section of its own. Either may be nil.
  void Design(std::int32_t Index, velt::report::IVeltVystup* Output1, velt::report::IVeltVystup* Output2);
  void CheckSection(std::int32_t Index, velt::report::IVeltVystup* Viewer, velt::report::IVeltVystup* Output) override {
    Design(Index, Viewer, Output);
  }

  // The steps into the outline after point 7 (back) and before point 8 (front); Height becomes
  // the bottom of the last step, StepsThickness their total thickness (0 and Height untouched
  // without steps).
  void AddFoundationSteps(TXYPtList& Outline, double& Height, double& StepsThickness) const;
  // The earth-pressure moment and shear per metre of joint on a wing plate of height H clamped to
  // the abutment, from eight strips.
  void WingSectionForces(const TVizivDimenzace& Record, const velt::THXPolygon& Wing, double& M, double& Q,
                         double JointLength, double H);
  void WriteConstructionState(velt::report::IVeltVystup* Output, std::int32_t State) const;

  // The stage's node: fourteen children.
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;

 protected:
  std::string StageText(std::int32_t N) const override;

 private:
  void SetVerificationOptions() const;
  // The line before the force table that says the forces are per metre of the abutment's length
  // and on which length, by which factor, the earth pressure's forces were taken (nothing
  // without an output or a length).
  void WritePressureLength(velt::report::IVeltVystup* Output) const;
  // The section outline from the geometry as a structure of kind 0.
  std::unique_ptr<TTLKonstrukce> SectionStructure(bool WithSteps, double& StepsThickness) const;
  // The construction-state pressures: horizontal terrain, active pressure, no ballast wall, the
  // soil above the shelf weightless; the wedge lines cut at the shelf level.
  void ConstructionStatePressures(TFloatList* Coefficients, velt::report::IVeltVystup* Report, double Depth);
  // The design block of Record and its checks.
  void CheckSection(TVizivDimenzace& Record, velt::report::IVeltVystup* Output, double Width);

  std::unique_ptr<TVizivPosouzeniList> Posouzeni;
  std::unique_ptr<TVizivDimenzaceList> Dimenzace;
  // The surcharges the running pressure computation works with (the stage's own unless set).
  const TQLPritizeniList* RunningSurcharges = nullptr;
};

class TVizivFazeList : public TTLFazeList {
  VELT_CLASS(TVizivFazeList)
  TVizivFazeList() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TVizivFaze* GetVizivFaze(std::int32_t Index) const { return static_cast<TVizivFaze*>(GetItem(Index)); }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

class TVizivBase : public TTLWallBase {
  VELT_CLASS(TVizivBase)
  TVizivBase();
  ~TVizivBase() override;

  static constexpr std::int32_t kVersion = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::int32_t GetProgramKind() const override { return 11; }

  TVizivFazeList& GetVizivFazeList() const { return static_cast<TVizivFazeList&>(GetFazeList()); }
  TVizivFaze* GetAktVizivFaze() const { return static_cast<TVizivFaze*>(AktFaze); }
  TVizivGeometrie& GetGeometrie() const { return *Geometrie; }
  TVizivZatizeni& GetZatizeni() const { return *Zatizeni; }
  TVizivMaterial& GetVizivMaterial() const { return *Material; }
  TViziv_StupneZaklList& GetStupneZakl() const { return *StupneZakl; }

  void Clear() override;
  void DataChanged() override;
  // Clamps the second material's height, keeps the working joints within the stem, rebuilds
  // every stage's outline, then the inherited notice.
  void StructureChanged() override;
  // The section refused when its outline crosses itself.
  std::string CheckShape() const override;
  // The steps' drawing rectangles from points 7 and 8 of the active stage's outline.
  void UpdateStepRects();
  // The terrain-elevation mark of the drawing, nearer to the abutment than the engine's.
  TXYPt GetLabelPoint() const override { return TXYPt{-0.5 * DrawingSize(), 0}; }
  // The second material counts only under the home country's rules; elsewhere it stays stored.
  bool UsesMaterial2() const;
  // Brings the second material's height, where it is used, within the stem of the section.
  void KeepMaterial2InStem();

  // The construction state of the running computation and whether its verification checks
  // sliding (not stored).
  std::int32_t StavebniStav = 0;
  bool Posun = true;

  // The document's node: the active stage, its verification and design records, its computed
  // forces once computed.
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;

 protected:
  std::uint32_t SoilReportColumns() const override { return 0x0F86539Fu; }
  std::string DocumentTitle() const override;

 private:
  std::unique_ptr<TVizivGeometrie> Geometrie;
  std::unique_ptr<TVizivZatizeni> Zatizeni;
  std::unique_ptr<TVizivMaterial> Material;
  std::unique_ptr<TViziv_StupneZaklList> StupneZakl;
};
