#include "DS_Options.h"

#include "WRStream.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace velt::plate {

namespace {

// The text values in the order of reading and writing.
struct TNumberOption {
  const char* name;
  double TPlateOptions::*field;
};
constexpr TNumberOption kNumbers[] = {
    {"FontViewerScreen", &TPlateOptions::FontViewerScreen},
    {"FontViewerPrinter", &TPlateOptions::FontViewerPrinter},
    {"FontMeshScreen", &TPlateOptions::FontMeshScreen},
    {"FontMeshPrinter", &TPlateOptions::FontMeshPrinter},
    {"FontPaletteScreen", &TPlateOptions::FontPaletteScreen},
    {"FontPalettePrinter", &TPlateOptions::FontPalettePrinter},
    {"FontResultsScreen", &TPlateOptions::FontResultsScreen},
    {"FontResultsPrinter", &TPlateOptions::FontResultsPrinter},
    {"EntryGridOriginX", &TPlateOptions::EntryGridOriginX},
    {"EntryGridOriginY", &TPlateOptions::EntryGridOriginY},
    {"EntryGridFrequencyX", &TPlateOptions::EntryGridFrequencyX},
    {"EntryGridFrequencyY", &TPlateOptions::EntryGridFrequencyY},
    {"EntryRadiusOrigin", &TPlateOptions::EntryRadiusOrigin},
    {"EntryRadiusFrequency", &TPlateOptions::EntryRadiusFrequency},
    {"EntryHeightOrigin", &TPlateOptions::EntryHeightOrigin},
    {"EntryHeightFrequency", &TPlateOptions::EntryHeightFrequency},
    {"EntryAngleOrigin", &TPlateOptions::EntryAngleOrigin},
    {"EntryAngleFrequency", &TPlateOptions::EntryAngleFrequency},
};

bool ReadFlag(IOptionsStore& Store, const char* Name, bool& Value) {
  std::int32_t v = 0;
  if (!Store.ReadInteger(Name, v)) return false;
  Value = v != 0;
  return true;
}

std::unique_ptr<TColorSettings> ReadUserColorSet(IOptionsStore& Store) {
  std::vector<std::uint8_t> bytes;
  if (!Store.ReadBinary("UserColor", bytes)) return nullptr;
  TMemoryStream stream;
  if (!bytes.empty()) stream.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  stream.SetPosition(0);
  std::unique_ptr<TColorSettings> set = velt::ReadObjectAs<TColorSettings>(stream, 0);
  if (!set || stream.GetPosition() != stream.GetSize()) return nullptr;
  return set;
}

std::vector<std::uint8_t> UserColorSetBytes(const TColorSettings& Set) {
  TMemoryStream stream;
  WriteObject(stream, &Set, 0);
  const auto* p = static_cast<const std::uint8_t*>(stream.Memory());
  return {p, p + stream.GetSize()};
}

// Every value of the key; false at the first that is missing or unreadable.
bool ReadAll(IOptionsStore& Store, TPlateOptions& O, std::unique_ptr<TColorSettings>& User, std::int32_t& Active) {
  if (!ReadFlag(Store, "ClipboardInColor", O.ClipboardInColor)) return false;
  if (!ReadFlag(Store, "IsoBlackWhite", O.IsoBlackWhite)) return false;
  for (const TNumberOption& n : kNumbers) {
    std::string text;
    if (!Store.ReadString(n.name, text) || !ParseOptionNumber(text, O.*n.field)) return false;
  }
  if (!ReadFlag(Store, "EntryGridSnap", O.EntryGridSnap)) return false;
  try {
    User = ReadUserColorSet(Store);
  } catch (const std::exception&) {
    User.reset();
  }
  if (!User) return false;
  return Store.ReadInteger("ActiveColor", Active);
}

}  // namespace

TPlateOptions& PlateOptions() {
  static TPlateOptions options;
  return options;
}

