/*
 * Derives the ground of each stage of a two-dimensional section from the stage before it and
 * removes or trims what no longer fits. The document holds the base interfaces; the first stage
 * clones them, and each later one clones its predecessor's result and puts its own soils, cut or
 * embankment on top in RebuildRozhrani. The rows of a stage are therefore a result, and an edit
 * must reach the stored inputs before RebuildFazes runs from that stage upwards. Soil pointers
 * refer to the document's lists of soils and rigid bodies, and files hold numbers that Loaded
 * resolves. Corrections made on the way are reported through Notice.
 */
#include "QL_Base_2D.h"

#include "QLZ_NastaveniKresby.h"

#include "KVTypes.h"
#include "OutputStyles.h"
#include "QL_ProfilConnect.h"
#include "QL_ReportItem.h"
#include "QL_Units.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr const char* kUnit = "QL_Base_2D";
// Slack for comparing x coordinates: crossings closer than this count as one, and a point this
// little outside the world still counts as inside.
constexpr double kEps = 1e-6;

// The address of Base2DTextBase is handed over, not its value, so the number may be set later.
// OutText reads it afresh at each call.
const bool g_registered = [] {
  velt::RegisterOutTextUnit(kBase2DTextUnit, &Base2DTextBase);
  RegisterPersistentClasses({TQLFaze2D::StaticClass(), TQLFaze2DList::StaticClass(), TQLBase2D::StaticClass()});
  return true;
}();

// N counts from 1 in the order of Base2DCzechTexts, so OutText(8) is the text at index 7, the
// minimum number of embankment points.
std::string OutText(std::int32_t N) { return velt::ReportText(Base2DTextBase + N); }

std::string StagePrefix(std::int32_t Index) { return "Fáze č. " + std::to_string(Index) + ": "; }

std::string RangeText(double XMin, double XMax) {
  return "<" + velt::FloatToFixedStr(1, 2, XMin) + "; " + velt::FloatToFixedStr(1, 2, XMax) + ">";
}

// Both ends of the range count as inside, and there is no tolerance, unlike in BeyondWorld.
bool Outside(double X, double XMin, double XMax) { return X < XMin || X > XMax; }

// The x of every crossing of the horizontal line at Y with Row, a horizontal segment on the line
// giving both its ends.
void HorizontalCrossings(const TQLRadaBodu& Row, double Y, std::vector<double>& Xs) {
  for (std::int32_t i = Row.GetBaseIndex(); i < Row.GetLastIndex(); ++i) {
    const TBodRady p = Row.GetPoint(i), q = Row.GetPoint(i + 1);
    // Horizontal segments are handled apart because the interpolation below divides by q.Y - p.Y.
    if (p.Y == q.Y) {
      if (p.Y == Y) {
        Xs.push_back(p.X);
        Xs.push_back(q.X);
      }
      continue;
    }
    // A positive product means that both ends lie on the same side of the line. Zero passes, so a
    // vertex on the line is reported by both segments that meet there, and the caller has to drop
    // the duplicate.
    if ((p.Y - Y) * (q.Y - Y) > 0.0) continue;
    // From (0, 0) to (4, 2) with Y = 1 this gives 0 + 1 * 4 / 2 = 2.
    Xs.push_back(p.X + (Y - p.Y) * (q.X - p.X) / (q.Y - p.Y));
  }
}

}  // namespace

std::int32_t Base2DTextBase = 0;

// ---------------------------------------------------------------------------------------------
// The assignment

VELT_DEFINE_CLASS(TQLZadanaPrirazeni, TWRCollection)

TQLZadanaPrirazeni::TQLZadanaPrirazeni(TQLFaze2D* AFaze) : Faze(AFaze) {
  (void)g_registered;
  SetDispMode(dmiNoDispItem);
  // The entries count from 0 like the interface rows. A loaded list may start at another index, so
  // other code reaches row i as GetBaseIndex() + i.
  SetBaseIndex(0);
}

// Answers the two report interfaces itself and leaves all others to the collection. Each cast
// picks the base that belongs to the interface asked for, which matters because the bases may lie
// at different addresses within the object.
velt::com::HRESULT TQLZadanaPrirazeni::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (iid == velt::report::IProvideVypis::iid()) {
    *object = static_cast<velt::report::IProvideVypis*>(this);
    return velt::com::S_OK;
  }
  if (iid == velt::report::IReportItem::iid()) {
    *object = static_cast<velt::report::IReportItem*>(this);
    return velt::com::S_OK;
  }
  return TWRCollection::QueryInterface(iid, object);
}

// Exceptions are turned into a status here, as they must not leave a COM method. Without a Doc
// there is nothing to write, and that counts as success.
velt::com::HRESULT TQLZadanaPrirazeni::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  try {
    if (!Doc) return velt::com::S_OK;
    WriteOutputHeading(Doc, OutText(2));
    Doc->BeginTable(0, 0, 1, 1);
    Doc->SetColumnCount(2);
    Doc->SetColumn(0, "123456", velt::report::AlignRight, 0);
    Doc->SetColumn(1, "123456798000000000000000000000000000000", velt::report::AlignLeft, 0);
    velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(4), std::string(17, ' ')});
    velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(5), OutText(6)});
    Doc->EndHeader();
    std::int32_t number = 1;
    // Runs from the last entry to the first while number counts up, because the table lists the
    // layers from the lowest upwards: of three entries, index 2 is printed as 1 and index 0 as 3.
    for (std::int32_t i = GetLastIndex(); i >= GetBaseIndex(); --i, ++number) {
      const TQLZemina* soil = GetZemina(i);
      velt::WriteReportRow(Doc, velt::kOutputBlack,
                           {std::to_string(number) + "   ", " " + (soil ? soil->Nazev : OutText(7))});
    }
    Doc->EndTable();
    Doc->WriteLine("");
    return velt::com::S_OK;
  } catch (...) {
    return velt::ReportStatusOf(std::current_exception());
  }
}

// The flag lives in the stage and not here. True is answered as -1, the COM form of a true
// Boolean, and an assignment without a stage answers 0.
velt::com::HRESULT TQLZadanaPrirazeni::GetPrinted(std::int16_t* Printed) {
  if (!Printed) return velt::com::E_POINTER;
  *Printed = Faze && Faze->TisknoutPrirazeni ? -1 : 0;
  return velt::com::S_OK;
}

velt::com::HRESULT TQLZadanaPrirazeni::SetPrinted(std::int16_t Printed) {
  // Any value other than 0 counts as true, so both 1 and -1 switch printing on.
  if (Faze) Faze->TisknoutPrirazeni = Printed != 0;
  return velt::com::S_OK;
}

velt::com::HRESULT TQLZadanaPrirazeni::GetSubCount(std::int32_t* Kind) {
  if (!Kind) return velt::com::E_POINTER;
  *Kind = 0;
  return velt::com::S_OK;
}

velt::com::HRESULT TQLZadanaPrirazeni::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] {
    *Title = OutText(1);
  });
}

// ---------------------------------------------------------------------------------------------
// Stage

VELT_DEFINE_ABSTRACT_CLASS(TQLFaze2D, TQLFaze)

namespace {
// A stage may be built without a document, and its world is then 0 to 0.
void WorldOf(const TQLBase2D* Base, double& XMin, double& XMax) {
  XMin = Base ? Base->XMin : 0.0;
  XMax = Base ? Base->XMax : 0.0;
}
}  // namespace

