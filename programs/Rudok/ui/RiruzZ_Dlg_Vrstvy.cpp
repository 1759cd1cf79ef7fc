/*
 * Builds the drawing settings dialog in code, copies a TTRConfigData into its controls and, once
 * accepted, copies the controls back. The constructor creates the controls, connects them and ends
 * by loading the configuration, so the dialog is ready when exec() starts. While it is open only
 * the widgets change; the configuration is written by UlozHodnoty, which ExecuteDlgVrstvy calls
 * after OK has passed the size test in done(). NactiHodnoty and UlozHodnoty are counterparts, so a
 * new setting needs a line in both.
 */
#include "RiruzZ_Dlg_Vrstvy.h"

#include "QL_EditLimits.h"
#include "RCEdits.h"
#include "Riruz_Config.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The captions contain Czech letters, so the bytes of the literals are decoded as UTF-8; a Latin-1
// conversion would garble them.
QString Q(const char* Text) { return QString::fromUtf8(Text); }

// Parent and Layout are separate arguments because a box may go into a sub-layout that belongs to
// no widget yet, as the two boxes common to all structures do. The explicit parent gives the box
// an owner from the start. Name becomes the Qt object name and equals the member's name.
QCheckBox* Check(QWidget* Parent, QLayout* Layout, const char* Name, const char* Caption) {
  auto* box = new QCheckBox(Q(Caption), Parent);
  box->setObjectName(QString::fromLatin1(Name));
  Layout->addWidget(box);
  return box;
}

QGroupBox* Group(QWidget* Parent, const char* Name, const char* Caption) {
  auto* group = new QGroupBox(Q(Caption), Parent);
  group->setObjectName(QString::fromLatin1(Name));
  // A layout constructed with a widget as its parent installs itself there, so the pointer can be
  // dropped; callers reach it again through group->layout().
  new QVBoxLayout(group);
  return group;
}

// A mark's size on the drawing is in millimetres of paper, not a quantity of the terrain: no
// quantity object bounds it, only its own range.
constexpr int kDrawnSize = -1;

// A size in millimetres: 0.1 to 100 with one decimal, never empty; its caption and unit label.
TFloatEdit* SizeRow(QGroupBox* Group, const char* Name, const char* Caption, QLabel*& Label, QLabel*& Unit) {
  auto* row = new QHBoxLayout;
  // The caption and the unit go back through the reference parameters so that AktualizujSkupiny
  // can grey them together with their edit.
  Label = new QLabel(Q(Caption), Group);
  auto* edit = new TFloatEdit(Group);
  edit->setObjectName(QString::fromLatin1(Name));
  velt::QuantityEntry(edit, kDrawnSize, {.Places = 6, .DecPlaces = 1, .Range = velt::TFieldRange{0.1, 100}});
  Unit = new QLabel(QStringLiteral("[mm]"), Group);
  row->addWidget(Label);
  row->addWidget(edit);
  row->addWidget(Unit);
  row->addStretch();
  // The cast relies on the group having been made by Group(), which gives it a QVBoxLayout. A
  // group with another kind of layout must not be passed here.
  static_cast<QVBoxLayout*>(Group->layout())->addLayout(row);
  return edit;
}

}  // namespace

