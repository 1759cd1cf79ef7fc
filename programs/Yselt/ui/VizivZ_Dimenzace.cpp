/*
 * Lets the user choose the place on the abutment to design, enter its reinforcement and see the
 * verdicts, while a drawing layer marks that place on the section. A changed input ends in
 * CX_MistoChange: StoreInputs copies the controls into the current record, then SelectVerification
 * reloads them from it and ShowResults runs the check through the stage. The flag Updating keeps
 * the signals raised by that reload from starting the cycle again. The layer reads the same record
 * through Frame and is handed its forces by ShowResults, so the controls and the drawing follow
 * one record.
 */
#include "VizivZ_Dimenzace.h"

#include "ComUtils.h"
#include "FClasses.h"
#include "KVSysUtils.h"
#include "MemVystup.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "Ql_Material.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RCLabels.h"
#include "ScopedFlag.h"
#include "TLZ_NastaveniSily.h"
#include "TL_SpoctenaSila.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "VeltVystup.h"
#include "Viziv_Base.h"
#include "Viziv_Proc.h"
#include "VizivZ_Layer.h"
#include "VizivZ_Posouzeni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

using namespace velt;

namespace {

constexpr char kUnit[] = "VizivZ_Dimenzace";
constexpr int kPanelWidth = 360;

// Registers the layer class during static initialization. The layer's constructor mentions the
// constant so that it counts as used.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Viziv_Dimenzace::StaticClass());
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// Indexed by the record's Misto, so the order must follow the place constants of TVizivDimenzace.
// The texts also serve as keys: PlaceFromText finds a place again by comparing them, so they have
// to stay distinct.
const char* const kPlaces[] = {"Závěrná zídka", "Pracovní spára", "Dřík zdi",    "Přední výstupek",
                               "Křídlo",        "Levé křídlo",    "Pravé křídlo"};

// Relies on the wing constants lying next to each other, with kKridlo the lowest and kPraveKridlo
// the highest.
bool IsWing(std::int32_t Place) { return Place >= TVizivDimenzace::kKridlo && Place <= TVizivDimenzace::kPraveKridlo; }

TIndexLabel* Label(QWidget* Parent, const QString& Caption, int X, int Y, int W) {
  auto* l = new TIndexLabel(Parent);
  l->SetCaption(Caption);
  l->setGeometry(X, Y, W, 17);
  return l;
}

// A bar's size and cover in millimetres are the shared displacement quantity.
constexpr int kMillimetres = 5;

// The places and decimals are set before QuantityEntry, which is told to keep the format it finds
// and so adds just the quantity and the range.
TFloatEdit* Edit(QWidget* Parent, const char* Name, int X, int Y, int Quantity, int Decimals, double Min, double Max) {
  auto* e = new TFloatEdit(Parent);
  e->setObjectName(QString::fromLatin1(Name));
  e->setGeometry(X, Y, 64, 21);
  e->AttrFormat()->SetPlaces(11);
  e->AttrFormat()->SetDecPlaces(Decimals);
  QuantityEntry(e, Quantity, {.KeepFormat = true, .Range = TFieldRange{Min, Max}});
  e->SetCapturedEnter(true);
  return e;
}

}  // namespace

// --- Layer ------------------------------------------------------------------------------------------

TLayer_Viziv_Dimenzace::TLayer_Viziv_Dimenzace(TPolyCollectionAdapter* Adapter) : TLayer_SpocteneSily(Adapter) {
  (void)unitStarted;
  // Until a frame is assigned the layer has no record to follow, and GetItemCount answers 0.
  Frame = nullptr;
}

// A wing counts as one item whatever the number of forces. ItemDraw adds its marks with the last
// item, so a count of 0 would leave a wing without its outline.
std::int32_t TLayer_Viziv_Dimenzace::GetItemCount() {
  const TVizivDimenzace* r = Frame ? Frame->CurrentVizivRecord() : nullptr;
  if (!r) return 0;
  if (IsWing(r->Misto)) return 1;
  return Forces ? Forces->GetCount() : 0;
}

