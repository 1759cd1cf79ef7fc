/*
 * Lets the user edit an abutment's geometry as values typed in a panel or as dimensions on a
 * section and a plan drawing. All three reach the numbers through VizivGeometrieField, which turns
 * a field index into a reference into the document, so the field table, the edits, the row masks
 * and the dimension lists must keep one numbering. A dimension changed on a drawing is written to
 * the document first; then the panel's Reload takes it up if the panel shows that document,
 * otherwise the layer sends the change notice itself. A change made in the section also repaints
 * the plan, whose rectangles come from the same geometry.
 */
#include "VizivZ_Geometrie.h"

#include "FClasses.h"
#include "KVNumber.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "ScopedFlag.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "Viziv_Base.h"
#include "WRStream.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>

#include <cmath>

using namespace velt;

VELT_DEFINE_CLASS(TNastaveniViziv_Geometrie, TQelNastaveni)

namespace {

constexpr char kUnit[] = "VizivZ_Geometrie";

// The registrations run once, while this unit's statics are initialised; the bool is just the
// value that makes the lambda run.
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniViziv_Geometrie::StaticClass()});
  RegisterGDESchemaLayers({TLayer_Viziv_Geometrie_Rez::StaticClass(), TLayer_Viziv_Geometrie_Pudorys::StaticClass()});
  return true;
}();

// The literals hold Czech letters in UTF-8, so they are decoded explicitly.
QString Q(const char* Text) { return QString::fromUtf8(Text); }

// Field must stay below 32, the width of the mask; the fields here run from 0 to 13.
std::uint32_t Bit(std::int32_t Field) { return 1u << Field; }


double StepsThickness(const TVizivBase& Document) {
  const TViziv_StupneZaklList& steps = Document.GetStupneZakl();
  double t = 0;
  // The list is walked from its own base index, not from an assumed 0.
  for (std::int32_t i = steps.GetBaseIndex(); i <= steps.GetLastIndex(); ++i) t += steps.GetStep(i)->Tloustka;
  return t;
}

// The dimension fields of the frame, which the drawing's dimensions of them are named after.
const std::vector<TWallTvarField>& VizivTvarFields() {
  // A row's position is its field index: 0 to 10 are k1 to k11, 11 is s1, 12 the footing's length
  // and 13 the abutment's. Moving a row means moving its pointer in VizivGeometrieField too. The
  // table is static because the section layer keeps its address.
  static const std::vector<TWallTvarField> fields = {
      {"FE_k1", "k\\_1\\- :", false},
      {"FE_k2", "k\\_2\\- :", false},
      {"FE_k3", "k\\_3\\- :", false},
      {"FE_k4", "k\\_4\\- :", false},
      {"FE_k5", "k\\_5\\- :", false},
      {"FE_k6", "k\\_6\\- :", false},
      {"FE_k7", "k\\_7\\- :", false},
      {"FE_k8", "k\\_8\\- :", false},
      {"FE_k9", "k\\_9\\- :", false},
      {"FE_k10", "k\\_10\\- :", false},
      {"FE_k11", "k\\_11\\- :", false},
      {"FE_s1", "s\\_1\\- :", true},
      {"FE_SirkaZakladu", "Délka základu :", false},
      {"FE_SirkaOpery", "Délka opěry :", false}};
  return fields;
}

}  // namespace

// The result refers into Document itself, so assigning to it changes the job at once, with no
// range check and no notice; callers see to both. Index 2, for example, gives k3 and index 12
// gives SirkaZakladu.
double& VizivGeometrieField(TVizivBase& Document, std::int32_t Index) {
  TVizivGeometrie& g = Document.GetGeometrie();
  TVizivRez& r = g.Rez;
  double* const fields[] = {&r.k1, &r.k2, &r.k3, &r.k4, &r.k5,  &r.k6,           &r.k7,
                            &r.k8, &r.k9, &r.k10, &r.k11, &r.s1, &g.SirkaZakladu, &g.SirkaOpery};
  // Checked before the array is read, since an index outside it would yield a stray pointer.
  if (Index < 0 || Index > kVizivFieldSirkaOpery) RaiseInternalError(kUnit, 3);
  return *fields[Index];
}

// --- Settings ---------------------------------------------------------------------------------------

