/*
 * Draws the soil in front of the structure with its height and slope dimensions, and runs the
 * panel that edits its type, soil, height, slope and friction angle. Layer and panel keep no copy
 * of the data: both reach the current stage's record through StageResistance. They find each other
 * through the global LayerOdporNaLici and the layer's Frame, so a value edited on the drawing
 * passes through the panel, and a panel change that affects the drawing is framed by the layer's
 * Invalidate and Refresh. A changed value ends in the stage's DataChanged.
 */
#include "TLZ_OdporNaLici.h"

#include "FClasses.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "QL_Zeminy.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "RCPshRad.h"
#include "ScopedFlag.h"
#include "TLZ_Riruz.h"
#include "TL_Base.h"
#include "TL_ReportValues.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLWorld.h"
#include "WRStream.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

using namespace velt;

namespace {

constexpr char kUnit[] = "TLZ_OdporNaLici";
// The captions of the terrain's fields, which its dimensions on the drawing are named after.
constexpr char kHeightCaption[] = "Mocnost          h :";
constexpr char kSlopeCaption[] = "Sklon terénu    \\Sb\\N\\- :";

// Runs during static initialisation, so that the layer and settings classes are registered without
// a call from elsewhere; the bool only gives the registration an initialiser to run in.
const bool registered = [] {
  RegisterGDESchemaLayer(TLayer_OdporNaLici::StaticClass());
  RegisterPersistentClasses({TNastaveniOdporNaLici::StaticClass()});
  return true;
}();

// The resources have to be registered before the renderer looks up the path. A name without a
// valid SVG gives a null image. The white fill is needed because a new QImage holds uninitialised
// pixels and the SVG need not cover them all.
QImage Picture(const std::string& Name, QSize Size) {
  EnsureTerrainResources();
  QSvgRenderer svg(QStringLiteral(":/tl/") + QString::fromStdString(Name));
  if (!svg.isValid()) return {};
  QImage image(Size, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  svg.render(&painter);
  return image;
}

// Null without a document or a current stage, which the callers test before use. The record
// belongs to the stage, so the pointer is fetched anew for each operation and not kept across a
// change of stage.
TTLOdporNaLici* StageResistance(TTLBase* Document) {
  return Document && Document->GetAktFaze() ? &Document->GetAktFaze()->GetOdporNaLici() : nullptr;
}

}  // namespace

// The layer the panel repaints; it may be null, and the panel then edits the stage without any
// drawing.
TLayer_OdporNaLici* LayerOdporNaLici = nullptr;

// The type is tested before the kind, so a resistance left out of account needs no valid Kind and
// UpdatePicture may pass 0. Otherwise the name is put together from both: Kind 11 with passive
// pressure gives IM_Viziv_OdporNaLiciPasivni, at rest IM_Viziv_OdporNaLiciKlidovy. An unlisted
// kind is an internal error, numbered 9 for passive and 10 for at rest.
std::string FrontSoilPictureName(std::int32_t Kind, std::int32_t Type) {
  if (Type == TTLOdporNaLici::kNeuvazovan) return "IM_OdporNaLiciNeni";
  const bool passive = Type == TTLOdporNaLici::kPasivni;
  const char* prefix = nullptr;
  switch (Kind) {
    case 2: prefix = "DUvu"; break;
    case 3: prefix = "RIvo"; break;
    case 11: prefix = "Viziv"; break;
    case 15: prefix = "Zaruro"; break;
    case 26: prefix = "VAda"; break;
    default: RaiseInternalError(kUnit, passive ? 9 : 10);
  }
  return std::string("IM_") + prefix + (passive ? "_OdporNaLiciPasivni" : "_OdporNaLiciKlidovy");
}

// --- TNastaveniOdporNaLici ------------------------------------------------------------------------

VELT_DEFINE_CLASS(TNastaveniOdporNaLici, TQelNastaveni)

TNastaveniOdporNaLici::TNastaveniOdporNaLici() { Reset(1); }

// Scheme 1 gives green dimensions and a magenta outline, scheme 2 black dimensions and a green
// outline. Both turn on the soil and its dimensions in both drawing states.
void TNastaveniOdporNaLici::Reset(std::int32_t Scheme) {
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kUnit, 8);
  KreslitZeminu = {true, true};
  KreslitKoty = {true, true};
  BarvaKotaOdporNaLici = Scheme == 1 ? 0x00FF00 : 0x000000;
  BarvaOkraje = Scheme == 1 ? 0xFF00FF : 0x00FF00;
}

