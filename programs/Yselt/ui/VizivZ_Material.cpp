/*
 * Keeps the abutment's material data, the panel's controls and the drawn interface in step, with
 * the document as the shared state. A change in the panel runs ValueChanged, then Apply, which
 * stores the controls into the document, reports the change and rearranges the controls. The
 * catalogue dialogs and the dimensions in the drawing write to the document first, so they reload
 * the controls before Apply stores them again. Heights are measured up from the bottom of the
 * section, while the outline's Y grows downwards, so the layer converts with y = H - height.
 */
#include "VizivZ_Material.h"
#include "QL_EditLimits.h"

#include "FClasses.h"
#include "HXGeom2D.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "ScopedFlag.h"
#include "VGLWorld.h"
#include "Viziv_Base.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cmath>

using namespace velt;

VELT_DEFINE_CLASS(TNastaveniViziv_Material, TQelNastaveni)

std::function<void(QDialog*)> OnMaterialDialogShown;

namespace {

constexpr char kUnit[] = "VizivZ_Material";

// Runs during static initialisation, so the settings class and the layer are registered without an
// explicit call from the program.
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniViziv_Material::StaticClass()});
  RegisterGDESchemaLayer(TLayer_Viziv_Material::StaticClass());
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// The position is the row in the concrete dialog, so the order must match the captions there: row
// 6 is 250, row 13 is 500. The last row of the dialog has no entry here because its number is
// typed in.
constexpr std::array<std::int32_t, 14> kClasses{80, 105, 135, 160, 170, 200, 250, 300, 330, 350, 400, 425, 450, 500};

// With the hook set, the dialog is shown without a modal loop and the hook has to finish it
// itself. A hook that returns without accepting counts as a cancel, since a new QDialog's result
// is Rejected.
bool RunModal(QDialog& Dialog) {
  if (OnMaterialDialogShown) {
    Dialog.show();
    OnMaterialDialogShown(&Dialog);
    const bool ok = Dialog.result() == QDialog::Accepted;
    Dialog.hide();
    return ok;
  }
  return Dialog.exec() == QDialog::Accepted;
}

// The schema picture of the second material: the default section, its lower part shaded up to
// the height, named.
QImage Material2Picture() {
  QImage image(120, 116, QImage::Format_RGB32);
  image.fill(Qt::white);
  TVizivRez r;
  VizivSetDefaultDimensions(r);
  TXYPtList outline;
  VizivSectionPolygon(r, outline);
  double minX = 1e99, maxX = -1e99, maxY = -1e99;
  for (std::int32_t i = outline.GetBaseIndex(); i <= outline.GetLastIndex(); ++i) {
    const TXYPt p = outline.GetPoint(i);
    minX = std::min(minX, p.X), maxX = std::max(maxX, p.X), maxY = std::max(maxY, p.Y);
  }
  // The smaller scale makes the section fit both ways, leaving 6 pixels at the top and bottom and
  // room for the letter at the right. For a section 4 wide and 6 high, 80 / 4 = 20 and 104 / 6 =
  // 17.33, so 17.33 is used and the bottom falls at 6 + 104 = 110.
  const double scale = std::min(80 / (maxX - minX), 104 / maxY);
  QPolygonF polygon;
  for (std::int32_t i = outline.GetBaseIndex(); i <= outline.GetLastIndex(); ++i)
    polygon << QPointF(6 + (outline.GetPoint(i).X - minX) * scale, 6 + outline.GetPoint(i).Y * scale);
  QPainter painter(&image);
  painter.setPen(QPen(QColor(0, 0, 160), 1.2));
  painter.setBrush(QColor(220, 220, 220));
  painter.drawPolygon(polygon);
  // The line lies 3.0 above the bottom of the section. With a height of 6 and a scale of 17.33 it
  // comes to y = 58, and the letter for the height is set midway between the line and the bottom
  // at 110, moved 4 pixels down for the text's baseline.
  const double y = 6 + (maxY - 3.0) * scale;
  painter.setPen(QPen(QColor(200, 0, 0), 1, Qt::DotLine));
  painter.drawLine(QPointF(4, y), QPointF(92, y));
  painter.setPen(Qt::black);
  painter.drawText(QPointF(94, (y + 6 + maxY * scale) / 2 + 4), QStringLiteral("h"));
  painter.drawText(QPointF(66, y - 4), QStringLiteral("1"));
  painter.drawText(QPointF(66, y + 14), QStringLiteral("2"));
  return image;
}

}  // namespace