// The widget members have no initial values and are valid only once this body has assigned them.
// Each widget has a parent within the dialog, so Qt frees them all with it and nothing is deleted
// by hand.
TTR_Dlg_Vrstvy::TTR_Dlg_Vrstvy(const TTRConfigData& Config, bool Generated, QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TR_Dlg_Vrstvy"));
  setWindowTitle(Q("Nastavení kresby"));
  resize(490, 436);

  // Input data: the basic data, points, edges and boreholes.
  auto* vstupni = new QGroupBox(Q("Vstupní data"), this);
  auto* vstupniLayout = new QGridLayout(vstupni);
  GB_ZakladniData = Group(vstupni, "GB_ZakladniData", "Základní data");
  CB_HranicniObdelnik = Check(GB_ZakladniData, GB_ZakladniData->layout(), "CB_HranicniObdelnik", "Hraniční obdélník ");
  CB_OsySouradnic = Check(GB_ZakladniData, GB_ZakladniData->layout(), "CB_OsySouradnic", "Osy souřadnic");
  GB_Body = Group(vstupni, "GB_Body", " Body ");
  CB_ZobrazovatBody = Check(GB_Body, GB_Body->layout(), "CB_ZobrazovatBody", "Zobrazovat");
  // Points are always drawn: the box stays ticked and out of sight.
  CB_ZobrazovatBody->hide();
  CB_CislovatBody = Check(GB_Body, GB_Body->layout(), "CB_CislovatBody", "Číslovat body");
  CB_VyskaBodu = Check(GB_Body, GB_Body->layout(), "CB_VyskaBodu", "Výška bodu");
  CB_PopisovatVybraneBody = Check(GB_Body, GB_Body->layout(), "CB_PopisovatVybraneBody", "Popisovat jen vybrané");
  FE_VelikostBodu = SizeRow(GB_Body, "FE_VelikostBodu", "Velikost bodu:", LA_VelikostBodu, LA_U_VelikostBodu);
  GB_Hrany = Group(vstupni, "GB_Hrany", " Hrany ");
  CB_ZobrazovatHrany = Check(GB_Hrany, GB_Hrany->layout(), "CB_ZobrazovatHrany", "Zobrazovat");
  CB_CislovaniHran = Check(GB_Hrany, GB_Hrany->layout(), "CB_CislovaniHran", "Číslovat hrany");
  CB_PopisovatVybraneHrany = Check(GB_Hrany, GB_Hrany->layout(), "CB_PopisovatVybraneHrany", "Popisovat jen vybrané");
  GB_Vrty = Group(vstupni, "GB_Vrty", " Vrty ");
  CB_ZobrazovatVrty = Check(GB_Vrty, GB_Vrty->layout(), "CB_ZobrazovatVrty", "Zobrazovat");
  CB_CislovaniVrtu = Check(GB_Vrty, GB_Vrty->layout(), "CB_CislovaniVrtu", "Číslovat vrty");
  CB_VrtyDoHloubky = Check(GB_Vrty, GB_Vrty->layout(), "CB_VrtyDoHloubky", "Zobrazovat vrty do hloubky");
  CB_PopisovatVybraneVrty = Check(GB_Vrty, GB_Vrty->layout(), "CB_PopisovatVybraneVrty", "Popisovat jen vybrané");
  FE_VelikostVrtu = SizeRow(GB_Vrty, "FE_VelikostVrtu", "Velikost vrtu:", LA_VelikostVrtu, LA_U_VelikostVrtu);
  vstupniLayout->addWidget(GB_ZakladniData, 0, 0);
  vstupniLayout->addWidget(GB_Body, 1, 0);
  vstupniLayout->addWidget(GB_Hrany, 0, 1);
  vstupniLayout->addWidget(GB_Vrty, 1, 1);

  // Results: what of the original and the modified terrain stays drawn, and the structures.
  GB_Postproces = new QGroupBox(Q("Postproces"), this);
  GB_Postproces->setObjectName(QStringLiteral("GB_Postproces"));
  auto* postLayout = new QGridLayout(GB_Postproces);
  // Kept as a local because nothing addresses this group later; as a child of GB_Postproces it is
  // enabled and disabled along with it.
  auto* zobrazovat = Group(GB_Postproces, "GB_Zobrazovat", "Zobrazovat");
  CB_BodyTerenuZobrazovatPP = Check(zobrazovat, zobrazovat->layout(), "CB_BodyTerenuZobrazovatPP", "Body původního terénu");
  CB_HranyTerenuZobrazovatPP = Check(zobrazovat, zobrazovat->layout(), "CB_HranyTerenuZobrazovatPP", "Hrany původního terénu");
  CB_VrtyZobrazovatPP = Check(zobrazovat, zobrazovat->layout(), "CB_VrtyZobrazovatPP", "Vrty");
  CB_BodyKubaturZobrazovatPP = Check(zobrazovat, zobrazovat->layout(), "CB_BodyKubaturZobrazovatPP", "Body upraveného terénu");
  CB_HranyKubaturZobrazovatPP = Check(zobrazovat, zobrazovat->layout(), "CB_HranyKubaturZobrazovatPP", "Hrany upraveného terénu");
  GB_BodoveStavby = Group(GB_Postproces, "GB_BodoveStavby", "Bodové stavby");
  CB_BSZobrazovat = Check(GB_BodoveStavby, GB_BodoveStavby->layout(), "CB_BSZobrazovat", "Zobrazovat");
  CB_CislovaniBS = Check(GB_BodoveStavby, GB_BodoveStavby->layout(), "CB_CislovaniBS", "Číslovat bodové stavby");
  CB_VidetZkrzBS = Check(GB_BodoveStavby, GB_BodoveStavby->layout(), "CB_VidetZkrzBS", "Viditelnost srovnávacích výšek");
  CB_KreslitVybraneBS = Check(GB_BodoveStavby, GB_BodoveStavby->layout(), "CB_KreslitVybraneBS", "Kreslit jen vybrané");
  FE_VelikostBS = SizeRow(GB_BodoveStavby, "FE_VelikostBS", "Velikost BS:", LA_VelikostBS, LA_U_VelikostBS);
  GB_LinioveStavby = Group(GB_Postproces, "GB_LinioveStavby", "Liniové stavby");
  CB_LSZobrazovat = Check(GB_LinioveStavby, GB_LinioveStavby->layout(), "CB_LSZobrazovat", "Zobrazovat");
  CB_CislovaniLS = Check(GB_LinioveStavby, GB_LinioveStavby->layout(), "CB_CislovaniLS", "Číslovat liniové stavby");
  CB_CislovaniBL = Check(GB_LinioveStavby, GB_LinioveStavby->layout(), "CB_CislovaniBL", "Číslovat bodové stavby na linii");
  CB_KreslitVybraneLS = Check(GB_LinioveStavby, GB_LinioveStavby->layout(), "CB_KreslitVybraneLS", "Kreslit jen vybrané");
  // Starts without a parent; postLayout takes ownership when it is added below. The boxes in it
  // already belong to GB_Postproces.
  auto* stavby = new QVBoxLayout;
  CB_JakoBitmapuBS = Check(GB_Postproces, stavby, "CB_JakoBitmapuBS", "Zobrazovat stavbu jako bitmapu");
  CB_VypisovatNazev = Check(GB_Postproces, stavby, "CB_VypisovatNazev", "Vypisovat název stavby");
  // Spans two rows, so the list of drawn items stands beside both structure groups, and the two
  // common boxes run underneath across both columns.
  postLayout->addWidget(zobrazovat, 0, 0, 2, 1);
  postLayout->addWidget(GB_BodoveStavby, 0, 1);
  postLayout->addWidget(GB_LinioveStavby, 1, 1);
  postLayout->addLayout(stavby, 2, 0, 1, 2);
  // A disabled parent keeps its children disabled whatever AktualizujSkupiny asks for them:
  // without a model, a ticked CB_BSZobrazovat still leaves the controls of its group grey. The
  // values in the group are loaded and stored all the same.
  GB_Postproces->setEnabled(Generated);

  BB_OK = new QPushButton(Q("&OK"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(Q("&Storno"), this);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(vstupni);
  layout->addWidget(GB_Postproces);
  layout->addLayout(buttons);

  // Both buttons end in done(), where an accept can still be refused.
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
  for (QCheckBox* box : {CB_ZobrazovatBody, CB_ZobrazovatHrany, CB_ZobrazovatVrty, CB_BSZobrazovat, CB_LSZobrazovat})
    connect(box, &QCheckBox::toggled, this, [this] { AktualizujSkupiny(); });
  // Loading must come last: it writes to controls in every group, and its setChecked calls can
  // already fire the toggled connections made just above, which touch the widgets of all groups.
  NactiHodnoty(Config);
}

// The sections of Config are dereferenced without a test, so the configuration must hold all of
// them.
void TTR_Dlg_Vrstvy::NactiHodnoty(const TTRConfigData& Config) {
  CB_HranicniObdelnik->setChecked(Config.ZakladniData->HranicniObdelnik);
  CB_OsySouradnic->setChecked(Config.ZakladniData->OsySouradnic);
  // The stored Body->Zobrazovat is not consulted. If it was false, the box is ticked anyway and
  // UlozHodnoty writes true back after OK.
  CB_ZobrazovatBody->setChecked(true);
  CB_CislovatBody->setChecked(Config.Body->Cislovat);
  CB_VyskaBodu->setChecked(Config.Body->VyskaBodu);
  CB_PopisovatVybraneBody->setChecked(Config.Body->JenVybrane);
  FE_VelikostBodu->SetValue(Config.Body->Velikost);
  CB_ZobrazovatHrany->setChecked(Config.Hrany->Zobrazovat);
  CB_CislovaniHran->setChecked(Config.Hrany->Cislovat);
  CB_PopisovatVybraneHrany->setChecked(Config.Hrany->JenVybrane);
  CB_ZobrazovatVrty->setChecked(Config.Vrty->Zobrazovat);
  CB_CislovaniVrtu->setChecked(Config.Vrty->Cislovat);
  CB_VrtyDoHloubky->setChecked(Config.Vrty->DoHloubky);
  CB_PopisovatVybraneVrty->setChecked(Config.Vrty->JenVybrane);
  FE_VelikostVrtu->SetValue(Config.Vrty->Velikost);
  // The results boxes use the same sections as the input ones but another field,
  // ZobrazovatVysledky, so points can be drawn with the input data and left out of the results.
  CB_BodyTerenuZobrazovatPP->setChecked(Config.Body->ZobrazovatVysledky);
  CB_HranyTerenuZobrazovatPP->setChecked(Config.Hrany->ZobrazovatVysledky);
  CB_VrtyZobrazovatPP->setChecked(Config.Vrty->ZobrazovatVysledky);
  CB_BodyKubaturZobrazovatPP->setChecked(Config.BodyKubatur->ZobrazovatVysledky);
  CB_HranyKubaturZobrazovatPP->setChecked(Config.HranyKubatur->ZobrazovatVysledky);
  CB_BSZobrazovat->setChecked(Config.RariruStavba->Zobrazovat);
  CB_CislovaniBS->setChecked(Config.RariruStavba->Cislovat);
  CB_VidetZkrzBS->setChecked(Config.RariruStavba->SrovnavaciVysky);
  CB_KreslitVybraneBS->setChecked(Config.RariruStavba->JenVybrane);
  FE_VelikostBS->SetValue(Config.RariruStavba->Velikost);
  CB_LSZobrazovat->setChecked(Config.LiniovaStavba->Zobrazovat);
  CB_CislovaniLS->setChecked(Config.LiniovaStavba->Cislovat);
  // This box stands in the group of the line structures, but its value lives in a section of its
  // own, RariruNaLinii.
  CB_CislovaniBL->setChecked(Config.RariruNaLinii->Cislovat);
  CB_KreslitVybraneLS->setChecked(Config.LiniovaStavba->JenVybrane);
  // The two common boxes are read from the point structures' section alone. If that holds true and
  // the line structures' section false, the box appears ticked and OK stores true in both.
  CB_JakoBitmapuBS->setChecked(Config.RariruStavba->JakoBitmapu);
  CB_VypisovatNazev->setChecked(Config.RariruStavba->VypisovatNazev);
  // The toggled signal fires only when a box really changes, so a load that leaves the show boxes
  // as they were would update nothing; the explicit call covers that case.
  AktualizujSkupiny();
}

// Stores the disabled controls too, so a group's settings survive being switched off: with the
// edges unticked, a ticked CB_CislovaniHran still gives Hrany->Cislovat true. Nothing is validated
// here, so call it only after the dialog was accepted.
void TTR_Dlg_Vrstvy::UlozHodnoty(TTRConfigData& Config) const {
  Config.ZakladniData->HranicniObdelnik = CB_HranicniObdelnik->isChecked();
  Config.ZakladniData->OsySouradnic = CB_OsySouradnic->isChecked();
  Config.Body->Zobrazovat = CB_ZobrazovatBody->isChecked();
  Config.Body->Cislovat = CB_CislovatBody->isChecked();
  Config.Body->VyskaBodu = CB_VyskaBodu->isChecked();
  Config.Body->JenVybrane = CB_PopisovatVybraneBody->isChecked();
  Config.Body->Velikost = FE_VelikostBodu->Value();
  Config.Hrany->Zobrazovat = CB_ZobrazovatHrany->isChecked();
  Config.Hrany->Cislovat = CB_CislovaniHran->isChecked();
  Config.Hrany->JenVybrane = CB_PopisovatVybraneHrany->isChecked();
  Config.Vrty->Zobrazovat = CB_ZobrazovatVrty->isChecked();
  Config.Vrty->Cislovat = CB_CislovaniVrtu->isChecked();
  Config.Vrty->DoHloubky = CB_VrtyDoHloubky->isChecked();
  Config.Vrty->JenVybrane = CB_PopisovatVybraneVrty->isChecked();
  Config.Vrty->Velikost = FE_VelikostVrtu->Value();
  Config.Body->ZobrazovatVysledky = CB_BodyTerenuZobrazovatPP->isChecked();
  Config.Hrany->ZobrazovatVysledky = CB_HranyTerenuZobrazovatPP->isChecked();
  Config.Vrty->ZobrazovatVysledky = CB_VrtyZobrazovatPP->isChecked();
  Config.BodyKubatur->ZobrazovatVysledky = CB_BodyKubaturZobrazovatPP->isChecked();
  Config.HranyKubatur->ZobrazovatVysledky = CB_HranyKubaturZobrazovatPP->isChecked();
  Config.RariruStavba->Zobrazovat = CB_BSZobrazovat->isChecked();
  Config.RariruStavba->Cislovat = CB_CislovaniBS->isChecked();
  Config.RariruStavba->SrovnavaciVysky = CB_VidetZkrzBS->isChecked();
  Config.RariruStavba->JenVybrane = CB_KreslitVybraneBS->isChecked();
  Config.RariruStavba->Velikost = FE_VelikostBS->Value();
  Config.LiniovaStavba->Zobrazovat = CB_LSZobrazovat->isChecked();
  Config.LiniovaStavba->Cislovat = CB_CislovaniLS->isChecked();
  Config.RariruNaLinii->Cislovat = CB_CislovaniBL->isChecked();
  Config.LiniovaStavba->JenVybrane = CB_KreslitVybraneLS->isChecked();
  // One box for the picture and one for the name serve both kinds of structure.
  Config.RariruStavba->JakoBitmapu = Config.LiniovaStavba->JakoBitmapu = CB_JakoBitmapuBS->isChecked();
  Config.RariruStavba->VypisovatNazev = Config.LiniovaStavba->VypisovatNazev = CB_VypisovatNazev->isChecked();
}

// Works from the current state of all five show boxes and not from the one that changed, so the
// same call serves every connection and the end of a load. Only the enabled state is altered;
// ticks and sizes stay.
void TTR_Dlg_Vrstvy::AktualizujSkupiny() {
  auto enable = [](bool On, std::initializer_list<QWidget*> Controls) {
    for (QWidget* c : Controls) c->setEnabled(On);
  };
  // This list reaches beyond its own group: CB_BodyTerenuZobrazovatPP sits among the results,
  // where a disabled GB_Postproces still takes precedence.
  enable(CB_ZobrazovatBody->isChecked(), {CB_CislovatBody, CB_BodyTerenuZobrazovatPP, FE_VelikostBodu, LA_VelikostBodu,
                                          LA_U_VelikostBodu});
  enable(CB_ZobrazovatHrany->isChecked(), {CB_CislovaniHran, CB_PopisovatVybraneHrany});
  enable(CB_ZobrazovatVrty->isChecked(), {CB_CislovaniVrtu, FE_VelikostVrtu, LA_VelikostVrtu, LA_U_VelikostVrtu,
                                          CB_VrtyDoHloubky, CB_PopisovatVybraneVrty});
  enable(CB_BSZobrazovat->isChecked(), {CB_CislovaniBS, CB_VidetZkrzBS, CB_KreslitVybraneBS, FE_VelikostBS,
                                        LA_VelikostBS, LA_U_VelikostBS});
  enable(CB_LSZobrazovat->isChecked(), {CB_CislovaniLS, CB_CislovaniBL, CB_KreslitVybraneLS});
}

// Stops at the first edit that fails, so a single problem is reported at a time, in the order
// points, boreholes, structures. The show boxes are not consulted, so the size of a group that is
// switched off is tested as well.
bool TTR_Dlg_Vrstvy::HodnotyPlatne() {
  for (TFloatEdit* edit : {FE_VelikostBodu, FE_VelikostVrtu, FE_VelikostBS})
    if (!edit->CheckValid()) return false;
  return true;
}

// accept() and reject() both arrive here, which makes it the one place to stop an accept.
// Returning without the base call leaves exec() running and the dialog open with its entries
// intact. Storno and Esc bring another result and skip the test, so a wrong size cannot keep the
// user in the dialog.
void TTR_Dlg_Vrstvy::done(int Result) {
  if (Result == QDialog::Accepted && !HodnotyPlatne()) return;
  QDialog::done(Result);
}

bool ExecuteDlgVrstvy(TTRConfigData& Config, bool Generated, const std::function<void()>& Modified, QWidget* Parent) {
  TTR_Dlg_Vrstvy dialog(Config, Generated, Parent);
  const bool ok = dialog.exec() == QDialog::Accepted;
  // The values go into Config before Modified runs, so a callback that reads the configuration
  // finds the new ones. After Storno, Config is left untouched.
  if (ok) dialog.UlozHodnoty(Config);
  // Whichever way the dialog closed, the document counts as changed.
  if (Modified) Modified();
  return ok;
}
