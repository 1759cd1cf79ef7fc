/*
 * Connects the wall's shape record with the editing frame and the drawing layer. Both reach a
 * dimension by the same index, 0 to 12, through one accessor, and both use one table of captions.
 * The shape type decides which fields count: the rows the frame shows, the dimensions the layer
 * draws and the limits between fields. The 0.05 clearances stand both as drawing limits in
 * Dimensions and as corrections in CorrectField, so the two have to change together.
 */
#include "DUvuZ_TvarZdi.h"

#include "DUvu_Base.h"
#include "DUvu_Proc.h"
#include "FClasses.h"
#include "KVNumber.h"
#include "RCEdits.h"

#include <QImage>

#include <algorithm>

VELT_DEFINE_CLASS(TNastaveniDUvu_TvarZdi, TQelNastaveni)

namespace {

const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniDUvu_TvarZdi::StaticClass()});
  return true;
}();

// These values index the caption table and the pointer array of DUvuTvarField, and are also bit
// positions in the mask of RowsOfType, so the three orders must stay equal.
constexpr std::int32_t kK = 0, kH = 1, kH1 = 2, kH2 = 3, kXX = 4, kV1 = 5, kV2 = 6, kV3 = 7, kX1 = 8, kX2 = 9, kS1 = 10,
                       kS2 = 11;

std::uint32_t Bit(std::int32_t Field) { return 1u << Field; }

bool Keyed(std::int32_t Type) { return Type == 1 || Type == 3 || Type == 5 || Type == 7 || Type == 9; }
bool Shelf(std::int32_t Type) { return Type == 5 || Type == 6; }

// The batter each type has: s1 of the stem's front, s2 of the back face; none for the stepped
// types 9 and 10.
std::int32_t BatterField(std::int32_t Type) {
  switch (Type) {
    case 1: case 2: case 5: case 6: return kS1;
    case 3: case 4: case 7: case 8: return kS2;
    default: return -1;
  }
}

// The dimension fields of the frame, which the drawing's dimensions of them are named after.
const std::vector<TWallTvarField>& DUvuTvarFields() {
  static const std::vector<TWallTvarField> fields = {
      {"FE_k", "k :", false},
      {"FE_h", "h :", false},
      {"FE_h1", "h\\_1\\- :", false},
      {"FE_h2", "h\\_2\\- :", false},
      {"FE_xx", "xx :", false, &kDUvuBaseThicknessRange},
      {"FE_v1", "v\\_1\\- :", false},
      {"FE_v2", "v\\_2\\- :", false},
      {"FE_v3", "v\\_3\\- :", false},
      {"FE_x1", "x\\_1\\- :", false},
      {"FE_x2", "x\\_2\\- :", false},
      {"FE_s1", "s\\_1\\- :", true},
      {"FE_s2", "s\\_2\\- :", true},
      {"FE_Drik", "Dřík :", false}};
  return fields;
}

}  // namespace

double& DUvuTvarField(TUZedTvarZdi& Tvar, std::int32_t Index) {
  // The pointers lead into the caller's record, so the returned reference is good only as long as
  // that record lives.
  double* const fields[] = {&Tvar.k,  &Tvar.h,  &Tvar.h1, &Tvar.h2, &Tvar.xx, &Tvar.v1,  &Tvar.v2,
                            &Tvar.v3, &Tvar.x1, &Tvar.x2, &Tvar.s1, &Tvar.s2, &Tvar.Drik};
  if (Index < 0 || Index >= 13) RaiseInternalError("DUvuZ_TvarZdi", 1);
  return *fields[Index];
}

TNastaveniDUvu_TvarZdi::TNastaveniDUvu_TvarZdi() : TNastaveniWallTvar("DUvuZ_TvarZdi", 3) {}

// --- Layer ------------------------------------------------------------------------------------------

TLayer_DUvu_TvarZdi::TLayer_DUvu_TvarZdi(TPolyCollectionAdapter* Adapter) : TLayer_WallTvar(Adapter) {
  Fields = &DUvuTvarFields();
  Settings = std::make_unique<TNastaveniDUvu_TvarZdi>();
}

double& TLayer_DUvu_TvarZdi::Field(std::int32_t Index) {
  return DUvuTvarField(static_cast<TUZedBase*>(Document)->TvarZdi, Index);
}

