/*
 * Draws the soil profile of one stage as dimensions, one per layer thickness plus the surface
 * elevation mark, and lets the user edit the interface depths behind them. The frame with its
 * grid, its dialog and the drawing layer have no copy of the depths: they read and write those of
 * the document's current stage, so a null document or stage has to be expected nearly everywhere.
 * An edit runs in a fixed order: invalidate the drawing, write the depth, report it to the stage
 * with RozhraniChanged, then refresh grid and drawing. Edits can start in the drawing, in the
 * depth dialog or in the elevation field, and each path updates the other views itself. The
 * settings page works on the settings object owned by the layer and marks the document modified
 * after a change.
 */
#include "QLZ_Profil_1D.h"

#include "Dlg_Barvy.h"
#include "FClasses.h"
#include "FConst.h"
#include "KVMessage.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_Prirazeni_1D.h"
#include "QL_Base_1D.h"
#include "QL_Dlg_ZmenaVyskyTerenu.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "VGLWorld.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

using namespace velt;

namespace {

constexpr char kUnit[] = "QLZ_Profil_1D";
constexpr char kDlgUnit[] = "QLZ_Dlg_1Profil";

// Registers the layer class while static objects are being initialised, before main runs. The
// lambda returns a value only because a namespace-scope call needs a variable to initialise.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Profil1D::StaticClass());
  return true;
}();

// Gives nullptr both for a missing document and for a document without a current stage, so callers
// need a single test.
TQLFaze1D* Stage(const TQLBase1D* Document) { return Document ? Document->GetAktFaze() : nullptr; }

// The number the profile's grid shows for the interface in Row, the terrain's 0: the messages name
// an interface by it, so that the user finds it in the grid.
std::string InterfaceNumber(std::int32_t Row) { return std::to_string(Row); }

double Depth(const TQLFaze1D& S, std::int32_t I) {
  return S.GetRozhrani().GetRozhrani(S.GetRozhrani().GetBaseIndex() + I)->Hloubka;
}
// Writes the number and nothing more. The caller has to follow it with RozhraniChanged for the
// same interface, as both SetDimensionValue and SetInterfaceDepth do.
void SetDepth(TQLFaze1D& S, std::int32_t I, double D) {
  S.GetRozhrani().GetRozhrani(S.GetRozhrani().GetBaseIndex() + I)->Hloubka = D;
}

// Falls back to metres when there is no unit object or when it fails to give its name, so the
// labels never show empty brackets because of a failed query.
QString LengthUnitName() {
  if (const auto unit = QLUnit(ql_unit::kMainLength)) {
    std::string name;
    if (com::SUCCEEDED(unit->GetUnitName(&name))) return QString::fromStdString(name);
  }
  return QStringLiteral("m");
}

std::string Fixed2(double V) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", V);
  return text;
}

