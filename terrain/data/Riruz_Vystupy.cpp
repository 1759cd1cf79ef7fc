#include "Riruz_Vystupy.h"

#include "KVNumber.h"
#include "OutputStyles.h"
#include "QL_Units.h"
#include "Riruz_Base.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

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

const std::vector<std::string>& RiruzVystupyCzechTexts() {
  static const std::vector<std::string> texts{
      "Body terénu", " (JTSK)", " (Gauss-Krüger)", " (kartézský)", "Číslo", "X", "Y", "Z", "",
      "Hrany", "Hrany terénu", "Bod 1", "Bod 2", "",
      "Vrty", "Vrt ", "X = ", "Y = ", "Z = ", "Souřadný systém: ", "Výpočtová HPV 1: ", "Výpočtová HPV 2: ",
      "Mocnost", "",
      "Bodové stavby", "Bodové stavby", "Název", "Program", "Srovnávací výška", "", "",
      "Hladiny podzemní vody bodových staveb", "HPV 1", "HPV 2", "Srovnávací výška",
      "Liniové stavby", "Liniová stavba ", "Typ: linie s body", "Typ: podélná liniová", "Body linie",
      "Bodové stavby na linii", "Posun na linii", "Srovnávací výška", "Program", "",
      "Základní data", "Pracovní okno", "Maximální X = ", "Y = ", "Minimální X = ", "Souřadný systém ",
      "Lokální souřadnice", "X ", "Y ",
      "Přiřazení zemin", "Zemina", "Zemina nepřiřazena",
      "Body", "Body upraveného terénu", "Hrany upraveného terénu", "Kubatury", "Kubatury nejsou spočteny.",
      "Kubatury vrstev", "Objem", "Součinitel nakypření", "Nakypřený objem", "[m3]", "[-]",
      "Celkem násypu: ", " m3"};
  return texts;
}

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

bool TTRBodyVystup::Vypis(velt::report::IVeltVystup* D) {
  const TTRData& data = Terrain(Dokument);
  if (data.Body->GetCount() == 0) return true;
  ResetOutputStyle(D);
  WriteOutputHeading(D, Text(1));
  const std::string unit = UnitCell();
  if (data.GlobalniZadani) {
    const std::int32_t kind = data.SouradnySystem->Druh;
    if (kind < 0 || kind > 2) RaiseInternalError("Riruz_Vystupy", 2);
    const std::string s = Text(2 + kind);
    BeginTable(D, {{"1234567", 3}, {"1234567890", 3}, {"1234567890", 3}, {"1234567890", 3}, {"123456789012", 3},
                   {"123456789012", 3}});
    velt::WriteReportRow(D, kBlue, {Text(5), Text(6), Text(7), Text(8), "X" + s, "Y" + s});
    velt::WriteReportRow(D, kBlue, {Text(9), unit, unit, unit, unit, unit});
    D->EndHeader();
    for (std::int32_t i = data.Body->GetBaseIndex(); i <= data.Body->GetLastIndex(); ++i) {
      const auto* b = static_cast<const TTRBodTerenu*>(data.Body->GetItem(i));
      const TXYZPt g = data.SouradnySystem->LokalniNaGlobalni({b->Bod.X, b->Bod.Y, 0});
      velt::WriteReportRow(D, kBlack, {std::to_string(b->Cislo) + " ", Length(b->Bod.X) + " ", Length(b->Bod.Y) + " ",
                                       Length(b->Bod.Z) + " ", Length(g.X) + " ", Length(g.Y) + " "});
    }
  } else {
    BeginTable(D, {{"1234567", 3}, {"1234567890", 3}, {"1234567890", 3}, {"1234567890", 3}});
    velt::WriteReportRow(D, kBlue, {Text(5), Text(6), Text(7), Text(8)});
    velt::WriteReportRow(D, kBlue, {Text(9), unit, unit, unit});
    D->EndHeader();
    for (std::int32_t i = data.Body->GetBaseIndex(); i <= data.Body->GetLastIndex(); ++i) {
      const auto* b = static_cast<const TTRBodTerenu*>(data.Body->GetItem(i));
      velt::WriteReportRow(D, kBlack, {std::to_string(b->Cislo) + " ", Length(b->Bod.X) + " ",
                                       Length(b->Bod.Y) + " ", Length(b->Bod.Z)});
    }
  }
  D->EndTable();
  D->WriteLine(nullptr);
  return true;
}

bool TTRHranyVystup::Vypis(velt::report::IVeltVystup* D) {
  const TTRData& data = Terrain(Dokument);
  if (data.Hrany->GetCount() == 0) return true;
  ResetOutputStyle(D);
  WriteOutputHeading(D, Text(11));
  BeginTable(D, {{"1234567", 3}, {"12345678", 3}, {"12345678", 3}});
  velt::WriteReportRow(D, kBlue, {Text(5), Text(12), Text(13)});
  velt::WriteReportRow(D, kBlue, {Text(14), "", ""});
  D->EndHeader();
  for (std::int32_t i = data.Hrany->GetBaseIndex(); i <= data.Hrany->GetLastIndex(); ++i) {
    const auto* h = static_cast<const TTRHrana*>(data.Hrany->GetItem(i));
    velt::WriteReportRow(D, kBlack, {std::to_string(h->Cislo) + " ", (h->Bod1 ? std::to_string(h->Bod1->Cislo) : "") + " ",
                                     h->Bod2 ? std::to_string(h->Bod2->Cislo) : ""});
  }
  D->EndTable();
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
