#pragma once
// The window side of the options: their key "Options" below the key of the main window's
// application information, the text heights they give the program's drawing fonts, and the entry
// grid and snaps they give the main drawing and its graphic administrator.

#include "DS_Options.h"

class TCustomAppInfo;

namespace velt {
class TCustomGDEAdmin;
class TCustomGDESchema;
}  // namespace velt

namespace velt::plate {

class TAppInfoOptionsStore : public IOptionsStore {
 public:
  explicit TAppInfoOptionsStore(TCustomAppInfo& AppInfo) : app_(AppInfo) {}

  bool Open(bool ForWriting) override;
  void Close() override;
  bool ReadInteger(std::string_view Name, std::int32_t& Value) override;
  bool ReadString(std::string_view Name, std::string& Value) override;
  bool ReadBinary(std::string_view Name, std::vector<std::uint8_t>& Value) override;
  bool WriteInteger(std::string_view Name, std::int32_t Value) override;
  bool WriteString(std::string_view Name, std::string_view Value) override;
  bool WriteBinary(std::string_view Name, const std::vector<std::uint8_t>& Value) override;
  bool Clear() override;

 private:
  TCustomAppInfo& app_;
};

// Sets the heights of the program's eight drawing fonts from the options.
void ApplyFontHeights(const TPlateOptions& Options);

// The grid of the main drawing (origin, spacing, snapping) and the radius, arc-height and
// included-angle snaps of its administrator from the options, and back (the user may change the
// grid on the drawing itself, so the options take it before they are shown or written).
void ApplyEntryOptions(const TPlateOptions& Options, TCustomGDESchema& Schema, TCustomGDEAdmin& Admin);
void TakeEntryOptions(TPlateOptions& Options, TCustomGDESchema& Schema, TCustomGDEAdmin& Admin);

}  // namespace velt::plate
