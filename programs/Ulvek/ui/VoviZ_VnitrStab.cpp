/*
 * Shows, edits and computes the internal stability records of the active construction stage, and
 * draws the slip surface of the current one. The selected tab decides which record is current; the
 * layer asks the frame for it, so text and drawing show the same record. A user's change is stored
 * in the record, the record is recomputed into the result text, and the controls are then filled
 * again from it, since a search may have altered it. Loading is set while code fills controls or
 * tabs, so that their change signals are not taken for edits.
 */
#include "VoviZ_VnitrStab.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "MemVystup.h"
#include "QLZ_GrSupp.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "RCEdits.h"
#include "RichEdit98X.h"
#include "ScopedFlag.h"
#include "TL_Riruz.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLWorld.h"
#include "VglLoad.h"
#include "VoviZ_Supp.h"
#include "Vovi_Base.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace velt;
using velt::vovi::AddRecordHeader;
using velt::vovi::SetColourButton;

namespace {

constexpr double kNormalWidth = 0.1;  // mm

const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_VnitrStab::StaticClass());
  return true;
}();

// The pen is zero world units wide in a world with tag 0 and 0.1 mm wide in the others.
TUnitsValue ThinPen(const TWorld& World) {
  return World.Tag() == 0 ? TUnitsValue{0, unWorld} : TUnitsValue{kNormalWidth, unMM};
}

}  // namespace

// --- TLayer_VnitrStab -----------------------------------------------------------------------------

TLayer_VnitrStab::TLayer_VnitrStab(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveni_VnitrStab>()) {}

TLayer_VnitrStab::~TLayer_VnitrStab() = default;

// The layer has one item while the frame has a current record and none otherwise, so ItemDraw
// accepts just item 0.
std::int32_t TLayer_VnitrStab::GetItemCount() { return Document && Frame && Frame->CurrentRecord() ? 1 : 0; }

