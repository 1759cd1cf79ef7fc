/*
 * Holds a reinforced-slope document as a list of stages, checks and analyses a stage's cases, and
 * offers document and stages to the report as trees of nodes. A layer entered in one stage has a
 * copy in the stages after it, and Next and Prev tie these together, so edits run along that chain
 * and then through FazeChanged, which discards results from the edited stage on. An analysis
 * passes from CheckCase to a clone of the stage, mirrored if needed, and then to the solver, whose
 * outcome goes to the case in the document. Layers point at materials owned by the document;
 * streams carry only indices, so Load must be followed by Loaded before a stage is used.
 */
#include "Veriza_Base.h"

#include "ComUtils.h"
#include "JobTitle.h"
#include "OutputStyles.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Zeminy.h"
#include "Raptel_Import.h"
#include "Stab_DataVypocet.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using velt::com::HRESULT;

std::int32_t VerizaBaseTextBase = 0;

namespace {

constexpr char kUnit[] = "Veriza_Base";
constexpr char kError[] = "Chyba zadání : \r";

// Runs during static initialisation, so the text unit and the three classes are registered without
// a call from elsewhere. The text unit receives the address of VerizaBaseTextBase, not its value,
// and OutText reads the variable anew at each call.
const bool registered = [] {
  velt::RegisterOutTextUnit(kVerizaBaseTextUnit, &VerizaBaseTextBase);
  RegisterPersistentClasses({TVerizaFaze::StaticClass(), TVerizaFazeList::StaticClass(), TVerizaBase::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(VerizaBaseTextBase + N); }

// The result is cut to 511 characters, because the buffer also holds the terminating zero.
std::string FormatNumber(const std::string& Text, std::int32_t Number) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, Text.c_str(), Number);
  return buffer;
}

// The terrain is the interface at the list's base index. The pointer is borrowed from the stage,
// and null means that the stage has no interface, which callers must test before use.
const TQLRadaBodu* Terrain(const TQLFaze2D& Stage) {
  const TQLRozhrani2DList& list = Stage.GetRozhrani();
  return list.GetCount() > 0 ? list.GetItem(list.GetBaseIndex()) : nullptr;
}

}  // namespace

// ---- Stage ----------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVerizaFaze, TQLFaze2D)

TVerizaFaze::TVerizaFaze(TQLBase2D* ABase)
    : TQLFaze2D(ABase),
      Vypocty(std::make_unique<TVerizaDataVypocetList>()),
      Verizay(std::make_unique<TQLVerizayList>(dynamic_cast<TVerizaBase*>(ABase))) {
  (void)registered;
  Tisknout = true;
}

TVerizaFaze::~TVerizaFaze() {
  Verizay.reset();
  Vypocty.reset();
}

// Gives null when the stage has no document or one of another class, so callers test it before
// reaching for materials.
TVerizaBase* TVerizaFaze::GetVerizaBase() const { return dynamic_cast<TVerizaBase*>(TQLFaze::GetBase()); }

// The stage's own fields are read into locals and moved in only at the end, so an exception there
// leaves Tisknout, Vypocty, Verizay and RawMaterials as they were. The base class part has already
// been replaced by then.
void TVerizaFaze::Load(TStream& Stream, std::int32_t Context) {
  TQLFaze2D::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  const bool tisknout = ReadBoolean(Stream);
  auto vypocty = velt::ReadObjectAs<TVerizaDataVypocetList>(Stream, Context);
  auto verizay = velt::ReadObjectAs<TQLVerizayList>(Stream, Context);
  if (!vypocty || !verizay) throw EReadError("Chyba čtení: fáze vyztuženého svahu bez případů nebo výztuží");
  // The indices carry no count of their own: there is one integer for each layer just read, in
  // list order, with -1 for a layer without material. They can't be resolved yet, because
  // TVerizaBase::Load reads the material list after its base class part; Loaded does it.
  std::vector<std::int32_t> materials;
  for (std::int32_t i = 0; i < verizay->GetCount(); ++i) {
    const std::int32_t index = ReadInteger(Stream);
    if (index < -1) throw EReadError("Chyba čtení: index materiálu výztuže mimo rozsah");
    materials.push_back(index);
  }
  Tisknout = tisknout;
  Vypocty = std::move(vypocty);
  Verizay = std::move(verizay);
  RawMaterials = std::move(materials);
}

