/*
 * Draws tunnel linings and runs the side frame in which they are added, edited, placed and
 * deleted. DrawLining is the common painter of the canvas layer and of the small preview. The
 * frame works in mode 0 on the document's placed linings and in mode 1 on its lining shapes; a
 * grid row is the offset from the list's base index, and in mode 0 it equals the layer's item
 * number. Focus, selection and deletion marks live in each lining's Flags, which the grid events
 * write and the layer reads when drawing. Shapes are edited in a temporary designer document whose
 * contents are copied back on success.
 */
#include "VozevZ_Osteni.h"

#include "BrenzoZ_InputFrame.h"
#include "Brenzo_SupportDraw.h"
#include "FClasses.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "OsteniZ_Dlg_Vlast.h"
#include "OsteniZ_Main.h"
#include "Osteni_DataSave.h"
#include "QLZ_GrSupp.h"
#include "QLZ_ListGrid.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_Units.h"
#include "ScopedFlag.h"
#include "VGLSchem.h"
#include "VGLViewD.h"
#include "VGLWorld.h"
#include "VglLoad.h"
#include "Vozev_Base.h"
#include "Vozev_Support.h"
#include "VozevZ_Dlg_VlozitOsteni.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace velt::tunnel {

namespace {

// Registers the layer class during static initialization; the layer's constructor mentions the
// constant so that it counts as used.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_VozevOsteni::StaticClass());
  return true;
}();

constexpr TColor kLime = 0x00FF00;
// Colours are 0x00BBGGRR, so the low byte is red.
constexpr TColor kRed = 0x0000FF;
// The c_Osteni constants are bit numbers; the masks made from them here are what Flags is tested
// with.
constexpr std::uint8_t kFocus = 1u << c_OsteniFocus;
constexpr std::uint8_t kSelect = 1u << c_OsteniSelect;
constexpr std::uint8_t kToDelete = 1u << c_OsteniToDelete;

// A line's end in the lining's own free points (the document's own points otherwise).
TXYPt LineEnd(const TVozevOsteni& Lining, const TBrenzo_VolnaLinie& Line, bool Start) {
  const bool free = Start ? Line.Bod1Volny : Line.Bod2Volny;
  const std::int32_t index = Start ? Line.Index1 : Line.Index2;
  // An index is followed when the end is marked free and the list accepts it; in all other cases
  // the line answers for itself. The result is in model coordinates, without the vertical
  // exaggeration.
  if (free && Lining.FreePoints->ValidIndex(index)) return static_cast<TBrenzo_VolnyUzel*>(Lining.FreePoints->GetItem(index))->Bod;
  return Start ? Line.GetStartPoint() : Line.GetEndPoint();
}

// A length in the length format, without the format's padding.
std::string LengthText(double Value) {
  std::string t = QuantityText(ql_unit::kMainLength, Value);
  // A text of spaces alone ends up empty: the first erase removes everything, and in the second
  // npos + 1 wraps to 0, which is a valid position in an empty string.
  t.erase(0, t.find_first_not_of(' '));
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

// The three drawing-wide values that the designer takes from its lining, given back afterwards.
struct TSavedDrawingValues {
  TSavedDrawingValues() : Background(BarvaPozadi), Inactive(ColorSleepZadavani), Height(HeightExaggeration()) {}
  // Restoring in the destructor covers each way out of NewShape and EditShape, a cancelled
  // designer and an exception included.
  ~TSavedDrawingValues() {
    BarvaPozadi = Background;
    ColorSleepZadavani = Inactive;
    SetHeightExaggeration(Height);
  }
  TColor Background, Inactive;
  double Height;
};

template <class List>
std::unique_ptr<List> ListCopy(const List* Source) {
  // A missing source becomes an empty list, not a null pointer, because DrawLining and
  // LiningExtent dereference FreeLines without a test.
  if (!Source) return std::make_unique<List>();
  return std::unique_ptr<List>(static_cast<List*>(Source->Clone(0).release()));
}

// The lining takes the range and the five lists of the designer's document.
void TakeDesign(TVozevOsteni& Lining, const TVozevBase& Design) {
  // The designer's limits may be entered in either order: XMin 10 and XMax -10 give X1 = -10 and
  // X2 = 10.
  Lining.Range = TXYRect{std::min(Design.XMin, Design.XMax), std::min(Design.YMin, Design.YMax),
                         std::max(Design.XMin, Design.XMax), std::max(Design.YMin, Design.YMax)};
  Lining.FreePoints = ListCopy(Design.VolneUzly.get());
  Lining.FreeLines = ListCopy(Design.VolneLinie.get());
  Lining.DensificationPoints = ListCopy(Design.ZahusUzly.get());
  Lining.DensificationLines = ListCopy(Design.ZahusLinie.get());
  // The beams come from the document's first stage; a document without stages gives the lining an
  // empty beam list.
  const TBrenzoFaze* first =
      Design.GetStages().GetCount() > 0 ? Design.GetFaze(Design.GetStages().GetBaseIndex()) : nullptr;
  Lining.Beams = ListCopy(first ? first->Dediray.get() : nullptr);
}

// A preview's layer: the lining the preview shows, in the placement dialog's pens.
class TLayer_LiningPreview : public TQelLayer {
  VELT_POLY_ITEM(TLayer_LiningPreview)
 public:
  explicit TLayer_LiningPreview(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {}
  std::function<const TVozevOsteni*()> Shown;
  // Shown is asked anew at each call, so the layer keeps no pointer to a lining that might be
  // deleted meanwhile.
  std::int32_t GetItemCount() override { return Shown && Shown() ? 1 : 0; }
  void ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) override {
    const TVozevOsteni* lining = Item == 0 && Shown ? Shown() : nullptr;
    if (!lining) return;
    World->SetPenStyle(psSolid);
    World->SetPenWidth(TUnitsValue{0.8, unMM});
    World->SetPenColor(0x00FFFF);
    // The number -1 leaves out the number part of the reference point symbol.
    DrawLining(*World, *lining, true, -1, 0xFFFF00);
    World->SetPenWidthWorld(0);
  }
};

}  // namespace

