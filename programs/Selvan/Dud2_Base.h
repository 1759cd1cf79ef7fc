#pragma once
// The sheeting-check document and its construction stages. The document is a retaining-structure
// document holding the soils, profile and earth-pressure settings, plus the wall (the same in
// every stage). Each stage holds the shared per-stage model (terrain, water, surcharges,
// anchors) and the program's excavation, supports, subgrade-modulus input, analysis record and
// internal-stability record. Supports, like anchors and surcharges, are linked to their copies in
// the previous and next stage; the document stores those links after the wall.
//
// Results flow from one stage to the next, so every input change sets the active stage and all
// later ones back to not computed. Created, used and destroyed on the main thread.

#include "Dud2_Texty.h"
#include "Dud2_Geometrie.h"
#include "Dud2_Podpory.h"
#include "Dud2_Vstupy.h"
#include "Dud2_Vypocet.h"
#include "QL_ReportItem.h"
#include "TL_Base.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kDud2BaseTextUnit[] = "OBI_DUD2_BASE_PAS";
inline constexpr char kDud2StabTextUnit[] = "OBI_DUD2_STAB_PAS";
extern std::int32_t Dud2BaseTextBase, Dud2StabTextBase;

class TDud2Base;

// How the subgrade-modulus iteration goes on: the dialog gets the number of steps before it asks
// again, and answers the new number (1 to 1000) and whether to finish.
using TDud2IterationDialog = std::function<void(std::int32_t& Every, bool& Finish)>;

class TDud2Faze : public TTLFaze, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TDud2Faze)
  explicit TDud2Faze(TQLBase* ABase = nullptr);
  ~TDud2Faze() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // A stream copy that keeps this stage's document and resolves its soil references.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  TDud2Base* GetDud2Base() const;
  TDud2Faze* GetPrevDud2() const { return dynamic_cast<TDud2Faze*>(GetPrevFaze()); }
  TDud2Faze* GetNextDud2() const { return dynamic_cast<TDud2Faze*>(GetNextFaze()); }

  // Resolves the fill soil's stored index.
  void Loaded() override;
  void Clear() override;
  // The inherited check; then a fill without a soil, and an excavation (less the fill) closer than
  // 0.01 m to the wall top or toe, where the analysis has no nodes on both sides of it.
  void CheckData(std::string& Text) override;
  void UpdateKotvy() override;
  void UpdateKotva(std::int32_t Index) override;
  void GetXLimits(double& Min, double& Max) override;
  // The inherited fill; the layer also gets the soil's cohesionless flag and Poisson's ratio (the
  // subgrade-modulus computation reads m and Edef from the layer's soil).
  void FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) override;
  void ZeminaDeleted(TQLZemina* Soil) override;
  void AddPritizeni(std::int32_t& Index, TQLPritizeni* Item) override;
  void PritizeniChanged(std::int32_t Index) override;
  void DeletePritizeni(std::int32_t Index) override;
  void AddKotva(std::int32_t& Index, TQLKotva* Item) override;
  void KotvaChanged(std::int32_t Index) override;
  void DeleteKotva(std::int32_t Index) override;
  std::int32_t AddRozhrani(double Depth) override;
  void RozhraniChanged(std::int32_t Index) override;
  void DeleteRozhrani(std::int32_t Index) override;
  void PrirazeniChanged() override;
  // Makes this stage the active one and sets it and the later stages to not computed.
  void ActivateAndInvalidate();
  // Layers of the given list whose middle lies within the fill get the fill soil.
  void AdjustFrontLayers(TQLVrstva1DList& Layers);
  // The soil in front of the wall: the fill in the excavation replaces the layers it covers.
  void PrepareLayers(TQLVrstva1DList& Layers) override { AdjustFrontLayers(Layers); }

  // The seepage gradient along the wall's embedment below the excavation.
  double SeepageGradient(double X) const override;
  // Drawing rectangles of the diagrams in front of and behind the wall and of the excavation, in
  // the document's drawing unit.
  TXYRect LeftDiagramRect() const;
  TXYRect RightDiagramRect() const;
  TXYRect HloubeniRect() const;

  // The supports, kept in step with their copies in the later stages.
  std::int32_t AddPodpora(TDud2_Podpora* Support);
  void PodporaChanged(std::int32_t Index);
  void DeletePodpora(std::int32_t Index);
  void NotifyChanged();
  void NotifyDrawingChanged();

  // The stage analysis; with a summary output its results are written into it.
  void ComputeEarthPressure(std::int32_t Reserved, velt::report::IVeltVystup* Summary = nullptr);
  // The stage results into a summary and a report output, either optional.
  void WriteResults(velt::report::IVeltVystup* Summary, velt::report::IVeltVystup* Report);
  // The anchors' internal stability on the deep slip line, into a direct and a report output,
  // either optional.
  void ComputeInternalStability(velt::report::IVeltVystup* Direct, velt::report::IVeltVystup* Report);

  void PrepareOutput() override;
  void PrepareOutput2() override;
  void FinishOutput() override;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TTLFaze::AddRef(); }
  velt::com::ULONG Release() override { return TTLFaze::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

  TDud2_Hloubeni& GetHloubeni() const { return *Hloubeni; }
  TDud2_PodporyList& GetPodpory() const { return *Podpory; }
  TDud2_ModulKh& GetModulKh() const { return *ModulKh; }
  TDud2_Vypocet& GetVypocet() const { return *Vypocet; }
  TDud2_VnitrStab& GetVnitrStab() const { return *VnitrStab; }
  void SetModulKh(std::unique_ptr<TDud2_ModulKh> Modul) { ModulKh = std::move(Modul); }

 private:
  std::unique_ptr<TDud2_Hloubeni> Hloubeni;
  std::unique_ptr<TDud2_PodporyList> Podpory;
  std::unique_ptr<TDud2_ModulKh> ModulKh;
  std::unique_ptr<TDud2_Vypocet> Vypocet;
  std::unique_ptr<TDud2_VnitrStab> VnitrStab;
  std::int32_t ZeminaRef = -1;  // the stored fill-soil index until Loaded
  friend class TDud2Base;
};

