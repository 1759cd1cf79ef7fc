/*
 * Shows the verifications of the active stage, one tab for each record, with the table of computed
 * forces, the input fields and the four verdicts. The base class builds the tab bar and the table
 * and passes events on; the derived class ties the current tab to a record, stores its inputs and
 * runs the analysis. A change takes one path: fields into the record, AnalyseStage, then verdicts
 * and the forces of the canvas layer. Tabs, records and forces are matched by position, so after
 * records are added or removed RebuildTabs must run before SelectVerification. The flag Updating
 * keeps changes made by code from being stored as the user's.
 */
#include "QLZ_Vypocet_Base.h"

#include "FClasses.h"
#include "KVBackstop.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "QL_ZeminaRanges.h"
#include "QL_Zeminy.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RCLabels.h"
#include "ScopedFlag.h"
#include "TLZ_SpocteneSily.h"
#include "TL_Base.h"
#include "TL_Dimenzace.h"
#include "TL_ReportValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <limits>
#include <optional>
#include <utility>

using namespace velt;

namespace {

constexpr int kAngleQuantity = ql_unit::kAngle;
constexpr int kFactorQuantity = ql_unit::kRatio2;

// All bits set make a NaN. It fills the coefficient cell when there is no record, and it compares
// unequal to every number, itself included.
double NoValue() {
  double v;
  std::memset(&v, 0xFF, sizeof v);
  return v;
}

}  // namespace

// --- base -------------------------------------------------------------------------------------------