// The order of the writes is the order of the reads in Load; a new field has to be added to both,
// together with a way to tell the versions apart.
void TVerizaFaze::Store(TStream& Stream, std::int32_t Context) const {
  TQLFaze2D::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, Vypocty.get(), Context);
  WriteObject(Stream, Verizay.get(), Context);
  const TVerizaBase* base = GetVerizaBase();
  for (std::int32_t i = Verizay->GetBaseIndex(); i <= Verizay->GetLastIndex(); ++i) {
    const TVerizaMaterial* material = Verizay->GetVerizaa(i)->Material;
    // A stage without a document writes -1 even for a layer that has a material, since there is no
    // list in which to find its index.
    WriteInteger(Stream, material && base ? base->GetMaterialy().IndexOf(material) : -1);
  }
}

void TVerizaFaze::Loaded() {
  TQLFaze2D::Loaded();
  TVerizaBase* base = GetVerizaBase();
  Verizay->Base = base;
  // Also makes a second call harmless: the indices are cleared once resolved, so materials
  // assigned since then are not overwritten.
  if (RawMaterials.empty()) return;
  if (static_cast<std::int32_t>(RawMaterials.size()) != Verizay->GetCount())
    throw EReadError("Chyba čtení: výztuže a jejich materiály si neodpovídají");
  // k counts from zero to match RawMaterials, while the list is addressed from its base index.
  // Indices and layers are paired by position alone, so nothing may reorder the layers before this
  // loop ends; that is why Resort comes after it.
  for (std::int32_t k = 0; k < Verizay->GetCount(); ++k) {
    const std::int32_t index = RawMaterials[static_cast<std::size_t>(k)];
    TVerizaMaterial* material = nullptr;
    if (index != -1) {
      if (!base || !base->GetMaterialy().ValidIndex(index))
        throw EReadError("Chyba čtení: index materiálu výztuže mimo rozsah");
      material = base->GetMaterialy().GetItem(index);
    }
    Verizay->GetVerizaa(Verizay->GetBaseIndex() + k)->Material = material;
  }
  RawMaterials.clear();
  Verizay->Resort();
}

// Copies by writing the stage to memory and reading it back, so the copy has whatever Store and
// Load cover. SetBase must come before Loaded, which looks up the material indices in the
// document; without a document an index other than -1 raises EReadError. The copy shares the
// document's materials, and its layers are not linked to the originals.
std::unique_ptr<TVeltObject> TVerizaFaze::Clone(std::int32_t Context) const {
  TMemoryStream stream;
  WriteObject(stream, this, Context);
  stream.SetPosition(0);
  auto copy = velt::ReadObjectAs<TVerizaFaze>(stream, Context);
  if (!copy) throw EReadError("Chyba čtení: kopie fáze neobsahuje fázi");
  copy->SetBase(TQLFaze::GetBase());
  copy->Loaded();
  return copy;
}

// The downcast holds because Clone builds a TVerizaFaze; release hands the ownership over to the
// new pointer.
std::unique_ptr<TVerizaFaze> TVerizaFaze::CloneFaze() const {
  return std::unique_ptr<TVerizaFaze>(static_cast<TVerizaFaze*>(Clone(0).release()));
}

TQLZemina* TVerizaFaze::SoilAt(const velt::TXYPt& P) const { return GetRozhrani().SoilAt(P); }

// Text stays empty when the data is usable, and the first problem found ends the check. Layers are
// numbered from one for the user: with a base index of 0, the layer at i = 2 is reported as number
// 3.
void TVerizaFaze::CheckData(std::string& Text) {
  TQLFaze2D::CheckData(Text);
  if (!Text.empty()) return;
  for (std::int32_t i = Verizay->GetBaseIndex(); i <= Verizay->GetLastIndex(); ++i) {
    if (!Verizay->GetVerizaa(i)->Material) {
      Text = FormatNumber("Výztuha číslo %d nemá přiřazen materiál", i - Verizay->GetBaseIndex() + 1) +
             "\rOpravte zadání!";
      return;
    }
  }
  const TQLBase2D* base = GetBase();
  const TQLRadaBodu* water = GetVoda().HPV.get();
  // A water table needs at least two points to be compared. It is checked against the document's
  // interface, not the stage's own, and either of the two side codes counts as water above the
  // terrain; the point number n is not reported.
  if (base && water && water->GetCount() > 1 && base->GetRozhrani().GetCount() > 0) {
    std::int32_t n = 0;
    const std::int32_t side = water->FindPointOnSide(*base->GetRozhrani().GetItem(0), true, n);
    if (side == 1 || side == 2) Text = "Hladina podzemní vody je zadána nad terénem!\rOpravte zadání!";
  }
}