TQLFaze2D::TQLFaze2D(TQLBase2D* ABase) : TQLFaze(ABase) {
  (void)g_registered;
  double xmin = 0.0, xmax = 0.0;
  WorldOf(ABase, xmin, xmax);
  Voda = std::make_unique<TQLVoda2D>(xmin, xmax);
  Zarez = std::make_unique<TQLZarez>(xmin, xmax);
  SetZarezDefaults(*Zarez);
  Nasep = std::make_unique<TQLNasep>(xmin, xmax);
  Nasep->Clear();
  Rozhrani = std::make_unique<TQLRozhrani2DList>(xmin, xmax);
  Prirazeni = std::make_unique<TQLZadanaPrirazeni>(this);
}

TQLFaze2D::~TQLFaze2D() {
  Prirazeni.reset();
  Nasep.reset();
  Zarez.reset();
  Voda.reset();
  Rozhrani.reset();
}

TQLBase2D* TQLFaze2D::GetBase() const { return static_cast<TQLBase2D*>(TQLFaze::GetBase()); }

bool TQLFaze2D::IsFirstFaze() const { return GetPrevFaze() == nullptr; }

// Without a document there is nowhere to send the text, and it is dropped. A stage that is not in
// the list has no number, so its text goes out without the prefix.
void TQLFaze2D::Notice(const std::string& Text) const {
  TQLBase2D* base = GetBase();
  if (!base) return;
  const std::int32_t index = GetFazeIndex();
  base->Notice(index >= 0 ? StagePrefix(index) + Text : Text);
}

// The reads follow the order in Store. Water, embankment, interfaces and assignment stay in locals
// until the last read has succeeded, so a damaged file does not leave the stage with a mixture of
// old and new geometry.
void TQLFaze2D::Load(TStream& Stream, std::int32_t Context) {
  TQLFaze::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  auto voda = velt::ReadObjectAs<TQLVoda2D>(Stream, Context);
  if (!voda) throw EReadError("Chyba čtení: fáze bez vody");
  // Unlike water, embankment and interfaces, a missing cut is no error: it is replaced by one with
  // the default settings below.
  std::unique_ptr<TQLZarez> zarez = ReadZarez(Stream, Context);
  auto nasep = velt::ReadObjectAs<TQLNasep>(Stream, Context);
  if (!nasep) throw EReadError("Chyba čtení: fáze bez násypu");
  ReadSoilRefs(*nasep->Vrstvy, Stream);
  nasep->RawSoilRef = ReadInteger(Stream);
  auto rozhrani = velt::ReadObjectAs<TQLRozhrani2DList>(Stream, Context);
  if (!rozhrani) throw EReadError("Chyba čtení: fáze bez rozhraní");
  rozhrani->ReadSoilRefs(Stream);
  // May come back null, and Loaded then leaves the assignment empty. The numbers cannot become
  // soils yet and wait in RawPrirazeni.
  auto prirazeni = velt::ReadObjectAs<TLongintList>(Stream, Context);
  TisknoutPrirazeni = version >= 1 ? ReadBoolean(Stream) : true;

  Voda = std::move(voda);
  if (zarez) {
    Zarez = std::move(zarez);
  } else {
    Zarez = std::make_unique<TQLZarez>();
    SetZarezDefaults(*Zarez);
  }
  Nasep = std::move(nasep);
  Rozhrani = std::move(rozhrani);
  RawPrirazeni = std::move(prirazeni);
  // Drops the pointers from before the load; Loaded fills the list again from RawPrirazeni.
  Prirazeni->Clear();
}

// References are written as numbers counted over the document's soils and rigid bodies, so a stage
// without a document cannot be stored and raises an error before its own geometry is written.
void TQLFaze2D::Store(TStream& Stream, std::int32_t Context) const {
  TQLFaze::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  const TQLBase2D* base = GetBase();
  if (!base) ::RaiseInternalError(kUnit, 6, "fáze ukládána bez svého dokumentu");
  const TQLZeminaList& soils = base->GetZeminy();
  const TQLZeminaList& rigid = base->GetTuhaTelesa();
  WriteObject(Stream, Voda.get(), Context);
  WriteZarez(Stream, Zarez.get());
  WriteObject(Stream, Nasep.get(), Context);
  WriteSoilRefs(*Nasep->Vrstvy, Stream, soils, rigid);
  bool found = false;
  const std::int32_t nasep_ref = velt::SoilRefNumber(Nasep->Zemina, soils, rigid, found);
  // A soil that has no number in the two lists could not be found again on reading, so storing
  // stops instead.
  if (!found) ::RaiseInternalError(kUnit, 1);
  WriteInteger(Stream, nasep_ref);
  WriteObject(Stream, Rozhrani.get(), Context);
  Rozhrani->WriteSoilRefs(Stream, soils, rigid);
  TLongintList numbers;
  numbers.SetCapacity(Prirazeni->GetCount());
  // The start index goes into the file with the numbers, and Loaded restores it.
  numbers.SetBaseIndex(Prirazeni->GetBaseIndex());
  for (std::int32_t i = Prirazeni->GetBaseIndex(); i <= Prirazeni->GetLastIndex(); ++i) {
    const std::int32_t ref = velt::SoilRefNumber(Prirazeni->GetZemina(i), soils, rigid, found);
    if (!found) ::RaiseInternalError(kUnit, 2);
    numbers.Add(ref);
  }
  WriteObject(Stream, &numbers, Context);
  WriteBoolean(Stream, TisknoutPrirazeni);
}

// Turns the numbers kept by Load into pointers, which is possible only once the document's soils
// and rigid bodies are there. References that match nothing are counted and reported in a single
// notice.
void TQLFaze2D::Loaded() {
  TQLFaze::Loaded();
  TQLBase2D* base = GetBase();
  if (!base) return;
  const TQLZeminaList& soils = base->GetZeminy();
  const TQLZeminaList& rigid = base->GetTuhaTelesa();
  std::int32_t unresolved = ResolveSoilRefs(*Nasep->Vrstvy, soils, rigid);
  unresolved += Rozhrani->ResolveSoilRefs(soils, rigid);
  bool resolved = false;
  Nasep->Zemina = velt::SoilOfRefNumber(Nasep->RawSoilRef, soils, rigid, resolved);
  Nasep->RawSoilRef = 0;
  if (!resolved) ++unresolved;
  Prirazeni->Clear();
  if (RawPrirazeni) {
    Prirazeni->SetBaseIndex(std::max(0, RawPrirazeni->GetBaseIndex()));
    for (std::int32_t i = RawPrirazeni->GetBaseIndex(); i <= RawPrirazeni->GetLastIndex(); ++i) {
      TQLZemina* soil = velt::SoilOfRefNumber(RawPrirazeni->GetValue(i), soils, rigid, resolved);
      if (!resolved) ++unresolved;
      // A null is added for an unresolved number too. Leaving it out would shift every later soil
      // to the wrong row.
      Prirazeni->Add(soil);
    }
    // Freed once used, so Loaded belongs after exactly one Load: run again, it would find no
    // numbers and leave the assignment empty.
    RawPrirazeni.reset();
  }
  if (unresolved > 0)
    Notice("Některé odkazy na zeminy v souboru neodpovídají seznamu zemin (počet: " + std::to_string(unresolved) +
           "); zůstaly bez přiřazené zeminy.");
}

void TQLFaze2D::Clear() {
  TQLFaze::Clear();
  Voda->SetDefaults();
  SetZarezDefaults(*Zarez);
  Nasep->Clear();
  Rozhrani->Clear();
  Prirazeni->Clear();
}

// The checks run in turn, and the first message found is the one kept.
void TQLFaze2D::CheckData(std::string& Text) {
  TQLFaze::CheckData(Text);
  if (Text.empty()) Text = Rozhrani->CheckData();
  if (Text.empty()) Text = Voda->CheckData();
}

