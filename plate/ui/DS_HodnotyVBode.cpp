/*
 * Turns the results at one place of the plate, a numbered node or a free point, into aligned text
 * lines. PointValueLines calls Lines, which picks the source by result kind: 1 is a load case, 2
 * and 3 a combination's service and extreme results, 4 an envelope, 5 the design. A node's values
 * are read straight from arrays indexed by its mesh node, while a point is first located in a mesh
 * element and evaluated there. The Write functions append the formatted lines, and index markup is
 * stripped from the finished lines at the end. The model is only read, and wrong numbers or kinds
 * raise internal errors whose codes tell which lookup failed.
 */
#include "DS_HodnotyVBode.h"

#include "ComUtils.h"
#include "DS_Const.h"
#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_Items.h"
#include "DS_Kombinace.h"
#include "DS_LineValues.h"
#include "DS_Obalka.h"
#include "DS_Oblast.h"
#include "DS_Units.h"
#include "DS_Vystupy.h"
#include "DS_ZatStav.h"
#include "FClasses.h"

#include <cmath>
#include <cstdio>

namespace velt::plate {

namespace {

// One value of a line: its name, its number in its unit and the unit's text; Combination is the
// number of the combination that gave an envelope's value (-1: not an envelope).
struct TValue {
  std::string Name;
  double Value = 0;
  units::IFU_Base* Unit = nullptr;
  // 0 or more makes ValueText append a combination column; 0 itself leaves that column blank.
  std::int32_t Combination = -1;
};

// A null unit gives an empty text, so the unit column is still padded with blanks.
std::string UnitText(units::IFU_Base* Unit) {
  std::string s;
  if (Unit) Unit->GetUnitName(&s);
  return s;
}

// Format must hold exactly three string conversions. The widths are minimums counted in bytes: a
// longer name such as "Pz(sty)" is not cut at 6 but pushes the rest of the line right. The buffer
// limits the result to 255 bytes.
std::string Padded(const char* Format, const std::string& A, const std::string& B, const std::string& C) {
  char text[256];
  std::snprintf(text, sizeof text, Format, A.c_str(), B.c_str(), C.c_str());
  return text;
}

// "(KO %3d)", or eight blanks for a value no combination passed.
std::string CombinationText(std::int32_t Number) {
  // The blanks keep the columns aligned: "(KO %3d)" also takes eight characters up to number 999,
  // for example "(KO   7)".
  if (Number == 0) return std::string(8, ' ');
  char text[32];
  std::snprintf(text, sizeof text, "(KO %3d)", Number);
  return text;
}

std::string ValueText(const TValue& V) {
  std::string s = Padded("%-6s = %11s %-5s", V.Name, FormatIn(V.Unit, V.Value), UnitText(V.Unit));
  if (V.Combination >= 0) s += " " + CombinationText(V.Combination);
  return s;
}

std::string Line(const TValue& A) { return ValueText(A); }
std::string Line(const TValue& A, const TValue& B) { return ValueText(A) + " ; " + ValueText(B); }

// A result set's values at one place: deformations, forces, contact stress (not given: no line),
// each with the numbers of the combinations of an envelope (null: plain values).
void WriteValues(std::vector<std::string>& Out, const double D[3], const double F[10], double Sigma,
                 const std::int32_t* DLoc, const std::int32_t* FLoc, const std::int32_t* SLoc) {
  // A null location array yields -1, which makes ValueText leave out the combination column.
  auto d = [&](const char* Name, int i, units::IFU_Base* U) { return TValue{Name, D[i], U, DLoc ? DLoc[i] : -1}; };
  auto f = [&](const char* Name, int i, units::IFU_Base* U) { return TValue{Name, F[i], U, FLoc ? FLoc[i] : -1}; };
  Out.push_back(Line(d("wz", 0, DeflectionUnit())));
  Out.push_back(Line(d("fiX", 1, ResultRotationUnit()), d("fiY", 2, ResultRotationUnit())));
  // The force array holds mx, my, mxy, qx, qy at 0 to 4 and m1, m2, alfa, qmax, beta at 5 to 9, so
  // each of these five lines pairs index i with i + 5.
  Out.push_back(Line(f("mx", 0, ResultMomentUnit()), f("m1", 5, ResultMomentUnit())));
  Out.push_back(Line(f("my", 1, ResultMomentUnit()), f("m2", 6, ResultMomentUnit())));
  Out.push_back(Line(f("mxy", 2, ResultMomentUnit()), f("alfa", 7, DirectionUnit())));
  Out.push_back(Line(f("qx", 3, ResultShearUnit()), f("qmax", 8, ResultShearUnit())));
  Out.push_back(Line(f("qy", 4, ResultShearUnit()), f("beta", 9, DirectionUnit())));
  if (!IsUnsetDouble(Sigma) && !std::isnan(Sigma))
    Out.push_back(Line(TValue{"sigma", Sigma, ContactStressUnit(), SLoc ? *SLoc : -1}));
}

void WriteReactions(std::vector<std::string>& Out, const TReakce& R, const std::int32_t* Loc) {
  auto r = [&](const char* Name, int i, units::IFU_Base* U) { return TValue{Name, R.V[i], U, Loc ? Loc[i] : -1}; };
  Out.push_back(Line(r("Pz(sty)", 0, ResultForceUnit())));
  Out.push_back(Line(r("Mx(sty)", 1, ResultBeamMomentUnit()), r("My(sty)", 2, ResultBeamMomentUnit())));
}

// An index outside the array, including -1 for "no slot", gives T{} instead of failing.
template <class T>
T At(const std::vector<T>& Values, std::int32_t Node) {
  return Node >= 0 && static_cast<std::size_t>(Node) < Values.size() ? Values[static_cast<std::size_t>(Node)] : T{};
}

// Unlike At, a missing entry becomes the unset value and not 0, so WriteValues drops the sigma
// line instead of printing a zero stress.
double SigmaAt(const std::vector<double>& Values, std::int32_t Node) {
  return Node >= 0 && static_cast<std::size_t>(Node) < Values.size() ? Values[static_cast<std::size_t>(Node)]
                                                                      : UnsetDouble();
}

// Number is the load case's own number, not its position in the list. Entries of another class are
// skipped, the first match wins, and no match raises the caller's error code.
const TDSZatStav* LoadCase(const TDSData& Model, std::int32_t Number, int Error) {
  const TFZatStavList& list = *Model.LoadCases;
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i)
    if (auto* z = dynamic_cast<const TDSZatStav*>(list.GetZatStav(i)); z && z->Number == Number) return z;
  RaiseInternalError(kHodnotaVBodeUnit, Error);
}

// Searches by the combination's own number like LoadCase; Kind 2 selects the service results, and
// every other kind the extreme ones.
const TDSResultSet& CombinationSet(const TDSData& Model, std::int32_t Kind, std::int32_t Number, int Error) {
  const TFKombinaceList& list = *Model.Combinations;
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i)
    if (auto* c = dynamic_cast<const TDSKombinace*>(list.GetKombinace(i)); c && c->Number == Number)
      return Kind == 2 ? c->Service : c->Extreme;
  RaiseInternalError(kHodnotaVBodeUnit, Error);
}