// Returns an empty text when the case can be analysed, otherwise the message for the user. Mirror
// has a meaning only with an empty text. An invalid Number is a caller's mistake, not an input
// error, so it goes to RaiseInternalError instead of giving a message.
std::string TVerizaFaze::CheckCase(std::int32_t Number, bool& Mirror) {
  Mirror = false;
  std::string text;
  CheckData(text);
  if (!text.empty()) return text;
  if (!Vypocty->ValidIndex(Number)) RaiseInternalError(kUnit, 2);
  const TVerizaDataVypocet& c = *Vypocty->GetCase(Number);
  const TQLRadaBodu* terrain = Terrain(*this);
  if (!terrain || terrain->GetCount() < 2) return std::string(kError) + "Není zadána smyková plocha.";
  if (c.TypSmPlochy == 1) {
    const TQLRadaBodu& polygon = c.GetPolygon();
    if (polygon.GetCount() <= 1) return std::string(kError) + "Není zadána smyková plocha.";
    std::int32_t n = 0;
    // The code tells which line the offending point n belongs to: 1 means a terrain point below
    // the slip surface, 2 a slip-surface point above the terrain. The message needs both the code
    // and n.
    const std::int32_t side = terrain->FindPointOnSide(polygon, false, n);
    if (side == 1) return kError + std::to_string(n) + ". bod terénu leží pod smykovou plochou.";
    if (side == 2) return kError + std::to_string(n) + ". bod smykové plochy leží nad terénem.";
  } else if (c.Kruh.R < 0.001) {
    return std::string(kError) + "Není zadána smyková plocha.";
  }
  // The slope's direction comes from the terrain heights at the model's limits, or at the
  // terrain's own ends when there is no document. Heights of 10 on the left and 4 on the right
  // give Mirror = true, as the solver expects a slope rising to the right; 5.000 and 5.005 differ
  // by less than 0.01 and are refused.
  const TQLBase2D* base = GetBase();
  const double xMin = base ? base->XMin : terrain->FirstX(), xMax = base ? base->XMax : terrain->LastX();
  double zL = 0, zR = 0;
  if (!terrain->TryYAt(xMin, zL) || !terrain->TryYAt(xMax, zR) || std::fabs(zL - zR) < 0.01)
    return std::string(kError) + "Levý krajní bod svahu má stejnou výšku jako pravý krajní bod.\r" +
           "Nelze určit orientaci smykové plochy.";
  Mirror = !(zL < zR);
  return {};
}

// Clears what an analysis produced (state, both factors, both result sets) and keeps the entered
// surface. The document is marked modified even when Number is invalid and nothing is cleared.
void TVerizaFaze::ResetCaseResults(std::int32_t Number) {
  if (TQLBase* base = TQLFaze::GetBase()) base->SetModified(true);
  if (!Vypocty->ValidIndex(Number)) return;
  TVerizaDataVypocet& c = *Vypocty->GetCase(Number);
  c.Stav = veriza_state::kNotComputed;
  c.StupenKruh = c.StupenPolygon = UnsetDouble();
  c.GetVysledky1().Clear();
  c.GetVysledky2().Clear();
}

void TVerizaFaze::ResetAllCases() {
  for (std::int32_t i = Vypocty->GetBaseIndex(); i <= Vypocty->GetLastIndex(); ++i) ResetCaseResults(i);
}

// The water is part of the solver's input, so results computed with the old water no longer apply
// to any case of the stage.
void TVerizaFaze::UpdateVoda() { ResetAllCases(); }

// The base class must rebuild the interfaces first, because the slip surfaces are then fitted to
// the terrain that results. Without a terrain the surfaces stay as they are.
void TVerizaFaze::RebuildRozhrani() {
  TQLFaze2D::RebuildRozhrani();
  const TQLRadaBodu* terrain = Terrain(*this);
  if (!terrain || terrain->GetCount() == 0 || !Vypocty) return;
  for (std::int32_t i = Vypocty->GetBaseIndex(); i <= Vypocty->GetLastIndex(); ++i) {
    TVerizaDataVypocet& c = *Vypocty->GetCase(i);
    velt::stab::FitSlipSurfaceToTerrain(*terrain, c.GetPolygon(), c.Kruh);
  }
}

// The return value tells the type behind First: 1 for a circle, 2 for a polygon. First points into
// the current case and is valid only while that case exists. Any radius above zero is given here,
// so a circle of radius 0.0005 is returned although CheckCase refuses it for analysis. With no
// usable surface the base class decides.
std::int32_t TVerizaFaze::GetSlipSurface(const void*& First, const void*& Second) const {
  Second = nullptr;
  const std::int32_t current = Vypocty->AktualniVypocet;
  if (Vypocty->ValidIndex(current)) {
    const TVerizaDataVypocet& c = *Vypocty->GetCase(current);
    if (c.TypSmPlochy == 0 && c.Kruh.R > 0) {
      First = &c.Kruh;
      return 1;
    }
    if (c.TypSmPlochy == 1 && c.GetPolygon().GetCount() > 0) {
      First = &c.GetPolygon();
      return 2;
    }
  }
  return TQLFaze2D::GetSlipSurface(First, Second);
}