// --- Drawing -------------------------------------------------------------------------------------

void DrawLining(TWorld& World, const TVozevOsteni& Lining, bool DrawRefPoint, std::int32_t Number, TColor RefColour) {
  // Segments have their ends exaggerated here, while arcs and circles hand their ends, radius and
  // centre to DrawArcPolyline in model coordinates. Pen colour, width and style for the lines are
  // the caller's; the reference point part sets its own and leaves them changed.
  const TBrenzo_VolnaLinieList& lines = *Lining.FreeLines;
  for (std::int32_t i = lines.GetBaseIndex(); i <= lines.GetLastIndex(); ++i) {
    const TBrenzo_VolnaLinie& line = *lines.GetItem(i);
    switch (line.GeometrickyTyp) {
      case TBrenzo_LinieBase::kUsecka:
        World.LineXY(dfPen, ExaggeratedPoint(LineEnd(Lining, line, true)), ExaggeratedPoint(LineEnd(Lining, line, false)),
                     false);
        break;
      case TBrenzo_LinieBase::kOblouk:
      case TBrenzo_LinieBase::kKruznice:
        DrawArcPolyline(World, nullptr, line.GeometrickyTyp, line.KladnySmysl, LineEnd(Lining, line, true),
                        LineEnd(Lining, line, false), line.Polomer, line.Stred);
        break;
      default:
        RaiseInternalError(kVozevSupportUnit, 1);
    }
  }
  if (!DrawRefPoint) return;
  World.SetTextColor(RefColour);
  World.SetTextFontColor(RefColour);
  World.SetPenColor(RefColour);
  World.SetPenStyle(psSolid);
  World.SetPenWidthWorld(0);
  const TXYPt r = Lining.ReferencePoint;
  // The label gives the real coordinates, although the symbol itself is placed at the exaggerated
  // point.
  const std::string label = "[" + LengthText(r.X) + ";" + LengthText(r.Y) + "]";
  // The layer passes Item + 1, so its first lining has number 1 and parts 1 | 2 | 32 = 35; the
  // preview's -1 gives parts 3, without the number.
  const std::uint8_t parts = static_cast<std::uint8_t>(Number > 0 ? 1 | 2 | 32 : 1 | 2);
  DrawPointSymbol(World, ExaggeratedPoint(r), Number, TUnitsValue{3.5, unMM}, TUnitsValue{3.5, unMM}, parts,
                  MakeSymbolColors4(RefColour, RefColour, RefColour, RefColour), label, false, 0);
}

TXYRect LiningExtent(const TVozevOsteni& Lining) {
  // Starting with the reference point keeps the list from being empty, so the inverted start
  // rectangle below is replaced even for a lining without lines.
  std::vector<TXYPt> points{Lining.ReferencePoint};
  const TBrenzo_VolnaLinieList& lines = *Lining.FreeLines;
  for (std::int32_t i = lines.GetBaseIndex(); i <= lines.GetLastIndex(); ++i) {
    const TBrenzo_VolnaLinie& line = *lines.GetItem(i);
    if (line.GeometrickyTyp == TBrenzo_LinieBase::kUsecka) {
      points.push_back(LineEnd(Lining, line, true));
      points.push_back(LineEnd(Lining, line, false));
    } else {
      // An arc can bulge beyond its two ends, so the points of its polyline are measured, not the
      // ends alone.
      for (const TXYPt& p : ArcPolylinePoints(line.GeometrickyTyp == TBrenzo_LinieBase::kOblouk ? 1 : 2,
                                               line.KladnySmysl, LineEnd(Lining, line, true),
                                               LineEnd(Lining, line, false), line.Polomer, line.Stred))
        points.push_back(p);
    }
  }
  TXYRect r{1e300, 1e300, -1e300, -1e300};
  for (const TXYPt& m : points) {
    // The exaggeration is applied here, after the sampling, so that the extent matches what is
    // drawn.
    const TXYPt p = ExaggeratedPoint(m);
    r = TXYRect{std::min(r.X1, p.X), std::min(r.Y1, p.Y), std::max(r.X2, p.X), std::max(r.Y2, p.Y)};
  }
  return r;
}

