/*
 * Writes the sections of a calculation report, input tables and stage results alike, into an
 * IVeltVystup document. InstallBrenzoReport registers WriteBrenzoSection, which passes a section
 * to Dispatch; that finds the concrete class by dynamic_cast and calls the matching Write
 * function. The Write functions read the model or stage the section points at and send their
 * output through one Out object, or hand its document to a model object that writes its own table.
 * Texts are fetched by number through T, and values and units come from paired helpers. A section
 * without its document or stage writes nothing, while an unexpected kind or state raises an
 * internal error.
 */
#include "Brenzo_VystupyZapis.h"

#include "Brenzo_Base.h"
#include "Brenzo_ReportSupp.h"
#include "ComPtr.h"
#include "KVNumber.h"
#include "OutputStyles.h"
#include "QL_Units.h"
#include "QL_Zeminy.h"
#include "String_Common.h"

#include <string>
#include <vector>

namespace velt::fem {

namespace {

using velt::com::OleCheck;
using velt::report::AlignLeft;
using velt::report::AlignRight;
using velt::report::IVeltVystup;

// Blue is for titles, headings and table header rows; black is for body rows and is the colour
// Reset returns to.
constexpr std::int32_t kBlue = velt::kOutputBlue;
constexpr std::int32_t kBlack = velt::kOutputBlack;

// K is an offset, not a text id: T(7) reads text VystupyTextBase + 7. The bare numbers in the
// writers below all rely on the order of that text table.
std::string T(std::int32_t K) { return velt::ReportText(VystupyTextBase + K); }

// The first "%d" of Fmt replaced by N: a report text is never handed to printf as a format.
std::string FillInt(const std::string& Fmt, std::int64_t N) {
  const std::size_t at = Fmt.find("%d");
  // A text without the mark comes back unchanged and N is dropped. Otherwise the two characters of
  // the mark are cut out: "Nodes: %d" with N = 12 has at = 7 and gives "Nodes: 12". A second mark
  // would stay in the text.
  if (at == std::string::npos) return Fmt;
  return Fmt.substr(0, at) + std::to_string(N) + Fmt.substr(at + 2);
}

std::string Cell(const std::string& Unit) { return "[" + Unit + "]"; }

// The fallback covers three cases alike: no unit object, a failing GetUnitName and an empty name.
// None of them raises, so the header still shows a unit.
std::string UnitQL(int Unit, const char* Fallback) {
  if (auto q = velt::QLUnit(Unit)) {
    std::string name;
    if (velt::com::SUCCEEDED(q->GetUnitName(&name)) && !name.empty()) return name;
  }
  return Fallback;
}

std::string Len(double V) { return LengthText(V); }
std::string LenUnit() { return Cell(QuantityUnit(TBrenzoQuantity::Length)); }
std::string Disp(double V) { return FormatValue(TQMKFormat::Displacement, V); }
std::string DispUnit() { return Cell(UnitQL(5, "mm")); }
std::string Stress(double V) { return FormatValue(TQMKFormat::Stress, V); }
std::string StressUnit() { return Cell(UnitQL(velt::ql_unit::kStress, "kPa")); }
// Internal forces of the plane-strain model per metre run.
std::string Force(double V) { return ::FloatToStrWD(0, 2, true, V); }
// Unlike the stress and displacement units, the two per-metre units are fixed text and are not
// looked up, so the values printed under them must already be in kN/m and kNm/m.
std::string ForceUnit() { return Cell("kN/m"); }
std::string MomentUnit() { return Cell("kNm/m"); }
// Returns the bare name without brackets; the caller adds them with Cell. A quantity whose format
// is neither displacement nor stress is labelled as a percentage.
std::string MonitorUnit(std::int32_t Q) {
  switch (QuantityFormatKind(Q)) {
    case TQMKFormat::Displacement: return UnitQL(5, "mm");
    case TQMKFormat::Stress: return UnitQL(velt::ql_unit::kStress, "kPa");
    default: return "%";
  }
}
std::string Factor(double V) { return ::FloatToStrWD(0, 2, true, V); }

// Every call of the document checked; a failure raises the framework's COM error.
class Out {
 public:
  // The document is borrowed: no reference is taken or released here, so an Out must not outlive
  // the pointer it was given. Dispatch makes one on the stack for each section.
  explicit Out(IVeltVystup* ADoc) : D(ADoc) {}
  IVeltVystup* Doc() const { return D; }