TSubForm_Vypocet_Base::TSubForm_Vypocet_Base(QWidget* Parent)
    : QWidget(Parent),
      TC_NazevSily(std::make_unique<TTextEditCell>()),
      FC_Fx(std::make_unique<TFloatEditCell>()),
      FC_Fy(std::make_unique<TFloatEditCell>()),
      FC_x(std::make_unique<TFloatEditCell>()),
      FC_y(std::make_unique<TFloatEditCell>()),
      FC_Koef(std::make_unique<TFloatEditCell>()) {
  setObjectName(QStringLiteral("SubForm_Vypocet_Base"));
  setWindowTitle(QString::fromUtf8("Posouzení"));
  setMinimumSize(650, 240);
  PN_5 = new QWidget(this);
  PN_5->setGeometry(0, 0, 650, 34);
  LA_Posouzeni = new QLabel(QString::fromUtf8("Posouzení:"), PN_5);
  QFont bold = LA_Posouzeni->font();
  bold.setBold(true);
  LA_Posouzeni->setFont(bold);
  LA_Posouzeni->setGeometry(4, 8, 80, 17);
  BB_Posouzeni_Add = new QPushButton(QString::fromUtf8("Přidat"), PN_5);
  BB_Posouzeni_Add->setObjectName(QStringLiteral("BB_Posouzeni_Add"));
  BB_Posouzeni_Add->setGeometry(86, 4, 70, 25);
  BB_Posouzeni_Del = new QPushButton(QString::fromUtf8("Odstranit"), PN_5);
  BB_Posouzeni_Del->setObjectName(QStringLiteral("BB_Posouzeni_Del"));
  BB_Posouzeni_Del->setGeometry(160, 4, 70, 25);
  TC_Posouzeni = new QTabBar(PN_5);
  TC_Posouzeni->setObjectName(QStringLiteral("TC_Posouzeni"));
  TC_Posouzeni->setGeometry(236, 4, 300, 26);
  TC_Posouzeni->setDrawBase(false);
  BB_Podrobne = new QPushButton(QString::fromUtf8("Podrobně"), PN_5);
  BB_Podrobne->setObjectName(QStringLiteral("BB_Podrobne"));
  BB_Podrobne->setGeometry(560, 4, 80, 25);
  // Left empty here: the derived class places its inputs and verdicts on it, and resizeEvent keeps
  // it at the right edge.
  PN_2 = new QWidget(this);
  PN_2->setObjectName(QStringLiteral("PN_2"));

  CG_SpocteneSily = new TCellGrid(this);
  CG_SpocteneSily->setObjectName(QStringLiteral("CG_SpocteneSily"));
  CG_SpocteneSily->Appereance().SetHeaderRowCount(2);
  CG_SpocteneSily->Description().Row0()->SetCaption(QString::fromUtf8("Číslo"));
  CG_SpocteneSily->Description().Row1()->SetCaption(QString::fromUtf8("síly"));
  CG_SpocteneSily->SetScrollbars(ssVertical);
  const std::string force = tl::BracketedUnit(tl::kForceQuantity), length = tl::BracketedUnit(tl::kLengthQuantity);
  struct Col {
    TCell* cell;
    const char* head0;
    std::string head1;
    int width;
  };
  // The order of these entries gives the column numbers used by the read and write handlers: 0 the
  // name, 1 and 2 the forces, 3 and 4 the position, 5 the coefficient. The vertical values appear
  // under "Fz" and "z" although their cells are FC_Fy and FC_y.
  const Col cols[] = {{TC_NazevSily.get(), "Síla", "", 120},  {FC_Fx.get(), "Fx", force, 60},
                      {FC_Fy.get(), "Fz", force, 60},          {FC_x.get(), "Působiště", "x " + length, 60},
                      {FC_y.get(), "", "z " + length, 60},     {FC_Koef.get(), "Koef.", "[-]", 50}};
  for (const Col& c : cols) {
    TColumn* column = CG_SpocteneSily->Columns().Add();
    column->SetCell(c.cell);
    column->SetWidth(c.width);
    column->Header().Row0()->SetCaption(QString::fromUtf8(c.head0));
    column->Header().Row1()->SetCaption(QString::fromStdString(c.head1));
  }
  CG_SpocteneSily->Columns().Items(4)->SetSeparator(csDouble);
  // Counted from 0, as in the handlers, column 5 is the coefficient, the one column whose writes
  // the derived class accepts.
  CG_SpocteneSily->Columns().Items(5)->SetEnabled(true);
  CG_SpocteneSily->Columns().Items(5)->SetTSelectable(true);
  // Forces get one decimal and positions two, in the order of the array below.
  const int decimals[] = {1, 1, 2, 2};
  TFloatEditCell* floats[] = {FC_Fx.get(), FC_Fy.get(), FC_x.get(), FC_y.get()};
  for (int i = 0; i < 4; ++i) {
    floats[i]->AttrFormat()->SetPlaces(11);
    floats[i]->AttrFormat()->SetDecPlaces(decimals[i]);
  }
  const std::pair<TFloatEditCell*, int> quantities[] = {{FC_Fx.get(), tl::kForceQuantity},
                                                       {FC_Fy.get(), tl::kForceQuantity},
                                                       {FC_x.get(), tl::kLengthQuantity},
                                                       {FC_y.get(), tl::kLengthQuantity},
                                                       {FC_Koef.get(), tl::kCoefficientQuantity}};
  for (const auto& [c, quantity] : quantities) {
    // The coefficient has its own range, which the records' readers take too.
    if (c == FC_Koef.get())
      QuantityEntry(c->Data(), quantity, {.KeepFormat = true, .Range = FieldRange(kKoeficientRange)});
    else
      QuantityEntry(c->Data(), quantity, {.KeepFormat = true});
    c->AttrRange()->SetAllowEmpty(false);
  }
  // The coefficient takes its number format from its unit. If the unit or its format cannot be
  // had, the cell keeps the format it has.
  if (const com::ComPtr<units::IFU_Base> unit = QLUnit(tl::kCoefficientQuantity)) {
    com::ComPtr<format::IFloatFormatAttr> format;
    if (com::SUCCEEDED(unit->GetFormat(format.Put())) && format) FC_Koef->AttrFormat()->AssignFromIntf(format.Get());
  }
  // Set after the unit's format has been assigned, so that the assignment cannot replace the
  // width.
  FC_Koef->AttrFormat()->SetPlaces(11);
  CG_SpocteneSily->SetMode(cmTable);
  // The grid holds no forces of its own: it asks for each cell by row and column, and the handler
  // puts the value into the column's shared edit cell. Rows count from 0, forces from 1.
  CG_SpocteneSily->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell*) {
    CG_SpocteneSilyDataRead(Row, Column);
  };
  CG_SpocteneSily->OnDataWrite = [this](TCustomCellGrid*, int Row, int Column, TCell*) {
    CG_SpocteneSilyDataWrite(Row, Column);
  };
  CG_SpocteneSily->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_SpocteneSily->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  CG_SpocteneSily->OnTCellEnter = [this](TCustomCellGrid*, int Row, int, TCell*) { CG_SpocteneSilyTCellEnter(Row); };
  CG_SpocteneSily->OnTSelectRow = [this](TCustomCellGrid*, int Row, bool Selected) {
    CG_SpocteneSilyTSelectRow(Row, Selected);
  };
  // QTabBar also signals when tabs are added, removed or selected by code, so code that does this
  // holds Updating.
  connect(TC_Posouzeni, &QTabBar::currentChanged, this, [this](int Index) { TC_PosouzeniChange(Index); });
}