std::vector<TWallDimension> TLayer_DUvu_TvarZdi::Dimensions(const std::vector<TXYPt>& Outline) {
  std::vector<TWallDimension> d;
  // P below reads the outline by fixed point numbers up to 14 without a check of its own, so an
  // outline of another length gets no dimensions.
  if (!Document || Outline.size() != static_cast<std::size_t>(kDUvuOutlinePoints)) return d;
  const TUZedTvarZdi& t = static_cast<TUZedBase*>(Document)->TvarZdi;
  const std::int32_t type = t.Typ;
  // Outline points are numbered from 1 here, while the vector starts at 0.
  auto P = [&](int i) { return Outline[i - 1]; };
  const auto H = TWallDimension::Horizontal, V = TWallDimension::Vertical, S = TWallDimension::Slope;
  auto dim = [](TWallDimension::TKind Kind, TXYPt A, TXYPt B, double Row, std::int32_t Field) {
    TWallDimension x = MakeDimension(Kind, A, B, Row, Field);
    x.IncludeMax = true;
    return x;
  };
  const TXYPt E = type == 2 || type == 4 ? P(10) : P(8);
  // The overall height is placed at whichever reaches further in X, the base end or the top (the
  // shelf tip for types 5 and 6), so that it clears both.
  const double X = std::max(E.X, Shelf(type) ? P(3).X : P(1).X);
  // The first three dimensions are the overall ones that OverallCount announces; field -1 ties
  // them to no editable value.
  d.push_back(dim(V, P(11), {P(11).X, P(14).Y}, 3, -1));
  d.push_back(dim(V, {X, E.Y}, {X, P(1).Y}, 3, -1));
  d.push_back(dim(H, {P(11).X, E.Y}, E, 2, -1));
  d.push_back(dim(H, {P(14).X, P(1).Y}, P(1), 1, kK));
  TWallDimension h = dim(V, P(12), {P(12).X, P(14).Y}, 1, kH);
  // The stem must stay higher than the shelf parts: with h1 = 1.0 and h2 = 0.5, h cannot go below
  // 1.55.
  if (Shelf(type)) h.Min = t.h1 + t.h2 + 0.05;
  d.push_back(h);
  TWallDimension xx = dim(V, {P(12).X, P(11).Y}, P(12), 1, kXX);
  xx.Min = kDUvuBaseThicknessRange.Min;
  if (type == 1 || type == 3 || type == 5) xx.Max = t.x1 - 0.05;
  d.push_back(xx);
  d.push_back(dim(H, P(12), {P(13).X, P(12).Y}, 1, kV1));
  d.push_back(type == 2 || type == 4 ? dim(H, P(9), P(8), 1, kV2) : dim(H, P(7), P(6), 1, kV2));
  const std::int32_t batter = BatterField(type);
  TWallDimension s = dim(S, P(14), P(13), 1, batter);
  // The slope runs from P(14) to P(13) unless the batter is on the back face (types 3, 4, 7 and
  // 8), where both ends move to that face.
  if (type == 3 || type == 7 || type == 8) s.A = P(6), s.B = P(1);
  if (type == 4) s.A = P(8), s.B = P(1);
  s.Min = 0;
  s.Text = batter < 0 ? std::string() : SlopeNumber(batter == kS1 ? t.s1 : t.s2) + ":1";
  if (batter < 0) s.B = s.A;  // nothing to mark on a stepped back face
  d.push_back(s);
  auto x1 = [&] {
    TWallDimension x = dim(V, P(7), {P(7).X, P(8).Y}, 1, kX1);
    x.Min = t.xx + 0.05;
    return x;
  };
  auto x2 = [&] { return dim(H, P(8), {P(9).X, P(8).Y}, 1, kX2); };
  auto h1 = [&](TXYPt A, TXYPt B) {
    TWallDimension x = dim(V, A, B, 1, kH1);
    x.Max = t.h - t.h2 - 0.05;
    return x;
  };
  // A zero-length dimension without a field. Type 10 adds two in place of x1 and x2, so h1 and v3
  // keep the same positions in the list as for type 9.
  auto none = [&] { return dim(H, P(1), P(1), 1, -1); };
  switch (type) {
    case 1: case 3: case 7:
      d.push_back(x1());
      d.push_back(x2());
      break;
    case 5: case 6: {
      d.push_back(h1({P(3).X, P(1).Y}, P(3)));
      TWallDimension h2 = dim(V, P(3), {P(3).X, P(4).Y}, 1, kH2);
      h2.Max = t.h - t.h1 - 0.05;
      d.push_back(h2);
      d.push_back(dim(H, {P(4).X, P(5).Y}, P(5), 1, kV3));
      if (type == 5) {
        d.push_back(x1());
        d.push_back(x2());
      }
      break;
    }
    case 9: case 10:
      if (type == 9) {
        d.push_back(x1());
        d.push_back(x2());
      } else {
        d.push_back(none());
        d.push_back(none());
      }
      d.push_back(h1({P(3).X, P(1).Y}, P(3)));
      d.push_back(dim(H, {P(2).X, P(3).Y}, P(3), 1, kV3));
      break;
    default: break;  // 2, 4, 8
  }
  return d;
}