// A row outside the table, the typed-in row 14 included, gives 0, which is not a class.
std::int32_t VizivConcreteClassOfRow(std::int32_t Row) {
  return Row >= 0 && Row < 14 ? kClasses[static_cast<std::size_t>(Row)] : 0;
}

// --- Settings ---------------------------------------------------------------------------------------

TNastaveniViziv_Material::TNastaveniViziv_Material() : TNastaveniVizivVrstva(kUnit, 1) {
  (void)unitStarted;
  // Called in this class's own constructor body, because virtual calls made while the base is
  // being constructed would not reach the overrides of this class.
  Reset(1);
}

// The colour pairs stand in the order of the field pointers, so a new field needs its pair at the
// same position.
TNastaveniVizivVrstva::TColours TNastaveniViziv_Material::ColourFields() {
  return {{&BarvaRozhraniMater, &BarvaCelkoveKoty, &BarvaPodrobneKoty},
          {{0x00FFFF, 0xFF0000}, {0xFFFFFF, 0x000000}, {0xFFFF00, 0xFF0000}}};
}

// --- Layer ------------------------------------------------------------------------------------------

TLayer_Viziv_Material::TLayer_Viziv_Material(TPolyCollectionAdapter* Adapter)
    : TLayer_Viziv(Adapter), Settings(std::make_unique<TNastaveniViziv_Material>()) {}

// The second concrete is the layer's single item. Without a document or with the second concrete
// switched off there are no items, and through that no dimensions either.
std::int32_t TLayer_Viziv_Material::GetItemCount() {
  return Document && Document->GetVizivMaterial().Material2 ? 1 : 0;
}

// The index plays no part: both height dimensions appear and disappear together with the detailed
// dimensions flag.
bool TLayer_Viziv_Material::IsDimensionShown(std::int32_t Item, std::int32_t) {
  return Item == 0 && GetItemCount() > 0 && DimensionsShown(Settings->PodrobneKoty);
}

// Returns either no points or exactly two, which DrawBody relies on. The cut lies at y = H -
// height: with k7 = 1, k1 = 4, k2 = 0, k3 = 1 the total H is 6, and a height of 3 puts the
// interface at y = 3.
std::vector<TXYPt> TLayer_Viziv_Material::Interface() const {
  TVizivFaze* stage = Document ? Document->GetAktVizivFaze() : nullptr;
  if (!stage) return {};
  const TXYPtList& outline = stage->GetKonstrukce().GetObrys();
  // The corners used below go up to number 12, so a shorter outline cannot be read by them and
  // yields no interface.
  if (outline.GetCount() < 13) return {};
  // Numbers the outline's points from 1 whatever the base index of the list is.
  auto P = [&](int n) { return outline.GetPoint(outline.GetBaseIndex() + n - 1); };
  const TVizivRez& r = Document->GetGeometrie().Rez;
  const double vyska = Document->GetVizivMaterial().Vyska;
  const double H = r.k7 + r.k1 + r.k2 + r.k3;
  // Two heights take their ends straight from outline corners instead of a computed crossing: the
  // top of k3 when k2 is zero, and the full k1 + k2 + k3, where the cut lies at y = k7. Comparing
  // with a tolerance of 1e-6 keeps rounding in the sums from missing these cases.
  if (std::fabs(r.k2) < 1e-6 && std::fabs(vyska - r.k3) < 1e-6) return {P(5), P(10)};
  if (std::fabs(vyska - (r.k1 + r.k2 + r.k3)) < 1e-6) return {P(2), P(12)};
  TXYPtList closed;
  for (std::int32_t i = outline.GetBaseIndex(); i <= outline.GetLastIndex(); ++i) closed.Add(outline.GetPoint(i));
  // Repeating the first point closes the outline, so the edge from the last point back to the
  // first can be crossed too.
  closed.Add(P(1));
  std::unique_ptr<TXYPtList> crossings;
  // The cutting line runs from x = 100 to x = -100, so the section must lie between these for both
  // sides to be met.
  LinePolylineIntersections(TXYPt{100, H - vyska}, TXYPt{-100, H - vyska}, closed, crossings);
  if (!crossings || crossings->GetCount() < 1) return {};
  // The first and last crossings become the ends. A single crossing gives the same point twice, so
  // the result still has two points.
  return {crossings->GetPoint(crossings->GetLastIndex()), crossings->GetPoint(crossings->GetBaseIndex())};
}