void TLayer_Viziv_Dimenzace::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TLayer_SpocteneSily::ItemDraw(World, Item, UpdateRect);
  // The marks once, with the last item.
  if (!World || !Frame || Item != GetItemCount() - 1) return;
  const TVizivDimenzace* r = Frame->CurrentVizivRecord();
  auto* document = dynamic_cast<TVizivBase*>(Document);
  if (!r || !document) return;
  const TVizivRez& g = document->GetGeometrie().Rez;
  // Depths add up downwards from the top of the section: with k7 = 1, k1 = 4, k2 = 0.5 and k3 = 1
  // the base lies at 6.5.
  const double H = g.k7 + g.k1 + g.k2 + g.k3;  // the footing's base
  if (r->Misto == TVizivDimenzace::kPracovniSpara && Forces) {
    const TXYPt p = Forces->RefBod;
    Dimension()->Attr.Color = Dimension()->Attr.Font.Color = Settings->BarvaHodnota;
    TDimensionGeometry geometry;
    Dimension()->DrawVertical(TXYPt{p.X, g.k7}, p, QuantityText(ql_unit::kMainLength, r->Hloubka), 2.0, 0, true,
                              geometry);
    // The upper dimension runs from k7 to the joint and shows the record's depth. This one takes
    // the rest down to the base: with the base at 6.5 and the joint at 3 it shows 3.5.
    Dimension()->DrawVertical(p, TXYPt{p.X, H}, QuantityText(ql_unit::kMainLength, H - p.Y), 2.0, 0, true, geometry);
  } else if (r->Misto == TVizivDimenzace::kVystupek && Frame->HasToe()) {
    // The toe is checked as a cantilever in the section below the stem's front edge.
    TXYPtList outline;
    VizivSectionPolygon(g, outline);
    // Takes the tenth point of the outline, counted from the list's own base. The line therefore
    // depends on the order in which VizivSectionPolygon adds its points, and a point inserted
    // before this one would move it.
    const TXYPt p10 = outline.GetPoint(outline.GetBaseIndex() + 9);
    World->SetPenColor(0xFFFF00);
    World->SetPenWidth(VizivThinPen(*World));
    World->SetPenStyle(psDot);
    World->LineXY(dfPen, p10, TXYPt{p10.X, H}, false);
    World->SetPenStyle(psSolid);
  }
  const std::int32_t wingType = document->GetGeometrie().TypKridla;
  // Without wings the value is -1. Otherwise the right wing gives 0, and the left wing, the common
  // wing and the places that are no wing give 1.
  const int wing = wingType == TVizivGeometrie::kBezKridel ? -1 : r->Misto == TVizivDimenzace::kPraveKridlo ? 0 : 1;
  VizivDrawStateOutline(*World, *document, r->StavebniStav, wing, kUnit);
}

// --- Frame ------------------------------------------------------------------------------------------

