// The report of one bearing-capacity record: full for printing, brief for the frame.

#include "Vudid_Base.h"

#include "OutputStyles.h"
#include "QL_Vystup_Supp.h"
#include "String_Common.h"
#include "gg_geom.h"

#include <cstdio>

namespace {

std::string OutText(std::int32_t N) { return velt::ReportText(VudidBaseTextBase + N); }

}  // namespace

void TVudidFaze::WriteZatizeniLine(velt::report::IVeltVystup* Doc, std::int32_t Zatizeni) const {
  const TSedZatizeniList& loads = GetZatizeni();
  const std::string text = Zatizeni != 0 && loads.ValidIndex(Zatizeni)
                               ? OutText(11) + std::to_string(Zatizeni) + ".(" + loads.GetItem(Zatizeni)->Nazev + ")"
                               : OutText(10);
  Doc->WriteLine(text.c_str());
}

void TVudidFaze::Vystup1MS(const TVudid_1MS& R, bool Full, velt::report::IVeltVystup* Doc,
                           const velt::footing::TGoverning1MS& Gov) const {
  if (!Doc) return;
  const TVudidBase* document = GetVudidBase();
  auto F = [](std::int32_t Width, std::int32_t Decimals, double Value) {
    return velt::FloatToFixedStr(Width, Decimals, Value);
  };
  auto line = [&](const std::string& Text) { Doc->WriteLine(Text.c_str()); };
  auto empty = [&] { Doc->WriteLine(""); };
  auto heading = [&](std::int32_t Text) {
    if (Full)
      WriteOutputHeading(Doc, OutText(Text));
    else
      WriteOutputSubheading(Doc, OutText(Text));
  };
  const bool strip = document && document->GetGeometrie().Pas;

  if (Full) {
    WriteZatizeniLine(Doc, R.Zatizeni);
    const std::string unit = OutText(strip ? 133 : 13);
    line(OutText(strip ? 155 : 12) + F(6, 2, Gov.Last.G) + unit);
    line(OutText(14) + F(6, 2, Gov.Last.Gs) + unit);
    if (document && document->GetSterkPolstar().Zadano && R.PodPolstarem) line(OutText(15));
  } else {
    WriteOutputHeading(Doc, OutText(9));
    empty();
  }
  empty();

  if (R.Vysledek == TVudid_1MS::kZemina || R.Vysledek == TVudid_1MS::kHornina) {
    heading(16);
    if (Full) {
      if (UniformSubsoil()) {
        line(OutText(34));
      } else {
        line(OutText(17));
        switch (R.SmykovaPlocha) {
          case TVudid_1MS::kPrandtl:
            line(OutText(18));
            line(OutText(19) + F(5, 2, R.HloubkaSmyk) + OutText(20));
            line(OutText(21) + F(5, 2, R.DosahSmyk) + OutText(20));
            break;
          case TVudid_1MS::kTerzaghi:
            line(OutText(22));
            line(OutText(23) + F(5, 2, R.HloubkaSmyk) + OutText(20));
            line(OutText(24) + F(5, 2, R.DosahSmyk) + OutText(20));
            break;
          default:
            line(OutText(25));
            line(OutText(26) + F(5, 2, R.fi2Zadane) + OutText(27));
            line(OutText(28) + F(5, 2, R.c2Zadane) + OutText(29));
            line(OutText(30) + F(5, 2, R.gama2Zadane) + OutText(31));
            line(OutText(32) + F(5, 2, R.gama1Zadane) + OutText(31));
            break;
        }
        if (R.SmykovaPlocha != TVudid_1MS::kZadanePrumery) {
          empty();
          line(OutText(33));
          line(OutText(26) + F(5, 2, R.fi) + OutText(27));
          line(OutText(28) + F(5, 2, R.c) + OutText(29));
          line(OutText(30) + F(5, 2, R.gama2) + OutText(31));
          line(OutText(32) + F(5, 2, R.gama1) + OutText(31));
        }
      }
    }
    empty();
    line(OutText(35) + F(6, 2, Gov.Rd) + OutText(29));
    line(OutText(36) + F(6, 2, Gov.sigma) + OutText(29));
    empty();
    velt::SetVerdictText(Doc, OutText(37), Gov.VyhovujeV);
    empty();

    heading(38);
    if (Full) {
      line(OutText(R.ZemniOdpor == TVudid_1MS::kTlakVKlidu ? 39 : R.ZemniOdpor == TVudid_1MS::kPasivni ? 40 : 41));
      if (R.ZemniOdpor != TVudid_1MS::kNeuvazovat) line(OutText(42) + F(7, 2, R.S_d) + OutText(13));
      line(OutText(43) + F(7, 2, R.fi_s) + OutText(27));
      line(OutText(44) + F(7, 2, R.a) + OutText(29));
    }
    empty();
    line(OutText(45) + F(6, 2, Gov.Rh) + OutText(13));
    line(OutText(46) + F(6, 2, Gov.H) + OutText(13));
    empty();
    velt::SetVerdictText(Doc, OutText(47), Gov.VyhovujeH);
    empty();
    velt::SetVerdictText(Doc, OutText(48), Gov.VyhovujeV && Gov.VyhovujeH);
    empty();
    if (Gov.Sklon) {
      line(OutText(49));
      if (Full) {
        line(OutText(50) + F(3, 1, R.delta) + OutText(27));
        line(OutText(51));
        line(OutText(52));
        line(OutText(53));
        empty();
      } else {
        line(OutText(54) + F(3, 1, R.delta) + OutText(55));
        line(OutText(56));
        line(OutText(57));
      }
    }
    if (strip && R.PasVarovani) {
      WriteOutputWarning(Doc, OutText(101));
      WriteOutputWarning(Doc, OutText(150));
    }
  } else if (R.Vysledek == TVudid_1MS::kSkalaVeSmyku) {
    empty();
    WriteOutputWarning(Doc, OutText(58));
    WriteOutputWarning(Doc, OutText(59));
    empty();
    WriteOutputWarning(Doc, OutText(60));
  } else if (R.Vysledek == TVudid_1MS::kMalaPlocha) {
    empty();
    WriteOutputWarning(Doc, OutText(Full ? 61 : 62));
    empty();
    velt::SetVerdictText(Doc, OutText(48), false);
  }
}