// TColor holds red in its lowest byte, the reverse of the order a style sheet wants, so the bytes
// are written from the lowest up: 0xFF8040 becomes #4080ff. The padding with zeros keeps two
// digits per channel; without it a channel below 16 would shorten the code.
QString ColourStyle(TColor C) {
  return QStringLiteral("background-color: #%1%2%3;")
      .arg(C & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((C >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((C >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

void SetColourStyle(QWidget* Button, TColor C) {
  // Only a change restyles: a page reloads its controls on every paint.
  const QString style = ColourStyle(C);
  if (Button->styleSheet() != style) Button->setStyleSheet(style);
}

}  // namespace

// --- TLayer_Profil1D ------------------------------------------------------------------------------

TLayer_Profil1D::TLayer_Profil1D(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniProfil1D>()), range_(std::make_unique<TFloatRangeAttr>()) {}

TLayer_Profil1D::~TLayer_Profil1D() = default;

// Item 0 carries the thickness dimensions of the layers, item 1 the elevation mark. Without a
// document there are no items at all.
std::int32_t TLayer_Profil1D::GetItemCount() { return Document ? 2 : 0; }

// The item number is ignored: both items report the same box, which covers profile, interfaces and
// mark together.
TXYRect TLayer_Profil1D::GetItemRect(TWorld* World, std::int32_t) {
  if (!Document) return TXYRect{0, 0, 0, 0};
  TXYRect r{0, 0, 1, 1};
  Document->GetProfileRect(r);
  // The corners are put in order first, because the unions below work only on a box whose first
  // corner is the smaller one.
  TXYRect box{std::min(r.X1, r.X2), std::min(r.Y1, r.Y2), std::max(r.X1, r.X2), std::max(r.Y1, r.Y2)};
  // The deepest interface can lie below the drawn profile, so the box is stretched down to it.
  if (const TQLFaze1D* s = Stage(Document); s && s->GetRozhrani().GetCount() > 0)
    box.Y2 = std::max(box.Y2, Depth(*s, s->GetRozhrani().GetCount() - 1));
  TXYPt mark{0, 0};
  Document->GetElevationMarkPoint(mark);
  box = TXYRect{std::min(box.X1, mark.X), std::min(box.Y1, mark.Y), std::max(box.X2, mark.X), std::max(box.Y2, mark.Y)};
  // Room for the dimension texts and the mark.
  const double m = World->MMToWorld(30);
  return TXYRect{box.X1 - m, box.Y1 - m, box.X2 + m, box.Y2 + m};
}

std::int32_t TLayer_Profil1D::GetDimensionCount(std::int32_t Item) {
  if (Item == 1) return 1;
  if (Item != 0) RaiseInternalError(kUnit, 1);
  const TQLFaze1D* stage = Stage(Document);
  if (!stage || stage->GetRozhrani().GetCount() < 2) return 0;
  const std::int32_t n = stage->GetRozhrani().GetCount();
  // With the flag off the whole entered profile is dimensioned, and n interfaces enclose n - 1
  // layers: depths 0, 2 and 5 give two dimensions.
  if (!stage->ProfilFlag) return n - 1;
  // Only the layers that begin within the drawn profile.
  TXYRect r{0, 0, 1, 1};
  Document->GetProfileRect(r);
  const double bottom = std::max(r.Y1, r.Y2);
  std::int32_t count = 0;
  for (std::int32_t i = 1; i < n && !(Depth(*stage, i) > bottom); ++i) count = i;
  return count;
}

// The elevation mark depends on its own switch alone. The thicknesses also need a reason to be
// visible: this layer active, the assignment layer active, or KreslitZadani set.
bool TLayer_Profil1D::IsDimensionShown(std::int32_t Item, std::int32_t) {
  if (!Document) return false;
  if (Item == 1) return IsDrawn(Settings->KreslitVyskKota);
  const bool assignmentActive = Prirazeni && Prirazeni->Active();
  return IsDrawn(Settings->KreslitKoty) && (Active() || assignmentActive || KreslitZadani);
}

bool TLayer_Profil1D::IsDimensionEditable(std::int32_t, std::int32_t) { return (Attributes() & laMouseButton) != 0; }

// Both items share the one range_ object, so a returned pointer shows the limits of the latest
// call only, and each branch has to set all five properties or it would inherit them from the
// other item. With depths 0, 2 and 5, dimension 0 must stay below 5 - 0 = 5, and dimension 1, the
// deepest layer, below kNejvetsiHloubka - 2. The ends are excluded because a thickness equal to a
// limit would put two interfaces at one depth.
TFloatRangeAttr* TLayer_Profil1D::GetDimensionRange(std::int32_t Item, std::int32_t Index) {
  if (Item == 0) {
    const TQLFaze1D* stage = Stage(Document);
    range_->SetMin(0);
    range_->SetIncludeMin(false);
    range_->SetIncludeZero(false);
    range_->SetIncludeMax(false);
    // A thickness may not reach the interface after next, nor the deepest layer's the depth no
    // interface goes past.
    if (stage && Index + 2 < stage->GetRozhrani().GetCount())
      range_->SetMax(std::fabs(Depth(*stage, Index + 2) - Depth(*stage, Index)));
    else if (stage && Index + 1 < stage->GetRozhrani().GetCount())
      range_->SetMax(TQLRozhrani1D::kNejvetsiHloubka - Depth(*stage, Index));
    else
      range_->SetMax(kMaxFieldLength);
    return range_.get();
  }
  // For the surface elevation both ends count as valid and zero is an ordinary value, unlike for a
  // thickness.
  if (Item == 1) {
    range_->SetMin(TQLBase1D::kKotaTerenuRange.Min);
    range_->SetMax(TQLBase1D::kKotaTerenuRange.Max);
    range_->SetIncludeMin(true);
    range_->SetIncludeMax(true);
    range_->SetIncludeZero(true);
    return range_.get();
  }
  // No value is returned after this call, so RaiseInternalError must not come back to the caller.
  RaiseInternalError(kUnit, 4);
}

// The surface's field; a layer's thickness, which the frame holds as the depths of its interfaces.
QString TLayer_Profil1D::GetDimensionCaption(std::int32_t Item, std::int32_t) {
  return QString::fromUtf8(Item == 1 ? "Kóta povrchu" : "Mocnost vrstvy");
}

double TLayer_Profil1D::GetDimensionValue(std::int32_t Item, std::int32_t Index) {
  if (Item == 0) {
    const TQLFaze1D* stage = Stage(Document);
    if (!stage || Index + 1 >= stage->GetRozhrani().GetCount()) return 0;
    // Reading a thickness also moves the grid's focus to the layer's lower interface, which is the
    // one SetDimensionValue would move.
    if (Frame) Frame->SetFocusedRow(Index + 1);
    return std::fabs(Depth(*stage, Index) - Depth(*stage, Index + 1));
  }
  if (Item == 1) return Document ? Document->KotaTerenu : 0;
  RaiseInternalError(kUnit, 3);
}

// Value is a thickness and is turned into a depth by adding it to the upper interface. With depths
// 0, 2 and 5, setting dimension 0 to 3 puts interface 1 at depth 3; interface 2 stays at 5, so the
// layer below shrinks from 3 to 2. The value is not checked here: GetDimensionRange supplies the
// limits.
void TLayer_Profil1D::SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) {
  if (Item == 0) {
    TQLFaze1D* stage = Stage(Document);
    if (!stage || Index + 1 >= stage->GetRozhrani().GetCount()) return;
    // The invalidations come before the depth is written, while the items still have their old
    // geometry; the refreshes after it go by the new one. Moving interface Index + 1 changes the
    // regions on both sides of it, Index and Index + 1.
    InvalidateItem(0);
    if (Prirazeni) {
      Prirazeni->InvalidateItem(Index);
      Prirazeni->InvalidateItem(Index + 1);
    }
    // Only the lower interface of the layer moves.
    SetDepth(*stage, Index + 1, Depth(*stage, Index) + Value);
    stage->RozhraniChanged(stage->GetRozhrani().GetBaseIndex() + Index + 1);
    if (Frame) Frame->CG_1D_Body->Cells()->RefreshRow(Index + 1);
    if (Prirazeni) {
      Prirazeni->RefreshItem(Index);
      Prirazeni->RefreshItem(Index + 1);
    }
    RefreshItem(0);
    return;
  }
  if (Item == 1) {
    if (!Document) return;
    Document->KotaTerenu = Value;
    Document->SetModified(true);
    if (Frame) Frame->FE_KotaTerenu->SetValue(Value);
    RefreshItem(1);
    return;
  }
  RaiseInternalError(kUnit, 2);
}

// Item 0 draws its line along the right edge of the profile rectangle between the two interfaces;
// the rest of the method draws the elevation mark.
void TLayer_Profil1D::DrawItemDimension(std::int32_t Item, std::int32_t Index) {
  if (!Document) return;
  TWorld* world = Dimension()->World();
  TDimensionGeometry g;
  if (Item == 0) {
    const TQLFaze1D* stage = Stage(Document);
    if (!stage || Index + 1 >= stage->GetRozhrani().GetCount()) return;
    TXYRect r{0, 0, 1, 1};
    Document->GetProfileRect(r);
    const double x2 = r.X2;
    Dimension()->Attr.Color = Settings->BarvaKotyProfil;
    Dimension()->Attr.Font.Color = Settings->BarvaKotyProfil;
    const double value = std::fabs(Depth(*stage, Index) - Depth(*stage, Index + 1));
    Dimension()->DrawDimension(TXYPt{x2, Depth(*stage, Index)}, TXYPt{x2, Depth(*stage, Index + 1)},
                               FormatFloatByAttr(Dimension()->AttrFormat(), true, value), 1, 0, false, g);
    return;
  }
  // The mark stays visible while another input mode is active, but then takes the inactive colour
  // unless KreslitZadani is set.
  const TColor colour = Active() || KreslitZadani ? Settings->BarvaVyskKota : ColorSleepZadavani;
  Dimension()->Attr.Color = colour;
  Dimension()->Attr.Font.Color = colour;
  if (world)
    world->SetPenWidth(world->Tag() == 1 || world->Tag() == 3 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld});
  TXYPt mark{0, 0};
  Document->GetElevationMarkPoint(mark);
  Dimension()->DrawElevationMark(mark, Fixed2(Document->KotaTerenu), 0, true, g);
}

// --- TSubForm_Profil1D ----------------------------------------------------------------------------

TSubForm_Profil1D::TSubForm_Profil1D(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Profil1D"));
  setWindowTitle(QStringLiteral("Profil"));
  setMinimumSize(525, 142);
  setProperty("tag", 110);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  CG_1D_Body = new TCellGrid(this);
  CG_1D_Body->setObjectName(QStringLiteral("CG_1D_Body"));
  FC_Hloubka = new TFloatEditCell(this);
  FC_Hloubka->AttrFormat()->SetDecPlaces(2);
  QuantityEntry(FC_Hloubka->Data(), ql_unit::kMainLength, {.Range = TQLRozhrani1D::kHloubkaRange});
  CG_1D_Body->Appereance().SetHeaderRowCount(2);
  CG_1D_Body->Description().Row0()->SetCaption(QStringLiteral("Číslo"));
  CG_1D_Body->Description().Row1()->SetCaption(QStringLiteral("Č. rozhr."));
  TColumn* column = CG_1D_Body->Columns().Add();
  column->SetEnabled(true);
  column->SetCell(FC_Hloubka);
  column->SetWidth(90);
  column->Header().Row0()->SetCaption(QStringLiteral("Hloubka"));
  column->Header().Row1()->SetCaption(QStringLiteral("[%1]").arg(LengthUnitName()));
  CG_1D_Body->SetScrollbars(ssVertical);
  // The side panels take the stretch, so the grid keeps room for its number column, the depth
  // column and the scroll bar.
  CG_1D_Body->setMinimumWidth(180);
  CG_1D_Body->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::fromStdString(InterfaceNumber(Row)); };
  CG_1D_Body->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_1D_Body->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // The grid can ask for a row the stage does not have, so the row is checked against the stage
  // before reading. The cast relies on FC_Hloubka being the cell of the grid's one column.
  CG_1D_Body->OnDataRead = [this](TCustomCellGrid*, int Row, int, TCell* Cell) {
    const TQLFaze1D* stage = Stage(Document);
    if (stage && Row >= 0 && Row < stage->GetRozhrani().GetCount())
      static_cast<TFloatEditCell*>(Cell)->SetValue(Depth(*stage, Row));
    UpdateButtons();
  };
  // The terrain surface can never be selected.
  CG_1D_Body->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    // If clearing the selection calls this handler again, Selected is false the second time and
    // the recursion ends.
    if (Row == 0 && Selected) CG_1D_Body->Rows().SetLSelected(0, false);
  };
  CG_1D_Body->OnLFocus = [this](TCustomCellGrid*, int) { UpdateButtons(); };
  CG_1D_Body->OnLDblClick = [this](TCustomCellGrid*) {
    const TQLFaze1D* stage = Stage(Document);
    // A double click does not pass through the button's enabled state, so the same conditions are
    // tested again: a row other than the terrain, and more than one interface.
    if (FocusedRow() > 0 && stage && stage->GetRozhrani().GetCount() > 1) BB_EditovatClick();
  };
  layout->addWidget(CG_1D_Body);

  auto* buttons = new QVBoxLayout;
  BB_Pridat = new QPushButton(QStringLiteral("&Přidat"), this);
  BB_Editovat = new QPushButton(QStringLiteral("&Editovat"), this);
  BB_Odstranit = new QPushButton(QStringLiteral("O&dstranit"), this);
  for (QPushButton* b : {BB_Pridat, BB_Editovat, BB_Odstranit}) buttons->addWidget(b);
  buttons->addStretch();
  layout->addLayout(buttons);

  auto* right = new QVBoxLayout;
  GB_KotaTerenu = new QGroupBox(this);
  auto* kota = new QHBoxLayout(GB_KotaTerenu);
  auto* kotaLabel = new QLabel(QStringLiteral("&Kóta povrchu :"), GB_KotaTerenu);
  kota->addWidget(kotaLabel);
  FE_KotaTerenu = new TFloatEdit(GB_KotaTerenu);
  // The label's accelerator moves the focus to the elevation edit.
  kotaLabel->setBuddy(FE_KotaTerenu);
  FE_KotaTerenu->AttrFormat()->SetDecPlaces(2);
  kota->addWidget(FE_KotaTerenu);
  LA_U_KotaTerenu = new QLabel(QStringLiteral("[%1]").arg(LengthUnitName()), GB_KotaTerenu);
  QuantityEntry(FE_KotaTerenu, ql_unit::kMainLength,
                {.UnitLabel = LA_U_KotaTerenu, .Range = FieldRange(TQLBase1D::kKotaTerenuRange), .AllowEmpty = true});
  kota->addWidget(LA_U_KotaTerenu);
  right->addWidget(GB_KotaTerenu);
  BB_ZmenaVyskyTerenu = new QPushButton(QStringLiteral("&Změna výšky terénu"), this);
  right->addWidget(BB_ZmenaVyskyTerenu);
  GB_ZobrazeniProfilu = new QGroupBox(QStringLiteral("Zobrazení profilu"), this);
  auto* zobrazeni = new QVBoxLayout(GB_ZobrazeniProfilu);
  RB_ProfilDoHloubkyKce = new QRadioButton(QStringLiteral("K&reslit profil do hloubky konstrukce"), GB_ZobrazeniProfilu);
  RB_CelyProfil = new QRadioButton(QStringLiteral("Kreslit &celý zadaný profil"), GB_ZobrazeniProfilu);
  zobrazeni->addWidget(RB_ProfilDoHloubkyKce);
  zobrazeni->addWidget(RB_CelyProfil);
  right->addWidget(GB_ZobrazeniProfilu);
  right->addStretch();
  layout->addLayout(right, 1);

  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  connect(BB_ZmenaVyskyTerenu, &QPushButton::clicked, this, [this] { BB_ZmenaVyskyTerenuClick(); });
  // The signal is clicked and not toggled: setChecked in SetDocument does not emit clicked, and
  // choosing one button would make toggled fire for both.
  connect(RB_ProfilDoHloubkyKce, &QRadioButton::clicked, this, [this] { DisplayOptionClick(); });
  connect(RB_CelyProfil, &QRadioButton::clicked, this, [this] { DisplayOptionClick(); });
  FE_KotaTerenu->OnChangedValue = [this](TCustomTextEdit*) { FE_KotaTerenuChanged(); };
  UpdateButtons();
}

// Reloads from the document already held; as SetDocument does, this moves the focus to the deepest
// interface.
void TSubForm_Profil1D::Refresh() { SetDocument(Document); }

void TSubForm_Profil1D::SetDocument(TQLBase* Value) {
  // While the flag is set, FE_KotaTerenuChanged ignores the value put into the elevation edit, so
  // loading a document does not mark it modified.
  velt::ScopedFlag updatingGuard(Updating);
  // A document of another kind gives nullptr here and is treated like none: the grid is emptied
  // and the buttons are disabled.
  Document = dynamic_cast<TQLBase1D*>(Value);
  const TQLFaze1D* stage = Stage(Document);
  const std::int32_t n = stage ? stage->GetRozhrani().GetCount() : 0;
  CG_1D_Body->Rows().SetCount(n);
  if (n > 0) CG_1D_Body->Cells()->SetFocusedRow(n - 1);
  CG_1D_Body->Cells()->RefreshAll();
  if (Document) FE_KotaTerenu->SetValue(Document->KotaTerenu);
  if (stage) {
    RB_ProfilDoHloubkyKce->setChecked(stage->ProfilFlag);
    RB_CelyProfil->setChecked(!stage->ProfilFlag);
  }
  updatingGuard.Release();
  UpdateButtons();
}

std::int32_t TSubForm_Profil1D::FocusedRow() const { return CG_1D_Body->Cells()->FocusedRow(); }

void TSubForm_Profil1D::SetFocusedRow(std::int32_t Row) {
  CG_1D_Body->Cells()->SetFocusedRow(Row);
  UpdateButtons();
}

// Editing and deleting need a focused interface below the terrain. Row 0 is the surface, and a
// grid with that row alone has nothing to edit.
void TSubForm_Profil1D::UpdateButtons() {
  const bool on = CG_1D_Body->Rows().Count() > 1 && FocusedRow() > 0;
  BB_Editovat->setEnabled(on);
  BB_Odstranit->setEnabled(on);
}

// Used after changes that can affect the whole drawing: deletions, a terrain change and the
// display option. With a profile layer the entire schema is invalidated; the assignment layer is
// refreshed directly only when there is no profile layer.
void TSubForm_Profil1D::RedrawLayers() {
  if (Layer) {
    if (TCustomGDESchema* schema = Layer->GetSchema()) schema->InvalidateAll();
  } else if (PrirazeniLayer) {
    PrirazeniLayer->Refresh();
  }
}

// Also called after a terrain change, not just when the frame appears. BezOznaceni set here stays
// on until HideStep clears it, so the two have to be paired.
void TSubForm_Profil1D::ShowStep() {
  if (Document) {
    const std::int32_t kind = Document->GetProgramKind();
    GB_ZobrazeniProfilu->setVisible(kind != 4 && kind != 5);
  }
  // No interface shows a focus mark while this frame is active; the marks themselves stay in the
  // job as they are.
  if (PrirazeniLayer) {
    PrirazeniLayer->BezOznaceni = true;
    PrirazeniLayer->Invalidate();
    PrirazeniLayer->Refresh();
  }
}

// Clears BezOznaceni also when the frame is destroyed without a hide event. PrirazeniLayer must
// therefore still exist, or be null, at this moment.
TSubForm_Profil1D::~TSubForm_Profil1D() { HideStep(); }

void TSubForm_Profil1D::HideStep() {
  if (PrirazeniLayer) PrirazeniLayer->BezOznaceni = false;
}

void TSubForm_Profil1D::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  ShowStep();
}