// Takes ownership of Item. On return Index is the layer's place in this stage, or -1 when snapping
// removed the layer.
void TVerizaFaze::AddVerizaa(TQLVerizaa* Item, std::int32_t& Index) {
  std::unique_ptr<TQLVerizaa> owned(Item);
  Item->Next = Item->Prev = nullptr;
  Index = Verizay->Add(owned.release());
  // Snapping comes before the copies are made, so these start from the snapped position. It may
  // reorder the list or delete the layer, hence the new lookup: an index below the base index
  // means that the layer is gone, and there is nothing to copy.
  if (Item->SnapToTerrain) {
    SnapVerizaa(Index);
    Index = Verizay->IndexOf(Item);
    if (Index < Verizay->GetBaseIndex()) {
      Index = -1;
      return;
    }
  }
  // Builds the chain stage by stage, each copy cloned from the one before it. A layer added in the
  // first of three stages ends up linked first to second to third, with Prev pointing back. The
  // links are set before release passes the copy to its stage's list.
  TQLVerizaa* before = Item;
  for (TQLFaze* stage = GetNextFaze(); stage; stage = stage->GetNextFaze()) {
    auto* later = dynamic_cast<TVerizaFaze*>(stage);
    if (!later) break;
    std::unique_ptr<TQLVerizaa> copy = before->CloneVerizaa();
    copy->Prev = before;
    before->Next = copy.get();
    before = copy.get();
    later->Verizay->Add(copy.release());
  }
  if (TQLBase* base = TQLFaze::GetBase()) {
    base->FazeChanged(GetFazeIndex());
    base->SetModified(true);
  }
}

// Carries the layer's geometry, Rezerva1 and material to its copies in later stages; copies in
// earlier stages are not touched. The lists are sorted again afterwards, so Index may then stand
// for another layer.
void TVerizaFaze::VerizaaChanged(std::int32_t Index) {
  const TQLVerizaa& item = *Verizay->GetVerizaa(Index);
  for (TQLVerizaa* copy = item.Next; copy; copy = copy->Next) {
    copy->Start = item.Start;
    copy->End = item.End;
    copy->Rezerva1 = item.Rezerva1;
    copy->Material = item.Material;
  }
  for (TQLFaze* stage = this; stage; stage = stage->GetNextFaze())
    if (auto* s = dynamic_cast<TVerizaFaze*>(stage)) s->Verizay->Resort();
  if (TQLBase* base = TQLFaze::GetBase()) {
    base->FazeChanged(GetFazeIndex());
    base->SetModified(true);
  }
}

// Removes the layer here and its copies in the later stages, while an earlier stage keeps its own.
// The predecessor's Next is cut first, or it would point at a deleted layer.
void TVerizaFaze::DeleteVerizaa(std::int32_t Index) {
  TQLVerizaa* item = Verizay->GetVerizaa(Index);
  if (item->Prev) item->Prev->Next = nullptr;
  TQLFaze* stage = this;
  while (item && stage) {
    // Next has to be read before AtClear removes the layer. Layer and stage advance together, as a
    // copy lies one stage after the layer it was cloned from.
    TQLVerizaa* next = item->Next;
    auto* s = dynamic_cast<TVerizaFaze*>(stage);
    if (!s) break;
    const std::int32_t at = s->Verizay->IndexOf(item);
    if (at >= s->Verizay->GetBaseIndex()) s->Verizay->AtClear(at);
    item = next;
    stage = stage->GetNextFaze();
  }
  if (TQLBase* base = TQLFaze::GetBase()) {
    base->FazeChanged(GetFazeIndex());
    base->SetModified(true);
  }
}

void TVerizaFaze::SnapVerizaa(std::int32_t Index) {
  TQLVerizaa& item = *Verizay->GetVerizaa(Index);
  // A copy is not snapped by itself: it follows the layer it was made from, which passes its new
  // position on through VerizaaChanged.
  if (item.Prev) return;
  const TQLRadaBodu* terrain = Terrain(*this);
  velt::TXYPt p{0, 0};
  // The layer's start moves to the point where its line meets the terrain. A layer that doesn't
  // meet it, or a terrain of fewer than two points, leads to deletion, copies included.
  if (terrain && terrain->GetCount() > 1 && terrain->IntersectLine(item.Start, item.End, p)) {
    item.Start = p;
    VerizaaChanged(Index);
  } else {
    DeleteVerizaa(Index);
  }
}

