/*
 * Builds the generation frame, copies the configuration into its controls and writes the user's
 * changes back one by one. Each change handler stops while Host reports Nacitani, so filling the
 * controls does not count as an edit. The generate button first makes sure both steps are valid
 * and stored, then checks the coordinates, then saves if asked, and only then calls the engine
 * through Host.GenerujTeren. The configuration is fetched from Host at each use and may be null,
 * in which case the controls keep their own values.
 */
#include "RiruzZ_SubForm_Generace.h"

#include "RCEdits.h"
#include "Riruz_Base.h"
#include "KVMessage.h"
#include "Riruz_Config.h"
#include "Riruz_Vypocet.h"
#include "RiruzZ_PanelSupp.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Makes an edit that accepts neither an empty text nor zero, since a step of zero would give no
// spacing. Format and range are both checked when the edit is left.
TFloatEdit* StepEdit(QWidget* Parent, const char* Name, const velt::TEntryRange& Range) {
  auto* e = new TFloatEdit(Parent);
  e->setObjectName(QString::fromLatin1(Name));
  velt::riruz::SetupCoordinateEdit(e, velt::FieldRange(Range));
  e->AttrRange()->SetAllowEmpty(false);
  e->AttrRange()->SetIncludeZero(false);
  e->SetExitChecks(ecFormat | ecRange);
  return e;
}

// Puts the edit between its label and the unit. The edit is created on the frame and moves here
// under the box, which owns it from then on.
QGroupBox* StepBox(QWidget* Parent, const char* Name, const char* Caption, const char* Label, TFloatEdit* Edit) {
  auto* box = new QGroupBox(QString::fromUtf8(Caption), Parent);
  box->setObjectName(QString::fromLatin1(Name));
  auto* row = new QHBoxLayout(box);
  row->addWidget(new QLabel(QString::fromUtf8(Label), box));
  Edit->setParent(box);
  row->addWidget(Edit);
  row->addWidget(new QLabel(QStringLiteral("[m]"), box));
  return box;
}

}  // namespace

TSubForm_Generace::TSubForm_Generace(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("SubForm_Generace"));
  setWindowTitle(QStringLiteral("Generace "));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);

  GB_Vysledky = new QGroupBox(QStringLiteral("Výsledky"), this);
  GB_Vysledky->setObjectName(QStringLiteral("GB_Vysledky"));
  auto* results = new QVBoxLayout(GB_Vysledky);
  M_Vysledky = new QPlainTextEdit(GB_Vysledky);
  M_Vysledky->setObjectName(QStringLiteral("M_Vysledky"));
  M_Vysledky->setReadOnly(true);
  M_Vysledky->setLineWrapMode(QPlainTextEdit::NoWrap);
  results->addWidget(M_Vysledky);
  layout->addWidget(GB_Vysledky, 1);

  GB_Parametry = new QGroupBox(QStringLiteral("Parametry"), this);
  GB_Parametry->setObjectName(QStringLiteral("GB_Parametry"));
  auto* params = new QHBoxLayout(GB_Parametry);
  auto* smoothing = new QGroupBox(QStringLiteral("Vyhlazení"), GB_Parametry);
  smoothing->setObjectName(QStringLiteral("GroupBox1"));
  auto* radios = new QVBoxLayout(smoothing);
  RB_Ne = new QRadioButton(QStringLiteral("žádné"), smoothing);
  RB_Ne->setObjectName(QStringLiteral("RB_Ne"));
  RB_Stred = new QRadioButton(QStringLiteral("střední"), smoothing);
  RB_Stred->setObjectName(QStringLiteral("RB_Stred"));
  RB_Max = new QRadioButton(QStringLiteral("maximální"), smoothing);
  RB_Max->setObjectName(QStringLiteral("RB_Max"));
  RB_Ne->setChecked(true);
  for (QRadioButton* b : {RB_Ne, RB_Stred, RB_Max}) radios->addWidget(b);
  params->addWidget(smoothing);
  FE_Rozestup = StepEdit(this, "FE_Rozestup", TTRConfigCtvercovaSit::kKrokRange);
  FE_KrokVrstevnic = StepEdit(this, "FE_KrokVrstevnic", TTRConfigVrstevnice::kKrokRange);
  auto* steps = new QVBoxLayout;
  steps->addWidget(StepBox(GB_Parametry, "GroupBox2", "Síť", "Krok sítě:", FE_Rozestup));
  steps->addWidget(StepBox(GB_Parametry, "GroupBox3", "Vrstevnice", "Krok vrstevnic:", FE_KrokVrstevnic));
  params->addLayout(steps);
  layout->addWidget(GB_Parametry);

  auto* buttons = new QVBoxLayout;
  BB_Generuj = new QPushButton(QStringLiteral("&Generace"), this);
  BB_Generuj->setObjectName(QStringLiteral("BB_Generuj"));
  BB_Generuj->setDefault(true);
  CB_UlozitPredGeneraci = new QCheckBox(QStringLiteral("Uložit před generací"), this);
  CB_UlozitPredGeneraci->setObjectName(QStringLiteral("CB_UlozitPredGeneraci"));
  CB_UlozitPredGeneraci->setChecked(true);
  buttons->addWidget(BB_Generuj);
  buttons->addWidget(CB_UlozitPredGeneraci);
  buttons->addStretch();
  layout->addLayout(buttons);

  // The clicked signal comes from the user's click and not from setChecked, so NastavData can set
  // the buttons without running these handlers.
  connect(RB_Ne, &QRadioButton::clicked, this, [this] { RB_NeClick(); });
  connect(RB_Stred, &QRadioButton::clicked, this, [this] { RB_StredClick(); });
  connect(RB_Max, &QRadioButton::clicked, this, [this] { RB_MaxClick(); });
  connect(CB_UlozitPredGeneraci, &QCheckBox::clicked, this, [this] { CB_UlozitPredGeneraciClick(); });
  FE_Rozestup->OnChangedValue = [this](TCustomTextEdit*) { FE_RozestupChange(); };
  FE_KrokVrstevnic->OnChangedValue = [this](TCustomTextEdit*) { FE_KrokVrstevnicChange(); };
  connect(BB_Generuj, &QPushButton::clicked, this, [this] { BB_GenerujClick(); });
}

