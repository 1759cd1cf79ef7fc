// The tables of the plate model's input: general data, nodes, lines with their beams,
// macro-elements, openings, load cases with every load they hold, and combinations.
#include "DS_Const.h"
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_TextoveVystupy.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "HXOPoly.h"
#include "MaterialCatalogue.h"
#include "QL_Norma.h"

#include <cmath>
#include <cstdio>

namespace velt::plate {

namespace {

// Texts are asked for by number, counted from 1, so a number built as base + kind must stay inside
// its own group; the writers below check or bound the kind before adding it.
std::string T(std::int32_t N) { return VystupyText(N); }
std::string Q(std::int32_t N) { return PlateQuantityText(N, 0); }
std::string F(double Value, units::IFU_Base* Unit) { return FormatIn(Unit, Value); }
std::string S(units::IFU_Base* Unit) { return SymbolOf(Unit); }
// A value followed by a blank and the unit's symbol.
std::string FS(double Value, units::IFU_Base* Unit) { return F(Value, Unit) + " " + S(Unit); }

// The parentheses matter: they ask for 80 copies of the dash, while braces would build a
// two-character string from the values 80 and '-'.
const std::string kDashes(80, '-');

// The cast is unchecked, so Item must be the type the list really holds; a wrong type compiles and
// then reads foreign memory.
template <class Item>
Item& At(const TWRCollection& List, std::int32_t Index) {
  return *static_cast<Item*>(List.GetItem(Index));
}

// A null list counts as empty. The bounds come from the list itself and the last index is
// included, so no caller may assume that items start at 0 or at 1. A return inside a body ends
// that item alone and the walk goes on with the next one.
template <class Item, class Body>
void ForEach(const TWRCollection* List, Body body) {
  if (!List) return;
  for (std::int32_t i = List->GetBaseIndex(); i <= List->GetLastIndex(); ++i) body(At<Item>(*List, i));
}

std::string MaterialName(materials::IMaterialBase* Material) {
  // An item without a material still gets a text in its row, so the callers pass their pointer on
  // without testing it.
  if (!Material) return T(139);
  std::string name;
  com::OleCheck(Material->GetName(&name));
  return name;
}

// The elastic constants the plate computes with: the material's modulus and shear modulus and the
// Poisson's ratio they give; empty without a material.
std::string MaterialConstants(materials::IMaterialBase* Material) {
  if (!Material) return "";
  double e = 0, g = 0;
  com::OleCheck(Material->GetModulus(&e));
  com::OleCheck(Material->GetShearModulus(&g));
  const double nu = materials::PoissonRatio(e, g);
  // The dash stays when the two moduli give no finite ratio, for example after a division by zero.
  // snprintf cuts a very long number to the buffer instead of writing past it.
  char text[32] = "-";
  if (std::isfinite(nu)) std::snprintf(text, sizeof text, "%.3f", nu);
  return T(143) + "E = " + FS(e, MaterialUnit1()) + ", G = " + FS(g, MaterialUnit1()) + ", ν = " + text;
}

std::string BoundaryNumbers(const TWRCollection* Lines) {
  std::string text;
  ForEach<TDSLinie>(Lines, [&](const TDSLinie& line) {
    if (!text.empty()) text += ",";
    text += std::to_string(line.Number);
  });
  return text;
}

// The text of a support in the tables' columns: free, rigid or the spring's stiffness (its unit
// stands in the heading); nothing for an unknown kind.
bool SupportCell(const TSupportComponent& Support, units::IFU_Base* Spring, std::string& Cell) {
  // Cell is left as it was for an unknown kind. Callers must test the result before they print, or
  // a cell reused from an earlier support would show that support's text again.
  switch (Support.SupportKind) {
    case 0: Cell = T(18); return true;
    case 1: Cell = T(19); return true;
    case 2: Cell = "K=" + F(Support.Stiffness, Spring); return true;
    default: return false;
  }
}

void Heading(report::IVeltVystup& Output, const std::string& Text) {
  // The style belongs to the output and not to the line, so it is switched off right after the
  // text; otherwise the rows that follow would be headings too.
  com::OleCheck(Output.SetHeadingStyle(true));
  AddLine(Output, Text);
  com::OleCheck(Output.SetHeadingStyle(false));
}

const TDSData& ModelOf(const TDSVystup& Section) {
  // The sections use the returned reference without further tests, so each Write calls this before
  // it reads anything of the model.
  if (!Section.Model) RaiseInternalError(kVystupyUnit, 10);
  return *Section.Model;
}

// A blank line and the title; with First, a blank line, the rule and the first heading line.
void Begin(report::IVeltVystup& Output, std::int32_t Title, std::int32_t First = 0) {
  ResetTextStyle(Output);
  AddLine(Output);
  WriteSectionTitle(Output, T(Title));
  // Text numbers start at 1, which leaves 0 free to mean "no table". With a table, the second
  // heading line and the closing rule are left to the caller, because that line carries the unit
  // symbols and column widths.
  if (!First) return;
  AddLine(Output);
  AddLine(Output, kDashes);
  AddLine(Output, T(First));
}

}  // namespace

void TDSObecnaDataVystupy::Write(report::IVeltVystup& Output) const {
  const TDSData& m = ModelOf(*this);
  // Begin is not used here: it would put a blank line above the title, and this section starts
  // with the title itself.
  ResetTextStyle(Output);
  WriteSectionTitle(Output, T(1));
  AddLine(Output);
  AddLine(Output, T(138) + GetNormaName(m.DesignStandard, true));
  AddLine(Output);
  AddLine(Output, T(2) + m.Description);
  AddLine(Output, T(3) + m.Note);
  AddLine(Output);
  if (m.SmoothMesh) AddLine(Output, T(4));
  // The type is added to 135 to pick one of the texts 135 to 137. Type 3 would fetch text 138, the
  // label printed above for the design standard, so anything outside 0 to 2 stops the report here,
  // after the lines above have already gone out.
  if (m.MeshType < 0 || m.MeshType > 2) RaiseInternalError(kVystupyUnit, 11);
  AddLine(Output, T(5) + T(135 + m.MeshType));
  AddLine(Output);
  AddLine(Output, T(6) + std::to_string(m.Nodes->GetCount()));
  AddLine(Output, T(7) + std::to_string(m.Lines->GetCount()));
  AddLine(Output, T(8) + std::to_string(m.MacroElements->GetCount()));
  AddLine(Output, T(9) + std::to_string(m.Openings->GetCount()));
}

void TDSStycnikyVystupy::Write(report::IVeltVystup& Output) const {
  const TDSData& m = ModelOf(*this);
  Begin(Output, 10, 11);
  const std::string sL = S(LengthUnit());
  AddLine(Output, T(12) + AlignRight("X [" + sL + "]", 10) + "   " + AlignRight("Y [" + sL + "]", 10) + "  " + " " +
                      AlignRight(Q(0) + "[" + S(NodeSpringUnit()) + "]", 10) + "  " +
                      AlignRight(Q(1) + "[" + S(NodeRotSpringUnit()) + "]", 13) + " " +
                      AlignRight(Q(2) + "[" + S(NodeRotSpringUnit()) + "]", 12) + " ");
  AddLine(Output, kDashes);
  // The three blanks added to each coordinate lie inside the 12-character field, so the number
  // ends short of the column's edge and lines up with the heading above.
  ForEach<TDSStycnik>(m.Nodes.get(), [&](const TDSStycnik& node) {
    std::string line = " " + AlignRight(std::to_string(node.Number), 8) + "     " +
                       AlignRight(F(node.Point.X, LengthUnit()) + "   ", 12) + " " +
                       AlignRight(F(node.Point.Y, LengthUnit()) + "   ", 12);
    // Component 0 is a displacement and takes the spring unit; components 1 and 2 are rotations
    // and take the rotational one. The headings above pair Q(0) to Q(2) with the same units, so
    // both places must change together.
    for (int k = 0; k < 3; ++k) {
      std::string cell;
      if (SupportCell(node.Supports[k], k == 0 ? NodeSpringUnit() : NodeRotSpringUnit(), cell))
        line += " " + AlignCenter(cell, 12);
    }
    AddLine(Output, line);
  });
}

void TDSLinieVystupy::Write(report::IVeltVystup& Output) const {
  const TDSData& m = ModelOf(*this);
  Begin(Output, 21, 22);
  const std::string sL = S(LengthUnit());
  AddLine(Output, T(23) + AlignRight("X [" + sL + "]", 7) + " " + AlignRight("Y [" + sL + "]", 7) + " " +
                      AlignRight("[" + sL + "]", 6) + std::string(8, ' ') +
                      AlignRight("w[" + S(LineSpringUnit()) + "]", 11) + " " +
                      AlignRight("Fit[" + S(LineRotSpringUnit()) + "]", 14));
  AddLine(Output, kDashes);
  // Collected while the line table is written, so that the beam table below, with its title and
  // rules, appears just when at least one line is a beam.
  bool beams = false;
  ForEach<TDSLinie>(m.Lines.get(), [&](const TDSLinie& line) {
    beams = beams || line.IsBeam;
    // A line without a start or end node gets four blanks in place of the number, which keeps the
    // columns after it in position.
    const auto number = [](const TDSStycnik* node) { return AlignRight(node ? std::to_string(node->Number) : "", 4); };
    // Three fields of 8 characters, 24 in all, used by arcs and circles. A straight line fills the
    // same width with blanks.
    const std::string arc = AlignRight(F(line.Centre.X, PreciseLengthUnit()), 8) +
                            AlignRight(F(line.Centre.Y, PreciseLengthUnit()), 8) +
                            AlignRight(F(line.Radius, PreciseLengthUnit()), 8);
    std::string text = " " + AlignCenter(std::to_string(line.Number), 4);
    // Each kind fills 41 characters after its name so that the support columns line up. The nodes
    // take 4 + 1 + 4 + 1 = 10, and the arc data, a blank and the 6-character direction take 24 + 1
    // + 6 = 31. A straight line therefore ends with 31 blanks, and a circle has 10 before its arc
    // data and 7 after. A change to one width must be carried into the other kinds.
    switch (line.LineKind) {
      case kLineStraight:
        text += T(26) + number(line.StartNode) + " " + number(line.EndNode) + " " + std::string(31, ' ');
        break;
      case kLineArc:
        text += T(27) + number(line.StartNode) + " " + number(line.EndNode) + " " + arc + " " +
                (line.CounterClockwise ? "   +  " : "   -  ");
        break;
      case kLineCircle: text += T(28) + std::string(10, ' ') + arc + std::string(7, ' '); break;
      default: break;
    }
    // One variable serves both supports; the returned flag keeps the text of the first from being
    // printed again for the second.
    std::string cell;
    if (SupportCell(line.SupportW, LineSpringUnit(), cell)) text += " " + AlignCenter(cell, 10);
    if (SupportCell(line.SupportFiT, LineRotSpringUnit(), cell)) text += " " + AlignCenter(cell, 10);
    AddLine(Output, text);
  });
  if (!beams) return;

  AddLine(Output);
  WriteSectionTitle(Output, T(29));
  AddLine(Output);
  AddLine(Output, kDashes);
  // The areas A and As are headed with the first symbol, the moments I2 and It with the second.
  const std::string s2 = SymbolOf(SectionUnit(), 2), s4 = SymbolOf(SectionUnit(), 4);
  AddLine(Output, T(30) + AlignRight("A [" + s2 + "]", 10) + " " + AlignRight("I2 [" + s4 + "]", 10) + " " +
                      AlignRight("It [" + s4 + "]", 10) + " " + AlignRight("As [" + s2 + "]", 10) + " ");
  AddLine(Output, kDashes);
  ForEach<TDSLinie>(m.Lines.get(), [&](const TDSLinie& line) {
    if (!line.IsBeam) return;
    // A beam without a cross-section still gets its row, filled from a default-constructed
    // section. The object must be declared before the reference and live as long, since the
    // reference may be bound to it.
    const TDSDediraPrurez empty;
    const TDSDediraPrurez& section = line.CrossSection ? *line.CrossSection : empty;
    const auto value = [](double v) { return AlignRight(FormatIn(SectionUnit(), v, false) + "  ", 10); };
    AddLine(Output, " " + AlignCenter(std::to_string(line.Number), 7) + "   " + " " +
                        AlignCenter(MaterialName(line.Material.Get()), 11) + " " + AlignCenter(section.Popis, 11) + " " +
                        value(section.A) + " " + value(section.I2) + " " + value(section.It) + " " + value(section.As));
    // The 12 blanks are the width before the material column, 1 + 7 + 3 + 1, so the constants
    // start under the material's field.
    if (line.Material) AddLine(Output, std::string(12, ' ') + MaterialConstants(line.Material.Get()));
  });
}

void TDSMakroprvkyVystupy::Write(report::IVeltVystup& Output) const {
  const TDSData& m = ModelOf(*this);
  Begin(Output, 35);
  AddLine(Output, T(36) + std::to_string(m.MacroElements->GetCount()));
  ForEach<TDSMakroprvek>(m.MacroElements.get(), [&](const TDSMakroprvek& macro) {
    AddLine(Output);
    const std::string s = T(37) + std::to_string(macro.Number) + ": ";
    // Continuation lines start below the text that follows "number: ". The width is taken with
    // CharCount and not size(), because an accented Czech letter takes two bytes in UTF-8 and the
    // indent would come out too wide.
    const std::string indent(static_cast<std::size_t>(CharCount(s)), ' ');
    AddLine(Output, s + T(38) + (macro.OnSubsoil ? T(39) : T(40)) + T(41) + FS(macro.Thickness, LengthUnit()) + T(140) +
                        MaterialName(macro.Material.Get()));
    if (macro.Material) AddLine(Output, indent + MaterialConstants(macro.Material.Get()));
    AddLine(Output, indent + T(42) + BoundaryNumbers(macro.BoundaryLines.get()));
    // The subsoil constants are printed just for a macro-element that lies on subsoil; for the
    // others C1 and C2 are left out, whatever they hold.
    if (macro.OnSubsoil)
      AddLine(Output, indent + T(43) + ": C1 = " + FS(macro.C1, SubsoilC1Unit()) + "   C2 = " + FS(macro.C2, SubsoilC2Unit()));
  });
}

void TDSOtvoryVystupy::Write(report::IVeltVystup& Output) const {
  const TDSData& m = ModelOf(*this);
  Begin(Output, 45);
  AddLine(Output, T(46) + std::to_string(m.Openings->GetCount()));
  ForEach<TDSOtvor>(m.Openings.get(), [&](const TDSOtvor& opening) {
    AddLine(Output);
    AddLine(Output, T(47) + std::to_string(opening.Number) + T(48) + BoundaryNumbers(opening.BoundaryLines.get()));
  });
}

void TDSKombinaceVystupy::Write(report::IVeltVystup& Output) const {
  const TDSData& m = ModelOf(*this);
  Begin(Output, 127);
  AddLine(Output, T(128) + std::to_string(m.Combinations->GetCount()));
  const auto yes = [](bool v) { return v ? T(131) : T(132); };
  ForEach<TFKombinaceBase>(m.Combinations.get(), [&](const TFKombinaceBase& combination) {
    AddLine(Output);
    Heading(Output, T(129) + std::to_string(combination.Number) + ": " + combination.Name);
    AddLine(Output, T(130) + yes(combination.BuildAsOperational) + T(133) + yes(combination.BuildAsExtremal));
    AddLine(Output, T(134));
    // The combination is itself the collection of its terms, so it is passed as the list.
    ForEach<TFZatKombBase>(&combination, [&](const TFZatKombBase& term) {
      // A term that points to no load case keeps its row, with the coefficient and an empty name.
      AddLine(Output, "  " + F(term.Coef, CoefficientUnit()) + " * " + (term.ZatStav ? term.ZatStav->Name : ""));
    });
  });
}

// ---- Load cases ----

namespace {

// The rows of one line load of a force or self-weight case: the kind and direction, then the
// values with F and M for forces and moments.
void WriteLineLoadRows(report::IVeltVystup& Output, const TDSZatLinie& load) {
  // Both checks come before the numbers are used to choose texts. The caller has already written
  // the row with the line's number when one of them fails.
  if (load.Kind < 0 || load.Kind > 4) RaiseInternalError(kVystupyUnit, 2);
  if (load.Direction < 0 || load.Direction > 2) RaiseInternalError(kVystupyUnit, 3);
  // Kinds 0 to 4 give texts 76 to 80. The directions are not in text order: 0 gives 84, 1 gives 82
  // and 2 gives 83.
  AddLine(Output, T(75) + T(76 + load.Kind) + T(81) + T(load.Direction == 0 ? 84 : 81 + load.Direction));
  // Direction 0 is a force, 1 and 2 are moments. This one flag selects the letter and both units,
  // so the symbol and the unit cannot disagree.
  const bool force = load.Direction == 0;
  const std::string letter = force ? "F" : "M", l = force ? "f" : "m";
  units::IFU_Base* single = force ? ForceUnit() : MomentUnit();
  units::IFU_Base* spread = force ? LineForceUnit() : LineMomentUnit();
  // The first two values are intensities, the last two are lengths. Which of them count depends on
  // the kind: the second intensity is read by kinds 3 and 4, the first length by 0, 2 and 4, the
  // second length by 2 and 4.
  const double p1 = load.Values[0], p2 = load.Values[1], a = load.Values[2], d = load.Values[3];
  const std::string at = T(85) + FS(a, LengthUnit());
  const std::string along = at + T(87) + FS(d, LengthUnit());
  // Kind 0 is a single load and takes the concentrated unit; the others are spread and take the
  // unit per length. The default branch can only be kind 4, because the check above let through
  // nothing beyond it.
  switch (load.Kind) {
    case 0: AddLine(Output, at + "  " + letter + " = " + FS(p1, single)); break;
    case 1: AddLine(Output, "   " + l + " = " + FS(p1, spread)); break;
    case 2: AddLine(Output, along + "  " + l + " = " + FS(p1, spread)); break;
    case 3: AddLine(Output, "  " + l + "1 = " + FS(p1, spread) + "  " + l + "2 = " + FS(p2, spread)); break;
    default: AddLine(Output, along + "  " + l + "1 = " + FS(p1, spread) + "  " + l + "2 = " + FS(p2, spread)); break;
  }
}

// A temperature load's row: the temperature difference and the height it acts over.
void WriteTemperatureRow(report::IVeltVystup& Output, double Difference, double Height) {
  AddLine(Output, T(141) + FS(Difference, TemperatureUnit()) + T(142) + FS(Height, LengthUnit()));
}

// The index counts from 0 but the labels from 1, so k = 0 writes X1, Y1 and f1. Lead is the gap
// put between the three parts, which differs between the two callers.
std::string PlanePoint(const std::string& Lead, std::int32_t k, const TXYPt& P, double Value) {
  const std::string n = std::to_string(k + 1);
  return "X" + n + " = " + FS(P.X, LengthUnit()) + Lead + "Y" + n + " = " + FS(P.Y, LengthUnit()) + Lead + "f" + n +
         " = " + FS(Value, AreaLoadUnit());
}

void WriteLoadCase(report::IVeltVystup& Output, const TDSZatStav& zs) {
  AddLine(Output);
  Heading(Output, T(51) + std::to_string(zs.Number) + ": " + zs.Name);
  // Codes 1 to 4 give texts 53 to 56 and types 1 to 6 give texts 58 to 63; 57 and 64 are the
  // labels in between. A value outside its range leaves an empty place here instead of stopping
  // the report.
  AddLine(Output, T(52) + (zs.Code >= 1 && zs.Code <= 4 ? T(52 + zs.Code) : "") + T(57) +
                      (zs.Type >= 1 && zs.Type <= 6 ? T(57 + zs.Type) : "") + T(64) + F(zs.Coef, CoefficientUnit()));

  // Each group of loads writes its heading only if it holds a load. The count is read straight
  // from the list, so unlike in ForEach the list must exist even when it is empty.
  if (zs.NodeLoads->GetCount() > 0) {
    Heading(Output, T(65));
    ForEach<TDSZatStycniku>(zs.NodeLoads.get(), [&](const TDSZatStycniku& load) {
      const std::string s = T(66) + AlignLeft(load.Node ? std::to_string(load.Node->Number) : "", 6);
      const double* v = load.Values;
      // The same three values are a force with two moments in a force case and a displacement with
      // two rotations in a deformation case. Under any other code they have no meaning to print,
      // hence the internal error.
      if (zs.Code == kCodeForce)
        AddLine(Output, s + "Fz = " + FS(v[0], ForceUnit()) + "   " + Q(3) + " = " + FS(v[1], MomentUnit()) + "   " + Q(4) +
                            " = " + FS(v[2], MomentUnit()));
      else if (zs.Code == kCodeDeformation)
        AddLine(Output, s + Q(0) + " = " + FS(v[0], DisplacementUnit()) + "   " + Q(1) + " = " +
                            FS(v[1], RotationUnit()) + "   " + Q(2) + " = " + FS(v[2], RotationUnit()));
      else
        RaiseInternalError(kVystupyUnit, 1);
    });
  }

  if (zs.LineLoads->GetCount() > 0) {
    Heading(Output, T(73));
    ForEach<TDSZatLinie>(zs.LineLoads.get(), [&](const TDSZatLinie& load) {
      const std::string s = T(74) + AlignLeft(load.Line ? std::to_string(load.Line->Number) : "", 6);
      // A deformation fits on the row with the line's number; the other kinds put that number on a
      // row of its own and their values below it. The return leaves this one load, not the whole
      // case.
      if (zs.Code == kCodeDeformation) {
        AddLine(Output, s + Q(0) + " = " + FS(load.Values[0], DisplacementUnit()) + "   Fit = " +
                            FS(load.Values[1], RotationUnit()));
        return;
      }
      AddLine(Output, s);
      // For a line the height stands in the third value, for a macro-element further down in the
      // second; the two calls are not interchangeable.
      if (zs.Code == kCodeTemperature) WriteTemperatureRow(Output, load.Values[0], load.Values[2]);
      else WriteLineLoadRows(Output, load);
    });
  }

  if (zs.MacroLoads->GetCount() > 0) {
    Heading(Output, T(92));
    ForEach<TDSZatMakroprvku>(zs.MacroLoads.get(), [&](const TDSZatMakroprvku& load) {
      AddLine(Output, T(93) + AlignLeft(load.Macro ? std::to_string(load.Macro->Number) : "", 6));
      // Tested before the load's kind, so a temperature load is printed whatever its Kind holds
      // and never reaches the error below.
      if (zs.Code == kCodeTemperature) {
        WriteTemperatureRow(Output, load.Values[0], load.Values[1]);
        return;
      }
      if (load.Kind == 0) {
        AddLine(Output, T(94) + FS(load.Values[0], AreaLoadUnit()));
      } else if (load.Kind == 1) {
        // Kind 1 is given by the loads at three points. The first row carries the label and the
        // next two an indent of the same width, so the points stand below each other.
        const std::string lead = T(95);
        const std::string indent(static_cast<std::size_t>(CharCount(lead)), ' ');
        for (std::int32_t k = 0; k < 3; ++k)
          AddLine(Output, (k == 0 ? lead : indent) + PlanePoint("   ", k, load.Points[k], load.Values[k]));
      } else {
        RaiseInternalError(kVystupyUnit, 6);
      }
    });
  }

  if (zs.FreePointLoads->GetCount() > 0) {
    Heading(Output, T(105));
    ForEach<TDSZatVolneBodove>(zs.FreePointLoads.get(), [&](const TDSZatVolneBodove& load) {
      // Checked for each load, so the group's heading is already written when a case with another
      // code fails here.
      if (zs.Code != kCodeForce) RaiseInternalError(kVystupyUnit, 7);
      AddLine(Output, "  X = " + FS(load.Position.X, LengthUnit()) + "  Y = " + FS(load.Position.Y, LengthUnit()) +
                          "  Fz = " + FS(load.Values[0], ForceUnit()) + "  " + Q(3) + " = " + FS(load.Values[1], MomentUnit()) +
                          "  " + Q(4) + " = " + FS(load.Values[2], MomentUnit()));
    });
  }

  if (zs.FreeLineLoads->GetCount() > 0) {
    Heading(Output, T(111));
    ForEach<TDSZatVolneLiniove>(zs.FreeLineLoads.get(), [&](const TDSZatVolneLiniove& load) {
      if (load.Kind != 0 && load.Kind != 1) RaiseInternalError(kVystupyUnit, 8);
      const auto end = [&](std::int32_t Text, const TXYPt& P, const char* f, double v) {
        AddLine(Output, "  " + AlignRight(T(Text), 8) + "  X = " + FS(P.X, LengthUnit()) + "  Y = " + FS(P.Y, LengthUnit()) +
                            "  " + f + " = " + FS(v, LineForceUnit()));
      };
      end(112, load.Start, "f1", load.Values[0]);
      // Kind 0 is a constant load: its second end repeats the first value, and the second stored
      // value is not read. Kind 1 has a value of its own at each end.
      end(113, load.End, "f2", load.Kind == 0 ? load.Values[0] : load.Values[1]);
    });
  }

  if (zs.FreeAreaLoads->GetCount() > 0) {
    Heading(Output, T(114));
    ForEach<TDSZatVolnePlosne>(zs.FreeAreaLoads.get(), [&](const TDSZatVolnePlosne& load) {
      if (load.Kind != 0 && load.Kind != 1) RaiseInternalError(kVystupyUnit, 9);
      AddLine(Output, T(115) + S(LengthUnit()) + "]:");
      // The outline is used without a test, so each free area load must have one.
      const THXPolygon& outline = *load.Outline;
      const std::int32_t n = outline.GetCount();
      std::string line = "   ";
      for (std::int32_t k = 0; k < n; ++k) {
        const TXYPt p = outline.GetPoint(outline.GetBaseIndex() + k);
        line += "[" + F(p.X, LengthUnit()) + ";" + F(p.Y, LengthUnit()) + "]" + (k + 1 < n ? "," : "");
        // A row is closed after every fourth point and after the last one: six points give rows of
        // four and two. The last-point test also keeps a full last row from being followed by an
        // empty one. The comma depends on the point, so a row that continues ends with one.
        if (k % 4 == 3 || k + 1 == n) {
          AddLine(Output, line);
          line = "   ";
        }
      }
      // The check at the top leaves just kinds 0 and 1: a single value over the whole outline, or
      // a load given by its values at three points.
      if (load.Kind == 0) {
        AddLine(Output, T(116) + FS(load.Values[0], AreaLoadUnit()));
      } else {
        AddLine(Output, T(117));
        for (std::int32_t k = 0; k < 3; ++k)
          AddLine(Output, "    " + PlanePoint("    ", k, load.Points[k], load.Values[k]));
      }
    });
  }
}

}  // namespace

void TDSZatezovaciStavyVystupy::Write(report::IVeltVystup& Output) const {
  const TDSData& m = ModelOf(*this);
  Begin(Output, 49);
  AddLine(Output, T(50) + std::to_string(m.LoadCases->GetCount()));
  // The count stands before the cases, so a model without load cases still gets the title and a 0.
  ForEach<TDSZatStav>(m.LoadCases.get(), [&](const TDSZatStav& zs) { WriteLoadCase(Output, zs); });
}

}  // namespace velt::plate