// --- Preview -------------------------------------------------------------------------------------

TLiningPreview::TLiningPreview(QWidget* Parent) : QGroupBox(QStringLiteral("Schéma ostění"), Parent) {
  setObjectName(QStringLiteral("GB_Schema"));
  auto* layout = new QVBoxLayout(this);
  // The drawing runs through a chain: the schema holds the layer, the admin wraps the schema, the
  // client wraps the admin and the view shows the client. Each link needs the one before it.
  FSchema = new TGDESchema(this);
  FAdmin = new TGDEAdmin(this);
  FAdmin->SetGDESchema(FSchema);
  FClient = new TGDEClient(this);
  FClient->SetGDEAdmin(FAdmin);
  FView = new TSchemaView(this);
  FView->setObjectName(QStringLiteral("SV_Schema"));
  FView->SetPaperColor(0x000000);
  FView->setMinimumSize(200, 160);
  layout->addWidget(FView);
  FClient->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* World, bool& AdminProcessing) {
    FSchema->SetWorldReferenceScale(World);
    const TVozevOsteni* lining = Shown ? Shown() : nullptr;
    // A world with a non-zero Tag, which the canvas layer treats as printing, is left to the
    // admin's own setup.
    if (World->Tag() != 0) {
      AdminProcessing = true;
      return;
    }
    TXYRect r = lining ? LiningExtent(*lining) : TXYRect{-10, -10, 10, 10};
    // The margin is 15 % of the longer side, with the side taken as at least 1. A lining 10 wide
    // and 6 high gets 1.5 on each side, so 13 by 9 is fitted; an extent of a single point still
    // gets 0.15 and not a rectangle of zero size.
    const double margin = std::max({r.X2 - r.X1, r.Y2 - r.Y1, 1.0}) * 0.15;
    r = TXYRect{r.X1 - margin, r.Y1 - margin, r.X2 + margin, r.Y2 + margin};
    World->FitWorldRect(r, 0, 0, nullptr, nullptr);
    AdminProcessing = false;
  };
  FView->SetSchema(FClient);
  auto* layer = static_cast<TLayer_LiningPreview*>(FSchema->Layers().AddLayer(TLayer_LiningPreview::StaticClass()));
  // The layer goes through this preview's Shown at each call, so the owner can set Shown after
  // construction, as the frame does.
  layer->Shown = [this]() -> const TVozevOsteni* { return Shown ? Shown() : nullptr; };
}

TLiningPreview::~TLiningPreview() {
  // The schema's children redraw while they go: nothing may reach this preview any more.
  FClient->OnLocalInitializeWorld = nullptr;
  Shown = nullptr;
  // Qt deletes the child widgets after this body has run, so the view lets go of the client while
  // both still exist.
  FView->SetSchema(nullptr);
}

// The scale depends on the extent of the lining shown, so the world is set up again before the
// repaint. Call this after the shown lining has changed or another one has been chosen.
void TLiningPreview::Refit() {
  FClient->ReinitializeWorld(FView->GetWorld());
  FSchema->InvalidateAll();
  FView->update();
}

// --- Layer ---------------------------------------------------------------------------------------

TLayer_VozevOsteni::TLayer_VozevOsteni(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniVozevOsteni>()),
      DimensionFormat(std::make_unique<TFloatRangeAttr>()) {
  (void)unitStarted;
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_VozevOsteni::~TLayer_VozevOsteni() = default;

// Both arguments are ignored: every dimension shares one format, which the layer owns.
TFloatRangeAttr* TLayer_VozevOsteni::GetDimensionRange(std::int32_t, std::int32_t) { return DimensionFormat.get(); }

// Item counts from 0 and the list's base index is added here. Callers rely on null for a missing
// document or an item out of range.
TVozevOsteni* TLayer_VozevOsteni::Lining(std::int32_t Item) const {
  if (!Document || Item < 0 || Item >= Document->Linings->GetCount()) return nullptr;
  return Document->Linings->GetItem(Document->Linings->GetBaseIndex() + Item);
}

std::int32_t TLayer_VozevOsteni::GetItemCount() {
  return Document && ProgramVariant == 2 ? Document->Linings->GetCount() : 0;
}

void TLayer_VozevOsteni::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  const TVozevOsteni* lining = Lining(Item);
  if (!lining) return;
  const bool printing = World->Tag() != 0;
  const bool overview = brenzo::DrawingSettingsModeActive();
  World->SetPenStyle(psSolid);
  World->SetPenWidth(printing ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld});
  TColor colour = ColorSleepZadavani;
  // Overview here means the drawing settings mode: it shows the plain set colour and the thin pen,
  // whatever the lining's flags say.
  if (Active() || overview) {
    World->SetPenWidth(TUnitsValue{!overview && (lining->Flags & kFocus) ? 0.8 : 0.1, unMM});
    colour = static_cast<TColor>(Settings->BarvaOsteni);
    // Selection wins over the deletion mark, which is why DeleteRows clears kSelect when it sets
    // kToDelete; otherwise the lining would stay lime and not turn red.
    if (!overview && (lining->Flags & kSelect))
      colour = kLime;
    else if (!overview && (lining->Flags & kToDelete))
      colour = kRed;
  }
  World->SetPenColor(colour);
  if (IsDrawn(Settings->KreslitOsteni))
    DrawLining(*World, *lining, IsDrawn(Settings->KreslitReferBod), Item + 1, static_cast<TColor>(Settings->BarvaReferBod));
  World->SetPenStyle(psSolid);
  World->SetPenWidthWorld(0);
}

