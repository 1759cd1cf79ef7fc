/*
 * Draws the wall's outline with its dimensions and corner marks on the canvas, and lets the shape
 * be changed either in the entry fields or by editing a dimension on the canvas. Both ways write
 * the same document fields, have the new shape checked, put the old values back when it is
 * refused, and report the change through the layer's ShapeChanged. The settings page edits the
 * layer's colours, switches and line width in place, and these are saved and loaded in one fixed
 * order. The pictures of the wall types are painted from an outline as well.
 */
#include "WallShape.h"

#include "Dlg_Barvy.h"
#include "FClasses.h"
#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "RCPshRad.h"
#include "ScopedFlag.h"
#include "TL_Base.h"
#include "TL_Konstrukce.h"
#include "TL_WallProgram.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "VglLoad.h"
#include "WRStream.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace velt;


namespace {

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// A TColor keeps red in its lowest byte, a style sheet wants red first: 0xFF0000 becomes #0000ff,
// a blue.
void SetColourStyle(QPushButton* Button, TColor C) {
  const QString style = QStringLiteral("background-color: #%1%2%3;")
                            .arg(C & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((C >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((C >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
  // LoadControls comes here on every paint of the settings page, so an unchanged button must not
  // be styled again.
  if (Button->styleSheet() != style) Button->setStyleSheet(style);
}

// 0.1 mm of paper on printers and pictures, the thinnest line on screen.
TUnitsValue ThinPen(const TWorld& World) {
  return World.Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unPixels};
}

}  // namespace

// --- Settings ---------------------------------------------------------------------------------------

TNastaveniWallTvar::TNastaveniWallTvar(const char* Unit, std::int32_t ResetError) : unit_(Unit), resetError_(ResetError) {
  Reset(1);
}

void TNastaveniWallTvar::Reset(std::int32_t Scheme) {
  // Scheme 1 is the set for a dark background and 2 the one for a light background; any other
  // number is an internal error. The constructor starts with 1.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(unit_, resetError_);
  const bool dark = Scheme == 1;
  CelkoveKoty = {true, true};
  PodrobneKoty = {true, true};
  // Marks, coordinates and numbers of the corners start switched off, both kinds of dimensions
  // switched on.
  ZnackyBodu = PopisBodu = CislaBodu = {false, false};
  BarvaKonstrukce = dark ? 0xFF00FF : 0xFF0000;
  BarvaCelkoveKoty = dark ? 0xFFFFFF : 0x000000;
  BarvaPodrobneKoty = dark ? 0xFFFF00 : 0xFF0000;
  BarvaZnackyBodu = dark ? 0x00FF00 : 0x008000;
  BarvaPopisBodu = dark ? 0x808000 : 0x800000;
  BarvaCislaBodu = 0x0000FF;
  TlCary = 0.2;
}

void TNastaveniWallTvar::SaveSettings(TStream& Stream) const {
  // The order is the stored format: version, five pairs of flags, six colours, line width.
  // LoadSettings reads by position, so a member added or moved here has to be added or moved there
  // too, and data already stored told apart by the version.
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags* f : {&CelkoveKoty, &PodrobneKoty, &ZnackyBodu, &PopisBodu, &CislaBodu}) WriteDrawFlags(Stream, *f);
  for (const TColor c :
       {BarvaKonstrukce, BarvaCelkoveKoty, BarvaPodrobneKoty, BarvaZnackyBodu, BarvaPopisBodu, BarvaCislaBodu})
    WriteInteger(Stream, c);
  WriteReal(Stream, TlCary);
}

void TNastaveniWallTvar::LoadSettings(TStream& Stream) {
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&CelkoveKoty, &PodrobneKoty, &ZnackyBodu, &PopisBodu, &CislaBodu}) *f = ReadDrawFlags(Stream);
  for (TColor* c :
       {&BarvaKonstrukce, &BarvaCelkoveKoty, &BarvaPodrobneKoty, &BarvaZnackyBodu, &BarvaPopisBodu, &BarvaCislaBodu})
    *c = ReadInteger(Stream);
  // Version 0 ends with the colours; reading a width from it would run into whatever follows, so
  // it gets the default of Reset.
  TlCary = version >= 1 ? ReadReal(Stream) : 0.2;
  // A width its entry could not have taken is a damaged job, refused as a whole.
  velt::RequireSettingsInRange({{TlCary, velt::kLineWidthRange, "Tl. čáry", 1}});
}

// --- Layer ------------------------------------------------------------------------------------------

TLayer_WallTvar::TLayer_WallTvar(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), range_(std::make_unique<TFloatRangeAttr>()) {}

TLayer_WallTvar::~TLayer_WallTvar() = default;

// The whole wall is one item, number 0. That is why the methods below turn away any other item
// number.
std::int32_t TLayer_WallTvar::GetItemCount() { return Document ? 1 : 0; }

// Tells whether the wall is drawn in its own colours. Otherwise it takes the sleeping colour, and
// its detail dimensions are left out.
bool TLayer_WallTvar::OwnColours() const { return Active() || KreslitZadani; }

// Copies the outline of the active stage, renumbered from 0 whatever the list's base index.
// Without a document or an active stage it is empty, which ItemDraw takes like any outline of
// fewer than three points: nothing to draw.
std::vector<TXYPt> TLayer_WallTvar::Outline() const {
  std::vector<TXYPt> points;
  TTLFaze* stage = Document ? Document->GetAktFaze() : nullptr;
  if (!stage) return points;
  const TXYPtList& outline = stage->GetKonstrukce().GetObrys();
  for (std::int32_t i = outline.GetBaseIndex(); i <= outline.GetLastIndex(); ++i) points.push_back(outline.GetPoint(i));
  return points;
}

void TLayer_WallTvar::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (!Document || !World || Item != 0) return;
  const std::vector<TXYPt> outline = Outline();
  if (outline.size() < 3) return;
  const bool own = OwnColours();
  World->SetPenColor(own ? Settings->BarvaKonstrukce : ColorSleepZadavani);
  World->SetPenWidth(TUnitsValue{Settings->TlCary, unMM});
  World->SetPenStyle(psSolid);
  World->SetTextFont(SharedTextFont(kNoteFont));
  World->PolygonPts(dfPen, outline, true);
  // The fixed dimensions are drawn with the outline and not through DrawItemDimension, but under
  // the same conditions as the detail dimensions there.
  if (own && IsDrawn(Settings->PodrobneKoty)) {
    for (const TWallDimension& d : FixedDimensions(outline)) Draw(d, Settings->BarvaPodrobneKoty);
  }
  // The corner marks get the thin pen; the outline above has already been drawn with the width
  // from the settings.
  World->SetPenWidth(ThinPen(*World));
  // Every corner through the point-mark routine: its mark, its coordinates and its number, as
  // their flags ask.
  std::uint8_t parts = 0;
  // Each switch adds its own bit, so they combine freely: marks and numbers without coordinates
  // give 1 + 32 = 33, and 0 skips the corners altogether.
  if (IsDrawn(Settings->ZnackyBodu)) parts |= 1;
  if (IsDrawn(Settings->PopisBodu)) parts |= 4;
  if (IsDrawn(Settings->CislaBodu)) parts |= 32;
  if (parts) {
    const TSymbolColors colours =
        own ? MakeSymbolColors4(Settings->BarvaZnackyBodu, Settings->BarvaPopisBodu, 0x000080, Settings->BarvaCislaBodu)
            : MakeSymbolColors(ColorSleepZadavani);
    const TUnitsValue arm{2.0, unMM};
    World->SetTextHeight(arm);
    // Corners are numbered from 1 on the drawing, while PointLabel is given the index from 0.
    for (std::size_t i = 0; i < outline.size(); ++i)
      DrawPointSymbol(*World, outline[i], static_cast<std::int32_t>(i) + 1, arm, arm, parts, colours,
                      PointLabel(i, outline[i]), true, 0);
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

std::string TLayer_WallTvar::PointLabel(std::size_t, TXYPt Point) const {
  // The two-line label "[x;" / "z]"; the symbol splits it at '#'.
  std::string label = XYPtToText(Point, 2);
  // Only the first carriage return gets the separator; a text without one is returned as it is.
  if (const auto cr = label.find('\r'); cr != std::string::npos) label.replace(cr, 1, "#\r\n");
  return label;
}

void TLayer_WallTvar::Draw(const TWallDimension& D, TColor Colour) {
  // One dimension object serves all calls, so line and text colour are set anew before each
  // drawing.
  Dimension()->Attr.Color = Colour;
  Dimension()->Attr.Font.Color = Colour;
  TDimensionGeometry g;
  // A slope shows the text it was given. The other two kinds show the length measured between
  // their points, whose order does not matter because the absolute value is taken.
  if (D.Kind == TWallDimension::Slope) {
    Dimension()->DrawSlope(D.A, D.B, D.Text, D.Row, false, g);
  } else if (D.Kind == TWallDimension::Vertical) {
    const double length = std::fabs(D.B.Y - D.A.Y);
    Dimension()->DrawVertical(D.A, D.B, QuantityText(ql_unit::kMainLength, length), D.Row, 0, true, g);
  } else {
    const double length = std::fabs(D.B.X - D.A.X);
    Dimension()->DrawHorizontal(D.A, D.B, QuantityText(ql_unit::kMainLength, length), D.Row, 0, true, g);
  }
}

std::int32_t TLayer_WallTvar::GetDimensionCount(std::int32_t Item) {
  if (Item != 0 || !Document) return 0;
  // The list is built anew from the current outline on each call and holds the overall dimensions
  // first, then the detail ones. An index is therefore valid only until the shape changes.
  return static_cast<std::int32_t>(Dimensions(Outline()).size());
}

bool TLayer_WallTvar::IsDimensionShown(std::int32_t Item, std::int32_t Index) {
  if (Item != 0 || !Document) return false;
  // With two overall dimensions, indexes 0 and 1 follow the switch for overall dimensions and
  // those from 2 on the one for details.
  if (Index < OverallCount()) return IsDrawn(Settings->CelkoveKoty);
  // The detail dimensions belong to the shape being entered (or set up on the desktop).
  return IsDrawn(Settings->PodrobneKoty) && OwnColours();
}

// The overall dimensions can only be read; a detail dimension is changed through the field it
// stands for.
bool TLayer_WallTvar::IsDimensionEditable(std::int32_t Item, std::int32_t Index) {
  return Item == 0 && Index >= OverallCount();
}

TFloatRangeAttr* TLayer_WallTvar::GetDimensionRange(std::int32_t Item, std::int32_t Index) {
  if (Item != 0 || !Document) return nullptr;
  const std::vector<TWallDimension> dims = Dimensions(Outline());
  if (Index < 0 || Index >= static_cast<std::int32_t>(dims.size())) return nullptr;
  // The layer owns the one range object and fills it again on each call, so the result holds only
  // until the next call and must not be deleted by the caller. Whether empty is allowed is carried
  // over from the object as it was.
  SetFieldRange(range_.get(), TFieldRange{dims[Index].Min, dims[Index].Max, true, dims[Index].IncludeMax},
                range_->AllowEmpty());
  return range_.get();
}

TCustomFloatEdit* TLayer_WallTvar::GetDimensionField(std::int32_t Item, std::int32_t Index) {
  // A hidden frame has no field to offer, and neither has a dimension whose field number is
  // negative or beyond the edits.
  if (Item != 0 || !Document || !Frame || !Frame->isVisible()) return nullptr;
  const std::vector<TWallDimension> dims = Dimensions(Outline());
  if (Index < 0 || Index >= static_cast<std::int32_t>(dims.size())) return nullptr;
  const std::int32_t field = dims[Index].Field;
  return field >= 0 && field < static_cast<std::int32_t>(Frame->Edits.size())
             ? Frame->Edits[static_cast<std::size_t>(field)]
             : nullptr;
}

QString TLayer_WallTvar::GetDimensionCaption(std::int32_t Item, std::int32_t Index) {
  // The caption comes from the field table and not from the frame, so it is found while no frame
  // exists or is shown.
  if (Item != 0 || !Document || !Fields) return {};
  const std::vector<TWallDimension> dims = Dimensions(Outline());
  if (Index < 0 || Index >= static_cast<std::int32_t>(dims.size())) return {};
  const std::int32_t field = dims[Index].Field;
  if (field < 0 || field >= static_cast<std::int32_t>(Fields->size())) return {};
  return LabelCaption(Q((*Fields)[static_cast<std::size_t>(field)].Caption), true);
}

double TLayer_WallTvar::GetDimensionValue(std::int32_t Item, std::int32_t Index) {
  if (Item != 0 || !Document) return 0;
  const std::vector<TWallDimension> dims = Dimensions(Outline());
  if (Index < 0 || Index >= static_cast<std::int32_t>(dims.size())) return 0;
  const TWallDimension& d = dims[Index];
  // A slope's value is the number stored in its field, not a length that could be measured on the
  // outline; without a field it is 0.
  if (d.Kind == TWallDimension::Slope) return d.Field >= 0 ? Field(d.Field) : 0.0;
  return d.Kind == TWallDimension::Vertical ? std::fabs(d.B.Y - d.A.Y) : std::fabs(d.B.X - d.A.X);
}

// Changes a dimension from the canvas. It runs the same check as FieldChanged does for a typed
// value: write, check, roll back if refused, then announce and show the result.
void TLayer_WallTvar::SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) {
  if (Item != 0 || !Document) return;
  const std::vector<TWallDimension> dims = Dimensions(Outline());
  if (Index < 0 || Index >= static_cast<std::int32_t>(dims.size()) || dims[Index].Field < 0) return;
  const std::int32_t field = dims[Index].Field;
  // All of this has to be read before the new value is written: the old fields for the roll-back,
  // the old name and value to restore in the document if the change is refused.
  const std::vector<double> before = Frame ? Frame->FieldValues() : std::vector<double>{};
  const std::string changed = Document->ChangedDimension;
  const double changedWas = Document->ChangedDimensionWas;
  const double was = Field(field);
  Field(field) = Value;
  std::string refusal;
  // The shape's check names this dimension first, should the change leave no wall; a change that
  // leaves none is refused as the field refuses it.
  if (Frame) {
    Document->ChangedDimension = Frame->FieldName(field);
    Document->ChangedDimensionWas = was;
    // A text returned here means that ShapeRefusal has already put the old values back, so the
    // name of the changed dimension goes back as well.
    refusal = Frame->ShapeRefusal(before);
    if (!refusal.empty()) {
      Document->ChangedDimension = changed;
      Document->ChangedDimensionWas = changedWas;
    }
  }
  ShapeChanged();
  // A hidden frame is left alone; its showEvent fetches the values when it appears again.
  if (Frame && Frame->isVisible()) Frame->SetupForType(false);
  Invalidate();
  Refresh();
  // The refusal comes after SetupForType, which writes values into the edits. A refusal can only
  // come from the check above, so Frame is set here.
  if (!refusal.empty()) Frame->RefuseInField(field, refusal);
}

// The common end of every change of shape, from the fields and from the canvas: the document is
// told that its structure changed and is marked as modified.
void TLayer_WallTvar::ShapeChanged() {
  if (!Document) return;
  Document->StructureChanged();
  Document->SetModified(true);
}

void TLayer_WallTvar::DrawItemDimension(std::int32_t Item, std::int32_t Index) {
  if (Item != 0 || !Document) return;
  const std::vector<TWallDimension> dims = Dimensions(Outline());
  if (Index < 0 || Index >= static_cast<std::int32_t>(dims.size())) return;
  // The conditions match those of IsDimensionShown. On a sleeping layer the overall dimensions
  // stay, in the sleeping colour, and the detail ones disappear.
  const bool overall = Index < OverallCount();
  if (overall && !IsDrawn(Settings->CelkoveKoty)) return;
  if (!overall && !(IsDrawn(Settings->PodrobneKoty) && OwnColours())) return;
  const TColor colour =
      overall ? (OwnColours() ? Settings->BarvaCelkoveKoty : ColorSleepZadavani) : Settings->BarvaPodrobneKoty;
  Draw(dims[Index], colour);
}

// --- Frame ------------------------------------------------------------------------------------------

TSubForm_WallTvar::TSubForm_WallTvar(std::vector<TWallTvarField> Fields, std::int32_t TypeCount,
                                     const char* ButtonPrefix, const char* Note, QWidget* Parent)
    : QWidget(Parent), fields_(std::move(Fields)) {
  setObjectName(QStringLiteral("TSubForm_WallTvar"));
  setWindowTitle(Q("Geometrie"));
  setMinimumSize(663, 243);
  auto* types = new QWidget(this);
  types->setObjectName(QStringLiteral("PN_Typy"));
  types->setGeometry(4, 4, 46 * TypeCount, 48);
  // Types count from 1, and so do the button names; a button's place in TypeButtons is its type
  // less 1. SelectedType and SetDocument rely on this.
  for (std::int32_t t = 1; t <= TypeCount; ++t) {
    auto* b = new TPushRadioButton(types);
    b->setObjectName(QString::fromLatin1(ButtonPrefix) + QString::number(t));
    b->setGeometry((t - 1) * 46, 2, 44, 44);
    b->setToolTip(Q("Typ %1").arg(t));
    connect(b, &QRadioButton::clicked, this, [this] { TypeClick(); });
    TypeButtons.push_back(b);
  }
  GB_Geometrie = new QGroupBox(Q("Geometrie zdi"), this);
  GB_Geometrie->setGeometry(4, 52, 430, 172);
  const int perColumn = 5;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    // The fields fill columns of five from top to bottom: field 7 falls in column 1, row 2, at x =
    // 146, y = 80.
    const int col = static_cast<int>(i) / perColumn, row = static_cast<int>(i) % perColumn;
    const int x = 6 + col * 140, y = 20 + row * 30;
    auto* label = new TIndexLabel(GB_Geometrie);
    label->SetCaption(Q(fields_[i].Caption));
    label->setGeometry(x, y + 2, 34, 17);
    auto* e = new TFloatEdit(GB_Geometrie);
    e->setObjectName(QString::fromLatin1(fields_[i].Name));
    e->setGeometry(x + 36, y, 60, 21);
    // A batter of a thousand metres of depth per metre of offset is a vertical face already, as 0
    // is; beyond it the value is a slip of the keyboard.
    const TFieldRange range = FieldRange(fields_[i].Range   ? *fields_[i].Range
                                         : fields_[i].Ratio ? tl::kShapeBatterRange
                                                            : tl::kShapeDimensionRange);
    QuantityEntry(e, fields_[i].Ratio ? ql_unit::kRatio2 : ql_unit::kMainLength,
                  {.Places = 11, .DecPlaces = 2, .Range = range});
    e->SetCapturedEnter(true);
    // The handler keeps its own copy of the number, which ties this edit to the same field in the
    // document for as long as the frame lives.
    const std::int32_t index = static_cast<std::int32_t>(i);
    e->OnChangedValue = [this, index](TCustomTextEdit*) { FieldChanged(index); };
    auto* unit = new TIndexLabel(GB_Geometrie);
    unit->SetCaption(fields_[i].Ratio ? Q("[-]") : QString::fromStdString(BracketedUnit(ql_unit::kMainLength)));
    unit->setGeometry(x + 98, y + 2, 36, 17);
    Labels.push_back(label);
    Edits.push_back(e);
    Units.push_back(unit);
  }
  GB_Schema = new QGroupBox(Q("Schéma geometrie zdi:"), this);
  // Beside the type buttons, whatever their number.
  const int schemaLeft = std::max(440, 14 + 46 * TypeCount);
  GB_Schema->setGeometry(schemaLeft, 4, 196, 220);
  IM_Schema = new QLabel(GB_Schema);
  IM_Schema->setObjectName(QStringLiteral("IM_Schema"));
  IM_Schema->setGeometry(8, 18, 180, 196);
  LA_Poznamka = new QLabel(Q(Note), this);
  LA_Poznamka->setGeometry(4, 225, 640, 17);
}

