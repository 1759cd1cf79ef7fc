#pragma once
// One input of the terrain document fuzzer: arbitrary bytes read as the terrain document, the
// volume document and the drawing configuration, each as an object stream and as a terrain data
// file. Whatever the bytes, reading either raises the system's exceptions or gives an object that
// saves and opens again; a terrain document that opened also rebuilds its working-window
// boundary and saves again.

#include "DocumentRoundTrip.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace velt::fuzz::terrain {

inline constexpr std::int32_t kFileKind = 0x100000EE;

using velt::fuzz::Written;

inline void UseTerrain(std::unique_ptr<TVeltObject> Read) {
  TTRData* document = OpenedAndSavedAgain<TTRData>(Read);
  if (!document) return;
  try {
    document->GenerujOkraj();
  } catch (const std::exception&) {
    return;  // a boundary that cannot be built says so
  }
  Written(*document);
}

inline void UseVolumes(std::unique_ptr<TVeltObject> Read) { OpenedAndSavedAgain<TTRKubaturyData>(Read); }

inline void UseConfig(std::unique_ptr<TVeltObject> Read) {
  auto* config = dynamic_cast<TTRConfigData*>(Read.get());
  if (!config) return;
  TMemoryStream again;
  const std::vector<std::uint8_t> first = Written(*config);
  again.WriteBuffer(first.data(), static_cast<std::int64_t>(first.size()));
  again.SetPosition(0);
  try {
    if (!velt::ReadObjectAs<TTRConfigData>(again, 0) || again.GetPosition() != again.GetSize()) std::abort();
  } catch (const std::exception&) {
    std::abort();
  }
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  RegisterTerrainClasses();
  RegisterTerrainConfigClasses();
  ReadAsTaskAndDataFile<TTRData>(Data, Size, kFileKind, UseTerrain);
  ReadAsTaskAndDataFile<TTRKubaturyData>(Data, Size, kFileKind, UseVolumes);
  ReadAsTaskAndDataFile<TTRConfigData>(Data, Size, kFileKind, UseConfig);
}

}  // namespace velt::fuzz::terrain