// The order of the writes is the stored format and LoadSettings reads in the same order. A further
// field belongs at the end, with a higher kVersion and a default for older data.
void TNastaveniOdporNaLici::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitZeminu);
  WriteDrawFlags(Stream, KreslitKoty);
  WriteInteger(Stream, BarvaKotaOdporNaLici);
  WriteInteger(Stream, BarvaOkraje);
}

void TNastaveniOdporNaLici::LoadSettings(TStream& Stream) {
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  KreslitZeminu = ReadDrawFlags(Stream);
  KreslitKoty = ReadDrawFlags(Stream);
  BarvaKotaOdporNaLici = ReadInteger(Stream);
  // Version 0 data ends before the outline colour, so reading it would run into whatever follows
  // in the stream; such data gets the magenta of scheme 1.
  BarvaOkraje = version >= 1 ? ReadInteger(Stream) : 0xFF00FF;
}

// --- TLayer_OdporNaLici ---------------------------------------------------------------------------

TLayer_OdporNaLici::TLayer_OdporNaLici(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter),
      DimensionRange(std::make_unique<TFloatRangeAttr>()),
      Settings(std::make_unique<TNastaveniOdporNaLici>()) {}

TLayer_OdporNaLici::~TLayer_OdporNaLici() {
  // The global is cleared only while it still names this layer, so destroying an old layer does
  // not unhook one that has taken its place.
  if (LayerOdporNaLici == this) LayerOdporNaLici = nullptr;
}

TTLOdporNaLici* TLayer_OdporNaLici::Resistance() const { return StageResistance(Document); }

// Has three ways to fill the polygon: the soil's own pattern from the gallery, diagonal hatching
// when that pattern cannot be had, and a solid fill when no soil is assigned. Nothing is drawn,
// not even by the base class, when the soil is switched off or the resistance is not considered.
void TLayer_OdporNaLici::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  const TTLOdporNaLici* r = Resistance();
  if (!r || !IsDrawn(Settings->KreslitZeminu) || r->Typ == TTLOdporNaLici::kNeuvazovan) return;
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  // With a nonzero Tag the pen is 0.1 mm wide whatever the scale; otherwise its width is 0 in
  // world units.
  World->SetPenWidth(World->Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld});
  const bool lit = Active() || KreslitZadani;
  const TQLZemina* soil = r->Zemina;
  const TColor outline = lit ? Settings->BarvaOkraje : ColorSleepZadavani;
  // Without a soil there is no colour to take, so the fill keeps the sleeping colour even while
  // the outline is lit.
  const TColor fill = soil && lit ? soil->Barva : ColorSleepZadavani;
  World->SetPenColor(outline);
  World->SetBrushColor(fill);
  World->SetTextColor(fill);
  World->SetPenStyle(psSolid);
  const std::unique_ptr<TXYPtList> polygon = Document->GetFrontSoilPolygon();
  if (polygon->GetCount() < 4) return;
  if (soil) {
    TGraphicGallery* gallery = GetGraphicGallery();
    std::unique_ptr<TGraphicObject> object = gallery ? gallery->LoadObject(gkFill, soil->Vzorek) : nullptr;
    // The cast gives null for a missing gallery, a missing object and an object that is not a
    // fill, so all three fall through to the hatching below.
    if (auto* pattern = dynamic_cast<TFill*>(object.get())) {
      // The pattern is laid first and the outline drawn over it with the pen alone, so the fill
      // does not cover the edge.
      World->SetBrushStyle(bsClear);
      World->FillPolygonXY(0, *pattern, *polygon, true);
      World->PolygonXY(dfPen, *polygon, true);
      return;
    }
    // A soil whose pattern the gallery lacks is still shown hatched in its colour.
    World->SetBrushStyle(bsDiagCross);
    World->PolygonXY(dfPen | dfBrush, *polygon, true);
    return;
  }
  World->SetBrushStyle(bsSolid);
  World->PolygonXY(dfPen | dfBrush, *polygon, true);
}

