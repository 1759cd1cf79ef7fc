/*
 * Lets the user classify a soil or a rock through two linked lists and shows the resulting
 * characteristics below them. The members trida_ and stav_ hold the current choice; SelectClass
 * and SelectState translate it into list items, while StateOfItem and the change handlers
 * translate items back into codes. A change of either member by the user ends in
 * ShowCharacteristics, which renews the result record and the table together. FormShow has to run
 * before exec, because the constructor leaves both lists empty. ExecuteZatrideni drives the run
 * and copies the choice to the soil list after an accepted close.
 */
#include "QLZ_Dlg_Zatrideni.h"

#include "FClasses.h"
#include "QLZ_Dlg_ZatrideniRucne.h"
#include "QL_FormSupp.h"
#include "QL_Zeminy.h"
#include "RichEdit98X.h"
#include "ScopedFlag.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include <exception>

namespace {

constexpr char kUnit[] = "QLZ_Dlg_Zatrideni";
// State key behind the last item of both soil state lists: item 6 of the consistencies and item 2
// of the densities.
constexpr std::int32_t kZkouska = velt::zatrideni::kStavZkouska;

// Soil class codes by item of the class list.
constexpr std::int32_t kSoilCodes[18] = {0, 1, 2, 3, 4, 5, 6, 7, 48, 50, 52, 54, 55, 56, 58, 60, 62, 63};

// Item i belongs to kSoilCodes[i], so the two arrays must change together: item 9, S2, has code
// 50. The F classes must stay items 0 to 7, because FillStates and StateOfItem decide by item
// number whether consistencies or densities apply.
constexpr const char* kSoilClasses[18] = {
    "F1 - Hlína štěrkovitá",
    "F2 - Jíl štěrkovitý",
    "F3 - Hlína písčitá",
    "F4 - Jíl písčitý",
    "F5 - Hlína s nízkou či střední plasticitou",
    "F6 - Jíl s nízkou či střední plasticitou",
    "F7 - Hlína s vysokou či velmi vysokou plasticitou",
    "F8 - Jíl s vysokou či velmi vysokou plasticitou",
    "S1 - Písek dobře zrněný",
    "S2 - Písek špatně zrněný",
    "S3 - Písek s příměsí jemnozrnné zeminy",
    "S4 - Písek hlinitý",
    "S5 - Písek jílovitý",
    "G1 - Štěrk dobře zrněný",
    "G2 - Štěrk špatně zrněný",
    "G3 - Štěrk s příměsí jemnozrnné zeminy",
    "G4 - Štěrk hlinitý",
    "G5 - Štěrk jílovitý",
};

// Items 0 to 5 are stored as their own state keys, so reordering them would give stored states
// another meaning.
constexpr const char* kConsistencies[7] = {
    "Konzistence měkká            (Dá se lehce hníst v prstech)",
    "Konzistence tuhá             (Hněte se obtížně v prstech)",
    "Konzistence pevná, Sr > 0.8  (Lze do ní vtisknout nehet, stupeň nasycení > 0.8)",
    "Konzistence pevná, Sr < 0.8  (Lze do ní vtisknout nehet, stupeň nasycení < 0.8)",
    "Konzistence tvrdá, Sr > 0.8  (Vyschlá, při úderu kladiva se drolí, stupeň nasycení > 0.8)",
    "Konzistence tvrdá, Sr < 0.8  (Vyschlá, při úderu kladiva se drolí, stupeň nasycení < 0.8)",
    "Konzistence kašovitá         (Při sevření se protlačuje mezi prsty)",
};

constexpr const char* kDensities[3] = {
    "Zemina středně ulehlá ",
    "Zemina ulehlá (Id > 0.67)",
    "Zemina kyprá  (Id < 0.33)",
};

// Rock classes and deformation types are stored counting from 1: R3 is item 2 and class 3.
constexpr const char* kRockClasses[6] = {
    "R1, pevnost velmi vysoká (Horninu lze kladívkem těžce otloukat)",
    "R2, pevnost vysoká       (Horninu lze kladívkem těžce rozbíjet)",
    "R3, pevnost střední      (Horninu lze kladívkem lehce rozbíjet)",
    "R4, pevnost nízká        (Horninu lze škrábat nožem)",
    "R5, pevnost velmi nízká  (Horninu lze rozdrobit v prstech)",
    "R6, pevnost extrém.nízká (Horninu lze škrábat nehtem)",
};

constexpr const char* kDeformations[3] = {
    "Přetváření křehké    - Edef/SigmaC > 500",
    "Přetváření střední   - Edef/SigmaC = 200 až 500",
    "Přetváření plastické - Edef/SigmaC < 200",
};

template <std::size_t N>
void Fill(QComboBox* Box, const char* const (&Texts)[N]) {
  Box->clear();
  for (const char* text : Texts) Box->addItem(QString::fromUtf8(text));
}

bool IsFClass(std::int32_t Code) { return Code >= 0 && Code <= 7; }

}  // namespace

