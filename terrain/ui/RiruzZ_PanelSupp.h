#pragma once
// What the terrain program's item panels and their one-item dialogs share: the hooks into the
// main window and its scene, the scene layers they redraw, the setup of their list grids and
// number edits, the placing of a dialog against a panel's grid and the texts of their checks.
// The panels live in this plain Qt target, so the main window reaches them only through these
// hooks; an empty hook does nothing. Main thread only.

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

class QBoxLayout;
class QDialog;
class QLabel;
class QPushButton;
class QWidget;
class TCellGrid;
class TCustomCellGrid;
class TFloatEdit;
class TFloatEditCell;
class TIntEdit;
class TWRCollection;

namespace velt::riruz {

// The scene layers the item panels redraw, by their index in the scene's layer collection.
inline constexpr std::int32_t kLayerTrojuhelniky = 0;
inline constexpr std::int32_t kLayerVrstevnice = 2;
inline constexpr std::int32_t kLayerVrty = 13;
inline constexpr std::int32_t kLayerHrany = 14;
inline constexpr std::int32_t kLayerBody = 15;

// The limits of the user's items: user numbers stay below the generated boundary's (10001 up).
inline constexpr std::int32_t kMaxPocetBodu = 1000;
inline constexpr std::int32_t kMaxPocetVrtu = 100;
inline constexpr std::int32_t kMaxCisloBodu = 9999;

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
// A float cell (or edit) of the panels and dialogs: 11 places, 2 decimals, -1e99 to 1e99.
void SetupCoordinateCell(TFloatEditCell* Cell, bool AllowEmpty);
void SetupCoordinateEdit(TFloatEdit* Edit);
// An item-number edit: 5 places, may be empty, at least 1, zero not allowed.
void SetupNumberEdit(TIntEdit* Edit);

// The panel's buttons in a column: "&Přidat", "&Vsunout" (never shown), "&Editovat",
// "&Odstranit", then the count label at the bottom.
struct TPanelButtons {
  QPushButton* Pridat = nullptr;
  QPushButton* Vsunout = nullptr;
  QPushButton* Editovat = nullptr;
  QPushButton* Odstranit = nullptr;
  QLabel* Pocet = nullptr;
};
TPanelButtons AddPanelButtons(QWidget* Panel, QBoxLayout* Column);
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
TDialogButtons AddDialogButtons(QDialog* Dialog, QBoxLayout* Layout);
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
// printf with one int.
std::string FormatInt(const char* Format, std::int32_t Value);

// The next free number for a new item: above Last when the list holds items, above 0 when not.
std::int32_t ProposedNumber(const TWRCollection& List, std::int32_t Last);
// The first list index whose item bears Number, or -1.
std::int32_t IndexOfNumber(const TWRCollection& List, std::int32_t Number);

}  // namespace velt::riruz
