/*
 * Builds and runs the modal dialog that edits how analysis results are drawn: quantities, mesh,
 * diagrams, colours and label size. NastaveniGrafiky creates the dialog, Setup copies the caller's
 * settings into the private copy_, and Load writes that copy into the controls. Each user change
 * runs a handler that calls Store, which reads the controls back into copy_, and EnableGroups,
 * which greys out groups the current stage has no content for. The caller's settings are written
 * once, by CopyEdited after OK, so Storno needs no undo. While loading_ is set the handlers return
 * at once, so the controls can be filled without being stored half done.
 */
#include "BrenzoN_Vypocet.h"

#include "Brenzo_Base.h"
#include "Brenzo_DediraPrvky.h"
#include "Brenzo_Kontakty.h"
#include "Brenzo_Kotvy.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Podepreni.h"
#include "Brenzo_PodepreniLinie.h"
#include "Brenzo_SupportUi.h"
#include "Brenzo_Vysledky.h"
#include "ComUtils.h"
#include "Dlg_Barvy.h"
#include "FClasses.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "RCEdits.h"
#include "ScopedFlag.h"
#include "VGLUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace {

// Two numbers are in use, both for the label size: 1 when Store finds none of the three radio
// buttons checked, 2 when Load meets a value that is none of the three sizes.
void Raise(int Number) { RaiseInternalError(kDlgNastaveniGrafikyUnit, Number); }

// The parent passed here owns the box through Qt's object tree, so the dialog's member pointers
// are plain references and must not be deleted by hand.
QCheckBox* Check(QWidget* Parent, const char* Name, const QString& Caption) {
  auto* box = new QCheckBox(Caption, Parent);
  box->setObjectName(Name);
  return box;
}

QPushButton* ColourButton(QWidget* Parent, const char* Name) {
  auto* button = new QPushButton(Parent);
  button->setObjectName(Name);
  button->setFixedSize(40, 21);
  return button;
}

QComboBox* Combo(QWidget* Parent, const char* Name) {
  auto* c = new QComboBox(Parent);
  c->setObjectName(Name);
  return c;
}

QGroupBox* Group(QWidget* Parent, const char* Name, const QString& Caption) {
  auto* g = new QGroupBox(Caption, Parent);
  g->setObjectName(Name);
  // The layout installs itself on the group box through its parent argument, so the pointer is not
  // kept; Grid fetches it again later.
  new QGridLayout(g);
  return g;
}

// The unchecked cast holds only for boxes made by Group, which gives them a QGridLayout. A box
// with another layout, or with none, must not be passed here.
QGridLayout* Grid(QGroupBox* G) { return static_cast<QGridLayout*>(G->layout()); }

// A check box and, when given, its colour button on the next free row of a group.
void AddRow(QGroupBox* G, QWidget* Box, QPushButton* Colour = nullptr) {
  QGridLayout* grid = Grid(G);
  // An empty QGridLayout already reports one row, so the first call on a new group uses row 1 and
  // leaves row 0 empty. Later calls append below: rows 1, 2 and 3 for three calls.
  const int row = grid->rowCount();
  grid->addWidget(Box, row, 0);
  if (Colour) grid->addWidget(Colour, row, 1);
}

// The unit goes in square brackets, so "mm" becomes "[mm]" and the dimensionless "-" becomes
// "[-]".
QString UnitText(const char* Unit) { return QStringLiteral("[%1]").arg(QString::fromUtf8(Unit)); }

// The edit keeps the decimals its setting needs; the quantity bounds what the field's range leaves open.
void SetupFloat(TFloatEdit* E, std::int32_t Places, int Quantity, std::optional<velt::TFieldRange> Range = {}) {
  // The decimals are set before QuantityEntry, which is told by KeepFormat to leave the format
  // alone; a quantity's own decimals would otherwise compete with the ones asked for here.
  E->AttrFormat()->SetDecPlaces(Places);
  velt::QuantityEntry(E, Quantity, {.KeepFormat = true, .Range = Range});
  // An empty edit is refused as well, since each of these settings must have a number. The exit
  // checks cover both the number format and the range.
  E->AttrRange()->SetAllowEmpty(false);
  E->SetExitChecks(ecFormat | ecRange);
  E->setFixedWidth(80);
}

using TKresba = TBrenzoNastaveniKresby;

