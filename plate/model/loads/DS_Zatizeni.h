#pragma once
// The loads of a plate load case. Element loads hang on one model item (a node, a line or a
// macro-element); free loads are placed by coordinates (a point, a straight segment, a polygonal
// area). A load does not know its meaning: the Code of the load case that owns it (1 force,
// 2 prescribed deformation, 3 self weight, 4 temperature) says how its values are read. The
// values are kept in the units the load dialogs show (kN, kNm, kN/m, kN/m², m, mm, mrad, K).
//
// In a stream an element load refers to its item by the item's position in the model's list; the
// load case turns the position back into the item once the model's lists are read.
//
// Used on the main thread only.

#include "FClasses.h"
#include "HXOPoly.h"
#include "XYPoints.h"

#include <cstdint>
#include <memory>

namespace velt::plate {

class TDSZatStav;
class TDSStycnik;
class TDSLinie;
class TDSMakroprvek;

// Load-case codes.
inline constexpr std::int32_t kCodeForce = 1;
inline constexpr std::int32_t kCodeDeformation = 2;
inline constexpr std::int32_t kCodeSelfWeight = 3;
inline constexpr std::int32_t kCodeTemperature = 4;

class TDSZatPrvku : public TVeltObject {
  VELT_CLASS(TDSZatPrvku)
  TDSZatPrvku() = default;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Other, a load of the same class in the same load case, carries the same load.
  virtual bool ShodneZatizeni(const TDSZatPrvku& Other) const;

  bool Selected = false;  // marked in the load tables; stored
  bool Marked = false;    // highlighted while a dialog edits it or its deletion asks; not stored
  TDSZatStav* Owner = nullptr;  // not stored
  // The item's position in its model list, as read (until the load case resolves it) or to store
  // when the load has no model to ask.
  std::int32_t StoredIndex = -1;

 protected:
  // The owner's Code (0 without an owner).
  std::int32_t OwnerCode() const;
};

class TDSZatStycniku : public TDSZatPrvku {
  VELT_CLASS(TDSZatStycniku)
  TDSZatStycniku() = default;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool ShodneZatizeni(const TDSZatPrvku& Other) const override;

  TDSStycnik* Node = nullptr;  // not owned
  // Force case: Fz [kN], Mx, My [kNm]; deformation case: Wz [mm], Fix, Fiy [mrad].
  double Values[3] = {0, 0, 0};
};

class TDSZatLinie : public TDSZatPrvku {
  VELT_CLASS(TDSZatLinie)
  TDSZatLinie() = default;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool ShodneZatizeni(const TDSZatPrvku& Other) const override;

  TDSLinie* Line = nullptr;  // not owned
  // 0 single load, 1 uniform on the whole line, 2 uniform on a part, 3 trapezoid on the whole
  // line, 4 trapezoid on a part.
  std::int32_t Kind = 0;
  // 0 force in Z, 1 moment about X, 2 moment about Y.
  std::int32_t Direction = 0;
  // Force case: P1, P2, A [m], D [m]; deformation case: Wz [mm], Fit [mrad]; temperature case:
  // ΔT [K] first, the height H [m] third.
  double Values[4] = {0, 0, 0, 0};
};

class TDSZatMakroprvku : public TDSZatPrvku {
  VELT_CLASS(TDSZatMakroprvku)
  TDSZatMakroprvku() = default;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool ShodneZatizeni(const TDSZatPrvku& Other) const override;

  TDSMakroprvek* Macro = nullptr;  // not owned
  std::int32_t Kind = 0;           // 0 uniform, 1 a general plane
  TXYPt Points[3] = {{0, 0}, {0, 0}, {0, 0}};  // span the load plane [m]
  // Force case: f, or F1 .. F3 at the points [kN/m²]; temperature case: ΔT [K], H [m].
  double Values[3] = {0, 0, 0};
};

class TDSZatVolne : public TVeltObject {
  VELT_CLASS(TDSZatVolne)
  TDSZatVolne() = default;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  bool Selected = false;
  bool Marked = false;  // highlighted while a dialog edits it or its deletion asks; not stored
  TDSZatStav* Owner = nullptr;  // not stored
};

class TDSZatVolneBodove : public TDSZatVolne {
  VELT_CLASS(TDSZatVolneBodove)
  TDSZatVolneBodove() = default;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TXYPt Position{0, 0};
  double Values[3] = {0, 0, 0};  // Fz [kN], Mx, My [kNm]
};

class TDSZatVolneLiniove : public TDSZatVolne {
  VELT_CLASS(TDSZatVolneLiniove)
  TDSZatVolneLiniove() = default;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::int32_t Kind = 0;  // 0 uniform, 1 trapezoid
  TXYPt Start{0, 0};
  TXYPt End{0, 0};
  double Values[2] = {0, 0};  // f1, f2 [kN/m] at Start and End
};

class TDSZatVolnePlosne : public TDSZatVolne {
  VELT_CLASS(TDSZatVolnePlosne)
  TDSZatVolnePlosne();
  ~TDSZatVolnePlosne() override;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::unique_ptr<THXPolygon> Outline;  // owned, never nil
  std::int32_t Kind = 0;                // 0 uniform, 1 a general plane
  TXYPt Points[3] = {{0, 0}, {0, 0}, {0, 0}};
  double Values[3] = {0, 0, 0};  // f, or f1 .. f3 at the points [kN/m²]
};

// Registers the eight load classes with the object stream, once.
void RegisterLoadClasses();

}  // namespace velt::plate