TNastaveniViziv_Geometrie::TNastaveniViziv_Geometrie() : TNastaveniWallTvar(kUnit, 6) { (void)unitStarted; }

// The order here is the stream's format: version, five draw flags, six colours, line width.
// LoadSettings reads in the same order, so a value added or moved has to change in both.
void TNastaveniViziv_Geometrie::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags* f : {&CelkoveKoty, &PodrobneKoty, &ZnackyBodu, &PopisBodu, &CislaBodu}) WriteDrawFlags(Stream, *f);
  for (const TColor c :
       {BarvaKonstrukce, BarvaCelkoveKoty, BarvaPodrobneKoty, BarvaZnackyBodu, BarvaPopisBodu, BarvaCislaBodu})
    WriteInteger(Stream, c);
  WriteDouble(Stream, TlCary);
}

void TNastaveniViziv_Geometrie::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  // Pointers to the members, so that the values read land in the settings themselves; the saving
  // loop can do with copies of the colours.
  for (TDrawFlags* f : {&CelkoveKoty, &PodrobneKoty, &ZnackyBodu, &PopisBodu, &CislaBodu}) *f = ReadDrawFlags(Stream);
  for (TColor* c :
       {&BarvaKonstrukce, &BarvaCelkoveKoty, &BarvaPodrobneKoty, &BarvaZnackyBodu, &BarvaPopisBodu, &BarvaCislaBodu})
    *c = ReadInteger(Stream);
  // The width is the one value tested against a range, and the test comes after everything has
  // been read.
  TlCary = ReadDouble(Stream);
  // A width its entry could not have taken is a damaged job, refused as a whole.
  velt::RequireSettingsInRange({{TlCary, velt::kLineWidthRange, "Tl. čáry", 1}});
}

// --- Section layer ----------------------------------------------------------------------------------

TLayer_Viziv_Geometrie_Rez::TLayer_Viziv_Geometrie_Rez(TPolyCollectionAdapter* Adapter) : TLayer_WallTvar(Adapter) {
  Fields = &VizivTvarFields();
  Settings = std::make_unique<TNastaveniViziv_Geometrie>();
  // Added to the attributes the base has already set, which stay as they are.
  SetAttributes(Attributes() | laMouseMove);
}

// Narrows the parameter to the abutment's type, which is what the unchecked cast in Viziv relies
// on.
void TLayer_Viziv_Geometrie_Rez::SetDocument(TVizivBase* Value) { TLayer_WallTvar::SetDocument(Value); }

// A null Document stays null through the cast, so callers test Document before they use the
// result.
TVizivBase* TLayer_Viziv_Geometrie_Rez::Viziv() const { return static_cast<TVizivBase*>(Document); }

void TLayer_Viziv_Geometrie_Rez::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (!VizivDrawsIn(World, View)) return;
  TLayer_WallTvar::ItemDraw(World, Item, UpdateRect);
}

// Takes the same test as ItemDraw, so a section that is not drawn in a world cannot be hit there
// either.
bool TLayer_Viziv_Geometrie_Rez::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  return VizivDrawsIn(World, View) && TLayer_WallTvar::ItemContainsPt(World, Item, Pt);
}

// Points are numbered from 1, as the corners are in Dimensions: index 0 is labelled 1.
std::string TLayer_Viziv_Geometrie_Rez::PointLabel(std::size_t Index, TXYPt) const {
  return std::to_string(Index + 1);
}

double& TLayer_Viziv_Geometrie_Rez::Field(std::int32_t Index) { return VizivGeometrieField(*Viziv(), Index); }

