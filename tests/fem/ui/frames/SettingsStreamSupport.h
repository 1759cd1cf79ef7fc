#pragma once
// A drawing-settings object's own stream as bytes, and bytes read back into one.

#include "QLZ_Layer.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <cstdint>
#include <vector>

namespace settingstest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes Written(const TQelNastaveni& Settings) {
  TMemoryStream stream;
  Settings.SaveSettings(stream);
  const auto* p = static_cast<const std::uint8_t*>(stream.Memory());
  return Bytes(p, p + stream.GetSize());
}

inline void ReadInto(TQelNastaveni& Settings, const Bytes& Data) {
  TMemoryStream stream;
  stream.WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
  stream.SetPosition(0);
  Settings.LoadSettings(stream);
}

}  // namespace settingstest