// Follows the soil's visibility only; the switch for the dimensions themselves, KreslitKoty, is
// tested in DrawItemDimension.
bool TLayer_OdporNaLici::IsDimensionShown(std::int32_t, std::int32_t) {
  const TTLOdporNaLici* r = Resistance();
  return r && IsDrawn(Settings->KreslitZeminu) && r->Typ != TTLOdporNaLici::kNeuvazovan;
}

bool TLayer_OdporNaLici::IsDimensionEditable(std::int32_t, std::int32_t) {
  return (Attributes() & laMouseButton) != 0;
}

// Both dimensions share the one DimensionRange object, so the result holds only until the next
// call and must be used before asking for the other index. Index 0 is the height and 1 the slope,
// in the same ranges the panel's fields use.
TFloatRangeAttr* TLayer_OdporNaLici::GetDimensionRange(std::int32_t Item, std::int32_t Index) {
  if (Item != 0) RaiseInternalError(kUnit, 5);
  switch (Index) {
    case 0: SetFieldRange(DimensionRange.get(), FieldRange(TTLOdporNaLici::kVyskaRange), DimensionRange->AllowEmpty()); break;
    case 1: SetFieldRange(DimensionRange.get(), FieldRange(TTLOdporNaLici::kSklonRange), DimensionRange->AllowEmpty()); break;
    default:
      RaiseInternalError(kUnit, 4);
  }
  return DimensionRange.get();
}

QString TLayer_OdporNaLici::GetDimensionCaption(std::int32_t, std::int32_t Index) {
  return LabelCaption(QString::fromUtf8(Index == 0 ? kHeightCaption : kSlopeCaption), true);
}

double TLayer_OdporNaLici::GetDimensionValue(std::int32_t Item, std::int32_t Index) {
  const TTLOdporNaLici* r = Resistance();
  if (Item != 0 || !r) return 0;
  switch (Index) {
    case 0: return r->Vyska;
    case 1: return r->Sklon;
    default: RaiseInternalError(kUnit, 6);
  }
}

// The record is written first and LoadParameters then brings the value into the panel's fields.
// StoreControls copies all the fields back and reports the change, so calling it before the load
// would overwrite the new value with the old field. Without a panel the stage is told directly.
void TLayer_OdporNaLici::SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) {
  TTLOdporNaLici* r = Resistance();
  if (Item != 0 || !r) return;
  Invalidate();
  if (Index == 0) r->Vyska = Value;
  else if (Index == 1) r->Sklon = Value;
  if (Frame) {
    Frame->LoadParameters();
    Frame->StoreControls();
  } else {
    Document->GetAktFaze()->DataChanged();
  }
  Refresh();
}

// Uses points 0, 2 and 3 of the polygon, hence the demand for at least four. The line from p0 to
// p3 is the sloping surface: its angle is marked at p0 against the horizontal running left. The
// height is dimensioned at p3's x but from p0's level, so the slope does not enter it.
void TLayer_OdporNaLici::DrawItemDimension(std::int32_t Item, std::int32_t Index) {
  const TTLOdporNaLici* r = Resistance();
  if (Item != 0 || !r || !IsDrawn(Settings->KreslitKoty)) return;
  const std::unique_ptr<TXYPtList> p = Document->GetFrontSoilPolygon();
  if (p->GetCount() < 4) return;
  const TXYPt p0 = p->GetPoint(p->GetBaseIndex()), p2 = p->GetPoint(p->GetBaseIndex() + 2),
              p3 = p->GetPoint(p->GetBaseIndex() + 3);
  const TColor colour = Active() || KreslitZadani ? Settings->BarvaKotaOdporNaLici : ColorSleepZadavani;
  Dimension()->Attr.Color = colour;
  Dimension()->Attr.Font.Color = colour;
  TDimensionGeometry g;
  if (Index == 0)
    Dimension()->DrawDimension(TXYPt{p3.X, p0.Y}, p2, tl::QuantityText(ql_unit::kMainLength, r->Vyska), 1.0, 0,
                               false, g);
  else if (Index == 1) {
    const std::string text = "Beta: " + tl::QuantityText(ql_unit::kAngle, r->Sklon);
    // A level surface has no angle to mark: an arc between equal directions would close to a circle.
    if (std::fabs(r->Sklon) < 1e-9)
      Dimension()->DrawSlope(p0, p3, text, 1.0, false, g);
    else
      Dimension()->DrawAngle(p0, TXYPt{p0.X - 1, p0.Y}, p3, text, 1.0, false, false, g);
  }
}

