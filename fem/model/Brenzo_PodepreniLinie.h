#pragma once
// A line support: the conditions of one support-parameter object act on every mesh node of a
// model line. Each stage owns two lists of them: the line supports as entered (role 6) and those
// split along the mesh lines after meshing (role 7), which carry one reaction record per node.

#include "Brenzo_LinieBase.h"
#include "Brenzo_Podepreni.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Brenzo_Texts.h"

inline constexpr char kPodepreniLinieUnit[] = "Brenzo_PodepreniLinie";
inline constexpr char kPodepreniLinieTextUnit[] = "OBI_BRENZO_PODEPRENILINIE_PAS";
extern std::int32_t PodepreniLinieTextBase;

// The reaction of one mesh node of the line (56 bytes in a stream).
struct TInfoReakceLinie {
  std::int32_t Uzel = -1;       // zero-based mesh node
  double Hodnoty[5] = {};       // reaction in x, reaction in z, then three kept only
  std::int32_t Rezerva[2] = {};  // kept only
};
using TInfoReakceLinieArr = std::vector<TInfoReakceLinie>;

class TBrenzoPodepreniLinie : public TBrenzo_LinieBase {
  VELT_CLASS(TBrenzoPodepreniLinie)
  TBrenzoPodepreniLinie();
  explicit TBrenzoPodepreniLinie(IBrenzoDocument* AOwner);

  std::uint8_t Stav = 0;
  TBrenzoPodepreniLinie* Dalsi = nullptr;  // not stored
  TBrenzoPodepreniLinie* Predchozi = nullptr;
  std::unique_ptr<TBrenzoPodepreni> Parametry;
  TInfoReakceLinieArr Reakce;

  void SetDefaults() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
};

// The list's own level after the line list's: int32 version 0, `Rezerva`, `Tisk` (one byte).
class TBrenzoPodepreniLinieList : public TBrenzo_LinieBaseList {
  VELT_CLASS(TBrenzoPodepreniLinieList)
  TBrenzoPodepreniLinieList();

  std::int32_t Rezerva = 0;
  bool Tisk = true;
  bool VypisTopologie = false;  // report mode, set before WriteVypis; not stored

  TBrenzoPodepreniLinie* GetItem(std::int32_t Index) const {
    return static_cast<TBrenzoPodepreniLinie*>(TWRCollection::GetItem(Index));
  }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;

  // The number of line supports whose parameters are active.
  std::int32_t CountActive() const override;
  void ClearReactions();

  velt::com::HRESULT GetPrinted(std::int16_t* Printed) override;
  velt::com::HRESULT SetPrinted(std::int16_t Printed) override;
  std::string GetTitleText() const override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
};

