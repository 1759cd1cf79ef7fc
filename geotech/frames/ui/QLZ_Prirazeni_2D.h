#pragma once
// The input mode "Přiřazení" of the cross-section programs: each region of the current stage (the
// ground between one interface and the next, down to the world's bottom) gets a soil or a rigid
// body, by clicking the region with its toolbar button pressed (no button pressed removes the
// assignment) or by choosing it in the table. The regions are hatched with their soils while the
// mode is active, as the interfaces' drawing settings say.

#include "QLZ_LayerUi.h"

#include <QWidget>

#include <vector>

class QAbstractButton;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class TCellGrid;
class TDropDownCell;
class TNastaveniRozhrani_2D;
class TQLBase2D;
class TQLZemina;
class TSubForm_Prirazeni2D;

class TLayer_Prirazeni2D : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Prirazeni2D)
 public:
  explicit TLayer_Prirazeni2D(TPolyCollectionAdapter* Adapter);

  void SetDocument(TQLBase2D* Value) { Document = Value; }
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;

  // Region Item of the current stage as drawn (height exaggeration applied); empty when none.
  std::vector<TXYPt> Region(std::int32_t Item) const;

  TSubForm_Prirazeni2D* Frame = nullptr;
  TNastaveniRozhrani_2D* Settings = nullptr;  // the interfaces' settings, given by the main window
  TQLBase2D* Document = nullptr;
};

class TSubForm_Prirazeni2D : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Prirazeni2D(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override { RefreshFrame(false); }
  void RefreshFrame(bool Rebuild);
  // Object (a soil, a rigid body or nil) into region Row of the current stage.
  virtual void Assign(std::int32_t Row, TQLZemina* Object);
  // The object of the first pressed button, nil when none is pressed.
  TQLZemina* PressedObject() const;
  // The object of item Index of the table's list: 0 none, then the soils, then the rigid bodies.
  TQLZemina* ItemObject(int Index) const;

  TQLBase2D* Document = nullptr;
  TLayer_Prirazeni2D* Layer = nullptr;  // set by the main window while the mode is shown
  bool Updating = false;

  QWidget* TB_Prirazeni;
  QLabel* LA_Zadne = nullptr;
  std::vector<QAbstractButton*> Buttons;
  QCheckBox* CB_KreslitVzorekZemin;
  TCellGrid* CG_PrirazeniZemin;
  TDropDownCell* DC_PrirazenaZemina;

 protected:
  void showEvent(QShowEvent* Event) override;
  // What the table lists (the current stage's layers here; another frame's regions): how many
  // rows, the soil or rigid body of a row (nil for none).
  virtual std::int32_t RowTotal() const;
  virtual TQLZemina* RowObject(std::int32_t Row) const;
  // The settings whose switch "Kreslit vzorek zemin" the check box shows.
  virtual TNastaveniRozhrani_2D* HatchSettings() const;
  virtual QSize ButtonSize() const;

 private:
  bool picking_ = false;  // while a pick from the table's list is being assigned
  QHBoxLayout* toolbar_;
  std::vector<QWidget*> toolbarItems_;
};