void TSubForm_WallTvar::SetDocument(TQLBase* ADocument) {
  // While Updating is set, SetupForType neither applies a type nor reports a change, so merely
  // showing a document does not mark it as modified.
  const velt::ScopedFlag updatingGuard(Updating);
  Document = dynamic_cast<TTLWallBase*>(ADocument);
  if (Document) {
    ShowAllValues();
    const std::int32_t type = RecordType();
    // Checked before the type is used as an index into the buttons below.
    if (type < 1 || type > static_cast<std::int32_t>(TypeButtons.size())) RaiseInternalError(ErrorUnit, TypeError);
    for (std::size_t t = 0; t < TypeButtons.size(); ++t)
      TypeButtons[t]->SetBitmap(TypePicture(static_cast<std::int32_t>(t) + 1, 40));
    // The button has to be checked before SetupForType(true), which takes the type from the
    // buttons and not from the record.
    TypeButtons[type - 1]->setChecked(true);
    SetupForType(true);
  }
}

std::int32_t TSubForm_WallTvar::SelectedType() const {
  for (std::size_t t = 0; t < TypeButtons.size(); ++t)
    if (TypeButtons[t]->isChecked()) return static_cast<std::int32_t>(t) + 1;
  // 0 stands for no button checked; it is not a type.
  return 0;
}

