/*
 * Shows one stage's results of the analysis kind TypVypoctu: it turns them into one value per mesh
 * node, triangular faces and three colour scales, and passes these to the results layer, the
 * legend and the printer. The preparation has a fixed order, values, then faces, then scales,
 * because each step reads members that the step before has filled. Settings flow between the
 * document and the controls under a busy flag that is mirrored into the surrounding window, so
 * that loading is not taken for a user's change. A changed setting makes the results count as not
 * computed, after which summary, controls and drawing are refreshed.
 */
#include "BrenzoZ_SubForm_Vypocet.h"

#include "BrenzoZ_Dlg_NastaveniVypoctu.h"
#include "Brenzo_Base.h"
#include "Brenzo_DataVypocet.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Sit.h"
#include "Brenzo_SupportUi.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "MemVystup.h"
#include "MeshAssertion.h"
#include "OutputStyles.h"
#include "RCEdits.h"
#include "RCWinGDI.h"
#include "ReportUi.h"
#include "RichEdit98X.h"
#include "VGLDraw.h"
#include "YMSkalaLegend.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <filesystem>

namespace {

// Being noreturn, it can end a guard or a switch default with no return statement after it.
[[noreturn]] void Raise(int Number) { RaiseInternalError(kSubFormVypocetUnit, Number); }

// The captions hold accented letters, hence the UTF-8 conversion. The parent owns the button, so
// nobody deletes it.
QPushButton* Button(QWidget* Parent, const char* Name, const char* Caption) {
  auto* b = new QPushButton(QString::fromUtf8(Caption), Parent);
  b->setObjectName(Name);
  return b;
}

QCheckBox* Check(QWidget* Parent, const char* Name, const char* Caption, bool On) {
  auto* c = new QCheckBox(QString::fromUtf8(Caption), Parent);
  c->setObjectName(Name);
  c->setChecked(On);
  return c;
}

// The controls of the surrounding window are optional, so a null widget is skipped here instead of
// at each call.
void SetEnabled(QWidget* W, bool On) {
  if (W) W->setEnabled(On);
}


// Fills the placeholders from left to right: "%s: %s" with a and b gives "a: b". Surplus values
// are ignored and surplus placeholders stay. The search restarts at the beginning each time, so a
// value must not itself contain a placeholder.
std::string Substitute(std::string Format, std::initializer_list<std::string> Values) {
  for (const std::string& v : Values) {
    const auto at = Format.find("%s");
    if (at == std::string::npos) break;
    Format.replace(at, 2, v);
  }
  return Format;
}

// The stage's results of one kind; the differences of the displayed values are made with the
// same extremes update as the reading.
void StoreValue(TQMKVelicina& Q, std::int32_t I, double V) {
  // Values must already have its full size: at() throws for an index outside it instead of growing
  // the vector.
  Q.Values.at(static_cast<std::size_t>(I)) = V;
  // Two separate tests and no else, because the first value stored has to become both the maximum
  // and the minimum. This needs extremes that start reversed, Min above and Max below any value.
  // Of equal values the first index is kept.
  if (V > Q.Max) {
    Q.Max = V;
    Q.MaxIndex = I;
  }
  if (V < Q.Min) {
    Q.Min = V;
    Q.MinIndex = I;
  }
}

}  // namespace

// The stage is const but its results come back writable, and BB_NastaveniClick uses that to mark
// them empty. A kind other than 0 or 1 is an internal error.
TQMKVysledky& StageResults(const TBrenzoFaze& Stage, std::int32_t Kind) {
  if (Kind != 0 && Kind != 1) Raise(23);
  return Stage.GetVysledky(Kind);
}