// Draws the optional hatched block first, then the slip surface over it with its numbered points.
// A nail capacity record gets no slip line, since neither of the two surface types matches.
void TLayer_VnitrStab::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  const TVoviVnitrStab* r = Frame ? Frame->CurrentRecord() : nullptr;
  if (!World || !Document || !r || Item != 0) return;
  const TXYPt p1 = r->BodPaty, p2 = r->BodZlomu, p3 = r->BodTerenu;
  World->SetPenStyle(psSolid);
  if (IsDrawn(Settings->Vypln)) {
    // The sliding block: the face from the top down to the toe, then the slip surface back up.
    TXYPtList block;
    // The body's points hold the depth in X and the abscissa in Y, so the two are swapped for the
    // canvas.
    const TQLRadaBodu& face = Document->GetGeometrie().GetBody();
    for (std::int32_t i = face.GetBaseIndex(); i <= face.GetLastIndex(); ++i)
      block.Add(TXYPt{face.GetPoint(i).Y, face.GetPoint(i).X});
    block.Add(p1);
    block.Add(p2);
    if (r->TypVypoctu == TVoviVnitrStab::kLomena) block.Add(p3);
    if (const TVoviFaze* stage = Document->GetAktVoviFaze()) {
      const TTLRiruz& terrain = stage->GetRiruz();
      // The surface ends at p3 when it is broken and at p2 otherwise. On a fill or cut terrain the
      // block's upper edge bends at distance D, so that corner is added when the surface ends
      // beyond it: with D = 3 an end at 5 adds the point at 3, an end at 2 adds nothing. The
      // height is negated because the canvas ordinate is a depth.
      const double end = r->TypVypoctu == TVoviVnitrStab::kLomena ? p3.X : p2.X;
      const bool broken = terrain.Typ == TTLRiruz::kNasep || terrain.Typ == TTLRiruz::kVykop;
      if (broken && end > terrain.D) block.Add(TXYPt{terrain.D, -terrain.HeightAt(terrain.D)});
    }
    // Hatched with the gallery's soil pattern, when the gallery has it.
    TGraphicGallery* gallery = GetGraphicGallery();
    std::unique_ptr<TGraphicObject> object = gallery ? gallery->LoadObject(gkFill, kProfilHatchName) : nullptr;
    // Without a gallery, or when the object is no fill, the cast gives null and the block is left
    // out altogether, its outline included.
    if (auto* fill = dynamic_cast<TFill*>(object.get())) {
      World->SetPenColor(Settings->BarvaVypln);
      World->SetPenWidth(ThinPen(*World));
      World->SetBrushColor(Settings->BarvaVypln);
      World->SetTextColor(Settings->BarvaVypln);
      World->FillPolygonXY(0, *fill, block, true);
      World->PolygonXY(dfPen, block, true);
    }
  }
  World->SetPenColor(Settings->BarvaSmykovaPlocha);
  World->SetPenWidth(ThinPen(*World));
  const bool labels = IsDrawn(Settings->KreslitPopis);
  const TSymbolColors colours = MakeSymbolColors(Settings->BarvaPopisu);
  const TUnitsValue mark{5, unPixels};
  auto point = [&](TXYPt P, std::int32_t N) {
    if (labels) DrawPointSymbol(*World, P, N, mark, mark, 1 | 32, colours, "", true, 0);
  };
  if (r->TypVypoctu == TVoviVnitrStab::kRovinna || r->TypVypoctu == TVoviVnitrStab::kLomena) {
    World->LineXY(dfPen, p1, p2, true);
    point(p1, 1);
    point(p2, 2);
  }
  if (r->TypVypoctu == TVoviVnitrStab::kLomena) {
    // The pen colour is set again because point symbols with colours of their own may have been
    // drawn since the first line.
    World->SetPenColor(Settings->BarvaSmykovaPlocha);
    World->LineXY(dfPen, p2, p3, true);
    point(p3, 3);
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

// --- TSubForm_VnitrStab ---------------------------------------------------------------------------

TSubForm_VnitrStab::TSubForm_VnitrStab(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_VnitrStab"));
  setWindowTitle(QString::fromUtf8("Vnitřní daridovuv"));
  setMinimumSize(650, 235);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  AddRecordHeader(this, *layout, QString::fromUtf8("Posouzení:"), BB_Posouzeni_Add, BB_Posouzeni_Del, TC_Posouzeni, BB_Podrobne);

  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  CX_TypVypoctu = new QComboBox(this);
  CX_TypVypoctu->setObjectName(QStringLiteral("CX_TypVypoctu"));
  // The item's position is stored directly as the record's TypVypoctu and read back as the index,
  // so the order must stay plane surface, broken surface, nail capacity.
  CX_TypVypoctu->addItems({QString::fromUtf8("Vnitřní  daridovuv - rovná smyková plocha"),
                           QString::fromUtf8("Vnitřní  daridovuv - lomená smyková plocha"),
                           QString::fromUtf8("Únosnost hřebů")});
  left->addWidget(CX_TypVypoctu);
  CB_Optimalizace = new QCheckBox(QString::fromUtf8("&Optimalizace smykové plochy"), this);
  CB_Optimalizace->setObjectName(QStringLiteral("CB_Optimalizace"));
  left->addWidget(CB_Optimalizace);
  GB_Optimalizace = new QGroupBox(this);
  auto* search = new QGridLayout(GB_Optimalizace);
  IE_HrebikCislo = new TIntEdit(GB_Optimalizace);
  IE_HrebikCislo->setObjectName(QStringLiteral("IE_HrebikCislo"));
  // The nails' numbers, until the job gives the range.
  IntegerEntry(IE_HrebikCislo, {1, 1}, {.AllowEmpty = true});
  FE_Uhel = new TFloatEdit(GB_Optimalizace);
  FE_Uhel->setObjectName(QStringLiteral("FE_Uhel"));
  QuantityEntry(FE_Uhel, ql_unit::kAngle, {.Range = FieldRange(TVoviVnitrStab::kUhelRange), .AllowEmpty = true});
  search->addWidget(new QLabel(QString::fromUtf8("Hřebík číslo :"), GB_Optimalizace), 0, 0);
  search->addWidget(IE_HrebikCislo, 0, 1);
  search->addWidget(new QLabel(QString::fromUtf8("Úhel :"), GB_Optimalizace), 1, 0);
  search->addWidget(FE_Uhel, 1, 1);
  search->addWidget(new QLabel(QString::fromUtf8("[°]"), GB_Optimalizace), 1, 2);
  left->addWidget(GB_Optimalizace);
  // The rows of the three coefficients; only the one of the analysis type shows.
  auto row = [this, left](QWidget*& Panel, TFloatEdit*& Edit, const char* Name, const QString& Caption,
                          const TEntryRange& Range) {
    Panel = new QWidget(this);
    auto* h = new QHBoxLayout(Panel);
    h->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(Caption, Panel);
    label->setTextFormat(Qt::RichText);
    h->addWidget(label);
    Edit = new TFloatEdit(Panel);
    Edit->setObjectName(QLatin1String(Name));
    QuantityEntry(Edit, ql_unit::kRatio2, {.DecPlaces = 2, .Range = FieldRange(Range)});
    Edit->setFixedWidth(70);
    h->addWidget(Edit);
    h->addWidget(new QLabel(QStringLiteral("[-]"), Panel));
    left->addWidget(Panel);
  };
  row(PN_Redukce, FE_RedukceTlaku, "FE_RedukceTlaku", QString::fromUtf8("Souč. redukce akt. tlaku :"), TVoviVnitrStab::kRedukceRange);
  row(PN_GamaC1, FE_GamaC1, "FE_GamaC1", QString::fromUtf8("Stupeň bezpečnosti γ<sub>c1</sub> :"), TVoviVnitrStab::kGamaCRange);
  row(PN_GamaC2, FE_GamaC2, "FE_GamaC2", QString::fromUtf8("Stupeň bezpečnosti γ<sub>c2</sub> :"), TVoviVnitrStab::kGamaCRange);
  left->addStretch();
  body->addLayout(left);
  auto* results = new QGroupBox(QString::fromUtf8("Výsledky"), this);
  auto* r = new QVBoxLayout(results);
  RE_Vysledky = new report::TRichEdit98X(results);
  RE_Vysledky->setObjectName(QStringLiteral("RE_Vysledky"));
  r->addWidget(RE_Vysledky);
  body->addWidget(results, 1);
  layout->addLayout(body, 1);

  connect(BB_Posouzeni_Add, &QPushButton::clicked, this, [this] { BB_Posouzeni_AddClick(); });
  connect(BB_Posouzeni_Del, &QPushButton::clicked, this, [this] { BB_Posouzeni_DelClick(); });
  connect(BB_Podrobne, &QPushButton::clicked, this, [this] { BB_PodrobneClick(); });
  // Qt also emits this when tabs are added, removed or selected by code; without the Loading test,
  // rebuilding the tabs would start a computation for records passed on the way.
  connect(TC_Posouzeni, &QTabBar::currentChanged, this, [this](int Index) {
    if (Loading) return;
    ShowRecord(Index);
    Recompute();
  });
  // The type, the optimisation box and the number fields all share one handler, which stores the
  // whole record rather than the single value changed.
  connect(CX_TypVypoctu, &QComboBox::currentIndexChanged, this, [this] { IE_HrebikCisloChangedValue(); });
  connect(CB_Optimalizace, &QCheckBox::clicked, this, [this] { IE_HrebikCisloChangedValue(); });
  IE_HrebikCislo->OnChangedValue = [this](TCustomTextEdit*) { IE_HrebikCisloChangedValue(); };
  for (TFloatEdit* e : {FE_Uhel, FE_GamaC1, FE_GamaC2, FE_RedukceTlaku})
    e->OnChangedValue = [this](TCustomTextEdit*) { IE_HrebikCisloChangedValue(); };
}

TVoviFaze* TSubForm_VnitrStab::Stage() const { return Document ? Document->GetAktVoviFaze() : nullptr; }

// Turns the tab position into the list's own number: with a base index of 1, the third tab,
// position 2, gives 3. 0 means that no tab is selected or there is no active stage.
std::int32_t TSubForm_VnitrStab::CurrentNumber() const {
  TVoviFaze* stage = Stage();
  if (!stage || TC_Posouzeni->count() == 0 || TC_Posouzeni->currentIndex() < 0) return 0;
  return TC_Posouzeni->currentIndex() + stage->GetVnitrStab().GetBaseIndex();
}

TVoviVnitrStab* TSubForm_VnitrStab::CurrentRecord() const {
  TVoviFaze* stage = Stage();
  const std::int32_t n = CurrentNumber();
  return stage && stage->GetVnitrStab().ValidIndex(n) ? stage->GetVnitrStab().GetVnitrStab(n) : nullptr;
}

void TSubForm_VnitrStab::SetDocument(TQLBase* Value) {
  Document = dynamic_cast<TVoviBase*>(Value);
  // Removing tabs changes the current one, so the guard keeps the old tabs from triggering
  // computations. The new document's tabs are built when the frame is next shown.
  const velt::ScopedFlag loadingGuard(Loading);
  while (TC_Posouzeni->count() > 0) TC_Posouzeni->removeTab(0);
}

// Each showing starts again from the active stage, which may have changed meanwhile, and selects
// its first record. A stage without records gets one through the add handler, which also marks the
// document modified.
void TSubForm_VnitrStab::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  TVoviFaze* stage = Stage();
  if (!stage) return;
  // The upper limit follows the number of nails but stays at least 1, so that a job without nails
  // does not produce the reversed range 1 to 0.
  IntegerEntry(IE_HrebikCislo, {1, static_cast<double>(std::max(1, Document->GetHrebiky().GetCount()))},
               {.AllowEmpty = true});
  if (stage->GetVnitrStab().GetCount() > 0) {
    RebuildTabs();
    ShowRecord(0);
    Recompute();
  } else {
    BB_Posouzeni_AddClick();
  }
}

