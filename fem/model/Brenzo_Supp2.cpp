/*
 * Provides stateless helpers around the mesh, the loads and the results. Node numbers are first
 * collected from a line's edges and can then be sorted along its polyline, while the text helpers
 * print indices raised by one for the user. A value range is reset or sized first and then fed one
 * value at a time. Load warnings are put together as UTF-8 and converted to UTF-16 just before
 * they enter the error list. The quantity numbers chosen by QuantityList also feed the monitors
 * and get their names from ResultQuantityName.
 */
#include "Brenzo_Supp2.h"

#include "Brenzo_DediraPrvky.h"
#include "Brenzo_Pritizeni.h"
#include "Brenzo_ReportSupp.h"
#include "Brenzo_Sit.h"
#include "FClasses.h"
#include "FConst.h"
#include "QL_Norma.h"

#include <cmath>
#include <utility>

using velt::fem::TBrenzoQuantity;

bool SurchargesEqual(const TBrenzoPritizeni* P, const TBrenzoPritizeni* Q) {
  // Two null pointers also count as different, so a surcharge without a counterpart is never
  // reported as unchanged.
  if (!P || !Q) return false;
  // The kinds must match before the switch, because it picks the fields to compare from P alone.
  if (P->Typ != Q->Typ) RaiseInternalError(kBrenzoSupportUnit, 1);
  switch (P->Typ) {
    case TBrenzoPritizeni::kPasove:
      return P->Vel1 == Q->Vel1 && P->X1 == Q->X1 && P->X2 == Q->X2 && P->Sklon == Q->Sklon;
    case TBrenzoPritizeni::kLichobeznikove:
      return P->Vel1 == Q->Vel1 && P->Vel2 == Q->Vel2 && P->X1 == Q->X1 && P->X2 == Q->X2 && P->Sklon == Q->Sklon;
    case TBrenzoPritizeni::kPrimkove: return P->Vel1 == Q->Vel1 && P->X1 == Q->X1 && P->Sklon == Q->Sklon;
    default: RaiseInternalError(kBrenzoSupportUnit, 2);
  }
}

// Walks from the back so that the last copy survives. For 5,7,5,7,5 the final 5 removes both
// earlier ones, leaving 7,7,5, and then the second 7 removes the first, giving 7,5. The signed
// indices let an empty list skip the loop and let i fall below zero at the end.
void RemoveDuplicateValues(std::vector<std::int32_t>& Values) {
  for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(Values.size()) - 1; i > 0; --i) {
    // Every earlier copy of the walked value goes, however many there are.
    for (std::ptrdiff_t j = i - 1; j >= 0; --j) {
      if (Values[j] == Values[i]) {
        Values.erase(Values.begin() + j);
        // The erased item stood before the walked value, which has moved down one place; without
        // this step i would point past it.
        --i;
      }
    }
  }
}

std::vector<std::int32_t> MeshLineNodeNumbers(const velt::fem::TQMKLinie& Line, const IBrenzoDocument& Document,
                                              bool SkipSides, bool MidNodes) {
  std::vector<std::int32_t> nodes;
  const velt::fem::TQMKData* mesh = Document.GetSitData();
  if (!mesh) return nodes;
  const auto add = [&](const std::vector<std::int32_t>& Chain) {
    for (std::int32_t e : Chain) {
      // An edge number outside the mesh, negative ones included, is skipped and the rest of the
      // chain still counts.
      if (e < 0 || static_cast<std::size_t>(e) >= mesh->Edges.size()) continue;
      const velt::fem::TEdge& edge = mesh->Edges[e];
      nodes.push_back(edge.NodeA);
      nodes.push_back(edge.NodeB);
      if (edge.MidNode != -1 && MidNodes) nodes.push_back(edge.MidNode);
    }
  };
  if (!SkipSides) {
    add(Line.EdgeChain1);
    add(Line.EdgeChain2);
  }
  add(Line.BeamEdgeChain);
  // Neighbouring edges share a node, so it was pushed twice. Since the last copy stays, edges 1-2
  // and 2-3 with mid-nodes 10 and 11 give 1,10,2,3,11, which is not the order along the line;
  // NodesInPolylineOrder supplies that.
  RemoveDuplicateValues(nodes);
  return nodes;
}

// Compares each polyline point with the candidate nodes by coordinates, within the tolerance of
// SameValueEps. A point with no matching node adds nothing, so the result can be shorter than the
// polyline, and a point that the polyline repeats adds its node again.
std::vector<std::int32_t> NodesInPolylineOrder(const velt::fem::TQMKLinie& Line, const std::vector<std::int32_t>& Nodes,
                                               const IBrenzoDocument& Document) {
  std::vector<std::int32_t> ordered;
  const velt::fem::TQMKData* mesh = Document.GetSitData();
  if (!mesh || !Line.Polyline) return ordered;
  for (std::int32_t i = Line.Polyline->GetBaseIndex(); i <= Line.Polyline->GetLastIndex(); ++i) {
    const TXYPt p = Line.Polyline->GetPoint(i);
    for (std::int32_t n : Nodes) {
      if (n < 0 || static_cast<std::size_t>(n) >= mesh->MeshNodes.size()) continue;
      const TXYPt q = mesh->MeshNodes[n];
      if (SameValueEps(p.X, q.X) && SameValueEps(p.Y, q.Y)) {
        ordered.push_back(n);
        break;
      }
    }
  }
  return ordered;
}

