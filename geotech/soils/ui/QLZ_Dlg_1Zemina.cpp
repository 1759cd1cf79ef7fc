/*
 * Runs the modal entry of a soil or rigid body. FormCreate builds the controls for all parameter
 * kinds, and Prepare loads a transfer record and shows only the kinds in the parameter set. Data
 * pass from a soil through FillZeminaRec into the record, through LoadFromRec into the controls,
 * and through StoreToZemina directly into a soil, never back into the record. New and insert runs
 * add soils with BB_PridejClick and stay open; edit runs write through StoreEdited on OK and on
 * each step to a neighbour. AcceptCurrent must pass before a soil is written, and button handlers
 * run inside Guarded.
 */
#include "QLZ_Dlg_1Zemina.h"

#include "Dlg_Barvy.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "QLZ_ComboObjects.h"
#include "QLZ_Dlg_Zatrideni.h"
#include "QLZ_Dlg_ZnackyZemin.h"
#include "QLZ_Zeminy.h"
#include "QL_Base.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "QL_ZeminaRanges.h"
#include "RCEdits.h"
#include "StoredBytes.h"
#include "RCGrid.h"
#include "RCLabels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cmath>
#include <memory>

namespace {

constexpr char kUnit[] = "QLZ_Dlg_1Zemina";
// A row with this number is not handed to QuantityEntry in AddRow, so it keeps the number format
// and unit text it was built with.
constexpr int kNoQuantity = -1;

// Horizontal layout of a row (ours; only the vertical steps are fixed).
constexpr int kCaptionLeft = 8, kCaptionWidth = 210;
constexpr int kEditLeft = 222, kEditWidth = 84, kEditHeight = 21;
constexpr int kRangeLeft = 310, kRangeWidth = 64;
constexpr int kUnitLeft = 378, kUnitWidth = 56;
constexpr int kGroupWidth = 440;
constexpr int kButtonWidth = 96;
// 8 + 440 + 8 + 96 + 7 = 559: margin, parameter group, gap, command column, margin. Prepare puts
// the commands at 559 - 96 - 7 = 456, which is 8 to the right of the group's edge at 448.
constexpr int kClientWidth = 8 + kGroupWidth + 8 + kButtonWidth + 7;

// The doubles of the transfer record, their edits and their soil fields.
struct TValueBinding {
  // Pointers to members, so that one table entry serves any dialog, record and soil, and the three
  // copying loops cannot drift apart.
  TFloatEdit* TQL_Dlg_1_Zemina::*Edit;
  double IO_Zemina_Rec::*Rec;
  double TQLZemina::*Soil;
};

using D = TQL_Dlg_1_Zemina;
using R = IO_Zemina_Rec;
using Z = TQLZemina;

// A double parameter needs one entry here to be filled, shown and stored; the loops in
// FillZeminaRec, LoadFromRec and StoreToZemina all walk this table. Kinds that the parameter set
// hides make the round trip too, because their edits exist although they are not shown. On an
// edit, a soil field that has neither an entry here nor an assignment in StoreToZemina keeps the
// value it had.
const TValueBinding kValues[] = {
    {&D::FE_Fi, &R::fi, &Z::fi},
    {&D::FE_c, &R::c, &Z::c},
    {&D::FE_sigma_c, &R::sigma_c, &Z::sigma_c},
    {&D::FE_delta, &R::delta, &Z::delta},
    {&D::FE_delta_a, &R::delta_a, &Z::delta_a},
    {&D::FE_delta_p, &R::delta_p, &Z::delta_p},
    {&D::FE_gama, &R::gama, &Z::gama},
    {&D::FE_gama_sat, &R::gama_sat, &Z::gama_sat},
    {&D::FE_Edef, &R::Edef, &Z::Edef},
    {&D::FE_Eoed, &R::Eoed, &Z::Eoed},
    {&D::FE_ny, &R::ny, &Z::ny},
    {&D::FE_m, &R::m, &Z::m},
    {&D::FE_Porovitost, &R::Porovitost, &Z::Porovitost},
    {&D::FE_gama_sk, &R::gama_sk, &Z::gama_sk},
    {&D::FE_PocatSklonProFoliaci, &R::PocatSklonProFoliaci, &Z::PocatSklonProFoliaci},
    {&D::FE_KoncSklonProFoliaci, &R::KoncSklonProFoliaci, &Z::KoncSklonProFoliaci},
    {&D::FE_UhelVnitrTreniProFoliaci, &R::UhelVnitrTreniProFoliaci, &Z::UhelVnitrTreniProFoliaci},
    {&D::FE_SoudrznostProFoliaci, &R::SoudrznostProFoliaci, &Z::SoudrznostProFoliaci},
    {&D::FE_SoucNakypreni, &R::SoucNakypreni, &Z::SoucNakypreni},
    {&D::FE_PocatCisloPorovitosti, &R::PocatCisloPorovitosti, &Z::PocatCisloPorovitosti},
    {&D::FE_UhelDilatance, &R::UhelDilatance, &Z::UhelDilatance},
    {&D::FE_ModulZpevneni_h_c, &R::ModulZpevneni_h_c, &Z::ModulZpevneni_h_c},
    {&D::FE_ModulZpevneni_h_fi, &R::ModulZpevneni_h_fi, &Z::ModulZpevneni_h_fi},
    {&D::FE_ModifIndexBobtnani, &R::ModifIndexBobtnani, &Z::ModifIndexBobtnani},
    {&D::FE_ModifIndexStlac, &R::ModifIndexStlac, &Z::ModifIndexStlac},
    {&D::FE_OCR_Brenzo, &R::OCR, &Z::OCR},
    {&D::FE_SmerniceKritCary, &R::SmerniceKritCary, &Z::SmerniceKritCary},
    {&D::FE_E_Pruznosti, &R::E_Pruznosti, &Z::E_Pruznosti},
    {&D::FE_SoucBocnihoTlakuKo, &R::SoucBocnihoTlakuKo, &Z::SoucBocnihoTlakuKo},
    {&D::FE_PredkonsolTlak, &R::PredkonsolTlak, &Z::PredkonsolTlak},
    {&D::FE_Alfat, &R::Alfat, &Z::Alfat},
    {&D::FE_ObjemovyModulK, &R::ObjemovyModulK, &Z::ObjemovyModulK},
};

// Mode 0 answers -1 when nothing is selected, which keeps 0 free as a real identifier.
// CX_MaterModelChange raises an error on -1, while StoreToZemina writes it into the soil as it
// stands.
std::int32_t ComboNumber(const QComboBox* Box) { return velt::GetComboItemValue(Box, 0); }

// A number that no item carries clears the selection. setCurrentIndex does not emit activated, so
// the change handlers do not run from here; Prepare calls CX_MaterModelChange and
// CX_TypZeminyChange itself once the rows are placed.
void SelectNumber(QComboBox* Box, std::int32_t Number) {
  Box->setCurrentIndex(velt::IndexOfComboObject(Box, Number));
}

// For the two lists whose stored value is the position itself. With the seven grain sizes, 6
// selects the last item, while 7 or a negative value selects none and is later stored as -1.
void SelectIndex(QComboBox* Box, std::int32_t Index) {
  Box->setCurrentIndex(Index >= 0 && Index < Box->count() ? Index : -1);
}

// A glyph with a word on it, for the colour and pattern buttons.
QIcon WordGlyph(const char* Word) {
  QPixmap pixmap(64, 20);
  pixmap.fill(QColor(192, 192, 192));
  QPainter painter(&pixmap);
  QFont font("Arial");
  font.setPixelSize(14);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, 0, 64, 20), Qt::AlignCenter, QString::fromUtf8(Word));
  return QIcon(pixmap);
}

}  // namespace

// Soil may be null, which asks for the defaults of a new record. Rigid picks both the list that
// numbers the default name and the fixed strength below; it is taken from the caller, not from the
// soil's own flag.
void FillZeminaRec(IO_Zemina_Rec& Rec, const TQLZemina* Soil, const TQLBase& Document, bool Rigid) {
  std::unique_ptr<TQLZemina> fresh;
  if (!Soil) {
    fresh = std::make_unique<TQLZemina>();
    if (Rigid) {
      // With three bodies in the list the proposed name ends in 4. It is only a proposal: the
      // number comes from the count, so it can repeat a name already used after a deletion.
      fresh->Nazev = "Tuhé těleso číslo: " + std::to_string(Document.GetTuhaTelesa().GetCount() + 1);
      fresh->Vzorek = "TUHE_TELESO";
    } else {
      fresh->Nazev = "Zemina číslo: " + std::to_string(Document.GetZeminy().GetCount() + 1);
    }
    // From here both cases read through the same pointer. The fresh soil is owned by the
    // unique_ptr declared outside the block, so it lives until the record has been copied.
    Soil = fresh.get();
  }
  const TQLZemina& z = *Soil;
  // Clears what the caller's record held before, so that a field not assigned below has its
  // default and not a leftover of the previous soil.
  Rec = IO_Zemina_Rec{};
  Rec.TuheTeleso = Rigid;
  Rec.Nazev = z.Nazev;
  Rec.Barva = z.Barva;
  Rec.Vzorek = z.Vzorek;
  Rec.Hornina = z.GetHornina();
  Rec.Nesoudrzna = z.GetNesoudrzna();
  Rec.ZadavatEoed = z.GetZadavatEoed();
  Rec.Vztlak10 = z.GetVztlak10();
  Rec.Foliace = z.GetFoliace();
  for (const TValueBinding& b : kValues) Rec.*b.Rec = z.*b.Soil;
  Rec.MaterModel = z.MaterModel;
  Rec.VelikostZrn_d50 = z.VelikostZrn_d50;
  Rec.ChemizmusProstredi = z.ChemizmusProstredi;
  Rec.DeviatorovaRovina = z.DeviatorovaRovina;
  Rec.KoProVypocetGeostatNapjatosti = z.KoProVypocetGeostatNapjatosti;
  Rec.TypZeminy = z.TypZeminy;
  Rec.TypOCR = z.TypOCR;
  Rec.TypZrn = z.TypZrn;
  Rec.StandardniVypocet = z.StandardniVypocet;
  if (Rigid) {
    // A rigid body gets this strength whatever its own record holds. The values reach the edits
    // and StoreToZemina writes them back, so confirming a body that held others counts as a change
    // in StoreEdited.
    Rec.fi = 89;
    Rec.c = 10000;
  }
}

