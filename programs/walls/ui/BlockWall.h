#pragma once
// The shape mode of the walls stacked from blocks (prefabricated and zaruro walls): the frame
// with the wall's inclination, the edit mode, the block grid (row 0 the top block) and the
// buttons that add, insert, edit and delete blocks, and the one-item dialog pattern the block and
// material dialogs share (mode 1 adds and stays open, 2 edits, 3 inserts and stays open).
//
// A block's flag byte holds its input marks, shared by the frame and the program's layer:
// c_BlokFocus the focused block, c_BlokSelect selected (drawn green), c_BlokToDelete marked red
// while the delete question is open. A program derives the frame and the dialog and states its
// blocks, columns and dialog. Main thread only.

#include "QL_FormSupp.h"
#include "QLZ_LayerUi.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_Units.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TCell;
class TCellGrid;
class TFloatEdit;
class TFloatEditCell;
class TIndexLabel;
class TPushRadioButton;
class TTLWallBase;
class TFloatRangeAttr;
class TVeltObject;
class TWRCollection;

// How the blocks are drawn: overall and detail dimensions, the blocks' fill and the mesh
// anchorage (where a wall has one), their colours and the line width (stream version 1; version
// 0 has no line width, which reads as 0.2).
class TNastaveniBlokyZdi : public TQelNastaveni {
 public:
  using TQelNastaveni::Reset;
  static constexpr std::int32_t kVersion = 1;

  // 1 the set for the black background, 2 for the white one; another raises internal error
  // ResetError of Unit.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags CelkoveKoty, PodrobneKoty, VyplnBloku, Kotveni;
  TColor BarvaKonstrukce = 0, BarvaCelkoveKoty = 0, BarvaPodrobneKoty = 0, BarvaVyplne = 0, BarvaKotveni = 0;
  double TlCary = 0.2;

 protected:
  TNastaveniBlokyZdi(const char* Unit, std::int32_t ResetError);

 private:
  const char* unit_;
  std::int32_t resetError_;
};

// One block of a block layer's item: its polygon in the block's marks (focus thick, selected
// green, marked for deletion red, outside the desktop mode), else its outline and fill in the
// settings' colours (the gallery's hatch in the desktop mode); in the grey of the parts not
// being entered while the layer is inactive. The number is written at NumberAt, turned by Angle
// (degrees, the wall's inclination).
void DrawWallBlock(velt::TWorld& World, const TQelLayer& Layer, const TNastaveniBlokyZdi& Settings,
                   const std::vector<TXYPt>& Polygon, std::uint8_t Flags, std::int32_t Number, TXYPt NumberAt,
                   double Angle);
// The wall's overall height from From to To (Row dimension rows away).
void DrawWallHeight(TQelLayer& Layer, const TNastaveniBlokyZdi& Settings, TXYPt From, TXYPt To, double Row);
// Whether Pt lies inside the polygon.
bool InsideBlock(const std::vector<TXYPt>& Polygon, TXYPt Pt);

// The page "Konstrukce" of the drawing settings of a block layer; the anchorage row only where
// the wall has meshes.
class TSubForm_NastaveniBlokyZdi : public QWidget {
  Q_OBJECT
 public:
  TSubForm_NastaveniBlokyZdi(bool Anchorage, QWidget* Parent);
  void Setup(TQelLayer* ALayer, TNastaveniBlokyZdi* ASettings, TQLBase* ADocument);
  void LoadControls();
  void StoreControls();
  void ControlClick();

  TQelLayer* Layer = nullptr;
  TNastaveniBlokyZdi* Settings = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QGroupBox* GB_KresleniKonstrukce;
  QPushButton* BB_BarvaKonstrukce;
  QCheckBox *CB_CelkoveKoty, *CB_PodrobneKoty, *CB_VyplnBloku, *CB_Kotveni = nullptr;
  QPushButton *BB_BarvaCelkoveKoty, *BB_BarvaPodrobneKoty, *BB_BarvaVyplne, *BB_BarvaKotveni = nullptr;
  TFloatEdit* FE_TlCary;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void EditColour(TColor& Colour);
};

class TSubForm_BlockWall;

// The layer of the blocks: one item per block (item k block k + 1), a block's polygon taking the
// mouse with the hand cursor while the layer is active, a click focusing the block's row, a
// double click in the blocks mode opening the block's dialog. A program states its blocks and
// draws them.
class TLayer_BlockWall : public TQelLayer {
 public:
  explicit TLayer_BlockWall(TPolyCollectionAdapter* Adapter);
  ~TLayer_BlockWall() override;

  std::int32_t GetItemCount() override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  // Whether the layer draws in its own colours: while active or in the desktop mode.
  bool OwnColours() const;
  // The blocks drawn (nullptr without a document) and the polygon of item Item's block.
  virtual TWRCollection* BlockList() const = 0;
  virtual std::vector<TXYPt> Polygon(std::int32_t Item) const = 0;

  TSubForm_BlockWall* Frame = nullptr;  // while the mode is shown

 protected:
  // The edit range of a dimension on the drawing: Range, the block's own range that its dialog's
  // field takes too.
  TFloatRangeAttr* EditRange(const velt::TEntryRange& Range);
  // A dimension was edited on the drawing: the frame stores its controls and shows the rows (or,
  // without the frame, the structure is rebuilt); the layer is redrawn.
  void DimensionEdited(TTLWallBase* Document);

 private:
  std::unique_ptr<TFloatRangeAttr> range_;
};

