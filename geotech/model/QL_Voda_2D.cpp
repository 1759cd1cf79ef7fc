/*
 * Holds the groundwater of a cross-section as one of four kinds: none, a water table line, or a
 * list of isolines carrying either Ru coefficients or pore pressures. CheckData and WriteVypis
 * look only at the part that TypVody selects, while Load, Store, Equals and FitToTerrain handle
 * the table and both lists whatever the kind. Isolines are ordered from the top down: FitToTerrain
 * turns the first one into the terrain and pushes the rest under it, CheckData tests that
 * neighbours do not cross, and ValueAt relies on that order to interpolate between them.
 */
#include "QL_Voda_2D.h"

#include "KVEntryRange.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <cmath>

namespace {

constexpr const char* kUnit = "QL_Voda_2D";
constexpr double kEps = 1e-6;

// Voda2DTextBase is defined further down, but its constant initial value is in place before this
// initialiser runs, so the later definition cannot overwrite a base number written through the
// pointer.
const bool g_registered = [] {
  velt::RegisterOutTextUnit("OBI_QL_VODA_2D_PAS", &Voda2DTextBase);
  RegisterPersistentClasses(
      {TQLRozhraniRuNapeti::StaticClass(), TQLRozhraniRuNapetiList::StaticClass(), TQLVoda2D::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(Voda2DTextBase + N); }

}  // namespace

std::int32_t Voda2DTextBase = 0;

// Accepts the same numbers 0 to 3 that Load accepts; another one raises an internal error instead
// of giving an empty name.
std::string TypVodyName(std::int32_t Kind) {
  switch (Kind) {
    case 0: return "Voda není";
    case 1: return "HPV";
    case 2: return "Koeficient Ru";
    case 3: return "Pórový tlak";
    default: ::RaiseInternalError(kUnit, 2);
  }
}

// ---------------------------------------------------------------------------------------------
// One isoline

VELT_DEFINE_CLASS(TQLRozhraniRuNapeti, TQLRadaBodu)

void TQLRozhraniRuNapeti::Clear() {
  TQLRadaBodu::Clear();
  // FitToTerrain calls the base class's Clear directly to empty the points without losing this
  // value.
  Hodnota = 0.0;
}

// The base part comes first, then this class's own version number and the value; Store must keep
// the same order.
void TQLRozhraniRuNapeti::Load(TStream& Stream, std::int32_t Context) {
  TQLRadaBodu::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Hodnota = ReadReal(Stream);
}

void TQLRozhraniRuNapeti::Store(TStream& Stream, std::int32_t Context) const {
  TQLRadaBodu::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteReal(Stream, Hodnota);
}

// ---------------------------------------------------------------------------------------------
// The isoline list

VELT_DEFINE_CLASS(TQLRozhraniRuNapetiList, TQLRadaBoduList)

void TQLRozhraniRuNapetiList::Clear() {
  TQLRadaBoduList::Clear();
  Extra = 0;
}

void TQLRozhraniRuNapetiList::Load(TStream& Stream, std::int32_t Context) {
  TQLRadaBoduList::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Extra = ReadInteger(Stream);
}

void TQLRozhraniRuNapetiList::Store(TStream& Stream, std::int32_t Context) const {
  TQLRadaBoduList::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Extra);
}

// New rows take the list's own x range, so they span the same width as the list.
std::unique_ptr<TQLRadaBodu> TQLRozhraniRuNapetiList::NewRow() const {
  return std::make_unique<TQLRozhraniRuNapeti>(XMin, XMax);
}

std::unique_ptr<TQLRadaBodu> TQLRozhraniRuNapetiList::ToRow(std::unique_ptr<TQLRadaBodu> Vector) const {
  return ConvertRowTo<TQLRozhraniRuNapeti>(std::move(Vector));
}

bool TQLRozhraniRuNapetiList::Equals(const TQLRadaBoduList& Other) const {
  if (!TQLRadaBoduList::Equals(Other)) return false;
  const auto* other = dynamic_cast<const TQLRozhraniRuNapetiList*>(&Other);
  if (!other) return false;
  // Other is indexed by this list's positions, so the loop relies on the base comparison having
  // refused lists of different length. Values closer than kEps count as equal; Extra is not
  // compared here.
  for (std::int32_t i = 0; i <= GetLastIndex(); ++i)
    if (std::fabs(GetItem(i)->Hodnota - other->GetItem(i)->Hodnota) > kEps) return false;
  return true;
}

// Walks from the lowest isoline upwards and interpolates linearly in y between the two that
// enclose the point. With value 0 at y 10 and value 40 at y 6, a point at y 7 gives 40 + (0 - 40)
// / (10 - 6) * (7 - 6) = 30. An empty list gives 0, and a single isoline gives its value
// everywhere, whatever the point.
double TQLRozhraniRuNapetiList::ValueAt(const velt::TXYPt& P) const {
  if (GetCount() == 0) return 0.0;
  if (GetCount() < 2) return GetItem(0)->Hodnota;
  std::int32_t below = -1;  // the last isoline visited, lying under the point
  double b = 0.0;
  for (std::int32_t c = GetLastIndex(); c >= 0; --c) {
    double yc = 0.0;
    if (!GetItem(c)->TryYAt(P.X, yc)) continue;  // the isoline does not reach this x
    if (yc >= P.Y) {
      // Below the lowest isoline reaching this x its value applies unchanged.
      if (below < 0) return GetItem(c)->Hodnota;
      const double vc = GetItem(c)->Hodnota, vb = GetItem(below)->Hodnota;
      // The divisor is above zero: b lies under P.Y, or the walk would have ended there, and yc is
      // at or over it.
      return vb + (vc - vb) / (yc - b) * (P.Y - b);
    }
    below = c;
    b = yc;
  }
  // The point lies above every isoline that reaches this x, or none reaches it.
  return 0.0;
}

// ---------------------------------------------------------------------------------------------
// The water

VELT_DEFINE_CLASS(TQLVoda2D, TVeltObject)

TQLVoda2D::TQLVoda2D()
    : HPV(std::make_unique<TQLRadaBodu>()),
      RuIzolinie(std::make_unique<TQLRozhraniRuNapetiList>()),
      PorovaIzolinie(std::make_unique<TQLRozhraniRuNapetiList>()) {
  (void)g_registered;
}

TQLVoda2D::TQLVoda2D(double XMin, double XMax)
    : HPV(std::make_unique<TQLRadaBodu>(XMin, XMax)),
      RuIzolinie(std::make_unique<TQLRozhraniRuNapetiList>(XMin, XMax)),
      PorovaIzolinie(std::make_unique<TQLRozhraniRuNapetiList>(XMin, XMax)) {
  (void)g_registered;
  SetDefaults();
}

velt::com::HRESULT TQLVoda2D::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

void TQLVoda2D::SetDefaults() {
  Tisknout = true;
  TypVody = 0;
  HPV->Clear();
  RuIzolinie->Clear();
  PorovaIzolinie->Clear();
}

void TQLVoda2D::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Tisknout = ReadBoolean(Stream);
  const std::int32_t kind = ReadInteger(Stream);
  // The analyses know the four kinds only.
  velt::RequireInRange({velt::WholeValue(kind, {0, 3}, "Typ vody")});
  TypVody = kind;
  // The parts are read into locals and moved in only once all three are present, so a failed read
  // leaves the old table and lists in place and the members never become null.
  std::unique_ptr<TQLRadaBodu> hpv = ReadRadaBodu(Stream);
  auto ru = velt::ReadObjectAs<TQLRozhraniRuNapetiList>(Stream, Context);
  auto porova = velt::ReadObjectAs<TQLRozhraniRuNapetiList>(Stream, Context);
  // The water always owns its table and both lists: a file without them is not a water's.
  if (!hpv || !ru || !porova) throw EReadError(kDamagedStreamText);
  HPV = std::move(hpv);
  RuIzolinie = std::move(ru);
  PorovaIzolinie = std::move(porova);
}