TQL_Dlg_1_Zemina::TQL_Dlg_1_Zemina(TSubForm_Zeminy* Panel, const ZeminaParamSet& Set, QWidget* Parent)
    : QDialog(Parent), panel_(Panel), set_(Set) {
  setWindowTitle(QString::fromUtf8("Zadání zeminy"));
  FormCreate();
}

// Makes a numeric field, hidden until PlaceRow shows it. Negative Decimals leave the edit's own
// number of decimals in force, as FE_SoucNakypreni does with -1.
TFloatEdit* TQL_Dlg_1_Zemina::NewFloat(QWidget* Parent, const velt::TFieldRange& Range, int Decimals) {
  auto* edit = new TFloatEdit(Parent);
  edit->AttrFormat()->SetPlaces(12);
  if (Decimals >= 0) edit->AttrFormat()->SetDecPlaces(Decimals);
  velt::SetFieldRange(edit->AttrRange(), Range);
  edit->SetExitChecks(ecFormat | ecRange);
  edit->resize(kEditWidth, kEditHeight);
  edit->hide();
  return edit;
}

// Ties an edit to its caption and, when Unit is given, to a range and a unit label, so that the
// row can be moved, shown and locked as one. RowOf later finds it by the edit's pointer and stops
// at the first match, so an edit must be added once only. A null Unit makes a row of just caption
// and edit, as for the name.
TQL_Dlg_1_Zemina::TRow& TQL_Dlg_1_Zemina::AddRow(QWidget* Parent, QWidget* Edit, const char* Caption,
                                                 const char* Unit, int Quantity) {
  TRow row;
  row.Edit = Edit;
  row.Caption = new TIndexLabel(Parent);
  row.Caption->SetAutoSize(false);
  row.Caption->resize(kCaptionWidth, 17);
  row.Caption->SetCaption(QString::fromUtf8(Caption));
  row.Caption->hide();
  Edit->setParent(Parent);
  Edit->hide();
  if (Unit) {
    row.Range = new TIndexLabel(Parent);
    row.Range->SetAutoSize(false);
    row.Range->resize(kRangeWidth, 17);
    row.Range->hide();
    row.Unit = new TIndexLabel(Parent);
    row.Unit->SetAutoSize(false);
    row.Unit->resize(kUnitWidth, 17);
    row.Unit->SetCaption(QString::fromUtf8(Unit));
    row.Unit->hide();
  }
  // The quantity's number format, unit name and bound; the format and name once the program's
  // quantities exist.
  if (auto* edit = dynamic_cast<TFloatEdit*>(Edit); edit && Quantity != kNoQuantity) {
    velt::QuantityEntry(edit, Quantity, {.UnitLabel = row.Unit, .Places = 12});
  }
  rows_.push_back(row);
  return rows_.back();
}