void TVerizaFaze::SnapAllVerizay() {
  // Runs from last to first because SnapVerizaa can delete the layer; only places already visited
  // then move up.
  for (std::int32_t i = Verizay->GetLastIndex(); i >= Verizay->GetBaseIndex(); --i)
    if (Verizay->ValidIndex(i)) SnapVerizaa(i);
}

std::int32_t TVerizaFaze::SurchargeCount(std::int32_t Kind) const {
  const TQLPritizeniList& loads = GetPritizeni();
  std::int32_t n = 0;
  for (std::int32_t i = loads.GetBaseIndex(); i <= loads.GetLastIndex(); ++i)
    if (loads.GetPritizeni(i)->Typ == Kind) ++n;
  return n;
}

// Gives 0 for a stage without interfaces.
std::int32_t TVerizaFaze::MaxInterfacePoints() const {
  const TQLRozhrani2DList& list = GetRozhrani();
  std::int32_t m = 0;
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) m = std::max(m, list.GetItem(i)->GetCount());
  return m;
}

void TVerizaFaze::WriteCaseResult(std::int32_t Number, velt::report::IVeltVystup* Doc) const {
  if (Doc && Vypocty->ValidIndex(Number)) Vypocty->GetCase(Number)->WriteResultText(Doc);
}

// Expects Copy to be a clone of this stage, so that equal indices mean equal rows; rows beyond the
// shorter list are left alone. Interfaces and water are written from this stage's rows, but the
// layers are negated in place, so a second call on the same Copy would turn them back.
void TVerizaFaze::MirrorInto(TVerizaFaze& Copy) const {
  const TQLRozhrani2DList& from = GetRozhrani();
  TQLRozhrani2DList& to = Copy.GetRozhrani();
  for (std::int32_t k = from.GetBaseIndex(); k <= from.GetLastIndex() && to.ValidIndex(k); ++k) {
    velt::MirrorRow(*from.GetItem(k), *to.GetItem(k));
    // The soil of the interface is set beside the mirrored points; for the isolines below, the
    // value and flags are handled in the same way.
    to.GetItem(k)->Zemina = from.GetItem(k)->Zemina;
  }
  const TQLVoda2D& water = GetVoda();
  TQLVoda2D& copyWater = Copy.GetVoda();
  auto mirrorIsolines = [](const TQLRozhraniRuNapetiList& From, TQLRozhraniRuNapetiList& To) {
    for (std::int32_t k = From.GetBaseIndex(); k <= From.GetLastIndex() && To.ValidIndex(k); ++k) {
      velt::MirrorRow(*From.GetItem(k), *To.GetItem(k));
      To.GetItem(k)->Hodnota = From.GetItem(k)->Hodnota;
      To.GetItem(k)->Flags = From.GetItem(k)->Flags;
    }
  };
  mirrorIsolines(*water.RuIzolinie, *copyWater.RuIzolinie);
  mirrorIsolines(*water.PorovaIzolinie, *copyWater.PorovaIzolinie);
  velt::MirrorRow(*water.HPV, *copyWater.HPV);
  velt::MirrorAnchorsAndSurcharges(Copy);
  TQLVerizayList& layers = Copy.GetVerizay();
  for (std::int32_t i = layers.GetBaseIndex(); i <= layers.GetLastIndex(); ++i) {
    TQLVerizaa& v = *layers.GetVerizaa(i);
    // A layer from X = 2 to X = 8 becomes one from -2 to -8: the start stays the start, and the
    // ends are not exchanged.
    v.Start.X = -v.Start.X;
    v.End.X = -v.End.X;
  }
}

