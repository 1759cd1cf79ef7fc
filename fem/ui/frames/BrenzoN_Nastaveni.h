#pragma once
// The drawing-settings pages of the free points, the free lines and the densification in the main window's
// drawing-settings dialog: one row per drawable part, a "Kreslit" check box for whether the part
// is always drawn (the while-active switch keeps its value) and a colour button. A change redraws
// the page's layer and marks the document modified, since the settings are saved with it.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TBrenzoBase;
class TQelLayer;
struct TDrawFlags;

namespace velt::brenzo {

class TLayer_BrenzoItems;
class TLayer_VolneLinie;
class TLayer_VolneUzly;
class TLayer_ZahusLinie;
class TLayer_ZahusUzlu;

class TSubForm_NastaveniPolozek : public QWidget {
  Q_OBJECT
 public:
  TSubForm_NastaveniPolozek(TLayer_BrenzoItems* ALayer, const char* GroupName, const char* Caption, QWidget* Parent);

  void LoadControls();
  void StoreControls();
  void NotifyChanged();
  void ChooseColor(std::int32_t& Colour);
  void CheckBoxClick();

  TLayer_BrenzoItems* Layer;
  QGroupBox* GroupBox = nullptr;

 protected:
  // A page of a layer that is no item layer: Drawn is redrawn after a change, DocumentOf names
  // the document marked modified.
  TSubForm_NastaveniPolozek(TQelLayer* Drawn, std::function<TBrenzoBase*()> DocumentOf, const char* GroupName,
                            const char* Caption, QWidget* Parent);
  // A row: the label, the check box of Flags and the colour button of Colour (each none without).
  void AddRow(const char* Label, const char* CheckName, TDrawFlags* Flags, const char* ButtonName,
              std::int32_t* Colour);
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  // After the controls were loaded and after every check-box change: which rows can be edited.
  virtual void UpdateEnabling() {}
  // The check box and the colour button of row Row (none where the row has none).
  QCheckBox* RowCheck(std::size_t Row) const { return FRows.at(Row).Check; }
  QPushButton* RowButton(std::size_t Row) const { return FRows.at(Row).Button; }
  // Row 0's check box governs the rows First and on: cleared, their check boxes are cleared (and
  // stored) and the rows disabled; checked, they are enabled.
  void GovernRows(std::size_t First);

 private:
  struct TRow {
    QCheckBox* Check;
    TDrawFlags* Flags;
    QPushButton* Button;
    std::int32_t* Colour;
  };
  std::vector<TRow> FRows;
  TQelLayer* FDrawn;
  std::function<TBrenzoBase*()> FDocumentOf;
  bool Updating = false;
};

class TSubForm_NastaveniVolneUzly : public TSubForm_NastaveniPolozek {
  Q_OBJECT
 public:
  TSubForm_NastaveniVolneUzly(TLayer_VolneUzly* ALayer, QWidget* Parent);
};

class TSubForm_NastaveniVolneLinie : public TSubForm_NastaveniPolozek {
  Q_OBJECT
 public:
  TSubForm_NastaveniVolneLinie(TLayer_VolneLinie* ALayer, QWidget* Parent);
};

// The densification pages: the densification itself, the marks, labels and numbers of the points.
// The fill of points on interfaces and the zone colour have no control.
class TSubForm_NastaveniZahusUzlu : public TSubForm_NastaveniPolozek {
  Q_OBJECT
 public:
  TSubForm_NastaveniZahusUzlu(TLayer_ZahusUzlu* ALayer, QWidget* Parent);
};

class TSubForm_NastaveniZahusLinie : public TSubForm_NastaveniPolozek {
  Q_OBJECT
 public:
  TSubForm_NastaveniZahusLinie(TLayer_ZahusLinie* ALayer, QWidget* Parent);
};

}  // namespace velt::brenzo
