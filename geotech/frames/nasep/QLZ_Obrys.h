#pragma once
// What the embankment, cut and cross-section water modes share: the outline layer that draws the
// stored row and the row being worked on, the side panel's four-state mode machine around the
// embedded point-row panel, and the settings page of their drawing settings.
//
// Modes of a panel: 0 none, 1 entering a new row, 2 editing the stored row in place, 3 deleting.
// A new row belongs to the panel until the stage takes its points (OK) or the user abandons it.
// Every change of the stored data goes through the stage. Main thread only.

#include "QLZ_LayerUi.h"
#include "QLZ_NastaveniObrysu.h"

#include <QWidget>

#include <memory>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class QHBoxLayout;
class QVBoxLayout;
class TQLBase2D;
class TQLFaze2D;
class TQLRadaBodu;
class TSubForm_Obrys;
class TSubForm_RadaBodu;

// Colours of the panel's modes and the sizes every outline layer draws with.
inline constexpr TColor kBarvaZadavani = 0xFF0000, kBarvaEditace = 0x008000, kBarvaMazani = 0x0000FF;
inline constexpr double kSirkaPracovni = 0.8;  // mm, the row being worked on
inline constexpr double kVelikostZnacky = 2.0;  // mm, point marks and labels

// The thin pen: 0.1 mm on a printer or a metafile, a hairline on the screen.
velt::TUnitsValue ThinLine(const velt::TWorld& World);
// The mode's colour (0: Line); another mode is internal error Error of Unit.
TColor ModeColour(std::int32_t Mode, TColor Line, const char* Unit, std::int32_t Error);
// Segments of the row in Line with the world's current pen, then each point's labels when Labels holds:
// marks, coordinates and numbers as the settings and the layer's state say, in the settings'
// colours, or all in Other when Other is not -1; MarksOnly leaves the texts out.
void DrawOutlineRow(velt::TWorld& World, const TQLRadaBodu& Row, const TNastaveniObrysu& Settings, TColor Line, bool Labels,
                    const TQelLayer& Layer, std::int64_t Other = -1, bool MarksOnly = false);
// The distance of P from the segment A-B.
double SegmentDistance(TXYPt P, TXYPt A, TXYPt B);
// True when P lies within 0.75 mm of a segment of the drawn row.
bool NearOutline(velt::TWorld& World, const TQLRadaBodu& Row, TXYPt P);
// Height texts of the labels: fixed point of width 11 with 2 decimals, leading blanks removed.
std::string HeightText(double Value, std::int32_t Width = 11, std::int32_t Decimals = 2);

// Item 0 the stored row, item 1 the panel's row, both only while active with a document.
class TLayer_Obrys : public TQelLayer {
 public:
  TLayer_Obrys(TPolyCollectionAdapter* Adapter, std::unique_ptr<TNastaveniObrysu> ASettings);
  ~TLayer_Obrys() override;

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

  TSubForm_Obrys* Frame = nullptr;  // while the mode is shown
  TQLBase2D* Document = nullptr;
  std::unique_ptr<TNastaveniObrysu> Settings;

 protected:
  // The active stage's stored row, or nil.
  virtual const TQLRadaBodu* StoredRow() const = 0;
  // What the panel's row gets in mode 0 before its line (the embankment's foot arrows).
  virtual void DrawBrowseMarks(velt::TWorld& /*World*/) {}
  virtual const char* UnitName() const = 0;
  virtual std::int32_t ColourError() const = 0;
};

