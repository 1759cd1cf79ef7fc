/*
 * Keeps one vertical soil profile in step over all stages and cuts it into layers for an analysis.
 * An edit goes into a stage's interface list, and CopyProfilToFazes then overwrites the lists of
 * the later stages from the first. Interfaces hold plain pointers to the document's soils, so a
 * file carries soil positions, which become pointers only in Loaded, and a soil must be cleared
 * from every stage before it is freed. Profiles that come from another document or from a transfer
 * are rebuilt interface by interface, with soils matched by their position in the lists.
 */
#include "QL_Base_1D.h"

#include "ComUtils.h"
#include "QL_ProfilConnect.h"
#include "QL_Zeminy.h"
#include "WRStream.h"

#include <algorithm>
#include <cstdio>

namespace {

// The lambda runs once during static initialisation, so the three classes are registered without a
// set-up call. The value itself carries nothing; the stage constructor mentions it only to use it.
const bool registered = [] {
  RegisterPersistentClasses({TQLFaze1D::StaticClass(), TQLFaze1DList::StaticClass(), TQLBase1D::StaticClass()});
  return true;
}();

// Unit weight of water [kN/m3] in the submerged weights.
constexpr double kWaterWeight = 10.0;

}  // namespace

VELT_DEFINE_ABSTRACT_CLASS(TQLFaze1D, TQLFaze)
VELT_DEFINE_CLASS(TQLFaze1DList, TQLFazeList)
VELT_DEFINE_ABSTRACT_CLASS(TQLBase1D, TQLBase)

// ---- Stage -------------------------------------------------------------------------------------

TQLFaze1D::TQLFaze1D(TQLBase* ABase) : TQLFaze(ABase), Rozhrani(std::make_unique<TQLRozhrani1DList>()) {
  (void)registered;
}

TQLFaze1D::~TQLFaze1D() { Rozhrani.reset(); }

// The cast is not checked, so a stage of this kind belongs only in a TQLBase1D. A null document
// stays null, which the callers test for.
TQLBase1D* TQLFaze1D::GetBase() const { return static_cast<TQLBase1D*>(TQLFaze::GetBase()); }

// A null List is ignored, which keeps Rozhrani set at all times and lets GetRozhrani dereference
// it untested. A reference taken from GetRozhrani earlier must not be used after a replacement,
// since the old list is freed.
void TQLFaze1D::SetRozhrani(std::unique_ptr<TQLRozhrani1DList> List) {
  if (List) Rozhrani = std::move(List);
}

// The order of the reads is the file format and must match Store. The list stays in a local until
// its soil positions are read too, so a failure up to there leaves the old profile in place.
void TQLFaze1D::Load(TStream& Stream, std::int32_t Context) {
  TQLFaze::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  auto rozhrani = velt::ReadObjectAs<TQLRozhrani1DList>(Stream, Context);
  if (!rozhrani) throw EReadError("Chyba čtení: fáze bez rozhraní");
  rozhrani->ReadSoilRefs(Stream);
  Rozhrani = std::move(rozhrani);
  // A version 0 file holds no flag and gets true, although a newly built stage starts with false.
  ProfilFlag = version >= 1 ? ReadBoolean(Stream) : true;
}

void TQLFaze1D::Store(TStream& Stream, std::int32_t Context) const {
  TQLFaze::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteObject(Stream, Rozhrani.get(), Context);
  if (const TQLBase* base = TQLFaze::GetBase()) {
    Rozhrani->WriteSoilRefs(Stream, base->GetZeminy());
  } else {
    // Without a document there is no soil list to count positions in, so each interface gets -1
    // and the stream still holds one number per interface.
    for (std::int32_t i = 0; i < Rozhrani->GetCount(); ++i) WriteInteger(Stream, -1);
  }
  WriteBoolean(Stream, ProfilFlag);
}

// Runs after reading, when the document's soils exist. A stage without a document keeps its
// references unresolved.
void TQLFaze1D::Loaded() {
  TQLFaze::Loaded();
  if (const TQLBase* base = TQLFaze::GetBase()) Rozhrani->ResolveSoilRefs(base->GetZeminy());
}

void TQLFaze1D::Clear() {
  TQLFaze::Clear();
  Rozhrani->Clear();
  // The profile must not stay empty: AddRozhrani gives a new interface the soil of the one above
  // it and fails when there is none.
  Rozhrani->Add(new TQLRozhrani1D);
  ProfilFlag = true;
}