// --- TSubForm_OdporNaLici -------------------------------------------------------------------------

TSubForm_OdporNaLici::TSubForm_OdporNaLici(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("SubForm_OdporNaLici"));
  setWindowTitle(QString::fromUtf8("Odpor na líci"));
  setMinimumSize(703, 194);
  setProperty("tag", 200);
  // Name is both the object name and the picture's resource name, so renaming a button also needs
  // its picture renamed. The handler hangs on clicked, which Qt emits for the user's click but not
  // for setChecked, so SetDocument can select a type without storing it.
  auto push = [this](const char* Name, int Left) {
    auto* b = new TPushRadioButton(this);
    b->setObjectName(QString::fromLatin1(Name));
    b->setGeometry(Left, 4, 50, 50);
    b->SetBitmap(Picture(Name, QSize(46, 46)));
    connect(b, &QRadioButton::clicked, this, [this] {
      if (Updating) return;
      Invalidate();
      UpdatePicture();
      StoreControls();
      RefreshLayer();
    });
    return b;
  };
  RB_OdporNeuvazovat = push("RB_OdporNeuvazovat", 4);
  RB_OdporNaLiciPasivni = push("RB_OdporNaLiciPasivni", 56);
  RB_OdporNaLiciKlidovy = push("RB_OdporNaLiciKlidovy", 108);
  auto* bevel = new QFrame(this);
  bevel->setFrameShape(QFrame::HLine);
  bevel->setGeometry(0, 58, 703, 2);
  GB_HelpOdporNaLici = new QGroupBox(QString::fromUtf8("Schéma parametrů"), this);
  GB_HelpOdporNaLici->setGeometry(4, 62, 122, 130);
  IM_HelpOdporNaLici = new QLabel(GB_HelpOdporNaLici);
  IM_HelpOdporNaLici->setGeometry(6, 16, 110, 110);
  GB_ZeminaZeSeznamu = new QGroupBox(QString::fromUtf8("Zemina ze seznamu"), this);
  GB_ZeminaZeSeznamu->setGeometry(132, 62, 220, 50);
  CX_SeznamZemin = new QComboBox(GB_ZeminaZeSeznamu);
  CX_SeznamZemin->setObjectName(QStringLiteral("CX_SeznamZemin"));
  CX_SeznamZemin->setGeometry(8, 20, 204, 22);
  // Unlike clicked, currentIndexChanged also fires when the program clears, fills or selects in
  // the list, so the handler relies on Updating to tell the two apart.
  connect(CX_SeznamZemin, &QComboBox::currentIndexChanged, this, [this] { CX_SeznamZeminChange(); });

  auto edit = [this](QGroupBox* Group, const char* Name, const char* Caption, int Top, const TEntryRange& Range,
                     int Quantity) {
    auto* label = new TIndexLabel(Group);
    label->SetCaption(QString::fromUtf8(Caption));
    label->setGeometry(8, Top + 3, 170, 17);
    auto* e = new TFloatEdit(Group);
    e->setObjectName(QString::fromLatin1(Name));
    e->setGeometry(180, Top, 70, 21);
    e->AttrFormat()->SetPlaces(11);
    e->AttrFormat()->SetDecPlaces(2);
    auto* unit = new TIndexLabel(Group);
    unit->setGeometry(254, Top + 3, 34, 17);
    QuantityEntry(e, Quantity, {.UnitLabel = unit, .Range = FieldRange(Range)});
    e->SetExitChecks(ecFormat | ecRange);
    return e;
  };
  GB_ParametryTerenu = new QGroupBox(QString::fromUtf8("Parametry terénu před konstrukcí"), this);
  GB_ParametryTerenu->setGeometry(358, 62, 300, 72);
  // Each field in the record's own range, which the drawing and the reader take too.
  using R = TTLOdporNaLici;
  FE_Mocnost = edit(GB_ParametryTerenu, "FE_Mocnost", kHeightCaption, 18, R::kVyskaRange, ql_unit::kMainLength);
  FE_SklonTerenu = edit(GB_ParametryTerenu, "FE_SklonTerenu", kSlopeCaption, 42, R::kSklonRange, ql_unit::kAngle);
  GB_ParametryZeminy = new QGroupBox(QString::fromUtf8("Parametry zeminy"), this);
  GB_ParametryZeminy->setGeometry(358, 138, 300, 48);
  FE_Delta = edit(GB_ParametryZeminy, "FE_Delta", "Třecí úhel (kce-zemina)  \\Sd\\N :", 18, R::kDeltaPRange,
                  ql_unit::kAngle);
  for (TFloatEdit* e : {FE_Mocnost, FE_SklonTerenu})
    e->OnChangedValue = [this](TCustomTextEdit*) {
      if (Updating) return;
      Invalidate();
      StoreControls();
      RefreshLayer();
    };
  // The layer's drawing methods do not read the friction angle, so a change is stored without
  // repainting.
  FE_Delta->OnChangedValue = [this](TCustomTextEdit*) {
    if (!Updating) StoreControls();
  };
}