// Full is for a new type or document: it also sets which fields are enabled and the large picture.
// Without it only values and limits are brought up to date, as after a change on the canvas.
void TSubForm_WallTvar::SetupForType(bool Full) {
  if (!Document) return;
  std::int32_t type = RecordType();
  if (Full) {
    type = SelectedType();
    // Only a user's click gets here with Updating clear; then the chosen type is written to the
    // document before anything is read back from it.
    if (!Updating) ApplyType(type);
  }
  if (!Updating) {
    if (Layer) Layer->ShapeChanged();
    ShowAllValues();
  }
  if (Full) {
    const std::uint32_t rows = RowsOfType(type);
    for (std::size_t i = 0; i < Edits.size(); ++i) {
      // Bit i of the mask belongs to field i: binary 1011 enables fields 0, 1 and 3. The derived
      // field stays disabled even when its bit is set.
      const bool on = (rows >> i) & 1u && static_cast<std::int32_t>(i) != DerivedField();
      Labels[i]->setEnabled(on);
      Edits[i]->setEnabled(on);
      Units[i]->setEnabled(on);
    }
    IM_Schema->setPixmap(QPixmap::fromImage(TypePicture(type, 180)));
  }
  // Has to follow the loop above, since ShowValues blanks the fields according to whether they are
  // enabled.
  ShowValues();
  SetLimits();
}

