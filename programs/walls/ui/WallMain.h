#pragma once
// The one main window of the wall programs (gravity, cantilever, block walls, abutments): the
// open wall document on the canvas, the fourteen input modes whose frames sit in the docked
// "Editace" window, the verification and the design of the active stage, the hand-over to the
// slope-stability program, files, old data, the report, printing and the clipboard.
//
// It stands on the program-window skeleton. A program's window derives from it, states its
// parameters (TWallProgramKind), makes its own shape layer and design layer and names their
// frames in the mode table; it calls CreateWallWindow from its own constructor and
// CloseWallWindow from its own destructor (its hooks are its own only then). Main thread only.

#include "GDESchem.h"
#include "ProgramWindow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QToolButton;
class TLayer_OdporNaLici;
class TLayer_Prirazeni1D;
class TLayer_Pritizeni;
class TLayer_Profil1D;
class TLayer_Riruz;
class TLayer_SpocteneSily;
class TLayer_Voda;
class TLayer_ZadaneSily;
class TQelNastaveni;
class TSubForm_NastaveniKresby;
class TTLBase;
class TTLWallBase;
class TVeltObject;

namespace velt::walls {

// The window's mode numbers.
enum TWallMode : std::int32_t {
  kModeDesktop = 0,
  kModeProfil = 1,
  kModeZeminy = 2,
  kModePrirazeni = 3,
  kModeGeometrie = 4,
  kModeMaterial = 5,
  kModeRiruz = 6,
  kModeVoda = 7,
  kModePritizeni = 8,
  kModeOdporNaLici = 9,
  kModeZadaneSily = 10,
  kModeNastaveni = 11,
  kModePosouzeni = 12,
  kModeDimenzace = 13,
};
inline constexpr std::int32_t kWallModeCount = 14;
// The surcharge kinds the wall programs offer.
inline constexpr std::int32_t kWallPritizeniKinds = 0xB87E;

// What one wall program's window is besides its shape and design parts.
struct TWallProgramKind {
  TFileSideKind File;
  const char* MenuBarName;   // "MM_RIvo"
  const char* AboutName;     // the help menu's "about" item
  std::uint32_t SoilSet;     // the parameter kinds of the soils frame
  std::int32_t DesignHeight; // the design frame's least height
  // The data file's document and the one a converted old file becomes (nullptr when it cannot).
  std::function<std::unique_ptr<TTLWallBase>()> NewDocument;
  std::function<std::unique_ptr<TTLWallBase>(const std::string& Converted)> ReadConverted;
  // Whether the window has the mode "Materiál" (the walls of blocks without materials have none),
  // and whether it stands before "Geometrie" in the panel (the materials the blocks are filled with).
  bool HasMaterial = true;
  bool MaterialFirst = false;
  // The stability hand-over's builder of the slope-stability document; empty: the common one.
  std::function<void(TTLBase& Document, std::unique_ptr<TVeltObject>& Task, std::string& Text)> StabilityBuilder;
  // Whether the window hands the wall to the slope-stability program ("Daridovuv").
  bool HasStability = true;
  // The surcharge kinds the program offers.
  std::int32_t PritizeniKinds = kWallPritizeniKinds;
  // The program's own input modes after "Geometrie" (numbered from kWallModeCount; their frames
  // as NameProgramFrames names them) with their frames' least widths and heights.
  std::vector<TModeRow> ExtraModes;
  std::vector<std::int32_t> ExtraWidths, ExtraHeights;
};

class TForm_WallMain : public TProgramWindow {
  Q_OBJECT
 public:
  ~TForm_WallMain() override;

  TTLWallBase* GetWallDocument() const { return FDocument.get(); }
  // Frees the shown frame and the old document, binds the layers and opens the profile mode.
  void SetWallDocument(std::unique_ptr<TTLWallBase> Document);

  // The layers of Mode: verification shows its layer and hides design and given forces, design
  // the other way round; every input mode hides both result layers.
  void UpdateModeLayers(std::int32_t Mode);
  // The document's input check; its text in an error box when it fails.
  bool CheckInputData();
  // Verification and design show their selected record again.
  void RefreshAnalysisFrame();
  // "Daridovuv": the active stage to the slope-stability program.
  void StabilityClick();

