#pragma once
// The input mode "Profil" of the cross-section programs: the list of interfaces of the document
// (the terrain first, then the lower boundary of every soil body) and the points of one interface
// in the embedded point-row panel, the canvas layer that draws every interface and the world's
// box, the passive interface layer that other modes show a stage's interfaces with, the settings
// page of the interfaces' drawing settings and the world-size dialog.
//
// Every change of an interface goes through the document's interface list, whose checked
// operations re-fix the crossings; the document is then told through its hooks. A new interface
// lives in the frame until its OK; only then does the list take it. Main thread only.

#include "QLZ_LayerUi.h"
#include "QLZ_NastaveniRozhrani_2D.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QToolButton;
class TCellGrid;
class TFloatEdit;
class TLabelCell;
class TQLBase2D;
class TQLFaze2D;
class TQLRadaBodu;
class TQLRadaBoduList;
class TQLRozhrani2D;
class TSubForm_Profil2D;
class TSubForm_RadaBodu;

// Bits of an interface's Flags byte used while the list is edited.
inline constexpr std::uint8_t kRozhraniSelected = 1;
inline constexpr std::uint8_t kRozhraniToDelete = 2;

class TLayer_Profil2D : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Profil2D)
 public:
  explicit TLayer_Profil2D(TPolyCollectionAdapter* Adapter);
  ~TLayer_Profil2D() override;

  void SetDocument(TQLBase2D* Value) { Document = Value; }
  // Every interface, then the one of the point-row panel drawn over them.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;

  TSubForm_Profil2D* Frame = nullptr;  // while the mode is shown
  // Owned unless the main window hands the layer a shared object (ShareSettings).
  TNastaveniRozhrani_2D* Settings;
  TQLBase2D* Document = nullptr;

 private:
  std::unique_ptr<TNastaveniRozhrani_2D> ownSettings_;
};

// The interfaces of a stage, drawn without selection while another mode is current.
class TLayer_Rozhrani : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Rozhrani)
 public:
  explicit TLayer_Rozhrani(TPolyCollectionAdapter* Adapter);

  void SetDocument(TQLBase2D* Value) { Document = Value; }
  // The stage whose interfaces are drawn; the layer reads its list at every drawing, since the
  // stage derives a new list whenever its input changes.
  void SetInterfaces(const TQLFaze2D* Value);
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  const TQLFaze2D* Interfaces = nullptr;
  TNastaveniRozhrani_2D* Settings = nullptr;  // the main window's (the profile layer's) object
  TQLBase2D* Document = nullptr;
};

// One interface as the layers draw it: its line, then marks, numbers and coordinates as the
// settings say. Labels false leaves the texts and marks out.
void DrawInterface(velt::TWorld& World, const TQLRadaBodu& Row, const TNastaveniRozhrani_2D& Settings,
                   TColor Line, bool UseSettingsColours, TColor Other, bool Labels, const TQelLayer& Layer);
// The world's bottom edge and its two sides up to the ends of the terrain.
void DrawWorldBox(velt::TWorld& World, const TQLBase2D& Document, const TQLRadaBoduList& Interfaces);