// Fills every edit, also those the type does not use; ShowValues then empties the ones not to be
// seen.
void TSubForm_WallTvar::ShowAllValues() {
  if (!Document) return;
  for (std::size_t i = 0; i < Edits.size(); ++i) Edits[i]->SetValue(Field(static_cast<std::int32_t>(i)));
}

void TSubForm_WallTvar::ShowValues() {
  if (!Document) return;
  for (std::size_t i = 0; i < Edits.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    // The derived field is never enabled, so its being shown is asked of the type instead.
    const bool shown = index == DerivedField() ? ShowsDerived(RecordType()) : Edits[i]->isEnabled();
    Edits[i]->SetValue(shown ? Field(index) : UnsetDouble());
  }
}

// Writes the frame to the document: the type, then the fields. One that the type does not use
// becomes 0, and the derived one is skipped, because it is not entered here.
void TSubForm_WallTvar::StoreValues() {
  if (!Document) return;
  RecordType() = SelectedType();
  for (std::size_t i = 0; i < Edits.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    if (index == DerivedField()) continue;
    Field(index) = Edits[i]->isEnabled() ? Edits[i]->Value() : 0.0;
  }
  if (Layer) Layer->ShapeChanged();
}

void TSubForm_WallTvar::TypeClick() {
  if (Updating) return;
  SetupForType(true);
  RedrawSchema();
}

