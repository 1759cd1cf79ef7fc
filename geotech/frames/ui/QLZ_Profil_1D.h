#pragma once
// The input mode "Profil" of the vertical-profile programs: the interface depths of the current
// stage and the terrain elevation, in a side panel (a table of depths, add, edit, delete, the
// terrain-height change and the display option) and on the drawing, where the layer thicknesses
// and the terrain elevation are dimensions that can be typed over in place. Interface 0 is the
// terrain surface and is never edited or deleted here.
//
// The profile column itself is drawn by the soil-assignment layer, which reads this layer's
// settings; the frame refreshes both. Main thread only.

#include "QLZ_LayerUi.h"
#include "QLZ_NastaveniProfil1D.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TCellGrid;
class TFloatEdit;
class TFloatEditCell;
class TLayer_Prirazeni1D;
class TQLBase1D;
class TSubForm_Profil1D;

class TLayer_Profil1D : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Profil1D)
 public:
  explicit TLayer_Profil1D(TPolyCollectionAdapter* Adapter);
  ~TLayer_Profil1D() override;

  void SetDocument(TQLBase1D* Value) { Document = Value; }
  // Item 0 the thickness dimensions, item 1 the terrain-elevation mark.
  std::int32_t GetItemCount() override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  std::unique_ptr<TNastaveniProfil1D> Settings;
  TQLBase1D* Document = nullptr;
  TSubForm_Profil1D* Frame = nullptr;  // while the mode is shown
  // The program's soil-assignment layer, which draws the profile column.
  TLayer_Prirazeni1D* Prirazeni = nullptr;

 private:
  std::unique_ptr<TFloatRangeAttr> range_;
};

class TSubForm_Profil1D : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Profil1D(QWidget* Parent = nullptr);
  // A frame closed while shown gives the focus marks back to the drawing.
  ~TSubForm_Profil1D() override;

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;
  void UpdateButtons();
  // What showing and hiding the panel do with the interfaces' flags.
  void ShowStep();
  void HideStep();

  // One press of "&Přidej": false when the depth was refused.
  bool AddInterface(double Depth);
  // The edit of interface K after the dialog's OK.
  void SetInterfaceDepth(std::int32_t K, double Depth);
  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();
  void BB_ZmenaVyskyTerenuClick();
  void FE_KotaTerenuChanged();
  void DisplayOptionClick();
  std::int32_t FocusedRow() const;
  void SetFocusedRow(std::int32_t Row);

  TQLBase1D* Document = nullptr;
  TLayer_Profil1D* Layer = nullptr;                // the profile layer, set by the main window
  TLayer_Prirazeni1D* PrirazeniLayer = nullptr;    // the soil-assignment layer
  bool Updating = false;
  std::function<void()> OnBeforeAdd;
  std::function<void()> OnAfterAdd;
  std::function<void(std::int32_t)> OnBeforeEdit;
  std::function<void(std::int32_t)> OnAfterEdit;

  TCellGrid* CG_1D_Body;
  TFloatEditCell* FC_Hloubka;
  QPushButton* BB_Pridat;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;
  QGroupBox* GB_KotaTerenu;
  TFloatEdit* FE_KotaTerenu;
  QLabel* LA_U_KotaTerenu;
  QPushButton* BB_ZmenaVyskyTerenu;
  QGroupBox* GB_ZobrazeniProfilu;
  QRadioButton* RB_ProfilDoHloubkyKce;
  QRadioButton* RB_CelyProfil;

 protected:
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;

 private:
  void RedrawLayers();
};

// One interface depth: mode 1 adds interfaces one after another ("&Přidej"), mode 2 edits one.
class TQL_Dlg_1D_Bod : public QDialog {
  Q_OBJECT
 public:
  TQL_Dlg_1D_Bod(TSubForm_Profil1D* AFrame, std::int32_t AMode, double AValue);
  void PridejClick();
  void accept() override;

  TSubForm_Profil1D* Frame;
  std::int32_t DlgMode;
  TFloatEdit* FE_Y;
  QLabel* LA_U_Y;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;
};

// The page of the vertical profile's drawing settings.
class TSubForm_NastaveniProfil1D : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniProfil1D(QWidget* Parent = nullptr);
  void Setup(TLayer_Profil1D* ALayer, TQLBase* ADocument);
  void LoadControls();
  void CheckChanged();

  TLayer_Profil1D* Layer = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QGroupBox* GB_KresleniProfilu;
  QCheckBox* CB_KreslitVyskKota;
  QCheckBox* CB_KreslitProfil;
  QCheckBox* CB_KreslitKoty;
  QLabel* LA_Koty;
  QPushButton* BB_BarvaVyskKota;
  QPushButton* BB_BarvaOkrajProfil;
  QPushButton* BB_BarvaKotyProfil;

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  void ApplyDependency();
  void EditColour(TColor& Colour);
  void RefreshLayers(bool Invalidate);
};