void TQLFaze1D::CheckData(std::string& Text) {
  TQLFaze::CheckData(Text);
  // A message from the inherited check is kept, because the loop below would overwrite it.
  if (!Text.empty()) return;
  for (std::int32_t i = Rozhrani->GetBaseIndex(); i <= Rozhrani->GetLastIndex(); ++i) {
    if (Rozhrani->GetRozhrani(i)->Zemina) continue;
    char text[96];
    std::snprintf(text, sizeof text, "Do rozhraní %d není přiřazena žádná zemina", static_cast<int>(i));
    Text = text;
  }
}

void TQLFaze1D::FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) {
  if (!Soil) return;
  TQLVrstva1D* layer = Layers.GetVrstva(Index);
  layer->Fi = Soil->fi;
  layer->C = Soil->c;
  layer->Gama = Soil->gama;
  // A saturated weight entered below the unit weight counts as the unit weight; the soil itself
  // stays as the user entered it.
  const double gama_sat = std::max(Soil->gama_sat, Soil->gama);
  // With gama 18 and gama_sat 20 the weight under water is 20 - 10 = 10. With both at 10 the
  // difference is 0 and the floor of 0.001 keeps the weight positive.
  if (Soil->GetVztlak10())
    layer->GamaSu = std::max(0.001, gama_sat - kWaterWeight);
  else
    layer->GamaSu = (1 - Soil->Porovitost) * (Soil->gama_sk - kWaterWeight);
}

std::int32_t TQLFaze1D::AddRozhrani(double Depth) {
  auto added = std::make_unique<TQLRozhrani1D>();
  added->Hloubka = Depth;
  TQLRozhrani1D* item = added.get();
  // Hloubka has to be set before Add, because the index it answers is taken as the place in depth
  // order, with index - 1 being the interface above.
  const std::int32_t index = Rozhrani->Add(added.release());
  if (!Rozhrani->ValidIndex(index - 1)) {
    // Nothing lies above the new interface to give it a soil: the profile stays as it was.
    Rozhrani->AtClear(index);
    // Called only for the error it raises: index - 1 is known to be invalid, so the lines below
    // are not reached and the interface just removed is not touched again.
    Rozhrani->GetItem(index - 1);
  }
  // Taking the soil from above leaves the ground unchanged. With soil A from 0 to 4, a new
  // interface at 2 gives A from 0 to 2 and A again from 2 to 4.
  item->Zemina = Rozhrani->GetRozhrani(index - 1)->Zemina;
  if (TQLBase* base = TQLFaze::GetBase()) base->FazeChanged(GetFazeIndex());
  // On a later stage this replaces the list that owns item, so item must not be used below.
  if (TQLBase1D* base = GetBase()) base->CopyProfilToFazes();
  return index;
}

// The common end of a moved and a deleted interface. The copy comes last, so the later stages
// receive the profile as it is after the edit.
void TQLFaze1D::ProfileEdited() {
  if (TQLBase* base = TQLFaze::GetBase()) {
    base->FazeChanged(GetFazeIndex());
    base->SetModified(true);
  }
  if (TQLBase1D* base = GetBase()) base->CopyProfilToFazes();
}

void TQLFaze1D::RozhraniChanged(std::int32_t) { ProfileEdited(); }

void TQLFaze1D::DeleteRozhrani(std::int32_t Index) {
  Rozhrani->AtClear(Index);
  ProfileEdited();
}

// Compares addresses, so another soil with equal values is not affected. Soil must still be alive
// here, as DeleteZemina frees it only after all stages have been visited.
void TQLFaze1D::ZeminaDeleted(TQLZemina* Soil) {
  for (std::int32_t i = Rozhrani->GetBaseIndex(); i <= Rozhrani->GetLastIndex(); ++i) {
    TQLRozhrani1D* r = Rozhrani->GetRozhrani(i);
    if (r->Zemina == Soil) r->Zemina = nullptr;
  }
  if (TQLBase1D* base = GetBase()) base->CopyProfilToFazes();
}

void TQLFaze1D::PrirazeniChanged() {
  if (TQLBase1D* base = GetBase()) {
    base->UpdateFazes();
    base->SetModified(true);
    base->CopyProfilToFazes();
  }
}