// The list has a fixed layout of 15 entries: 0 to 2 are the overall dimensions with no field, 3 to
// 13 are k1 to k11 and 14 is s1. Entry 5 is thus field 2, k3. Dimensions that a type lacks are
// filled with placeholders, so later entries never shift.
std::vector<TWallDimension> TLayer_Viziv_Geometrie_Rez::Dimensions(const std::vector<TXYPt>& Outline) {
  std::vector<TWallDimension> d;
  // Corner 13 is the highest used below, so a shorter outline gives an empty list; callers have to
  // compare their index with the size.
  if (!Document || Outline.size() < 13) return d;
  const TVizivRez& r = Viziv()->GetGeometrie().Rez;
  const std::int32_t type = r.TypOpery;
  if (type < 1 || type > 4) RaiseInternalError(kUnit, 4);
  // Takes corner numbers from 1, as on the drawing: P(1) is Outline[0].
  auto P = [&](int i) { return Outline[static_cast<std::size_t>(i - 1)]; };
  const auto H = TWallDimension::Horizontal, V = TWallDimension::Vertical;
  // The upper limit is the same for every dimension and may itself be entered; the lower one is
  // passed in by the caller.
  auto dim = [](TWallDimension::TKind Kind, TXYPt A, TXYPt B, double Row, std::int32_t Field, double Min) {
    TWallDimension x = MakeDimension(Kind, A, B, Row, Field, {}, Min);
    x.Max = kMaxFieldLength;
    x.IncludeMax = true;
    return x;
  };
  // The placeholder has no length and field -1, by which IsDimensionShown hides it and
  // SetDimensionValue ignores it.
  auto none = [&] { return dim(H, P(1), P(1), 1, -1, 0); };
  // Below the footing the overall dimensions make room for the foundation steps.
  const double down = Stupne ? StepsThickness(*Viziv()) : 0.0;
  // Y grows downwards. With steps 0.3 and 0.2 thick both points move down by 0.5, so the overall
  // height runs from corner 1 to the underside of the steps.
  const TXYPt p7{P(7).X, P(7).Y + down}, p8{P(8).X, P(8).Y + down};
  d.push_back(dim(V, {p8.X, P(1).Y}, p8, 3, -1, 0));
  d.push_back(dim(H, p8, p7, 2, -1, 0));
  // The corner at which the overall width starts depends on the type, because the types number
  // their back-face corners differently.
  d.push_back(dim(H, type == 1 || type == 3 ? P(5) : P(3), P(10), 2, -1, 0));
  // From here on the field number is the entry's index less 3. A minimum of 0.05 keeps a part from
  // vanishing, while k2, k4 and k6 may be 0.
  d.push_back(dim(V, P(10), P(11), 1, 0, 0.05));
  d.push_back(dim(V, P(9), P(10), 1, 1, 0));
  d.push_back(dim(V, P(8), P(9), 1, 2, 0.05));
  d.push_back(dim(H, P(9), P(10), 1, 3, 0));
  d.push_back(dim(H, P(11), P(12), 1, 4, 0.05));
  d.push_back(dim(H, type == 1 || type == 3 ? P(5) : P(1), P(6), 1, 5, 0));
  d.push_back(dim(V, P(1), P(2), 1, 6, 0.05));
  d.push_back(dim(H, P(13), P(1), 1, 7, 0.05));
  // Entries 11 to 13, k9 to k11, depend on the type: type 1 has none of them, types 2 and 4 have
  // k9 and k11, type 3 has all three. RowsOfType has to agree.
  if (type == 1)
    d.push_back(none());
  else
    d.push_back(type == 2 ? dim(V, P(3), P(4), 1, 8, 0.05) : dim(V, P(2), P(3), 1, 8, 0.05));
  d.push_back(type == 3 ? dim(V, P(3), P(4), 1, 9, 0.05) : none());
  if (type == 1)
    d.push_back(none());
  else
    d.push_back(type == 2 ? dim(H, P(4), P(5), 1, 10, 0.05) : dim(H, P(3), P(4), 1, 10, 0.05));
  // The front face's batter 1 : s1, marked along the face (vertical while s1 is 0).
  TWallDimension s = dim(TWallDimension::Slope, P(10), P(11), 1, kVizivFieldS1, 0);
  // The text carries the ratio, because the line itself spans the whole face and its length is not
  // the value of s1.
  s.Text = "1:" + SlopeNumber(r.s1);
  d.push_back(s);
  return d;
}

bool TLayer_Viziv_Geometrie_Rez::IsDimensionShown(std::int32_t Item, std::int32_t Index) {
  if (!TLayer_WallTvar::IsDimensionShown(Item, Index)) return false;
  // The overall dimensions give way when results are shown for an abutment that has foundation
  // steps.
  if (Index < OverallCount()) return !(ResultsShown && Viziv()->GetStupneZakl().GetCount() > 0);
  // Not the back-face dimensions the shape type lacks.
  const std::vector<TWallDimension> dims = Dimensions(Outline());
  // The index is compared with the size first, since Dimensions may return an empty list.
  return Index < static_cast<std::int32_t>(dims.size()) && dims[static_cast<std::size_t>(Index)].Field >= 0;
}

