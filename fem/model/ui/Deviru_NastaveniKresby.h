#pragma once
// The settlement program's drawing settings: flags and colours of the drawing, a label size, two
// scale values and the stored view, with two colour schemes (scheme 1 light colours for a dark
// paper, scheme 2 dark ones for a light paper). A setting set, on the pattern of the
// finite-element program's result drawing settings. Colours are 0x00BBGGRR values.

#include "Brenzo_NastaveniKresby.h"
#include "QL_ReportItem.h"
#include "RCSettings.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

  // The 22 draw words: the byte pair of Prepinace at 2 * word, low byte "draw", high byte "draw
  // while the layer is active".
  enum TDrawWord : int {
    KreslitDeviruKotlina, KreslitSouradniceDeviruKotlina, KreslitZnackyBoduDeviruKotlina, KreslitHodnotySednuti,
    RezervaKresleni1, RezervaKresleni2, NekreslitPopisBoduNaTerenu, Sit, KreslitSouradniceSite, KreslitZnackyBoduSite,
    KreslitSigmaZ, KreslitSigmaOr, KreslitmSigmaOr, KreslitdSVetsiNezNula, KreslitdSMensiNezNula, KreslitHPVPuvodni,
    KreslitHPV, KreslitPritizeniPuvodni, KreslitPritizeni, KreslitSednutiVrstvyNadBodem, KreslitDefZona,
    KreslitHodnotyDefZona,
  };
  static constexpr int kDrawWords = kPrepinace / 2;
  // The 19 colours, in the order of Barvy.
  enum TColour : int {
    BarvaDeviruovaKotlina, BarvaSouradniceDeviruKotlina, BarvaZnackyBoduDeviruKotlina,
    BarvaHodnotySednutiDeviruKotlina, BarvaRezerva, BarvaSouradniceSite, BarvaZnackyBodu, BarvaSigmaZ, BarvaSigmaOr,
    BarvamSigmaOr, BarvadSVetsiNezNula, BarvadSMensiNezNula, BarvaHPVPuvodni, BarvaHPV, BarvaPritizeniPuvodni,
    BarvaPritizeni, BarvaSednutiVrstvyNadBodem, BarvaDefZona, BarvaHodnotyDefZona,
  };

  std::uint8_t& Draw(TDrawWord Word) { return Prepinace[static_cast<std::size_t>(2 * Word)]; }
  std::uint8_t Draw(TDrawWord Word) const { return Prepinace[static_cast<std::size_t>(2 * Word)]; }
  std::uint8_t& DrawActive(TDrawWord Word) { return Prepinace[static_cast<std::size_t>(2 * Word + 1)]; }
  std::uint8_t DrawActive(TDrawWord Word) const { return Prepinace[static_cast<std::size_t>(2 * Word + 1)]; }
  // Drawn always, or while the layer is active.
  bool IsDrawn(TDrawWord Word, bool Active) const { return Draw(Word) != 0 || (Active && DrawActive(Word) != 0); }
  std::int32_t& Colour(TColour Index) { return Barvy[static_cast<std::size_t>(Index)]; }
  std::int32_t Colour(TColour Index) const { return Barvy[static_cast<std::size_t>(Index)]; }
  // Whether results and compared input refer to the first stage (else to the previous one).
  bool CelkSednuti() const { return Zobrazit != 0; }
  void SetCelkSednuti(bool Value) { Zobrazit = Value ? 1 : 0; }
  // The trough's line width (mm, 0 the standard) and exaggeration (metres per millimetre).
  double& TlCary() { return Meritko1; }
  double TlCary() const { return Meritko1; }
  double& NasobekZkresleni() { return Meritko2; }
  double NasobekZkresleni() const { return Meritko2; }

  virtual void SetDefaults();
  // The flags, the scheme's colours, the label size and the two scales; another scheme is
  // internal error 1. Leaves CelkSednuti and the view alone.
  void SetScheme(std::int32_t Scheme);
  void SetStandard(std::int32_t Scheme) { SetScheme(Scheme); }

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

// The list's report-text unit; the settlement program registers it, so that the other programs
// linking these settings keep their own blocks of report texts.
inline constexpr char kDeviruNastaveniKresbyTextUnit[] = "OBI_DEVIRU_NASTAVENIKRESBY_PAS";
extern std::int32_t DeviruNastaveniKresbyTextBase;

// The sets as a branch of the settlement program's report tree. Its own level after the
// collection's: version 0, an integer, the selection flag and a second integer.
class TDeviruNastaveniKresbyList : public TWRCollection,
                                   public TQLReportItem,
                                   public velt::report::IReportChildren {
  VELT_CLASS(TDeviruNastaveniKresbyList)
 public:
  TDeviruNastaveniKresbyList() = default;

  std::int32_t Rezerva = 0;
  std::int32_t Index = -1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }

  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  // The set at the list's base index plus Position; a null reference when there is none.
  velt::com::HRESULT GetItem(std::int32_t Position, velt::com::IUnknown** Item) override;
  using TWRCollection::GetItem;
};