void TSubForm_Profil1D::hideEvent(QHideEvent* Event) {
  HideStep();
  QWidget::hideEvent(Event);
}

// Returns false, with nothing changed, when there is no stage or when an interface already lies at
// this depth within the tolerance of SameValueEps. The OnBeforeAdd and OnAfterAdd callbacks run
// only for an addition that goes ahead.
bool TSubForm_Profil1D::AddInterface(double Value) {
  TQLFaze1D* stage = Stage(Document);
  if (!stage) return false;
  for (std::int32_t i = 0; i < stage->GetRozhrani().GetCount(); ++i)
    if (SameValueEps(Depth(*stage, i), Value)) {
      AppMessageDlg("Přidávané rozhraní leží ve stejné hloubce jako\nrozhraní číslo: " + InterfaceNumber(i),
                    mkError, mbOK, 0, -1);
      return false;
    }
  if (OnBeforeAdd) OnBeforeAdd();
  // AddRozhrani returns an index into the whole list; taking off the base index gives the grid
  // row. The row is known only after the insertion, which is why the invalidation follows it here.
  const std::int32_t m = stage->AddRozhrani(Value) - stage->GetRozhrani().GetBaseIndex();
  stage->RozhraniChanged(stage->GetRozhrani().GetBaseIndex() + m);
  if (Layer) Layer->Invalidate();
  // The new interface splits the region it falls into. Adding 3 to depths 0, 2 and 5 makes it row
  // 2: region 1 ran from 2 to 5 and now ends at 3, and region 2 is the new one from 3 to 5. Hence
  // m - 1 is invalidated here, and both m - 1 and m are refreshed later.
  if (PrirazeniLayer) PrirazeniLayer->InvalidateItem(m - 1);
  CG_1D_Body->Rows().Add();
  CG_1D_Body->Cells()->SetFocusedRow(m);
  // The rows hold no depths of their own, so after an insertion in the middle the whole grid is
  // read again from the stage.
  CG_1D_Body->Cells()->RefreshAll();
  if (Layer) Layer->Refresh();
  if (PrirazeniLayer) {
    PrirazeniLayer->RefreshItem(m - 1);
    PrirazeniLayer->RefreshItem(m);
  }
  if (OnAfterAdd) OnAfterAdd();
  UpdateButtons();
  return true;
}

