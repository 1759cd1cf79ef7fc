#pragma once
// A gravity-wall document for the frames of the wall programs: one stage over dry sand
// (phi 30 deg, c 0, 18 kN/m3, no wall friction), a rectangular concrete wall 2 m wide and 4 m high
// (24 kN/m3) with a smooth vertical back, classical theory. Its analysis hook computes the
// stage's pressures and verifies the record asked for, as a wall program does.
//
// By hand: weight W = 24 * 2 * 4 = 192 kN/m at the base centre; Rankine Ka = tan^2(30) = 1/3 and
// Ea = 18 * 4^2 / 2 / 3 = 48 kN/m at 4/3 m above the base. About the toe: Mo = 64, Mr = 192 kNm/m;
// e = 1 - (192 - 64) / 192 = 1/3 m, effective width 4/3 m, base pressure 144 kPa.

#include "TL_Base.h"
#include "TL_ZedInc.h"
#include "MemVystup.h"
#include "QL_Zeminy.h"

namespace walltest {

class TWallFaze : public TTLFaze {
  VELT_CLASS(TWallFaze)
  TWallFaze() = default;
  explicit TWallFaze(TQLBase* Base) : TTLFaze(Base) {}
  void GetXLimits(double& Min, double& Max) override { Min = -2, Max = 4; }
  void AnalyseStage(std::int32_t Record, velt::report::IVeltVystup* Report, void*) override {
    ++Analyses;
    TTLPosouzeniList& list = GetPosouzeni();
    TTLPosouzeni* r = list.ValidIndex(Record) ? list.GetPosouzeni(Record) : nullptr;
    ComputePressures(GetSpocteneSily(), 0, r ? r->Koeficienty.get() : nullptr, Report, TXYPt{0, 0}, 0,
                     GetKonstrukce().H);
    if (!r) return;
    if (!r->Checks) r->Checks = velt::report::CoVeltMemVystupChecks::Create();
    velt::tl::VerifyWall(*this, *r, r->Checks.Get(), Report);
  }
  int Analyses = 0;
};

class TWallDocument : public TTLBase {
  VELT_CLASS(TWallDocument)
  TWallDocument() : TTLBase(std::make_unique<TTLFazeList>()) {
    static const bool registered = [] {
      RegisterPersistentClasses({TWallFaze::StaticClass(), TWallDocument::StaticClass()});
      return true;
    }();
    (void)registered;
    GetFazeList().Add(new TWallFaze(this));
    AktFaze = GetFazeList().GetFaze(1);
    Clear();
    auto* sand = new TQLZemina;
    sand->Nazev = "Písek";
    sand->fi = 30, sand->c = 0, sand->gama = 18, sand->gama_sat = 20;
    sand->SetVztlak10(true);
    sand->delta_a = 0, sand->delta_p = 0;
    std::int32_t index = -1;
    SetZemina(index, sand);
    Loaded();
    Stage().GetRozhrani().GetRozhrani(0)->Zemina = sand;
    TTLNastaveni& s = GetNastaveni();
    s.SetMethod(TTLNastaveni::kMetodaKlasicka);
    s.Volby = 0;
    s.DruhTlaku = TTLNastaveni::kAktivni;
    TTLKonstrukce& k = Stage().GetKonstrukce();
    k.SetKind(0);
    k.SetObrys(TXYPtList(std::vector<TXYPt>{{0, 0}, {0, 4}, {-2, 4}, {-2, 0}}));
    k.SetRub(TXYPtList(std::vector<TXYPt>{{0, 0}, {0, 4}}));
    k.H = 4;
    GetMaterial().Gama = 24;
    SetModified(false);
  }
  std::int32_t GetProgramKind() const override { return 3; }
  TWallFaze& Stage() const { return *static_cast<TWallFaze*>(GetFazeList().GetFaze(1)); }
};

inline TTLZadanaSila* GivenForce(const std::string& Name, double Fx, double Fz, TXYPt At) {
  auto* f = new TTLZadanaSila;
  f->Nazev = Name, f->Fx = Fx, f->Fz = Fz, f->Bod = At;
  return f;
}

}  // namespace walltest