// The fields that the dialog edits; the view, validity mark and reserves stay with the owner.
void CopyEdited(const TKresba& S, TKresba& D) {
  // The same list serves both directions: the owner's settings into the dialog's copy in Setup,
  // and the copy back to the owner after OK. A new setting must be added here as well as to the
  // control tables below; without this line it would show its default and the user's edit would be
  // lost on OK.
  D.Velicina = S.Velicina;
  D.Plosne = S.Plosne;
  D.Hodnoty = S.Hodnoty;
  D.VektoryPosunu = S.VektoryPosunu;
  D.SmeryNapeti = S.SmeryNapeti;
  D.Vysledky = S.Vysledky;
  D.NabidkaVelicin = S.NabidkaVelicin;
  D.DeformovanaSit = S.DeformovanaSit;
  D.UvazDefOd1Faze = S.UvazDefOd1Faze;
  D.KreslitHranySite = S.KreslitHranySite;
  D.PopisPrvkySite = S.PopisPrvkySite;
  D.PopisHranySite = S.PopisHranySite;
  D.PopisUzlySite = S.PopisUzlySite;
  D.KreslitDeviruKotlina = S.KreslitDeviruKotlina;
  D.KreslitZnackyBoduDeviruKotlina = S.KreslitZnackyBoduDeviruKotlina;
  D.KreslitHodnotySednutiDeviruKotlina = S.KreslitHodnotySednutiDeviruKotlina;
  D.KreslitDeformDediray = S.KreslitDeformDediray;
  D.KreslitOhybMoment = S.KreslitOhybMoment;
  D.KreslitNormSila = S.KreslitNormSila;
  D.KreslitPosSila = S.KreslitPosSila;
  D.KreslitReakce = S.KreslitReakce;
  D.KreslitSmykNap = S.KreslitSmykNap;
  D.KreslitNormNap = S.KreslitNormNap;
  D.KreslitDeformaceDedirau = S.KreslitDeformaceDedirau;
  D.KreslitNapetiGeoverizay = S.KreslitNapetiGeoverizay;
  D.HodnotyVseho = S.HodnotyVseho;
  D.SrafovatVseho = S.SrafovatVseho;
  D.PrubehySilne = S.PrubehySilne;
  D.ZkresleniPrubehu = S.ZkresleniPrubehu;
  D.VelikostPopisu = S.VelikostPopisu;
  D.HodnotyVektoru = S.HodnotyVektoru;
  D.HodnotySmeruNapeti = S.HodnotySmeruNapeti;
  D.SilaVKotve = S.SilaVKotve;
  D.SilaVRozpere = S.SilaVRozpere;
  D.StupniceExponent = S.StupniceExponent;
  D.BarvaSmeryVektoru = S.BarvaSmeryVektoru;
  D.BarvaSmeryNapeti = S.BarvaSmeryNapeti;
  D.BarvaPopisStupnice = S.BarvaPopisStupnice;
  D.BarvaPrvkySite = S.BarvaPrvkySite;
  D.BarvaHranySite = S.BarvaHranySite;
  D.BarvaUzlySite = S.BarvaUzlySite;
  D.BarvaDeviruovaKotlina = S.BarvaDeviruovaKotlina;
  D.BarvaZnackyBoduDeviruKotlina = S.BarvaZnackyBoduDeviruKotlina;
  D.BarvaHodnotySednutiDeviruKotlina = S.BarvaHodnotySednutiDeviruKotlina;
  D.BarvaDeformDediray = S.BarvaDeformDediray;
  D.BarvaOhybMoment = S.BarvaOhybMoment;
  D.BarvaNormSila_Tlak = S.BarvaNormSila_Tlak;
  D.BarvaNormSila_Tah = S.BarvaNormSila_Tah;
  D.BarvaPosSila = S.BarvaPosSila;
  D.BarvaReakce = S.BarvaReakce;
  D.BarvaSmykNap = S.BarvaSmykNap;
  D.BarvaNormNap = S.BarvaNormNap;
  D.BarvaDeformaceDedirau = S.BarvaDeformaceDedirau;
  D.BarvaNapetiGeoverizay = S.BarvaNapetiGeoverizay;
  D.OdstupOdVrcholu = S.OdstupOdVrcholu;
  D.NasobekZkresleni = S.NasobekZkresleni;
}

// The check boxes with the flag each one edits.
std::vector<std::pair<QCheckBox*, std::uint8_t TKresba::*>> Flags(const TBrenzo_Dlg_NastaveniVypocet& D) {
  // This table drives three places: the constructor connects the boxes, Load sets them and Store
  // reads them. The widget pointers are read when the function is called, so it must run after the
  // constructor has created the boxes. A box missing here would be neither loaded nor stored.
  return {{D.CB_UvazDefOd1Faze, &TKresba::UvazDefOd1Faze},
          {D.CB_KreslitHranySite, &TKresba::KreslitHranySite},
          {D.CB_PopisPrvkySite, &TKresba::PopisPrvkySite},
          {D.CB_PopisHranySite, &TKresba::PopisHranySite},
          {D.CB_PopisUzlySite, &TKresba::PopisUzlySite},
          {D.CB_KreslitDeviruKotlina, &TKresba::KreslitDeviruKotlina},
          {D.CB_KreslitZnackyBoduDeviruKotlina, &TKresba::KreslitZnackyBoduDeviruKotlina},
          {D.CB_KreslitHodnotySednutiDeviruKotlina, &TKresba::KreslitHodnotySednutiDeviruKotlina},
          {D.CB_KreslitDeformDediray, &TKresba::KreslitDeformDediray},
          {D.CB_KreslitOhybMoment, &TKresba::KreslitOhybMoment},
          {D.CB_KreslitNormSila, &TKresba::KreslitNormSila},
          {D.CB_KreslitPosSila, &TKresba::KreslitPosSila},
          {D.CB_KreslitReakce, &TKresba::KreslitReakce},
          {D.CB_KreslitSmykNap, &TKresba::KreslitSmykNap},
          {D.CB_KreslitNormNap, &TKresba::KreslitNormNap},
          {D.CB_KreslitDeformaceDedirau, &TKresba::KreslitDeformaceDedirau},
          {D.CB_KreslitNapetiGeoverizay, &TKresba::KreslitNapetiGeoverizay},
          {D.CB_HodnotyVseho, &TKresba::HodnotyVseho},
          {D.CB_SrafovatVseho, &TKresba::SrafovatVseho},
          {D.CB_PrubehySilne, &TKresba::PrubehySilne},
          {D.CB_HodnotyVektoru, &TKresba::HodnotyVektoru},
          {D.CB_HodnotySmeruNapeti, &TKresba::HodnotySmeruNapeti},
          {D.CB_SilaVKotve, &TKresba::SilaVKotve},
          {D.CB_SilaVRozpere, &TKresba::SilaVRozpere},
          {D.CB_StupniceExponent, &TKresba::StupniceExponent}};
}

