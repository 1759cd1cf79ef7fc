#pragma once
// What the spread-footing tests share: the Czech report texts of the program's units at fixed
// bases, a byte builder for hand-made stream fixtures, and a document over a profile of given
// layers with one default footing.

#include "MemVystup.h"
#include "QL_Vystup_Supp.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "Vudid_Base.h"
#include "WRStream.h"

#include <cstdint>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zarvoktest {

inline std::string CzechText(std::int32_t Id) {
  const std::pair<std::int32_t, const std::vector<std::string>*> units[] = {
      {1000, &VudidBaseCzechTexts()},      {2000, &VudidGeometrieCzechTexts()}, {3000, &VudidSterkPolstarCzechTexts()},
      {4000, &Vudid1MSCzechTexts()},       {5000, &Vudid2MSCzechTexts()},       {6000, &VudidDimenzaceCzechTexts()},
      {7000, &velt::VystupSuppCzechTexts()},  {8000, &VudidZDimenzaceCzechTexts()}};
  for (const auto& [base, texts] : units)
    if (Id > base && Id <= base + static_cast<std::int32_t>(texts->size()))
      return (*texts)[static_cast<std::size_t>(Id - base - 1)];
  return "#" + std::to_string(Id);
}

class CzechTexts {
 public:
  CzechTexts() {
    VudidBaseTextBase = 1000;
    VudidGeometrieTextBase = 2000;
    VudidSterkPolstarTextBase = 3000;
    Vudid1MSTextBase = 4000;
    Vudid2MSTextBase = 5000;
    VudidDimenzaceTextBase = 6000;
    VystupSuppTextBase = 7000;
    VudidZDimenzaceTextBase = 8000;
    velt::SetReportTextLookup(CzechText);
  }
  ~CzechTexts() { velt::SetReportTextLookup(nullptr); }
};

// Bytes as the stream layouts write them (little-endian).
class Bytes {
 public:
  Bytes& i32(std::int32_t v) { return raw(&v, 4); }
  Bytes& b(bool v) {
    const std::uint8_t x = v ? 1 : 0;
    return raw(&x, 1);
  }
  Bytes& f64(double v) { return raw(&v, 8); }
  // A 10-byte extended value of a double (exact for the values the fixtures use).
  Bytes& f80(double v) {
    std::uint8_t e[10] = {};
    if (v != 0) {
      int exp = 0;
      const double m = std::frexp(std::fabs(v), &exp);  // v = m 2^exp, 0.5 <= m < 1
      const auto mant = static_cast<std::uint64_t>(std::ldexp(m, 64));
      std::memcpy(e, &mant, 8);
      const std::uint16_t se = static_cast<std::uint16_t>((exp - 1 + 16383) | (v < 0 ? 0x8000 : 0));
      std::memcpy(e + 8, &se, 2);
    }
    return raw(e, 10);
  }
  Bytes& str(const std::string& s) {
    i32(static_cast<std::int32_t>(s.size()));
    return raw(s.data(), s.size());
  }
  // The class name and the base level's version 0.
  Bytes& object(const std::string& ClassName) { return str(ClassName).i32(0); }
  Bytes& raw(const void* p, std::size_t n) {
    const auto* c = static_cast<const std::uint8_t*>(p);
    data.insert(data.end(), c, c + n);
    return *this;
  }
  std::unique_ptr<TMemoryStream> stream() const {
    auto s = std::make_unique<TMemoryStream>();
    s->WriteBuffer(data.data(), static_cast<std::int64_t>(data.size()));
    s->SetPosition(0);
    return s;
  }
  std::vector<std::uint8_t> data;
};

inline std::vector<std::uint8_t> Written(const TVeltObject& Object) {
  TMemoryStream stream;
  WriteObject(stream, &Object, 0);
  const auto* p = static_cast<const std::uint8_t*>(stream.Memory());
  return std::vector<std::uint8_t>(p, p + stream.GetSize());
}

struct Layer {
  double Depth;  // of the interface on top
  double Fi, C, Gama;
  double GamaSat = 0;
  bool Rock = false;
};

// A footing document over the given layers (the first at depth 0). The footing keeps its
// defaults unless the test sets them; the material's unit weight is 25 kN/m3.
struct Document {
  explicit Document(const std::vector<Layer>& Layers = {{0, 30, 0, 18, 20}}) {
    TQLRozhrani1DList& rows = stage().GetRozhrani();
    for (std::size_t i = 0; i < Layers.size(); ++i) {
      const Layer& l = Layers[i];
      auto* soil = new TQLZemina;
      soil->Nazev = "Zemina " + std::to_string(i + 1);
      soil->fi = l.Fi;
      soil->c = l.C;
      soil->gama = l.Gama;
      soil->gama_sat = l.GamaSat > 0 ? l.GamaSat : l.Gama;
      soil->SetVztlak10(true);
      if (l.Rock) {
        soil->SetHornina(true);
        soil->sigma_c = 100;
        soil->ny = 0.2;
        soil->Edef = 20000;
      }
      std::int32_t index = -1;
      doc.SetZemina(index, soil);
      if (i == 0) {
        rows.GetRozhrani(rows.GetBaseIndex())->Zemina = soil;
      } else {
        const std::int32_t k = stage().AddRozhrani(l.Depth);
        rows.GetRozhrani(k)->Zemina = soil;
      }
    }
    doc.GetMaterial().Gama = 25;
    doc.JobName = "Patka";
  }
  TVudidFaze& stage() { return *doc.GetAktVudidFaze(); }
  TVudidGeometrie& geo() { return doc.GetGeometrie(); }
  TQLZemina* soil(std::int32_t i) { return doc.GetZeminy().GetZemina(i); }
  // A square centric footing B x B with a centred 0.4 m column.
  void Square(double B, double t = 0.4, double d = 1.2, double hz = 1.2) {
    TVudidGeometrie& g = geo();
    g.TypVudid = TVudidGeometrie::kCentricka;
    g.cx = g.cy = 0.4;
    g.ax = g.bx = g.ay = g.by = (B - 0.4) / 2;
    g.x = g.y = B;
    g.t = t;
    g.d = d;
    g.hz = hz;
    doc.GeometryChanged();
  }
  std::int32_t AddLoad(double N, double Mx = 0, double My = 0, double Hx = 0, double Hy = 0, bool Design = true) {
    auto* load = new TSedZatizeni;
    load->Nazev = "Z" + std::to_string(stage().GetZatizeni().GetCount() + 1);
    load->N = N;
    load->Mx = load->MxOld = Mx;
    load->My = My;
    load->MyOld = -My;
    load->Hx = Hx;
    load->Hy = Hy;
    load->Vypoctove = Design;
    std::int32_t index = -1;
    stage().SetZatizeni(index, load);
    return index;
  }
  TVudid_1MS& AddRecord(std::int32_t Load = 0) {
    TVudid_1MSList& list = stage().Get1MS();
    auto* r = new TVudid_1MS(&list);
    r->Zatizeni = Load;
    list.Add(r);
    return *r;
  }

  CzechTexts texts;
  TVudidBase doc;
};

inline std::string Text(velt::report::IVeltVystup* Output) {
  std::string text;
  if (Output) Output->GetText(&text);
  return text;
}

}  // namespace zarvoktest