class TSubForm_Obrys : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  // Title names the toolbar's first label (" Násep: "), Panel the caption over the editor.
  TSubForm_Obrys(QWidget* Parent, const char* Unit, std::int32_t ModeError, const QString& Title,
                 const QString& Panel, bool PanelOnLeft);
  ~TSubForm_Obrys() override;

  void SetDocument(TQLBase* Value) override;
  void SetSchema(velt::TCustomGDESchema* ASchema, velt::TCustomGDEAdmin* AAdmin,
                 velt::TCustomStaticSchemaView* AView) override;
  void Refresh() override;
  bool CanLeave() override;
  void SetMode(std::int32_t New);

  TQLFaze2D* Stage() const;
  void RefreshSchema();

  TQLBase2D* Document = nullptr;
  velt::TCustomGDESchema* Schema = nullptr;
  velt::TCustomGDEAdmin* Admin = nullptr;
  std::int32_t Mode = 0;
  TSubForm_RadaBodu* RadaBodu = nullptr;
  TLayer_Obrys* Layer = nullptr;  // set with the layer's Frame by the main window
  std::unique_ptr<TQLRadaBodu> NewRow;
  bool Loading = false;

  QLabel* LA_Title;
  QToolButton* TB_Nahradit;
  QToolButton* TB_Editovat;
  QToolButton* TB_Odstranit;
  QLabel* LA_Bod;
  QToolButton* TB_BodAdd;
  QToolButton* TB_BodEdit;
  QToolButton* TB_BodDel;
  QWidget* TS_OKST;
  QToolButton* TB_OK;
  QToolButton* TB_Storno;
  QToolButton* TB_EndEdit;
  QWidget* PN_Editor;  // the editor under its caption
  QLabel* LA_Editor;

 protected:
  // The row the panel shows read only in mode 0 and edits in mode 2 (nil: none).
  virtual TQLRadaBodu* BrowsedRow() const = 0;
  // True when there is something stored to edit or delete.
  virtual bool HasStored() const = 0;
  virtual std::unique_ptr<TQLRadaBodu> MakeNewRow() const = 0;
  virtual std::string StornoQuestion() const = 0;
  // Mode 3: asks and deletes.
  virtual void DeleteStored() = 0;
  // The editor's OK; true when the stage took the row (the panel then frees it and goes to 0).
  virtual bool AcceptRow(TQLRadaBodu& Row) = 0;
  // The stage is told of an edit of the stored row.
  virtual void StoredChanged() = 0;
  // Mode 2's guarded point edits (the editor's result protocol).
  virtual void InsertStoredPoint(TQLRadaBodu& Row, TXYPt P, std::string& Msg, std::int32_t& Index,
                                 std::int32_t& Result, std::int32_t Side) = 0;
  virtual void ChangeStoredPoint(TQLRadaBodu& Row, std::int32_t& Index, std::string& Msg, std::int32_t& Result,
                                 std::int32_t Side, TXYPt P) = 0;
  virtual void DeleteStoredPoint(TQLRadaBodu& Row, std::int32_t Index, std::string& Msg, std::int32_t& Result) = 0;
  // Mode 0's buttons: by default "Zadat"/"Nahradit" and edit and delete with a stored row;
  // EntryRefused answers why the first button stays disabled (empty: it does not).
  virtual void BrowseButtons();
  virtual QString EntryRefused() const { return {}; }
  // The mode's own controls beside the three buttons (tables, type box).
  virtual void ModeControls(bool /*Browsing*/) {}
  // Last in every SetMode: labels and titles.
  virtual void AfterMode() {}
  virtual void PointsChanged() {}

  void PointButtonClick(QToolButton* Button, std::int32_t EntryMode);
  void EndPointEntry();
  void GroupDown(QToolButton* Down);
  QHBoxLayout* Bar;
  QVBoxLayout* Body;
  const char* unit_;
  std::int32_t modeError_;
};

// The page of the drawing settings of one outline mode in the drawing-settings frame.
class TSubForm_NastaveniObrysu : public QWidget {
  Q_OBJECT
 public:
  TSubForm_NastaveniObrysu(QWidget* Parent, const QString& Group, const QString& FirstRow, const QString& ButtonName);
  void Setup(TQelLayer* ALayer, TNastaveniObrysu* ASettings, TQLBase* ADocument);
  void LoadControls();
  void StoreControls();

  TQelLayer* Layer = nullptr;
  TNastaveniObrysu* Settings = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QGroupBox* GB_Kresleni;
  QLabel* LA_Obrys;
  QPushButton* BB_BarvaObrys;
  QCheckBox* CB_KreslitSouradnice;
  QPushButton* BB_BarvaSouradnice;
  QCheckBox* CB_KreslitZnackaBodu;
  QPushButton* BB_BarvaZnackaBodu;
  QCheckBox* CB_KreslitCislaBodu;
  QPushButton* BB_BarvaCislaBodu;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void EditColour(TColor& Colour);
  void Changed();
};

class TSubForm_NastaveniNasep : public TSubForm_NastaveniObrysu {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniNasep(QWidget* Parent = nullptr);
};

class TSubForm_NastaveniZarez : public TSubForm_NastaveniObrysu {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniZarez(QWidget* Parent = nullptr);
};

class TSubForm_NastaveniVoda_2D : public TSubForm_NastaveniObrysu {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniVoda_2D(QWidget* Parent = nullptr);
};