// Builds the panel's own widgets, then fills the window's controls and creates the scales and iso
// objects. AOkno carries pointers to widgets and callbacks of the surrounding window, and those
// that are null are skipped throughout.
TSubForm_Vypocet::TSubForm_Vypocet(TVypocetOkno AOkno, QWidget* Parent) : QWidget(Parent), Okno(std::move(AOkno)) {
  setObjectName(QStringLiteral("SubForm_Vypocet"));
  setWindowTitle(QStringLiteral("Výpočet"));

  GB_Napjatost = new QGroupBox(QStringLiteral("Geostatická napjatost"), this);
  GB_Napjatost->setObjectName(QStringLiteral("GB_Napjatost"));
  RB_NapjatostStandardniVyp = new QRadioButton(QStringLiteral("Standardní výpočet"), GB_Napjatost);
  RB_NapjatostStandardniVyp->setObjectName(QStringLiteral("RB_NapjatostStandardniVyp"));
  RB_NapjatostStandardniVyp->setChecked(true);
  RB_NapjatostKoProcedura = new QRadioButton(QStringLiteral("Ko procedura"), GB_Napjatost);
  RB_NapjatostKoProcedura->setObjectName(QStringLiteral("RB_NapjatostKoProcedura"));
  auto* napjatost = new QVBoxLayout(GB_Napjatost);
  napjatost->addWidget(RB_NapjatostStandardniVyp);
  napjatost->addWidget(RB_NapjatostKoProcedura);

  BB_Pocitej = Button(this, "BB_Pocitej", "&Počítej");
  LA_NastaveniVypoctu = new QLabel(QStringLiteral("Nastavení výpočtu:"), this);
  LA_NastaveniVypoctu->setObjectName(QStringLiteral("LA_NastaveniVypoctu"));
  LA_TypNastaveni = new QLabel(this);
  LA_TypNastaveni->setObjectName(QStringLiteral("LA_TypNastaveni"));
  BB_Nastaveni = Button(this, "BB_Nastaveni", "&Nastavení výpočtu");
  CB_UlozitPredVypoctem = Check(this, "CB_UlozitPredVypoctem", "Uložit před výpočtem", false);
  RE_Vysledky = new velt::report::TRichEdit98X(this);
  RE_Vysledky->setObjectName(QStringLiteral("RE_Vysledky"));
  BB_Podrobne = Button(this, "BB_Podrobne", "Podrobně");

  PN_Status = new QWidget(this);
  PN_Status->setObjectName(QStringLiteral("PN_Status"));
  PN_Status->hide();

  PN_Debug = new QGroupBox(QStringLiteral("Nastavení pro DEBUG"), this);
  PN_Debug->setObjectName(QStringLiteral("PN_Debug"));
  CB_ZobrazitVstupyVystupy = Check(PN_Debug, "CB_ZobrazitVstupyVystupy", "Zobrazit vstupy výpočtu", false);
  CB_KreslitVsechnyPrvkySite = Check(PN_Debug, "CB_KreslitVsechnyPrvkySite", "Kreslit všechny prvky sítě", false);
  CB_ZavritOknoOrmisk = Check(PN_Debug, "CB_ZavritOknoOrmisk", "Zavřít okno Ormisk.EXE", true);
  CB_PouzitEXE = Check(PN_Debug, "CB_PouzitEXE", "Použít EXE (jinak DLL)", false);
  BB_KontrolaDat = Button(PN_Debug, "BB_KontrolaDat", "Kontrola dat");
  auto* debug = new QVBoxLayout(PN_Debug);
  for (QWidget* w : std::initializer_list<QWidget*>{CB_ZobrazitVstupyVystupy, CB_KreslitVsechnyPrvkySite,
                                                   CB_ZavritOknoOrmisk, CB_PouzitEXE, BB_KontrolaDat})
    debug->addWidget(w);
  // Hidden, yet its check boxes stay in use: KreslitVsechnyPrvky reads one of them whether or not
  // the group is visible.
  PN_Debug->hide();

  auto* nastaveni = new QHBoxLayout;
  nastaveni->addWidget(LA_NastaveniVypoctu);
  nastaveni->addWidget(LA_TypNastaveni, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GB_Napjatost);
  layout->addWidget(BB_Pocitej);
  layout->addLayout(nastaveni);
  layout->addWidget(BB_Nastaveni);
  layout->addWidget(CB_UlozitPredVypoctem);
  layout->addWidget(RE_Vysledky, 1);
  layout->addWidget(BB_Podrobne);
  layout->addWidget(PN_Status);
  layout->addWidget(PN_Debug);

  // The handlers hang on clicked, which Qt emits for a user's click but not for setChecked.
  // Loading the controls from the document therefore does not run them.
  connect(BB_Pocitej, &QPushButton::clicked, this, [this] { BB_PocitejClick(); });
  connect(BB_Nastaveni, &QPushButton::clicked, this, [this] { BB_NastaveniClick(); });
  connect(CB_UlozitPredVypoctem, &QCheckBox::clicked, this, [this] { CB_UlozitPredVypoctemClick(); });
  connect(RB_NapjatostStandardniVyp, &QRadioButton::clicked, this, [this] { RB_NapjatostStandardniVypClick(); });
  // Both radio buttons share one handler, which reads the choice from RB_NapjatostStandardniVyp
  // alone.
  connect(RB_NapjatostKoProcedura, &QRadioButton::clicked, this, [this] { RB_NapjatostStandardniVypClick(); });
  connect(BB_Podrobne, &QPushButton::clicked, this, [this] { BB_PodrobneClick(); });
  connect(BB_KontrolaDat, &QPushButton::clicked, this, [this] { BB_KontrolaDatClick(); });
  connect(CB_KreslitVsechnyPrvkySite, &QCheckBox::clicked, this, [this] {
    if (!Aktualizace) Redraw();
  });

  // What the frame does at creation, with both busy flags set.
  SetBusy(true);
  // The kind is set before the lists are filled, since the quantities offered depend on it.
  TypVypoctu = 0;
  for (QWidget* w : {Okno.ST_Vypocet, Okno.TB_Vysledky, Okno.PN_Skala})
    if (w) w->show();
  if (Okno.CX_Velicina) {
    FillQuantityCombo(Okno.CX_Velicina, 0, 0, false);
    Okno.CX_Velicina->setCurrentIndex(Okno.CX_Velicina->count() > 0 ? 0 : -1);
  }
  if (Okno.CX_Vysledky) {
    Okno.CX_Vysledky->clear();
    // With no document yet, the list is filled as for the first stage; NactiZDokumentu fills it
    // again with the real stage number.
    FillResultKindCombo(Okno.CX_Vysledky, 1);
    Okno.CX_Vysledky->setCurrentIndex(0);
  }
  if (Okno.CX_Plosne) {
    Okno.CX_Plosne->clear();
    for (std::int32_t i = 0; i < 4; ++i) Okno.CX_Plosne->addItem(QString::fromStdString(AreaDrawModeName(i)));
    Okno.CX_Plosne->setCurrentIndex(0);
  }
  // The scales come before the iso objects, which are given raw pointers to them and do not own
  // them.
  Skala1 = std::make_unique<TSkalaBarev>(true);
  Skala2 = std::make_unique<TSkalaBarev>(true);
  Skala3 = std::make_unique<TSkalaBarev>(false);
  Iso1 = std::make_unique<TIsoHladiny>();
  Iso2 = std::make_unique<TIsoHladiny>();
  Iso3 = std::make_unique<TIsoHladiny>();
  Iso1->SetScale(Skala1.get());
  Iso2->SetScale(Skala2.get());
  Iso3->SetScale(Skala3.get());
  for (TIsoHladiny* iso : {Iso1.get(), Iso2.get(), Iso3.get()}) iso->SetSource(this);
  // The layer gets its pointer to this object last, when the members it may ask for exist.
  if (Okno.Vrstva) Okno.Vrstva->Frame = this;
  SetBusy(false);
}