// The grid uses the edit cells through plain pointers, and the cells are members that die right
// after this body, before QWidget deletes its children. The grid therefore has to go first.
// Disconnecting the tab bar keeps its own destruction from calling a handler of a half-destroyed
// panel.
TSubForm_Vypocet_Base::~TSubForm_Vypocet_Base() {
  disconnect(TC_Posouzeni, nullptr, this, nullptr);
  delete CG_SpocteneSily;
}

// Fetched anew at each use, because the active stage can change while the panel exists; null
// without a document.
TTLFaze* TSubForm_Vypocet_Base::Stage() const { return Document ? Document->GetAktFaze() : nullptr; }

// Just binds the document and empties the tabs. The derived class fills them from the records when
// the panel is shown.
void TSubForm_Vypocet_Base::SetDocument(TQLBase* ADocument) {
  Document = dynamic_cast<TTLBase*>(ADocument);
  // The layer is a global that may not exist; its uses in these classes test for null first.
  if (LayerSpocteneSily) LayerSpocteneSily->Document = Document;
  const velt::ScopedFlag updatingGuard(Updating);
  while (TC_Posouzeni->count() > 0) TC_Posouzeni->removeTab(0);
}

// The first tab, index 0, is verification 1. Without a tab the index is -1 and the result 0, which
// ShowResults takes as no verification.
std::int32_t TSubForm_Vypocet_Base::GetAnalysisNumber() const { return TC_Posouzeni->currentIndex() + 1; }

// Reached by the user's choice of a tab; the layer is invalidated while it still holds the forces
// of the tab being left.
void TSubForm_Vypocet_Base::TC_PosouzeniChange(int Index) {
  if (Updating) return;
  if (LayerSpocteneSily) LayerSpocteneSily->Invalidate();
  SelectVerification(Index + 1);
}

void TSubForm_Vypocet_Base::CG_SpocteneSilyDataRead(int Row, int Column) {
  TTLFaze* stage = Stage();
  if (!stage) return;
  const TTLSpoctenaSilaList& forces = stage->GetSpocteneSily();
  // A row without a force, as when the list has become shorter than the table, leaves the edit
  // cells untouched.
  if (!forces.ValidIndex(Row + 1)) return;
  const TTLSpoctenaSila& f = *forces.GetSila(Row + 1);
  switch (Column) {
    case 0: TC_NazevSily->SetText(QString::fromStdString(f.Nazev)); break;
    case 1: FC_Fx->SetValue(f.Fx); break;
    case 2: FC_Fy->SetValue(f.Fz); break;
    case 3: FC_x->SetValue(f.Bod.X); break;
    case 4: FC_y->SetValue(f.Bod.Y); break;
  }
}

// Moves the focus mark in the layer's list of forces: it is cleared from all and set on the force
// of the entered row. With a base index of 1, row 2 marks force 3. A row outside the list leaves
// no force marked.
void TSubForm_Vypocet_Base::CG_SpocteneSilyTCellEnter(int Row) {
  TLayer_SpocteneSily* layer = LayerSpocteneSily;
  if (!layer || !layer->Forces) return;
  layer->Invalidate();
  TTLSpoctenaSilaList& copy = *layer->Forces;
  for (std::int32_t i = copy.GetBaseIndex(); i <= copy.GetLastIndex(); ++i) copy.GetSila(i)->Flags &= ~TTLSpoctenaSila::kFocus;
  if (copy.ValidIndex(Row + copy.GetBaseIndex())) copy.GetSila(Row + copy.GetBaseIndex())->Flags |= TTLSpoctenaSila::kFocus;
  layer->Refresh();
}

// Changes the mark of one force and leaves the others, so several rows can be selected at once.
// The focus mark is a separate bit and survives.
void TSubForm_Vypocet_Base::CG_SpocteneSilyTSelectRow(int Row, bool Selected) {
  TLayer_SpocteneSily* layer = LayerSpocteneSily;
  if (!layer || !layer->Forces) return;
  layer->Invalidate();
  TTLSpoctenaSilaList& copy = *layer->Forces;
  if (copy.ValidIndex(Row + copy.GetBaseIndex())) {
    std::uint8_t& flags = copy.GetSila(Row + copy.GetBaseIndex())->Flags;
    flags = Selected ? (flags | TTLSpoctenaSila::kSelect) : (flags & ~TTLSpoctenaSila::kSelect);
  }
  layer->Refresh();
}