// Leaves the choice of the record to the caller: the first tab added becomes current by itself,
// but under the guard nothing is loaded for it. Callers therefore follow with ShowRecord.
void TSubForm_VnitrStab::RebuildTabs() {
  TVoviFaze* stage = Stage();
  velt::ScopedFlag loadingGuard(Loading);
  while (TC_Posouzeni->count() > 0) TC_Posouzeni->removeTab(0);
  const std::int32_t n = stage ? stage->GetVnitrStab().GetCount() : 0;
  for (std::int32_t i = 1; i <= n; ++i) TC_Posouzeni->addTab(QStringLiteral("[%1]").arg(i));
  loadingGuard.Release();
  BB_Posouzeni_Del->setEnabled(n > 0);
  if (n == 0) BB_Posouzeni_Add->setFocus();
}

// Takes a tab position from 0. A position outside the tabs, such as the -1 left after the last
// record is deleted, deselects the tabs, disables the inputs and empties the fields and results.
void TSubForm_VnitrStab::ShowRecord(std::int32_t I) {
  // Without the guard, setting the type would call the change handler at once, and StoreRecord
  // would write the previous record's angle and factors, still in the fields, into the record
  // being loaded.
  velt::ScopedFlag loadingGuard(Loading);
  const bool tabs = TC_Posouzeni->count() > 0 && I >= 0 && I < TC_Posouzeni->count();
  // This must come before CurrentRecord, which finds the record by the selected tab.
  TC_Posouzeni->setCurrentIndex(tabs ? I : -1);
  const TVoviVnitrStab* r = tabs ? CurrentRecord() : nullptr;
  for (QWidget* w : std::initializer_list<QWidget*>{CX_TypVypoctu, CB_Optimalizace, GB_Optimalizace, FE_GamaC1,
                                                    FE_GamaC2, FE_RedukceTlaku, BB_Podrobne})
    w->setEnabled(r != nullptr);
  if (r) {
    CX_TypVypoctu->setCurrentIndex(r->TypVypoctu);
    CB_Optimalizace->setChecked(r->Optimalizace);
    IE_HrebikCislo->SetValue(r->HrebikCislo);
    FE_Uhel->SetValue(r->Uhel);
    FE_GamaC1->SetValue(r->GamaC1);
    FE_GamaC2->SetValue(r->GamaC2);
    FE_RedukceTlaku->SetValue(r->RedukceTlaku);
    loadingGuard.Release();
    UpdateControls();
  } else {
    for (TCustomTextEdit* e : std::initializer_list<TCustomTextEdit*>{IE_HrebikCislo, FE_Uhel, FE_GamaC1, FE_GamaC2,
                                                                      FE_RedukceTlaku})
      e->clear();
    RE_Vysledky->Clear();
    loadingGuard.Release();
  }
}

