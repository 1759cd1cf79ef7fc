/*
 * Runs the mesh settings panel and the canvas layer that marks a topology warning on the drawing.
 * A change in a control goes through ControlChanged, which stores the values in the document's
 * mesh data, sorts and checks the topology again and then reads the status back. The check leaves
 * its findings in the document's warning list. Table and layer both read that list through
 * TopologyWarning when they draw, and SelectedWarning carries the focused row from one to the
 * other. The Updating flag keeps the panel's own filling of the controls from being stored as if
 * the user had made it.
 */
#include "BrenzoZ_Nastaveni.h"

#include "BrenzoZ_Dlg_1VolnyUzel.h"
#include "BrenzoZ_InputFrame.h"
#include "Brenzo_Base.h"
#include "Brenzo_SupportUi.h"
#include "FConst.h"
#include "GDESchem.h"
#include "QLZ_GrSupp.h"
#include "QLZ_ListGrid.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "ScopedFlag.h"
#include "Sorter2D.h"
#include "VGLWorld.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <vector>

namespace velt::brenzo {

namespace {

// The value is of no interest; its initialiser registers the layer class with the schema at
// program start. The constructor names the constant so that it counts as used.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_TestTopo::StaticClass());
  return true;
}();

constexpr TColor kSilverColour = 0xC0C0C0;

// The captions hold Czech letters beyond ASCII, so the literals are decoded explicitly as UTF-8.
QString Q(const char* Text) { return QString::fromUtf8(Text); }

// The nodes and lines of a warning, or its region: what its kind names.
struct TWarningParts {
  // Zero-based positions in the mesh data's collections, not yet tested: users pass each one
  // through Valid first.
  std::vector<std::int32_t> Nodes, Lines, Regions;
};

TWarningParts PartsOf(sorter2d::I2DCheckItem& Item) {
  // The results of the getters are ignored. A kind that was not written stays 0 and ends as
  // internal error 3 in the default case.
  std::int32_t kind = 0, first = -1, second = -1;
  (void)Item.get_Kind(&kind);
  (void)Item.get_Index1(&first);
  (void)Item.get_Index2(&second);
  TWarningParts parts;
  // These cases must agree with the texts in TopologyWarningText: a new kind needs an entry in
  // both.
  switch (kind) {
    case 1:
      parts.Nodes = {first, second};
      break;
    case 2:
    case 3:
      parts.Nodes = {first};
      parts.Lines = {second};
      break;
    case 4:
      parts.Lines = {first, second};
      break;
    case 5:
      parts.Nodes = {first};
      break;
    case 6:
      parts.Lines = {first};
      break;
    case 7:
      parts.Regions = {first};
      break;
    default:
      RaiseInternalError(kNastaveniUnit, 3);
  }
  return parts;
}

// The displayed points of a topology line: its two ends when straight, its stored points when an
// arc or a circle; another kind is internal error 5.
std::vector<TXYPt> LinePoints(fem::TQMKLinie& Line) {
  std::vector<TXYPt> points;
  switch (Line.LineKind) {
    case 0:
      // A line without one of its ends gives no points; ItemDraw skips such a line and GetItemRect
      // gains nothing from it.
      if (Line.StartNode && Line.EndNode) points = {Line.StartNode->Point(), Line.EndNode->Point()};
      break;
    case 1:
    case 2:
      // The stored points are built on first need and stay with the line, which is why the line is
      // not taken as const.
      if (!Line.Polyline) Line.BuildPolyline();
      // The collection need not start at 0: with base index 1 and three points the loop reads 1, 2
      // and 3.
      for (std::int32_t i = 0; i < Line.Polyline->GetCount(); ++i)
        points.push_back(Line.Polyline->GetPoint(Line.Polyline->GetBaseIndex() + i));
      break;
    default:
      RaiseInternalError(kNastaveniUnit, 5);
  }
  // Both branches collect model coordinates, so one conversion here serves them all. Converting
  // earlier as well would apply it twice.
  for (TXYPt& p : points) p = XYPtToDisplay(p);
  return points;
}

// The displayed outline of a region, closed by repeating its first point: corners A, B, C come
// back as A, B, C, A. A region without a polygon gives an empty list.
std::vector<TXYPt> RegionPoints(const fem::TQMKOblast& Region) {
  std::vector<TXYPt> points;
  if (!Region.Polygon) return points;
  const THXPolygon& polygon = *Region.Polygon;
  for (std::int32_t i = 0; i < polygon.GetCount(); ++i)
    points.push_back(XYPtToDisplay(polygon.GetPoint(polygon.GetBaseIndex() + i)));
  // The test is needed because front() of an empty vector is undefined.
  if (!points.empty()) points.push_back(points.front());
  return points;
}

// Warnings are kept apart from the mesh data, so an index is tested against the collection before
// it is used. With 5 entries 0 to 4 pass; a missing collection lets nothing pass.
bool Valid(std::int32_t Index, const TWRCollection* List) {
  return List && Index >= 0 && Index < List->GetCount();
}

}  // namespace