void TQLVoda2D::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteBoolean(Stream, Tisknout);
  WriteInteger(Stream, TypVody);
  WriteRadaBodu(Stream, HPV.get());
  WriteObject(Stream, RuIzolinie.get(), Context);
  WriteObject(Stream, PorovaIzolinie.get(), Context);
}

// Returns an empty text when the data are usable. A water table needs at least two points; kinds
// without isolines pass at once, and so does a list with a single isoline, as only neighbouring
// pairs are compared.
std::string TQLVoda2D::CheckData() const {
  const std::string error = "Chyba zadání: ";
  if (TypVody == 1) {
    if (HPV->GetCount() > 1) return "";
    return error + "\r" + " Hladina podzemní vody není správně zadána.";
  }
  if (TypVody != 2 && TypVody != 3) return "";
  const TQLRozhraniRuNapetiList& list = TypVody == 2 ? *RuIzolinie : *PorovaIzolinie;
  const std::string name = TypVody == 2 ? ". bod izolinie ru čís. " : ". bod izolinie pórového napětí čís. ";
  for (std::int32_t e = list.GetBaseIndex(); e < list.GetLastIndex(); ++e) {
    std::int32_t k = 0;
    const std::int32_t answer = list.GetItem(e)->FindPointOnSide(*list.GetItem(e + 1), false, k);
    // Both answers mean that the pair crosses. They differ in whose point k numbers: the upper
    // isoline's for 1, the lower one's for 2.
    if (answer == 1)
      return error + "\r" + std::to_string(k) + name + std::to_string(e) + " leží pod izolinií čís. " +
             std::to_string(e + 1);
    if (answer == 2)
      return error + "\r" + std::to_string(k) + name + std::to_string(e + 1) + " leží nad izolinií čís. " +
             std::to_string(e);
  }
  return "";
}

