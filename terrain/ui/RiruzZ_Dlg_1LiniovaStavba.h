#pragma once
// The linear structure dialog "Liniová stavba": a structure's number, name, type and axis, and by
// its type the point structures on the line, the program its longitudinal section goes to, or the
// reference boreholes projected onto it, beside a preview of its longitudinal section. It edits a
// working copy, which reaches the document's list only when the user confirms: in new mode
// "&Přidat" adds structures one after another; in edit mode "&OK", "OK + Před" and "OK + Další"
// store the structure (the last two then move to its neighbour). The terrain heights and the
// section along the axis come from the generated terrain model after every change of the axis.
// Made, shown and freed by the openers below on the main thread.

#include "RiruzZ_Dlg_1RariruNaLinii.h"
#include "RiruzZ_PanelSupp.h"
#include "Riruz_Linie.h"
#include "XYPoints.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class TCellGrid;
class TDropDownCell;
class TFloatEditCell;
class TIntEditCell;
class TIntEdit;
class TSubForm_LinioveStavby;
class TTRData;
class TTRLiniovaStavba;
class TTRRariruNaLinii;
class TWRCollection;

namespace velt {
class TSchemaView;
class TStaticSchema;
class TWorld;
}  // namespace velt

// The preview's drawing of the developed section Rez of a structure of type Typ, in the soils of
// the document's layers; Stavba supplies the point structures' distances along the line and the
// reference boreholes' stations.
void KresliRezLinioveStavby(velt::TWorld& World, const TTRData& Data, const TTRLiniovaStavba& Stavba,
                            const velt::riruz::TRezLinioveStavby& Rez);

class TDlg_1LiniovaStavba : public QDialog {
  Q_OBJECT
 public:
  TDlg_1LiniovaStavba(TTRData& AData, TSubForm_LinioveStavby* APanel, QWidget* Parent = nullptr);
  ~TDlg_1LiniovaStavba() override;

  // Mode 1 new (with the scene's plan points as the first structure's axis), 2 edit of the
  // structure of list index AIndex.
  void Inicializuj(std::int32_t Mode, const std::vector<TXYPt>& Points, std::int32_t AIndex);
  void NastavTitulky();
  // The states of every button from the lists.
  void NastavTlacitka();
  // The visible lower group and the type from the type and the axis.
  void PravidloSkupin();
  void ObnovMrizky();

  // The terrain heights of the axis points and the section along the axis into the working copy;
  // negative when a height cannot be determined.
  std::int32_t VyskyLinie();
  // The reference boreholes and the point structures on the line anew from the current axis.
  void PrepocitejZavisle();
  // A point structure on the line at distance S along the axis, or nil.
  std::unique_ptr<TTRRariruNaLinii> VytvorBodovouNaLinii(double S);
  // The preview data anew at true scale, the box unchecked; then the view refitted.
  void PripravRez();
  void PrekresliSchema();

  void BB_PridatBodClick();
  void BB_EditovatBodClick();
  void BB_OdstranitBodClick();
  void BB_PridatBLClick();
  void BB_EditovatBLClick();
  void BB_OdstranitBLClick();
  void BB_PridatVLClick();
  void BB_EditovatVLClick();
  void BB_OdstranitVLClick();
  void CB_TypChange();
  void CB_RoztazeniClick();
  void BB_PridejClick();
  // The checks and the store of a confirmed edit; true when the dialog may close.
  bool FormCloseQuery();
  void done(int Result) override;

  std::int32_t Rezim = 0;
  std::int32_t IndexPolozky = 0;
  TSubForm_LinioveStavby* Panel;
  std::int32_t PuvodniCislo = 0;
  std::unique_ptr<TTRLiniovaStavba> Stavba;
  TTRData& Data;
  bool VyskyDefinovany = false;
  std::int32_t Pokracovani = 0;
  std::unique_ptr<TTRLiniovaStavba> Puvodni;
  bool ZmenaOsy = false;
  bool ZmenaDat = false;
  bool OtevrenaRariru = false;
  bool UlozeneRoztazeni = false;
  velt::riruz::TRezLinioveStavby Rez;
  bool ZmenaMeritka = false;
  bool ZeSceny = false;
  bool Zmeneno = false;

  QGroupBox* GB_Popis;
  QLineEdit* TE_Nazev;
  QComboBox* CB_Typ;
  QGroupBox* GB_Body;
  TCellGrid* CG_BodyLinie;
  QPushButton* BB_PridatBod;
  QPushButton* BB_EditovatBod;
  QPushButton* BB_OdstranitBod;
  QGroupBox* GB_SchemaRezu;
  velt::TStaticSchema* Sch_LiniovaStavba;
  velt::TSchemaView* SV_LiniovaStavba;
  QCheckBox* CB_Roztazeni;
  QGroupBox* GB_BodoveNaLinii;
  TCellGrid* CG_BodoveNaLinii;
  TDropDownCell* DDC_Typ;
  QPushButton* BB_PridatBL;
  QPushButton* BB_EditovatBL;
  QPushButton* BB_OdstranitBL;
  QGroupBox* GB_Stab;
  QComboBox* CB_PodelnyTyp;
  QGroupBox* GB_VrtyNaVL;
  TCellGrid* CG_VztazneVrty;
  QPushButton* BB_PridatVL;
  QPushButton* BB_EditovatVL;
  QPushButton* BB_OdstranitVL;
  TIntEdit* IE_CisloLinioveStavby;
  velt::riruz::TDialogButtons Buttons;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  // A command that rebuilds the preview: the box unchecked while it runs and checked again after,
  // also after an error.
  void BezRoztazeni(const std::function<void()>& Command);
  // After an axis command: heights, group rule (with Skupiny), dependent items, grids, buttons and
  // preview.
  void PoZmeneOsy(bool Skupiny);
  void NovaPracovniKopie();
  void NactiStavbu(std::int32_t AIndex);
  // The name and the chosen program into the working copy.
  void UlozDoStavby();
  // The checks shared by add and edit; false after the first failure's message.
  bool Kontroly();
  // Grids, buttons and preview anew.
  void ObnovVse();
  // The grid's marked items, else its focused one, after the question; true when one went.
  bool OdstranZMrizky(TWRCollection& List, TCellGrid* Grid, const char* Marked, const char* Single);
  // A command of the point structures on the line (Bodove) or of the reference boreholes: Dialog
  // runs with the box unchecked (and, for point structures, the preview blank); then the grid
  // follows the list.
  void PrikazPolozky(TCellGrid* Grid, const std::function<bool()>& Dialog, bool Bodove);
  void OdstranPolozkyNaLinii(TWRCollection& List, TCellGrid* Grid, const char* Marked, const char* Single);
  // What the dialogs of the point structures on the line and of the reference boreholes refresh.
  TLinieDialogHost HostBodovych();
  TLinieDialogHost HostVrtu();
  bool Filling = false;
};

// The openers: each shows the dialog modally and answers whether a structure was stored during
// its life. Not from the scene the dialog stands against the panel's table; from the scene new
// mode takes the picked plan points as the axis and closes after one add.
bool OtevriNovouLiniovouStavbu(TSubForm_LinioveStavby* Panel, TTRData& Data, const std::vector<TXYPt>& Points,
                               bool FromScene);
bool OtevriEditaciLinioveStavby(std::int32_t Index, TSubForm_LinioveStavby* Panel, TTRData& Data, bool FromScene);
