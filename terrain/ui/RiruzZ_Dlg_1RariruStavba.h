#pragma once
// The point structure dialog "Bodová stavba": a structure's number, name, position, reference
// height and program, with the terrain height, the design water depths and the layer thicknesses
// under it taken from the generated terrain model, beside the design schema of its soil column.
// In new mode "&Přidat" adds structures one after another (one when opened from the scene); in
// edit mode "&OK", "OK + Před" and "OK + Další" store the structure (the last two then move to its
// neighbour). A change of position, reference height or program makes the structure's analysis
// void. The base class holds what the twin dialog of a point structure on a line shares. Made,
// shown and freed by the openers below on the main thread.

#include "RiruzZ_PanelSupp.h"
#include "Riruz_Connect.h"
#include "XYPoints.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class TCellGrid;
class TFloatEdit;
class TFloatEditCell;
class TIntEdit;
class TQLZemina;
class TSubForm_BodoveStavby;
class TTRData;
class TTRRariruStavba;
class TTRStavbaInfo;
class TTextEdit;
class TVeltProgram;

namespace velt {
class TSchemaView;
class TStaticSchema;
class TWorld;
}  // namespace velt

// What the design schema shows: the terrain height, the design water depths (drawn only when the
// document switches the level on and holds a borehole), the thicknesses from the top down and the
// soil of every layer (the lowest included; nil for none).
struct TSchemaStavby {
  double Z = 0;
  bool Hpv1 = false;
  bool Hpv2 = false;
  double HPVVypoctova1 = 0;
  double HPVVypoctova2 = 0;
  std::vector<double> Mocnosti;
  std::vector<const TQLZemina*> Zeminy;
};
// Draws the soil column around the axis x = 0 of World: the level mark, the title, every layer
// of at least 1e-6 m hatched with its soil (grey without one) and dimensioned, the 15 mm block of
// the soil below the last surface, and the design water levels with their dimensions.
void KresliSchemaStavby(velt::TWorld& World, const TSchemaStavby& S);

// The form and state both point-structure dialogs share.
class TDlg_RariruZaklad : public QDialog {
  Q_OBJECT
 public:
  TDlg_RariruZaklad(TTRData& AData, const TProgramList& APrograms, bool NaLinii, QWidget* Parent);
  ~TDlg_RariruZaklad() override;

  TTRData& Data;
  const TProgramList& Programy;
  std::int32_t Rezim = 0;
  std::int32_t IndexPolozky = 0;
  std::int32_t PuvodniCislo = 0;
  std::int32_t Pokracovani = 0;
  bool ZmenaPopisu = false;
  bool VyskyDefinovany = false;
  bool Zmeneno = false;
  // The structure the dialog fills: its own new one, or the list's.
  TTRRariruStavba* Stavba = nullptr;

  QGroupBox* GB_Popis;
  QGridLayout* PopisGrid;
  TTextEdit* TE_Nazev;
  QComboBox* CB_Typ;
  TFloatEdit* FE_X;
  TFloatEdit* FE_Y;
  TFloatEdit* FE_SrovnavaciVyska;
  QGroupBox* GB_FiktivniVrt;
  TFloatEdit* FE_Z;
  TFloatEdit* FE_HPVVypoctova_1;
  TFloatEdit* FE_HPVVypoctova_2;
  QLabel* LA_HPVVypoctova_1;
  QLabel* LA_U_HPVVypoctova_1;
  QLabel* LA_HPVVypoctova_2;
  QLabel* LA_U_HPVVypoctova_2;
  QGroupBox* GB_Vrstvy;
  TCellGrid* CG_Vrstvy;
  TFloatEditCell* FC_Vrstvy;
  QGroupBox* GB_SchemaVrtu;
  velt::TStaticSchema* Schema;
  velt::TSchemaView* SchemaView;
  TIntEdit* IE_Cislo;
  QPushButton* BB_Tisk;
  velt::riruz::TDialogButtons Buttons;

  // The combo box holds the program names in list order; it is disabled for a single program.
  void NaplnProgramy();
  // The item whose text is the structure's program name, else the first.
  void VyberProgram(const TTRStavbaInfo& Info);
  // The program of the selected name, else the list's first.
  TVeltProgram* VybranyProgram() const;
  // The design water edits from the structure (emptied where the document has no such level or
  // no borehole), the layer rows, and the labels enabled by the document's switches.
  void ZobrazHPV();
  void ObnovVrstvy();
  void PrekresliSchema();
  TSchemaStavby SchemaData() const;
  // The neighbour buttons of edit mode for the item of list index Index of List.
  void NastavSousedy(const TWRCollection& List, std::int32_t Index);
  // Edit mode: the structure of list index Index of List becomes the working one, with its
  // number, reference height and program in the edits and the neighbour buttons set.
  void NactiSpolecne(TTRRariruStavba& S, const TWRCollection& List, std::int32_t Index);
  // The structure gets name, program and reference height from the edits.
  void UlozSpolecne(TTRRariruStavba& S) const;
  // The reference height a new structure proposes: the last one's, else Z when the heights are
  // known, else 0.
  void NavrhniSrovnavaciVysku(const TWRCollection& List);
  // The error boxes of the checks.
  static void Chyba(const std::string& Text, QWidget* Focus = nullptr);
  // The checks and the store of a close request with modal result OK; false keeps the dialog.
  virtual bool FormCloseQuery() = 0;
  void done(int Result) override;

 protected:
  // On show: the layer rows, the heights taken as known, the water levels, the schema; then the
  // focus goes to the name.
  void showEvent(QShowEvent* Event) override;
  bool Filling = false;

 private:
  // The height queries of an edit fill the list's structure itself: what they change, as it was
  // loaded, goes back into it when the edit is left without storing it.
  struct TNactene {
    TXYZPt Bod{0, 0, 0};
    double HPVVypoctova1 = 0;
    double HPVVypoctova2 = 0;
    std::vector<double> Mocnosti;
  };
  std::optional<TNactene> Nactene;
};

class TDlg_1RariruStavba : public TDlg_RariruZaklad {
  Q_OBJECT
 public:
  TDlg_1RariruStavba(TTRData& AData, TSubForm_BodoveStavby* APanel, QWidget* Parent = nullptr);
  ~TDlg_1RariruStavba() override;

  // Mode 1 new (at the picked point when from the scene), 2 edit of IndexPolozky.
  void Inicializuj(std::int32_t Mode, const TXYPt& Point);
  void NastavTitulky();
  // 0 when every height at (X, Y) is known; the structure's Z, thicknesses and water depths and
  // the edits follow the model.
  std::int32_t VyskyVBode(double X, double Y);
  void UlozDoStavby();
  void FE_XYChangedValue();
  void BB_PridejClick();
  bool FormCloseQuery() override;

  TSubForm_BodoveStavby* Panel;
  bool ZeSceny = false;
  // Edit mode: what was loaded (X, Y, Z, reference height, program).
  std::unique_ptr<TTRRariruStavba> Puvodni;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void NactiStavbu();
  bool Kontroly();
  std::unique_ptr<TTRRariruStavba> Nova;
};

// The openers: each shows the dialog modally. The new-structure opener answers whether it added a
// structure; the edit opener whether its modal result was OK. Not from the scene the dialog
// stands against the panel's table.
bool OtevriNovouBodovouStavbu(TSubForm_BodoveStavby* Panel, TTRData& Data, const TXYPt& Point, bool FromScene);
bool OtevriEditaciBodoveStavby(std::int32_t Index, TSubForm_BodoveStavby* Panel, TTRData& Data, bool FromScene);