// Refuses the terrain (K = 0) and rows outside the stage without a message. Value is taken as it
// is: the caller has to keep it strictly between the neighbouring interfaces, as BB_EditovatClick
// does through the dialog's range.
void TSubForm_Profil1D::SetInterfaceDepth(std::int32_t K, double Value) {
  TQLFaze1D* stage = Stage(Document);
  if (!stage || K <= 0 || K >= stage->GetRozhrani().GetCount()) return;
  if (OnBeforeEdit) OnBeforeEdit(K);
  if (Layer) Layer->Invalidate();
  // Interface K is the bottom of region K - 1 and the top of region K, so both are redrawn.
  if (PrirazeniLayer) {
    PrirazeniLayer->InvalidateItem(K);
    PrirazeniLayer->InvalidateItem(K - 1);
  }
  SetDepth(*stage, K, Value);
  stage->RozhraniChanged(stage->GetRozhrani().GetBaseIndex() + K);
  CG_1D_Body->Cells()->RefreshRow(K);
  if (Layer) Layer->Refresh();
  if (PrirazeniLayer) {
    PrirazeniLayer->RefreshItem(K);
    PrirazeniLayer->RefreshItem(K - 1);
  }
  if (OnAfterEdit) OnAfterEdit(K);
  UpdateButtons();
}