std::vector<std::pair<QPushButton*, std::int32_t TKresba::*>> Colours(const TBrenzo_Dlg_NastaveniVypocet& D) {
  // Load uses these pairs to paint the buttons and the constructor to connect them. Store does not
  // use them, because EditColour hands the field in copy_ straight to the colour dialog. The
  // normal force has two entries, one for each of its two colours.
  return {{D.BB_BarvaSmeryVektoru, &TKresba::BarvaSmeryVektoru},
          {D.BB_BarvaSmeryNapeti, &TKresba::BarvaSmeryNapeti},
          {D.BB_BarvaPopisStupnice, &TKresba::BarvaPopisStupnice},
          {D.BB_BarvaPrvkySite, &TKresba::BarvaPrvkySite},
          {D.BB_BarvaHranySite, &TKresba::BarvaHranySite},
          {D.BB_BarvaUzlySite, &TKresba::BarvaUzlySite},
          {D.BB_BarvaDeviruovaKotlina, &TKresba::BarvaDeviruovaKotlina},
          {D.BB_BarvaZnackyBoduDeviruKotlina, &TKresba::BarvaZnackyBoduDeviruKotlina},
          {D.BB_BarvaHodnotySednutiDeviruKotlina, &TKresba::BarvaHodnotySednutiDeviruKotlina},
          {D.BB_BarvaDeformDediray, &TKresba::BarvaDeformDediray},
          {D.BB_BarvaOhybMoment, &TKresba::BarvaOhybMoment},
          {D.BB_BarvaNormSila_Tlak, &TKresba::BarvaNormSila_Tlak},
          {D.BB_BarvaNormSila_Tah, &TKresba::BarvaNormSila_Tah},
          {D.BB_BarvaPosSila, &TKresba::BarvaPosSila},
          {D.BB_BarvaReakce, &TKresba::BarvaReakce},
          {D.BB_BarvaSmykNap, &TKresba::BarvaSmykNap},
          {D.BB_BarvaNormNap, &TKresba::BarvaNormNap},
          {D.BB_BarvaDeformaceDedirau, &TKresba::BarvaDeformaceDedirau},
          {D.BB_BarvaNapetiGeoverizay, &TKresba::BarvaNapetiGeoverizay}};
}

// The index combos with the field each one edits.
std::vector<std::pair<QComboBox*, std::int32_t TKresba::*>> IndexCombos(const TBrenzo_Dlg_NastaveniVypocet& D) {
  // For these combos the stored value is the item's position, so the order of the items is part of
  // the meaning of saved settings. CX_Velicina is left out because its list changes and its value
  // is held in the item data.
  return {{D.CX_Plosne, &TKresba::Plosne},
          {D.CX_Hodnoty, &TKresba::Hodnoty},
          {D.CX_VektoryPosunu, &TKresba::VektoryPosunu},
          {D.CX_SmeryNapeti, &TKresba::SmeryNapeti},
          {D.CX_Vysledky, &TKresba::Vysledky},
          {D.CX_NabidkaVelicin, &TKresba::NabidkaVelicin}};
}

}  // namespace

