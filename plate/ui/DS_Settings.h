#pragma once
// The settings of the plate program's windows: what an input view draws, which result set,
// quantity and display modes a result view shows, which line or point a value window follows.
// Each desktop item owns one working set (kind 0) and streams it with itself; the main window's
// four keepers hold the stored sets of each class and stream them in the data file's settings
// block.
//
// Main thread only. The working set belongs to its desktop item; the attached window (MainForm)
// is told of changes through IPlateSettingsWindow.

#include "DS_Const.h"
#include "DS_Ranges.h"
#include "FConst.h"
#include "RCSettings.h"

#include <cstdint>

namespace velt::plate {

// The 24 drawing flags by position in TPreprocessorDrawFlags.
enum TDrawingFlag : int {
  dfOsy, dfMrizka, dfStycniky_Znacky, dfStycniky_Podpory, dfStycniky_Zahusteni, dfStycniky_Cislo,
  dfLinie_Pocatek, dfLinie_Podpory, dfLinie_Zahusteni, dfLinie_Dedira, dfLinie_Cislo, dfMakroprvky_SitKP,
  dfMakroprvky_Podlozi, dfMakroprvky_Cisla, dfMakroprvky_SmerVyztuze, dfOtvory_Cisla, dfZatStycniku, dfZatLinii,
  dfZatMakroprvku, dfZatVolnaRariru, dfZatVolnaLiniova, dfZatVolnaPlosna, dfCislaUzlu, dfCislaPrvku,
};

// What the views' selectors offer, as read back: a result source by its kind (none, load case,
// the two kinds of combination, envelope, design) with its number; a quantity of the plate's 33;
// the fill (none, transition, iso-areas, iso-lines), the labels (none, at mesh nodes, at raster
// points) and the directions drawn (none, principal moments or qmax at raster points or mesh
// nodes); a model item by its number, 0 for none. A settings value outside them is a failed
// settings block: the job opens with the window's defaults and the user is told.
inline constexpr TEntryRange kResultKindRange{0, 5};
inline constexpr TEntryRange kResultNumberRange{0, kItemNumberRange.Max};
inline constexpr TEntryRange kQuantityRange{0, 32};
inline constexpr TEntryRange kFillModeRange{0, 3};
inline constexpr TEntryRange kLabelModeRange{0, 2};
inline constexpr TEntryRange kDirectionsModeRange{0, 4};
inline constexpr TEntryRange kItemOrNoneRange{0, kItemNumberRange.Max};

// The change flags a settings change signals: the result source (or the followed line) changed,
// and the iso-line levels must be rebuilt. All bits ask for a full refresh.
inline constexpr std::uint32_t kChangeResultSource = 1;
inline constexpr std::uint32_t kChangeLevels = 2;

// The windows that show a settings object; a window derives from its QWidget class and this,
// and is set as the settings' MainForm while it exists.
class IPlateSettingsWindow {
 public:
  virtual ~IPlateSettingsWindow() = default;
  virtual void RefreshView(std::uint32_t Flags);
  virtual void RefreshLineView(std::uint32_t Flags);
  virtual void RefreshPointView();
};

// An input view: its drawing flags.
class TPreprocessorSettings : public TSettings {
  VELT_CLASS(TPreprocessorSettings)
 public:
  TPreprocessorSettings();

  TPreprocessorDrawFlags DrawingFlags;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool SameSettings(const TSettings& Other) const override;
  // Takes over every setting and signals change flags 0.
  void AssignSettings(const TSettings& Source) override;
  void NotifyHandlers(TSettingsChangeType Change, std::uint32_t Param) override;
};

// A result view. Reakce bits: 0 node Pz, 1 node Mx, 2 node My, 3 line pz, 4 line mt, 5 line sum
// of pz, 6 line sum of mt.
class TPostprocessorSettings : public TSettings {
  VELT_CLASS(TPostprocessorSettings)
 public:
  TPostprocessorSettings();

  TPreprocessorDrawFlags DrawingFlags;
  std::int32_t Velicina = 0;
  std::int32_t Plosne = 2;
  std::int32_t Hodnoty = 0;
  std::int32_t ResultKind = 0;
  std::int32_t ResultNumber = 0;
  std::uint8_t Reakce = 33;
  std::int32_t Smery = 0;
  bool SmeryPopis = false;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool SameSettings(const TSettings& Other) const override;
  // Signals 3 when the result source differs, plus 2 when the quantity or the area mode does.
  void AssignSettings(const TSettings& Source) override;
  void NotifyHandlers(TSettingsChangeType Change, std::uint32_t Param) override;
};

// A values-along-a-line window: a model line (LineNumber > 0) or the segment P1-P2. Priznak is
// kept and streamed but read by nothing.
class TPostprocessorHodnotyNaLiniiSettings : public TSettings {
  VELT_CLASS(TPostprocessorHodnotyNaLiniiSettings)
 public:
  TPostprocessorHodnotyNaLiniiSettings();

  std::int32_t ResultKind = 0;
  std::int32_t ResultNumber = 0;
  TXYPt P1, P2;
  std::int32_t LineNumber = 0;
  std::int32_t Velicina = 0;
  std::int32_t Priznak = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool SameSettings(const TSettings& Other) const override;
  // Signals 1 when the result source, the segment or the line differs, else 0.
  void AssignSettings(const TSettings& Source) override;
  void NotifyHandlers(TSettingsChangeType Change, std::uint32_t Param) override;
};

// A value-at-a-point window: a model node (NodeNumber > 0) or Point.
class TPostprocessorHodnotyVBodeSettings : public TSettings {
  VELT_CLASS(TPostprocessorHodnotyVBodeSettings)
 public:
  TPostprocessorHodnotyVBodeSettings();

  std::int32_t ResultKind = 0;
  std::int32_t ResultNumber = 0;
  TXYPt Point;
  std::int32_t NodeNumber = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool SameSettings(const TSettings& Other) const override;
  // Signals 0.
  void AssignSettings(const TSettings& Source) override;
  void NotifyHandlers(TSettingsChangeType Change, std::uint32_t Param) override;
};

// The drawing flags of a new result view: the defaults without reinforcement directions.
TPreprocessorDrawFlags DefaultPostprocessorDrawFlags();

// The four keepers of the main window.
enum TPlateSettingsAdminKind { psaPreprocesor, psaPostprocesor, psaHodnotyNaLinii, psaHodnotyVBode };

// Binds a keeper to the application's storage under "Settings\<kind>" and gives it its fixed and
// default user sets: the input keeper the one fixed set "Standardní", the others none.
void SetUpPlateSettingsAdmin(TCustomSettingsAdmin& Admin, TPlateSettingsAdminKind Kind, TCustomAppInfo* AppInfo);
// The fixed sets of the input keeper: one "Standardní" with the default drawing flags.
void InitializePreprocessorFixedSettings(TCustomSettingsAdmin* Admin, TSettingsList& List);

}  // namespace velt::plate