// Parts that the kind does not use count too, so two waters of kind 0 with different tables are
// unequal. Tisknout is left out.
bool TQLVoda2D::Equals(const TQLVoda2D& Other) const {
  return TypVody == Other.TypVody && TQLRadaBodu::RowsEqual(*HPV, *Other.HPV) &&
         RuIzolinie->Equals(*Other.RuIzolinie) && PorovaIzolinie->Equals(*Other.PorovaIzolinie);
}

namespace {

// The isoline follows the terrain wherever it would lie above it.
void KeepUnderTerrain(TQLRadaBodu& Isoline, const TQLRadaBodu& Terrain) {
  // First pass: pull down the isoline's own points that lie above the terrain.
  for (std::int32_t i = Isoline.GetBaseIndex(); i <= Isoline.GetLastIndex(); ++i) {
    TBodRady p = Isoline.GetPoint(i);
    double ty = 0.0;
    if (Terrain.TryYAt(p.X, ty) && ty < p.Y) {
      p.Y = ty;
      Isoline.PutPoint(i, p);
    }
  }
  if (Isoline.GetCount() == 0) return;
  const double first = Isoline.FirstX(), last = Isoline.LastX();
  // Second pass: a straight piece between two points may still pass over a dip. An isoline level
  // at y 5 from x 0 to 10, under a terrain that dips to y 3 at x 5, gets the point (5, 3).
  for (std::int32_t j = Terrain.GetBaseIndex(); j <= Terrain.GetLastIndex(); ++j) {
    const TBodRady t = Terrain.GetPoint(j);
    if (!(t.X > first && t.X < last)) continue;
    double y = 0.0;
    // The tolerance keeps points from being added where the isoline already follows the terrain.
    if (!Isoline.TryYAt(t.X, y) || y <= t.Y + kEps) continue;
    const TBodRady inserted = MakeBodRady(true, t.X, t.Y);
    Isoline.Add(&inserted);
  }
}

}  // namespace

