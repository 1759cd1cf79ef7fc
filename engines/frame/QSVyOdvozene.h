#pragma once
// Result stores of the further analyses of a frame: second order, linear stability (derived from
// it) and dynamics (derived from that), and one eigen shape. They hold and stream the state of
// those analyses and add their sections to the result protocol. This system runs no second-order,
// stability or eigenvalue solution: the stores keep what they are given or read, and the
// eigen-shape slots stay empty otherwise.

#include "QSVyBase.h"

#include <array>
#include <memory>
#include <vector>

class TVypVlastniTvar : public TVeltObject {
  VELT_CLASS(TVypVlastniTvar)
  TVypVlastniTvar() = default;
  ~TVypVlastniTvar() override { Clear(); }
  void Clear();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::vector<TSix> Tvar;           // six values per node of the owning store
  double VlastniCislo = 0.0;
  std::int32_t Cislo = 0;
  TVysledky* Owner = nullptr;       // not owned
};

class TVyslDruhyRad : public TVysledky {
  VELT_CLASS(TVyslDruhyRad)
  TVyslDruhyRad();
  TVypKombinaceList* SecondOrderCombinations() const override { return KombinaceDR.get(); }
  std::uint16_t SecondOrderModus() const override { return ModusDR; }
  void Dump(TTextWriter& W) const override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::uint16_t ModusDR = 0;
  std::unique_ptr<TVypKombinaceList> KombinaceDR;
  std::uint16_t Chyba = 0, MSChyba = 0;
  std::int32_t IdentChyby = 0;
  std::uint16_t ErrStyc = 0, ErrPrut = 0, ErrZS = 0, PocetKO = 0, PocetKB = 0;
  std::int32_t StatusDR = 0;
};

class TVyslLinStab : public TVyslDruhyRad {
  VELT_CLASS(TVyslLinStab)
  TVyslLinStab() = default;
  TVypKombinaceList* StabilityCombinations() const override { return KombinaceLS.get(); }
  std::uint16_t StabilityModus() const override { return ModusLS; }
  void Dump(TTextWriter& W) const override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::uint16_t ModusLS = 0;
  std::unique_ptr<TVypKombinaceList> KombinaceLS;
  std::uint16_t ChybaLS = 0, MSChybaLS = 0, ErrStycLS = 0, ErrPrutLS = 0, ErrZSLS = 0, ErrKomb = 0;
  std::int32_t IdentChybyLS = 0, PocetIteraci = 0;
  double DosazenaPresnost = 0.0;
  std::int32_t StatusLS = 0;
};

class TVyslDyn : public TVyslLinStab {
  VELT_CLASS(TVyslDyn)
  TVyslDyn() = default;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::array<std::uint16_t, 5> Slova{};  // the first is the dynamic analysis's mode
  std::array<std::int32_t, 5> Cisla5{};
  std::vector<std::unique_ptr<TVypVlastniTvar>> Tvary;
  std::vector<std::vector<std::array<double, 4>>> Zaznamy;
  std::uint16_t Posledni = 0;
};

void RegisterFrameAnalysisClasses();