TSubForm_Viziv_Dimenzace::TSubForm_Viziv_Dimenzace(QWidget* Parent) : TSubForm_WallRecords(Parent) {
  setObjectName(QStringLiteral("SubForm_Viziv_Dimenzace"));
  setWindowTitle(Q("Dimenzace"));
  setMinimumSize(650, 225);
  LA_Posouzeni->setText(Q("Dimenzace:"));
  PN_3 = new QWidget(this);
  PN_3->setObjectName(QStringLiteral("PN_3"));
  LA_StavStav = new QLabel(Q("Stav. stav:"), PN_3);
  LA_StavStav->setGeometry(4, 6, 70, 17);
  CX_StavebniStav = new QComboBox(PN_3);
  CX_StavebniStav->setObjectName(QStringLiteral("CX_StavebniStav"));
  CX_StavebniStav->setGeometry(76, 3, 300, 22);
  CX_StavebniStav->addItems(VizivConstructionStates());

  GB_Dimenzace = new QGroupBox(Q("Místo  dimenzace"), PN_2);
  GB_Dimenzace->setObjectName(QStringLiteral("GB_Dimenzace"));
  GB_Dimenzace->setGeometry(0, 0, kPanelWidth, 44);
  CX_Misto = new QComboBox(GB_Dimenzace);
  CX_Misto->setObjectName(QStringLiteral("CX_Misto"));
  CX_Misto->setGeometry(6, 16, 150, 22);
  const QString metres = QString::fromStdString(BracketedUnit(ql_unit::kMainLength));
  LA_Hloubka = Label(GB_Dimenzace, Q("Hloubka:"), 164, 19, 70);
  FE_Hloubka = Edit(GB_Dimenzace, "FE_Hloubka", 238, 16, ql_unit::kMainLength, 2, 0, kMaxFieldLength);
  IL_U_Hloubka = Label(GB_Dimenzace, metres, 306, 19, 40);
  // The surcharge row stands where the depth row does: a place shows one of them.
  LA_Pritizeni = Label(GB_Dimenzace, Q("Přitížení:"), 164, 19, 70);
  FE_Pritizeni = Edit(GB_Dimenzace, "FE_Pritizeni", 238, 16, ql_unit::kStress, 2, 0, kPressureLimit);
  IL_U_Pritizeni = Label(GB_Dimenzace, Q("[kPa]"), 306, 19, 40);
  // Both rows share one rectangle, so one of them has to be hidden from the start. UpdatePlaceRows
  // swaps them later.
  for (QWidget* w : {static_cast<QWidget*>(LA_Pritizeni), static_cast<QWidget*>(FE_Pritizeni),
                     static_cast<QWidget*>(IL_U_Pritizeni)})
    w->hide();

  CB_Vyztuzeni = new QCheckBox(Q("Vyztužení - železobeton"), PN_2);
  CB_Vyztuzeni->setObjectName(QStringLiteral("CB_Vyztuzeni"));
  CB_Vyztuzeni->setGeometry(6, 45, 200, 18);
  GB_DataDimenzace = new QGroupBox(PN_2);
  GB_DataDimenzace->setObjectName(QStringLiteral("GB_DataDimenzace"));
  GB_DataDimenzace->setGeometry(0, 62, kPanelWidth, 58);
  LA_Kryti = Label(GB_DataDimenzace, Q("Krytí :"), 6, 8, 80);
  FE_Kryti = Edit(GB_DataDimenzace, "FE_Kryti", 88, 6, kMillimetres, 1, kKrytiRange.Min, kKrytiRange.Max);
  IL_U_Kryti = Label(GB_DataDimenzace, Q("[mm]"), 154, 8, 40);
  LA_ProfVyzt = Label(GB_DataDimenzace, Q("Profil vlož. :"), 6, 32, 80);
  FE_ProfVyzt = Edit(GB_DataDimenzace, "FE_ProfVyzt", 88, 30, kMillimetres, 1, kProfilVyztuzeRange.Min, kProfilVyztuzeRange.Max);
  IL_U_ProfVyzt = Label(GB_DataDimenzace, Q("[mm]"), 154, 32, 40);
  LA_PocetVlozek = Label(GB_DataDimenzace, Q("Počet vlož. :"), 200, 8, 76);
  IE_PocetVlozek = new TIntEdit(static_cast<QWidget*>(GB_DataDimenzace));
  IE_PocetVlozek->setObjectName(QStringLiteral("IE_PocetVlozek"));
  IE_PocetVlozek->setGeometry(276, 6, 40, 21);
  BarCountEntry(IE_PocetVlozek);
  IL_U_PocetVlozek = Label(GB_DataDimenzace, Q("[ks/m]"), 318, 8, 40);
  CB_VznikTrhlin = new QCheckBox(Q("Vznik trhlin"), GB_DataDimenzace);
  CB_VznikTrhlin->setObjectName(QStringLiteral("CB_VznikTrhlin"));
  CB_VznikTrhlin->setGeometry(200, 32, 150, 18);

  PN_4 = new QWidget(PN_2);
  PN_4->setObjectName(QStringLiteral("PN_4"));
  PN_4->setGeometry(0, 120, kPanelWidth, 24);
  LA_SoucDovNamah = Label(PN_4, Q("Součinitel dovoleného namáhání (č. 47) :"), 4, 4, 250);
  FE_SoucDovNamah = Edit(PN_4, "FE_SoucDovNamah", 258, 2, ql_unit::kRatio2, 2, TVizivDimenzace::kSoucDovNamahRange.Min,
                         TVizivDimenzace::kSoucDovNamahRange.Max);
  FE_SoucDovNamah->setFixedWidth(50);
  IL_U_SoucDovNamah = Label(PN_4, Q("[-]"), 312, 4, 26);

  GB_Posouzeni = new QGroupBox(Q("Dimenzace"), PN_2);
  GB_Posouzeni->setObjectName(QStringLiteral("GB_Posouzeni"));
  QFont bold = GB_Posouzeni->font();
  bold.setBold(true);
  GB_Posouzeni->setFont(bold);
  GB_Posouzeni->setGeometry(0, 144, kPanelWidth, 56);
  auto label = [this](int X, int Y, int W, const char* Name) {
    auto* l = new QLabel(GB_Posouzeni);
    l->setObjectName(QString::fromLatin1(Name));
    l->setGeometry(X, Y, W, 17);
    return l;
  };
  LA_Unosnost_1 = label(6, 16, 150, "LA_Unosnost_1");
  LA_Unosnost_2 = label(160, 16, 100, "LA_Unosnost_2");
  LA_Unosnost_3 = label(264, 16, 90, "LA_Unosnost_3");
  LA_Daridovuv_1 = label(6, 34, 150, "LA_Daridovuv_1");
  LA_Daridovuv_2 = label(160, 34, 100, "LA_Daridovuv_2");
  LA_Daridovuv_3 = label(264, 34, 90, "LA_Daridovuv_3");
  LA_Unosnost_1->setText(Q("ÚNOSNOST :"));
  LA_Daridovuv_1->setText(Q("DARIDOVUV :"));

  // The signals are connected last, because filling the construction states above already changes
  // that combo's current index and would call CX_MistoChange on a frame still being built.
  connect(CX_Misto, &QComboBox::currentIndexChanged, this, [this] { CX_MistoChange(); });
  connect(CX_StavebniStav, &QComboBox::currentIndexChanged, this, [this] { CX_MistoChange(); });
  connect(CB_VznikTrhlin, &QCheckBox::clicked, this, [this] { CX_MistoChange(); });
  connect(CB_Vyztuzeni, &QCheckBox::clicked, this, [this] { CB_VyztuzeniClick(); });
  for (TFloatEdit* e : {FE_Hloubka, FE_Pritizeni, FE_Kryti, FE_ProfVyzt, FE_SoucDovNamah})
    e->OnChangedValue = [this](TCustomTextEdit*) { CX_MistoChange(); };
  IE_PocetVlozek->OnChangedValue = [this](TCustomTextEdit*) { CX_MistoChange(); };
}

