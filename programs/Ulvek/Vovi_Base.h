#pragma once
// The soil-nailing program's document and stage. A nailed slope is a face outline with its
// facing (TVoviGeometrie), rows of nails (TVoviList) and the earth-pressure model of the
// retaining-structure engine (soils, interfaces, terrain, water, surcharges, settings). A stage
// offers three analyses: the nailed block verified as a fictitious gravity wall on the engine's
// verification records (ComputeEarthPressure), the internal stability on slip surfaces through
// the nail rows and the nails' capacity (ComputeInternalStability), and the design of the facing
// strip with its sections (ComputeFacing, CheckSection).
//
// Every change of the data clears the search flag of the internal-stability records and the
// computed flag of the facing records (InvalidateNailingResults), so the next request searches
// and analyses again; the fictitious wall is recomputed on every request. Created, used and
// destroyed on the main thread; the slip-surface search reports each trial through a callback of
// its caller (the frame repaints the trial surface there).

#include "QL_ReportItem.h"
#include "TL_Base.h"
#include "VeltVystup.h"
#include "Vovi_Dimenzace.h"
#include "Vovi_Geometrie.h"
#include "Vovi_Hrebiky.h"
#include "Vovi_VnitrStab.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kVoviBaseTextUnit[] = "OBI_VOVI_BASE_PAS";
extern std::int32_t VoviBaseTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& VoviBaseCzechTexts();

class TVoviBase;

// What the slip-surface search tells its caller about one trial: Done false just before the
// record's surface changes, true once the trial's results (and surface) are in the record.
using TVoviTrialCallback = std::function<void(const TVoviVnitrStab& Record, bool Done)>;

class TVoviFaze : public TTLFaze, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TVoviFaze)
  explicit TVoviFaze(TQLBase* ABase = nullptr);
  ~TVoviFaze() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TVoviBase* GetVoviBase() const;
  TVoviVnitrStabList& GetVnitrStab() const { return *VnitrStab; }
  TVoviDimenzaceList& GetDimenzace() const { return *Dimenzace; }

  // Printed; both record lists emptied.
  void Clear() override;
  void GetXLimits(double& Min, double& Max) override;

  // Changes of the surcharges, interfaces and soil assignment clear the nailing results.
  void AddPritizeni(std::int32_t& Index, TQLPritizeni* Item) override;
  void PritizeniChanged(std::int32_t Index) override;
  void DeletePritizeni(std::int32_t Index) override;
  std::int32_t AddRozhrani(double Depth) override;
  void RozhraniChanged(std::int32_t Index) override;
  void DeleteRozhrani(std::int32_t Index) override;
  void PrirazeniChanged() override;
  // The stage becomes the document's current one (and the nailing results are cleared).
  void Activate();
  void ActivateAndInvalidate();
  // The inherited fill, then the layer's Poisson's ratio and its active-side wall friction from
  // the soil's own values (its single structure-soil angle delta).
  void FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) override;
  // The gradient at the height of the front-face resistance soil, 0 for resistance type 2.
  double SeepageGradient(double X) const override;

  // The verification frame's analysis: ComputeEarthPressure of the record, into the report.
  void AnalyseStage(std::int32_t Record, velt::report::IVeltVystup* Report, void* Reserved) override;

  // The nailed block as a fictitious gravity wall for verification record Index (from 1): its
  // outline becomes the stage's structure (it stays so for the drawing), the engine computes the
  // pressures on its back with the terrain and surcharges as seen from the top of the back, and
  // verifies the block for the record. Viewer (short) and Report (the pressure tables and the
  // verification) may be nil. Internal error 1 of "Vovi_Base" without nail rows.
  void ComputeEarthPressure(std::int32_t Index, velt::report::IVeltVystup* Viewer, velt::report::IVeltVystup* Report);

  // Internal-stability record Index (from 1; 0 or less does nothing): a planar or broken slip
  // surface (searched over every row and the angles 10..89 degrees when asked and not yet done
  // for these data; Trial hears every trial) or the nails' capacity. Viewer receives the short
  // form, Report the long one. The structure outline is restored afterwards.
  void ComputeInternalStability(std::int32_t Index, velt::report::IVeltVystup* Viewer,
                                velt::report::IVeltVystup* Report, const TVoviTrialCallback& Trial = {});
  // One slip surface of the record as it stands (row and angle); Output may be nil.
  void SlipPlaneAnalysis(TVoviVnitrStab& Record, velt::report::IVeltVystup* Output, bool Long);
  // The nails' capacity against the reduced active pressure; writes Sila and Odolnost of every
  // row and the record's verdict.
  void NailCapacity(TVoviVnitrStab& Record, velt::report::IVeltVystup* Viewer, velt::report::IVeltVystup* Report);
  void WriteNailCapacityTable(TVoviVnitrStab& Record, velt::report::IVeltVystup* Output, bool Long);

  // Facing-design record Index (from 1): the strip's internal forces by the frame solver unless
  // they are valid, then every section checked (sections beyond the strip dropped). Index 0 or
  // less only sets the earth-pressure settings.
  void ComputeFacing(std::int32_t Index, velt::report::IVeltVystup* Viewer, velt::report::IVeltVystup* Report);
  // The design moment and the concrete checks of one section of record Index.
  void CheckSection(std::int32_t Index, TVoviRez& Section, velt::report::IVeltVystup* Output,
                    velt::report::IVeltVystup* Viewer);
  void WriteSectionReport(std::int32_t Index, TVoviRez& Section, velt::report::IVeltVystup* Output, bool Long);

  // The structure outline of the face: the face points, then 3 m in front of the toe and 1 m up;
  // structure kind 1.
  void RestoreStructureShape();

  // A text output: one report per verification, internal-stability and facing record (nothing
  // when the input check fails); the check marks are applied (PrepareOutput2) and taken back.
  void PrepareOutput() override;
  void PrepareOutput2() override;
  void FinishOutput() override;

  // The report tree: the stage's node, its ten children and its heading.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TTLFaze::AddRef(); }
  velt::com::ULONG Release() override { return TTLFaze::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

 private:
  void InvalidateNailingResults();
  // Fills the second structure polyline with the face (kind 2) and answers the active pressure on
  // it from 0 down to the face's height.
  void FacePressure(TQLRadaBodu& Row);
  std::unique_ptr<TVoviVnitrStabList> VnitrStab;
  std::unique_ptr<TVoviDimenzaceList> Dimenzace;
};

