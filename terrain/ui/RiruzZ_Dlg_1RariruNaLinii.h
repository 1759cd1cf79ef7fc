#pragma once
// The dialog "Bodová stavba na linii": a point structure standing on the axis of a linear
// structure, placed by its distance along the axis; its plan position, terrain height, design
// water depths and layer thicknesses follow from the axis and the generated terrain model. It
// works on the working copy of the linear structure that the linear structure dialog holds, and
// otherwise behaves as the point structure dialog. Made, shown and freed by the openers below on
// the main thread.

#include "RiruzZ_Dlg_1RariruStavba.h"

#include <functional>

class QGroupBox;
class TCellGrid;
class TTRLiniovaStavba;
class TTRRariruNaLinii;

// What the dialogs of a linear structure's items ask of the linear structure dialog that opens
// them: the parent window, its grid of these items (a row is appended and focused after an add,
// the focused row follows the neighbour buttons) and what it redraws after a change (every cell of
// the grid, and for reference boreholes also its section and preview).
struct TLinieDialogHost {
  QWidget* Dialog = nullptr;
  TCellGrid* Grid = nullptr;
  std::function<void()> Zmena;
};

class TDlg_1RariruNaLinii : public TDlg_RariruZaklad {
  Q_OBJECT
 public:
  TDlg_1RariruNaLinii(TTRData& AData, TTRLiniovaStavba& ALinie, TLinieDialogHost AHost);
  ~TDlg_1RariruNaLinii() override;

  // Mode 1 new, 2 edit of IndexPolozky of the line's list.
  void Inicializuj(std::int32_t Mode);
  void NastavTitulky();
  // 0 when every height at distance D along the axis is known; the structure's X, Y, Z,
  // thicknesses and water depths and the three position edits follow.
  std::int32_t VyskyNaLinii(double D);
  void UlozDoStavby();
  void FE_RelativeOffsetChangedValue();
  void BB_PridejClick();
  bool FormCloseQuery() override;

  TTRLiniovaStavba& Linie;
  TLinieDialogHost Host;
  QGroupBox* FGB_Linie;
  TFloatEdit* FE_RelativeOffset;
  // Edit mode: what was loaded (distance, reference height, program).
  std::unique_ptr<TTRRariruNaLinii> Puvodni;

 private:
  void NactiStavbu();
  bool Kontroly();
  void Obnov();
  std::unique_ptr<TTRRariruNaLinii> Nova;
};

// The openers on the linear structure's working copy: the first answers whether it added a
// structure, the second whether it stored one.
bool OtevriNovouBodovouNaLinii(const TLinieDialogHost& Host, TTRData& Data, TTRLiniovaStavba& Linie);
bool OtevriEditaciBodoveNaLinii(std::int32_t Index, const TLinieDialogHost& Host, TTRData& Data,
                                TTRLiniovaStavba& Linie);