// Takes over a typed value. Updating is held through the writing and showing, so that values put
// into the edits on the way do not start this again.
void TSubForm_WallTvar::FieldChanged(std::int32_t Index) {
  if (Updating || !Document) return;
  velt::ScopedFlag updatingGuard(Updating);
  const std::vector<double> before = FieldValues();
  const std::string changed = Document->ChangedDimension;
  const double changedWas = Document->ChangedDimensionWas;
  // Must be read before StoreValues overwrites it; the shape's check is given it as the former
  // value.
  const double was = Field(Index);
  StoreValues();
  CorrectField(Index);
  // The shape's check names this dimension first, should the change leave no wall.
  Document->ChangedDimension = FieldName(Index);
  Document->ChangedDimensionWas = was;
  const std::string refusal = ShapeRefusal(before);
  if (!refusal.empty()) {
    Document->ChangedDimension = changed;
    Document->ChangedDimensionWas = changedWas;
  }
  if (Layer) Layer->ShapeChanged();
  // After a refusal the document holds the former values again, so this also replaces the refused
  // number in the edit.
  ShowValues();
  SetLimits();
  updatingGuard.Release();
  RedrawSchema();
  if (!refusal.empty()) RefuseInField(Index, refusal);
}

// A snapshot of the fields in the order of the edits. It is empty without a document, and
// ShapeRefusal recognises that by its size.
std::vector<double> TSubForm_WallTvar::FieldValues() {
  std::vector<double> values;
  if (!Document) return values;
  for (std::size_t i = 0; i < Edits.size(); ++i) values.push_back(Field(static_cast<std::int32_t>(i)));
  return values;
}