void TLayer_Viziv_Material::DrawBody(TWorld& World) {
  const std::vector<TXYPt> line = Interface();
  if (line.size() != 2) return;
  World.SetPenStyle(psDot);
  World.SetPenColor(Shown(Settings->BarvaRozhraniMater));
  World.PolylinePts(dfPen, line, false);
  // Puts the solid style back so that the dotted one does not carry over to whatever is drawn next
  // in this world.
  World.SetPenStyle(psSolid);
}

// Index 0 is the height itself, index 1 what remains of k1 + k2 + k3 above it. With k1 = 4, k2 =
// 0, k3 = 1 and a height of 3 the values are 3 and 2. Needs a document, as do the range and the
// setter.
double TLayer_Viziv_Material::GetDimensionValue(std::int32_t, std::int32_t Index) {
  const TVizivRez& r = Document->GetGeometrie().Rez;
  const double vyska = Document->GetVizivMaterial().Vyska;
  switch (Index) {
    case 0: return vyska;
    case 1: return r.k1 + r.k2 + r.k3 - vyska;
    default: RaiseInternalError(kUnit, 3);
  }
}

bool TLayer_Viziv_Material::DimensionRange(std::int32_t Index, double& Min, bool& IncludeMin, double& Max,
                                           bool& IncludeMax) {
  const TVizivRez& r = Document->GetGeometrie().Rez;
  IncludeMin = IncludeMax = true;
  switch (Index) {
    case 0: Min = TVizivMaterial::VyskaRange(r).Min, Max = TVizivMaterial::VyskaRange(r).Max; break;
    // The upper dimension from 0 to k1 corresponds to heights from k1 + k2 + k3 down to k2 + k3.
    // With k1 = 4, k2 = 0, k3 = 1 that is 5 down to 1.
    case 1: Min = 0, Max = r.k1; break;
    default: RaiseInternalError(kUnit, 4);
  }
  return true;
}

// Both heights place the second concrete: the frame's height up to which it reaches.
QString TLayer_Viziv_Material::GetDimensionCaption(std::int32_t, std::int32_t) { return Q("Do výšky"); }

// Only the height is stored, so a value for the upper dimension is turned back into it: 2 out of a
// sum of 5 gives a height of 3. The view is invalidated before the change and refreshed after it.
void TLayer_Viziv_Material::SetDimensionValue(std::int32_t, std::int32_t Index, double Value) {
  if (Index != 0 && Index != 1) RaiseInternalError(kUnit, 2);
  const TVizivRez& r = Document->GetGeometrie().Rez;
  Invalidate();
  Document->GetVizivMaterial().Vyska = Index == 0 ? Value : r.k1 + r.k2 + r.k3 - Value;
  if (Frame && Frame->Document == Document) {
    // The panel must take over the new height before Apply, which stores the controls into the
    // document and could otherwise put the old height back. Apply also reports the change, so
    // DataChanged is called directly only when no panel shows this document.
    Frame->LoadControls();
    Frame->Apply();
  } else {
    Document->DataChanged();
  }
  Refresh();
}

