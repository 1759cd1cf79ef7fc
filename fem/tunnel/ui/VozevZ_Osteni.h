#pragma once
// The linings of the tunnel program in its main window: the lining-shape mode (the designed shapes,
// each drawn in the lining designer) and the placement mode (copies of a shape placed at reference
// points, moved and handed over into the model topology), the layer that draws the placed linings
// on the main drawing, the preview that shows one lining, and the routine that draws a lining for
// all three. Main thread only; the designer and the dialogs are modal.

#include "OsteniZ_Dlg_1GenerDataTvar.h"
#include "QLZ_LayerUi.h"
#include "VozevN_NastaveniOsteni.h"

#include <QGroupBox>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class TCellGrid;
class TFloatRangeAttr;
class TVozevBase;
class TVozevOsteni;
class TVozevOsteniList;

namespace velt {
class TGDEAdmin;
class TGDEClient;
class TGDESchema;
class TSchemaView;
}  // namespace velt

namespace velt::tunnel {

class TForm_MainOsteni;
class TSubForm_VozevOsteni;

// Draws the lining's free lines with the pen the caller set (straight lines between their free
// points, arcs, circles; another kind is internal error 1 of "Vozev_Support"); with DrawRefPoint
// the reference point's cross, its "[x;z]" label and, for a Number above 0, the number, in
// RefColour.
void DrawLining(TWorld& World, const TVozevOsteni& Lining, bool DrawRefPoint, std::int32_t Number, TColor RefColour);
// The rectangle the lining's lines and reference point cover as drawn (empty without any).
TXYRect LiningExtent(const TVozevOsteni& Lining);

// The group "Schéma ostění": one lining drawn as the placement dialog shows it, fitted to its
// extent.
class TLiningPreview : public QGroupBox {
  Q_OBJECT
 public:
  explicit TLiningPreview(QWidget* Parent);
  ~TLiningPreview() override;
  // The lining shown (none: an empty preview).
  std::function<const TVozevOsteni*()> Shown;
  // The world fitted to the shown lining again and the view repainted.
  void Refit();
  velt::TSchemaView* View() const { return FView; }

 private:
  velt::TGDESchema* FSchema = nullptr;
  velt::TGDEAdmin* FAdmin = nullptr;
  velt::TGDEClient* FClient = nullptr;
  velt::TSchemaView* FView = nullptr;
};

class TLayer_VozevOsteni : public TQelLayer {
  VELT_POLY_ITEM(TLayer_VozevOsteni)
 public:
  explicit TLayer_VozevOsteni(TPolyCollectionAdapter* Adapter);
  ~TLayer_VozevOsteni() override;

  void SetDocument(TVozevBase* ADocument) { Document = ADocument; }
  TVozevOsteni* Lining(std::int32_t Item) const;

  // The placed linings, only in the tunnel program.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                      TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                         TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  bool GetDimensionFrameFlag() override { return (Attributes() & laMouseButton) != 0; }

  TVozevBase* Document = nullptr;
  TSubForm_VozevOsteni* Frame = nullptr;  // set while the frame is open
  std::unique_ptr<TNastaveniVozevOsteni> Settings;
  std::unique_ptr<TFloatRangeAttr> DimensionFormat;
};

// The placement of one lining: its name, reference point and the shape it copies.
struct IO_VlozitOsteni_Rec {
  std::string Name;
  TXYPt ReferencePoint{0, 0};
  std::int32_t Shape = 0;
};

class TSubForm_VozevOsteni : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  // Mode 0 places linings, 1 lists the designed shapes; another mode is internal error 22 or 23.
  TSubForm_VozevOsteni(QWidget* Parent, std::int32_t FrameMode);
  ~TSubForm_VozevOsteni() override;

  void SetDocument(TQLBase* ADocument) override;
  void Refresh() override;
  TVozevBase* GetDocument() const { return Document; }
  std::int32_t FrameMode() const { return FMode; }

  TVozevOsteniList* List() const;
  TVozevOsteni* Lining(std::int32_t Row) const;
  std::int32_t RowCount() const;
  std::int32_t FocusedRow() const;
  void UpdateButtons();
  // The lining of Row becomes the current one.
  void SelectLining(std::int32_t Row);
  void UpdateInfo();
  // A placed lining was added at Row: its row is added, focused and current.
  void LiningAdded(std::int32_t Row);
  void RepaintRows();
  void RefreshMainDrawing();

  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();
  void BB_UmisteniClick();
  void BB_PredatClick();

  TLayer_VozevOsteni* Layer = nullptr;  // not owned
  // How the designer and the properties dialog run (tests drive them); empty: shown modally.
  std::function<int(TForm_MainOsteni&)> DesignerRunner;
  TDialogRunner PropertiesRunner;

  TCellGrid* CG_Osteni = nullptr;
  QWidget* PN_Butt = nullptr;
  QPushButton* BB_Pridat = nullptr;
  QPushButton* BB_Editovat = nullptr;
  QPushButton* BB_Odstranit = nullptr;
  QPushButton* BB_Umisteni = nullptr;
  QPushButton* BB_Predat = nullptr;
  QPushButton* BB_Generator = nullptr;
  QGroupBox* GB_Info = nullptr;
  QLabel* IL_Info = nullptr;
  TLiningPreview* GB_Schema = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void FillGrid();
  void NewShape();
  void EditShape(std::int32_t Row);
  void DeleteRows();
  // The lining's flags changed: its drawing invalidated before and refreshed after.
  void ChangeFlags(std::int32_t Row, std::uint8_t Flags);
  TVozevBase* Document = nullptr;
  std::int32_t FMode = 0;
  bool FLoading = false;
};

}  // namespace velt::tunnel