// Judges the values now in the document against those Before the change. A text means the change
// is refused and the fields hold Before again; an empty result means the fields stand as changed.
std::string TSubForm_WallTvar::ShapeRefusal(const std::vector<double>& Before) {
  if (!Document || Before.size() != Edits.size()) return {};
  std::string refusal = Document->CheckShape();
  if (refusal.empty()) return {};
  const std::vector<double> after = FieldValues();
  auto take = [this](const std::vector<double>& Values) {
    for (std::size_t i = 0; i < Values.size(); ++i) Field(static_cast<std::int32_t>(i)) = Values[i];
  };
  // The old shape is tried to see who is to blame. If it was sound, it stays and the refusal is
  // returned; if it failed too, refusing would keep the user from mending the wall one field at a
  // time.
  take(Before);
  if (!Document->CheckShape().empty()) {
    // The shape made no wall before the change either: the change stands, and the verification
    // names what to mend.
    take(after);
    return {};
  }
  return refusal;
}

void TSubForm_WallTvar::RefuseInField(std::int32_t Index, const std::string& Refusal) {
  if (Index < 0 || Index >= static_cast<std::int32_t>(Edits.size())) return;
  TFloatEdit* edit = Edits[static_cast<std::size_t>(Index)];
  edit->InvalidValue(QString::fromStdString(Refusal));
  // Back into the field once the move that left it has been completed.
  QTimer::singleShot(0, edit, [edit] { edit->setFocus(Qt::OtherFocusReason); });
}

void TSubForm_WallTvar::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // Changes made on the canvas while the frame was hidden did not reach the edits; they are caught
  // up here.
  ShowValues();
}

void TSubForm_WallTvar::RedrawSchema() {
  if (!Layer) return;
  if (auto* schema = Layer->GetSchema()) schema->Refresh();
}

// --- Settings page ------------------------------------------------------------------------------------

