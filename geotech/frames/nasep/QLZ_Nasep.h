#pragma once
// The input mode "Násep" of the cross-section programs: the embankment outline of the active
// stage in the point-row panel, the table of the horizontal interfaces that divide the embankment
// into layers with its one-item dialog, the outline layer and the interface layer (which draws
// with the outline layer's settings). While the stage has a cut, a new embankment cannot be
// started: the stage holds one of the two only.

#include "QLZ_Obrys.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TCellGrid;
class TFloatEdit;
class TFloatEditCell;
class TSubForm_Nasep;

class TLayer_Nasep : public TLayer_Obrys {
  VELT_POLY_ITEM(TLayer_Nasep)
 public:
  explicit TLayer_Nasep(TPolyCollectionAdapter* Adapter);
  TNastaveniNasep& NastaveniNasep() const { return static_cast<TNastaveniNasep&>(*Settings); }

 protected:
  const TQLRadaBodu* StoredRow() const override;
  // Three arrows from the foot: 10 mm right and left, 20 mm up labelled "+z".
  void DrawBrowseMarks(velt::TWorld& World) override;
  const char* UnitName() const override { return "QLZ_Nasep"; }
  std::int32_t ColourError() const override { return 3; }
};

// One item per embankment layer: its interface within the embankment.
class TLayer_VrstvyNaspu : public TQelLayer {
  VELT_POLY_ITEM(TLayer_VrstvyNaspu)
 public:
  explicit TLayer_VrstvyNaspu(TPolyCollectionAdapter* Adapter);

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

  TSubForm_Nasep* Frame = nullptr;
  TQLBase2D* Document = nullptr;
  TNastaveniObrysu* Settings = nullptr;  // the outline layer's
};

class TSubForm_Nasep : public TSubForm_Obrys {
  Q_OBJECT
 public:
  explicit TSubForm_Nasep(QWidget* Parent = nullptr);

  void SetSchema(velt::TCustomGDESchema* ASchema, velt::TCustomGDEAdmin* AAdmin,
                 velt::TCustomStaticSchemaView* AView) override;
  void Refresh() override;

  void UpdateInterfaceButtons();
  void ShowHeightAndFoot();
  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();
  // Table rows from 0; the list's index is the row plus the list's base.
  std::int32_t FocusedRow() const;
  void SetFocusedRow(std::int32_t Row);
  void ReloadTable();

  std::int32_t InterfaceOperation = 0;  // 0 none, 1 editing an interface, 2 deleting interfaces
  TLayer_VrstvyNaspu* VrstvyLayer = nullptr;  // set by the main window with the layers' Frame

  QLabel* LA_VrstvyNaspu;
  TCellGrid* CG_1D_Body;
  TFloatEditCell* FC_VyskaRozhraniNaspu;
  QPushButton* BB_Pridat;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;
  QLabel* LA_Vyska;
  QLabel* LA_Pata;

 protected:
  TQLRadaBodu* BrowsedRow() const override;
  bool HasStored() const override;
  std::unique_ptr<TQLRadaBodu> MakeNewRow() const override;
  std::string StornoQuestion() const override { return "Opravdu zrušit zadávání náspu?"; }
  void DeleteStored() override;
  bool AcceptRow(TQLRadaBodu& Row) override;
  void StoredChanged() override;
  void InsertStoredPoint(TQLRadaBodu& Row, TXYPt P, std::string& Msg, std::int32_t& Index, std::int32_t& Result,
                         std::int32_t Side) override;
  void ChangeStoredPoint(TQLRadaBodu& Row, std::int32_t& Index, std::string& Msg, std::int32_t& Result,
                         std::int32_t Side, TXYPt P) override;
  void DeleteStoredPoint(TQLRadaBodu& Row, std::int32_t Index, std::string& Msg, std::int32_t& Result) override;
  QString EntryRefused() const override;
  void ModeControls(bool Browsing) override;
  void AfterMode() override { ShowHeightAndFoot(); }
  void PointsChanged() override { ReloadTable(); }

 private:
  void RefreshInterfaces();
};

// "Souřadnice vrstvy náspu": mode 1 adds interfaces one after another ("&Přidej"), mode 2 edits the
// height of one.
class TQL_Dlg_1D_Bod_Naspu : public QDialog {
  Q_OBJECT
 public:
  TQL_Dlg_1D_Bod_Naspu(QWidget* Parent, std::int32_t AMode);
  // The open range of the edit.
  void SetRange(double Min, double Max);
  void PridejClick();
  void accept() override;

  std::int32_t DlgMode;
  // Mode 1: takes each height that passed the edit's check; the dialog stays open for more.
  std::function<void(double Z)> OnAdd;
  TFloatEdit* FE_Y;
  QLabel* LA_Y;
  QLabel* LA_Unit;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;
};