// Copies the controls into the current record field by field. A value that cannot be read or is
// out of range is skipped, so the record keeps its last good one: an angle of 95 leaves Uhel
// unchanged, while 45 is stored.
void TSubForm_VnitrStab::StoreRecord() {
  TVoviVnitrStab* r = CurrentRecord();
  if (!r) return;
  // A combo box without a selection gives -1, which the clamp turns into type 0.
  r->TypVypoctu = std::clamp(CX_TypVypoctu->currentIndex(), 0, 2);
  r->Optimalizace = CB_Optimalizace->isChecked();
  bool valid = false;
  const std::int32_t row = IE_HrebikCislo->TextToValue(IE_HrebikCislo->text(), &valid);
  if (valid && row >= 1 && row <= Document->GetHrebiky().GetCount()) r->HrebikCislo = row;
  const struct {
    TFloatEdit* edit;
    double* value;
    double min, max;
  } fields[] = {{FE_Uhel, &r->Uhel, 1, 90},
                {FE_GamaC1, &r->GamaC1, 1, 3},
                {FE_GamaC2, &r->GamaC2, 1, 3},
                {FE_RedukceTlaku, &r->RedukceTlaku, 0.5, 1}};
  for (const auto& f : fields) {
    const double v = f.edit->TextToValue(f.edit->text(), &valid);
    if (valid && v >= f.min && v <= f.max) *f.value = v;
  }
}

