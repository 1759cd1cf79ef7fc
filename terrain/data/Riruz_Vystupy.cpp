#include "Riruz_Vystupy.h"

#include "KVNumber.h"
#include "KVSysUtils.h"
#include "OutputStyles.h"
#include "QL_Units.h"
#include "Riruz_Base.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cmath>

std::int32_t RiruzVystupyTextBase = 0;

namespace {

constexpr std::int32_t kTableVersion = 0;
constexpr std::int32_t kBlue = 0xFF0000;
constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kRed = 0x0000FF;

const bool registered = [] {
  velt::RegisterOutTextUnit(kRiruzVystupyTextUnit, &RiruzVystupyTextBase);
  return true;
}();

std::string Text(std::int32_t N) { return velt::ReportText(RiruzVystupyTextBase + N); }

velt::com::ComPtr<velt::units::IFU_Base> LengthUnit() { return velt::QLUnit(velt::ql_unit::kMainLength); }

std::string Length(double Value) {
  velt::com::ComPtr<velt::format::IFloatFormatAttr> format;
  if (auto unit = LengthUnit()) unit->GetFormat(format.Put());
  if (!format) return std::to_string(Value);
  std::string text = FormatFloatValue(format.Get(), true, Value);
  const auto first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::string LengthSymbol() {
  std::string name;
  if (auto unit = LengthUnit()) unit->GetUnitName(&name);
  return name;
}

std::string UnitCell() { return "[" + LengthSymbol() + "]   "; }

void BeginTable(velt::report::IVeltVystup* D, std::initializer_list<std::pair<const char*, std::int32_t>> Columns) {
  D->BeginTable(0, 0, 1, 1);
  D->SetColumnCount(static_cast<std::int32_t>(Columns.size()));
  std::int32_t i = 0;
  for (const auto& [sample, align] : Columns) D->SetColumn(i++, sample, align, 0);
}

const TTRData& Terrain(const TVeltObject* Dokument) {
  const auto* d = dynamic_cast<const TTRData*>(Dokument);
  if (!d) RaiseInternalError("Riruz_Vystupy", 1, "tabulka bez dokumentu");
  return *d;
}

}  // namespace


VELT_DEFINE_ABSTRACT_CLASS(TTRVystupTabulka, TVeltObject)
VELT_DEFINE_CLASS(TTRBodyVystup, TTRVystupTabulka)
VELT_DEFINE_CLASS(TTRHranyVystup, TTRVystupTabulka)
VELT_DEFINE_CLASS(TTRZakladniDataVystup, TTRVystupTabulka)
VELT_DEFINE_CLASS(TTRPrirazeniZeminVystup, TTRVystupTabulka)
VELT_DEFINE_CLASS(TTRVrtyVystup, TTRVystupTabulka)
VELT_DEFINE_CLASS(TTRBodoveStavbyVystup, TTRVystupTabulka)
VELT_DEFINE_CLASS(TTRLinioveStavbyVystup, TTRVystupTabulka)
VELT_DEFINE_CLASS(TTRBodyKubaturVystup, TTRVystupTabulka)
VELT_DEFINE_CLASS(TTRHranyKubaturVystup, TTRVystupTabulka)
VELT_DEFINE_CLASS(TTRZakladniDataKubaturVystup, TTRVystupTabulka)

void RegisterTerrainTableClasses() {
  static const bool done = [] {
    for (TVeltClass c : {TTRBodyVystup::StaticClass(), TTRHranyVystup::StaticClass(), TTRVrtyVystup::StaticClass(),
                         TTRBodoveStavbyVystup::StaticClass(), TTRLinioveStavbyVystup::StaticClass(),
                         TTRZakladniDataVystup::StaticClass(), TTRPrirazeniZeminVystup::StaticClass(),
                         TTRBodyKubaturVystup::StaticClass(), TTRHranyKubaturVystup::StaticClass(),
                         TTRZakladniDataKubaturVystup::StaticClass()})
      RegisterPersistentClassReplacing(c);
    return true;
  }();
  (void)done;
}

velt::com::HRESULT TTRVystupTabulka::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

void TTRVystupTabulka::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kTableVersion);
  Tisknout = ReadBoolean(Stream);
}

