/*
 * Loads, stores, compares and copies the four settings classes and tells the attached window when
 * one changes. The classes share one pattern: Load reads the fields in the order Store wrote them
 * and then checks them against the selector ranges, while AssignSettings copies from an object of
 * the same class and ends in Changed with change flags. NotifyHandlers passes an sctSettings
 * change on to the window found through MainForm. The last two functions set up the keepers, which
 * hold the stored sets.
 */
#include "DS_Settings.h"

#include "ComUtils.h"
#include "DS_Ranges.h"
#include "FClasses.h"
#include "KVEntryRange.h"
#include "WRStream.h"

namespace velt::plate {

namespace {

// Registers the four classes while this unit's statics are initialised. The value itself carries
// nothing; the TPreprocessorSettings constructor reads it just so that it counts as used.
const bool g_registered = [] {
  RegisterPersistentClasses({TPreprocessorSettings::StaticClass(), TPostprocessorSettings::StaticClass(),
                             TPostprocessorHodnotyNaLiniiSettings::StaticClass(),
                             TPostprocessorHodnotyVBodeSettings::StaticClass()});
  return true;
}();

// The state of a point nobody has picked yet. RequirePointInRange accepts unset coordinates, so a
// window stored before a point was chosen loads again without an error.
constexpr TXYPt kNoPoint{UnsetDouble(), UnsetDouble()};

// The result source is chosen in one drop-down ("Výsledky", "Zat."): its kind and its number are
// named apart, so that the user reads which of the two the job held wrong.
void RequireSourceInRange(std::int32_t Kind, std::int32_t Number, std::int32_t Quantity) {
  // Each value is checked on its own. Kind 1 with number 7 passes here even if the model has no
  // load case 7, because the model is not consulted.
  RequireInRange({WholeValue(Kind, kResultKindRange, "druh výsledků"), WholeValue(Number, kResultNumberRange, "číslo výsledků"),
                  WholeValue(Quantity, kQuantityRange, "Veličina")});
}

// A point a window follows, its coordinates named as the window's entries caption them.
void RequirePointInRange(const TXYPt& P, const char* NameX, const char* NameY) {
  // An unset coordinate passes; a set one must lie in kCoordinateRange.
  RequireInRangeOrUnset({{P.X, kCoordinateRange, NameX}, {P.Y, kCoordinateRange, NameY}});
}

// A cross-cast from the main form to the interface. It gives null when no window is attached or
// the form does not implement IPlateSettingsWindow, so callers must test the result.
IPlateSettingsWindow* Window(const TSettings& Settings) {
  return dynamic_cast<IPlateSettingsWindow*>(Settings.MainForm());
}

}  // namespace

// The three defaults do nothing, so a window overrides just the one its settings class calls:
// RefreshView for input and result views, RefreshLineView for the line window, RefreshPointView
// for the point window.
void IPlateSettingsWindow::RefreshView(std::uint32_t) {}
void IPlateSettingsWindow::RefreshLineView(std::uint32_t) {}
void IPlateSettingsWindow::RefreshPointView() {}

// Built on the input view's defaults, so a change to those reaches new result views too; the two
// sets differ at most in position 14.
TPreprocessorDrawFlags DefaultPostprocessorDrawFlags() {
  TPreprocessorDrawFlags flags = DefaultPreprocessorDrawFlags();
  flags[dfMakroprvky_SmerVyztuze] = 0;
  return flags;
}

// --- TPreprocessorSettings ---------------------------------------------------------------------

VELT_DEFINE_CLASS(TPreprocessorSettings, TSettings)

TPreprocessorSettings::TPreprocessorSettings() : DrawingFlags(DefaultPreprocessorDrawFlags()) { (void)g_registered; }

// The base part comes first, then the version, then the flags. Store writes the same sequence, and
// a change to one needs the same change in the other, or the fields after it are read from the
// wrong place.
void TPreprocessorSettings::Load(TStream& Stream, std::int32_t Context) {
  TSettings::Load(Stream, Context);
  ReadVersion(Stream, 0);
  DrawingFlags = ReadPreprocessorDrawFlags(Stream);
}

void TPreprocessorSettings::Store(TStream& Stream, std::int32_t Context) const {
  TSettings::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WritePreprocessorDrawFlags(Stream, DrawingFlags);
}

// An object of another settings class compares as different, because the cast gives null.
bool TPreprocessorSettings::SameSettings(const TSettings& Other) const {
  const auto* o = dynamic_cast<const TPreprocessorSettings*>(&Other);
  return o && TSettings::SameSettings(Other) && SameDrawFlags(DrawingFlags, o->DrawingFlags);
}

// A source of another class leaves this object untouched and signals nothing.
void TPreprocessorSettings::AssignSettings(const TSettings& Source) {
  const auto* s = dynamic_cast<const TPreprocessorSettings*>(&Source);
  if (!s) return;
  TSettings::AssignSettings(Source);
  DrawingFlags = s->DrawingFlags;
  Changed(0);
}

// The base class is notified first, for each kind of change; the window is refreshed for
// sctSettings alone.
void TPreprocessorSettings::NotifyHandlers(TSettingsChangeType Change, std::uint32_t Param) {
  TSettings::NotifyHandlers(Change, Param);
  if (Change != sctSettings) return;
  if (IPlateSettingsWindow* w = Window(*this)) w->RefreshView(Param);
}

// --- TPostprocessorSettings --------------------------------------------------------------------

VELT_DEFINE_CLASS(TPostprocessorSettings, TSettings)

TPostprocessorSettings::TPostprocessorSettings() : DrawingFlags(DefaultPostprocessorDrawFlags()) {}

// The fields are read in stream order, which is not the order of declaration in its latter part:
// Reakce is a single byte between integers. The range checks wait until the whole record has been
// read.
void TPostprocessorSettings::Load(TStream& Stream, std::int32_t Context) {
  TSettings::Load(Stream, Context);
  ReadVersion(Stream, 0);
  DrawingFlags = ReadPreprocessorDrawFlags(Stream);
  Velicina = ReadInteger(Stream);
  Plosne = ReadInteger(Stream);
  Hodnoty = ReadInteger(Stream);
  ResultKind = ReadInteger(Stream);
  ResultNumber = ReadInteger(Stream);
  Reakce = ReadByte(Stream);
  Smery = ReadInteger(Stream);
  SmeryPopis = ReadBoolean(Stream);
  RequireSourceInRange(ResultKind, ResultNumber, Velicina);
  RequireInRange({WholeValue(Plosne, kFillModeRange, "Plošné"), WholeValue(Hodnoty, kLabelModeRange, "Hodnoty"),
                  WholeValue(Smery, kDirectionsModeRange, "Směr")});
}

void TPostprocessorSettings::Store(TStream& Stream, std::int32_t Context) const {
  TSettings::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WritePreprocessorDrawFlags(Stream, DrawingFlags);
  // One integer each, in the order Load expects; reordering this list would swap values without
  // any read error, for example a quantity taken for a fill mode.
  for (std::int32_t v : {Velicina, Plosne, Hodnoty, ResultKind, ResultNumber}) WriteInteger(Stream, v);
  WriteByte(Stream, Reakce);
  WriteInteger(Stream, Smery);
  WriteBoolean(Stream, SmeryPopis);
}

bool TPostprocessorSettings::SameSettings(const TSettings& Other) const {
  const auto* o = dynamic_cast<const TPostprocessorSettings*>(&Other);
  return o && TSettings::SameSettings(Other) && SameDrawFlags(DrawingFlags, o->DrawingFlags) &&
         Velicina == o->Velicina && Plosne == o->Plosne && Hodnoty == o->Hodnoty && ResultKind == o->ResultKind &&
         ResultNumber == o->ResultNumber && Reakce == o->Reakce && Smery == o->Smery && SmeryPopis == o->SmeryPopis;
}

// Copies all the settings and works out how much the view must rebuild. Going from load case 1 to
// load case 2 gives 1 | 2 = 3, a new quantity alone gives 2, and a change of labels, reactions or
// directions alone gives 0.
void TPostprocessorSettings::AssignSettings(const TSettings& Source) {
  const auto* s = dynamic_cast<const TPostprocessorSettings*>(&Source);
  if (!s) return;
  // The flags must be worked out before the copy below; afterwards both objects hold the same
  // values and no difference could be found.
  std::uint32_t flags = 0;
  if (ResultKind != s->ResultKind || ResultNumber != s->ResultNumber) flags = kChangeResultSource | kChangeLevels;
  if (Velicina != s->Velicina || Plosne != s->Plosne) flags |= kChangeLevels;
  TSettings::AssignSettings(Source);
  DrawingFlags = s->DrawingFlags;
  Velicina = s->Velicina;
  Plosne = s->Plosne;
  Hodnoty = s->Hodnoty;
  ResultKind = s->ResultKind;
  ResultNumber = s->ResultNumber;
  Reakce = s->Reakce;
  Smery = s->Smery;
  SmeryPopis = s->SmeryPopis;
  // Signalled last, so that a window refreshed by it reads the new values. Flags of 0 are
  // signalled too, since a redraw may still be needed for the drawing flags or labels.
  Changed(flags);
}

void TPostprocessorSettings::NotifyHandlers(TSettingsChangeType Change, std::uint32_t Param) {
  TSettings::NotifyHandlers(Change, Param);
  if (Change != sctSettings) return;
  if (IPlateSettingsWindow* w = Window(*this)) w->RefreshView(Param);
}

// --- TPostprocessorHodnotyNaLiniiSettings ------------------------------------------------------

VELT_DEFINE_CLASS(TPostprocessorHodnotyNaLiniiSettings, TSettings)

TPostprocessorHodnotyNaLiniiSettings::TPostprocessorHodnotyNaLiniiSettings() : P1(kNoPoint), P2(kNoPoint) {}

// Velicina comes first in the stream although it is declared after the line number. Priznak is
// taken as read, without a range check.
void TPostprocessorHodnotyNaLiniiSettings::Load(TStream& Stream, std::int32_t Context) {
  TSettings::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Velicina = ReadInteger(Stream);
  ResultKind = ReadInteger(Stream);
  ResultNumber = ReadInteger(Stream);
  Priznak = ReadInteger(Stream);
  LineNumber = ReadInteger(Stream);
  P1 = ReadXYPoint(Stream);
  P2 = ReadXYPoint(Stream);
  RequireSourceInRange(ResultKind, ResultNumber, Velicina);
  RequireInRange({WholeValue(LineNumber, kItemOrNoneRange, "Číslo linie")});
  RequirePointInRange(P1, "X1", "Y1");
  RequirePointInRange(P2, "X2", "Y2");
}

void TPostprocessorHodnotyNaLiniiSettings::Store(TStream& Stream, std::int32_t Context) const {
  TSettings::Store(Stream, Context);
  WriteVersion(Stream, 0);
  // The same five integers, in the same order, as at the start of Load; the two points follow
  // them.
  for (std::int32_t v : {Velicina, ResultKind, ResultNumber, Priznak, LineNumber}) WriteInteger(Stream, v);
  WriteXYPoint(Stream, P1);
  WriteXYPoint(Stream, P2);
}

// The points go through SameOptionalXYPoint because either may be unset.
bool TPostprocessorHodnotyNaLiniiSettings::SameSettings(const TSettings& Other) const {
  const auto* o = dynamic_cast<const TPostprocessorHodnotyNaLiniiSettings*>(&Other);
  return o && TSettings::SameSettings(Other) && ResultKind == o->ResultKind && ResultNumber == o->ResultNumber &&
         SameOptionalXYPoint(P1, o->P1) && SameOptionalXYPoint(P2, o->P2) && LineNumber == o->LineNumber &&
         Velicina == o->Velicina && Priznak == o->Priznak;
}

void TPostprocessorHodnotyNaLiniiSettings::AssignSettings(const TSettings& Source) {
  const auto* s = dynamic_cast<const TPostprocessorHodnotyNaLiniiSettings*>(&Source);
  if (!s) return;
  // Compared before the copy, while the old values are still here. Velicina and Priznak are left
  // out on purpose of the flag: a change of quantity alone signals 0, while moving P2 or choosing
  // another line signals 1.
  const bool followed = ResultKind != s->ResultKind || ResultNumber != s->ResultNumber ||
                        !SameOptionalXYPoint(P1, s->P1) || !SameOptionalXYPoint(P2, s->P2) ||
                        LineNumber != s->LineNumber;
  TSettings::AssignSettings(Source);
  ResultKind = s->ResultKind;
  ResultNumber = s->ResultNumber;
  P1 = s->P1;
  P2 = s->P2;
  LineNumber = s->LineNumber;
  Velicina = s->Velicina;
  Priznak = s->Priznak;
  Changed(followed ? kChangeResultSource : 0);
}

void TPostprocessorHodnotyNaLiniiSettings::NotifyHandlers(TSettingsChangeType Change, std::uint32_t Param) {
  TSettings::NotifyHandlers(Change, Param);
  if (Change != sctSettings) return;
  if (IPlateSettingsWindow* w = Window(*this)) w->RefreshLineView(Param);
}

// --- TPostprocessorHodnotyVBodeSettings --------------------------------------------------------

VELT_DEFINE_CLASS(TPostprocessorHodnotyVBodeSettings, TSettings)

TPostprocessorHodnotyVBodeSettings::TPostprocessorHodnotyVBodeSettings() : Point(kNoPoint) {}

// Reads source, point and node number, in that order, then checks them.
void TPostprocessorHodnotyVBodeSettings::Load(TStream& Stream, std::int32_t Context) {
  TSettings::Load(Stream, Context);
  ReadVersion(Stream, 0);
  ResultKind = ReadInteger(Stream);
  ResultNumber = ReadInteger(Stream);
  Point = ReadXYPoint(Stream);
  NodeNumber = ReadInteger(Stream);
  // This window has no quantity of its own, so 0 is passed, which lies inside kQuantityRange and
  // leaves kind and number as the real test.
  RequireSourceInRange(ResultKind, ResultNumber, 0);
  RequireInRange({WholeValue(NodeNumber, kItemOrNoneRange, "Číslo styčníku")});
  RequirePointInRange(Point, "X", "Y");
}

void TPostprocessorHodnotyVBodeSettings::Store(TStream& Stream, std::int32_t Context) const {
  TSettings::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, ResultKind);
  WriteInteger(Stream, ResultNumber);
  WriteXYPoint(Stream, Point);
  WriteInteger(Stream, NodeNumber);
}