// The order matters: create the controls, fill the lists, set the edit formats, and connect the
// signals last. Connected earlier, the filling would run Store on a form that is only partly set
// up. The copy_ must exist from the start because FillVelicina reads it.
TBrenzo_Dlg_NastaveniVypocet::TBrenzo_Dlg_NastaveniVypocet(QWidget* Parent)
    : QDialog(Parent), copy_(std::make_unique<TBrenzoNastaveniKresby>()) {
  setObjectName("TBrenzo_Dlg_NastaveniVypocet");
  setWindowTitle(QStringLiteral("Nastavení grafických výstupů"));
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);

  // Area display: quantity, its offer and reference, area and node-value modes, vectors,
  // directions, the deformed mesh and the scale's format.
  GB_Plosne = Group(this, "GB_Plosne", QStringLiteral("Plošné zobrazení"));
  CX_Velicina = Combo(GB_Plosne, "CX_Velicina");
  CX_NabidkaVelicin = Combo(GB_Plosne, "CX_NabidkaVelicin");
  CX_Vysledky = Combo(GB_Plosne, "CX_Vysledky");
  CX_Plosne = Combo(GB_Plosne, "CX_Plosne");
  CX_Hodnoty = Combo(GB_Plosne, "CX_Hodnoty");
  CX_VektoryPosunu = Combo(GB_Plosne, "CX_VektoryPosunu");
  CX_SmeryNapeti = Combo(GB_Plosne, "CX_SmeryNapeti");
  CB_HodnotyVektoru = Check(GB_Plosne, "CB_HodnotyVektoru", QStringLiteral("Hodnoty"));
  CB_HodnotySmeruNapeti = Check(GB_Plosne, "CB_HodnotySmeruNapeti", QStringLiteral("Hodnoty"));
  BB_BarvaSmeryVektoru = ColourButton(GB_Plosne, "BB_BarvaSmeryVektoru");
  BB_BarvaSmeryNapeti = ColourButton(GB_Plosne, "BB_BarvaSmeryNapeti");
  // Radio buttons exclude each other among siblings of one parent. These two belong to GB_Plosne
  // and the three label sizes to GB_Popis, so the two choices stay independent.
  RB_NedefSit = new QRadioButton(QStringLiteral("Nedeformovaná síť"), GB_Plosne);
  RB_NedefSit->setObjectName("RB_NedefSit");
  RB_DefSit = new QRadioButton(QStringLiteral("Deformovaná síť"), GB_Plosne);
  RB_DefSit->setObjectName("RB_DefSit");
  FE_NasobekZkresleni = new TFloatEdit(GB_Plosne);
  FE_NasobekZkresleni->setObjectName("FE_NasobekZkresleni");
  CB_UvazDefOd1Faze = Check(GB_Plosne, "CB_UvazDefOd1Faze", QStringLiteral("Uvažovat deformace od 1. fáze"));
  CB_StupniceExponent = Check(GB_Plosne, "CB_StupniceExponent", QStringLiteral("Formát stupnice 1E000"));
  BB_BarvaPopisStupnice = ColourButton(GB_Plosne, "BB_BarvaPopisStupnice");
  {
    QGridLayout* g = Grid(GB_Plosne);
    int r = 0;
    // Places a caption and up to three widgets on row r, then moves r on. Because r is captured by
    // reference, the calls and the r++ arguments below share one counter, and the order of the
    // statements is the order on screen.
    auto line = [&](const QString& Caption, QWidget* A, QWidget* B = nullptr, QWidget* C = nullptr) {
      g->addWidget(new QLabel(Caption, GB_Plosne), r, 0);
      g->addWidget(A, r, 1);
      if (B) g->addWidget(B, r, 2);
      if (C) g->addWidget(C, r, 3);
      ++r;
    };
    line(QStringLiteral("Nabídka veličin:"), CX_NabidkaVelicin);
    line(QStringLiteral("Veličina: "), CX_Velicina);
    line(QStringLiteral("Výsledky: "), CX_Vysledky);
    line(QStringLiteral("Plošné: "), CX_Plosne);
    line(QStringLiteral("Hodnoty: "), CX_Hodnoty);
    // Vectors and directions each use all four columns: caption, mode, the check box for values
    // and the colour. The two boxes share the caption "Hodnoty", and only the row tells the user
    // which one is which.
    line(QStringLiteral("Vektory:"), CX_VektoryPosunu, CB_HodnotyVektoru, BB_BarvaSmeryVektoru);
    line(QStringLiteral("Směry:"), CX_SmeryNapeti, CB_HodnotySmeruNapeti, BB_BarvaSmeryNapeti);
    g->addWidget(RB_NedefSit, r++, 0, 1, 2);
    g->addWidget(RB_DefSit, r++, 0, 1, 2);
    line(QStringLiteral("Násobek zkreslení sítě :"), FE_NasobekZkresleni, new QLabel(UnitText("-"), GB_Plosne));
    g->addWidget(CB_UvazDefOd1Faze, r++, 0, 1, 3);
    // No increment here: the colour button in the next statement belongs on the same row, in
    // column 3, and moves the counter on.
    g->addWidget(CB_StupniceExponent, r, 0, 1, 2);
    g->addWidget(BB_BarvaPopisStupnice, r++, 3);
  }
  left->addWidget(GB_Plosne);

  GB_Sit = Group(this, "GB_Sit", QStringLiteral("Síť"));
  CB_KreslitHranySite = Check(GB_Sit, "CB_KreslitHranySite", QStringLiteral("Kreslit"));
  CB_PopisHranySite = Check(GB_Sit, "CB_PopisHranySite", QStringLiteral("Popis"));
  BB_BarvaHranySite = ColourButton(GB_Sit, "BB_BarvaHranySite");
  CB_PopisPrvkySite = Check(GB_Sit, "CB_PopisPrvkySite", QStringLiteral("Popis"));
  BB_BarvaPrvkySite = ColourButton(GB_Sit, "BB_BarvaPrvkySite");
  CB_PopisUzlySite = Check(GB_Sit, "CB_PopisUzlySite", QStringLiteral("Popis"));
  BB_BarvaUzlySite = ColourButton(GB_Sit, "BB_BarvaUzlySite");
  FE_OdstupOdVrcholu = new TFloatEdit(GB_Sit);
  FE_OdstupOdVrcholu->setObjectName("FE_OdstupOdVrcholu");
  {
    QGridLayout* g = Grid(GB_Sit);
    // Rows are given explicitly here. Draw may be null, as for elements and nodes, which have a
    // label switch and a colour but no switch for drawing; column 1 then stays empty so the other
    // columns line up.
    auto line = [&](int r, const QString& Caption, QWidget* Draw, QWidget* Label, QWidget* Colour) {
      g->addWidget(new QLabel(Caption, GB_Sit), r, 0);
      if (Draw) g->addWidget(Draw, r, 1);
      g->addWidget(Label, r, 2);
      g->addWidget(Colour, r, 3);
    };
    line(0, QStringLiteral("Hrany prvků sítě :"), CB_KreslitHranySite, CB_PopisHranySite, BB_BarvaHranySite);
    line(1, QStringLiteral("Prvky sítě :"), nullptr, CB_PopisPrvkySite, BB_BarvaPrvkySite);
    line(2, QStringLiteral("Uzly prvků sítě :"), nullptr, CB_PopisUzlySite, BB_BarvaUzlySite);
    g->addWidget(new QLabel(QStringLiteral("Odstup popisu od vrcholu :"), GB_Sit), 3, 0);
    // The edit spans columns 1 and 2, which leaves the unit in column 3 below the colour buttons.
    g->addWidget(FE_OdstupOdVrcholu, 3, 1, 1, 2);
    g->addWidget(new QLabel(UnitText("mm"), GB_Sit), 3, 3);
  }
  left->addWidget(GB_Sit);

  GB_DeviruKotlina = Group(this, "GB_DeviruKotlina", QStringLiteral("Deviruová kotlina"));
  CB_KreslitDeviruKotlina = Check(GB_DeviruKotlina, "CB_KreslitDeviruKotlina", QStringLiteral("Kreslit"));
  BB_BarvaDeviruovaKotlina = ColourButton(GB_DeviruKotlina, "BB_BarvaDeviruovaKotlina");
  CB_KreslitZnackyBoduDeviruKotlina =
      Check(GB_DeviruKotlina, "CB_KreslitZnackyBoduDeviruKotlina", QStringLiteral("Značky bodů"));
  BB_BarvaZnackyBoduDeviruKotlina = ColourButton(GB_DeviruKotlina, "BB_BarvaZnackyBoduDeviruKotlina");
  CB_KreslitHodnotySednutiDeviruKotlina =
      Check(GB_DeviruKotlina, "CB_KreslitHodnotySednutiDeviruKotlina", QStringLiteral("Hodnoty sednutí"));
  BB_BarvaHodnotySednutiDeviruKotlina = ColourButton(GB_DeviruKotlina, "BB_BarvaHodnotySednutiDeviruKotlina");
  AddRow(GB_DeviruKotlina, CB_KreslitDeviruKotlina, BB_BarvaDeviruovaKotlina);
  AddRow(GB_DeviruKotlina, CB_KreslitZnackyBoduDeviruKotlina, BB_BarvaZnackyBoduDeviruKotlina);
  AddRow(GB_DeviruKotlina, CB_KreslitHodnotySednutiDeviruKotlina, BB_BarvaHodnotySednutiDeviruKotlina);
  left->addWidget(GB_DeviruKotlina);

  GB_Popis = Group(this, "GB_Popis", QStringLiteral("Velikost popisu"));
  RB_PopisMaly = new QRadioButton(QStringLiteral("Malý"), GB_Popis);
  RB_PopisMaly->setObjectName("RB_PopisMaly");
  RB_PopisStredni = new QRadioButton(QStringLiteral("Střední"), GB_Popis);
  RB_PopisStredni->setObjectName("RB_PopisStredni");
  RB_PopisVelky = new QRadioButton(QStringLiteral("Velký"), GB_Popis);
  RB_PopisVelky->setObjectName("RB_PopisVelky");
  Grid(GB_Popis)->addWidget(RB_PopisMaly, 0, 0);
  Grid(GB_Popis)->addWidget(RB_PopisStredni, 0, 1);
  Grid(GB_Popis)->addWidget(RB_PopisVelky, 0, 2);
  left->addWidget(GB_Popis);
  // The stretch takes up spare height at the bottom, so the groups stay together at the top when
  // this column is the shorter one.
  left->addStretch(1);

  GB_VnitrniSily = Group(this, "GB_VnitrniSily", QStringLiteral("Vnitřní síly"));
  CB_KreslitDeformDediray = Check(GB_VnitrniSily, "CB_KreslitDeformDediray", QStringLiteral("Deformované nosníky"));
  BB_BarvaDeformDediray = ColourButton(GB_VnitrniSily, "BB_BarvaDeformDediray");
  CB_KreslitOhybMoment = Check(GB_VnitrniSily, "CB_KreslitOhybMoment", QStringLiteral("Ohybový moment"));
  BB_BarvaOhybMoment = ColourButton(GB_VnitrniSily, "BB_BarvaOhybMoment");
  CB_KreslitNormSila = Check(GB_VnitrniSily, "CB_KreslitNormSila", QStringLiteral("Normálová síla"));
  BB_BarvaNormSila_Tlak = ColourButton(GB_VnitrniSily, "BB_BarvaNormSila_Tlak");
  BB_BarvaNormSila_Tah = ColourButton(GB_VnitrniSily, "BB_BarvaNormSila_Tah");
  CB_KreslitPosSila = Check(GB_VnitrniSily, "CB_KreslitPosSila", QStringLiteral("Posouvající síla"));
  BB_BarvaPosSila = ColourButton(GB_VnitrniSily, "BB_BarvaPosSila");
  CB_KreslitDeformaceDedirau = Check(GB_VnitrniSily, "CB_KreslitDeformaceDedirau", QStringLiteral("Deformace"));
  BB_BarvaDeformaceDedirau = ColourButton(GB_VnitrniSily, "BB_BarvaDeformaceDedirau");
  AddRow(GB_VnitrniSily, CB_KreslitDeformDediray, BB_BarvaDeformDediray);
  AddRow(GB_VnitrniSily, CB_KreslitOhybMoment, BB_BarvaOhybMoment);
  AddRow(GB_VnitrniSily, CB_KreslitNormSila, BB_BarvaNormSila_Tlak);
  // The second colour of the normal force goes beside the first. After the preceding AddRow the
  // last row is rowCount() - 1, so this statement must directly follow it; another AddRow in
  // between would move the button to the wrong row.
  Grid(GB_VnitrniSily)->addWidget(BB_BarvaNormSila_Tah, Grid(GB_VnitrniSily)->rowCount() - 1, 2);
  AddRow(GB_VnitrniSily, CB_KreslitPosSila, BB_BarvaPosSila);
  AddRow(GB_VnitrniSily, CB_KreslitDeformaceDedirau, BB_BarvaDeformaceDedirau);
  right->addWidget(GB_VnitrniSily);

  GB_KontaktniNapeti = Group(this, "GB_KontaktniNapeti", QStringLiteral("Kontaktní napětí"));
  CB_KreslitSmykNap = Check(GB_KontaktniNapeti, "CB_KreslitSmykNap", QStringLiteral("Smykové napětí"));
  BB_BarvaSmykNap = ColourButton(GB_KontaktniNapeti, "BB_BarvaSmykNap");
  CB_KreslitNormNap = Check(GB_KontaktniNapeti, "CB_KreslitNormNap", QStringLiteral("Normálové napětí"));
  BB_BarvaNormNap = ColourButton(GB_KontaktniNapeti, "BB_BarvaNormNap");
  AddRow(GB_KontaktniNapeti, CB_KreslitSmykNap, BB_BarvaSmykNap);
  AddRow(GB_KontaktniNapeti, CB_KreslitNormNap, BB_BarvaNormNap);
  right->addWidget(GB_KontaktniNapeti);

  GB_Reakce = Group(this, "GB_Reakce", QStringLiteral("Podpory"));
  CB_KreslitReakce = Check(GB_Reakce, "CB_KreslitReakce", QStringLiteral("Reakce"));
  BB_BarvaReakce = ColourButton(GB_Reakce, "BB_BarvaReakce");
  AddRow(GB_Reakce, CB_KreslitReakce, BB_BarvaReakce);
  right->addWidget(GB_Reakce);

  auto* anchors = new QHBoxLayout;
  GB_Kotvy = Group(this, "GB_Kotvy", QStringLiteral("Kotvy"));
  CB_SilaVKotve = Check(GB_Kotvy, "CB_SilaVKotve", QStringLiteral("Síly v kotvách"));
  AddRow(GB_Kotvy, CB_SilaVKotve);
  GB_Rozpery = Group(this, "GB_Rozpery", QStringLiteral("Rozpěry"));
  CB_SilaVRozpere = Check(GB_Rozpery, "CB_SilaVRozpere", QStringLiteral("Síly v rozpěrách"));
  AddRow(GB_Rozpery, CB_SilaVRozpere);
  anchors->addWidget(GB_Kotvy);
  anchors->addWidget(GB_Rozpery);
  right->addLayout(anchors);
  GB_Geovyztuhy = Group(this, "GB_Geovyztuhy", QStringLiteral("Geovýztuhy"));
  CB_KreslitNapetiGeoverizay = Check(GB_Geovyztuhy, "CB_KreslitNapetiGeoverizay", QStringLiteral("Síly v geovýztuhách"));
  BB_BarvaNapetiGeoverizay = ColourButton(GB_Geovyztuhy, "BB_BarvaNapetiGeoverizay");
  AddRow(GB_Geovyztuhy, CB_KreslitNapetiGeoverizay, BB_BarvaNapetiGeoverizay);
  right->addWidget(GB_Geovyztuhy);

  GB_KresbaPrubehu = Group(this, "GB_KresbaPrubehu", QStringLiteral("Kresba průběhů"));
  CB_HodnotyVseho = Check(GB_KresbaPrubehu, "CB_HodnotyVseho", QStringLiteral("Hodnoty"));
  CB_SrafovatVseho = Check(GB_KresbaPrubehu, "CB_SrafovatVseho", QStringLiteral("Šrafovat"));
  CB_PrubehySilne = Check(GB_KresbaPrubehu, "CB_PrubehySilne", QStringLiteral("Průběhy silně"));
  FE_ZkresleniPrubehu = new TFloatEdit(GB_KresbaPrubehu);
  FE_ZkresleniPrubehu->setObjectName("FE_ZkresleniPrubehu");
  // One decimal and a range of 3 to 300. The value is stored as shown, unlike the mesh distortion
  // factor, which Load and Store scale by 1000.
  SetupFloat(FE_ZkresleniPrubehu, 1, velt::ql_unit::kRatio2, velt::TFieldRange{3, 300});
  {
    QGridLayout* g = Grid(GB_KresbaPrubehu);
    g->addWidget(CB_HodnotyVseho, 0, 0);
    g->addWidget(CB_SrafovatVseho, 0, 1);
    g->addWidget(CB_PrubehySilne, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Zkreslení průběhu :"), GB_KresbaPrubehu), 1, 0);
    g->addWidget(FE_ZkresleniPrubehu, 1, 1);
  }
  right->addWidget(GB_KresbaPrubehu);
  right->addStretch(1);

  auto* buttons = new QHBoxLayout;
  BB_Standard = new QPushButton(QStringLiteral("St&andard"), this);
  BB_Standard->setObjectName("BB_Standard");
  BB_OK = new QPushButton(QStringLiteral("&OK"), this);
  BB_OK->setObjectName("BB_OK");
  // As the default button, OK is triggered by Enter in the dialog.
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(QStringLiteral("&Storno"), this);
  BB_Storno->setObjectName("BB_Storno");
  buttons->addWidget(BB_Standard);
  buttons->addStretch(1);
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  layout->addLayout(buttons);

  // FormCreate: the fixed lists, item 0 selected, the formats of the two mesh edits.
  FillResultKindCombo(CX_Vysledky, 1);
  FillQuantityOfferCombo(CX_NabidkaVelicin);
  // The item data equals the position here, but Load and Store work with the position, so items
  // must stay in the order of the mode numbers 0 to 3.
  for (std::int32_t i = 0; i < 4; ++i) CX_Plosne->addItem(QString::fromStdString(AreaDrawModeName(i)), i);
  for (std::int32_t i = 0; i < 2; ++i) {
    CX_Hodnoty->addItem(QString::fromStdString(NodeDrawModeName(i)), i);
    CX_VektoryPosunu->addItem(QString::fromStdString(DisplacementVectorModeName(i)), i);
    CX_SmeryNapeti->addItem(QString::fromStdString(PrincipalStressModeName(i)), i);
  }
  // Fills the list from the default settings in copy_, as no caller's settings are known yet.
  // Setup fills it again for the real ones.
  FillVelicina();
  for (QComboBox* c : {CX_Velicina, CX_Plosne, CX_Hodnoty, CX_VektoryPosunu}) c->setCurrentIndex(0);
  // The distortion edit shows the factor in thousandths: 0.1 is shown as 100.
  SetupFloat(FE_NasobekZkresleni, 3, velt::ql_unit::kRatio2, velt::FieldRange(TKresba::kNasobekZkresleniShown));
  // An offset on the drawing in millimetres, either way, whatever the model's units.
  SetupFloat(FE_OdstupOdVrcholu, 3, velt::ql_unit::kRatio2, velt::FieldRange(TKresba::kOdstupOdVrcholuRange));

  for (const auto& [box, field] : Flags(*this)) {
    (void)field;
    // This box needs its own handler because it changes which quantities are on offer and may
    // renumber the chosen one; a plain Store would keep the old list.
    if (box == CB_UvazDefOd1Faze)
      connect(box, &QCheckBox::toggled, this, [this] { UvazDefOd1FazeClick(); });
    else
      connect(box, &QCheckBox::toggled, this, [this] { Changed(); });
  }
  // One switch toggles two buttons, the one left and the one chosen, so Changed runs twice. Store
  // reads the whole form each time, so the repeat changes nothing.
  for (QRadioButton* rb : {RB_DefSit, RB_NedefSit, RB_PopisMaly, RB_PopisStredni, RB_PopisVelky})
    connect(rb, &QRadioButton::toggled, this, [this] { Changed(); });
  // CX_NabidkaVelicin is left out and connected separately, because a new offer must also refill
  // the quantity list.
  for (QComboBox* c : {CX_Velicina, CX_Plosne, CX_Hodnoty, CX_VektoryPosunu, CX_SmeryNapeti, CX_Vysledky})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
  connect(CX_NabidkaVelicin, &QComboBox::currentIndexChanged, this, [this] { NabidkaVelicinChange(); });
  for (TFloatEdit* e : {FE_NasobekZkresleni, FE_OdstupOdVrcholu, FE_ZkresleniPrubehu})
    e->OnChangedValue = [this](TCustomTextEdit*) { Changed(); };
  // The lambda takes copies b and c, since button and colour refer to elements of the temporary
  // table, which is gone once the loop ends while the connection lives on.
  for (const auto& [button, colour] : Colours(*this))
    connect(button, &QPushButton::clicked, this, [this, b = button, c = colour] { EditColour(b, c); });
  // Goes to the accept override below, so invalid edits can hold the dialog open.
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
  connect(BB_Standard, &QPushButton::clicked, this, [this] { StandardClick(); });
}