TXYRect TLayer_VozevOsteni::GetItemRect(TWorld* World, std::int32_t Item) {
  if (!Lining(Item)) return TXYRect{0, 0, 0, 0};
  // The rectangle is measured by running ItemDraw, so it depends on the current flags, pen width
  // and settings. That is why code that changes a lining invalidates it both before and after.
  return brenzo::DrawnItemRect(*World, [&] { ItemDraw(World, Item, TXYRect{}); }, 1.0);
}

bool TLayer_VozevOsteni::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (Lining(Item)) {
    const TXYRect r = brenzo::DrawnItemRect(*World, [&] { ItemDraw(World, Item, TXYRect{}); }, 0.0);
    // The whole bounding rectangle counts as a hit, so a click inside the outline finds the lining
    // without touching a line.
    if (Pt.X >= r.X1 && Pt.X <= r.X2 && Pt.Y >= r.Y1 && Pt.Y <= r.Y2) return true;
  }
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

bool TLayer_VozevOsteni::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                        TShiftState Shift, TXYPt Pt) {
  // Moving the grid's focus lets the grid's Focus event update the flags and the information. The
  // row test covers a grid that does not hold the item's row.
  if (Frame && Item >= 0 && Item < Frame->RowCount()) list_grid::SetFocusedRow(Frame->CG_Osteni, Item);
  return TQelLayer::ItemMouseClick(Root, Item, Button, Shift, Pt);
}

bool TLayer_VozevOsteni::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton Button, TShiftState,
                                           TXYPt) {
  if (!Frame || Button != Qt::LeftButton || !Document || Document->Linings->GetCount() == 0 || !Lining(Item))
    return true;
  // The edit opens on the grid's focused row and not on Item; ItemMouseClick is what moves the
  // focus to a clicked lining.
  Frame->BB_EditovatClick();
  return false;
}

void TLayer_VozevOsteni::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  TQelLayer::ItemMouseEnter(Root, Item);
  if (Active() && Root) Root->setCursor(Qt::PointingHandCursor);
}

void TLayer_VozevOsteni::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  TQelLayer::ItemMouseLeave(Root, Item);
  if (Active() && Root) Root->setCursor(Qt::ArrowCursor);
}

// --- Frame ---------------------------------------------------------------------------------------