TDlg_Zatrideni::TDlg_Zatrideni(TQLZeminaList& Zeminy, bool ModeZeminy, QWidget* Parent)
    : QDialog(Parent), zeminy_(Zeminy), modeZeminy_(ModeZeminy) {
  setObjectName("Dlg_Zatrideni");
  setWindowTitle(QString::fromUtf8("Zatřídění"));
  constexpr int width = 600;
  GB_Key1 = new QGroupBox(this);
  GB_Key1->setGeometry(8, 6, width - 16, 52);
  CX_Key1 = new QComboBox(GB_Key1);
  CX_Key1->setGeometry(10, 20, width - 36, 24);
  CX_Key1->setMaxVisibleItems(18);
  GB_Key2 = new QGroupBox(this);
  GB_Key2->setGeometry(8, 62, width - 16, 52);
  CX_Key2 = new QComboBox(GB_Key2);
  CX_Key2->setGeometry(10, 20, width - 36, 24);
  GB_ZatrideniHTML = new QGroupBox(this);
  GB_ZatrideniHTML->setGeometry(8, 118, width - 16, 420);
  RE_Zatrideni = new velt::report::TRichEdit98X(GB_ZatrideniHTML);
  RE_Zatrideni->setGeometry(8, 20, width - 32, 392);

  constexpr int buttonsTop = 546;
  BB_Rucne = new QPushButton(QString::fromUtf8("&Ručně"), this);
  BB_Rucne->setGeometry(8, buttonsTop, 90, 27);
  BB_OK_Prirad = new QPushButton(QString::fromUtf8("OK+&Přiřaď"), this);
  // The three buttons stand 4 pixels apart: this one spans 312 to 412, OK starts at 416 and ends
  // at 500, and Storno starts at 508 less the gap of its own column.
  BB_OK_Prirad->setGeometry(width - 8 - 3 * 88 - 16, buttonsTop, 100, 27);
  BB_OK = new QPushButton(QString::fromUtf8("&OK"), this);
  BB_OK->setDefault(true);
  BB_OK->setGeometry(width - 8 - 2 * 88, buttonsTop, 84, 27);
  BB_Storno = new QPushButton(QString::fromUtf8("&Storno"), this);
  BB_Storno->setGeometry(width - 8 - 84, buttonsTop, 84, 27);
  resize(width, buttonsTop + 27 + 8);

  // The lists answer the user's choices only; the dialog sets them from code without echo.
  connect(CX_Key1, &QComboBox::activated, this, [this] { Guarded([this] { CX_Key1Change(); }); });
  connect(CX_Key2, &QComboBox::activated, this, [this] { Guarded([this] { CX_Key2Change(); }); });
  connect(BB_OK, &QPushButton::clicked, this, [this] {
    prirad_ = false;
    accept();
  });
  connect(BB_OK_Prirad, &QPushButton::clicked, this, [this] {
    prirad_ = true;
    accept();
  });
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
  connect(BB_Rucne, &QPushButton::clicked, this, [this] { Guarded([this] { BB_RucneClick(); }); });
}

// Wraps the handlers that classify. FormShow runs outside it, before the event loop starts, and
// leaves its errors to the catch in ExecuteZatrideni.
template <class F>
void TDlg_Zatrideni::Guarded(F Step) {
  // An error must not cross the event loop: it ends the run, which then answers false.
  try {
    Step();
  } catch (const std::exception&) {
    failed_ = true;
    reject();
  }
}