// Defined here, where TBrenzoNastaveniKresby is a complete type, as the unique_ptr in copy_ needs
// that to delete it.
TBrenzo_Dlg_NastaveniVypocet::~TBrenzo_Dlg_NastaveniVypocet() = default;

// Offers the quantities that fit the kind, the chosen offer and the first-stage switch, all taken
// from kind_ and copy_, so callers must update those first. It does not restore a selection: each
// caller selects an item afterwards. The guard keeps the combo's change signals from storing a
// passing selection.
void TBrenzo_Dlg_NastaveniVypocet::FillVelicina() {
  const velt::ScopedFlag loadingGuard(loading_);
  FillQuantityCombo(CX_Velicina, kind_, copy_->NabidkaVelicin, copy_->UvazDefOd1Faze != 0);
}

// Starts the dialog on the given settings; StandardClick calls it again with fresh ones. The
// document may be null and is not owned, so it must outlive the dialog. The kind and the copy are
// set before FillVelicina, which reads both.
void TBrenzo_Dlg_NastaveniVypocet::Setup(const TBrenzoNastaveniKresby& Settings, TBrenzoBase* Document,
                                         std::int32_t Kind) {
  kind_ = Kind;
  document_ = Document;
  CopyEdited(Settings, *copy_);
  velt::ScopedFlag loadingGuard(loading_);
  FillVelicina();
  CX_Vysledky->clear();
  const TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  // Passes the stage's ordinal counted from 1, whatever index the container starts at: index 2
  // with base 0 gives 2 - 0 + 1 = 3. Without a document or a current stage it is 1.
  FillResultKindCombo(CX_Vysledky,
                      stage ? stage->GetIndex() - Document->GetStages().GetBaseIndex() + 1 : 1);
  // The guard is released before Load, which sets its own.
  loadingGuard.Release();
  Load();
}

