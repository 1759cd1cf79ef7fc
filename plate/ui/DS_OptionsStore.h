#pragma once
// The options' key "Options" below the key of the main window's application information.

#include "DS_Options.h"

class TCustomAppInfo;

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

}  // namespace velt::plate