// The arrays of a load case or a combination's set.
struct TArrays {
  // Pointers into the model's own arrays, not copies: they must not outlive the load case or
  // combination they came from.
  const std::vector<TUzlDef>* Deformations;
  const std::vector<TUzlSily>* Forces;
  const std::vector<TReakce>* Reactions;
  const std::vector<double>* ContactStress;
};

// Callers pass kinds 1 to 3 only. The three error codes differ between the node and the point
// branch, so a code identifies both the branch and the kind.
TArrays ArraysOf(const TDSData& Model, std::int32_t Kind, std::int32_t Number, int LoadCaseError,
                 int ServiceError, int ExtremeError) {
  if (Kind == 1) {
    const TDSZatStav* z = LoadCase(Model, Number, LoadCaseError);
    return {&z->NodeDeformations, &z->NodeForces, &z->Reactions, &z->ContactStress};
  }
  const TDSResultSet& s = CombinationSet(Model, Kind, Number, Kind == 2 ? ServiceError : ExtremeError);
  return {&s.NodeDeformations, &s.NodeForces, &s.Reactions, &s.ContactStress};
}

const TDSObalka& Envelope(const TDSData& Model, std::int32_t Number) {
  // The range test must come first, as it guards the indexing in the null test. The same check
  // also covers the later indexing of kEnvelopeHeadings.
  if (Number < 0 || Number > 3 || !Model.Envelopes[static_cast<std::size_t>(Number)])
    RaiseInternalError(kHodnotaVBodeUnit, 10);
  return *Model.Envelopes[static_cast<std::size_t>(Number)];
}