// The three coefficient rows exclude one another: the pressure reduction shows for nail capacity,
// the first safety factor for the plane surface and the second for the broken one.
void TSubForm_VnitrStab::UpdateControls() {
  const std::int32_t type = CX_TypVypoctu->currentIndex();
  const bool capacity = type == TVoviVnitrStab::kUnosnost;
  CB_Optimalizace->setVisible(!capacity);
  GB_Optimalizace->setVisible(!capacity);
  PN_Redukce->setVisible(capacity);
  PN_GamaC1->setVisible(type == TVoviVnitrStab::kRovinna);
  PN_GamaC2->setVisible(type == TVoviVnitrStab::kLomena);
  // Nail number and angle are typed by hand just while optimisation is off; when it is on, the
  // search supplies them.
  GB_Optimalizace->setEnabled(CurrentRecord() && !CB_Optimalizace->isChecked());
}

// Computes the current record, writes the results and redraws the layer. It ends in ShowRecord, so
// the controls show what the record holds afterwards, and text that StoreRecord rejected is
// replaced by the stored value.
void TSubForm_VnitrStab::Recompute() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The destructor takes the wait cursor off on every way out, an exception included; Qt stacks
  // override cursors, so each one set needs its own restore.
  struct TRestore {
    ~TRestore() { QApplication::restoreOverrideCursor(); }
  } restore;
  UpdateControls();
  TVoviFaze* stage = Stage();
  // The number is fixed before the computation and turned back into a tab position after it:
  // number 3 with base index 1 shows position 2 again.
  const std::int32_t number = CurrentNumber();
  if (stage && CurrentRecord()) {
    RE_Vysledky->Clear();
    // Every trial of a search is drawn as it comes: the view paints it before the next one.
    auto trial = [this](const TVoviVnitrStab&, bool Done) {
      if (!Done || !Layer) return;
      Layer->Invalidate();
      Layer->Refresh();
      if (Layer->GetSchema()) Layer->GetSchema()->Update();
    };
    stage->ComputeInternalStability(number, RE_Vysledky->GetVystup(), nullptr, trial);
    RE_Vysledky->Refresh();
    // A search may have changed the row and the angle.
    ShowRecord(number - stage->GetVnitrStab().GetBaseIndex());
  }
  // Done without a current record as well, so that the surface of a deleted record disappears from
  // the canvas.
  if (Layer) {
    Layer->Invalidate();
    Layer->Refresh();
  }
}

