#pragma once
// The cross-section document and its stages. The document holds the base interfaces of the
// undisturbed ground over the world x-range; every stage derives its own interfaces: the first
// stage copies the base interfaces, every later stage copies the previous stage's, assigns its
// own soils, cuts away what its cut removes and adds its embankment. Whenever a stage's input
// changes, that stage and every later one are derived again (RebuildFazes).
//
// Deriving can remove what the user entered: a cut or embankment whose end left the world range,
// embankment layers outside the embankment's height, isolines the terrain cannot keep, anchors
// whose line misses the terrain, items outside a new world range. The document never drops them
// silently: each removal is a notice (Notice), collected in Notices and handed to OnNotice, for
// the program to show.
//
// Programs derive their document and stage from these. Main thread only.

#include "KVEntryRange.h"
#include "QL_Base.h"
#include "QL_Nasep.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Voda_2D.h"
#include "QL_Zarez.h"
#include "VeltVystup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The report-text unit of the cross-section document and its base-id variable (texts 1 to 9).
inline constexpr char kBase2DTextUnit[] = "OBI_QL_BASE_2D_PAS";
extern std::int32_t Base2DTextBase;

class TQLBase2D;
class TQLFaze2D;
class TLongintList;

// The soils a stage assigns to the interfaces it inherits, one entry per interface from 0; an
// entry is a soil, a rigid body or nil. The soils belong to the document: the list only refers.
class TQLZadanaPrirazeni : public TWRCollection,
                           public velt::report::IProvideVypis,
                           public velt::report::IReportItem {
  VELT_CLASS(TQLZadanaPrirazeni)
  explicit TQLZadanaPrirazeni(TQLFaze2D* AFaze = nullptr);

  TQLFaze2D* GetFaze() const { return Faze; }
  TQLZemina* GetZemina(std::int32_t Index) const { return static_cast<TQLZemina*>(GetItem(Index)); }

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }

  // The assignment table; the print flag is the stage's TisknoutPrirazeni.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetPrinted(std::int16_t* Printed) override;
  velt::com::HRESULT SetPrinted(std::int16_t Printed) override;
  velt::com::HRESULT GetSubCount(std::int32_t* Kind) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

 private:
  TQLFaze2D* Faze;
};

// The parts of a cross-section stage that stand among the report children of the programs' stages.
enum class TStageReportPart { Nasep, Zarez, Prirazeni, Kotvy, Pritizeni, Voda };

class TQLFaze2D : public TQLFaze {
  VELT_CLASS(TQLFaze2D)
  // Reading builds a stage without a document; the document sets it after reading.
  explicit TQLFaze2D(TQLBase2D* ABase = nullptr);
  ~TQLFaze2D() override;

  static constexpr std::int32_t kVersion = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TQLBase2D* GetBase() const;
  TQLVoda2D& GetVoda() const { return *Voda; }
  TQLZarez& GetZarez() const { return *Zarez; }
  TQLNasep& GetNasep() const { return *Nasep; }
  TQLRozhrani2DList& GetRozhrani() const { return *Rozhrani; }
  TQLZadanaPrirazeni& GetPrirazeni() const { return *Prirazeni; }

  // The program recomputes the stage's water (VodaChanged calls it).
  virtual void UpdateVoda() = 0;
  // The slip surface of the stage's current analysis task: 0 none (both nil); 1 a circle, First
  // pointing to five Doubles (centre x, centre y, radius above 0, first and second angle in
  // degrees); 2 a polygon, First the surface's point row (a TQLRadaBodu with at least one point)
  // and Second a second row of the dividing planes or nil. The stage itself has none; the
  // stages of the slope programs answer theirs. The data belongs to the stage.
  virtual std::int32_t GetSlipSurface(const void*& First, const void*& Second) const {
    First = Second = nullptr;
    return 0;
  }
  // A program's query of two integers; the base answers 0 and 0.
  virtual void GetStageValues(std::int32_t& A, std::int32_t& B) const {
    A = 0;
    B = 0;
  }

  void Loaded() override;
  void Clear() override;
  // The inherited check, then the interfaces', then the water's; the first message is the answer.
  void CheckData(std::string& Text) override;
  // The x of the first and of the last terrain point; both 0 without interfaces.
  void GetTerrainExtent(double& Start, double& End) const override;
  // An anchor whose line misses the terrain is refused (Index -1, a notice) and freed.
  void AddKotva(std::int32_t& Index, TQLKotva* Item) override;
  void UpdateKotvy() override;
  void UpdateKotva(std::int32_t Index) override;
  void GetXLimits(double& Min, double& Max) override;
  double TerrainAt(double X) override;
  double TerrainNearestAt(double X) override;