bool TPostprocessorHodnotyVBodeSettings::SameSettings(const TSettings& Other) const {
  const auto* o = dynamic_cast<const TPostprocessorHodnotyVBodeSettings*>(&Other);
  return o && TSettings::SameSettings(Other) && ResultKind == o->ResultKind && ResultNumber == o->ResultNumber &&
         SameOptionalXYPoint(Point, o->Point) && NodeNumber == o->NodeNumber;
}

// No differences are collected, since RefreshPointView takes no flags and the window refreshes in
// one way whatever changed.
void TPostprocessorHodnotyVBodeSettings::AssignSettings(const TSettings& Source) {
  const auto* s = dynamic_cast<const TPostprocessorHodnotyVBodeSettings*>(&Source);
  if (!s) return;
  TSettings::AssignSettings(Source);
  ResultKind = s->ResultKind;
  ResultNumber = s->ResultNumber;
  Point = s->Point;
  NodeNumber = s->NodeNumber;
  Changed(0);
}

void TPostprocessorHodnotyVBodeSettings::NotifyHandlers(TSettingsChangeType Change, std::uint32_t Param) {
  TSettings::NotifyHandlers(Change, Param);
  if (Change != sctSettings) return;
  if (IPlateSettingsWindow* w = Window(*this)) w->RefreshPointView();
}

