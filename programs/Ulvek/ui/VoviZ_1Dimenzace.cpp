/*
 * Edits one reinforcement section of the current variant on a private copy, in a modal dialog that
 * either adds new sections or replaces an existing one. The two static entries create the dialog,
 * Prepare loads the copy and the entry ranges, and Run shows it beside the frame's grid. Each
 * change of an entry goes through Check, which moves the valid entries into the copy and has the
 * stage assess it. The variant's list changes only in BB_PridejClick and accept, which store a
 * clone, mark the document modified and refresh the frame.
 */
#include "VoviZ_1Dimenzace.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RichEdit98X.h"
#include "ScopedFlag.h"
#include "TL_ReportValues.h"
#include "VoviZ_Dimenzace.h"
#include "VoviZ_Supp.h"
#include "Vovi_Base.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

using namespace velt;

namespace {
constexpr char kUnit[] = "VoviZ_1Dimenzace";

QString Area(double Value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f mm2", Value);
  return QString::fromLatin1(text);
}
}  // namespace

TQL_Dlg_1_Dimenzace::TQL_Dlg_1_Dimenzace(TSubForm_Dimenzace* AFrame)
    : QDialog(AFrame), Frame(AFrame), Section(std::make_unique<TVoviRez>()) {
  setObjectName(QStringLiteral("TQL_Dlg_1_Dimenzace"));
  resize(678, 328);
  auto* layout = new QGridLayout(this);
  auto* place = new QGroupBox(QString::fromUtf8("Umístění"), this);
  auto* pl = new QGridLayout(place);
  CB_Maximum = new QCheckBox(QStringLiteral("&Maximum"), place);
  CB_Maximum->setObjectName(QStringLiteral("CB_Maximum"));
  pl->addWidget(CB_Maximum, 0, 0, 1, 3);
  // The entries share one set-up and differ in quantity and range. The ranges given here are the
  // record's general ones; Prepare narrows depth and cover to the current structure.
  auto edit = [](QWidget* Parent, const char* Name, int Quantity, TFieldRange Range) {
    auto* e = new TFloatEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    QuantityEntry(e, Quantity, {.DecPlaces = 2, .Range = Range});
    return e;
  };
  LA_Hloubka = new QLabel(QStringLiteral("Hloubka :"), place);
  FE_Hloubka = edit(place, "FE_Hloubka", ql_unit::kMainLength, FieldRange(TVoviRez::kHloubkaRange));
  pl->addWidget(LA_Hloubka, 1, 0);
  pl->addWidget(FE_Hloubka, 1, 1);
  pl->addWidget(new QLabel(QString::fromStdString(tl::BracketedUnit(tl::kLengthQuantity)), place), 1, 2);
  layout->addWidget(place, 0, 0);
  auto* bars = new QGroupBox(QString::fromUtf8("Vyztužení"), this);
  auto* bl = new QGridLayout(bars);
  FE_Profil = edit(bars, "FE_Profil", vovi::kMillimetreUnit, FieldRange(TVoviRez::kProfilRange));
  FE_Pocet = edit(bars, "FE_Pocet", ql_unit::kRatio2, FieldRange(TVoviRez::kPocetRange));
  FE_Kryti = edit(bars, "FE_Kryti", vovi::kMillimetreUnit, FieldRange(TVoviRez::kKrytiRange));
  const struct {
    const char* label;
    TFloatEdit* edit;
    QString unit;
  } rows[] = {{"Profil :", FE_Profil, vovi::UnitCaption(vovi::kMillimetreUnit, "mm")},
              {"Počet :", FE_Pocet, QStringLiteral("[-]")},
              {"Krytí :", FE_Kryti, vovi::UnitCaption(vovi::kMillimetreUnit, "mm")}};
  int r = 0;
  for (const auto& row : rows) {
    bl->addWidget(new QLabel(QString::fromUtf8(row.label), bars), r, 0);
    bl->addWidget(row.edit, r, 1);
    bl->addWidget(new QLabel(row.unit, bars), r, 2);
    ++r;
  }
  layout->addWidget(bars, 1, 0);
  auto* area = new QGroupBox(QString::fromUtf8("Plocha výztuže"), this);
  auto* al = new QGridLayout(area);
  al->addWidget(new QLabel(QString::fromUtf8("Nutná plocha výztuže :"), area), 0, 0);
  auto* needed = new QLabel(QString::fromUtf8("A<sub>nutná</sub> ="), area);
  needed->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
  al->addWidget(needed, 0, 1);
  LA_PotrebnaPlocha = new QLabel(area);
  LA_PotrebnaPlocha->setObjectName(QStringLiteral("LA_PotrebnaPlocha"));
  al->addWidget(LA_PotrebnaPlocha, 0, 2);
  al->addWidget(new QLabel(QString::fromUtf8("Zadaná plocha výztuže :"), area), 1, 0);
  auto* given = new QLabel(QString::fromUtf8("A<sub>zadaná</sub> ="), area);
  given->setStyleSheet(QStringLiteral("color: green; font-weight: bold;"));
  al->addWidget(given, 1, 1);
  LA_PlochaVyztuze = new QLabel(area);
  LA_PlochaVyztuze->setObjectName(QStringLiteral("LA_PlochaVyztuze"));
  al->addWidget(LA_PlochaVyztuze, 1, 2);
  layout->addWidget(area, 2, 0);
  auto* check = new QGroupBox(QString::fromUtf8("Posouzení"), this);
  auto* cl = new QVBoxLayout(check);
  RE_Posouzeni = new report::TRichEdit98X(check);
  RE_Posouzeni->setObjectName(QStringLiteral("RE_Posouzeni"));
  cl->addWidget(RE_Posouzeni);
  layout->addWidget(check, 0, 1, 3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  BB_Pridej = new QPushButton(QString::fromUtf8("&Přidej"), this);
  BB_Pridej->setObjectName(QStringLiteral("BB_Pridej"));
  BB_OK = new QPushButton(QStringLiteral("&OK"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_Storno = new QPushButton(QStringLiteral("&Storno"), this);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  for (QPushButton* b : {BB_Pridej, BB_OK, BB_Storno}) buttons->addWidget(b);
  layout->addLayout(buttons, 3, 0, 1, 2);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  // accept is virtual and overridden below, so this click validates and stores before the dialog
  // closes.
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
  // Qt emits clicked for the user's action but not for setChecked, so loading the box in Prepare
  // does not start a check.
  connect(CB_Maximum, &QCheckBox::clicked, this, [this] { Check(); });
  for (TFloatEdit* e : {FE_Hloubka, FE_Profil, FE_Pocet, FE_Kryti})
    e->OnChangedValue = [this](TCustomTextEdit*) { Check(); };
}

TQL_Dlg_1_Dimenzace::~TQL_Dlg_1_Dimenzace() = default;

namespace {

// Hands PlaceFormAtPoint the grid's lower left and upper left corners in screen coordinates, the
// lower one first.
bool Run(TQL_Dlg_1_Dimenzace& Dialog, TSubForm_Dimenzace* Frame) {
  const QPoint above = Frame->CG_Rezy->mapToGlobal(QPoint(0, 0));
  const QPoint below = Frame->CG_Rezy->mapToGlobal(QPoint(0, Frame->CG_Rezy->height()));
  PlaceFormAtPoint(&Dialog, below, above);
  return Dialog.exec() == QDialog::Accepted;
}

}  // namespace

// Sections enter the list with each click of BB_Pridej, so a false result does not mean the list
// is unchanged. An exception of the library's type also ends as false, just like a cancelled
// dialog.
bool TQL_Dlg_1_Dimenzace::ExecuteNew(const TVoviRez& From, TSubForm_Dimenzace* Frame) {
  try {
    TQL_Dlg_1_Dimenzace dialog(Frame);
    dialog.Prepare(1, From, 0);
    return Run(dialog, Frame);
  } catch (const Exception&) {
    return false;
  }
}

bool TQL_Dlg_1_Dimenzace::ExecuteEdit(std::int32_t Index, TSubForm_Dimenzace* Frame) {
  try {
    TVoviDimenzace* v = Frame->CurrentVariant();
    // Index is tested before the dialog is built, since Prepare gets a reference to the record at
    // that place.
    if (!v || !v->GetRezy().ValidIndex(Index)) return false;
    TQL_Dlg_1_Dimenzace dialog(Frame);
    dialog.Prepare(2, *v->GetRezy().GetRez(Index), Index);
    return Run(dialog, Frame);
  } catch (const Exception&) {
    return false;
  }
}

void TQL_Dlg_1_Dimenzace::Prepare(std::int32_t AMode, const TVoviRez& From, std::int32_t AIndex) {
  Mode = AMode;
  Index = AIndex;
  // The dialog works on its own clone, so cancelling leaves the record in the list as it was.
  // Clone returns a base type, hence the release and the cast.
  auto copy = From.Clone(0);
  Section.reset(static_cast<TVoviRez*>(copy.release()));
  if (Mode == 1) {
    setWindowTitle(QString::fromUtf8("Nový řez"));
    BB_Pridej->show();
    BB_OK->hide();
  } else if (Mode == 2) {
    setWindowTitle(QString::fromUtf8("Editace řezu ") + QString::number(Index));
    BB_Pridej->hide();
    BB_OK->show();
    BB_OK->setDefault(true);
  } else {
    RaiseInternalError(kUnit, 1);
  }
  // The depth lies on the strip; the cover takes at most a third of the facing.
  const TVoviDimenzace* v = Frame->CurrentVariant();
  // Without a current variant the upper limit falls back to the record's general one.
  QuantityEntry(FE_Hloubka, ql_unit::kMainLength,
                {.KeepFormat = true, .Range = TFieldRange{0, v ? v->DelkaPasu : TVoviRez::kHloubkaRange.Max}});
  // The thickness is in metres and the cover in millimetres: a facing of 0.2 m allows 0.2 * 1000 /
  // 3 = 66.7 mm. The same 0.2 stands in when there is no document.
  const double facing = Frame->Document ? Frame->Document->GetGeometrie().TloustkaKrytu : 0.2;
  QuantityEntry(FE_Kryti, vovi::kMillimetreUnit,
                {.KeepFormat = true, .Range = TFieldRange{TVoviRez::kKrytiRange.Min, facing * 1000 / 3}});
  // While Loading is set, Check returns at once. Without it, a change reported halfway through the
  // filling would copy entries not yet loaded over the values in Section.
  velt::ScopedFlag loadingGuard(Loading);
  CB_Maximum->setChecked(Section->Maximum);
  FE_Hloubka->SetValue(Section->Hloubka);
  FE_Profil->SetValue(Section->Profil);
  FE_Pocet->SetValue(Section->Pocet);
  FE_Kryti->SetValue(Section->Kryti);
  // The flag has to drop before the call below, or that first check would return without doing
  // anything.
  loadingGuard.Release();
  Check();
}

void TQL_Dlg_1_Dimenzace::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  // With CB_Maximum ticked the depth is disabled and the focus stays where Qt put it.
  if (FE_Hloubka->isVisible() && FE_Hloubka->isEnabled()) FE_Hloubka->setFocus();
}

// Brings Section, the assessment text and both area labels in line with the entries. It runs after
// loading, after each change and once more before storing, so a stored section carries the results
// of its final entries.
void TQL_Dlg_1_Dimenzace::Check() {
  if (Loading) return;
  const bool maximum = CB_Maximum->isChecked();
  LA_Hloubka->setEnabled(!maximum);
  FE_Hloubka->setEnabled(!maximum);
  Section->Maximum = maximum;
  const struct {
    TFloatEdit* edit;
    double* value;
  } fields[] = {{FE_Hloubka, &Section->Hloubka},
                {FE_Profil, &Section->Profil},
                {FE_Pocet, &Section->Pocet},
                {FE_Kryti, &Section->Kryti}};
  for (const auto& f : fields) {
    bool valid = false;
    const double v = f.edit->TextToValue(f.edit->text(), &valid);
    // An entry that cannot be read leaves the last valid value in Section, so the assessment goes
    // on while the user is still typing.
    if (valid) *f.value = v;
  }
  RE_Posouzeni->Clear();
  TVoviFaze* stage = Frame->Stage();
  // Without a stage or a numbered variant the assessment stays empty, and the labels show the
  // areas Section already holds.
  if (stage && Frame->CurrentVariantNumber() >= 1)
    stage->CheckSection(Frame->CurrentVariantNumber(), *Section, RE_Posouzeni->GetVystup(), nullptr);
  RE_Posouzeni->Refresh();
  LA_PotrebnaPlocha->setText(Area(Section->PotrebnaPlocha));
  LA_PlochaVyztuze->setText(Area(Section->PlochaVyztuze));
  if (maximum) {
    // Writing the depth back may report a change, which would start Check again from within
    // itself; the flag stops that.
    const velt::ScopedFlag loadingGuard(Loading);
    FE_Hloubka->SetValue(Section->Hloubka);
  }
}

// Adds a clone and leaves the dialog open, so further sections can be entered from the same
// values. The list takes over the released clone, and later edits of Section do not reach it.
void TQL_Dlg_1_Dimenzace::BB_PridejClick() {
  if (!CheckControlsValid(this)) return;
  TVoviDimenzace* v = Frame->CurrentVariant();
  if (!v) return;
  Check();
  auto copy = Section->Clone(0);
  v->GetRezy().Add(copy.release());
  // The row count has to follow the list before the cells are refreshed, or the new section would
  // have no row.
  Frame->CG_Rezy->Rows().SetCount(v->GetRezy().GetCount());
  Frame->CG_Rezy->Cells()->RefreshAll();
  if (Frame->Document) Frame->Document->MarkModified();
  if (Frame->Layer) Frame->Layer->Refresh();
  FE_Hloubka->setFocus();
}

void TQL_Dlg_1_Dimenzace::accept() {
  // An invalid entry keeps the dialog open and nothing is stored.
  if (!CheckControlsValid(this)) return;
  if (Mode == 2) {
    TVoviDimenzace* v = Frame->CurrentVariant();
    if (v && v->GetRezy().ValidIndex(Index)) {
      Check();
      // Replacing means removing the old record and adding the clone. Index is not used after
      // this, because the place of the new record is up to Add.
      v->GetRezy().AtClear(Index);
      auto copy = Section->Clone(0);
      v->GetRezy().Add(copy.release());
      if (Frame->Document) Frame->Document->MarkModified();
      if (Frame->Layer) Frame->Layer->Refresh();
      Frame->CG_Rezy->Cells()->RefreshAll();
    }
  }
  // Reached also when the variant or the index is no longer valid; the dialog then closes without
  // storing anything.
  QDialog::accept();
}
