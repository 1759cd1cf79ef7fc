#pragma once
// The dialog "Vztažný vrt": a borehole of the document, named by its number, referred to the line
// of a linear structure (its first two axis points) with its perpendicular distance, its distance
// along the line and its side. It works on the working copy of the linear structure that the
// linear structure dialog holds. Made, shown and freed by the openers below on the main thread.

#include "RiruzZ_Dlg_1RariruNaLinii.h"
#include "XYPoints.h"

#include <QDialog>

#include <cstdint>

class QGroupBox;
class TFloatEdit;
class TIntEdit;
class TTRData;
class TTRLiniovaStavba;
class TTRVrt;

class TDlg_TR_VztaznyVrt : public QDialog {
  Q_OBJECT
 public:
  TDlg_TR_VztaznyVrt(TTRData& AData, TTRLiniovaStavba& ALinie, TLinieDialogHost AHost);

  // Mode 1 new, 2 edit of IndexPolozky of the line's reference boreholes.
  void NastavDialog(std::int32_t Mode);
  void IE_CisloVrtuChangedValue();
  void BB_PridejClick();
  bool FormCloseQuery();
  void done(int Result) override;

  TTRData& Data;
  TTRLiniovaStavba& Linie;
  TLinieDialogHost Host;
  std::int32_t Rezim = 0;
  std::int32_t IndexPolozky = 0;
  std::int32_t Pokracovani = 0;
  bool ZeSceny = false;
  bool Zmeneno = false;
  // The last projection of the borehole onto the line, in plan.
  struct TProjekce {
    bool Uvnitr = false;  // the foot lies between the line's two points (their ends included)
    bool Strana = false;  // the borehole lies right of the line's direction
    double Staniceni = 0;
    double KolmaVzdalenost = 0;
    TXYZPt Pata{0, 0, 0};
  } Projekce;

  QGroupBox* GB_Vrt;
  TIntEdit* IE_CisloVrtu;
  TFloatEdit* FE_KolmaVzdalenost;
  velt::riruz::TDialogButtons Buttons;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  // The borehole of the number edit projected onto the line; nil when there is none.
  const TTRVrt* Promitni();
  // The checks of an add or a store; false after the first failure's message.
  bool Kontroly();
  void NastavSousedy();
};

bool OtevriNovyVztaznyVrt(const TLinieDialogHost& Host, TTRData& Data, TTRLiniovaStavba& Linie, bool FromScene);
bool OtevriEditaciVztaznehoVrtu(std::int32_t Index, const TLinieDialogHost& Host, TTRData& Data, bool FromScene,
                                TTRLiniovaStavba& Linie);