// Solves a clone so that mirroring and sorting never reach the entered data. If the check fails,
// the old results are cleared and the message is dropped; a caller that wants to show it calls
// CheckCase itself.
void TVerizaFaze::AnalyseCase(std::int32_t Number) {
  if (TQLBase* base = TQLFaze::GetBase()) base->SetModified(true);
  bool mirror = false;
  if (!CheckCase(Number, mirror).empty()) {
    ResetCaseResults(Number);
    return;
  }
  // The rigid bodies' strength and weights for the solver are derived while the soil table is
  // built; the document's rigid bodies stay as the user entered them.
  std::unique_ptr<TVerizaFaze> working = CloneFaze();
  if (mirror) MirrorInto(*working);
  TQLVoda2D& water = working->GetVoda();
  // Sorting follows the mirroring, which rewrites the isolines' points.
  water.RuIzolinie->Sort(&TQLRadaBoduList::CompareRows);
  water.PorovaIzolinie->Sort(&TQLRadaBoduList::CompareRows);

  const TQLBase2D* base = GetBase();
  if (!base) RaiseInternalError(kUnit, 11);
  // WorkCase belongs to the clone and Case to the document's stage, both under the same number.
  // Mirroring exchanges the limits as well as their signs, which keeps XMin below XMax: 0 to 30
  // becomes -30 to 0.
  velt::veriza::TAnalysis analysis{*working,
                                   *working->GetVypocty().GetCase(Number),
                                   *Vypocty->GetCase(Number),
                                   GetVerizaBase(),
                                   mirror,
                                   mirror ? -base->XMax : base->XMin,
                                   mirror ? -base->XMin : base->XMax};
  // CheckCase treats a type other than 1 as a circle, so an unknown type with a usable radius gets
  // this far and ends in the internal error.
  switch (analysis.Case.TypSmPlochy) {
    case 0: velt::veriza::SearchCircle(analysis); break;
    case 1: velt::veriza::SearchPolygon(analysis); break;
    default: RaiseInternalError(kUnit, 10);
  }
}

HRESULT TVerizaFaze::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TQLFaze2D::QueryInterface(iid, object);
}

HRESULT TVerizaFaze::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(3) + std::to_string(GetFazeIndex()); });
}

HRESULT TVerizaFaze::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    const TQLBase* base = TQLFaze::GetBase();
    const std::int32_t position = GetFazeIndex();
    // The first stage gets no heading, since the document lists that stage's water, loads, layers
    // and cases among its own nodes.
    if (base && position != base->GetFazeList().GetBaseIndex())
      WriteOutputTitle(Doc, FormatNumber(velt::JobTitle(OutText(1), base->JobName), position));
    Doc->WriteParagraph("");
  });
}

// Must agree with the cases 0 to 7 of GetItem.
HRESULT TVerizaFaze::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 8;
  return velt::com::S_OK;
}

// Item stays null for an empty list of layers or cases, so the positions of the other parts don't
// shift.
HRESULT TVerizaFaze::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    using P = TStageReportPart;
    switch (Index) {
      case 0: *Item = ReportPartNode(P::Nasep); break;
      case 1: *Item = ReportPartNode(P::Zarez); break;
      case 2: *Item = ReportPartNode(P::Prirazeni); break;
      case 3:
        if (Verizay->GetCount() > 0) *Item = velt::ReportNodeOf(Verizay.get());
        break;
      case 4: *Item = ReportPartNode(P::Kotvy); break;
      case 5: *Item = ReportPartNode(P::Pritizeni); break;
      case 6: *Item = ReportPartNode(P::Voda); break;
      case 7:
        if (Vypocty->GetCount() > 0) *Item = velt::ReportNodeOf(Vypocty.get());
        break;
      default: RaiseInternalError(kUnit, 1);
    }
  });
}

// ---- Stage list -----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVerizaFazeList, TQLFaze2DList)

TVerizaFazeList::TVerizaFazeList() { (void)registered; }

void TVerizaFazeList::Load(TStream& Stream, std::int32_t Context) {
  TQLFaze2DList::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
}

void TVerizaFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TQLFaze2DList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

// ---- Document -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVerizaBase, TQLBase2D)

TVerizaBase::TVerizaBase()
    : TQLBase2D(std::make_unique<TVerizaFazeList>()),
      Materialy(std::make_unique<TVerizaMaterialList>()),
      Nastaveni(std::make_unique<TVerizaNastaveni>()) {
  (void)registered;
  // The stage passes to the list, while AktFaze only refers to it. AddFaze clones the last stage
  // and GetItem reads the first, so the document must keep at least one; Loaded and DeleteLastFaze
  // hold to the same rule.
  auto* stage = new TVerizaFaze(this);
  GetFazeList().Add(stage);
  AktFaze = stage;
  ApplyZeminaOutput();
  stage->GetPritizeni().Druhy = 62;
  stage->GetVypocty().Add(new TVerizaDataVypocet());
  Tisknout = true;
}

TVerizaBase::~TVerizaBase() = default;

// Applied again after loading and after ApplyProfilConnect, each time once the base class has done
// its work.
void TVerizaBase::ApplyZeminaOutput() {
  GetZeminy().ParamSet.Assign(20895u, 48u);
  GetTuhaTelesa().ParamSet.Assign(4119u, 0u);
}

