/*
 * Builds and runs the dialog for one free line of a document: a segment, an arc or a circle. Setup
 * copies a record into FRec and seeds FDef, the arc construction. LoadControls shows the record,
 * ReadControls gathers the controls back into it, and StoreItem writes it to a line. While the
 * user works on an arc, RecomputeArc puts the changed field into FDef, constructs the arc, writes
 * the results to the other fields and validates them. FRec must be current before the visibility,
 * point and info methods run, since they branch on FRec.Druh. The Updating flag stops the dialog's
 * own writes from being handled as user changes.
 */
#include "BrenzoZ_Dlg_1VolnaLinie.h"

#include "BrenzoZ_VolneLinie.h"
#include "Brenzo_Base.h"
#include "Brenzo_VolneLinie.h"
#include "Brenzo_VolneUzly.h"
#include "ComUtils.h"
#include "FClasses.h"
#include "FConst.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "QL_EditLimits.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "StoredBytes.h"
#include "ScopedFlag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <memory>

namespace velt::brenzo {

namespace {

constexpr char kFreePoints[] = "volné body";

// An empty unit text still gets a bracket: the degree sign for an angle, "m" for any other
// quantity.
QString Bracketed(int Quantity) {
  const std::string unit = QuantityUnit(Quantity);
  return QStringLiteral("[%1]").arg(unit.empty() ? (Quantity == ql_unit::kAngle ? QStringLiteral("°") : QStringLiteral("m"))
                                                 : QString::fromStdString(unit));
}

std::string WithUnit(int Quantity, double V) { return QuantityText(Quantity, V) + QuantityUnit(Quantity); }

}  // namespace

// Without a line, the values come from a temporary line after SetDefaults, so a new line starts
// with the defaults of the line class and not with the initial values of the record's fields.
void VolnaLinieToRecord(IO_Linie_Rec& Record, const TBrenzo_VolnaLinie* Line, TBrenzoBase* Document) {
  if (Line) {
    LineToRecordShort(*Line, Record);
    return;
  }
  TBrenzo_VolnaLinie fresh(Document);
  fresh.SetDefaults();
  LineToRecordShort(fresh, Record);
}

// Line must not be null; a null raises internal error 8.
void RecordToVolnaLinie(const IO_Linie_Rec& Record, TBrenzo_VolnaLinie* Line) {
  if (!Line) RaiseInternalError(kDlgVolnaLinieUnit, 8);
  RecordToLine(Record, *Line);
}

// Only creates and connects the controls; their values arrive with Setup. Each handler connected
// here tests Updating first, so a handler added later needs the same test or the dialog's own
// writes will trigger it.
TBrenzo_Dlg_1_VolnaLinie::TBrenzo_Dlg_1_VolnaLinie(TSubForm_BrenzoItems* APanel)
    : TBrenzo_Dlg_1_Base(APanel, "TBrenzo_Dlg_1_VolnaLinie") {
  setWindowTitle(QStringLiteral("Volná linie"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  PC_1 = new QTabWidget(this);
  PC_1->setObjectName(QStringLiteral("PC_1"));
  TS_Topologie = new QWidget(PC_1);
  TS_Umisteni = new QWidget(PC_1);
  PC_1->addTab(TS_Topologie, QStringLiteral("Topologie"));
  PC_1->addTab(TS_Umisteni, QStringLiteral("Umístění"));
  layout->addWidget(PC_1, 1);
  layout->addWidget(MakeButtonRow());

  // The topology page: one row per value, each a label, the control and its unit.
  auto* page = new QVBoxLayout(TS_Topologie);
  // Puts label, control and unit into one line widget, which becomes the control's parent. ShowRow
  // depends on this: it hides a whole row through the control's parentWidget(), so a control
  // placed without row() would hide its entire container.
  auto row = [&](const char* Label, QWidget* Control, const QString& Unit = QString()) {
    auto* line = new QWidget(TS_Topologie);
    auto* h = new QHBoxLayout(line);
    h->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QString::fromUtf8(Label), line);
    label->setMinimumWidth(170);
    h->addWidget(label);
    Control->setParent(line);
    h->addWidget(Control, 1);
    if (!Unit.isEmpty()) h->addWidget(new QLabel(Unit, line));
    page->addWidget(line);
    return label;
  };
  // The position of an item is the stored value: the index of CX_TypLinie goes straight into
  // FRec.Druh, and that of CX_ZpusobZadaniOblouku into FRec.ZpusobOblouku. Reordering or inserting
  // items therefore changes what is saved.
  auto combo = [&](const char* Name, std::initializer_list<const char*> Items) {
    auto* c = new QComboBox(TS_Topologie);
    c->setObjectName(QLatin1String(Name));
    for (const char* i : Items) c->addItem(QString::fromUtf8(i));
    return c;
  };
  auto edit = [&](const char* Name, int Quantity, const TFieldRange& Range) {
    auto* e = new TFloatEdit(TS_Topologie);
    e->setObjectName(QLatin1String(Name));
    QuantityEntry(e, Quantity, {.Places = 11, .Range = Range});
    e->SetCapturedEnter(true);
    return e;
  };
  // Points lie within a model's extent; an arc has a radius and a height (above 0 as written: a
  // bound of a tiny positive number reads as 0 in the field and would let 0 through).
  CX_TypLinie = combo("CX_TypLinie", {"Úsečka", "Oblouk", "Kružnice"});
  row("Typ linie :", CX_TypLinie);
  CX_ZpusobZadaniOblouku = combo("CX_ZpusobZadaniOblouku", {});
  // The seven methods 0 to 6 must match the cases in UpdateControlsByKind and the clamp in
  // LoadControls.
  for (std::int32_t m = 0; m <= 6; ++m)
    CX_ZpusobZadaniOblouku->addItem(QString::fromStdString(TBrenzo_LinieBase::ArcModeName(m)));
  LA_ZpusobZadaniOblouku = row("Způsob zadání :", CX_ZpusobZadaniOblouku);
  const int length = ql_unit::kMainLength;
  FE_StredX = edit("FE_StredX", length, {-kLengthLimit, kLengthLimit});
  row("Souřadnice středu X :", FE_StredX, Bracketed(length));
  // The second coordinate is Y in the code and in TXYPt, but the user sees it labelled Z.
  FE_StredY = edit("FE_StredY", length, {-kLengthLimit, kLengthLimit});
  row("Souřadnice středu Z :", FE_StredY, Bracketed(length));
  FE_PolomerR = edit("FE_PolomerR", length, {0, kLengthLimit, false});
  row("Délka poloměru R :", FE_PolomerR, Bracketed(length));
  CB_PlochyOblouk = new QCheckBox(QStringLiteral("Plochý oblouk"), TS_Topologie);
  CB_PlochyOblouk->setObjectName(QStringLiteral("CB_PlochyOblouk"));
  row("", CB_PlochyOblouk);
  CX_SmyslOblouku = combo("CX_SmyslOblouku", {"Kladný", "Záporný"});
  LA_SmyslOblouku = row("Smysl zadávání :", CX_SmyslOblouku);
  FE_TretiBodX = edit("FE_TretiBodX", length, {-kLengthLimit, kLengthLimit});
  row("Souř. třetího bodu X :", FE_TretiBodX, Bracketed(length));
  FE_TretiBodY = edit("FE_TretiBodY", length, {-kLengthLimit, kLengthLimit});
  row("Souř. třetího bodu Z :", FE_TretiBodY, Bracketed(length));
  FE_VyskaOblouku = edit("FE_VyskaOblouku", length, {0, kLengthLimit, false});
  row("Výška oblouku :", FE_VyskaOblouku, Bracketed(length));
  FE_SevrenyUhel = edit("FE_SevrenyUhel", ql_unit::kAngle, {0, 360});
  row("Sevřený úhel :", FE_SevrenyUhel, Bracketed(ql_unit::kAngle));
  LA_Chyba = new QLabel(TS_Topologie);
  LA_Chyba->setObjectName(QStringLiteral("LA_Chyba"));
  LA_Chyba->setStyleSheet(QStringLiteral("color: red;"));
  page->addWidget(LA_Chyba);
  GB_Info = new QGroupBox(QStringLiteral("Informace zadání"), TS_Topologie);
  auto* info = new QGridLayout(GB_Info);
  const char* captions[3] = {"Začátek, Konec :", "Střed, Poloměr :", "Třetí bod, Výška :"};
  for (int i = 0; i < 3; ++i) {
    IL_PopisInfo[i] = new QLabel(QString::fromUtf8(captions[i]), GB_Info);
    IL_LinieInfo[i] = new QLabel(GB_Info);
    info->addWidget(IL_PopisInfo[i], i, 0);
    info->addWidget(IL_LinieInfo[i], i, 1);
  }
  page->addWidget(GB_Info);
  page->addStretch(1);

  // The placement page: the start and the end, each an interface or the free points and a point.
  auto* ends = new QHBoxLayout(TS_Umisteni);
  const QString x = QStringLiteral("x ") + Bracketed(length), z = QStringLiteral("z ") + Bracketed(length);
  // Runs once for each end. The handlers inside capture Start by value because they outlive this
  // call.
  auto endBox = [&](bool Start) {
    auto* box = new QGroupBox(Start ? QStringLiteral("Začátek linie") : QStringLiteral("Konec linie"), TS_Umisteni);
    box->setObjectName(Start ? QStringLiteral("GB_ZacLinie") : QStringLiteral("GB_KonLinie"));
    auto* v = new QVBoxLayout(box);
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Rozhraní :"), box));
    auto* list = new QComboBox(box);
    list->setObjectName(Start ? QStringLiteral("CX_Zac") : QStringLiteral("CX_Kon"));
    h->addWidget(list, 1);
    v->addLayout(h);
    list_grid::TEvents events;
    events.Read = [this, Start](int Row, int Column) { return ReadEndCell(Start, Row, Column); };
    // Focusing another row chooses another point as the end. ReadControls has to come first, as
    // RecomputeArc takes the ends of the arc from FRec.Zac and FRec.Kon.
    events.Focus = [this](int) {
      if (Updating) return;
      ReadControls();
      UpdateControlsByKind();
      RecomputeArc(2, false);
    };
    TCellGrid* grid = list_grid::CreateGrid(
        box, QString(),
        {{QStringLiteral("Body rozhraní"), x, 80, list_grid::TColumnDef::kFloat, length},
         {QString(), z, 80, list_grid::TColumnDef::kFloat, length}},
        std::move(events));
    list_grid::SpanHeader(grid, 0, QStringLiteral("Body rozhraní"), 2);
    list_grid::Widget(grid)->setObjectName(Start ? QStringLiteral("CG_Zac") : QStringLiteral("CG_Kon"));
    v->addWidget(list_grid::Widget(grid), 1);
    ends->addWidget(box);
    (Start ? CX_Zac : CX_Kon) = list;
    (Start ? CG_Zac : CG_Kon) = grid;
    connect(list, &QComboBox::currentIndexChanged, this, [this] {
      if (Updating) return;
      // The grid must be refilled before ReadControls, which checks the focused row against the
      // point count of the interface now selected.
      FillEndGrids();
      ReadControls();
      UpdateControlsByKind();
    });
  };
  endBox(true);
  endBox(false);

  // What the user changes.
  auto kindChanged = [this] {
    if (Updating) return;
    // The kind is set ahead of FillEndGrids because PointCount gives 0 for a circle. On a change
    // from circle to segment, the old kind would leave both point grids empty.
    FRec.Druh = CX_TypLinie->currentIndex();
    FillEndGrids();
    ReadControls();
    UpdateControlsByKind();
    RecomputeArc(2, true);
  };
  connect(CX_TypLinie, &QComboBox::currentIndexChanged, this, kindChanged);
  connect(CX_ZpusobZadaniOblouku, &QComboBox::currentIndexChanged, this, kindChanged);
  // Code tells RecomputeArc which field changed. Read asks for ReadControls beforehand, which
  // matters for a circle's radius: RecomputeArc then only refreshes the info texts from FRec, so
  // the typed radius must already be there. For an arc, ReadControls keeps the radius in FDef, and
  // the typed one enters through code 4.
  auto onEdit = [this](TFloatEdit* Edit, std::int32_t Code, bool Read) {
    connect(Edit, &QLineEdit::textChanged, this, [this, Edit, Code, Read] {
      if (Updating) return;
      // A value the field will refuse when it is left (an arc's height of 1e90 over a chord of a
      // few metres) has no arc to construct: the arc waits for a value the field takes.
      const double value = Edit->Value();
      if (!std::isfinite(value) || value < Edit->AttrRange()->Min() || value > Edit->AttrRange()->Max()) return;
      if (Read) ReadControls();
      RecomputeArc(Code, true);
    });
    // The arc or circle shown follows the value in use as the field is left: a changed value is
    // checked against the field's range then, not only by "Přidej" or OK, and a refused one gives
    // way to the value in use. A field only passed through is not checked.
    Edit->OnChangedValue = [this, Code, Read](TCustomTextEdit*) {
      if (Updating) return;
      if (Read) ReadControls();
      RecomputeArc(Code, true);
    };
  };
  onEdit(FE_StredX, 2, false);
  onEdit(FE_StredY, 3, false);
  onEdit(FE_TretiBodX, 5, false);
  onEdit(FE_TretiBodY, 6, false);
  onEdit(FE_VyskaOblouku, 7, false);
  onEdit(FE_SevrenyUhel, 8, false);
  onEdit(FE_PolomerR, 4, true);
  // The flat arc choice accompanies the radius in method 2, so it is recomputed with the radius
  // code, 4.
  connect(CB_PlochyOblouk, &QCheckBox::toggled, this, [this] {
    if (Updating) return;
    ReadControls();
    RecomputeArc(4, true);
  });
  connect(CX_SmyslOblouku, &QComboBox::currentIndexChanged, this, [this] {
    if (Updating) return;
    ReadControls();
    // Code 9 takes no value from a field; only the direction, which RecomputeArc reads every time,
    // has changed.
    RecomputeArc(9, true);
  });
  resize(571, 377);
}

// Only modes 1, 5 and 2 have a caption; any other mode raises internal error 13.
QString TBrenzo_Dlg_1_VolnaLinie::Caption(std::int32_t M) const {
  if (M == 1 || M == 5) return QStringLiteral("Nová volná linie");
  if (M == 2) return QStringLiteral("Editace volné linie");
  RaiseInternalError(kDlgVolnaLinieUnit, 13);
}

// Decides whether row 0 of both end lists stands for the free points. Each conversion between a
// list row and an interface index shifts by one according to this answer.
bool TBrenzo_Dlg_1_VolnaLinie::HasFreePoints() const {
  return Document && Document->GetVolneUzly()->GetCount() > 0;
}

bool TBrenzo_Dlg_1_VolnaLinie::ListsFreePoints(bool Start) const {
  return HasFreePoints() && (Start ? CX_Zac : CX_Kon)->currentIndex() == 0;
}

// Turns the selected list row into the document's interface index. With base index 0, row 2 means
// interface 1 when free points occupy row 0, and interface 2 when there are none. If nothing is
// selected in a filled list, the first row is selected, which is why the method is not const. For
// the free points row the result lies below the base, so ReadControls stores -1 for such an end
// instead of calling this.
std::int32_t TBrenzo_Dlg_1_VolnaLinie::GetInterfaceIndex(bool Start) {
  QComboBox* list = Start ? CX_Zac : CX_Kon;
  if (list->currentIndex() < 0 && list->count() > 0) list->setCurrentIndex(0);
  const std::int32_t base = Document ? Document->GetRozhrani()->GetBaseIndex() : 0;
  return base + (HasFreePoints() ? list->currentIndex() - 1 : list->currentIndex());
}

// Gives 0 for a circle, without a document, and when the selection is no valid interface. An empty
// list has current index -1, for example, which falls below the base index. Callers use the result
// as the limit for the rows they pass to ListedPoint.
std::int32_t TBrenzo_Dlg_1_VolnaLinie::PointCount(bool Start) const {
  if (!Document || FRec.Druh == TBrenzo_LinieBase::kKruznice) return 0;
  if (ListsFreePoints(Start)) return Document->GetVolneUzly()->GetCount();
  QComboBox* list = Start ? CX_Zac : CX_Kon;
  const std::int32_t f = Document->GetRozhrani()->GetBaseIndex() + list->currentIndex() - (HasFreePoints() ? 1 : 0);
  if (f < Document->GetRozhrani()->GetBaseIndex() || f > Document->GetRozhrani()->GetLastIndex()) return 0;
  return Document->GetRozhrani()->GetItem(f)->GetCount();
}

// Row counts from 0 and must be below PointCount(Start); it is not checked here, but ReadEndCell
// and ReadControls check it before calling. Free points and interface points each add the base
// index of their own list.
TXYPt TBrenzo_Dlg_1_VolnaLinie::ListedPoint(bool Start, std::int32_t Row) const {
  if (ListsFreePoints(Start)) {
    const TBrenzo_VolnyUzelList* list = Document->GetVolneUzly();
    return list->GetItem(list->GetBaseIndex() + Row)->Bod;
  }
  QComboBox* combo = Start ? CX_Zac : CX_Kon;
  const TQLRozhrani2D* row = Document->GetRozhrani()->GetItem(Document->GetRozhrani()->GetBaseIndex() +
                                                              combo->currentIndex() - (HasFreePoints() ? 1 : 0));
  const TBodRady p = row->GetPoint(row->GetBaseIndex() + Row);
  return TXYPt{p.X, p.Y};
}

// A column other than 0 or 1 raises an internal error whose number tells the grid apart: 3 or 5
// for the start, 4 or 6 for the end, the lower of each pair when free points are listed. A row out
// of range gives an unset number instead of an error.
list_grid::TCellValue TBrenzo_Dlg_1_VolnaLinie::ReadEndCell(bool Start, int Row, int Column) const {
  if (Column != 0 && Column != 1) {
    const bool free = ListsFreePoints(Start);
    RaiseInternalError(kDlgVolnaLinieUnit, Start ? (free ? 3 : 5) : (free ? 4 : 6));
  }
  list_grid::TCellValue v;
  v.Type = list_grid::TCellValue::kNumber;
  v.Number = UnsetDouble();
  if (Row < 0 || Row >= PointCount(Start)) return v;
  const TXYPt p = ListedPoint(Start, Row);
  v.Number = Column == 0 ? p.X : p.Y;
  return v;
}

// FRec and FDef are filled before the base Setup, so anything it loads already sees the new
// record. FDef is seeded with the stored arc, and this method does not construct it anew, so
// opening a line does not by itself alter its values.
void TBrenzo_Dlg_1_VolnaLinie::Setup(std::int32_t AMode, const IO_Linie_Rec& ARecord, std::int32_t AIndex) {
  FRec = ARecord;
  FDef = TObloukDef{};
  FDef.Method = FRec.ZpusobOblouku;
  MakeArc(FRec.Zac, FRec.Kon, FRec.Stred, FRec.PolomerOblouku, FRec.Smer ? 1 : 0, FDef.Arc);
  FDef.Middle = FRec.TretiBod;
  FDef.Height = FRec.VyskaOblouku;
  FDef.Sweep = FRec.SevrenyUhel;
  FDef.Status = FRec.StranaOblouku;
  TBrenzo_Dlg_1_Base::Setup(AMode, AIndex);
  // Needs the interface selected in each list, because that decides which points the grid has and
  // which row gets the focus.
  FillEndGrids();
  UpdateControlsByKind();
}

void TBrenzo_Dlg_1_VolnaLinie::LoadControls() {
  // The end lists: the free points first when there are any, then every interface.
  for (QComboBox* list : {CX_Zac, CX_Kon}) FillInterfaceList(list, QString::fromUtf8(kFreePoints), HasFreePoints());
  CX_TypLinie->setCurrentIndex(FRec.Druh);
  const bool circle = FRec.Druh == TBrenzo_LinieBase::kKruznice;
  // The values as the line holds them; one that an edit's range refuses is refused only where
  // the kind and the method show that edit.
  FE_StredX->SetValue(FRec.Stred.X);
  FE_StredY->SetValue(FRec.Stred.Y);
  FE_PolomerR->SetValue(FRec.PolomerOblouku);
  // The direction has three forms that must agree: FRec.Smer true, list row 0 ("Kladný") and
  // FDef.Arc.Direction 1 mean the same; false, row 1 and 0 are the opposite.
  CX_SmyslOblouku->setCurrentIndex(FRec.Smer ? 0 : 1);
  // A stored method outside 0 to 6 shows as the nearest one, 9 as 6 for example. An unselected
  // method would raise internal error 15 in UpdateControlsByKind.
  CX_ZpusobZadaniOblouku->setCurrentIndex(std::clamp(FRec.ZpusobOblouku, 0, 6));
  FE_TretiBodX->SetValue(FRec.TretiBod.X);
  FE_TretiBodY->SetValue(FRec.TretiBod.Y);
  FE_VyskaOblouku->SetValue(FRec.VyskaOblouku);
  FE_SevrenyUhel->SetValue(FRec.SevrenyUhel);
  CB_PlochyOblouk->setChecked(FRec.StranaOblouku == 1);
  const std::int32_t base = Document ? Document->GetRozhrani()->GetBaseIndex() : 0;
  const std::int32_t shift = HasFreePoints() ? 1 : 0;
  // A model without free points and interfaces (a new lining) offers no end: only a circle.
  auto select = [&](QComboBox* List, bool Free, std::int32_t Interface) {
    // With base index 0 and free points present, interface 2 selects row 3; without free points it
    // selects row 2. An index beyond the list is clamped to the last row. An end marked free in a
    // document that has no free points falls back to an interface row.
    if (List->count() == 0) List->setCurrentIndex(-1);
    else List->setCurrentIndex(Free && HasFreePoints() ? 0 : std::clamp(Interface - base + shift, 0, List->count() - 1));
  };
  select(CX_Zac, !circle && FRec.ZacNaVolnem, FRec.ZacRozhrani);
  select(CX_Kon, !circle && FRec.KonNaVolnem, FRec.KonRozhrani);
}

// Refills both point grids for the selected lists and puts the focus on the stored point of each
// end.
void TBrenzo_Dlg_1_VolnaLinie::FillEndGrids() {
  // Setting the row count or focus may call the grid's Focus handler, which would read half-filled
  // grids into FRec; the flag makes it return at once.
  const velt::ScopedFlag updatingGuard(Updating);
  for (bool start : {true, false}) {
    TCellGrid* grid = start ? CG_Zac : CG_Kon;
    const std::int32_t n = PointCount(start);
    list_grid::SetRowCount(grid, n);
    list_grid::SpanHeader(grid, 0, ListsFreePoints(start) ? QStringLiteral("Volné body") : QStringLiteral("Body rozhraní"), 2);
    if (n == 0) continue;
    const bool free = start ? FRec.ZacNaVolnem : FRec.KonNaVolnem;
    const std::int32_t point = start ? FRec.ZacBod : FRec.KonBod;
    std::int32_t row = 0;
    // The stored number fits only when the record and the list are of the same sort. A free point
    // is stored by its index in the document's list, an interface point counted from 1, so
    // interface point 4 focuses row 3. If the sorts differ, row 0 is focused. Point 9 on an
    // interface with 5 points is clamped to row 4.
    if (ListsFreePoints(start) && free) row = point - Document->GetVolneUzly()->GetBaseIndex();
    else if (!ListsFreePoints(start) && !free) row = point - 1;
    list_grid::SetFocusedRow(grid, std::clamp(row, 0, n - 1));
  }
}

// Brings FRec up to date with the controls. Druh is read first because PointCount, used below,
// depends on it.
void TBrenzo_Dlg_1_VolnaLinie::ReadControls() {
  FRec.Druh = CX_TypLinie->currentIndex();
  FRec.ZpusobOblouku = CX_ZpusobZadaniOblouku->currentIndex();
  FRec.Smer = CX_SmyslOblouku->currentIndex() == 0;
  // Only 1 (flat) and 2 are written, so any other stored value comes back as 2.
  FRec.StranaOblouku = CB_PlochyOblouk->isChecked() ? 1 : 2;
  const bool circle = FRec.Druh == TBrenzo_LinieBase::kKruznice;
  // An arc's centre and radius are taken from the construction in FDef, not from the fields. For a
  // segment or a circle the fields are read, even though a segment hides them.
  if (FRec.Druh == TBrenzo_LinieBase::kOblouk) {
    FRec.Stred = FDef.Arc.Centre;
    FRec.PolomerOblouku = FDef.Arc.Radius;
  } else {
    FRec.Stred = TXYPt{FE_StredX->Value(), FE_StredY->Value()};
    FRec.PolomerOblouku = FE_PolomerR->Value();
  }
  FRec.TretiBod = FDef.Middle;
  FRec.VyskaOblouku = FDef.Height;
  FRec.SevrenyUhel = FDef.Sweep;
  FRec.ZacNaVolnem = !circle && ListsFreePoints(true);
  FRec.KonNaVolnem = !circle && ListsFreePoints(false);
  // True as soon as one end lies on a free point, not only when both do, and always for a circle.
  FRec.CelaNaVolne = FRec.ZacNaVolnem || FRec.KonNaVolnem || circle;
  // A circle has no end points; the ends already in FRec stay as they were.
  if (circle) return;
  for (bool start : {true, false}) {
    const std::int32_t row = list_grid::FocusedRow(start ? CG_Zac : CG_Kon);
    // Without a focused row the end keeps its earlier point and interface.
    if (row < 0 || row >= PointCount(start)) continue;
    // The reverse of the row choice in FillEndGrids. Row 2 on an interface is stored as point 3
    // with that interface's index; row 2 of the free points as their base index plus 2, with
    // interface -1. The coordinates are copied too, for the arc, the checks and the info texts.
    const bool free = start ? FRec.ZacNaVolnem : FRec.KonNaVolnem;
    (start ? FRec.ZacBod : FRec.KonBod) = free ? Document->GetVolneUzly()->GetBaseIndex() + row : row + 1;
    (start ? FRec.ZacRozhrani : FRec.KonRozhrani) = free ? -1 : GetInterfaceIndex(start);
    (start ? FRec.Zac : FRec.Kon) = ListedPoint(start, row);
  }
}

// Edit must have been placed by the constructor's row(), so that its parent is the line holding
// its label and unit.
void TBrenzo_Dlg_1_VolnaLinie::ShowRow(QWidget* Edit, bool Visible, bool Enabled) {
  // A hidden value is also disabled: the dialog's check of its edits looks into hidden rows of a
  // page.
  Edit->parentWidget()->setVisible(Visible);
  Edit->setEnabled(Visible && Enabled);
}

// Shows the rows that belong to FRec.Druh and, for an arc, to the selected method. FRec.Druh must
// be set beforehand; an unknown kind raises internal error 9.
void TBrenzo_Dlg_1_VolnaLinie::UpdateControlsByKind() {
  switch (FRec.Druh) {
    case TBrenzo_LinieBase::kUsecka:
      PC_1->setTabVisible(1, true);
      for (QWidget* w : std::initializer_list<QWidget*>{FE_StredX, FE_StredY, FE_PolomerR, CX_SmyslOblouku,
                                                        CX_ZpusobZadaniOblouku, FE_TretiBodX, FE_TretiBodY,
                                                        FE_VyskaOblouku, FE_SevrenyUhel, CB_PlochyOblouk})
        ShowRow(w, false);
      // Hiding the label does not stop its use: ValidateGeometry still writes a segment's error
      // into it, and ValidateMore takes its message from there.
      LA_Chyba->hide();
      break;
    case TBrenzo_LinieBase::kOblouk: {
      PC_1->setTabVisible(1, true);
      // An arc always shows its centre and radius, at first read-only as results. The method below
      // then enables just those that are its input.
      for (QWidget* w : {FE_StredX, FE_StredY, FE_PolomerR}) ShowRow(w, true, false);
      for (QWidget* w : std::initializer_list<QWidget*>{FE_TretiBodX, FE_TretiBodY, FE_VyskaOblouku, FE_SevrenyUhel,
                                                        CB_PlochyOblouk})
        ShowRow(w, false);
      ShowRow(CX_ZpusobZadaniOblouku, true);
      ShowRow(CX_SmyslOblouku, true);
      LA_Chyba->show();
      // Each method opens its own input: 0 the third point, 1 the centre, 2 the radius with the
      // flat arc choice, 3 the height, 4 the angle, 5 and 6 one coordinate of the centre. With
      // method 5, for instance, X can be typed while the other coordinate stays read-only.
      switch (CX_ZpusobZadaniOblouku->currentIndex()) {
        case 0:
          ShowRow(FE_TretiBodX, true);
          ShowRow(FE_TretiBodY, true);
          break;
        case 1:
          FE_StredX->setEnabled(true);
          FE_StredY->setEnabled(true);
          break;
        case 2:
          FE_PolomerR->setEnabled(true);
          ShowRow(CB_PlochyOblouk, true);
          break;
        case 3: ShowRow(FE_VyskaOblouku, true); break;
        case 4: ShowRow(FE_SevrenyUhel, true); break;
        case 5: FE_StredX->setEnabled(true); break;
        case 6: FE_StredY->setEnabled(true); break;
        default: RaiseInternalError(kDlgVolnaLinieUnit, 15);
      }
      break;
    }
    case TBrenzo_LinieBase::kKruznice:
      PC_1->setTabVisible(1, false);
      for (QWidget* w : std::initializer_list<QWidget*>{CX_ZpusobZadaniOblouku, FE_TretiBodX, FE_TretiBodY,
                                                        FE_VyskaOblouku, FE_SevrenyUhel, CB_PlochyOblouk})
        ShowRow(w, false);
      for (QWidget* w : {static_cast<QWidget*>(FE_StredX), static_cast<QWidget*>(FE_StredY),
                         static_cast<QWidget*>(FE_PolomerR), static_cast<QWidget*>(CX_SmyslOblouku)})
        ShowRow(w, true, true);
      LA_Chyba->show();
      break;
    default: RaiseInternalError(kDlgVolnaLinieUnit, 9);
  }
  UpdateInfo();
}

// Code names the changed field: 2 and 3 the centre, 4 the radius, 5 and 6 the third point, 7 the
// height, 8 the angle. Codes 0, 1 and 9 take no field, and others raise internal error 16. Only
// the changed value is copied from its field; the rest keep what FDef holds. For a segment or
// circle just the info texts are refreshed.
void TBrenzo_Dlg_1_VolnaLinie::RecomputeArc(std::int32_t Code, bool FocusOnError) {
  if (Code < 0 || Code > 9) RaiseInternalError(kDlgVolnaLinieUnit, 16);
  if (FRec.Druh != TBrenzo_LinieBase::kOblouk) {
    UpdateInfo();
    return;
  }
  LA_Chyba->clear();
  FDef.Method = CX_ZpusobZadaniOblouku->currentIndex();
  FDef.Arc.Start = FRec.Zac;
  FDef.Arc.End = FRec.Kon;
  FDef.Arc.Direction = CX_SmyslOblouku->currentIndex() == 0 ? 1 : 0;
  FDef.Status = CB_PlochyOblouk->isChecked() ? 1 : 2;
  switch (Code) {
    case 2:
    case 3: FDef.Arc.Centre = TXYPt{FE_StredX->Value(), FE_StredY->Value()}; break;
    case 4: FDef.Arc.Radius = FE_PolomerR->Value(); break;
    case 5:
    case 6: FDef.Middle = TXYPt{FE_TretiBodX->Value(), FE_TretiBodY->Value()}; break;
    case 7: FDef.Height = FE_VyskaOblouku->Value(); break;
    case 8: FDef.Sweep = FE_SevrenyUhel->Value(); break;
    default: break;
  }
  const int result = ComputeArcDef(FDef);
  // On failure the fields stay as typed and the error text remains in LA_Chyba, where
  // ValidateGeometry finds it later.
  if (result != 0) {
    LA_Chyba->setText(QString::fromStdString(TBrenzo_LinieBase::ArcErrorText(result)));
  } else {
    // Writing the results changes the texts of the fields; without the flag, each write would
    // start another RecomputeArc from within this one.
    velt::ScopedFlag updatingGuard(Updating);
    FE_StredX->SetValue(FDef.Arc.Centre.X);
    FE_StredY->SetValue(FDef.Arc.Centre.Y);
    FE_PolomerR->SetValue(FDef.Arc.Radius);
    CX_SmyslOblouku->setCurrentIndex(FDef.Arc.Direction ? 0 : 1);
    FE_TretiBodX->SetValue(FDef.Middle.X);
    FE_TretiBodY->SetValue(FDef.Middle.Y);
    FE_VyskaOblouku->SetValue(FDef.Height);
    FE_SevrenyUhel->SetValue(FDef.Sweep);
    CB_PlochyOblouk->setChecked(FDef.Status == 1);
    updatingGuard.Release();
    // Moves the new centre and radius from FDef into FRec, which is what ValidateGeometry
    // examines.
    ReadControls();
    ValidateGeometry(FocusOnError);
  }
  UpdateInfo();
}

// Checks FRec, not the controls, and leaves the reason for a refusal in LA_Chyba. A circle always
// passes, as it has no ends to compare.
bool TBrenzo_Dlg_1_VolnaLinie::ValidateGeometry(bool FocusOnError) {
  if (FRec.Druh == TBrenzo_LinieBase::kKruznice) return true;
  if (SameXYPoint(FRec.Zac, FRec.Kon)) {
    LA_Chyba->setText(QStringLiteral("Linie začíná a končí ve stejném bodě!"));
    // The error label is on the topology page, while the ends are chosen on the other one, so the
    // page is switched to make the message visible.
    if (FocusOnError) PC_1->setCurrentIndex(0);
    return false;
  }
  if (FRec.Druh == TBrenzo_LinieBase::kOblouk) {
    TOblouk arc;
    MakeArc(FRec.Zac, FRec.Kon, FRec.Stred, FRec.PolomerOblouku, FRec.Smer ? 1 : 0, arc);
    auto fail = [&](const char* Text, QWidget* Focus) {
      LA_Chyba->setText(QString::fromUtf8(Text));
      // A centre or radius that is only a result of the current method is disabled and gets no
      // focus.
      if (FocusOnError && Focus->isVisible() && Focus->isEnabled()) Focus->setFocus();
      return false;
    };
    switch (ArcIsInvalid(arc)) {
      case 0: break;
      case 1: RaiseInternalError(kDlgVolnaLinieUnit, 11);
      case 2: return fail("Chybný střed oblouku!", FE_StredX);
      case 3: return fail("Chybný poloměr oblouku!", FE_PolomerR);
      default: RaiseInternalError(kDlgVolnaLinieUnit, 12);
    }
    // A consistent arc is still refused while the label holds an error from the last construction.
    // The label's text thus serves as state, and RecomputeArc has to clear it before each new
    // attempt.
    return LA_Chyba->text().isEmpty();
  }
  return true;
}

// Describes FRec, not the text in the fields: a segment fills the first row, a circle the second,
// an arc all three. Everything is cleared and hidden first so that no row of the previous kind
// remains.
void TBrenzo_Dlg_1_VolnaLinie::UpdateInfo() {
  for (int i = 0; i < 3; ++i) {
    IL_LinieInfo[i]->clear();
    IL_PopisInfo[i]->hide();
  }
  const int l = ql_unit::kMainLength;
  auto format = [](const char* Pattern, std::initializer_list<std::string> Parts) {
    QString text = QString::fromUtf8(Pattern);
    // Each arg() replaces the lowest-numbered marker still left, so the parts must be given in the
    // order %1, %2 and so on.
    for (const std::string& p : Parts) text = text.arg(QString::fromStdString(p));
    return text;
  };
  const bool segment = FRec.Druh == TBrenzo_LinieBase::kUsecka, arc = FRec.Druh == TBrenzo_LinieBase::kOblouk;
  const bool circle = FRec.Druh == TBrenzo_LinieBase::kKruznice;
  if (!segment && !arc && !circle) RaiseInternalError(kDlgVolnaLinieUnit, 17);
  if (segment || arc) {
    IL_PopisInfo[0]->show();
    IL_LinieInfo[0]->setText(format("Xz=%1; Zz=%2; Xk=%3; Zk=%4", {WithUnit(l, FRec.Zac.X), WithUnit(l, FRec.Zac.Y),
                                                                  WithUnit(l, FRec.Kon.X), WithUnit(l, FRec.Kon.Y)}));
  }
  if (arc || circle) {
    IL_PopisInfo[1]->show();
    // DirectionName is given 0 for Smer true, like the row in CX_SmyslOblouku and opposite to
    // FDef.Arc.Direction.
    IL_LinieInfo[1]->setText(format("Sx=%1; Sz=%2; R=%3; Smysl=%4",
                                    {WithUnit(l, FRec.Stred.X), WithUnit(l, FRec.Stred.Y),
                                     WithUnit(l, FRec.PolomerOblouku), TBrenzo_LinieBase::DirectionName(FRec.Smer ? 0 : 1)}));
  }
  if (arc) {
    IL_PopisInfo[2]->show();
    IL_LinieInfo[2]->setText(format("3x=%1; 3z=%2; V=%3; Úhel=%4",
                                    {WithUnit(l, FRec.TretiBod.X), WithUnit(l, FRec.TretiBod.Y),
                                     WithUnit(l, FRec.VyskaOblouku), WithUnit(ql_unit::kAngle, FRec.SevrenyUhel)}));
  }
}

// Reports the refusal in a message box, so ValidateGeometry is told not to move the focus or
// switch the page.
bool TBrenzo_Dlg_1_VolnaLinie::ValidateMore() {
  if (ValidateGeometry(false)) return true;
  AppMessageDlg(LA_Chyba->text().toStdString(), mkError, mbOK, 0, -1);
  return false;
}

// Reads the controls again before writing, so the line receives their present state and not that
// of the last event.
void TBrenzo_Dlg_1_VolnaLinie::StoreItem(TBrenzo_VolnaLinie& Line) {
  ReadControls();
  RecordToVolnaLinie(FRec, &Line);
}

// Returns the new line's position counted from 0, or -1 if the document's check gave an error
// text; in that case the line is destroyed with its unique_ptr.
std::int32_t TBrenzo_Dlg_1_VolnaLinie::AddNew() {
  auto line = std::make_unique<TBrenzo_VolnaLinie>(Document);
  line->SetDefaults();
  StoreItem(*line);
  std::string text;
  // Index -1 stands for a line not yet in the document's list; ApplyEdit passes the real index
  // here.
  Document->CheckVolnaLinie(*line, -1, text);
  if (!text.empty()) {
    AppMessageDlg(text, mkError, mbOK, 0, -1);
    return -1;
  }
  if (Panel && Panel->Layer) Panel->Layer->Invalidate();
  std::int32_t index = -1;
  // release() hands the line over to the document, so it must not be used or deleted here
  // afterwards.
  Document->AddVolnaLinie(index, line.release(), true);
  return index - Document->GetVolneLinie()->GetBaseIndex();
}

// Stores the controls twice: into a clone for the check, and into the real line only once the
// check leaves no error text. On a refusal it returns false.
bool TBrenzo_Dlg_1_VolnaLinie::ApplyEdit() {
  TBrenzo_VolnaLinieList* list = Document->GetVolneLinie();
  const std::int32_t index = list->GetBaseIndex() + Index();
  auto* line = static_cast<TBrenzo_VolnaLinie*>(list->GetItem(index));
  // The values are checked on a copy first: a refused edit leaves the line as it was.
  std::unique_ptr<TVeltObject> copy = line->Clone(0);
  auto* probe = static_cast<TBrenzo_VolnaLinie*>(copy.get());
  StoreItem(*probe);
  std::string text;
  Document->CheckVolnaLinie(*probe, index, text);
  if (!text.empty()) {
    AppMessageDlg(text, mkError, mbOK, 0, -1);
    return false;
  }
  TLayer_BrenzoItems* layer = Panel ? Panel->Layer : nullptr;
  // Must precede StoreItem, while the line still has its old shape; RefreshItem follows when the
  // new values are in and the document has been told of the change.
  if (layer) layer->InvalidateItem(Index());
  StoreItem(*line);
  Document->VolnaLinieChanged(index);
  if (layer) {
    layer->RefreshItem(Index());
    if (TCustomGDESchema* schema = layer->GetSchema()) schema->Refresh();
  }
  if (Panel) Panel->RefreshCells();
  return true;
}

// Uses the same StoreItem as ApplyEdit, so a value added to the stored record is covered by both.
bool TBrenzo_Dlg_1_VolnaLinie::EditChangesNothing() const {
  const TBrenzo_VolnaLinieList* list = Document->GetVolneLinie();
  const auto* line = static_cast<const TBrenzo_VolnaLinie*>(list->GetItem(list->GetBaseIndex() + Index()));
  // Reading the controls only refreshes the dialog's record of them.
  auto* self = const_cast<TBrenzo_Dlg_1_VolnaLinie*>(this);
  return line && velt::StoringChangesNothing(*line, [self](TBrenzo_VolnaLinie& Edited, const TBrenzo_VolnaLinie&) {
           self->StoreItem(Edited);
         });
}

// Gives a button, not a field: the add button when it is usable, otherwise OK, and null when
// neither is.
QWidget* TBrenzo_Dlg_1_VolnaLinie::FirstEdit() const {
  if (BB_Pridej->isVisible() && BB_Pridej->isEnabled()) return BB_Pridej;
  if (BB_OK->isVisible() && BB_OK->isEnabled()) return BB_OK;
  return nullptr;
}

bool ExecuteNewVolnaLinie(const IO_Linie_Rec& Record, TSubForm_BrenzoItems* Panel) {
  TBrenzo_Dlg_1_VolnaLinie dialog(Panel);
  // Index -1, since no existing line is being edited.
  dialog.Setup(1, Record, -1);
  return RunItemDialog(dialog, Panel);
}

// Returns false without opening a dialog when there is no panel, its layer is not one of free
// lines, or the layer has no line at Index. The dialog works on a record copied from the line.
bool ExecuteEditVolnaLinie(TSubForm_BrenzoItems* Panel, std::int32_t Index) {
  const auto* layer = Panel ? dynamic_cast<const TLayer_VolneLinie*>(Panel->Layer) : nullptr;
  const TBrenzo_VolnaLinie* line = layer ? layer->Line(Index) : nullptr;
  if (!line) return false;
  TBrenzo_Dlg_1_VolnaLinie dialog(Panel);
  IO_Linie_Rec record;
  VolnaLinieToRecord(record, line, Panel->GetDocument());
  dialog.Setup(2, record, Index);
  return RunItemDialog(dialog, Panel);
}

}  // namespace velt::brenzo