void TBrenzo_Dlg_NastaveniVypocet::ShowColour(QPushButton* Button, std::int32_t Colour) {
  // The colour is kept as a property besides being painted, so the button carries its value; copy_
  // remains the place the settings are taken from.
  Button->setProperty("tag", Colour);
  velt::SetColorButtonGlyph(Button, Colour);
}

// Writes copy_ into the controls and is the counterpart of Store. It does not refill the lists, so
// FillVelicina must already have run for the offer held in copy_. With the guard set, the change
// signals raised here cannot store a half-loaded form over the copy.
void TBrenzo_Dlg_NastaveniVypocet::Load() {
  const velt::ScopedFlag loadingGuard(loading_);
  const TKresba& c = *copy_;
  CX_NabidkaVelicin->setCurrentIndex(c.NabidkaVelicin);
  // Looks the quantity up by item data. If the present list lacks it, findData gives -1 and
  // nothing is selected; Store then leaves the quantity as it is.
  CX_Velicina->setCurrentIndex(CX_Velicina->findData(c.Velicina));
  // A stored position beyond the end of a list shows as no selection: 5 in the four-item CX_Plosne
  // gives -1. Store skips -1, so the 5 survives until the user picks something. This matters most
  // for CX_Vysledky, which is refilled for each stage.
  for (const auto& [combo, field] : IndexCombos(*this))
    if (combo != CX_NabidkaVelicin) combo->setCurrentIndex(c.*field < combo->count() ? c.*field : -1);
  RB_DefSit->setChecked(c.DeformovanaSit != 0);
  RB_NedefSit->setChecked(c.DeformovanaSit == 0);
  for (const auto& [box, field] : Flags(*this)) box->setChecked(c.*field != 0);
  for (const auto& [button, field] : Colours(*this)) ShowColour(button, c.*field);
  FE_ZkresleniPrubehu->SetValue(c.ZkresleniPrubehu);
  FE_OdstupOdVrcholu->SetValue(c.OdstupOdVrcholu);
  // The factor is shown in thousandths, so a stored 0.1 appears as 100; Store divides by the same
  // 1000.
  FE_NasobekZkresleni->SetValue(c.NasobekZkresleni * 1000.0);
  switch (c.VelikostPopisu) {
    case kPopisMaly: RB_PopisMaly->setChecked(true); break;
    case kPopisStredni: RB_PopisStredni->setChecked(true); break;
    case kPopisVelky: RB_PopisVelky->setChecked(true); break;
    default: Raise(2);
  }
  EnableGroups();
}