const char* const kEnvelopeHeadings[] = {
    "Minimální obálka všech provozních kombinací", "Maximální obálka všech provozních kombinací",
    "Minimální obálka všech extrémních kombinací", "Maximální obálka všech extrémních kombinací"};

void WriteDesignPairs(std::vector<std::string>& Out, const TDSDimenzaceRec& R, std::int32_t Standard) {
  // Quantity numbers 17 to 32, each once, in printing order. The pairs are not simply consecutive
  // (25 stands beside 27, and 30 before 29), so a counting loop cannot replace the table.
  static const std::int32_t pairs[8][2] = {{17, 18}, {19, 20}, {21, 22}, {23, 24},
                                           {25, 27}, {26, 28}, {30, 29}, {31, 32}};
  for (const auto& p : pairs) {
    std::string line;
    for (int k = 0; k < 2; ++k) {
      char text[256];
      // The unit's markup is removed before padding, so that its characters do not count towards
      // the width of 6.
      std::snprintf(text, sizeof text, "%-9s = %11s %-6s", PlateQuantityText(p[k], Standard).c_str(),
                    DesignValueText(R, p[k]).c_str(), WithoutIndexMarkup(DesignUnitText(p[k])).c_str());
      line += (k ? " ; " : "") + std::string(text);
    }
    Out.push_back(line);
  }
}

std::int32_t MacroNumber(const TDSDimenzaceRec& R) { return R.Macro ? R.Macro->Number : 0; }

// Writes a heading and eight lines for each record of the mesh node, so two records give 18 lines.
// Without design results, or with an index outside the records, it adds nothing.
void WriteNodeDesign(std::vector<std::string>& Out, const TDSData& Model, std::int32_t MeshNode) {
  const TDSVysledkyDimenzace* d = Model.DesignResults.get();
  if (!d || MeshNode < 0 || static_cast<std::size_t>(MeshNode) >= d->NodeRecords.size()) return;
  for (const TDSDimenzaceRec& r : d->NodeRecords[static_cast<std::size_t>(MeshNode)]) {
    char text[96];
    // Mesh nodes are indexed from 0 but shown from 1: index 0 reads "uzel sítě 1".
    std::snprintf(text, sizeof text, "Makroprvek %d, uzel sítě %d", MacroNumber(r), MeshNode + 1);
    Out.push_back(text);
    WriteDesignPairs(Out, r, Model.DesignStandard);
  }
}

}  // namespace

std::string WithoutIndexMarkup(const std::string& Text) {
  std::string out;
  out.reserve(Text.size());
  for (std::size_t i = 0; i < Text.size(); ++i) {
    // Drops a backslash together with the code character after it, so "A\_s\N" becomes "As". A
    // backslash before any other character, or at the very end, is kept.
    if (Text[i] == '\\' && i + 1 < Text.size() && std::string_view("-NS^_").find(Text[i + 1]) != std::string_view::npos) {
      ++i;
      continue;
    }
    out += Text[i];
  }
  return out;
}