  // After the user assigned soils to this stage's interfaces.
  virtual void TakePrirazeni();
  virtual void PrirazeniChanged();
  // True when this stage, not the first, gives some interface another soil than the previous
  // stage's interface of the same index has.
  virtual bool PrirazeniDiffers() const;
  // The report node of Part, nullptr while the part has nothing to write: an embankment without
  // outline points, a cut without points, a soil assignment no different from the previous
  // stage's, no anchors, no surcharges. The water always writes.
  velt::com::IUnknown* ReportPartNode(TStageReportPart Part) const;
  virtual void PrirazeniChangedAt(std::int32_t /*Index*/) {}
  virtual void RebuildRozhrani();
  virtual void NasepChanged();
  virtual void ZarezChanged();
  virtual void VodaChanged();
  // After VodaChanged, with the water as it was before the change; programs that keep derived
  // data of the water compare against it. The base keeps nothing.
  virtual void VodaChangedFrom(const TQLVoda2D& /*Before*/) {}
  virtual void StageHook(std::int32_t /*Value*/) {}
  // Adds a layer at Height; it takes the soil of the layer above it, or the embankment's soil
  // when it is the highest. Answers its index.
  virtual std::int32_t AddVrstvaNaspu(double Height);
  virtual void VrstvaNaspuChanged(std::int32_t Index);
  virtual void DeleteVrstvaNaspu(std::int32_t Index);

  // Sets (Row) or removes (nil) the embankment outline or the cut. Fewer than three points leave
  // it empty and answer the message; setting one while the other exists is an internal error.
  void SetNasep(const TQLRadaBodu* Row, std::string& Text);
  void SetZarez(const TQLRadaBodu* Row, std::string& Text);
  // Every reference to Soil in this stage becomes nil.
  void ZeminaDeleted(const TQLZemina* Soil);
  // The visible part of an embankment layer's boundary, as pairs of points; nil when none.
  std::unique_ptr<velt::TXYPtList> GetVrstvaNaspuLines(std::int32_t Index) const;

  bool TisknoutPrirazeni = true;

 private:
  bool IsFirstFaze() const;
  void Notice(const std::string& Text) const;

  std::unique_ptr<TQLVoda2D> Voda;
  std::unique_ptr<TQLZarez> Zarez;
  std::unique_ptr<TQLNasep> Nasep;
  std::unique_ptr<TQLRozhrani2DList> Rozhrani;
  std::unique_ptr<TQLZadanaPrirazeni> Prirazeni;
  // The assignment's numbers as read, until Loaded resolves them.
  std::unique_ptr<TLongintList> RawPrirazeni;
};

class TQLFaze2DList : public TQLFazeList {
  VELT_CLASS(TQLFaze2DList)
  TQLFaze2DList() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TQLFaze2D* GetFaze2D(std::int32_t Index) const { return static_cast<TQLFaze2D*>(GetItem(Index)); }
};

class TQLBase2D : public TQLBase {
  VELT_CLASS(TQLBase2D)
  explicit TQLBase2D(std::unique_ptr<TQLFazeList> FazeList);
  ~TQLBase2D() override;

  static constexpr std::int32_t kVersion = 2;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  double XMin = 0.0;
  double XMax = 0.0;
  double YMin = -5.0;
  double YMax = 0.0;
  double HloubkaPod = 10.0;

  TQLRozhrani2DList& GetRozhrani() const { return *Rozhrani; }
  TQLFaze2D* GetFaze2D(std::int32_t Index) const { return static_cast<TQLFaze2D*>(GetFazeList().GetFaze(Index)); }

