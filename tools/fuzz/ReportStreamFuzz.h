#pragma once
// One input of the report-stream fuzzer: arbitrary bytes read as a saved memory output (first
// byte even) or a saved set of output checks (first byte odd). Whatever the bytes, reading either
// takes them or refuses them with an error result, allocating no more than the bytes can hold; an
// output that was read gives its text, and what it saves reads back and saves to the same bytes.

#include "ComStreams.h"
#include "MemVystup.h"
#include "VeltVystup.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace velt::fuzz {

template <class Interface>
inline std::vector<std::uint8_t> SavedBytes(Interface* object) {
  com::ComPtr<com::IStream> stream = com::CreateMemoryStream();
  auto persist = com::ComPtr<Interface>(object).template As<com::IPersistStream>();
  if (!persist || persist->Save(stream.Get(), true) != com::S_OK) std::abort();
  return com::MemoryStreamBytes(stream.Get());
}

template <class Interface>
inline bool LoadBytes(Interface* object, std::vector<std::uint8_t> bytes) {
  com::ComPtr<com::IStream> stream = com::CreateMemoryStream(std::move(bytes));
  return com::ComPtr<Interface>(object).template As<com::IPersistStream>()->Load(stream.Get()) == com::S_OK;
}

template <class Interface, class Make>
inline void ReportStreamRoundTrip(std::vector<std::uint8_t> bytes, Make make) {
  auto first = make();
  if (!LoadBytes(first.Get(), std::move(bytes))) return;
  const std::vector<std::uint8_t> once = SavedBytes(first.Get());
  auto second = make();
  if (!LoadBytes(second.Get(), once) || SavedBytes(second.Get()) != once) std::abort();
}

inline void ReportStreamInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  std::vector<std::uint8_t> bytes(data + 1, data + size);
  if (data[0] % 2 == 0) {
    ReportStreamRoundTrip<report::IVeltMemVystup>(bytes, [] { return report::CoVeltMemVystup::Create(); });
    auto output = report::CoVeltMemVystup::Create();
    if (LoadBytes(output.Get(), std::move(bytes))) {
      std::string text;
      output->GetText(&text);
    }
  } else {
    ReportStreamRoundTrip<report::IVeltMemVystupChecks>(bytes, [] { return report::CoVeltMemVystupChecks::Create(); });
  }
}

}  // namespace velt::fuzz
