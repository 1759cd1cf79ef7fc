#pragma once
// The lining designer: the modal window in which the user draws the shape of one tunnel lining on a
// private tunnel document, on the program-window skeleton. It shows the topology inputs a lining
// needs (free points, free lines, densification points and lines, beams) with the finite-element
// program's frames and layers, a basic-data frame with the lining's name, reference point and
// working range, its own ".qos" file, DXF import and export, the template generator, and text and
// graphic output. OK hands the lining back to the caller; Storno discards it.
//
// Created, shown and freed by ExecuteLiningDesigner on the main thread.

#include "Osteni_DataSave.h"
#include "ProgramWindow.h"
#include "QLZ_Layer.h"
#include "QLZ_LayerUi.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class TCursorList;

namespace velt::brenzo {
class TLayer_Body;
class TLayer_Hrany;
class TLayer_VolneUzly;
class TLayer_VolneLinie;
class TLayer_ZahusUzlu;
class TLayer_ZahusLinie;
class TLayer_DediraPrvky;
}  // namespace velt::brenzo

namespace velt::tunnel {

inline constexpr char kOsteniMainUnit[] = "OsteniZ_Main";

enum TOsteniMode : std::int32_t {
  kOsteniModeNone = -1,
  kOsteniModeDesktop = 0,
  kOsteniModeZakladniData = 1,
  kOsteniModeUzly = 2,
  kOsteniModeLinie = 3,
  kOsteniModeZahusUzlu = 4,
  kOsteniModeZahusLinii = 5,
  kOsteniModeNosniky = 6,
};

// The drawing settings of the basic-data layer: nothing of their own; the chunk is the version.
class TNastaveniOsteni : public TQelNastaveni {
  VELT_CLASS(TNastaveniOsteni)
  TNastaveniOsteni();
  using TQelNastaveni::Reset;
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;
};

// The canvas layer of the basic-data mode: no items of its own; it reports mouse movement and keeps
// the mode's drawing settings.
class TLayer_OsteniNastaveni : public TQelLayer {
  VELT_POLY_ITEM(TLayer_OsteniNastaveni)
 public:
  explicit TLayer_OsteniNastaveni(TPolyCollectionAdapter* Adapter);
  std::int32_t GetItemCount() override { return 0; }

  std::unique_ptr<TNastaveniOsteni> Settings;
};

class TForm_MainOsteni;

// The basic-data frame "Nastavení": the working range and the lining's name and reference point,
// each with "Editovat" opening its dialog.
class TSubForm_OsteniNastaveni : public QWidget {
  Q_OBJECT
 public:
  TSubForm_OsteniNastaveni(TForm_MainOsteni& Window, QWidget* Parent);
  void SetDocument(TVozevBase* Document);
  // The values read again from the document and the window.
  void Refresh();
  void BB_RozsahyClick();
  void BB_VlastnostiClick();

  std::array<QLabel*, 4> LA_Rozsahy{};  // Min. X, Max. X, Min. Z, Max. Z
  QLabel* LA_Nazev = nullptr;
  QLabel* LA_RefX = nullptr;
  QLabel* LA_RefZ = nullptr;
  QPushButton* BB_Rozsahy = nullptr;
  QPushButton* BB_Vlastnosti = nullptr;

 private:
  TForm_MainOsteni& FWindow;
  TVozevBase* FDocument = nullptr;
  bool FUpdating = false;
};

class TForm_MainOsteni : public TProgramWindow {
  Q_OBJECT
 public:
  explicit TForm_MainOsteni(QWidget* Parent = nullptr);
  ~TForm_MainOsteni() override;

  TVozevBase* GetDocument() const { return FDocument.get(); }
  // Takes Document (the previous one freed), binds the layers, applies the paper colour and
  // enters mode "Uzly".
  void SetDocument(std::unique_ptr<TVozevBase> Document);
  // Gives the document back to the caller; the window holds none afterwards.
  std::unique_ptr<TVozevBase> TakeDocument();
  bool HasDocument() const override { return FDocument != nullptr; }
  // At least one free point or free line.
  bool HasGeometry() const;
  std::string GetDisplayName() const;
  // The frame re-reads its values, mode "Uzly" is entered and the layers arranged.
  void RefreshFrame();
  void ReinitializeWorld() override;

  // Commands of the window's own.
  void ExportDxfClick();
  void ImportDxfClick();
  // Opens the DXF drawing Name as a new document (ImportDxfClick after its dialog).
  bool ImportDxfFile(const std::string& Name);
  void GeneratorClick();
  void TextovyTiskExecute() override;

  std::string LiningName;
  TXYPt ReferencePoint{0, 0};
  // The dialogs the generator opens run through this (tests drive them); empty: shown modally.
  std::function<int(QDialog&)> DialogRunner;
  // The file dialogs of the DXF commands; empty: the platform's dialogs.
  std::function<std::string(bool Save)> AskDxfFileName;

  QAction* ActExportDxf = nullptr;
  QAction* ActImportDxf = nullptr;
  QAction* ActGenerator = nullptr;

  velt::brenzo::TLayer_Body* LayerBody = nullptr;
  velt::brenzo::TLayer_Hrany* LayerHrany = nullptr;
  velt::brenzo::TLayer_VolneUzly* LayerVolneUzly = nullptr;
  velt::brenzo::TLayer_VolneLinie* LayerVolneLinie = nullptr;
  velt::brenzo::TLayer_ZahusUzlu* LayerZahusUzlu = nullptr;
  velt::brenzo::TLayer_ZahusLinie* LayerZahusLinie = nullptr;
  velt::brenzo::TLayer_DediraPrvky* LayerDediray = nullptr;
  TLayer_OsteniNastaveni* LayerOsteniNastaveni = nullptr;
  TCustomGDESchemaLayer* LayerPomocny = nullptr;
  TCursorList* CursorList = nullptr;

 protected:
  void CreateLayers() override;
  QWidget* CreateFrame(std::int32_t Mode, QWidget* Parent) override;
  void SetModeLayersFrame(std::int32_t Mode, QWidget* Frame) override;
  void AddDesktopPages(TSubForm_NastaveniKresby& Frame) override;
  void AddSettingsMenus(QMenu& Nastaveni) override;
  void ModeEntered(std::int32_t Mode) override;
  void StartUp() override {}
  void closeEvent(QCloseEvent* Event) override;
  // The mode panel's resizes place OK and Storno at its foot.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // Storno 30 pixels above the bottom of the mode panel, OK 5 pixels above Storno, both as wide as
  // the panel's buttons.
  void PlaceDialogButtons();
  void BindLayers(TVozevBase* Document);
  void ArrangeLayers();
  void PomocnyItemDraw(TWorld* World, std::int32_t Item);
  void NewModel();
  std::unique_ptr<TVozevBase> FDocument;
};

// Runs the designer modally on Document with the name, reference point, colours and height
// multiplier of Carrier; true when it was closed with OK (Carrier then has the edited name and
// reference point). Document is the designer's current document afterwards in every case (New,
// Open and DXF import replace it). Runner, when given, runs the shown window instead of the modal
// loop (tests drive it) and answers its modal result.
bool ExecuteLiningDesigner(std::unique_ptr<TVozevBase>& Document, TDataSaveOsteni& Carrier,
                           const std::function<int(TForm_MainOsteni&)>& Runner = {});

// The designer window being shown by ExecuteLiningDesigner, nullptr outside it.
TForm_MainOsteni* CurrentLiningDesigner();

}  // namespace velt::tunnel