// The sum SigmaX + SigmaZ is kept by the rotation, which makes a handy check. A pure SigmaX of 100
// turned by 45 degrees gives SigmaX 50, SigmaZ 50 and TauXZ -50.
TPlaneStress RotatePlaneStress(double AngleDeg, double SigmaX, double SigmaZ, double TauXZ) {
  const double a = DegToRad(AngleDeg);
  const double c = std::cos(a), s = std::sin(a);
  return {c * c * SigmaX + s * s * SigmaZ + 2 * c * s * TauXZ, s * s * SigmaX + c * c * SigmaZ - 2 * c * s * TauXZ,
          c * s * (SigmaZ - SigmaX) + TauXZ * (c * c - s * s)};
}

void ValueRangeReset(TValueRange& Range) {
  // The limits start inverted, near the ends of the double range, so that the first ordinary value
  // put in replaces both.
  Range.Min = 1.7e308;
  Range.Max = -1.7e308;
  Range.AbsMax = -1.7e308;
}

void ValueRangeSetCount(TValueRange& Range, std::int32_t N) {
  // These zeros are only placeholders: they do not enter the extremes, which wait for
  // ValueRangePut.
  Range.Values.assign(static_cast<std::size_t>(std::max(N, 0)), 0.0);
  ValueRangeReset(Range);
}

void ValueRangePut(TValueRange& Range, std::int32_t Index, double Value) {
  if (Index >= 0 && static_cast<std::size_t>(Index) < Range.Values.size()) Range.Values[Index] = Value;
  // Both tests must run, as the first value after a reset is maximum and minimum at once. The
  // comparisons are strict, so among equal values the first one keeps its index. Putting a new
  // value at a used index does not take the old one out of the extremes.
  if (Value > Range.Max) {
    Range.Max = Value;
    Range.MaxIndex = Index;
  }
  if (Value < Range.Min) {
    Range.Min = Value;
    Range.MinIndex = Index;
  }
  // After 2 and -5 the maximum is 2 and the minimum -5, so the largest magnitude is 5.
  Range.AbsMax = std::max(std::fabs(Range.Max), std::fabs(Range.Min));
}

// N counts bytes, not letters: an accented Czech letter takes two in UTF-8. Dropping one byte from
// "1,5," removes the closing comma that the list texts below leave.
std::string DropLastChars(const std::string& Text, std::int32_t N) {
  if (N <= 0) return Text;
  if (static_cast<std::size_t>(N) >= Text.size()) return "";
  return Text.substr(0, Text.size() - N);
}

std::string IndexListText(const std::vector<std::int32_t>& Values, std::int32_t High) {
  std::string text;
  // High is inclusive, so -1 gives an empty text; the values 0,4,7 with High 1 give "1,5,". The
  // sum is widened to 64 bits so that adding one cannot overflow.
  for (std::int32_t i = 0; i <= High && static_cast<std::size_t>(i) < Values.size(); ++i)
    text += std::to_string(static_cast<std::int64_t>(Values[i]) + 1) + ",";
  return text;
}

std::string ElementNodesText(const std::vector<std::int32_t>& Elements, std::int32_t High,
                             const IBrenzoDocument& Document) {
  std::string text;
  const velt::fem::TQMKData* mesh = Document.GetSitData();
  if (!mesh) return text;
  for (std::int32_t i = 0; i <= High && static_cast<std::size_t>(i) < Elements.size(); ++i) {
    const std::int32_t e = Elements[i];
    if (e < 0 || static_cast<std::size_t>(e) >= mesh->Elements.size()) continue;
    // A node shared by several listed elements is written once for each of them.
    for (std::int32_t n : mesh->Elements[e].Nodes)
      if (n != -1) text += std::to_string(static_cast<std::int64_t>(n) + 1) + ",";
  }
  return text;
}

