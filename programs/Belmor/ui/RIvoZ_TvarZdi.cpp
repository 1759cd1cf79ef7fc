/*
 * Supplies the gravity wall's shape mode with what depends on its nine types: which dimensions a
 * type uses, where they stand on the drawing and what limits they have. Layer and frame both reach
 * the document's single shape record through RIvoTvarField, so an edit on the drawing and one in
 * the frame change the same value. One field index, 0 to 11, links the edit rows, the row bits,
 * the drawn dimensions and the record.
 */
#include "RIvoZ_TvarZdi.h"

#include "FClasses.h"
#include "KVNumber.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "RCEdits.h"
#include "RIvo_Base.h"
#include "RIvo_Proc.h"

#include <QImage>

#include <cmath>

VELT_DEFINE_CLASS(TNastaveniRIvo_TvarZdi, TQelNastaveni)

namespace {

// Runs during static initialisation, so the settings class is registered before main starts.
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniRIvo_TvarZdi::StaticClass()});
  return true;
}();

// The values are positions in RIvoTvarFields and in the array of RIvoTvarField, so the three must
// change together. Index 3 belongs to k4 and has no constant, as that value is derived and no type
// lists it.
constexpr std::int32_t kK1 = 0, kK2 = 1, kK3 = 2, kK5 = 4, kK6 = 5, kK7 = 6, kK8 = 7, kK9 = 8, kS1 = 9, kS2 = 10,
                       kS3 = 11;

std::uint32_t Bit(std::int32_t Field) { return 1u << Field; }

// The rows of the fields each type uses besides k1, k2, k3 and s1.
std::uint32_t TypeRows(std::int32_t Type) {
  // Most types combine s2 and s3; types 3, 7 and 9 use k6 and have no s3. For type 2 the result is
  // bits 4, 10 and 11, which is 16 + 1024 + 2048 = 3088.
  const std::uint32_t s23 = Bit(kS2) | Bit(kS3);
  switch (Type) {
    case 1: return s23;
    case 2: return Bit(kK5) | s23;
    case 3: return Bit(kK5) | Bit(kK6) | Bit(kS2);
    case 4: return Bit(kK8) | s23;
    case 5: return Bit(kK7) | Bit(kK8) | Bit(kK9) | s23;
    case 6: return Bit(kK5) | Bit(kK7) | Bit(kK8) | Bit(kK9) | s23;
    case 7: return Bit(kK5) | Bit(kK6) | Bit(kK7) | Bit(kK8) | Bit(kK9) | Bit(kS2);
    case 8: return Bit(kK5) | Bit(kK8) | s23;
    case 9: return Bit(kK5) | Bit(kK6) | Bit(kS2);
    default: RaiseInternalError("RIvoZ_TvarZdi", 1);
  }
}

// The fields of the detail dimensions 7 .. of each type.
std::vector<std::int32_t> TypeDimensionFields(std::int32_t Type) {
  switch (Type) {
    case 1: return {kS3};
    case 2: return {kK5, kS3};
    case 3: return {kK5, kK6};
    case 4: return {kK8, kS3};
    case 5: return {kK7, kK8, kK9, kS3};
    case 6: return {kK7, kK8, kK9, kK5, kS3};
    case 7: return {kK7, kK8, kK9, kK5, kK6};
    case 8: return {kK8, kK5, kS3};
    case 9: return {kK5, kK6};
    default: RaiseInternalError("RIvoZ_TvarZdi", 2);
  }
}

// The dimension fields of the frame, which the drawing's dimensions of them are named after.
const std::vector<TWallTvarField>& RIvoTvarFields() {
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
      {"FE_s1", "s\\_1\\- :", true},
      {"FE_s2", "s\\_2\\- :", true},
      {"FE_s3", "s\\_3\\- :", true}};
  return fields;
}

}  // namespace

double& RIvoTvarField(TTZedTvarZdi& Tvar, std::int32_t Index) {
  double* const fields[] = {&Tvar.k1, &Tvar.k2, &Tvar.k3, &Tvar.k4, &Tvar.k5, &Tvar.k6,
                            &Tvar.k7, &Tvar.k8, &Tvar.k9, &Tvar.s1, &Tvar.s2, &Tvar.s3};
  // The bound equals the number of pointers above. A new field needs its entry there and a higher
  // bound here.
  if (Index < 0 || Index >= 12) RaiseInternalError("RIvoZ_TvarZdi", 2);
  return *fields[Index];
}