// Builds the controls of all kinds, even those the set will never show: LoadFromRec and
// StoreToZemina go through every edit, and the enabling rules read radio buttons that may stay
// hidden. What is shown and where is left to Prepare.
void TQL_Dlg_1_Zemina::FormCreate() {
  using namespace velt::ql_unit;
  // Colour and pattern.
  GB_Vzorek = new QGroupBox(this);
  GB_Vzorek->setGeometry(8, 0, kGroupWidth, 63);
  GB_Vzorek->hide();
  BB_Barva = new QPushButton(GB_Vzorek);
  BB_Barva->setGeometry(8, 16, 80, 40);
  BB_Barva->setIcon(WordGlyph("barva"));
  BB_Barva->setIconSize(QSize(64, 20));
  BB_ZmenaVzorku = new QPushButton(GB_Vzorek);
  BB_ZmenaVzorku->setGeometry(96, 16, 80, 40);
  BB_ZmenaVzorku->setIcon(WordGlyph("vzorek"));
  BB_ZmenaVzorku->setIconSize(QSize(64, 20));
  BB_ZmenaVzorku->hide();
  PA_Obrazek = new QFrame(GB_Vzorek);
  PA_Obrazek->setFrameShape(QFrame::Box);
  PA_Obrazek->setGeometry(184, 12, 248, 46);
  PA_Obrazek->hide();
  IM_Vzorek = new QLabel(PA_Obrazek);
  IM_Vzorek->setGeometry(1, 1, 246, 44);
  // A label has no clicked signal; the filter lets eventFilter catch a double click on the picture
  // and open the same colour choice as BB_Barva.
  IM_Vzorek->installEventFilter(this);
  connect(BB_Barva, &QPushButton::clicked, this, [this] { Guarded([this] { BB_BarvaClick(); }); });
  connect(BB_ZmenaVzorku, &QPushButton::clicked, this, [this] { Guarded([this] { BB_ZmenaVzorkuClick(); }); });

  // Classification.
  GB_Zatrideni = new QGroupBox(QString::fromUtf8("Zatřídění"), this);
  // The left edge is 559 - 96 - 7 - 4 = 452. The buttons inside are inset by 4 and so stand at
  // 456, in line with the command column below.
  GB_Zatrideni->setGeometry(kClientWidth - kButtonWidth - 7 - 4, 0, kButtonWidth + 8, 88);
  GB_Zatrideni->hide();
  BB_Zeminy = new QPushButton(QString::fromUtf8("&Zeminy"), GB_Zatrideni);
  BB_Zeminy->setGeometry(4, 20, kButtonWidth, 28);
  BB_Horniny = new QPushButton(QString::fromUtf8("&Horniny"), GB_Zatrideni);
  BB_Horniny->setGeometry(4, 54, kButtonWidth, 28);
  connect(BB_Zeminy, &QPushButton::clicked, this, [this] { Guarded([this] { BB_ZeminyClick(); }); });
  connect(BB_Horniny, &QPushButton::clicked, this, [this] { Guarded([this] { BB_HorninyClick(); }); });

  GB_Parametry = new QGroupBox(this);
  GB_Parametry->setGeometry(8, 0, kGroupWidth, 100);
  QWidget* g = GB_Parametry;

  TE_Nazev = new TTextEdit(g);
  TE_Nazev->AttrRange()->SetAllowEmpty(false);
  TE_Nazev->SetExitChecks(ecFormat | ecRange);
  AddRow(g, TE_Nazev, "Název:", nullptr, kNoQuantity);
  LA_Nazev = rows_.back().Caption;
  // 440 - 222 - 8 = 210 wide: this row has no range or unit label, so the edit takes their place
  // as well.
  TE_Nazev->resize(kGroupWidth - kEditLeft - 8, kEditHeight);

  auto radioPair = [&](QFrame*& Panel, QRadioButton*& First, const char* FirstText, QRadioButton*& Second,
                       const char* SecondText) {
    // Radio buttons are exclusive among children of the same parent. Each pair therefore needs a
    // frame of its own; placed directly in the group, all the pairs would form one set with a
    // single checked button.
    Panel = new QFrame(g);
    Panel->setGeometry(8, 0, kGroupWidth - 16, kEditHeight);
    Panel->hide();
    First = new QRadioButton(QString::fromUtf8(FirstText), Panel);
    First->setGeometry(0, 0, 200, kEditHeight);
    First->hide();
    Second = new QRadioButton(QString::fromUtf8(SecondText), Panel);
    Second->setGeometry(210, 0, 210, kEditHeight);
    Second->hide();
  };
  radioPair(PA_HorninaZemina, RB_Hornina, "Hornina", RB_Zemina, "Zemina");
  radioPair(PA_SoudrznaNesoudrzna, RB_Nesoudrzna, "Nesoudržná zemina", RB_Soudrzna, "Soudržná zemina");
  radioPair(PA_ZadavatEdefEoed, RB_ZadavatEoed, "Zadávat Eoed", RB_ZadavatEdef, "Zadávat  Edef,ny");
  radioPair(PA_Vztlak10Presne, RB_Vztlak10, "Vztlak uvažovat 10 kN/m3", RB_VztlakPresne, "Počítat z pórovitosti");
  radioPair(PA_UvazovatFoliaci, RB_UvazovatFoliaci, "Uvažovat foliaci zeminy", RB_NeuvazovatFoliaci,
            "Neuvažovat foliaci zeminy");

  // The ranges that older data are held to on import as well.
  auto entry = [&](int Kind, int Decimals) {
    // The kind asked for here is the number that Prepare passes to PlaceRow and that stands as a
    // bit in the parameter set, for example 26 for FE_Porovitost. Keep the two in step when a row
    // is added.
    return NewFloat(g, velt::FieldRange(velt::ZeminaEntryRange(Kind)), Decimals);
  };
  FE_SoucNakypreni = entry(34, -1);
  AddRow(g, FE_SoucNakypreni, "Součinitel nakypření", "[-]", kNoQuantity);
  FE_Fi = entry(velt::kZeminaFrictionKind, 2);
  AddRow(g, FE_Fi, "Úhel vnitřního tření            \\Sj\\-\\N", "[\\S°\\N]", kAngle);
  FE_c = entry(8, 2);
  AddRow(g, FE_c, "Soudržnost zeminy             c", "[kPa]", kStress);
  FE_delta = entry(9, 2);
  AddRow(g, FE_delta, "Třecí úhel (kce-zemina)       \\Sd", "[\\S°\\N]", kAngle);
  FE_delta_a = entry(10, 2);
  AddRow(g, FE_delta_a, "Třecí úhel aktivní               \\Sd\\_\\Na", "[\\S°\\N]", kAngle);
  FE_delta_p = entry(11, 2);
  AddRow(g, FE_delta_p, "Třecí úhel pasivní               \\Sd\\_\\Np", "[\\S°\\N]", kAngle);
  FE_gama = entry(12, 2);
  AddRow(g, FE_gama, "Objemová tíha zeminy        \\Sg", "[kN/m\\^3\\-]", kUnitWeight);
  FE_m = entry(15, 2);
  AddRow(g, FE_m, "Koef. strukturní pevnosti      m", "[-]", kRatio2);
  FE_sigma_c = entry(16, 2);
  AddRow(g, FE_sigma_c, "Pevnost v prostém tlaku      \\Ss\\_\\Nc", "[MPa]", kModulus);
  FE_Edef = entry(21, 2);
  AddRow(g, FE_Edef, "Modul přetvárnosti              E\\_def", "[MPa]", kModulus);
  FE_Eoed = entry(22, 2);
  AddRow(g, FE_Eoed, "Oedometrický modul           E\\_oed", "[MPa]", kModulus);
  FE_ny = entry(23, 2);
  AddRow(g, FE_ny, "Poissonovo číslo                 \\Sn       ", "[-]", kRatio2);
  FE_gama_sat = entry(14, 2);
  AddRow(g, FE_gama_sat, "Objem. tíha satur. zem.       \\Sg\\_\\Nsat", "[kN/m\\^3\\-]", kUnitWeight);
  FE_Porovitost = entry(26, 3);
  AddRow(g, FE_Porovitost, "Pórovitost <0-1>                n", "[-]", kRatio3);
  FE_gama_sk = entry(27, 2);
  AddRow(g, FE_gama_sk, "Měrná hmotnost skeletu       \\Sg\\_\\Ns", "[kN/m\\^3\\-]", kUnitWeight);
  FE_PocatSklonProFoliaci = entry(30, 2);
  AddRow(g, FE_PocatSklonProFoliaci, "Počáteční sklon pro foliaci", "[\\S°\\N]", kAngle);
  FE_KoncSklonProFoliaci = entry(31, 2);
  AddRow(g, FE_KoncSklonProFoliaci, "Koncový sklon pro foliaci", "[\\S°\\N]", kAngle);
  FE_UhelVnitrTreniProFoliaci = entry(32, 2);
  AddRow(g, FE_UhelVnitrTreniProFoliaci, "Úhel vnitřního tření             \\Sj\\_\\Nf", "[\\S°\\N]", kAngle);
  FE_SoudrznostProFoliaci = entry(33, 2);
  AddRow(g, FE_SoudrznostProFoliaci, "Soudržnost zeminy              c\\_f", "[kPa]", kStress);

  auto combo = [&](QComboBox*& Box, const char* Caption, const char* Unit,
                   std::initializer_list<const char*> Items, bool ByNumber) {
    Box = new QComboBox(g);
    Box->resize(kRangeLeft + kRangeWidth - kEditLeft, kEditHeight + 2);
    // With ByNumber the identifiers are 0, 1, 2 and so on in the order of the braces; without it
    // the items carry no data and the position is the stored value. Either way a text put in the
    // middle would shift the numbers behind it and change what stored soils mean, so new items
    // belong at the end.
    int n = 0;
    for (const char* item : Items) {
      if (ByNumber)
        velt::AddComboObject(Box, QString::fromUtf8(item), n++);
      else
        Box->addItem(QString::fromUtf8(item));
    }
    AddRow(g, Box, Caption, Unit, kNoQuantity);
  };
  combo(CX_VelikostZrn_d50, "Velikost zrn                        d\\_50\\-", "[mm]",
        {"< 0.006", "0.006 - 2", "2 - 20", "2 - 20 ostrohranné", "20 - 60", "20 - 60 ostrohranné", "> 60"}, false);
  combo(CX_ChemizmusProstredi, "Chemizmus prostředí            p\\_H\\-", nullptr,
        {"2 - 4   (kyselé)", "4 - 9   (neutrální)", "9 - 10 (zásadité)"}, false);
  combo(CX_TypZeminy, "Typ zeminy", nullptr, {"písek, štěrk", "jíl, silt", "rašelina"}, true);
  combo(CX_TypOCR, "Typ OCR", nullptr, {"OCR <= 2   ", "2 < OCR < 4", "OCR >= 4   "}, true);
  combo(CX_TypZrn, "Typ zrn", nullptr,
        {"písek menší než 600nm", "písek větší než 600nm", "štěrk menší než 2mm", "štěrk větší než 2mm"}, true);
  connect(CX_TypZeminy, &QComboBox::activated, this, [this] { Guarded([this] { CX_TypZeminyChange(); }); });

  // The finite-element panel.
  PN_Brenzo = new QFrame(g);
  PN_Brenzo->setGeometry(8, 40, kGroupWidth - 16, 380);
  PN_Brenzo->hide();
  QWidget* p = PN_Brenzo;
  auto* captionModel = new TIndexLabel(p);
  captionModel->setGeometry(kCaptionLeft - 8, 13, kCaptionWidth, 17);
  captionModel->SetAutoSize(false);
  captionModel->SetCaption(QString::fromUtf8("Materiálový model :"));
  CX_MaterModel = new QComboBox(p);
  CX_MaterModel->setGeometry(kEditLeft - 8, 10, kUnitLeft + kUnitWidth - kEditLeft, kEditHeight + 2);
  // The identifiers do not follow the order on screen: 4 is listed second and 3 last. MaterModel
  // holds the identifier and CX_MaterModelChange branches on it, so items may be reordered, but a
  // new model also needs a case and a wider bound there.
  for (auto [number, name] : std::initializer_list<std::pair<int, const char*>>{
           {0, "Elastický"}, {4, "Elastický modifikovaný"}, {2, "Drucker-Prager"}, {1, "Mohr-Coulomb"},
           {5, "Mohr-Coulomb modifikovaný"}, {3, "Modifikovaný Cam clay"}})
    velt::AddComboObject(CX_MaterModel, QString::fromUtf8(name), number);
  connect(CX_MaterModel, &QComboBox::activated, this, [this] { Guarded([this] { CX_MaterModelChange(); }); });

  PC_1 = new QTabWidget(p);
  PC_1->setGeometry(0, 200, kGroupWidth - 16, 170);
  auto* zakladni = new QWidget;
  auto* rozsirene = new QWidget;
  PC_1->addTab(zakladni, QString::fromUtf8("Základní"));
  PC_1->addTab(rozsirene, QString::fromUtf8("Rozšířené"));
  PC_1->addTab(new QWidget, QString::fromUtf8("Schéma modelu"));
  PC_1->setCurrentIndex(0);
  PC_1->hide();

  // The rows' ranges, which the soil list's reader holds a job's soils to as well.
  auto modelEntry = [&](QWidget* Parent, double TQLZemina::*Field, int Decimals) {
    // These rows share kind 35, so the kind cannot tell their ranges apart; the range is looked up
    // by the soil field instead.
    return NewFloat(Parent, velt::FieldRange(velt::ZeminaModelEntryRange(Field)), Decimals);
  };
  FE_E_Pruznosti = modelEntry(p, &Z::E_Pruznosti, 2);
  AddRow(p, FE_E_Pruznosti, "Modul pružnosti                  E", "[MPa]", kModulus);
  FE_UhelDilatance = modelEntry(p, &Z::UhelDilatance, 2);
  AddRow(p, FE_UhelDilatance, "Úhel dilatance                   \\Sy\\N", "[\\S°\\N]", kAngle);
  FE_ObjemovyModulK = modelEntry(p, &Z::ObjemovyModulK, 2);
  AddRow(p, FE_ObjemovyModulK, "Objemový modul                K", "[MPa]", kModulus);
  FE_ModifIndexBobtnani = modelEntry(p, &Z::ModifIndexBobtnani, 4);
  AddRow(p, FE_ModifIndexBobtnani, "Směrnice linie bobtnání        \\Sk\\N", "[-]", kRatio4);
  FE_ModifIndexStlac = modelEntry(p, &Z::ModifIndexStlac, 4);
  AddRow(p, FE_ModifIndexStlac, "Směrnice NCL                     \\Sl\\N", "[-]", kRatio4);
  FE_PocatCisloPorovitosti = modelEntry(p, &Z::PocatCisloPorovitosti, 2);
  AddRow(p, FE_PocatCisloPorovitosti, "Počáteční číslo pórovitosti    e\\_0\\-", "[-]", kRatio2);
  // Written after AddRow, because the quantity entry has had the unit label in hand by then and
  // may have put its own text there.
  rows_.back().Unit->SetCaption("[-]");
  FE_SmerniceKritCary = modelEntry(p, &Z::SmerniceKritCary, 3);
  AddRow(p, FE_SmerniceKritCary, "Směrnice kritické čáry          M", "[-]", kRatio3);
  PN_PredkonsolTlak = new QFrame(p);
  PN_PredkonsolTlak->setGeometry(0, 0, kGroupWidth - 16, kEditHeight);
  PN_PredkonsolTlak->hide();
  RB_StandardniVypocet = new QRadioButton(QString::fromUtf8("Standardní výpočet"), PN_PredkonsolTlak);
  RB_StandardniVypocet->setGeometry(0, 0, 200, kEditHeight);
  RB_KoProcedura = new QRadioButton(QString::fromUtf8("Ko procedura"), PN_PredkonsolTlak);
  RB_KoProcedura->setGeometry(210, 0, 200, kEditHeight);
  FE_PredkonsolTlak = modelEntry(p, &Z::PredkonsolTlak, 2);
  AddRow(p, FE_PredkonsolTlak, "Předkonsolidační tlak           P\\_c\\-", "[kPa]", kPreconsolidation);
  FE_OCR_Brenzo = modelEntry(p, &Z::OCR, 2);
  AddRow(p, FE_OCR_Brenzo, "Součinitel                       OCR", "[-]", kRatio2);
  // Coefficients of about 1e-5 would show (and read back) as 0 in three fixed decimals, which the
  // range above 0 then refuses: the field shows them in the exponent form, as their quantity does.
  FE_Alfat = modelEntry(p, &Z::Alfat, 2);
  FE_Alfat->AttrFormat()->SetExpAlways(true);
  AddRow(p, FE_Alfat, "Součinitel teplotní roztaž.     \\Sa\\N\\_t\\-", "[1/K]", kThermalExpansion);
  CB_KoProVypocetGeostatNapjatosti =
      new QCheckBox(QString::fromUtf8("Ko pro výpočet geostatické napjatosti"), p);
  CB_KoProVypocetGeostatNapjatosti->setGeometry(0, 0, 320, kEditHeight);
  CB_KoProVypocetGeostatNapjatosti->hide();
  FE_SoucBocnihoTlakuKo = modelEntry(p, &Z::SoucBocnihoTlakuKo, 3);
  AddRow(p, FE_SoucBocnihoTlakuKo, "Souč. bočního tlaku v klikdu Ko", "[-]", kRatio3);
  FE_ModulZpevneni_h_c = modelEntry(rozsirene, &Z::ModulZpevneni_h_c, 2);
  AddRow(rozsirene, FE_ModulZpevneni_h_c, "Modul zpevnění                  h\\_c\\-", "[kPa]", kStress);
  FE_ModulZpevneni_h_fi = modelEntry(rozsirene, &Z::ModulZpevneni_h_fi, 2);
  AddRow(rozsirene, FE_ModulZpevneni_h_fi, "Modul zpevnění                  h\\_\\Sj\\-", "[\\S°\\N]", kAngle);
  // The residual strength is kept by the dialog alone (neither loaded nor stored): any value within
  // its quantity's bound.
  const velt::TFieldRange any{-velt::kAnyQuantityLimit, velt::kAnyQuantityLimit};
  FE_Rezidualni_c = NewFloat(rozsirene, any, 2);
  AddRow(rozsirene, FE_Rezidualni_c, "Reziduální soudržnost          c\\_rez\\-", "[kPa]", kStress);
  FE_Rezidualni_fi = NewFloat(rozsirene, any, 2);
  AddRow(rozsirene, FE_Rezidualni_fi, "Reziduální úhel vnitř. tření    \\Sf\\N\\_\\rez\\-", "[\\S°\\N]", kAngle);
  CX_DeviatorovaRovina = new QComboBox(p);
  CX_DeviatorovaRovina->setToolTip(QString::fromUtf8("Projekce plochy plasticity do deviátorové roviny"));
  CX_DeviatorovaRovina->resize(kRangeLeft + kRangeWidth - kEditLeft, kEditHeight + 2);
  for (auto [number, name] : std::initializer_list<std::pair<int, const char*>>{
           {0, "triaxiálová komprese"}, {1, "triaxiálová extenze"}, {2, "vepsat M-C podmínce plasticity"}})
    velt::AddComboObject(CX_DeviatorovaRovina, QString::fromUtf8(name), number);
  AddRow(p, CX_DeviatorovaRovina, "Deviátorová rovina", nullptr, kNoQuantity);

  // Radio and check handlers: both buttons of a pair run the pair's rule.
  auto both = [this](QRadioButton* A, QRadioButton* B, void (TQL_Dlg_1_Zemina::*Handler)()) {
    // clicked comes from the user and not from setChecked, so LoadFromRec and PlaceRadio can set
    // the states without running these rules. Rows get their first enabling from ApplyRowRule.
    connect(A, &QRadioButton::clicked, this, [this, Handler] { Guarded([this, Handler] { (this->*Handler)(); }); });
    connect(B, &QRadioButton::clicked, this, [this, Handler] { Guarded([this, Handler] { (this->*Handler)(); }); });
  };
  both(RB_Vztlak10, RB_VztlakPresne, &D::RB_Vztlak10Click);
  both(RB_Nesoudrzna, RB_Soudrzna, &D::RB_NesoudrznaClick);
  both(RB_ZadavatEoed, RB_ZadavatEdef, &D::RB_ZadavatEoedClick);
  both(RB_UvazovatFoliaci, RB_NeuvazovatFoliaci, &D::RB_UvazovatFoliaciClick);
  both(RB_Hornina, RB_Zemina, &D::RB_HorninaClick);
  both(RB_StandardniVypocet, RB_KoProcedura, &D::RB_StandardniVypocetClick);
  connect(CB_KoProVypocetGeostatNapjatosti, &QCheckBox::clicked, this,
          [this] { Guarded([this] { CB_KoProVypocetGeostatNapjatostiClick(); }); });

  // Commands.
  BB_OK_Predch = new QPushButton(QString::fromUtf8("OK +"), this);
  BB_OK_Dalsi = new QPushButton(QString::fromUtf8("&OK +"), this);
  velt::ShowStepDirections(BB_OK_Predch, BB_OK_Dalsi);
  BB_OK = new QPushButton(QString::fromUtf8("&OK"), this);
  BB_Pridej = new QPushButton(QString::fromUtf8("&Přidej"), this);
  BB_Storno = new QPushButton(QString::fromUtf8("&Storno"), this);
  // Push buttons in a QDialog are auto-default and take over the Enter key when they have the
  // focus. With that switched off for the commands, BB_OK made default below keeps it among them.
  for (QPushButton* b : {BB_OK_Predch, BB_OK_Dalsi, BB_OK, BB_Pridej, BB_Storno}) {
    b->resize(kButtonWidth, 28);
    b->setAutoDefault(false);
  }
  BB_OK->setDefault(true);
  // Needs no Guarded here: accept() calls the virtual done(), whose override runs the checks and
  // the storing inside Guarded.
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { Guarded([this] { BB_PridejClick(); }); });
  connect(BB_OK_Predch, &QPushButton::clicked, this, [this] { Guarded([this] { BB_OK_PredchClick(); }); });
  connect(BB_OK_Dalsi, &QPushButton::clicked, this, [this] { Guarded([this] { BB_OK_DalsiClick(); }); });
}