// --- Frame ------------------------------------------------------------------------------------------

TSubForm_DUvu_TvarZdi::TSubForm_DUvu_TvarZdi(QWidget* Parent)
    : TSubForm_WallTvar(DUvuTvarFields(),
                        kDUvuTypeCount, "RB_TypUZdi_", "", Parent) {
  setObjectName(QStringLiteral("TSubForm_DUvu_TvarZdi"));
  ErrorUnit = "DUvuZ_TvarZdi";
  TypeError = 2;
}

double& TSubForm_DUvu_TvarZdi::Field(std::int32_t Index) {
  return DUvuTvarField(static_cast<TUZedBase*>(Document)->TvarZdi, Index);
}

std::int32_t& TSubForm_DUvu_TvarZdi::RecordType() { return static_cast<TUZedBase*>(Document)->TvarZdi.Typ; }

void TSubForm_DUvu_TvarZdi::ApplyType(std::int32_t Type) {
  DUvuTvarSetType(Type, static_cast<TUZedBase*>(Document)->TvarZdi);
}

std::uint32_t TSubForm_DUvu_TvarZdi::RowsOfType(std::int32_t Type) const {
  if (Type < 1 || Type > kDUvuTypeCount) RaiseInternalError("DUvuZ_TvarZdi", 1);
  // Five rows belong to every type, the rest are added by shape. Type 2 gives bits 0, 1, 4, 5, 6
  // and 10, that is 115 + 1024 = 1139; type 10 gives 115 + 4 + 128 = 247.
  std::uint32_t rows = Bit(kK) | Bit(kH) | Bit(kXX) | Bit(kV1) | Bit(kV2);
  if (BatterField(Type) >= 0) rows |= Bit(BatterField(Type));
  if (Keyed(Type)) rows |= Bit(kX1) | Bit(kX2);
  if (Shelf(Type)) rows |= Bit(kH1) | Bit(kH2) | Bit(kV3);
  if (Type == 9 || Type == 10) rows |= Bit(kH1) | Bit(kV3);
  return rows;
}

// Moves only the field just entered and leaves the one it is measured against. With xx = 0.5, an
// entered x1 of 0.4 becomes 0.55; an entered xx is lowered instead when it comes too close to x1.
void TSubForm_DUvu_TvarZdi::CorrectField(std::int32_t Index) {
  TUZedTvarZdi& t = static_cast<TUZedBase*>(Document)->TvarZdi;
  switch (Index) {
    case kX1: t.x1 = std::max(t.xx + 0.05, t.x1); break;
    case kH1: t.h1 = std::min(t.h - t.h2 - 0.05, t.h1); break;
    case kH2: t.h2 = std::min(t.h - t.h1 - 0.05, t.h2); break;
    case kH:
      if (Shelf(t.Typ)) t.h = std::max(t.h1 + t.h2 + 0.05, t.h);
      break;
    case kXX:
      if (t.Typ == 1 || t.Typ == 3 || t.Typ == 5) t.xx = std::min(t.x1 - 0.05, t.xx);
      break;
    default: break;
  }
}

QImage TSubForm_DUvu_TvarZdi::TypePicture(std::int32_t Type, int Size) const {
  // The picture is built from a local record, so drawing the type buttons does not touch the
  // document's shape.
  TUZedTvarZdi t;
  DUvuTvarReset(t);
  DUvuTvarSetType(Type, t);
  TXYPtList outline;
  DUvuTvarToOutline(t, outline);
  return PictureOf(outline, Type, Size);
}