void TLayer_Viziv_Material::DrawItemDimension(std::int32_t Item, std::int32_t Index) {
  if (!IsDimensionShown(Item, Index)) return;
  TVizivFaze* stage = Document->GetAktVizivFaze();
  if (!stage) return;
  const TXYPtList& outline = stage->GetKonstrukce().GetObrys();
  // Both dimensions stand at the outline's rightmost X, so they form one vertical chain. With k7 =
  // 1, H = 6 and a height of 3, the upper runs from y = 1 to 3 and the lower from 3 to 6.
  double x = -1e99;
  for (std::int32_t i = outline.GetBaseIndex(); i <= outline.GetLastIndex(); ++i)
    x = std::max(x, outline.GetPoint(i).X);
  const TVizivRez& r = Document->GetGeometrie().Rez;
  const double H = r.k7 + r.k1 + r.k2 + r.k3, vyska = Document->GetVizivMaterial().Vyska;
  if (Index == 0)
    DrawDimensionLine({x, H - vyska}, {x, H}, true, Settings->BarvaPodrobneKoty);
  else
    DrawDimensionLine({x, r.k7}, {x, H - vyska}, true, Settings->BarvaPodrobneKoty);
}

// --- Panel ------------------------------------------------------------------------------------------

TSubForm_Viziv_Material::TSubForm_Viziv_Material(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Viziv_Material"));
  setWindowTitle(Q("Materiál"));
  setMinimumSize(465, 160);
  auto bold = [](QLabel* L, const char* Colour) {
    QFont f = L->font();
    f.setBold(true);
    L->setFont(f);
    L->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(Colour)));
  };
  auto* gama = new QLabel(Q("Objemová tíha opěry γ :"), this);
  gama->setGeometry(6, 8, 150, 17);
  FE_GamaZdi = new TFloatEdit(static_cast<QWidget*>(this));
  FE_GamaZdi->setObjectName(QStringLiteral("FE_GamaZdi"));
  FE_GamaZdi->setGeometry(160, 6, 70, 21);
  QuantityEntry(FE_GamaZdi, ql_unit::kUnitWeight,
                {.Places = 11, .DecPlaces = 2, .Range = FieldRange(TVizivMaterial::kGamaZdiRange)});
  FE_GamaZdi->OnChangedValue = [this](TCustomTextEdit*) { ValueChanged(); };
  auto* gamaUnit = new QLabel(QString::fromStdString(BracketedUnit(ql_unit::kUnitWeight)), this);
  gamaUnit->setGeometry(234, 8, 60, 17);

  // Builds a group with a name label and a catalogue button and hands both back through the
  // reference parameters, which fill the panel's members.
  auto group = [this](const char* Title, int X, int Y, QLabel*& Name, QPushButton*& Button, const char* Caption) {
    auto* g = new QGroupBox(Q(Title), this);
    g->setGeometry(X, Y, 225, 52);
    auto* n = new QLabel(Q("Název :"), g);
    n->setGeometry(8, 22, 50, 17);
    Name = new QLabel(g);
    Name->setGeometry(58, 22, 100, 17);
    Button = new QPushButton(Q(Caption), g);
    Button->setGeometry(160, 18, 58, 24);
    return g;
  };
  group("Materiál opěry", 6, 32, LA_Beton, BB_BetonKatalog, "Z&měnit");
  group("Betonářská ocel", 6, 88, LA_Ocel, BB_Ocel1Katalog, "Změ&nit");
  bold(LA_Beton, "black");
  bold(LA_Ocel, "blue");
  CB_Material2 = new QCheckBox(Q("Materiál opěry 2"), this);
  CB_Material2->setObjectName(QStringLiteral("CB_Material2"));
  CB_Material2->setGeometry(240, 32, 150, 20);
  // The clicked signal comes from the user only, so setChecked in LoadControls does not start a
  // store.
  connect(CB_Material2, &QCheckBox::clicked, this, [this] { ValueChanged(); });
  GB_Material2 = group("", 236, 52, LA_Beton2, BB_Beton2Katalog, "Z&měnit");
  GB_Material2->setObjectName(QStringLiteral("GB_Material2"));
  GB_Material2->resize(225, 80);
  bold(LA_Beton2, "black");
  auto* vyska = new QLabel(Q("Do výšky :"), GB_Material2);
  vyska->setGeometry(8, 50, 60, 17);
  FE_Vyska = new TFloatEdit(static_cast<QWidget*>(GB_Material2));
  FE_Vyska->setObjectName(QStringLiteral("FE_Vyska"));
  FE_Vyska->setGeometry(70, 48, 70, 21);
  // No range is given yet, as it depends on the document's geometry; ArrangeControls sets it and
  // passes the ban on an empty value along.
  QuantityEntry(FE_Vyska, ql_unit::kMainLength, {.Places = 11, .DecPlaces = 2});
  FE_Vyska->AttrRange()->SetAllowEmpty(false);
  FE_Vyska->OnChangedValue = [this](TCustomTextEdit*) { ValueChanged(); };
  auto* vyskaUnit = new QLabel(QString::fromStdString(BracketedUnit(ql_unit::kMainLength)), GB_Material2);
  vyskaUnit->setGeometry(144, 50, 40, 17);
  GB_HelpMater2 = new QLabel(this);
  GB_HelpMater2->setObjectName(QStringLiteral("GB_HelpMater2"));
  GB_HelpMater2->setGeometry(466, 4, 120, 116);
  GB_HelpMater2->setPixmap(QPixmap::fromImage(Material2Picture()));
  connect(BB_BetonKatalog, &QPushButton::clicked, this, [this] { BB_BetonKatalogClick(); });
  connect(BB_Beton2Katalog, &QPushButton::clicked, this, [this] { BB_Beton2KatalogClick(); });
  connect(BB_Ocel1Katalog, &QPushButton::clicked, this, [this] { BB_Ocel1KatalogClick(); });
}