TSubForm_NastaveniWallTvar::TSubForm_NastaveniWallTvar(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniWallTvar"));
  GB_KresleniKonstrukce = new QGroupBox(Q("Kreslení konstrukce"), this);
  GB_KresleniKonstrukce->setGeometry(4, 4, 300, 200);
  auto* grid = new QGridLayout(GB_KresleniKonstrukce);
  auto button = [this](const char* Name) {
    auto* b = new QPushButton(GB_KresleniKonstrukce);
    b->setObjectName(QLatin1String(Name));
    b->setFixedWidth(40);
    return b;
  };
  auto check = [this](const char* Name) {
    auto* c = new QCheckBox(Q("Kreslit"), GB_KresleniKonstrukce);
    c->setObjectName(QLatin1String(Name));
    // Qt sends clicked for the user's action only, not for setChecked, so LoadControls does not
    // set this off.
    connect(c, &QCheckBox::clicked, this, [this] { ControlClick(); });
    return c;
  };
  grid->addWidget(new QLabel(Q("Konstrukce:"), GB_KresleniKonstrukce), 0, 0);
  BB_BarvaKonstrukce = button("BB_BarvaKonstrukce");
  grid->addWidget(BB_BarvaKonstrukce, 0, 2);
  // Check and Button point to the members of the page, which the loop below fills in as it makes
  // each control.
  struct Row {
    const char* Caption;
    QCheckBox** Check;
    const char* CheckName;
    QPushButton** Button;
    const char* ButtonName;
  };
  const Row rows[] = {
      {"Celkové kóty:", &CB_CelkoveKoty, "CB_CelkoveKoty", &BB_BarvaCelkoveKoty, "BB_BarvaCelkoveKoty"},
      {"Podrobné kóty:", &CB_PodrobneKoty, "CB_PodrobneKoty", &BB_BarvaPodrobneKoty, "BB_BarvaPodrobneKoty"},
      {"Značky bodů:", &CB_ZnackyBodu, "CB_ZnackyBodu", &BB_BarvaZnackyBodu, "BB_BarvaZnackyBodu"},
      {"Popis bodů:", &CB_PopisBodu, "CB_PopisBodu", &BB_BarvaPopisBodu, "BB_BarvaPopisBodu"},
      {"Čísla bodů:", &CB_CislaBodu, "CB_CislaBodu", &BB_BarvaCislaBodu, "BB_BarvaCislaBodu"},
  };
  // Row 0 is the structure's, which has a colour but no switch. The loop takes rows 1 to 5 and
  // leaves r at 6 for the line width.
  int r = 1;
  for (const Row& row : rows) {
    grid->addWidget(new QLabel(Q(row.Caption), GB_KresleniKonstrukce), r, 0);
    *row.Check = check(row.CheckName);
    grid->addWidget(*row.Check, r, 1);
    *row.Button = button(row.ButtonName);
    grid->addWidget(*row.Button, r, 2);
    ++r;
  }
  auto* width = new QHBoxLayout;
  width->addWidget(new QLabel(Q("Tl. čáry:"), GB_KresleniKonstrukce));
  FE_TlCary = new TFloatEdit(GB_KresleniKonstrukce);
  FE_TlCary->setObjectName(QStringLiteral("FE_TlCary"));
  FE_TlCary->AttrFormat()->SetDecPlaces(1);
  // A pen's width on paper, in millimetres whatever the model's units: a plain number in its range.
  velt::QuantityEntry(FE_TlCary, velt::ql_unit::kRatio2,
                      {.KeepFormat = true, .Range = velt::FieldRange(velt::kLineWidthRange), .AllowEmpty = true});
  FE_TlCary->setFixedWidth(50);
  FE_TlCary->OnChangedValue = [this](TCustomTextEdit*) { ControlClick(); };
  width->addWidget(FE_TlCary);
  width->addWidget(new QLabel(Q("[mm]"), GB_KresleniKonstrukce));
  grid->addLayout(width, r, 0, 1, 3);
  const std::pair<QPushButton*, TColor TNastaveniWallTvar::*> colours[] = {
      {BB_BarvaKonstrukce, &TNastaveniWallTvar::BarvaKonstrukce},
      {BB_BarvaCelkoveKoty, &TNastaveniWallTvar::BarvaCelkoveKoty},
      {BB_BarvaPodrobneKoty, &TNastaveniWallTvar::BarvaPodrobneKoty},
      {BB_BarvaZnackyBodu, &TNastaveniWallTvar::BarvaZnackyBodu},
      {BB_BarvaPopisBodu, &TNastaveniWallTvar::BarvaPopisBodu},
      {BB_BarvaCislaBodu, &TNastaveniWallTvar::BarvaCislaBodu},
  };
  for (const auto& [b, member] : colours)
    connect(b, &QPushButton::clicked, this, [this, member = member] {
      // The settings are looked up at the click, so the button works on the layer given last to
      // Setup and does nothing before there is one.
      if (Layer) EditColour((*Layer->Settings).*member);
    });
}

void TSubForm_NastaveniWallTvar::Setup(TLayer_WallTvar* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
}

void TSubForm_NastaveniWallTvar::LoadControls() {
  if (!Layer) return;
  const TNastaveniWallTvar& s = *Layer->Settings;
  // Keeps ControlClick from storing the page halfway, should filling a control report a change.
  const velt::ScopedFlag updatingGuard(Updating);
  CB_CelkoveKoty->setChecked(s.CelkoveKoty.Always);
  CB_PodrobneKoty->setChecked(s.PodrobneKoty.Always);
  CB_ZnackyBodu->setChecked(s.ZnackyBodu.Always);
  CB_PopisBodu->setChecked(s.PopisBodu.Always);
  CB_CislaBodu->setChecked(s.CislaBodu.Always);
  SetColourStyle(BB_BarvaKonstrukce, s.BarvaKonstrukce);
  SetColourStyle(BB_BarvaCelkoveKoty, s.BarvaCelkoveKoty);
  SetColourStyle(BB_BarvaPodrobneKoty, s.BarvaPodrobneKoty);
  SetColourStyle(BB_BarvaZnackyBodu, s.BarvaZnackyBodu);
  SetColourStyle(BB_BarvaPopisBodu, s.BarvaPopisBodu);
  SetColourStyle(BB_BarvaCislaBodu, s.BarvaCislaBodu);
  // This runs on every paint; without the test a number being typed would be replaced by the
  // stored one.
  if (!FE_TlCary->hasFocus()) FE_TlCary->SetValue(s.TlCary);
}

void TSubForm_NastaveniWallTvar::StoreControls() {
  if (!Layer) return;
  TNastaveniWallTvar& s = *Layer->Settings;
  // Only the "always" switch belongs to the page; the one for the active layer stays.
  s.CelkoveKoty.Always = CB_CelkoveKoty->isChecked();
  s.PodrobneKoty.Always = CB_PodrobneKoty->isChecked();
  s.ZnackyBodu.Always = CB_ZnackyBodu->isChecked();
  s.PopisBodu.Always = CB_PopisBodu->isChecked();
  s.CislaBodu.Always = CB_CislaBodu->isChecked();
  bool valid = false;
  const double width = FE_TlCary->TextToValue(FE_TlCary->text(), &valid);
  // An unreadable or out-of-range width leaves the stored one unchanged. The range is the one
  // LoadSettings demands, so a width entered here can be loaded again.
  if (valid && velt::kLineWidthRange.Holds(width)) s.TlCary = width;
  if (Document) Document->SetModified(true);
}