// Answers a copy, and an empty row for a widget that was never given to AddRow. PlaceRow relies on
// the empty row for PN_Brenzo.
TQL_Dlg_1_Zemina::TRow TQL_Dlg_1_Zemina::RowOf(const QWidget* Edit) const {
  for (const TRow& r : rows_)
    if (r.Edit == Edit) return r;
  return {};
}

void TQL_Dlg_1_Zemina::SetRowEnabled(QWidget* Edit, bool Enabled) {
  const TRow r = RowOf(Edit);
  velt::SetControlsEnabled(Enabled, {r.Edit, r.Caption, r.Range, r.Unit});
}

void TQL_Dlg_1_Zemina::SetRowVisible(QWidget* Edit, bool Visible) {
  const TRow r = RowOf(Edit);
  if (Visible)
    velt::ShowControls({r.Edit, r.Caption, r.Range, r.Unit});
  else
    velt::HideControls({r.Edit, r.Caption, r.Range, r.Unit});
}

// The answer follows tuheTeleso_, so it is right only after Prepare has taken that flag from the
// record. Positions in index_ refer to this list.
TQLZeminaList& TQL_Dlg_1_Zemina::List() const {
  return tuheTeleso_ ? document_->GetTuhaTelesa() : document_->GetZeminy();
}

// Shows a row at Top and moves Top below it. A kind outside the set changes nothing, so the rows
// that follow close up without a gap. The name row, 21 high and placed at 12, leaves Top at 12 +
// 21 + 4 = 37.
void TQL_Dlg_1_Zemina::PlaceRow(QWidget* Edit, int& Top, int Kind) {
  if (!Has(Kind)) return;
  TRow r = RowOf(Edit);
  if (!r.Edit) r.Edit = Edit;  // the finite-element panel itself
  // The finite-element panel lies 8 to the right within the group. Inside it edits go to 222 - 8 =
  // 214, captions to 0 and the range and unit labels 8 further left, so that they line up with
  // rows outside the panel.
  r.Edit->move(r.Edit->parentWidget() == PN_Brenzo || r.Edit == PN_Brenzo ? kEditLeft - 8 : kEditLeft, Top);
  if (r.Edit == PN_Brenzo) r.Edit->move(8, Top);
  r.Edit->show();
  if (r.Caption) {
    const int left = r.Caption->parentWidget() == GB_Parametry ? kCaptionLeft : 0;
    r.Caption->move(left, Top + 3);
    r.Caption->show();
  }
  if (r.Unit) {
    const int shift = r.Unit->parentWidget() == GB_Parametry ? 0 : 8;
    r.Unit->move(kUnitLeft - shift, Top + 3);
    r.Unit->show();
    if (r.Range) {
      r.Range->move(kRangeLeft - shift, Top + 3);
      r.Range->show();
    }
  }
  Top += r.Edit->height() + 4;
  ApplyRowRule(Kind);
  // Kind 35 stands for the panel and also for the model rows inside it, so one layout comes here
  // several times; moved_ keeps the change of parent to the first.
  if (Kind == 35) MoveRowsIntoPanel();
}

// The two buttons of a pair share one frame and one line. The first is placed with Advance false,
// so the second gets the same Top, and only the second moves it on. State repeats what LoadFromRec
// has set, for shown kinds only.
void TQL_Dlg_1_Zemina::PlaceRadio(QRadioButton* Button, QFrame* Panel, int& Top, int Kind, bool Advance,
                                  bool State) {
  if (!Has(Kind)) return;
  Button->show();
  Panel->show();
  Button->setChecked(State);
  Panel->move(Panel->x(), Top);
  if (Advance) Top += Button->height() + 4;
}