void TSubForm_Generace::NastavData(TTRData* Document) {
  Data = Document;
  if (TTRConfigData* c = Host.GetConfig()) {
    FE_KrokVrstevnic->SetValue(c->Vrstevnice->Krok);
    FE_Rozestup->SetValue(c->CtvercovaSit->Krok);
    // An exclusive radio button that is checked cannot be unchecked by setChecked(false).
    // Exclusivity is therefore off while the three are set from the level and on again afterwards.
    // With level 1 only RB_Stred ends up checked; a level outside 0 to 2 leaves all three
    // unchecked.
    RB_Ne->setAutoExclusive(false);
    RB_Stred->setAutoExclusive(false);
    RB_Max->setAutoExclusive(false);
    RB_Ne->setChecked(c->Vyhlazeni == 0);
    RB_Stred->setChecked(c->Vyhlazeni == 1);
    RB_Max->setChecked(c->Vyhlazeni == 2);
    for (QRadioButton* b : {RB_Ne, RB_Stred, RB_Max}) b->setAutoExclusive(true);
    CB_UlozitPredGeneraci->setChecked(c->UlozitPredGeneraci);
  } else {
    // Without a configuration the frame shows fixed defaults: contour step 0.5, grid step 1 and no
    // smoothing. The save switch stays as it was.
    FE_KrokVrstevnic->SetValue(0.5);
    FE_Rozestup->SetValue(1);
    RB_Ne->setChecked(true);
  }
}

// Stores the level before the hooks run, so that whatever they refresh can already read the new
// value. The document is marked modified and Host.Zmena called even if the same level is clicked
// again. ZobrazVstup is optional and is tested before the call.
void TSubForm_Generace::NastavVyhlazeni(std::int32_t Level) {
  if (Host.IsNacitani()) return;
  if (TTRConfigData* c = Host.GetConfig()) c->Vyhlazeni = Level;
  if (Data) Data->SetModified(true);
  Host.Zmena(true);
  if (Host.ZobrazVstup) Host.ZobrazVstup();
  Host.CallAktualizujOvladani();
  Host.CallObnovScenu();
}

void TSubForm_Generace::CB_UlozitPredGeneraciClick() {
  if (Host.IsNacitani()) return;
  if (Data) Data->SetModified(true);
  if (TTRConfigData* c = Host.GetConfig()) c->UlozitPredGeneraci = CB_UlozitPredGeneraci->isChecked();
}

// Runs on each change of the value, so it also meets half-typed text. An empty or failing entry is
// ignored without a message, and the configuration keeps the last good step.
void TSubForm_Generace::FE_RozestupChange() {
  if (Host.IsNacitani() || FE_Rozestup->IsEmpty() || !FE_Rozestup->PassesChecks(ecFormat | ecRange)) return;
  TTRConfigData* c = Host.GetConfig();
  // An equal value returns early, so the document is not marked modified for nothing. This matters
  // for BB_GenerujClick, which calls the handler even when no step was changed.
  if (!c || c->CtvercovaSit->Krok == FE_Rozestup->Value()) return;
  c->CtvercovaSit->Krok = FE_Rozestup->Value();
  if (Data) Data->SetModified(true);
}

// Follows the same rules as FE_RozestupChange, for the contour step.
void TSubForm_Generace::FE_KrokVrstevnicChange() {
  if (Host.IsNacitani() || FE_KrokVrstevnic->IsEmpty() || !FE_KrokVrstevnic->PassesChecks(ecFormat | ecRange)) return;
  TTRConfigData* c = Host.GetConfig();
  if (!c || c->Vrstevnice->Krok == FE_KrokVrstevnic->Value()) return;
  c->Vrstevnice->Krok = FE_KrokVrstevnic->Value();
  if (Data) Data->SetModified(true);
}

void TSubForm_Generace::BB_GenerujClick() {
  if (!Data) return;
  // The steps as they stand in the edits, checked as when an edit is left.
  if (!FE_Rozestup->CheckValid() || !FE_KrokVrstevnic->CheckValid()) return;
  // Stores both steps explicitly, so the generation and a save before it use what the edits show,
  // even if a change was not taken over earlier.
  FE_RozestupChange();
  FE_KrokVrstevnicChange();
  // Refused before the data are saved: the file keeps no data that cannot be generated.
  if (const std::string refusal = velt::riruz::SouradniceMimoRozsah(*Data); !refusal.empty()) {
    velt::AppMessageDlg(refusal, velt::mkError, velt::mbOK, 0, -1);
    return;
  }
  const TTRConfigData* c = Host.GetConfig();
  // The configuration decides about saving, and the check box does so only when there is none. A
  // save that returns false cancels the generation. If the window set no UlozitData hook, the
  // generation goes on without saving.
  if ((c ? c->UlozitPredGeneraci : CB_UlozitPredGeneraci->isChecked()) && Host.UlozitData && !Host.UlozitData()) return;
  if (Host.GenerujTeren) Host.GenerujTeren();
}