void TSubForm_Vypocet_Base::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // Comes first because the button and the tab bar are placed by this panel's new width. At a
  // width of 698 the button moves to 614 and the tab bar, starting at 236, becomes 374 wide,
  // ending 4 px before it; it never gets narrower than 40.
  PN_5->setGeometry(0, 0, width(), 34);
  BB_Podrobne->move(PN_5->width() - BB_Podrobne->width() - 4, BB_Podrobne->y());
  TC_Posouzeni->resize(std::max(40, PN_5->width() - TC_Posouzeni->x() - BB_Podrobne->width() - 8),
                       TC_Posouzeni->height());
  // The right panel keeps its 310 px and the table takes the rest: at 698 by 260 the table is 388
  // wide, and both are 226 high below the bar of 34.
  PN_2->setGeometry(width() - 310, 34, 310, height() - 34);
  CG_SpocteneSily->setGeometry(0, 34, width() - 310, height() - 34);
}

// --- verification -----------------------------------------------------------------------------------

TSubForm_Vypocet_Posouzeni::TSubForm_Vypocet_Posouzeni(QWidget* Parent) : TSubForm_Vypocet_Base(Parent) {
  setObjectName(QStringLiteral("SubForm_Vypocet_Posouzeni"));
  resize(698, 260);
  PN_3 = new QWidget(PN_2);
  PN_3->setGeometry(0, 0, 310, 110);
  auto* soil = new QLabel(QString::fromUtf8("Zemina:"), PN_3);
  soil->setGeometry(4, 6, 50, 17);
  CX_SeznamZemin = new QComboBox(PN_3);
  CX_SeznamZemin->setObjectName(QStringLiteral("CX_SeznamZemin"));
  CX_SeznamZemin->setGeometry(58, 3, 246, 22);
  // Shows the soil of the record but offers no choice, which is why StoreInputs does not write a
  // soil.
  CX_SeznamZemin->setEnabled(false);
  GB_ParametryZeminy = new QGroupBox(PN_3);
  GB_ParametryZeminy->setObjectName(QStringLiteral("GB_ParametryZeminy"));
  GB_ParametryZeminy->setGeometry(4, 34, 150, 72);
  CB_UpravitParametryZeminy = new QCheckBox(QString::fromUtf8("Upravit par.zeminy"), PN_3);
  CB_UpravitParametryZeminy->setObjectName(QStringLiteral("CB_UpravitParametryZeminy"));
  CB_UpravitParametryZeminy->setGeometry(10, 28, 140, 18);
  // The factors and the bearing capacity stand outside the soil group, so they stay editable while
  // the check box keeps that group disabled.
  PN_Pomocny = new QWidget(PN_2);
  PN_Pomocny->setGeometry(156, 34, 154, 76);

  // Builds one line of label, field and unit and returns the field; the two labels come back
  // through the references for callers that must hide them later.
  auto edit = [](QWidget* Parent, const char* Name, const char* Caption, const char* Hint, int Top, int Quantity,
                 std::optional<TFieldRange> Range, TIndexLabel*& Label, TIndexLabel*& Unit) {
    Label = new TIndexLabel(Parent);
    Label->SetCaption(QString::fromUtf8(Caption));
    Label->setGeometry(4, Top + 2, 40, 17);
    auto* e = new TFloatEdit(Parent);
    e->setObjectName(QString::fromLatin1(Name));
    e->setGeometry(44, Top, 60, 21);
    Unit = new TIndexLabel(Parent);
    Unit->setGeometry(106, Top + 2, 44, 17);
    // Two decimals in eleven places until the quantity's own format is known.
    e->AttrFormat()->SetPlaces(11);
    e->AttrFormat()->SetDecPlaces(2);
    QuantityEntry(e, Quantity, {.UnitLabel = Unit, .Range = Range});
    e->SetCapturedEnter(true);
    e->setToolTip(QString::fromUtf8(Hint));
    return e;
  };
  // Local variables are enough for these four labels: they are enabled and disabled together with
  // the group that contains them, whereas those of the factors are hidden one by one in
  // RebuildTabs.
  TIndexLabel *lFi, *uFi, *lc, *uc;
  // The friction between the structure and the soil, the record's own range.
  FE_Fi = edit(GB_ParametryZeminy, "FE_Fi", "\\Sy\\-\\N :", "Úhel vnitřního tření", 20, kAngleQuantity,
               FieldRange(TTLPosouzeni::PsiRange()), lFi, uFi);
  FE_c = edit(GB_ParametryZeminy, "FE_c", "a :", "Soudržnost zeminy", 45, tl::kPressureQuantity, FieldRange(TTLPosouzeni::kARange),
              lc, uc);
  FE_Gama_Fi = edit(PN_Pomocny, "FE_Gama_Fi", "\\Sg\\_\\Nm\\Sy\\N\\- :", "Součinitel úhlu vnitřního tření", 2,
                    kFactorQuantity, FieldRange(TTLPosouzeni::kGamaMpsiRange), IL_Gama_Fi, IL_U_Gama_c);
  FE_Gama_c = edit(PN_Pomocny, "FE_Gama_c", "\\Sg\\N\\_a\\N\\- :", "Součinitel soudržnosti", 27, kFactorQuantity,
                   FieldRange(TTLPosouzeni::kGamaMaRange), IL_Gama_c, IL_U_Gama_Fi);
  // A bearing capacity of 0 is one not given: the bearing is then not checked.
  FE_Rd = edit(PN_Pomocny, "FE_Rd", "R\\_d\\N\\- :", "Únosnost základové půdy", 52, tl::kPressureQuantity,
               FieldRange(TTLPosouzeni::kRdRange), IL_Rd, IL_U_Rd);
  // One handler serves all five fields, since each change stores the whole set of inputs and
  // analyses again.
  for (TFloatEdit* e : {FE_Fi, FE_c, FE_Gama_Fi, FE_Gama_c, FE_Rd})
    e->OnChangedValue = [this](TCustomTextEdit*) { FE_ChangedValue(); };

  GB_Posouzeni = new QGroupBox(QString::fromUtf8("Posouzení"), PN_2);
  QFont bold = GB_Posouzeni->font();
  bold.setBold(true);
  GB_Posouzeni->setFont(bold);
  GB_Posouzeni->setGeometry(4, 112, 302, 110);
  auto verdictRow = [this](const char* Caption, int Top, QLabel*& Verdict, QLabel*& Percent) {
    auto* c = new QLabel(QString::fromUtf8(Caption), GB_Posouzeni);
    c->setGeometry(8, Top, 130, 17);
    Verdict = new QLabel(GB_Posouzeni);
    Verdict->setGeometry(140, Top, 90, 17);
    Verdict->setAlignment(Qt::AlignRight);
    Percent = new QLabel(GB_Posouzeni);
    Percent->setGeometry(232, Top, 62, 17);
    Percent->setAlignment(Qt::AlignRight);
  };
  // The order of the rows is that of the record's arrays Vyhovuje and Vyuziti, which ShowResults
  // walks from 0 to 3 using its own table of labels. A new row has to be added in both places.
  verdictRow("PŘEKLOPENÍ:", 22, LA_Preklopeni_2, LA_Preklopeni_3);
  verdictRow("POSUNUTÍ:", 42, LA_Posunuti_2, LA_Posunuti_3);
  verdictRow("EXCENTRICITA:", 62, LA_Excentr_2, LA_Excentr_3);
  verdictRow("ZÁKLADOVÁ PŮDA:", 82, LA_ZaklPuda_2, LA_ZaklPuda_3);
  // The verdicts stand whole however small the edit window makes the frame: never shorter than
  // their group's foot below the record bar.
  setMinimumHeight(std::max(minimumHeight(), PN_5->height() + GB_Posouzeni->geometry().bottom() + 5));

  // clicked reports the user's action alone, so setChecked in SelectVerification does not lead
  // back into the handler.
  connect(CB_UpravitParametryZeminy, &QCheckBox::clicked, this, [this] { CB_UpravitParametryZeminyClick(); });
  connect(BB_Posouzeni_Add, &QPushButton::clicked, this, [this] { BB_Posouzeni_AddClick(); });
  connect(BB_Posouzeni_Del, &QPushButton::clicked, this, [this] { BB_Posouzeni_DelClick(); });
  connect(BB_Podrobne, &QPushButton::clicked, this, [this] { BB_PodrobneClick(); });
}

