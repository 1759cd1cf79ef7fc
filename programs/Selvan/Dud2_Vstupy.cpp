#include "Dud2_Vstupy.h"

#include "ComUtils.h"
#include "MemVystup.h"
#include "OutputStyles.h"
#include "QL_PrubehTabulka.h"
#include "QL_Zeminy.h"
#include "StreamAdapter.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <algorithm>
#include <array>

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kDud2HloubeniTextUnit, &Dud2HloubeniTextBase);
  velt::RegisterOutTextUnit(kDud2ModulKhTextUnit, &Dud2ModulKhTextBase);
  velt::RegisterOutTextUnit(kDud2VnitrStabTextUnit, &Dud2VnitrStabTextBase);
  RegisterPersistentClasses(
      {TDud2_Hloubeni::StaticClass(), TDud2_ModulKh::StaticClass(), TDud2_VnitrStab::StaticClass()});
  return true;
}();

std::string Text(std::int32_t Base, std::int32_t N) { return velt::ReportText(Base + N); }

std::unique_ptr<TQLRadaBodu> NewRow() {
  auto row = std::make_unique<TQLRadaBodu>(0.0, 10.0);
  row->SetBaseIndex(1);
  row->Clear();
  return row;
}

void ReadRow(TStream& Stream, std::unique_ptr<TQLRadaBodu>& Row) {
  std::unique_ptr<TQLRadaBodu> row = ReadRadaBodu(Stream);
  Row = row ? std::move(row) : NewRow();
  Row->SetBaseIndex(1);
}

}  // namespace

std::int32_t Dud2HloubeniTextBase = 0, Dud2ModulKhTextBase = 0, Dud2VnitrStabTextBase = 0;

velt::com::HRESULT TDud2ReportObject::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

void ReadChecks(TStream& Stream, velt::com::ComPtr<velt::report::IVeltMemVystupChecks>& Checks, const char* Owner) {
  Checks = velt::ReadOutputChecks(Stream, Owner);
}

void WriteChecks(TStream& Stream, const velt::com::ComPtr<velt::report::IVeltMemVystupChecks>& Checks) {
  velt::WriteOutputChecks(Stream, Checks.Get());
}

// ---- Excavation --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDud2_Hloubeni, TVeltObject)

void TDud2_Hloubeni::SetDefaults() {
  (void)registered;
  Rezerva = 0;
  Tisknout = true;
  HloubkaJamy = 1.0;
  MocnostVrstvy = 0.9;
  Navazka = false;
  Zemina = nullptr;
}

double TDud2_Hloubeni::EffectiveDepth() const {
  if (!Navazka) return HloubkaJamy;
  return std::max(HloubkaJamy - MocnostVrstvy, 0.0);
}

void TDud2_Hloubeni::FitToWall(double DelkaSteny) {
  HloubkaJamy = std::min(HloubkaJamyRange(DelkaSteny).Max, HloubkaJamy);
  MocnostVrstvy = std::min(MocnostVrstvyRange(HloubkaJamy).Max, MocnostVrstvy);
}

void TDud2_Hloubeni::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  HloubkaJamy = ReadReal(Stream);
  MocnostVrstvy = ReadReal(Stream);
  velt::RequireInRange({{HloubkaJamy, kHloubkaJamyRange, "Hloubka stavební jámy"},
                        {MocnostVrstvy, kMocnostVrstvyRange, "Mocnost vrstvy"}});
  Navazka = ReadBoolean(Stream);
  Zemina = nullptr;
}

void TDud2_Hloubeni::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  WriteReal(Stream, HloubkaJamy);
  WriteReal(Stream, MocnostVrstvy);
  WriteBoolean(Stream, Navazka);
}

velt::com::HRESULT TDud2_Hloubeni::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = Text(Dud2HloubeniTextBase, 1); });
}

velt::com::HRESULT TDud2_Hloubeni::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    const std::int32_t b = Dud2HloubeniTextBase;
    Doc->WriteLine((Text(b, 2) + velt::FloatToFixedStr(3, 2, HloubkaJamy) + Text(b, 3)).c_str());
    if (Navazka) {
      if (Zemina)
        Doc->WriteLine((Text(b, 4) + Zemina->Nazev).c_str());
      else
        WriteOutputWarning(Doc, Text(b, 5));
      Doc->WriteLine((Text(b, 6) + velt::FloatToFixedStr(3, 2, MocnostVrstvy) + Text(b, 3)).c_str());
    }
    Doc->WriteLine("");
  });
}