TSubForm_VozevOsteni::TSubForm_VozevOsteni(QWidget* Parent, std::int32_t FrameMode) : QWidget(Parent), FMode(FrameMode) {
  // The mode is checked before any widget is made, and the switches on FMode further down repeat
  // the check with error numbers of their own.
  if (FrameMode != 0 && FrameMode != 1) RaiseInternalError(kOsteniFrameUnit, 22);
  setObjectName(QStringLiteral("TSubForm_VozevOsteni"));
  setWindowTitle(QStringLiteral("Ostění"));
  setMinimumSize(560, 200);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  using C = list_grid::TColumnDef;
  const QString unit = brenzo::BracketedLengthUnit();
  list_grid::TEvents events;
  // The second model coordinate, Y, is what the grid shows under the heading Z. A row without a
  // lining yields an empty cell.
  events.Read = [this](int Row, int Column) {
    list_grid::TCellValue v;
    const TVozevOsteni* l = Lining(Row);
    if (!l) return v;
    if (Column == 0) {
      v.Text = QString::fromStdString(l->Name);
    } else {
      v.Type = list_grid::TCellValue::kNumber;
      v.Number = Column == 1 ? l->ReferencePoint.X : l->ReferencePoint.Y;
    }
    return v;
  };
  // Nothing is written while the grid is being filled, since those focus changes come from the
  // flags themselves. The grid is created before the preview, hence the test of GB_Schema.
  events.Focus = [this](int Row) {
    if (FLoading) return;
    SelectLining(Row);
    if (GB_Schema) GB_Schema->Refit();
  };
  events.Select = [this](int Row, bool Selected) {
    const TVozevOsteni* l = Lining(Row);
    if (FLoading || !l) return;
    // Just the selection bit changes; focus and deletion marks stay as they are.
    ChangeFlags(Row, static_cast<std::uint8_t>(Selected ? (l->Flags | kSelect) : (l->Flags & ~kSelect)));
  };
  events.DoubleClick = [this] {
    const std::int32_t r = FocusedRow();
    if (r >= 0 && r < RowCount() && List() && List()->GetCount() > 0) BB_EditovatClick();
  };
  // The positions of these columns are used as numbers elsewhere: the Read event expects name, X,
  // Z as 0, 1, 2, and UpdateButtons hides 1 and 2 for shapes.
  CG_Osteni = list_grid::CreateGrid(this, QStringLiteral("Č. ost."),
                                    {{QStringLiteral("Název"), QString(), 150, C::kText},
                                     {QStringLiteral("X ") + unit, QString(), 70, C::kFloat, ql_unit::kMainLength},
                                     {QStringLiteral("Z ") + unit, QString(), 70, C::kFloat, ql_unit::kMainLength}},
                                    std::move(events));
  list_grid::Widget(CG_Osteni)->setObjectName(QStringLiteral("CG_Osteni"));
  row->addWidget(list_grid::Widget(CG_Osteni), 1);

  PN_Butt = new QWidget(this);
  PN_Butt->setObjectName(QStringLiteral("PN_Butt"));
  auto* buttons = new QVBoxLayout(PN_Butt);
  auto button = [&](const char* Name, const char* Caption) {
    auto* b = new QPushButton(QString::fromUtf8(Caption), PN_Butt);
    b->setObjectName(QLatin1String(Name));
    buttons->addWidget(b);
    return b;
  };
  BB_Pridat = button("BB_Pridat", "&Přidat");
  BB_Editovat = button("BB_Editovat", "&Editovat");
  BB_Odstranit = button("BB_Odstranit", "O&dstranit");
  BB_Umisteni = button("BB_Umisteni", "Umístění");
  BB_Predat = button("BB_Predat", "Předat do Tunelu");
  BB_Generator = button("BB_Generator", "Generátor");
  BB_Generator->hide();
  buttons->addStretch(1);
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  connect(BB_Umisteni, &QPushButton::clicked, this, [this] { BB_UmisteniClick(); });
  connect(BB_Predat, &QPushButton::clicked, this, [this] { BB_PredatClick(); });
  row->addWidget(PN_Butt);

  auto* right = new QVBoxLayout;
  GB_Info = new QGroupBox(QStringLiteral("Informace"), this);
  GB_Info->setObjectName(QStringLiteral("GB_Info"));
  auto* info = new QVBoxLayout(GB_Info);
  IL_Info = new QLabel(GB_Info);
  IL_Info->setObjectName(QStringLiteral("IL_Info"));
  IL_Info->setWordWrap(true);
  info->addWidget(IL_Info);
  right->addWidget(GB_Info);
  GB_Schema = new TLiningPreview(this);
  // In mode 0 the preview gets no lining; UpdateButtons hides it there.
  GB_Schema->Shown = [this]() -> const TVozevOsteni* { return FMode == 1 ? Lining(FocusedRow()) : nullptr; };
  right->addWidget(GB_Schema, 1);
  row->addLayout(right, 1);
  // Comes last because it touches the grid, the buttons and the preview.
  UpdateButtons();
}

TSubForm_VozevOsteni::~TSubForm_VozevOsteni() = default;

// The single place that ties the mode to a list. Lining, DeleteRows and the filling of the grid go
// through it, so rows mean placed linings in mode 0 and shapes in mode 1.
TVozevOsteniList* TSubForm_VozevOsteni::List() const {
  if (!Document) return nullptr;
  switch (FMode) {
    case 0: return Document->Linings.get();
    case 1: return Document->LiningShapes.get();
    default: RaiseInternalError(kOsteniFrameUnit, 22);
  }
}

TVozevOsteni* TSubForm_VozevOsteni::Lining(std::int32_t Row) const {
  TVozevOsteniList* list = List();
  if (!list || Row < 0 || Row >= list->GetCount()) return nullptr;
  return list->GetItem(list->GetBaseIndex() + Row);
}

std::int32_t TSubForm_VozevOsteni::RowCount() const { return list_grid::RowCount(CG_Osteni); }
std::int32_t TSubForm_VozevOsteni::FocusedRow() const { return list_grid::FocusedRow(CG_Osteni); }

void TSubForm_VozevOsteni::SetDocument(TQLBase* ADocument) {
  const velt::ScopedFlag loadingGuard(FLoading);
  // A document of another type becomes null, and the filling then empties the grid.
  Document = dynamic_cast<TVozevBase*>(ADocument);
  FillGrid();
}

void TSubForm_VozevOsteni::Refresh() {
  // A hidden table fills its grid without hearing its own writes.
  std::optional<velt::ScopedFlag> loadingGuard;
  if (!isVisible()) loadingGuard.emplace(FLoading);
  FillGrid();
}

void TSubForm_VozevOsteni::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  FillGrid();
}