namespace {

// Expects well-formed UTF-8. The lead byte gives the sequence length and the top bits, and each
// following byte adds six more: C4 8D gives 4 * 64 + 13 = 269, the letter č.
std::u16string Utf16(const std::string& S) {
  std::u16string out;
  for (std::size_t i = 0; i < S.size();) {
    const auto b = static_cast<unsigned char>(S[i]);
    char32_t cp = b;
    std::size_t n = 1;
    if (b >= 0xF0) cp = b & 0x07, n = 4;
    else if (b >= 0xE0) cp = b & 0x0F, n = 3;
    else if (b >= 0xC0) cp = b & 0x1F, n = 2;
    for (std::size_t k = 1; k < n && i + k < S.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(S[i + k]) & 0x3F);
    i += n;
    // Code points above the 16-bit range need a surrogate pair: 1F600 less 10000 leaves F600
    // (hexadecimal), which splits into D83D and DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string NumberText(const char* Fmt, std::int32_t Number) {
  return velt::fem::FillText(Fmt, {std::to_string(Number)});
}

}  // namespace

std::u16string BrenzoUtf16(const std::string& Text) { return Utf16(Text); }

void ReportUnplacedLoad(velt::errorlist::IVeltErrorList* Errors, std::int32_t Kind, std::int32_t Number,
                        std::int32_t SourceKind, double X, double Y, double Fx, double Fy) {
  std::string title;
  switch (SourceKind) {
    case 1: title = NumberText("Odtěžované přítíž. č. %s", Number); break;
    case 2: title = NumberText("Přitížení č. %s", Number); break;
    case 3: title = NumberText("Přitížení od kotvy č. %s", Number); break;
    case 4: title = "Přitížení od vody"; break;
    default: RaiseInternalError(kBrenzoSupportUnit, 29);
  }
  // Tested after the title is chosen, so a wrong SourceKind is raised even when there is no list
  // to write to.
  if (!Errors) return;
  const auto value = [](TBrenzoQuantity Q, double V) {
    return std::pair{velt::fem::QuantityText(Q, V), velt::fem::QuantityUnit(Q)};
  };
  const auto [x, xu] = value(TBrenzoQuantity::Length, X);
  const auto [y, yu] = value(TBrenzoQuantity::Length, Y);
  const auto [fx, fxu] = value(TBrenzoQuantity::Force, Fx);
  const auto [fy, fyu] = value(TBrenzoQuantity::Force, Fy);
  // The nine arguments must follow the placeholders in order: the title, then a value and its unit
  // for each of x, y, Fx and Fy.
  const std::string text = velt::fem::FillText(
      "%s není umístěno na aktivní prvky (náhr. břemeno x=%s%s;y=%s%s;Fx=%s%s;Fy=%s%s)!",
      {title, x, xu, y, yu, fx, fxu, fy, fyu});
  velt::com::OleCheck(Errors->Add(Kind, Utf16(text), nullptr));
}

// Every number that QuantityList offers has a name here; a number added there needs one too, or
// its entry would have an empty name.
std::string ResultQuantityName(std::int32_t Velicina) {
  switch (Velicina) {
    case 0: return "Def X";
    case 1: return "Def Z";
    case 2: return "Def X spočt.";
    case 3: return "Def Z spočt.";
    case 6: return "Sigma X";
    case 7: return "Sigma Z";
    case 11: return "Tau XZ Eff";
    case 15: return "Eps X";
    case 16: return "Eps Z";
    case 20: return "Eps XZ";
    case 21: return "SigmaEq Eff";
    case 22: return "EpsEq";
    case 25: return "Sigma 1 Eff";
    case 26: return "Sigma 2 Eff";
    case 27: return "Sigma 3 Eff";
    case 30: return "Eps V";
    case 31: return "SigmaM";
    case 32: return "PorePress";
    case 33: return "SigmaM Eff";
    case 34: return "Sigma X Eff";
    case 35: return "Sigma Z Eff";
    case 37: return "EpsEq Plast";
    case 38: return "Eps X Plast";
    case 39: return "Eps Z Plast";
    case 43: return "Eps XZ Plast";
    default: return "";
  }
}

void QuantityList(std::int32_t ResultKind, std::int32_t Offer, bool FromFirstStage, TQMKTypVelicinyRecArr& Out) {
  Out.clear();
  const auto add = [&](std::initializer_list<std::int32_t> Numbers) {
    for (std::int32_t n : Numbers) Out.push_back({n, false});
  };
  switch (ResultKind) {
    case 0:
      add({FromFirstStage ? 3 : 1, FromFirstStage ? 2 : 0, 7, 35, 32, 6, 34, 11, 22, 37});
      if (Offer == 1) {
        // The separator also carries a quantity number, so readers must test Oddelovac before they
        // use Velicina.
        Out.push_back({1, true});
        add({31, 33, 21, 25, 26, 27, 15, 16, 30, 38, 39, 20, 43});
      }
      break;
    // This kind ignores both Offer and FromFirstStage.
    case 1: add({1, 0, 22, 37}); break;
    default: RaiseInternalError(kBrenzoSupportUnit, 42);
  }
}

std::vector<std::int32_t> MonitorQuantities(bool FromFirstStage) {
  TQMKTypVelicinyRecArr list;
  // Offer 0 adds no separator, so each entry is a real quantity and its number can be copied
  // without a test.
  QuantityList(0, 0, FromFirstStage, list);
  std::vector<std::int32_t> ids;
  for (const auto& entry : list) ids.push_back(entry.Velicina);
  return ids;
}

void SetBeamTemplateDefaults(TBrenzo_DediraPrvek& Template) {
  Template.Prurez = DefaultRectangleSection();
  DefaultConcreteForCountry(velt::GetAppCountry(), Template.Material);
}

std::unique_ptr<TBrenzoPrurez> DefaultRectangleSection() { return RectangleSection(1.0, 0.5); }

std::unique_ptr<TBrenzoPrurez> DefaultSteelSection() { return SteelSection(100, 11); }