// Sets the enabling of a row that has just been placed. The click handlers apply the same rules
// after a change by the user, so a rule altered here must be altered there too, or the row would
// switch differently on opening and on clicking.
void TQL_Dlg_1_Zemina::ApplyRowRule(int Kind) {
  switch (Kind) {
    case 26:
    case 27:
      SetRowEnabled(Kind == 26 ? static_cast<QWidget*>(FE_Porovitost) : FE_gama_sk, RB_VztlakPresne->isChecked());
      break;
    case 14: SetRowEnabled(FE_gama_sat, RB_Vztlak10->isChecked()); break;
    case 21: SetRowEnabled(FE_Edef, RB_ZadavatEdef->isChecked()); break;
    case 22: SetRowEnabled(FE_Eoed, RB_ZadavatEoed->isChecked()); break;
    case 23:
      // The set is compared as a whole: only a list with exactly the earth pressure kinds locks
      // Poisson's ratio for a cohesionless soil. One kind more or less and the field stays open.
      SetRowEnabled(FE_ny, set_ == velt::zemina_sets::EarthPressure() ? RB_Soudrzna->isChecked() : true);
      break;
    case 30: SetRowEnabled(FE_PocatSklonProFoliaci, RB_UvazovatFoliaci->isChecked()); break;
    case 31: SetRowEnabled(FE_KoncSklonProFoliaci, RB_UvazovatFoliaci->isChecked()); break;
    case 32: SetRowEnabled(FE_UhelVnitrTreniProFoliaci, RB_UvazovatFoliaci->isChecked()); break;
    case 33: SetRowEnabled(FE_SoudrznostProFoliaci, RB_UvazovatFoliaci->isChecked()); break;
    case 16: SetRowEnabled(FE_sigma_c, RB_Hornina->isChecked()); break;
    case 7:
    case 8:
      // Among the program sets only this one holds kinds 5 and 6, the choice of rock or soil, so
      // only here does rock lock the friction angle and the cohesion.
      if (set_ == velt::zemina_sets::SpreadFooting())
        SetRowEnabled(Kind == 7 ? static_cast<QWidget*>(FE_Fi) : FE_c, RB_Zemina->isChecked());
      break;
    default: break;
  }
}

// Friction angle, cohesion, Poisson's ratio, unit weight and Edef are ordinary rows of the group
// in other programs. With the panel they become its children, once and for good, and
// CX_MaterModelChange lays them out from then on. The panel itself is put at 40, just under the
// name row that ends at 37.
void TQL_Dlg_1_Zemina::MoveRowsIntoPanel() {
  PN_Brenzo->move(8, 40);
  SetRowEnabled(FE_E_Pruznosti, true);
  if (moved_) return;
  moved_ = true;
  for (QWidget* edit : {static_cast<QWidget*>(FE_Fi), static_cast<QWidget*>(FE_c), static_cast<QWidget*>(FE_ny),
                        static_cast<QWidget*>(FE_gama), static_cast<QWidget*>(FE_Edef)}) {
    const TRow r = RowOf(edit);
    for (QWidget* w : {r.Edit, static_cast<QWidget*>(r.Caption), static_cast<QWidget*>(r.Range),
                       static_cast<QWidget*>(r.Unit)})
      if (w) {
        // setParent hides a widget even if it was shown. The state is read before the change and
        // put back after it, so that rows already placed stay shown and the others stay hidden.
        const bool hidden = w->isHidden();
        w->setParent(PN_Brenzo);
        w->setHidden(hidden);
      }
  }
}

// Runs once before the dialog is shown and again for each neighbour reached with the step buttons,
// so each step must bear repeating: Top starts anew at 12 and the controls are moved, not created.
// Index is a position from 1 for edit and insert; a new run passes 0 and does not use it.
void TQL_Dlg_1_Zemina::Prepare(std::int32_t Mode, const IO_Zemina_Rec& Rec, std::int32_t Index) {
  mode_ = Mode;
  index_ = Index;
  document_ = panel_ ? panel_->GetBase() : nullptr;
  // The number differs at each raise in this unit (4 here, 1 for an unknown mode, 2 in
  // UpdateCaption, 3 for an unknown model), so it tells the place.
  if (!document_) RaiseInternalError(kUnit, 4);

  // The radio states decide the enabling rules, also of pairs the set does not show, so the
  // record is loaded before the rows are placed.
  LoadFromRec(Rec);
  GB_Parametry->move(8, 0);
  // The colour group is 63 high, so the parameters start at 67, leaving 4 between them; without
  // kind 0 they move up to the top. The pattern button and the picture need kind 1 as well.
  if (Has(0)) {
    GB_Parametry->move(8, 67);
    GB_Vzorek->show();
    if (Has(1)) velt::ShowControls({PA_Obrazek, BB_ZmenaVzorku});
  }
  int top = 12;
  PlaceRow(TE_Nazev, top, 4);
  PlaceRadio(RB_Hornina, PA_HorninaZemina, top, 5, false, Rec.Hornina);
  PlaceRadio(RB_Zemina, PA_HorninaZemina, top, 6, true, !Rec.Hornina);
  PlaceRow(FE_SoucNakypreni, top, 34);
  PlaceRow(FE_Fi, top, 7);
  PlaceRow(FE_c, top, 8);
  PlaceRow(FE_delta, top, 9);
  PlaceRow(FE_delta_a, top, 10);
  PlaceRow(FE_delta_p, top, 11);
  PlaceRow(FE_gama, top, 12);
  PlaceRow(FE_m, top, 15);
  PlaceRow(FE_sigma_c, top, 16);
  PlaceRadio(RB_Nesoudrzna, PA_SoudrznaNesoudrzna, top, 17, false, Rec.Nesoudrzna);
  PlaceRadio(RB_Soudrzna, PA_SoudrznaNesoudrzna, top, 18, true, !Rec.Nesoudrzna);
  PlaceRadio(RB_ZadavatEoed, PA_ZadavatEdefEoed, top, 19, false, Rec.ZadavatEoed);
  PlaceRadio(RB_ZadavatEdef, PA_ZadavatEdefEoed, top, 20, true, !Rec.ZadavatEoed);
  PlaceRow(FE_Edef, top, 21);
  PlaceRow(FE_Eoed, top, 22);
  PlaceRow(FE_ny, top, 23);
  PlaceRadio(RB_Vztlak10, PA_Vztlak10Presne, top, 24, false, Rec.Vztlak10);
  PlaceRadio(RB_VztlakPresne, PA_Vztlak10Presne, top, 24, true, !Rec.Vztlak10);
  PlaceRow(FE_gama_sat, top, 14);
  PlaceRow(FE_Porovitost, top, 26);
  PlaceRow(FE_gama_sk, top, 27);
  PlaceRadio(RB_UvazovatFoliaci, PA_UvazovatFoliaci, top, 28, false, Rec.Foliace);
  PlaceRadio(RB_NeuvazovatFoliaci, PA_UvazovatFoliaci, top, 29, true, !Rec.Foliace);
  PlaceRow(FE_PocatSklonProFoliaci, top, 30);
  PlaceRow(FE_KoncSklonProFoliaci, top, 31);
  PlaceRow(FE_UhelVnitrTreniProFoliaci, top, 32);
  PlaceRow(FE_SoudrznostProFoliaci, top, 33);
  PlaceRow(PN_Brenzo, top, 35);
  PlaceRow(CX_VelikostZrn_d50, top, 36);
  PlaceRow(CX_ChemizmusProstredi, top, 37);
  PlaceRow(CX_TypZeminy, top, 38);
  PlaceRow(CX_TypOCR, top, 39);
  PlaceRow(CX_TypZrn, top, 40);
  GB_Parametry->resize(kGroupWidth, top + 3);

  // Without classification the commands start at 6. With it they start at 96, which is 8 below the
  // classification group of height 88.
  int buttonsTop = GB_Vzorek->y() + 6;
  if (Has(3)) {
    buttonsTop = GB_Vzorek->y() + 96;
    GB_Zatrideni->show();
  }
  // Set before UpdateNavigation and UpdateCaption, which take the list and the wording from it.
  tuheTeleso_ = Rec.TuheTeleso;
  RowOf(FE_gama).Caption->SetCaption(QString::fromUtf8(
      tuheTeleso_ ? "Objemová tíha" : "Objemová tíha zeminy        \\Sg"));

  const int left = kClientWidth - kButtonWidth - 7;
  if (Mode == kNew || Mode == kInsert) {
    BB_Pridej->setText(QString::fromUtf8(Mode == kInsert ? "&Vsuň" : "&Přidej"));
    velt::HideControls({BB_OK, BB_OK_Predch, BB_OK_Dalsi});
    BB_Pridej->show();
    BB_Pridej->move(left, buttonsTop);
    BB_Storno->move(left, buttonsTop + BB_Pridej->height() + 5);
  } else if (Mode == kEdit) {
    velt::ShowControls({BB_OK, BB_OK_Predch, BB_OK_Dalsi});
    BB_Pridej->hide();
    // Each button takes 28 + 5 = 33, so the four stand at 6, 39, 72 and 105, or from 96 on below
    // the classification group.
    int y = buttonsTop;
    for (QPushButton* b : {BB_OK_Predch, BB_OK_Dalsi, BB_OK, BB_Storno}) {
      b->move(left, y);
      y += b->height() + 5;
    }
    UpdateNavigation();
  } else {
    RaiseInternalError(kUnit, 1);
  }
  // Has to follow the rows and precede the final resize: it hides the rows placed above, lays out
  // those of the selected model and gives the group its fixed height, which the dialog's height is
  // then read from.
  if (Has(35)) CX_MaterModelChange();
  if (Has(38)) CX_TypZeminyChange();
  UpdateCaption();
  // QRect::bottom() is the last pixel row, y + height - 1, hence the + 1 before the margin of 4. A
  // group at 67 with height 100 ends at 166 and gives a dialog 171 high. The larger value counts,
  // since with few rows the command column reaches lower.
  const int bottom = std::max(GB_Parametry->geometry().bottom(), BB_Storno->geometry().bottom());
  resize(kClientWidth, bottom + 1 + 4);
}