class TDud2FazeList : public TTLFazeList {
  VELT_CLASS(TDud2FazeList)
  TDud2FazeList() = default;
  static constexpr std::int32_t kVersion = 0;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TDud2Faze* GetDud2Faze(std::int32_t Index) const { return static_cast<TDud2Faze*>(GetItem(Index)); }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

class TDud2Base : public TTLBase, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TDud2Base)
  // A new document: one stage without supports, a wall of one default section, Kh rows
  // (0, 0)-(5, 10), not computed and not modified.
  TDud2Base();
  ~TDud2Base() override;

  static constexpr std::int32_t kVersion = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::int32_t GetProgramKind() const override { return 8; }

  TDud2FazeList& GetDud2FazeList() const { return static_cast<TDud2FazeList&>(GetFazeList()); }
  TDud2Faze* GetAktDud2Faze() const { return static_cast<TDud2Faze*>(AktFaze); }
  TDud2Faze* GetDud2Faze(std::int32_t Index) const { return GetDud2FazeList().GetDud2Faze(Index); }
  TDud2_Geometrie& GetGeometrie() const { return *Geometrie; }

  void Loaded() override;
  void Clear() override;
  void DataChanged() override;
  void SetZemina(std::int32_t& Index, TQLZemina* Soil) override;
  void ZeminaChanged(std::int32_t Index) override;
  void DeleteZemina(std::int32_t Index) override;
  void TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) override;
  // The wall's length and rectangles, the stages' structure shapes, Kh rows and excavation limits
  // follow the wall; then every stage from the active one is not computed.
  virtual void InvalidateResults();
  void InvalidateFromAktFaze();
  // Every stage is not computed.
  void ForgetResults() override;
  void SetSoilReportColumns();

  // Appends a copy of the last stage linked item by item to it; answers the new stage.
  TDud2Faze* AddFaze();
  void DeleteLastFaze();

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TTLBase::AddRef(); }
  velt::com::ULONG Release() override { return TTLBase::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

  // The main window disables the buttons of the stages after the active one.
  std::function<void()> OnStagesInvalidated;
  // The iteration dialog of the analysis frame; without one the iteration finishes at once.
  TDud2IterationDialog IterationDialog;

 private:
  std::unique_ptr<TDud2_Geometrie> Geometrie;
};

// Steps of the stage analysis, open to checks.
// The horizontal stress at distance Z from the wall, at the offset B from the centre of a strip of
// half-length C loaded by a unit pressure.
double Dud2StripInfluence(double Z, double B, double C);
// The compression of a slice of thickness A whose stress increment runs from D1 to D2, counting
// only what lies beyond the structural strength S.
double Dud2CompressionIntegral(double A, double S, double D1, double D2);
// The side of Q against the line through A and B: -1, 0 or 1; coinciding points are internal
// error 3 of "Dud2_VnitrStab".
std::int32_t Dud2SideOfLine(const TXYPt& Q, const TXYPt& A, const TXYPt& B);