// Both objects are checked before any member is replaced, so a missing one leaves the old
// materials and settings in place.
void TVerizaBase::Load(TStream& Stream, std::int32_t Context) {
  TQLBase2D::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  const bool tisknout = ReadBoolean(Stream);
  auto materialy = velt::ReadObjectAs<TVerizaMaterialList>(Stream, Context);
  auto nastaveni = velt::ReadObjectAs<TVerizaNastaveni>(Stream, Context);
  if (!materialy || !nastaveni)
    throw EReadError("Chyba čtení: dokument vyztuženého svahu bez materiálů nebo nastavení");
  Tisknout = tisknout;
  Materialy = std::move(materialy);
  Nastaveni = std::move(nastaveni);
}

void TVerizaBase::Store(TStream& Stream, std::int32_t Context) const {
  TQLBase2D::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, Materialy.get(), Context);
  WriteObject(Stream, Nastaveni.get(), Context);
}

// The stage classes are checked first because the rest of the document works with its stages
// through GetVerizaFaze. Linking comes last: it compares material pointers, which are set only in
// TVerizaFaze::Loaded.
void TVerizaBase::Loaded() {
  const TQLFazeList& stages = GetFazeList();
  if (stages.GetCount() == 0) throw EReadError("Chyba čtení: dokument vyztuženého svahu bez fáze");
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i)
    if (!dynamic_cast<TVerizaFaze*>(stages.GetFaze(i)))
      throw EReadError("Chyba čtení: dokument vyztuženého svahu s fází jiného programu");
  TQLBase2D::Loaded();
  ApplyZeminaOutput();
  LinkStageReinforcements();
}

// The links between a layer and its copies are not part of the file: a copy lies where the layer
// of the stage before it lies, with its material, because every change of the entered layer
// goes to its copies. A layer of a stage linked to none of the stage before is one entered there.
void TVerizaBase::LinkStageReinforcements() {
  const TQLFazeList& stages = GetFazeList();
  // Exact comparison is enough, as VerizaaChanged assigns the coordinates to the copies instead of
  // computing them.
  auto same = [](const velt::TXYPt& A, const velt::TXYPt& B) { return A.X == B.X && A.Y == B.Y; };
  for (std::int32_t i = stages.GetBaseIndex() + 1; i <= stages.GetLastIndex(); ++i) {
    TQLVerizayList& before = GetVerizaFaze(i - 1)->GetVerizay();
    TQLVerizayList& after = GetVerizaFaze(i)->GetVerizay();
    for (std::int32_t k = after.GetBaseIndex(); k <= after.GetLastIndex(); ++k) {
      TQLVerizaa* copy = after.GetVerizaa(k);
      if (copy->Prev) continue;
      for (std::int32_t j = before.GetBaseIndex(); j <= before.GetLastIndex(); ++j) {
        TQLVerizaa* layer = before.GetVerizaa(j);
        // A layer that already has a Next is passed over, so identical layers pair off one to one.
        // With two equal layers in both stages, the first copy takes the first layer and the
        // second copy the second.
        if (layer->Next || !same(layer->Start, copy->Start) || !same(layer->End, copy->End) ||
            layer->Material != copy->Material)
          continue;
        layer->Next = copy;
        copy->Prev = layer;
        break;
      }
    }
  }
}

void TVerizaBase::Clear() {
  TQLBase2D::Clear();
  SetModified(false);
  Materialy->Clear();
  Nastaveni->Reset();
}

// Later stages build on the changed one, so their results go too, while those of earlier stages
// remain. An Index below the base index means all stages.
void TVerizaBase::FazeChanged(std::int32_t Index) {
  TQLFazeList& stages = GetFazeList();
  for (std::int32_t i = std::max(Index, stages.GetBaseIndex()); i <= stages.GetLastIndex(); ++i)
    GetVerizaFaze(i)->ResetAllCases();
  TQLBase2D::FazeChanged(Index);
}

void TVerizaBase::ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) {
  TQLBase2D::ApplyProfilConnect(Connect, Geometry, Assignment, Soils);
  ApplyZeminaOutput();
}

TVerizaFaze* TVerizaBase::AddFaze() {
  TQLFazeList& stages = GetFazeList();
  TVerizaFaze* last = GetVerizaFaze(stages.GetLastIndex());
  // The clone's layers come without links, so they are tied to the originals here by list
  // position. The cast holds because CloneFaze gives a TVerizaFaze.
  auto* added = static_cast<TVerizaFaze*>(velt::AppendStageCopy(*this, last->CloneFaze()));
  TQLVerizayList& before = last->GetVerizay();
  TQLVerizayList& after = added->GetVerizay();
  for (std::int32_t k = before.GetBaseIndex(); k <= before.GetLastIndex() && after.ValidIndex(k); ++k) {
    before.GetVerizaa(k)->Next = after.GetVerizaa(k);
    after.GetVerizaa(k)->Prev = before.GetVerizaa(k);
  }
  return added;
}