// Both ends are 0 when the stage has no terrain row or the row has no point.
void TQLFaze2D::GetTerrainExtent(double& Start, double& End) const {
  Start = 0.0;
  End = 0.0;
  if (Rozhrani->GetCount() == 0 || Rozhrani->GetItem(0)->GetCount() == 0) return;
  // The terrain spans the world, which may start left of 0 (a new document's does).
  Start = Rozhrani->GetItem(0)->FirstX();
  End = Rozhrani->GetItem(0)->LastX();
}

void TQLFaze2D::GetXLimits(double& Min, double& Max) {
  Min = -1e39;
  Max = 1e39;
}

double TQLFaze2D::TerrainAt(double X) {
  if (Rozhrani->GetCount() == 0) return 0.0;
  return Rozhrani->GetItem(0)->YAt(X);
}

// Gives a height for every X: with a terrain from -10 to 20, an X of 25 gets the height of the
// point at 20. Without a terrain the answer is 0.
double TQLFaze2D::TerrainNearestAt(double X) {
  if (Rozhrani->GetCount() == 0 || Rozhrani->GetItem(0)->GetCount() == 0) return 0.0;
  const TQLRadaBodu& terrain = *Rozhrani->GetItem(0);
  double y = 0.0;
  if (terrain.TryYAt(X, y)) return y;
  // Left of the terrain (or at no number) its first point, right of it its last.
  return X > terrain.LastX() ? terrain.GetPoint(terrain.GetLastIndex()).Y : terrain.GetPoint(terrain.GetBaseIndex()).Y;
}

void TQLFaze2D::UpdateKotvy() {
  // Fitting one anchor may delete anchors along their chains (and a program may derive the stages
  // again on the way): only indexes still present are fitted.
  for (std::int32_t i = GetKotvy().GetLastIndex(); i >= GetKotvy().GetBaseIndex(); --i)
    if (GetKotvy().ValidIndex(i)) UpdateKotva(i);
}

void TQLFaze2D::UpdateKotva(std::int32_t Index) {
  TQLKotva* kotva = GetKotvy().GetKotva(Index);
  // Konec2 must be current, because the crossing with the terrain is looked for along the line
  // from Pocatek to Konec2.
  kotva->CalcKonec();
  // A copy of an earlier stage's anchor follows its original.
  if (kotva->Prev) return;
  // With no interface there is no line to fit to; RebuildRozhrani deletes the anchors of such a
  // stage itself.
  if (Rozhrani->GetCount() == 0) return;
  velt::TXYPt crossing{};
  if (!Rozhrani->GetItem(0)->IntersectLine(kotva->Pocatek, kotva->Konec2, crossing)) {
    Notice("Kotva č. " + std::to_string(Index) +
           " byla odstraněna, protože její osa neprotíná terén (i ze všech dalších fází).");
    // kotva must not be used after this call, hence the return.
    DeleteKotva(Index);
    return;
  }
  // A head already within 0.001 of the crossing in both directions stays as it is. Otherwise
  // rounding alone would move it and report a change at each rebuild.
  if (std::fabs(crossing.X - kotva->Pocatek.X) <= 0.001 && std::fabs(crossing.Y - kotva->Pocatek.Y) <= 0.001) return;
  kotva->Pocatek = crossing;
  // The head has moved, so the end is computed again before the change is announced.
  kotva->CalcKonec();
  KotvaChanged(Index);
}

// Takes Item over in every case. After a refusal Index is -1 and the anchor has been freed, so the
// caller must check Index before touching Item again.
void TQLFaze2D::AddKotva(std::int32_t& Index, TQLKotva* Item) {
  // An anchor whose line misses the terrain would be deleted by its own fitting while it is being
  // linked into the later stages: it is refused before it enters the stage.
  std::unique_ptr<TQLKotva> owned(Item);
  owned->CalcKonec();
  velt::TXYPt crossing{};
  if (Rozhrani->GetCount() > 0 &&
      !Rozhrani->GetItem(0)->IntersectLine(owned->Pocatek, owned->Konec2, crossing)) {
    Index = -1;
    Notice("Kotva nebyla přidána, protože její osa neprotíná terén.");
    return;
  }
  TQLFaze::AddKotva(Index, owned.release());
}

// Carries the soils set on the derived rows back to the inputs they are derived from. Without this
// step the next RebuildRozhrani would overwrite them with the old ones.
void TQLFaze2D::TakePrirazeni() {
  TQLBase2D* base = GetBase();
  if (base) base->SetModified(true);
  // The first stage is a clone of the document's interfaces, so its soils belong there. The loop
  // stops at the shorter list, as the two may differ in length until the next rebuild.
  if (IsFirstFaze()) {
    if (!base) return;
    TQLRozhrani2DList& rozhrani = base->GetRozhrani();
    for (std::int32_t i = 0; i <= Rozhrani->GetLastIndex() && i <= rozhrani.GetLastIndex(); ++i)
      rozhrani.GetItem(i)->Zemina = Rozhrani->GetItem(i)->Zemina;
    return;
  }
  Prirazeni->Clear();
  const bool nasep = Nasep->Obrys->GetCount() > 0;
  const std::int32_t layers = Nasep->Vrstvy->GetCount();
  // With an embankment its rows come first: row 0 is its top, the next rows are its layers from
  // the top down, and the rest is the ground below. Only the ground goes into Prirazeni, which
  // matches the rows of the previous stage.
  for (std::int32_t i = 0; i <= Rozhrani->GetLastIndex(); ++i) {
    TQLZemina* soil = Rozhrani->GetItem(i)->Zemina;
    if (nasep && i == 0) {
      Nasep->Zemina = soil;
    } else if (nasep && i <= layers) {
      // Layers are numbered from 1 upwards while rows run downwards. With two layers, row 1 is
      // layer 2 and row 2 is layer 1.
      Nasep->Vrstvy->GetItem(layers - i + 1)->Zemina = soil;
    } else {
      Prirazeni->Add(soil);
    }
  }
}

void TQLFaze2D::PrirazeniChanged() {
  if (TQLBase2D* base = GetBase()) base->SetModified(true);
  // Must come before the rebuild, which replaces the rows that hold the new soils.
  TakePrirazeni();
  if (TQLBase2D* base = GetBase()) {
    base->FazeChanged(GetFazeIndex());
    base->RebuildFazes(GetFazeIndex());
  }
}

// A null answer means that this stage has nothing to print for the part. Water has no such
// condition, and the assignment counts only where it differs from the previous stage.
velt::com::IUnknown* TQLFaze2D::ReportPartNode(TStageReportPart Part) const {
  switch (Part) {
    case TStageReportPart::Nasep:
      return GetNasep().Obrys && GetNasep().Obrys->GetCount() > 0 ? velt::ReportNodeOf(&GetNasep()) : nullptr;
    case TStageReportPart::Zarez: return GetZarez().GetCount() > 0 ? velt::ReportNodeOf(&GetZarez()) : nullptr;
    case TStageReportPart::Prirazeni: return PrirazeniDiffers() ? velt::ReportNodeOf(&GetPrirazeni()) : nullptr;
    case TStageReportPart::Kotvy: return GetKotvy().GetCount() > 0 ? velt::ReportNodeOf(&GetKotvy()) : nullptr;
    case TStageReportPart::Pritizeni:
      return GetPritizeni().GetCount() > 0 ? velt::ReportNodeOf(&GetPritizeni()) : nullptr;
    case TStageReportPart::Voda: return velt::ReportNodeOf(&GetVoda());
  }
  return nullptr;
}

