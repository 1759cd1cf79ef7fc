/*
 * Manages the terrain and layer boundaries of a two-dimensional section as a list of point rows,
 * row 0 being the terrain, each with a reference to the soil below it. Rows enter through
 * AddRowChecked, which the embankment methods also use, and CheckData tests the finished list for
 * crossings and missing soils. Soil references are stored apart from the rows: WriteSoilRefs
 * encodes them, and on reading ReadSoilRefs must follow Load and come before ResolveSoilRefs. The
 * list also prints each row as a table of coordinates.
 */
#include "QL_Rozhrani_2D.h"

#include "QL_Units.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <algorithm>

namespace {

constexpr const char* kUnit = "QL_Rozhrani_2D";

const bool g_registered = [] {
  velt::RegisterOutTextUnit("OBI_QL_ROZHRANI_2D_PAS", &Rozhrani2DTextBase);
  RegisterPersistentClasses({TQLRozhrani2D::StaticClass(), TQLRozhrani2DList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(Rozhrani2DTextBase + N); }

}  // namespace

std::int32_t Rozhrani2DTextBase = 0;

// ---------------------------------------------------------------------------------------------
// One interface

VELT_DEFINE_CLASS(TQLRozhrani2D, TQLRadaBodu)

TQLRozhrani2D::TQLRozhrani2D() {
  (void)g_registered;
  SetDefaults();
}

TQLRozhrani2D::TQLRozhrani2D(double XMin, double XMax) : TQLRadaBodu(XMin, XMax) {
  (void)g_registered;
  SetDefaults();
}

// The three Extra values are the same ones Load gives to streams older than version 2; keep both
// places in step.
void TQLRozhrani2D::SetDefaults() {
  Zemina = nullptr;
  RawSoilRef = 0;
  Extra1 = -1;
  Extra2 = -1;
  Extra3 = 1;
}

void TQLRozhrani2D::Clear() {
  TQLRadaBodu::Clear();
  SetDefaults();
}

void TQLRozhrani2D::CheckPoint(double X, double Y) {
  velt::RequireInRange({{X, velt::kLengthLimitRange, "souřadnice x bodu rozhraní"}, {Y, velt::kLengthLimitRange, "souřadnice z bodu rozhraní"}});
}

void TQLRozhrani2D::Load(TStream& Stream, std::int32_t Context) {
  TQLRadaBodu::Load(Stream, Context);
  // The points as the interface's table takes them: the world's range and every drawing and
  // analysis of the section are made from them.
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TBodRady p = GetPoint(i);
    CheckPoint(p.X, p.Y);
  }
  const std::int32_t version = ReadVersion(Stream, 2);
  // Version 0 holds one set byte that must be consumed to keep the stream position right, although
  // its value is dropped. Version 1 holds neither that byte nor the three integers, and version 2
  // holds only the integers. Store writes version 2 whatever was loaded.
  if (version == 0) {
    std::uint8_t discarded = 0;
    ReadSet(Stream, &discarded, 1);
  }
  if (version >= 2) {
    Extra1 = ReadInteger(Stream);
    Extra2 = ReadInteger(Stream);
    Extra3 = ReadInteger(Stream);
  } else {
    Extra1 = -1;
    Extra2 = -1;
    Extra3 = 1;
  }
}

void TQLRozhrani2D::Store(TStream& Stream, std::int32_t Context) const {
  TQLRadaBodu::Store(Stream, Context);
  WriteVersion(Stream, 2);
  WriteInteger(Stream, Extra1);
  WriteInteger(Stream, Extra2);
  WriteInteger(Stream, Extra3);
}

std::unique_ptr<TVeltObject> TQLRozhrani2D::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TQLRadaBodu::Clone(Context);
  // The soil is not part of the interface's stream: the copy takes the same reference.
  auto* row = static_cast<TQLRozhrani2D*>(copy.get());
  row->Zemina = Zemina;
  row->RawSoilRef = RawSoilRef;
  return copy;
}

// ---------------------------------------------------------------------------------------------
// The list

VELT_DEFINE_CLASS(TQLRozhrani2DList, TQLRadaBoduList)