// Reads the whole form into copy_, whichever control changed. Disabled groups are read too, so
// settings for content the current stage lacks are kept. Colours are not read, since EditColour
// changes them in copy_ directly.
void TBrenzo_Dlg_NastaveniVypocet::Store() {
  TKresba& c = *copy_;
  if (CX_Velicina->currentIndex() >= 0) c.Velicina = CX_Velicina->currentData().toInt();
  for (const auto& [combo, field] : IndexCombos(*this))
    if (combo->currentIndex() >= 0) c.*field = combo->currentIndex();
  c.DeformovanaSit = RB_DefSit->isChecked() ? 1 : 0;
  for (const auto& [box, field] : Flags(*this)) c.*field = box->isChecked() ? 1 : 0;
  // An edit left empty or invalid keeps the value; OK refuses it anyway.
  auto read = [](const TFloatEdit* E, double& Value) {
    // The value is replaced only if the text parses, is not empty and is not the unset marker.
    // Half-typed input therefore leaves the last good number in the copy.
    bool valid = false;
    const double v = E->TextToValue(E->text(), &valid);
    if (valid && !E->text().isEmpty() && !IsUnsetDouble(v)) Value = v;
  };
  read(FE_ZkresleniPrubehu, c.ZkresleniPrubehu);
  read(FE_OdstupOdVrcholu, c.OdstupOdVrcholu);
  // Starts from the present factor in shown units, so if read rejects the text the same factor is
  // written back. With 250 typed, shown becomes 250 and the factor 0.25.
  double shown = c.NasobekZkresleni * 1000.0;
  read(FE_NasobekZkresleni, shown);
  c.NasobekZkresleni = shown / 1000.0;
  if (RB_PopisMaly->isChecked())
    c.VelikostPopisu = kPopisMaly;
  else if (RB_PopisStredni->isChecked())
    c.VelikostPopisu = kPopisStredni;
  else if (RB_PopisVelky->isChecked())
    c.VelikostPopisu = kPopisVelky;
  else
    Raise(1);
}