// The cast holds because NewRecord creates this class for the frame. With no current record the
// result is null, which callers have to check.
TVizivDimenzace* TSubForm_Viziv_Dimenzace::CurrentVizivRecord() const {
  return static_cast<TVizivDimenzace*>(CurrentRecord());
}

QString TSubForm_Viziv_Dimenzace::PlaceText(std::int32_t Place) {
  if (Place < 0 || Place > 6) RaiseInternalError(kUnit, 8);
  return Q(kPlaces[Place]);
}

// The loop tries the first six texts and any other text falls through to 6 without an error. The
// answer is therefore meaningful just for a combo that shows one of the offered places.
std::int32_t TSubForm_Viziv_Dimenzace::PlaceFromText(const QString& Text) {
  for (std::int32_t i = 0; i < 6; ++i)
    if (Text == Q(kPlaces[i])) return i;
  return 6;
}

std::int32_t TSubForm_Viziv_Dimenzace::PlaceFromCombo() const { return PlaceFromText(CX_Misto->currentText()); }

bool TSubForm_Viziv_Dimenzace::IsPlaceOffered(std::int32_t Place) const {
  return CX_Misto->findText(PlaceText(Place)) >= 0;
}

TTLDimenzace* TSubForm_Viziv_Dimenzace::NewRecord() const { return new TVizivDimenzace; }

// The raw pointer passes ownership to the caller, as it does in NewRecord.
TTLDimenzace* TSubForm_Viziv_Dimenzace::CopyRecord(const TTLDimenzace& Record) const {
  return static_cast<TTLDimenzace*>(Record.Clone(0).release());
}

TFloatList& TSubForm_Viziv_Dimenzace::Koeficienty(TTLDimenzace& Record) const {
  return static_cast<TVizivDimenzace&>(Record).GetKoeficienty();
}

// A stage of another class is skipped silently, and the record then keeps the results it had.
void TSubForm_Viziv_Dimenzace::Check(std::int32_t Number, report::IVeltVystup* Viewer) {
  auto* stage = dynamic_cast<TVizivFaze*>(Stage());
  if (stage) stage->Design(Number, Viewer, nullptr);
}