void TSubForm_Profil1D::BB_PridatClick() {
  // The result of exec is not needed: the dialog adds interfaces itself through AddInterface while
  // it is open.
  TQL_Dlg_1D_Bod dialog(this, 1, 0.0);
  dialog.exec();
}

void TSubForm_Profil1D::BB_EditovatClick() {
  TQLFaze1D* stage = Stage(Document);
  const std::int32_t k = FocusedRow();
  if (!stage || k <= 0 || k >= stage->GetRozhrani().GetCount()) return;
  TQL_Dlg_1D_Bod dialog(this, 2, Depth(*stage, k));
  // Narrows the dialog's general range to the gap between the neighbours, both ends excluded, so
  // the interfaces keep their order and no two coincide. With depths 0, 2 and 5, row 1 may take
  // values between 0 and 5, and row 2 values between 2 and kNejvetsiHloubka.
  TFloatRangeAttr* range = dialog.FE_Y->AttrRange();
  range->SetMin(Depth(*stage, k - 1));
  range->SetIncludeMin(false);
  range->SetMax(k + 1 < stage->GetRozhrani().GetCount() ? Depth(*stage, k + 1) : TQLRozhrani1D::kNejvetsiHloubka);
  range->SetIncludeMax(false);
  if (dialog.exec() == QDialog::Accepted) SetInterfaceDepth(k, dialog.FE_Y->Value());
}