QString TopologyWarningText(std::int32_t Kind, int Error) {
  switch (Kind) {
    case 1:
      return Q("Uzly leží blízko sebe");
    case 2:
      return Q("Uzel leží blízko linie");
    case 3:
      return Q("Uzel leží na linii");
    case 4:
      return Q("Linie leží blízko sebe");
    case 5:
      return Q("Uzel není zapojen do topologie");
    case 6:
      return Q("Linie není zapojena do topologie");
    case 7:
      return Q("Oblast má malou plochu");
    default:
      // The caller supplies the number so that the error tells where it arose: WarningCell passes
      // 2, while PartsOf raises 3 by itself.
      RaiseInternalError(kNastaveniUnit, Error);
  }
}

std::int32_t TopologyWarningCount(const TBrenzoBase* Document) {
  std::int32_t count = 0;
  // The count starts at 0, so a missing document, a missing list or a call that writes nothing all
  // read as no warnings.
  if (Document && Document->VarovaniTopologie) (void)Document->VarovaniTopologie->get_Count(&count);
  return count;
}

com::ComPtr<sorter2d::I2DCheckItem> TopologyWarning(const TBrenzoBase* Document, std::int32_t Index) {
  // This test also covers a null document and a null list, whose count is 0, so the list can be
  // dereferenced below. It turns away -1, the value for no selection, too.
  if (Index < 0 || Index >= TopologyWarningCount(Document)) return {};
  com::ComPtr<com::IUnknown> item;
  if (com::FAILED(Document->VarovaniTopologie->get_Item(Index, item.Put())) || !item) return {};
  return item.As<sorter2d::I2DCheckItem>();
}

// --- Layer ---------------------------------------------------------------------------------------

TLayer_TestTopo::TLayer_TestTopo(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniTestTopo>()) {
  (void)unitStarted;
  // The mouse attributes are added to those the base class has set, not put in their place.
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
}

// The item exists even when the list is empty or nothing is selected; ItemDraw then outlines
// nothing and GetItemRect returns an empty rectangle.
std::int32_t TLayer_TestTopo::GetItemCount() { return Document && Document->VarovaniTopologie ? 1 : 0; }