// Rebuilds the list of places from the construction state and the geometry, and may change the
// record's own place. Clearing and filling the combo emits index changes, so the caller must have
// Updating set, as SelectVerification does.
void TSubForm_Viziv_Dimenzace::OfferPlaces(TVizivDimenzace& Record) {
  auto* document = dynamic_cast<TVizivBase*>(Document);
  if (!document) return;
  const TVizivGeometrie& g = document->GetGeometrie();
  QStringList places;
  const bool service = Record.StavebniStav != 0;
  if (service) places << PlaceText(TVizivDimenzace::kZavernaZidka);
  places << PlaceText(TVizivDimenzace::kPracovniSpara) << PlaceText(TVizivDimenzace::kDrik);
  // A toe has to be longer than 0.1 to be offered: k4 = 0.1 gives none, k4 = 0.5 does.
  FToe = g.Rez.k4 > 0.1;
  if (FToe) places << PlaceText(TVizivDimenzace::kVystupek);
  // Wing types 0 and 2 share one wing entry, types 1 and 3 list the left and the right wing apart,
  // and type 4 has none. In construction state 0 neither the wings nor the ballast wall are
  // offered.
  if (service) switch (g.TypKridla) {
      case 0:
      case 2: places << PlaceText(TVizivDimenzace::kKridlo); break;
      case 1:
      case 3: places << PlaceText(TVizivDimenzace::kLeveKridlo) << PlaceText(TVizivDimenzace::kPraveKridlo); break;
      case 4: break;
      default: RaiseInternalError(kUnit, 3);
    }
  CX_Misto->clear();
  CX_Misto->addItems(places);
  // A place that is no longer offered falls back to the stem. For example, a record set to a wing
  // and then switched to state 0 loses the wing here, and without the fallback the combo would
  // find no entry to select.
  if (!places.contains(PlaceText(Record.Misto))) Record.Misto = TVizivDimenzace::kDrik;
}

void TSubForm_Viziv_Dimenzace::EnableRecordControls(bool Enabled) {
  SetControlsEnabled(Enabled, {BB_Posouzeni_Del, BB_Podrobne, GB_DataDimenzace, GB_Dimenzace, LA_StavStav,
                               CX_StavebniStav});
}

void TSubForm_Viziv_Dimenzace::RebuildTabs() { TSubForm_WallRecords::RebuildTabs(); }

// The working joint takes a depth and a wing takes a surcharge. For the other places, or without a
// record, the row shown last stays visible but disabled, so StoreInputs leaves its value alone.
void TSubForm_Viziv_Dimenzace::UpdatePlaceRows() {
  const TVizivDimenzace* r = CurrentVizivRecord();
  QWidget* const depth[] = {LA_Hloubka, FE_Hloubka, IL_U_Hloubka};
  QWidget* const surcharge[] = {LA_Pritizeni, FE_Pritizeni, IL_U_Pritizeni};
  if (r && r->Misto == TVizivDimenzace::kPracovniSpara) {
    for (QWidget* w : depth) w->setVisible(true), w->setEnabled(true);
    for (QWidget* w : surcharge) w->setVisible(false);
  } else if (r && IsWing(r->Misto)) {
    for (QWidget* w : depth) w->setVisible(false);
    for (QWidget* w : surcharge) w->setVisible(true), w->setEnabled(true);
  } else {
    for (QWidget* w : depth) w->setEnabled(false);
    for (QWidget* w : surcharge) w->setEnabled(false);
  }
}

// Decides which reinforcement controls can be used, from the number of tabs, the place, the rules
// in force and the material. It reads the check box and not the record, so the box has to be set
// before the call.
void TSubForm_Viziv_Dimenzace::UpdateReinforcementGroup() {
  if (TC_Posouzeni->count() == 0) {
    SetControlsEnabled(false, {GB_DataDimenzace, CB_Vyztuzeni});
    return;
  }
  SetControlsEnabled(true, {GB_DataDimenzace, CB_Vyztuzeni});
  TVizivDimenzace* r = CurrentVizivRecord();
  if (r && r->Misto == TVizivDimenzace::kZavernaZidka && VizivCzechRules()) {
    // The ballast wall is always designed in reinforced concrete without cracks at home.
    r->Vyztuzeni = true;
    r->VznikTrhlin = false;
    const velt::ScopedFlag updatingGuard(Updating);
    CB_Vyztuzeni->setChecked(true);
    CB_VznikTrhlin->setChecked(false);
  }
  const bool reinforced = CB_Vyztuzeni->isChecked();
  // Cracking is a choice for plain concrete, so this box and the bar entries are never enabled
  // together.
  CB_VznikTrhlin->setEnabled(!reinforced);
  SetControlsEnabled(reinforced, {LA_Kryti, FE_Kryti, IL_U_Kryti, LA_ProfVyzt, FE_ProfVyzt, IL_U_ProfVyzt,
                                  LA_PocetVlozek, IE_PocetVlozek, IL_U_PocetVlozek});
  // This comes after the group has been enabled as a whole, since it narrows that: the box stays
  // off when the material has no PodelnaVyztuz or there is no document.
  CB_Vyztuzeni->setEnabled(Document && Document->GetMaterial().PodelnaVyztuz);
}

