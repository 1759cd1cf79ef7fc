#pragma once
// A surcharge of one construction stage: a strip, trapezoidal or point load placed by its
// x-coordinates and either by its own heights or on a layer interface. Each stage owns a
// `TBrenzoPritizeniList`; a surcharge added in a stage is copied into every later stage and the
// copies are linked (`Dalsi`, `Predchozi`, kept by the stage, never stored here), so that an edit
// reaches the followers (`CopyEditToFollowers`). Main thread only.

#include "FClasses.h"
#include "KVEntryRange.h"
#include "QL_Units.h"
#include "QL_ReportItem.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Brenzo_Texts.h"

inline constexpr char kBrenzoPritizeniUnit[] = "Brenzo_Pritizeni";
inline constexpr char kBrenzoPritizeniTextUnit[] = "OBI_BRENZO_PRITIZENI_PAS";
extern std::int32_t BrenzoPritizeniTextBase;

// The flags of `Stav`, bit n for element n; the input forms set the first three, the model only
// stores the set.
enum TMKPPritizeniFlag : std::uint8_t {
  c_PritizeniFocus, c_PritizeniSelect, c_PritizeniToDelete, c_ZS1, c_ZS2, c_ZS3, c_NaPovrchu
};

// Stream level after the object's: int32 version 0, `Stav` (one-byte set), `Nazev`, `Typ`, the
// seven doubles `Vel1` to `Sklon`, `Rozhrani`, `ChytatNaRozhrani` and `ZmenaPritizeni` (one byte
// each).
class TBrenzoPritizeni : public TVeltObject {
  VELT_CLASS(TBrenzoPritizeni)
  TBrenzoPritizeni() { SetDefaults(); }

  enum : std::int32_t { kPasove = 0, kLichobeznikove = 1, kPrimkove = 2 };

  // What the surcharge dialog's fields take, which the reader holds a stored surcharge to: a
  // magnitude within the bound of its quantity (a pressure's 10^6 kPa, a point load's 10^6 kN), a
  // place within a model's extent (the dialog narrows it to the world), an inclination from 0 to
  // 360° or none given.
  static constexpr velt::TEntryRange kVelikostRange{-velt::kPressureLimit, velt::kPressureLimit};
  static constexpr velt::TEntryRange kPolohaRange{-velt::kLengthLimit, velt::kLengthLimit};
  static constexpr velt::TEntryRange kSklonRange{0, 360};

  std::uint8_t Stav = 0;
  TBrenzoPritizeni* Dalsi = nullptr;      // the copy in the next stage; not stored
  TBrenzoPritizeni* Predchozi = nullptr;  // the surcharge this one is the copy of; not stored
  std::string Nazev;
  std::int32_t Typ = kPasove;
  double Vel1 = 0, Vel2 = 0;  // q1 (strip, point: the magnitude), q2 at X2 (trapezoidal only)
  double X1 = 0, X2 = 0;      // start (point load: its position), end
  double Z1 = 0, Z2 = 0;
  double Sklon = 0;           // inclination of the load, degrees
  std::int32_t Rozhrani = 0;  // the interface the load sits on (0 terrain)
  bool ChytatNaRozhrani = true;
  bool ZmenaPritizeni = false;  // a follower whose magnitudes were changed in its own stage

  // Defaults of every stored field; the links stay as they are.
  virtual void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // Carries an edit of this surcharge along the `Dalsi` chain: everything stored, but the
  // magnitudes only into followers that have not changed them themselves.
  void CopyEditToFollowers();
};

// The surcharges of a stage, index base 1. Stream level after the collection: int32 version 0,
// `Rezerva`, `Tisk` (the report flag `Tisknout`, one byte).
class TBrenzoPritizeniList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TBrenzoPritizeniList)
  TBrenzoPritizeniList();

  std::int32_t Rezerva = 0;  // stored only

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }

  TBrenzoPritizeni* GetItem(std::int32_t Index) const {
    return static_cast<TBrenzoPritizeni*>(TWRCollection::GetItem(Index));
  }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;

  // Two tables (magnitudes and positions, then heights); nothing at all for an empty list.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

