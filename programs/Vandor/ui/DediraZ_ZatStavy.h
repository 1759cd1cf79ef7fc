#pragma once
// The load-case input mode of the beam program: the frame with the load-case bar (tabs, type,
// coefficient, name) above the table of the current load case's loads, the canvas layer that
// draws those loads over the beam and answers clicks on them, and the settings page of that
// layer. Every edit goes through the document's load-case operations and change hooks; the frame
// keeps no model data. Main thread only.

#include "DediraN_Nastaveni.h"
#include "QLZ_LayerUi.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;
class QToolBar;
class TCellGrid;
class TDediraBase;
class TDediraPritizeni;
class TDediraZatStav;
class TFloatEdit;
class TTextEdit;
class TSubForm_DediraZatStavy;

// The grid text of a load kind; another kind is internal error 20 of "DediraZ_ZatStavy".
std::string LoadKindText(std::int32_t Kind);

// The paper length (mm) of a load symbol of value V of Kind in a category whose absolute values
// run from Smallest to Largest: the full length when they are all equal, else in proportion to
// the largest, at least the minimum length for point loads, moments and uniform loads, signed and
// without minimum for a trapezoid's ordinates.
double LoadSymbolLengthOf(std::int32_t Kind, double V, double Largest, double Smallest);
inline constexpr double kLoadSymbolLength = 10.0;    // mm
inline constexpr double kLoadSymbolMinLength = 5.0;  // mm
inline constexpr double kLoadSymbolHeadSize = 3.0;   // mm

class TLayer_DediraZatStav : public TQelLayer {
  VELT_POLY_ITEM(TLayer_DediraZatStav)
 public:
  explicit TLayer_DediraZatStav(TPolyCollectionAdapter* Adapter);
  ~TLayer_DediraZatStav() override;

  void SetDocument(TDediraBase* Value) { Document = Value; }
  // The loads of the current load case.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  TDediraPritizeni* Load(std::int32_t Item) const;
  // The height of the load line: the beam's origin plus twice its highest segment.
  double LoadHeight() const;
  // The largest and smallest absolute values of the three categories (forces, moments,
  // distributed loads) over the current load case.
  void ScanMagnitudes();
  // The symbol length (mm) of value V of the load's kind, after ScanMagnitudes.
  double SymbolLength(const TDediraPritizeni& P, double V) const;

  std::unique_ptr<TNastaveniDediraZatStav> Settings;
  TDediraBase* Document = nullptr;
  TSubForm_DediraZatStavy* Frame = nullptr;  // while the mode is shown
  std::array<double, 3> Largest{}, Smallest{};
};

// The page "Zatížení" of the drawing settings.
class TSubForm_NastaveniDediraZatStavy : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniDediraZatStavy(QWidget* Parent = nullptr);
  void Setup(TLayer_DediraZatStav* ALayer, TQLBase* ADocument);
  void LoadControls();
  void StoreControls();

  TLayer_DediraZatStav* Layer = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QGroupBox* GB_KresleniZatizeni;
  QCheckBox* CB_Zatizeni;
  QCheckBox* CB_Hodnoty;
  QCheckBox* CB_Koty;
  QPushButton* BB_BarvaZatizeni;
  QPushButton* BB_BarvaHodnoty;
  QPushButton* BB_BarvaKoty;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
};

class TSubForm_DediraZatStavy : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_DediraZatStavy(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;
  void RefreshHidden();
  void UpdateButtons();
  void FillTabs();
  void SelectLoadCase(std::int32_t Index);
  void MakeSelfWeightCase();
  void MakeForceCase();
  // False when an edit is invalid or (with the name check) the name is taken.
  bool StoreLoadCase(bool CheckName);
  void SetHotLoad(std::int32_t Row);
  TDediraZatStav* Current() const;
  // The position (from 0) of the current load case, or -1.
  std::int32_t CurrentPosition() const;
  std::int32_t FocusedRow() const;
  void FocusRow(std::int32_t Row);
  void RedrawLoad(std::int32_t Row);
  void RedrawCanvas();

  void BB_ZatStav_AddClick();
  void BB_ZatStav_DelClick();
  void TC_ZatStavyChange(int Index);
  void TE_NazevZSChangedValue();
  void CX_TypZSChange(int Index);
  void BB_PridatClick();
  void BB_VsunoutClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();
  // The load dialog: 1 add, 2 edit of grid row Index, 3 insert before grid row Index.
  bool OpenLoadDialog(std::int32_t Mode, std::int32_t Index);

  TDediraBase* Document = nullptr;
  TLayer_DediraZatStav* Layer = nullptr;
  bool Updating = false;
  QPushButton* BB_ZatStav_Add;
  QPushButton* BB_ZatStav_Del;
  QTabBar* TC_ZatStavy;
  QLabel* LA_TypZS;
  QComboBox* CX_TypZS;
  QLabel* LA_KoefZS;
  TFloatEdit* FE_KoefZatStav;
  QLabel* LA_KoefJednotka;
  QLabel* LA_NazevZS;
  TTextEdit* TE_NazevZS;
  TCellGrid* CG_Pritizeni;
  QPushButton* BB_Pridat;
  QPushButton* BB_Vsunout;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;
  QToolBar* TB_Pritizeni;
  QAction* TB_Pridat;
  QAction* TB_Vsunout;
  QAction* TB_Editovat;
  QAction* TB_Odstranit;

 protected:
  void showEvent(QShowEvent* Event) override;
};
