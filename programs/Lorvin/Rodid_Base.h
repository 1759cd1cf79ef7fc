#pragma once
// The excavation-settlement program's document and stage. The document is a one-dimensional
// earth-pressure document (soils, a vertical profile per stage) that adds the excavation's
// geometry; each stage adds its list of trough analyses, computed on request (ComputeVypocet) and
// before every text output (PrepareOutput). The inherited earth-pressure data of a stage are
// stored and checked but used by no computation here.
//
// The document also answers the drawings where the openings and the profile column stand: x to
// the right, y the depth below the terrain. Main thread only.

#include "QL_ReportItem.h"
#include "Rodid_Geometrie.h"
#include "Rodid_Vypocet.h"
#include "TL_Base.h"
#include "VeltVystup.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kRodidBaseTextUnit[] = "OBI_RODID_BASE_PAS";
extern std::int32_t RodidBaseTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& RodidBaseCzechTexts();

class TRodidBase;

class TRodidFaze : public TTLFaze, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TRodidFaze)
  explicit TRodidFaze(TQLBase* ABase = nullptr);
  ~TRodidFaze() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Loaded() override;
  // The inherited clear; no analyses, printed.
  void Clear() override;
  // From the left edge of the leftmost opening less W/2 to 1.5 W, the drawn terrain.
  void GetXLimits(double& Min, double& Max) override;

  TRodidBase* GetRodidBase() const;
  TRodidVypocetList& GetVypocty() const { return *Vypocty; }

  // The inputs of analysis A: the document's geometry, the analysis' choices and the profile's
  // layers down to the crown with their soils' parameters.
  velt::rodid::TTroughInput PrepareTroughInput(const TRodidVypocet& A);
  // Computes analysis Index (from 1) into its results and its report into First (may be nil);
  // with Second, once more into Second. Input the formulas cannot take leaves empty results.
  virtual void ComputeVypocet(std::int32_t Index, velt::report::IVeltVystup* First,
                              velt::report::IVeltVystup* Second);
  // Every analysis gets a fresh report of its own (nothing when the stage's check fails).
  void PrepareOutput() override;
  void FinishOutput() override;

  // The report tree: the stage's node with the profile, the soils and the geometry.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TTLFaze::AddRef(); }
  velt::com::ULONG Release() override { return TTLFaze::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

 private:
  void StoreResults(TRodidVypocet& A, const velt::rodid::TTroughInput& In, const velt::rodid::TTroughResult& R);
  void WriteReport(const TRodidVypocet& A, const velt::rodid::TTroughInput& In,
                   const velt::rodid::TTroughResult& R, velt::report::IVeltVystup* Doc) const;
  std::unique_ptr<TRodidVypocetList> Vypocty;
};

class TRodidFazeList : public TTLFazeList {
  VELT_CLASS(TRodidFazeList)
  TRodidFazeList() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TRodidFaze* GetRodidFaze(std::int32_t Index) const { return static_cast<TRodidFaze*>(GetItem(Index)); }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

class TRodidBase : public TTLBase, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TRodidBase)
  // A new document: one stage with its default profile, the default geometry, no analysis;
  // not modified.
  TRodidBase();
  ~TRodidBase() override;

  static constexpr std::int32_t kVersion = 0;
  static constexpr std::int32_t kProgramKind = 18;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::int32_t GetProgramKind() const override { return kProgramKind; }

  TRodidFazeList& GetRodidFazeList() const { return static_cast<TRodidFazeList&>(GetFazeList()); }
  TRodidFaze* GetAktRodidFaze() const { return static_cast<TRodidFaze*>(AktFaze); }
  TRodidGeometrie& GetGeometrie() const { return *Geometrie; }

  void Loaded() override;
  void TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) override;
  // The inherited check, then the excavation: a positive radius and modulus, the crown below the
  // top of the lowest layer, and two openings at most four radii apart.
  void CheckData(std::string& Text) override;
  // The soil parameters the soil tables of the report print.
  void SetSoilReportSet();

  // The drawing's world width W = (r + h) K / 10, K the drawing stretch.
  double GetWorldWidth() const;
  // The axis of the (first) opening, and of the second one (left of the first) or the first
  // again with one opening.
  TXYPt GetOpeningCentre() const;
  TXYPt GetLastOpeningCentre() const;
  // The soil-profile column from (W/2, 0) to (W, 2r + h + 1).
  void GetProfileRect(TXYRect& Rect) override;

  // The report tree: the document's node with the active stage and its analyses.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TTLBase::AddRef(); }
  velt::com::ULONG Release() override { return TTLBase::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

 private:
  std::unique_ptr<TRodidGeometrie> Geometrie;
};