// The first stage has nothing to differ from and answers false.
bool TQLFaze2D::PrirazeniDiffers() const {
  const auto* prev = static_cast<const TQLFaze2D*>(GetPrevFaze());
  if (!prev) return false;
  const TQLRozhrani2DList& before = *prev->Rozhrani;
  // RebuildRozhrani ignores an assignment shorter than the previous stage's rows and lets their
  // soils through, so nothing differs then.
  if (Prirazeni->GetCount() < before.GetCount()) return false;
  for (std::int32_t i = 0; i <= before.GetLastIndex(); ++i)
    if (Prirazeni->GetZemina(Prirazeni->GetBaseIndex() + i) != before.GetItem(i)->Zemina) return true;
  return false;
}

// Relies on the previous stage having been rebuilt already, which is why RebuildFazes goes
// upwards. The old rows are freed, so no reference from GetRozhrani may be kept across this call.
void TQLFaze2D::RebuildRozhrani() {
  TQLBase2D* base = GetBase();
  if (!base) return;
  const double xmin = base->XMin, xmax = base->XMax;
  const auto* prev = static_cast<const TQLFaze2D*>(GetPrevFaze());
  Rozhrani.reset();
  if (!prev) {
    // Works on a clone, so that later changes to this stage's rows do not reach the document's
    // base interfaces.
    Rozhrani = base->GetRozhrani().CloneRozhrani();
    Rozhrani->FixCrossings();
  } else {
    Rozhrani = prev->Rozhrani->CloneRozhrani();
    // The soils go on before the cut and the embankment, while the rows still match those of the
    // previous stage one to one. An assignment that does not cover all rows is left out, and the
    // soils of the previous stage stay.
    if (Rozhrani->GetCount() > 0 && Prirazeni->GetCount() >= Rozhrani->GetCount())
      for (std::int32_t i = 0; i <= Rozhrani->GetLastIndex(); ++i)
        Rozhrani->GetItem(i)->Zemina = Prirazeni->GetZemina(Prirazeni->GetBaseIndex() + i);
    Rozhrani->FixCrossings();

    if (Zarez->GetCount() > 0 && (Outside(Zarez->FirstX(), xmin, xmax) || Outside(Zarez->LastX(), xmin, xmax))) {
      Notice("Zářez byl odstraněn, protože jeho krajní bod leží mimo rozsah souřadnic x " + RangeText(xmin, xmax) +
             ".");
      std::string text;
      // The cut has to be emptied before ZarezChanged: that call rebuilds this stage again, and a
      // cut still in place would lead back here without end.
      SetZarez(nullptr, text);
      // Deriving again from this stage without the cut has done the rest.
      ZarezChanged();
      return;
    }
    if (Zarez->GetCount() > 0) Rozhrani->ApplyCut(*Zarez);

    const TQLRadaBodu& obrys = *Nasep->Obrys;
    if (obrys.GetCount() > 0 && (Outside(obrys.FirstX(), xmin, xmax) || Outside(obrys.LastX(), xmin, xmax))) {
      Notice("Násep byl odstraněn, protože jeho krajní bod leží mimo rozsah souřadnic x " + RangeText(xmin, xmax) +
             ".");
      std::string text;
      // Emptied before NasepChanged for the same reason as the cut above. The nested rebuild then
      // finds no outline and finishes the work.
      SetNasep(nullptr, text);
      NasepChanged();
      return;
    }
    if (obrys.GetCount() > 0 && Rozhrani->GetCount() > 0) {
      std::int32_t removed = 0;
      // Row 0 serves as the terrain under the embankment, so this must follow the assignment. The
      // message is empty on success, and removed counts the layers that were taken out.
      const std::string msg = Rozhrani->ApplyNasep(*Nasep, *Rozhrani->GetItem(0), &removed);
      if (removed > 0)
        Notice("Z náspu bylo odstraněno vrstev: " + std::to_string(removed) +
               " (výška rozhraní vrstvy neleží mezi 0 a výškou náspu).");
      if (!msg.empty()) Notice("Násep nebyl správně přidán do rozhraní: " + msg);
    }
  }

  if (Rozhrani->GetCount() == 0) {
    // Counted before clearing, so that the notice appears only if something was lost.
    const std::int32_t isolines = Voda->RuIzolinie->GetCount() + Voda->PorovaIzolinie->GetCount();
    Voda->RuIzolinie->Clear();
    Voda->PorovaIzolinie->Clear();
    if (isolines > 0) Notice("Fáze nemá žádné rozhraní; izolinie vody byly odstraněny.");
    // Taken before the deletions below, which bring both counts down.
    const std::int32_t items = GetKotvy().GetCount() + GetPritizeni().GetCount();
    // Deleted along their chains, so that no stage keeps a link to a freed item.
    for (std::int32_t i = GetKotvy().GetLastIndex(); i >= GetKotvy().GetBaseIndex(); --i) DeleteKotva(i);
    for (std::int32_t i = GetPritizeni().GetLastIndex(); i >= GetPritizeni().GetBaseIndex(); --i) DeletePritizeni(i);
    if (items > 0) Notice("Fáze nemá žádné rozhraní; kotvy a přitížení byly odstraněny.");
    return;
  }
  const TQLRozhrani2D& terrain = *Rozhrani->GetItem(0);
  // The water lines are fitted to the x range of the terrain, which takes at least two points to
  // exist.
  if (terrain.Kind == 0 && terrain.GetCount() >= 2) {
    const std::int32_t dropped = Voda->FitToTerrain(terrain);
    if (dropped > 0)
      Notice("Izolinie vody ležící mimo rozsah terénu byly odstraněny: " + std::to_string(dropped) + ".");
  }
  // Comes last, because the anchor heads have to sit on the final terrain, after the cut and the
  // embankment have shaped it.
  UpdateKotvy();
}

// The common path for changes to the embankment, its layers and the cut. Earlier stages do not
// depend on this one, so rebuilding starts here.
void TQLFaze2D::NasepChanged() {
  TQLBase2D* base = GetBase();
  if (!base) return;
  base->SetModified(true);
  base->FazeChanged(GetFazeIndex());
  base->RebuildFazes(GetFazeIndex());
}

void TQLFaze2D::ZarezChanged() { NasepChanged(); }

void TQLFaze2D::VrstvaNaspuChanged(std::int32_t) { NasepChanged(); }

void TQLFaze2D::VodaChanged() {
  TQLBase2D* base = GetBase();
  if (base) base->SetModified(true);
  UpdateVoda();
  // The rebuild also fits the new water lines to the terrain, so what was entered may come back
  // trimmed, with a notice.
  if (base) base->RebuildFazes(GetFazeIndex());
}

std::int32_t TQLFaze2D::AddVrstvaNaspu(double Height) {
  auto layer = std::make_unique<TQLVrstvaNaspu>();
  layer->Vyska = Height;
  TQLVrstvaNaspu* added = layer.get();
  TQLVrstvaNaspuList& layers = *Nasep->Vrstvy;
  // The answered index is the layer's place by height, so index + 1 is the layer directly above
  // it.
  const std::int32_t index = layers.Add(std::unique_ptr<TVeltObject>(layer.release()));
  // The new layer takes the soil it was cut from: with layers at heights 1 and 3, one at 2 gets
  // the soil of the layer at 3, and one at 4 gets the embankment's own soil.
  added->Zemina = index < layers.GetLastIndex() ? layers.GetItem(index + 1)->Zemina : Nasep->Zemina;
  if (TQLBase2D* base = GetBase()) {
    // A new layer is a change of the job like every other: the document must be saved again.
    base->SetModified(true);
    base->FazeChanged(GetFazeIndex());
    base->RebuildFazes(GetFazeIndex());
  }
  // Looked up again because the rebuild may have removed layers whose height does not fit the
  // embankment, which makes the index from Add out of date.
  return layers.IndexOf(added);
}