void TVerizaBase::DeleteLastFaze() {
  TQLFazeList& stages = GetFazeList();
  // The last remaining stage is never removed.
  if (stages.GetCount() < 2) return;
  TVerizaFaze* before = GetVerizaFaze(stages.GetLastIndex() - 1);
  // Links into the stage must be cut, and AktFaze moved off it, before AtClear; otherwise the
  // stage before would keep pointers to layers that no longer exist.
  velt::UnlinkStageCopies(*before);
  TQLVerizayList& layers = before->GetVerizay();
  for (std::int32_t k = layers.GetBaseIndex(); k <= layers.GetLastIndex(); ++k) {
    TQLVerizaa* v = layers.GetVerizaa(k);
    if (v->Next) v->Next->Prev = nullptr;
    v->Next = nullptr;
  }
  if (AktFaze == GetVerizaFaze(stages.GetLastIndex())) AktFaze = before;
  stages.AtClear(stages.GetLastIndex());
  SetModified(true);
}

std::int32_t TVerizaBase::AddMaterial(TVerizaMaterial* Material) {
  const std::int32_t index = Materialy->Add(Material);
  SetModified(true);
  return index;
}

// Materials are shared by all stages, so the results are discarded from the first stage on.
void TVerizaBase::MaterialChanged() {
  FazeChanged(GetFazeList().GetBaseIndex());
  SetModified(true);
}

// Layers in all stages let go of the material before it is removed, so none keeps a stale pointer.
// CheckData then reports them as having no material, which blocks the analysis until another is
// assigned.
void TVerizaBase::DeleteMaterial(std::int32_t Index) {
  const TVerizaMaterial* material = Materialy->GetItem(Index);
  const TQLFazeList& stages = GetFazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
    TQLVerizayList& layers = GetVerizaFaze(i)->GetVerizay();
    for (std::int32_t k = layers.GetBaseIndex(); k <= layers.GetLastIndex(); ++k)
      if (layers.GetVerizaa(k)->Material == material) layers.GetVerizaa(k)->Material = nullptr;
  }
  Materialy->AtClear(Index);
  SetModified(true);
}

void TVerizaBase::SettingsChanged() {
  UpdateFazes();
  SetModified(true);
}

HRESULT TVerizaBase::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TQLBase2D::QueryInterface(iid, object);
}

HRESULT TVerizaBase::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(4); });
}

// Nine fixed nodes (0 to 8) and one for each stage after the first: 9 + (n - 1) = n + 8. Three
// stages give 11. A change to the fixed nodes in GetItem must be made here too.
HRESULT TVerizaBase::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = GetFazeList().GetCount() + 8;
  return velt::com::S_OK;
}

HRESULT TVerizaBase::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TVerizaFaze* first = GetFirstFaze();
    // An empty list gives null but keeps its position, so the numbering of the nodes doesn't
    // depend on the data.
    auto nonEmpty = [](auto* list) -> velt::com::IUnknown* {
      return list->GetCount() > 0 ? velt::ReportNodeOf(list) : nullptr;
    };
    switch (Index) {
      case 0: *Item = velt::ReportNodeOf(&GetZeminy()); break;
      case 1: *Item = nonEmpty(&GetTuhaTelesa()); break;
      case 2: *Item = nonEmpty(&GetRozhrani()); break;
      case 3: *Item = velt::ReportNodeOf(&first->GetVoda()); break;
      case 4: *Item = nonEmpty(&first->GetPritizeni()); break;
      case 5: *Item = nonEmpty(Materialy.get()); break;
      case 6: *Item = nonEmpty(&first->GetVerizay()); break;
      case 7: *Item = velt::ReportNodeOf(Nastaveni.get()); break;
      case 8: *Item = nonEmpty(&first->GetVypocty()); break;
      default: {
        // The first stage is covered by the fixed nodes, so index 9 is the stage after it. With a
        // base index of 1, index 10 gives stage 3. The test Index > 8 keeps negative indices from
        // reaching a stage, and an index past the end leaves Item null.
        const std::int32_t stage = GetFazeList().GetBaseIndex() + 1 + (Index - 9);
        if (Index > 8 && GetFazeList().ValidIndex(stage)) *Item = velt::ReportNodeOf(GetVerizaFaze(stage));
      }
    }
  });
}

HRESULT TVerizaBase::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    WriteOutputTitle(Doc, velt::JobTitle(OutText(2), JobName));
    Doc->WriteParagraph("");
    WriteProjectInfo(Doc);
  });
}