void TLayer_TestTopo::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (!Panel || !Document || Item != 0) return;
  // The configured colours apply while this mode is active or the drawing settings are being
  // edited; in other modes the highlight turns silver.
  const bool own = Active() || DrawingSettingsModeActive();
  const TColor node = own ? static_cast<TColor>(Settings->BarvaUzlu) : kSilverColour;
  const TColor line = own ? static_cast<TColor>(Settings->BarvaLinie) : kSilverColour;
  const TColor area = own ? static_cast<TColor>(Settings->BarvaOblasti) : kSilverColour;
  World->SetPenStyle(psSolid);
  World->SetPenWidth(TUnitsValue{0.8, unMM});
  // With SelectedWarning at -1 or past the end of the list nothing is outlined, but the pen is
  // still reset below.
  if (const auto warning = TopologyWarning(Document, SelectedWarning)) {
    const TWarningParts parts = PartsOf(*warning.Get());
    const fem::TQMKData& mesh = *Document->GetSitData();
    World->SetPenColor(node);
    // Nodes are marked by circles sized in millimetres, converted to world units for the current
    // view, so the mark does not depend on the size of the structure.
    for (std::int32_t n : parts.Nodes)
      if (Valid(n, mesh.Nodes.get())) World->CircleXY(dfPen, XYPtToDisplay(mesh.Node(n)->Point()), World->MMToWorld(1.5), false);
    World->SetPenColor(line);
    for (std::int32_t l : parts.Lines)
      if (Valid(l, mesh.Lines.get())) {
        const std::vector<TXYPt> points = LinePoints(*mesh.Line(l));
        // Fewer than two points make no line; this happens when a straight line lacks an end node.
        if (points.size() >= 2) World->PolylinePts(dfPen, points, false);
      }
    World->SetPenColor(area);
    for (std::int32_t r : parts.Regions)
      if (Valid(r, mesh.Regions.get())) {
        const std::vector<TXYPt> points = RegionPoints(*mesh.Region(r));
        if (points.size() >= 2) World->PolylinePts(dfPen, points, false);
      }
  }
  // The pen belongs to the shared drawing surface, so the 0.8 mm width is taken back before others
  // draw with it.
  World->SetPenStyle(psSolid);
  World->SetPenWidthWorld(0);
}

// Bounds the points ItemDraw would outline, taken from the same helpers. A new kind of mark in
// ItemDraw has to be added here too, or it could reach outside the item's rectangle.
TXYRect TLayer_TestTopo::GetItemRect(TWorld* World, std::int32_t Item) {
  const auto warning = Item == 0 ? TopologyWarning(Document, SelectedWarning) : com::ComPtr<sorter2d::I2DCheckItem>();
  if (!warning) return TXYRect{0, 0, 0, 0};
  const TWarningParts parts = PartsOf(*warning.Get());
  const fem::TQMKData& mesh = *Document->GetSitData();
  std::vector<TXYPt> points;
  for (std::int32_t n : parts.Nodes)
    if (Valid(n, mesh.Nodes.get())) points.push_back(XYPtToDisplay(mesh.Node(n)->Point()));
  for (std::int32_t l : parts.Lines)
    if (Valid(l, mesh.Lines.get())) {
      const std::vector<TXYPt> line = LinePoints(*mesh.Line(l));
      points.insert(points.end(), line.begin(), line.end());
    }
  for (std::int32_t r : parts.Regions)
    if (Valid(r, mesh.Regions.get())) {
      const std::vector<TXYPt> region = RegionPoints(*mesh.Region(r));
      points.insert(points.end(), region.begin(), region.end());
    }
  if (points.empty()) return TXYRect{0, 0, 0, 0};
  // The box starts at the first point and not at zero, which would pull the origin into it. Points
  // (2, 3) and (5, 1) give X 2 to 5 and Y 1 to 3.
  TXYRect r{points[0].X, points[0].Y, points[0].X, points[0].Y};
  for (const TXYPt& p : points) {
    r.X1 = std::min(r.X1, p.X);
    r.X2 = std::max(r.X2, p.X);
    r.Y1 = std::min(r.Y1, p.Y);
    r.Y2 = std::max(r.Y2, p.Y);
  }
  // The circle and the pen reach beyond the points.
  const double m = World->MMToWorld(3.0);
  // The 3 mm margin is enough: with 1.5 mm taken as the circle's radius and half of the 0.8 mm
  // pen, a mark reaches 1.9 mm from its node.
  return TXYRect{r.X1 - m, r.Y1 - m, r.X2 + m, r.Y2 + m};
}

// A double click has no action of its own here; the result true lets the handling go on.
bool TLayer_TestTopo::ItemMouseDblClick(TSchemaControl*, std::int32_t, TMouseButton, TShiftState, TXYPt) {
  return true;
}

// --- Panel ---------------------------------------------------------------------------------------