void TSubForm_VozevOsteni::FillGrid() {
  // The flags are the source here and the grid the target. If the grid's events were heard, a
  // focus change would make SelectLining clear the kFocus bits that the loop has yet to read.
  velt::ScopedFlag loadingGuard(FLoading);
  TVozevOsteniList* list = List();
  const std::int32_t n = list ? list->GetCount() : 0;
  list_grid::SetRowCount(CG_Osteni, n);
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint8_t f = Lining(i)->Flags;
    // With no focus flag set the grid keeps its own focused row; with several the last one wins.
    if (f & kFocus) list_grid::SetFocusedRow(CG_Osteni, i);
    list_grid::SetSelected(CG_Osteni, i, (f & kSelect) != 0);
  }
  loadingGuard.Release();
  UpdateButtons();
  UpdateInfo();
  list_grid::Repaint(CG_Osteni);
  if (GB_Schema) GB_Schema->Refit();
}

// Sets the frame up for its mode as well as enabling the buttons, so it has to run after each
// change in the number of rows.
void TSubForm_VozevOsteni::UpdateButtons() {
  const bool rows = RowCount() > 0;
  for (QPushButton* b : {BB_Editovat, BB_Odstranit, BB_Umisteni, BB_Predat}) b->setEnabled(rows);
  switch (FMode) {
    case 0:
      PN_Butt->setFixedWidth(150);
      list_grid::SetColumnVisible(CG_Osteni, 1, true);
      list_grid::SetColumnVisible(CG_Osteni, 2, true);
      BB_Umisteni->show();
      BB_Predat->show();
      GB_Schema->hide();
      // A placement copies a shape: without one there is nothing to place.
      BB_Pridat->setEnabled(Document && Document->LiningShapes->GetCount() > 0);
      break;
    case 1:
      PN_Butt->setFixedWidth(100);
      list_grid::SetColumnVisible(CG_Osteni, 1, false);
      list_grid::SetColumnVisible(CG_Osteni, 2, false);
      BB_Umisteni->hide();
      BB_Predat->hide();
      GB_Schema->show();
      BB_Pridat->setEnabled(true);
      break;
    default:
      RaiseInternalError(kOsteniFrameUnit, 23);
  }
  BB_Generator->hide();
}

void TSubForm_VozevOsteni::ChangeFlags(std::int32_t Row, std::uint8_t Flags) {
  TVozevOsteni* l = Lining(Row);
  if (!l) return;
  // Shapes are not items of the layer, so in mode 1 a row number must not reach it.
  const bool drawn = Layer && FMode == 0;
  // The old look is invalidated first, then the new one: a lining that loses the focus goes from a
  // 0.8 mm pen to 0.1 mm, and its former wider strokes have to be cleared too.
  if (drawn) Layer->InvalidateItem(Row);
  l->Flags = Flags;
  if (drawn) Layer->RefreshItem(Row);
}

void TSubForm_VozevOsteni::SelectLining(std::int32_t Row) {
  TVozevOsteniList* list = List();
  if (!list || list->GetCount() == 0) return;
  // All focus bits are cleared before one is set, so at most one lining carries the focus. A row
  // out of range, such as -1, leaves none focused.
  for (std::int32_t i = 0; i < list->GetCount(); ++i)
    if (Lining(i)->Flags & kFocus) ChangeFlags(i, static_cast<std::uint8_t>(Lining(i)->Flags & ~kFocus));
  if (TVozevOsteni* l = Lining(Row)) ChangeFlags(Row, static_cast<std::uint8_t>(l->Flags | kFocus));
  UpdateInfo();
}

void TSubForm_VozevOsteni::UpdateInfo() {
  const TVozevOsteni* l = Lining(FocusedRow());
  IL_Info->setText(l ? QString::fromStdString(l->GetInfoText(1) + "; " + l->GetInfoText(2)) : QString());
  GB_Info->setEnabled(List() && List()->GetCount() > 0);
}

void TSubForm_VozevOsteni::LiningAdded(std::int32_t Row) {
  // The row has to exist before it can take the focus. SelectLining is then called directly, so
  // the flag is set whether or not the grid reports the change.
  list_grid::SetRowCount(CG_Osteni, List() ? List()->GetCount() : Row + 1);
  list_grid::SetFocusedRow(CG_Osteni, Row);
  SelectLining(Row);
  UpdateButtons();
}

void TSubForm_VozevOsteni::RepaintRows() { list_grid::Repaint(CG_Osteni); }

void TSubForm_VozevOsteni::RefreshMainDrawing() {
  if (TCustomGDESchema* schema = Layer ? Layer->GetSchema() : nullptr) schema->Refresh();
}

void TSubForm_VozevOsteni::BB_PridatClick() {
  switch (FMode) {
    case 0: {
      // The button is disabled without shapes, but the first shape is read right below, so the
      // test is repeated here.
      if (!Document || Document->LiningShapes->GetCount() == 0) return;
      const TVozevOsteni& first = *Document->LiningShapes->GetItem(Document->LiningShapes->GetBaseIndex());
      IO_VlozitOsteni_Rec record{first.Name, first.ReferencePoint, 0};
      ExecuteVlozitLining(record, this);
      UpdateButtons();
      return;
    }
    case 1:
      NewShape();
      return;
    default:
      RaiseInternalError(kOsteniFrameUnit, 24);
  }
}

