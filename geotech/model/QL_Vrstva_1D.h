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
  double& Value(int Number) {
    switch (Number) {
      case 1: return Horni;
      case 2: return Dolni;
      case 3: return Stred;
      case 4: return Mocnost;
      case 5: return Fi;
      case 6: return C;
      case 7: return Gama;
      case 8: return GamaSu;
      default:
        if (Number < 9 || Number > kValueCount) BadValueNumber();
        return Hodnoty[Number - 9];
    }
  }
  double Value(int Number) const { return const_cast<TQLVrstva1D*>(this)->Value(Number); }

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

 private:
  [[noreturn]] static void BadValueNumber();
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

// Final, so that the engines' loops over a profile call its count and item accessors directly.
class TQLVrstva1DList final : public TWRCollection {
  VELT_CLASS(TQLVrstva1DList)
  TQLVrstva1DList();

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;

  TQLVrstva1D* GetVrstva(std::int32_t Index) const {
    // An index out of range goes to GetItem, which raises the collection's error.
    if (Index < FBaseIndex || Index - FBaseIndex >= FCount) [[unlikely]]
      return static_cast<TQLVrstva1D*>(GetItem(Index));
    return static_cast<TQLVrstva1D*>(FItems[static_cast<std::size_t>(Index - FBaseIndex)]);
  }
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

// IndexAtDepth for a run of depths that never decreases, over a list that does not change
// meanwhile: the layer found last is where the search goes on, so walking a profile costs one
// pass. A depth above the last one starts again from the top. Same answers as IndexAtDepth.
class TQLVrstva1DCursor {
 public:
  explicit TQLVrstva1DCursor(const TQLVrstva1DList& Layers) : layers_(Layers) {}

  std::int32_t IndexAtDepth(double z) {
    if (!(z >= last_)) pos_ = 0;
    last_ = z;
    const std::int32_t n = layers_.GetCount(), base = layers_.GetBaseIndex();
    while (pos_ < n && !(z < layers_.GetVrstva(base + pos_)->Dolni)) ++pos_;
    return pos_ == n ? n : base + pos_;
  }

 private:
  const TQLVrstva1DList& layers_;
  std::int32_t pos_ = 0;
  double last_ = 0;
};
