/*
 * Builds the data the pile tests work on and turns the results into something they can compare. A
 * Pile sets up its document in the constructor, and its helpers then add loads, calculation
 * records and concrete to the current stage, so a test only states what differs. Written and
 * ReadBack take an object through a memory stream and back, while PlainText extracts a report's
 * text. CzechTexts swaps in the report texts for as long as an instance lives, so it has to exist
 * before the output is written.
 */
#pragma once
// What the pile tests share: the Czech report texts of the program's units, a document over
// one soil with its loads and records, and the stream helpers.

#include "CzechReportTexts.h"
#include "MaterialCatalogue.h"
#include "MemVystup.h"
#include "Pilota_Base.h"
#include "QL_Vystup_Supp.h"
#include "QL_Zeminy.h"
#include "RtlStreams.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace piletest {

class CzechTexts {
 public:
  CzechTexts() {
    reporttest::InstallCzechTexts({{&PilotaBaseTextBase, &PilotaBaseCzechTexts()},
                                   {&PilotaVypoctySvIncTextBase, &PilotaVypoctySvIncCzechTexts()},
                                   {&PilotaVypoctyVdIncTextBase, &PilotaVypoctyVdIncCzechTexts()},
                                   {&PilotaGeometrieTextBase, &PilotaGeometrieCzechTexts()},
                                   {&PilotaVrstvyTextBase, &PilotaVrstvyCzechTexts()},
                                   {&PilotaSvislaUnosTextBase, &PilotaSvislaUnosCzechTexts()},
                                   {&PilotaVodorUnosTextBase, &PilotaVodorUnosCzechTexts()},
                                   {&PilotaMKPSvislaUnosTextBase, &PilotaMKPSvislaUnosCzechTexts()},
                                   {&VystupSuppTextBase, &velt::VystupSuppCzechTexts()}});
  }
  ~CzechTexts() { reporttest::RemoveCzechTexts(); }
};

inline std::vector<std::uint8_t> Written(const TVeltObject& Object) {
  TMemoryStream out;
  WriteObject(out, &Object, 0);
  const auto* p = static_cast<const std::uint8_t*>(out.Memory());
  // The bytes are copied out here because the stream, and the memory p points into, end with this
  // function.
  return {p, p + out.GetSize()};
}

inline std::vector<std::uint8_t> Bytes(TMemoryStream& Stream) {
  const auto* p = static_cast<const std::uint8_t*>(Stream.Memory());
  return {p, p + Stream.GetSize()};
}

template <class T>
std::unique_ptr<T> ReadBack(const std::vector<std::uint8_t>& Data) {
  TMemoryStream in;
  if (!Data.empty()) in.WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
  // Writing leaves the position at the end, so without this step the read would start after the
  // data.
  in.SetPosition(0);
  std::unique_ptr<T> object = velt::ReadObjectAs<T>(in, 0);
  // Reading must consume exactly what was written; leftover bytes fail the test, but the object is
  // still returned.
  EXPECT_EQ(in.GetPosition(), in.GetSize());
  return object;
}

inline std::string PlainText(velt::report::IVeltVystup* Output) {
  std::string text;
  Output->GetText(&text);
  return text;
}

// A document whose profile is one soil from the terrain down, no water.
struct Pile {
  explicit Pile(double Phi = 0, double C = 50, double Gamma = 20) {
    soil = new TQLZemina;
    soil->Nazev = "Jíl";
    soil->fi = Phi;
    soil->c = C;
    // One weight serves dry and saturated soil, so a test that turns water on gets no heavier soil
    // below it.
    soil->gama = soil->gama_sat = Gamma;
    // Index -1 adds a new entry instead of addressing an existing one.
    std::int32_t index = -1;
    doc.SetZemina(index, soil);
    doc.Loaded();
    // The member soil keeps pointing at this object, so a derived fixture can still set further
    // parameters, such as Edef, after this constructor.
    stage().GetRozhrani().GetRozhrani(0)->Zemina = soil;
  }
  TPilotaFaze& stage() { return *doc.GetAktPilotaFaze(); }
  void AddLoad(double N, const std::string& Name = "ZS") {
    auto* load = new TSedZatizeni;
    load->N = N;
    load->Nazev = Name;
    std::int32_t index = -1;
    stage().SetZatizeni(index, load);
  }
  TPilota_SvislaUnos& AddVertical(std::int32_t Method = 0) {
    auto* r = static_cast<TPilota_SvislaUnos*>(stage().GetSvislaUnos().AddVypocet(nullptr));
    r->TypVypoctu = Method;
    return *r;
  }
  // The pile's concrete as an own material of strength F and modulus E [MPa].
  void SetConcrete(double F, double E) {
    velt::materials::OwnMaterialValues v;
    v.kind = velt::materials::kKindConcrete;
    v.name = "Beton";
    v.compressive = F;
    v.modulus = E;
    doc.GetMaterial().Beton = velt::materials::CreateOwnMaterial(v);
  }
  TPilota_VodorUnos& AddHorizontal(std::int32_t Distribution = TPilota_VodorUnos::kKhKonstantni) {
    auto* r = static_cast<TPilota_VodorUnos*>(stage().GetVodorUnos().AddVypocet(nullptr));
    r->TypVypoctu = Distribution;
    return *r;
  }
  TSedZatizeni& AddHeadLoad(double N, double Hx, double Hy, double Mx, double My) {
    AddLoad(N);
    // Relies on AddLoad having just appended its load at the last index.
    TSedZatizeni& load = *stage().GetZatizeni().GetItem(stage().GetZatizeni().GetLastIndex());
    load.Hx = Hx, load.Hy = Hy, load.Mx = Mx, load.My = My;
    return load;
  }
  TPilotaBase doc;
  TQLZemina* soil = nullptr;
};

}  // namespace piletest
