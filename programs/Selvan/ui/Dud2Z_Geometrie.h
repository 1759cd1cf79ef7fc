#pragma once
// The input mode "Geometrie" of the sheeting check: the wall built of sections laid one below the
// other from the wall top. The side panel lists the sections with buttons to add one at the end,
// insert one before the focused section, edit and delete sections; the canvas layer draws one
// rectangle per section with its number and length dimension, whose value can be typed on the
// canvas; the settings page edits how the layer draws.
//
// Selection state lives in the sections' Flags (focus bar, selected row, waiting for deletion),
// shared by panel and layer. The wall always keeps one section: the last one is never deleted and
// selecting every row deselects the first. The main window creates the layer once, binds it and
// the panel while the mode is shown and hands both the document. Main thread only.

#include "Dud2N_Nastaveni.h"
#include "QLZ_LayerUi.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TCellGrid;
class TDropDownCell;
class TDud2Base;
class TDud2_GeometrieUsek;
class TFloatEditCell;
class TTextEditCell;
class TSubForm_Dud2_Geometrie;

class TLayer_Dud2_Geometrie : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Dud2_Geometrie)
 public:
  explicit TLayer_Dud2_Geometrie(TPolyCollectionAdapter* Adapter);
  ~TLayer_Dud2_Geometrie() override;

  void SetDocument(TDud2Base* Value) { Document = Value; }
  // Item i is the section i + 1 of the wall.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  // One length dimension per section, editable while the layer takes the mouse buttons. A typed
  // length takes the dialog's minimum 0.1 m, so that the canvas cannot make a section the
  // analysis has no beam element for. Another dimension than 0 is internal error 1 (reading) or
  // 5 (setting) of "Dud2Z_Geometrie".
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  // Own colours while active or on the drawing-settings desktop.
  bool OwnColours() const;
  TDud2_GeometrieUsek* Usek(std::int32_t Item) const;

  std::unique_ptr<TNastaveniDud2_Geometrie> Settings;
  std::unique_ptr<TFloatRangeAttr> Range;
  TDud2Base* Document = nullptr;
  TSubForm_Dud2_Geometrie* Frame = nullptr;  // while the mode is shown
};

class TSubForm_Dud2_Geometrie : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Dud2_Geometrie(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override { SetDocument(DocumentBase()); }

  void UpdateRowCount();
  void UpdateButtons();
  // The wall follows its sections; the document is modified and no stage stays computed.
  void DataChanged();
  // Moves the focus mark to section Index (from 1).
  void FocusUsek(std::int32_t Index);
  std::int32_t FocusedRow() const;
  void FocusRow(std::int32_t Row);
  void RedrawItem(std::int32_t Item);
  void RefreshDrawing();

  void BB_PridatClick();
  void BB_VsunoutClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();

  TDud2Base* Document = nullptr;
  TLayer_Dud2_Geometrie* Layer = nullptr;
  bool Updating = false;

  TCellGrid* CG_Geometrie;
  TFloatEditCell* FC_DelkaUseku;
  TDropDownCell* DC_Prurez;
  TTextEditCell* TC_Material;
  QPushButton* BB_Pridat;
  QPushButton* BB_Vsunout;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  TQLBase* DocumentBase() const;
  void AddOrInsert(bool Insert);
};

// The page "Geometrie" of the drawing settings.
class TSubForm_NastaveniDud2_Geometrie : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniDud2_Geometrie(QWidget* Parent = nullptr);
  void Setup(TLayer_Dud2_Geometrie* ALayer, TQLBase* ADocument);
  void LoadControls();
  void CB_CelkoveKotyClick();

  TLayer_Dud2_Geometrie* Layer = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QGroupBox* GB_KresleniKonstrukce;
  QPushButton* BB_BarvaKonstrukce;
  QCheckBox* CB_CelkoveKoty;
  QPushButton* BB_BarvaCelkoveKoty;
  QCheckBox* CB_PodrobneKoty;
  QPushButton* BB_BarvaPodrobneKoty;
  QCheckBox* CB_PopisUseku;
  QPushButton* BB_BarvaPopisUseku;
  QCheckBox* CB_VyplnUseku;
  QPushButton* BB_BarvaVyplneUseku;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
};