  // The canvas layers, in the order they stand in the schema.
  TLayer_Profil1D* LayerProfil = nullptr;
  TLayer_Prirazeni1D* LayerPrirazeni = nullptr;
  TQelLayer* LayerTvarZdi = nullptr;
  TLayer_Riruz* LayerRiruz = nullptr;
  TLayer_Voda* LayerVoda = nullptr;
  TLayer_Pritizeni* LayerPritizeni = nullptr;
  TLayer_OdporNaLici* LayerOdporNaLici = nullptr;
  TLayer_ZadaneSily* LayerZadaneSily = nullptr;
  TLayer_SpocteneSily* LayerPosouzeni = nullptr;
  TLayer_SpocteneSily* LayerDimenzace = nullptr;

  QToolButton* TB_Stabilita = nullptr;
  QAction* MI_Stabilita = nullptr;
  // The stability hand-over; a seam for the tests (by default the slope-stability program).
  std::function<void(TTLWallBase& Document)> OnStability;

 protected:
  TForm_WallMain(TWallProgramKind Kind, QWidget* Parent);
  // Builds the window; called once from the program window's constructor.
  void CreateWallWindow();
  // Frees the frames and unbinds the layers; called once from the program window's destructor.
  void CloseWallWindow();

  // The program's parts: its shape layer (with the settings the desktop stores), its design layer
  // (a computed-forces layer), their binding to a document, the shape and design frames set up on
  // the document, and the shape's settings page.
  virtual TQelLayer* CreateShapeLayer(TGDESchemaLayers& Layers) = 0;
  virtual TQelNastaveni* ShapeSettings() = 0;
  virtual TLayer_SpocteneSily* CreateDesignLayer(TGDESchemaLayers& Layers) = 0;
  virtual void BindProgramLayers(TTLWallBase* Document) = 0;
  // The frames of the program's rows in the mode table (ModeRow finds a row): "Geometrie" and
  // "Dimenzace" always; "Materiál" (by default the wall materials' frame) and "Posouzení" (by
  // default the engine's verification frame) where the program has its own; and its own modes.
  // CreateWallWindow asks for them: the override of the class that calls it is the one asked.
  virtual void NameProgramFrames(std::vector<TModeRow>& Modes) = 0;
  // The layers a program's mode activates (false: the window's own).
  virtual bool ProgramModeLayers(std::int32_t /*Mode*/, std::vector<TQelLayer*>& /*Active*/) { return false; }
  // The verification layer (by default the engine's computed forces), the settings the desktop
  // stores after the shape's and after the design layer's, and layers drawn above all others.
  virtual TLayer_SpocteneSily* CreateVerificationLayer(TGDESchemaLayers& Layers);
  virtual std::vector<TQelNastaveni*> MoreShapeSettings() { return {}; }
  virtual std::vector<TQelNastaveni*> TrailingSettings() { return {}; }
  virtual void CreateTopLayers(TGDESchemaLayers& /*Layers*/) {}
  // The views the desktop's paper colour goes to.
  virtual std::vector<TCustomStaticSchemaView*> CanvasViews() const;
  virtual void AddShapePage(TSubForm_NastaveniKresby& Frame) = 0;

  void CreateLayers() override;
  void AddDesktopPages(TSubForm_NastaveniKresby& Frame) override;
  bool CanEnterMode(std::int32_t Mode) override;
  void ModeEntered(std::int32_t Mode) override;
  void TextOutputDone() override { RefreshAnalysisFrame(); }
  void ProfilePasted() override;

  TWallProgramKind FWall;

 private:
  TProgramWindowKind WindowKind();
  void BindLayers(TTLWallBase* Document);
  void InitializeCanvasWorld(TWorld* World, bool& AdminProcessing);
  std::unique_ptr<TTLWallBase> FDocument;
};

}  // namespace velt::walls