namespace {

// A nonzero NodeNumber takes precedence and Point is then ignored. A missing selection, point or
// element gives a one-line message for the user, while a number the model does not know is an
// internal error.
std::vector<std::string> Lines(const TDSData& Model, std::int32_t Kind, std::int32_t Number, std::int32_t NodeNumber,
                               const TXYPt& Point) {
  std::vector<std::string> out;
  if (Kind == 0) return {"Není vybrán zatěžovací případ!"};
  if (NodeNumber != 0) {
    const TDSStycnik* node = Model.NodeByNumber(NodeNumber);
    if (!node) RaiseInternalError(kHodnotaVBodeUnit, 9);
    const std::int32_t m = node->MeshPoint;
    // Reactions are stored by slot, not by mesh node; -1 means the node has none, and At turns
    // that into T{}.
    const std::int32_t slot =
        m >= 0 && static_cast<std::size_t>(m) < Model.ReactionSlots.size() ? Model.ReactionSlots[static_cast<std::size_t>(m)] : -1;
    switch (Kind) {
      case 1:
      case 2:
      case 3: {
        const TArrays a = ArraysOf(Model, Kind, Number, 5, 6, 7);
        // The temporaries returned by At live until this call ends, which is what allows their V
        // arrays to be passed; the pointers must not be kept.
        WriteValues(out, At(*a.Deformations, m).V, At(*a.Forces, m).V, SigmaAt(*a.ContactStress, m), nullptr, nullptr,
                    nullptr);
        if (node->IsSupported()) WriteReactions(out, At(*a.Reactions, slot), nullptr);
        break;
      }
      case 4: {
        const TDSObalka& e = Envelope(Model, Number);
        // Stays after the Envelope call, which has by then confirmed that Number is 0 to 3.
        out.push_back(kEnvelopeHeadings[Number]);
        const TLoc<3> dl = At(e.NodeDeformationLocs, m);
        const TLoc<10> fl = At(e.NodeForceLocs, m);
        const TLoc<1> sl = At(e.ContactStressLocs, m);
        WriteValues(out, At(e.Values.NodeDeformations, m).V, At(e.Values.NodeForces, m).V,
                    SigmaAt(e.Values.ContactStress, m), dl.V, fl.V, sl.V);
        if (node->IsSupported()) WriteReactions(out, At(e.Values.Reactions, slot), At(e.ReactionLocs, slot).V);
        break;
      }
      case 5: WriteNodeDesign(out, Model, m); break;
      default: RaiseInternalError(kHodnotaVBodeUnit, 8);
    }
    return out;
  }
  if (IsUnsetDouble(Point.X) || IsUnsetDouble(Point.Y)) return {"Není zadán bod!"};
  const std::int32_t element = ElementAtPoint(Model, Point, -1);
  // Everything below relies on a valid element, and kind 5 indexes MeshElements with it unchecked.
  if (element < 0) return {"Bod leží mimo desku!"};
  switch (Kind) {
    case 1:
    case 2:
    case 3: {
      const TArrays a = ArraysOf(Model, Kind, Number, 2, 3, 4);
      const TUzlDef d = DeformationsAtPoint(Model, Point, *a.Deformations, element);
      const TUzlSily f = ForcesAtPoint(Model, Point, *a.Forces, element);
      WriteValues(out, d.V, f.V, ContactStressAtPoint(Model, Point, *a.ContactStress, element), nullptr, nullptr, nullptr);
      break;
    }
    case 4: {
      const TDSObalka& e = Envelope(Model, Number);
      double d[3], f[10];
      // These receive the number of the combination behind each value; sl starts at 0, which
      // prints as blanks.
      std::int32_t dl[3], fl[10], sl = 0;
      e.DeformaceVBode(Point, element, d, dl);
      e.SilyVBode(Point, element, f, fl);
      const double sigma = e.KontNapVBode(Point, element, sl);
      WriteValues(out, d, f, sigma, dl, fl, &sl);
      break;
    }
    case 5: {
      // At one of the element's mesh nodes the node's own records, one per macro-element.
      for (const std::int32_t n : Model.MeshElements[static_cast<std::size_t>(element)].Points) {
        if (n < 0 || static_cast<std::size_t>(n) >= Model.MeshPoints.size()) continue;
        const TXYPt& q = Model.MeshPoints[static_cast<std::size_t>(n)];
        // With a node at (2, 3), the point (2.0000005, 3) is 5e-7 away and counts as the node. The
        // return then skips the evaluation inside the element, even if the node has no records.
        if (std::hypot(q.X - Point.X, q.Y - Point.Y) < 1e-6) {
          WriteNodeDesign(out, Model, n);
          return out;
        }
      }
      std::vector<TDSDimenzaceRec> records;
      // Without design results or records at the point, the list stays empty and no message is
      // given.
      if (!Model.DesignResults || !Model.DesignResults->RecordsAt(Point, records, element)) break;
      if (!records.empty()) {
        char text[64];
        // Inside an element only the first record is written, unlike at a mesh node.
        std::snprintf(text, sizeof text, "Makroprvek %d", MacroNumber(records.front()));
        out.push_back(text);
        WriteDesignPairs(out, records.front(), Model.DesignStandard);
      }
      break;
    }
    default: RaiseInternalError(kHodnotaVBodeUnit, 1);
  }
  return out;
}

}  // namespace

std::vector<std::string> PointValueLines(const TDSData& Model, std::int32_t Kind, std::int32_t Number,
                                         std::int32_t NodeNumber, const TXYPt& Point) {
  std::vector<std::string> out = Lines(Model, Kind, Number, NodeNumber, Point);
  // Done last so that it also reaches quantity names and units that were formatted with their
  // markup.
  for (std::string& line : out) line = WithoutIndexMarkup(line);
  return out;
}

}  // namespace velt::plate
