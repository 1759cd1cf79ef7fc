#pragma once
// The settlement program's drawing settings: flags and colours of the drawing, a label size, two
// scale values and the stored view, with two colour schemes (scheme 1 light colours for a dark
// paper, scheme 2 dark ones for a light paper). A setting set, on the pattern of the
// finite-element program's result drawing settings. Colours are 0x00BBGGRR values.

#include "Brenzo_NastaveniKresby.h"
#include "RCSettings.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <array>
#include <cstdint>

inline constexpr char kDeviruNastaveniKresbyUnit[] = "Deviru_NastaveniKresby";

// Stream level after the setting set's: int32 version 0, `Priznaky` (one-byte set), `Platne`,
// `Zobrazit`, the 44 flag bytes, the 19 colours and `VelikostPopisu` (int32 each), `Meritko1`,
// `Meritko2`, `Pohled` (two int32, seven doubles).
class TDeviruNastaveniKresby : public TSettings {
  VELT_CLASS(TDeviruNastaveniKresby)
 public:
  TDeviruNastaveniKresby() { SetDefaults(); }

  static constexpr int kPrepinace = 44;
  static constexpr int kBarvy = 19;

  std::uint8_t Priznaky = 0;  // stored only
  std::uint8_t Platne = 1;    // stored only
  std::uint8_t Zobrazit = 1;
  std::array<std::uint8_t, kPrepinace> Prepinace{};
  std::array<std::int32_t, kBarvy> Barvy{};
  std::int32_t VelikostPopisu = 3;  // 3 small, 4 medium, 5 large
  double Meritko1 = 0.5, Meritko2 = 0.2;
  TBrenzoPohled Pohled;

  virtual void SetDefaults();
  // The flags, the scheme's colours, the label size and the two scales; another scheme is
  // internal error 1.
  void SetScheme(std::int32_t Scheme);

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Equal in everything but `Priznaky` and `Platne` (doubles exactly).
  bool SameSettings(const TSettings& Other) const override;
  // Copies what SameSettings compares, then tells the handlers.
  void AssignSettings(const TSettings& Source) override;
  // The handlers; then, for changed settings of the set its main window owns, the drawing takes
  // the stored view under the window's redraw lock.
  void NotifyHandlers(TSettingsChangeType Change, std::uint32_t Param) override;
};

// The sets as a branch of the settlement program's report tree. Stored as the collection only.
class TDeviruNastaveniKresbyList : public TWRCollection, public velt::report::IReportChildren {
  VELT_CLASS(TDeviruNastaveniKresbyList)
 public:
  TDeviruNastaveniKresbyList() = default;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }

  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  // The set at the list's base index plus Position; a null reference when there is none.
  velt::com::HRESULT GetItem(std::int32_t Position, velt::com::IUnknown** Item) override;
  using TWRCollection::GetItem;
};