TSubForm_BrenzoNastaveni::TSubForm_BrenzoNastaveni(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_BrenzoNastaveni"));
  setWindowTitle(Q("Nastavení"));
  setMinimumSize(500, 150);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);

  auto* left = new QWidget(this);
  left->setObjectName(QStringLiteral("PN_Levy"));
  left->setFixedWidth(372);
  auto* column = new QVBoxLayout(left);
  column->setContentsMargins(0, 0, 0, 0);
  PC_1 = new QTabWidget(left);
  PC_1->setObjectName(QStringLiteral("PC_1"));
  column->addWidget(PC_1);

  // Without a unit name for the main length the caption falls back to metres and reads "[m]".
  const std::string unitName = QuantityUnit(ql_unit::kMainLength);
  const QString unit = QStringLiteral("[%1]").arg(unitName.empty() ? QStringLiteral("m") : QString::fromStdString(unitName));

  auto* zakladni = new QWidget(PC_1);
  zakladni->setObjectName(QStringLiteral("TS_Zakladni"));
  auto* g1 = new QGridLayout(zakladni);
  g1->addWidget(new QLabel(Q("Délka strany prvků:"), zakladni), 0, 0);
  FE_Delka = new TFloatEdit(zakladni);
  FE_Delka->setObjectName(QStringLiteral("FE_Delka"));
  // The permitted range comes from the mesh data's own constant, so the entry and the data share
  // one set of limits.
  QuantityEntry(FE_Delka, ql_unit::kMainLength, {.Places = 11, .Range = FieldRange(fem::TQMKData::kSitDelkaRange)});
  FE_Delka->SetCapturedEnter(true);
  g1->addWidget(FE_Delka, 0, 1);
  IL_U_Delka = new QLabel(unit, zakladni);
  IL_U_Delka->setObjectName(QStringLiteral("IL_U_Delka"));
  g1->addWidget(IL_U_Delka, 0, 2);
  LA_StatusSite = new QLabel(zakladni);
  LA_StatusSite->setObjectName(QStringLiteral("LA_StatusSite"));
  g1->addWidget(LA_StatusSite, 1, 0, 1, 3);
  g1->setRowStretch(2, 1);
  BB_GenerujSit = new QPushButton(Q("Generuj síť"), zakladni);
  BB_GenerujSit->setObjectName(QStringLiteral("BB_GenerujSit"));
  BB_GenerujSit->setToolTip(Q("Vygeneruje síť konečných prvků"));
  g1->addWidget(BB_GenerujSit, 3, 0, 1, 3);
  PC_1->addTab(zakladni, Q("Základní"));

  auto* rozsirene = new QWidget(PC_1);
  rozsirene->setObjectName(QStringLiteral("TS_Rozsirene"));
  auto* g2 = new QGridLayout(rozsirene);
  CB_Vyhlazovat = new QCheckBox(Q("Vyhlazovat síť"), rozsirene);
  CB_Vyhlazovat->setObjectName(QStringLiteral("CB_Vyhlazovat"));
  g2->addWidget(CB_Vyhlazovat, 0, 0, 1, 3);
  g2->addWidget(new QLabel(Q("Typ prvku pro výpočet:"), rozsirene), 1, 0);
  CX_TypPrvkuProVypocet = new QComboBox(rozsirene);
  CX_TypPrvkuProVypocet->setObjectName(QStringLiteral("CX_TypPrvkuProVypocet"));
  g2->addWidget(CX_TypPrvkuProVypocet, 1, 1, 1, 2);
  // Filled before the signals are connected below, so this first filling reports no change.
  // showEvent fills the list anew.
  FillElementTypeCombo(CX_TypPrvkuProVypocet);
  // The mesh type is kept as the file has it: loaded and written back, never offered.
  auto* typSite = new QLabel(Q("Typ sítě:"), rozsirene);
  CX_TypSite = new QComboBox(rozsirene);
  CX_TypSite->setObjectName(QStringLiteral("CX_TypSite"));
  CX_TypSite->addItems({Q("Trojúhelníková"), Q("Smíšená"), Q("Čtyřúhelníková")});
  auto* tloustka = new QLabel(Q("Tloušťka prvku:"), rozsirene);
  FE_TloustkaPrvku = new TFloatEdit(rozsirene);
  FE_TloustkaPrvku->setObjectName(QStringLiteral("FE_TloustkaPrvku"));
  LengthEdit(FE_TloustkaPrvku);
  auto* tloustkaUnit = new QLabel(QStringLiteral("[m]"), rozsirene);
  // Hidden and disabled together, so these controls can be neither seen nor reached by keyboard.
  // The mesh type list still takes part in LoadControls and StoreControls.
  for (QWidget* w : std::initializer_list<QWidget*>{typSite, CX_TypSite, tloustka, FE_TloustkaPrvku, tloustkaUnit}) {
    w->setVisible(false);
    w->setEnabled(false);
  }
  g2->setRowStretch(2, 1);
  PC_1->addTab(rozsirene, Q("Rozšířené"));
  PC_1->setCurrentIndex(0);

  GB_InfoSite = new QGroupBox(Q("Informace o síti"), left);
  GB_InfoSite->setObjectName(QStringLiteral("GB_InfoSite"));
  auto* g3 = new QGridLayout(GB_InfoSite);
  int r = 0;
  // Each entry carries the address of a label member, so the loop both creates the label and sets
  // the member that ShowMeshCounts writes to later.
  for (auto [caption, label, name] :
       {std::tuple{"Počet uzlů", &LA_PocetUzlu, "LA_PocetUzlu"}, std::tuple{"Počet prvků", &LA_PocetPrvku, "LA_PocetPrvku"},
        std::tuple{"Počet plošných prvků", &LA_PocetPlosnych, "LA_PocetPlosnych"},
        std::tuple{"Počet nosníkových prvků", &LA_PocetNosnikovych, "LA_PocetNosnikovych"},
        std::tuple{"Počet přechodových prvků", &LA_PocetPrechodovych, "LA_PocetPrechodovych"}}) {
    g3->addWidget(new QLabel(Q(caption), GB_InfoSite), r, 0);
    *label = new QLabel(GB_InfoSite);
    (*label)->setObjectName(QLatin1String(name));
    g3->addWidget(*label, r++, 1);
  }
  column->addWidget(GB_InfoSite);
  row->addWidget(left, 0, Qt::AlignLeft);

  GB_KontrolaTopo = new QGroupBox(Q("Varování - možná problematická místa na konstrukci"), this);
  GB_KontrolaTopo->setObjectName(QStringLiteral("GB_KontrolaTopo"));
  auto* g4 = new QVBoxLayout(GB_KontrolaTopo);
  list_grid::TEvents events;
  // The grid asks for a cell's text when it needs it and the panel hands over no copy of the
  // warnings, so after a new check a row count and a repaint are enough.
  events.Read = [this](int Row, int Col) {
    list_grid::TCellValue v;
    v.Type = list_grid::TCellValue::kText;
    v.Text = WarningCell(Row, Col);
    return v;
  };
  // Moving through the table moves the outline on the drawing.
  events.Focus = [this](int Row) { WarningFocused(Row); };
  CG_KontrolaTopo = list_grid::CreateGrid(GB_KontrolaTopo, QString(),
                                          {{Q("Popis"), QString(), 300, list_grid::TColumnDef::kText}}, std::move(events));
  QWidget* grid = list_grid::Widget(CG_KontrolaTopo);
  grid->setObjectName(QStringLiteral("CG_KontrolaTopo"));
  g4->addWidget(grid);
  row->addWidget(GB_KontrolaTopo, 1);

  // The handlers are attached last, when all controls and both group boxes exist, since
  // ControlChanged reaches nearly all of them.
  FE_Delka->OnChangedValue = [this](TCustomTextEdit*) { ControlChanged(); };
  // The clicked signal comes from the user's action and not from setChecked, so loading the check
  // box does not get here.
  connect(CB_Vyhlazovat, &QCheckBox::clicked, this, [this] { ControlChanged(); });
  // This signal is also sent when the code changes the index, so filling and loading the lists
  // relies on the Updating flag.
  for (QComboBox* c : {CX_TypPrvkuProVypocet, CX_TypSite})
    connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { ControlChanged(); });
  connect(BB_GenerujSit, &QPushButton::clicked, this, [this] { BB_GenerujSitClick(); });
}