void TQLFaze2D::DeleteVrstvaNaspu(std::int32_t Index) {
  TQLBase2D* base = GetBase();
  if (base) base->SetModified(true);
  Nasep->Vrstvy->AtClear(Index);
  if (base) {
    base->FazeChanged(GetFazeIndex());
    base->RebuildFazes(GetFazeIndex());
  }
}

// A stage holds an embankment or a cut, not both, so a new outline is refused with an error while
// a cut exists. A null Row removes the embankment with its soil and layers. The stages are not
// rebuilt here; the caller follows up with NasepChanged.
void TQLFaze2D::SetNasep(const TQLRadaBodu* Row, std::string& Text) {
  if (Row && Zarez->GetCount() > 0) ::RaiseInternalError(kUnit, 3);
  Text.clear();
  Nasep->Obrys->Clear();
  // Two points enclose nothing. The old outline is already gone by now, but the soil and the
  // layers are kept, unlike after a null Row.
  if (Row && Row->GetCount() < 3) {
    Text = OutText(8);
    return;
  }
  if (Row) {
    for (std::int32_t i = Row->GetBaseIndex(); i <= Row->GetLastIndex(); ++i) {
      const TBodRady p = Row->GetPoint(i);
      Nasep->Obrys->Add(&p);
    }
  } else {
    Nasep->Zemina = nullptr;
    Nasep->Vrstvy->Clear();
  }
  Nasep->Obrys->Kind = 1;
}

// The counterpart of SetNasep, with the same exclusion the other way round. A null Row leaves a
// cut with default settings and no points of its own, and the caller follows up with ZarezChanged.
void TQLFaze2D::SetZarez(const TQLRadaBodu* Row, std::string& Text) {
  if (Row && Nasep->Obrys->GetCount() > 0) ::RaiseInternalError(kUnit, 4);
  Text.clear();
  SetZarezDefaults(*Zarez);
  // With too few points the caller gets the message in Text, and the cut stays at its defaults.
  if (Row && Row->GetCount() < 3) {
    Text = OutText(9);
    return;
  }
  if (Row)
    for (std::int32_t i = Row->GetBaseIndex(); i <= Row->GetLastIndex(); ++i) {
      const TBodRady p = Row->GetPoint(i);
      Zarez->Add(&p);
    }
  Zarez->Kind = 1;
}

// Also used for rigid bodies, which share the soil type. Only pointers are cleared and no rebuild
// takes place, so all places that may hold the soil are visited here.
void TQLFaze2D::ZeminaDeleted(const TQLZemina* Soil) {
  for (std::int32_t i = 0; i <= Rozhrani->GetLastIndex(); ++i)
    if (Rozhrani->GetItem(i)->Zemina == Soil) Rozhrani->GetItem(i)->Zemina = nullptr;
  if (Nasep->Obrys->GetCount() > 1) {
    if (Nasep->Zemina == Soil) Nasep->Zemina = nullptr;
    TQLVrstvaNaspuList& layers = *Nasep->Vrstvy;
    for (std::int32_t i = layers.GetBaseIndex(); i <= layers.GetLastIndex(); ++i)
      if (layers.GetItem(i)->Zemina == Soil) layers.GetItem(i)->Zemina = nullptr;
  }
  // The entry is set to null and not removed, because its position ties it to an interface row.
  for (std::int32_t i = Prirazeni->GetBaseIndex(); i <= Prirazeni->GetLastIndex(); ++i)
    if (Prirazeni->GetZemina(i) == Soil) Prirazeni->PutItem(i, nullptr);
  if (TQLBase2D* base = GetBase()) base->SetModified(true);
}

// Gives the visible parts of a layer's boundary as pairs of points, start and end of each piece,
// or null when there is none. The ground is that of the previous stage, since this stage's own
// terrain already includes the embankment.
std::unique_ptr<velt::TXYPtList> TQLFaze2D::GetVrstvaNaspuLines(std::int32_t Index) const {
  const TQLBase2D* base = GetBase();
  if (!base) return nullptr;
  const auto* prev = static_cast<const TQLFaze2D*>(GetPrevFaze());
  const TQLRozhrani2DList& ground_list = prev ? *prev->Rozhrani : base->GetRozhrani();
  const TQLRadaBodu& obrys = *Nasep->Obrys;
  if (ground_list.GetCount() == 0 || obrys.GetCount() < 2) return nullptr;
  const TQLRadaBodu& ground = *ground_list.GetItem(0);
  // Layer heights are measured from the base point: a Vyska of 2 over a base at 100 gives a line
  // at 102.
  const double y = Nasep->Vrstvy->GetItem(Index)->Vyska + Nasep->ZakladniBod.Y;
  std::vector<double> xs;
  HorizontalCrossings(obrys, y, xs);
  HorizontalCrossings(ground, y, xs);
  std::sort(xs.begin(), xs.end());
  std::vector<double> unique;
  // The sorted crossings are thinned out, because a vertex on the line or a point shared by both
  // rows appears more than once and would give pieces of no length.
  for (double x : xs)
    if (unique.empty() || x - unique.back() > kEps) unique.push_back(x);
  auto lines = std::make_unique<velt::TXYPtList>();
  // Written as k + 1 < size, since size() - 1 would wrap round for an empty list.
  for (std::size_t k = 0; k + 1 < unique.size(); ++k) {
    // Neither row crosses the line between two neighbouring crossings, so the midpoint speaks for
    // the whole piece. Crossings at 2, 5 and 10 are tested at 3.5 and 7.5.
    const velt::TXYPt mid{(unique[k] + unique[k + 1]) / 2, y};
    if (ground.PointRelation(mid) == 1 && obrys.PointRelation(mid) == -1) {
      lines->Add(velt::TXYPt{unique[k], y});
      lines->Add(velt::TXYPt{unique[k + 1], y});
    }
  }
  if (lines->GetCount() == 0) return nullptr;
  return lines;
}

// ---------------------------------------------------------------------------------------------
// Stage list

VELT_DEFINE_CLASS(TQLFaze2DList, TQLFazeList)

void TQLFaze2DList::Load(TStream& Stream, std::int32_t Context) {
  TQLFazeList::Load(Stream, Context);
  // Read only to move past the number; the list has a single version so far.
  ReadVersion(Stream, kVersion);
}