TQLRozhrani2DList::TQLRozhrani2DList() { (void)g_registered; }

TQLRozhrani2DList::TQLRozhrani2DList(double AXMin, double AXMax) : TQLRadaBoduList(AXMin, AXMax) {
  (void)g_registered;
}

velt::com::HRESULT TQLRozhrani2DList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TQLRadaBoduList::QueryInterface(iid, object);
}

void TQLRozhrani2DList::Load(TStream& Stream, std::int32_t Context) {
  TQLRadaBoduList::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Extra = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
}

void TQLRozhrani2DList::Store(TStream& Stream, std::int32_t Context) const {
  TQLRadaBoduList::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Extra);
  WriteBoolean(Stream, Tisknout);
}

std::unique_ptr<TVeltObject> TQLRozhrani2DList::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TQLRadaBoduList::Clone(Context);
  auto* list = static_cast<TQLRozhrani2DList*>(copy.get());
  for (std::int32_t i = 0; i < GetCount() && i < list->GetCount(); ++i) {
    list->GetItem(i)->Zemina = GetItem(i)->Zemina;
    list->GetItem(i)->RawSoilRef = GetItem(i)->RawSoilRef;
  }
  return copy;
}

std::unique_ptr<TQLRozhrani2DList> TQLRozhrani2DList::CloneRozhrani() const {
  return std::unique_ptr<TQLRozhrani2DList>(static_cast<TQLRozhrani2DList*>(Clone(0).release()));
}

void TQLRozhrani2DList::Clear() {
  TQLRadaBoduList::Clear();
  Extra = 0;
  Tisknout = true;
}

// Codes 4 to 9 are fragments that CheckCrossings and CheckData join with row and point numbers, so
// their leading and trailing spaces matter. An unknown code raises an internal error.
void TQLRozhrani2DList::GetMessage(std::int32_t Code, std::string& Msg) const {
  switch (Code) {
    case 1: Msg = "Nebyl zadán minimální počet bodů rozhraní(2).\rOpravte zadání"; break;
    case 2: Msg = "Zadané rozhraní leží nad terénem a není průběžné.\rOpravte zadání."; break;
    case 3: Msg = "Nebyl zadán tvar terénu."; break;
    case 4: Msg = "Chyba zadání: "; break;
    case 5: Msg = ". bod rozhraní čís. "; break;
    case 6: Msg = " leží pod rozhraním čís. "; break;
    case 7: Msg = " leží nad rozhraním čís. "; break;
    case 8: Msg = "Pod rozhraním čís. "; break;
    case 9: Msg = " není přiřazená zemina."; break;
    default: ::RaiseInternalError(kUnit, 2);
  }
}

std::unique_ptr<TQLRadaBodu> TQLRozhrani2DList::NewRow() const {
  return std::make_unique<TQLRozhrani2D>(XMin, XMax);
}

std::unique_ptr<TQLRadaBodu> TQLRozhrani2DList::ToRow(std::unique_ptr<TQLRadaBodu> Vector) const {
  return ConvertRowTo<TQLRozhrani2D>(std::move(Vector));
}

// The new row takes over the soil of the row above it: inserted at index 2, it gets the soil of
// row 1. A new row 0 has nothing above it and gets none. A refused row leaves through the early
// return, so no soil is touched.
void TQLRozhrani2DList::AddRowChecked(TQLRadaBodu& Entered, std::int32_t& Index, std::string& Msg,
                                      std::int32_t& Err) {
  TQLRadaBoduList::AddRowChecked(Entered, Index, Msg, Err);
  if (!Msg.empty() || !ValidIndex(Index)) return;
  GetItem(Index)->Zemina = Index > 0 ? GetItem(Index - 1)->Zemina : nullptr;
}

