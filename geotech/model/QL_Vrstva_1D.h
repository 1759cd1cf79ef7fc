#pragma once
// The analysis layers of a one-dimensional profile: depth ranges with their soil's parameters
// copied in and the working values that the analyses attach to each layer. A stage builds the list
// from its interfaces for an analysis, which owns it, splits it at the depths it needs and fills
// the values. The soil is referred to, not owned, and not stored. Main thread only.

#include "FClasses.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>

class TQLZemina;

class TQLVrstva1D : public TVeltObject {
  VELT_CLASS(TQLVrstva1D)
  TQLVrstva1D() { SetDefaults(); }

  static constexpr std::int32_t kVersion = 0;
  static constexpr int kValueCount = 40;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  // No flags, no soil, every value 0.
  void SetDefaults();

  // The 40 values by their number 1..40 (Horni .. GamaSu are 1..8, Hodnoty 9..40).
  double& Value(int Number);
  double Value(int Number) const;

  std::uint8_t Flags = 0;
  TQLZemina* Zemina = nullptr;  // not owned
  double Horni = 0;             // depth of the top [m]
  double Dolni = 0;             // depth of the bottom [m]
  double Stred = 0;             // middle depth
  double Mocnost = 0;           // thickness
  double Fi = 0;
  double C = 0;
  double Gama = 0;
  double GamaSu = 0;
  double Hodnoty[32] = {};      // values 9..40 of the analyses
};

// Layer flags: bit 0 cohesionless soil, bit 1 oedometric modulus entered, bit 3 rock, bit 6 a mark
// of the sheeting analysis.
bool GetNesoudrzna(const TQLVrstva1D& Layer);
void SetNesoudrzna(TQLVrstva1D& Layer, bool Flag);
bool GetZnacka6(const TQLVrstva1D& Layer);
void SetZnacka6(TQLVrstva1D& Layer, bool Flag);
bool GetZadavatEoed(const TQLVrstva1D& Layer);
bool GetHornina(const TQLVrstva1D& Layer);
void SetHornina(TQLVrstva1D& Layer, bool Flag);

class TQLVrstva1DList : public TWRCollection {
  VELT_CLASS(TQLVrstva1DList)
  TQLVrstva1DList();

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;

  TQLVrstva1D* GetVrstva(std::int32_t Index) const { return static_cast<TQLVrstva1D*>(GetItem(Index)); }
  // True when the layer's middle depth lies strictly between zAbove and zBelow.
  bool MidInRange(std::int32_t Index, double zBelow, double zAbove) const;
  // The first layer whose bottom lies deeper than z; the layer count when there is none.
  std::int32_t IndexAtDepth(double z) const;
  // Splits the layer that holds z strictly inside (1e-6) into an upper and a lower part; the
  // top/bottom value pairs are interpolated at z. False, and nothing changes, when no layer does.
  bool SplitAt(double z);

  std::uint8_t Extra[4] = {};  // stored only

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