class TSubForm_Profil2D : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Profil2D(QWidget* Parent = nullptr);
  ~TSubForm_Profil2D() override;

  void SetDocument(TQLBase* Value) override;
  void SetSchema(velt::TCustomGDESchema* ASchema, velt::TCustomGDEAdmin* AAdmin,
                 velt::TCustomStaticSchemaView* AView) override;
  void Refresh() override {}
  bool CanLeave() override;

  // 0 browse, 1 new interface, 2 edit interface, 3 delete interfaces.
  void UpdateState(std::int32_t S);
  // The interface the point-row panel shows (new, edited or focused), or nil.
  TQLRadaBodu* CurrentRow() const;
  std::int32_t FocusedRow() const;
  void SetFocusedRow(std::int32_t Row);
  void RozsahyClick();
  // Whether the world may take the new size: asks before points beyond it go (and what the
  // document asks before its interfaces change).
  bool ConfirmWorld(double MinX, double MaxX, double Depth);

  TQLBase2D* Document = nullptr;
  std::int32_t State = 0;
  velt::TCustomGDESchema* Schema = nullptr;
  velt::TCustomGDEAdmin* Admin = nullptr;
  velt::TCustomStaticSchemaView* View = nullptr;
  TSubForm_RadaBodu* RadaBodu;
  TLayer_Profil2D* Layer = nullptr;  // for item redraws; set by the main window with Frame
  bool SingleInterface = false;
  bool Loading = false;
  // The interface being entered (state 1), owned until the list takes a copy of it.
  std::unique_ptr<TQLRozhrani2D> NewRow;

  QToolButton* TB_BodDel;
  QToolButton* TB_BodEdit;
  QToolButton* TB_BodAdd;
  QLabel* LA_Bod;
  QToolButton* TB_RozhraniSel;
  QToolButton* TB_RozhraniAdd;
  QToolButton* TB_RozhraniEdit;
  QToolButton* TB_RozhraniDel;
  QToolButton* TB_Rozsahy;
  QWidget* TS_OKST;
  QToolButton* TB_OK;
  QToolButton* TB_Storno;
  QToolButton* TB_EndEdit;
  TCellGrid* CG_SeznamRozhrani;
  TLabelCell* LC_Nazev;
  QLabel* LA_JednoRozhrani;

 private:
  void PointButtonClick(QToolButton* Button, std::int32_t Mode);
  void EndPointEntry();
  void DeleteInterfaces();
  void RefreshSchema();
  void NewInterfaceOK(TQLRadaBodu*& Row, bool& Result);
  // Sets the world's x-range and depth and maps the view to it anew.
  void ApplyWorldRange(double MinX, double MaxX, double Depth);
  std::int32_t old_ = 0;
  // The points of the new interface as they were clicked on the canvas: an end clicked just past
  // an edge means the edge, one typed there is the user's value.
  std::vector<TXYPt> ClickedPoints;
};

// The page of the interfaces' drawing settings in the drawing-settings frame.
class TSubForm_NastaveniRozhrani_2D : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniRozhrani_2D(QWidget* Parent = nullptr);
  // Kind 22 speaks of the terrain and hides the hatch option.
  void Setup(TLayer_Profil2D* ALayer, std::int32_t AProgramKind, TQLBase* ADocument);
  void LoadControls();
  void StoreControls();

  TLayer_Profil2D* Layer = nullptr;
  std::int32_t ProgramKind = 0;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QGroupBox* GB_Rozhrani;
  QLabel* LA_Rozhrani;
  QPushButton* BB_BarvaRozhrani;
  QCheckBox* CB_KreslitSouradnice;
  QPushButton* BB_BarvaSouradnice;
  QCheckBox* CB_KreslitZnackaBodu;
  QPushButton* BB_BarvaZnackaBodu;
  QCheckBox* CB_KreslitCislaBodu;
  QPushButton* BB_BarvaCislaBodu;
  QCheckBox* CB_KreslitVzorekZeminy;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void EditColour(TColor& Colour);
  void Changed();
};

// What a program's world asks of its size beyond the dialog's own checks.
struct TWorldSizeRules {
  // The ground goes on below the last interface (TQLBase2D::GroundBelowLastInterface): the depth
  // below its lowest point must be above 0.
  bool GroundBelow = false;
  // Asked on OK once the values are valid, with them; false keeps the dialog open (the user was
  // asked or told).
  std::function<bool(double MinX, double MaxX, double Depth)> Confirm;
};

class TQLZ_Dlg_RozmerySveta : public QDialog {
  Q_OBJECT
 public:
  explicit TQLZ_Dlg_RozmerySveta(QWidget* Parent = nullptr, TWorldSizeRules ARules = {});
  // False while the limits are invalid (the user was told).
  bool CheckValues();
  void accept() override;
  TFloatEdit* FE_MinX;
  TFloatEdit* FE_MaxX;
  TFloatEdit* FE_MinZ;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  TWorldSizeRules Rules;
  // The x-limits the dialog was shown with: what a pair refused by OK gives way to.
  std::pair<double, double> InUseX{0, 0};
};

bool ExecuteRozmerySveta(double& MinX, double& MaxX, double& Depth, const TWorldSizeRules& Rules = {});