void TSubForm_Viziv_Material::SetDocument(TQLBase* ADocument) {
  // A document of another type gives null here, and the panel's methods then return without
  // touching anything.
  Document = dynamic_cast<TVizivBase*>(ADocument);
  LoadControls();
  ArrangeControls();
}

void TSubForm_Viziv_Material::LoadControls() {
  if (!Document) return;
  // While the flag is set, ValueChanged ignores notifications from the fields. Otherwise filling
  // the first field could store the others before they are loaded.
  const velt::ScopedFlag updatingGuard(Updating);
  const TVizivMaterial& m = Document->GetVizivMaterial();
  FE_GamaZdi->SetValue(m.GamaZdi);
  LA_Beton->setText(QString::fromStdString(m.ConcreteName()));
  LA_Beton2->setText(QString::fromStdString(m.ConcreteName2()));
  LA_Ocel->setText(QString::fromStdString(m.SteelName()));
  CB_Material2->setChecked(m.Material2);
  FE_Vyska->SetValue(m.Vyska);
}

void TSubForm_Viziv_Material::StoreControls() {
  if (!Document) return;
  TVizivMaterial& m = Document->GetVizivMaterial();
  m.GamaZdi = FE_GamaZdi->Value();
  m.Material2 = CB_Material2->isChecked();
  // The height is taken only from a field the user can reach. When the second concrete has just
  // been ticked, its group is still disabled, so the document keeps its height and ArrangeControls
  // then enables the field and shows that value.
  if (FE_Vyska->isEnabled() && FE_Vyska->isVisible()) m.Vyska = FE_Vyska->Value();
}

void TSubForm_Viziv_Material::ArrangeControls() {
  if (!Document) return;
  const TVizivMaterial& m = Document->GetVizivMaterial();
  const TVizivRez& r = Document->GetGeometrie().Rez;
  GB_Material2->setEnabled(m.Material2);
  GB_HelpMater2->setVisible(m.Material2);
  velt::ScopedFlag updatingGuard(Updating);
  FE_Vyska->SetValue(m.Vyska);
  updatingGuard.Release();
  // The second material's height lies within the wall's stem.
  QuantityEntry(FE_Vyska, ql_unit::kMainLength,
                {.KeepFormat = true,
                 .Range = FieldRange(TVizivMaterial::VyskaRange(r)),
                 .AllowEmpty = FE_Vyska->AttrRange()->AllowEmpty()});
}

