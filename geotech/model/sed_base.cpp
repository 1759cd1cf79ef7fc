/*
 * Keeps the data of a settlement stage (loads, surcharges and ground water) on top of the general
 * one-dimensional stage, and builds the soil layers an analysis works on. Edits go through the
 * stage's setters, which report the change to the owning base and mark it modified. Layer building
 * runs through FillVrstva, which supplies the moduli, and CreateVrstvyToDepth, which splits the
 * layers and applies the water table. Each Load mirrors its Store, parent class first.
 */
#include "sed_base.h"

#include "ComUtils.h"
#include "QL_Napeti.h"
#include "QL_ProfilConnect.h"
#include "QL_Zeminy.h"
#include "WRStream.h"

namespace {

const bool registered = [] {
  RegisterPersistentClasses({TSedFaze::StaticClass(), TSedFazeList::StaticClass(), TSedBase::StaticClass()});
  return true;
}();

// The layer values the settlement analyses read.
constexpr int kValueNy = 9;
constexpr int kValueEoed = 11;
constexpr int kValueEdef = 12;

}  // namespace

VELT_DEFINE_ABSTRACT_CLASS(TSedFaze, TQLFaze1D)
VELT_DEFINE_CLASS(TSedFazeList, TQLFaze1DList)
VELT_DEFINE_ABSTRACT_CLASS(TSedBase, TQLBase1D)

TSedFaze::TSedFaze(TQLBase* ABase)
    : TQLFaze1D(ABase),
      Zatizeni(std::make_unique<TSedZatizeniList>()),
      SedPritizeni(std::make_unique<TSedPritizeniList>()),
      Voda(std::make_unique<TSedVoda>()) {
  (void)registered;
}

TSedFaze::~TSedFaze() {
  Voda.reset();
  SedPritizeni.reset();
  Zatizeni.reset();
}

// The cast is unchecked and relies on the stage belonging to a TSedBase. Code that needs only the
// general base calls TQLFaze::GetBase and tests it for null.
TSedBase* TSedFaze::GetBase() const { return static_cast<TSedBase*>(TQLFaze::GetBase()); }

void TSedFaze::Load(TStream& Stream, std::int32_t Context) {
  TQLFaze1D::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  // The parts are read into locals and moved in only when all three exist, so a failed read keeps
  // the previous ones. Other methods use these pointers without a null test.
  auto zatizeni = velt::ReadObjectAs<TSedZatizeniList>(Stream, Context);
  auto pritizeni = velt::ReadObjectAs<TSedPritizeniList>(Stream, Context);
  auto voda = velt::ReadObjectAs<TSedVoda>(Stream, Context);
  if (!zatizeni || !pritizeni || !voda) throw EReadError("Chyba čtení: fázi sedání chybí její části");
  Zatizeni = std::move(zatizeni);
  SedPritizeni = std::move(pritizeni);
  Voda = std::move(voda);
}

void TSedFaze::Store(TStream& Stream, std::int32_t Context) const {
  TQLFaze1D::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteObject(Stream, Zatizeni.get(), Context);
  WriteObject(Stream, SedPritizeni.get(), Context);
  WriteObject(Stream, Voda.get(), Context);
}

void TSedFaze::Clear() {
  TQLFaze1D::Clear();
  Zatizeni->Clear();
  SedPritizeni->Clear();
  // The water object is reset rather than removed, because the stage always needs one.
  Voda->SetDefaults();
}

void TSedFaze::FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) {
  TQLFaze1D::FillVrstva(Layers, Index, Soil);
  if (!Soil) return;
  TQLVrstva1D& layer = *Layers.GetVrstva(Index);
  // The soil states one modulus and the other is derived from it with ny, so both slots are filled
  // whichever was entered.
  if (Soil->GetZadavatEoed()) {
    layer.Value(kValueEoed) = Soil->Eoed;
    layer.Value(kValueEdef) = EdefFromEoed(Soil->Eoed, Soil->ny);
  } else {
    layer.Value(kValueEdef) = Soil->Edef;
    layer.Value(kValueEoed) = EdefToEoed(Soil->Edef, Soil->ny);
  }
  layer.Value(kValueNy) = Soil->ny;
}

void TSedFaze::Changed() {
  // A stage without a base has nobody to notify, and the edit still stands.
  if (TQLBase* base = TQLFaze::GetBase()) {
    base->FazeChanged(GetFazeIndex());
    base->SetModified(true);
  }
}

