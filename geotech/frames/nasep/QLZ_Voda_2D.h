#pragma once
// The input mode "Voda" of the cross-section programs: the water of the active stage in one of
// four types (none, a ground-water table, interfaces carrying ru, interfaces carrying a pore
// pressure u), its layer, which draws the stored water also while other modes are current, and
// the side panel with the type box, the interface list with its value column and the point-row
// panel of one row.
//
// The panel keeps a copy of the stage's water as it was before the next change: after every change
// the stage is told (VodaChanged), its hook receives the copy (VodaChangedFrom), and a new copy is
// taken. The other types' data stay in the stage while the type changes.

#include "QLZ_Obrys.h"

class QComboBox;
class QLabel;
class TCellGrid;
class TFloatEditCell;
class TLabelCell;
class TQLRadaBoduList;
class TQLVoda2D;
class TSubForm_Voda2D;

// The value of an interface as the layer writes it: width 10, 3 decimals, leading blanks removed.
std::string Voda2DValueText(double Value);

class TLayer_Voda2D : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Voda2D)
 public:
  explicit TLayer_Voda2D(TPolyCollectionAdapter* Adapter);
  ~TLayer_Voda2D() override;

  void SetDocument(TQLBase2D* Value) { Document = Value; }
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  TSubForm_Voda2D* Frame = nullptr;
  TQLBase2D* Document = nullptr;
  std::unique_ptr<TNastaveniVoda_2D> Settings;

 private:
  TQLVoda2D* Water() const;
};

class TSubForm_Voda2D : public TSubForm_Obrys {
  Q_OBJECT
 public:
  explicit TSubForm_Voda2D(QWidget* Parent = nullptr);
  ~TSubForm_Voda2D() override;

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;

  void Load();
  void ApplyType();
  // Types 2 and 3: the row's interface read only in the panel; its Edit and Delete for rows > 0.
  void ShowInterface(std::int32_t Row);
  std::int32_t FocusedRow() const;
  void SetFocusedRow(std::int32_t Row);
  // What the value column's edit does: the value into that interface, then the stage is told.
  void SetInterfaceValue(std::int32_t Row, double Value);
  // The stage is told of a change and a new snapshot is taken.
  void TellStage();

  TQLVoda2D* Water() const;
  std::int32_t Type() const;
  // The list of the current type (2 ru, 3 pore pressure), or nil.
  TQLRadaBoduList* List() const;

  std::unique_ptr<TQLVoda2D> Snapshot;

  QComboBox* CX_TypVody;
  QWidget* PN_Left;
  QLabel* LA_Seznam;
  TCellGrid* CG_SeznamRozhrani;
  TLabelCell* LC_Nazev;
  TFloatEditCell* FC_RuDelta;
  QLabel* LA_VodaNeni;

 protected:
  TQLRadaBodu* BrowsedRow() const override;
  bool HasStored() const override;
  std::unique_ptr<TQLRadaBodu> MakeNewRow() const override;
  std::string StornoQuestion() const override;
  void DeleteStored() override;
  bool AcceptRow(TQLRadaBodu& Row) override;
  void StoredChanged() override {}
  void InsertStoredPoint(TQLRadaBodu& Row, TXYPt P, std::string& Msg, std::int32_t& Index, std::int32_t& Result,
                         std::int32_t Side) override;
  void ChangeStoredPoint(TQLRadaBodu& Row, std::int32_t& Index, std::string& Msg, std::int32_t& Result,
                         std::int32_t Side, TXYPt P) override;
  void DeleteStoredPoint(TQLRadaBodu& Row, std::int32_t Index, std::string& Msg, std::int32_t& Result) override;
  void BrowseButtons() override;
  void ModeControls(bool Browsing) override;
  void AfterMode() override;

 private:
  void TakeSnapshot();
};