// Takes a dimension edited on the drawing. An overall dimension or an index above 14 is an
// internal error, whereas a placeholder is quietly left alone.
void TLayer_Viziv_Geometrie_Rez::SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) {
  if (Item != 0 || !Document) return;
  if (Index < OverallCount() || Index > 14) RaiseInternalError(kUnit, 3);
  const std::vector<TWallDimension> dims = Dimensions(Outline());
  if (Index >= static_cast<std::int32_t>(dims.size()) || dims[static_cast<std::size_t>(Index)].Field < 0) return;
  // Invalidated before the write, while the outline still has its old shape; the refreshes at the
  // end follow the new one.
  Invalidate();
  if (Pudorys) Pudorys->Invalidate();
  // The old value must be read before the next line overwrites it, as it is handed on below.
  const double was = Field(dims[static_cast<std::size_t>(Index)].Field);
  Field(dims[static_cast<std::size_t>(Index)].Field) = Value;
  // The section's check names this dimension first, should the change leave no abutment.
  if (Frame) {
    // Set before Reload, so that the name and the old value are in place when the change is
    // applied.
    Document->ChangedDimension = Frame->FieldName(dims[static_cast<std::size_t>(Index)].Field);
    Document->ChangedDimensionWas = was;
  }
  // The panel shows the value and applies it as if typed; without it the structure notice alone.
  if (Frame && Frame->Document == Document)
    static_cast<TSubForm_Viziv_Geometrie*>(Frame)->Reload();
  else
    ShapeChanged();
  Refresh();
  if (Pudorys) Pudorys->Refresh();
}

// --- Plan layer -------------------------------------------------------------------------------------

TLayer_Viziv_Geometrie_Pudorys::TLayer_Viziv_Geometrie_Pudorys(TPolyCollectionAdapter* Adapter)
    : TLayer_Viziv(Adapter), Settings(std::make_unique<TNastaveniViziv_Geometrie>()) {}

// Needs a document, as the type is read without a test.
void TLayer_Viziv_Geometrie_Pudorys::DrawBody(TWorld& World) {
  const std::int32_t type = Document->GetGeometrie().Rez.TypOpery;
  if (type < 1 || type > 4) RaiseInternalError(kUnit, 9);
  // With a section layer linked its colour is used, so both views draw the structure alike.
  World.SetPenColor(Shown((Rez ? *Rez->Settings : *Settings).BarvaKonstrukce));
  const TVizivPlan plan = VizivPlan(Document->GetGeometrie());
  for (const TVizivPlanRect& r : {plan.Body, plan.Footing, plan.BallastWall}) {
    // The corners go round the rectangle in order; in another order the closed polygon would cross
    // itself.
    const std::vector<TXYPt> corners{{r.X1, r.Y1}, {r.X2, r.Y1}, {r.X2, r.Y2}, {r.X1, r.Y2}};
    World.PolygonPts(dfPen, corners, true);
  }
}

bool TLayer_Viziv_Geometrie_Pudorys::IsDimensionShown(std::int32_t Item, std::int32_t Index) {
  if (Item != 0 || !Document) return false;
  // Index 2 is the footing's overall width and follows the overall flag; the two lengths follow
  // the detailed one.
  if (Index == 2) return IsDrawn(Settings->CelkoveKoty);
  return DimensionsShown(Settings->PodrobneKoty);
}

// The two lengths limit each other, and both ends of a range may be entered, so they can be equal.
// With an abutment of 8 on a footing of 10, the abutment can grow to 10 and the footing can shrink
// to 8.
bool TLayer_Viziv_Geometrie_Pudorys::DimensionRange(std::int32_t Index, double& Min, bool& IncludeMin, double& Max,
                                                    bool& IncludeMax) {
  const TVizivGeometrie& g = Document->GetGeometrie();
  IncludeMin = IncludeMax = true;
  switch (Index) {
    // The smallest abutment length depends on the wing type, so it is asked for anew on each call.
    case 0: Min = g.NejmensiSirkaOpery(g.TypKridla), Max = g.SirkaZakladu; break;
    case 1: Min = g.SirkaOpery, Max = kMaxFieldLength; break;
    default: Min = 0, Max = kMaxFieldLength; break;
  }
  return true;
}

