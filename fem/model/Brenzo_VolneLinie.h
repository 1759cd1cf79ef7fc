#pragma once
// The free lines of the finite-element model: lines between free points or interface points on
// which beams, contacts, line supports and densification lines may lie. The document owns the
// list and gives every free line the role 0 and its own index as `IndexLinie`.

#include "Brenzo_LinieBase.h"

#include <cstdint>
#include <string>
#include <vector>
#include "Brenzo_Texts.h"

inline constexpr char kVolneLinieUnit[] = "Brenzo_VolneLinie";
inline constexpr char kVolneLinieTextUnit[] = "OBI_BRENZO_VOLNELINIE_PAS";
extern std::int32_t VolneLinieTextBase;

enum TVolnaLinieFlag : std::uint8_t {
  c_VolnaLinieFocus, c_VolnaLinieSelect, c_VolnaLinieToDelete, c_VolnaLinieDummy1, c_VolnaLinieDummy2, c_VolnaLinieDummy3
};

class TBrenzo_VolnaLinie : public TBrenzo_LinieBase {
  VELT_CLASS(TBrenzo_VolnaLinie)
  TBrenzo_VolnaLinie() = default;
  explicit TBrenzo_VolnaLinie(IBrenzoDocument* AOwner) : TBrenzo_LinieBase(AOwner) { Stav = 0; }

  std::uint8_t Stav = 0;

  void SetDefaults() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
};

// The list's own level after the line list's: int32 version 0, `Rezerva`, `Tisk` (one byte). Its
// report-node flag is `Tisk`.
class TBrenzo_VolnaLinieList : public TBrenzo_LinieBaseList {
  VELT_CLASS(TBrenzo_VolnaLinieList)
  TBrenzo_VolnaLinieList();

  std::int32_t Rezerva = 0;
  bool Tisk = true;

  TBrenzo_VolnaLinie* GetItem(std::int32_t Index) const {
    return static_cast<TBrenzo_VolnaLinie*>(TWRCollection::GetItem(Index));
  }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;

  // The bounding box of every line (an arc or a circle by its full circle); with none the
  // outputs are 1e99, -1e99, 1e99, -1e99.
  void GetExtent(double& MinX, double& MaxX, double& MinZ, double& MaxZ) const;
  static void CopyFrom(TBrenzo_VolnaLinieList& Target, const TBrenzo_VolnaLinieList& Source, IBrenzoDocument* Document);

  velt::com::HRESULT GetPrinted(std::int16_t* Printed) override;
  velt::com::HRESULT SetPrinted(std::int16_t Printed) override;
  std::string GetTitleText() const override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
};


// The report-node flag of a line list's own level, the same in every such list.
#define VELT_BRENZO_OWN_PRINT_FLAG(Self)                                       \
  velt::com::HRESULT Self::GetPrinted(std::int16_t* Printed) {                 \
    if (!Printed) return velt::com::E_POINTER;                                 \
    *Printed = Tisk ? -1 : 0;                                                  \
    return velt::com::S_OK;                                                    \
  }                                                                            \
  velt::com::HRESULT Self::SetPrinted(std::int16_t Printed) {                  \
    Tisk = Printed != 0;                                                       \
    return velt::com::S_OK;                                                    \
  }