// Compares only neighbouring rows and returns the first conflict; an empty text means none was
// found. If point 3 of row 1 lies below row 2, the text after the line break reads "3. bod
// rozhraní čís. 1 leží pod rozhraním čís. 2".
std::string TQLRozhrani2DList::CheckCrossings() const {
  std::string text;
  if (GetCount() == 0) {
    GetMessage(3, text);
    return text;
  }
  auto msg = [this](std::int32_t Code) {
    std::string m;
    GetMessage(Code, m);
    return m;
  };
  for (std::int32_t i = 0; i < GetLastIndex(); ++i) {
    std::int32_t k = 0;
    const std::int32_t answer = GetItem(i)->FindPointOnSide(*GetItem(i + 1), false, k);
    if (answer == 1)
      return msg(4) + "\r" + std::to_string(k) + msg(5) + std::to_string(i) + msg(6) + std::to_string(i + 1);
    if (answer == 2)
      return msg(4) + "\r" + std::to_string(k) + msg(5) + std::to_string(i + 1) + msg(7) + std::to_string(i);
  }
  return text;
}

// Crossings are tested first, which also rules out an empty list, and then the first row without a
// soil is named by its index.
std::string TQLRozhrani2DList::CheckData() const {
  std::string text = CheckCrossings();
  if (!text.empty()) return text;
  for (std::int32_t i = 0; i <= GetLastIndex(); ++i) {
    if (GetItem(i)->Zemina) continue;
    std::string m4, m8, m9;
    GetMessage(4, m4);
    GetMessage(8, m8);
    GetMessage(9, m9);
    return m4 + "\r" + m8 + std::to_string(i) + m9;
  }
  return text;
}

TQLZemina* TQLRozhrani2DList::SoilAt(const velt::TXYPt& P) const {
  if (GetCount() == 0) return nullptr;
  return GetItem(RegionIndexOf(P))->Zemina;
}

// Only the two end points count: heights 2 at the left and 5 at the right give true, equal ends
// give false, whatever lies between.
bool TQLRozhrani2DList::TerrainRisesRight() const {
  if (GetCount() == 0) return false;
  const TQLRozhrani2D* terrain = GetItem(0);
  if (terrain->GetCount() == 0) return false;
  return terrain->GetPoint(terrain->GetLastIndex()).Y > terrain->GetPoint(terrain->GetBaseIndex()).Y;
}

