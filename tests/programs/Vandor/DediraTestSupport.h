/*
 * Builds a small beam document in memory, gives it loads and supports, runs the analysis on it and
 * reads the results back. Constructing a Beam installs the report texts, then sets up segment 1
 * and the two subsoil courses. Load cases, loads and supports are added next, and a combination
 * after the load cases it is to cover, since it takes up the entries present at that moment.
 * Analyse comes last, and Result reads what it left in the document. The report text lookup is
 * global state, set and cleared by CzechTexts.
 */
#pragma once
// What the beam program's tests share: the Czech report texts of its units at fixed base ids, an
// own material of given modulus, and a document with one segment, C1 and C2 given as constants,
// one load case and one combination.

#include "ByteFixture.h"
#include "Dedira_Base.h"
#include "Dedira_Vypocet.h"
#include "FZatStavCommon.h"
#include "MaterialCatalogue.h"
#include "ReportTextUnitsFixture.h"
#include "String_Common.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dediratest {

using reporttexts::Unit;

inline const std::vector<Unit>& Units() {
  static const std::vector<Unit> units{
      {&DediraBaseTextBase, 6000, &DediraBaseCzechTexts},
      {&DediraGeometrieTextBase, 6100, &DediraGeometrieCzechTexts},
      {&DediraPodporyTextBase, 6200, &DediraPodporyCzechTexts},
      {&DediraReakcePodlTextBase, 6300, &DediraReakcePodlCzechTexts},
      {&DediraZatStavyTextBase, 6400, &DediraZatStavyCzechTexts},
      {&DediraVysledkyTextBase, 6500, &DediraVysledkyCzechTexts},
      {&FZatStavTextBase, 6600, &FZatStavCzechTexts},
      {&DediraVypocetTextBase, 6700, &DediraVypocetCzechTexts},
  };
  return units;
}

// An id no unit knows comes back as "text 6999", say, so a gap shows up readably in a failed
// comparison.
inline std::string CzechText(std::int32_t Id) {
  return reporttexts::Find(Units(), Id).value_or("text " + std::to_string(Id));
}

class CzechTexts {
 public:
  // The units get their base ids before the lookup that searches them is set.
  CzechTexts() {
    reporttexts::Install(Units());
    velt::SetReportTextLookup(CzechText);
  }
  ~CzechTexts() { velt::SetReportTextLookup(nullptr); }
};

inline velt::com::ComPtr<velt::com::IUnknown> Concrete(double E, double UnitWeight = 25) {
  velt::materials::OwnMaterialValues v;
  v.kind = velt::materials::kKindConcrete;
  v.name = "Beton";
  v.modulus = E;
  // The divisor follows from G = E / (2(1 + ν)) with ν = 0.2, which gives 2 · 1.2 = 2.4.
  v.shear = E / 2.4;
  v.unit_weight = UnitWeight;
  return velt::materials::CreateOwnMaterial(v);
}

// The beam of one rectangular segment b × h of length L on constant C1, C2.
struct Beam {
  // Declared before doc, so the texts are there when the document is constructed and stay until it
  // is destroyed.
  CzechTexts texts;
  TDediraBase doc;
  Beam(double L, double B, double H, double E, double C1, double C2, std::int32_t Divisions = 100) {
    TDediraUsek& u = *doc.GetUseky().GetUsek(1);
    u.Delka = L;
    u.B = B;
    u.H = H;
    u.Material = Concrete(E);
    TDediraReakcePodl& s = doc.GetReakcePodl();
    s.C1 = TQLRadaBodu::CreateAtHeight(-1000, 1000, C1);
    s.C2 = TQLRadaBodu::CreateAtHeight(-1000, 1000, C2);
    s.Deleni = Divisions;
    s.VylouceniTahu = false;
    doc.GeometryChanged();
  }
  TDediraZatStav& Case(std::int32_t Druh = TDediraZatStav::kSilovy, double Factor = 1.0) {
    auto zs = std::make_unique<TDediraZatStav>();
    zs->Druh = Druh;
    zs->Soucinitel = Factor;
    const std::int32_t p = doc.AddLoadCase(std::move(zs));
    TDediraZatStav& result = *doc.GetZatStavy().GetZatStav(p);
    // The entry at the same index p in the second list is brought in line with the case, because
    // Combination takes its terms from those entries.
    doc.CopyLoadCaseEntry(result, *doc.GetZatStavEntries().GetZatStav(p));
    if (Druh == TDediraZatStav::kVlastniTiha) doc.UpdateSelfWeight();
    return result;
  }
  void Load(TDediraZatStav& Case, std::int32_t Druh, double X, double Value, double Length = 0, double Value2 = 0) {
    auto p = std::make_unique<TDediraPritizeni>();
    p->Druh = Druh;
    p->X = X;
    p->Hodnota1 = Value;
    p->Delka = Length;
    p->Hodnota2 = Value2;
    Case.GetZatizeni().Add(std::unique_ptr<TVeltObject>(std::move(p)));
  }
  // A combination of every load case with coefficient 1.
  TFKombinaceBase& Combination(bool Service = true, bool Extreme = true) {
    auto* k = new TFKombinaceBase(&doc.GetKombinace());
    k->Number = doc.GetKombinace().NextFreeNumber(0);
    k->BuildAsOperational = Service;
    k->BuildAsExtremal = Extreme;
    doc.GetKombinace().AddKombinace(k);
    TFZatStavList& entries = doc.GetZatStavEntries();
    for (std::int32_t i = entries.GetBaseIndex(); i <= entries.GetLastIndex(); ++i)
      k->AddTerm(entries.GetZatStav(i), 1.0);
    return *k;
  }
  TDediraPodpora& Support(double X, bool Deflection, bool Rotation) {
    auto p = std::make_unique<TDediraPodpora>();
    p->X = X;
    p->BranenPosun = Deflection;
    p->BranenoPootoceni = Rotation;
    // The reference is taken while p still holds the support; after the move below p is null.
    TDediraPodpora& result = *p;
    doc.GetPodpory().Add(std::unique_ptr<TVeltObject>(std::move(p)));
    return result;
  }
  void Analyse() {
    // Old results are dropped first, so a repeated call after a change to the document does not
    // read the earlier ones.
    doc.InvalidateResults();
    AnalyseBeam(doc, nullptr, nullptr);
  }
  const TVystupy_MKP& Result(std::int32_t I = 1) const { return *doc.GetVysledky().GetVysledky(I)->Vystupy; }
};

inline double At(const TQLRadaBodu& Row, double X) {
  // A missing value is a non-fatal failure, so the caller carries on with y as TryYAt left it.
  double y = 0;
  EXPECT_TRUE(Row.TryYAt(X, y)) << "no value at " << X;
  return y;
}

inline std::vector<std::uint8_t> Written(const TVeltObject& Object) {
  TMemoryStream out;
  WriteObject(out, &Object, 0);
  return Contents(out);
}

}  // namespace dediratest