// Hides the window's result controls and withdraws from the layer, so that the layer keeps no
// pointer to a destroyed object.
TSubForm_Vypocet::~TSubForm_Vypocet() {
  for (QWidget* w : {Okno.ST_Vypocet, Okno.TB_Vysledky, Okno.PN_Skala})
    if (w) w->hide();
  // Only its own registration is removed: if the layer already points to another frame, that one
  // stays.
  if (Okno.Vrstva && Okno.Vrstva->Frame == this) Okno.Vrstva->Frame = nullptr;
  // The iso objects let go of the faces before the scales they use go.
  Iso1.reset();
  Iso2.reset();
  Iso3.reset();
}

// Sets this object's flag and the window's together, so that handlers on both sides see the same
// state. It is a plain flag and not a counter: code that may run inside another busy section must
// save and restore the old value, as SynchronizujNastroje does.
void TSubForm_Vypocet::SetBusy(bool Busy) {
  Aktualizace = Busy;
  if (Okno.Aktualizace) *Okno.Aktualizace = Busy;
}

void TSubForm_Vypocet::Redraw() {
  if (Okno.PrekreslitVrstvu) Okno.PrekreslitVrstvu();
}

void TSubForm_Vypocet::RedrawScale() {
  if (Okno.PrekreslitSkalu) Okno.PrekreslitSkalu();
}

// Null without a document or without a current stage. The getters below pass that null on, so
// their callers test the result and not the document.
TBrenzoFaze* TSubForm_Vypocet::Faze() const { return Dokument ? Dokument->GetCurrentStage() : nullptr; }

bool TSubForm_Vypocet::IsFirstStage() const {
  const TBrenzoFaze* f = Faze();
  // The stage list has its own base index, so the first stage is found by comparing with that and
  // not with a fixed number.
  return f && f->GetIndex() == Dokument->GetStages().GetBaseIndex();
}

TQMKVysledky* TSubForm_Vypocet::Vysledky() const {
  const TBrenzoFaze* f = Faze();
  return f ? &StageResults(*f, TypVypoctu) : nullptr;
}

TBrenzoDataVypocet* TSubForm_Vypocet::Nastaveni() const {
  const TBrenzoFaze* f = Faze();
  return f ? &f->GetNastaveni(TypVypoctu) : nullptr;
}

TBrenzoNastaveniKresby* TSubForm_Vypocet::Kresba() const { return Dokument ? OverlaySettings(*Dokument) : nullptr; }

// The gate for everything that touches values. Once it is true, the document, its mesh and
// Vysledky() are known to be non-null, and the preparing methods dereference them without further
// tests.
bool TSubForm_Vypocet::Computed() const {
  const TQMKVysledky* r = Vysledky();
  return Dokument && Dokument->SitData && Dokument->SitData->MeshValid && r && r->IsComputed();
}

std::int32_t TSubForm_Vypocet::SelectedQuantity() const {
  // The quantity is the item's data, not its position, because the list offered changes with the
  // kind and the drawing settings. With nothing selected the drawing settings decide, and without
  // those quantity 7 is used.
  if (Okno.CX_Velicina && Okno.CX_Velicina->currentIndex() >= 0 && Okno.CX_Velicina->currentData().isValid())
    return Okno.CX_Velicina->currentData().toInt();
  const TBrenzoNastaveniKresby* k = Kresba();
  return k ? k->Velicina : 7;
}

// Loads the controls only. Values, faces and scales for the document are made by Obnovit, which
// also runs whenever the panel is shown.
void TSubForm_Vypocet::SetDocument(TBrenzoBase* Document) {
  SetBusy(true);
  Dokument = Document;
  try {
    NactiZDokumentu();
  } catch (...) {
    SetBusy(false);
    throw;
  }
  SetBusy(false);
}

void TSubForm_Vypocet::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (BB_Pocitej->isEnabled()) BB_Pocitej->setFocus();
  Obnovit();
}

void TSubForm_Vypocet::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  RedrawScale();
}

// Brings the whole panel up to date, and the order matters. The lists are filled before an entry
// is selected, and the selected quantity decides the values. The values include the displacements
// that shape the faces, and the scales need both the extremes and the faces.
void TSubForm_Vypocet::Obnovit() {
  SetBusy(true);
  try {
    NactiZDokumentu();
  } catch (...) {
    SetBusy(false);
    throw;
  }
  SetBusy(false);
  SynchronizujNastroje();
  VychoziVelicina();
  PripravHodnoty();
  PripravPlochy();
  // The values were prepared two steps earlier, so the scales are told not to prepare them again.
  NastavSkaly(false);
  StavOvladacu();
  ZapisSouhrn(0);
  updateGeometry();
}

// Document to controls. It refills the lists but selects nothing in them; that is left to
// SynchronizujNastroje. Callers set the busy flag around it.
void TSubForm_Vypocet::NactiZDokumentu() {
  if (!Dokument) return;
  const TBrenzoNastaveniKresby* k = Kresba();
  if (Okno.CX_Velicina)
    FillQuantityCombo(Okno.CX_Velicina, TypVypoctu, k ? k->NabidkaVelicin : 0, k && k->UvazDefOd1Faze);
  if (Okno.CX_Vysledky) {
    Okno.CX_Vysledky->clear();
    const TBrenzoFaze* f = Faze();
    // The stage's number counted from one: with a base index of 0, the stage with index 2 gives 3.
    FillResultKindCombo(Okno.CX_Vysledky, f ? f->GetIndex() - Dokument->GetStages().GetBaseIndex() + 1 : 1);
  }
  CB_UlozitPredVypoctem->setChecked(Dokument->UlozitPredVypoctem);
  if (const TBrenzoDataVypocet* s = Nastaveni()) {
    RB_NapjatostStandardniVyp->setChecked(s->GeostatickaStandardni != 0);
    RB_NapjatostKoProcedura->setChecked(s->GeostatickaStandardni == 0);
  }
}

