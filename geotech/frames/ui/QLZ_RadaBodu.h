#pragma once
// The side panel that edits one point row (a slip surface, an interface, a block outline): a
// table of the row's points, buttons to add, edit and delete points, the interface-type switch and
// its own canvas layer that draws the points and takes clicks. Values are typed in TDlg_GEBod; a
// new point at the x of an existing one asks on which side it goes (AskLeftRight).
//
// The owner frame creates the panel with the tool buttons of its own toolbar, sets the events,
// calls AttachSchema and then SetRadaBodu and SetEntryMode as its tool buttons say. In mode 1 the
// panel edits the row itself; in mode 2 every change goes through the owner's events, so that the
// owner can keep its document consistent; mode 4 shows a row read only. An event that a path needs
// and that is not set is a programming error (internal error of "QLZ_RadaBodu").
//
// The panel owns its layer (in the owner's schema) and frees it when it goes. Main thread only.

#include "KVEntryRange.h"
#include "QLZ_LayerUi.h"
#include "XYPoints.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QAbstractButton;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TCellGrid;
class TFloatEdit;
class TFloatEditCell;
class TQLRadaBodu;
class TQLBase;
class TSubForm_RadaBodu;

namespace velt {
class TGDESchemaLayerUserMode;
}

// Bits of a point's Marks byte that the panel uses while it edits the row.
inline constexpr std::uint8_t kBodSelected = 2;
inline constexpr std::uint8_t kBodToDelete = 4;
// The point that a row's table and its layer show as current.
inline constexpr std::uint8_t kBodCurrent = 1;

// For a panel that lists a point row one line a point and keeps its input state in the points'
// Marks. ShowRowMarks gives the table's focus and selection the points' kBodCurrent and
// kBodSelected bits (the panel is shown again). MoveCurrentMark moves kBodCurrent to the point of
// table line Line (from 0; a line outside the points leaves no point current) and calls Redraw
// with each point (from 1) whose bit changed.
void ShowRowMarks(const TQLRadaBodu& Row, TCellGrid& Grid);
// Sets (On) or clears the Bits of point Point's (from 1) marks.
void SetRowMarks(TQLRadaBodu& Row, std::int32_t Point, std::uint8_t Bits, bool On);

// The "&Přidat", "&Editovat" and "&Odstranit" buttons beside such a table, made on Owner one under
// another in a new column (its layout, for what the panel puts below them) and wired to the three
// actions.
struct TPointRowButtons {
  QPushButton* Pridat;
  QPushButton* Editovat;
  QPushButton* Odstranit;
  QVBoxLayout* Column;
};
TPointRowButtons MakePointRowButtons(QWidget* Owner, const std::function<void()>& Pridat,
                                     const std::function<void()>& Editovat, const std::function<void()>& Odstranit);
void MoveCurrentMark(TQLRadaBodu& Row, std::int32_t Line, const std::function<void(std::int32_t Point)>& Redraw);

class TLayer_RadaBodu : public TQelLayer {
  VELT_POLY_ITEM(TLayer_RadaBodu)
 public:
  explicit TLayer_RadaBodu(TPolyCollectionAdapter* Adapter);

  // The row's points while the frame has a row and the layer is active.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  void ItemAdd(const velt::TItemAddInfo& Info) override;

  TSubForm_RadaBodu* Frame = nullptr;  // not owned
};

class TSubForm_RadaBodu : public QWidget {
  Q_OBJECT
 public:
  // The three tool buttons and the separator belong to the owner's toolbar; nil attaches none.
  TSubForm_RadaBodu(QWidget* Owner, QAbstractButton* OK, QAbstractButton* Storno, QAbstractButton* EndEdit,
                    QWidget* Separator);
  ~TSubForm_RadaBodu() override;

  void AttachSchema(velt::TCustomGDESchema* ASchema, velt::TCustomGDEAdmin* AAdmin);
  // Mode 1 free row, 2 interface of a profile (changes through the events), 4 read only.
  void SetRadaBodu(std::int32_t AMode, TQLRadaBodu* Row, TQLBase* AData);
  // 0 none, 1 add by clicking, 2 edit the clicked point, 3 delete the clicked point.
  void SetEntryMode(std::int32_t M);
  void SetEnableKind(std::int32_t Kind) { EnableKind = Kind; }
  void SetShowTyp(bool Value);

  // A point in model values (a clicked one has lost its height exaggeration already).
  void AddPoint(TXYPt Point);
  // Grid rows from 0.
  void EditPoint(std::int32_t Row);
  void DeletePoint(std::int32_t Row);
  // A click of the add mode at a drawn point.
  void CanvasAdd(TXYPt Drawn);

  // Button handlers (also what the tests press).
  void BB_PridatBodClick();
  void BB_EditovatBodClick();
  void BB_OdstranitBodClick();
  void TypeClick();
  void OKClick();
  void StornoClick();
  void EndEditClick();