double TLayer_Viziv_Geometrie_Pudorys::GetDimensionValue(std::int32_t Item, std::int32_t Index) {
  if (Item != 0 || !Document) return 0;
  const TVizivGeometrie& g = Document->GetGeometrie();
  switch (Index) {
    case 0: return g.SirkaOpery;
    case 1: return g.SirkaZakladu;
    // The footing's width is computed from the section and not stored, so it can be shown here but
    // SetDimensionValue refuses it.
    case 2: return VizivFootingWidth(g);
    default: RaiseInternalError(kUnit, 11);
  }
}

// The geometry frame's fields of the abutment's and the footing's lengths.
QString TLayer_Viziv_Geometrie_Pudorys::GetDimensionCaption(std::int32_t, std::int32_t Index) {
  const std::int32_t field = Index == 0 ? kVizivFieldSirkaOpery : kVizivFieldSirkaZakladu;
  // Taken from the table the panel is built from, so the drawing and the panel use the same
  // caption.
  return LabelCaption(Q(VizivTvarFields()[static_cast<std::size_t>(field)].Caption), true);
}

// Null means there is no edit to go with the dimension: the panel is absent or hidden, or the
// index is the computed width.
TCustomFloatEdit* TLayer_Viziv_Geometrie_Pudorys::GetDimensionField(std::int32_t, std::int32_t Index) {
  if (!Frame || !Frame->isVisible() || Index < 0 || Index > 1) return nullptr;
  return Index == 0 ? Frame->FE_SirkaOpery : Frame->FE_SirkaZakladu;
}

void TLayer_Viziv_Geometrie_Pudorys::SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) {
  if (Item != 0 || !Document) return;
  if (Index != 0 && Index != 1) RaiseInternalError(kUnit, 2);
  Invalidate();
  VizivGeometrieField(*Document, Index == 0 ? kVizivFieldSirkaOpery : kVizivFieldSirkaZakladu) = Value;
  // A panel showing another document must not be reloaded for this one; in that case the notice
  // and the modified mark are made here.
  if (Frame && Frame->Document == Document) {
    Frame->Reload();
  } else {
    Document->StructureChanged();
    Document->SetModified(true);
  }
  // The wings' plan hangs on the two lengths as well.
  if (auto* schema = GetSchema())
    schema->Refresh();
  else
    Refresh();
}

// The abutment's length is drawn at the body's X1 edge and the footing's at the footing's X2 edge,
// so the two lines stay apart; the overall width runs along Y1.
void TLayer_Viziv_Geometrie_Pudorys::DrawItemDimension(std::int32_t Item, std::int32_t Index) {
  if (Item != 0 || !Document || !IsDimensionShown(Item, Index)) return;
  const TVizivPlan plan = VizivPlan(Document->GetGeometrie());
  const TVizivPlanRect& b = plan.Body;
  const TVizivPlanRect& f = plan.Footing;
  switch (Index) {
    case 0: DrawDimensionLine({b.X1, b.Y1}, {b.X1, b.Y2}, true, Settings->BarvaPodrobneKoty); break;
    case 1: DrawDimensionLine({f.X2, f.Y2}, {f.X2, f.Y1}, true, Settings->BarvaPodrobneKoty); break;
    default: DrawDimensionLine({f.X2, f.Y1}, {f.X1, f.Y1}, false, Shown(Settings->BarvaCelkoveKoty)); break;
  }
}

// --- Panel ------------------------------------------------------------------------------------------