// The reverse of NactiZDokumentu for the two choices the panel itself stores. It writes without
// marking the document modified, which is up to the caller.
void TSubForm_Vypocet::UlozDoDokumentu() {
  if (!Dokument) return;
  Dokument->UlozitPredVypoctem = CB_UlozitPredVypoctem->isChecked();
  if (TBrenzoDataVypocet* s = Nastaveni()) s->GeostatickaStandardni = RB_NapjatostStandardniVyp->isChecked() ? 1 : 0;
}

void TSubForm_Vypocet::SynchronizujNastroje() {
  const TBrenzoNastaveniKresby* k = Kresba();
  if (!k) return;
  // Callers may already be busy, so the earlier state is put back at the end instead of plain
  // false.
  const bool was = Aktualizace;
  SetBusy(true);
  // The two mesh buttons are a pair that shows the settings' choice: the one pressed, the other
  // released (they are not an exclusive group, so each is set).
  if (Okno.SB_DeformovanaSit) Okno.SB_DeformovanaSit->setChecked(k->DeformovanaSit != 0);
  if (Okno.SB_NedeformovanaSit) Okno.SB_NedeformovanaSit->setChecked(k->DeformovanaSit == 0);
  // The edit shows a thousand times the stored factor: 0.05 is displayed as 50.
  if (Okno.FE_NasobekZkresleni) Okno.FE_NasobekZkresleni->SetValue(k->NasobekZkresleni * 1000);
  // findData gives -1 for a quantity the list does not offer, which clears the selection;
  // SelectedQuantity then falls back to the stored one.
  if (Okno.CX_Velicina) Okno.CX_Velicina->setCurrentIndex(Okno.CX_Velicina->findData(k->Velicina));
  // The stored choice can exceed a shorter list: choice 2 with two entries selects index 1. The
  // setting itself is left as it is.
  if (Okno.CX_Vysledky) Okno.CX_Vysledky->setCurrentIndex(std::min(k->Vysledky, Okno.CX_Vysledky->count() - 1));
  if (Okno.CX_Plosne) Okno.CX_Plosne->setCurrentIndex(std::min(k->Plosne, Okno.CX_Plosne->count() - 1));
  SetBusy(was);
}

// Runs after SynchronizujNastroje because it reads the selection. The replacement is written to
// the drawing settings and not to the list, so the controls are synchronized once more.
void TSubForm_Vypocet::VychoziVelicina() {
  TBrenzoNastaveniKresby* k = Kresba();
  if (!k || !IsFirstStage() || TypVypoctu != 0) return;
  const std::int32_t q = SelectedQuantity();
  // The displacements are relative to the stage: in the first stage they show nothing.
  if (q == 0 || q == 1) {
    k->Velicina = 7;
    SynchronizujNastroje();
  }
}

// Loads the values and then, where some nodes belong to no active element, searches the extremes
// again without those nodes. The values themselves stay complete and indexed by node. With values
// 5, 900 and 7 and the middle node unused, the scale runs from 5 to 7.
void TSubForm_Vypocet::PripravHodnoty() {
  if (!Computed()) return;
  NactiHodnoty();
  // The nodes that only excavated (inactive) regions hold keep the values of no element of the
  // stage: the scales and the legend run over the nodes of the active elements alone.
  const std::vector<bool> active = AktivniPrvky();
  // An empty mask means that every element counts, so the extremes found while loading are right.
  if (active.empty()) return;
  const velt::fem::TQMKData& mesh = *Dokument->SitData;
  std::vector<bool> used(mesh.MeshNodes.size(), false);
  for (std::size_t e = 0; e < mesh.Elements.size() && e < active.size(); ++e)
    if (active[e])
      for (std::int32_t n : mesh.Elements[e].Nodes)
        if (n >= 0 && static_cast<std::size_t>(n) < used.size()) used[static_cast<std::size_t>(n)] = true;
  // If every node is used, a second search would find the same extremes.
  if (std::find(used.begin(), used.end(), false) == used.end()) return;
  TQMKVelicina& q = VelicinaHodnoty;
  // Reversed start values, so that the first used node sets both ends.
  q.Min = 1e99;
  q.Max = -1e99;
  q.MinIndex = q.MaxIndex = -1;
  for (std::size_t n = 0; n < q.Values.size() && n < used.size(); ++n) {
    if (!used[n]) continue;
    if (q.Values[n] > q.Max) q.Max = q.Values[n], q.MaxIndex = static_cast<std::int32_t>(n);
    if (q.Values[n] < q.Min) q.Min = q.Values[n], q.MinIndex = static_cast<std::int32_t>(n);
  }
  // No used node was found: the reversed start values must not reach the scales, so the range
  // becomes zero.
  if (q.MinIndex < 0) q.Min = q.Max = 0;
}

std::vector<bool> TSubForm_Vypocet::AktivniPrvky() const {
  // The debugging switch draws every element, and then every element gives its values.
  if (!Dokument || KreslitVsechnyPrvky()) return {};
  // One flag per element, indexed like the mesh's elements. Callers read an empty result as no
  // restriction.
  return Dokument->ActiveElements(Faze());
}

