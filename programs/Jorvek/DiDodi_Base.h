#pragma once
// The rock-slope document and its construction stages. The document is the shared cross-section
// model (terrain and interfaces, soils, water, surcharges, anchors) with three report items of its
// own; every stage adds the blocks on the slip surface, the rock wedge, and the analysis cases of
// both. An analysis never computes on the stage itself: RunCase clones the stage, mirrors the copy
// when the slope falls to the right (so that it rises to the right), derives the blocks' geometry
// and loads on the copy, hands plain numbers to the computations and writes the outputs and a
// state into the case. Every change of the model that a result depends on resets it.
//
// Main thread only.

#include "DiDodi_Bloky.h"
#include "DiDodi_DataVypocet.h"
#include "DiDodi_SkalniBlok.h"
#include "QL_Base_2D.h"
#include "QL_ReportItem.h"
#include "SkBlok_DataVypocet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kDiDodiBaseTextUnit[] = "OBI_DIDODI_BASE_PAS";
extern std::int32_t DiDodiBaseTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& DiDodiBaseCzechTexts();

class TDiDodiBase;

// The analysis kinds of CheckCase, InvalidateCase and RunCase.
inline constexpr std::int32_t KindRovinna = 0;      // one block on a plane slip surface
inline constexpr std::int32_t KindPolygonalni = 1;  // a chain of blocks on a polygonal one
inline constexpr std::int32_t KindSkalniBlok = 2;   // the rock wedge

class TDiDodiFaze : public TQLFaze2D, public TQLReportItem {
  VELT_CLASS(TDiDodiFaze)
  explicit TDiDodiFaze(TQLBase2D* ABase = nullptr);
  ~TDiDodiFaze() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // A copy through memory that belongs to the same document but stands in no stage list.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  std::unique_ptr<TDiDodiFaze> CloneFaze() const;

  TDiDodiBase* GetDiDodiBase() const;
  TDiDodiBlokList& GetBloky() const { return *Bloky; }
  TDiDodiSkalniBlok& GetSkalniBlok() const { return *SkalniBlok; }
  TDiDodiDataVypocetList& GetVypocty() const { return *Vypocty; }
  TSkBlokDataVypocetList& GetSkVypocty() const { return *SkVypocty; }

  // The rebuilt interfaces, then the slip surface fitted to the terrain: emptied when it reaches
  // beyond the terrain, else its two ends set onto it; then the blocks again.
  void RebuildRozhrani() override;
  // Water edits and the document's FazeChanged: every slip case loses its results.
  void UpdateVoda() override;
  void InvalidateSlipCases();
  void InvalidateBlockCases();
  // The active slip case's polygon (kind 2) when it has a point.
  std::int32_t GetSlipSurface(const void*& First, const void*& Second) const override;

  // The input check of case Index of Kind: empty when it can be computed. Falls tells whether the
  // slope falls to the right (the left end of the terrain not below the right one).
  std::string CheckCase(std::int32_t Index, std::int32_t Kind, bool& Falls);
  // Case Index of Kind not computed; its joint forces emptied.
  void InvalidateCase(std::int32_t Index, std::int32_t Kind);
  // Runs case Index of Kind (slip cases for kinds 0 and 1, wedge cases for 2) on a copy of the
  // stage and stores its results and state.
  void RunCase(std::int32_t Index, std::int32_t Kind);
  // The polygon, area, lengths and inclinations of every block from the slip surface, the joint
  // angles and the terrain.
  void BuildBlocks();
  // The resultant of anchors and surcharges on every block and its angle.
  void CalcBlockLoads();
  // The result text of case Index of Kind into Target; nothing for a nil target.
  void WriteCaseResults(std::int32_t Index, velt::report::IVeltVystup* Target, std::int32_t Kind) const;

  // The report tree: the stage's title and, after the first stage, its heading.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TQLFaze2D::AddRef(); }
  velt::com::ULONG Release() override { return TQLFaze2D::Release(); }
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

 private:
  // The copy turned so that the slope rises to the right, from this stage's own data.
  void MirrorInto(TDiDodiFaze& Copy) const;

  std::unique_ptr<TDiDodiBlokList> Bloky;
  std::unique_ptr<TDiDodiSkalniBlok> SkalniBlok;
  std::unique_ptr<TDiDodiDataVypocetList> Vypocty;
  std::unique_ptr<TSkBlokDataVypocetList> SkVypocty;
};

class TDiDodiFazeList : public TQLFaze2DList {
  VELT_CLASS(TDiDodiFazeList)
  TDiDodiFazeList();

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
};

// The document's own report items: each names the document it belongs to.
class TDiDodiReportItem : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TDiDodiReportItem)
  TDiDodiReportItem() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }

  TDiDodiBase* Base = nullptr;  // not owned, not stored
};

// The terrain of the active stage.
class TDiDodi_VystupRiruz : public TDiDodiReportItem {
  VELT_CLASS(TDiDodi_VystupRiruz)
  TDiDodi_VystupRiruz();
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
};

// A report item with children of its own.
class TDiDodiReportNode : public TDiDodiReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TDiDodiReportNode)
  TDiDodiReportNode() = default;
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
};

// The inputs of the slip analyses: the terrain and the first stage's blocks, anchors and surcharges.
class TDiDodi_VystupDaridovuvVstupy : public TDiDodiReportNode {
  VELT_CLASS(TDiDodi_VystupDaridovuvVstupy)
  TDiDodi_VystupDaridovuvVstupy();
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
};

// The inputs of the wedge analysis: the active stage's rock wedge.
class TDiDodi_VystupSkBlokVstupy : public TDiDodiReportNode {
  VELT_CLASS(TDiDodi_VystupSkBlokVstupy)
  TDiDodi_VystupSkBlokVstupy();
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
};

class TDiDodiBase : public TQLBase2D, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TDiDodiBase)
  // A new document: one stage with one slip case and one wedge case.
  TDiDodiBase();
  ~TDiDodiBase() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::int32_t GetProgramKind() const override { return 22; }

  TDiDodiFaze* GetDiDodiFaze(std::int32_t Index) const { return static_cast<TDiDodiFaze*>(GetFaze2D(Index)); }
  TDiDodiFaze* GetAktDiDodiFaze() const { return static_cast<TDiDodiFaze*>(AktFaze); }
  TDiDodiFaze* GetFirstFaze() const { return GetDiDodiFaze(GetFazeList().GetBaseIndex()); }
  TDiDodi_VystupRiruz& GetVystupRiruz() const { return *VystupRiruz; }
  TDiDodi_VystupDaridovuvVstupy& GetVystupVstupy() const { return *VystupVstupy; }
  TDiDodi_VystupSkBlokVstupy& GetVystupSkBlok() const { return *VystupSkBlok; }

  void Loaded() override;
  void Clear() override;
  // The slip cases of the stages from Index on lose their results.
  void FazeChanged(std::int32_t Index) override;
  void ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) override;
  // No soil parameters shown in the reports.
  void ResetZeminaOutput();

  // Appends a copy of the last stage without its embankment and cut, linked to it.
  TDiDodiFaze* AddFaze();
  // Removes the last stage and the links that point into it.
  void DeleteLastFaze();

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TQLBase2D::AddRef(); }
  velt::com::ULONG Release() override { return TQLBase2D::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

 private:
  void BindReportItems();

  std::unique_ptr<TDiDodi_VystupRiruz> VystupRiruz;
  std::unique_ptr<TDiDodi_VystupDaridovuvVstupy> VystupVstupy;
  std::unique_ptr<TDiDodi_VystupSkBlokVstupy> VystupSkBlok;
};
