/*
 * Edits one support, or a selection of them, as a boundary condition placed on points or along
 * lines of the model. The values travel from the document into the records FRec and FLine, from
 * there into the controls, back into the records on a user's change, and into the document when OK
 * is accepted. FLines selects point or line supports, and FGeometry separates edits of the
 * topology from edits of a later stage's parameters. The Updating flag keeps programmatic changes
 * of the controls from being read back as user input. Setup has to run before the dialog is used,
 * and ReadControls before anything is stored.
 */
#include "BrenzoZ_Dlg_1Podepreni.h"

#include "BrenzoZ_Dlg_1ZahusUzlu.h"
#include "BrenzoZ_Podepreni.h"
#include "Brenzo_Base.h"
#include "Brenzo_ReportSupp.h"
#include "Brenzo_StageRules.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "QLZ_ListGrid.h"
#include "QL_EditLimits.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "ScopedFlag.h"
#include "StoredBytes.h"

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

namespace velt::brenzo {

namespace {

// The prescribed displacement is a length in mm; a rotation and the springs have no quantity
// object of the geotechnical units, so their range alone bounds them.
constexpr int kDisplacementMm = 5;
constexpr int kNoQuantityObject = -1;

// A value within Range in two decimals, never empty.
TFloatEdit* ValueEdit(QWidget* Parent, const char* Name, int Quantity, const TEntryRange& Range) {
  auto* e = new TFloatEdit(Parent);
  e->setObjectName(QLatin1String(Name));
  e->AttrFormat()->SetDecPlaces(2);
  QuantityEntry(e, Quantity, {.KeepFormat = true, .Range = FieldRange(Range)});
  e->SetCapturedEnter(true);
  e->setFixedWidth(90);
  return e;
}

// The caption carries Czech diacritics and is decoded as UTF-8, while the object name is plain
// ASCII and goes through Latin-1.
QCheckBox* Check(QWidget* Parent, const char* Name, const char* Caption) {
  auto* c = new QCheckBox(QString::fromUtf8(Caption), Parent);
  c->setObjectName(QLatin1String(Name));
  return c;
}

QString Bracketed(fem::TBrenzoQuantity Quantity) {
  const std::string unit = fem::QuantityUnit(Quantity);
  return QStringLiteral("[%1]").arg(QString::fromStdString(unit));
}

// An edit shows Value while it is enabled, and nothing while it is not.
void ShowValue(TFloatEdit* Edit, bool On, double Value) {
  // A disabled edit loses its text, so the number has to survive in FRec. ReadControls skips
  // disabled edits for that reason, and the same number reappears when the edit is enabled again.
  Edit->setEnabled(On);
  if (On)
    Edit->SetValue(Value);
  else
    Edit->clear();
}

// Gives null without a document or without stages. The first stage is fetched at the list's base
// index, because the lists here need not start at zero.
const TBrenzoFaze* FirstStageOf(const TBrenzoBase* Document) {
  if (!Document || Document->GetStages().GetCount() == 0) return nullptr;
  return Document->GetStages().GetItem(Document->GetStages().GetBaseIndex());
}

}  // namespace

// ---- Records ---------------------------------------------------------------------------------------------

void PodepreniToRecords(IO_Linie_Rec& Line, TParametryPodepreni& Record, const TBrenzoPodepreni* Support,
                        bool CopyActive, bool CopyTopology, bool Lines, const TBrenzoBase* Document,
                        const TBrenzoPodepreniLinie* LineSupport) {
  // The source is a point support or a line support; giving both is refused. Giving neither is
  // valid and describes a new item.
  if (Support && LineSupport) RaiseInternalError(kDlgPodepreniUnit, 18);
  const TBrenzoPodepreni fresh;
  const TBrenzoPodepreni* params = nullptr;
  // The parameters of a line come from the given support, else from the document's template line,
  // else from a fresh object. The geometry does not follow that chain: without a given line it is
  // that of a fresh one, so a new line never inherits the template's place. With CopyTopology off,
  // Line is left as the caller passed it.
  if (Lines) {
    const TBrenzoPodepreniLinie freshLine;
    if (CopyTopology) LineToRecordShort(LineSupport ? static_cast<const TBrenzo_LinieBase&>(*LineSupport) : freshLine, Line);
    params = LineSupport && LineSupport->Parametry ? LineSupport->Parametry.get()
             : Document && Document->VzorPodepreniLinie && Document->VzorPodepreniLinie->Parametry
                 ? Document->VzorPodepreniLinie->Parametry.get()
                 : &fresh;
  } else {
    // The place of a point support is written whatever CopyTopology says, so a caller that wants
    // to keep its own place must save and restore it, as ChangedBoxClick does. A free point has no
    // interface and is recorded with interface -1. Without a support the place is a fresh one,
    // while the parameters may still come from the template.
    const TBrenzoPodepreni& place = Support ? *Support : fresh;
    Record.NaVolnemBode = place.NaVolnemBode;
    Record.Rozhrani = place.NaVolnemBode ? -1 : place.IndexRozhrani;
    Record.Bod = place.IndexBodu;
    Record.Poloha = Support ? Support->GetSupportRect() : place.Bod;
    Record.Uzel = place.Uzel;
    params = Support ? Support : Document && Document->VzorPodepreni ? Document->VzorPodepreni.get() : &fresh;
  }
  const TBrenzoPodepreni& p = *params;
  Record.Typ = p.Typ;
  // Without CopyActive the record keeps the activity it had. Zmena, the mark of a stage's own
  // change, is copied in either case.
  if (CopyActive) Record.Aktivni = p.Aktivni;
  Record.Sx = p.Sx, Record.Sz = p.Sz, Record.Oy = p.Oy;
  Record.PosunX = p.PosunX, Record.PosunZ = p.PosunZ, Record.PosunOy = p.PosunOy;
  Record.HodnotaX = p.HodnotaX, Record.HodnotaZ = p.HodnotaZ, Record.HodnotaOy = p.HodnotaOy;
  Record.PruzinaX = p.PruzinaX, Record.PruzinaZ = p.PruzinaZ, Record.PruzinaOy = p.PruzinaOy;
  Record.TuhostX = p.TuhostX, Record.TuhostZ = p.TuhostZ, Record.TuhostOy = p.TuhostOy;
  Record.Zmena = p.Zmena;
}

void RecordToPodepreniLinie(const IO_Linie_Rec& Line, TBrenzoPodepreniLinie& Target) {
  RecordToLine(Line, Target);
  // The topological type follows from the record: 1 for a line lying wholly on a free line, 2 for
  // one on an interface.
  Target.TopologickyTyp = Line.CelaNaVolne ? 1 : 2;
}

// Typ is not copied here, so the callers set it themselves. Aktivni and Zmena are overwritten, and
// callers that must preserve an item's own activity save it before the call and put it back
// afterwards.
void StoreParams(const TParametryPodepreni& R, TBrenzoPodepreni& T) {
  T.Aktivni = R.Aktivni;
  T.Sx = R.Sx, T.Sz = R.Sz, T.Oy = R.Oy;
  T.PosunX = R.PosunX, T.PosunZ = R.PosunZ, T.PosunOy = R.PosunOy;
  T.HodnotaX = R.HodnotaX, T.HodnotaZ = R.HodnotaZ, T.HodnotaOy = R.HodnotaOy;
  T.PruzinaX = R.PruzinaX, T.PruzinaZ = R.PruzinaZ, T.PruzinaOy = R.PruzinaOy;
  T.TuhostX = R.TuhostX, T.TuhostZ = R.TuhostZ, T.TuhostOy = R.TuhostOy;
  T.Zmena = R.Zmena;
}

// A fixed support must block at least one direction, and a displacement may be prescribed only in
// a blocked one. With Sx and PosunZ set but Sz clear, the second test is met by PosunX being
// clear, and the third fails, so the record is refused. An elastic support needs at least one
// spring. The numeric values play no part here; the edits bound those by their ranges.
bool SupportParametersValid(const TParametryPodepreni& R) {
  switch (R.Typ) {
    case TBrenzoPodepreni::kPevne:
      return (R.Sx || R.Sz || R.Oy) && !(R.PosunX && !R.Sx) && !(R.PosunZ && !R.Sz) && !(R.PosunOy && !R.Oy);
    case TBrenzoPodepreni::kPruzne: return R.PruzinaX || R.PruzinaZ || R.PruzinaOy;
    default: RaiseInternalError(kDlgPodepreniUnit, 6);
  }
}

// ---- Dialog ----------------------------------------------------------------------------------------------

TBrenzo_Dlg_1_Podepreni::TBrenzo_Dlg_1_Podepreni(TSubForm_PodepreniPage* APage)
    : TBrenzo_Dlg_1_Base(APage, "TBrenzo_Dlg_1_Podepreni") {
  setWindowTitle(QStringLiteral("Okrajová podmínka"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);

  PN_Top = new QWidget(this);
  PN_Top->setObjectName(QStringLiteral("PN_Top"));
  auto* top = new QHBoxLayout(PN_Top);
  CB_Aktivita = Check(PN_Top, "CB_Aktivita", "Po&depření uvažovat do výpočtu");
  CB_ZmenaParametru = Check(PN_Top, "CB_ZmenaParametru", "&Změna parametrů");
  CB_ZmenitParametry = Check(PN_Top, "CB_ZmenitParametry", "Změnit parametry vybraným podepřením");
  for (QCheckBox* c : {CB_Aktivita, CB_ZmenaParametru, CB_ZmenitParametry}) top->addWidget(c);
  top->addStretch(1);
  // The stage boxes start hidden, and Setup shows the ones that fit its mode and regime.
  // UpdateControls later deduces a stage edit from their visibility.
  CB_ZmenaParametru->hide();
  CB_ZmenitParametry->hide();
  PN_Top->hide();
  layout->addWidget(PN_Top);

  PC_1 = new QTabWidget(this);
  PC_1->setObjectName(QStringLiteral("PC_1"));
  TS_Parametry = new QWidget(PC_1);
  TS_Parametry->setObjectName(QStringLiteral("TS_Parametry"));
  auto* params = new QVBoxLayout(TS_Parametry);
  auto* typeRow = new QHBoxLayout;
  IL_Typ = new QLabel(QStringLiteral("Typ podepření :"), TS_Parametry);
  CX_TypPodepreni = new QComboBox(TS_Parametry);
  CX_TypPodepreni->setObjectName(QStringLiteral("CX_TypPodepreni"));
  // The position in this list is used directly as Typ by LoadRecord and ReadControls, so the order
  // of the items must agree with the constants kPevne and kPruzne.
  CX_TypPodepreni->addItems({QStringLiteral("pevné"), QStringLiteral("pružné")});
  typeRow->addWidget(IL_Typ);
  typeRow->addWidget(CX_TypPodepreni);
  typeRow->addStretch(1);
  params->addLayout(typeRow);

  GB_ParamPevnePodepreni = new QGroupBox(QStringLiteral("Parametry pevného podepření"), TS_Parametry);
  GB_ParamPevnePodepreni->setObjectName(QStringLiteral("GB_ParamPevnePodepreni"));
  auto* fixed = new QGridLayout(GB_ParamPevnePodepreni);
  fixed->addWidget(new QLabel(QStringLiteral("Bráněno posunu :"), GB_ParamPevnePodepreni), 0, 0);
  fixed->addWidget(new QLabel(QStringLiteral("Vynucená deformace :"), GB_ParamPevnePodepreni), 0, 2);
  CB_PosunPevnaX = Check(GB_ParamPevnePodepreni, "CB_PosunPevnaX", "X");
  CB_PosunPevnaZ = Check(GB_ParamPevnePodepreni, "CB_PosunPevnaZ", "Z");
  CB_OtocPevna = Check(GB_ParamPevnePodepreni, "CB_OtocPevna", "Y");
  CB_VynucDefX = Check(GB_ParamPevnePodepreni, "CB_VynucDefX", "Def. X");
  CB_VynucDefZ = Check(GB_ParamPevnePodepreni, "CB_VynucDefZ", "Def. Z");
  CB_VynucDefOtoc = Check(GB_ParamPevnePodepreni, "CB_VynucDefOtoc", "Pootočení");
  FE_VynucDefX =
      ValueEdit(GB_ParamPevnePodepreni, "FE_VynucDefX", kDisplacementMm, TBrenzoPodepreni::kVynucenyPosunRange);
  FE_VynucDefZ =
      ValueEdit(GB_ParamPevnePodepreni, "FE_VynucDefZ", kDisplacementMm, TBrenzoPodepreni::kVynucenyPosunRange);
  FE_VynucDefOtoc =
      ValueEdit(GB_ParamPevnePodepreni, "FE_VynucDefOtoc", kNoQuantityObject, TBrenzoPodepreni::kVynuceneOtoceniRange);
  fixed->addWidget(CB_PosunPevnaX, 1, 1);
  fixed->addWidget(CB_VynucDefX, 1, 2);
  fixed->addWidget(FE_VynucDefX, 1, 3);
  fixed->addWidget(new QLabel(Bracketed(fem::TBrenzoQuantity::Displacement), GB_ParamPevnePodepreni), 1, 4);
  fixed->addWidget(CB_PosunPevnaZ, 2, 1);
  fixed->addWidget(CB_VynucDefZ, 2, 2);
  fixed->addWidget(FE_VynucDefZ, 2, 3);
  fixed->addWidget(new QLabel(Bracketed(fem::TBrenzoQuantity::Displacement), GB_ParamPevnePodepreni), 2, 4);
  fixed->addWidget(new QLabel(QStringLiteral("Bráněno pootočení okolo osy :"), GB_ParamPevnePodepreni), 3, 0);
  fixed->addWidget(CB_OtocPevna, 3, 1);
  fixed->addWidget(CB_VynucDefOtoc, 3, 2);
  fixed->addWidget(FE_VynucDefOtoc, 3, 3);
  fixed->addWidget(new QLabel(QStringLiteral("[rad]"), GB_ParamPevnePodepreni), 3, 4);
  params->addWidget(GB_ParamPevnePodepreni);

  GB_ParamPruznePodepreni = new QGroupBox(QStringLiteral("Parametry pružného podepření"), TS_Parametry);
  GB_ParamPruznePodepreni->setObjectName(QStringLiteral("GB_ParamPruznePodepreni"));
  auto* springs = new QGridLayout(GB_ParamPruznePodepreni);
  springs->addWidget(new QLabel(QStringLiteral("Bráněno posunu :"), GB_ParamPruznePodepreni), 0, 0);
  CB_PruzinaX = Check(GB_ParamPruznePodepreni, "CB_PruzinaX", "X");
  CB_PruzinaZ = Check(GB_ParamPruznePodepreni, "CB_PruzinaZ", "Z");
  CB_PruzinaOtoc = Check(GB_ParamPruznePodepreni, "CB_PruzinaOtoc", "Y");
  FE_PruzinaX =
      ValueEdit(GB_ParamPruznePodepreni, "FE_PruzinaX", kNoQuantityObject, TBrenzoPodepreni::kTuhostPruzinyRange);
  FE_PruzinaZ =
      ValueEdit(GB_ParamPruznePodepreni, "FE_PruzinaZ", kNoQuantityObject, TBrenzoPodepreni::kTuhostPruzinyRange);
  FE_PruzinaOtoc =
      ValueEdit(GB_ParamPruznePodepreni, "FE_PruzinaOtoc", kNoQuantityObject, TBrenzoPodepreni::kTuhostPruzinyRange);
  const QString spring = Bracketed(fem::TBrenzoQuantity::SpringStiffness);
  // Row 0 holds the heading, so the springs take rows 1 to 3. Rows 1 and 2 are the X and Z
  // displacements with the same unit; row 3 is the rotation, which gets its own caption and the
  // rotational stiffness unit.
  int r = 1;
  for (auto [box, edit, unit] : {std::tuple{CB_PruzinaX, FE_PruzinaX, spring}, std::tuple{CB_PruzinaZ, FE_PruzinaZ, spring},
                                 std::tuple{CB_PruzinaOtoc, FE_PruzinaOtoc, Bracketed(fem::TBrenzoQuantity::RotationalStiffness)}}) {
    if (r == 3)
      springs->addWidget(new QLabel(QStringLiteral("Bráněno pootočení okolo osy :"), GB_ParamPruznePodepreni), r, 0);
    springs->addWidget(box, r, 1);
    springs->addWidget(new QLabel(QStringLiteral("K ="), GB_ParamPruznePodepreni), r, 2);
    springs->addWidget(edit, r, 3);
    springs->addWidget(new QLabel(unit, GB_ParamPruznePodepreni), r, 4);
    ++r;
  }
  params->addWidget(GB_ParamPruznePodepreni);
  params->addStretch(1);
  PC_1->addTab(TS_Parametry, QStringLiteral("Pa&rametry podepření"));

  TS_Topologie = new QWidget(PC_1);
  TS_Topologie->setObjectName(QStringLiteral("TS_Topologie"));
  auto* topo = new QVBoxLayout(TS_Topologie);
  auto* choice = new QHBoxLayout;
  IL_Body = new QLabel(QStringLiteral("Body :"), TS_Topologie);
  CX_Body = new QComboBox(TS_Topologie);
  CX_Body->setObjectName(QStringLiteral("CX_Body"));
  IL_Linie = new QLabel(QStringLiteral("Linie :"), TS_Topologie);
  CX_Linie = new QComboBox(TS_Topologie);
  CX_Linie->setObjectName(QStringLiteral("CX_Linie"));
  for (QWidget* w : {static_cast<QWidget*>(IL_Body), static_cast<QWidget*>(CX_Body), static_cast<QWidget*>(IL_Linie),
                     static_cast<QWidget*>(CX_Linie)})
    choice->addWidget(w);
  choice->addStretch(1);
  topo->addLayout(choice);
  list_grid::TEvents events;
  events.Read = [this](int Row, int Column) { return ReadPointCell(Row, Column); };
  // Moving to another row chooses another place, so the record is refreshed at once. Focus events
  // raised while the grid is being filled are ignored, because the list and the grid may not match
  // yet.
  events.Focus = [this](int) {
    if (!Updating) ReadControls();
  };
  const QString shown = BracketedLengthUnit();
  CG_Body = list_grid::CreateGrid(TS_Topologie, QString(),
                                  {{QStringLiteral("Body rozhraní"), QStringLiteral("X ") + shown, 80,
                                    list_grid::TColumnDef::kFloat, ql_unit::kMainLength},
                                   {QString(), QStringLiteral("Z ") + shown, 80, list_grid::TColumnDef::kFloat,
                                    ql_unit::kMainLength}},
                                  events);
  list_grid::Widget(CG_Body)->setObjectName(QStringLiteral("CG_Body"));
  topo->addWidget(list_grid::Widget(CG_Body), 1);
  list_grid::TEvents segment;
  segment.Read = [this](int Row, int Column) { return SegmentGridCell(Document, CX_Linie, Row, Column); };
  // The focus handler is shared by the three grids, which is why events is passed on without being
  // moved, while segment and free are moved after their last use.
  segment.Focus = events.Focus;
  CG_Linie = CreateSegmentGrid(TS_Topologie, std::move(segment));
  topo->addWidget(list_grid::Widget(CG_Linie), 1);
  list_grid::TEvents free;
  free.Read = [this](int Row, int Column) { return FreeLineGridCell(Document, Row, Column); };
  free.Focus = events.Focus;
  CG_VolneLinie = CreateFreeLineGrid(TS_Topologie, std::move(free));
  topo->addWidget(list_grid::Widget(CG_VolneLinie), 1);
  PC_1->addTab(TS_Topologie, QStringLiteral("&Topologie"));
  layout->addWidget(PC_1, 1);

  QWidget* row = MakeButtonRow();
  BB_Standard = AddStandardButton(row);
  BB_Standard->setToolTip(QStringLiteral("Předá standardní hodnoty do dialogu"));
  connect(BB_Standard, &QPushButton::clicked, this, [this] { BB_StandardClick(); });
  layout->addWidget(row);

  // Reading comes before updating. Suppose X is blocked with a prescribed value of 5 and the user
  // unblocks X: ReadControls takes 5 while the edit is still enabled, then UpdateControls clears
  // the prescribed box and the edit. After X is blocked and prescribed again, 5 returns from FRec.
  // In the opposite order the number typed last could be lost.
  const auto changed = [this] {
    if (Updating) return;
    ReadControls();
    UpdateControls();
  };
  connect(CX_TypPodepreni, &QComboBox::currentIndexChanged, this, changed);
  // The clicked signal comes from the user and not from setChecked, so loading the boxes does not
  // come through here. The type list and the value edits also react to programmatic changes and
  // rely on the Updating test.
  for (QCheckBox* c : {CB_Aktivita, CB_PosunPevnaX, CB_PosunPevnaZ, CB_OtocPevna, CB_VynucDefX, CB_VynucDefZ,
                       CB_VynucDefOtoc, CB_PruzinaX, CB_PruzinaZ, CB_PruzinaOtoc})
    connect(c, &QCheckBox::clicked, this, changed);
  for (TFloatEdit* e : {FE_VynucDefX, FE_VynucDefZ, FE_VynucDefOtoc, FE_PruzinaX, FE_PruzinaZ, FE_PruzinaOtoc})
    e->OnChangedValue = [changed](TCustomTextEdit*) { changed(); };
  // These two boxes have their own handler, because unchecking one must bring back earlier values
  // before the controls are updated.
  for (QCheckBox* c : {CB_ZmenaParametru, CB_ZmenitParametry})
    connect(c, &QCheckBox::clicked, this, [this] {
      if (!Updating) ChangedBoxClick();
    });
  // The grid is refilled before the controls are read, since ReadControls takes the place from the
  // focused row of the newly chosen interface. Reading first would combine the new list entry with
  // a row of the old grid.
  for (QComboBox* list : {CX_Body, CX_Linie})
    connect(list, &QComboBox::currentIndexChanged, this, [this] {
      if (Updating) return;
      FillTopologyGrid();
      ReadControls();
      UpdateControls();
    });
  resize(520, 400);
}

// The downcast holds because the constructor accepts only this page type as the panel.
TSubForm_PodepreniPage* TBrenzo_Dlg_1_Podepreni::Page() const { return static_cast<TSubForm_PodepreniPage*>(Panel); }

TBrenzoFaze* TBrenzo_Dlg_1_Podepreni::Stage() const { return Document ? Document->GetCurrentStage() : nullptr; }

QString TBrenzo_Dlg_1_Podepreni::Caption(std::int32_t M) const {
  // Modes 1 and 5 create a support, 2 edits one and 4 edits the selected ones. Another mode is an
  // internal error, numbered 26 for lines and 2 for points.
  switch (M) {
    case 1:
    case 5: return FLines ? QStringLiteral("Nová liniová okrajová podmínka") : QStringLiteral("Nová bodová okrajová podmínka");
    case 2:
      return FLines ? QStringLiteral("Editace liniové okrajové podmínky")
                    : QStringLiteral("Editace bodové okrajové podmínky");
    case 4:
      return FLines ? QStringLiteral("Editace vybraných liniových okrajových podmínek")
                    : QStringLiteral("Editace vybraných bodových okrajových podmínek");
    default: RaiseInternalError(kDlgPodepreniUnit, FLines ? 26 : 2);
  }
}

bool TBrenzo_Dlg_1_Podepreni::HasFreePoints() const {
  return Document && Document->GetVolneUzly() && Document->GetVolneUzly()->GetCount() > 0;
}

// The entry for free points exists only when the model has some, and then it stands first in the
// list. Without this double test the first interface of a model without free points would be taken
// for them.
bool TBrenzo_Dlg_1_Podepreni::FreePointsChosen() const { return HasFreePoints() && CX_Body->currentIndex() == 0; }

std::int32_t TBrenzo_Dlg_1_Podepreni::ChosenPointInterface() const {
  // Converts the list position into an interface index. With base 0 and free points present,
  // position 2 gives 0 + (2 - 1) = 1; without free points it gives 2. An empty selection, position
  // -1, is raised to 0 and falls back to the first interface, so the result still has to be
  // checked against the list.
  const std::int32_t base = Document ? Document->GetRozhrani()->GetBaseIndex() : 0;
  return base + std::max(0, CX_Body->currentIndex() - (HasFreePoints() ? 1 : 0));
}

// A count of zero also covers a missing document and an invalid interface. Callers rely on this:
// they fetch the chosen interface only after the count, or a row tested against it, has proved
// that it exists.
std::int32_t TBrenzo_Dlg_1_Podepreni::PointRowCount() const {
  if (!Document) return 0;
  if (FreePointsChosen()) return Document->GetVolneUzly()->GetCount();
  const TQLRozhrani2DList& interfaces = *Document->GetRozhrani();
  const std::int32_t f = ChosenPointInterface();
  return interfaces.ValidIndex(f) ? interfaces.GetItem(f)->GetCount() : 0;
}

list_grid::TCellValue TBrenzo_Dlg_1_Podepreni::ReadPointCell(int Row, int Column) const {
  if (Column != 0 && Column != 1) RaiseInternalError(kDlgPodepreniUnit, 7);
  list_grid::TCellValue v;
  v.Type = list_grid::TCellValue::kNumber;
  // A row outside the list shows an unset number instead of failing, as the grid may ask for a
  // cell while its row count is being changed.
  v.Number = UnsetDouble();
  if (Row < 0 || Row >= PointRowCount()) return v;
  TXYPt p;
  if (FreePointsChosen()) {
    const TBrenzo_VolnyUzelList* list = Document->GetVolneUzly();
    p = list->GetItem(list->GetBaseIndex() + Row)->Bod;
  } else {
    const TQLRozhrani2D* row = Document->GetRozhrani()->GetItem(ChosenPointInterface());
    const TBodRady b = row->GetPoint(row->GetBaseIndex() + Row);
    p = TXYPt{b.X, b.Y};
  }
  // The second column is headed Z, but the vertical coordinate is held in the Y member of the
  // points.
  v.Number = Column == 0 ? p.X : p.Y;
  return v;
}

void TBrenzo_Dlg_1_Podepreni::Setup(std::int32_t AMode, const TParametryPodepreni& ARecord, std::int32_t AIndex,
                                    const IO_Linie_Rec& ALine) {
  // These four members are set before the base class's Setup, because the overrides for the
  // caption and for loading the controls read them. A dialog without a page counts as a topology
  // edit, as does one whose page is in regime 0.
  FLines = Page() && Page()->Lines;
  FGeometry = !Page() || Page()->Regime() == 0;
  FRec = ARecord;
  FLine = ALine;
  TBrenzo_Dlg_1_Base::Setup(AMode, AIndex);
  // The upper row belongs to edits in a stage. A single edit offers the change mark of that
  // support, and an edit of a selection offers the choice whether the parameters are to be applied
  // to the selected supports at all.
  const bool stageBoxes = !FGeometry && (AMode == 2 || AMode == 4);
  PN_Top->setVisible(stageBoxes);
  CB_Aktivita->setVisible(stageBoxes);
  CB_ZmenaParametru->setVisible(stageBoxes && AMode == 2);
  CB_ZmenitParametry->setVisible(stageBoxes && AMode == 4);
  if (stageBoxes && AMode == 4) CB_Aktivita->setText(QStringLiteral("Vybraná podepření uvažovat do výpočtu"));
  FillTopologyGrid();
  UpdateControls();
}

void TBrenzo_Dlg_1_Podepreni::LoadControls() {
  FillInterfaceList(CX_Linie, QStringLiteral("volné linie"), ModelHasFreeLines(Document));
  FillInterfaceList(CX_Body, QStringLiteral("volné body"), HasFreePoints());
  if (Document) {
    const std::int32_t base = Document->GetRozhrani()->GetBaseIndex();
    if (FLines) {
      const bool free = ModelHasFreeLines(Document);
      // The free entry shifts the interfaces by one place. Interface 2 with base 0 stands at
      // position 3 when the model has free lines and at position 2 when it has none.
      CX_Linie->setCurrentIndex(FLine.CelaNaVolne && free ? 0 : FLine.ZacRozhrani - base + (free ? 1 : 0));
    } else {
      const bool free = HasFreePoints();
      CX_Body->setCurrentIndex(FRec.NaVolnemBode && free ? 0 : std::max(0, FRec.Rozhrani - base) + (free ? 1 : 0));
    }
  }
  list_grid::SpanHeader(CG_Body, 0, FreePointsChosen() ? QStringLiteral("Volné body") : QStringLiteral("Body rozhraní"), 2);
  LoadRecord();
}

// Puts the record into the controls without regard to what is enabled, so the callers follow it
// with UpdateControls, which clears the edits that do not apply. Without the Updating flag,
// setting the type would already trigger ReadControls, and the boxes not loaded yet would
// overwrite the record with their old state.
void TBrenzo_Dlg_1_Podepreni::LoadRecord() {
  const velt::ScopedFlag updatingGuard(Updating);
  CB_Aktivita->setChecked(FRec.Aktivni);
  CX_TypPodepreni->setCurrentIndex(FRec.Typ);
  CB_PosunPevnaX->setChecked(FRec.Sx);
  CB_PosunPevnaZ->setChecked(FRec.Sz);
  CB_OtocPevna->setChecked(FRec.Oy);
  CB_VynucDefX->setChecked(FRec.PosunX);
  CB_VynucDefZ->setChecked(FRec.PosunZ);
  CB_VynucDefOtoc->setChecked(FRec.PosunOy);
  CB_PruzinaX->setChecked(FRec.PruzinaX);
  CB_PruzinaZ->setChecked(FRec.PruzinaZ);
  CB_PruzinaOtoc->setChecked(FRec.PruzinaOy);
  FE_VynucDefX->SetValue(FRec.HodnotaX);
  FE_VynucDefZ->SetValue(FRec.HodnotaZ);
  FE_VynucDefOtoc->SetValue(FRec.HodnotaOy);
  FE_PruzinaX->SetValue(FRec.TuhostX);
  FE_PruzinaZ->SetValue(FRec.TuhostZ);
  FE_PruzinaOtoc->SetValue(FRec.TuhostOy);
  CB_ZmenaParametru->setChecked(FRec.Zmena);
}

// Shows the one grid that fits the chosen kind of place and restores the focus from the record.
// The whole refill runs under the Updating flag, so that a focus move made here does not write a
// different place into the record.
void TBrenzo_Dlg_1_Podepreni::FillTopologyGrid() {
  const velt::ScopedFlag updatingGuard(Updating);
  if (FLines) {
    list_grid::Widget(CG_Body)->hide();
    const bool free = FreeLinesChosen(Document, CX_Linie);
    list_grid::Widget(CG_VolneLinie)->setVisible(free);
    list_grid::Widget(CG_Linie)->setVisible(!free);
    TCellGrid* grid = free ? CG_VolneLinie : CG_Linie;
    const std::int32_t n = Document ? ChosenLineCount(Document, CX_Linie) : 0;
    list_grid::SetRowCount(grid, n);
    // The recorded row may come from a longer list, so it is limited to the rows at hand: row 7 in
    // a grid of 5 rows focuses row 4. An empty grid gets no focus, as the upper limit would be -1.
    if (n > 0) list_grid::SetFocusedRow(grid, std::clamp(FLine.Nositel, 0, n - 1));
    list_grid::Repaint(grid);
  } else {
    list_grid::Widget(CG_Linie)->hide();
    list_grid::Widget(CG_VolneLinie)->hide();
    list_grid::Widget(CG_Body)->show();
    const std::int32_t n = PointRowCount();
    list_grid::SetRowCount(CG_Body, n);
    list_grid::SpanHeader(CG_Body, 0, FreePointsChosen() ? QStringLiteral("Volné body") : QStringLiteral("Body rozhraní"),
                          2);
    if (n > 0 && Document) {
      // FRec.Bod counts from the base of the list that owns the point, while grid rows count from
      // zero. The base therefore has to come from the same list as the rows.
      const std::int32_t base = FreePointsChosen() ? Document->GetVolneUzly()->GetBaseIndex()
                                                   : Document->GetRozhrani()->GetItem(ChosenPointInterface())->GetBaseIndex();
      list_grid::SetFocusedRow(CG_Body, std::clamp(FRec.Bod - base, 0, n - 1));
    }
    list_grid::Repaint(CG_Body);
  }
}

void TBrenzo_Dlg_1_Podepreni::ReadControls() {
  // The place is read only when the topology is being edited. A stage edit cannot move a support,
  // and in an edit of a selection each support keeps its own place.
  if (FGeometry && Mode() != 4 && Document) {
    if (FLines) {
      const std::int32_t n = ChosenLineCount(Document, CX_Linie);
      const bool free = FreeLinesChosen(Document, CX_Linie);
      // With no rows the result is -1 and the record keeps its previous place. Otherwise a focus
      // outside the grid is limited to an existing row.
      const std::int32_t row = n > 0 ? std::clamp(list_grid::FocusedRow(free ? CG_VolneLinie : CG_Linie), 0, n - 1) : -1;
      if (row >= 0 && free) {
        const TBrenzo_VolnaLinieList& lines = *Document->GetVolneLinie();
        LineToRecordShort(*lines.GetItem(lines.GetBaseIndex() + row), FLine);
        // Both fields are set after the line has been copied into the record, so the record refers
        // to the row of the list of free lines, whatever the copy left there.
        FLine.CelaNaVolne = true;
        FLine.Nositel = row;
      } else if (row >= 0) {
        const std::int32_t f = ChosenInterface(Document, CX_Linie);
        const TQLRozhrani2D* line = Document->GetRozhrani()->GetItem(f);
        // A grid row stands for the segment between two neighbouring points: with base 0, row 3
        // joins points 3 and 4. Both ends lie on the same interface, which is why f is passed
        // twice.
        const std::int32_t first = line->GetBaseIndex() + row;
        const TBodRady a = line->GetPoint(first), b = line->GetPoint(first + 1);
        InitLineRecord(FLine, TBrenzo_LinieBase::kUsecka, false, false, f, f, first, first + 1, row, TXYPt{0, 0}, 0,
                       true, TXYPt{a.X, a.Y}, TXYPt{b.X, b.Y});
      }
    } else {
      const std::int32_t n = PointRowCount();
      const std::int32_t row = n > 0 ? std::clamp(list_grid::FocusedRow(CG_Body), 0, n - 1) : -1;
      if (row >= 0) {
        if (FreePointsChosen()) {
          const TBrenzo_VolnyUzelList& points = *Document->GetVolneUzly();
          // A free point is recorded without an interface, and its index then refers to the list
          // of free points. NaVolnemBode decides which list the index belongs to, so these fields
          // must change together.
          FRec.NaVolnemBode = true;
          FRec.Rozhrani = -1;
          FRec.Bod = points.GetBaseIndex() + row;
          FRec.Poloha = points.GetItem(FRec.Bod)->Bod;
        } else {
          const TQLRozhrani2D* line = Document->GetRozhrani()->GetItem(ChosenPointInterface());
          FRec.NaVolnemBode = false;
          FRec.Rozhrani = ChosenPointInterface();
          FRec.Bod = line->GetBaseIndex() + row;
          const TBodRady b = line->GetPoint(FRec.Bod);
          FRec.Poloha = TXYPt{b.X, b.Y};
        }
      }
    }
  }
  // An empty selection gives -1, which is raised to the first type.
  FRec.Typ = std::max(0, CX_TypPodepreni->currentIndex());
  FRec.Aktivni = CB_Aktivita->isChecked();
  FRec.Sx = CB_PosunPevnaX->isChecked();
  FRec.Sz = CB_PosunPevnaZ->isChecked();
  FRec.Oy = CB_OtocPevna->isChecked();
  FRec.PosunX = CB_VynucDefX->isChecked();
  FRec.PosunZ = CB_VynucDefZ->isChecked();
  FRec.PosunOy = CB_VynucDefOtoc->isChecked();
  FRec.PruzinaX = CB_PruzinaX->isChecked();
  FRec.PruzinaZ = CB_PruzinaZ->isChecked();
  FRec.PruzinaOy = CB_PruzinaOtoc->isChecked();
  FRec.Zmena = CB_ZmenaParametru->isChecked();
  // A hidden, disabled or unreadable edit leaves the recorded value alone. This preserves numbers
  // whose edits UpdateControls has cleared, and an unfinished entry cannot replace the last valid
  // one.
  const auto take = [this](TFloatEdit* Edit, double& Value) {
    bool valid = false;
    const double v = Edit->TextToValue(Edit->text(), &valid);
    if (Edit->isVisibleTo(this) && Edit->isEnabled() && valid) Value = v;
  };
  take(FE_VynucDefX, FRec.HodnotaX);
  take(FE_VynucDefZ, FRec.HodnotaZ);
  take(FE_VynucDefOtoc, FRec.HodnotaOy);
  take(FE_PruzinaX, FRec.TuhostX);
  take(FE_PruzinaZ, FRec.TuhostZ);
  take(FE_PruzinaOtoc, FRec.TuhostOy);
}

void TBrenzo_Dlg_1_Podepreni::UpdateControls() {
  const velt::ScopedFlag updatingGuard(Updating);
  PC_1->setTabVisible(PC_1->indexOf(TS_Topologie), FGeometry && Mode() != 4);
  // isVisibleTo is asked instead of isVisible because Setup calls this method before the dialog is
  // on screen, when isVisible would still be false for its controls.
  const bool stage = CB_ZmenaParametru->isVisibleTo(this) || CB_ZmenitParametry->isVisibleTo(this);
  bool locked = false;
  if (stage) {
    IL_Typ->setEnabled(false);
    CX_TypPodepreni->setEnabled(false);
    CB_Aktivita->setEnabled(true);
    const QCheckBox* change = Mode() == 2 ? CB_ZmenaParametru : CB_ZmenitParametry;
    // In a stage the type is fixed and the parameters stay locked until the change box of the
    // current mode is ticked. The activity remains open, as it can be changed without changing the
    // parameters.
    locked = !change->isChecked();
  }
  GB_ParamPevnePodepreni->setEnabled(!locked);
  GB_ParamPruznePodepreni->setEnabled(!locked);
  IL_Body->setVisible(!FLines);
  CX_Body->setVisible(!FLines);
  IL_Linie->setVisible(FLines);
  CX_Linie->setVisible(FLines);
  if (FRec.Typ != TBrenzoPodepreni::kPevne && FRec.Typ != TBrenzoPodepreni::kPruzne)
    RaiseInternalError(kDlgPodepreniUnit, 3);
  GB_ParamPevnePodepreni->setVisible(FRec.Typ == TBrenzoPodepreni::kPevne);
  GB_ParamPruznePodepreni->setVisible(FRec.Typ == TBrenzoPodepreni::kPruzne);
  // A displacement can be prescribed only in a blocked direction, so releasing the direction also
  // clears the prescription. A locked prescription still shows its number: ShowValue empties the
  // disabled edit and the last line writes the value back for reading only.
  const auto direction = [&](QCheckBox* Fixed, QCheckBox* Prescribed, TFloatEdit* Edit, double Value) {
    if (!Fixed->isChecked()) {
      Prescribed->setChecked(false);
      Prescribed->setEnabled(false);
      ShowValue(Edit, false, 0);
      return;
    }
    Prescribed->setEnabled(!locked);
    ShowValue(Edit, Prescribed->isChecked() && !locked, Value);
    if (Prescribed->isChecked() && locked) Edit->SetValue(Value);
  };
  direction(CB_PosunPevnaX, CB_VynucDefX, FE_VynucDefX, FRec.HodnotaX);
  direction(CB_PosunPevnaZ, CB_VynucDefZ, FE_VynucDefZ, FRec.HodnotaZ);
  direction(CB_OtocPevna, CB_VynucDefOtoc, FE_VynucDefOtoc, FRec.HodnotaOy);
  // The boxes may just have been cleared above, so their state is copied back. Otherwise the
  // record could hold a prescription in a released direction, which SupportParametersValid
  // refuses.
  FRec.PosunX = CB_VynucDefX->isChecked();
  FRec.PosunZ = CB_VynucDefZ->isChecked();
  FRec.PosunOy = CB_VynucDefOtoc->isChecked();
  // Springs are independent of each other and need no second box. As above, a locked value is
  // written back after the edit has been cleared.
  const auto spring = [&](QCheckBox* Box, TFloatEdit* Edit, double Value) {
    ShowValue(Edit, Box->isChecked() && !locked, Value);
    if (Box->isChecked() && locked) Edit->SetValue(Value);
  };
  spring(CB_PruzinaX, FE_PruzinaX, FRec.TuhostX);
  spring(CB_PruzinaZ, FE_PruzinaZ, FRec.TuhostZ);
  spring(CB_PruzinaOtoc, FE_PruzinaOtoc, FRec.TuhostOy);
  BB_Standard->setVisible(FGeometry);
}

void TBrenzo_Dlg_1_Podepreni::BB_StandardClick() {
  if (!AskStandardValues()) return;
  // The standard values concern the parameters; the support stays where the user has placed it.
  // Only the record and the controls change here, so leaving the dialog without OK discards them.
  const TParametryPodepreni place = FRec;
  const TBrenzoPodepreni fresh;
  FRec.Typ = fresh.Typ;
  FRec.Sx = fresh.Sx, FRec.Sz = fresh.Sz, FRec.Oy = fresh.Oy;
  FRec.PosunX = FRec.PosunZ = FRec.PosunOy = false;
  FRec.HodnotaX = FRec.HodnotaZ = FRec.HodnotaOy = 0;
  FRec.PruzinaX = FRec.PruzinaZ = FRec.PruzinaOy = false;
  FRec.TuhostX = FRec.TuhostZ = FRec.TuhostOy = 0;
  FRec.Aktivni = fresh.Aktivni;
  FRec.Zmena = fresh.Zmena;
  FRec.NaVolnemBode = place.NaVolnemBode, FRec.Rozhrani = place.Rozhrani, FRec.Bod = place.Bod;
  FRec.Poloha = place.Poloha;
  LoadRecord();
  UpdateControls();
}

void TBrenzo_Dlg_1_Podepreni::ChangedBoxClick() {
  // The change boxes are shown only for a single stage edit and for a stage edit of a selection,
  // so any other mode here means a broken setup.
  if (Mode() != 2 && Mode() != 4) RaiseInternalError(kDlgPodepreniUnit, 17);
  QCheckBox* box = Mode() == 2 ? CB_ZmenaParametru : CB_ZmenitParametry;
  TBrenzoFaze* stage = Stage();
  if (!box->isChecked() && stage && Document) {
    // Unchecked: the values of the previous stage come back.
    IO_Linie_Rec unused;
    const bool active = FRec.Aktivni;
    if (FLines) {
      const TBrenzoPodepreniLinie* row =
          stage->PodepreniLinieSit->ValidIndex(Index()) ? stage->PodepreniLinieSit->GetItem(Index()) : nullptr;
      const TBrenzoPodepreniLinie* from = row ? row->Predchozi : nullptr;
      const TBrenzoFaze* first = FirstStageOf(Document);
      // A line piece without a predecessor takes its values from the line it belongs to in the
      // first stage, found through IndexParent. When neither source exists, the values in the
      // record stay.
      if (!from && row && first && first->PodepreniLinie->ValidIndex(row->IndexParent))
        from = first->PodepreniLinie->GetItem(row->IndexParent);
      if (from) PodepreniToRecords(unused, FRec, nullptr, false, false, true, Document, from);
      FRec.Aktivni = active;
    } else {
      const TBrenzoPodepreni* row = stage->Podepreni->ValidIndex(Index()) ? stage->Podepreni->GetItem(Index()) : nullptr;
      if (row && row->Predchozi) {
        // PodepreniToRecords also writes the place and the mesh node of the previous stage's
        // support, so those of the edited one are put back.
        const TParametryPodepreni place = FRec;
        PodepreniToRecords(unused, FRec, row->Predchozi, true, false, false, Document);
        FRec.NaVolnemBode = place.NaVolnemBode, FRec.Rozhrani = place.Rozhrani, FRec.Bod = place.Bod;
        FRec.Poloha = place.Poloha, FRec.Uzel = place.Uzel;
      }
    }
    // The copied values may carry the previous stage's own change mark. It is replaced by the
    // state of the box before LoadRecord, which would otherwise tick again the box the user has
    // just cleared.
    FRec.Zmena = CB_ZmenaParametru->isChecked();
    LoadRecord();
  }
  UpdateControls();
}

bool TBrenzo_Dlg_1_Podepreni::ValidateMore() {
  // The record is refreshed first, so the check sees what the controls show at this moment.
  ReadControls();
  if (SupportParametersValid(FRec)) return true;
  AppMessageDlg("Okrajová podmínka není správně zadána!\rOpravte zadání!", mkError, mbOK, 0, -1);
  return false;
}

void TBrenzo_Dlg_1_Podepreni::StoreItem(TBrenzoPodepreni& S) {
  ReadControls();
  S.Typ = FRec.Typ;
  // In an edit of a selection the place is left out, or the selected supports would end up on one
  // point.
  if (Mode() != 4) {
    S.NaVolnemBode = FRec.NaVolnemBode;
    S.IndexRozhrani = FRec.NaVolnemBode ? -1 : FRec.Rozhrani;
    S.IndexBodu = FRec.Bod;
    S.Bod = FRec.Poloha;
    // The mesh node is looked up again from the position. It stays -1 when there is no stage or
    // when the mesh has no node there; of several nodes the first is taken.
    S.Uzel = -1;
    if (const TBrenzoFaze* stage = Stage()) {
      const std::vector<std::int32_t> nodes = stage->MeshNodesAt(FRec.Poloha);
      if (!nodes.empty()) S.Uzel = nodes.front();
    }
  }
  StoreParams(FRec, S);
}

void TBrenzo_Dlg_1_Podepreni::StoreItemLinie(TBrenzoPodepreniLinie& L) {
  ReadControls();
  // Missing parameters are created here, so Parametry is set after this call and the callers use
  // it without a test. StoreParams also overwrites the activity, which they restore where each
  // line must keep its own.
  if (!L.Parametry) L.Parametry = std::make_unique<TBrenzoPodepreni>(Document);
  L.Parametry->Typ = FRec.Typ;
  if (Mode() != 4) RecordToPodepreniLinie(FLine, L);
  StoreParams(FRec, *L.Parametry);
}

// Tests the entry on a temporary support that never enters a list; index -1 stands for an item
// without a row, where an edit passes its own row. Lines are checked in the first stage and points
// in the current one. An empty text means no objection was found.
std::string TBrenzo_Dlg_1_Podepreni::CheckNew() const {
  std::string text;
  auto* self = const_cast<TBrenzo_Dlg_1_Podepreni*>(this);
  if (FLines) {
    const TBrenzoFaze* first = FirstStageOf(Document);
    if (!first) return text;
    TBrenzoPodepreniLinie probe(Document);
    self->StoreItemLinie(probe);
    first->CheckPodepreniLinie(probe, -1, text);
  } else if (const TBrenzoFaze* stage = Stage()) {
    TBrenzoPodepreni probe(Document);
    self->StoreItem(probe);
    stage->CheckPodepreni(probe, -1, text);
  }
  return text;
}

// The stored template supplies the parameters of the next new support through PodepreniToRecords.
// A stage edit leaves it alone, as its values apply from that stage on and not to new supports.
void TBrenzo_Dlg_1_Podepreni::KeepAsTemplate() {
  if (!Document || !FGeometry) return;
  if (FLines) {
    if (!Document->VzorPodepreniLinie) Document->VzorPodepreniLinie = std::make_unique<TBrenzoPodepreniLinie>(Document);
    StoreItemLinie(*Document->VzorPodepreniLinie);
  } else {
    if (!Document->VzorPodepreni) Document->VzorPodepreni = std::make_unique<TBrenzoPodepreni>(Document);
    StoreItem(*Document->VzorPodepreni);
  }
}

// The new object is handed over to the stage's list and is not deleted here. It starts active
// whatever the activity box says. The result counts from zero: a list with base 1 that returns 5
// gives row 4.
std::int32_t TBrenzo_Dlg_1_Podepreni::AddNew() {
  TLayer_BrenzoItems* layer = Panel ? Panel->Layer : nullptr;
  if (layer) layer->Invalidate();
  std::int32_t index = -1;
  if (FLines) {
    TBrenzoFaze* first = const_cast<TBrenzoFaze*>(FirstStageOf(Document));
    auto* line = new TBrenzoPodepreniLinie(Document);
    StoreItemLinie(*line);
    line->Parametry->Aktivni = true;
    index = first->AddPodepreniLinie(line) - first->PodepreniLinie->GetBaseIndex();
  } else {
    TBrenzoFaze* stage = Stage();
    auto* support = new TBrenzoPodepreni(Document);
    StoreItem(*support);
    support->Aktivni = true;
    index = stage->AddPodepreni(support) - stage->Podepreni->GetBaseIndex();
  }
  KeepAsTemplate();
  Document->SetModified(true);
  return index;
}

// A selection edit works on the rows selected in the panel's grid, which may be none; the other
// modes work on the one row the dialog was opened for.
std::vector<std::int32_t> TBrenzo_Dlg_1_Podepreni::EditedRows() const {
  if (Mode() != 4) return {Index()};
  std::vector<std::int32_t> rows;
  for (std::int32_t r = 0; Panel && r < Panel->RowCount(); ++r)
    if (list_grid::Selected(Panel->Grid(), r)) rows.push_back(r);
  return rows;
}

bool TBrenzo_Dlg_1_Podepreni::AcceptGeometry() {
  TLayer_BrenzoItems* layer = Panel ? Panel->Layer : nullptr;
  const std::vector<std::int32_t> rows = EditedRows();
  if (FLines) {
    TBrenzoFaze* first = const_cast<TBrenzoFaze*>(FirstStageOf(Document));
    // The edit is first tried on a clone, with the edited row passed to the check. A refused entry
    // leaves the document untouched and the dialog open. An edit of a selection skips this test,
    // as it does not move the supports.
    if (Mode() == 2) {
      auto probe = std::unique_ptr<TBrenzoPodepreniLinie>(
          static_cast<TBrenzoPodepreniLinie*>(first->PodepreniLinie->GetItem(Index())->Clone(0).release()));
      StoreItemLinie(*probe);
      std::string text;
      first->CheckPodepreniLinie(*probe, Index(), text);
      if (!text.empty()) {
        AppMessageDlg(text, mkError, mbOK, 0, -1);
        return false;
      }
    }
    if (layer) layer->Invalidate();
    const bool done = fem::HandDownGeometryEdit<TBrenzoPodepreniLinie>(
        *Document, rows, false, Mode() == 4, AskHandOver, [this](TBrenzoPodepreniLinie& L) {
          // The activity is each piece's own.
          const bool active = L.Parametry && L.Parametry->Aktivni;
          StoreItemLinie(L);
          L.Parametry->Aktivni = active;
        });
    if (!done) return false;
  } else {
    TBrenzoFaze* stage = Stage();
    if (Mode() == 2) {
      auto probe = std::unique_ptr<TBrenzoPodepreni>(
          static_cast<TBrenzoPodepreni*>(stage->Podepreni->GetItem(Index())->Clone(0).release()));
      StoreItem(*probe);
      std::string text;
      stage->CheckPodepreni(*probe, Index(), text);
      if (!text.empty()) {
        AppMessageDlg(text, mkError, mbOK, 0, -1);
        return false;
      }
    }
    // Supports that already have their own change in a stage decide what happens. Without such
    // marks the new values go to the later stages and the marks are cleared. When the user is
    // asked, choosing All does the same, Cancel changes nothing, and another answer keeps the
    // marks and passes all as false. Without a question handler the answer is Unchanged.
    const fem::TStageMarks marks = fem::StageMarks<TBrenzoPodepreni>(*Document, rows);
    bool all = true, passOn = true;
    if (marks.Any) {
      const fem::TTransferChoice choice = AskHandOver ? AskHandOver() : fem::TTransferChoice::Unchanged;
      if (choice == fem::TTransferChoice::Cancel) return false;
      all = choice == fem::TTransferChoice::All;
    } else if (marks.FirstStageAllMarked) {
      // Supports with their own change in this stage take the new values here only.
      passOn = false;
    }
    if (layer) layer->Invalidate();
    for (std::int32_t row : rows) {
      TBrenzoPodepreni& s = *stage->Podepreni->GetItem(row);
      const bool active = s.Aktivni, own = s.Zmena;
      StoreItem(s);
      // StoreItem has overwritten the activity and the mark with the dialog's values, so the saved
      // activity returns. The mark is cleared only when the values are handed to all stages.
      s.Aktivni = active;
      s.Zmena = passOn && all ? false : own;
      // Values kept to this stage are only announced to it; the later stages are not touched.
      if (!passOn) {
        stage->ItemsChanged();
        continue;
      }
      stage->PodepreniChanged(row, all);
      if (all) fem::ClearLaterMarks<TBrenzoPodepreni>(*Document, *stage, row);
    }
  }
  // An edit of a selection does not become the template, as it need not describe one support.
  if (Mode() == 2) KeepAsTemplate();
  Document->SetModified(true);
  if (layer) layer->Refresh();
  if (Panel) Panel->RefreshCells();
  return true;
}

bool TBrenzo_Dlg_1_Podepreni::AcceptStage() {
  TBrenzoFaze* stage = Stage();
  TLayer_BrenzoItems* layer = Panel ? Panel->Layer : nullptr;
  const std::vector<std::int32_t> rows = EditedRows();
  // A single edit always submits its parameters. An edit of a selection does so only with its box
  // ticked; otherwise just the activity is applied and the supports keep their differing
  // parameters.
  const bool values = Mode() == 2 || CB_ZmenitParametry->isChecked();
  for (std::int32_t r : rows)
    if (layer) layer->InvalidateItem(r);
  bool done = false;
  if (FLines) {
    done = fem::HandDownStageEdit<TBrenzoPodepreniLinie>(*Document, *stage, rows, CB_Aktivita->isChecked(), values,
                                                         Mode() == 4, AskHandOver, [this](TBrenzoPodepreniLinie& L) {
                                                           // The activity reaches the hand-over as a separate
                                                           // argument, so the storing step must not change it
                                                           // as well. It is saved before StoreItemLinie and
                                                           // returned afterwards.
                                                           const bool active = L.Parametry && L.Parametry->Aktivni;
                                                           StoreItemLinie(L);
                                                           L.Parametry->Aktivni = active;
                                                         });
  } else {
    done = fem::HandDownStageEdit<TBrenzoPodepreni>(*Document, *stage, rows, CB_Aktivita->isChecked(), values,
                                                    Mode() == 4, AskHandOver, [this](TBrenzoPodepreni& S) {
                                                      const bool active = S.Aktivni;
                                                      StoreItem(S);
                                                      S.Aktivni = active;
                                                    });
  }
  if (done) Document->SetModified(true);
  for (std::int32_t r : rows)
    if (layer) layer->RefreshItem(r);
  if (Panel) Panel->RefreshCells();
  return done;
}

bool TBrenzo_Dlg_1_Podepreni::ApplyEdit() { return FGeometry ? AcceptGeometry() : AcceptStage(); }

bool TBrenzo_Dlg_1_Podepreni::EditChangesNothing() const {
  // Only a single edit is compared. A selection may hold differing supports that the dialog's one
  // record cannot represent.
  if (Mode() != 2 || !Document) return false;
  // Reading the controls only refreshes the dialog's records of them.
  auto* self = const_cast<TBrenzo_Dlg_1_Podepreni*>(this);
  // A stage edit also sets the activity, which the topology keeps as each item's own.
  const bool active = CB_Aktivita->isChecked();
  if (FLines) {
    const TBrenzoFaze* stage = FGeometry ? FirstStageOf(Document) : Stage();
    // A topology edit compares the whole line of the first stage, a stage edit the line piece of
    // the current stage. The row index is valid only in the list that belongs to the regime.
    const TBrenzoPodepreniLinieList* list = stage ? (FGeometry ? stage->PodepreniLinie : stage->PodepreniLinieSit).get() : nullptr;
    const TBrenzoPodepreniLinie* line = list ? list->GetItem(Index()) : nullptr;
    if (!line || !line->Parametry || (!FGeometry && line->Parametry->Aktivni != active)) return false;
    return velt::StoringChangesNothing(*line, [self](TBrenzoPodepreniLinie& Edited, const TBrenzoPodepreniLinie& Original) {
      self->StoreItemLinie(Edited);
      Edited.Parametry->Aktivni = Original.Parametry->Aktivni;
    });
  }
  const TBrenzoFaze* stage = Stage();
  const TBrenzoPodepreni* support = stage ? stage->Podepreni->GetItem(Index()) : nullptr;
  if (!support || (!FGeometry && support->Aktivni != active)) return false;
  // The dialog's values are stored into the edited object and compared with the original. The
  // activity is copied from the original first, since a difference in a stage edit was already
  // answered above and a topology edit does not change it.
  return velt::StoringChangesNothing(*support, [self](TBrenzoPodepreni& Edited, const TBrenzoPodepreni& Original) {
    self->StoreItem(Edited);
    Edited.Aktivni = Original.Aktivni;
  });
}

void TBrenzo_Dlg_1_Podepreni::accept() {
  // The edits are checked before the record is read, so the combination of directions is judged on
  // valid numbers. Either failure leaves the dialog open.
  if (!CheckControlsValid(this) || !ValidateMore()) return;
  switch (Mode()) {
    case 2:
    case 4:
      // An unchanged edit closes without storing, so the document is not marked as modified. A
      // refused check or a cancelled hand-over returns early and the user can go on editing.
      if (EditChangesNothing()) break;
      if (!Document || !ApplyEdit()) return;
      break;
    case 5:
      // A support on a picked place is checked on its way in: a refused one closes the dialog too.
      if (Document) AddCheckedItem();
      break;
    default: break;
  }
  QDialog::accept();
}

QWidget* TBrenzo_Dlg_1_Podepreni::FirstEdit() const {
  // Picks the first edit that can take input; the rotations are not considered. Which one
  // qualifies depends on the type and on the ticked boxes, and with none enabled the result is
  // null.
  for (QWidget* w : {static_cast<QWidget*>(FE_VynucDefX), static_cast<QWidget*>(FE_VynucDefZ),
                     static_cast<QWidget*>(FE_PruzinaX), static_cast<QWidget*>(FE_PruzinaZ)})
    if (w->isVisible() && w->isEnabled()) return w;
  return nullptr;
}

// ---- Openers ---------------------------------------------------------------------------------------------

bool ExecutePodepreni(TSubForm_PodepreniPage* Page, std::int32_t Mode, const TParametryPodepreni& Record,
                      std::int32_t Index, const IO_Linie_Rec& Line) {
  try {
    TBrenzo_Dlg_1_Podepreni dialog(Page);
    // The hand-over question is supplied from outside, and the storing methods work without it
    // too. It has to be set before the dialog runs, or the supports with their own changes would
    // be kept without asking.
    dialog.AskHandOver = [] { return AskHandOver(true); };
    dialog.Setup(Mode, Record, Index, Line);
    return RunItemDialog(dialog, Page);
  } catch (const std::exception&) {
    // A failure is reported like a cancelled dialog, so the caller sees false in both cases.
    return false;
  }
}

bool ExecutePodepreniOnRow(TSubForm_PodepreniPage* Page, std::int32_t Mode, std::int32_t Row) {
  if (!Page || !Page->Layer) return false;
  IO_Linie_Rec line;
  TParametryPodepreni record;
  // Page->Lines tells which layer type the page holds, so it must be tested before the cast. A row
  // without a support opens nothing. The activity and the place are copied too, as the dialog must
  // start from the support exactly as it stands.
  if (Page->Lines) {
    const TBrenzoPodepreniLinie* l = static_cast<const TLayer_PodepreniLinie*>(Page->Layer)->Line(Row);
    if (!l) return false;
    PodepreniToRecords(line, record, nullptr, true, true, true, Page->GetDocument(), l);
  } else {
    const TBrenzoPodepreni* s = static_cast<const TLayer_Podepreni*>(Page->Layer)->Support(Row);
    if (!s) return false;
    PodepreniToRecords(line, record, s, true, true, false, Page->GetDocument());
  }
  return ExecutePodepreni(Page, Mode, record, Row, line);
}

}  // namespace velt::brenzo