// Points into the active stage, which keeps ownership; null without a stage, so callers have to
// test it.
TTLPosouzeniList* TSubForm_Vypocet_Posouzeni::Records() const {
  TTLFaze* stage = Stage();
  return stage ? &stage->GetPosouzeni() : nullptr;
}

// Supplies the record for BB_Posouzeni_AddClick when there is no current one to copy.
std::unique_ptr<TTLPosouzeni> TSubForm_Vypocet_Posouzeni::NewRecord() const { return std::make_unique<TTLPosouzeni>(); }

// Turns the tab's position into a list index: tab 0 with a base index of 1 is record 1. Null
// without a stage or a tab, or when the list has no such record.
TTLPosouzeni* TSubForm_Vypocet_Posouzeni::CurrentRecord() const {
  TTLPosouzeniList* list = Records();
  if (!list || TC_Posouzeni->count() == 0) return nullptr;
  const std::int32_t n = TC_Posouzeni->currentIndex() + list->GetBaseIndex();
  return list->ValidIndex(n) ? list->GetPosouzeni(n) : nullptr;
}

// The box must be both ticked and enabled: RebuildTabs disables it when there are no records, and
// a tick left over from the last record must not open the group.
void TSubForm_Vypocet_Posouzeni::UpdateSoilGroup() {
  SetControlsEnabled(CB_UpravitParametryZeminy->isChecked() && CB_UpravitParametryZeminy->isEnabled(),
                     {GB_ParametryZeminy});
}

