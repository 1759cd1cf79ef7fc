/*
 * Gives each text unit a fixed base number, and CzechText resolves a number back to its unit's
 * text, or passes it on to the engine's lookup. A CzechTexts object puts those bases and that
 * lookup in force, so it has to be alive while reports are written. Written and ReadBack carry an
 * object through a memory stream, and Document builds the one-soil job the tests start from.
 */
#pragma once
// What the sheeting-check tests share: the Czech report texts of the program's units beside the
// engine's, a flat view of written reports, the stream helpers and a document over one soil.

#include "ByteFixture.h"
#include "Dud2_Base.h"
#include "MemVystup.h"
#include "TLTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace selvantest {

// Value is stored through Base and lies one below the number of the unit's first text.
struct Unit {
  std::int32_t* Base;
  std::int32_t Value;
  const std::vector<std::string>& (*Texts)();
};

inline const std::vector<Unit>& Units() {
  static const std::vector<Unit> units{
      {&Dud2BaseTextBase, 5000, &Dud2BaseCzechTexts},         {&Dud2StabTextBase, 5100, &Dud2StabCzechTexts},
      {&Dud2VypocetTextBase, 5200, &Dud2VypocetCzechTexts},   {&Dud2GeometrieTextBase, 5300, &Dud2GeometrieCzechTexts},
      {&Dud2PodporaTextBase, 5400, &Dud2PodporaCzechTexts},   {&Dud2HloubeniTextBase, 5500, &Dud2HloubeniCzechTexts},
      {&Dud2ModulKhTextBase, 5600, &Dud2ModulKhCzechTexts},   {&Dud2VnitrStabTextBase, 5700, &Dud2VnitrStabCzechTexts},
  };
  return units;
}

// Numbers count from one within a unit: 5203 falls to the base 5200 and gives t[2], the third
// text. The base itself, 5200, matches no unit here.
inline std::string CzechText(std::int32_t Id) {
  for (const Unit& u : Units()) {
    const std::vector<std::string>& t = u.Texts();
    if (Id > u.Value && Id <= u.Value + static_cast<std::int32_t>(t.size()))
      return t[static_cast<std::size_t>(Id - u.Value - 1)];
  }
  return tltest::CzechText(Id);
}

class CzechTexts {
 public:
  CzechTexts() {
    for (const Unit& u : Units()) *u.Base = u.Value;
    // engine_ is constructed before this body runs, so the lookup set here is the one that stands.
    velt::SetReportTextLookup(CzechText);
  }
  // Clears the lookup for the whole process, even if another CzechTexts is still alive.
  ~CzechTexts() { velt::SetReportTextLookup(nullptr); }

 private:
  tltest::CzechReportTexts engine_;
};

inline std::vector<std::uint8_t> Written(const TVeltObject& Object) {
  TMemoryStream out;
  WriteObject(out, &Object, 0);
  return Contents(out);
}

inline std::unique_ptr<TVeltObject> ReadBack(const std::vector<std::uint8_t>& Data) {
  TMemoryStream in;
  if (!Data.empty()) in.WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
  // Writing leaves the position at the end; reading has to start from the first byte.
  in.SetPosition(0);
  auto object = ReadObject(in, 0);
  // Bytes left unread fail the test, but the object is still returned.
  EXPECT_EQ(in.GetPosition(), in.GetSize());
  return object;
}

// The lines of a report written into a memory output.
template <class Write>
std::vector<std::string> ReportLines(Write&& Body) {
  velt::com::ComPtr<velt::report::IVeltMemVystup> out = velt::report::NewMemVystup();
  Body(out.Get());
  return tltest::Lines(out.Get());
}

// A document whose profile is one soil, computed by the classical theory.
struct Document {
  explicit Document(double Phi = 0, double C = 0, double Gamma = 20, double Edef = 10, double M = 0) {
    soil = new TQLZemina;
    soil->Nazev = "Jíl";
    soil->fi = Phi;
    soil->c = C;
    soil->gama = Gamma;
    soil->gama_sat = Gamma;
    soil->ny = 0.5;
    soil->Edef = Edef;
    soil->m = M;
    soil->delta_a = 0;
    soil->delta_p = 0;
    soil->SetNesoudrzna(true);
    std::int32_t index = -1;
    doc.SetZemina(index, soil);
    doc.Loaded();
    stage().GetRozhrani().GetRozhrani(0)->Zemina = soil;
    doc.GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
    doc.GetNastaveni().SetOption3(false);
    doc.JobName = "Pažení";
    // Warnings raised through this stage's handler are dropped.
    stage().OnWarning = [](const std::string&) {};
  }
  // Asks the document on each call, so it follows a change of the active stage.
  TDud2Faze& stage() { return *doc.GetAktDud2Faze(); }
  TDud2Base doc;
  TQLZemina* soil = nullptr;
};

}  // namespace selvantest