void TTRVystupTabulka::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kTableVersion);
  WriteBoolean(Stream, Tisknout);
}

bool TTRVystupTabulka::Vypis(velt::report::IVeltVystup*) { return false; }

velt::com::HRESULT TTRVystupTabulka::WriteVypis(velt::report::IVeltVystup* Document, std::int32_t) {
  (void)registered;
  if (!Document) return velt::com::S_OK;
  try {
    return Vypis(Document) ? velt::com::S_OK : velt::com::E_NOTIMPL;
  } catch (...) {
    return velt::com::E_UNEXPECTED;
  }
}

velt::com::HRESULT TTRVystupTabulka::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  Title->clear();
  try {
    *Title = Text(TitleText());
    return velt::com::S_OK;
  } catch (...) {
    return velt::com::E_UNEXPECTED;
  }
}

namespace {

// The points table of either document: Heading its heading, Error the internal error of a bad
// coordinate-system kind, ZBlank whether the Z cell of the four-column table ends with a blank.
void WritePoints(velt::report::IVeltVystup* D, const TWRCollection& Body, const TTRData& data, std::int32_t Heading,
                 int Error, bool ZBlank) {
  if (Body.GetCount() == 0) return;
  ResetOutputStyle(D);
  WriteOutputHeading(D, Text(Heading));
  const std::string unit = UnitCell();
  if (data.GlobalniZadani) {
    const std::int32_t kind = data.SouradnySystem->Druh;
    if (kind < 0 || kind > 2) RaiseInternalError("Riruz_Vystupy", Error);
    const std::string s = Text(2 + kind);
    BeginTable(D, {{"1234567", 3}, {"1234567890", 3}, {"1234567890", 3}, {"1234567890", 3}, {"123456789012", 3},
                   {"123456789012", 3}});
    velt::WriteReportRow(D, kBlue, {Text(5), Text(6), Text(7), Text(8), "X" + s, "Y" + s});
    velt::WriteReportRow(D, kBlue, {Text(9), unit, unit, unit, unit, unit});
    D->EndHeader();
    for (std::int32_t i = Body.GetBaseIndex(); i <= Body.GetLastIndex(); ++i) {
      const auto* b = static_cast<const TTRBodTerenu*>(Body.GetItem(i));
      const TXYZPt g = data.SouradnySystem->LokalniNaGlobalni({b->Bod.X, b->Bod.Y, 0});
      velt::WriteReportRow(D, kBlack, {std::to_string(b->Cislo) + " ", Length(b->Bod.X) + " ", Length(b->Bod.Y) + " ",
                                       Length(b->Bod.Z) + " ", Length(g.X) + " ", Length(g.Y) + " "});
    }
  } else {
    BeginTable(D, {{"1234567", 3}, {"1234567890", 3}, {"1234567890", 3}, {"1234567890", 3}});
    velt::WriteReportRow(D, kBlue, {Text(5), Text(6), Text(7), Text(8)});
    velt::WriteReportRow(D, kBlue, {Text(9), unit, unit, unit});
    D->EndHeader();
    for (std::int32_t i = Body.GetBaseIndex(); i <= Body.GetLastIndex(); ++i) {
      const auto* b = static_cast<const TTRBodTerenu*>(Body.GetItem(i));
      velt::WriteReportRow(D, kBlack, {std::to_string(b->Cislo) + " ", Length(b->Bod.X) + " ",
                                       Length(b->Bod.Y) + " ", Length(b->Bod.Z) + (ZBlank ? " " : "")});
    }
  }
  D->EndTable();
  D->WriteLine(nullptr);
}

void WriteEdges(velt::report::IVeltVystup* D, const TWRCollection& Hrany, std::int32_t Heading) {
  if (Hrany.GetCount() == 0) return;
  ResetOutputStyle(D);
  WriteOutputHeading(D, Text(Heading));
  BeginTable(D, {{"1234567", 3}, {"12345678", 3}, {"12345678", 3}});
  velt::WriteReportRow(D, kBlue, {Text(5), Text(12), Text(13)});
  velt::WriteReportRow(D, kBlue, {Text(14), "", ""});
  D->EndHeader();
  for (std::int32_t i = Hrany.GetBaseIndex(); i <= Hrany.GetLastIndex(); ++i) {
    const auto* h = static_cast<const TTRHrana*>(Hrany.GetItem(i));
    velt::WriteReportRow(D, kBlack, {std::to_string(h->Cislo) + " ", (h->Bod1 ? std::to_string(h->Bod1->Cislo) : "") + " ",
                                     h->Bod2 ? std::to_string(h->Bod2->Cislo) : ""});
  }
  D->EndTable();
  D->WriteLine(nullptr);
}

const TTRKubaturyData& Volumes(const TVeltObject* Dokument) {
  const auto* d = dynamic_cast<const TTRKubaturyData*>(Dokument);
  if (!d || !d->Riruz) RaiseInternalError("Riruz_Vystupy", 1, "tabulka bez dokumentu");
  return *d;
}

std::string Formatted(int Unit, double Value) {
  velt::com::ComPtr<velt::format::IFloatFormatAttr> format;
  if (auto unit = velt::QLUnit(Unit)) unit->GetFormat(format.Put());
  std::string text = format ? FormatFloatValue(format.Get(), true, Value) : std::to_string(Value);
  const auto first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The volume quantity (the second length object) and the dimensionless coefficients.
constexpr int kVolumeUnit = 1;
constexpr int kCoefficientUnit = velt::ql_unit::kRatio2;

}  // namespace

bool TTRBodyVystup::Vypis(velt::report::IVeltVystup* D) {
  const TTRData& data = Terrain(Dokument);
  WritePoints(D, *data.Body, data, 1, 2, false);
  return true;
}

bool TTRHranyVystup::Vypis(velt::report::IVeltVystup* D) {
  WriteEdges(D, *Terrain(Dokument).Hrany, 11);
  return true;
}

bool TTRBodyKubaturVystup::Vypis(velt::report::IVeltVystup* D) {
  const TTRKubaturyData& k = Volumes(Dokument);
  WritePoints(D, *k.Body, *k.Riruz, 59, 3, true);
  return true;
}

bool TTRHranyKubaturVystup::Vypis(velt::report::IVeltVystup* D) {
  WriteEdges(D, *Volumes(Dokument).Hrany, 60);
  return true;
}

bool TTRZakladniDataKubaturVystup::Vypis(velt::report::IVeltVystup* D) {
  if (!Dokument) return true;
  const TTRKubaturyData& k = Volumes(Dokument);
  const TTRData& terrain = *k.Riruz;
  ResetOutputStyle(D);
  if (k.Vrstvy->GetCount() == 0 || !terrain.ModelVygenerovan || !k.ModelVygenerovan) {
    WriteOutputWarning(D, Text(62));
    D->WriteLine(nullptr);
    return true;
  }
  WriteOutputHeading(D, Text(63));
  BeginTable(D, {{"1234567", 3}, {"123456789012345678901234567890", 1}, {"1234567890", 3}, {"1234567890", 3},
                 {"1234567890", 3}});
  std::string symbol;
  if (auto unit = LengthUnit()) unit->GetUnitName(&symbol);
  const std::string volume_cell = "   [" + velt::StripTextFormatCodes(symbol + "3") + "]  ";
  velt::WriteReportRow(D, kBlue, {Text(5), Text(56), Text(64), Text(65), Text(66)});
  velt::WriteReportRow(D, kBlue, {Text(24), "", volume_cell, Text(67), Text(68)});
  D->EndHeader();
  const TQLZeminaList& soils = terrain.GetZeminy();
  double total = 0, loosened = 0;
  for (std::int32_t j = k.Vrstvy->GetBaseIndex(); j <= k.Vrstvy->GetLastIndex(); ++j) {
    const auto* layer = static_cast<const TTRKubaturyVrstva*>(k.Vrstvy->GetItem(j));
    const double v = std::fabs(layer->Vytezeno);
    total += v;
    const auto* r = static_cast<const TQLZemina*>(terrain.ZeminyVrstev->GetItem(j));
    std::string name, kcell, lcell;
    if (r) {
      const TQLZemina* soil = soils.GetZemina(soils.IndexOf(r));
      name = soil->Nazev;
      kcell = Formatted(kCoefficientUnit, soil->SoucNakypreni);
      const double l = std::fabs(layer->Vytezeno * soil->SoucNakypreni);
      lcell = Formatted(kCoefficientUnit, l);
      loosened += l;
    } else {
      name = Text(57);
      lcell = "   -   ";
    }
    velt::WriteReportRow(D, kBlack, {std::to_string(j) + " ", name, Formatted(kVolumeUnit, v), kcell, lcell});
  }
  velt::WriteReportRow(D, kBlack, {"", "", "---------", "", "---------"});
  velt::WriteReportRow(D, kBlack, {"", "", Formatted(kVolumeUnit, total), "", Formatted(kVolumeUnit, loosened)});
  D->EndTable();
  D->WriteLine(nullptr);
  const auto* first = static_cast<const TTRKubaturyVrstva*>(k.Vrstvy->GetItem(k.Vrstvy->GetBaseIndex()));
  D->WriteLine((Text(69) + Formatted(kVolumeUnit, first->Nasypano) + Text(70)).c_str());
  D->WriteLine(nullptr);
  return true;
}

bool TTRZakladniDataVystup::Vypis(velt::report::IVeltVystup* D) {
  const TTRData& data = Terrain(Dokument);
  WriteOutputHeading(D, Text(47));
  const std::string symbol = LengthSymbol();
  D->WriteLine((Text(48) + Length(data.PracovniOknoMax.X) + symbol).c_str());
  D->WriteLine((Text(49) + Length(data.PracovniOknoMax.Y) + symbol).c_str());
  D->WriteLine((Text(50) + Length(data.PracovniOknoMin.X) + symbol).c_str());
  D->WriteLine((Text(49) + Length(data.PracovniOknoMin.Y) + symbol).c_str());
  if (data.GlobalniZadani) {
    const TTRSouradnySystem& s = *data.SouradnySystem;
    D->WriteLine(nullptr);
    const std::string c = NazevSouradnehoSystemu(s.Druh);
    WriteOutputHeading(D, Text(51) + c);
    BeginTable(D, {{"1234567890", 3}, {"1234567890", 3}, {"1234567890", 3}, {"1234567890", 3}});
    const std::string unit = "[" + symbol + "]";
    velt::WriteReportRow(D, kBlue, {Text(52), "", c, ""});
    velt::WriteReportRow(D, kBlue, {Text(53) + unit, Text(54) + unit, Text(53) + unit, Text(54) + unit});
    D->EndHeader();
    for (auto [l, g] : {std::pair{s.Lokalni1, s.Globalni1}, std::pair{s.Lokalni2, s.Globalni2}})
      velt::WriteReportRow(D, kBlack, {Length(l.X) + " ", Length(l.Y) + " ", Length(g.X) + " ", Length(g.Y) + " "});
    D->EndTable();
  }
  D->WriteLine(nullptr);
  return true;
}

bool TTRPrirazeniZeminVystup::Vypis(velt::report::IVeltVystup* D) {
  const TTRData& data = Terrain(Dokument);
  const TQLZeminaList& soils = data.GetZeminy();
  if (soils.GetCount() == 0) return true;
  WriteOutputHeading(D, Text(55));
  BeginTable(D, {{"1234567", 3}, {"123456789012345678901234567890", 1}});
  velt::WriteReportRow(D, kBlue, {Text(5), Text(56)});
  velt::WriteReportRow(D, kBlue, {Text(24), ""});
  D->EndHeader();
  for (std::int32_t j = 1; j <= data.PocetVrstev(); ++j) {
    const TQLZemina* soil = data.ZeminaVrstvy(j);
    if (soil)
      velt::WriteReportRow(D, kBlack, {std::to_string(j) + "   ", soils.GetZemina(soils.IndexOf(soil))->Nazev});
    else
      velt::WriteReportRow(D, kRed, {std::to_string(j) + "   ", Text(57)});
  }
  D->EndTable();
  D->WriteLine(nullptr);
  return true;
}

namespace {
// Between two coordinates of one line.
constexpr const char* kApart = ", ";
}  // namespace

bool TTRVrtyVystup::Vypis(velt::report::IVeltVystup* D) {
  const TTRData& data = Terrain(Dokument);
  if (data.Vrty->GetCount() == 0) return true;
  ResetOutputStyle(D);
  const std::string c = NazevSouradnehoSystemu(data.SouradnySystem->Druh);
  const std::string symbol = LengthSymbol();
  velt::com::ComPtr<velt::format::IFloatFormatAttr> format;
  if (auto unit = LengthUnit()) unit->GetFormat(format.Put());
  auto untrimmed = [&](double v) { return format ? FormatFloatValue(format.Get(), false, v) : std::to_string(v); };
  for (std::int32_t i = data.Vrty->GetBaseIndex(); i <= data.Vrty->GetLastIndex(); ++i) {
    const auto* v = static_cast<const TTRVrt*>(data.Vrty->GetItem(i));
    ResetOutputStyle(D);
    WriteOutputHeading(D, Text(16) + std::to_string(i - data.Vrty->GetBaseIndex() + 1) + ": " + v->Nazev);
    // The coordinates on one line, each apart from the next.
    D->WriteLine((Text(17) + Length(v->Bod.X) + symbol + kApart + Text(18) + Length(v->Bod.Y) + symbol + kApart +
                  Text(19) + Length(v->Bod.Z) + symbol)
                     .c_str());
    if (data.GlobalniZadani) {
      const TXYZPt g = data.SouradnySystem->LokalniNaGlobalni({v->Bod.X, v->Bod.Y, 0});
      D->WriteLine((Text(20) + c + ":").c_str());
      D->WriteLine((Text(17) + Length(g.X) + symbol + kApart + Text(18) + Length(g.Y) + symbol).c_str());
    }
    std::string water;
    if (data.HPV1) water += Text(21) + untrimmed(v->HPVVypoctova1) + symbol;
    if (data.HPV2) water += Text(22) + untrimmed(v->HPVVypoctova2) + symbol;
    if (!water.empty()) D->WriteLine(water.c_str());
    BeginTable(D, {{"1234567", 3}, {"1234567890", 3}});
    velt::WriteReportRow(D, kBlue, {Text(5), Text(23)});
    velt::WriteReportRow(D, kBlue, {Text(24), UnitCell()});
    D->EndHeader();
    for (std::int32_t j = v->Mocnosti->GetBaseIndex(); j <= v->Mocnosti->GetLastIndex(); ++j)
      velt::WriteReportRow(D, kBlack, {std::to_string(j) + " ", Length(Mocnost(*v->Mocnosti, j)) + " "});
    D->EndTable();
    D->WriteLine(nullptr);
  }
  D->WriteLine(nullptr);
  return true;
}

bool TTRBodoveStavbyVystup::Vypis(velt::report::IVeltVystup* D) {
  const TTRData& data = Terrain(Dokument);
  const TWRCollection& list = *data.BodoveStavby;
  if (list.GetCount() == 0) return true;
  ResetOutputStyle(D);
  WriteOutputHeading(D, Text(26));
  const std::string unit = UnitCell();
  BeginTable(D, {{"1234567", 3}, {"12345678901234567890", 1}, {"12345678901234567", 1}, {"1234567890", 3}});
  velt::WriteReportRow(D, kBlue, {Text(5), Text(27), Text(28), Text(29)});
  velt::WriteReportRow(D, kBlue, {Text(30), Text(31), Text(31), unit});
  D->EndHeader();
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
    const auto* s = static_cast<const TTRRariruStavba*>(list.GetItem(i));
    velt::WriteReportRow(D, kBlack, {std::to_string(s->Cislo) + " ", s->Nazev, s->Info->NazevProgramu,
                                     Length(s->SrovnavaciVyska) + " "});
  }
  D->EndTable();
  D->WriteLine(nullptr);
  WriteOutputHeading(D, Text(32));
  BeginTable(D, {{"1234567", 3}, {"12345678901234567890", 1}, {"1234567890", 3}, {"1234567890", 3}, {"1234567890", 3}});
  velt::WriteReportRow(D, kBlue, {Text(5), Text(27), Text(33), Text(34), Text(35)});
  velt::WriteReportRow(D, kBlue, {Text(30), Text(31), unit, unit, unit});
  D->EndHeader();
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
    const auto* s = static_cast<const TTRRariruStavba*>(list.GetItem(i));
    velt::WriteReportRow(D, kBlack, {std::to_string(s->Cislo) + " ", s->Nazev, Length(s->Bod.Y) + " ",
                                     Length(s->Bod.Z) + " ", Length(s->SrovnavaciVyska) + " "});
  }
  D->EndTable();
  D->WriteLine(nullptr);
  return true;
}