  std::int32_t FocusedRow() const;
  void SetFocusedRow(std::int32_t Row);
  // The grid follows the row: its count, the selections and the cells.
  void ReloadGrid();
  void UpdatePointButtons();

  TQLBase* Data = nullptr;
  std::int32_t EnableKind = 0;
  TQLRadaBodu* RadaBodu = nullptr;
  std::int32_t Mode = 4;
  std::int32_t EntryMode = 0;
  TLayer_RadaBodu* Layer = nullptr;
  velt::TCustomGDESchema* Schema = nullptr;
  velt::TCustomGDEAdmin* Admin = nullptr;
  velt::TGDESchemaLayerUserMode* EditMode = nullptr;
  velt::TGDESchemaLayerUserMode* DeleteMode = nullptr;
  bool UniqueX = false;
  QAbstractButton* ButtonOK = nullptr;
  QAbstractButton* ButtonStorno = nullptr;
  QAbstractButton* ButtonEndEdit = nullptr;
  QWidget* Separator = nullptr;
  bool ShowTyp = false;
  bool Updating = false;
  // Raised while a click on the canvas adds its point: the owner tells a clicked point from a
  // typed one by it.
  bool Clicking = false;

  std::function<void(std::int32_t Index)> OnPointAdded;
  std::function<void(std::int32_t Index)> OnPointChanged;
  std::function<void(std::int32_t Row)> OnPointDeleted;
  std::function<void(TQLRadaBodu*& Row, bool& Result)> OnOK;
  std::function<void(TQLRadaBodu*& Row, bool& Result)> OnStorno;
  std::function<void()> OnEndEdit;
  std::function<void(TQLRadaBodu& Row, TXYPt Point, std::string& Msg, std::int32_t& Index, std::int32_t& Result,
                     std::int32_t Side)>
      OnInsertPoint;
  std::function<void(TQLRadaBodu& Row, std::int32_t& Index, std::string& Msg, std::int32_t& Result,
                     std::int32_t Side, TXYPt Point)>
      OnChangePoint;
  std::function<void(TQLRadaBodu& Row, std::int32_t Index, std::string& Msg, std::int32_t& Result)> OnDeletePoint;
  std::function<void(TQLRadaBodu& Row, std::int32_t Kind, std::string& Msg)> OnChangeType;
  // The x-range the owner's insert takes a new point in, where it holds one: the point dialog's X
  // field takes that range, so that a point outside it is refused, with the same range, as it is
  // typed. Unset or answering none: the bound of a length.
  std::function<std::optional<velt::TEntryRange>()> NewPointXRange;

  QWidget* PN_Left;
  QLabel* LA_Typ;
  QPushButton* RB_Prubezne;
  QPushButton* RB_KotlinaVlevo;
  QPushButton* RB_KotlinaVpravo;
  QPushButton* RB_Kotlina;
  QWidget* PN_Left2;
  TCellGrid* CG_Rozhrani2D;
  TFloatEditCell* FC_Souradnice;
  QWidget* PN_Right;
  QLabel* LA_Bod;
  QPushButton* BB_PridatBod;
  QPushButton* BB_EditovatBod;
  QPushButton* BB_OdstranitBod;

 private:
  void SetToolButtons(bool OKStorno, bool EndEdit);
  void SetTypeButtons(bool Enabled);
  void SetPointMarks(std::int32_t Index, std::uint8_t Bits, bool On);
};

// The dialog of one point's coordinates. Mode 1 adds new points one after another ("&Přidat"),
// mode 2 edits point Index of the frame's row.
class TDlg_GEBod : public QDialog {
  Q_OBJECT
 public:
  TDlg_GEBod(TSubForm_RadaBodu* AFrame, std::int32_t AMode, std::int32_t AIndex);

  // The change of mode 2; false keeps the dialog open.
  bool Apply();
  void Load(std::int32_t AIndex);
  void PridejClick();
  void accept() override;

  TSubForm_RadaBodu* Frame;
  std::int32_t DlgMode;
  std::int32_t Index;
  TFloatEdit* FE_X;
  TFloatEdit* FE_Y;
  QLabel* LA_U_X;
  QLabel* LA_U_Y;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK_Predch;
  QPushButton* BB_OK_Dalsi;

 private:
  void ApplyAndMove(std::int32_t Step);
};

void NewPoints(TSubForm_RadaBodu* Frame);
bool EditPointDialog(TSubForm_RadaBodu* Frame, std::int32_t Index);

// "Nový bod rozhraní": where a point at the x of an existing one goes.
class TDlg_VlevoVpravoStorno : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_VlevoVpravoStorno(const QString& Message, QWidget* Parent = nullptr);
  QLabel* LA_Message;
  QPushButton* BB_Vlevo;
  QPushButton* BB_Vpravo;
  QPushButton* BB_Storno;
};

// 6 left, 7 right, anything else cancelled.
inline constexpr int kAnswerLeft = 6;
inline constexpr int kAnswerRight = 7;
int AskLeftRight(const std::string& Message);