  void Line(const std::string& Text) { OleCheck(D->WriteLine(Text.c_str())); }
  void Empty() { OleCheck(D->WriteLine("")); }
  void Title(const std::string& Text) { Styled(13, true, Text); }
  void Heading(const std::string& Text) { Styled(11, true, Text); }
  // The paragraph flag is switched on for this single line and off again, so the lines after it
  // are not affected. Font, size and colour stay as they were.
  void Marked(const std::string& Text) {
    OleCheck(D->SetParagraph(true));
    OleCheck(D->WriteLine(Text.c_str()));
    OleCheck(D->SetParagraph(false));
  }
  // Restores the whole body format rather than only what was changed, so it also works as a
  // starting point when the state left by earlier output is unknown.
  void Reset() {
    OleCheck(D->SetFontSize(velt::ScaledOutputSize(10)));
    OleCheck(D->SetTextColor(kBlack));
    OleCheck(D->SetBold(false));
    OleCheck(D->SetFontName(nullptr));
    OleCheck(D->SetParagraph(false));
  }
  // Opens a table that the caller must close with EndTable. The order is Table, Header, any number
  // of Row calls, EndTable. The column count goes first because the columns are then described by
  // index from 0. The Sample strings are passed as column descriptions and are not printed as
  // cells.
  void Table(const std::vector<TReportColumn>& Columns) {
    OleCheck(D->BeginTable(0, 0, 1, 1));
    OleCheck(D->SetColumnCount(static_cast<std::int32_t>(Columns.size())));
    for (std::size_t i = 0; i < Columns.size(); ++i)
      OleCheck(D->SetColumn(static_cast<std::int32_t>(i), Columns[i].Sample, Columns[i].Align, 0));
  }
  // Cells must hold one string per column of the open table; a column with nothing to show needs
  // an empty string, or the cells after it move to the left. The colour is set again inside each
  // cell, before its text.
  void Row(std::int32_t Colour, const std::vector<std::string>& Cells) {
    OleCheck(D->BeginRow());
    for (const std::string& c : Cells) {
      OleCheck(D->BeginCell());
      OleCheck(D->SetTextColor(Colour));
      OleCheck(D->WriteText(c.c_str()));
      OleCheck(D->EndCell());
    }
    OleCheck(D->EndRow());
  }
  // The header is two rows, mostly names above units. EndHeader closes it, so this has to come
  // after Table and before the first body row.
  void Header(const std::vector<std::string>& First, const std::vector<std::string>& Second) {
    Row(kBlue, First);
    Row(kBlue, Second);
    OleCheck(D->EndHeader());
  }
  void EndTable() { OleCheck(D->EndTable()); }

