/*
 * Turns the plate model into the packed binary input of the solver and takes the solver's binary
 * answer back into the load cases. FormatExchangeInput first converts the loads to mesh nodes and
 * points, then writes a header of counts and the data sections in a fixed order through TWriter,
 * which can also print a readable dump. ReadExchangeResults reads the answer through TReader into
 * temporary structures, compares it with the mesh and the lists, and changes the model only after
 * the last case has passed. Both directions identify things by zero-based positions, so mesh,
 * lines, macro elements and load cases must stay unchanged between writing and reading. The two
 * file functions at the end only move the bytes to and from disk.
 */
#include "DS_Exchange.h"

#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "PlatvikInterfaces.h"
#include "RtlStreams.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace velt::plate {
namespace {

// Values are copied to the file as they lie in memory, so these sizes are part of the format.
static_assert(sizeof(double) == 8 && sizeof(std::int32_t) == 4);

// A modulus of 30000 MPa is written as 30000000 kPa.
constexpr double kModulusToBase = 1000.0;  // MPa -> kPa
// Writing multiplies by it and reading divides by it, so 5 mm goes out as 0.005 and 0.005 comes
// back as 5.
constexpr double kMilliToBase = 0.001;     // mm -> m, mrad -> rad
// The subsoil's C1 and C2 are kept and shown in MN/m3 and MN/m; the solver takes kN.
constexpr double kMegaToBase = 1000.0;  // MN/m3 -> kN/m3, MN/m -> kN/m

// The binary input part and, when wanted, its readable dump.
class TWriter {
 public:
  // The dump stream is borrowed and may be null; the binary part is the same either way.
  explicit TWriter(std::ostream* Dump) : FDump(Dump) {}
  // Open to the outside because FormatExchangeInput fills in the first word at the end and then
  // moves the buffer out.
  std::vector<unsigned char> Bytes;

  // Int and Real are the calls that add to the binary part, 4 and 8 bytes each. The text methods
  // touch the dump alone and can be changed without altering what the solver reads.
  void Int(std::int32_t V) {
    Append(&V, sizeof V);
    Show("%6d ", V);
  }
  void Real(double V) {
    Append(&V, sizeof V);
    Show("%20.12E ", V);
  }
  // Only into the dump: the size that the first word already holds.
  void DumpInt(std::int32_t V) { Show("%6d ", V); }
  void Line(const std::string& Text = {}) {
    // Flushed at once, so when an exception stops the writing the dump still shows how far it
    // came.
    if (FDump) *FDump << Text << '\n' << std::flush;
  }
  void Text(const std::string& Text) {
    if (FDump) *FDump << Text << std::flush;
  }
  void Section(const char* Title, const char* Columns) {
    Line();
    Line(Title);
    Line(Columns);
  }

 private:
  void Append(const void* P, std::size_t N) {
    const auto* b = static_cast<const unsigned char*>(P);
    // Records are packed without padding, which is why the reader counts them as 4 + 3 * 8 bytes
    // and the like.
    Bytes.insert(Bytes.end(), b, b + N);
  }
  template <class T>
  void Show(const char* Format, T V) {
    if (!FDump) return;
    // Enough for both formats in use: the longest real, such as -1.234567890123E+308, has 20
    // characters, plus the blank and the terminating zero.
    char text[40];
    std::snprintf(text, sizeof text, Format, V);
    *FDump << text << std::flush;
  }
  std::ostream* FDump;
};

// Positions of the items in their lists.
std::unordered_map<const void*, std::int32_t> Positions(const TWRCollection& List) {
  // Maps each item's address to its position counted from 0, whatever the base index of the list.
  // It saves a search through the list for every mesh element and holds only while the list does
  // not change.
  std::unordered_map<const void*, std::int32_t> out;
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) out[List.GetItem(i)] = i - List.GetBaseIndex();
  return out;
}

std::int32_t PositionOf(const std::unordered_map<const void*, std::int32_t>& Map, const void* Item) {
  const auto it = Map.find(Item);
  // An item that is missing from its list stops the writing, rather than sending the solver an
  // index of something else.
  if (it == Map.end()) RaiseInternalError(kDataUnit, 0, "položka mimo svůj seznam");
  return it->second;
}