bool TTRLinioveStavbyVystup::Vypis(velt::report::IVeltVystup* D) {
  const TTRData& data = Terrain(Dokument);
  const TWRCollection& list = *data.LinioveStavby;
  if (list.GetCount() == 0) return true;
  ResetOutputStyle(D);
  const std::string unit = UnitCell();
  auto subheading = [D](const std::string& text) {
    D->SetParagraph(true);
    D->SetBold(true);
    D->WriteLine(text.c_str());
    D->SetParagraph(false);
    D->SetBold(false);
  };
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
    const auto* l = static_cast<const TTRLiniovaStavba*>(list.GetItem(i));
    WriteOutputHeading(D, Text(37) + std::to_string(i - list.GetBaseIndex() + 1) + ": " + l->Nazev);
    if (l->Typ == 0 || l->Typ == 1)
      D->WriteLine(Text(38 + l->Typ).c_str());
    else if (l->Typ != 2)
      RaiseInternalError("Riruz_Vystupy", 1);
    subheading(Text(40));
    BeginTable(D, {{"1234567", 3}, {"1234567890", 3}, {"1234567890", 3}, {"1234567890", 3}});
    velt::WriteReportRow(D, kBlue, {Text(5), Text(6), Text(7), Text(8)});
    velt::WriteReportRow(D, kBlue, {Text(9), unit, unit, unit});
    D->EndHeader();
    for (std::int32_t k = l->BodyLinie->GetBaseIndex(); k <= l->BodyLinie->GetLastIndex(); ++k) {
      const auto* b = static_cast<const TTRBodTerenu*>(l->BodyLinie->GetItem(k));
      velt::WriteReportRow(D, kBlack, {std::to_string(b->Cislo) + " ", Length(b->Bod.X) + " ", Length(b->Bod.Y) + " ",
                                       Length(b->Bod.Z) + " "});
    }
    D->EndTable();
    subheading(Text(41));
    BeginTable(D, {{"1234567", 3}, {"1234567890", 3}, {"1234567890", 3}, {"12345678901234567890", 1}});
    velt::WriteReportRow(D, kBlue, {Text(5), Text(42), Text(43), Text(44)});
    velt::WriteReportRow(D, kBlue, {Text(45), unit, unit, Text(30)});
    D->EndHeader();
    for (std::int32_t k = l->BodoveNaLinii->GetBaseIndex(); k <= l->BodoveNaLinii->GetLastIndex(); ++k) {
      const auto* s = static_cast<const TTRRariruNaLinii*>(l->BodoveNaLinii->GetItem(k));
      velt::WriteReportRow(D, kBlack, {std::to_string(s->Cislo) + " ", Length(s->PosunNaLinii) + " ",
                                       Length(s->SrovnavaciVyska) + " ", " " + s->Info->NazevProgramu});
    }
    D->EndTable();
    D->WriteLine(nullptr);
  }
  D->WriteLine(nullptr);
  return true;
}