void TSubForm_VozevOsteni::BB_EditovatClick() {
  const std::int32_t row = FocusedRow();
  switch (FMode) {
    case 0:
      if (Lining(row)) EditLiningPlacement(this, row);
      break;
    case 1:
      if (Lining(row)) EditShape(row);
      break;
    default:
      RaiseInternalError(kOsteniFrameUnit, 25);
  }
  // The edit may have changed the name or the reference point that the information line is made
  // from.
  UpdateInfo();
}

// Opens the designer on an empty temporary document ranging from -10 to 10 in both directions and
// turns the result into a new shape. The user's document stays untouched until the designer has
// been confirmed.
void TSubForm_VozevOsteni::NewShape() {
  if (!Document) return;
  const TSavedDrawingValues saved;
  auto design = std::make_unique<TVozevBase>();
  design->Auxiliary = true;
  design->XMin = -10;
  design->XMax = 10;
  design->YMin = -10;
  design->YMax = 10;
  TDataSaveOsteni carrier;
  // The proposed name counts the existing shapes: with three of them it ends in 4. After deletions
  // it can repeat a name already in use.
  carrier.Name = "Ostění čís. " + std::to_string(Document->LiningShapes->GetCount() + 1);
  carrier.ReferencePoint = TXYPt{0, 0};
  // The designer gets the document pointer by reference and may come back without one, so the
  // pointer is tested again after a confirmed run.
  if (!ExecuteLiningDesigner(design, carrier, DesignerRunner) || !design) return;
  auto* lining = new TVozevOsteni();
  lining->Name = carrier.Name;
  lining->ReferencePoint = carrier.ReferencePoint;
  TakeDesign(*lining, *design);
  const std::int32_t at = Document->AddLiningShape(-1, lining);
  // The new shape holds freshly copied lists, so the owners are linked once it is in the
  // document's list.
  LinkLiningOwners(*Document->LiningShapes, Document);
  // Setting the same document again refills the grid; the new row must be there before it gets the
  // focus. AddLiningShape returned a list index, so the base index is subtracted to get the row.
  SetDocument(Document);
  const std::int32_t row = at - Document->LiningShapes->GetBaseIndex();
  list_grid::SetFocusedRow(CG_Osteni, row);
  SelectLining(row);
  GB_Schema->Refit();
  if (Layer) Layer->Invalidate();
}

void TSubForm_VozevOsteni::EditShape(std::int32_t Row) {
  TVozevOsteni* shape = Lining(Row);
  if (!Document || !shape) return;
  const TSavedDrawingValues saved;
  auto design = std::make_unique<TVozevBase>();
  {
    // The shape's range and copies of its lists go into the designer's document.
    TDataSaveOsteni source;
    // Only the range and the list pointers are lent to this carrier; the shape remains the owner
    // of its lists.
    source.MinX = shape->Range.X1;
    source.MaxX = shape->Range.X2;
    source.MinZ = shape->Range.Y1;
    source.MaxZ = shape->Range.Y2;
    source.FreePoints = shape->FreePoints.get();
    source.FreeLines = shape->FreeLines.get();
    source.DensificationPoints = shape->DensificationPoints.get();
    source.DensificationLines = shape->DensificationLines.get();
    source.Beams = shape->Beams.get();
    std::string name;
    TXYPt ref;
    // The name and the reference point that come out here are dropped; the designer gets them from
    // the second carrier, filled straight from the shape.
    source.MoveToDocument(*design, name, ref);
  }
  TDataSaveOsteni carrier;
  carrier.Name = shape->Name;
  carrier.ReferencePoint = shape->ReferencePoint;
  // Up to this line the shape has only been read, so leaving here keeps it as it was.
  if (!ExecuteLiningDesigner(design, carrier, DesignerRunner) || !design) return;
  shape->Name = carrier.Name;
  shape->ReferencePoint = carrier.ReferencePoint;
  TakeDesign(*shape, *design);
  // TakeDesign has replaced the shape's five lists by new copies, so the owner links have to be
  // made again before the document is told of the change.
  LinkLiningOwners(*Document->LiningShapes, Document);
  Document->LiningShapeChanged();
  RepaintRows();
  GB_Schema->Refit();
}

void TSubForm_VozevOsteni::BB_OdstranitClick() {
  if (FMode != 0 && FMode != 1) RaiseInternalError(kOsteniFrameUnit, 26);
  DeleteRows();
  UpdateButtons();
}

