#include "DS_OptionsStore.h"

#include "DS_Styles.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "RCAppInfo.h"

namespace velt::plate {

bool TAppInfoOptionsStore::Open(bool ForWriting) {
  return app_.OpenRegKey(rkCurrentUser, "Options", ForWriting, ForWriting ? kRegAccessWrite : kRegAccessRead);
}
void TAppInfoOptionsStore::Close() { app_.CloseRegKey(); }
bool TAppInfoOptionsStore::ReadInteger(std::string_view Name, std::int32_t& Value) {
  return app_.ReadRegInteger(Name, Value);
}
bool TAppInfoOptionsStore::ReadString(std::string_view Name, std::string& Value) {
  return app_.ReadRegString(Name, Value);
}
bool TAppInfoOptionsStore::ReadBinary(std::string_view Name, std::vector<std::uint8_t>& Value) {
  return app_.ReadRegBinary(Name, Value);
}
bool TAppInfoOptionsStore::WriteInteger(std::string_view Name, std::int32_t Value) {
  return app_.WriteRegInteger(Name, Value);
}
bool TAppInfoOptionsStore::WriteString(std::string_view Name, std::string_view Value) {
  return app_.WriteRegString(Name, Value);
}
bool TAppInfoOptionsStore::WriteBinary(std::string_view Name, const std::vector<std::uint8_t>& Value) {
  return app_.WriteRegBinary(Name, Value);
}
bool TAppInfoOptionsStore::Clear() { return app_.ClearRegKey(); }

void ApplyFontHeights(const TPlateOptions& O) {
  const std::pair<TPlateFont, double> heights[] = {
      {TPlateFont::ModelScreen, O.FontViewerScreen},     {TPlateFont::ModelPrinter, O.FontViewerPrinter},
      {TPlateFont::MeshScreen, O.FontMeshScreen},        {TPlateFont::MeshPrinter, O.FontMeshPrinter},
      {TPlateFont::PaletteScreen, O.FontPaletteScreen},  {TPlateFont::PalettePrinter, O.FontPalettePrinter},
      {TPlateFont::ResultsScreen, O.FontResultsScreen},  {TPlateFont::ResultsPrinter, O.FontResultsPrinter}};
  for (const auto& [font, height] : heights) PlateFont(font).Height = UnitsValue(unMM, height);
}

void ApplyEntryOptions(const TPlateOptions& O, TCustomGDESchema& Schema, TCustomGDEAdmin& Admin) {
  TGridClass& grid = Schema.Grid();
  grid.Origin().SetXYPt({O.EntryGridOriginX, O.EntryGridOriginY});
  grid.Frequency().SetXYPt({O.EntryGridFrequencyX, O.EntryGridFrequencyY});
  Schema.SetGridSnap(O.EntryGridSnap);
  const std::pair<TLinearSnapClass*, std::pair<double, double>> snaps[] = {
      {&Admin.EntrySnapRadius(), {O.EntryRadiusOrigin, O.EntryRadiusFrequency}},
      {&Admin.EntrySnapHeight(), {O.EntryHeightOrigin, O.EntryHeightFrequency}},
      {&Admin.EntrySnapAngle(), {O.EntryAngleOrigin, O.EntryAngleFrequency}}};
  for (const auto& [snap, value] : snaps) {
    snap->SetOrigin(value.first);
    snap->SetFrequency(value.second);
  }
}

void TakeEntryOptions(TPlateOptions& O, TCustomGDESchema& Schema, TCustomGDEAdmin& Admin) {
  TGridClass& grid = Schema.Grid();
  O.EntryGridOriginX = grid.Origin().X();
  O.EntryGridOriginY = grid.Origin().Y();
  O.EntryGridFrequencyX = grid.Frequency().X();
  O.EntryGridFrequencyY = grid.Frequency().Y();
  O.EntryGridSnap = Schema.GridSnap();
  O.EntryRadiusOrigin = Admin.EntrySnapRadius().Origin();
  O.EntryRadiusFrequency = Admin.EntrySnapRadius().Frequency();
  O.EntryHeightOrigin = Admin.EntrySnapHeight().Origin();
  O.EntryHeightFrequency = Admin.EntrySnapHeight().Frequency();
  O.EntryAngleOrigin = Admin.EntrySnapAngle().Origin();
  O.EntryAngleFrequency = Admin.EntrySnapAngle().Frequency();
}

}  // namespace velt::plate