// Fills the displayed quantity and both displacement components, either directly or as differences
// against a reference stage. The caller must have checked Computed().
void TSubForm_Vypocet::NactiHodnoty() {
  const TQMKVysledky& r = *Vysledky();
  const TBrenzoNastaveniKresby* k = Kresba();
  const std::int32_t q = SelectedQuantity();
  const bool od1Faze = k && k->UvazDefOd1Faze;
  // Quantities 0 and 1 are the displacements of the stage itself; 2 and 3 take their place when
  // UvazDefOd1Faze is set.
  const std::int32_t dx = od1Faze ? 2 : 0, dz = od1Faze ? 3 : 1;
  // Results of kind 1 are shown as they are: neither the reference stage nor the choice of
  // displacement pair applies to them.
  if (TypVypoctu == 1) {
    VelicinaHodnoty = r.GetQuantity(q);
    PosunXHodnoty = r.GetQuantity(0);
    PosunZHodnoty = r.GetQuantity(1);
    return;
  }
  if (TypVypoctu != 0) Raise(23);
  const std::int32_t reference = k ? k->Vysledky : 0;
  switch (reference) {
    case 0:
      VelicinaHodnoty = r.GetQuantity(q);
      PosunXHodnoty = r.GetQuantity(dx);
      PosunZHodnoty = r.GetQuantity(dz);
      return;
    case 1:
    case 2: {
      const TBrenzoFaze* base = reference == 1 ? Dokument->GetPrevStage() : Dokument->GetFaze(1);
      // Without a reference stage the current one is compared with itself, so the differences come
      // out as zero.
      if (!base) base = Faze();
      const TQMKVysledky& ref = base->GetVysledky(0);
      const auto n = static_cast<std::int32_t>(Dokument->SitData->MeshNodes.size());
      for (TQMKVelicina* v : {&VelicinaHodnoty, &PosunXHodnoty, &PosunZHodnoty}) {
        *v = TQMKVelicina{};
        // Sized by the mesh and not by the results, which keeps each index used below within
        // StoreValue's bounds.
        v->Values.assign(static_cast<std::size_t>(n), 0.0);
      }
      // A node missing from a stage's results counts as zero, so against such a reference the
      // stage's own value remains.
      auto value = [](const TQMKVysledky& R, std::int32_t Q, std::int32_t I) {
        const auto& values = R.GetQuantity(Q).Values;
        return static_cast<std::size_t>(I) < values.size() ? values[static_cast<std::size_t>(I)] : 0.0;
      };
      for (std::int32_t i = 0; i < n; ++i) {
        // Stage minus reference: 150 here and 120 there is shown as 30.
        StoreValue(VelicinaHodnoty, i, value(r, q, i) - value(ref, q, i));
        StoreValue(PosunXHodnoty, i, value(r, dx, i) - value(ref, dx, i));
        StoreValue(PosunZHodnoty, i, value(r, dz, i) - value(ref, dz, i));
      }
      return;
    }
    default: Raise(22);
  }
}

// Builds one triangle per drawable element in two tables with the same geometry, one for Iso1 and
// one shared by Iso2 and Iso3. It needs the displacements loaded by NactiHodnoty.
void TSubForm_Vypocet::PripravPlochy() {
  if (!Computed()) return;
  const velt::fem::TQMKData& mesh = *Dokument->SitData;
  const TQMKVysledky& r = *Vysledky();
  const TBrenzoNastaveniKresby* k = Kresba();
  // The bands lie on the mesh as the results layer draws it: the drawing settings' choice, which
  // the mesh buttons show, decides for both.
  const bool deformed = k ? k->DeformovanaSit != 0 : Okno.SB_DeformovanaSit && Okno.SB_DeformovanaSit->isChecked();
  const double factor = k ? k->NasobekZkresleni : 0;
  const bool computedPair = k && k->UvazDefOd1Faze && TypVypoctu != 1;
  auto displacement = [&](std::int32_t Node) {
    // PosunX and PosunZ may hold differences against another stage. With UvazDefOd1Faze set, the
    // shape follows the stage's own quantities 2 and 3 instead.
    if (computedPair) return TXYPt{OverlayValue(r, 2, Node), OverlayValue(r, 3, Node)};
    return TXYPt{PosunX(Node), PosunZ(Node)};
  };
  // The tables have one entry per element, and skipped elements keep an empty face, so that an
  // element number can be used directly as the index.
  Plochy1 = std::make_shared<std::vector<TIsoHladinyPlochy>>(mesh.Elements.size());
  Plochy2 = std::make_shared<std::vector<TIsoHladinyPlochy>>(mesh.Elements.size());
  // Elements of inactive regions get no faces: nothing is cut or painted over them.
  const std::vector<bool> active = AktivniPrvky();
  for (std::size_t e = 0; e < mesh.Elements.size(); ++e) {
    const velt::fem::TPrvek& element = mesh.Elements[e];
    if (element.Kind != 0 && element.Kind != 1) continue;
    if (e < active.size() && !active[e]) continue;
    TIsoHladinyPlochy face;
    // Only the first three nodes become corners; further nodes of an element are left out of the
    // outline.
    for (std::size_t c = 0; c < 3 && c < element.Nodes.size(); ++c) {
      const std::int32_t node = element.Nodes[c];
      TXYPt p = mesh.MeshNodes.at(static_cast<std::size_t>(node));
      if (deformed) {
        const TXYPt d = displacement(node);
        // With a factor of 100, a node at 10 displaced by 0.002 is drawn at 10.2.
        p.X += d.X * factor;
        p.Y += d.Y * factor;
      }
      face.Body.push_back(TXYZPt{p.X, p.Y, 0});
      // Node numbers go in the same order as the corners, so a corner's value can be looked up by
      // its node.
      face.Uzly.push_back(node);
    }
    (*Plochy1)[e] = face;
    (*Plochy2)[e] = face;
  }
  // The iso objects still hold the previous tables until NastavSkaly hands them these.
  prepared_ = false;
}

