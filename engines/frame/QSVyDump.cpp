// The result store's text protocol: settings, the errors of the last run, the node and member
// tables, the coordinate systems, every load case with its loads and results and every
// combination with its results, under the solver's own short field names.
#include "HXPom.h"
#include "KVNumber.h"
#include "Prurez.h"
#include "QSVyBase.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

// Number tells which check failed: this file uses 9 to 25, so a new check needs a number of its
// own. [[noreturn]] lets the callers use a looked-up text right after their null test.
[[noreturn]] void Fail(int Number) { RaiseInternalError("QSVyBase_inc", Number); }

// Widths count characters, not bytes: the texts carry Czech letters.
std::size_t Chars(std::string_view s) {
  std::size_t n = 0;
  // A UTF-8 continuation byte has 10 as its top two bits and is skipped, so a letter counts once
  // however many bytes it takes: "pružný" is 8 bytes but 6 characters.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Fills up to Width characters and never cuts. "pružný" at width 11 gets 5 blanks, while a text
// longer than Width comes back whole and pushes the rest of its row to the right.
std::string PadRight(std::string_view s, std::size_t Width) {
  std::string r(s);
  const std::size_t n = Chars(s);
  if (n < Width) r.append(Width - n, ' ');
  return r;
}

// As wide as a number cell without its closing blank; the places that use it add that blank
// themselves.
const std::string kBlankCell(11, ' ');

// The cell helpers end with the blank that separates columns: I5 takes 6 characters, F3 and F4
// take 12. The dotted table headers are drawn to these widths, so a change here means redrawing
// the headers.
std::string I5(std::int64_t v) { return IntTextWidth(v, 5) + " "; }
std::string F3(double v) { return RealTextFixed(v, 11, 3) + " "; }
std::string F4(double v) { return RealTextFixed(v, 11, 4) + " "; }
const char* AnoNe(std::uint8_t v) { return v ? "Ano" : "Ne"; }

std::string Trimmed(std::string s) {
  // Only blanks are stripped. A text of nothing but blanks gives an empty string, and past that
  // test the search from the end must find a character. With six blanks before "1.500", a is 6,
  // the last hit is 10 and the length is 5.
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// N comes from the row type, so the same code prints the rows of six, eight, twelve and sixteen
// values; their headers must name the columns in array order.
template <std::size_t N>
std::string FixedCells(const std::array<double, N>& Values) {
  std::string s;
  for (double v : Values) s += F3(v);
  return s;
}

// An unknown code gives nullptr, which the caller turns into an internal error. Codes 2 and 3 also
// decide whether the parameter lines follow the member's row in section 3.3.
const char* EndConditionText(std::uint8_t Code) {
  switch (Code) {
    case 0: return "volný";
    case 1: return "vetknutý";
    case 2: return "pružný";
    case 3: return "polotuhý";
    default: return nullptr;
  }
}

// The texts are padded by hand to 13 characters, the width of the "typ" column, because the caller
// prints them without PadRight. A new text has to keep that width.
const char* LoadKindText(std::uint16_t Code) {
  switch (Code) {
    case 0: return "osam.síla    ";
    case 1: return "osam.moment  ";
    case 2: return "rovnom.celý  ";
    case 3: return "rovnom.část  ";
    case 4: return "lichoběžník  ";
    case 100: return "rozdíl teplot";
    default: return nullptr;
  }
}

const char* LoadDirectionText(std::uint16_t Code) {
  static const char* const texts[] = {"lok.1   ", "lok.2   ", "lok.3   ", "gl.dél.X", "gl.dél.Y",
                                      "gl.dél.Z", "gl.prů.X", "gl.prů.Y", "gl.prů.Z"};
  // Code is unsigned, so this one comparison covers the whole range; the array must keep nine
  // texts of 8 characters in code order.
  return Code < 9 ? texts[Code] : nullptr;
}

// One protocol: the writer and the exponent form the tables share.
class TProtokol {
 public:
  // The writer is held by reference and belongs to the caller, so it has to outlive this object.
  // The format set here is the one E11 passes along for its cells.
  explicit TProtokol(TTextWriter& AW) : W(AW) {
    FE11.SetPlaces(11);
    FE11.SetAbsMin(0.0);
    FE11.SetDecPlaces(3);
    FE11.SetExpPlaces(2);
    FE11.SetExpSigned(true);
    FE11.SetExpAlways(true);
  }

  std::string E11(double v) { return FormatFloatByAttr(&FE11, false, v) + " "; }

  // The views may point into temporary strings built in the call, such as I5(...). Those live
  // until the end of the calling statement, so the texts have to be written before this returns
  // and no view may be kept.
  void Line(std::initializer_list<std::string_view> Texts) { WriteLine(W, Texts); }
  void Texts(std::initializer_list<std::string_view> Texts) { WriteTexts(W, Texts); }
  void Empty() { WriteLine(W, {}); }
  // The underline follows the character count, so accented letters do not lengthen it. The
  // overload below takes the number of dashes for a heading that wants another length.
  void Heading(std::string_view Text) { Heading(Text, Chars(Text)); }
  void Heading(std::string_view Text, std::size_t Dashes) {
    Line({Text});
    Line({std::string(Dashes, '-')});
  }

  TTextWriter& W;

 private:
  TFloatFormatAttr FE11;
};

// Node deformations or an eigen shape: six values per node.
void SixPerNode(TProtokol& P, const std::vector<TSix>& Rows) {
  P.Line({"uzel. WX......... WY......... WZ......... FiX........ FiY........ FiZ........"});
  // Vectors count from 0 and the protocol from 1, so Rows[0] is printed as node 1. An empty vector
  // leaves just the header line.
  for (std::size_t i = 0; i < Rows.size(); ++i) P.Line({I5(static_cast<std::int64_t>(i + 1)), FixedCells(Rows[i])});
}

void SemiRigid(TProtokol& P, const std::vector<TOsm>& Rows) {
  P.Line({"prut. Theta2Z.... Theta3Z.... Theta2K.... Theta3K.... M2Z........ M3Z........ M2K....... M3K........ "});
  for (std::size_t i = 0; i < Rows.size(); ++i) P.Line({I5(static_cast<std::int64_t>(i + 1)), FixedCells(Rows[i])});
}

// Positions with their kind sets; a combination's positions stand without blanks around them.
void PointTables(TProtokol& P, const std::vector<PDelBody>& Tables, bool TrimX) {
  P.Line({"prut. body.(X; K)..........................................................................................."});
  // A member whose table is null still gets a row with its number alone, so the rows stay in step
  // with the member numbers.
  for (std::size_t i = 0; i < Tables.size(); ++i) {
    std::string row = I5(static_cast<std::int64_t>(i + 1));
    if (const TDelBodyBlok* t = Tables[i].get()) {
      // The smaller of the stored count and the real number of items is used, so a count that is
      // too high cannot read past the items. A negative count gives no pass through the loop.
      const std::int32_t n = std::min<std::int64_t>(t->Count, static_cast<std::int64_t>(t->Items.size()));
      for (std::int32_t k = 0; k < n; ++k) {
        const TDelBod b = t->Items[static_cast<std::size_t>(k)];
        const std::string x = RealTextFixed(b.X, 11, 3);
        // Druh is a bit set, shown as binary digits. MemberCourses sets bit 1 for a load position
        // and 2 << k for course k; its highest is 2 << 12 = 8192, which fits into 16 digits.
        row += "(" + (TrimX ? Trimmed(x) : x) + "; " + IntToBinStr(b.Druh, 16) + ")";
      }
    }
    P.Line({row});
  }
}

// The columns follow the order in which MemberCourses fills its sixteen values: the first two are
// the largest tension and compression, the others are magnitudes. Kont2 and Kont3 stay zero for a
// member that is not on subsoil.
void Extremes(TProtokol& P, const std::vector<TSestnact>& Rows) {
  P.Line({"prut. Ntah....... Ntlak...... Q2......... Q3......... M1......... M2......... M3......... Qy......... "
          "Qz......... My......... Mz......... B.......... Tt......... Tomega..... Kont2...... Kont3......"});
  for (std::size_t i = 0; i < Rows.size(); ++i) P.Line({I5(static_cast<std::int64_t>(i + 1)), FixedCells(Rows[i])});
}

// The first six values belong to the member's start and the last six to its end. MemberCourses
// subtracts the nodal actions from these before it builds the courses.
void EndForces(TProtokol& P, const std::vector<TDvanact>& Rows) {
  P.Line({"prut. zac_N...... zac_Q2..... zac_Q3..... zac_M1..... zac_M2..... zac_M3..... kon_N...... kon_Q2..... "
          "kon_Q3..... kon_M1..... kon_M2..... kon_M3..... "});
  for (std::size_t i = 0; i < Rows.size(); ++i) P.Line({I5(static_cast<std::int64_t>(i + 1)), FixedCells(Rows[i])});
}

void NodalActions(TProtokol& P, const std::vector<TDvanact>& Rows) {
  P.Line({"prut. zac_F1..... zac_F2..... zac_F3..... zac_M1..... zac_M2..... zac_M3..... kon_F1..... kon_F2..... "
          "kon_F3..... kon_M1..... kon_M2..... kon_M3..... "});
  for (std::size_t i = 0; i < Rows.size(); ++i) P.Line({I5(static_cast<std::int64_t>(i + 1)), FixedCells(Rows[i])});
}

// One row per supported node, with the reactions of its support.
void Reactions(TProtokol& P, const TVysledky& S, const std::vector<TSix>& Rows) {
  P.Line({"uzel. podp. RSX........ RSY........ RSZ........ ROX........ ROY........ ROZ........"});
  for (std::size_t i = 0; i < S.Uzly.size(); ++i) {
    // Rows is indexed by support number, not by node. If node 7 has support 2, its row shows 7, 2
    // and the values of Rows[1]. Nodes without a support, or with a number beyond Rows, are passed
    // over, so empty results leave the header alone.
    const std::int32_t support = S.Uzly[i].CisloPodpory;
    if (support < 1 || static_cast<std::size_t>(support) > Rows.size()) continue;
    P.Line({I5(static_cast<std::int64_t>(i + 1)), I5(support), FixedCells(Rows[static_cast<std::size_t>(support - 1)])});
  }
}

// "(nil)" stands for a result the combination does not have.
template <class Rows, class Body>
void CombinationSection(TProtokol& P, std::string_view Heading, bool Present, const Rows& R, Body Write) {
  // Present is handed in separately because the results do not share one test: most sections go by
  // whether the vector is empty, the two point tables by a flag of their own.
  P.Heading(Heading);
  if (Present)
    Write(P, R);
  else
    P.Line({"(nil)"});
  P.Empty();
}

std::string SectionName(velt::com::IUnknown* Object) {
  // A missing object and one without the section interface both print as "NIL"; only a failing
  // GetNazev is treated as an error.
  if (!Object) return "NIL";
  IPrurez_Base* section = nullptr;
  if (velt::com::FAILED(Object->QueryInterface(IPrurez_Base::iid(), reinterpret_cast<void**>(&section))) ||
      !section)
    return "NIL";
  std::string name;
  const velt::com::HRESULT hr = section->GetNazev(&name);
  // A successful QueryInterface hands over a reference that must be given back. Release comes
  // before OleCheck so that a failed result, raised there, does not leave the reference behind;
  // the name is already held in a local string.
  section->Release();
  velt::com::OleCheck(hr);
  return name;
}

}  // namespace

void TVysledky::Dump(TTextWriter& W) const {
  // The sections are written as they are reached, so when a check below fails the earlier part of
  // the protocol has already gone to W. Nothing in the store is changed.
  TProtokol P(W);

  P.Heading("1. Obecné údaje");
  // Texts leaves the line open, so that WriteModusText can continue it; the same pattern is used
  // below where a line is put together from flags.
  P.Texts({"Modus: "});
  WriteModusText(W, Modus);
  P.Line({"Přesnost pro řešení rovnic: ", RealText(Presnost)});
  P.Line({"Max.počet iterací pro polotuhy: ", IntText(MaxIteraciPolotuhe)});
  P.Line({"Max.počet iterací pro dyn. a LS: ", IntText(MaxIteraciDynamika)});
  P.Line({"Tolerance: ", RealText(Tolerance)});
  P.Texts({"Typ konstrukce: "});
  switch (TypKonstrukce) {
    case 0: P.Line({}); break;  // not set yet: a store before its first analysis is dumped too
    case 1: P.Line({"3D"}); break;
    case 2: P.Line({"2D - YZ"}); break;
    default: Error("QSVyBase.Dump: 1");
  }
  P.Texts({"Uvolňovat: "});
  // The flags are independent: 3 prints both words, 0 leaves nothing after the label. The empty
  // Line that follows closes the row in every case.
  if (Uvolneni & 1) P.Texts({"průřezy, "});
  if (Uvolneni & 2) P.Texts({"materiály, "});
  P.Line({});
  P.Empty();
  P.Line({"Polotuhé: ", AnoNe(JePolotuhy)});
  P.Line({"Pružně uložený uzel: ", AnoNe(JePruzneUzly)});
  P.Line({"Pružně uložený prut: ", AnoNe(JePruznePruty)});
  P.Line({"Kombinace jako ZS: ", AnoNe(KombinaceJakoZS)});
  P.Line({"Počet podpor: ", IntText(PocetPodpor)});
  P.Empty();
  P.Line({"Pomocné výsledky výpočtu"});
  P.Line({"Chyba       : ", IntText(ChybaKod)});
  P.Line({"HXChyba     : ", IntText(ChybaJadra)});
  P.Line({"ErrStyc     : ", IntText(ChybaUzel)});
  P.Line({"ErrPrut     : ", IntText(ChybaPrut)});
  P.Line({"ErrZS       : ", IntText(ChybaZS)});
  P.Line({"IdentChyby  : ", IntText(ChybaId)});
  P.Line({"status      : ", IntText(Stav)});
  P.Empty();

  P.Heading("2.1 Uzly - topologie");
  // The printed count comes from its own field, while the rows follow the size of the vector; if
  // the two differ, the dump shows it.
  P.Line({"Počet: ", IntText(PocetUzlu)});
  P.Line({"index X [m]...... Y [m]...... Z [m]...... Podpora"});
  for (std::size_t i = 0; i < Uzly.size(); ++i) {
    const TVypUzel u = Uzly[i];
    P.Line({I5(static_cast<std::int64_t>(i + 1)), F4(u.X), F4(u.Y), F4(u.Z), u.CisloPodpory != 0 ? "Ano " : ""});
  }
  P.Empty();

  P.Heading("2.2 Uzly - podpory");
  P.Line({"Počet: ", IntText(PocetPodpor)});
  P.Line({"index cpodp sspod FX.... K_FX....... FY.... K_FY....... FZ.... K_FZ....... MX.... K_MX....... MY.... "
          "K_MY....... MZ.... K_MZ....... "});
  for (std::size_t i = 0; i < Uzly.size(); ++i) {
    const TVypUzel u = Uzly[i];
    // Nodes without a support are left out here, but the row keeps the node's own number, so the
    // index column may have gaps.
    if (u.CisloPodpory == 0) continue;
    std::string row = I5(static_cast<std::int64_t>(i + 1)) + I5(u.CisloPodpory) + I5(u.Soustava);
    // The six directions go in the order of the header, FX to MZ. A cell is 7 characters of text,
    // 11 for the stiffness and a blank, 19 in all; the stiffness is read for code 2 alone, and the
    // other codes fill its place with blanks.
    for (int c = 0; c < 6; ++c) {
      switch (u.Podpora[c]) {
        case 0: row += "Volné  " + kBlankCell; break;
        case 1: row += "Pevné  " + kBlankCell; break;
        case 2: row += "Pružné " + RealTextFixed(u.Pero[c], 11, 4); break;
        default: Error("QSVyBase.Dump: 2");
      }
      row += " ";
    }
    P.Line({row});
  }
  P.Empty();

  P.Heading("3.1 Pruty - topologie");
  P.Line({"Počet: ", IntText(PocetPrutu)});
  P.Line({"index uzel1 uzel2 typ.... natoceni... prurez.............. material............"});
  for (std::size_t i = 0; i < Pruty.size(); ++i) {
    const TVypPrut p = Pruty[i];
    const char* type = p.Typ == 0 ? "nosník  " : p.Typ == 1 ? "podpoží " : nullptr;
    if (!type) Fail(9);
    // The section list may be shorter than the member list; a member beyond its end is passed on
    // as null and prints "NIL".
    velt::com::IUnknown* section = i < FPrurezy.size() ? FPrurezy[i] : nullptr;
    P.Line({I5(static_cast<std::int64_t>(i + 1)), I5(p.Zac), I5(p.Kon), type, F3(p.Natoceni),
            PadRight(SectionName(section), 20), " "});
  }
  P.Empty();

  P.Heading("3.2 Pruty - průřezové charakteristiky");
  P.Line({"index A.......... Ay......... Az......... IIyh....... IIzh....... Fi......... IIk........ IIomega.... "
          "yAh........ zAh........ E.......... G.......... alfa....... gama......."});
  for (std::size_t i = 0; i < Pruty.size(); ++i) {
    const TVypPrut p = Pruty[i];
    // Values that may be very small or very large use the exponent form. With three fixed decimals
    // a moment of inertia of 0.00002 would read as zero.
    P.Line({I5(static_cast<std::int64_t>(i + 1)), F3(p.A), F3(p.Ay), F3(p.Az), P.E11(p.IIyh), P.E11(p.IIzh),
            F3(p.Fi), P.E11(p.IIk), P.E11(p.IIomega), F3(p.yAh), F3(p.zAh), P.E11(p.E), P.E11(p.G),
            P.E11(p.alfa), F3(p.gama)});
  }
  P.Empty();

  P.Heading("3.3 Pruty - uložení");
  P.Line({"index zac_N...... zac_Q2..... zac_Q3..... zac_M1..... zac_M2..... zac_M3..... kon_N...... kon_Q2..... "
          "kon_Q3..... kon_M1..... kon_M2..... kon_M3....."});
  for (std::size_t i = 0; i < Pruty.size(); ++i) {
    const TVypPrut p = Pruty[i];
    std::string row = I5(static_cast<std::int64_t>(i + 1));
    // The outer loop takes the start of the member (0) and then its end (1). An unknown code fails
    // with 10 or 11, which tells at which end it was found.
    for (int end = 0; end < 2; ++end)
      for (int c = 0; c < 6; ++c) {
        const char* text = EndConditionText(end == 0 ? p.ZacPodm[c] : p.KonPodm[c]);
        if (!text) Fail(10 + end);
        row += PadRight(text, 11) + " ";
      }
    P.Line({row});

    bool spring = false, semiRigid = false;
    // The parameter lines below are written only if something would stand in them. Springs are
    // looked for in all six directions, semi-rigid joints just in the two bending moments, indexes
    // 4 and 5.
    for (int c = 0; c < 6; ++c) spring = spring || p.ZacPodm[c] == 2 || p.KonPodm[c] == 2;
    for (int c = 4; c < 6; ++c) semiRigid = semiRigid || p.ZacPodm[c] == 3 || p.KonPodm[c] == 3;
    // Line of parameter k (0 K or K1, 1 K2, 2 TH); semi-rigid parameters exist for M2 and M3 only.
    auto parameters = [&](const char* Label, int k) {
      std::string line = Label;
      for (int end = 0; end < 2; ++end)
        for (int c = 0; c < 6; ++c) {
          const std::uint8_t code = end == 0 ? p.ZacPodm[c] : p.KonPodm[c];
          // Three parameters per moment lie one after another: M2 has places 0 to 2, M3 has 3 to
          // 5. For M3 (c = 5) and TH (k = 2) this gives 5. Below c = 4 the result is negative, so
          // s may be used only behind the c >= 4 test.
          const int s = (c - 4) * 3 + k;
          if (code > 3) Fail(12 + 2 * k + end);
          // A spring has one constant, which belongs to the first line (k = 0); in the K2 and TH
          // lines its cell is blank. So is the cell of a free or fixed direction, which keeps the
          // values under their columns.
          if (code == 2 && k == 0)
            line += RealTextFixed(end == 0 ? p.ZacPero[c] : p.KonPero[c], 11, 3);
          else if (code == 3 && c >= 4)
            line += RealTextFixed(end == 0 ? p.ZacPolotuhy[s] : p.KonPolotuhy[s], 11, 3);
          else
            line += kBlankCell;
          line += " ";
        }
      P.Line({line});
    };
    if (spring || semiRigid) parameters("K/K1: ", 0);
    if (semiRigid) {
      parameters("K2:   ", 1);
      parameters("TH:   ", 2);
    }
  }
  P.Empty();

  P.Heading("3.4 Pruty - podloží");
  P.Line({"index Podloží_2...................................... Podloží_3......................................"});
  P.Line({"      C1......... C2......... B.......... Zac Kon Pra C1......... C2......... B.......... Zac Kon Hor"});
  for (std::size_t i = 0; i < Pruty.size(); ++i) {
    const TVypPrut p = Pruty[i];
    // Type 1 is the member on subsoil, the same test MemberCourses uses to choose its way of
    // building the courses.
    if (p.Typ != 1) continue;
    // Bits 2, 4 and 32 mark the columns of the first subsoil group, bits 8, 16 and 64 those of the
    // second. Bit 1 of the same field is the shear flag printed in section 3.5. Both results are
    // four characters wide, like the headings above them.
    auto mark = [&](std::int32_t bit) { return (p.Priznaky & bit) ? " X  " : "    "; };
    P.Line({I5(static_cast<std::int64_t>(i + 1)), P.E11(p.Podlozi2[0]), P.E11(p.Podlozi2[1]), F3(p.Podlozi2[2]),
            mark(2), mark(4), mark(32), P.E11(p.Podlozi3[0]), P.E11(p.Podlozi3[1]), F3(p.Podlozi3[2]), mark(8),
            mark(16), mark(64)});
  }
  P.Empty();

  P.Heading("3.5 Pruty - ostatní");
  P.Line({"index zacduz konduz zacMZDepl.. konMZDepl.. vliv_smyku delka......"});
  for (std::size_t i = 0; i < Pruty.size(); ++i) {
    const TVypPrut p = Pruty[i];
    P.Line({I5(static_cast<std::int64_t>(i + 1)), IntTextWidth(p.zacduz, 6), " ", IntTextWidth(p.konduz, 6), " ",
            F3(p.zacMZDepl), F3(p.konMZDepl), (p.Priznaky & 1) ? "smyk       " : "bez smyku  ", F3(p.Delka)});
  }
  P.Empty();

  P.Heading("4. Souřadné systémy");
  P.Line({"Počet: ", IntText(PocetSoustav)});
  P.Line({"index P_X........ P_Y........ P_Z........ F1_X....... F1_Y....... F1_Z....... F2_X....... F2_Y....... "
          "F2_Z....... F3_X....... F3_Y....... F3_Z....... "});
  for (std::size_t i = 0; i < Soustavy.size(); ++i) {
    const TVypSoustava s = Soustavy[i];
    std::string row = I5(static_cast<std::int64_t>(i + 1));
    for (int k = 0; k < 3; ++k) row += F3(s.P[k]);
    for (int k = 0; k < 3; ++k) row += F3(s.F1[k]);
    for (int k = 0; k < 3; ++k) row += F3(s.F2[k]);
    for (int k = 0; k < 3; ++k) row += F3(s.F3[k]);
    P.Line({row});
  }
  P.Empty();
  P.Empty();

  // Load cases are numbered from 1, unlike the vectors around them, and the number appears twice
  // in the heading.
  for (std::int32_t n = 1; n <= LoadCaseCount(); ++n) {
    const TVypZatStav& zs = *LoadCase(n);
    P.Heading("5." + IntText(n) + " zatěžovací stav " + IntText(n));
    P.Heading("Charakteristiky");
    static const char* const kinds[] = {"silový", "deformační", "vlastní tíha", "teplota"};
    // The range is tested before the text is picked, because the plain array does not check its
    // index. A new kind needs both a text and a wider limit.
    if (zs.Druh < 0 || zs.Druh > 3) Fail(18);
    P.Line({"Kód: ", kinds[zs.Druh]});
    P.Texts({"Příznaky: "});
    if (zs.Priznaky & 2) P.Texts({"nulový"});
    P.Line({});
    static const char* const states[] = {"založena data", "založeny výsledky", "spočítaný"};
    if (zs.Stav < 0 || zs.Stav > 2) Fail(19);
    P.Line({"Status: ", states[zs.Stav]});
    P.Line({"Součinitel: ", RealTextFixed(zs.Soucinitel, 11, 3)});
    P.Empty();

    if (zs.Stav == 1 || zs.Stav == 2) {
      P.Heading("Uzlová zatížení");
      P.Line({"uzel. ZSX........ ZSY........ ZSZ........ ZOX........ ZOY........ ZOZ........"});
      // An entry is empty for a node without a load, so the table lists just the loaded nodes
      // under their own numbers.
      for (std::size_t i = 0; i < zs.UzlZat.size(); ++i)
        if (zs.UzlZat[i]) P.Line({I5(static_cast<std::int64_t>(i + 1)), FixedCells(*zs.UzlZat[i])});
      P.Empty();

      P.Heading("Prutová zatížení");
      P.Line({"prut. typ.......... směr.... P1......... P2......... P3......... D1......... D2......... D3......... "
              "D4......... "});
      for (std::size_t i = 0; i < zs.PrutZat.size(); ++i)
        for (const TZatizeniPrutu& z : zs.PrutZat[i]) {
          // A load is stored in its member's list and also carries the member's number. The two
          // must agree: a load in the first list has to say 1, otherwise the dump stops.
          if (z.Prut != static_cast<std::int32_t>(i + 1)) Fail(20);
          const char* kind = LoadKindText(z.Druh);
          if (!kind) Fail(21);
          const char* direction = LoadDirectionText(z.Smer);
          if (!direction) Fail(22);
          P.Line({I5(z.Prut), kind, " ", direction, " ", F3(z.P1), F3(z.P2), F3(z.P3), F3(z.D1), F3(z.D2), F3(z.D3),
                  F3(z.D4)});
        }
      P.Empty();

      P.Heading("Tabulky lokálních zatížení");
      P.Line({"prut. typ.. X1......... X2......... P1......... P2......... P3......... P4......... P5......... "
              "P6........."});
      for (std::size_t i = 0; i < zs.LokZat.size(); ++i) {
        // Members without a local table are skipped. A member with several entries gets one row
        // for each, all starting with the same member number.
        if (!zs.LokZat[i]) continue;
        for (const TLokZatizeni& e : *zs.LokZat[i]) {
          std::string row = I5(static_cast<std::int64_t>(i + 1)) + I5(e.Typ) + F3(e.X1) + F3(e.X2);
          for (double v : e.P) row += F3(v);
          P.Line({row});
        }
      }
      P.Empty();
    }

    // Arrays that were never made give their header alone.
    if (Stav == 2 || zs.Stav == 2) {
      // Status 2 of the whole store is enough to get here, even if this load case has a lower
      // status of its own.
      P.Heading("Uzlové deformace");
      SixPerNode(P, zs.FDeformace);
      P.Empty();
      if (JePolotuhy) {
        P.Heading("Výsledky polotuhých");
        SemiRigid(P, zs.FPolotuhe);
        P.Empty();
      }
      P.Heading("Tabulky souřadnic");
      // false keeps the positions in their 11-character field; the combinations below pass true.
      PointTables(P, zs.FBody, false);
      P.Empty();
      P.Heading("Prutové extrémy");
      Extremes(P, zs.FExtremy);
      P.Empty();
      P.Heading("Koncové síly L");
      EndForces(P, zs.FKoncoveSily);
      P.Empty();
      // The underline is set to 14 dashes by hand, one more than the 13 characters of the heading.
      P.Heading("Uzlové akce L", 14);
      NodalActions(P, zs.FUzloveAkce);
      P.Empty();
      P.Heading("Uzlové reakce");
      // The reactions are stored by support, so the store itself goes along to supply the nodes
      // and their support numbers.
      Reactions(P, *this, zs.FReakce);
      P.Empty();
    }
    P.Empty();
  }

  DumpCombinations(W, Kombinace.get());
}

void TVysledky::DumpCombinations(TTextWriter& W, const TVypKombinaceList* List) const {
  // A store without combinations writes nothing at all here, not even a heading.
  if (!List) return;
  TProtokol P(W);
  for (std::int32_t n = 1; n <= List->GetCount(); ++n) {
    const TVypKombinace& k = *List->Get(n);
    const char* prefix = nullptr;
    const char* text = nullptr;
    // The prefix goes by kind, but n runs through the whole list, so the numbers within one prefix
    // may have gaps. A K1 followed by a K2 gives "6.1 kombinace K1 1" and "7.2 kombinace K2 2".
    switch (k.Druh) {
      case 0: prefix = "6."; text = " kombinace K1 "; break;
      case 2: prefix = "7."; text = " kombinace K2 "; break;
      case 1: prefix = "8."; text = " kombinace LS "; break;
      default: Fail(23);
    }
    P.Heading(prefix + IntText(n) + text + IntText(n));
    P.Heading("Charakteristiky");
    static const char* const kinds[] = {"I.řád", "lineární daridovuv", "II.řád"};
    if (k.Druh < 0 || k.Druh > 2) Fail(24);
    P.Line({"Kód: ", kinds[k.Druh]});
    P.Texts({"Příznaky: "});
    if (k.Priznaky & 1) P.Texts({"součinitele ZS ano"});
    P.Line({});
    static const char* const states[] = {"založena data", "založena zat.stavy", "založeny výsledky", "spočítaná"};
    if (k.Stav < 0 || k.Stav > 3) Fail(25);
    P.Line({"Status: ", states[k.Stav]});
    P.Line({"Počet zat.stavů: ", IntText(static_cast<std::int64_t>(k.Polozky.size()))});
    for (const TPolozkaKombinace& item : k.Polozky) {
      // The position of the item's load case in this store's list; 0 for an item tied to none.
      std::int32_t position = 0;
      // The load case is found by comparing pointers, not names or numbers. The test of item.ZS
      // ends the loop at once for an untied item, and a load case that is not in this store's list
      // also leaves 0.
      for (std::int32_t i = 1; i <= LoadCaseCount() && item.ZS; ++i)
        if (LoadCase(i) == item.ZS) {
          position = i;
          break;
        }
      P.Line({" ZS ", IntTextWidth(position, 4), ": K = ", RealTextFixed(item.Soucinitel, 11, 3)});
    }
    P.Line({"Kritický součinitel : ", RealTextFixed(k.KritickySoucinitel, 11, 3)});
    P.Empty();

    // A combination has one more status than a load case, so its calculated state is 3 and not 2.
    if (Stav == 2 || k.Stav == 3) {
      CombinationSection(P, "KO: Uzlové deformace", !k.FDeformace.empty(), k.FDeformace, SixPerNode);
      if (JePolotuhy) CombinationSection(P, "KO: Výsledky polotuhých", !k.FPolotuhe.empty(), k.FPolotuhe, SemiRigid);
      // FBodyMade, not the size of the vector, decides between table and "(nil)". The lambda
      // supplies the third argument of PointTables, which the common call does not pass.
      CombinationSection(P, "KO: Tabulky souřadnic", k.FBodyMade, k.FBody,
                         [](TProtokol& Q, const std::vector<PDelBody>& T) { PointTables(Q, T, true); });
      CombinationSection(P, "KO: Prutové extrémy", !k.FExtremy.empty(), k.FExtremy, Extremes);
      CombinationSection(P, "KO: Koncové síly L", !k.FKoncoveSily.empty(), k.FKoncoveSily, EndForces);
      CombinationSection(P, "KO: Uzlové akce L", !k.FUzloveAkce.empty(), k.FUzloveAkce, NodalActions);
      // Reactions needs the nodes of this store, so the lambda captures this to fit the
      // two-argument form.
      CombinationSection(P, "KO: Uzlové reakce", !k.FReakce.empty(), k.FReakce,
                         [this](TProtokol& Q, const std::vector<TSix>& R) { Reactions(Q, *this, R); });
      CombinationSection(P, "KO: Tabulky souřadnic N", k.FBodyNMade, k.FBodyN,
                         [](TProtokol& Q, const std::vector<PDelBody>& T) { PointTables(Q, T, true); });
      CombinationSection(P, "KO: Vlastní tvary", !k.FVlastniTvar.empty(), k.FVlastniTvar, SixPerNode);
    }
    P.Empty();
  }
}
