#include "DS_OptionsStore.h"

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

}  // namespace velt::plate
