#pragma once
// A retaining-wall document for the tests of the overall-stability hand-over: no wall program
// brings its own yet. The stage is the plain wall stage; the document holds its soils, its
// profile in the first stage and the wall's outline.

#include "QL_Zeminy.h"
#include "TL_Base.h"

#include <memory>
#include <string>
#include <vector>

namespace walltest {

class TTestWallFaze : public TTLFaze {
  VELT_CLASS(TTestWallFaze)
  TTestWallFaze() = default;
  explicit TTestWallFaze(TQLBase* Base) : TTLFaze(Base) {}
  void GetXLimits(double& Min, double& Max) override { Min = 0, Max = GetKonstrukce().H; }
};

class TTestWallBase : public TTLBase {
  VELT_CLASS(TTestWallBase)
  TTestWallBase() : TTLBase(std::make_unique<TTLFazeList>()) {}
  std::int32_t GetProgramKind() const override { return 3; }
};

inline void RegisterWallTestClasses() {
  static const bool registered = [] {
    RegisterPersistentClasses({TTestWallFaze::StaticClass(), TTestWallBase::StaticClass()});
    return true;
  }();
  (void)registered;
}

// A wall document with one stage, the soils named, a profile of the given interfaces (depth and
// soil position from 1; the first at depth 0), the wall's outline (x into the backfill, depth
// downward) and the terrain elevation 100 m.
struct TProfileLayer {
  double Depth;
  int Soil;
};
inline std::unique_ptr<TTestWallBase> WallDocument(const std::vector<std::string>& Soils,
                                                  const std::vector<TProfileLayer>& Profile,
                                                  const std::vector<TXYPt>& Outline) {
  RegisterWallTestClasses();
  auto doc = std::make_unique<TTestWallBase>();
  doc->GetFazeList().Add(new TTestWallFaze(doc.get()));
  doc->AktFaze = doc->GetFazeList().GetFaze(1);
  doc->Clear();
  for (const std::string& name : Soils) {
    auto* z = new TQLZemina;
    z->Nazev = name;
    z->fi = 30;
    z->gama = 19;
    z->gama_sat = 21;
    std::int32_t index = -1;
    doc->SetZemina(index, z);
  }
  doc->Loaded();
  TTLFaze& stage = *doc->GetAktFaze();
  TQLRozhrani1DList& profile = stage.GetRozhrani();
  for (std::size_t i = 0; i < Profile.size(); ++i) {
    const std::int32_t index = i == 0 ? profile.GetBaseIndex() : stage.AddRozhrani(Profile[i].Depth);
    profile.GetRozhrani(index)->Zemina = doc->GetZeminy().GetZemina(Profile[i].Soil);
  }
  stage.GetKonstrukce().SetObrys(TXYPtList(Outline));
  stage.GetKonstrukce().SetKind(0);
  doc->KotaTerenu = 100.0;
  doc->SetModified(false);
  return doc;
}

}  // namespace walltest

inline TVeltClass walltest::TTestWallFaze::StaticClass() {
  static const TVeltClassInfo info{"TTestWallFaze", TTLFaze::StaticClass(),
                                   []() -> TVeltObject* { return new TTestWallFaze(); }};
  return &info;
}
inline TVeltClass walltest::TTestWallBase::StaticClass() {
  static const TVeltClassInfo info{"TTestWallBase", TTLBase::StaticClass(),
                                   []() -> TVeltObject* { return new TTestWallBase(); }};
  return &info;
}