void TQLFaze2DList::Store(TStream& Stream, std::int32_t Context) const {
  TQLFazeList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

// ---------------------------------------------------------------------------------------------
// Document

VELT_DEFINE_ABSTRACT_CLASS(TQLBase2D, TQLBase)

TQLBase2D::TQLBase2D(std::unique_ptr<TQLFazeList> FazeList)
    : TQLBase(FazeList ? std::move(FazeList) : std::make_unique<TQLFaze2DList>()),
      Rozhrani(std::make_unique<TQLRozhrani2DList>(XMin, XMax)) {
  (void)g_registered;
}

TQLBase2D::~TQLBase2D() { Rozhrani.reset(); }

// The document's own members are set only after all ranges have been checked, so a refused file
// leaves them as they were.
void TQLBase2D::Load(TStream& Stream, std::int32_t Context) {
  TQLBase::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  const double xmin = ReadReal(Stream);
  const double xmax = ReadReal(Stream);
  auto rozhrani = velt::ReadObjectAs<TQLRozhrani2DList>(Stream, Context);
  if (!rozhrani) throw EReadError("Chyba čtení: dokument bez rozhraní");
  rozhrani->ReadSoilRefs(Stream);
  // These values stand for what older files lack: version 0 has no vertical range and no depth,
  // and version 1 has no depth, which is then 5.
  double ymin = 0.0, ymax = 0.0, hloubka = 5.0;
  if (version >= 1) {
    ymin = ReadDouble(Stream);
    ymax = ReadDouble(Stream);
  }
  if (version >= 2) hloubka = ReadDouble(Stream);
  // The world's range and depth as their fields take them: what is drawn and computed over.
  velt::RequireInRange({{ymin, velt::kLengthLimitRange, "Minimální hodnota Z"}, {ymax, velt::kLengthLimitRange, "Maximální hodnota Z"}});
  velt::RequireInRange({{hloubka, HloubkaPodRange(GroundBelowLastInterface()), kHloubkaPodCaption}});
  RequireWorldRange(xmin, xmax);
  XMin = xmin;
  XMax = xmax;
  Rozhrani = std::move(rozhrani);
  YMin = ymin;
  YMax = ymax;
  HloubkaPod = hloubka;
}

void TQLBase2D::Store(TStream& Stream, std::int32_t Context) const {
  TQLBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteReal(Stream, XMin);
  WriteReal(Stream, XMax);
  WriteObject(Stream, Rozhrani.get(), Context);
  Rozhrani->WriteSoilRefs(Stream, GetZeminy(), GetTuhaTelesa());
  WriteDouble(Stream, YMin);
  WriteDouble(Stream, YMax);
  WriteDouble(Stream, HloubkaPod);
}

void TQLBase2D::Loaded() {
  TQLBase::Loaded();
  const std::int32_t unresolved = Rozhrani->ResolveSoilRefs(GetZeminy(), GetTuhaTelesa());
  if (unresolved > 0)
    Notice("Základní rozhraní: některé odkazy na zeminy v souboru neodpovídají seznamu zemin (počet: " +
           std::to_string(unresolved) + "); zůstaly bez přiřazené zeminy.");
  // Replaces the vertical range read from the file by one taken from the actual rows. KeepCommonY
  // compares against it and therefore follows.
  RecomputeYRange();
  KeepCommonY();
}

void TQLBase2D::Clear() {
  TQLBase::Clear();
  Rozhrani->Clear();
}

// The pointers in the base interfaces and in all stages are cleared first and the soil is freed
// last, so no row is left pointing to a freed soil.
void TQLBase2D::DeleteZemina(std::int32_t Index) {
  const TQLZemina* soil = GetZeminy().GetZemina(Index);
  for (std::int32_t i = 0; i <= Rozhrani->GetLastIndex(); ++i)
    if (Rozhrani->GetItem(i)->Zemina == soil) Rozhrani->GetItem(i)->Zemina = nullptr;
  for (std::int32_t i = GetFazeList().GetBaseIndex(); i <= GetFazeList().GetLastIndex(); ++i)
    GetFaze2D(i)->ZeminaDeleted(soil);
  TQLBase::DeleteZemina(Index);
}

// Same order as for a soil; ZeminaDeleted only compares addresses and so serves rigid bodies as
// well.
void TQLBase2D::DeleteTuheTeleso(std::int32_t Index) {
  const TQLZemina* body = GetTuhaTelesa().GetZemina(Index);
  for (std::int32_t i = 0; i <= Rozhrani->GetLastIndex(); ++i)
    if (Rozhrani->GetItem(i)->Zemina == body) Rozhrani->GetItem(i)->Zemina = nullptr;
  for (std::int32_t i = GetFazeList().GetBaseIndex(); i <= GetFazeList().GetLastIndex(); ++i)
    GetFaze2D(i)->ZeminaDeleted(body);
  TQLBase::DeleteTuheTeleso(Index);
}

std::unique_ptr<TQLProfilConnect> TQLBase2D::CreateProfilConnect() const {
  std::unique_ptr<TQLProfilConnect> connect = TQLBase::CreateProfilConnect();
  connect->Rozhrani2D = std::make_unique<TQLRozhrani2DList>(Rozhrani->XMin, Rozhrani->XMax);
  for (std::int32_t i = 0; i <= Rozhrani->GetLastIndex(); ++i) {
    const TQLRozhrani2D* from = Rozhrani->GetItem(i);
    std::unique_ptr<TVeltObject> copy = from->Clone(0);
    auto* to = static_cast<TQLRozhrani2D*>(copy.get());
    // The clone may still point to a soil of this document. That pointer is dropped, and one into
    // the transfer's own lists is set where a match exists.
    to->Zemina = nullptr;
    if (from->Zemina) {
      // A soil that is not among the ordinary soils is looked for among the rigid bodies, at the
      // same position in the transfer's list.
      const std::int32_t soil = GetZeminy().IndexOf(from->Zemina);
      if (soil >= 0)
        to->Zemina = static_cast<TQLZemina*>(connect->Zeminy->ItemOrNil(soil));
      else
        to->Zemina = static_cast<TQLZemina*>(connect->TuhaTelesa->ItemOrNil(GetTuhaTelesa().IndexOf(from->Zemina)));
    }
    connect->Rozhrani2D->Add(copy.release());
  }
  return connect;
}

namespace {

// The document's soil or rigid body at the position that Soil has in the transfer's lists.
TQLZemina* OwnSoilOf(const TQLZemina* Soil, const TQLProfilConnect& Connect, const TQLBase& Base) {
  if (!Soil) return nullptr;
  if (Connect.Zeminy) {
    const std::int32_t at = Connect.Zeminy->IndexOf(Soil);
    // A soil found in the transfer ends the search, even if this document has nothing at that
    // position; the answer is then null.
    if (at >= 0) return static_cast<TQLZemina*>(Base.GetZeminy().ItemOrNil(at));
  }
  if (Connect.TuhaTelesa) {
    const std::int32_t at = Connect.TuhaTelesa->IndexOf(Soil);
    if (at >= 0) return static_cast<TQLZemina*>(Base.GetTuhaTelesa().ItemOrNil(at));
  }
  return nullptr;
}

}  // namespace

void TQLBase2D::ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) {
  // Raised before the inherited transfer, so nothing has changed when geometry is asked for and
  // missing.
  if (Geometry && !Connect.Rozhrani2D) RaiseInternalError("QL_Base_2D", 5);
  // Comes first, because OwnSoilOf looks up positions in the lists that this call brings up to
  // date.
  TQLBase::ApplyProfilConnect(Connect, Geometry, Assignment, Soils);
  if (Geometry) {
    const TQLRozhrani2DList& source = *Connect.Rozhrani2D;
    // The world is set while the old rows are still there; they are deleted next, and the new rows
    // already fit this range.
    SetWorldRange(source.XMin, source.XMax);
    std::string msg;
    while (Rozhrani->GetCount() > 0) Rozhrani->DeleteRow(0, msg);
    std::unique_ptr<TQLRozhrani2DList> copy = source.CloneRozhrani();
    for (std::int32_t i = 0; i <= copy->GetLastIndex(); ++i) {
      TQLRozhrani2D* row = copy->GetItem(i);
      // The copied pointer belongs to the transfer, so it must be replaced before the copy becomes
      // this document's interface list.
      row->Zemina = Assignment ? OwnSoilOf(row->Zemina, Connect, *this) : nullptr;
      row->RawSoilRef = 0;
    }
    Rozhrani = std::move(copy);
    // Derives all stages from the new interfaces before the water and the assignment below are put
    // into them.
    ProfilChanged();
    TQLFazeList& stages = GetFazeList();
    if (stages.GetCount() > 0) {
      TQLVoda2D& water = GetFaze2D(stages.GetBaseIndex())->GetVoda();
      // A water table needs at least two points to be a line. Anything less switches the first
      // stage to TypVody 0.
      if (Connect.HPV && Connect.HPV->GetCount() > 1) {
        water.TypVody = 1;
        water.HPV = Connect.HPV->CloneRow();
      } else {
        water.TypVody = 0;
      }
    }
  }
  if (Assignment) {
    if (auto* stage = static_cast<TQLFaze2D*>(AktFaze)) {
      TQLRozhrani2DList& own = stage->GetRozhrani();
      const TQLRozhrani2DList& source = *Connect.Rozhrani2D;
      for (std::int32_t i = 0; i <= source.GetLastIndex() && i <= own.GetLastIndex(); ++i) {
        const TQLZemina* soil = source.GetItem(i)->Zemina;
        // A row without soil in the transfer leaves the stage's own soil as it is.
        if (soil) own.GetItem(i)->Zemina = OwnSoilOf(soil, Connect, *this);
      }
      // Stores the soils just set on the derived rows and rebuilds from this stage. Without it the
      // next rebuild would lose them.
      stage->PrirazeniChanged();
    }
  }
}

