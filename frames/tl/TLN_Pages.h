#pragma once
// The pages of the drawing-settings frame for the terrain, water and front-face layers: one row
// per element with its label, a "Kreslit" check box (the Always member of the element's flags;
// WhenActive keeps its value) and a colour button. Every change repaints the layer and marks the
// document modified; a page reloads itself whenever it is painted. Main thread only.

#include "TLZ_OdporNaLici.h"
#include "TLZ_Riruz.h"
#include "TLZ_Voda.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TFloatEdit;

class TSettingsRowsPage : public QWidget {
  Q_OBJECT
 public:
  struct TRow {
    QLabel* Label = nullptr;
    QCheckBox* Check = nullptr;   // null for a colour-only row
    QPushButton* Colour = nullptr;  // null for a check-only row
    TDrawFlags* Flags = nullptr;
    TColor* Value = nullptr;
  };

  void LoadControls();
  void StoreControls();
  // The page's own rule of which rows depend on which check box.
  virtual void UpdateEnabling() = 0;
  void CheckClick();
  void ChooseColor(TColor& Colour);

  bool Updating = false;
  QGroupBox* Group;
  std::vector<TRow> Rows;

 protected:
  TSettingsRowsPage(QWidget* Parent, const char* Caption);
  // Adds a row; Flags or Colour may be null.
  TRow& AddRow(const char* Caption, TDrawFlags* Flags, TColor* Colour);
  virtual velt::TCustomGDESchemaLayer* PageLayer() const = 0;
  virtual TQLBase* PageDocument() const = 0;
  virtual void LoadExtra() {}
  virtual void StoreExtra() {}
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
};

class TSubForm_NastaveniRiruz : public TSettingsRowsPage {
  Q_OBJECT
 public:
  TSubForm_NastaveniRiruz(TLayer_Riruz* ALayer, QWidget* Parent = nullptr);
  void UpdateEnabling() override;
  TLayer_Riruz* Layer;
  QCheckBox* CB_KreslitRiruz;
  QCheckBox* CB_KreslitKoty;
  TFloatEdit* FE_TlCary;
  QLabel* LA_TlCary;

 protected:
  velt::TCustomGDESchemaLayer* PageLayer() const override { return Layer; }
  TQLBase* PageDocument() const override;
  void LoadExtra() override;
  void StoreExtra() override;
};

class TSubForm_NastaveniVoda : public TSettingsRowsPage {
  Q_OBJECT
 public:
  TSubForm_NastaveniVoda(TLayer_Voda* ALayer, QWidget* Parent = nullptr);
  void UpdateEnabling() override;
  TLayer_Voda* Layer;

 protected:
  velt::TCustomGDESchemaLayer* PageLayer() const override { return Layer; }
  TQLBase* PageDocument() const override;
};

class TSubForm_NastaveniOdporNaLici : public TSettingsRowsPage {
  Q_OBJECT
 public:
  TSubForm_NastaveniOdporNaLici(TLayer_OdporNaLici* ALayer, QWidget* Parent = nullptr);
  void UpdateEnabling() override;
  TLayer_OdporNaLici* Layer;

 protected:
  velt::TCustomGDESchemaLayer* PageLayer() const override { return Layer; }
  TQLBase* PageDocument() const override;
};