// Reads soils and records anew at each showing, as both may have been edited meanwhile, and starts
// at verification 1. A stage without records gets its first one here through
// BB_Posouzeni_AddClick, which also marks the document as modified.
void TSubForm_Vypocet_Posouzeni::showEvent(QShowEvent* Event) {
  TSubForm_Vypocet_Base::showEvent(Event);
  CX_SeznamZemin->clear();
  // Entry 0 stands for no soil, so the soils begin at entry 1; SelectVerification counts on this
  // shift.
  CX_SeznamZemin->addItem(QString::fromUtf8("(nepřiřazeno)"));
  if (Document) {
    const TQLZeminaList& soils = Document->GetZeminy();
    for (std::int32_t i = soils.GetBaseIndex(); i <= soils.GetLastIndex(); ++i)
      CX_SeznamZemin->addItem(QString::fromStdString(soils.GetZemina(i)->Nazev));
  }
  TTLPosouzeniList* records = Records();
  if (!records) return;
  if (records->GetCount() > 0) {
    RebuildTabs();
    SelectVerification(1);
  } else {
    BB_Posouzeni_AddClick();
  }
}

// Makes the tabs match the records and enables the inputs accordingly. It selects no record, so
// each caller follows it with SelectVerification.
void TSubForm_Vypocet_Posouzeni::RebuildTabs() {
  TTLPosouzeniList* records = Records();
  const velt::ScopedFlag updatingGuard(Updating);
  while (TC_Posouzeni->count() > 0) TC_Posouzeni->removeTab(0);
  QWidget* const controls[] = {BB_Posouzeni_Del, BB_Podrobne, GB_ParametryZeminy, CB_UpravitParametryZeminy,
                               IL_Gama_Fi, FE_Gama_Fi, IL_U_Gama_c, IL_Gama_c, FE_Gama_c, IL_U_Gama_Fi,
                               IL_Rd, FE_Rd, IL_U_Rd};
  // The inputs hang on this condition as a whole; the button for adding is not among them and
  // stays usable with an empty list.
  const bool any = records && records->GetCount() > 0;
  SetControlsEnabled(any, TControlList(controls));
  if (any) {
    // The classical theory verifies with unreduced psi and a: their factors do not apply.
    const bool classical = Document && Document->GetNastaveni().Metoda == TTLNastaveni::kMetodaKlasicka;
    // Hidden rather than disabled, and shown again in the other branch, because the method can
    // change between two rebuilds.
    QWidget* const factors[] = {IL_Gama_Fi, FE_Gama_Fi, IL_U_Gama_c, IL_Gama_c, FE_Gama_c, IL_U_Gama_Fi};
    if (classical)
      HideControls(TControlList(factors));
    else
      ShowControls(TControlList(factors));
    const TTLPosouzeniList& list = *records;
    for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i)
      TC_Posouzeni->addTab(QString("[%1]").arg(i));
  }
  // Has to follow SetControlsEnabled, which has just enabled the soil group whatever the check box
  // says.
  UpdateSoilGroup();
  // With one record or none left the keyboard focus moves on to the button for adding, so pressing
  // the same key again does not delete the last record.
  if ((!records || records->GetCount() <= 1) && BB_Posouzeni_Del->hasFocus()) BB_Posouzeni_Add->setFocus();
}

// Writes all inputs at once, the counterpart of the fields filled in SelectVerification. While
// that method fills them, Updating keeps the handlers from storing a mixture of two records.
void TSubForm_Vypocet_Posouzeni::StoreInputs() {
  TTLPosouzeni* r = CurrentRecord();
  if (!r) return;
  r->UzivHodnoty = CB_UpravitParametryZeminy->isChecked();
  r->Psi = FE_Fi->Value();
  r->A = FE_c->Value();
  r->GamaMpsi = FE_Gama_Fi->Value();
  r->GamaMa = FE_Gama_c->Value();
  r->Rd = FE_Rd->Value();
}