// Gives the three scales one common range and connects the iso objects with the current faces.
// Pass true when the values must be loaded again first, for example after another quantity was
// chosen.
void TSubForm_Vypocet::NastavSkaly(bool Priprava) {
  // A stage without results has no scale: the legend beside the canvas goes with the results of
  // the stage shown before.
  if (!Computed()) {
    RedrawScale();
    return;
  }
  if (Priprava) PripravHodnoty();
  // Min and Max can still be reversed if no value was stored, so the ends are ordered before the
  // scales get them, the upper one first.
  const double lo = std::min(VelicinaHodnoty.Min, VelicinaHodnoty.Max);
  const double hi = std::max(VelicinaHodnoty.Min, VelicinaHodnoty.Max);
  Skala1->Setup(120, hi, lo);
  Skala2->Setup(12, hi, lo);
  Skala3->Setup(12, hi, lo);
  // Iso1 has a table of its own, so it can be cleared and refilled regardless of the other two.
  Iso1->ClearFaces();
  Iso1->SetScale(Skala1.get());
  Iso1->SetFaces(Plochy1);
  // The iso-areas and the iso-lines share one face table, and clearing a table clears both kinds
  // of its results: it is cleared once, before either is cut, and the iso-lines object only lets
  // go of it, so that the iso-areas just cut stay.
  Iso3->SetFaces(nullptr);
  Iso2->ClearFaces();
  Iso2->SetScale(Skala2.get());
  Iso2->SetFaces(Plochy2);
  Iso3->SetScale(Skala3.get());
  Iso3->SetFaces(Plochy2);
  // Remains false if PripravPlochy has not yet built the tables.
  prepared_ = Plochy1 && Plochy2;
  RedrawScale();
}

// Derives what is enabled and visible from the kind, the stage and the results. It has to run
// after anything that changes one of these.
void TSubForm_Vypocet::StavOvladacu() {
  const bool computed = Computed();
  SetEnabled(Okno.TB_Vysledky, computed);
  if (Okno.FE_NasobekZkresleni)
    Okno.FE_NasobekZkresleni->setEnabled(computed && Okno.SB_DeformovanaSit && Okno.SB_DeformovanaSit->isChecked());
  if (TypVypoctu == 1) {
    if (Okno.CX_Vysledky) {
      // Resetting the list here is not a user's choice, so its signals are held back.
      const QSignalBlocker quiet(Okno.CX_Vysledky);
      Okno.CX_Vysledky->setCurrentIndex(0);
    }
    GB_Napjatost->hide();
    SetEnabled(Okno.CX_Vysledky, false);
    LA_NastaveniVypoctu->setEnabled(true);
    LA_TypNastaveni->setEnabled(true);
    BB_Nastaveni->setEnabled(true);
  } else {
    SetEnabled(Okno.CX_Vysledky, true);
    if (IsFirstStage()) {
      if (Okno.CX_Vysledky) Okno.CX_Vysledky->setCurrentIndex(0);
      GB_Napjatost->show();
      // The analysis settings are open in the first stage only with the standard calculation; the
      // Ko choice disables the button and both labels.
      const bool standard = RB_NapjatostStandardniVyp->isChecked();
      LA_NastaveniVypoctu->setEnabled(standard);
      LA_TypNastaveni->setEnabled(standard);
      BB_Nastaveni->setEnabled(standard);
    } else {
      GB_Napjatost->hide();
      LA_NastaveniVypoctu->setEnabled(true);
      LA_TypNastaveni->setEnabled(true);
      BB_Nastaveni->setEnabled(true);
    }
  }
  if (const TBrenzoDataVypocet* s = Nastaveni()) {
    const bool user = s->IsNonStandard(TypVypoctu);
    LA_TypNastaveni->setText(user ? QStringLiteral("uživatelské") : QStringLiteral("standardní"));
    LA_TypNastaveni->setStyleSheet(user ? QStringLiteral("color: red") : QStringLiteral("color: blue"));
  }
  const TQMKVysledky* r = Vysledky();
  // The details need results but no valid mesh, so this condition is weaker than Computed().
  BB_Podrobne->setEnabled(r && r->IsComputed());
  PN_Debug->hide();
}

// Rewrites the summary only for result 0; any other value leaves the present text. Without a stage
// the box ends up empty.
void TSubForm_Vypocet::ZapisSouhrn(std::int32_t Vysledek) {
  if (Vysledek != 0) return;
  RE_Vysledky->Clear();
  const TBrenzoFaze* f = Faze();
  if (velt::report::IVeltVystup* doc = RE_Vysledky->GetVystup(); doc && f) {
    ResetOutputStyle(doc);
    f->WriteResultSummary(TypVypoctu, doc, true);
  }
  RE_Vysledky->Refresh();
}

void TSubForm_Vypocet::BB_NastaveniClick() {
  if (!NastaveniDialog()) return;
  // Must come before the refreshes below, which decide by IsComputed(). Faces already built need
  // no clearing, because PolygonyPripraveny also asks for computed results.
  if (TQMKVysledky* r = Vysledky()) r->Stav = TQMKVysledky::kEmpty;
  ZapisSouhrn(0);
  StavOvladacu();
  Redraw();
  RedrawScale();
}

bool TSubForm_Vypocet::NastaveniDialog() {
  try {
    return ExecuteNastaveniVypoctu(Dokument, TypVypoctu, this);
  } catch (const std::exception&) {
    return false;
  }
}

void TSubForm_Vypocet::CB_UlozitPredVypoctemClick() {
  // Ignored while the controls are being loaded, so that loading does not mark the document as
  // modified.
  if (Aktualizace || !Dokument) return;
  UlozDoDokumentu();
  Dokument->SetModified(1);
}

