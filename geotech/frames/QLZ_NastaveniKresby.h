#pragma once
// The drawing settings a program keeps with its data: the drawing-wide settings that every layer
// reads (paper colour, colour of the parts not being entered, drawing stretch, height
// exaggeration, colours of screen output), their settings object TNastaveniCommon with the scale
// and reference level of the drawing, and the desktop: the program's list of all its layers'
// settings objects and its block in the data file. The settings frame that edits them lives in
// ui/QLZ_NastaveniKresbyUi.h.
//
// Everything here is process-wide, one set per program module, and used on the main thread only.

#include "KVEntryRange.h"
#include "QLZ_Layer.h"
#include "WRSystem.h"

#include <cstdint>
#include <vector>

using TColor = std::int32_t;

// The drawing-wide settings; TNastaveniCommon reads and writes all but KreslitZadani, and the
// height exaggeration (0.01..100), which belongs to the shared drawing routines (see below).
extern TColor BarvaPozadi;           // paper colour of the views, background of dimension texts
extern TColor ColorSleepZadavani;    // colour of the parts of inactive layers
extern std::int16_t KonstantaRoztazeni;  // drawing stretch in tenths, 5..25
extern TColor ColorTextVystupuOther;  // plain text of screen output
extern TColor ColorTextVystupuGreen;  // satisfactory result values
extern TColor ColorTextVystupuRed;    // unsatisfactory result values
// Not stored: set by the main window on every mode switch, true while the mode that shows the
// whole model is selected. Inactive layers draw in their own colours only while it holds.
extern bool KreslitZadani;

namespace velt {
// The height exaggeration lives with the drawing routines, which need no settings; the settings,
// which need no drawing, reach it through the pair that the drawing side hands in when its unit
// starts. Until then a value of this unit (1.0) stands in.
void SetHeightExaggerationAccess(double (*Get)(), void (*Set)(double));
double HeightExaggeration();
void SetHeightExaggeration(double Factor);
// The height exaggeration's range, which its entry takes too; the reader refuses one outside it.
inline constexpr TEntryRange kHeightExaggerationRange{0.01, 100};
}  // namespace velt

// The drawing-wide colours of one scheme (1 dark, 2 white); another scheme raises internal error 2
// of "QLZ_NastaveniKresby". The stretch and the height exaggeration are the same in both and are
// left alone.
void SetDrawingWideColors(std::int32_t Scheme);

// The settings object of the program's common layer.
class TNastaveniCommon : public TQelNastaveni {
  VELT_CLASS(TNastaveniCommon)
  TNastaveniCommon();
  ~TNastaveniCommon() override;
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 3;
  // The scale step's range [m], which its entry takes too; the reader refuses a job holding a
  // step outside it.
  static constexpr velt::TEntryRange kKrokMeritkaRange{0.1, 1000};
  // The reference level's range [m]: its entry has no range of its own, so the length quantity's
  // bound (kLengthLimit) holds.
  static constexpr velt::TEntryRange kSrovRovinaRange{-1e5, 1e5};
  // The scale's detailed subdivision, which its entry takes.
  static constexpr velt::TEntryRange kDeleniMeritkaRange{2, 100};

  // The terrain program keeps a layout of its own under the same class name: from version 3 the
  // colour of the modified terrain, the label colour and the background again follow the
  // drawing-wide values, in place of the scale and the reference level. Chosen once per module,
  // before any object is read.
  static void UseTerrainLayout(bool Terrain);
  static bool TerrainLayout();

  // Sets every stored drawing-wide setting to its scheme-1 value (whatever the scheme) and this
  // object's fields to the scheme's defaults. In the terrain layout every value but the label
  // colour goes back to its preset, whatever the scheme.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  // A height exaggeration outside 0.01..100 is a read error: every y on the way back from the
  // canvas is divided by it. A read that fails leaves every value as it was.
  void LoadSettings(TStream& Stream) override;