TSubForm_Viziv_Geometrie::TSubForm_Viziv_Geometrie(QWidget* Parent)
    : TSubForm_WallTvar(VizivTvarFields(),
                        4, "RB_TypOpery_", "", Parent) {
  setObjectName(QStringLiteral("TSubForm_Viziv_Geometrie"));
  setMinimumSize(660, 240);
  ErrorUnit = kUnit;
  TypeError = 8;
  // The section's fields take the ranges its reader holds to.
  for (std::int32_t i = 0; i <= kVizivFieldS1; ++i) {
    TFloatRangeAttr* range = Edits[static_cast<std::size_t>(i)]->AttrRange();
    // The edit's own choice about being empty is passed back, so just the range changes. The two
    // lengths are left out of this loop because their limits move with the values; SetLimits sets
    // them.
    SetFieldRange(range, FieldRange(TVizivGeometrie::RezRange(i)), range->AllowEmpty());
  }
  // The two lengths beside the type buttons, with room for their captions.
  FE_SirkaZakladu = Edits[kVizivFieldSirkaZakladu];
  FE_SirkaOpery = Edits[kVizivFieldSirkaOpery];
  for (std::int32_t i : {kVizivFieldSirkaZakladu, kVizivFieldSirkaOpery}) {
    // Gives y = 4 for the footing's row and 28 for the abutment's.
    const int y = 4 + (i - kVizivFieldSirkaZakladu) * 24;
    for (QWidget* w : std::initializer_list<QWidget*>{Labels[i], Edits[i], Units[i]}) w->setParent(this);
    Labels[i]->setGeometry(200, y + 2, 100, 17);
    Edits[i]->setGeometry(302, y, 60, 21);
    Units[i]->setGeometry(364, y + 2, 36, 17);
    // Qt hides a widget when its parent changes, so these have to be shown again.
    for (QWidget* w : std::initializer_list<QWidget*>{Labels[i], Edits[i], Units[i]}) w->show();
  }
  // A second batter the abutment does not use.
  FE_s2 = new TFloatEdit(static_cast<QWidget*>(GB_Geometrie));
  FE_s2->setObjectName(QStringLiteral("FE_s2"));
  FE_s2->hide();
  GB_Schema->setTitle(Q("Schéma geometrie zdi:"));
  IM_Schema->setObjectName(QStringLiteral("IM_HelpOpery"));
}

TVizivBase* TSubForm_Viziv_Geometrie::Viziv() const { return static_cast<TVizivBase*>(Document); }

// A document of another kind becomes null in the cast, so the panel then has no document and Viziv
// never casts a wrong type.
void TSubForm_Viziv_Geometrie::SetDocument(TQLBase* ADocument) {
  TSubForm_WallTvar::SetDocument(dynamic_cast<TVizivBase*>(ADocument));
}

// Brings the panel in line with values written to the document from outside, such as a dimension
// changed on a drawing. Document must be set.
void TSubForm_Viziv_Geometrie::Reload() {
  // Raised while the edits are filled, so that filling them does not count as typing; the guard
  // also lowers it if an exception leaves the method.
  velt::ScopedFlag updatingGuard(Updating);
  ShowAllValues();
  // Lowered before StoreValues, which is to run as it does for a typed change.
  updatingGuard.Release();
  StoreValues();
  // With no layer attached, the panel gives the notice itself.
  if (!Layer) {
    Document->StructureChanged();
    Document->SetModified(true);
  }
  // The values are shown again in case storing changed them, and the limits come last because they
  // are worked out from the final lengths.
  ShowValues();
  SetLimits();
}

double& TSubForm_Viziv_Geometrie::Field(std::int32_t Index) { return VizivGeometrieField(*Viziv(), Index); }

// A reference, so assigning to it changes the type in the document directly.
std::int32_t& TSubForm_Viziv_Geometrie::RecordType() { return Viziv()->GetGeometrie().Rez.TypOpery; }

void TSubForm_Viziv_Geometrie::ApplyType(std::int32_t Type) { VizivChangeType(Type, Viziv()->GetGeometrie().Rez); }

// Bit i stands for field i. The lengths, s1 and k1 to k8 belong to every type; bits 8, 9 and 10
// are k9, k10 and k11. Type 2 thus gives 0x3DFF, everything but k10.
std::uint32_t TSubForm_Viziv_Geometrie::RowsOfType(std::int32_t Type) const {
  std::uint32_t rows = Bit(kVizivFieldS1) | Bit(kVizivFieldSirkaZakladu) | Bit(kVizivFieldSirkaOpery);
  for (std::int32_t k = 0; k < 8; ++k) rows |= Bit(k);
  switch (Type) {
    case 1: break;
    case 2: case 4: rows |= Bit(8) | Bit(10); break;
    case 3: rows |= Bit(8) | Bit(9) | Bit(10); break;
    default: RaiseInternalError(kUnit, 1);
  }
  return rows;
}