// Brings tab, verdicts, fields and table to the record of this number, counted from 1. A number of
// 0 or one outside the list shows the empty state: verdicts not computed, no forces, no rows.
void TSubForm_Vypocet_Posouzeni::SelectVerification(std::int32_t Number) {
  TTLFaze* stage = Stage();
  TTLPosouzeniList* records = Records();
  const velt::ScopedFlag updatingGuard(Updating);
  TC_Posouzeni->setCurrentIndex(Number - 1);
  TTLPosouzeni* r = stage && records && Number > 0 && records->ValidIndex(Number) ? records->GetPosouzeni(Number) : nullptr;
  // Analyses before anything of the record is shown, so the fields and the number of forces below
  // are read after the run.
  ShowResults(r ? Number : 0);
  if (r) {
    int entry = 0;
    if (r->Zemina && Document) {
      const TQLZeminaList& soils = Document->GetZeminy();
      const std::int32_t i = soils.IndexOf(r->Zemina);
      // With a base index of 1, the soil at index 3 gives entry 3, as entry 0 is the unassigned
      // one. A soil not found in the list stays at 0.
      if (soils.ValidIndex(i)) entry = i - soils.GetBaseIndex() + 1;
    }
    // The combo was filled when the panel was last shown; a soil beyond its entries is shown as
    // unassigned.
    CX_SeznamZemin->setCurrentIndex(entry < CX_SeznamZemin->count() ? entry : 0);
    CB_UpravitParametryZeminy->setChecked(r->UzivHodnoty);
    UpdateSoilGroup();
    FE_Fi->SetValue(r->Psi);
    FE_c->SetValue(r->A);
    FE_Gama_Fi->SetValue(r->GamaMpsi);
    FE_Gama_c->SetValue(r->GamaMa);
    FE_Rd->SetValue(r->Rd);
    // The coefficients belong to the record and not to the forces, so this column has to be read
    // again even when the number of rows stays the same.
    CG_SpocteneSily->Cells()->RefreshColumn(5);
    CG_SpocteneSily->Rows().SetCount(stage->GetSpocteneSily().GetCount());
  } else {
    if (LayerSpocteneSily) LayerSpocteneSily->SetForces(nullptr, nullptr);
    CG_SpocteneSily->Rows().SetCount(0);
  }
}

// Runs the analysis and does not merely display: every stored change has to pass through here for
// the verdicts and the layer to follow it. The inputs must already be in the record.
void TSubForm_Vypocet_Posouzeni::ShowResults(std::int32_t Number) {
  TTLFaze* stage = Stage();
  TTLPosouzeniList* records = Records();
  QLabel* const labels[4][2] = {{LA_Preklopeni_2, LA_Preklopeni_3},
                                {LA_Posunuti_2, LA_Posunuti_3},
                                {LA_Excentr_2, LA_Excentr_3},
                                {LA_ZaklPuda_2, LA_ZaklPuda_3}};
  if (Number < 1 || !stage || !records || !records->ValidIndex(Number)) {
    for (auto& pair : labels) ShowNotComputed(pair[0], pair[1]);
    if (LayerSpocteneSily) LayerSpocteneSily->SetForces(nullptr, nullptr);
  } else {
    // Run without a report document, unlike in BB_PodrobneClick. The verdicts and utilisations
    // read below are those the record holds after this call.
    stage->AnalyseStage(Number, nullptr, nullptr);
    const TTLPosouzeni& r = *records->GetPosouzeni(Number);
    // A check the verification did not make (no bearing capacity given) reads "NEPOSOUZENO".
    for (int i = 0; i < 4; ++i) ShowVerdict(r.Vyhovuje[i], labels[i][0], labels[i][1], r.Vyuziti[i]);
    // Given after the analysis, so the layer receives the new forces together with this record's
    // coefficients.
    if (LayerSpocteneSily) LayerSpocteneSily->SetForces(&stage->GetSpocteneSily(), r.Koeficienty.get());
  }
  // Also needed in the empty case, where the layer has just lost its forces and would otherwise
  // keep the old drawing.
  if (LayerSpocteneSily) LayerSpocteneSily->Refresh();
}

void TSubForm_Vypocet_Posouzeni::CB_UpravitParametryZeminyClick() {
  if (Updating) return;
  UpdateSoilGroup();
  TTLPosouzeni* r = CurrentRecord();
  // Clearing the box returns psi and a to the values of the assigned soil, its fi and c. Without a
  // soil the fields keep what was entered.
  if (!CB_UpravitParametryZeminy->isChecked() && r && r->Zemina) {
    FE_Fi->SetValue(r->Zemina->fi);
    FE_c->SetValue(r->Zemina->c);
  }
  // The order is fixed: the analysis reads the record, so the inputs have to be stored before the
  // results are asked for.
  StoreInputs();
  ShowResults(GetAnalysisNumber());
  if (Document) Document->SetModified();
}

