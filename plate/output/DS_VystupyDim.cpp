// The design tables: the design input, the design-results text, and the design internal forces
// and the required reinforcement at the mesh nodes and at the raster points, each grouped by
// macro-element.
#include "DS_Const.h"
#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_Oblast.h"
#include "DS_Rastr.h"
#include "DS_TextoveVystupy.h"
#include "DS_Units.h"
#include "MaterialCatalogue.h"
#include "QL_Norma.h"

namespace velt::plate {

namespace {

// N is a one-based text number counted from DSVystupyDimTextBase, and the numbers match the set
// calls in DSVystupyDimCzechTexts: T(17) is the title of the design input. Renumbering a text
// there means changing its calls here.
std::string T(std::int32_t N) { return UnitText(DSVystupyDimTextBase, N); }
std::string R(const std::string& Text, std::int32_t Width) { return AlignRight(Text, Width); }
std::string C(const std::string& Text, std::int32_t Width) { return AlignCenter(Text, Width); }
std::string sp(std::size_t n) { return std::string(n, ' '); }

// Each Write in this file starts here. A section without a model is an internal error, whereas
// TDSResultLeaf and TDSSourceLeaf then write nothing. The return dereferences the pointer, so it
// relies on RaiseInternalError not coming back.
const TDSData& ModelOf(const TDSVystup& Section) {
  if (!Section.Model) RaiseInternalError(kVystupyUnit, 10);
  return *Section.Model;
}

std::string Q(const TDSData& m, std::int32_t N) { return PlateQuantityText(N, m.DesignStandard); }

std::string Bracket(units::IFU_Base* Unit) { return "[" + SymbolOf(Unit) + "]"; }

// An unset material is a normal case and yields text 33 in place of a name.
std::string MaterialName(materials::IMaterialBase* Material) {
  if (!Material) return T(33);
  std::string name;
  com::OleCheck(Material->GetName(&name));
  return name;
}

void Start(report::IVeltVystup& Output, std::int32_t Title) {
  ResetTextStyle(Output);
  AddLine(Output);
  WriteSectionTitle(Output, T(Title));
}

void StandardLine(report::IVeltVystup& Output, const TDSData& m) {
  AddLine(Output, T(32) + GetNormaName(m.DesignStandard, true));
}

// The walk of every results table: per macro-element in collection order, per point in order,
// the point's records that belong to that macro-element.
template <class Body>
void ForEachRecord(const TDSData& m, const std::vector<TXYPt>& Points, Body body) {
  // The macro-element is the outer loop, so rows come out grouped, at the price of asking
  // RecordsAt for every point once per macro-element: 4 macro-elements and 1000 points make 4000
  // calls. A point with records of macro-elements 1 and 3 is written once in each group, while a
  // record without a macro-element is never written. The body gets the zero-based index of the
  // point, and its record reference holds only during the call, because the vector is emptied and
  // reused for the next point.
  const TWRCollection& macros = *m.MacroElements;
  std::vector<TDSDimenzaceRec> records;
  for (std::int32_t k = macros.GetBaseIndex(); k <= macros.GetLastIndex(); ++k) {
    const auto& macro = *static_cast<const TDSMakroprvek*>(macros.GetItem(k));
    for (std::size_t i = 0; i < Points.size(); ++i) {
      records.clear();
      m.DesignResults->RecordsAt(Points[i], records, -1);
      for (const TDSDimenzaceRec& r : records)
        if (r.Macro && r.Macro->Number == macro.Number) body(macro, i, Points[i], r);
    }
  }
}

// Copies the raster points into a vector, the form ForEachRecord takes for mesh and raster alike.
// Without a raster or its point list the result is empty, and the raster tables then have headings
// but no rows.
std::vector<TXYPt> RasterPoints(const TDSData& m) {
  std::vector<TXYPt> points;
  if (!m.Raster || !m.Raster->RasterPoints) return points;
  const TXYPtList& list = *m.Raster->RasterPoints;
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) points.push_back(list.GetPoint(i));
  return points;
}

// These three give bare numbers. The unit symbols stand in the column headings, which ask the same
// unit functions, so a unit has to be changed in both places.
std::string fL(double V) { return FormatIn(LengthUnit(), V); }
std::string fM(double V) { return FormatIn(DesignMomentUnit(), V); }
std::string fS(double V) { return FormatIn(DesignForceUnit(), V); }

// The five value cells of the design forces.
std::string ForceCells(const TDSDimenzaceRec& r) {
  // Each cell is nine characters and a blank, 50 in all. With the 29 characters ahead of them in
  // the node table that makes 79, with the 27 of the raster table 77, the lengths of the dashed
  // rules there.
  return R(fM(r.M1Min), 9) + " " + R(fM(r.M1Max), 9) + " " + R(fM(r.M2Min), 9) + " " + R(fM(r.M2Max), 9) + " " +
         R(fS(r.Vd), 9) + " ";
}

// The four area cells in the order upper 1, upper 2, lower 1, lower 2: "N" where the direction is
// not designed, a star where the area was raised to the minimum.
std::string AreaCells(const TDSDimenzaceRec& r) {
  // The order follows the headings, which ask for quantities 21, 23, 22 and 24. The upper and
  // lower cells of one direction share its flag, so kDimNotDesignable1 turns the first and third
  // cells into "N".
  const struct {
    double value;
    std::uint16_t direction, marker;
  } cells[] = {{r.AsTop1, kDimNotDesignable1, kDimTop1Raised},
               {r.AsTop2, kDimNotDesignable2, kDimTop2Raised},
               {r.AsBottom1, kDimNotDesignable1, kDimBottom1Raised},
               {r.AsBottom2, kDimNotDesignable2, kDimBottom2Raised}};
  std::string text;
  for (const auto& c : cells) {
    // The direction flag wins over the star. Both branches fill ten characters, 8 for the number
    // plus 2 for the marker or 9 plus 1 for "N", so the columns that follow stay aligned.
    if (r.Flags & c.direction) text += "     N   " + std::string(" ");
    else text += R(FormatIn(ReinforcementAreaUnit(), c.value), 8) + ((r.Flags & c.marker) ? "* " : "  ");
  }
  return text;
}

// NotDesigned is written as given, without alignment, so the caller has to pass it already padded
// for its column.
std::string ShearCell(const TDSDimenzaceRec& r, const std::string& NotDesigned) {
  return (r.Flags & kDimShearExceeded) ? NotDesigned : R(FormatIn(ShearReinforcementUnit(), r.Asw), 9);
}

void Legend(report::IVeltVystup& Output) {
  AddLine(Output, "\"N\" - " + T(15));
  AddLine(Output, "\"*\" - " + T(16));
}

}  // namespace