// One number carries three meanings: 0 is free, -1 is fixed and another value is the spring
// stiffness itself. A spring of 5000 is thus written as 5000.
double SupportCode(const TSupportComponent& C) {
  switch (C.SupportKind) {
    case 0: return 0.0;
    case 1: return -1.0;
    case 2: return C.Stiffness;
    default: RaiseInternalError(kDataUnit, 28);
  }
}

// Delivers the moduli in kPa, while the thermal expansion passes unchanged. A missing material is
// an internal error because CheckAnalysisInput has already reported it to the user.
void MaterialValues(materials::IMaterialBase* Material, double& E, double& G, double& Alfa) {
  if (!Material) RaiseInternalError(kDataUnit, 0, "chybí materiál");
  com::OleCheck(Material->GetModulus(&E));
  com::OleCheck(Material->GetShearModulus(&G));
  com::OleCheck(Material->GetThermalExpansion(&Alfa));
  E *= kModulusToBase;
  G *= kModulusToBase;
}

// The cast is not checked at run time, so the caller must name the type that the list really
// holds.
template <class T>
const T& At(const TWRCollection& List, std::int32_t I) {
  return *static_cast<const T*>(List.GetItem(I));
}

// Reads the result part; every shortfall is the error of the field being read.
class TReader {
 public:
  // Keeps a reference only, so the byte vector must outlive the reader.
  explicit TReader(const std::vector<unsigned char>& Bytes) : FBytes(Bytes) {}
  std::int32_t Int(int Error) {
    std::int32_t v = 0;
    Take(&v, sizeof v, Error);
    return v;
  }
  double Real(int Error) {
    double v = 0;
    Take(&v, sizeof v, Error);
    return v;
  }
  // Whether Count records of RecordSize bytes can still follow.
  void Expect(std::int32_t Count, std::size_t RecordSize, int Error) const {
    // Called before a vector is resized, so a damaged count cannot ask for a huge allocation.
    // Dividing the remaining bytes avoids an overflowing product: with 100 bytes left and records
    // of 28, a count of 3 passes and 4 fails.
    if (Count < 0 || static_cast<std::size_t>(Count) > (FBytes.size() - FPos) / RecordSize)
      RaiseInternalError(kDataUnit, Error);
  }

 private:
  void Take(void* P, std::size_t N, int Error) {
    // FPos never passes the size, so the unsigned subtraction cannot wrap around.
    if (FBytes.size() - FPos < N) RaiseInternalError(kDataUnit, Error);
    // Copied bytewise because a real may start at an offset that is not a multiple of 8.
    std::memcpy(P, FBytes.data() + FPos, N);
    FPos += N;
  }
  const std::vector<unsigned char>& FBytes;
  std::size_t FPos = 0;
};

// The results of one load case while the answer is still being checked. Beams has one entry per
// line of the model, and the entry stays empty for lines that are not beams.
struct TCaseResults {
  std::vector<TUzlDef> Deformations;
  std::vector<TUzlSily> Forces;
  std::vector<TReakce> Reactions;
  std::vector<double> Contact;
  bool HasContact = false;
  std::vector<std::vector<TLinSila>> Beams;
};

}  // namespace

