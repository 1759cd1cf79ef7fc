#pragma once
// The plate program's per-user options: how drawings are copied and printed, the text heights of
// the drawings, the entry grid and snaps of the main drawing, and the colour sets with the one in
// use. The main window reads them when it is loaded and writes them when it is destroyed; the
// options dialog changes them on OK.
//
// Numbers are stored as text with "." and read back with "." or ",", so a key written under one
// locale reads under any other. Main thread only; no Qt.

#include "DS_Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velt::plate {

struct TPlateOptions {
  bool ClipboardInColor = false;
  bool IsoBlackWhite = false;
  // Text heights, mm: model, mesh numbers, colour scale, result values; on screen and for output.
  double FontViewerScreen = 4.0, FontViewerPrinter = 3.0;
  double FontMeshScreen = 3.0, FontMeshPrinter = 2.0;
  double FontPaletteScreen = 3.5, FontPalettePrinter = 3.0;
  double FontResultsScreen = 3.5, FontResultsPrinter = 3.0;
  // The entry grid of the main drawing (m) and the snaps of radius and arc height (m) and of the
  // included angle of arcs (degrees).
  double EntryGridOriginX = 0, EntryGridOriginY = 0;
  double EntryGridFrequencyX = 1, EntryGridFrequencyY = 1;
  double EntryRadiusOrigin = 0, EntryRadiusFrequency = 1;
  double EntryHeightOrigin = 0, EntryHeightFrequency = 1;
  double EntryAngleOrigin = 0, EntryAngleFrequency = 5;
  bool EntryGridSnap = true;
};

// The program's options; the main window fills them at start.
TPlateOptions& PlateOptions();

// The program-wide drawing colours that follow the colour set in use: selected model items and
// selected loads (its EditSelection) and highlighted items (its MarkBase). A deletion waiting for
// its answer gives the selections the deletion colour for a while.
struct TPlateDrawingColors {
  std::int32_t SelectedItems = 0;
  std::int32_t SelectedLoads = 0;
  std::int32_t Highlighted = 0;
};
TPlateDrawingColors& PlateDrawingColors();
void TakeDrawingColors(const TColorSettings& Set);

// The three colour sets: black background, white background and the user's, one of them in use.
class TColorSets {
 public:
  static constexpr int kCount = 3;
  // Active outside 0..2 becomes 0; without a user set a new one of scheme 2 stands in.
  explicit TColorSets(std::unique_ptr<TColorSettings> User = nullptr, std::int32_t Active = 0);

  TColorSettings& Items(int Index) const;
  int ActiveIndex() const { return active_; }
  void SetActiveIndex(int Index);
  TColorSettings& ActiveColorSet() const { return Items(active_); }
  TColorSettings& User() const { return Items(2); }
  // The user set is replaced, never edited in place, so a cancelled dialog leaves it whole.
  void ReplaceUser(std::unique_ptr<TColorSettings> User);

 private:
  std::unique_ptr<TColorSettings> sets_[kCount];
  int active_ = 0;
};

// The key "Options" below the application's key, as the options reader and writer see it.
class IOptionsStore {
 public:
  virtual ~IOptionsStore() = default;
  virtual bool Open(bool ForWriting) = 0;
  virtual void Close() = 0;
  virtual bool ReadInteger(std::string_view Name, std::int32_t& Value) = 0;
  virtual bool ReadString(std::string_view Name, std::string& Value) = 0;
  virtual bool ReadBinary(std::string_view Name, std::vector<std::uint8_t>& Value) = 0;
  virtual bool WriteInteger(std::string_view Name, std::int32_t Value) = 0;
  virtual bool WriteString(std::string_view Name, std::string_view Value) = 0;
  virtual bool WriteBinary(std::string_view Name, const std::vector<std::uint8_t>& Value) = 0;
  // Deletes every value and subkey of the open key.
  virtual bool Clear() = 0;
};

// Reads the options and builds the colour sets. A missing key, a missing or unreadable value or
// a user set that cannot be read gives the defaults of every option (and a new user set); never
// fails.
std::unique_ptr<TColorSets> ReadPlateOptions(IOptionsStore& Store, TPlateOptions& Options);
// Writes every option in the order of reading. When a write fails the key is emptied, so that the
// next start has the defaults, and the answer is false.
bool WritePlateOptions(IOptionsStore& Store, const TPlateOptions& Options, const TColorSets& Colors);

// A number as the options store it: up to 15 significant digits, "." as the separator.
std::string OptionNumberText(double Value);
// The number of an option text with "." or "," as the separator; false for anything else.
bool ParseOptionNumber(std::string_view Text, double& Value);

}  // namespace velt::plate