// Reads only the model's input and never touches DesignResults, so it does not depend on a design
// having been run.
void TDSDataDimenzovaniVystupy::Write(report::IVeltVystup& Output) const {
  const TDSData& m = ModelOf(*this);
  Start(Output, 17);
  StandardLine(Output, m);
  AddLine(Output);
  AddLine(Output, T(18) + " " + MaterialName(m.LongitudinalSteel.Get()));
  // AddText leaves the line open: the branch below finishes it with the kind of shear
  // reinforcement, then adds the detail that kind needs, the stirrup steel or the bend angle.
  AddText(Output, T(19) + " ");
  units::IFU_Base* angle = ReinforcementAngleUnit();
  const std::string sU = SymbolOf(angle);
  if (m.UseStirrups) {
    AddLine(Output, T(20));
    AddLine(Output, " " + T(21) + " " + MaterialName(m.StirrupSteel.Get()));
  } else {
    AddLine(Output, T(22));
    AddText(Output, " " + T(23) + " ");
    // The degree sign follows the number without a blank.
    AddLine(Output, FormatIn(angle, m.BendAngle) + (sU == "°" ? "" : " ") + sU);
  }
  const std::string dashes(80, '-');
  AddLine(Output, dashes);
  const std::string sD = SymbolOf(CoverUnit());
  // A group heading spans its two columns and the blank between them: 17 is 8 + 1 + 8 for the
  // angles, 24 is 12 + 1 + 11 for the covers. A changed column width has to be carried through
  // both heading lines and the rows.
  AddLine(Output, " " + R(T(24) + "  ", 10) + " " + R(T(25) + " [" + sU + "]", 17) + " " + R(T(26) + " [" + sD + "]", 24) +
                      " " + R(T(27) + " [" + sD + "]", 24));
  AddLine(Output, " " + R(T(28), 10) + " " + R(T(29), 8) + " " + R(T(30), 8) + " " + R(T(29), 12) + " " + R(T(30), 11) +
                      " " + R(T(29), 12) + " " + R(T(30), 11));
  AddLine(Output, dashes);
  const TWRCollection& macros = *m.MacroElements;
  for (std::int32_t k = macros.GetBaseIndex(); k <= macros.GetLastIndex(); ++k) {
    const auto& macro = *static_cast<const TDSMakroprvek*>(macros.GetItem(k));
    const auto fU = [&](double v) { return FormatIn(angle, v); };
    const auto fD = [&](double v) { return FormatIn(CoverUnit(), v); };
    // Direction 2 lies at a right angle to direction 1 (angles are kept in degrees).
    AddLine(Output, " " + R(std::to_string(macro.Number), 7) + "   " + " " + R(fU(macro.ReinfAngle), 8) + " " +
                        R(fU(macro.ReinfAngle + 90.0), 8) + " " + R(fD(macro.CoverTop1), 12) + " " +
                        R(fD(macro.CoverTop2), 11) + " " + R(fD(macro.CoverBottom1), 12) + " " +
                        R(fD(macro.CoverBottom2), 11) + " ");
  }
}

