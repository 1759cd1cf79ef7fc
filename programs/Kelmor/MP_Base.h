#pragma once
// The micropile program's document and its single stage. The document holds the soil profile of
// the settlement document base, the micropile's geometry, materials and load; the stage adds to
// its loads, surcharges and water the two lists of analysis cases, the tube section checks and the
// root bearing-capacity cases, computes one case into a report, and prepares every case's own
// report before a text output. The document, the stage and both lists form the print tree.
//
// Results are not kept across edits: the frames recompute what they show, a report recomputes
// every case into its own output. Created, used and destroyed on the main thread.

#include "MP_Texts.h"
#include "MP_Geometrie.h"
#include "MP_Material.h"
#include "MP_VypKoren.h"
#include "MP_VypPrurez.h"
#include "MP_Zatizeni.h"
#include "QL_ReportItem.h"
#include "sed_base.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kMPBaseTextUnit[] = "OBI_MP_BASE_PAS";
extern std::int32_t MPBaseTextBase;

// The data file of the program.
inline constexpr std::int32_t kMPFileKind = 0x10000013;
inline constexpr std::int32_t kMPFileVersion = 1;

class TMPBase;

class TMPFaze : public TSedFaze, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TMPFaze)
  explicit TMPFaze(TQLBase* ABase = nullptr);
  ~TMPFaze() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The inherited clearing; both case lists emptied, the stage printed.
  void Clear() override;
  // The inherited filling; a cohesionless soil gives the layer Poisson's ratio 0.3, another soil
  // its own; every layer takes the soil's structure-soil friction angle delta (value kValueDelta).
  void FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) override;
  // The micropile's horizontal extent; the terrain is level at depth 0.
  void GetXLimits(double& Min, double& Max) override;
  double TerrainAt(double) override { return 0.0; }

  // The analysis driver: every case gets a memory report of its own and is computed into it; its
  // stored selection of report parts is applied, then taken back and the report released. The
  // results a section case stores stay those its frame computed: a print writes nothing into the
  // job. While the document's input check fails nothing is computed, and with cases to compute
  // the output stops with the check's text.
  void PrepareOutput() override;
  void PrepareOutput2() override;
  void FinishOutput() override;

  // Computes the case at Index (from 1) once for each report given, writing it there; with
  // neither report it is computed once without one.
  void VypocetPrurez(std::int32_t Index, velt::report::IVeltVystup* First, velt::report::IVeltVystup* Second);
  void VypocetKoren(std::int32_t Index, velt::report::IVeltVystup* First, velt::report::IVeltVystup* Second);

  // The soil at the root of the document's micropile and the root's surface.
  TMPKorenSoil KorenSoil();

  // The help tables of the subgrade modulus and of a root case's parameter row Mode (1..3), into a
  // document; Show* opens them in a report preview.
  void WriteModulKHelp(velt::report::IVeltVystup& Doc) const;
  void WriteKorenHelp(velt::report::IVeltVystup& Doc, std::int32_t Mode, std::int32_t Index) const;
  void ShowModulKHelp() const;
  void ShowKorenHelp(std::int32_t Mode, std::int32_t Index) const;

  TMPBase* GetMPBase() const;
  TMPVypPrurezList& GetPrurezy() const { return *Prurezy; }
  TMPVypKorenList& GetKoreny() const { return *Koreny; }

  // The layer value that holds the structure-soil friction angle.
  static constexpr int kValueDelta = 13;

  // The stage's node: title text 1, seven children, heading text 2 with the job name.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TSedFaze::AddRef(); }
  velt::com::ULONG Release() override { return TSedFaze::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

 private:
  void ComputePrurez(std::int32_t Index, velt::report::IVeltVystup* Report);
  void ComputeKoren(std::int32_t Index, velt::report::IVeltVystup* Report);

  std::unique_ptr<TMPVypPrurezList> Prurezy;
  std::unique_ptr<TMPVypKorenList> Koreny;
};

class TMPFazeList : public TSedFazeList {
  VELT_CLASS(TMPFazeList)
  TMPFazeList() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TMPFaze* GetMPFaze(std::int32_t Index) const { return static_cast<TMPFaze*>(GetItem(Index)); }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

class TMPBase : public TSedBase, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TMPBase)
  // A new document: one stage, the default geometry, materials and load, unmodified.
  TMPBase();
  ~TMPBase() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::int32_t GetProgramKind() const override { return 21; }
  // The micropile has no foundation depth.
  double GetHloubkaZalozeni() const { return 0.0; }

  TMPFaze* GetAktMPFaze() const { return static_cast<TMPFaze*>(AktFaze); }
  TMPGeometrie& GetGeometrie() const { return *Geometrie; }
  TMPMaterial& GetMPMaterial() const { return *MPMaterial; }
  TMPZatizeni& GetZatizeni() const { return *Zatizeni; }

  void Loaded() override;
  // The new-document state: the inherited clearing, printed, the defaults of the three records,
  // unmodified.
  void Clear() override;
  // The inherited check; then a missing tube section.
  void CheckData(std::string& Text) override;
  void ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) override;

  // What the input frames call after an edit: the document is modified.
  void GeometrieChanged() { SetModified(true); }
  void ZatizeniChanged() { SetModified(true); }
  void VypPrurezChanged() { SetModified(true); }
  void VypKorenChanged() { SetModified(true); }

  // The ranges of the section drawings, from the geometry's points (y downwards).
  double GetDrawSize() const;
  // Recomputes the points first: the soil-profile column to the right of the micropile.
  TXYRect GetProfilRect();
  TXYPt GetProfilOrigin() const;
  // The profile layers ask for the column and the terrain-elevation mark through these.
  void GetProfileRect(TXYRect& Rect) override { Rect = GetProfilRect(); }
  void GetElevationMarkPoint(TXYPt& Point) override { Point = GetProfilOrigin(); }
  void GetRezXRange(double& Left, double& Right);
  double GetProfilX() const;

  // The document's node: title text 93, children the stage and its two case lists.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TSedBase::AddRef(); }
  velt::com::ULONG Release() override { return TSedBase::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

 private:
  void SetSoilReportKinds();

  std::unique_ptr<TMPGeometrie> Geometrie;
  std::unique_ptr<TMPMaterial> MPMaterial;
  std::unique_ptr<TMPZatizeni> Zatizeni;
};
