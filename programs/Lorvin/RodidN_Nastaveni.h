#pragma once
// The desktop pages "Geometrie" and "Výpočet" of the excavation-settlement program: rows of a
// label, a "Kreslit" check box for an item's draw flag (where it has one) and a colour button,
// and on the geometry page the openings' pen width. Painting fills a page from its layer's
// settings; a change stores it (the flags' first bytes), redraws the layer and marks the document
// modified, since the drawing settings are stored in the data file. Main thread only.

#include "QLZ_Layer.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TFloatEdit;
class TLayer_RodidGeometrie;
class TLayer_RodidVypocet;
class TQelLayer;
class TQLBase;

class TSubForm_NastaveniRodid : public QWidget {
  Q_OBJECT
 public:
  struct TRow {
    const char* Label;
    TDrawFlags* Flag;  // nullptr: a colour alone
    std::int32_t* Colour;
  };

  void LoadControls();
  void StoreControls();

  TQelLayer* Layer = nullptr;
  TQLBase* Document = nullptr;
  std::vector<TRow> Rows;
  std::vector<QCheckBox*> Checks;  // one per row, nullptr where the row has no flag
  std::vector<QPushButton*> Buttons;
  QGroupBox* GB_Group = nullptr;
  // The geometry page's pen width of the openings (nullptr on the analysis page).
  TFloatEdit* FE_TlCaryOtvory = nullptr;
  double* PenWidth = nullptr;
  bool Loading = false;

 protected:
  TSubForm_NastaveniRodid(const QString& Group, TQelLayer* Layer, TQLBase* Document, std::vector<TRow> Rows,
                          double* PenWidth, QWidget* Parent);
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void Changed();
};

class TSubForm_NastaveniRodidGeometrie : public TSubForm_NastaveniRodid {
  Q_OBJECT
 public:
  TSubForm_NastaveniRodidGeometrie(TLayer_RodidGeometrie* Layer, TQLBase* Document, QWidget* Parent = nullptr);
};

class TSubForm_NastaveniRodidVypocet : public TSubForm_NastaveniRodid {
  Q_OBJECT
 public:
  TSubForm_NastaveniRodidVypocet(TLayer_RodidVypocet* Layer, TQLBase* Document, QWidget* Parent = nullptr);
};