// Each length is a limit of the other, so this has to run again after either changes, as Reload
// does.
void TSubForm_Viziv_Geometrie::SetLimits() {
  if (!Document) return;
  const TVizivGeometrie& g = Viziv()->GetGeometrie();
  // The footing is never narrower than the abutment standing on it.
  TFloatRangeAttr* footing = FE_SirkaZakladu->AttrRange();
  SetFieldRange(footing, TFieldRange{g.SirkaOpery, TVizivGeometrie::kRozmerRange.Max, true, true},
                footing->AllowEmpty());
  // The abutment leaves its wings their thickness and the earth pressure a length beside them.
  TFloatRangeAttr* abutment = FE_SirkaOpery->AttrRange();
  SetFieldRange(abutment, TFieldRange{g.NejmensiSirkaOpery(g.TypKridla), g.SirkaZakladu, true, true},
                abutment->AllowEmpty());
}

// Works on a temporary section with default dimensions, so the picture does not depend on the
// document and can be drawn without one.
QImage TSubForm_Viziv_Geometrie::TypePicture(std::int32_t Type, int Size) const {
  TVizivRez r;
  // Set before the defaults and the outline are made, since both calls are given this record.
  r.TypOpery = Type;
  VizivSetDefaultDimensions(r);
  TXYPtList outline;
  VizivSectionPolygon(r, outline);
  std::vector<TXYPt> points;
  for (std::int32_t i = outline.GetBaseIndex(); i <= outline.GetLastIndex(); ++i) points.push_back(outline.GetPoint(i));
  std::vector<std::string> labels;
  const std::uint32_t rows = RowsOfType(Type);
  // The loop stops at s1, as the two lengths cannot be seen in a section. Type 1 is labelled k1 to
  // k8 and s1, type 3 k1 to k11 and s1.
  for (std::int32_t i = 0; i <= kVizivFieldS1; ++i)
    if ((rows >> i) & 1u) labels.push_back(i == kVizivFieldS1 ? "s1" : "k" + std::to_string(i + 1));
  return DrawTypePicture(points, labels, Size);
}

// --- Settings pages ---------------------------------------------------------------------------------

TSubForm_NastaveniViziv_GeometrieRez::TSubForm_NastaveniViziv_GeometrieRez(TLayer_Viziv_Geometrie_Rez* Layer,
                                                                           TQLBase* Document, QWidget* Parent)
    : TSubForm_NastaveniRadky(Q("Kreslení konstrukce"), Layer, Document,
                              {{"Konstrukce:", nullptr, &Layer->Settings->BarvaKonstrukce},
                               {"Celkové kóty:", &Layer->Settings->CelkoveKoty, &Layer->Settings->BarvaCelkoveKoty},
                               {"Podrobné kóty:", &Layer->Settings->PodrobneKoty, &Layer->Settings->BarvaPodrobneKoty},
                               {"Značky bodů:", &Layer->Settings->ZnackyBodu, &Layer->Settings->BarvaZnackyBodu},
                               {"Popis bodů:", &Layer->Settings->PopisBodu, &Layer->Settings->BarvaPopisBodu},
                               {"Čísla bodů:", &Layer->Settings->CislaBodu, &Layer->Settings->BarvaCislaBodu}},
                              Parent) {
  // The page is given pointers into the layer's settings, here and in the rows above, so the layer
  // has to outlive it.
  AddPenWidth(&Layer->Settings->TlCary);
}

// There is no row for the structure's colour, because DrawBody takes it from the section layer
// when one is linked; the dimension flags and colours are the plan's own.
TSubForm_NastaveniViziv_GeometriePudorys::TSubForm_NastaveniViziv_GeometriePudorys(
    TLayer_Viziv_Geometrie_Pudorys* Layer, TQLBase* Document, QWidget* Parent)
    : TSubForm_NastaveniRadky(Q("Kreslení konstrukce"), Layer, Document,
                              {{"Celkové kóty:", &Layer->Settings->CelkoveKoty, &Layer->Settings->BarvaCelkoveKoty},
                               {"Podrobné kóty:", &Layer->Settings->PodrobneKoty, &Layer->Settings->BarvaPodrobneKoty}},
                              Parent) {}