void TSedFaze::SetZatizeni(std::int32_t& Index, TSedZatizeni* Item) {
  // Takes ownership at once, so Item is freed if the insertion throws. Index -1 appends and
  // receives the new position.
  std::unique_ptr<TSedZatizeni> item(Item);
  if (Index == -1) {
    Index = Zatizeni->Add(item.release());
  } else {
    Zatizeni->AtInsert(Index, item.get());
    // Released only after AtInsert has returned; an earlier release would leak the item on an
    // exception.
    item.release();
  }
  Changed();
}

void TSedFaze::ZatizeniChanged(std::int32_t) { Changed(); }

void TSedFaze::DeleteZatizeni(std::int32_t Index) {
  Zatizeni->AtClear(Index);
  Changed();
}

void TSedFaze::VodaChanged() { Changed(); }

void TSedFaze::SetSedPritizeni(std::int32_t& Index, TSedPritizeni* Item) {
  std::unique_ptr<TSedPritizeni> item(Item);
  // The plain pointer is kept because item is empty after release, while the corners are computed
  // once the surcharge is in the list.
  TSedPritizeni* stored = item.get();
  if (Index == -1) {
    Index = SedPritizeni->Add(item.release());
  } else {
    SedPritizeni->AtInsert(Index, item.get());
    item.release();
  }
  ComputeCorners(*stored);
  Changed();
}

void TSedFaze::SedPritizeniChanged(std::int32_t Index) {
  if (TQLBase* base = TQLFaze::GetBase()) base->FazeChanged(GetFazeIndex());
  // The corners are recomputed even when the stage has no base.
  ComputeCorners(*SedPritizeni->GetItem(Index));
  if (TQLBase* base = TQLFaze::GetBase()) base->SetModified(true);
}

void TSedFaze::DeleteSedPritizeni(std::int32_t Index) {
  SedPritizeni->AtClear(Index);
  Changed();
}

std::unique_ptr<TQLVrstva1DList> TSedFaze::CreateVrstvyToDepth(double SplitDepth, double Depth) {
  std::unique_ptr<TQLVrstva1DList> layers = CreateVrstvy(Depth);
  layers->SplitAt(SplitDepth);
  if (Voda->JeHPV) {
    // Splitting at the water table first puts each layer wholly above or below it, so its middle
    // decides. With water at 3, a layer from 2 to 5 becomes 2 to 3 and 3 to 5; only the second,
    // with its middle at 4, takes GamaSu.
    layers->SplitAt(Voda->HloubkaHPV);
    for (std::int32_t i = layers->GetBaseIndex(); i <= layers->GetLastIndex(); ++i) {
      TQLVrstva1D* layer = layers->GetVrstva(i);
      if (layer->Stred > Voda->HloubkaHPV) layer->Gama = layer->GamaSu;
    }
  }
  return layers;
}

void TSedFazeList::Load(TStream& Stream, std::int32_t Context) {
  TQLFaze1DList::Load(Stream, Context);
  // The class has no fields of its own here, but its version is in the stream and must be read to
  // keep the position right.
  ReadVersion(Stream, kVersion);
}

void TSedFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TQLFaze1DList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

TSedBase::TSedBase(std::unique_ptr<TSedFazeList> FazeList)
    : TQLBase1D(FazeList ? std::move(FazeList) : std::make_unique<TSedFazeList>()) {}

void TSedBase::Load(TStream& Stream, std::int32_t Context) {
  TQLBase1D::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
}

void TSedBase::Store(TStream& Stream, std::int32_t Context) const {
  TQLBase1D::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

void TSedBase::ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) {
  TQLBase1D::ApplyProfilConnect(Connect, Geometry, Assignment, Soils);
  // Without Geometry the water data stay as they were. With it, only the first stage's water is
  // set.
  if (!Geometry) return;
  TSedFazeList& stages = GetFazeList();
  if (stages.GetCount() == 0) return;
  TSedVoda& water = stages.GetFaze(stages.GetBaseIndex())->GetVoda();
  // A water table whose depth is not given would put a meaningless depth into the analysis.
  if (Connect.Priznak1 && !IsUnsetDouble(Connect.Hodnoty[2])) {
    water.JeHPV = true;
    water.HloubkaHPV = Connect.Hodnoty[2];
  } else {
    // Only the flag is cleared. The old depth remains but is ignored by CreateVrstvyToDepth while
    // the flag is off.
    water.JeHPV = false;
  }
}