// Fits the outline's feet to the terrain, builds the raised surface, adds it as a row with the
// given soil, and derives base point, crown and height. The outline's points are addressed from 1.
// If either row has fewer than two points, the answer is an empty text with a null Surface, so
// callers must test Surface as well as the message.
std::string TQLRozhrani2DList::ApplyNasepOutline(TQLRadaBodu& Obrys, const TQLRadaBodu& Terrain, TQLZemina* Soil,
                                                 velt::TXYPt& ZakladniBod, double& Koruna, double& Vyska,
                                                 std::unique_ptr<TQLRadaBodu>& Surface) {
  constexpr double kEps = 1e-6;
  Surface.reset();
  if (Obrys.GetCount() < 2 || Terrain.GetCount() < 2) return "";
  auto ground_y = [&Terrain](double X, double Own) {
    double y = 0.0;
    return Terrain.TryYAt(X, y) ? y : Own;
  };
  auto move_point = [&Obrys](std::int32_t I, const velt::TXYPt& P) {
    TBodRady p = Obrys.GetPoint(I);  // keeps its First flag and marks
    p.X = P.X;
    p.Y = P.Y;
    Obrys.PutPoint(I, p);
  };

  // Left foot.
  const std::int32_t n0 = Obrys.GetLastIndex();
  double left = 0.0, right = 0.0;
  velt::TXYPt cross{};
  const velt::TXYPt p1 = GetRadaXYPt(Obrys, 1), p2 = GetRadaXYPt(Obrys, 2);
  if (Terrain.IntersectSegment(p1, p2, cross)) {
    move_point(1, cross);
    left = cross.X;
  } else {
    // The first outline segment does not cross the terrain, so its foot is put on the ground. With
    // XMin 0, a point (3, 5) over ground at height 4 becomes (3, 4). A point (-2, 5) left of the
    // section becomes (0, 5), keeping its own height.
    left = std::max(XMin, p1.X);
    move_point(1, velt::TXYPt{left, XMin + kEps > p1.X ? p1.Y : ground_y(p1.X, p1.Y)});
  }
  // Right foot.
  const velt::TXYPt pm = GetRadaXYPt(Obrys, n0 - 1), pn = GetRadaXYPt(Obrys, n0);
  // The end points are read after the left foot was moved, so in an outline of two points this
  // segment already starts at the new left foot.
  if (Terrain.IntersectSegment(pm, pn, cross)) {
    move_point(n0, cross);
    right = cross.X;
  } else {
    right = std::min(XMax, pn.X);
    move_point(n0, velt::TXYPt{right, ground_y(pn.X, pn.Y)});
  }

  // The new surface: the terrain raised to the outline.
  Surface = Terrain.CloneRow();
  // The clip needs the adjusted outline, so it must come before Obrys is cleared and refilled with
  // the surface's points.
  Surface->ClipToRow(Obrys, false);
  Obrys.Clear();
  for (std::int32_t i = Surface->GetBaseIndex(); i <= Surface->GetLastIndex(); ++i) {
    const TBodRady p = Surface->GetPoint(i);
    Obrys.Add(&p);
  }
  Obrys.SetKind(1, nullptr, XMin, XMax);
  // Runs backwards so that a removal does not shift the points still to be visited. The tolerance
  // keeps the feet themselves: with left at 10, a point at 9.5 goes and one at 10 stays.
  for (std::int32_t i = Obrys.GetLastIndex(); i >= Obrys.GetBaseIndex(); --i) {
    const double x = Obrys.GetPoint(i).X;
    if (x < left - kEps || x > right + kEps) Obrys.AtClear(i);
  }

  std::string msg;
  std::int32_t index = -1, err = 0;
  const std::unique_ptr<TQLRadaBodu> entered = Surface->CloneRow();
  // AddRowChecked takes a modifiable row, so it gets a copy and Surface stays as built. It also
  // assigns a soil of its own, which is why Soil is set afterwards. A refusal does not stop the
  // method: the base point, crown and height are still worked out.
  AddRowChecked(*entered, index, msg, err);
  if (msg.empty() && ValidIndex(index)) GetItem(index)->Zemina = Soil;
  if (Obrys.GetCount() == 0) return msg;

  // Base point: the lowest point of the ground under the embankment.
  const TBodRady first = Obrys.GetPoint(Obrys.GetBaseIndex()), last = Obrys.GetPoint(Obrys.GetLastIndex());
  // Starts from the lower end of the outline, the left one if both are equal, then looks for lower
  // terrain points strictly between the ends. Ends (10, 2) and (30, 1) with a terrain point (20,
  // 0.5) give (20, 0.5); a crown at 6 then makes the height 5.5.
  velt::TXYPt base = first.Y <= last.Y ? velt::TXYPt{first.X, first.Y} : velt::TXYPt{last.X, last.Y};
  for (std::int32_t j = Terrain.GetBaseIndex(); j <= Terrain.GetLastIndex(); ++j) {
    const TBodRady t = Terrain.GetPoint(j);
    if (t.X > first.X && t.X < last.X && t.Y < base.Y) base = velt::TXYPt{t.X, t.Y};
  }
  ZakladniBod = base;
  Koruna = Obrys.MaxY();
  Vyska = Koruna - base.Y;
  return msg;
}

std::string TQLRozhrani2DList::AddNasepLayer(const TQLRadaBodu& Terrain, const TQLRadaBodu& Surface, double Y,
                                             TQLZemina* Soil) {
  std::unique_ptr<TQLRadaBodu> row = TQLRadaBodu::CreateAtHeight(XMin, XMax, Y);
  const std::unique_ptr<TQLRadaBodu> ground = Terrain.CloneRow(), surface = Surface.CloneRow();
  // The level row is first fitted to the ground, with the same flag that raises the terrain in
  // ApplyNasepOutline, and then limited by the surface. Both clips work on copies, so the caller's
  // rows stay unchanged.
  row->ClipToRow(*ground, false);
  row->ClipToRow(*surface, true);
  std::string msg;
  std::int32_t index = -1, err = 0;
  AddRowChecked(*row, index, msg, err);
  if (msg.empty() && ValidIndex(index)) GetItem(index)->Zemina = Soil;
  return msg;
}

