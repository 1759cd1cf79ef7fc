/*
 * Keeps the settlement drawing's settings: applies a colour scheme, reads and writes the stream,
 * compares and copies sets, and hands the stored view to the window when settings change. Load and
 * Store must go through the fields in the same order, since the stream carries no field names. The
 * list adds its own few fields after the collection's and shows its sets to the report tree
 * through COM-style calls.
 */
#include "Deviru_NastaveniKresby.h"

#include "KVEntryRange.h"

#include "FClasses.h"
#include "KVEntryRange.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

namespace {

// The lambda runs once, during static initialisation, so both classes are registered before normal
// program code reads a job.
const bool g_registered = [] {
  RegisterPersistentClasses({TDeviruNastaveniKresby::StaticClass(), TDeviruNastaveniKresbyList::StaticClass()});
  return true;
}();

// Colours of scheme 1 and scheme 2, element by element.
constexpr std::int32_t kScheme[TDeviruNastaveniKresby::kBarvy][2] = {
    {0xFFFF00, 0x800000}, {0x00FF00, 0x008000}, {0x00FFFF, 0x0000FF}, {0x00FF00, 0x008000}, {0x00FFFF, 0xFF0000},
    {0xFFFF00, 0xFF0000}, {0x00FFFF, 0x000000}, {0x00FF00, 0x008000}, {0xFFFF00, 0xFFFF00}, {0xFFFFFF, 0xFF00FF},
    {0x00FF00, 0xFF0000}, {0x0000FF, 0x0000FF}, {0xC0C0C0, 0x808080}, {0xFFFF00, 0xFF0000}, {0xC0C0C0, 0x808080},
    {0x00FFFF, 0xFF0000}, {0x00FFFF, 0x008000}, {0x0000FF, 0xFF00FF}, {0x00FF00, 0xFF0000}};

// Indices into Prepinace, all even, so each one is the "draw" byte of a word: 6 is word 3,
// KreslitHodnotySednuti, and 36 is word 18, KreslitPritizeni. The "while active" bytes stay 0.
constexpr int kFlagsOn[] = {0, 6, 14, 18, 26, 28, 32, 36};

// Doubles are compared exactly, so the smallest change of the view makes two sets differ.
bool SameView(const TBrenzoPohled& A, const TBrenzoPohled& B) {
  bool same = A.Int1 == B.Int1 && A.Int2 == B.Int2 && A.Point.X == B.Point.X && A.Point.Y == B.Point.Y &&
              A.Value == B.Value;
  for (int i = 0; i < 4; ++i) same = same && A.Rect[i] == B.Rect[i];
  return same;
}

}  // namespace

std::int32_t DeviruNastaveniKresbyTextBase = 0;

VELT_DEFINE_CLASS(TDeviruNastaveniKresby, TSettings)

void TDeviruNastaveniKresby::SetDefaults() {
  (void)g_registered;
  // These fields are set here because SetScheme leaves them alone. The constructor calls
  // SetDefaults too, and there the virtual call reaches this version even for a derived class.
  Priznaky = 0;
  Platne = 1;
  Zobrazit = 1;
  SetScheme(1);
  Pohled = TBrenzoPohled{};
}

void TDeviruNastaveniKresby::SetScheme(std::int32_t Scheme) {
  // Only 1 and 2 may pass, as Scheme - 1 picks one of the two columns of kScheme.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kDeviruNastaveniKresbyUnit, 1);
  // Clearing all flags first makes the result independent of what was switched on before.
  Prepinace.fill(0);
  for (int i : kFlagsOn) Prepinace[i] = 1;
  // Barvy[0], for instance, becomes 0xFFFF00 (cyan in BGR order) under scheme 1 and 0x800000 (dark
  // blue) under scheme 2.
  for (int i = 0; i < kBarvy; ++i) Barvy[i] = kScheme[i][Scheme - 1];
  VelikostPopisu = 3;
  Meritko1 = 0.5;
  Meritko2 = 0.2;
}

void TDeviruNastaveniKresby::Load(TStream& S, std::int32_t Context) {
  TSettings::Load(S, Context);
  ReadVersion(S, 0);
  ReadSet(S, &Priznaky, 1);
  Platne = ReadByte(S);
  Zobrazit = ReadByte(S);
  // No counts are stored: 44 bytes and then 19 integers are read, so changing kPrepinace or kBarvy
  // changes the stream format.
  for (std::uint8_t& b : Prepinace) b = ReadByte(S);
  for (std::int32_t& c : Barvy) c = ReadInteger(S);
  VelikostPopisu = ReadInteger(S);
  // One of the three sizes the settings offer: the drawing scales its texts by it.
  velt::RequireInRange({{static_cast<double>(VelikostPopisu), velt::kLabelSizeRange, "velikost popisu", 0}});
  Meritko1 = ReadDouble(S);
  Meritko2 = ReadDouble(S);
  Pohled.Int1 = ReadInteger(S);
  Pohled.Int2 = ReadInteger(S);
  for (double& r : Pohled.Rect) r = ReadDouble(S);
  Pohled.Point.X = ReadDouble(S);
  Pohled.Point.Y = ReadDouble(S);
  Pohled.Value = ReadDouble(S);
  // The label sizes the result frames offer: a job holding another is refused as a whole, naming it.
  velt::RequireSettingsInRange({velt::WholeValue(VelikostPopisu, velt::kLabelSizeRange, "velikost popisu")});
}