// A new record starts as a copy of the current one, so a variant can be made by changing one
// input; with no current record it starts from the defaults. The layer is invalidated before the
// list changes, while the old record is still the one drawn.
void TSubForm_VnitrStab::BB_Posouzeni_AddClick() {
  TVoviFaze* stage = Stage();
  if (!stage) return;
  if (Layer) Layer->Invalidate();
  TVoviVnitrStabList& list = stage->GetVnitrStab();
  std::unique_ptr<TVeltObject> copy;
  if (const TVoviVnitrStab* r = CurrentRecord()) copy = r->Clone(0);
  // release gives up the copy's ownership, so from here on the raw pointer is left to the list.
  auto* record = copy ? static_cast<TVoviVnitrStab*>(copy.release()) : new TVoviVnitrStab;
  list.Add(record);
  RebuildTabs();
  ShowRecord(list.GetCount() - 1);
  Recompute();
  UpdateControls();
  Document->MarkModified();
}

void TSubForm_VnitrStab::BB_Posouzeni_DelClick() {
  TVoviFaze* stage = Stage();
  const std::int32_t number = CurrentNumber();
  if (!stage || number < 1 || !CurrentRecord()) return;
  if (Layer) Layer->Invalidate();
  TVoviVnitrStabList& list = stage->GetVnitrStab();
  // The position is read before RebuildTabs resets the tabs. The record that moves up into the gap
  // is shown next, or the new last one: deleting position 2 of three gives min(2, 1) = 1, and
  // deleting the only record gives -1, an empty frame.
  const std::int32_t at = TC_Posouzeni->currentIndex();
  list.AtClear(number);
  RebuildTabs();
  ShowRecord(std::min(at, list.GetCount() - 1));
  Recompute();
  UpdateControls();
  Document->MarkModified();
}

// Handles the changes of all inputs. Storing must come first, because Recompute fills the controls
// from the record again and would wipe out the edit.
void TSubForm_VnitrStab::IE_HrebikCisloChangedValue() {
  if (Loading) return;
  StoreRecord();
  // The inputs have changed, so the record no longer counts as optimised when it is computed
  // again.
  if (TVoviVnitrStab* r = CurrentRecord()) r->Optimalizovano = false;
  Recompute();
  if (Document) Document->MarkModified();
}

// Computes the current record once more, this time into the output of a preview document and
// without drawing the trials. The frame's own result text is left alone.
void TSubForm_VnitrStab::BB_PodrobneClick() {
  TVoviFaze* stage = Stage();
  if (!stage || !CurrentRecord()) return;
  com::ComPtr<report::IVeltVystupPreview> preview = report::CoVeltVystupPreview::Create();
  if (!preview) return;
  {
    // The inner block lets go of the output before the preview is shown. A failed call or a
    // missing output ends the method with no preview opened.
    com::ComPtr<report::IVeltVystup> output;
    if (com::FAILED(preview->GetVystup(output.Put())) || !output) return;
    stage->ComputeInternalStability(CurrentNumber(), output.Get(), nullptr);
  }
  // A handler set from outside takes over the showing; otherwise the preview opens itself.
  if (OnShowPreview)
    OnShowPreview(preview.Get(), "Vnitřní daridovuv");
  else
    preview->Show("Vnitřní daridovuv", 0, 0);
}

