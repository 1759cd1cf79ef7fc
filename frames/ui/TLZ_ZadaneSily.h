#pragma once
// The input mode "Zadané síly" of the wall programs: the side panel with the table of the active
// stage's given forces, the canvas layer that draws them as arrows with the x and z axes and lets
// the user pick one (a click focuses its row, a double click edits it), and the layer's settings
// page "Zadané síly". Focus, selection and pending deletion of a force live in the force's own
// flags byte, so that the drawing follows the table. Main thread only.

#include "QLZ_LayerUi.h"
#include "TLZ_Dlg_1ZadanaSila.h"
#include "TLZ_NastaveniSily.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TCellGrid;
class TFloatEditCell;
class TTextEditCell;
class TTLBase;
class TTLZadanaSila;

class TLayer_ZadaneSily : public TQelLayer {
  VELT_POLY_ITEM(TLayer_ZadaneSily)
 public:
  explicit TLayer_ZadaneSily(TPolyCollectionAdapter* Adapter);
  ~TLayer_ZadaneSily() override;

  void SetDocument(TTLBase* ADocument) { Document = ADocument; }

  // The active stage's forces and, last, the axes; 0 without a document.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;

  // The paper length [mm] of an arrow of magnitude M between the extremes (before zoom scaling).
  static double ArrowLengthMM(double M, double Max, double Min);

  // The panel while it is shown: the table a click focuses and whose dialog a double click opens.
  class TSubForm_ZadaneSily* Frame = nullptr;
  std::unique_ptr<TNastaveniZadaneSily> Settings;
  TTLBase* Document = nullptr;  // not owned
  double MaxSila = 0, MinSila = 0;

 private:
  TTLZadanaSila* ForceOfItem(std::int32_t Item) const;
  void FindExtremes();
};

// The main window's given-forces layer, which the panel and the dialog redraw.
extern TLayer_ZadaneSily* LayerZadaneSily;

class TSubForm_ZadaneSily : public QWidget, public TQelFrame, public IZadaneSilyPanel {
  Q_OBJECT
 public:
  explicit TSubForm_ZadaneSily(QWidget* Parent = nullptr);
  ~TSubForm_ZadaneSily() override;

  void SetDocument(TQLBase* ADocument) override;
  void Refresh() override;
  void UpdateButtons();
  // The force of the row takes the focus flag from every other force.
  void FocusRow(int Row);

  void BB_PridatClick();
  void BB_VsunoutClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();

  // IZadaneSilyPanel
  TTLFaze* ForcesStage() override;
  void ForceRowInserted(int Row, bool Focus) override;
  void ForceRowChanged(int Row) override;
  QPoint TableBottomLeft() override;
  QPoint TableTopLeft() override;

  TTLBase* Document = nullptr;
  TCellGrid* CG_ZadaneSily;
  QPushButton* BB_Pridat;
  QPushButton* BB_Vsunout;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void RedrawForce(std::int32_t Index);
  std::unique_ptr<TTextEditCell> TG_NazevZadaneSily;
  std::unique_ptr<TFloatEditCell> FC_Fx, FC_Fy, FC_x, FC_y;
};

// The settings page of the given-forces layer ("Zadané síly").
class TSubForm_NastaveniZadaneSily : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniZadaneSily(QWidget* Parent = nullptr);

  void LoadControls();
  void StoreControls();
  // With the forces drawn the rows below are enabled; otherwise their boxes are cleared and they
  // are disabled.
  void UpdateEnabling();
  void ControlClick();

  TLayer_ZadaneSily* Layer = nullptr;
  bool Updating = false;

  QGroupBox* GB_KresleniZadaneSily;
  QCheckBox* CB_KreslitZadaneSily;
  QRadioButton* RB_KreslitSily;
  QRadioButton* RB_KreslitSlozkySil;
  QCheckBox* CB_KreslitHodnota;
  QCheckBox* CB_KreslitZnackyBodu;
  QCheckBox* CB_KreslitPopisBodu;
  QCheckBox* CB_KreslitCisloSily;
  QCheckBox* CB_KreslitOsy;
  QPushButton* BB_BarvaSily;
  QPushButton* BB_BarvaHodnota;
  QPushButton* BB_BarvaZnackyBodu;
  QPushButton* BB_BarvaPopisBodu;
  QPushButton* BB_BarvaCisloSily;
  QPushButton* BB_BarvaOsy;
  std::vector<QWidget*> Rows;  // the controls the enabling rule switches

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
};