void TBrenzo_Dlg_NastaveniVypocet::EnableGroups() {
  CB_UvazDefOd1Faze->hide();
  GB_DeviruKotlina->setEnabled(kind_ != 1);
  CB_UvazDefOd1Faze->setEnabled(kind_ != 1);
  // Everything that depends on the stage starts disabled and is switched on again by what is found
  // below. This lets the method be called repeatedly without keeping track of the previous state,
  // and without a document or stage these groups simply stay disabled.
  velt::DisableControls({GB_VnitrniSily, GB_KontaktniNapeti, GB_KresbaPrubehu, GB_Kotvy, GB_Reakce, GB_Rozpery,
                         GB_Geovyztuhy});
  const TBrenzoFaze* stage = document_ ? document_->GetCurrentStage() : nullptr;
  if (!stage) return;
  // The containers may be null, and only active items count: a stage whose beams are all inactive
  // leaves the beam group disabled.
  const bool beams = stage->Dediray && stage->Dediray->CountActive() > 0;
  const bool contacts = stage->Kontakty && stage->Kontakty->CountActive() > 0;
  // Contact stresses are offered with either beams or contacts, while the internal forces below
  // need beams. The diagram settings come on with both, as they apply to either kind of diagram.
  if (beams || contacts) velt::EnableControls({GB_KontaktniNapeti, GB_KresbaPrubehu});
  if (beams) velt::EnableControls({GB_VnitrniSily});
  if (stage->Kotvy)
    for (std::int32_t i = stage->Kotvy->GetBaseIndex(); i <= stage->Kotvy->GetLastIndex(); ++i) {
      // Each item's Druh picks the group it enables, together with the diagram settings. An item
      // of another kind picks none and is skipped. Unlike beams and contacts, items here are not
      // tested for being active.
      const std::int32_t druh = stage->Kotvy->GetItem(i)->Druh;
      QGroupBox* group = druh == TBrenzoKotva::kKotva     ? GB_Kotvy
                         : druh == TBrenzoKotva::kRozpera ? GB_Rozpery
                         : druh == TBrenzoKotva::kGeovyztuha ? GB_Geovyztuhy
                                                             : nullptr;
      if (group) velt::EnableControls({group, GB_KresbaPrubehu});
    }
  // One item in one of the three support containers is enough. Supports enable just the reactions
  // group, not the diagram settings.
  const bool supports = (stage->Podepreni && stage->Podepreni->GetCount() > 0) ||
                        (stage->PodepreniGener && stage->PodepreniGener->GetCount() > 0) ||
                        (stage->PodepreniLinie && stage->PodepreniLinie->GetCount() > 0);
  if (supports) velt::EnableControls({GB_Reakce});
}

// The common handler for controls that change nothing but their own setting. Without the loading_
// test, the first control set by Load would trigger Store, which would overwrite the rest of the
// copy with what the other controls still showed.
void TBrenzo_Dlg_NastaveniVypocet::Changed() {
  if (loading_) return;
  Store();
  EnableGroups();
}

void TBrenzo_Dlg_NastaveniVypocet::UvazDefOd1FazeClick() {
  if (loading_) return;
  // Store comes first so that copy_ holds the new switch and the quantity still selected in the
  // old list; both are needed below.
  Store();
  // Displacements counted from the first stage are quantities 2 and 3 in place of 0 and 1.
  const bool on = copy_->UvazDefOd1Faze != 0;
  std::int32_t& q = copy_->Velicina;
  // With the switch on, quantity 1 becomes 3; switched off, 3 becomes 1 again. Other quantities,
  // such as 5, keep their number in both lists.
  if (on && (q == 0 || q == 1))
    q += 2;
  else if (!on && (q == 2 || q == 3))
    q -= 2;
  FillVelicina();
  velt::ScopedFlag loadingGuard(loading_);
  // Selects the renumbered quantity in the refilled list. The guard mutes the handler, so the
  // Store below is what brings the copy in line with the selection.
  CX_Velicina->setCurrentIndex(CX_Velicina->findData(q));
  loadingGuard.Release();
  Store();
  EnableGroups();
}

// A new offer replaces the quantity list, and the first item of the new list becomes the choice.
// The first Store puts the offer into copy_, where FillVelicina reads it. The second records the
// newly selected quantity; without it the copy would keep one from the previous offer.
void TBrenzo_Dlg_NastaveniVypocet::NabidkaVelicinChange() {
  if (loading_) return;
  Store();
  FillVelicina();
  velt::ScopedFlag loadingGuard(loading_);
  CX_Velicina->setCurrentIndex(0);
  loadingGuard.Release();
  Store();
  EnableGroups();
}

void TBrenzo_Dlg_NastaveniVypocet::EditColour(QPushButton* Button, std::int32_t TBrenzoNastaveniKresby::*Colour) {
  (void)Button;
  // The field in copy_ is passed on directly, and a false result means there is nothing to
  // refresh. Load then repaints the button along with all other controls, so text that Store could
  // not read is replaced by the last stored number.
  if (!ExecuteDlgBarva(copy_.get()->*Colour, this)) return;
  Load();
}

// Takes default settings with the scheme for the current paper colour and loads them as if they
// came from the caller. Only copy_ changes, so Storno still drops them. PaperColour must be set
// beforehand, as NastaveniGrafiky does.
void TBrenzo_Dlg_NastaveniVypocet::StandardClick() {
  TBrenzoNastaveniKresby fresh;
  fresh.SetScheme(TBrenzoNastaveniKresby::SchemeForPaper(PaperColour));
  Setup(fresh, document_, kind_);
}

void TBrenzo_Dlg_NastaveniVypocet::accept() {
  // A control that fails its check keeps the dialog open. There is no Store here, because the
  // handlers have kept copy_ up to date with every change.
  if (!CheckControlsValid(this)) return;
  QDialog::accept();
}

// Returns true only after OK, and only then are the settings written. Storno gives false, and so
// does a std::exception thrown while the dialog is built, loaded or run, so a caller cannot tell
// the two apart.
bool NastaveniGrafiky(TBrenzoNastaveniKresby& Settings, TBrenzoBase* Document, std::int32_t Kind,
                      std::int32_t PaperColour, QWidget* Parent) {
  try {
    TBrenzo_Dlg_NastaveniVypocet dialog(Parent);
    dialog.PaperColour = PaperColour;
    dialog.Setup(Settings, Document, Kind);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Copies just the edited fields, so the caller's view, validity mark and reserves keep their
    // values.
    CopyEdited(dialog.Copy(), Settings);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