  void Loaded() override;
  void Clear() override;
  void DeleteZemina(std::int32_t Index) override;
  void DeleteTuheTeleso(std::int32_t Index) override;
  // The inherited transfer and a copy of the base interfaces over the world x-range, each with the
  // transfer's soil (or rigid body) at the position of its own.
  std::unique_ptr<TQLProfilConnect> CreateProfilConnect() const override;
  // With Geometry the world range and the base interfaces become the transfer's (soils with
  // Assignment, else none), and the first stage's water the transfer's water table (none unless
  // it has two points); with Assignment the active stage's interfaces take the transfer's soils.
  // Geometry from a transfer without cross-section interfaces raises the internal error
  // "QL_Base_2D" 5 before anything changes.
  void ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) override;
  void GetWorldRange(double& Min, double& Max) const {
    Min = XMin;
    Max = XMax;
  }

  // After the base interfaces were edited: every stage is derived again.
  virtual void ProfilChanged();
  // Hooks the profile frame calls after a successful edit of the base interfaces.
  virtual void RozhraniPointChanged(std::int32_t /*Rozhrani*/, std::int32_t /*Point*/) {}
  virtual void RozhraniPointDeleted(std::int32_t /*Rozhrani*/, std::int32_t /*Point*/, const TBodRady& /*Removed*/) {}
  virtual void RozhraniAdded(std::int32_t /*Rozhrani*/) {}
  virtual void RozhraniDeleting(std::int32_t /*Rozhrani*/) {}
  virtual void RozhraniDeleted(std::int32_t /*Rozhrani*/) {}
  virtual void RozhraniPointInserted(std::int32_t /*Rozhrani*/, std::int32_t /*Point*/, const TBodRady& /*P*/) {}
  // Moves the world x-limits; what no longer fits is removed, each removal a notice.
  virtual bool SetWorldRange(double AXMin, double AXMax);
  // The points of the base interfaces that a world of the given x-limits leaves out (beyond an
  // edge by more than the point tolerance): SetWorldRange removes them.
  std::int32_t PointsOutsideWorld(double AXMin, double AXMax) const;
  // Whether X lies beyond the world x-limits AXMin .. AXMax by more than the point tolerance.
  static bool BeyondWorld(double X, double AXMin, double AXMax);
  // Whether the ground goes on below the last interface down to the world's bottom, as a region of
  // its own: then the world needs a depth below the lowest interface point.
  virtual bool GroundBelowLastInterface() const { return false; }
  // The depth of the world below the lowest interface point (HloubkaPod) as its field and the
  // reader take it: down to 100 m, and, where the ground goes on below the last interface, above 0
  // (from the least the field shows, 1 cm).
  static velt::TEntryRange HloubkaPodRange(bool GroundBelow) { return {GroundBelow ? 0.01 : 0.0, 100}; }
  // The depth's field caption, which a refusal of the depth names.
  static constexpr char kHloubkaPodCaption[] = "Hloubka terénu od nejnižšího bodu posledního rozhraní";
  virtual void RebuildFazes(std::int32_t From);
  void RecomputeYRange();
  void KeepCommonY();

  // The notice channel: a removal of user input that the document had to make. Notice collects
  // the text and hands it to OnNotice; programs may override it. TakeNotices empties the list.
  virtual void Notice(const std::string& Text);
  std::vector<std::string> TakeNotices();
  std::vector<std::string> Notices;
  std::function<void(const std::string& Text)> OnNotice;

 private:
  std::unique_ptr<TQLRozhrani2DList> Rozhrani;
};

// The unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& Base2DCzechTexts();

namespace velt {

// The mirror image of a row about x = 0, its points in ascending x also where the row does not
// sort itself.
void MirrorRow(const TQLRadaBodu& From, TQLRadaBodu& To);
// A stage's anchors and surcharges mirrored about x = 0, last to first: an anchor's head and end
// change sides and its slope follows them; a surcharge covers the mirrored range, its slope turns
// to 360 - slope and a trapezoid's two values change places.
void MirrorAnchorsAndSurcharges(TQLFaze& Stage);
// A stage appended as the copy of Before: each of its anchors and surcharges is linked with the
// one at the same index of Before.
void LinkStageCopies(TQLFaze& Before, TQLFaze& After);
// Appends Copy, a clone of the document's last stage, as its new last stage: without embankment
// and cut, its anchors and surcharges linked with the last stage's, the document modified.
// Answers the appended stage.
TQLFaze2D* AppendStageCopy(TQLBase2D& Document, std::unique_ptr<TQLFaze2D> Copy);
// Before's anchors and surcharges lose their links to copies in the following stage (both ways).
void UnlinkStageCopies(TQLFaze& Before);
// Removes the last stage and the links into it, the stage before it becoming the active one when
// the last was; false (nothing changed) while the document has one stage only.
bool DeleteLastStage(TQLBase2D& Document);

}  // namespace velt