void TQL_Dlg_1_Zemina::LoadFromRec(const IO_Zemina_Rec& Rec) {
  barva_ = Rec.Barva;
  vzorek_ = Rec.Vzorek;
  DrawPicture();
  TE_Nazev->setText(QString::fromStdString(Rec.Nazev));
  // Both buttons of each pair are written, because Qt ignores setChecked(false) on the checked
  // button of an exclusive group. If Hornina is checked and the record says soil, this line has no
  // effect and checking RB_Zemina on the next one clears it.
  RB_Hornina->setChecked(Rec.Hornina);
  RB_Zemina->setChecked(!Rec.Hornina);
  RB_Nesoudrzna->setChecked(Rec.Nesoudrzna);
  RB_Soudrzna->setChecked(!Rec.Nesoudrzna);
  RB_ZadavatEoed->setChecked(Rec.ZadavatEoed);
  RB_ZadavatEdef->setChecked(!Rec.ZadavatEoed);
  RB_Vztlak10->setChecked(Rec.Vztlak10);
  RB_VztlakPresne->setChecked(!Rec.Vztlak10);
  RB_UvazovatFoliaci->setChecked(Rec.Foliace);
  RB_NeuvazovatFoliaci->setChecked(!Rec.Foliace);
  RB_StandardniVypocet->setChecked(Rec.StandardniVypocet);
  RB_KoProcedura->setChecked(!Rec.StandardniVypocet);
  for (const TValueBinding& b : kValues) (this->*b.Edit)->SetValue(Rec.*b.Rec);
  SelectNumber(CX_MaterModel, Rec.MaterModel);
  SelectNumber(CX_DeviatorovaRovina, Rec.DeviatorovaRovina);
  SelectNumber(CX_TypZeminy, Rec.TypZeminy);
  SelectNumber(CX_TypOCR, Rec.TypOCR);
  SelectNumber(CX_TypZrn, Rec.TypZrn);
  SelectIndex(CX_VelikostZrn_d50, Rec.VelikostZrn_d50);
  SelectIndex(CX_ChemizmusProstredi, Rec.ChemizmusProstredi);
  CB_KoProVypocetGeostatNapjatosti->setChecked(Rec.KoProVypocetGeostatNapjatosti);
}

// Writes the whole state of the dialog into a soil, including rows that are hidden or locked, so a
// program that shows few kinds still carries the others through. Colour and pattern come from
// barva_ and vzorek_, since no control holds them. Call it after AcceptCurrent.
void TQL_Dlg_1_Zemina::StoreToZemina(TQLZemina& Soil) const {
  Soil.SetTuheTeleso(tuheTeleso_);
  Soil.Barva = barva_;
  Soil.Vzorek = vzorek_;
  Soil.Nazev = TE_Nazev->text().toStdString();
  Soil.SetHornina(RB_Hornina->isChecked());
  Soil.SetNesoudrzna(RB_Nesoudrzna->isChecked());
  Soil.SetZadavatEoed(RB_ZadavatEoed->isChecked());
  Soil.SetVztlak10(RB_Vztlak10->isChecked());
  Soil.SetFoliace(RB_UvazovatFoliaci->isChecked());
  Soil.StandardniVypocet = RB_StandardniVypocet->isChecked();
  Soil.KoProVypocetGeostatNapjatosti = CB_KoProVypocetGeostatNapjatosti->isChecked();
  // Read back from the text, so that the soil holds what the user saw.
  for (const TValueBinding& b : kValues) Soil.*b.Soil = (this->*b.Edit)->Value();
  Soil.MaterModel = ComboNumber(CX_MaterModel);
  Soil.DeviatorovaRovina = ComboNumber(CX_DeviatorovaRovina);
  Soil.TypZeminy = ComboNumber(CX_TypZeminy);
  Soil.TypOCR = ComboNumber(CX_TypOCR);
  Soil.TypZrn = ComboNumber(CX_TypZrn);
  Soil.VelikostZrn_d50 = CX_VelikostZrn_d50->currentIndex();
  Soil.ChemizmusProstredi = CX_ChemizmusProstredi->currentIndex();
}

bool TQL_Dlg_1_Zemina::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == IM_Vzorek && Event->type() == QEvent::MouseButtonDblClick) {
    Guarded([this] { BB_BarvaClick(); });
    return true;
  }
  return QDialog::eventFilter(Watched, Event);
}

// Nothing watches barva_ or vzorek_, so whoever changes one of them calls this; otherwise the
// picture keeps the old look while the new value is stored.
void TQL_Dlg_1_Zemina::DrawPicture() {
  velt::LoadPatternImage(barva_, vzorek_, IM_Vzorek, 0xFFFFFF);
}

// The suggested ranges are written beside the edits in either case, whereas values and name are
// replaced only with Apply. A pattern that is not empty and a grain size from 1 to 3 are taken
// over regardless of Apply. Kinds outside the set are passed over, so a hidden edit keeps its
// value.
void TQL_Dlg_1_Zemina::ApplyClassification(bool Apply) {
  const Prenos_Dat_Zatrideni& v = vysledek_;
  struct Item {
    int Kind;
    TFloatEdit* Edit;
    double Value;
    const std::string& Range;
  };
  const Item items[] = {{23, FE_ny, v.ny, v.Range_ny},       {12, FE_gama, v.gama, v.Range_gama},
                        {21, FE_Edef, v.Edef, v.Range_Edef}, {35, FE_E_Pruznosti, v.E_Pruznosti, v.Range_E},
                        {7, FE_Fi, v.fi, v.Range_fi},         {8, FE_c, v.c, v.Range_c},
                        {15, FE_m, v.m, v.Range_m},           {16, FE_sigma_c, v.sigma_c, v.Range_sigma_c}};
  for (const Item& item : items) {
    if (!Has(item.Kind)) continue;
    if (TIndexLabel* range = RowOf(item.Edit).Range) range->SetCaption(QString::fromStdString(item.Range));
    if (Apply) item.Edit->SetValue(item.Value);
  }
  if (Has(4) && Apply) TE_Nazev->setText(QString::fromStdString(v.Nazev));
  if (Has(0) && !v.Vzorek.empty()) {
    vzorek_ = v.Vzorek;
    DrawPicture();
  }
  // The classification counts grain sizes from 1 and the list from 0: 1, 2 and 3 select the first
  // three items. Any other number leaves the present choice.
  if (v.VelikostZrn >= 1 && v.VelikostZrn <= 3) CX_VelikostZrn_d50->setCurrentIndex(v.VelikostZrn - 1);
}

void TQL_Dlg_1_Zemina::BB_ZeminyClick() {
  // The classification dialog works on the document's soil list; no temporary file is needed.
  if (ExecuteZatrideni(document_->GetZeminy(), true, prirad_, vysledek_, this)) ApplyClassification(prirad_);
}

void TQL_Dlg_1_Zemina::BB_HorninyClick() {
  if (ExecuteZatrideni(document_->GetZeminy(), false, prirad_, vysledek_, this)) ApplyClassification(prirad_);
}

void TQL_Dlg_1_Zemina::BB_BarvaClick() {
  // The choice works on a copy, so a cancelled one leaves barva_ and the picture alone.
  // BB_ZmenaVzorkuClick does the same with the pattern.
  TColor colour = barva_;
  if (ExecuteDlgBarva(colour, this)) {
    barva_ = colour;
    DrawPicture();
  }
}

void TQL_Dlg_1_Zemina::BB_ZmenaVzorkuClick() {
  std::string pattern = vzorek_;
  if (ExecuteDlgVzorek(pattern, this)) {
    vzorek_ = pattern;
    DrawPicture();
  }
}

void TQL_Dlg_1_Zemina::UpdateCaption() {
  const char* caption = nullptr;
  switch (mode_) {
    case kNew: caption = tuheTeleso_ ? "Nové tuhé těleso" : "Nová zemina"; break;
    case kEdit: caption = tuheTeleso_ ? "Editace tuhého tělesa" : "Editace zeminy"; break;
    case kInsert: caption = tuheTeleso_ ? "Vsunuté tuhé těleso" : "Vsunutá zemina"; break;
    default: RaiseInternalError(kUnit, 2);
  }
  setWindowTitle(QString::fromUtf8(caption));
}

void TQL_Dlg_1_Zemina::UpdateNavigation() {
  const TQLZeminaList& list = List();
  // In a list of three soils, position 1 leaves only the next button open and position 3 only the
  // previous one; a single soil locks both.
  BB_OK_Predch->setEnabled(index_ > list.GetBaseIndex());
  BB_OK_Dalsi->setEnabled(index_ < list.GetLastIndex());
}

// --- Material models and dependent rows ---

