#pragma once
// The abutment's materials mode (allowable-stress rules): the panel with the body's unit weight,
// the concrete of the abutment and of an optional lower part up to a height, and the reinforcing
// steel, the dialogs choosing a concrete class and a steel, and the layer that draws the interface
// of the two concretes in the section with its two height dimensions. Main thread only.

#include "QLN_Radky.h"
#include "VizivZ_Layer.h"

#include <QDialog>
#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TFloatEdit;
class TIntEdit;
class TSubForm_Viziv_Material;

class TNastaveniViziv_Material : public TNastaveniVizivVrstva {
  VELT_CLASS(TNastaveniViziv_Material)
  TNastaveniViziv_Material();

  TColor BarvaRozhraniMater = 0;

 protected:
  std::vector<TDrawFlags*> FlagFields() override { return {&CelkoveKoty, &PodrobneKoty}; }
  TColours ColourFields() override;
};

class TLayer_Viziv_Material : public TLayer_Viziv {
  VELT_POLY_ITEM(TLayer_Viziv_Material)
 public:
  explicit TLayer_Viziv_Material(TPolyCollectionAdapter* Adapter);

  std::int32_t GetItemCount() override;
  std::int32_t GetDimensionCount(std::int32_t Item) override { return GetItemCount() > 0 && Item == 0 ? 2 : 0; }
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t, std::int32_t) override { return true; }
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;
  // The interface of the two concretes in the section; empty when it cannot be placed.
  std::vector<TXYPt> Interface() const;

  std::unique_ptr<TNastaveniViziv_Material> Settings;
  TSubForm_Viziv_Material* Frame = nullptr;  // while the mode is shown

 protected:
  void DrawBody(velt::TWorld& World) override;
  bool DimensionRange(std::int32_t Index, double& Min, bool& IncludeMin, double& Max, bool& IncludeMax) override;
};

class TSubForm_Viziv_Material : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Viziv_Material(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* ADocument) override;
  void LoadControls();
  void StoreControls();
  void ArrangeControls();
  void Apply();
  void ValueChanged();
  void BB_BetonKatalogClick();
  void BB_Beton2KatalogClick();
  void BB_Ocel1KatalogClick();

  TVizivBase* Document = nullptr;
  TLayer_Viziv_Material* Layer = nullptr;
  bool Updating = false;
  TFloatEdit* FE_GamaZdi;
  QLabel *LA_Beton, *LA_Beton2, *LA_Ocel;
  QPushButton *BB_BetonKatalog, *BB_Beton2Katalog, *BB_Ocel1Katalog;
  QCheckBox* CB_Material2;
  QGroupBox* GB_Material2;
  QLabel* GB_HelpMater2;
  TFloatEdit* FE_Vyska;

 protected:
  void showEvent(QShowEvent* Event) override;
};

// The concrete classes of the dialog's rows 0..13 (row 14 is another class, typed in).
std::int32_t VizivConcreteClassOfRow(std::int32_t Row);

class TViziv_Dlg_Beton : public QDialog {
  Q_OBJECT
 public:
  explicit TViziv_Dlg_Beton(QWidget* Parent = nullptr);
  void Setup(std::int32_t Index, std::int32_t ClassNumber);
  void RB_Typ1Click();
  // The selected row, -1 when none.
  std::int32_t SelectedRow() const;
  void done(int Result) override;

  std::int32_t Index = 0, ClassNumber = 0;
  std::vector<QRadioButton*> RB_Typ;
  TIntEdit* IE_TypJiny;
  bool Updating = false;
};

class TViziv_Dlg_Ocel : public QDialog {
  Q_OBJECT
 public:
  explicit TViziv_Dlg_Ocel(QWidget* Parent = nullptr);
  void Setup(std::int32_t Type);
  std::int32_t SelectedRow() const;
  void done(int Result) override;

  std::int32_t Type = 0;
  std::vector<QRadioButton*> RB_Typ;
};

// Modal on the screen's centre; true on OK with the choice written back.
bool RunConcreteDialog(std::int32_t& Index, std::int32_t& ClassNumber, QWidget* Parent = nullptr);
bool RunSteelDialog(std::int32_t& Type, QWidget* Parent = nullptr);
// Tests reach either dialog while it is shown (called right before the modal loop).
extern std::function<void(QDialog*)> OnMaterialDialogShown;

class TSubForm_NastaveniViziv_Material : public TSubForm_NastaveniRadky {
 public:
  TSubForm_NastaveniViziv_Material(TLayer_Viziv_Material* Layer, TQLBase* Document, QWidget* Parent);
};
