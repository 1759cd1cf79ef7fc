#pragma once
// A densification line: within radius `Polomer` of a model line the mesh generator makes element
// edges of length `Delka`. The document owns the list (its lines have the role 1) and one template
// line for the input dialog.
//
// `Polomer` here is the densified zone's radius; the radius of the line's own arc or circle stays
// the base's `TBrenzo_LinieBase::Polomer`.

#include "Brenzo_LinieBase.h"

#include <cstdint>
#include <string>
#include <vector>
#include "Brenzo_Texts.h"

inline constexpr char kZahusLinieUnit[] = "Brenzo_ZahusLinie";
inline constexpr char kZahusLinieTextUnit[] = "OBI_BRENZO_ZAHUSLINIE_PAS";
extern std::int32_t ZahusLinieTextBase;

enum TZahusLinieFlag : std::uint8_t {
  c_ZahusLinieFocus, c_ZahusLinieSelect, c_ZahusLinieToDelete, c_ZahusLinieDummy1, c_ZahusLinieDummy2, c_ZahusLinieDummy3
};

class TBrenzo_ZahusLinie : public TBrenzo_LinieBase {
  VELT_CLASS(TBrenzo_ZahusLinie)
  TBrenzo_ZahusLinie() = default;
  explicit TBrenzo_ZahusLinie(IBrenzoDocument* AOwner);

  std::uint8_t Stav = 0;
  bool Volba = false;  // stored only
  double Polomer = 1.0;
  double Delka = 0.5;

  void SetDefaults() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
};

// The list's own level after the line list's: int32 version 0, `Rezerva`, `Tisk` (one byte).
class TBrenzo_ZahusLinieList : public TBrenzo_LinieBaseList {
  VELT_CLASS(TBrenzo_ZahusLinieList)
  TBrenzo_ZahusLinieList();

  std::int32_t Rezerva = 0;
  bool Tisk = true;

  TBrenzo_ZahusLinie* GetItem(std::int32_t Index) const {
    return static_cast<TBrenzo_ZahusLinie*>(TWRCollection::GetItem(Index));
  }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
  static void CopyFrom(TBrenzo_ZahusLinieList& Target, const TBrenzo_ZahusLinieList& Source, IBrenzoDocument* Document);

  velt::com::HRESULT GetPrinted(std::int16_t* Printed) override;
  velt::com::HRESULT SetPrinted(std::int16_t Printed) override;
  std::string GetTitleText() const override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
};