TTLOdporNaLici* TSubForm_OdporNaLici::Resistance() const { return StageResistance(Document); }

void TSubForm_OdporNaLici::Invalidate() {
  if (LayerOdporNaLici) LayerOdporNaLici->Invalidate();
}

void TSubForm_OdporNaLici::RefreshLayer() {
  if (LayerOdporNaLici) LayerOdporNaLici->Refresh();
}

void TSubForm_OdporNaLici::Refresh() { SetDocument(Document); }

// A button has to be checked before UpdatePicture, because GetSelectedType raises an internal
// error when none is. A document of another class, or one without a stage, leaves the controls as
// they were.
void TSubForm_OdporNaLici::SetDocument(TQLBase* ADocument) {
  velt::ScopedFlag updatingGuard(Updating);
  Document = dynamic_cast<TTLBase*>(ADocument);
  TTLOdporNaLici* r = Resistance();
  if (!r) return;
  LoadParameters();
  switch (r->Typ) {
    case TTLOdporNaLici::kNeuvazovan: RB_OdporNeuvazovat->setChecked(true); break;
    case TTLOdporNaLici::kPasivni: RB_OdporNaLiciPasivni->setChecked(true); break;
    case TTLOdporNaLici::kVKlidu: RB_OdporNaLiciKlidovy->setChecked(true); break;
    default: RaiseInternalError(kUnit, 2);
  }
  UpdatePicture();
  // Updating has to be released before FormShow, or CX_SeznamZeminChange at its end would return
  // without setting the groups and repainting.
  updatingGuard.Release();
  // The main window shows the panel right after binding it.
  FormShow();
}

// Without the guard, the change fired by the first SetValue would run StoreControls and write the
// slope and friction still in the other fields over the record being loaded.
void TSubForm_OdporNaLici::LoadParameters() {
  const TTLOdporNaLici* r = Resistance();
  if (!r) return;
  const velt::ScopedFlag updatingGuard(Updating);
  FE_Mocnost->SetValue(r->Vyska);
  FE_SklonTerenu->SetValue(r->Sklon);
  FE_Delta->SetValue(r->DeltaP);
}

std::int32_t TSubForm_OdporNaLici::GetSelectedType() const {
  if (RB_OdporNeuvazovat->isChecked()) return TTLOdporNaLici::kNeuvazovan;
  if (RB_OdporNaLiciPasivni->isChecked()) return TTLOdporNaLici::kPasivni;
  if (RB_OdporNaLiciKlidovy->isChecked()) return TTLOdporNaLici::kVKlidu;
  RaiseInternalError(kUnit, 3);
}

// Writes the type and all three values at once, so the controls must have been loaded from this
// stage before. The soil is not among them; CX_SeznamZeminChange stores it.
void TSubForm_OdporNaLici::StoreControls() {
  TTLOdporNaLici* r = Resistance();
  if (!r) return;
  r->Typ = GetSelectedType();
  r->Vyska = FE_Mocnost->Value();
  r->Sklon = FE_SklonTerenu->Value();
  r->DeltaP = FE_Delta->Value();
  Document->GetAktFaze()->DataChanged();
}