// Blanks just the display of an unreinforced section. StoreInputs skips empty edits, so the record
// keeps its bars: a cover of 50 mm vanishes from the edit when reinforcement is switched off and
// returns when it is switched on again.
void TSubForm_Viziv_Dimenzace::ClearReinforcementEdits() {
  if (CB_Vyztuzeni->isChecked()) return;
  FE_Kryti->setText(QString());
  IE_PocetVlozek->setText(QString());
  FE_ProfVyzt->setText(QString());
}

// Copies the controls into the current record. The place, the two check boxes and the construction
// state are always taken, whereas a number is taken just from an edit that is in use, so a value
// belonging to another place survives.
void TSubForm_Viziv_Dimenzace::StoreInputs() {
  TVizivDimenzace* r = CurrentVizivRecord();
  if (!r) return;
  r->Misto = PlaceFromCombo();
  auto usable = [](TCustomTextEdit* E) { return E->isVisible() && E->isEnabled() && !E->text().trimmed().isEmpty(); };
  if (usable(FE_Hloubka)) r->Hloubka = FE_Hloubka->Value();
  if (usable(FE_Pritizeni)) r->Pritizeni = FE_Pritizeni->Value();
  if (usable(FE_Kryti)) r->Kryti = FE_Kryti->Value();
  if (usable(IE_PocetVlozek)) r->PocetVlozek = IE_PocetVlozek->Value();
  if (usable(FE_ProfVyzt)) r->ProfilVyztuze = FE_ProfVyzt->Value();
  if (FE_SoucDovNamah->isVisible() && FE_SoucDovNamah->isEnabled()) r->SoucDovNamah = FE_SoucDovNamah->Value();
  r->Vyztuzeni = CB_Vyztuzeni->isChecked();
  r->VznikTrhlin = CB_VznikTrhlin->isChecked();
  // A combo without a selection reports -1, which is stored as state 0.
  r->StavebniStav = std::max(0, CX_StavebniStav->currentIndex());
}

// Shows the verification with the given Number, or empties the frame when there is none. Numbers
// follow the list's base while tabs count from 0: with a base of 1, verification 3 is tab 2.
// Updating is set for the whole method because the tab, the combos and the edits all change under
// it.
void TSubForm_Viziv_Dimenzace::SelectVerification(std::int32_t Number) {
  const velt::ScopedFlag updatingGuard(Updating);
  TTLDimenzaceList* list = Records();
  auto* r = list && Number > 0 && list->ValidIndex(Number) ? static_cast<TVizivDimenzace*>(list->GetRecord(Number))
                                                           : nullptr;
  if (r) {
    TC_Posouzeni->setCurrentIndex(Number - list->GetBaseIndex());
    // Has to precede the check and the selection in the combo, because it may replace the record's
    // place. ShowResults then checks the place that the combo will show.
    OfferPlaces(*r);
    ShowResults(Number);
    CX_Misto->setCurrentIndex(CX_Misto->findText(PlaceText(r->Misto)));
    FE_Hloubka->AttrRange()->SetAllowEmpty(false);
    FE_Pritizeni->AttrRange()->SetAllowEmpty(false);
    FE_Hloubka->SetValue(r->Hloubka);
    FE_Pritizeni->SetValue(r->Pritizeni);
    UpdatePlaceRows();
    CB_Vyztuzeni->setChecked(r->Vyztuzeni);
    FE_Kryti->SetValue(r->Kryti);
    IE_PocetVlozek->SetValue(r->PocetVlozek);
    FE_ProfVyzt->SetValue(r->ProfilVyztuze);
    CB_VznikTrhlin->setChecked(r->VznikTrhlin);
    FE_SoucDovNamah->SetValue(r->SoucDovNamah);
    CX_StavebniStav->setCurrentIndex(r->StavebniStav);
    UpdateReinforcementGroup();
    CG_SpocteneSily->Rows().SetCount(Stage()->GetSpocteneSily().GetCount());
    CG_SpocteneSily->Cells()->RefreshColumn(5);
  } else {
    ShowResults(0);
    TC_Posouzeni->setCurrentIndex(-1);
    CX_Misto->setCurrentIndex(-1);
    CG_SpocteneSily->Rows().SetCount(0);
    // Empty text must be permitted before the edits are blanked. The other branch forbids it again
    // once a record supplies values.
    for (TFloatEdit* e : {FE_Hloubka, FE_Pritizeni}) {
      e->AttrRange()->SetAllowEmpty(true);
      e->setText(QString());
    }
    UpdatePlaceRows();
    UpdateReinforcementGroup();
    for (TCustomTextEdit* e : {static_cast<TCustomTextEdit*>(FE_Kryti), static_cast<TCustomTextEdit*>(IE_PocetVlozek),
                               static_cast<TCustomTextEdit*>(FE_ProfVyzt), static_cast<TCustomTextEdit*>(FE_SoucDovNamah)})
      e->setText(QString());
    CX_StavebniStav->setCurrentIndex(-1);
    if (LayerSpocteneSily) LayerSpocteneSily->SetForces(nullptr, nullptr);
  }
  // Runs after both branches, since the record's values have just been written into the edits and
  // must disappear again when the section is unreinforced.
  ClearReinforcementEdits();
  // The depth lies on the wall's stem; whether it may stay empty is the record's.
  if (auto* document = dynamic_cast<TVizivBase*>(Document))
    QuantityEntry(FE_Hloubka, ql_unit::kMainLength,
                  {.KeepFormat = true,
                   .Range = TFieldRange{0, document->GetGeometrie().Rez.k1},
                   .AllowEmpty = FE_Hloubka->AttrRange()->AllowEmpty()});
}