class TVoviFazeList : public TTLFazeList {
  VELT_CLASS(TVoviFazeList)
  TVoviFazeList() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TVoviFaze* GetVoviFaze(std::int32_t Index) const { return static_cast<TVoviFaze*>(GetItem(Index)); }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

class TVoviBase : public TTLBase, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TVoviBase)
  // A new document: one stage without records, a vertical face 3.2 m high, three nail rows
  // inclined by 10 degrees; not modified.
  TVoviBase();
  ~TVoviBase() override;

  static constexpr std::int32_t kVersion = 0;
  static constexpr std::int32_t kProgramKind = 10;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  std::int32_t GetProgramKind() const override { return kProgramKind; }

  TVoviFazeList& GetVoviFazeList() const { return static_cast<TVoviFazeList&>(GetFazeList()); }
  TVoviFaze* GetAktVoviFaze() const { return static_cast<TVoviFaze*>(AktFaze); }
  void SetAktFaze(TVoviFaze* Stage) { AktFaze = Stage; }
  TVoviGeometrie& GetGeometrie() const { return *Geometrie; }
  TVoviList& GetHrebiky() const { return *Hrebiky; }

  void Loaded() override;
  // The new document's face, rows and inclination (see the constructor); unmodified.
  void Clear() override;
  void DataChanged() override;
  // The engine's structure slot: the geometry changed.
  void StructureChanged() override;
  void SetZemina(std::int32_t& Index, TQLZemina* Soil) override;
  void ZeminaChanged(std::int32_t Index) override;
  void DeleteZemina(std::int32_t Index) override;
  void TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) override;
  // The engine's check, the construction rules of the nails, then the face: a face without any
  // depth difference is refused.
  void CheckData(std::string& Text) override;
  // CheckRules into Output; "Opravte zadání!" follows a broken rule there.
  std::string CheckConstructionRules(velt::report::IVeltVystup* Output) const;

  // Heads, lift-bottom points and tips of every row from the face.
  void CalcNailGeometry();
  // Every internal-stability record searches again, every facing record is analysed again.
  void InvalidateNailingResults();
  // After an edit of the nails: geometry, modified, results cleared.
  void NailsChanged();
  void MarkModified() override;
  // After face or nail edits, Clear and imports: rows below the toe dropped (two rows at a third
  // and two thirds of the face when none is left), every stage's structure rebuilt from the face,
  // facing records of a missing row sent to row 1, the nail geometry and the stages derived.
  void GeometryChanged();
  // After edits that need no new analysis.
  void ReportDataChanged();
  // The soil parameters the soil tables of the report print.
  void SetSoilReportColumns();

  // The report tree: the document's node with the current stage and three report parts.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TTLBase::AddRef(); }
  velt::com::ULONG Release() override { return TTLBase::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

 private:
  std::unique_ptr<TVoviGeometrie> Geometrie;
  std::unique_ptr<TVoviList> Hrebiky;
};

namespace velt::vovi {

// The earth-pressure settings of every soil-nailing analysis: active pressure, no minimum
// dimensioning pressure, no earth wedge, option bits 0 and 2 off, bit 4 on.
void SetNailingSettings(TTLNastaveni& Settings);

// The outline of the nailed block seen as a gravity wall (points X, Z): the top of its back on the
// terrain above the first tip (P0), the tips above the toe, the back-bottom corner P on the base
// line, the face from the toe to the top. TerrainHeight answers the terrain height above the top
// of the face at an abscissa.
std::vector<TXYPt> NailedBlockOutline(const TQLRadaBodu& Face, const TVoviList& Nails,
                                      const std::function<double(double)>& TerrainHeight);

}  // namespace velt::vovi