// Needs a terrain row of kind 0 with at least two points, otherwise it raises an internal error.
// Returns how many isolines SetRange removed from both lists together.
std::int32_t TQLVoda2D::FitToTerrain(const TQLRadaBodu& Terrain) {
  if (Terrain.Kind != 0 || Terrain.GetCount() < 2) ::RaiseInternalError(kUnit, 1);
  const double x1 = Terrain.FirstX(), xn = Terrain.LastX();
  if (HPV->GetCount() > 1) HPV->SetRange(x1, xn);
  std::int32_t dropped = 0;
  for (TQLRozhraniRuNapetiList* list : {RuIzolinie.get(), PorovaIzolinie.get()}) {
    if (list->GetCount() == 0) list->Add(std::unique_ptr<TVeltObject>(new TQLRozhraniRuNapeti(x1, xn)));
    // The first isoline becomes the terrain; its value stays as entered.
    TQLRozhraniRuNapeti* top = list->GetItem(0);
    // The qualified call bypasses the override, which would reset Hodnota as well.
    top->TQLRadaBodu::Clear();
    for (std::int32_t j = Terrain.GetBaseIndex(); j <= Terrain.GetLastIndex(); ++j) {
      const TBodRady p = Terrain.GetPoint(j);
      top->Add(&p);
    }
    top->Kind = 0;
    list->ReconnectEnds();
    // Counted after an empty list has received its first isoline, so that addition does not
    // distort the number dropped.
    const std::int32_t before = list->GetCount();
    list->SetRange(x1, xn);
    dropped += before - list->GetCount();
    if (list->GetCount() > 1)
      for (std::int32_t s = 1; s <= list->GetLastIndex(); ++s) KeepUnderTerrain(*list->GetItem(s), Terrain);
  }
  return dropped;
}

// Exceptions are turned into E_FAIL so that they do not leave through the interface call. Without
// a document nothing is written and the result is still S_OK.
velt::com::HRESULT TQLVoda2D::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  try {
    if (!Doc) return velt::com::S_OK;
    switch (TypVody) {
      case 0: WriteOutputSubheading(Doc, OutText(2)); break;
      case 1: HPV->WriteTable(Doc, OutText(3), ""); break;
      case 2:
      case 3: {
        const TQLRozhraniRuNapetiList& list = TypVody == 2 ? *RuIzolinie : *PorovaIzolinie;
        for (std::int32_t p = 0; p <= list.GetLastIndex(); ++p) {
          const TQLRozhraniRuNapeti* row = list.GetItem(p);
          const std::string value = velt::FloatToFixedStr(3, 2, row->Hodnota);
          // Only the pore pressure gets a unit after its value; the Ru coefficient is written as a
          // bare number.
          const std::string subtitle =
              TypVody == 2 ? OutText(4) + value : OutText(6) + value + OutText(7);
          row->WriteTable(Doc, OutText(5) + std::to_string(p + 1) + ": ", subtitle);
        }
        break;
      }
      default: break;
    }
    Doc->WriteLine("");
    return velt::com::S_OK;
  } catch (...) {
    return velt::com::E_FAIL;
  }
}

velt::com::HRESULT TQLVoda2D::GetTitle(std::string* Title) {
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
const std::vector<std::string>& Voda2DCzechTexts() {
  // OutText picks texts by position, so OutText(4) means the fourth entry; inserting or removing
  // an entry shifts the numbers used in WriteVypis and GetTitle.
  static const std::vector<std::string> texts = {
      "Voda",
      "Podzemní voda nebyla zadána.",
      "Hladina podzemní vody:",
      "Hodnota součinitele ru: ",
      "Rozhraní vrstev ru čís.",
      "Hodnota pórového napětí: ",
      " kPa"};
  return texts;
}
