#pragma once
// The borehole dialog "Vrt": a borehole's number, name, position (also in the global system),
// depth, ground-water levels, fictitious flag and layer thicknesses, beside a preview of the
// borehole column ("Schéma vrtu"). In new mode "&Přidat" adds boreholes one after another; in
// edit mode "OK", "OK + Před" and "OK + Další" store the borehole (the last two then move to its
// neighbour). In new mode the dialog owns the borehole it fills until it is added; in edit mode it
// works on the document's own, whose thicknesses the table writes at once. Made, shown and freed
// by the openers below on the main thread.

#include "RiruzZ_PanelSupp.h"
#include "XYPoints.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class TCellGrid;
class TFloatEdit;
class TFloatEditCell;
class TIntEdit;
class TQLZemina;
class TSubForm_Vrty;
class TTRData;
class TTRVrt;
class TTextEdit;

namespace velt {
class TSchemaView;
class TStaticSchema;
class TWorld;
}  // namespace velt

// What the borehole preview shows: the dialog's current values (a level or depth not given is
// unset), the borehole's thicknesses and the soil of every layer (nil for none).
struct TSchemaVrtu {
  double Z = 0;
  double Hloubka = 0;
  double HPVNarazena = 0;
  double HPVUstalena = 0;
  double HPVVypoctova1 = 0;
  double HPVVypoctova2 = 0;
  bool HPV1 = false;
  bool HPV2 = false;
  bool Fiktivni = false;
  std::vector<double> Mocnosti;
  std::vector<const TQLZemina*> Zeminy;  // one per layer, the lowest included
};
// Draws the borehole column into World: layers with their soil hatches, the levels, the marker
// and the dimensions; widths are paper millimetres around the axis x = 0.
void KresliSchemaVrtu(velt::TWorld& World, const TSchemaVrtu& S);

class TDlg_1Vrt : public QDialog {
  Q_OBJECT
 public:
  TDlg_1Vrt(TTRData& AData, TSubForm_Vrty* APanel, QWidget* Parent = nullptr);
  ~TDlg_1Vrt() override;

  // Mode 1 new (copying from the borehole of list index Source when there is one, at Position
  // when given), 2 edit of the borehole of list index AIndex.
  void Inicializuj(std::int32_t Mode, std::int32_t AIndex, std::int32_t Source, const TXYPt* Position);
  void NastavTitulky();
  void NastavPristupnost();
  void PrepocitejNaGlobalni(bool Always);
  void PrepocitejNaLokalni();
  void CB_SSClick();
  void CB_FiktivniVrtClick();
  void PrekresliSchema();
  void BB_PridejClick();
  bool FormCloseQuery();
  void done(int Result) override;
  // The preview's content from the current edits.
  TSchemaVrtu SchemaData() const;

  TTRData& Data;
  TSubForm_Vrty* Panel;
  std::int32_t Rezim = 0;
  std::int32_t Index = 0;
  std::int32_t PuvodniCislo = 0;
  std::int32_t Pokracovani = 0;
  bool ZeSceny = false;
  bool Zmeneno = false;
  // The borehole the dialog fills: its own new one, or the document's.
  TTRVrt* Vrt = nullptr;

  TFloatEdit* FE_X;
  TFloatEdit* FE_Y;
  TFloatEdit* FE_Z;
  TTextEdit* TE_Nazev;
  TFloatEdit* FE_HPVVypoctova_1;
  TFloatEdit* FE_HPVVypoctova_2;
  QLabel* LA_HPVVypoctova_1;
  QLabel* LA_HPVVypoctova_2;
  QGroupBox* GB_SouradnySystem;
  QCheckBox* CB_SS;
  QGroupBox* GB_GlobalniSouradnice;
  TFloatEdit* FE_GX;
  TFloatEdit* FE_GY;
  QGroupBox* GB_FiktivniVrt;
  TFloatEdit* FE_Hloubka;
  TFloatEdit* FE_HPVNarazena;
  TFloatEdit* FE_Ustalena;
  QCheckBox* CB_FiktivniVrt;
  QGroupBox* GB_Vrstvy;
  TCellGrid* CG_Vrstvy;
  TFloatEditCell* FC_Vrstvy;
  velt::TStaticSchema* StaticSchema;
  velt::TSchemaView* StaticSchemaView;
  TIntEdit* IE_CisloVrtu;
  velt::riruz::TDialogButtons Buttons;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void NactiVrt(std::int32_t AIndex);
  void NactiUdaje();
  void UlozDoVrtu(TTRVrt& V) const;
  bool PovinnaPole();
  bool KontrolaPolohy(std::int32_t Cislo);
  std::unique_ptr<TTRVrt> NovyVrt;
  bool Filling = false;
};

// The openers: each shows the dialog modally and answers whether it added or stored a borehole.
// Not from the scene the dialog stands against the panel's table.
bool OtevriNovyVrt(TSubForm_Vrty* Panel, TTRData& Data, const TXYPt* Position, std::int32_t Source, bool FromScene);
bool OtevriEditaciVrtu(std::int32_t Index, TSubForm_Vrty* Panel, TTRData& Data, bool FromScene);
