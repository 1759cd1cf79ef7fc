#pragma once
// What the terrain program's item panels and their one-item dialogs share: the hooks into the
// main window and its scene, the scene layers they redraw, the setup of their list grids and
// number edits, the placing of a dialog against a panel's grid and the texts of their checks.
// The panels live in this plain Qt target, so the main window reaches them only through these
// hooks; an empty hook does nothing. Main thread only.

#include "QL_EditLimits.h"
#include "Riruz_Base.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QBoxLayout;
class QDialog;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;
class TCellGrid;
class TCustomCellGrid;
class TCustomTextEdit;
class TFloatEdit;
class TFloatEditCell;
class TFloatList;
class TCustomIntEdit;
class TIntEdit;
class TIntEditCell;
class QVBoxLayout;
class TTRBase;
class TTRData;
class TTRHrana;
class TWRCollection;

namespace velt::riruz {

// The scene layers the item panels redraw, by their index in the scene's layer collection.
inline constexpr std::int32_t kLayerTrojuhelniky = 0;
inline constexpr std::int32_t kLayerVrstevnice = 2;
inline constexpr std::int32_t kLayerVrty = 13;
inline constexpr std::int32_t kLayerHrany = 14;
inline constexpr std::int32_t kLayerBody = 15;
inline constexpr std::int32_t kLayerBodoveNaLinii = 6;
inline constexpr std::int32_t kLayerLinioveStavby = 10;
inline constexpr std::int32_t kLayerKubaturyTrojuhelniky = 1;
inline constexpr std::int32_t kLayerKubaturyHrany = 8;
inline constexpr std::int32_t kLayerKubaturyBody = 9;

// What a panel asks of the main window.
struct TTerrainPanelHost {
  // The terrain input changed (with true also the volumes): the generated model no longer holds.
  std::function<void(bool Kubatury)> ZmenaDat;
  // Redraws a whole scene layer, or one item (0 based) of it.
  std::function<void(std::int32_t Layer)> PrekresliVrstvu;
  std::function<void(std::int32_t Layer, std::int32_t Item)> PrekresliPolozku;