void TSubForm_BrenzoNastaveni::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // Clearing the list sets its index to -1, which StoreControls would take for quadratic elements,
  // as it counts every index but 0 as such. The flag keeps ControlChanged from storing that.
  velt::ScopedFlag updatingGuard(Updating);
  CX_TypPrvkuProVypocet->clear();
  FillElementTypeCombo(CX_TypPrvkuProVypocet);
  updatingGuard.Release();
  if (BB_GenerujSit->isVisible() && BB_GenerujSit->isEnabled()) BB_GenerujSit->setFocus();
  CheckTopology();
  // Refilling the list has lost its selection; reloading from the mesh data restores it, and the
  // status then shows the state after the check.
  Refresh();
}

void TSubForm_BrenzoNastaveni::SetDocument(TQLBase* ADocument) {
  const velt::ScopedFlag updatingGuard(Updating);
  // A null document or one of another type gives null, and the panel then keeps its control values
  // and shows the status of a mesh that does not exist yet.
  Document = dynamic_cast<TBrenzoBase*>(ADocument);
  LoadControls(Document);
  UpdateStatus();
}

// Passing the current document again reloads the controls and the status; it does not repeat the
// topology check.
void TSubForm_BrenzoNastaveni::Refresh() { SetDocument(Document); }

void TSubForm_BrenzoNastaveni::LoadControls(TBrenzoBase* ADocument) {
  if (!ADocument || !ADocument->GetCurrentStage()) return;
  const fem::TQMKData& mesh = *ADocument->GetSitData();
  // Setting the list indices below sends change signals; unguarded, the first would store controls
  // that are not loaded yet over the mesh data.
  const velt::ScopedFlag updatingGuard(Updating);
  CX_TypSite->setCurrentIndex(mesh.TypSite);
  FE_Delka->SetValue(mesh.Sit_Delka);
  CB_Vyhlazovat->setChecked(mesh.Smoothing);
  // Index 1 means quadratic elements and 0 the others, the reverse of the test in StoreControls.
  // The order of entries from FillElementTypeCombo must keep to this.
  CX_TypPrvkuProVypocet->setCurrentIndex(mesh.QuadraticElements ? 1 : 0);
}