void TSubForm_Vypocet::RB_NapjatostStandardniVypClick() {
  if (Aktualizace || !Dokument) return;
  // The group is hidden in later stages, so a click from there is an internal error.
  if (!IsFirstStage()) Raise(24);
  // A click on the choice already made changes nothing the analysis uses.
  const TBrenzoDataVypocet* s = Nastaveni();
  // The old choice is copied first, because s points to the very settings that UlozDoDokumentu
  // overwrites.
  const bool before = s && s->GeostatickaStandardni;
  UlozDoDokumentu();
  if (s && s->GeostatickaStandardni == before) return;
  // Results go before the summary, the controls and the drawing are refreshed, since these show
  // what is computed at that moment.
  Dokument->ResetAllFazeResults(Faze()->GetIndex());
  Dokument->SetModified(1);
  ZapisSouhrn(0);
  StavOvladacu();
  Redraw();
  RedrawScale();
}

// Shows the log of the last analysis in a preview window. Each kind has its own log file name in
// the stage, resolved against the document's work folder.
void TSubForm_Vypocet::BB_PodrobneClick() {
  const TQMKVysledky* r = Vysledky();
  if (!r || !r->IsComputed()) return;
  const TBrenzoFaze* f = Faze();
  const std::string name = TypVypoctu == 0 ? f->SouborLog : f->SouborLogStab;
  const std::string path = name.empty() ? std::string() : Dokument->InWorkFolder(name);
  std::error_code ec;
  // The error_code overload reports an unreadable path as not being a file instead of throwing.
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
    velt::AppMessage("Průběh výpočtu není k dispozici!\rSpusťte výpočet znovu s nastavením:\r\"Ukládat informace o "
                     "průběhu výpočtu\"!",
                     velt::mkWarning, velt::mbOK);
    return;
  }
  velt::com::ComPtr<velt::report::IVeltMemVystup> doc = velt::report::NewMemVystup();
  QFile file(QString::fromStdString(path));
  if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    QTextStream in(&file);
    while (!in.atEnd()) doc->WriteLine(in.readLine().toStdString().c_str());
  }
  // A second interface of the same object: lines are written through doc, and the preview reads
  // through vystup.
  velt::com::ComPtr<velt::report::IVeltVystup> vystup = doc.As<velt::report::IVeltVystup>();
  velt::report::VystupPreviewWindow preview(vystup, QStringLiteral("Informace o výpočtu"), this);
  preview.resize(600, preview.height());
  preview.exec();
}

// The checks run in turn, and a later one starts only while the text is still empty, so the user
// sees the first group of problems. An empty text at the end means that nothing was found.
void TSubForm_Vypocet::BB_KontrolaDatClick() {
  std::string text;
  if (Dokument) Dokument->CheckData(text);
  if (text.empty()) CheckStabilityInput(text);
  if (text.empty()) CheckStressInput(text);
  if (!text.empty())
    velt::AppMessage(text, velt::mkError, velt::mbOK);
  else
    velt::AppMessage("Kontrola dat OK!", velt::mkInformation, velt::mbOK);
}

// ---- What the results layer and the iso objects ask

double TSubForm_Vypocet::HodnotaVUzlu(std::int32_t Uzel) {
  // Strict, unlike Velicina below: a node without a value raises an assertion, because a zero used
  // instead would distort the bands without notice.
  if (Uzel < 0 || static_cast<std::size_t>(Uzel) >= VelicinaHodnoty.Values.size())
    throw velt::fem::EMeshAssertion(velt::fem::kAssertionFailure, kSubFormVypocetUnit, __LINE__);
  return VelicinaHodnoty.Values[static_cast<std::size_t>(Uzel)];
}

bool TSubForm_Vypocet::VysledkyVypocteny() const { return Computed(); }

// The flag alone is not enough, since results can be dropped after the faces were built.
bool TSubForm_Vypocet::PolygonyPripraveny() const { return prepared_ && Computed(); }

const TIsoHladinyPlochy* TSubForm_Vypocet::Plocha(std::int32_t Pole, std::int32_t Prvek) const {
  // Field 1 is the table of Iso1; any other number means the table shared by Iso2 and Iso3. The
  // pointer returned is good until PripravPlochy replaces the tables.
  const TPoleIsoHladinPloch& faces = Pole == 1 ? Plochy1 : Plochy2;
  if (!faces || Prvek < 0 || static_cast<std::size_t>(Prvek) >= faces->size()) return nullptr;
  return &(*faces)[static_cast<std::size_t>(Prvek)];
}

const TSkalaBarev* TSubForm_Vypocet::Skala(std::int32_t Which) const {
  switch (Which) {
    case 1: return Skala1.get();
    case 2: return Skala2.get();
    case 3: return Skala3.get();
    default: return nullptr;
  }
}

double TSubForm_Vypocet::PosunX(std::int32_t Uzel) const {
  const auto& v = PosunXHodnoty.Values;
  // A node without a value counts as not displaced, so it is drawn at its original place.
  return Uzel >= 0 && static_cast<std::size_t>(Uzel) < v.size() ? v[static_cast<std::size_t>(Uzel)] : 0.0;
}

double TSubForm_Vypocet::PosunZ(std::int32_t Uzel) const {
  const auto& v = PosunZHodnoty.Values;
  return Uzel >= 0 && static_cast<std::size_t>(Uzel) < v.size() ? v[static_cast<std::size_t>(Uzel)] : 0.0;
}

double TSubForm_Vypocet::Velicina(std::int32_t Uzel) const {
  const auto& v = VelicinaHodnoty.Values;
  return Uzel >= 0 && static_cast<std::size_t>(Uzel) < v.size() ? v[static_cast<std::size_t>(Uzel)] : 0.0;
}

