#pragma once
// One input of the terrain engine binding's fuzzer: the bytes are what the engine answers to the
// model readers (item counts, the packed records, the surface counts, heights and lines), so
// that the readers and the volume triangles built from the records meet every count and index
// a damaged model could give. Whatever the answers, the readers return records from 1 or
// nothing, and every triangle stands on records that exist.

#include "Atlas_Engine.h"
#include "KVMessage.h"
#include "Riruz_Base.h"
#include "Riruz_Vypocet.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace velt::fuzz::terrainbinding {

// The input read front to back; past its end every answer is zero.
class TAnswers {
 public:
  TAnswers(const std::uint8_t* Data, std::size_t Size) : data_(Data), size_(Size) {}
  void Bytes(void* Into, std::size_t N) {
    auto* out = static_cast<std::uint8_t*>(Into);
    for (std::size_t i = 0; i < N; ++i) out[i] = pos_ < size_ ? data_[pos_++] : 0;
  }
  template <class T>
  T Get() {
    T v{};
    Bytes(&v, sizeof v);
    return v;
  }
  // A count kept small enough to walk, but negative and out-of-bounds values still come.
  std::int32_t Count() {
    const std::int32_t v = Get<std::int32_t>();
    if (v > 4096 && v != riruz::kMaxModelRecords + 1) return v % 4096;
    return v;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_, pos_ = 0;
};

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  using namespace velt::riruz;
  static const bool registered = [] {
    RegisterTerrainClasses();
    SetMessagePresenter([](const TMessageRequest&) { return mrOk; });
    return true;
  }();
  (void)registered;
  TAnswers a(Data, Size);
  TAtlasEngineCalls c;
  c.LibraryLoaded = [] { return true; };
  c.ModelOpen = [&](const std::string&, std::int32_t& H) { H = a.Get<std::uint8_t>() % 4; };
  c.ModelCount = [&](std::int32_t, std::int32_t) { return a.Count(); };
  c.ModelItem = [&](std::int32_t, std::int32_t Kind, std::int32_t, void* Record) { a.Bytes(Record, Kind); };
  c.ModelClose = [](std::int32_t) {};
  c.ModelRelease = [](std::int32_t) {};
  c.ModelSurfaceCount = [&](std::int32_t, std::int32_t& S, std::int32_t& W) {
    S = a.Get<std::int8_t>();
    W = a.Get<std::int8_t>();
  };
  c.ModelPointHeights = [&](std::int32_t, std::int32_t, std::int32_t Values) {
    std::vector<double> h(static_cast<std::size_t>(a.Get<std::uint8_t>() % 8));
    for (double& v : h) v = a.Get<double>();
    (void)Values;
    return h;
  };
  c.ModelLineCount = [&](std::int32_t) { return a.Count(); };
  c.ModelLine = [&](std::int32_t, std::int32_t, std::uint8_t& K, std::uint8_t& F, std::int32_t& S,
                    std::vector<double>& P) {
    K = a.Get<std::uint8_t>();
    F = a.Get<std::uint8_t>();
    S = a.Get<std::int32_t>();
    P.assign(static_cast<std::size_t>(a.Get<std::uint8_t>()), 0.0);
    for (double& v : P) v = a.Get<double>();
  };
  SetAtlasEngine(c);

  TTRData terrain;
  TTRKubaturyData volumes(&terrain);
  NactiTrojuhelnikyKubatur("/nowhere/", terrain, volumes);
  for (const TTriangle3D& t : volumes.Trojuhelniky)
    for (const TXYZPt& p : t.P) (void)(p.X + p.Y + p.Z);
  std::int32_t s = 0, w = 0;
  std::vector<double> heights;
  std::vector<TModelLine> lines;
  const std::int32_t points = a.Count();
  if (NactiPlochyModelu("/nowhere/model0", points, s, w, heights, lines) &&
      heights.size() != static_cast<std::size_t>(s + w) * static_cast<std::size_t>(points))
    std::abort();  // the heights must be those of every point's surfaces
  SetAtlasEngine({});
}

}  // namespace velt::fuzz::terrainbinding