void TDlg_Zatrideni::FormShow() {
  // The flag makes FillStates fill the state list on opening. The previous class is set equal to
  // the current one below, so a change of kind alone would not trigger the first fill.
  const velt::ScopedFlag fillingGuard(plneni_);
  if (modeZeminy_) {
    Fill(CX_Key1, kSoilClasses);
    setWindowTitle(QString::fromUtf8("Zatřídění zemin"));
    GB_Key1->setTitle(QString::fromUtf8("Zatřídění zeminy"));
    GB_Key2->setTitle(QString::fromUtf8("Konzistence / Ulehlost"));
    GB_ZatrideniHTML->setTitle(QString::fromUtf8("Směrné normové charakteristiky"));
    trida_ = zeminy_.TridaZeminy;
    stav_ = zeminy_.StavZeminy;
    predchoziTrida_ = trida_;
  } else {
    Fill(CX_Key1, kRockClasses);
    Fill(CX_Key2, kDeformations);
    setWindowTitle(QString::fromUtf8("Zatřídění hornin"));
    GB_Key1->setTitle(QString::fromUtf8("Zatřídění horniny"));
    GB_Key2->setTitle(QString::fromUtf8("Typ přetváření"));
    GB_ZatrideniHTML->setTitle(QString::fromUtf8("Charakteristiky horniny"));
    CX_Key1->setCurrentIndex(0);
    CX_Key2->setCurrentIndex(0);
    trida_ = zeminy_.TridaHorniny;
    stav_ = zeminy_.TypDeformace;
    // A rock needs no manual classification and is never assigned: a smaller form without
    // those buttons.
    constexpr int lower = 95;
    // The sizes shrink relative to their present values, so this branch must run once per dialog.
    // The form goes from 581 to 486 pixels in height and the table from 392 to 297.
    resize(width(), height() - lower);
    GB_ZatrideniHTML->resize(GB_ZatrideniHTML->width(), GB_ZatrideniHTML->height() - lower);
    RE_Zatrideni->resize(RE_Zatrideni->width(), RE_Zatrideni->height() - lower);
    velt::ShiftControls({BB_Rucne, BB_OK_Prirad, BB_OK, BB_Storno}, 0, -lower);
    velt::HideControls({BB_Rucne, BB_OK_Prirad});
    // This comes after the shift, because it takes over the row that OK has been moved to. Storno
    // starts at 508, so OK lands at 429 with a width of 75.
    BB_OK->setGeometry(BB_Storno->x() - 4 - 75, BB_OK->y(), 75, BB_OK->height());
  }
  // The order matters: FillStates reads the class item that SelectClass sets, and it preselects a
  // state that SelectState then replaces with the stored one.
  SelectClass();
  FillStates();
  SelectState();
  ShowCharacteristics();
}

void TDlg_Zatrideni::SelectClass() {
  if (!modeZeminy_) {
    CX_Key1->setCurrentIndex(trida_ - 1);
    return;
  }
  // The soil codes have gaps, so the item is searched for: code 54 is found at item 11, S4. A code
  // outside the table raises an error instead of showing a wrong class.
  for (int i = 0; i < 18; ++i)
    if (kSoilCodes[i] == trida_) {
      CX_Key1->setCurrentIndex(i);
      return;
    }
  RaiseInternalError(kUnit, 2);
}

void TDlg_Zatrideni::FillStates() {
  if (!modeZeminy_) return;
  // The state list is rebuilt only when the soil moves between the F classes and the coarse ones.
  // From code 48 to 50 the list and the user's pick stay; from 3 to 48 the consistencies give way
  // to the densities.
  const bool kindChanged = IsFClass(trida_) != IsFClass(predchoziTrida_);
  if (!kindChanged && !plneni_) return;
  predchoziTrida_ = trida_;
  const int item = CX_Key1->currentIndex();
  if (item >= 0 && item <= 7)
    Fill(CX_Key2, kConsistencies);
  else
    Fill(CX_Key2, kDensities);
  // A rebuilt list starts at its second item, stiff or dense, whose state key is 1 in both lists.
  CX_Key2->setCurrentIndex(1);
}