// ---- Subgrade modulus --------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDud2_ModulKh, TVeltObject)

TDud2_ModulKh::TDud2_ModulKh() : KhPred(NewRow()), KhZa(NewRow()), KhPocitanyPred(NewRow()), KhPocitanyZa(NewRow()) {
  SetDefaults();
}

void TDud2_ModulKh::SetDefaults() {
  (void)registered;
  Tisknout = true;
  Zadat = true;
  for (auto* row : {&KhPred, &KhZa, &KhPocitanyPred, &KhPocitanyZa}) (*row)->Clear();
}

void TDud2_ModulKh::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  Zadat = ReadBoolean(Stream);
  for (auto* row : {&KhPred, &KhZa, &KhPocitanyPred, &KhPocitanyZa}) ReadRow(Stream, *row);
}

void TDud2_ModulKh::RequireCourseInRange(const TQLRadaBodu& Row, double DelkaSteny) {
  if (Row.GetCount() == 0) throw EReadError("Chyba čtení: průběh modulu Kh nemá žádný bod.");
  // The course is carried down to the toe of the wall, whatever its length.
  const velt::TEntryRange depth{0, DelkaSteny};
  for (std::int32_t i = Row.GetBaseIndex(); i <= Row.GetLastIndex(); ++i) {
    const TBodRady p = Row.GetPoint(i);
    velt::RequireInRange({{p.X, depth, "Hloubka"}, {p.Y, kKhRange, "Modul Kh"}});
  }
}

void TDud2_ModulKh::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteBoolean(Stream, Zadat);
  for (const auto* row : {&KhPred, &KhZa, &KhPocitanyPred, &KhPocitanyZa}) WriteRadaBodu(Stream, row->get());
}

velt::com::HRESULT TDud2_ModulKh::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = Text(Dud2ModulKhTextBase, 1); });
}

velt::com::HRESULT TDud2_ModulKh::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    const std::int32_t b = Dud2ModulKhTextBase;
    if (Zadat) {
      WriteOutputHeading(Doc, Text(b, 3));
      std::array<std::string, 16> headers{};
      headers[0] = Text(b, 4);
      headers[1] = Text(b, 5);
      headers[2] = Text(b, 6);
      headers[8] = Text(b, 7);
      headers[9] = Text(b, 8);
      headers[10] = Text(b, 8);
      WriteCourseTable(*KhPred, KhZa.get(), nullptr, Doc, true, headers, nullptr, nullptr, nullptr);
    } else {
      Doc->WriteLine(Text(b, 2).c_str());
    }
    Doc->WriteLine("");
  });
}


// ---- Internal stability ------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDud2_VnitrStab, TVeltObject)

TDud2_VnitrStab::TDud2_VnitrStab() : Podrobne(velt::report::CoVeltMemVystupChecks::Create()) { SetDefaults(); }

void TDud2_VnitrStab::SetDefaults() {
  (void)registered;
  Rezerva = 0;
  Tisknout = true;
  KotvaMin = 0;
  Vyhovuje = true;
  StupenMin = 0.0;
  Rezerva2 = 0.0;
  if (Podrobne) Podrobne->Clear();
  PodrobneVystup = nullptr;
}

void TDud2_VnitrStab::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  KotvaMin = ReadInteger(Stream);
  Vyhovuje = ReadBoolean(Stream);
  StupenMin = ReadReal(Stream);
  Rezerva2 = ReadReal(Stream);
  ReadChecks(Stream, Podrobne, "záznamu vnitřní stability");
  PodrobneVystup = nullptr;
}

void TDud2_VnitrStab::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  WriteInteger(Stream, KotvaMin);
  WriteBoolean(Stream, Vyhovuje);
  WriteReal(Stream, StupenMin);
  WriteReal(Stream, Rezerva2);
  WriteChecks(Stream, Podrobne);
}

velt::com::HRESULT TDud2_VnitrStab::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = Text(Dud2VnitrStabTextBase, 1); });
}

velt::com::HRESULT TDud2_VnitrStab::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    WriteOutputHeading(Doc, Text(Dud2VnitrStabTextBase, 1));
    Doc->WriteLine("");
  });
}