// Each layer runs from its interface to the next one, and the last is cut at Depth. Interfaces at
// 0, 2 and 5 with Depth 4 give the layers 0 to 2 and 2 to 4. An empty profile gives an empty list.
std::unique_ptr<TQLVrstva1DList> TQLFaze1D::CreateVrstvy(double Depth) {
  auto layers = std::make_unique<TQLVrstva1DList>();
  for (std::int32_t i = Rozhrani->GetBaseIndex(); i <= Rozhrani->GetLastIndex(); ++i) {
    const TQLRozhrani1D* r = Rozhrani->GetRozhrani(i);
    auto* layer = new TQLVrstva1D;
    layer->Horni = r->Hloubka;
    layer->Zemina = r->Zemina;
    const std::int32_t position = layers->Add(layer);
    // FillVrstva is virtual, and an override finds Horni and Zemina set here, but not yet Dolni,
    // Stred and Mocnost.
    FillVrstva(*layers, position, r->Zemina);
    // The index test stands first because interface i + 1 need not exist. The 1e-5 ends the walk
    // when Depth falls on the next interface: with Depth 5 and an interface at 5 no layer of zero
    // thickness is added.
    const bool last = i == Rozhrani->GetLastIndex() || Depth < Rozhrani->GetRozhrani(i + 1)->Hloubka + 1e-5;
    layer->Dolni = last ? Depth : Rozhrani->GetRozhrani(i + 1)->Hloubka;
    layer->Stred = (layer->Horni + layer->Dolni) / 2;
    layer->Mocnost = layer->Dolni - layer->Horni;
    if (last) break;
  }
  return layers;
}

// ---- Stage list --------------------------------------------------------------------------------

TVeltObject* TQLFaze1DList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TQLFaze1D> stage = velt::ReadObjectAs<TQLFaze1D>(Stream, Context);
  if (!stage) throw EReadError("Chyba čtení: seznam fází neobsahuje žádnou fázi");
  return stage.release();
}

void TQLFaze1DList::Load(TStream& Stream, std::int32_t Context) {
  TQLFazeList::Load(Stream, Context);
  // The number is not used, but it has to be read so that the stream stands at what follows.
  ReadVersion(Stream, kVersion);
}

void TQLFaze1DList::Store(TStream& Stream, std::int32_t Context) const {
  TQLFazeList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

// ---- Document ----------------------------------------------------------------------------------

TQLBase1D::TQLBase1D(std::unique_ptr<TQLFaze1DList> FazeList)
    : TQLBase(FazeList ? std::move(FazeList) : std::make_unique<TQLFaze1DList>()),
      Material(std::make_unique<TQlMaterial>(this)) {}

// The material was built with a pointer to this document, so it goes while the inherited part
// still exists.
TQLBase1D::~TQLBase1D() { Material.reset(); }

void TQLBase1D::Load(TStream& Stream, std::int32_t Context) {
  TQLBase::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  const double kota = ReadReal(Stream);
  // An elevation its field would refuse is a damaged file: the job would open and then refuse
  // its own value while it is used.
  velt::RequireInRange({{kota, kKotaTerenuRange, kKotaTerenuCaption}});
  KotaTerenu = kota;
  // Checked below against the material the constructor made. A ProgramKind of 0 there means that
  // no program has set its kind, and then a material of any kind is accepted.
  auto material = velt::ReadObjectAs<TQlMaterial>(Stream, Context);
  if (!material) throw EReadError("Chyba čtení: dokument bez materiálu");
  // The material says which program's structure it describes (the report and the material frame
  // follow it): a document's material is of the document's own program.
  if (Material->ProgramKind != 0 && material->ProgramKind != Material->ProgramKind)
    throw EReadError("Chyba čtení: materiál programu druhu " + std::to_string(material->ProgramKind));
  Material = std::move(material);
}

void TQLBase1D::Store(TStream& Stream, std::int32_t Context) const {
  TQLBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteReal(Stream, KotaTerenu);
  WriteObject(Stream, Material.get(), Context);
}

void TQLBase1D::Loaded() {
  TQLBase::Loaded();
  // A material read from a file was not built with this document, so the link is made here.
  Material->SetOwner(this);
}

void TQLBase1D::Clear() {
  TQLBase::Clear();
  KotaTerenu = 100.0;
}

void TQLBase1D::DeleteZemina(std::int32_t Index) {
  TQLZemina* soil = GetZeminy().GetZemina(Index);
  TQLFaze1DList& stages = GetFazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) stages.GetFaze(i)->ZeminaDeleted(soil);
  TQLBase::DeleteZemina(Index);
}

