#pragma once
// What the soil-nailing program's tests share: the Czech report texts of the program's units
// beside the engine's, a document over one soil with the classical analysis settings, and the
// object stream in and out of memory.

#include "ByteFixture.h"
#include "MemVystup.h"
#include "QL_Zeminy.h"
#include "TLTestSupport.h"
#include "Vovi_Base.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace ulvektest {

inline std::string CzechText(std::int32_t Id) {
  const struct {
    std::int32_t base;
    const std::vector<std::string>& texts;
  } units[] = {{5000, VoviBaseCzechTexts()},     {5100, VoviGeometrieCzechTexts()},
               {5200, VoviHrebikyCzechTexts()},  {5300, VoviVnitrStabCzechTexts()},
               {5400, VoviDimenzaceCzechTexts()}, {5500, VoviRezCzechTexts()}};
  for (const auto& u : units)
    if (Id > u.base && Id <= u.base + static_cast<std::int32_t>(u.texts.size()))
      return u.texts[static_cast<std::size_t>(Id - u.base - 1)];
  return tltest::CzechText(Id);
}

class CzechTexts {
 public:
  CzechTexts() {
    VoviBaseTextBase = 5000;
    VoviGeometrieTextBase = 5100;
    VoviHrebikyTextBase = 5200;
    VoviVnitrStabTextBase = 5300;
    VoviDimenzaceTextBase = 5400;
    VoviRezTextBase = 5500;
    velt::SetReportTextLookup(CzechText);
  }
  ~CzechTexts() { velt::SetReportTextLookup(nullptr); }

 private:
  tltest::CzechReportTexts engine_;
};

inline double Rad(double Degrees) { return Degrees * std::numbers::pi / 180; }

// A new document over one soil (gamma 18, phi, c, nu 0.3, no wall friction), classical theory:
// for c = 0 and phi 30 Rankine's Ka = 1/3.
struct Document {
  explicit Document(double Phi = 30, double C = 0) {
    soil = new TQLZemina;
    soil->Nazev = "Písek";
    soil->fi = Phi;
    soil->c = C;
    soil->gama = 18;
    soil->gama_sat = 20;
    soil->ny = 0.3;
    soil->delta = soil->delta_a = soil->delta_p = 0;
    soil->SetNesoudrzna(C == 0);
    std::int32_t index = -1;
    doc.SetZemina(index, soil);
    doc.Loaded();
    stage().GetRozhrani().GetRozhrani(0)->Zemina = soil;
    doc.GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
    doc.JobName = "Svah";
  }
  TVoviFaze& stage() { return *doc.GetAktVoviFaze(); }
  TVoviList& nails() { return doc.GetHrebiky(); }
  // The face as (depth, abscissa) points.
  void SetFace(const std::vector<std::pair<double, double>>& Points) {
    TQLRadaBodu& face = doc.GetGeometrie().GetBody();
    face.Clear();
    for (auto [z, x] : Points) {
      const TBodRady p = MakeBodRady(true, z, x);
      face.Add(&p);
    }
  }
  // The rows (depth, lift bottom) with one length; the geometry derived.
  void SetRows(const std::vector<std::pair<double, double>>& Rows, double Length, double Sklon) {
    nails().Clear();
    for (auto [depth, lift] : Rows) {
      auto* row = new TVovi;
      row->Hloubka = depth;
      row->Etaz = lift;
      row->Delka = Length;
      nails().Add(row);
    }
    nails().Sklon = Sklon;
    doc.GeometryChanged();
  }
  TVoviVnitrStab& AddInternal(std::int32_t Kind) {
    auto* r = new TVoviVnitrStab;
    r->TypVypoctu = Kind;
    stage().GetVnitrStab().Add(r);
    return *r;
  }
  TVoviDimenzace& AddFacing(bool Vertical) {
    auto* r = new TVoviDimenzace;
    r->SvislaVyztuz = Vertical;
    stage().GetDimenzace().Add(r);
    return *r;
  }
  TTLPosouzeni& AddVerification() {
    auto* r = new TTLPosouzeni;
    r->Checks = velt::report::CoVeltMemVystupChecks::Create();
    stage().GetPosouzeni().Add(r);
    return *r;
  }

  CzechTexts texts;
  TVoviBase doc;
  TQLZemina* soil = nullptr;  // owned by the document's soil list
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

}  // namespace ulvektest