// The controls win over the document here, so code that has changed the document directly has to
// call LoadControls first. ArrangeControls comes last, to show the state after DataChanged.
void TSubForm_Viziv_Material::Apply() {
  if (!Document) return;
  StoreControls();
  Document->DataChanged();
  ArrangeControls();
}

// The layer is optional. It is invalidated before the data changes and refreshed once the new
// height is stored.
void TSubForm_Viziv_Material::ValueChanged() {
  if (Updating || !Document) return;
  if (Layer) Layer->Invalidate();
  Apply();
  if (Layer) Layer->Refresh();
}

void TSubForm_Viziv_Material::BB_BetonKatalogClick() {
  if (!Document) return;
  TVizivMaterial& m = Document->GetVizivMaterial();
  // The dialog writes the choice straight into the document's fields and leaves them alone on a
  // cancel. LoadControls then renews the names shown before Apply stores the controls.
  if (!RunConcreteDialog(m.TypBetonu, m.TridaBetonu, this)) return;
  LoadControls();
  Apply();
}

void TSubForm_Viziv_Material::BB_Beton2KatalogClick() {
  if (!Document) return;
  TVizivMaterial& m = Document->GetVizivMaterial();
  if (!RunConcreteDialog(m.TypBetonu2, m.TridaBetonu2, this)) return;
  LoadControls();
  Apply();
}

void TSubForm_Viziv_Material::BB_Ocel1KatalogClick() {
  if (!Document) return;
  if (!RunSteelDialog(Document->GetVizivMaterial().TypOceli, this)) return;
  LoadControls();
  Apply();
}

// The allowed height depends on the section's dimensions, which may have changed while the panel
// was hidden, so values and range are taken anew at each showing.
void TSubForm_Viziv_Material::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  LoadControls();
  ArrangeControls();
}

// --- Dialogs ----------------------------------------------------------------------------------------

namespace {

// The buttons are placed from the right edge, so the dialog must have its size before this call.
// At a width of 400 they start at 220 and 308.
void AddButtons(QDialog* Dialog, int Y) {
  auto* ok = new QPushButton(QStringLiteral("&OK"), Dialog);
  auto* storno = new QPushButton(QStringLiteral("&Storno"), Dialog);
  ok->setGeometry(Dialog->width() - 180, Y, 80, 25);
  storno->setGeometry(Dialog->width() - 92, Y, 80, 25);
  QObject::connect(ok, &QPushButton::clicked, Dialog, &QDialog::accept);
  QObject::connect(storno, &QPushButton::clicked, Dialog, &QDialog::reject);
}

// One row of a radio table: the button and its label columns.
QRadioButton* TableRow(QDialog* Dialog, QButtonGroup* Group, int Row, const char* Caption,
                       std::initializer_list<const char*> Columns, int Y) {
  auto* b = new QRadioButton(Q(Caption), Dialog);
  b->setObjectName(QStringLiteral("RB_Typ%1").arg(Row + 1));
  b->setGeometry(12, Y, 110, 20);
  // The group makes the rows exclusive. SelectedRow reads the row from the order in RB_Typ, so the
  // buttons must be appended in row order.
  Group->addButton(b, Row);
  int x = 130;
  for (const char* c : Columns) {
    auto* l = new QLabel(Q(c), Dialog);
    l->setGeometry(x, Y + 2, 120, 17);
    x += 125;
  }
  return b;
}

void Header(QDialog* Dialog, std::initializer_list<const char*> Texts) {
  int x = 12;
  for (const char* t : Texts) {
    auto* l = new QLabel(Q(t), Dialog);
    l->setGeometry(x, 6, 124, 32);
    // Gives the columns 12, 130 and 255, matching the button and label positions in TableRow.
    x = x == 12 ? 130 : x + 125;
  }
}

}  // namespace