void TSubForm_Profil1D::BB_OdstranitClick() {
  TQLFaze1D* stage = Stage(Document);
  if (!stage) return;
  TRows& rows = CG_1D_Body->Rows();
  // Takes the terrain out of the selection before counting, so that a selection of row 0 alone
  // falls through to the focused row.
  rows.SetLSelected(0, false);
  if (rows.LSelectedCount() == 0) {
    const std::int32_t k = FocusedRow();
    if (k <= 0 || k >= rows.Count()) {
      // Row 0 is the terrain surface: it is never deleted.
      AppMessageDlg("Pozice pro zrušení rozhraní v řádku není správně nastavena.\nKončím odstranění rozhraní!",
                    mkError, mbOK, 0, -1);
      return;
    }
    const std::string text = "Opravdu odstranit vybrané rozhraní v hloubce: " +
                             FormatFloatByAttr(FC_Hloubka->AttrFormat(), true, Depth(*stage, k)) + " " +
                             LengthUnitName().toStdString();
    if (AppMessageDlg(text, mkConfirmation, mbYesNo, 0, -1) != mrYes) return;
    // Grid row and stage interface are deleted as a pair with the same index; leaving one out
    // would shift every depth below against its row.
    rows.Delete(k);
    stage->DeleteRozhrani(stage->GetRozhrani().GetBaseIndex() + k);
  } else {
    if (AppMessageDlg("Chcete odstranit všechna vybraná rozhraní?", mkConfirmation, mbYesNo, 0, -1) != mrYes) return;
    // After a deletion r stays where it is, because the next row has moved up into its place. With
    // rows 1 and 2 of four selected, r = 1 deletes twice, then steps over the former row 3 and the
    // loop ends. Starting at 1 spares the terrain, and the row count is read anew in each round.
    std::int32_t r = 1;
    while (r < rows.Count()) {
      if (rows.LSelected(r)) {
        rows.Delete(r);
        stage->DeleteRozhrani(stage->GetRozhrani().GetBaseIndex() + r);
      } else {
        ++r;
      }
    }
  }
  CG_1D_Body->Cells()->RefreshAll();
  RedrawLayers();
  UpdateButtons();
}

// Runs while the user types, so unfinished or out-of-range text is passed over without a message
// and the document keeps its last valid elevation.
void TSubForm_Profil1D::FE_KotaTerenuChanged() {
  if (Updating || !Document) return;
  bool valid = false;
  const double v = FE_KotaTerenu->TextToValue(FE_KotaTerenu->text(), &valid);
  if (!valid || !TQLBase1D::kKotaTerenuRange.Holds(v)) return;
  Document->KotaTerenu = v;
  Document->SetModified(true);
  if (Layer) Layer->Refresh();
}

void TSubForm_Profil1D::BB_ZmenaVyskyTerenuClick() {
  if (!Document) return;
  bool raise = true;
  double value = 0;
  if (!ExecuteDlgZmenaVyskyTerenu(raise, value)) return;
  // The change moves the surface level; one its field would refuse is refused here, for the job
  // would not open again with it.
  const velt::TEntryRange& range = TQLBase1D::kKotaTerenuRange;
  // Tests the resulting level, not the entered change: at a level of 250 a change of 1.5 is
  // checked as 251.5 when raising and as 248.5 when lowering. The test comes before
  // ChangeTerrainElevation, so a refusal leaves the document untouched.
  if (!range.Holds(Document->KotaTerenu + (raise ? value : -value))) {
    char text[96];
    std::snprintf(text, sizeof text, "Kóta povrchu: Hodnota musí být v rozsahu <%.2f, %.2f>.", range.Min, range.Max);
    AppMessageDlg(text, mkError, mbOK, 0, -1);
    return;
  }
  Document->ChangeTerrainElevation(raise, value);
  // Reloads the grid, the elevation edit and the display option from the changed document.
  SetDocument(Document);
  ShowStep();
  RedrawLayers();
}

