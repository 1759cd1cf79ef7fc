/*
 * Builds the plate program's colour sets from a fixed table and moves them to and from object
 * streams. The constructor checks the scheme number and copies one column of the table; Load later
 * overwrites those colours with the stored ones. Load and Store must keep the same order of
 * fields, because the stream holds bare integers without names.
 */
#include "DS_Color.h"

#include "KVEntryRange.h"
#include "WRStream.h"

namespace velt::plate {

namespace {

const bool g_registered = [] {
  RegisterPersistentClasses({TColorSettings::StaticClass()});
  return true;
}();

// Each part must lie within 0 to 255, or it carries into the next one. Rgb(0, 128, 128) gives
// 32768 + 8388608 = 8421376.
constexpr std::int32_t Rgb(int R, int G, int B) { return R + 256 * G + 65536 * B; }

constexpr std::int32_t kBlack = Rgb(0, 0, 0), kWhite = Rgb(255, 255, 255), kAqua = Rgb(0, 255, 255),
                       kTeal = Rgb(0, 128, 128), kLime = Rgb(0, 255, 0), kGreen = Rgb(0, 128, 0),
                       kRed = Rgb(255, 0, 0), kBlue = Rgb(0, 0, 255), kYellow = Rgb(255, 255, 0),
                       kOlive = Rgb(128, 128, 0), kFuchsia = Rgb(255, 0, 255), kGrey = Rgb(128, 128, 128),
                       kSilver = Rgb(192, 192, 192), kNavy = Rgb(0, 0, 128), kPurple = Rgb(128, 0, 128),
                       kMaroon = Rgb(128, 0, 0);

// Per colour: black background (schemes 0 and 2), white background (scheme 1).
constexpr std::int32_t kSchemes[TColorSettings::kColorCount][2] = {
    {kBlack, kWhite},     {kAqua, kTeal},       {kWhite, kBlack},     {kLime, kGreen},     {kRed, kRed},
    {kBlue, kBlue},       {kYellow, kOlive},    {kYellow, kFuchsia},  {kAqua, kAqua},      {kWhite, kBlack},
    {kAqua, kAqua},       {kYellow, kFuchsia},  {kGrey, kGrey},       {kSilver, kSilver},  {kTeal, kTeal},
    {kAqua, kNavy},       {kFuchsia, kPurple},  {kTeal, kTeal},       {kMaroon, kMaroon},  {kFuchsia, kPurple},
    {kWhite, kBlack},     {kAqua, kTeal},       {kFuchsia, kPurple},  {kYellow, kBlack},   {kWhite, kOlive},
    {kYellow, kBlack},    {kGrey, kSilver},     {kWhite, kBlack},
};

}  // namespace

VELT_DEFINE_CLASS(TColorSettings, TVeltObject)

TColorSettings::TColorSettings() : TColorSettings(0) {}

TColorSettings::TColorSettings(std::int32_t Scheme_) {
  (void)g_registered;
  // Must come before the scheme is stored or used to pick a column.
  if (!kColorSchemeRange.Holds(Scheme_)) RaiseInternalError(kDSColorUnit, 1);
  Scheme = Scheme_;
  const int column = Scheme_ == 1 ? 1 : 0;
  // Row i of the table belongs to entry i of TColorIndex. A new colour needs the same place in
  // both, and it also changes the stream's layout.
  for (int i = 0; i < kColorCount; ++i) Colors[static_cast<std::size_t>(i)] = kSchemes[i][column];
}

// The scheme is checked after the colours are read, so a refused stream has already changed this
// object.
void TColorSettings::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Scheme = ReadInteger(Stream);
  for (std::int32_t& c : Colors) c = ReadInteger(Stream);
  // Black, white or the user's own background: another scheme has no name.
  RequireInRange({WholeValue(Scheme, kColorSchemeRange, "barevné schéma")});
}

void TColorSettings::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Scheme);
  for (std::int32_t c : Colors) WriteInteger(Stream, c);
}

std::unique_ptr<TColorSettings> TColorSettings::Copy() const {
  // The clone's ownership passes directly from the base pointer to the typed one.
  return std::unique_ptr<TColorSettings>(static_cast<TColorSettings*>(Clone(0).release()));
}

std::string GetColorSchemeName(std::int32_t Scheme) {
  switch (Scheme) {
    case 0: return "černé pozadí";
    case 1: return "bílé pozadí";
    case 2: return "uživatelské";
  }
  RaiseInternalError(kDSColorUnit, 2);
}

}  // namespace velt::plate