// Runs the check for the record and shows its verdicts. A missing record gives the texts for a
// result not computed and takes the forces away from the layer. The layer is redrawn in either
// case.
void TSubForm_Viziv_Dimenzace::ShowResults(std::int32_t Number) {
  TTLDimenzaceList* list = Records();
  auto* r = list && Number > 0 && list->ValidIndex(Number) ? static_cast<TVizivDimenzace*>(list->GetRecord(Number))
                                                           : nullptr;
  if (!r) {
    GB_Posouzeni->setTitle(Q("Dimenzace"));
    ShowNotComputed(LA_Unosnost_2, LA_Unosnost_3);
    ShowNotComputed(LA_Daridovuv_2, LA_Daridovuv_3);
    if (LayerSpocteneSily) LayerSpocteneSily->SetForces(nullptr, nullptr);
  } else {
    // The section checks run only into an output: a memory output that nobody reads receives it
    // (it needs no report window classes, so the verdicts never depend on them).
    com::ComPtr<report::IVeltMemVystup> sink = report::NewMemVystup();
    // Must run before the verdicts are read below, because the flags and the utilizations are
    // taken from the record once the stage has designed it.
    Check(Number, sink.Get());
    ShowVerdict(r->UnosnostOK, LA_Unosnost_2, LA_Unosnost_3, r->VyuzitiUnosnost);
    QLabel* const second[] = {LA_Daridovuv_1, LA_Daridovuv_2, LA_Daridovuv_3};
    if (VizivCzechRules()) {
      // Under the Czech rules the second verdict appears just when its utilization is above zero,
      // with 1e-6 as the tolerance: 0 hides the three labels and 0.45 shows them.
      const bool shown = r->VyuzitiDaridovuv > 1e-6;
      for (QLabel* l : second) l->setVisible(shown);
      if (shown) ShowVerdict(r->DaridovuvOK, LA_Daridovuv_2, LA_Daridovuv_3, r->VyuzitiDaridovuv);
    } else if (!r->Vyztuzeni || (Document && Document->Norma == 3)) {
      // Plain concrete, and any section when Norma is 3, is judged by shear and by bending with
      // compression. Other reinforced sections get a capacity and the detailing rules, where the
      // third label is hidden. The captions are set in both branches because the same labels serve
      // each in turn.
      LA_Unosnost_1->setText(Q("SMYK:"));
      LA_Daridovuv_1->setText(Q("OHYB + TLAK:"));
      ShowVerdict(r->DaridovuvOK, LA_Daridovuv_2, LA_Daridovuv_3, r->VyuzitiDaridovuv);
      for (QLabel* l : second) l->setVisible(true);
    } else {
      LA_Unosnost_1->setText(Q("ÚNOSNOST:"));
      LA_Daridovuv_1->setText(Q("KONSTR. ZÁSADY:"));
      ShowVerdict(r->DaridovuvOK, LA_Daridovuv_2, LA_Daridovuv_3, r->VyuzitiDaridovuv);
      LA_Daridovuv_1->setVisible(true);
      LA_Daridovuv_2->setVisible(true);
      LA_Daridovuv_3->setVisible(false);
    }
    if (LayerSpocteneSily) LayerSpocteneSily->SetForces(&Stage()->GetSpocteneSily(), &r->GetKoeficienty());
  }
  if (LayerSpocteneSily) {
    LayerSpocteneSily->Invalidate();
    LayerSpocteneSily->Refresh();
  }
}