void TQL_Dlg_1_Zemina::CX_MaterModelChange() {
  // Lays the panel out anew for the chosen model, starting at 40 because the model list takes 10
  // to 33. All model rows are hidden first and then the model's own are placed. A row left over
  // from the previous model would overlap the new ones and, not being hidden, would still take
  // part in CheckValues.
  int top = 40;
  PC_1->hide();
  for (QWidget* edit : {static_cast<QWidget*>(FE_Fi), static_cast<QWidget*>(FE_c), static_cast<QWidget*>(FE_gama),
                        static_cast<QWidget*>(FE_gama_sat), static_cast<QWidget*>(FE_Edef),
                        static_cast<QWidget*>(FE_E_Pruznosti), static_cast<QWidget*>(FE_ny),
                        static_cast<QWidget*>(FE_UhelDilatance), static_cast<QWidget*>(FE_SoucBocnihoTlakuKo),
                        static_cast<QWidget*>(FE_ModulZpevneni_h_c), static_cast<QWidget*>(FE_ModulZpevneni_h_fi),
                        static_cast<QWidget*>(FE_ModifIndexBobtnani), static_cast<QWidget*>(FE_ModifIndexStlac),
                        static_cast<QWidget*>(FE_OCR_Brenzo), static_cast<QWidget*>(FE_PredkonsolTlak),
                        static_cast<QWidget*>(FE_SmerniceKritCary), static_cast<QWidget*>(CX_DeviatorovaRovina),
                        static_cast<QWidget*>(FE_Rezidualni_c), static_cast<QWidget*>(FE_Rezidualni_fi),
                        static_cast<QWidget*>(FE_PocatCisloPorovitosti), static_cast<QWidget*>(FE_Alfat),
                        static_cast<QWidget*>(FE_ObjemovyModulK)})
    SetRowVisible(edit, false);
  velt::HideControls({CB_KoProVypocetGeostatNapjatosti, PN_PredkonsolTlak});

  const std::int32_t model = ComboNumber(CX_MaterModel);
  // -1, the answer for an empty selection, is caught here too. That happens when the record holds
  // a model number that the list does not offer.
  if (model < 0 || model > 5) RaiseInternalError(kUnit, 3);
  PC_1->setTabVisible(1, false);
  PC_1->setTabVisible(2, false);

  // The thermal expansion row is for program variant 1 only. In the others the value still passes
  // from record to soil through kValues.
  const bool alfat = document_ && document_->GetProgramVariant() == 1;
  std::vector<QWidget*> order{CX_MaterModel};
  auto row = [&](QWidget* Edit, int Kind) {
    // PlaceRow makes the same test but returns silently. It is repeated here so that a row which
    // is not shown stays out of the tab order.
    if (!Has(Kind)) return;
    PlaceRow(Edit, top, Kind);
    order.push_back(Edit);
  };
  auto koRows = [&] {
    if (alfat) row(FE_Alfat, 35);
    if (Has(35)) {
      CB_KoProVypocetGeostatNapjatosti->move(0, top);
      CB_KoProVypocetGeostatNapjatosti->show();
      top += CB_KoProVypocetGeostatNapjatosti->height() + 4;
      order.push_back(CB_KoProVypocetGeostatNapjatosti);
    }
    row(FE_SoucBocnihoTlakuKo, 35);
  };
  switch (model) {
    case 0:
      // With edits 21 high the rows of this model stand at 40, 65 and 90, the Ko check box at 115
      // and its coefficient at 140, or 25 lower when the thermal row comes in between.
      row(FE_gama, 12), row(FE_E_Pruznosti, 35), row(FE_ny, 23);
      koRows();
      break;
    case 4:
      row(FE_gama, 12), row(FE_Edef, 21), row(FE_E_Pruznosti, 35), row(FE_ny, 23);
      koRows();
      break;
    case 3:
      row(FE_gama, 12), row(FE_ObjemovyModulK, 35), row(FE_ny, 23), row(FE_ModifIndexBobtnani, 35);
      row(FE_ModifIndexStlac, 35), row(FE_PocatCisloPorovitosti, 35), row(FE_SmerniceKritCary, 35);
      if (Has(35)) {
        PN_PredkonsolTlak->move(0, top);
        PN_PredkonsolTlak->show();
        top += RB_StandardniVypocet->height() + 4;
        // The frame takes no focus itself, so its first radio button stands for it in the tab
        // order.
        order.push_back(RB_StandardniVypocet);
      }
      row(FE_PredkonsolTlak, 35), row(FE_OCR_Brenzo, 35);
      koRows();
      break;
    default: {  // Mohr-Coulomb, Drucker-Prager, Mohr-Coulomb modified
      row(FE_Fi, 7), row(FE_c, 8), row(FE_gama, 12), row(FE_E_Pruznosti, 35), row(FE_ny, 23);
      row(FE_UhelDilatance, 35);
      koRows();
      int pageTop = 10;
      for (TFloatEdit* e : {FE_ModulZpevneni_h_c, FE_ModulZpevneni_h_fi, FE_Rezidualni_c, FE_Rezidualni_fi})
        PlaceRow(e, pageTop, 35);
      break;
    }
  }
  // Links each control to the one above it on the screen. By default Qt tabs in the order of
  // creation, where Poisson's ratio comes before the bulk modulus, the reverse of the Cam clay
  // layout.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  // The heights are the same for every model, 380 for the panel and 428 = 40 + 380 + 8 for the
  // group, so a change of model needs no resizing of the dialog.
  PN_Brenzo->resize(PN_Brenzo->width(), 380);
  GB_Parametry->resize(GB_Parametry->width(), 380 + 48);
  // ApplyRowRule has no case for kind 35, so the OCR and Ko rows get their enabling from these two
  // handlers. They come last because they act on rows that are already placed.
  RB_StandardniVypocetClick();
  CB_KoProVypocetGeostatNapjatostiClick();
}

// In the Cam clay model the choice of calculation sets the permitted range of the preconsolidation
// pressure and the use of OCR: the standard one writes 1 and locks the field, the Ko procedure
// opens it. As Prepare comes through here too, a record with the standard calculation shows 1
// whatever OCR it held.
void TQL_Dlg_1_Zemina::RB_StandardniVypocetClick() {
  if (ComboNumber(CX_MaterModel) == 3) {
    const bool standard = !RB_KoProcedura->isChecked();
    velt::SetFieldRange(FE_PredkonsolTlak->AttrRange(), velt::FieldRange(velt::ZeminaPredkonsolTlakRange(standard)));
    if (standard) FE_OCR_Brenzo->SetValue(1);
    SetRowEnabled(FE_OCR_Brenzo, !standard);
  } else {
    SetRowEnabled(FE_OCR_Brenzo, false);
  }
}

void TQL_Dlg_1_Zemina::CB_KoProVypocetGeostatNapjatostiClick() {
  // Without the check mark the coefficient is locked but not cleared; StoreToZemina still writes
  // it, so ticking the box again brings the number back.
  const TRow r = RowOf(FE_SoucBocnihoTlakuKo);
  velt::SetControlsEnabled(CB_KoProVypocetGeostatNapjatosti->isChecked(), {r.Caption, r.Edit, r.Unit});
}

void TQL_Dlg_1_Zemina::CX_TypZeminyChange() {
  const std::int32_t type = ComboNumber(CX_TypZeminy);
  // Clay or silt (1) and peat (2) have no use for the OCR and grain types. Sand or gravel (0)
  // opens them, and so does an empty selection, which reads as -1.
  const bool enabled = !(type == 1 || type == 2);
  velt::SetControlsEnabled(enabled, {RowOf(CX_TypOCR).Caption, CX_TypOCR, RowOf(CX_TypZrn).Caption, CX_TypZrn});
}

// The uplift choice decides which inputs are open: the saturated unit weight for the fixed 10
// kN/m3, porosity and skeleton weight for the exact way. CheckValues skips locked rows, so the
// test of gama_sat against gama applies only to the first.
void TQL_Dlg_1_Zemina::RB_Vztlak10Click() {
  const bool porosity = RB_VztlakPresne->isChecked();
  SetRowEnabled(FE_Porovitost, porosity);
  SetRowEnabled(FE_gama_sk, porosity);
  SetRowEnabled(FE_gama_sat, !porosity);
}

void TQL_Dlg_1_Zemina::RB_NesoudrznaClick() {
  // The same rule as kind 23 in ApplyRowRule, written in the negative: locked only for the earth
  // pressure set with a soil that is not cohesive.
  SetRowEnabled(FE_ny, !(set_ == velt::zemina_sets::EarthPressure() && !RB_Soudrzna->isChecked()));
}

void TQL_Dlg_1_Zemina::RB_ZadavatEoedClick() {
  // Where the finite-element panel is used, the material model decides which modulus rows appear,
  // so this pair must not switch them.
  if (Has(35)) return;
  SetRowEnabled(FE_Eoed, RB_ZadavatEoed->isChecked());
  SetRowEnabled(FE_Edef, !RB_ZadavatEoed->isChecked());
}

void TQL_Dlg_1_Zemina::RB_UvazovatFoliaciClick() {
  for (TFloatEdit* e :
       {FE_PocatSklonProFoliaci, FE_KoncSklonProFoliaci, FE_UhelVnitrTreniProFoliaci, FE_SoudrznostProFoliaci})
    SetRowEnabled(e, RB_UvazovatFoliaci->isChecked());
}

// No test of the set is needed as in ApplyRowRule: the pair can be clicked only where kinds 5 and
// 6 are shown.
void TQL_Dlg_1_Zemina::RB_HorninaClick() {
  const bool rock = RB_Hornina->isChecked();
  SetRowEnabled(FE_sigma_c, rock);
  SetRowEnabled(FE_Fi, !rock);
  SetRowEnabled(FE_c, !rock);
}

// --- Checks and storing ---

namespace {
// isHidden() looks at the widget's own state, so the answer does not depend on whether the window
// or a parent is on the screen. A row left out by the set or the model, or locked by a rule,
// counts as not active.
bool Active(const QWidget* Edit) { return !Edit->isHidden() && Edit->isEnabled(); }

void Refuse(const char* Text, QWidget* Focus) {
  velt::AppMessageDlg(Text, velt::mkError, velt::mbOK, 0, -1);
  Focus->setFocus();
}
}  // namespace