void TDeviruNastaveniKresby::Store(TStream& S, std::int32_t Context) const {
  TSettings::Store(S, Context);
  WriteVersion(S, 0);
  WriteSet(S, &Priznaky, 1);
  WriteByte(S, Platne);
  WriteByte(S, Zobrazit);
  for (std::uint8_t b : Prepinace) WriteByte(S, b);
  for (std::int32_t c : Barvy) WriteInteger(S, c);
  WriteInteger(S, VelikostPopisu);
  WriteDouble(S, Meritko1);
  WriteDouble(S, Meritko2);
  WriteInteger(S, Pohled.Int1);
  WriteInteger(S, Pohled.Int2);
  for (double r : Pohled.Rect) WriteDouble(S, r);
  for (double d : {Pohled.Point.X, Pohled.Point.Y, Pohled.Value}) WriteDouble(S, d);
}

bool TDeviruNastaveniKresby::SameSettings(const TSettings& Other) const {
  if (!TSettings::SameSettings(Other)) return false;
  // A set of another class gives a null pointer here and so counts as different.
  const auto* o = dynamic_cast<const TDeviruNastaveniKresby*>(&Other);
  return o && Zobrazit == o->Zobrazit && Prepinace == o->Prepinace && Barvy == o->Barvy &&
         VelikostPopisu == o->VelikostPopisu && Meritko1 == o->Meritko1 && Meritko2 == o->Meritko2 &&
         SameView(Pohled, o->Pohled);
}

void TDeviruNastaveniKresby::AssignSettings(const TSettings& Source) {
  TSettings::AssignSettings(Source);
  const auto* s = dynamic_cast<const TDeviruNastaveniKresby*>(&Source);
  // From a source of another class only the base part is taken, and the call to Changed below is
  // not reached.
  if (!s) return;
  Zobrazit = s->Zobrazit;
  Prepinace = s->Prepinace;
  Barvy = s->Barvy;
  VelikostPopisu = s->VelikostPopisu;
  Meritko1 = s->Meritko1;
  Meritko2 = s->Meritko2;
  Pohled = s->Pohled;
  // Comes last, so that handlers find all the new values in place.
  Changed(0);
}

void TDeviruNastaveniKresby::NotifyHandlers(TSettingsChangeType Change, std::uint32_t Param) {
  TSettings::NotifyHandlers(Change, Param);
  if (Change != sctSettings) return;
  velt::fem::IDrawingSettingsWindow* window = velt::fem::DrawingSettingsWindow(*this);
  if (!window) return;
  // The lock lives until the end of the function, so the view is set while it is held.
  velt::fem::TDrawingRedrawLock lock(*window);
  window->SetDrawingView(Pohled);
}

VELT_DEFINE_CLASS(TDeviruNastaveniKresbyList, TWRCollection)

velt::com::HRESULT TDeviruNastaveniKresbyList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  // The cast is needed because the class has several bases: the caller must get the address of the
  // IReportChildren part, not of the whole object. The reference added belongs to the caller.
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    AddRef();
    return velt::com::S_OK;
  }
  return TWRCollection::QueryInterface(iid, object);
}

TVeltObject* TDeviruNastaveniKresbyList::ReadItem(TStream& Stream, std::int32_t Context) {
  (void)g_registered;
  // release() gives the new object up as a raw pointer, so the caller takes over its ownership.
  return velt::ReadObjectExpecting(Stream, TDeviruNastaveniKresby::StaticClass(), Context).release();
}

velt::com::HRESULT TDeviruNastaveniKresbyList::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = TWRCollection::GetCount();
  return velt::com::S_OK;
}

velt::com::HRESULT TDeviruNastaveniKresbyList::GetItem(std::int32_t Position, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = Position >= 0 && Position < TWRCollection::GetCount() ? ItemOrNil(GetBaseIndex() + Position) : nullptr;
  // Position counts from 0 whatever the list's base index is. A position outside the list is still
  // a success with a null item; a found one carries a reference that the caller must release.
  if (*Item) (*Item)->AddRef();
  return velt::com::S_OK;
}

void TDeviruNastaveniKresbyList::Load(TStream& Stream, std::int32_t Context) {
  (void)g_registered;
  // The collection's part comes first in the stream, then the version and the three own fields,
  // just as Store writes them.
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  Index = ReadInteger(Stream);
}

void TDeviruNastaveniKresbyList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  WriteInteger(Stream, Index);
}

// Puts the own fields back as well; Rezerva 0 and Index -1 are the values a new list starts with.
void TDeviruNastaveniKresbyList::Clear() {
  TWRCollection::Clear();
  Rezerva = 0;
  Tisknout = true;
  Index = -1;
}

// The branch itself writes nothing to the report and says so with success.
velt::com::HRESULT TDeviruNastaveniKresbyList::WriteVypis(velt::report::IVeltVystup*, std::int32_t) {
  return velt::com::S_OK;
}

velt::com::HRESULT TDeviruNastaveniKresbyList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = velt::ReportText(DeviruNastaveniKresbyTextBase + 1); });
}