 private:
  // The format is set before the text is written, and Reset follows at once, so the blue, the size
  // and the bold do not carry over to the next line.
  void Styled(std::int32_t Points, bool Bold, const std::string& Text) {
    OleCheck(D->SetParagraph(true));
    OleCheck(D->SetFontSize(velt::ScaledOutputSize(Points)));
    OleCheck(D->SetTextColor(kBlue));
    OleCheck(D->SetBold(Bold));
    OleCheck(D->WriteLine(Text.c_str()));
    Reset();
  }
  IVeltVystup* D;
};

// Shorthand for a table in which every column is right-aligned; tables with a text column on the
// left spell their columns out instead.
std::vector<TReportColumn> Numbers(std::initializer_list<const char*> Samples) {
  std::vector<TReportColumn> c;
  for (const char* s : Samples) c.push_back({s, AlignRight});
  return c;
}

// The items of a model list in order with their ordinal from 0, whatever index the list counts from.
template <class List, class Body>
void ForEachItem(const List& L, Body&& Run) {
  // For a list of three items that counts from 1, i runs 1 to 3 and Run gets the ordinals 0 to 2.
  // A last index below the base runs nothing. Items are dereferenced unchecked, so the list must
  // not hold null entries.
  for (std::int32_t i = L.GetBaseIndex(); i <= L.GetLastIndex(); ++i) Run(*L.GetItem(i), i - L.GetBaseIndex());
}

// R counts from 0 whatever base the vector uses. The cast is unchecked: V must be non-null, hold
// TBrenzoVysledekPrvku items, and R must be below its count.
const TBrenzoVysledekPrvku* Record(const TDataVector* V, std::int32_t R) {
  return static_cast<const TBrenzoVysledekPrvku*>(V->GetItem(V->GetBaseIndex() + R));
}
// A vector that does not exist counts as empty, so the loops bounded by this never reach Record
// with a null pointer.
std::int32_t RecordCount(const std::unique_ptr<TDataVector>& V) { return V ? V->GetCount() : 0; }

// Node is a zero-based mesh index. One outside the mesh, such as the -1 WriteDediray uses when it
// has no record, gives the point 0, 0 instead of reading past the vector. The reference into the
// mesh holds only while the node vector is unchanged.
const TXYPt& MeshNode(const TBrenzoBase& Doc, std::int32_t Node) {
  static const TXYPt none{0, 0};
  const auto& nodes = Doc.SitData->MeshNodes;
  if (Node < 0 || Node >= static_cast<std::int32_t>(nodes.size())) return none;
  return nodes[static_cast<std::size_t>(Node)];
}

// Turns a stage without its document into an internal error, so the result writers can use the
// reference without a check of their own.
TBrenzoBase& DocOf(const TBrenzoFaze& F) {
  TBrenzoBase* base = F.GetBrenzoBase();
  if (!base) RaiseInternalError(kVystupyUnit, 5);
  return *base;
}

// ---- Input sections ----------------------------------------------------------------------------

void WriteTopo(Out& O) {
  O.Reset();
  O.Title(T(1));
  O.Empty();
}

// Each interface writes its own table. The first gets the caption T(3), and later ones T(4) with
// their zero-based ordinal: three interfaces give T(3), then T(4) with "1:" and T(4) with "2:".
void WriteRozhrani(Out& O, TBrenzoBase& Doc) {
  TQLRozhrani2DList& list = *Doc.GetRozhrani();
  ForEachItem(list, [&](const TQLRozhrani2D& row, std::int32_t i) {
    row.WriteTable(O.Doc(), i == 0 ? T(3) : T(4) + std::to_string(i) + ":", "");
  });
}

// An interface or region may have no soil assigned; it then shows the text T(11) in place of a
// name.
std::string SoilName(const TQLZemina* Soil) { return Soil ? Soil->Nazev : T(11); }

void WritePrirazeni(Out& O, TBrenzoBase& Doc) {
  O.Heading(T(7));
  O.Table({{"123456", AlignRight}, {"123456798000000000000000000000000000000", AlignLeft}});
  O.Header({T(8), std::string(17, ' ')}, {T(9), T(10)});
  TQLRozhrani2DList& list = *Doc.GetRozhrani();
  // The list is walked from its last item to its first while the number counts up, so row 1 is the
  // last interface: with three items, rows 1, 2 and 3 show the third, second and first.
  std::int32_t number = 0;
  for (std::int32_t i = list.GetLastIndex(); i >= list.GetBaseIndex(); --i)
    O.Row(kBlack, {std::to_string(++number) + "   ", " " + SoilName(list.GetItem(i)->Zemina)});
  O.EndTable();
  O.Empty();
}

void WriteAktivace(Out& O, TBrenzoFaze& F) {
  O.Heading(T(13));
  O.Table({{"123456", AlignRight}, {"123456789012345", AlignLeft}, {"12345679890123456478901234567890", AlignLeft}});
  O.Header({T(14), T(15), T(16)}, {T(9), T(17), ""});
  ForEachItem(*F.Oblasti, [&](const TBrenzo_Oblast& r, std::int32_t i) {
    O.Row(kBlack, {std::to_string(i + 1) + "  ", T(r.Aktivni == TBrenzo_Oblast::kAktivni ? 18 : 19), SoilName(r.Zemina)});
  });
  O.EndTable();
  O.Empty();
}

void WriteKotvyInput(Out& O, TBrenzoVystupRozpery_Verizay& S) {
  if (!S.Faze) return;
  // The kind is passed through a field of the stage's own list, not as an argument. It stays set
  // after the call, so it has to be assigned before every WriteVypis.
  S.Faze->Kotvy->DruhVypisu = S.Typ;
  OleCheck(S.Faze->Kotvy->WriteVypis(O.Doc(), 0));
}

void WritePodepreni(Out& O, TBrenzoVystupPodepreni& S) {
  if (!S.Vlastnik) return;
  TBrenzoFaze* stage = nullptr;
  // ZaDokument decides what Vlastnik has to be: the document, whose stage 1 is then used if it has
  // any stage, or the stage itself. An owner of the other type makes the cast null and nothing is
  // written.
  if (S.ZaDokument) {
    auto* doc = dynamic_cast<TBrenzoBase*>(S.Vlastnik);
    if (doc && doc->GetStages().GetCount() > 0) stage = doc->GetFaze(1);
  } else {
    stage = dynamic_cast<TBrenzoFaze*>(S.Vlastnik);
  }
  if (!stage) return;
  if (S.Bodove) {
    // As with the anchors, the list's writer takes its mode from a field, which must be set just
    // before the call.
    stage->Podepreni->ZobrazitTopologii = S.ZaDokument;
    OleCheck(stage->Podepreni->WriteVypis(O.Doc(), 0));
  } else {
    // Line supports have two lists: the document section uses the one entered, PodepreniLinie, and
    // a stage section uses PodepreniLinieSit. The topology flag must go with the same choice.
    TBrenzoPodepreniLinieList& lines = S.ZaDokument ? *stage->PodepreniLinie : *stage->PodepreniLinieSit;
    lines.VypisTopologie = S.ZaDokument;
    OleCheck(lines.WriteVypis(O.Doc(), 0));
  }
  O.Empty();
}

void WriteNastaveni(Out& O, TBrenzoVystupNastaveniVypoctu& S) {
  if (!S.Faze) return;
  // Typ picks between exactly two sets of settings, 0 for DataVypocet and 1 for DataVypocetStab;
  // without this check any other value would fall through to the second.
  if (S.Typ < 0 || S.Typ > 1) RaiseInternalError(kVystupyUnit, 8);
  TBrenzoFaze& f = *S.Faze;
  (S.Typ == 0 ? *f.DataVypocet : *f.DataVypocetStab).WriteReport(O.Doc(), S.Typ);
  // The plasticity part is read from DataVypocet for both values of Typ, not from the set chosen
  // above.
  if (f.IsPlasticAnalysis()) f.DataVypocet->WritePlasticityReport(O.Doc());
}

void WriteSit(Out& O, TBrenzoBase& Doc) {
  const TQMKData& m = *Doc.SitData;
  O.Heading(T(22));
  O.Line(FillText(T(23), {Len(m.Sit_Delka), QuantityUnit(TBrenzoQuantity::Length)}));
  O.Line(T(26) + T(m.Smoothing ? 24 : 25));
  O.Line(T(29) + T(m.QuadraticElements ? 28 : 27));
  // Two texts chosen by the two flags are joined first and fill a single place in T(34).
  O.Line(FillText(T(34), {T(m.MeshValid ? 30 : 31) + T(m.Sorted ? 32 : 33)}));
  // The counts are written only for a valid mesh; otherwise the section ends after the settings
  // and the mesh state.
  if (m.MeshValid) {
    O.Marked(T(112));
    O.Line(FillInt(T(113), static_cast<std::int64_t>(m.MeshNodes.size())));
    O.Line(FillInt(T(114), static_cast<std::int64_t>(m.Elements.size())));
    O.Line(FillInt(T(115), m.PlaneCount));
    O.Line(FillInt(T(116), m.BeamCount));
    O.Line(FillInt(T(117), m.TransitionCount));
  }
  O.Empty();
}

// ---- Result sections ---------------------------------------------------------------------------

void WriteAnalysis(Out& O, TBrenzoFaze& F, std::int32_t Kind) {
  O.Heading(T(Kind == 0 ? 38 : 42));
  TBrenzoDataVypocet& settings = Kind == 0 ? *F.DataVypocet : *F.DataVypocetStab;
  // Settings are listed in full only when they differ from the standard ones; otherwise the single
  // line T(40) replaces them. The result summary follows in both cases.
  if (settings.IsNonStandard(Kind)) {
    O.Line(T(39));
    O.Empty();
    settings.WriteReport(O.Doc(), Kind);
    if (F.IsPlasticAnalysis()) F.DataVypocet->WritePlasticityReport(O.Doc());
  } else {
    O.Line(T(40));
  }
  F.WriteResultSummary(Kind, O.Doc(), false);
  O.Empty();
}

void WriteMasiv(Out& O, TBrenzoFaze& F) {
  // The table is built from the node states, so a stage without them is an error here and not an
  // empty table.
  if (F.StatusUzlu.empty()) RaiseInternalError(kVystupyUnit, 4);
  TBrenzoBase& doc = DocOf(F);
  const TQMKVysledky& r = *F.Vysledky;
  O.Heading(T(44));
  O.Table(Numbers({"12345", "12345", "1234567", "1234567", "1234567", "1234567", "12345678", "12345678"}));
  O.Header({T(45), T(14), T(46), T(47), T(48), T(49), T(50), T(51)},
           {T(52), T(9), LenUnit() + "  ", LenUnit() + "  ", DispUnit() + " ", DispUnit() + " ", StressUnit() + " ",
            StressUnit() + " "});
  // A quantity whose vector is shorter than the node list prints 0 for the nodes beyond its end.
  auto value = [&](std::int32_t Q, std::size_t Node) {
    const std::vector<double>& v = r.GetQuantity(Q).Values;
    return Node < v.size() ? v[Node] : 0.0;
  };
  // The loop indexes the node states and the mesh nodes with the same i, so it stops at the
  // shorter of the two.
  const std::size_t nodes = std::min(F.StatusUzlu.size(), doc.SitData->MeshNodes.size());
  for (std::size_t i = 0; i < nodes; ++i) {
    const TStatusUzlu& s = F.StatusUzlu[i];
    // Nodes outside an active region are left out, but the rest keep their mesh number i + 1: if
    // node 3 is skipped, the rows go 1, 2, 4.
    if (!s.AktivniOblast) continue;
    const TXYPt& p = doc.SitData->MeshNodes[i];
    O.Row(kBlack, {std::to_string(i + 1) + " ", std::to_string(s.Oblast + 1) + " ", Len(p.X) + " ", Len(p.Y) + " ",
                   Disp(value(0, i)) + " ", Disp(value(1, i)) + " ", Stress(value(6, i)) + " ",
                   Stress(value(7, i)) + " "});
  }
  O.EndTable();
  O.Empty();
}

// A side of a beam whose contact takes part: asked for and passing the stage's check.
bool ValidSide(const TBrenzoFaze& F, const TBrenzo_DediraPrvek& Beam, std::int32_t Side) {
  // Side 1 is the left side and any other value the right; the callers use 0.
  if (!(Side == 1 ? Beam.KontaktVlevo : Beam.KontaktVpravo)) return false;
  std::string text;
  std::int32_t code = 0;
  // The check answers through its text: an empty one means the side passed. The code it also
  // returns is not used.
  F.CheckDediraSit(Beam, Side, text, code);
  return text.empty();
}

// Goes over the beams twice: first the internal forces of each active beam, noting whether any has
// a valid contact side, then the contact stresses. Without such a side it returns before the
// second heading, so no heading stands without a table. Inactive beams are skipped in both passes
// but keep their place in the numbering.
void WriteDediray(Out& O, TBrenzoFaze& F) {
  TBrenzoBase& doc = DocOf(F);
  TBrenzo_DediraPrvekList& beams = *F.DediraySit;
  O.Heading(T(54));
  bool anyContact = false;
  ForEachItem(beams, [&](const TBrenzo_DediraPrvek& beam, std::int32_t b) {
    if (!beam.Aktivni) return;
    if (ValidSide(F, beam, 1) || ValidSide(F, beam, 0)) anyContact = true;
    O.Heading(T(55) + std::to_string(b + 1));
    // The one convention of every beam, stated with its table.
    const std::vector<TXYPt>& nodes = doc.SitData->MeshNodes;
    O.Line(T(142));
    O.Table(Numbers({"1234", "12345", "12345678901", "12345678901", "12345678901", "12345678901", "12345678901"}));
    O.Header({T(56), T(45), T(57), "", T(58), T(141), T(59)},
             {"", T(52), T(60) + LenUnit() + " ", T(61) + LenUnit() + " ", MomentUnit() + " ", ForceUnit() + " ",
              ForceUnit() + " "});
    // One record is one beam element. A beam without results gives 0, which leaves a table with
    // only its header.
    const std::int32_t n = RecordCount(beam.Vysledky[0]);
    for (std::int32_t r = 0; r < n; ++r) {
      const TBrenzoVysledekPrvku& e = *Record(beam.Vysledky[0].get(), r);
      const TXYPt& p = MeshNode(doc, e.UzelZac);
      const TBeamForces a = BeamForcesAt(e, false, 0, nodes);
      O.Row(kBlack, {std::to_string(r + 1) + " ", std::to_string(e.UzelZac + 1) + " ", Len(p.X) + " ", Len(p.Y) + " ",
                     Force(a.M) + " ", Force(a.N) + " ", Force(a.Q) + " "});
      // Each element prints its start node, and only the last one also prints its end, so shared
      // nodes appear once: 3 elements give rows 1 to 3 from the starts and row 4 from the end of
      // the third.
      if (r == n - 1) {
        const TXYPt& q = MeshNode(doc, e.UzelKon);
        const TBeamForces z = BeamForcesAt(e, true, 0, nodes);
        O.Row(kBlack, {std::to_string(r + 2) + " ", std::to_string(e.UzelKon + 1) + " ", Len(q.X) + " ",
                       Len(q.Y) + " ", Force(z.M) + " ", Force(z.N) + " ", Force(z.Q) + " "});
      }
    }
    O.EndTable();
  });
  O.Empty();
  if (!anyContact) return;

  O.Heading(T(81));
  ForEachItem(beams, [&](const TBrenzo_DediraPrvek& beam, std::int32_t b) {
    if (!beam.Aktivni) return;
    const bool left = ValidSide(F, beam, 1), right = ValidSide(F, beam, 0);
    if (!left && !right) return;
    O.Heading(T(55) + std::to_string(b + 1));
    O.Table(Numbers({"1234", "12345", "12345678", "12345678", "1234567890", "1234567890", "1234567890", "1234567890"}));
    O.Header({T(56), T(45), T(82), "", T(83), StressUnit() + "    ", T(84), StressUnit() + "    "},
             {"", T(52), T(60) + LenUnit() + " ", T(61) + LenUnit() + " ", T(85), T(86), T(85), T(86)});
    // A side's records are used only if the side is valid and has its parameters; otherwise the
    // pointer stays null and that side's cells are blank.
    const TDataVector* lv = left && beam.ParametryVlevo ? beam.ParametryVlevo->Vysledky[0].get() : nullptr;
    const TDataVector* rv = right && beam.ParametryVpravo ? beam.ParametryVpravo->Vysledky[0].get() : nullptr;
    // The beam's own records set the number of rows; a side with fewer records leaves its cells
    // blank in the remaining ones.
    const std::int32_t n = RecordCount(beam.Vysledky[0]);
    for (std::int32_t r = 0; r < n; ++r) {
      const TBrenzoVysledekPrvku* l = lv && r < lv->GetCount() ? Record(lv, r) : nullptr;
      const TBrenzoVysledekPrvku* g = rv && r < rv->GetCount() ? Record(rv, r) : nullptr;
      // The node is taken from the right side's record if there is one, else from the left. With
      // neither, node becomes -1 and its number is left blank.
      const TBrenzoVysledekPrvku* last = g ? g : l;
      // end 0 is the element's start and end 1 its end, which only the last element prints. With n
      // = 3, r = 2 gives rows 3 and 4 through r + 1 + end.
      for (int end = 0; end < 2; ++end) {
        if (end == 1 && r != n - 1) break;
        // Component 4 belongs under T(85) and component 3, read by tau below, under T(86). The
        // header and the row must keep the same order.
        auto sn = [&](const TBrenzoVysledekPrvku* x) {
          return x ? Stress(end ? x->Konec[4] : x->Zacatek[4]) : std::string();
        };
        auto tau = [&](const TBrenzoVysledekPrvku* x) {
          return x ? Stress(end ? x->Konec[3] : x->Zacatek[3]) : std::string();
        };
        const std::int32_t node = last ? (end ? last->UzelKon : last->UzelZac) : -1;
        const TXYPt& p = MeshNode(doc, node);
        O.Row(kBlack, {std::to_string(r + 1 + end) + " ", (node >= 0 ? std::to_string(node + 1) : std::string()) + " ",
                       Len(p.X) + " ", Len(p.Y) + " ", sn(l), tau(l), sn(g), tau(g)});
      }
    }
    O.EndTable();
  });
  O.Empty();
}

void WriteKontakty(Out& O, TBrenzoFaze& F) {
  TBrenzoBase& doc = DocOf(F);
  O.Heading(T(88));
  TBrenzo_KontaktList& contacts = *F.KontaktySit;
  ForEachItem(contacts, [&](const TBrenzo_Kontakt& k, std::int32_t c) {
    // A skipped contact still uses up its number: with only the first and third active, the
    // headings carry 1 and 3.
    if (!k.Aktivni) return;
    O.Heading(T(89) + std::to_string(c + 1));
    O.Table(Numbers({"1234", "12345", "12345678901", "12345678901", "12345678901", "12345678901"}));
    O.Header({T(56), T(45), T(57), "", T(86), T(85)},
             {"", T(52), T(60) + LenUnit() + " ", T(61) + LenUnit() + " ", StressUnit() + " ", StressUnit() + " "});
    const std::int32_t n = RecordCount(k.Vysledky[0]);
    for (std::int32_t r = 0; r < n; ++r) {
      const TBrenzoVysledekPrvku& e = *Record(k.Vysledky[0].get(), r);
      const TXYPt& p = MeshNode(doc, e.UzelZac);
      // Component 3 comes before component 4 here, the reverse of the beam contact table, and the
      // header has T(86) before T(85) to match.
      O.Row(kBlack, {std::to_string(r + 1) + " ", std::to_string(e.UzelZac + 1) + " ", Len(p.X) + " ", Len(p.Y) + " ",
                     Stress(e.Zacatek[3]) + " ", Stress(e.Zacatek[4]) + " "});
      if (r == n - 1) {
        const TXYPt& q = MeshNode(doc, e.UzelKon);
        O.Row(kBlack, {std::to_string(r + 2) + " ", std::to_string(e.UzelKon + 1) + " ", Len(q.X) + " ",
                       Len(q.Y) + " ", Stress(e.Konec[3]) + " ", Stress(e.Konec[4]) + " "});
      }
    }
    O.EndTable();
  });
  O.Empty();
}

void WriteKotvyResults(Out& O, TBrenzoVystupVysledkyKotvyFaze& S) {
  if (!S.Faze) return;
  if (S.Typ < 0 || S.Typ > 2) RaiseInternalError(kVystupyUnit, 9);
  TBrenzoKotvaList& list = *S.Faze->Kotvy;
  // Holds plain pointers into the stage's list, filtered to the section's kind in list order. They
  // are valid only while the list is not changed.
  std::vector<const TBrenzoKotva*> items;
  ForEachItem(list, [&](const TBrenzoKotva& k, std::int32_t) {
    if (k.Druh == S.Typ) items.push_back(&k);
  });
  const std::string force = Cell(QuantityUnit(TBrenzoQuantity::Force));
  if (S.Typ == 0) {
    O.Heading(T(63));
    O.Table({{"12345", AlignRight}, {"123456789012345", AlignRight}, {"123456789012345", AlignRight},
             {"123456789012345", AlignLeft}});
    O.Header({T(64), T(65), T(66), T(67)}, {T(68), force + " ", force + " ", ""});
    // The number counts within this kind, not within the whole list, and rises by one for each row
    // written.
    std::int32_t number = 0;
    for (const TBrenzoKotva* k : items) {
      const std::string predpeti = QuantityText(TBrenzoQuantity::Force, k->Predpeti);
      // State 2 prints the computed force and state 0 dashes in its place; any other state raises
      // an error in the middle of the table.
      if (k->Stav0 == 2)
        O.Row(kBlack, {std::to_string(++number) + " ", predpeti, QuantityText(TBrenzoQuantity::Force, k->ComputedForce()), T(70)});
      else if (k->Stav0 == 0)
        O.Row(kBlack, {std::to_string(++number) + " ", predpeti, "----", T(69)});
      else
        RaiseInternalError(kVystupyUnit, 6);
    }
    O.EndTable();
    O.Empty();
    return;
  }
  // Daridovuv picks the analysis: 0 reads Stav0 and 1 reads Stav1. It is checked only here because
  // kind 0 has already returned and does not use it. Typ can now only be 1 or 2, which selects the
  // error code.
  if (S.Daridovuv < 0 || S.Daridovuv > 1) RaiseInternalError(kVystupyUnit, S.Typ == 1 ? 14 : 16);
  const bool stab = S.Daridovuv == 1;
  if (S.Typ == 1) {
    O.Heading(T(100));
    O.Table({{"1234567", AlignRight}, {"123456789012345", AlignRight}, {"12345678901234567890", AlignLeft}});
    O.Header({T(101), T(102), T(67)}, {T(103), force + "     ", ""});
    std::int32_t number = 0;
    for (const TBrenzoKotva* k : items) {
      const std::int32_t state = stab ? k->Stav1 : k->Stav0;
      if (state == 2)
        O.Row(kBlack, {std::to_string(++number) + " ",
                       QuantityText(TBrenzoQuantity::Force, k->StrutForce(S.Daridovuv)) + "  ", T(105)});
      else if (state == 0)
        O.Row(kBlack, {std::to_string(++number) + " ", "----  ", T(104)});
      else
        RaiseInternalError(kVystupyUnit, stab ? 15 : 12);
    }
    O.EndTable();
    O.Empty();
    return;
  }
  O.Heading(T(106));
  std::int32_t number = 0;
  for (const TBrenzoKotva* k : items) {
    const std::int32_t state = stab ? k->Stav1 : k->Stav0;
    // The state is checked before the heading, since the choice of status text below would treat
    // every value other than 2 as state 0.
    if (state != 0 && state != 2) RaiseInternalError(kVystupyUnit, stab ? 17 : 13);
    const std::string status = T(state == 2 ? 108 : 107);
    // The heading is filled in two steps, first the number and then the status, each by its own
    // helper.
    std::string heading = FillInt(T(109), ++number);
    heading = FillText(heading, {status});
    O.Heading(heading);
    if (k->Stav0 != 2) continue;
    O.Table(Numbers({"12345", "12345678901", "12345678901", "12345678901"}));
    O.Header({T(56), "", T(110), T(111)},
             {T(52), T(60) + LenUnit() + " ", T(61) + LenUnit() + " ", ForceUnit() + " "});
    // As with the beams, the last element adds a row for its end point: 2 elements give 3 rows.
    for (std::size_t i = 0; i < k->Prvky.size(); ++i) {
      const TInfoFreeElemChild& e = k->Prvky[i];
      O.Row(kBlack, {std::to_string(i + 1) + " ", Len(e.Zacatek.X) + " ", Len(e.Zacatek.Y) + " ",
                     Factor(stab ? e.Sila1Zac : e.Sila0Zac) + " "});
      if (i + 1 == k->Prvky.size())
        O.Row(kBlack, {std::to_string(i + 2) + " ", Len(e.Konec.X) + " ", Len(e.Konec.Y) + " ",
                       Factor(stab ? e.Sila1Kon : e.Sila0Kon) + " "});
    }
    O.EndTable();
  }
  O.Empty();
}

void WriteReakce(Out& O, TBrenzoFaze& F) {
  O.Heading(T(72));
  O.Table(Numbers({"12345", "12345", "12345", "123456", "12345678901", "12345678901", "12345678901", "12345678901"}));
  const std::string force = ForceUnit() + "  ";
  O.Header({T(64), T(45), T(90), T(91), T(74), "", T(75), T(76)},
           {T(92), T(52), "", T(93), T(60) + LenUnit() + " ", T(61) + LenUnit() + " ", force, force});
  TBrenzoPodepreniList& list = *F.Podepreni;
  ForEachItem(list, [&](const TBrenzoPodepreni& p, std::int32_t i) {
    const TXYPt at = p.GetSupportRect();
    // Inactive supports stay in the table, so the numbering follows the list; only their two
    // reaction cells are blank.
    O.Row(kBlack, {std::to_string(i + 1) + " ", std::to_string(p.Uzel + 1) + " ", T(p.Aktivni ? 94 : 95),
                   TBrenzoPodepreni::TypeName(p.Typ, true), Len(at.X) + " ", Len(at.Y) + " ",
                   p.Aktivni ? Force(p.ReakceX) + " " : " ", p.Aktivni ? Force(p.ReakceZ) + " " : " "});
  });
  O.EndTable();
  O.Empty();
}

void WriteMonitory(Out& O, TVozevVystupMonitoryFaze& S) {
  const IVozevMonitorList* list = S.Monitory;
  if (!list) return;
  // A kind is written if at least one of its monitors is active. Its table then lists the inactive
  // ones too, marked as such and without values.
  const bool points = list->CountActiveOfKind(0) > 0, lines = list->CountActiveOfKind(1) > 0;
  if (points || lines) O.Heading(T(125));
  const bool flag = list->ExponentFlag();
  if (points) {
    O.Marked(T(126));
    const std::vector<std::int32_t> shown = list->ShownQuantities();
    // Each table has five fixed columns and room for four quantities, so more are split over
    // several tables that repeat all the monitors: 6 quantities give g = 0 with four and g = 4
    // with two and two blank columns.
    for (std::size_t g = 0; g < shown.size(); g += 4) {
      O.Table({{"1234", AlignRight}, {"1234", AlignLeft}, {"1234567890", AlignLeft}, {"1234567", AlignRight},
               {"1234567", AlignRight}, {"1234567890", AlignRight}, {"1234567890", AlignRight},
               {"1234567890", AlignRight}, {"1234567890", AlignRight}});
      std::vector<std::string> first{T(127), T(90), T(128), T(129), ""};
      std::vector<std::string> second{T(130), "", "", "X" + LenUnit() + " ", "Z" + LenUnit() + " "};
      // q can run past the last quantity in the final group; the test against the size guards
      // shown[q], and the empty strings keep the row at nine cells.
      for (std::size_t q = g; q < g + 4; ++q) {
        first.push_back(q < shown.size() ? QuantityName(shown[q], true) : "");
        second.push_back(q < shown.size() ? Cell(MonitorUnit(shown[q])) : "");
      }
      O.Header(first, second);
      for (std::int32_t i = 0; i < list->Count(); ++i) {
        const IVozevMonitorList::Monitor m = list->Item(i);
        if (m.Kind != 0) continue;
        std::vector<std::string> row{std::to_string(list->NumberInKind(0, i)) + " ", T(m.Active ? 24 : 25),
                                     m.Name.substr(0, 10), Len(m.X1) + " ", Len(m.Z1) + " "};
        for (std::size_t q = g; q < g + 4; ++q)
          row.push_back(m.Active && q < shown.size() ? list->ValueText(i, shown[q], flag) : "");
        O.Row(kBlack, row);
      }
      O.EndTable();
    }
    // With no quantities shown the loop wrote no table, so no blank line is added either.
    if (!shown.empty()) O.Empty();
  }
  if (lines) {
    O.Marked(T(131));
    O.Table({{"1234", AlignRight}, {"1234", AlignLeft}, {"123456789012345", AlignLeft}, {"1234567", AlignRight},
             {"1234567", AlignRight}, {"1234567", AlignRight}, {"1234567", AlignRight}, {"123456789", AlignRight},
             {"123456789", AlignRight}});
    const std::string x = "X" + LenUnit() + " ", z = "Z" + LenUnit() + " ";
    // The changes of length are in millimetres, as the monitors give them.
    O.Header({T(127), T(90), T(128), T(132), "", T(133), "", T(134), T(135)},
             {T(130), "", "", x, z, x, z, DispUnit(), DispUnit()});
    for (std::int32_t i = 0; i < list->Count(); ++i) {
      const IVozevMonitorList::Monitor m = list->Item(i);
      if (m.Kind != 1) continue;
      O.Row(kBlack, {std::to_string(list->NumberInKind(1, i)) + " ", T(m.Active ? 24 : 25), m.Name.substr(0, 15),
                     Len(m.X1) + " ", Len(m.Z1) + " ", Len(m.X2) + " ", Len(m.Z2) + " ",
                     m.Active ? list->Delta1Text(i) : "", m.Active ? list->Delta2Text(i) : ""});
    }
    O.EndTable();
    O.Empty();
    // Four lines of text close the section, written once under the line monitors.
    for (std::int32_t k : {136, 137, 138, 139}) O.Line(T(k));
    O.Empty();
  }
}

void Dispatch(TBrenzoVystup& S, IVeltVystup* Doc) {
  Out O(Doc);
  // A dynamic_cast also matches derived classes, so a class derived from another one tested here
  // must be tested before it. The void() branch lets a section without its document return and
  // write nothing.
  if (auto* s = dynamic_cast<TBrenzoVystupTopo*>(&S)) return s->Dokument ? WriteTopo(O) : void();
  if (auto* s = dynamic_cast<TBrenzoVystupRozhrani*>(&S)) return s->Dokument ? WriteRozhrani(O, *s->Dokument) : void();
  if (auto* s = dynamic_cast<TBrenzoVystupPrirazeni*>(&S)) return s->Dokument ? WritePrirazeni(O, *s->Dokument) : void();
  if (auto* s = dynamic_cast<TBrenzoVystupNastaveniSite*>(&S)) return s->Dokument ? WriteSit(O, *s->Dokument) : void();
  if (auto* s = dynamic_cast<TBrenzoVystupPodepreni*>(&S)) return WritePodepreni(O, *s);
  if (auto* s = dynamic_cast<TBrenzoVystupRozpery_Verizay*>(&S)) return WriteKotvyInput(O, *s);
  if (auto* s = dynamic_cast<TBrenzoVystupNastaveniVypoctu*>(&S)) return WriteNastaveni(O, *s);
  if (auto* s = dynamic_cast<TBrenzoVystupVysledkyKotvyFaze*>(&S)) return WriteKotvyResults(O, *s);
  if (auto* s = dynamic_cast<TVozevVystupMonitoryFaze*>(&S)) return WriteMonitory(O, *s);
  // The sections from here on share a base that holds the stage. A section of an unknown class or
  // without a stage ends here with no output and no error.
  auto* f = dynamic_cast<TBrenzoVystupFaze*>(&S);
  if (!f || !f->Faze) return;
  TBrenzoFaze& stage = *f->Faze;
  if (dynamic_cast<TBrenzoVystupAktivaceRozhr*>(&S)) return WriteAktivace(O, stage);
  if (dynamic_cast<TBrenzoVystupVysledkyFaze*>(&S)) {
    O.Title(T(36));
    O.Empty();
    return;
  }
  if (dynamic_cast<TBrenzoVystupVysledkyVypocetFaze*>(&S)) return WriteAnalysis(O, stage, 0);
  if (dynamic_cast<TBrenzoVystupVysledkyStabFaze*>(&S)) return WriteAnalysis(O, stage, 1);
  if (dynamic_cast<TBrenzoVystupVysledkyMasivFaze*>(&S)) return WriteMasiv(O, stage);
  if (dynamic_cast<TBrenzoVystupVysledkyDedirayFaze*>(&S)) return WriteDediray(O, stage);
  if (dynamic_cast<TBrenzoVystupVysledkyKontaktyFaze*>(&S)) return WriteKontakty(O, stage);
  if (dynamic_cast<TBrenzoVystupVysledkyReakceFaze*>(&S)) return WriteReakce(O, stage);
}

}  // namespace

// A null document is accepted and ignored. Errors raised by the writers are not caught here and
// reach the caller.
void WriteBrenzoSection(TBrenzoVystup& Section, IVeltVystup* Doc) {
  if (Doc) Dispatch(Section, Doc);
}

// The writer is a free function without state of its own, so nothing has to be kept alive for the
// registered pointer.
void InstallBrenzoReport() { SetBrenzoVystupyWriter(&WriteBrenzoSection); }

}  // namespace velt::fem