void TDSDimenzovaniVystupy::Write(report::IVeltVystup& Output) const {
  const TDSData& m = ModelOf(*this);
  Start(Output, 1);
  StandardLine(Output, m);
  if (!m.DesignResults || !m.DesignResults->Computed) {
    // The colour is set around the notice alone and put back to 0 afterwards, so that text written
    // later does not inherit it.
    com::OleCheck(Output.SetTextColor(0x0000FF));
    AddLine(Output);
    AddLine(Output, T(2));
    com::OleCheck(Output.SetTextColor(0));
  }
}

void TDSDimVnSilyVUzlechVystupy::Write(report::IVeltVystup& Output) const {
  const TDSData& m = ModelOf(*this);
  Start(Output, 3);
  AddLine(Output);

  // Shear resistances: per macro-element the first node that only it holds.
  const std::string sS = SymbolOf(DesignForceUnit());
  const std::string rule36(36, '-');
  AddLine(Output, rule36);
  AddLine(Output, " " + T(31) + " " + R(Q(m, 32) + " [" + sS + "]", 11) + " " + R(Q(m, 31) + " [" + sS + "]", 11) + " ");
  AddLine(Output, rule36);
  const TWRCollection& macros = *m.MacroElements;
  std::vector<TDSDimenzaceRec> records;
  for (std::int32_t k = macros.GetBaseIndex(); k <= macros.GetLastIndex(); ++k) {
    const auto& macro = *static_cast<const TDSMakroprvek*>(macros.GetItem(k));
    // A node shared by macro-elements 1 and 2 returns two records and serves neither, since
    // exactly one is required. The first match supplies the resistances printed for the whole
    // macro-element, and the break keeps it to one row; a macro-element without such a node gets
    // none.
    for (const TXYPt& p : m.MeshPoints) {
      records.clear();
      m.DesignResults->RecordsAt(p, records, -1);
      if (records.size() != 1 || !records[0].Macro || records[0].Macro->Number != macro.Number) continue;
      AddLine(Output, " " + R(std::to_string(macro.Number) + "   ", 10) + " " + R(fS(records[0].Vmax), 11) + " " +
                          R(fS(records[0].Vc), 11) + " ");
      break;
    }
  }

  // Design forces per node.
  const std::string sL = SymbolOf(LengthUnit()), sM = Bracket(DesignMomentUnit());
  const std::string rule(79, '-');
  AddLine(Output);
  AddLine(Output, rule);
  AddLine(Output, T(8) + " " + T(4) + " " + sp(8) + " " + sp(8) + " " + C(Q(m, 17), 9) + " " + C(Q(m, 18), 9) + " " +
                      C(Q(m, 19), 9) + " " + C(Q(m, 20), 9) + " " + C(Q(m, 29), 9) + " ");
  AddLine(Output, T(9) + " " + T(5) + " " + " " + R("X [" + sL + "]", 8) + " " + R("Y [" + sL + "]", 8) + " " + R(sM, 9) +
                      " " + R(sM, 9) + " " + R(sM, 9) + " " + R(sM, 9) + " " + R(Bracket(DesignForceUnit()), 9) + " ");
  AddLine(Output, rule);
  // The node number printed is the position in MeshPoints counted from 1, so index 0 appears as
  // node 1.
  ForEachRecord(m, m.MeshPoints, [&](const TDSMakroprvek& macro, std::size_t i, const TXYPt& p, const TDSDimenzaceRec& r) {
    AddLine(Output, " " + R(std::to_string(macro.Number) + " ", 4) + " " + R(std::to_string(i + 1) + " ", 4) + " " +
                        R(fL(p.X), 8) + " " + R(fL(p.Y), 8) + " " + ForceCells(r));
  });
}