// --- TSubForm_NastaveniVnitrStab ------------------------------------------------------------------

TSubForm_NastaveniVnitrStab::TSubForm_NastaveniVnitrStab(QWidget* Parent)
    : TVoviSettingsPage(Parent, "TSubForm_NastaveniVnitrStab", QString::fromUtf8("Vnitřní daridovuv"), 300, 130) {
  auto* grid = new QGridLayout(GB_Group);
  grid->addWidget(new QLabel(QString::fromUtf8("Smyková plocha :"), GB_Group), 0, 0);
  BB_BarvaSmykovaPlocha =
      ColourButton("BB_BarvaSmykovaPlocha", [this] { return Layer ? &Layer->Settings->BarvaSmykovaPlocha : nullptr; });
  grid->addWidget(BB_BarvaSmykovaPlocha, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Popis :"), GB_Group), 1, 0);
  CB_KreslitPopis = DrawCheck("CB_KreslitPopis");
  grid->addWidget(CB_KreslitPopis, 1, 1);
  BB_BarvaPopisu = ColourButton("BB_BarvaPopisu", [this] { return Layer ? &Layer->Settings->BarvaPopisu : nullptr; });
  grid->addWidget(BB_BarvaPopisu, 1, 2);
  grid->addWidget(new QLabel(QString::fromUtf8("Výplň :"), GB_Group), 2, 0);
  CB_Vypln = DrawCheck("CB_Vypln");
  grid->addWidget(CB_Vypln, 2, 1);
  BB_BarvaVypln = ColourButton("BB_BarvaVypln", [this] { return Layer ? &Layer->Settings->BarvaVypln : nullptr; });
  grid->addWidget(BB_BarvaVypln, 2, 2);
  // The nail colour's button exists and follows its setting in LoadControls, but is hidden, so the
  // page does not offer it.
  BB_BarvaHrebik = ColourButton("BB_BarvaHrebik", [this] { return Layer ? &Layer->Settings->BarvaHrebik : nullptr; });
  BB_BarvaHrebik->hide();
}

// The same layer is stored twice: Layer gives this page its typed settings, PageLayer lets the
// base class invalidate and refresh. Both must be set together, or edits would change settings
// without a redraw.
void TSubForm_NastaveniVnitrStab::Setup(TLayer_VnitrStab* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  PageLayer = ALayer;
  Document = ADocument;
  LoadControls();
}

// Runs at every paint of the page through the base class, so it has to stay cheap and must not
// mark the document modified.
void TSubForm_NastaveniVnitrStab::LoadControls() {
  if (!Layer) return;
  const TNastaveni_VnitrStab& s = *Layer->Settings;
  const velt::ScopedFlag loadingGuard(Loading);
  CB_KreslitPopis->setChecked(s.KreslitPopis.Always);
  CB_Vypln->setChecked(s.Vypln.Always);
  SetColourButton(BB_BarvaSmykovaPlocha, s.BarvaSmykovaPlocha);
  SetColourButton(BB_BarvaPopisu, s.BarvaPopisu);
  SetColourButton(BB_BarvaVypln, s.BarvaVypln);
  SetColourButton(BB_BarvaHrebik, s.BarvaHrebik);
}

// Writes both check boxes back whichever was clicked. The layer is invalidated while the old
// settings still hold; SettingsChanged then refreshes it and marks the document modified.
void TSubForm_NastaveniVnitrStab::CB_CelkoveKotyClick() {
  if (Loading || !Layer) return;
  Layer->Invalidate();
  Layer->Settings->KreslitPopis.Always = CB_KreslitPopis->isChecked();
  Layer->Settings->Vypln.Always = CB_Vypln->isChecked();
  SettingsChanged();
}
