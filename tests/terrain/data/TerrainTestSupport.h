#pragma once
// The test's own temporary folder (TerrainTempDir.h) and stream helpers.

#include "ByteFixture.h"
#include "FClasses.h"
#include "KVTypes.h"
#include "Riruz_Base.h"
#include "RtlStreams.h"
#include "TerrainTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

inline std::vector<std::uint8_t> StreamBytes(TMemoryStream& s) {
  const auto* p = static_cast<const std::uint8_t*>(s.Memory());
  return {p, p + s.GetSize()};
}

inline std::vector<std::uint8_t> StoredBytes(const TVeltObject& o) {
  TMemoryStream s;
  WriteObject(s, &o, 0);
  return StreamBytes(s);
}

inline std::unique_ptr<TVeltObject> ReadBytes(const std::vector<std::uint8_t>& b) {
  TMemoryStream s;
  if (!b.empty()) s.WriteBuffer(b.data(), static_cast<std::int64_t>(b.size()));
  s.SetPosition(0);
  auto o = ReadObject(s, 0);
  EXPECT_EQ(s.GetPosition(), s.GetSize()) << "the object left bytes unread";
  return o;
}

// The terrain document laid out by hand: its tables, lists and parts as a new document stores them.
inline Bytes Table(const char* cls, bool print = true) {
  Bytes b;
  b.str(cls).i32(0).i32(0).u8(print);
  return b;
}

inline Bytes EmptyList() {
  Bytes b;
  b.str("TWRCollection").i32(0).i32(0).i32(0).i32(0).i32(1);
  return b;
}

inline Bytes LayerSoils(std::initializer_list<std::int32_t> soils) {
  // A TLongintList as the framework stores it, taken from the framework's own writer.
  TLongintList list;
  for (std::int32_t s : soils) list.Add(s);
  Bytes b;
  const auto stored = StoredBytes(list);
  return b.raw(stored.data(), stored.size());
}

inline Bytes CoordinateSystem() {
  Bytes b;
  b.str("TTRSouradnySystem").i32(0).i32(0).i32(0).f64(0).f64(0).f64(0).u8(0);
  for (int i = 0; i < 8; ++i) b.f64(0);
  return b;
}

inline Bytes Outline() {
  Bytes b;
  b.str("TTRStavba").i32(0).i32(1).f64(0).f64(0.01).i32(1).i32(1).i32(0);
  b.str("TWRCollection").i32(0).i32(0).i32(0).i32(0).i32(1);
  return b;
}

// The document level of a new document in the given version, as the layout lays it out.
inline Bytes NewDocumentLevel(std::int32_t v) {
  Bytes b;
  b.i32(v).append(Table("TTRBodyVystup")).append(Table("TTRHranyVystup"));
  if (v >= 3)
    b.append(Table("TTRVrtyVystup")).append(Table("TTRBodoveStavbyVystup"))
        .append(Table("TTRLinioveStavbyVystup")).append(Table("TTRZakladniDataVystup"));
  b.u8(1).i32(0).f64(-10).f64(-10).f64(10).f64(10).str("").u8(0).u8(0);
  for (int i = 0; i < 5; ++i) b.append(EmptyList());
  b.u8(0).append(LayerSoils({-1})).u8(0);
  if (v >= 14) b.u8(0);
  b.append(CoordinateSystem());
  for (int i = 0; i < 6; ++i) b.i32(0);
  if (v >= 2) b.append(Outline());
  if (v >= 5) b.u8(1);
  if (v >= 7) b.f64(0);
  if (v >= 11) b.append(Table("TTRPrirazeniZeminVystup"));
  if (v >= 13) b.u8(0);
  return b;
}

// The bytes of the document's parent level: everything the stored document holds before its own.
inline std::vector<std::uint8_t> ParentLevel(const TTRData& d) {
  std::vector<std::uint8_t> all = StoredBytes(d);
  const std::size_t own = NewDocumentLevel(14).data.size();
  return {all.begin(), all.end() - static_cast<std::ptrdiff_t>(own)};
}

// Items added to a document by number and position.
inline TTRVrt* AddVrt(TTRData& d, std::int32_t cislo, TXYZPt p, std::vector<double> thick = {}) {
  auto* v = new TTRVrt(&d, d.PocetVrstev());
  v->Cislo = cislo;
  v->Bod = p;
  v->Nazev = "V" + std::to_string(cislo);
  for (std::size_t i = 0; i < thick.size(); ++i) v->Mocnosti->SetValue(static_cast<std::int32_t>(i) + 1, thick[i]);
  d.Vrty->Add(v);
  return v;
}

inline TTRBodTerenu* AddBod(TTRData& d, std::int32_t cislo, TXYZPt p) {
  auto* b = new TTRBodTerenu(&d);
  b->Cislo = cislo;
  b->Bod = p;
  d.Body->Add(b);
  return b;
}

// An edge from a terrain point to a terrain point or, with ToBorehole, to a borehole.
inline TTRHrana* AddHrana(TTRData& d, std::int32_t cislo, TTRBodTerenu* from, TTRBodTerenu* to, bool ToBorehole) {
  auto* h = new TTRHrana(&d);
  h->Cislo = cislo;
  h->Bod1 = from;
  h->Bod2 = to;
  h->Bod2JeVrt = ToBorehole;
  d.Hrany->Add(h);
  return h;
}