TPlateDrawingColors& PlateDrawingColors() {
  static TPlateDrawingColors colors{TColorSettings(0).Color(TColorSettings::EditSelection),
                                    TColorSettings(0).Color(TColorSettings::EditSelection),
                                    TColorSettings(0).Color(TColorSettings::MarkBase)};
  return colors;
}

void TakeDrawingColors(const TColorSettings& Set) {
  TPlateDrawingColors& c = PlateDrawingColors();
  c.SelectedItems = Set.Color(TColorSettings::EditSelection);
  c.SelectedLoads = Set.Color(TColorSettings::EditSelection);
  c.Highlighted = Set.Color(TColorSettings::MarkBase);
}

// --- TColorSets --------------------------------------------------------------------------------

TColorSets::TColorSets(std::unique_ptr<TColorSettings> User, std::int32_t Active) {
  sets_[0] = std::make_unique<TColorSettings>(0);
  sets_[1] = std::make_unique<TColorSettings>(1);
  sets_[2] = User ? std::move(User) : std::make_unique<TColorSettings>(2);
  active_ = Active >= 0 && Active < kCount ? Active : 0;
}

TColorSettings& TColorSets::Items(int Index) const {
  if (Index < 0 || Index >= kCount) RaiseInternalError(kDSColorUnit, 3);
  return *sets_[Index];
}

void TColorSets::SetActiveIndex(int Index) {
  if (Index < 0 || Index >= kCount) RaiseInternalError(kDSColorUnit, 3);
  active_ = Index;
}

void TColorSets::ReplaceUser(std::unique_ptr<TColorSettings> User) {
  if (User) sets_[2] = std::move(User);
}

// --- Reading and writing -----------------------------------------------------------------------

std::unique_ptr<TColorSets> ReadPlateOptions(IOptionsStore& Store, TPlateOptions& Options) {
  TPlateOptions read;
  std::unique_ptr<TColorSettings> user;
  std::int32_t active = 0;
  bool ok = Store.Open(false);
  if (ok) {
    ok = ReadAll(Store, read, user, active);
    Store.Close();
  }
  if (!ok) {
    // Any missing or bad value gives the defaults of every option, so the options never come
    // half from the store and half from the defaults.
    read = TPlateOptions{};
    user.reset();
    active = 0;
  }
  Options = read;
  return std::make_unique<TColorSets>(std::move(user), active);
}

bool WritePlateOptions(IOptionsStore& Store, const TPlateOptions& Options, const TColorSets& Colors) {
  if (!Store.Open(true)) return false;
  bool ok = Store.WriteInteger("ClipboardInColor", Options.ClipboardInColor ? 1 : 0) &&
            Store.WriteInteger("IsoBlackWhite", Options.IsoBlackWhite ? 1 : 0);
  for (const TNumberOption& n : kNumbers) ok = ok && Store.WriteString(n.name, OptionNumberText(Options.*n.field));
  ok = ok && Store.WriteInteger("EntryGridSnap", Options.EntryGridSnap ? 1 : 0) &&
       Store.WriteBinary("UserColor", UserColorSetBytes(Colors.User())) &&
       Store.WriteInteger("ActiveColor", Colors.ActiveIndex());
  if (!ok) Store.Clear();
  Store.Close();
  return ok;
}

std::string OptionNumberText(double Value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.15g", Value);
  // snprintf follows the C locale, which a program may have changed.
  for (char* c = text; *c; ++c)
    if (*c == ',') *c = '.';
  return text;
}

bool ParseOptionNumber(std::string_view Text, double& Value) {
  std::string t(Text);
  for (char& c : t)
    if (c == ',') c = '.';
  if (t.empty()) return false;
  const char* first = t.data();
  if (*first == '+') ++first;
  double v = 0;
  const auto [end, ec] = std::from_chars(first, t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return false;
  Value = v;
  return true;
}

}  // namespace velt::plate