void TQLBase2D::ProfilChanged() {
  SetModified(true);
  UpdateFazes();
  RebuildFazes(GetFazeList().GetBaseIndex());
}

std::int32_t TQLBase2D::PointsOutsideWorld(double AXMin, double AXMax) const {
  std::int32_t outside = 0;
  for (std::int32_t r = Rozhrani->GetBaseIndex(); r <= Rozhrani->GetLastIndex(); ++r) {
    const TQLRozhrani2D& row = *Rozhrani->GetItem(r);
    for (std::int32_t i = row.GetBaseIndex(); i <= row.GetLastIndex(); ++i)
      outside += BeyondWorld(row.GetPoint(i).X, AXMin, AXMax);
  }
  return outside;
}

// With AXMax = 10, a point at 10.0000005 still counts as inside and one at 10.001 does not.
bool TQLBase2D::BeyondWorld(double X, double AXMin, double AXMax) { return X < AXMin - kEps || X > AXMax + kEps; }

// Rows, anchors and surcharges outside the new range are removed, surcharges that reach over an
// edge are trimmed, and each removal is reported. Stages are handled upwards, as each is derived
// from the one before it.
bool TQLBase2D::SetWorldRange(double AXMin, double AXMax) {
  UpdateFazes();
  const std::int32_t before = Rozhrani->GetCount();
  Rozhrani->SetRange(AXMin, AXMax);
  if (Rozhrani->GetCount() < before)
    Notice("Rozhraní ležící mimo nový rozsah souřadnic x " + RangeText(AXMin, AXMax) +
           " byla odstraněna: " + std::to_string(before - Rozhrani->GetCount()) + ".");
  // Must be set before the stages are rebuilt, because RebuildRozhrani reads the range from the
  // document.
  XMin = AXMin;
  XMax = AXMax;
  TQLFazeList& stages = GetFazeList();
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
    TQLFaze2D* stage = GetFaze2D(s);
    stage->RebuildRozhrani();
    const std::string prefix = StagePrefix(s);
    TQLKotvaList& kotvy = stage->GetKotvy();
    // Runs backwards, so a deletion does not shift the anchors still to be tested.
    for (std::int32_t i = kotvy.GetLastIndex(); i >= kotvy.GetBaseIndex(); --i) {
      const TQLKotva* k = kotvy.GetKotva(i);
      // An anchor stays only when both its head and Konec2 lie within the range; it is never
      // shortened.
      if (!Outside(k->Pocatek.X, XMin, XMax) && !Outside(k->Konec2.X, XMin, XMax)) continue;
      Notice(prefix + "Kotva č. " + std::to_string(i) + " leží mimo nový rozsah souřadnic x " +
             RangeText(XMin, XMax) + " a byla odstraněna.");
      // Along its chain: its copies lie outside as well, and no link is left to a freed item.
      stage->DeleteKotva(i);
    }
    TQLPritizeniList& pritizeni = stage->GetPritizeni();
    for (std::int32_t i = pritizeni.GetLastIndex(); i >= pritizeni.GetBaseIndex(); --i) {
      TQLPritizeni* p = pritizeni.GetPritizeni(i);
      // A surcharge over the whole terrain has no position to leave the range.
      if (p->Typ == TQLPritizeni::kCeloplosne) continue;
      // Both ends are kept as they were, because Delka and PoradniceX are changed below and the
      // second trim still needs the original values.
      const double x0 = p->PoradniceX, x1 = x0 + p->Delka;
      // Takes surcharges that lie outside or reach in by less than 0.001 from the left. In a world
      // from 0 to 10, one from 12 to 15 goes, and so does one from -2 to 0.0005.
      if (x1 - 0.001 < XMin || XMax < x0 + kEps) {
        Notice(prefix + "Přitížení č. " + std::to_string(i) + " leží mimo nový rozsah souřadnic x " +
               RangeText(XMin, XMax) + " a bylo odstraněno.");
        stage->DeletePritizeni(i);
        continue;
      }
      // In a world from 0 to 10, a surcharge from 8 to 13 is cut to a length of 2.
      if (XMax < x1) p->Delka = XMax - x0;
      // From -3 to 2 it becomes 0 to 2. One that reaches over both edges, from -3 to 15, gets
      // min(15, 10) - 0 = 10 and fills the world.
      if (x0 < XMin) {
        // The end stays where it was: the part outside the range is cut off.
        p->Delka = std::min(x1, XMax) - XMin;
        p->PoradniceX = XMin;
      }
    }
  }
  SetModified(true);
  // Derives the stages once more, now without the anchors and surcharges removed above.
  ProfilChanged();
  return true;
}

// Goes upwards, because each stage clones the rows of the one before it. A From below the first
// index starts at the first stage.
void TQLBase2D::RebuildFazes(std::int32_t From) {
  TQLFazeList& stages = GetFazeList();
  for (std::int32_t i = std::max(From, stages.GetBaseIndex()); i <= stages.GetLastIndex(); ++i)
    GetFaze2D(i)->RebuildRozhrani();
  RecomputeYRange();
}

void TQLBase2D::RecomputeYRange() {
  // The limits start the wrong way round, so the first row with a point sets both. If they are
  // still reversed at the end, no row had a point.
  YMin = 1.7e308;
  YMax = -1.7e308;
  auto take = [this](const TQLRozhrani2DList& List) {
    for (std::int32_t i = 0; i <= List.GetLastIndex(); ++i) {
      const TQLRozhrani2D* row = List.GetItem(i);
      if (row->GetCount() == 0) continue;
      const TXYRect r = row->GetExtent();
      // The range reaches HloubkaPod below the lowest row: with a lowest point at -8 and a depth
      // of 5, YMin becomes -13.
      YMin = std::min(YMin, r.Y1 - HloubkaPod);
      YMax = std::max(YMax, r.Y2);
    }
  };
  take(*Rozhrani);
  for (std::int32_t s = GetFazeList().GetBaseIndex(); s <= GetFazeList().GetLastIndex(); ++s)
    take(GetFaze2D(s)->GetRozhrani());
  // A job without a point yet: the depth below level 0, so that its world can still be drawn.
  if (YMin > YMax) {
    YMin = -HloubkaPod;
    YMax = 0.0;
  }
}