// Sets the groups by the selected type, then builds the help picture; with a type in use the
// picture also depends on the program's kind and gets the type's name painted over it.
void TSubForm_OdporNaLici::UpdatePicture() {
  const std::int32_t type = GetSelectedType();
  QImage picture;
  if (type == TTLOdporNaLici::kNeuvazovan) {
    GB_ZeminaZeSeznamu->setEnabled(false);
    GB_ParametryTerenu->setEnabled(false);
    GB_ParametryZeminy->setEnabled(false);
    picture = Picture(FrontSoilPictureName(0, type), QSize(110, 110));
  } else {
    const bool passive = type == TTLOdporNaLici::kPasivni;
    GB_ZeminaZeSeznamu->setEnabled(true);
    GB_ParametryTerenu->setEnabled(true);
    // delta,p serves passive pressure only.
    GB_ParametryZeminy->setEnabled(passive);
    picture = Picture(FrontSoilPictureName(Document ? Document->GetProgramKind() : 0, type), QSize(110, 110));
    QPainter painter(&picture);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(16);
    font.setBold(true);
    font.setUnderline(true);
    painter.setFont(font);
    painter.setPen(Qt::blue);
    painter.setBackground(QColor(0xC0, 0xC0, 0xC0));
    painter.setBackgroundMode(Qt::OpaqueMode);
    // drawText takes the baseline, so the font's ascent is added to put the top of the text 10
    // pixels down.
    painter.drawText(QPoint(10, 10 + QFontMetrics(font).ascent()), QString::fromUtf8(passive ? "Pasivní" : "Klidový"));
  }
  IM_HelpOdporNaLici->setPixmap(QPixmap::fromImage(picture));
}

// Rebuilds the soil list with entry 0 for no soil and the document's soils after it in their own
// order, which CX_SeznamZeminChange relies on to turn an entry back into a soil. The stage's soil
// is matched by pointer; if it is not in the list, entry 0 stays selected and the closing call
// clears the stage's soil.
void TSubForm_OdporNaLici::FormShow() {
  if (!Document) return;
  velt::ScopedFlag updatingGuard(Updating);
  CX_SeznamZemin->clear();
  const TQLZeminaList& soils = Document->GetZeminy();
  CX_SeznamZemin->addItem(QString::fromUtf8("(nepřiřazeno)"));
  std::int32_t selected = 0;
  const TTLOdporNaLici* r = Resistance();
  for (std::int32_t i = soils.GetBaseIndex(); i <= soils.GetLastIndex(); ++i) {
    const TQLZemina* soil = soils.GetZemina(i);
    CX_SeznamZemin->addItem(QString::fromStdString(soil->Nazev));
    if (r && soil == r->Zemina) selected = CX_SeznamZemin->count() - 1;
  }
  CX_SeznamZemin->setCurrentIndex(selected);
  updatingGuard.Release();
  // The selection above was made under the guard and its signal ignored, so the handler is called
  // by hand to set the groups and repaint.
  CX_SeznamZeminChange();
}

void TSubForm_OdporNaLici::CX_SeznamZeminChange() {
  TTLOdporNaLici* r = Resistance();
  if (Updating || !r) return;
  Invalidate();
  const int entry = CX_SeznamZemin->currentIndex();
  const TQLZeminaList& soils = Document->GetZeminy();
  // Entry 0 means no soil, and an empty list gives -1, so both yield null. With a base index of 1,
  // entry 2 is soil 1 + 2 - 1 = 2. The stage keeps a plain pointer to a soil that stays in the
  // document's list.
  const TQLZemina* chosen = entry > 0 ? soils.GetZemina(soils.GetBaseIndex() + entry - 1) : nullptr;
  // Without a soil there is nothing to describe; at rest keeps delta,p disabled as the type asks.
  const std::int32_t type = GetSelectedType();
  GB_ParametryTerenu->setEnabled(chosen != nullptr && type != TTLOdporNaLici::kNeuvazovan);
  GB_ParametryZeminy->setEnabled(chosen != nullptr && type == TTLOdporNaLici::kPasivni);
  // The stage is told only of a real change, so refilling the list in FormShow with the same soil
  // selected does not count as an edit.
  if (r->Zemina != chosen) {
    r->Zemina = chosen;
    // The stage's soil in front changed: later stages are re-derived and the file is modified.
    Document->GetAktFaze()->DataChanged();
  }
  RefreshLayer();
}
