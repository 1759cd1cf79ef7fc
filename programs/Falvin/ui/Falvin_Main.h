#pragma once
// The slope-stability program's main window: the open document on the canvas, the eleven input
// modes whose frames sit in the docked "Editace" window, the construction-stage toolbar, the
// auxiliary layer (world limits, scale, reference plane), text and graphic output, copying of the
// picture and of the profile, and the header texts the print administration asks for.
//
// Its file side, the one the earth-pressure window has too (TQLFileSide): the ".qst" data file
// (header, document, desktop settings), the file name and the caption, the recent files and
// folders, the question before modified data are lost (new, open, recent file, closing), the
// dialog-mode file menu and the import of old DOS data through the outside converter.
//
// The analysis mode and the interface export use classes of their own (the analysis frame, its
// two canvas layers and their drawing settings, the export dialog); the window reaches them
// through AnalysisConnection(), whose defaults stand in until they are connected.
//
// Created and freed by the program's driver on the main thread, once per run.

#include "SectionWindow.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QDockWidget;
class TLayer_Kotvy2D;
class TQelLayer;
class TQelNastaveni;
class TStabBase;
class TSubForm_NastaveniKresby;

namespace velt::stab {

class TForm_Main;

// Where the window meets the analysis mode and the interface export. Each member has a stand-in
// default; the program connects the real classes by assigning the members before the window is
// made (the layers are made in the window's constructor).
struct TAnalysisConnection {
  // Adds the analysis layer, then the analysis-output layer, to the schema's layer collection;
  // Settings is the analysis layer's drawing-settings object for the desktop (nullptr: none).
  std::function<void(TGDESchema& Schema, TQelLayer*& Analysis, TQelLayer*& Output,
                     TQelNastaveni*& Settings)>
      CreateLayers;
  // Hands both layers the document (nullptr while there is none).
  std::function<void(TQelLayer* Analysis, TQelLayer* Output, TStabBase* Document)> SetLayersDocument;
  // The analysis frame inside Parent; it is a TQelFrame when it wants the document, the schema,
  // the stage changes and the leave question.
  std::function<QWidget*(QWidget* Parent, TForm_Main& Form)> CreateFrame;
  // Writes the frame into both layers (nullptr when the mode is left).
  std::function<void(TQelLayer* Analysis, TQelLayer* Output, QWidget* Frame)> SetLayersFrame;
  // The desktop frame's page "Smyková plocha" for the analysis layer.
  std::function<void(TSubForm_NastaveniKresby& Frame, TQelLayer* Analysis)> AddSettingsPage;
  // The interface-export dialog on the document.
  std::function<void(QWidget* Parent, TStabBase& Document)> ExecuteExport;
};
TAnalysisConnection& AnalysisConnection();
// The defaults: empty layers, a panel that says the analyses are not available, no settings page
// and an export command that says the same.
void ResetAnalysisConnection();
// Connects the analysis frame, its slip-surface layers and their settings page, and the interface
// export dialog.
void ConnectAnalysisMode();

// The window's mode numbers.
enum TStabMode : std::int32_t {
  kModeNone = -1,
  kModeDesktop = 0,
  kModeRozhrani = kSectionModeRozhrani,
  kModeNasep = kSectionModeNasep,
  kModeZarez = kSectionModeZarez,
  kModeZeminy = 4,
  kModeTuhaTelesa = 5,
  kModePrirazeni = 6,
  kModeKotvy = 7,
  kModePritizeni = 8,
  kModeVoda = 9,
  kModeVypocet = 10,
};
inline constexpr std::int32_t kModeCount = 11;
// The sets of anchor columns and surcharge kinds the program offers.
inline constexpr std::int32_t kStabKotvyColumns = 246;
inline constexpr std::int32_t kStabPritizeniKinds = 254;

class TForm_Main : public TSectionWindow {
  Q_OBJECT
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
  ~TForm_Main() override;

  // The print client (index 0 the file title, 1 the project description), the file operations,
  // the modes' frame life cycle, the stage buttons and the commands are the skeleton's.
  com::HRESULT GetDocumentText(std::int32_t Index, std::string* Text) { return GetPrintText(Index, 0, Text); }
  com::HRESULT MarkModified() { return PrintDataChanged(); }

  TStabBase* GetDocument() const { return FDocument.get(); }
  void SetDocument(std::unique_ptr<TStabBase> Document);
  void SelectMode(std::int32_t Mode) { ModeClick(Mode); }
  void UpdateLayers() override;

  // Commands of this program's own.
  void ExportovatRozhraniClick();

  // Components the logic and the tests use.
  TGDEClient* GDEClientVysledky;
  TSchemaView* SV_Vysledky;
  QDockWidget* TW_Daridovuv = nullptr;
  QAction* MI_Soubor_ExportovatRozhrani = nullptr;

  // The canvas layers of the program's own.
  TLayer_Kotvy2D* LayerKotvy = nullptr;
  TQelLayer* LayerVypocet = nullptr;
  TQelLayer* LayerVypocetVystup = nullptr;

 protected:
  void CreateLayers() override;
  void AddDesktopPages(TSubForm_NastaveniKresby& Frame) override;
  void ModeEntered(std::int32_t) override { UpdateLayers(); }
  // The export commands stand in the file menu besides the outputs.
  std::vector<QAction*> FileOutputActions() override;
  // The grid of the entry ("&Zadávání").
  void AddSettingsMenus(QMenu& Nastaveni) override;
  // The analysis mode prints the canvas and the result view side by side.
  void PrintGraphic(TColorConversions& Conversions, const TXYRect& Margins) override;
  // The result view takes the paper colour too.
  std::vector<TCustomStaticSchemaView*> PaperViews() const override;
  void BindProgramLayers(TQLBase2D* Document) override;
  // Every stage's anchors offer the program's columns.
  void SetUpStage(TQLFaze2D& Stage) override;

 private:
  TProgramWindowKind WindowKind();
  void InitializeResultWorld(TWorld* World, bool& AdminProcessing);
  TLayerAttributes LocalAttributes(bool Canvas, std::int32_t Layer, TLayerAttributes Attributes);

  std::unique_ptr<TStabBase> FDocument;
};

// The application name under which the window keeps its settings (the clipboard-colour flag, the
// recent files).
inline constexpr char kStabAppName[] = "QEL_Stab";
// The program's data file.
inline constexpr std::int32_t kStabFileKind = 0x10000005;
inline constexpr std::int32_t kStabFileVersion = 1;
// The converter of old DOS data, in the converter folder.
inline constexpr char kStabConverter[] = "FalvinDos";

}  // namespace velt::stab