void TQLBase2D::KeepCommonY() {
  // The reference level of the drawing settings stays within the drawn model.
  TNastaveniCommon* settings = velt::CommonSettings();
  if (!settings) return;
  double& y = settings->SrovRovina;
  // An outside level moves to the middle: with a range from -13 to 7, a level of 20 becomes -3.
  // One within the range stays untouched.
  if (y < YMin || y > YMax) y = (YMin + YMax) / 2;
}

// The text is stored even when OnNotice is set, so a caller can also collect the notices later
// through TakeNotices.
void TQLBase2D::Notice(const std::string& Text) {
  Notices.push_back(Text);
  if (OnNotice) OnNotice(Text);
}

std::vector<std::string> TQLBase2D::TakeNotices() {
  std::vector<std::string> taken;
  // The swap empties the store, so each notice is handed out once.
  taken.swap(Notices);
  return taken;
}

// The unit's report texts in the Czech report language, text n at index n - 1 (an empty text is
// a number the unit does not use); the report-text library of every program module is built
// from them.
const std::vector<std::string>& Base2DCzechTexts() {
  // OutText reaches these entries by position, so an entry added or removed in the middle would
  // shift the numbers of all that follow. The empty entry holds the place of number 3.
  static const std::vector<std::string> texts = {
      "Zadaná přiřazení",
      "Změněná přiřazení zemin do rozhraní (od nejspodnější vrstvy nahoru):",
      "",
      "Vrstva",
      "číslo ",
      " Přiřazená zemina",
      "Nezadána",
      "Minimální počet bodů náspu jsou tři.",
      "Minimální počet bodů zářezu jsou tři."};
  return texts;
}

namespace velt {

// Mirroring turns a row that ran from left to right into one running from right to left, so its
// points are put in reverse order. Points at 1, 4 and 10 become -1, -4 and -10 and are stored as
// -10, -4 and -1.
void MirrorRow(const TQLRadaBodu& From, TQLRadaBodu& To) {
  From.CopyMirrored(To);
  const std::int32_t first = To.GetBaseIndex(), last = To.GetLastIndex();
  // Rows with fewer than two points, or with points that already run from left to right, need no
  // turning.
  if (last <= first || To.GetPoint(first).X <= To.GetPoint(last).X) return;
  std::vector<TBodRady> points;
  for (std::int32_t i = last; i >= first; --i) points.push_back(To.GetPoint(i));
  // Kept across Clear and put back afterwards, so the row does not depend on what Clear does to
  // them.
  const std::int32_t kind = To.Kind;
  const std::uint8_t flags = To.Flags;
  To.Clear();
  for (const TBodRady& p : points) To.Add(&p);
  To.Kind = kind;
  To.Flags = flags;
}

void MirrorAnchorsAndSurcharges(TQLFaze& Stage) {
  TQLKotvaList& anchors = Stage.GetKotvy();
  for (std::int32_t i = anchors.GetLastIndex(); i >= anchors.GetBaseIndex(); --i) {
    TQLKotva* k = anchors.GetKotva(i);
    k->Pocatek.X = -k->Pocatek.X;
    k->Konec2.X = -k->Konec2.X;
    // Both points are mirrored first, because the slope is worked out from them.
    k->SetSlopeFromPoints();
  }
  TQLPritizeniList& loads = Stage.GetPritizeni();
  for (std::int32_t i = loads.GetLastIndex(); i >= loads.GetBaseIndex(); --i) {
    TQLPritizeni* q = loads.GetPritizeni(i);
    // The position is the left end, so the mirrored right end takes its place: a surcharge from 2
    // to 5 becomes one from -5 to -2, with its length unchanged.
    q->PoradniceX = -(q->PoradniceX + q->Delka);
    // A slope of 30 degrees becomes 330.
    q->Sklon = 360 - q->Sklon;
    // A trapezoidal load has separate values at its two ends, and these change sides with it.
    if (q->Typ == TQLPritizeni::kLichobeznikove) std::swap(q->Velikost, q->VelikostVpravo);
  }
}

// Pairs the items by position, so After must hold its copies in the same order as Before. Both
// directions are set, since a deletion along the chain has to reach the copies and a copy must
// know its original.
void LinkStageCopies(TQLFaze& Before, TQLFaze& After) {
  TQLKotvaList& anchors = After.GetKotvy();
  for (std::int32_t i = anchors.GetBaseIndex(); i <= anchors.GetLastIndex(); ++i) {
    // Items of After beyond the end of Before have no original and stay unlinked.
    if (!Before.GetKotvy().ValidIndex(i)) break;
    TQLKotva* before = Before.GetKotvy().GetKotva(i);
    before->Next = anchors.GetKotva(i);
    anchors.GetKotva(i)->Prev = before;
  }
  TQLPritizeniList& loads = After.GetPritizeni();
  for (std::int32_t i = loads.GetBaseIndex(); i <= loads.GetLastIndex(); ++i) {
    if (!Before.GetPritizeni().ValidIndex(i)) break;
    TQLPritizeni* before = Before.GetPritizeni().GetPritizeni(i);
    before->Next = loads.GetPritizeni(i);
    loads.GetPritizeni(i)->Prev = before;
  }
}

// The document must already have a stage, since the copy is linked to the last one. No rebuild is
// asked for here; that is left to the caller.
TQLFaze2D* AppendStageCopy(TQLBase2D& Document, std::unique_ptr<TQLFaze2D> Copy) {
  TQLFazeList& stages = Document.GetFazeList();
  // Fetched before the copy is added, after which the last stage would be the copy itself.
  TQLFaze& last = *stages.GetFaze(stages.GetLastIndex());
  std::string text;
  // The rows of the previous stage already include its cut or embankment, so keeping them in the
  // copy would apply them twice. Passing null never meets the rule that excludes one beside the
  // other.
  Copy->SetNasep(nullptr, text);
  Copy->SetZarez(nullptr, text);
  TQLFaze2D* added = Copy.get();
  // The list takes the stage over, and added remains as a plain pointer to it.
  stages.Add(Copy.release());
  Document.SetModified(true);
  LinkStageCopies(last, *added);
  return added;
}

// Cuts only the links towards the following stage. The Prev pointers of Before stay, so its items
// remain tied to the stages before it.
void UnlinkStageCopies(TQLFaze& Before) {
  TQLKotvaList& anchors = Before.GetKotvy();
  for (std::int32_t i = anchors.GetBaseIndex(); i <= anchors.GetLastIndex(); ++i) {
    TQLKotva* k = anchors.GetKotva(i);
    if (k->Next) k->Next->Prev = nullptr;
    k->Next = nullptr;
  }
  TQLPritizeniList& loads = Before.GetPritizeni();
  for (std::int32_t i = loads.GetBaseIndex(); i <= loads.GetLastIndex(); ++i) {
    TQLPritizeni* p = loads.GetPritizeni(i);
    if (p->Next) p->Next->Prev = nullptr;
    p->Next = nullptr;
  }
}

bool DeleteLastStage(TQLBase2D& Document) {
  TQLFazeList& stages = Document.GetFazeList();
  // The first stage is never deleted, because all others are derived from it.
  if (stages.GetCount() < 2) return false;
  TQLFaze* before = stages.GetFaze(stages.GetLastIndex() - 1);
  // Must come before the stage is freed, as the Next pointers of the stage before would otherwise
  // lead to freed anchors and surcharges.
  UnlinkStageCopies(*before);
  // The active stage is moved back while the comparison still has a live stage to compare with, so
  // AktFaze does not point to a freed one.
  if (Document.AktFaze == stages.GetFaze(stages.GetLastIndex())) Document.AktFaze = before;
  stages.AtClear(stages.GetLastIndex());
  return true;
}

}  // namespace velt