// Common end of the input changes: store, reload with a new check, repaint the forces and mark the
// document as modified. The order matters, since reloading first would overwrite the user's entry
// with the old value from the record.
void TSubForm_Viziv_Dimenzace::CX_MistoChange() {
  // Combos announce an index set by code as well as one chosen by the user. Without this test,
  // SelectVerification would come back here in the middle of its reload and store half-filled
  // controls.
  if (Updating || !CurrentRecord()) return;
  StoreInputs();
  SelectVerification(GetAnalysisNumber());
  if (CG_SpocteneSily->Rows().Count() > 0) CG_SpocteneSily->Cells()->RefreshAll();
  if (Document) Document->SetModified(true);
}

// Reinforcement and cracking exclude each other, so the crack box is cleared before StoreInputs
// copies both boxes. The group is updated next to enable the bar entries, and CX_MistoChange then
// refills them from the record and runs the check.
void TSubForm_Viziv_Dimenzace::CB_VyztuzeniClick() {
  if (Updating) return;
  if (TVizivDimenzace* r = CurrentVizivRecord()) {
    r->Vyztuzeni = CB_Vyztuzeni->isChecked();
    if (r->Vyztuzeni && CB_VznikTrhlin->isChecked()) {
      CB_VznikTrhlin->setChecked(false);
      r->VznikTrhlin = false;
    }
  }
  StoreInputs();
  UpdateReinforcementGroup();
  CX_MistoChange();
}

// Calls the handler of a more distant base and not the one of TSubForm_WallRecords, so the choice
// of the first record is made here. With records present the first is selected, and an empty list
// gets one through the add command.
void TSubForm_Viziv_Dimenzace::showEvent(QShowEvent* Event) {
  TSubForm_Vypocet_Base::showEvent(Event);
  TTLDimenzaceList* list = Records();
  if (list) {
    if (list->GetCount() > 0) {
      RebuildTabs();
      SelectVerification(1);
    } else {
      BB_Posouzeni_AddClick();
    }
  }
  // Outside the Czech rules the crack box is shown just when Norma is 3, and the row with the
  // coefficient of permissible stress is hidden, so StoreInputs leaves that coefficient unchanged.
  if (!VizivCzechRules()) {
    CB_VznikTrhlin->setVisible(Document && Document->Norma == 3);
    PN_4->hide();
  }
}

void TSubForm_Viziv_Dimenzace::ShowPreview(report::IVeltVystupPreview* Preview) { Preview->Show("Dimenzace", 680, 0); }

void TSubForm_Viziv_Dimenzace::hideEvent(QHideEvent* Event) {
  TSubForm_WallRecords::hideEvent(Event);
  VizivRestoreSection(dynamic_cast<TVizivBase*>(Document));
}

// The base lays out its parts first and the calls below override it. At the minimum size of 650 by
// 225 the side panel starts at x = 290 with a height of 191, and the grid gets y = 62 and a height
// of 163.
void TSubForm_Viziv_Dimenzace::resizeEvent(QResizeEvent* Event) {
  TSubForm_WallRecords::resizeEvent(Event);
  // The design's inputs need a wider side panel than the records' base gives.
  PN_2->setGeometry(width() - kPanelWidth, 34, kPanelWidth, height() - 34);
  PN_3->setGeometry(0, 34, PN_2->x(), 28);
  CG_SpocteneSily->setGeometry(0, 34 + PN_3->height(), PN_2->x(), PN_2->height() - PN_3->height());
}