void TDSDimVnSilyVRastruVystupy::Write(report::IVeltVystup& Output) const {
  const TDSData& m = ModelOf(*this);
  Start(Output, 6);
  AddLine(Output);
  const std::string sL = SymbolOf(LengthUnit()), sM = Bracket(DesignMomentUnit());
  const std::string rule(77, '-');
  AddLine(Output, rule);
  AddLine(Output, " " + T(8) + " " + sp(9) + " " + sp(9) + " " + C(Q(m, 17), 9) + " " + C(Q(m, 18), 9) + " " +
                      C(Q(m, 19), 9) + " " + C(Q(m, 20), 9) + " " + C(Q(m, 29), 9) + " ");
  AddLine(Output, " " + T(9) + " " + " " + R("X [" + sL + "]", 8) + " " + R("Y [" + sL + "]", 8) + " " + R(sM, 9) + " " +
                      R(sM, 9) + " " + R(sM, 9) + " " + R(sM, 9) + " " + R(Bracket(DesignForceUnit()), 9) + " ");
  AddLine(Output, rule);
  // Raster points have no number column, so the index is ignored. The temporary vector lives until
  // the call returns, long enough for the references handed to the row writer.
  ForEachRecord(m, RasterPoints(m), [&](const TDSMakroprvek& macro, std::size_t, const TXYPt& p, const TDSDimenzaceRec& r) {
    AddLine(Output, " " + R(std::to_string(macro.Number), 5) + " " + R(fL(p.X), 9) + " " + R(fL(p.Y), 9) + " " +
                        ForceCells(r));
  });
}

void TDSDimVyztuzVUzlechVystupy::Write(report::IVeltVystup& Output) const {
  const TDSData& m = ModelOf(*this);
  Start(Output, 7);
  AddLine(Output);
  Legend(Output);
  const std::string sL = SymbolOf(LengthUnit()), sA = SymbolOf(ReinforcementAreaUnit());
  const std::string rule(79, '-');
  AddLine(Output, rule);
  // Each 19-wide heading covers two area columns, 9 + 1 + 9.
  AddLine(Output, T(8) + " " + T(4) + " " + sp(8) + " " + sp(8) + " " + R(T(10) + "[" + sA + "]", 19) + " " +
                      R(T(11) + "[" + sA + "]", 19) + " " + R(Q(m, 30), 9));
  AddLine(Output, T(9) + " " + T(5) + " " + " " + R("X [" + sL + "]", 8) + " " + R("Y [" + sL + "]", 8) + " " +
                      R(Q(m, 21), 9) + " " + R(Q(m, 23), 9) + " " + R(Q(m, 22), 9) + " " + R(Q(m, 24), 9) + " " +
                      R(Bracket(ShearReinforcementUnit()), 10));
  AddLine(Output, rule);
  ForEachRecord(m, m.MeshPoints, [&](const TDSMakroprvek& macro, std::size_t i, const TXYPt& p, const TDSDimenzaceRec& r) {
    // No blank is added between the areas and the shear cell, since every area cell already ends
    // in one.
    AddLine(Output, " " + R(std::to_string(macro.Number) + " ", 4) + " " + R(std::to_string(i + 1) + " ", 4) + " " +
                        R(fL(p.X), 8) + " " + R(fL(p.Y), 8) + " " + AreaCells(r) + ShearCell(r, "     N   "));
  });
}

void TDSDimVyztuzVRastruVystupy::Write(report::IVeltVystup& Output) const {
  const TDSData& m = ModelOf(*this);
  Start(Output, 14);
  AddLine(Output);
  Legend(Output);
  const std::string sL = SymbolOf(LengthUnit()), sA = SymbolOf(ReinforcementAreaUnit());
  const std::string rule(77, '-');
  AddLine(Output, rule);
  AddLine(Output, " " + T(8) + " " + sp(9) + " " + sp(9) + " " + R(T(10) + "[" + sA + "]", 19) + " " +
                      R(T(11) + "[" + sA + "]", 19) + " " + R(Q(m, 30), 9));
  AddLine(Output, " " + T(9) + " " + R("X [" + sL + "]", 9) + " " + R("Y [" + sL + "]", 9) + " " + R(Q(m, 21), 9) + " " +
                      R(Q(m, 23), 9) + " " + R(Q(m, 22), 9) + " " + R(Q(m, 24), 9) + " " +
                      R(Bracket(ShearReinforcementUnit()), 10));
  AddLine(Output, rule);
  ForEachRecord(m, RasterPoints(m), [&](const TDSMakroprvek& macro, std::size_t, const TXYPt& p, const TDSDimenzaceRec& r) {
    AddLine(Output, " " + R(std::to_string(macro.Number) + " ", 5) + " " + R(fL(p.X), 9) + " " + R(fL(p.Y), 9) + " " +
                        AreaCells(r) + ShearCell(r, "      N   "));
  });
}

}  // namespace velt::plate