// Writes all parameters at once, not just the changed one, so the controls must have been loaded
// from this document before. ControlChanged checks the element side first, as nothing here does.
void TSubForm_BrenzoNastaveni::StoreControls() {
  if (!Document) return;
  fem::TQMKData& mesh = *Document->GetSitData();
  mesh.TypSite = CX_TypSite->currentIndex();
  mesh.Sit_Delka = FE_Delka->Value();
  mesh.Smoothing = CB_Vyhlazovat->isChecked();
  mesh.QuadraticElements = CX_TypPrvkuProVypocet->currentIndex() != 0;
  // No question: nothing the user entered is lost, only a mesh that no longer fits.
  Document->TopologyChanged(0, false);
}

void TSubForm_BrenzoNastaveni::ControlChanged() {
  if (Updating) return;
  // An edit that is empty or out of range keeps the value the mesh data has.
  if (!FE_Delka->PassesChecks(ecFormat | ecRange)) return;
  // The order matters: storing drops the old mesh, the check sorts the topology, and after both
  // the status is read.
  StoreControls();
  CheckTopology();
  UpdateStatus();
  RedrawSchema();
}

// Reads the state from the mesh data each time and keeps none of its own. A valid mesh with
// unsorted topology reads "(Status sítě: vygenerováno + nesetříděno)"; without a document both
// parts are negative.
void TSubForm_BrenzoNastaveni::UpdateStatus() {
  const fem::TQMKData* mesh = Document ? Document->GetSitData() : nullptr;
  const bool generated = mesh && mesh->MeshValid;
  const bool sorted = mesh && mesh->Sorted;
  QString status = generated ? Q("vygenerováno") : Q("nevygenerováno");
  status += sorted ? Q(" + setříděno") : Q(" + nesetříděno");
  // The counts have a meaning for a valid mesh alone, so the box is hidden otherwise, though its
  // labels are still written.
  GB_InfoSite->setVisible(generated);
  ShowMeshCounts();
  LA_StatusSite->setText(Q("(Status sítě: %1)").arg(status));
}

