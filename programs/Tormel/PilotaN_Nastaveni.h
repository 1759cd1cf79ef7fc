#pragma once
// The pile layers' pages of the drawing settings: one group of rows, each a label, a check box
// "Kreslit" for an item's draw flag (where the item has one) and a colour button. Painting the
// page fills it from the layer's settings; a click stores the check boxes (the flags' first bytes),
// redraws the layer and marks the document modified; a colour button opens the colour dialog and
// does the same on OK. Main thread only.

#include "QLZ_Layer.h"

#include <QWidget>

#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TLayer_Pilota_Geometrie;
class TLayer_SvislaUnos;
class TLayer_SvislaUnos_Vystup;
class TQelLayer;
class TQLBase;

class TSubForm_NastaveniPilota : public QWidget {
  Q_OBJECT
 public:
  struct TRow {
    const char* Label;
    TDrawFlags* Flag;  // nullptr: a colour alone
    std::int32_t* Colour;
  };
  TSubForm_NastaveniPilota(const QString& Group, TQelLayer* Layer, TQLBase* Document, std::vector<TRow> Rows,
                           QWidget* Parent);

  void LoadControls();
  void StoreControls();

  TQelLayer* Layer;
  TQLBase* Document;
  std::vector<TRow> Rows;
  std::vector<QCheckBox*> Checks;  // one per row, nullptr where the row has no flag
  std::vector<QPushButton*> Buttons;
  QGroupBox* GB_Group;
  bool Loading = false;

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  void Changed();
};

// The rows of the pages "Geometrie", "Svislá únosnost" and "Zatěžovací křivka".
std::vector<TSubForm_NastaveniPilota::TRow> GeometrieRows(TLayer_Pilota_Geometrie& Layer);
std::vector<TSubForm_NastaveniPilota::TRow> SvislaUnosRows(TLayer_SvislaUnos& Layer);
std::vector<TSubForm_NastaveniPilota::TRow> ZatezKrivkaRows(TLayer_SvislaUnos_Vystup& Layer);