TNastaveniRIvo_TvarZdi::TNastaveniRIvo_TvarZdi() : TNastaveniWallTvar("RIvoZ_TvarZdi", 4) {}

// --- Layer ------------------------------------------------------------------------------------------

TLayer_RIvo_TvarZdi::TLayer_RIvo_TvarZdi(TPolyCollectionAdapter* Adapter) : TLayer_WallTvar(Adapter) {
  // The table is a function-local static, so this pointer stays valid for the layer's whole life.
  Fields = &RIvoTvarFields();
  Settings = std::make_unique<TNastaveniRIvo_TvarZdi>();
}

double& TLayer_RIvo_TvarZdi::Field(std::int32_t Index) {
  return RIvoTvarField(static_cast<TTZedBase*>(Document)->TvarZdi, Index);
}

std::vector<TWallDimension> TLayer_RIvo_TvarZdi::Dimensions(const std::vector<TXYPt>& Outline) {
  std::vector<TWallDimension> d;
  // The code below picks points by fixed number, so an outline of any other size gives no
  // dimensions.
  if (!Document || Outline.size() != static_cast<std::size_t>(kRIvoOutlinePoints)) return d;
  const TTZedTvarZdi& t = static_cast<TTZedBase*>(Document)->TvarZdi;
  const std::int32_t type = t.Typ;
  // The outline lists P0, P9, P8, ..., P1.
  auto P = [&](int i) { return Outline[i == 0 ? 0 : kRIvoOutlinePoints - i]; };
  const auto H = TWallDimension::Horizontal, V = TWallDimension::Vertical, S = TWallDimension::Slope;
  const bool stepped = type >= 5 && type <= 7;
  // These two overall dimensions must stay first, because OverallCount tells the base layer that
  // there are two. Neither is given a field index, unlike the detail dimensions after them.
  d.push_back(MakeDimension(V, {P(4).X, 0}, {P(4).X, P(5).Y}, 3));
  d.push_back(MakeDimension(H, {P(4).X, P(5).Y}, P(5), 2));
  TWallDimension k1 = MakeDimension(H, {P(8).X, 0}, {P(1).X, 0}, stepped ? 2.0 : 1.0, kK1);
  // The crown may not be dragged narrower than the step k7. SetLimits puts the same bound on the
  // edit field.
  if (stepped) k1.Min = t.k7;
  d.push_back(k1);
  d.push_back(MakeDimension(V, {P(4).X, 0}, {P(4).X, P(2).Y}, 1, kK2));
  d.push_back(MakeDimension(V, {P(4).X, P(3).Y}, P(4), 1, kK3));
  TWallDimension s1 = MakeDimension(S, P(1), P(2), 1, kS1, SlopeNumber(t.s1) + ":1", 0.0);
  if (type == 9) {
    s1.A = P(7), s1.B = P(8);
  } else if (t.s1 <= 1e-6) {
    // A vertical face has no slope to show, so the dimension spans half its height at the same X.
    // With P(1).Y = 0 and P(2).Y = 4 it ends at Y = 2.
    s1.B = TXYPt{P(2).X, P(2).Y - std::fabs(P(1).Y - P(2).Y) / 2};
  }
  d.push_back(s1);
  d.push_back(MakeDimension(S, P(4), P(5), 1, kS2, "1:" + SlopeNumber(t.s2), 0.0));
  // Seven dimensions, 0 to 6, are in the list by now, so those that depend on the type start at 7,
  // in the order TypeDimensionFields gives.
  for (const std::int32_t f : TypeDimensionFields(type)) {
    switch (f) {
      case kS3: d.push_back(MakeDimension(S, P(5), P(6), 1, kS3, SlopeNumber(t.s3) + ":1", 0.0)); break;
      case kK5: d.push_back(MakeDimension(H, {P(2).X, P(3).Y}, P(3), 1, kK5)); break;
      case kK6: d.push_back(MakeDimension(H, {P(6).X, P(7).Y}, P(7), 1, kK6)); break;
      case kK7: {
        TWallDimension k7 = MakeDimension(H, {P(8).X, 0}, {P(9).X, 0}, 1, kK7);
        k7.Max = t.k1;
        d.push_back(k7);
        break;
      }
      case kK8:
        // k8 is measured at another place for types 5 to 7: from the top down to P(9), not between
        // P(6) and P(0).
        if (stepped)
          d.push_back(MakeDimension(V, {P(8).X, P(9).Y}, {P(8).X, 0}, 1, kK8));
        else
          d.push_back(MakeDimension(V, {P(0).X, P(6).Y}, P(0), 1, kK8));
        break;
      case kK9: d.push_back(MakeDimension(V, P(8), {P(8).X, P(9).Y}, 1, kK9)); break;
      default: break;
    }
  }
  return d;
}

