/*
 * Links the verification panel's controls to the current TVizivPosouzeni record and draws the
 * outline of the construction state that record holds. An edit goes through InputChanged, which
 * stores the controls into the record and then calls SelectVerification; that copies the record
 * back into the controls and runs the inherited showing. The Updating flag keeps this copying back
 * from being taken for another edit. The layer reads the same record through its Frame pointer
 * when it paints, and hiding the panel puts the plain section outline back into the stage.
 */
#include "VizivZ_Posouzeni.h"

#include "ComUtils.h"
#include "FClasses.h"
#include "HXOPoly.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_FormSupp.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "TL_Konstrukce.h"
#include "TL_Riruz.h"
#include "VGLWorld.h"
#include "Viziv_Base.h"
#include "Viziv_Proc.h"
#include "VizivZ_Layer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>
#include <vector>

using namespace velt;

namespace {

constexpr char kUnit[] = "VizivZ_Posouzeni";

// Evaluated for its side effect: initialising this constant registers the layer class, and the
// value itself is not tested.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Viziv_Posouzeni::StaticClass());
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// N counts from 1 whatever the list's base index is: with base index 0, N = 2 reads index 1.
TXYPt OutlinePt(const TXYPtList& Outline, std::int32_t N) { return Outline.GetPoint(Outline.GetBaseIndex() + N - 1); }

}  // namespace

// The position of a text is the number stored in StavebniStav, so reordering the list would change
// the meaning of stored records.
const QStringList& VizivConstructionStates() {
  static const QStringList states{Q("Stavební stav - opěra bez závěrné zídky"),
                                  Q("Provozní stav - bez nahodilého zatížení mostu"),
                                  Q("Provozní stav - s nahodilým zatížením mostu")};
  return states;
}

// Overwrites whatever outline and kind the active stage's construction holds with the polygon
// built from the geometry. A null document or a missing active stage leaves everything as it is,
// so callers may pass the result of a failed cast.
void VizivRestoreSection(TVizivBase* Document) {
  TVizivFaze* stage = Document ? Document->GetAktVizivFaze() : nullptr;
  if (!stage) return;
  TXYPtList outline;
  VizivSectionPolygon(Document->GetGeometrie().Rez, outline);
  stage->GetKonstrukce().SetObrys(outline);
  stage->GetKonstrukce().SetKind(0);
}