// One column of the block grid: its caption, the quantity of its unit (header row 1; -1 "[-]",
// -2 none), whether the foot block shows "-" there, and what it shows: a number (CellValue; the
// unset number shows empty), a check box (CellChecked) or a text (CellText).
struct TBlockColumn {
  enum TKind { Number, Check, Text };
  const char* Caption;
  std::int32_t Quantity;
  bool DashOnFoot;
  TKind Kind = Number;
  const char* Caption2 = nullptr;  // a second caption line in place of the unit
  int Width = 70;
};

class TSubForm_BlockWall : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  TSubForm_BlockWall(std::vector<TBlockColumn> Columns, QWidget* Parent);

  void SetDocument(TQLBase* ADocument) override;
  void Refresh() override;

  // Inclination and edit mode into their controls, the row map rebuilt, one row per block.
  void LoadControls();
  // The controls into the wall, then the structure rebuilt and the buttons.
  void StoreControls();
  virtual void UpdateButtons();
  void RebuildRowMap();
  // The block (from 1) a row shows, 0 for none; the row of a block, -1 for none.
  std::int32_t RowBlock(std::int32_t Row) const;
  std::int32_t BlockRow(std::int32_t Block) const;
  std::int32_t FocusedRow() const;
  // The focus mark moves to Block (0: none), each changed block redrawn.
  void FocusBlock(std::int32_t Block);
  // The grid's focus goes to Block's row, which focuses the block.
  void FocusBlockRow(std::int32_t Block);
  void SelectRow(std::int32_t Row, bool Selected);
  void RefreshRows();
  void RedrawBlock(std::int32_t Block);
  void RedrawLayer();
  // A block's value changed elsewhere (drawing or dialog): the structure, the grid, the drawing.
  void BlockChanged();
  // A new block (taken over) into the wall: inserted at Position with Mode 3, appended otherwise;
  // the grid, structure and drawing follow and its row is focused.
  void TakeInBlock(TVeltObject* Block, std::int32_t Mode, std::int32_t Position);

  void BB_PridatClick();
  void BB_VsunoutClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();

  // The program's wall: its blocks, a block's flags, inclination and edit mode, a cell's value
  // (Column of the columns given), the dialog of Mode on Block (the edited block, the insert
  // position; 0 when adding) with the template the top block gives, answering whether it ended
  // with OK.
  virtual TWRCollection* Blocks() const = 0;
  virtual std::uint8_t& BlockFlags(std::int32_t Block) = 0;
  virtual double& Sklon() = 0;
  virtual bool& RezimBloky() = 0;
  virtual double CellValue(std::int32_t Block, std::int32_t Column) = 0;
  virtual bool CellChecked(std::int32_t, std::int32_t) { return false; }
  virtual QString CellText(std::int32_t, std::int32_t) { return {}; }
  virtual bool OpenDialog(std::int32_t Mode, std::int32_t Block) = 0;
  virtual const char* UnitName() const = 0;
  // The frame is shown: by default nothing more.
  virtual void FrameShown() {}

  // The grid's top-left and bottom-left corners on the screen, where a dialog is placed.
  void PlaceDialog(QWidget* Dialog);

  TTLWallBase* Document = nullptr;
  TQelLayer* Layer = nullptr;
  bool Updating = false;

  TIndexLabel* IL_SklonZdi;
  TFloatEdit* FE_SklonZdi;
  TIndexLabel* IL_U_SklonZdi;
  QGroupBox* GB_RezimEditace;
  TPushRadioButton* RB_RezimEditaceKotami;
  TPushRadioButton* RB_RezimEditaceBloky;
  QPushButton* BB_Pridat;
  QPushButton* BB_Vsunout;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;
  TCellGrid* CG_Bloky;
  std::vector<TCell*> Cells;
  // Free space right of the buttons, where a program puts more.
  QWidget* PN_Extra;

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  std::vector<TBlockColumn> columns_;
  std::vector<std::int32_t> rowBlocks_;
};

// The one-item dialog: the caption by mode, "&Přidej" (mode 1) or "&Vsuň" (mode 3) that takes
// the item in and keeps the dialog open, "&OK" that takes the edit in and closes (mode 2), and
// "&Storno". The program gives the captions (mode 1, mode 2 before the item's number, mode 3),
// the check of its edits and what taking in does.
class TBlockItemDialog : public QDialog {
  Q_OBJECT
 public:
  struct TCaptions {
    const char* New;
    const char* Edit;
    const char* Inserted;
  };
  TBlockItemDialog(const char* Unit, TCaptions Captions, QWidget* Parent);

  // Mode 1 add, 2 edit, 3 insert; another mode raises internal error 1 of the unit.
  void SetMode(std::int32_t AMode);
  // "&Přidej"/"&Vsuň": when the edits are valid, the item goes in and the first edit takes the
  // focus; true when it went in.
  bool BB_PridejClick();
  // OK in mode 2: closes only with valid edits, which then go into the item.
  void accept() override;
  // Shows the dialog modally; the test hook runs first.
  int Execute();

  // The caption of a mode; another mode raises internal error 2 of the unit.
  std::string ModeCaption(std::int32_t AMode) const;

  // The program's item: the check of the edits (showing its own message), adding (mode 1) or
  // inserting (mode 3) an item from the edits, and the edits into the edited item (mode 2).
  virtual bool EditsValid();
  virtual void TakeIn() = 0;
  virtual void StoreEdit() = 0;

  std::int32_t Mode = 0;
  // The edited item (mode 2) or the insert position (mode 3), from 1.
  std::int32_t Index = 0;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;
  QWidget* PN_Items;      // where the program puts its edits
  QWidget* FirstEdit = nullptr;

 protected:
  const char* unit_;
  TCaptions captions_;
};

// Tests reach a one-item dialog while it is shown (called right before its modal loop).
extern std::function<void(TBlockItemDialog*)> OnBlockItemDialogShown;
