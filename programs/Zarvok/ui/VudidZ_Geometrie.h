#pragma once
// The geometry input mode of the spread-footing program: its side panel, in which the footing
// type and every dimension of the footing are entered. The panel keeps the geometry consistent
// while values change (overall dimensions from the overhangs, equal overhangs of the centric
// types, an upper step that fits on the slab, diameters that nest), shows only the edits the
// chosen type uses, and opens the size design and the geometry help. The main window creates
// it, binds it to its document and tells it how to reach the window's type-dependent modes.
// Main thread only.

#include "QLZ_LayerUi.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <map>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class TFloatEdit;
class TQLBase;
class TVudidBase;

class TSubForm_Vudid_Geometrie : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Vudid_Geometrie(QWidget* Parent = nullptr);

  // Binds the panel and fills the type list.
  void SetDocument(TQLBase* Value) override;
  void Refresh() override { LoadControls(); ArrangeControls(); }
  TVudidBase* GetDocument() const { return Document; }

  void LoadControls();
  // The edits and the type into the record; then the window's type-dependent modes follow.
  void StoreControls();
  // The edits into the record, the plan points recomputed, the edits arranged for the type.
  void ApplyChanges();
  // Shows, hides and enables the edits the chosen type uses, in the type's row order, and sets
  // the values the type implies into the edits.
  void ArrangeControls();
  // After a change of the type: an upper step wider than its slab gets a slab 1.5 times its
  // overhangs, a column wider than its circle half the circle.
  void AdjustForType();
  // A circular footing takes no surcharges: they go, with a message.
  void DropSurchargesForCircle();

  // Handlers of the edits (also called by the tests as the edits call them).
  void FE_xChangedValue();
  void FE_yChangedValue();
  void FE_cxChangedValue();
  void FE_cyChangedValue();
  void FE_PrumerSloupuChangedValue();
  void FE_a_b(TFloatEdit* Sender);
  void FE_ChangedValue();
  void CX_TypVudidChange();
  void BB_NapovedaClick();
  void BB_NavrhRozmeruClick();

  // The main window's type-dependent modes follow the type; the load mode opens.
  std::function<void()> OnTypeChanged;
  std::function<void()> OnOpenLoads;
  // After the size design was kept: the drawings fit the new size.
  std::function<void()> OnSizeDesigned;
  // The drawings redrawn after a change (both set by the main window).
  std::function<void()> OnRedraw;

  QComboBox* CX_TypVudid = nullptr;
  QGroupBox* GB_ZakladniRozmery = nullptr;
  QGroupBox* GB_ExcentrickaPatka = nullptr;
  QGroupBox* GB_Zalozeni = nullptr;
  QPushButton* BB_NavrhRozmeru = nullptr;
  QPushButton* BB_Napoveda = nullptr;
  TFloatEdit *FE_x, *FE_y, *FE_t, *FE_tv, *FE_PrumerSloupu, *FE_cx, *FE_cy, *FE_Alfa;
  TFloatEdit *FE_ax, *FE_ay, *FE_bx, *FE_by, *FE_DelkaPasu, *FE_avx, *FE_avy, *FE_bvx, *FE_bvy;
  TFloatEdit *FE_Prumer_d, *FE_Prumer_dv;
  TFloatEdit *FE_hz, *FE_d, *FE_gama_Nadlozi, *FE_gama_m_Vudid, *FE_gama_m_Nadlozi;

  // Whether an edit's row (label, edit and unit) is shown.
  bool RowShown(const TFloatEdit* Edit) const;

 private:
  struct TRow {
    QWidget* Label;
    QLabel* Unit;
  };
  TFloatEdit* AddEdit(QGroupBox* Group, QGridLayout* Grid, int Row, const char* Caption, double Min, double Max,
                      int UnitNumber, const char* UnitName, const std::function<void(TFloatEdit*)>& Handler);
  void ShowRow(TFloatEdit* Edit, bool Shown);
  void Redraw();

  std::map<const TFloatEdit*, TRow> FRows;
  QGridLayout* FRozmery = nullptr;
  TVudidBase* Document = nullptr;  // not owned
  bool Updating = false;
};
