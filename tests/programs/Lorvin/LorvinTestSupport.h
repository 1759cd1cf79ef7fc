#pragma once
// What the excavation-settlement tests share: the Czech report texts of the program's units beside
// the engine's, a document whose profile carries given soils, and the object stream in memory.

#include "ByteFixture.h"
#include "MemVystup.h"
#include "QL_Zeminy.h"
#include "Rodid_Base.h"
#include "TLTestSupport.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lorvintest {

inline std::string CzechText(std::int32_t Id) {
  const struct {
    std::int32_t base;
    const std::vector<std::string>& texts;
  } units[] = {{6000, RodidBaseCzechTexts()}, {6100, RodidVypocetCzechTexts()}, {6200, RodidGeometrieCzechTexts()}};
  for (const auto& u : units)
    if (Id > u.base && Id <= u.base + static_cast<std::int32_t>(u.texts.size()))
      return u.texts[static_cast<std::size_t>(Id - u.base - 1)];
  return tltest::CzechText(Id);
}

class CzechTexts {
 public:
  CzechTexts() {
    RodidBaseTextBase = 6000;
    RodidVypocetTextBase = 6100;
    RodidGeometrieTextBase = 6200;
    velt::SetReportTextLookup(CzechText);
  }
  ~CzechTexts() { velt::SetReportTextLookup(nullptr); }

 private:
  tltest::CzechReportTexts engine_;
};

struct SoilSpec {
  double Depth;  // of the interface that starts the layer
  double Gamma;
  double Phi;
};

// A new document whose profile is the given layers, each with a soil of its own.
struct Document {
  explicit Document(const std::vector<SoilSpec>& Layers = {{0.0, 20.0, 30.0}}) {
    TRodidFaze& s = stage();
    for (std::size_t k = 0; k < Layers.size(); ++k) {
      auto* soil = new TQLZemina;
      soil->Nazev = "Zemina " + std::to_string(k + 1);
      soil->fi = Layers[k].Phi;
      soil->c = 0;
      soil->gama = soil->gama_sat = Layers[k].Gamma;
      soil->SetNesoudrzna(true);
      std::int32_t index = -1;
      doc.SetZemina(index, soil);
      const std::int32_t at = k == 0 ? s.GetRozhrani().GetBaseIndex() : s.AddRozhrani(Layers[k].Depth);
      s.GetRozhrani().GetRozhrani(at)->Zemina = soil;
    }
    doc.JobName = "Tunel";
  }
  TRodidFaze& stage() { return *doc.GetAktRodidFaze(); }
  TRodidGeometrie& geometry() { return doc.GetGeometrie(); }
  TRodidVypocet& AddAnalysis() {
    auto* a = new TRodidVypocet(&stage().GetVypocty());
    stage().GetVypocty().Add(a);
    return *a;
  }
  // Computes analysis Index and answers its report's lines.
  std::vector<std::string> Report(std::int32_t Index) {
    auto out = velt::report::NewMemVystup();
    stage().ComputeVypocet(Index, out.Get(), nullptr);
    return tltest::Lines(out.Get());
  }

  CzechTexts texts;
  TRodidBase doc;
};

inline std::vector<std::uint8_t> Written(const TVeltObject& Object) {
  TMemoryStream out;
  WriteObject(out, &Object, 0);
  return Contents(out);
}

template <class T>
std::unique_ptr<T> ReadAs(const std::vector<std::uint8_t>& Data) {
  TMemoryStream in;
  if (!Data.empty()) in.WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
  in.SetPosition(0);
  std::unique_ptr<TVeltObject> object = ReadObject(in, 0);
  EXPECT_EQ(in.GetPosition(), in.GetSize());
  auto* typed = dynamic_cast<T*>(object.get());
  EXPECT_NE(typed, nullptr);
  if (typed) object.release();
  return std::unique_ptr<T>(typed);
}

inline bool Contains(const std::vector<std::string>& Lines, const std::string& Text) {
  for (const std::string& l : Lines)
    if (l.find(Text) != std::string::npos) return true;
  return false;
}

}  // namespace lorvintest