void VizivDrawStateOutline(TWorld& World, const TVizivBase& Document, std::int32_t State, int Wing, const char* Unit) {
  TVizivFaze* stage = Document.GetAktVizivFaze();
  if (!stage) return;
  World.SetPenStyle(psSolid);
  World.SetPenColor(ColorSleepZadavani);
  World.SetPenWidth(VizivThinPen(World));
  const double L = Document.DrawingSize();
  TXYPtList outline;
  VizivSectionPolygon(Document.GetGeometrie().Rez, outline);
  if (State == 0) {
    // Without its ballast wall the abutment's top is the bearing shelf (the outline's point 2,
    // which the construction state's point 1 takes).
    const double y1 = OutlinePt(outline, 2).Y;
    // A level line from X = 0 to the drawing size; state 0 needs neither terrain nor wing and ends
    // here.
    World.LineXY(dfPen, TXYPt{0, y1}, TXYPt{L, y1}, false);
    return;
  }
  // State 0 has already returned, so anything other than 1 or 2 is out of range here.
  if (State != 1 && State != 2) RaiseInternalError(Unit, 1);
  const TTLRiruz& terrain = stage->GetRiruz();
  // Checked before the polyline is requested. The comparison relies on kRovny being the lowest and
  // kVykop the highest of the known types.
  if (terrain.Typ < TTLRiruz::kRovny || terrain.Typ > TTLRiruz::kVykop) RaiseInternalError(Unit, 2);
  const std::unique_ptr<TXYPtList> line = terrain.GetPolyline();
  if (!line || line->GetCount() < 1) return;
  const TXYPt p1 = line->GetPoint(line->GetBaseIndex());
  switch (terrain.Typ) {
    case TTLRiruz::kRovny:
      // Flat terrain runs level from the first point to one and a half drawing sizes: with L = 10
      // it ends at X = 15.
      World.LineXY(dfPen, p1, TXYPt{1.5 * L, p1.Y}, false);
      break;
    case TTLRiruz::kSklon:
      // HeightAt has the opposite sign to the drawing's Y, hence the minus: with L = 10 and a
      // height of 2 at 15 the line ends at (15, -2).
      World.LineXY(dfPen, p1, TXYPt{1.5 * L, -terrain.HeightAt(1.5 * L)}, false);
      break;
    case TTLRiruz::kNasep:
    case TTLRiruz::kVykop: {
      // A single point gives no slope to draw, but the break leaves just the switch, so the wing
      // below is still drawn.
      if (line->GetCount() < 2) break;
      const TXYPt p2 = line->GetPoint(line->GetBaseIndex() + 1);
      World.LineXY(dfPen, p1, p2, false);
      // Beyond the second point the terrain continues level for one drawing size: from (3, -1)
      // with L = 10 to (13, -1).
      World.LineXY(dfPen, p2, TXYPt{p2.X + L, p2.Y}, false);
      break;
    }
    default:
      RaiseInternalError(Unit, 2);
  }
  // A negative Wing asks for the terrain alone.
  if (Wing < 0) return;
  const std::unique_ptr<THXPolygon> wing = VizivWingPolygon(outline, Document.GetGeometrie(), Wing == 1);
  if (!wing || wing->GetCount() == 0) return;
  std::vector<TXYPt> points;
  // GetLastIndex is itself a valid index, so the loop includes it.
  for (std::int32_t i = wing->GetBaseIndex(); i <= wing->GetLastIndex(); ++i) points.push_back(wing->GetPoint(i));
  World.PolygonPts(dfPen, points, false);
}

// --- Layer ------------------------------------------------------------------------------------------

TLayer_Viziv_Posouzeni::TLayer_Viziv_Posouzeni(TPolyCollectionAdapter* Adapter) : TLayer_SpocteneSily(Adapter) {
  (void)unitStarted;
  Frame = nullptr;
}

void TLayer_Viziv_Posouzeni::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TLayer_SpocteneSily::ItemDraw(World, Item, UpdateRect);
  // The outline once, with the last force.
  if (!World || !Frame || Item != GetItemCount() - 1) return;
  const TVizivPosouzeni* r = Frame->CurrentVizivRecord();
  auto* document = dynamic_cast<TVizivBase*>(Document);
  if (!r || !document) return;
  // Wing 1 adds the left wing in states 1 and 2; state 0 returns before it is looked at.
  VizivDrawStateOutline(*World, *document, r->StavebniStav, 1, kUnit);
}

// --- Frame ------------------------------------------------------------------------------------------