// Returns the complete input part. The sections have no marks of their own in the binary data, so
// their order and the header counts are all that tells them apart; a change here changes the
// format.
std::vector<unsigned char> FormatExchangeInput(TDSData& Model, platesolver::IVavovVypProgress* Progress,
                                               std::ostream* Dump) {
  TWriter w(Dump);
  w.Line(">> Začátek");
  TWRCollection nodeLoads, pointLoads;
  if (Progress) Progress->ChangeText(u"Převod zatížení volných...");
  // Both transfers add to the same two temporary lists. They must run before the header is built,
  // because it holds the final counts of these lists.
  Model.TransferFreeLoads(&nodeLoads, pointLoads, Progress);
  if (Progress) Progress->ChangeText(u"Převod zatížení vázaných...");
  Model.TransferElementLoads(nodeLoads, pointLoads, Progress);
  if (Progress) Progress->ChangeText(u"Zápis dat pro výpočet...");

  const TWRCollection& lines = *Model.Lines;
  const TWRCollection& macros = *Model.MacroElements;
  const TWRCollection& cases = *Model.LoadCases;
  const auto linePos = Positions(lines), macroPos = Positions(macros);
  auto count = [](const TWRCollection& List, auto&& Take) {
    std::int32_t n = 0;
    for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) n += Take(i) ? 1 : 0;
    return n;
  };
  // Counts the entries of temperature cases (code 4) only, as the last two sections write no
  // others.
  auto temperatureLoads = [&](bool Macro) {
    std::int32_t n = 0;
    for (std::int32_t i = cases.GetBaseIndex(); i <= cases.GetLastIndex(); ++i) {
      const auto& zs = At<TDSZatStav>(cases, i);
      if (zs.Code == 4) n += (Macro ? zs.MacroLoads : zs.LineLoads)->GetCount();
    }
    return n;
  };
  // Each count must use the same condition as the loop that later writes the section; otherwise
  // everything after that section would be read from the wrong place. The leading 0 holds the
  // place of the total size, known only at the end.
  const std::int32_t header[14] = {
      0,
      static_cast<std::int32_t>(Model.MeshPoints.size()),
      static_cast<std::int32_t>(Model.MeshElements.size()),
      lines.GetCount(),
      macros.GetCount(),
      count(*Model.Nodes, [&](std::int32_t i) { return At<TDSStycnik>(*Model.Nodes, i).IsSupported(); }),
      count(lines, [&](std::int32_t i) { return At<TDSLinie>(lines, i).IsSupported(); }),
      count(macros, [&](std::int32_t i) { return At<TDSMakroprvek>(macros, i).OnSubsoil; }),
      count(lines, [&](std::int32_t i) { return At<TDSLinie>(lines, i).IsBeam; }),
      cases.GetCount(),
      nodeLoads.GetCount(),
      pointLoads.GetCount(),
      temperatureLoads(false),
      temperatureLoads(true)};
  static const char* const labels[14] = {"Velikost před: ", "Bodů sítě: ",        "Prvků sítě",
                                         "Linií: ",         "Makroprvků: ",       "Bodových podpor: ",
                                         "Liniových podpor: ", "Makro na podloží: ", "Nosníků: ",
                                         "Zat.stavů: ",     "Zatížení uzlů: ",    "Zatížení bodová: ",
                                         "Zatížení linií: ", "Zatížení makro: "};
  for (int k = 0; k < 14; ++k) {
    w.Text(labels[k]);
    w.Int(header[k]);
    w.Line();
  }
  w.Line();
  w.Line(">> Data");

  w.Section("Uzly", "  X Y");
  for (const TXYPt& p : Model.MeshPoints) {
    w.Real(p.X);
    w.Real(p.Y);
    w.Line();
  }
  w.Section("Prvky", "  U1 U2 U3 U4(-1) index_makro");
  for (const TPrvekSite& e : Model.MeshElements) {
    // A triangle fills the fourth place with -1, so points 4, 7, 9 are written as 4 7 9 -1.
    for (std::size_t k = 0; k < 4; ++k) w.Int(k < e.Points.size() ? e.Points[k] : -1);
    w.Int(PositionOf(macroPos, e.Region));
    w.Line();
  }
  w.Section("Linie", "  uzl_cnt\n     uzel normala_x normala_y");
  for (std::int32_t i = lines.GetBaseIndex(); i <= lines.GetLastIndex(); ++i) {
    const auto& line = At<TDSLinie>(lines, i);
    const TLongintList& points = *line.MeshPointIndices;
    w.Int(points.GetCount());
    w.Line();
    for (std::int32_t k = points.GetBaseIndex(); k <= points.GetLastIndex(); ++k) {
      // The point order within the line matters beyond this section: ReadExchangeResults expects
      // the beam forces of the line in the same order.
      const std::int32_t index = points.GetValue(k);
      if (index < 0 || static_cast<std::size_t>(index) >= Model.MeshPoints.size())
        RaiseInternalError(kDataUnit, 0, "bod sítě linie");
      const TXYPt p = Model.MeshPoints[static_cast<std::size_t>(index)];
      TXYPt n{0, 0};
      switch (line.LineKind) {
        case kLineStraight:
          // The direction of the line turned clockwise. From (0,0) to (4,0) it gives (0,-4), after
          // scaling (0,-1), which is the right-hand side when walking from start to end.
          n = {line.EndNode->Point.Y - line.StartNode->Point.Y, line.StartNode->Point.X - line.EndNode->Point.X};
          break;
        case kLineArc:
        case kLineCircle:
          // Keeps the normal on the right-hand side of travel for curves too: away from the centre
          // when the curve runs counterclockwise, towards it when clockwise.
          n = line.CounterClockwise ? TXYPt{p.X - line.Centre.X, p.Y - line.Centre.Y}
                                    : TXYPt{line.Centre.X - p.X, line.Centre.Y - p.Y};
          break;
        default: RaiseInternalError(kDataUnit, 40);
      }
      const double length = std::hypot(n.X, n.Y);
      // Brings the normal to length 1. A zero vector, as of a point lying in the centre, stays
      // zero instead of being divided by zero.
      if (length > 0) n = {n.X / length, n.Y / length};
      else n = {0, 0};
      w.Text("      ");
      w.Int(index);
      w.Real(n.X);
      w.Real(n.Y);
      w.Line();
    }
  }
  w.Section("Podpory bodů", "  Wz FiX FiY (0 volné, -1 pevné, pér.k.)");
  for (std::int32_t i = Model.Nodes->GetBaseIndex(); i <= Model.Nodes->GetLastIndex(); ++i) {
    const auto& node = At<TDSStycnik>(*Model.Nodes, i);
    // The same test as in the header count, so the number of records agrees with it.
    if (!node.IsSupported()) continue;
    w.Int(node.MeshPoint);
    for (const TSupportComponent& c : node.Supports) w.Real(SupportCode(c));
    w.Line();
  }
  w.Section("Podpory linií", "  Wz FiT (0 volné, -1 pevné, pér.k.)");
  for (std::int32_t i = lines.GetBaseIndex(); i <= lines.GetLastIndex(); ++i) {
    const auto& line = At<TDSLinie>(lines, i);
    if (!line.IsSupported()) continue;
    // Lines without a support are skipped, so the record names its line by the position in the
    // whole list, not among the supported ones.
    w.Int(i - lines.GetBaseIndex());
    w.Real(SupportCode(line.SupportW));
    w.Real(SupportCode(line.SupportFiT));
    w.Line();
  }
  w.Section("Vlastnosti mkp", "  index tloustka E G Alfa");
  for (std::int32_t i = macros.GetBaseIndex(); i <= macros.GetLastIndex(); ++i) {
    const auto& macro = At<TDSMakroprvek>(macros, i);
    double e = 0, g = 0, alfa = 0;
    MaterialValues(macro.Material.Get(), e, g, alfa);
    w.Int(i - macros.GetBaseIndex());
    w.Real(macro.Thickness);
    w.Real(e);
    w.Real(g);
    w.Real(alfa);
    w.Line();
  }
  w.Section("Vlastnosti podloží", "  index C1 C2");
  for (std::int32_t i = macros.GetBaseIndex(); i <= macros.GetLastIndex(); ++i) {
    const auto& macro = At<TDSMakroprvek>(macros, i);
    if (!macro.OnSubsoil) continue;
    w.Int(i - macros.GetBaseIndex());
    // A C1 of 50 MN/m3 is written as 50000 kN/m3.
    w.Real(macro.C1 * kMegaToBase);
    w.Real(macro.C2 * kMegaToBase);
    w.Line();
  }
  w.Section("Nosníky", "  index_linie E G Alfa It I2 A As");
  for (std::int32_t i = lines.GetBaseIndex(); i <= lines.GetLastIndex(); ++i) {
    const auto& line = At<TDSLinie>(lines, i);
    if (!line.IsBeam) continue;
    if (!line.CrossSection) RaiseInternalError(kDataUnit, 0, "chybí průřez trámu");
    double e = 0, g = 0, alfa = 0;
    MaterialValues(line.Material.Get(), e, g, alfa);
    w.Int(i - lines.GetBaseIndex());
    // The moduli come converted from MaterialValues, while the section values are written as they
    // are kept.
    for (double v : {e, g, alfa, line.CrossSection->It, line.CrossSection->I2, line.CrossSection->A,
                     line.CrossSection->As})
      w.Real(v);
    w.Line();
  }
  w.Section("Zat.stavy - kódy", "  Kod (1 sil, 2 def, 3 vl.tiha, 4 teplota)");
  for (std::int32_t i = cases.GetBaseIndex(); i <= cases.GetLastIndex(); ++i) {
    // The order of these codes defines the case positions that the load sections below refer to.
    w.Int(At<TDSZatStav>(cases, i).Code);
    w.Line();
  }
  w.Section("Zat.uzlů", "  uzel zs Pz Mx My");
  for (std::int32_t i = nodeLoads.GetBaseIndex(); i <= nodeLoads.GetLastIndex(); ++i) {
    const auto& r = At<TTmpZatUzluSite>(nodeLoads, i);
    if (r.LoadCase < 0 || r.LoadCase >= cases.GetCount()) RaiseInternalError(kDataUnit, 44);
    // LoadCase counts from 0, so the base index of the list is added to reach the case.
    const std::int32_t code = At<TDSZatStav>(cases, cases.GetBaseIndex() + r.LoadCase).Code;
    if (code < 1 || code > 3) RaiseInternalError(kDataUnit, 44);
    // In a case of prescribed displacements the three values are millimetres and milliradians and
    // go out as metres and radians. Loads of the other cases pass unchanged.
    const double factor = code == 2 ? kMilliToBase : 1.0;
    w.Int(r.MeshNode);
    w.Int(r.LoadCase);
    for (double v : r.Values) w.Real(v * factor);
    w.Line();
  }
  w.Section("Zat.bodů", "  X Y prvek zs Pz Mx My");
  for (std::int32_t i = pointLoads.GetBaseIndex(); i <= pointLoads.GetLastIndex(); ++i) {
    const auto& r = At<TTmpZatBodu>(pointLoads, i);
    w.Real(r.X);
    w.Real(r.Y);
    w.Int(r.Element);
    w.Int(r.LoadCase);
    for (double v : r.Values) w.Real(v);
    w.Line();
  }
  w.Section("Zat.linií", "  index_linie zs deltat vyska");
  for (std::int32_t i = cases.GetBaseIndex(); i <= cases.GetLastIndex(); ++i) {
    const auto& zs = At<TDSZatStav>(cases, i);
    // The same filter as in temperatureLoads, on which the header count rests.
    if (zs.Code != 4) continue;
    for (std::int32_t k = zs.LineLoads->GetBaseIndex(); k <= zs.LineLoads->GetLastIndex(); ++k) {
      const auto& load = At<TDSZatLinie>(*zs.LineLoads, k);
      w.Int(PositionOf(linePos, load.Line));
      w.Int(i - cases.GetBaseIndex());
      w.Real(load.Values[0]);
      w.Real(load.Values[2]);
      w.Line();
    }
  }
  w.Section("Zat.makro", "  index_makro zs deltaT vyska");
  for (std::int32_t i = cases.GetBaseIndex(); i <= cases.GetLastIndex(); ++i) {
    const auto& zs = At<TDSZatStav>(cases, i);
    if (zs.Code != 4) continue;
    for (std::int32_t k = zs.MacroLoads->GetBaseIndex(); k <= zs.MacroLoads->GetLastIndex(); ++k) {
      const auto& load = At<TDSZatMakroprvku>(*zs.MacroLoads, k);
      w.Int(PositionOf(macroPos, load.Macro));
      w.Int(i - cases.GetBaseIndex());
      w.Real(load.Values[0]);
      w.Real(load.Values[1]);
      w.Line();
    }
  }
  // The size includes the first word itself. It overwrites the placeholder directly in the buffer,
  // and the dump gets it separately because nothing more may be appended.
  const auto size = static_cast<std::int32_t>(w.Bytes.size());
  std::memcpy(w.Bytes.data(), &size, sizeof size);
  w.Line();
  w.Text("Velikost po: ");
  w.DumpInt(size);
  w.Line();
  w.Line(">> Konec");
  // Bytes is a member, not a local variable, so without the explicit move the whole buffer would
  // be copied.
  return std::move(w.Bytes);
}