TViziv_Dlg_Beton::TViziv_Dlg_Beton(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TViziv_Dlg_Beton"));
  setWindowTitle(Q("Třída betonu"));
  setFixedSize(400, 470);
  Header(this, {"Označení", "Třída podle\nČSN 73 2400, tab. 1", "Třída podle\nČSN P ENV 206, tab. 8"});
  auto* group = new QButtonGroup(this);
  struct Row {
    const char *Caption, *Old, *New;
  };
  // The first fourteen rows must stay in the order of kClasses, since the row number is stored as
  // the concrete's type.
  const Row rows[] = {{"80", "B5", "-"},           {"105", "B7.5", "-"},         {"135", "B10", "-"},
                      {"(160)", "B12.5", "-"},     {"170", "(B13.5)", "C-/13.5"}, {"(200)", "B15", "C12/15"},
                      {"250", "B20", "C16/20"},    {"(300)", "B25", "C20/25"},    {"330", "(B28)", "(C-/28)"},
                      {"(350)", "B30", "C25/30"},  {"400", "B35", "(C-/35)"},     {"(425)", "(B37)", "C30/37"},
                      {"450", "B40", "(C-/35)"},   {"(500)", "B45", "C35/45"},    {"jiný", "", ""}};
  int y = 42;
  for (int i = 0; i < 15; ++i, y += 24) {
    RB_Typ.push_back(TableRow(this, group, i, rows[i].Caption, {rows[i].Old, rows[i].New}, y));
    connect(RB_Typ.back(), &QRadioButton::clicked, this, [this] { RB_Typ1Click(); });
  }
  // The loop leaves y one row too far, at 42 + 15 * 24 = 402, so subtracting 24 puts the number
  // field on the last row at 378.
  auto* jiny = new QLabel(Q("třída :"), this);
  jiny->setGeometry(130, y - 22, 40, 17);
  IE_TypJiny = new TIntEdit(static_cast<QWidget*>(this));
  IE_TypJiny->setObjectName(QStringLiteral("IE_TypJiny"));
  IE_TypJiny->setGeometry(172, y - 24, 60, 21);
  IntegerEntry(IE_TypJiny, {80, 500});
  AddButtons(this, y + 6);
}

std::int32_t TViziv_Dlg_Beton::SelectedRow() const {
  for (std::size_t i = 0; i < RB_Typ.size(); ++i)
    if (RB_Typ[i]->isChecked()) return static_cast<std::int32_t>(i);
  return -1;
}

// Row 14 means a typed class, so only then is the number field open. Setup(6, 250) shows 250
// locked, Setup(14, 220) shows 220 for editing. An index outside 0 to 14 is an internal error.
void TViziv_Dlg_Beton::Setup(std::int32_t AIndex, std::int32_t AClassNumber) {
  const velt::ScopedFlag updatingGuard(Updating);
  RB_Typ[0]->setChecked(true);
  if (AIndex < 0 || AIndex > 14) RaiseInternalError("VizivZ_Dlg_Beton", 2);
  RB_Typ[static_cast<std::size_t>(AIndex)]->setChecked(true);
  IE_TypJiny->SetValue(AClassNumber);
  IE_TypJiny->setEnabled(AIndex == 14);
}

void TViziv_Dlg_Beton::RB_Typ1Click() {
  const std::int32_t row = SelectedRow();
  // A listed row puts its own class into the field, for example 250 for row 6. The last row keeps
  // the number already there as a starting value and opens the field.
  if (!Updating && row >= 0 && row < 14) IE_TypJiny->SetValue(VizivConcreteClassOfRow(row));
  IE_TypJiny->setEnabled(row == 14);
}