  double KrokMeritka = 10.0;  // step of the drawn length scale, 0.1..1000 m
  double SrovRovina = 0.0;    // elevation of the reference level
  std::int32_t DeleniMeritka = 10;  // detailed subdivision of the scale, 2..100
  TDrawFlags KreslitMeritko{true, false};
  TDrawFlags KreslitSrovRovina{false, false};
  TColor BarvaSrovRovina = 0xFFFF00;
  TColor BarvaMeritka = 0x00FFFF;
  // The terrain layout's own values.
  TColor BarvaZmenenehoTerenu = 0x00FFFF;  // the modified terrain of the volume layers
  TColor BarvaPopisu = 0xFFFFFF;           // labels and the scene's rubber-band windows

 private:
  void ReadSettings(TStream& Stream);
};

namespace velt {
// The settings object of the program's common layer, or nullptr while there is none: the common
// layer registers its own when it is made and withdraws it when it goes. The two-dimensional
// documents keep its reference level inside their drawing.
TNastaveniCommon* CommonSettings();
void SetCommonSettings(TNastaveniCommon* Settings);
}  // namespace velt

// The program's list of its drawing-settings objects, in the order the main window added them.
// It never frees them: each belongs to the layer that made it. One object may stand in the list
// twice; it then has two chunks in the file.
//
// Desktop block: int32 count, then per entry its class name (string), an int32 size counted from
// the size field itself to the end of the chunk, and what the object's SaveSettings wrote.
class TNastaveniDesktop : public TVeltObject {
  VELT_CLASS(TNastaveniDesktop)
  TNastaveniDesktop();
  ~TNastaveniDesktop() override;
  using TVeltObject::Store;

  TWRCollection Items;  // base index 0, non-owning

  std::int32_t Add(TQelNastaveni* Settings) { return Items.Add(Settings); }
  TQelNastaveni* GetItem(std::int32_t Index) const { return static_cast<TQelNastaveni*>(Items.GetItem(Index)); }

  void Store(TStream& Stream) const;
  // Chunks go to the entries by position; a chunk is read only when the entry at its position has
  // its class name, and reading always goes on behind the chunk. Each object reads only within its chunk: one that
  // runs out of its chunk is put back as it was. A chunk beyond the entries is skipped, a size below
  // 4 or past the end of the stream is a read error (EReadError), and a version newer than the
  // object knows raises EVeltNovejsiVerzeDat.
  void LoadFromStream(TStream& Stream);
  // Whether the last LoadFromStream put an object back because its chunk could not be read: the
  // job opens, and the file side says so (kSettingsReadWarning).
  bool SettingsPutBack() const { return FPutBack; }
  // Reset (Scheme) of every object, first to last.
  void NotifyAll(std::int32_t Scheme);

 private:
  bool FPutBack = false;
};

// What the file side says of a job whose data were read but some of whose settings were not.
inline constexpr char kSettingsReadWarning[] = "Při čtení nastavení došlo k chybě, ale data byla načtena v pořádku.";

namespace velt {
// For the span of a drawing printed on white paper: every setting that still holds the dark
// paper's default takes the white paper's default of the same setting (what "Standardní nast. 2"
// would give it), the drawing-wide colours included; what the user chose stays. Everything is
// given back when the object goes, also when printing raises. A setting is taken as a group of
// the bytes of its object's stored form in which the two defaults differ, so a colour is changed
// whole or not at all.
class TWhitePaperColours {
 public:
  explicit TWhitePaperColours(TNastaveniDesktop* Desktop);
  ~TWhitePaperColours();
  TWhitePaperColours(const TWhitePaperColours&) = delete;
  TWhitePaperColours& operator=(const TWhitePaperColours&) = delete;

 private:
  struct TSaved {
    TQelNastaveni* Item;
    std::vector<std::uint8_t> Bytes;
  };
  std::vector<TSaved> saved_;
  TColor paper_, sleep_, other_, green_, red_;
  std::int16_t stretch_;
  double exaggeration_;
};
}  // namespace velt