void TSubForm_NastaveniWallTvar::ControlClick() {
  if (Updating || !Layer) return;
  Layer->Invalidate();
  StoreControls();
  Layer->Refresh();
}

void TSubForm_NastaveniWallTvar::EditColour(TColor& Colour) {
  // The dialog works on a copy, because Colour refers straight into the layer's settings;
  // cancelling leaves them untouched.
  TColor c = Colour;
  if (!ExecuteDlgBarva(c, this)) return;
  Layer->Invalidate();
  Colour = c;
  LoadControls();
  Layer->Refresh();
  if (Document) Document->SetModified(true);
}

void TSubForm_NastaveniWallTvar::paintEvent(QPaintEvent* Event) {
  // Settings changed elsewhere show up with the next paint. This holds together only because
  // LoadControls leaves unchanged button styles alone.
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniWallTvar::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // The group starts 4 from the left and keeps 4 free on the right: a page 300 wide gives 292.
  // Narrower than 8, it stops at 0.
  GB_KresleniKonstrukce->resize(std::max(0, width() - 8), GB_KresleniKonstrukce->height());
}

// --- Type pictures ----------------------------------------------------------------------------------

std::string SlopeNumber(double Value) {
  char text[32];
  // %g drops trailing zeros and keeps six significant digits: 5.0 gives "5" and 2.50 gives "2.5".
  std::snprintf(text, sizeof text, "%g", Value);
  return text;
}

QImage TSubForm_WallTvar::PictureOf(const TXYPtList& Outline, std::int32_t Type, int Size) const {
  std::vector<TXYPt> points;
  for (std::int32_t i = Outline.GetBaseIndex(); i <= Outline.GetLastIndex(); ++i) points.push_back(Outline.GetPoint(i));
  std::vector<std::string> labels;
  // The picture is labelled with the same fields that SetupForType enables for the type, the
  // derived one left out.
  const std::uint32_t rows = RowsOfType(Type);
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if ((rows >> i) & 1u && static_cast<std::int32_t>(i) != DerivedField())
      labels.emplace_back(FieldName(static_cast<std::int32_t>(i)));
  return DrawTypePicture(points, labels, Size);
}

std::string TSubForm_WallTvar::FieldName(std::int32_t Index) const {
  if (Index < 0 || static_cast<std::size_t>(Index) >= fields_.size()) return {};
  // The first three characters of the control's name are cut off, as with a prefix like FE_. A
  // name must have at least three, or substr throws.
  return std::string(fields_[static_cast<std::size_t>(Index)].Name).substr(3);
}

QImage DrawTypePicture(const std::vector<TXYPt>& Outline, const std::vector<std::string>& Labels, int Size) {
  QImage image(Size, Size, QImage::Format_RGB32);
  image.fill(Qt::white);
  // Fewer than three points enclose no area; the picture stays white.
  if (Outline.size() < 3) return image;
  double minX = Outline[0].X, maxX = minX, minY = Outline[0].Y, maxY = minY;
  for (const TXYPt& p : Outline) {
    minX = std::min(minX, p.X), maxX = std::max(maxX, p.X);
    minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
  }
  // Small pictures, such as the 40-pixel ones on the buttons, carry no labels and centre the shape
  // instead.
  const bool labels = !Labels.empty() && Size >= 100;
  const double room = labels ? Size * 0.62 : Size * 0.84;
  // One scale for both directions keeps the proportions; the tiny lower bound prevents a division
  // by zero when all points coincide. At size 180 with labels the shape gets 111.6 pixels from 7.2
  // on and so ends by 118.8, left of the labels at 126.
  const double scale = room / std::max({maxX - minX, maxY - minY, 1e-9});
  const double left = (labels ? Size * 0.04 : (Size - (maxX - minX) * scale) / 2);
  const double top = (Size - (maxY - minY) * scale) / 2;
  QPainterPath path;
  for (std::size_t i = 0; i < Outline.size(); ++i) {
    // Y is not turned over: a greater Y lies lower in the picture.
    const QPointF p(left + (Outline[i].X - minX) * scale, top + (Outline[i].Y - minY) * scale);
    if (i == 0)
      path.moveTo(p);
    else
      path.lineTo(p);
  }
  path.closeSubpath();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0, 0, 160), 1.5));
  painter.setBrush(QColor(200, 200, 200));
  painter.drawPath(path);
  if (labels) {
    QFont font = painter.font();
    font.setPixelSize(std::max(9, Size / 16));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int line = font.pixelSize() + 3;
    int y = 6 + line;
    for (const std::string& label : Labels) {
      painter.drawText(QPointF(Size * 0.7, y), QString::fromStdString(label));
      y += line;
    }
  }
  return image;
}