void TSubForm_Vypocet_Posouzeni::FE_ChangedValue() {
  if (Updating) return;
  StoreInputs();
  ShowResults(GetAnalysisNumber());
  if (Document) Document->SetModified();
}

// The base class fills columns 0 to 4 from the stage's forces; the coefficient is added here
// because it comes from the current record.
void TSubForm_Vypocet_Posouzeni::CG_SpocteneSilyDataRead(int Row, int Column) {
  TSubForm_Vypocet_Base::CG_SpocteneSilyDataRead(Row, Column);
  if (Column != 5) return;
  const TTLPosouzeni* r = CurrentRecord();
  FC_Koef->SetValue(r ? r->Koeficient(Row + 1) : NoValue());
}

void TSubForm_Vypocet_Posouzeni::CG_SpocteneSilyDataWrite(int Row, int Column) {
  TTLPosouzeni* r = CurrentRecord();
  if (Column != 5 || !r) return;
  const double value = FC_Koef->Value();
  // An unchanged value ends the edit here, without a new analysis and without marking the document
  // as modified.
  if (value == r->Koeficient(Row + 1)) return;
  if (LayerSpocteneSily) LayerSpocteneSily->Invalidate();
  // Must precede the write: Koeficienty is a pointer that the next line dereferences, and this
  // call prepares the coefficients up to the edited force. Row 2 is force 3, which with a base
  // index of 1 is also position 3 in the list.
  r->FillKoeficienty(Row + 1);
  r->Koeficienty->SetValue(r->Koeficienty->GetBaseIndex() + Row, value);
  ShowResults(GetAnalysisNumber());
  if (Document) Document->SetModified();
}

// A new verification starts as a copy of the current one, so its inputs carry over; with no
// current record it starts from NewRecord.
void TSubForm_Vypocet_Posouzeni::BB_Posouzeni_AddClick() {
  TTLPosouzeniList* records = Records();
  if (!records) return;
  if (LayerSpocteneSily) LayerSpocteneSily->Invalidate();
  const TTLPosouzeni* current = TC_Posouzeni->count() > 0 ? CurrentRecord() : nullptr;
  std::unique_ptr<TTLPosouzeni> record = current ? current->CloneRecord() : NewRecord();
  // The list takes over the released record and returns its number, which is selected once the
  // tabs include it.
  const std::int32_t number = records->Add(record.release());
  if (Document) Document->SetModified();
  RebuildTabs();
  SelectVerification(number);
}

void TSubForm_Vypocet_Posouzeni::BB_Posouzeni_DelClick() {
  TTLPosouzeniList* records = Records();
  if (!records || TC_Posouzeni->count() == 0) return;
  if (LayerSpocteneSily) LayerSpocteneSily->Invalidate();
  const std::int32_t b = TC_Posouzeni->currentIndex() + records->GetBaseIndex();
  if (records->ValidIndex(b)) records->AtClear(b);
  RebuildTabs();
  if (Document) Document->SetModified(true);
  // The next record moves into the place of the deleted one and is selected; after the last one,
  // its predecessor is. Of three records, deleting 1 selects the new 1, deleting 3 selects 2, and
  // deleting a single record gives 0, the empty state. The count is that of the rebuilt tabs.
  SelectVerification(b > TC_Posouzeni->count() ? b - 1 : b);
}

void TSubForm_Vypocet_Posouzeni::BB_PodrobneClick() {
  TTLFaze* stage = Stage();
  if (!stage) return;
  com::ComPtr<report::IVeltVystupPreview> preview = report::CoVeltVystupPreview::Create();
  if (!preview) return;
  {
    // The inner block releases the report document before the preview is shown.
    com::ComPtr<report::IVeltVystup> document;
    if (com::FAILED(preview->GetVystup(document.Put())) || !document) return;
    // The same analysis as in ShowResults, this time writing its course into the preview's
    // document.
    stage->AnalyseStage(GetAnalysisNumber(), document.Get(), nullptr);
  }
  ShowPreview(preview.Get());
}

// Borrows the preview: the caller's pointer keeps it alive for the length of this call.
void TSubForm_Vypocet_Posouzeni::ShowPreview(report::IVeltVystupPreview* Preview) {
  Preview->Show("Posouzení", 0, 0);
}