std::string TSubForm_Vypocet::HodnotaText(double Hodnota) const {
  // With two places, -0.004 is formatted as -0.00 and becomes 0.00, whereas -0.05 contains a
  // nonzero digit and keeps its sign.
  std::string text = FormatValue(QuantityFormatKind(SelectedQuantity()), Hodnota);
  // The scale's ends and levels: a value that is zero in the places shown (round-off of a zero
  // result) is written without a sign.
  if (!text.empty() && text.front() == '-' && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
  return text;
}

bool TSubForm_Vypocet::KreslitVsechnyPrvky() const { return CB_KreslitVsechnyPrvkySite->isChecked(); }

// ---- Printing

std::vector<std::string> TSubForm_Vypocet::LegendLines() const {
  const TBrenzoNastaveniKresby* k = Kresba();
  // Without area drawing there is nothing to explain. Tisk takes the empty result as the sign to
  // leave out the colour scale too.
  if (!Dokument || !k || !Computed() || k->Plosne == 0) return {};
  const std::int32_t q = SelectedQuantity();
  const std::string name = QuantityName(q, false);
  const TQMKFormat format = QuantityFormatKind(q);
  const std::string unit = "[" + FormatUnit(format) + "]";
  // The second text is a template filled in the order name, minimum, unit, maximum, unit; its
  // placeholders must keep that order.
  const std::vector<std::string>& texts = BrenzoTiskCzechTexts();
  return {texts[0] + name,
          Substitute(texts[1], {name, HodnotaText(VelicinaHodnoty.Min), unit, HodnotaText(VelicinaHodnoty.Max), unit})};
}

// Divides the page into a legend strip at the top, a colour scale at the right and the drawing in
// the rest. Failures end in one message and false.
bool TSubForm_Vypocet::Tisk(QPrinter& Printer) {
  try {
    QPainter painter;
    // Thrown so that a printer that cannot start is reported by the same handler as later errors.
    if (!painter.begin(&Printer)) throw std::runtime_error("Tiskárnu nelze použít.");
    const QRect page = painter.viewport();
    // The resolution is in dots per inch and an inch has 25.4 mm: 600 gives about 23.6 dots per
    // mm.
    const double dotsPerMm = Printer.resolution() / 25.4;
    QRect drawing = page;
    const std::vector<std::string> lines = LegendLines();
    if (!lines.empty()) {
      QFont font = painter.font();
      font.setPointSizeF(10);
      painter.setFont(font);
      const int textHeight = painter.fontMetrics().height();
      // Text is placed by its baseline, so a tenth of a line and one millimetre are added for the
      // descenders. Two lines of 100 dots at 600 dpi give 210 + 23.6, cut to 233.
      const int strip = static_cast<int>((lines.size() + 0.1) * textHeight + dotsPerMm);
      const QRect legend(page.left(), page.top(), page.width(), strip);
      painter.setPen(Qt::black);
      for (std::size_t i = 0; i < lines.size(); ++i)
        painter.drawText(legend.left(), legend.top() + static_cast<int>((i + 1) * textHeight),
                         QString::fromStdString(" " + lines[i]));
      drawing.setTop(legend.bottom() + 1);
      // The colour scale in a strip of 20 mm at the right edge.
      const int scaleWidth = static_cast<int>(20 * dotsPerMm);
      // QRect::right() is the last dot inside, hence the +1 here and the -1 below. With the right
      // edge at 4799 and a width of 472, the scale starts at 4328 and the drawing ends at 4327.
      const QRect scaleRect(drawing.right() - scaleWidth + 1, drawing.top(), scaleWidth, drawing.height());
      drawing.setRight(scaleRect.left() - 1);
      const TBrenzoNastaveniKresby* k = Kresba();
      // k is not null here, because LegendLines returns no lines without drawing settings. The
      // area mode picks the scale: 1 and 2 their own, any other the third.
      if (const TSkalaBarev* scale = Skala(k->Plosne == 1 ? 1 : k->Plosne == 2 ? 2 : 3); scale && scale->Valid()) {
        TCanvas canvas(&painter);
        velt::TDrawWorld world(&canvas, nullptr, velt::TDeviceParams{0, Printer.resolution(), Printer.resolution()});
        world.SetDeviceRect(TRect{scaleRect.left(), scaleRect.top(), scaleRect.right(), scaleRect.bottom()}, TXYRect{});
        InitLegendWorld(world, k->Plosne);
        DrawLegend(*scale, world, k->Plosne, 0x808080, nullptr, false, false,
                   [this](double V) { return HodnotaText(V); }, 10, 100, 5);
      }
    }
    const velt::fem::TQMKData* mesh = Dokument ? Dokument->SitData.get() : nullptr;
    if (Okno.Vrstva && mesh && mesh->MeshValid && !mesh->MeshNodes.empty()) {
      // Starts from the first node and not from zero: a mesh between 100 and 150 would otherwise
      // be fitted as 0 to 150 and printed too small.
      TXYRect extent{mesh->MeshNodes[0].X, mesh->MeshNodes[0].Y, mesh->MeshNodes[0].X, mesh->MeshNodes[0].Y};
      for (const TXYPt& p : mesh->MeshNodes) {
        extent.X1 = std::min(extent.X1, p.X);
        extent.X2 = std::max(extent.X2, p.X);
        extent.Y1 = std::min(extent.Y1, p.Y);
        extent.Y2 = std::max(extent.Y2, p.Y);
      }
      TCanvas canvas(&painter);
      velt::TDrawWorld world(&canvas, nullptr, velt::TDeviceParams{0, Printer.resolution(), Printer.resolution()});
      world.SetDeviceRect(TRect{drawing.left(), drawing.top(), drawing.right(), drawing.bottom()}, TXYRect{});
      world.FitWorldRect(extent, 0, 0, nullptr, nullptr);
      // The layer draws its items in index order, so later items lie over earlier ones.
      for (std::int32_t i = 0; i < Okno.Vrstva->GetItemCount(); ++i) Okno.Vrstva->ItemDraw(&world, i, TXYRect{});
    }
    painter.end();
    return true;
  } catch (const std::exception& e) {
    velt::AppMessage(std::string("Při tisku došlo k chybě !") + "\r" + e.what(), velt::mkError, velt::mbOK);
    return false;
  }
}