std::vector<TWallDimension> TLayer_RIvo_TvarZdi::FixedDimensions(const std::vector<TXYPt>& Outline) {
  if (Outline.size() != static_cast<std::size_t>(kRIvoOutlinePoints)) return {};
  auto P = [&](int i) { return Outline[i == 0 ? 0 : kRIvoOutlinePoints - i]; };
  return {MakeDimension(TWallDimension::Horizontal, {P(7).X, P(2).Y}, P(2), 1),
          MakeDimension(TWallDimension::Vertical, {P(6).X, P(5).Y}, P(6), 3)};
}

// --- Frame ------------------------------------------------------------------------------------------

TSubForm_RIvo_TvarZdi::TSubForm_RIvo_TvarZdi(QWidget* Parent)
    : TSubForm_WallTvar(RIvoTvarFields(),
                        kRIvoTypeCount, "RB_TypZdi_",
                        "Pozn.: Hodnota k\u2084 (šířka spodní části dříku) dopočtena automaticky.", Parent) {
  setObjectName(QStringLiteral("TSubForm_RIvo_TvarZdi"));
  ErrorUnit = "RIvoZ_TvarZdi";
  TypeError = 3;
}

double& TSubForm_RIvo_TvarZdi::Field(std::int32_t Index) {
  return RIvoTvarField(static_cast<TTZedBase*>(Document)->TvarZdi, Index);
}

std::int32_t& TSubForm_RIvo_TvarZdi::RecordType() { return static_cast<TTZedBase*>(Document)->TvarZdi.Typ; }

void TSubForm_RIvo_TvarZdi::ApplyType(std::int32_t Type) {
  RIvoTvarSetType(Type, static_cast<TTZedBase*>(Document)->TvarZdi);
}

std::uint32_t TSubForm_RIvo_TvarZdi::RowsOfType(std::int32_t Type) const {
  // Adds the rows common to all types. For type 2 that is 519 + 3088 = 3607.
  return Bit(kK1) | Bit(kK2) | Bit(kK3) | Bit(kS1) | TypeRows(Type);
}

// k1 and k7 limit each other, so the ranges depend on current values and have to be set again
// after either of them or the type changes.
void TSubForm_RIvo_TvarZdi::SetLimits() {
  if (!Document) return;
  const TTZedTvarZdi& t = static_cast<TTZedBase*>(Document)->TvarZdi;
  const bool stepped = t.Typ >= 5 && t.Typ <= 7;
  // The stem's crown never narrows below the back-face step; the step stays inside the crown.
  TFloatRangeAttr* crown = Edits[kK1]->AttrRange();
  // With k7 = 0.3 a stepped crown starts at 0.3; for the other types the lower bound is 0.05.
  const double crownMin = stepped ? t.k7 : 0.05;
  velt::SetFieldRange(crown, velt::TFieldRange{crownMin, crown->Max(), crown->IncludeMin(), crown->IncludeMax()},
                      crown->AllowEmpty());
  TFloatRangeAttr* step = Edits[kK7]->AttrRange();
  const double stepMax = stepped ? t.k1 : velt::kMaxFieldLength;
  // The upper bound is exclusive: with k1 = 0.5 the step must stay below 0.5, which leaves the
  // crown some width beyond it.
  velt::SetFieldRange(step, velt::TFieldRange{step->Min(), stepMax, step->IncludeMin(), false}, step->AllowEmpty());
}

QImage TSubForm_RIvo_TvarZdi::TypePicture(std::int32_t Type, int Size) const {
  // Works on a fresh record with reset dimensions, so the picture does not depend on the open
  // document and leaves it unchanged.
  TTZedTvarZdi t;
  RIvoTvarReset(t);
  RIvoTvarSetType(Type, t);
  TXYPtList outline;
  RIvoTvarToOutline(t, outline);
  return PictureOf(outline, Type, Size);
}