TSubForm_Viziv_Posouzeni::TSubForm_Viziv_Posouzeni(QWidget* Parent) : TSubForm_Vypocet_Posouzeni(Parent) {
  setObjectName(QStringLiteral("SubForm_Viziv_Posouzeni"));
  setWindowTitle(Q("Posouzení"));
  setMinimumSize(650, 240);
  PN_4 = new QWidget(this);
  PN_4->setObjectName(QStringLiteral("PN_4"));
  LA_StavStav = new QLabel(Q("Stav. stav:"), PN_4);
  LA_StavStav->setGeometry(4, 6, 70, 17);
  CX_StavebniStav = new QComboBox(PN_4);
  CX_StavebniStav->setObjectName(QStringLiteral("CX_StavebniStav"));
  CX_StavebniStav->setGeometry(76, 3, 300, 22);
  CX_StavebniStav->addItems(VizivConstructionStates());
  // Beside the state, which decides whether sliding matters.
  CB_PosouzeniNaPosun = new QCheckBox(Q("Posouzení na posun."), PN_4);
  CB_PosouzeniNaPosun->setObjectName(QStringLiteral("CB_PosouzeniNaPosun"));
  CB_PosouzeniNaPosun->setGeometry(388, 5, 160, 18);
  // QCheckBox::clicked comes from the user and not from setChecked, so showing a record does not
  // trigger it. The combo box below does signal programmatic changes, and there the Updating flag
  // is needed.
  connect(CB_PosouzeniNaPosun, &QCheckBox::clicked, this, [this] { InputChanged(); });
  LA_Delky = new QLabel(PN_4);
  LA_Delky->setObjectName(QStringLiteral("LA_Delky"));
  LA_Delky->setGeometry(4, 28, 540, 32);
  // Connected after addItems, which moves the index of an empty box from -1 to 0, so filling the
  // box does not reach InputChanged.
  connect(CX_StavebniStav, &QComboBox::currentIndexChanged, this, [this] { InputChanged(); });
  for (TFloatEdit* e : {FE_Fi, FE_c, FE_Gama_Fi, FE_Gama_c, FE_Rd})
    e->OnChangedValue = [this](TCustomTextEdit*) { InputChanged(); };
  // Drops the existing connections from this button to the panel first; otherwise one click would
  // run those handlers as well as the one connected next.
  disconnect(BB_Podrobne, nullptr, this, nullptr);
  connect(BB_Podrobne, &QPushButton::clicked, this, [this] { BB_PodrobneClick(); });
}

// Null when the stage is missing or is not a TVizivFaze, so callers test the result. The list
// belongs to the stage.
TTLPosouzeniList* TSubForm_Viziv_Posouzeni::Records() const {
  auto* stage = dynamic_cast<TVizivFaze*>(Stage());
  return stage ? &stage->GetVizivPosouzeni() : nullptr;
}

// New records must be of this type: the casts in CurrentVizivRecord and SelectVerification give
// null for any other, and the state and sliding check would then be neither shown nor stored.
std::unique_ptr<TTLPosouzeni> TSubForm_Viziv_Posouzeni::NewRecord() const {
  return std::make_unique<TVizivPosouzeni>();
}

TVizivPosouzeni* TSubForm_Viziv_Posouzeni::CurrentVizivRecord() const {
  return dynamic_cast<TVizivPosouzeni*>(CurrentRecord());
}

void TSubForm_Viziv_Posouzeni::RebuildTabs() {
  TSubForm_Vypocet_Posouzeni::RebuildTabs();
  TTLPosouzeniList* records = Records();
  SetControlsEnabled(records && records->GetCount() > 0, {LA_StavStav, CX_StavebniStav, CB_PosouzeniNaPosun});
}

void TSubForm_Viziv_Posouzeni::StoreInputs() {
  TSubForm_Vypocet_Posouzeni::StoreInputs();
  TVizivPosouzeni* r = CurrentVizivRecord();
  if (!r) return;
  // An empty selection has index -1 and is stored as state 0.
  r->StavebniStav = std::max(0, CX_StavebniStav->currentIndex());
  r->NaPosun = CB_PosouzeniNaPosun->isChecked();
}

void TSubForm_Viziv_Posouzeni::SelectVerification(std::int32_t Number) {
  // The state and the sliding check first: the verification the inherited showing runs reads them.
  TTLPosouzeniList* records = Records();
  // setCurrentIndex signals a change, and without the flag InputChanged would store the
  // half-filled controls into the record being shown. The guard holds until the method returns, so
  // it covers the inherited call too.
  const velt::ScopedFlag updatingGuard(Updating);
  if (records && Number > 0 && records->ValidIndex(Number))
    if (auto* r = dynamic_cast<TVizivPosouzeni*>(records->GetPosouzeni(Number))) {
      CX_StavebniStav->setCurrentIndex(r->StavebniStav);
      CB_PosouzeniNaPosun->setChecked(r->NaPosun);
    }
  TSubForm_Vypocet_Posouzeni::SelectVerification(Number);
  ShowLengths();
}