// Compares fields with each other, which the range of a single field cannot do. It stops at the
// first conflict and puts the focus on the field to correct. Fields that are not active are left
// out, so a value the user cannot reach never blocks the dialog.
bool TQL_Dlg_1_Zemina::CheckValues() {
  // A saturated unit weight of 0 is not given: the soil keeps 0 and stands for its unit weight
  // (TQLZemina::GetGamaSat), so only a given one is held above the unit weight.
  if (Active(FE_gama_sat) && std::fabs(FE_gama_sat->Value()) >= TQLZemina::kGamaSatNotGiven) {
    // With gama 20, a gama_sat of 18 is refused, while 20 passes because equal values are allowed.
    // An entry of 0 does not get this far.
    if (FE_gama->Value() > FE_gama_sat->Value()) {
      Refuse("Zadaná hodnota objemové tíhy nasycené zeminy (gama,sat)\nmusí být větší než objemová tíha zeminy "
             "(gama).\nOpravte zadání!\n\n(Při zadání gama,sat=0 se počítá s gama,sat=gama.)",
             FE_gama_sat);
      return false;
    }
  }
  // A zero unit weight is questioned, not forbidden: OK carries on with the remaining checks, and
  // any other answer returns to the field.
  if (Active(FE_gama) && std::fabs(FE_gama->Value()) < 0.001) {
    if (velt::AppMessageDlg("Objemová tíha zeminy byla zadána 0 (nula)?", velt::mkConfirmation,
                            velt::mbOK | velt::mbCancel, 0, -1) != velt::mrOk) {
      FE_gama->setFocus();
      return false;
    }
  }
  if (Active(FE_E_Pruznosti) && Active(FE_Edef)) {
    const double e = FE_E_Pruznosti->Value(), edef = FE_Edef->Value();
    // Both moduli are shown together only in the modified elastic model. The tolerance lets equal
    // values pass: with E 30, an Edef of 30 is accepted and 30.01 refused.
    if (edef >= e && std::fabs(e - edef) > 0.001) {
      Refuse("Zadaný modul Eur musí být větší nebo roven E!\nOpravte zadání!", FE_E_Pruznosti);
      return false;
    }
  }
  // An angle of dilatancy equal to the friction angle is accepted; 32 against 30 is refused.
  if (Active(FE_UhelDilatance) && Active(FE_Fi) && FE_Fi->Value() < FE_UhelDilatance->Value()) {
    Refuse("Zadaný úhel dilatence je větší než úhel vnitřního tření!\nOpravte zadání!", FE_UhelDilatance);
    return false;
  }
  return true;
}

// The field checks come first, because CheckValues works with numbers and needs texts that can be
// read as such. WithValues false leaves out the comparison between fields; the step buttons do so
// for rigid bodies.
bool TQL_Dlg_1_Zemina::AcceptCurrent(bool WithValues) {
  if (!CheckControlsValid(this)) return false;
  return !WithValues || CheckValues();
}

// accept() and reject() both end here. Cancelling closes at once, without checks, and does not
// take back soils already added or stored in this run. Acceptance goes to CloseWithOk, which
// simply returns when a check fails, so the dialog stays open.
void TQL_Dlg_1_Zemina::done(int Result) {
  if (Result != QDialog::Accepted) {
    QDialog::done(Result);
    return;
  }
  Guarded([this, Result] { CloseWithOk(Result); });
}

void TQL_Dlg_1_Zemina::Guarded(const std::function<void()>& Step) {
  // An error must not cross the event loop: it ends the run, which then answers false.
  try {
    Step();
  } catch (...) {
    // RunDialog reads the failure after exec and answers false. The base class's done is called by
    // name, so the dialog closes without passing through the override again.
    failed_ = true;
    QDialog::done(QDialog::Rejected);
  }
}

// Writes the dialog into the soil at index_ and tells the document only when the stored form has
// changed. The bytes must be taken before StoreToZemina, which overwrites the soil in place.
// Stepping through the list without touching anything thus raises no change, unless reading a
// value back from its shown text rounds it.
void TQL_Dlg_1_Zemina::StoreEdited() {
  TQLZemina& soil = *List().GetZemina(index_);
  const std::string before = velt::StoredBytesOf(soil);
  StoreToZemina(soil);
  if (velt::StoredBytesOf(soil) == before) return;
  if (tuheTeleso_)
    document_->TuheTelesoChanged(index_);
  else
    document_->ZeminaChanged(index_);
}

void TQL_Dlg_1_Zemina::CloseWithOk(int Result) {
  if (!AcceptCurrent(true)) return;
  if (mode_ == kEdit) {
    // The layer may not exist, hence the test. It is invalidated while the soil still has its old
    // values and refreshed after the soil and the grid row are up to date.
    if (velt::Layer_Prirazeni1D) velt::Layer_Prirazeni1D->Invalidate();
    StoreEdited();
    // Positions in the list count from 1 and grid rows from 0, so soil 1 is in row 0. The other
    // calls on the grid subtract 1 for the same reason.
    panel_->CG_SeznamZemin->Cells()->RefreshRow(index_ - 1);
    if (velt::Layer_Prirazeni1D) velt::Layer_Prirazeni1D->Refresh();
  }
  QDialog::done(Result);
}

// Adds a soil and leaves the dialog open for the next one. The soil is filled completely while the
// unique_ptr still owns it, so an error in StoreToZemina frees it; release() then hands it over to
// the document.
void TQL_Dlg_1_Zemina::BB_PridejClick() {
  if (!AcceptCurrent(true)) return;
  auto soil = std::make_unique<TQLZemina>();
  StoreToZemina(*soil);
  TCellGrid* grid = panel_->CG_SeznamZemin;
  // -1 asks the document to append, while an insert run names the position. The grid is given its
  // row only after the document has the soil.
  std::int32_t index = mode_ == kInsert ? index_ : -1;
  if (tuheTeleso_)
    document_->SetTuheTeleso(index, soil.release());
  else
    document_->SetZemina(index, soil.release());
  if (mode_ == kInsert) {
    grid->Rows().Insert(index_ - 1);
  } else {
    grid->Rows().Add();
    grid->Cells()->SetFocusedRow(index - 1);
  }
  // 0 stands for a saturated weight that is not given. Without this the next soil would take over
  // the number of the one just added; the other values stay as a starting point.
  FE_gama_sat->SetValue(0);
  if (!TE_Nazev->isHidden()) {
    // Counted after the adding: when the third soil has just gone in, the next name proposed ends
    // in 4.
    TE_Nazev->setText(QString::fromStdString((tuheTeleso_ ? "Tuhé těleso číslo: " : "Zemina číslo: ") +
                                             std::to_string(List().GetCount() + 1)));
    TE_Nazev->setFocus();
  }
}

// Stores the current record and loads the one before it in the same dialog. A failed check leaves
// both the position and the entered values as they are, and at the first position nothing is
// stored.
void TQL_Dlg_1_Zemina::BB_OK_PredchClick() {
  if (!AcceptCurrent(!tuheTeleso_)) return;
  if (index_ <= List().GetBaseIndex()) return;
  // Tell the document as OK does, so that the modified mark and the stages follow at once.
  StoreEdited();
  // Only after StoreEdited, which writes to the soil at index_; moved earlier, the entered values
  // would overwrite the neighbour.
  --index_;
  panel_->CG_SeznamZemin->Cells()->SetFocusedRow(index_ - 1);
  IO_Zemina_Rec rec;
  FillZeminaRec(rec, List().GetZemina(index_), *document_, tuheTeleso_);
  Prepare(kEdit, rec, index_);
}

// The counterpart of BB_OK_PredchClick towards the end of the list, with the same order: check,
// store, move index_, then fill a new record from the neighbour and lay the dialog out for it.
void TQL_Dlg_1_Zemina::BB_OK_DalsiClick() {
  if (!AcceptCurrent(!tuheTeleso_)) return;
  if (index_ >= List().GetLastIndex()) return;
  StoreEdited();
  ++index_;
  panel_->CG_SeznamZemin->Cells()->SetFocusedRow(index_ - 1);
  IO_Zemina_Rec rec;
  FillZeminaRec(rec, List().GetZemina(index_), *document_, tuheTeleso_);
  Prepare(kEdit, rec, index_);
}

namespace {
// Answers true only when the dialog was accepted and no step failed. False does not mean that
// nothing was written: soils added with BB_Pridej or stored by the step buttons remain after a
// cancel. Rec is only read, so the caller finds no results in it.
bool RunDialog(IO_Zemina_Rec& Rec, TSubForm_Zeminy* Panel, std::int32_t Mode, std::int32_t Index,
               const ZeminaParamSet& Set) {
  try {
    TQL_Dlg_1_Zemina dialog(Panel, Set, Panel);
    dialog.Prepare(Mode, Rec, Index);
    QWidget* grid = Panel->CG_SeznamZemin;
    // Placed after Prepare, since only then does the dialog have its final size. The two points
    // are the lower left and the upper left corner of the soil grid on the screen.
    velt::PlaceFormAtPoint(&dialog, grid->mapToGlobal(QPoint(0, grid->height())), grid->mapToGlobal(QPoint(0, 0)));
    return dialog.exec() == QDialog::Accepted && !dialog.Failed();
  } catch (...) {
    return false;
  }
}
}  // namespace

// The index 0 is a filler: a new run appends, and index_ is used only for insert and edit.
bool ExecuteDlgZeminaNew(IO_Zemina_Rec& Rec, TSubForm_Zeminy* Panel, const ZeminaParamSet& Set) {
  return RunDialog(Rec, Panel, TQL_Dlg_1_Zemina::kNew, 0, Set);
}

bool ExecuteDlgZeminaInsert(IO_Zemina_Rec& Rec, TSubForm_Zeminy* Panel, std::int32_t Index,
                            const ZeminaParamSet& Set) {
  return RunDialog(Rec, Panel, TQL_Dlg_1_Zemina::kInsert, Index, Set);
}

// Index is a position from 1. With no list, or a position outside it, the answer is false and no
// dialog appears, so GetZemina is never asked for a soil that is not there. The kind of list comes
// from the panel, and the record is filled with the same flag.
bool TSubForm_Zeminy::EditZemina(std::int32_t Index, const ZeminaParamSet& Set) {
  TQLZeminaList* list = List();
  if (!list || Index < list->GetBaseIndex() || Index > list->GetLastIndex()) return false;
  IO_Zemina_Rec rec;
  FillZeminaRec(rec, list->GetZemina(Index), *GetBase(), IsRigid());
  return RunDialog(rec, this, TQL_Dlg_1_Zemina::kEdit, Index, Set);
}