// Fills the model from the solver's answer, all or nothing: until the last check has passed the
// data stay in results and slots, so a damaged answer leaves the model as it was. Each check
// raises an internal error whose number tells the part of the answer that failed.
void ReadExchangeResults(TDSData& Model, const std::vector<unsigned char>& Bytes) {
  TReader r(Bytes);
  const TWRCollection& cases = *Model.LoadCases;
  const TWRCollection& lines = *Model.Lines;
  const auto points = static_cast<std::int32_t>(Model.MeshPoints.size());
  std::int32_t beamCount = 0;
  for (std::int32_t i = lines.GetBaseIndex(); i <= lines.GetLastIndex(); ++i) beamCount += At<TDSLinie>(lines, i).IsBeam;

  if (r.Int(29) != cases.GetCount()) RaiseInternalError(kDataUnit, 29);
  std::vector<TCaseResults> results(static_cast<std::size_t>(cases.GetCount()));
  std::vector<std::int32_t> slots;
  // -1 means that no case has been read yet; 0 would not do, since an answer without reactions is
  // valid.
  std::int32_t firstReactions = -1;
  for (TCaseResults& c : results) {
    std::int32_t n = r.Int(30);
    if (n != points) RaiseInternalError(kDataUnit, 30);
    r.Expect(n, 4 + 3 * 8, 30);
    c.Deformations.resize(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
      // Each record repeats its mesh point, which must run 0, 1, 2 and so on. A shift in the data
      // is thus caught at the first wrong record.
      if (r.Int(31) != i) RaiseInternalError(kDataUnit, 31);
      // The solver answers metres and radians; the model keeps deflections and rotations in the
      // millimetres and milliradians of its deflection and rotation units, as the loads' are.
      for (double& v : c.Deformations[static_cast<std::size_t>(i)].V) v = r.Real(31) / kMilliToBase;
    }
    n = r.Int(32);
    if (n != points) RaiseInternalError(kDataUnit, 32);
    r.Expect(n, 4 + 5 * 8, 32);
    c.Forces.resize(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
      if (r.Int(33) != i) RaiseInternalError(kDataUnit, 33);
      TUzlSily& f = c.Forces[static_cast<std::size_t>(i)];
      for (int k = 0; k < 5; ++k) f.V[k] = r.Real(33);
      // Five components come from the solver; the others are worked out from them here, before the
      // forces reach the load case.
      DeriveForceComponents(f);
    }
    const std::int32_t reactions = r.Int(34);
    r.Expect(reactions, 4 + 3 * 8, 34);
    // The first case sets the number and order of the reaction points, and later cases must repeat
    // both, because the model keeps one slot table for all of them.
    const bool first = firstReactions < 0;
    if (first) {
      if (reactions > points) RaiseInternalError(kDataUnit, 34);
      firstReactions = reactions;
      slots.assign(static_cast<std::size_t>(points), -1);
    } else if (reactions != firstReactions) {
      RaiseInternalError(kDataUnit, 34);
    }
    c.Reactions.resize(static_cast<std::size_t>(reactions));
    for (std::int32_t k = 0; k < reactions; ++k) {
      const std::int32_t p = r.Int(34);
      if (p < 0 || p >= points) RaiseInternalError(kDataUnit, 34);
      std::int32_t& slot = slots[static_cast<std::size_t>(p)];
      // If the first case lists points 7 and 3, slot 7 becomes 0 and slot 3 becomes 1. A point
      // listed twice there finds its slot taken, and a later case starting with point 3 fails
      // because its slot is 1, not 0.
      if (first ? slot != -1 : slot != k) RaiseInternalError(kDataUnit, 34);
      slot = k;
      for (double& v : c.Reactions[static_cast<std::size_t>(k)].V) v = r.Real(34);
    }
    n = r.Int(45);
    // Contact stress comes either for all mesh points or not at all.
    if (n != 0 && n != points) RaiseInternalError(kDataUnit, 45);
    r.Expect(n, 4 + 8, 45);
    c.HasContact = n != 0;
    c.Contact.resize(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
      if (r.Int(36) != i) RaiseInternalError(kDataUnit, 36);
      c.Contact[static_cast<std::size_t>(i)] = r.Real(36);
    }
    // Beam results are stored by line position, so each beam gets room for its own mesh points
    // before its record is read.
    c.Beams.resize(static_cast<std::size_t>(lines.GetCount()));
    for (std::int32_t i = lines.GetBaseIndex(); i <= lines.GetLastIndex(); ++i) {
      const auto& line = At<TDSLinie>(lines, i);
      if (line.IsBeam)
        c.Beams[static_cast<std::size_t>(i - lines.GetBaseIndex())].resize(
            static_cast<std::size_t>(line.MeshPointIndices->GetCount()));
    }
    if (r.Int(37) != beamCount) RaiseInternalError(kDataUnit, 37);
    // Together with the matching count, refusing repeated lines and lines that are not beams
    // guarantees that every beam has got its forces.
    std::vector<bool> seen(static_cast<std::size_t>(lines.GetCount()), false);
    for (std::int32_t b = 0; b < beamCount; ++b) {
      const std::int32_t index = r.Int(37);
      if (index < 0 || index >= lines.GetCount() || seen[static_cast<std::size_t>(index)]) RaiseInternalError(kDataUnit, 37);
      const auto& line = At<TDSLinie>(lines, lines.GetBaseIndex() + index);
      if (!line.IsBeam) RaiseInternalError(kDataUnit, 37);
      seen[static_cast<std::size_t>(index)] = true;
      const TLongintList& meshPoints = *line.MeshPointIndices;
      const std::int32_t k = r.Int(38);
      if (k != meshPoints.GetCount()) RaiseInternalError(kDataUnit, 38);
      r.Expect(k, 4 + 3 * 8, 38);
      std::vector<TLinSila>& forces = c.Beams[static_cast<std::size_t>(index)];
      for (std::int32_t j = 0; j < k; ++j) {
        // The points must come back in the order in which the line section wrote them, as the
        // forces are stored by place in the line and not by point number.
        if (r.Int(39) != meshPoints.GetValue(meshPoints.GetBaseIndex() + j)) RaiseInternalError(kDataUnit, 39);
        for (double& v : forces[static_cast<std::size_t>(j)].V) v = r.Real(39);
      }
    }
  }
  // Everything checked: the results go into the load cases (whose line reactions read the slots).
  Model.ReactionSlots = std::move(slots);
  // From here on there are no more checks of the answer, and the vectors are moved, so results is
  // used up by this loop.
  for (std::int32_t i = cases.GetBaseIndex(); i <= cases.GetLastIndex(); ++i) {
    auto& zs = *static_cast<TDSZatStav*>(cases.GetItem(i));
    TCaseResults& c = results[static_cast<std::size_t>(i - cases.GetBaseIndex())];
    zs.NodeDeformations = std::move(c.Deformations);
    zs.NodeForces = std::move(c.Forces);
    zs.Reactions = std::move(c.Reactions);
    if (c.HasContact) zs.ContactStress = std::move(c.Contact);
    zs.BeamForces = std::move(c.Beams);
    zs.ResultState = 1;
    // Called last for the case, when its new results are already in place.
    zs.ComputeExtremes();
  }
  // Set after all cases are filled; RunDesign accepts only this state.
  Model.State = 3;
}

void WriteExchangeFile(TDSData& Model, const std::string& FileName, platesolver::IVavovVypProgress* Progress,
                       std::ostream* Dump) {
  // The data are formatted before the file is opened, so a model that cannot be converted does not
  // leave a half-written file.
  const std::vector<unsigned char> bytes = FormatExchangeInput(Model, Progress, Dump);
  std::ofstream out(FileName, std::ios::binary | std::ios::trunc);
  if (!out) throw EFCreateError("Nelze vytvořit soubor " + FileName);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Closing flushes the buffered rest, so testing the stream after it also catches a disk that
  // filled up at the end.
  if (!out) throw EWriteError("Chyba zápisu do souboru " + FileName);
}

void ReadExchangeFile(TDSData& Model, const std::string& FileName) {
  std::ifstream in(FileName, std::ios::binary);
  if (!in) throw EFOpenError("Nelze otevřít soubor " + FileName);
  // Takes the file from its first byte as the result part alone. The extra parentheses keep the
  // line from being parsed as a function declaration.
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ReadExchangeResults(Model, bytes);
}

}  // namespace velt::plate