  void Zmena(bool Kubatury) const {
    if (ZmenaDat) ZmenaDat(Kubatury);
  }
  void Vrstva(std::int32_t Layer) const {
    if (PrekresliVrstvu) PrekresliVrstvu(Layer);
  }
  void Polozka(std::int32_t Layer, std::int32_t Item) const {
    if (PrekresliPolozku) PrekresliPolozku(Layer, Item);
  }
  // The layer of the items, then the generated model's triangles and contours.
  void PrekresliSModelem(std::int32_t Layer) const {
    Vrstva(Layer);
    Vrstva(kLayerTrojuhelniky);
    Vrstva(kLayerVrstevnice);
  }
};

inline QString QStr(const char* Text) { return QString::fromUtf8(Text); }
inline QString QStr(const std::string& Text) { return QString::fromStdString(Text); }

// A list grid of an item panel: list mode, two header rows, the row-caption column "Číslo",
// a vertical scroll bar, every cell enabled and every edit accepted.
void SetupItemGrid(TCellGrid* Grid);
// A table of a panel or dialog: table mode; its column buttons carry no caption of their own (the
// header rows name the columns), and the row focus, which the edit and delete commands read,
// follows the cell cursor, so that they act on the row the user clicked or moved to.
void SetupTableGrid(TCellGrid* Grid);
// Widens Grid so that all its columns show side by side without scrolling; for a grid laid out
// already (from its dialog's show).
void FitGridToColumns(TCellGrid* Grid);
// A terrain's coordinates reach those of a national grid, far beyond what the geotechnical length
// quantity bounds: they have no quantity object of their own, and the terrain's coordinate bound
// is their range.
inline constexpr int kTerrainCoordinate = -1;
inline constexpr TFieldRange kCoordinateRange = kSouradniceRange;
// A depth, thickness or distance along a line: from 0 up to the coordinate bound.
inline constexpr TFieldRange kFromZeroRange = kOdNulyRange;
// A float cell (or edit, which may stay empty) of the panels and dialogs: 11 places, 2 decimals,
// within Range.
void SetupCoordinateCell(TFloatEditCell* Cell, bool AllowEmpty, const TFieldRange& Range = kCoordinateRange);
void SetupCoordinateEdit(TFloatEdit* Edit, const TFieldRange& Range = kCoordinateRange);
// An item-number edit: 5 places, within kCisloRange, empty allowed or not.
void SetupNumberEdit(TCustomIntEdit* Edit, bool AllowEmpty = true);

// The list events of a panel's grid over the list List answers (row r shows item r + 1): the row
// captions are the item numbers, a row's mark (in a table too) is the item's selection and redraws the item in
// Layer, the focused row redraws Layer, and a double click on a row runs Edit.
void ConnectItemGrid(TCellGrid* Grid, std::function<TWRCollection*()> List, const TTerrainPanelHost* Host,
                     std::int32_t Layer, std::function<void()> Edit);
// The panel's delete: with marked items Marked's question, then Delete for every marked item
// (which answers false for an item that stays); else Single's question and Delete for the item
// of list index Focused. True when an item went.
bool DeleteMarkedOrFocused(TWRCollection& List, std::int32_t Focused, const char* Marked, const char* Single,
                           const std::function<bool(std::int32_t Index)>& Delete);

// "Počet : " and the count.
QString PocetText(std::int32_t Count);

// The dialog's buttons in two rows as the one-item convention places them: new mode shows
// "&Přidat" beside "&Storno"; edit mode "&OK" beside "&Storno" and "OK + Před", "OK + Další"
// below.
struct TDialogButtons {
  QPushButton* OK = nullptr;
  QPushButton* OK_Prev = nullptr;
  QPushButton* OK_Next = nullptr;
  QPushButton* Pridej = nullptr;
  QPushButton* Storno = nullptr;
};
// "&OK", "OK + Před" and "OK + Další" set Pokracovani to 0, 1 and 2 and accept the dialog.
TDialogButtons AddDialogButtons(QDialog* Dialog, QBoxLayout* Layout, std::int32_t* Pokracovani);
void ShowDialogButtons(const TDialogButtons& Buttons, bool EditMode);

// Places a dialog below the grid when it fits on the screen, else above, else centred.
void PlaceDialogAtGrid(QDialog* Dialog, const TCustomCellGrid* Grid);

// The error box of a refused entry ("Chyba", "&OK"); the control gets the focus when enabled.
void ShowEntryError(const std::string& Text, QWidget* Focus = nullptr);
// "Opravdu ..." with "&Ano" and "&Ne": true for "&Ano".
bool ConfirmDelete(const char* Text);

// "X-ová souřadnice bodu přesahuje pracovní okno. Povolený rozsah: <min, max>." for the axis
// 'X' or 'Y' and the kind of item in the genitive ("bodu", "vrtu").
std::string WindowRangeText(char Axis, const char* Kind, double Min, double Max);
// "Na těchto souřadnicích již leží <kind> číslo <n>. Opravte souřadnice <ending>".
std::string SamePositionText(std::int32_t FoundKind, std::int32_t FoundNumber, const char* Ending);
// Whether every one of Edits holds a value; the first left empty is named in the bad-data message
// ("<its caption>: Data nejsou správně zadána.") and takes the focus when it is enabled.
bool EditsGiven(const std::vector<TCustomTextEdit*>& Edits);
// X, then Y within the working window (Kind in the genitive, as above); the refused coordinate's
// control gets the focus. False after the message.
bool CheckInWindow(const TTRData& Data, double X, double Y, const char* Kind, QWidget* XFocus = nullptr,
                   QWidget* YFocus = nullptr);
// The checks of a point-like item's place: X and Y within the working window ("bodu", "vrtu" in
// Kind), then no terrain point or borehole but Self and those numbered Cislo within 1e-4 m
// (Ending "bodu." or "vrtu."). False after the first failure's message.
bool CheckPlacement(const TTRData& Data, TFloatEdit* X, TFloatEdit* Y, std::int32_t Cislo, const TTRBase* Self,
                    const char* Kind, const char* Ending);
// The check of an item's number: its own (Puvodni) passes; else it must be free in List
// (Exists) and at most the user's largest (TooLarge, no limit when nil); both formats take one
// number.
bool CheckNumber(const TWRCollection& List, std::int32_t Cislo, std::int32_t Puvodni, const char* Exists,
                 const char* TooLarge, TIntEdit* Edit);
// The global system's coordinates of the local edits (GlobalniNaLokalni the other way), or the
// message that the system is not set up; nothing while either source edit is empty.
void LocalToGlobal(const TTRData& Data, const TFloatEdit* X, const TFloatEdit* Y, TFloatEdit* GX, TFloatEdit* GY);
void GlobalToLocal(const TTRData& Data, const TFloatEdit* GX, const TFloatEdit* GY, TFloatEdit* X, TFloatEdit* Y);

// The layer grid of the borehole and structure dialogs in its group box "Vrstvy": one column
// of thicknesses (float cells at least 0, editable or not) with its header in HeaderRows rows,
// rows read through Read from the thickness list it answers (row r is item r + 1).
struct TThicknessGrid {
  QWidget* Group = nullptr;
  TCellGrid* Grid = nullptr;
  TFloatEditCell* Cell = nullptr;
};
TThicknessGrid AddThicknessGrid(QWidget* Owner, bool Editable, int HeaderRows, std::function<const TFloatList*()> Read);

// The point table of a points panel: the float columns X, Y ("Souřadnice") and Z ("Výška
// terénu") over the points of the list List answers; the row's mark follows the point's selection.
void AddPointColumns(TCellGrid* Grid, QWidget* Owner, TFloatEditCell*& X, TFloatEditCell*& Y, TFloatEditCell*& Z,
                     std::function<TWRCollection*()> List);
// The edge table of an edges panel: the integer columns "Začátek" and "Konec" with the numbers of
// the end points (found in Points; empty for an end not there) of the edges of Edges.
void AddEdgeColumns(TCellGrid* Grid, QWidget* Owner, TIntEditCell*& Bod1, TIntEditCell*& Bod2,
                    std::function<TWRCollection*()> Edges, std::function<TWRCollection*()> Points);

// printf with one int.
std::string FormatInt(const char* Format, std::int32_t Value);

// The next free number for a new item: above Last when the list holds items, above 0 when not.
std::int32_t ProposedNumber(const TWRCollection& List, std::int32_t Last);
// The first list index whose item bears Number, or -1.
std::int32_t IndexOfNumber(const TWRCollection& List, std::int32_t Number);

// A coordinate row "Label edit [m]" of a dialog's grid layout (the edit set up as a coordinate);
// the caption and unit labels come back where asked.
TFloatEdit* AddCoordinateRow(QWidget* Owner, QGridLayout* Grid, int Row, const char* Name, const char* Label,
                             QLabel** LabelOut = nullptr, QLabel** UnitOut = nullptr);
// The row "Číslo:" with the item-number edit IE_CisloBodu (not empty) of a one-item dialog.
TIntEdit* AddNumberRow(QWidget* Dialog, QBoxLayout* Layout);
// A float column of a panel's list grid: a coordinate cell, its width and its two header rows.
TFloatEditCell* AddCoordinateColumn(TCellGrid* Grid, QWidget* Owner, const char* Name, const char* Header0,
                                    const char* Header1);
// The list index "OK + Před" (1) or "OK + Další" (2) moves to from Index; Index at either end.
std::int32_t NeighbourIndex(const TWRCollection& List, std::int32_t Index, std::int32_t Pokracovani);

class TTerrainItemPanel;
// The edge picked in the scene between the points of list indexes Start and End of Points: New's
// edge with those ends and the smallest number no edge of Edges bears, added with its table row
// in Panel's grid, focused; false (with its message) when both are the same point.
bool AddEdgeBetween(TTerrainItemPanel& Panel, TWRCollection& Points, TWRCollection& Edges, std::int32_t Start,
                    std::int32_t End, const std::function<TTRHrana*()>& New);

// The common shape of the item panels: a borderless form with the list grid on the left and the
// buttons "&Přidat", "&Vsunout" (never shown), "&Editovat", "&Odstranit" with the count label
// on the right; the grid's list events work on Items() of the document given by NastavData.
class TTerrainItemPanel : public QWidget {
  Q_OBJECT
 public:
  TTerrainItemPanel(QWidget* Parent, const char* Name, const char* Caption, const char* GridName, int MinWidth,
                    int MinHeight, std::int32_t Layer);

  TTerrainPanelHost Host;
  TTRData* Data = nullptr;

  virtual void BB_PridatClick() = 0;
  virtual void BB_EditovatClick() = 0;
  virtual void BB_OdstranitClick() = 0;
  // The document's list the panel shows (nil without a document).
  virtual TWRCollection* Items() const = 0;

  // The table and the count label drawn again from the list.
  void ObnovTabulku();
  // Focuses the table row of the item of list index Index.
  void FocusItem(std::int32_t Index);
  // For the scene: the focused row (0 based, -1 none) and whether rows are marked.
  std::int32_t FocusedRow() const;
  bool MarkedRows() const;

  TCellGrid* Grid;
  // A further command below "&Odstranit".
  QPushButton* PridejTlacitko(const char* Text, const char* Name);
  QPushButton* BB_Pridat;
  QPushButton* BB_Vsunout;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;
  QLabel* LA_Pocet;

 private:
  QVBoxLayout* Tlacitka;
};

}  // namespace velt::riruz