// Clears the label when there is no stage, no current record or no positive abutment length. With
// a length of 10 and a factor of 1.2 the first line reads 10.00 m, 12.00 m and × 1.200.
void TSubForm_Viziv_Posouzeni::ShowLengths() {
  auto* stage = dynamic_cast<TVizivFaze*>(Stage());
  auto* document = dynamic_cast<TVizivBase*>(Document);
  const double length = document ? document->GetGeometrie().SirkaOpery : 0.0;
  if (!stage || !CurrentRecord() || length <= 0) {
    LA_Delky->clear();
    return;
  }
  auto m = [](double V) { return QString::number(V, 'f', 2); };
  const double factor = stage->GetPressureForceFactor();
  QString text = Q("Síly na 1 m délky opěry L = %1 m, zemní tlak na délce %2 m: × %3")
                     .arg(m(length), m(factor * length), QString::number(factor, 'f', 3));
  velt::tl::VerificationOptions options;
  double width = 0;
  stage->GetVerificationOptions(options, width);
  // The second line appears just when the options give a footing length.
  if (options.FootingLength > 0)
    text += Q("\nPosouzení na 1 m délky základu Lf = %1 m: × %2 (L / Lf)")
                .arg(m(options.FootingLength), QString::number(options.ForceFactor, 'f', 3));
  LA_Delky->setText(text);
}

void TSubForm_Viziv_Posouzeni::InputChanged() {
  if (Updating || !CurrentRecord()) return;
  if (LayerSpocteneSily) LayerSpocteneSily->Invalidate();
  // Stored before the record is shown again: SelectVerification fills the controls from the record
  // and would otherwise put the old values back over the edit.
  StoreInputs();
  // Shown again: another state has other forces, and the grid follows them.
  SelectVerification(GetAnalysisNumber());
  if (Document) Document->SetModified();
}

void TSubForm_Viziv_Posouzeni::BB_PodrobneClick() {
  auto* stage = dynamic_cast<TVizivFaze*>(Stage());
  if (!stage || !CurrentRecord()) return;
  com::ComPtr<report::IVeltVystupPreview> preview = report::CoVeltVystupPreview::Create();
  if (!preview) return;
  {
    // The inner block ends the viewer's reference before the preview is shown.
    com::ComPtr<report::IVeltVystup> viewer;
    if (com::FAILED(preview->GetVystup(viewer.Put())) || !viewer) return;
    // The whole verification goes to the preview: the state, the pressures and the verdicts.
    stage->Verify(GetAnalysisNumber(), nullptr, viewer.Get());
  }
  ShowPreview(preview.Get());
}

void TSubForm_Viziv_Posouzeni::ShowPreview(report::IVeltVystupPreview* Preview) { Preview->Show("Posouzení", 500, 0); }

void TSubForm_Viziv_Posouzeni::hideEvent(QHideEvent* Event) {
  TSubForm_Vypocet_Posouzeni::hideEvent(Event);
  // After the inherited handling, the stage gets its plain outline back so that a verified state's
  // outline does not stay behind.
  VizivRestoreSection(dynamic_cast<TVizivBase*>(Document));
}

// Runs after the inherited layout so that these positions prevail. The state panel is 62 high from
// Y = 34, and the grid gives up that height: with PN_2 at X = 500 and 200 high, the grid starts at
// Y = 96, 500 wide and 138 high.
void TSubForm_Viziv_Posouzeni::resizeEvent(QResizeEvent* Event) {
  TSubForm_Vypocet_Posouzeni::resizeEvent(Event);
  PN_4->setGeometry(0, 34, PN_2->x(), 62);
  LA_Delky->setGeometry(4, 28, std::max(0, PN_4->width() - 8), 32);
  CG_SpocteneSily->setGeometry(0, 34 + PN_4->height(), PN_2->x(), PN_2->height() - PN_4->height());
}