void TQLBase1D::DataChanged() {
  UpdateFazes();
  SetModified(true);
}

void TQLBase1D::TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) {
  const auto* task = dynamic_cast<const TQLBase1D*>(&Task);
  // Raised before the inherited take-over, so a task of the wrong kind, or one without an active
  // stage, changes nothing. The cast gives null for the wrong kind.
  if (Rozhrani && !(task && task->GetAktFaze())) RaiseInternalError("QL_Base_1D", 1);
  // Must come before the profile is copied: the soils below are looked up by position in the list
  // that this call fills.
  TQLBase::TakeOverProfile(Task, Rozhrani, Prirazeni, Zeminy);
  if (!Rozhrani || !GetAktFaze()) return;
  const TQLRozhrani1DList& source = task->GetAktFaze()->GetRozhrani();
  auto profile = std::make_unique<TQLRozhrani1DList>();
  for (std::int32_t i = source.GetBaseIndex(); i <= source.GetLastIndex(); ++i) {
    const TQLRozhrani1D* from = source.GetRozhrani(i);
    auto* to = new TQLRozhrani1D;
    to->Flags = from->Flags;
    to->Hloubka = from->Hloubka;
    if (Prirazeni && from->Zemina) {
      // The soil at position 3 in the task becomes the soil at position 3 here. If the position
      // does not exist in this document, the interface stays without soil.
      const std::int32_t at = task->GetZeminy().IndexOf(from->Zemina);
      if (GetZeminy().ValidIndex(at)) to->Zemina = static_cast<TQLZemina*>(GetZeminy().GetItem(at));
    }
    profile->Add(to);
  }
  GetAktFaze()->SetRozhrani(std::move(profile));
  FazeChanged(GetFazeList().GetBaseIndex());
  CopyProfilToFazes();
  if (!IsUnsetDouble(task->KotaTerenu)) KotaTerenu = task->KotaTerenu;
  SetModified(true);
}

std::unique_ptr<TQLProfilConnect> TQLBase1D::CreateProfilConnect() const {
  std::unique_ptr<TQLProfilConnect> connect = TQLBase::CreateProfilConnect();
  connect->KotaTerenu = KotaTerenu;
  connect->Rozhrani1D = std::make_unique<TQLRozhrani1DList>();
  // Without an active stage the transfer carries an empty interface list, not a null one, so
  // ApplyProfilConnect still accepts it as geometry.
  if (!GetAktFaze()) return connect;
  const TQLRozhrani1DList& source = GetAktFaze()->GetRozhrani();
  for (std::int32_t i = source.GetBaseIndex(); i <= source.GetLastIndex(); ++i) {
    const TQLRozhrani1D* from = source.GetRozhrani(i);
    auto to = std::make_unique<TQLRozhrani1D>();
    to->Flags = from->Flags;
    to->Hloubka = from->Hloubka;
    const std::int32_t at = from->Zemina ? GetZeminy().IndexOf(from->Zemina) : -1;
    // Points into the transfer's own soils, not the document's. An interface without soil asks for
    // position -1 and gets null.
    to->Zemina = static_cast<TQLZemina*>(connect->Zeminy->ItemOrNil(at));
    connect->Rozhrani1D->Add(to.release());
  }
  return connect;
}

void TQLBase1D::ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) {
  if (Geometry && !Connect.Rozhrani1D) RaiseInternalError("QL_Base_1D", 1);
  TQLBase::ApplyProfilConnect(Connect, Geometry, Assignment, Soils);
  if (!Geometry || !GetAktFaze()) return;
  const TQLRozhrani1DList& source = *Connect.Rozhrani1D;
  auto profile = std::make_unique<TQLRozhrani1DList>();
  for (std::int32_t i = source.GetBaseIndex(); i <= source.GetLastIndex(); ++i) {
    const TQLRozhrani1D* from = source.GetRozhrani(i);
    auto to = std::make_unique<TQLRozhrani1D>();
    to->Hloubka = from->Hloubka;
    if (Assignment && from->Zemina && Connect.Zeminy)
      to->Zemina = static_cast<TQLZemina*>(GetZeminy().ItemOrNil(Connect.Zeminy->IndexOf(from->Zemina)));
    profile->Add(to.release());
  }
  GetAktFaze()->SetRozhrani(std::move(profile));
  FazeChanged(GetFazeList().GetBaseIndex());
  CopyProfilToFazes();
  if (!IsUnsetDouble(Connect.KotaTerenu)) KotaTerenu = Connect.KotaTerenu;
  SetModified(true);
}