// One integer per row, without a count: 0 for no soil, index plus 1 for a soil, and the bitwise
// complement of the index for a rigid body. Soil 0 is written as 1, rigid body 0 as -1 and rigid
// body 2 as -3, so the sign tells the lists apart. A soil found in neither list raises an internal
// error.
void TQLRozhrani2DList::WriteSoilRefs(TStream& Stream, const TQLZeminaList& Soils,
                                      const TQLZeminaList& RigidBodies) const {
  for (std::int32_t i = 0; i <= GetLastIndex(); ++i) {
    const TQLZemina* soil = GetItem(i)->Zemina;
    std::int32_t ref = 0;
    if (soil) {
      const std::int32_t k = Soils.IndexOf(soil);
      if (k >= 0) {
        ref = k + 1;
      } else {
        const std::int32_t r = RigidBodies.IndexOf(soil);
        if (r < 0) ::RaiseInternalError(kUnit, 1);
        ref = ~r;
      }
    }
    WriteInteger(Stream, ref);
  }
}

void TQLRozhrani2DList::ReadSoilRefs(TStream& Stream) {
  for (std::int32_t i = 0; i <= GetLastIndex(); ++i) GetItem(i)->RawSoilRef = ReadInteger(Stream);
}

// Reverses the encoding: 4 means soil 3, and -3 means rigid body 2. A number that fits neither
// list leaves the row without a soil and is counted in the result instead of raising an error. The
// raw number is cleared afterwards, so a second call without a new ReadSoilRefs would remove the
// soils just set.
std::int32_t TQLRozhrani2DList::ResolveSoilRefs(const TQLZeminaList& Soils, const TQLZeminaList& RigidBodies) {
  std::int32_t unresolved = 0;
  for (std::int32_t i = 0; i <= GetLastIndex(); ++i) {
    TQLRozhrani2D* row = GetItem(i);
    const std::int32_t r = row->RawSoilRef;
    TQLZemina* soil = nullptr;
    if (r < 0) {
      const std::int32_t k = ~r;
      if (RigidBodies.ValidIndex(k))
        soil = RigidBodies.GetZemina(k);
      else
        ++unresolved;
    } else if (r > 0) {
      if (Soils.ValidIndex(r - 1))
        soil = Soils.GetZemina(r - 1);
      else
        ++unresolved;
    }
    row->Zemina = soil;
    row->RawSoilRef = 0;
  }
  return unresolved;
}

// Row 0 is titled as the terrain and the others by index, as in "Rozhraní vrstev čís.2: ". Without
// a document the answer is S_OK; any exception becomes E_FAIL, even a component error with its own
// code.
velt::com::HRESULT TQLRozhrani2DList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  try {
    if (!Doc) return velt::com::S_OK;
    for (std::int32_t i = 0; i <= GetLastIndex(); ++i) {
      const TQLRozhrani2D* row = GetItem(i);
      const std::string subtitle = OutText(2) + (row->Zemina ? row->Zemina->Nazev : OutText(5));
      const std::string title = i == 0 ? OutText(3) : OutText(4) + std::to_string(i) + ": ";
      row->WriteTable(Doc, title, subtitle);
    }
    return velt::com::S_OK;
  } catch (...) {
    return velt::com::E_FAIL;
  }
}

velt::com::HRESULT TQLRozhrani2DList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  try {
    *Title = OutText(1);
    return velt::com::S_OK;
  } catch (...) {
    return velt::com::E_FAIL;
  }
}

// The unit's report texts in the Czech report language, text n at index n - 1 (an empty text is
// a number the unit does not use); the report-text library of every program module is built
// from them.
const std::vector<std::string>& Rozhrani2DCzechTexts() {
  // The order is fixed by the numbers passed to OutText: 1 is the list's title, 2 to 4 build the
  // table headings, and 5 stands in for a missing soil's name.
  static const std::vector<std::string> texts = {
      "Rozhraní",
      "Přiřazená zemina: ",
      "Souřadnice terénu: ",
      "Rozhraní vrstev čís.",
      " Nezadána"};
  return texts;
}