void TSubForm_BrenzoNastaveni::ShowMeshCounts() {
  const fem::TQMKData* mesh = Document ? Document->GetSitData() : nullptr;
  auto show = [](QLabel* Label, std::size_t Count) { Label->setText(QStringLiteral("= %1").arg(Count)); };
  // Nodes and elements are counted from the stored lists, the three kinds below from counters in
  // the mesh data. Without a document each label reads "= 0".
  show(LA_PocetUzlu, mesh ? mesh->MeshNodes.size() : 0);
  show(LA_PocetPrvku, mesh ? mesh->Elements.size() : 0);
  show(LA_PocetPlosnych, mesh ? static_cast<std::size_t>(mesh->PlaneCount) : 0);
  show(LA_PocetNosnikovych, mesh ? static_cast<std::size_t>(mesh->BeamCount) : 0);
  show(LA_PocetPrechodovych, mesh ? static_cast<std::size_t>(mesh->TransitionCount) : 0);
}

void TSubForm_BrenzoNastaveni::CheckTopology() {
  // Invalidated while the old warning can still be read: GetItemRect depends on the list and on
  // SelectedWarning, and both change below.
  if (Layer) Layer->Invalidate();
  std::int32_t count = 0;
  if (Document) {
    // Emptied first, so that findings of an earlier check do not mix with the new ones.
    if (Document->VarovaniTopologie) (void)Document->VarovaniTopologie->Clear();
    // The check runs on whatever the sorting left, also after a failure it has reported.
    (void)Document->SortTopologyShown(true);
    Document->GetSitData()->CheckInput(Document->VarovaniTopologie);
    count = TopologyWarningCount(Document);
  }
  // The rows must exist before row 0 can be focused.
  list_grid::SetRowCount(CG_KontrolaTopo, count);
  // Set directly, so the outline does not depend on the grid reporting a focus change when row 0
  // was the current row already.
  if (Layer) Layer->SelectedWarning = count == 0 ? -1 : 0;
  if (count > 0) list_grid::SetFocusedRow(CG_KontrolaTopo, 0);
  GB_KontrolaTopo->setVisible(count > 0);
  list_grid::Repaint(CG_KontrolaTopo);
  if (Layer) Layer->Refresh();
}

void TSubForm_BrenzoNastaveni::BB_GenerujSitClick() {
  // The document can refuse here, and then results, mesh and display stay untouched.
  if (!Document || !Document->BeforeGenerateMesh()) return;
  // Results belong to the mesh about to be replaced, so they are reset before the new one is
  // generated.
  Document->ResetAllFazeResults(1);
  (void)Document->GenerateMesh();
  // The result of the generation is not evaluated; status and counts come from the mesh data and
  // so show the outcome either way.
  UpdateStatus();
  RedrawSchema();
}

void TSubForm_BrenzoNastaveni::WarningFocused(std::int32_t Row) {
  if (!Layer) return;
  // The old outline is invalidated before the selection moves, as its rectangle is computed from
  // SelectedWarning; the refresh afterwards serves the new one.
  Layer->Invalidate();
  Layer->SelectedWarning = Row;
  Layer->Refresh();
}

QString TSubForm_BrenzoNastaveni::WarningCell(std::int32_t Row, std::int32_t Column) const {
  if (Column != 0) RaiseInternalError(kNastaveniUnit, 4);
  const auto warning = TopologyWarning(Document, Row);
  // A row that has no warning any more shows as empty text and is no error.
  if (!warning) return QString();
  std::int32_t kind = 0;
  (void)warning->get_Kind(&kind);
  return TopologyWarningText(kind, 2);
}

void TSubForm_BrenzoNastaveni::RedrawSchema() {
  // The whole schema is redrawn and not just this layer, since others depend on the mesh too:
  // TLayer_Oblasti has no items until the mesh is valid.
  if (Layer)
    if (TCustomGDESchema* schema = Layer->GetSchema()) schema->Refresh();
}

}  // namespace velt::brenzo
