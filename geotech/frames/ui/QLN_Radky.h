#pragma once
// A drawing-settings page of rows: each row a label, a "Kreslit" check box for an item's draw flag
// (where the item has one) and a colour button, and optionally a pen width. Painting fills the page
// from its layer's settings; a click stores the check boxes (the flags' first bytes, the second
// ones untouched), redraws the layer and marks the document modified, since the drawing settings
// are stored in the data file; a colour button opens the colour dialog and does the same on OK.
// The group keeps 8 pixels less than the page's width. Main thread only.

#include "QLZ_Layer.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TFloatEdit;
class TQelLayer;
class TQLBase;

class TSubForm_NastaveniRadky : public QWidget {
 public:
  struct TRow {
    const char* Label;
    TDrawFlags* Flag;  // nullptr: a colour alone
    std::int32_t* Colour;
  };
  TSubForm_NastaveniRadky(const QString& Group, TQelLayer* Layer, TQLBase* Document, std::vector<TRow> Rows,
                          QWidget* Parent);

  // A last row "Tl. čáry :" with the pen width Width (mm, more than 0, at most 10, one decimal).
  void AddPenWidth(double* Width);
  void LoadControls();
  void StoreControls();

  TQelLayer* Layer;
  TQLBase* Document;
  std::vector<TRow> Rows;
  std::vector<QCheckBox*> Checks;  // one per row, nullptr where the row has no flag
  std::vector<QPushButton*> Buttons;
  QGroupBox* GB_Group;
  TFloatEdit* FE_TlCary = nullptr;
  bool Loading = false;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void Changed();
  double* FPenWidth = nullptr;
};