// --- Keepers -----------------------------------------------------------------------------------

void InitializePreprocessorFixedSettings(TCustomSettingsAdmin*, TSettingsList& List) {
  // The set is given to the list first and then filled in through the same pointer. The flags are
  // written straight to the field, so no change is signalled from this assignment.
  auto* set = new TPreprocessorSettings();
  List.Add(set);
  set->SetName("Standardní");
  set->SetDescription("");
  set->DrawingFlags = DefaultPreprocessorDrawFlags();
}

// Kind must be one of the four enumerators, as its value indexes the key table directly.
void SetUpPlateSettingsAdmin(TCustomSettingsAdmin& Admin, TPlateSettingsAdminKind Kind, TCustomAppInfo* AppInfo) {
  // The order follows TPlateSettingsAdminKind: psaHodnotyNaLinii is 2 and picks the third key. A
  // new kind needs its key at the same position. These keys name stored data, so renaming one
  // would lose sight of sets saved under the old name.
  static constexpr const char* kKeys[] = {"Settings\\Preprocesor", "Settings\\Postprocesor",
                                          "Settings\\HodnotyNaLinii", "Settings\\HodnotyVBode"};
  const char* key = kKeys[static_cast<int>(Kind)];
  Admin.StorageInfo.RegSubKey = key;
  Admin.StorageInfo.INISection = key;
  Admin.StorageInfo.SetAppInfo(AppInfo);
  // Both callbacks are set explicitly, so a keeper that had others before does not keep them.
  Admin.OnInitializeFixedSettings = nullptr;
  if (Kind == psaPreprocesor) Admin.OnInitializeFixedSettings = InitializePreprocessorFixedSettings;
  Admin.OnInitializeUserSettings = nullptr;
}

}  // namespace velt::plate