// Both accept and reject end up here. An invalid entry returns before the base call, which keeps
// the dialog open, while a cancel skips the check and leaves Index and ClassNumber as they were.
void TViziv_Dlg_Beton::done(int Result) {
  if (Result == QDialog::Accepted) {
    if (!CheckControlsValid(this)) return;
    Index = SelectedRow();
    if (Index < 0) RaiseInternalError("VizivZ_Dlg_Beton", 1);
    ClassNumber = IE_TypJiny->Value();
  }
  QDialog::done(Result);
}

TViziv_Dlg_Ocel::TViziv_Dlg_Ocel(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TViziv_Dlg_Ocel"));
  setWindowTitle(Q("Betonářská ocel"));
  setFixedSize(400, 310);
  Header(this, {"Označení", "Pevnost v tlaku\n[MPa]", "Pevnost v tahu\n[MPa]"});
  auto* group = new QButtonGroup(this);
  struct Row {
    const char *Caption, *Compression, *Tension;
  };
  // The row number is itself the steel type written to the document, so reordering the rows would
  // change the meaning of stored types.
  const Row rows[] = {{"Ocel 10216", "108.0/120.0", "108.0/120.0"}, {"Ocel 11373", "120.0", "120.0"},
                      {"Ocel 11375", "120.0", "120.0"},             {"Ocel 10245", "135.0", "135.0"},
                      {"Ocel 10335", "180.0", "180.0"},             {"Ocel 10338", "160.0", "180.0"},
                      {"Ocel 10425", "235.0", "235.0"},             {"Ocel 10505", "265.0", "280.0"},
                      {"Ocel KARI", "250.0", "260.0"}};
  int y = 42;
  for (int i = 0; i < 9; ++i, y += 24)
    RB_Typ.push_back(TableRow(this, group, i, rows[i].Caption, {rows[i].Compression, rows[i].Tension}, y));
  AddButtons(this, y + 6);
}

std::int32_t TViziv_Dlg_Ocel::SelectedRow() const {
  for (std::size_t i = 0; i < RB_Typ.size(); ++i)
    if (RB_Typ[i]->isChecked()) return static_cast<std::int32_t>(i);
  return -1;
}

// Accepts types 0 to 8, one for each row of the table; others are an internal error.
void TViziv_Dlg_Ocel::Setup(std::int32_t AType) {
  RB_Typ[0]->setChecked(true);
  if (AType < 0 || AType > 8) RaiseInternalError("VizivZ_Dlg_Ocel", 2);
  RB_Typ[static_cast<std::size_t>(AType)]->setChecked(true);
}

void TViziv_Dlg_Ocel::done(int Result) {
  if (Result == QDialog::Accepted) {
    Type = SelectedRow();
    if (Type < 0) RaiseInternalError("VizivZ_Dlg_Ocel", 1);
  }
  QDialog::done(Result);
}

// The arguments are both the preselection and the result. They are written only after acceptance,
// so a cancelled dialog leaves the caller's values untouched.
bool RunConcreteDialog(std::int32_t& Index, std::int32_t& ClassNumber, QWidget* Parent) {
  TViziv_Dlg_Beton dialog(Parent);
  dialog.Setup(Index, ClassNumber);
  if (!RunModal(dialog)) return false;
  Index = dialog.Index;
  ClassNumber = dialog.ClassNumber;
  return true;
}

bool RunSteelDialog(std::int32_t& Type, QWidget* Parent) {
  TViziv_Dlg_Ocel dialog(Parent);
  dialog.Setup(Type);
  if (!RunModal(dialog)) return false;
  Type = dialog.Type;
  return true;
}

// --- Settings page ----------------------------------------------------------------------------------

TSubForm_NastaveniViziv_Material::TSubForm_NastaveniViziv_Material(TLayer_Viziv_Material* Layer, TQLBase* Document,
                                                                   QWidget* Parent)
    : TSubForm_NastaveniRadky(Q("Kreslení materiálu"), Layer, Document,
                              {{"Rozhraní materiálu:", nullptr, &Layer->Settings->BarvaRozhraniMater},
                               {"Podrobné kóty:", &Layer->Settings->PodrobneKoty, &Layer->Settings->BarvaPodrobneKoty}},
                              Parent) {}