void TSubForm_Profil1D::DisplayOptionClick() {
  if (Updating) return;
  TQLFaze1D* stage = Stage(Document);
  if (!stage) return;
  // One flag stands for both radio buttons: true draws down to the depth of the structure, false
  // the whole entered profile.
  stage->ProfilFlag = RB_ProfilDoHloubkyKce->isChecked();
  Document->SetModified(true);
  RedrawLayers();
}

// --- TQL_Dlg_1D_Bod -------------------------------------------------------------------------------

TQL_Dlg_1D_Bod::TQL_Dlg_1D_Bod(TSubForm_Profil1D* AFrame, std::int32_t AMode, double AValue)
    : QDialog(AFrame), Frame(AFrame), DlgMode(AMode) {
  setObjectName(QStringLiteral("TQL_Dlg_1D_Bod"));
  if (DlgMode == 1)
    setWindowTitle(QStringLiteral("Nové rozhraní"));
  else if (DlgMode == 2)
    setWindowTitle(QStringLiteral("Editace rozhraní"));
  else
    RaiseInternalError(kDlgUnit, 1);
  setFixedWidth(240);
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(this);
  auto* row = new QHBoxLayout(group);
  row->addWidget(new QLabel(QStringLiteral("Souřadnice Z :"), group));
  FE_Y = new TFloatEdit(group);
  // A new interface lies where an edited one may lie: above the depth of 200 that the deepest
  // interface keeps, so that each interface added can be edited again.
  LA_U_Y = new QLabel(QStringLiteral("[%1]").arg(LengthUnitName()), group);
  QuantityEntry(FE_Y, ql_unit::kMainLength,
                {.UnitLabel = LA_U_Y, .DecPlaces = 2, .Range = TFieldRange{0, TQLRozhrani1D::kNejvetsiHloubka, true, false}, .AllowEmpty = true});
  FE_Y->SetValue(AValue);
  row->addWidget(FE_Y);
  row->addWidget(LA_U_Y);
  layout->addWidget(group);
  auto* buttons = new QHBoxLayout;
  BB_Pridej = new QPushButton(QStringLiteral("&Přidej"), this);
  BB_OK = new QPushButton(QStringLiteral("&OK"), this);
  BB_Storno = new QPushButton(QStringLiteral("&Storno"), this);
  buttons->addStretch();
  buttons->addWidget(BB_Pridej);
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  layout->addLayout(buttons);
  // Only the button that fits the mode is shown, and it is made the default so that Enter triggers
  // it.
  if (DlgMode == 1) {
    BB_OK->hide();
    BB_Pridej->setDefault(true);
  } else {
    BB_Pridej->hide();
    BB_OK->setDefault(true);
  }
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { PridejClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
  // The dialog is placed by the lower and upper left corners of the grid, converted to screen
  // coordinates.
  if (Frame) {
    const QPoint lower = Frame->CG_1D_Body->mapToGlobal(QPoint(0, Frame->CG_1D_Body->height()));
    const QPoint upper = Frame->CG_1D_Body->mapToGlobal(QPoint(0, 0));
    PlaceFormAtPoint(this, lower, upper);
  }
  FE_Y->setFocus();
}

// The field's own check, as every dialog's: a refused depth gives way at once to the one in use,
// so that the next "Přidej" or OK finds nothing to refuse.
void TQL_Dlg_1D_Bod::PridejClick() {
  // The dialog stays open after an addition, so several interfaces can be entered in a row.
  // AddInterface reports a duplicate depth itself, so its result is not looked at.
  if (FE_Y->CheckValid()) Frame->AddInterface(FE_Y->Value());
  FE_Y->setFocus();
}

void TQL_Dlg_1D_Bod::accept() {
  // Returning without calling the base method keeps the dialog open until the depth is valid.
  // BB_EditovatClick relies on this when it takes the value after Accepted.
  if (DlgMode == 2 && !FE_Y->CheckValid()) return;
  QDialog::accept();
}

// --- TSubForm_NastaveniProfil1D -------------------------------------------------------------------

TSubForm_NastaveniProfil1D::TSubForm_NastaveniProfil1D(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniProfil1D"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  GB_KresleniProfilu = new QGroupBox(QStringLiteral("Kreslení profilu"), this);
  auto* grid = new QGridLayout(GB_KresleniProfilu);
  grid->addWidget(new QLabel(QStringLiteral("Výšková kóta :"), GB_KresleniProfilu), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Profil :"), GB_KresleniProfilu), 1, 0);
  LA_Koty = new QLabel(QStringLiteral("Kóty :"), GB_KresleniProfilu);
  grid->addWidget(LA_Koty, 2, 0);
  CB_KreslitVyskKota = new QCheckBox(QStringLiteral("Kreslit"), GB_KresleniProfilu);
  CB_KreslitProfil = new QCheckBox(QStringLiteral("Kreslit"), GB_KresleniProfilu);
  CB_KreslitKoty = new QCheckBox(QStringLiteral("Kreslit"), GB_KresleniProfilu);
  BB_BarvaVyskKota = new QPushButton(GB_KresleniProfilu);
  BB_BarvaOkrajProfil = new QPushButton(GB_KresleniProfilu);
  BB_BarvaKotyProfil = new QPushButton(GB_KresleniProfilu);
  grid->addWidget(CB_KreslitVyskKota, 0, 1);
  grid->addWidget(CB_KreslitProfil, 1, 1);
  grid->addWidget(CB_KreslitKoty, 2, 1);
  grid->addWidget(BB_BarvaVyskKota, 0, 2);
  grid->addWidget(BB_BarvaOkrajProfil, 1, 2);
  grid->addWidget(BB_BarvaKotyProfil, 2, 2);
  layout->addWidget(GB_KresleniProfilu);
  layout->addStretch();
  // The signal toggled also fires for setChecked, so code that sets these boxes has to hold
  // Updating, or CheckChanged would take it for a user's change.
  for (QCheckBox* c : {CB_KreslitVyskKota, CB_KreslitProfil, CB_KreslitKoty})
    connect(c, &QCheckBox::toggled, this, [this] { CheckChanged(); });
  connect(BB_BarvaVyskKota, &QPushButton::clicked, this, [this] {
    if (Layer) EditColour(Layer->Settings->BarvaVyskKota);
  });
  connect(BB_BarvaOkrajProfil, &QPushButton::clicked, this, [this] {
    if (Layer) EditColour(Layer->Settings->BarvaOkrajProfil);
  });
  connect(BB_BarvaKotyProfil, &QPushButton::clicked, this, [this] {
    if (Layer) EditColour(Layer->Settings->BarvaKotyProfil);
  });
}

void TSubForm_NastaveniProfil1D::Setup(TLayer_Profil1D* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
}

void TSubForm_NastaveniProfil1D::LoadControls() {
  if (!Layer) return;
  const TNastaveniProfil1D& s = *Layer->Settings;
  // Without the guard, the first box to change would run CheckChanged, which would store the
  // states of the boxes not loaded yet over the settings being read.
  const velt::ScopedFlag updatingGuard(Updating);
  CB_KreslitVyskKota->setChecked(s.KreslitVyskKota.Always);
  CB_KreslitProfil->setChecked(s.KreslitProfil.Always);
  CB_KreslitKoty->setChecked(s.KreslitKoty.Always);
  SetColourStyle(BB_BarvaVyskKota, s.BarvaVyskKota);
  SetColourStyle(BB_BarvaOkrajProfil, s.BarvaOkrajProfil);
  SetColourStyle(BB_BarvaKotyProfil, s.BarvaKotyProfil);
  ApplyDependency();
}

// Dimensions cannot be drawn without the profile, so switching the profile off also clears their
// box. Switching it on again enables the box but does not tick it. Callers hold Updating, because
// the box can change here.
void TSubForm_NastaveniProfil1D::ApplyDependency() {
  const bool profil = CB_KreslitProfil->isChecked();
  if (!profil) CB_KreslitKoty->setChecked(false);
  SetControlsEnabled(profil, {BB_BarvaOkrajProfil, LA_Koty, CB_KreslitKoty, BB_BarvaKotyProfil});
}

// Called in pairs around a change of the settings: with true before it, with false after it. The
// assignment layer is included because it is drawn together with the profile.
void TSubForm_NastaveniProfil1D::RefreshLayers(bool Invalidate) {
  if (!Layer) return;
  if (Invalidate) {
    Layer->Invalidate();
    if (Layer->Prirazeni) Layer->Prirazeni->Invalidate();
  } else {
    Layer->Refresh();
    if (Layer->Prirazeni) Layer->Prirazeni->Refresh();
  }
}

void TSubForm_NastaveniProfil1D::CheckChanged() {
  if (Updating || !Layer) return;
  RefreshLayers(true);
  velt::ScopedFlag updatingGuard(Updating);
  // Has to run before the boxes are read below, so that switching the profile off also stores the
  // dimensions as off.
  ApplyDependency();
  updatingGuard.Release();
  TNastaveniProfil1D& s = *Layer->Settings;
  s.KreslitVyskKota.Always = CB_KreslitVyskKota->isChecked();
  s.KreslitProfil.Always = CB_KreslitProfil->isChecked();
  s.KreslitKoty.Always = CB_KreslitKoty->isChecked();
  if (Document) Document->SetModified(true);
  RefreshLayers(false);
}

// Colour refers directly to a field of the layer's settings. The dialog works on a copy, so a
// cancelled choice changes nothing, and the old drawing is invalidated before the new colour is
// stored.
void TSubForm_NastaveniProfil1D::EditColour(TColor& Colour) {
  TColor c = Colour;
  if (!ExecuteDlgBarva(c, this)) return;
  RefreshLayers(true);
  Colour = c;
  LoadControls();
  RefreshLayers(false);
  if (Document) Document->SetModified(true);
}

void TSubForm_NastaveniProfil1D::paintEvent(QPaintEvent* Event) {
  // Reads the settings again at each paint, so the page follows changes made elsewhere. Boxes and
  // buttons that already show the right state are left alone, and so do not ask for another paint.
  LoadControls();
  QWidget::paintEvent(Event);
}