void TDlg_Zatrideni::SelectState() {
  if (!modeZeminy_) {
    CX_Key2->setCurrentIndex(stav_ - 1);
    return;
  }
  if (trida_ < velt::zatrideni::kPrvniHrubaTrida) {
    if (stav_ >= 0 && stav_ <= 5)
      CX_Key2->setCurrentIndex(stav_);
    else if (stav_ == kZkouska)
      CX_Key2->setCurrentIndex(6);
    return;
  }
  if (trida_ > 63) RaiseInternalError(kUnit, 1);
  if (stav_ == 0 || stav_ == 1)
    CX_Key2->setCurrentIndex(stav_);
  else if (stav_ == kZkouska)
    CX_Key2->setCurrentIndex(2);
}

void TDlg_Zatrideni::ShowCharacteristics() {
  RE_Zatrideni->Clear();
  // One call fills both vysledek_ and the table, so the values handed back belong to the choice
  // last shown.
  if (modeZeminy_)
    ClassifySoil(trida_, stav_, vysledek_, RE_Zatrideni->GetVystup());
  else
    ClassifyRock(trida_, stav_, vysledek_, RE_Zatrideni->GetVystup());
  RE_Zatrideni->Refresh();
}

// Reverse of SelectState for soils. The same item number can mean different keys: item 2 is key 2
// for an F class but kZkouska for a sand or gravel. An empty selection, index -1, raises an error.
std::int32_t TDlg_Zatrideni::StateOfItem() const {
  const int cls = CX_Key1->currentIndex(), item = CX_Key2->currentIndex();
  if (cls >= 0 && cls <= 7) {
    if (item >= 0 && item <= 5) return item;
    if (item == 6) return kZkouska;
    RaiseInternalError(kUnit, 4);
  }
  if (cls < 8 || cls > 17) RaiseInternalError(kUnit, 6);
  if (item == 0 || item == 1) return item;
  if (item == 2) return kZkouska;
  RaiseInternalError(kUnit, 5);
}

void TDlg_Zatrideni::CX_Key1Change() {
  const int item = CX_Key1->currentIndex();
  if (modeZeminy_) {
    if (item < 0 || item > 17) RaiseInternalError(kUnit, 3);
    trida_ = kSoilCodes[item];
    FillStates();
    // The state is read after FillStates, which may have replaced the list. Going from F4 to S1
    // selects density item 1, so a consistency key such as 4 does not survive under a sand.
    stav_ = StateOfItem();
  } else {
    // Both rock lists hold the same items for every class, so stav_ stays as it is.
    trida_ = item + 1;
  }
  ShowCharacteristics();
}

void TDlg_Zatrideni::CX_Key2Change() {
  stav_ = modeZeminy_ ? StateOfItem() : CX_Key2->currentIndex() + 1;
  ShowCharacteristics();
}

void TDlg_Zatrideni::BB_RucneClick() {
  if (!ExecuteZatrideniRucne(zeminy_, this)) return;
  // The manual dialog has written its class and state to the soil list on OK, so they are fetched
  // from there. predchoziTrida_ still holds the earlier kind, which lets FillStates see whether
  // the list must change.
  trida_ = zeminy_.TridaZeminy;
  stav_ = zeminy_.StavZeminy;
  SelectClass();
  FillStates();
  SelectState();
  ShowCharacteristics();
}

bool ExecuteZatrideni(TQLZeminaList& Zeminy, bool ModeZeminy, bool& Prirad, Prenos_Dat_Zatrideni& Vysledek,
                      QWidget* Parent) {
  try {
    TDlg_Zatrideni dialog(Zeminy, ModeZeminy, Parent);
    dialog.FormShow();
    if (dialog.exec() != QDialog::Accepted || dialog.Failed()) return false;
    // Vysledek() refers to a member of the local dialog, so the values are copied out before the
    // dialog is destroyed.
    Vysledek = dialog.Vysledek();
    Prirad = dialog.Prirad();
    // Only the pair of the mode that ran is written; the other mode keeps its last choice.
    if (ModeZeminy) {
      Zeminy.TridaZeminy = dialog.Trida();
      Zeminy.StavZeminy = dialog.Stav();
    } else {
      Zeminy.TridaHorniny = dialog.Trida();
      Zeminy.TypDeformace = dialog.Stav();
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