// Deletes the selected rows or, with none selected, the focused one, after a question. Placed
// linings are drawn red while the question is open, and their saved flags are put back if the
// answer is no.
void TSubForm_VozevOsteni::DeleteRows() {
  TVozevOsteniList* list = List();
  if (!Document || !list) return;
  const bool placed = FMode == 0;
  // The document's item and the grid's row go together, so a row number stays valid for both after
  // each deletion.
  auto remove = [&](std::int32_t Row) {
    if (placed)
      Document->DeleteLining(list->GetBaseIndex() + Row);
    else
      Document->DeleteLiningShape(list->GetBaseIndex() + Row);
    list_grid::DeleteRow(CG_Osteni, Row);
  };
  const std::int32_t selected = list_grid::SelectedCount(CG_Osteni);
  if (selected == 0) {
    const std::int32_t row = FocusedRow();
    TVozevOsteni* l = Lining(row);
    if (!l || row >= RowCount()) {
      AppMessageDlg("Pozice pro zrušení ostění v řádku není správně nastavena.\rKončím odstranění ostění!", mkError, mbOK,
                    0, -1);
      return;
    }
    // The whole flag byte is kept, because marking for deletion also clears the selection bit.
    const std::uint8_t saved = l->Flags;
    if (placed) ChangeFlags(row, static_cast<std::uint8_t>((saved & ~kSelect) | kToDelete));
    if (AppMessageDlg("Chcete odstranit ostění: " + l->Name, mkConfirmation, mbYesNo, 0, -1) == mrYes) {
      remove(row);
    } else {
      ChangeFlags(row, saved);
      return;
    }
  } else {
    std::vector<std::uint8_t> saved;
    // The flags of all the linings are saved, not just of the selected ones, so the index into
    // saved is the row itself.
    for (std::int32_t i = 0; i < list->GetCount(); ++i) saved.push_back(Lining(i)->Flags);
    if (placed)
      for (std::int32_t i = 0; i < list->GetCount(); ++i)
        if (list_grid::Selected(CG_Osteni, i))
          ChangeFlags(i, static_cast<std::uint8_t>((saved[static_cast<std::size_t>(i)] & ~kSelect) | kToDelete));
    char text[160];
    std::snprintf(text, sizeof text, "Chcete odstranit všechna vybraná ostění (aktuální počet: %d z %d)", selected,
                  RowCount());
    if (AppMessageDlg(text, mkConfirmation, mbYesNo, 0, -1) == mrYes) {
      std::int32_t row = 0;
      while (row < RowCount()) {
        // The grid's own selection is asked, since the kSelect flags of placed linings were
        // cleared for the red marking. After a deletion the next row slides into the same number,
        // so row stays: with rows 1 and 2 of 0 to 3 selected, both are removed at row 1, and the
        // former row 3 is then passed over as row 1.
        if (list_grid::Selected(CG_Osteni, row))
          remove(row);
        else
          ++row;
      }
    } else {
      for (std::int32_t i = 0; i < list->GetCount(); ++i) ChangeFlags(i, saved[static_cast<std::size_t>(i)]);
      return;
    }
  }
  if (placed) {
    // The focus flag may have gone with a deleted lining, so it is set again from the row the grid
    // now has in focus.
    SelectLining(FocusedRow());
    // The whole drawing is refreshed because the numbers shift: with the first of three linings
    // deleted, the second is drawn as number 1.
    RefreshMainDrawing();
  }
  UpdateInfo();
  if (GB_Schema) GB_Schema->Refit();
}

void TSubForm_VozevOsteni::BB_UmisteniClick() {
  const std::int32_t row = FocusedRow();
  TVozevOsteni* l = FMode == 0 ? Lining(row) : nullptr;
  if (!l) return;
  // The dialog works on copies, so a cancelled one changes nothing.
  std::string name = l->Name;
  TXYPt ref = l->ReferencePoint;
  if (!ExecuteVlastnostiOsteni(name, ref, this, PropertiesRunner)) return;
  // An unchanged name and place end here, without the document being told of a change.
  if (l->PlacedAs(name, ref)) return;
  // Invalidated at the old place before the move and refreshed at the new place after it; one of
  // the two alone would leave part of the drawing stale.
  if (Layer) Layer->InvalidateItem(row);
  l->Name = name;
  l->MoveToReferencePoint(ref);
  Document->LiningChanged();
  if (Layer) Layer->RefreshItem(row);
  RepaintRows();
  UpdateInfo();
}

void TSubForm_VozevOsteni::BB_PredatClick() {
  const std::int32_t row = FocusedRow();
  TVozevOsteni* l = FMode == 0 ? Lining(row) : nullptr;
  if (!l) return;
  char text[512];
  // The length limit cuts a very long name in the question to the buffer; the lining's name itself
  // is not affected.
  std::snprintf(text, sizeof text,
                "Předat ostění \"%s\" do topologie tunelu?\r(Ostění bude zrušeno ze seznamu zadaných ostění.)",
                l->Name.c_str());
  if (AppMessageDlg(text, mkConfirmation, mbOK | mbCancel, 0, -1) != mrOk) return;
  // The lining leaves the list after the topology has accepted it; a refusal keeps it where it is.
  if (!Document->PassLiningToTopology(*l)) return;
  // The pointer l must not be used from here on, as its lining has been deleted from the list.
  Document->DeleteLining(Document->Linings->GetBaseIndex() + row);
  list_grid::DeleteRow(CG_Osteni, row);
  SelectLining(FocusedRow());
  UpdateButtons();
  UpdateInfo();
  RefreshMainDrawing();
}

}  // namespace velt::tunnel