void TQLBase1D::CopyProfilToFazes() {
  TQLFaze1DList& stages = GetFazeList();
  if (stages.GetCount() < 2) return;
  const TQLRozhrani1DList& first = stages.GetFaze(stages.GetBaseIndex())->GetRozhrani();
  for (std::int32_t i = stages.GetBaseIndex() + 1; i <= stages.GetLastIndex(); ++i) {
    // Each stage owns its list, so each gets a separate clone.
    std::unique_ptr<TVeltObject> copy = first.Clone(0);
    stages.GetFaze(i)->SetRozhrani(
        std::unique_ptr<TQLRozhrani1DList>(static_cast<TQLRozhrani1DList*>(copy.release())));
  }
}

// Builds on CreateVrstvy, whose last layer ends at Depth. With interfaces at 0, 2 and 5, Depth 4
// gives the soil of the interface at 2, and so does exactly 5, because the boundary belongs to the
// layer above.
std::unique_ptr<TQLZemina> TQLBase1D::ZeminaAtDepth(double Depth) {
  TQLFaze1DList& stages = GetFazeList();
  if (stages.GetCount() == 0) return nullptr;
  std::unique_ptr<TQLVrstva1DList> layers = stages.GetFaze(stages.GetBaseIndex())->CreateVrstvy(Depth);
  if (layers->GetCount() == 0) return nullptr;
  const TQLZemina* soil = layers->GetVrstva(layers->GetLastIndex())->Zemina;
  if (!soil) return nullptr;
  std::unique_ptr<TVeltObject> copy = soil->Clone(0);
  return std::unique_ptr<TQLZemina>(static_cast<TQLZemina*>(copy.release()));
}

void TQLBase1D::ChangeTerrainElevation(bool Raise, double Value) {
  TQLFaze1DList& stages = GetFazeList();
  if (stages.GetCount() == 0) return;
  TQLRozhrani1DList& rozhrani = stages.GetFaze(stages.GetBaseIndex())->GetRozhrani();
  if (rozhrani.GetCount() == 0) return;
  const std::int32_t first = rozhrani.GetBaseIndex();
  // Raising by 2 with A from 0 and B from 3 moves B to 5, adds A at 2 and leaves the terrain
  // without soil; an elevation of 100 becomes 102. The deeper interfaces move before the new one
  // is added, so that it is not shifted as well.
  if (Raise) {
    if (rozhrani.GetCount() > 1)
      for (std::int32_t i = first + 1; i <= rozhrani.GetLastIndex(); ++i) rozhrani.GetRozhrani(i)->Hloubka += Value;
    auto added = std::make_unique<TQLRozhrani1D>();
    added->Hloubka = Value;
    added->Zemina = rozhrani.GetRozhrani(first)->Zemina;
    rozhrani.Add(added.release());
    rozhrani.GetRozhrani(first)->Zemina = nullptr;
    KotaTerenu += Value;
  } else {
    TQLZemina* deepest_removed = nullptr;
    bool removed = false;
    // Going up from the bottom keeps the remaining indexes valid after a deletion, and makes the
    // first interface removed the deepest one.
    for (std::int32_t i = rozhrani.GetLastIndex(); i > first; --i) {
      TQLRozhrani1D* r = rozhrani.GetRozhrani(i);
      // The 1e-6 also takes an interface lying exactly at the cut, which would otherwise end at
      // depth 0 together with the terrain. Cutting 1.5 off A at 0, B at 1 and C at 3 leaves B at 0
      // and C at 1.5.
      if (r->Hloubka < Value + 1e-6) {
        if (!removed) deepest_removed = r->Zemina;
        removed = true;
        rozhrani.AtClear(i);
      }
    }
    if (removed) rozhrani.GetRozhrani(first)->Zemina = deepest_removed;
    for (std::int32_t i = first + 1; i <= rozhrani.GetLastIndex(); ++i) rozhrani.GetRozhrani(i)->Hloubka -= Value;
    KotaTerenu -= Value;
  }
  // The later stages hold copies of the first stage's profile; left alone they would keep the
  // depths measured from the old terrain.
  CopyProfilToFazes();
  SetModified(true);
  UpdateFazes();
}
