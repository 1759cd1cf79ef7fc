#include "Dedira_Vysledky.h"

#include "Dedira_Base.h"
#include "FZatStav.h"
#include "JobTitle.h"
#include "OutputStyles.h"
#include "QL_Units.h"
#include "QL_PrubehTabulka.h"
#include "String_Common.h"
#include "WRStream.h"
#include "WRStrRes.h"

#include <algorithm>
#include <cmath>
#include <utility>

std::int32_t DediraVysledkyTextBase = 0;

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kDediraVysledkyTextUnit, &DediraVysledkyTextBase);
  RegisterPersistentClasses({TDediraVysledky::StaticClass(), TDediraVysledkyList::StaticClass()});
  return true;
}();

std::string Text(std::int32_t N) { return velt::ReportText(DediraVysledkyTextBase + N); }
std::string BaseText(std::int32_t N) { return DediraBaseText(N); }

std::unique_ptr<TQLRadaBodu> NewCourse() {
  auto row = TQLRadaBodu::CreateEmpty();
  row->SetBaseIndex(1);
  return row;
}

// A place along the beam of a course the analysis derived, and any value a structure's analysis
// gives: the courses run from the beam's start, each value is a finite number.
constexpr velt::TEntryRange kAlongRange{0, velt::kLengthLimit};
constexpr velt::TEntryRange kResultRange = velt::kAnyQuantityRange;

// The read error where a result record holds what no analysis gives: a point of a course before
// the beam's start or beyond any beam, or a value, an extreme or a support's place or reaction
// that is no finite number.
void RequireResults(const TVystupy_MKP& Record) {
  for (const TQLRadaBodu* row :
       {Record.Deformace.get(), Record.Pootoceni.get(), Record.Posouvajici.get(), Record.Moment.get(), Record.Napeti.get()})
    if (row) RequireRowInRange(*row, kAlongRange, kResultRange);
  // Each by what the print calls it: the extremes by their course, the supports' lists by the
  // columns of "Reakce v podporách".
  velt::RequireInRange({{Record.ExtDeformace, kResultRange, "extrém průběhu Deformace"},
                        {Record.ExtPootoceni, kResultRange, "extrém průběhu Pootočení"},
                        {Record.ExtPosouvajici, kResultRange, "extrém průběhu Posouv. síla"},
                        {Record.ExtNapeti, kResultRange, "extrém průběhu Napětí"},
                        {Record.MaxMoment, kResultRange, "Moment max."},
                        {Record.MinMoment, kResultRange, "Moment min."},
                        {Record.MaxAbsMoment, kResultRange, "extrém průběhu Moment"}});
  const std::pair<const TDoubleList*, const char*> supports[] = {{Record.Seznam1.get(), "Umístění podpory"},
                                                                 {Record.Seznam2.get(), "Reakce v podpoře Síla"},
                                                                 {Record.Seznam3.get(), "Reakce v podpoře Moment"}};
  for (const auto& [list, Name] : supports)
    if (list)
      for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i)
        velt::RequireInRange({{list->GetValue(i), kResultRange, Name}});
}

std::unique_ptr<TVystupy_MKP> CopyOf(const TVystupy_MKP& Record) {
  std::unique_ptr<TVeltObject> copy = Record.Clone(0);
  return std::unique_ptr<TVystupy_MKP>(static_cast<TVystupy_MKP*>(copy.release()));
}

std::string Reaction(double Value) { return std::fabs(Value) < 1e-6 ? "   -  " : velt::dedira::Num(Value); }

double ListValue(const TDoubleList& List, std::int32_t I) {
  return I < List.GetCount() ? List.GetValue(List.GetBaseIndex() + I) : 0.0;
}

// The course table of one record: x, moment, shear force, deflection, rotation, contact stress.
void WriteCourses(velt::report::IVeltVystup* Doc, const TVystupy_MKP& R) {
  WriteCourseTable(*R.Moment, R.Posouvajici.get(), R.Deformace.get(), Doc, false,
                   {BaseText(67), BaseText(39), BaseText(40), BaseText(41), BaseText(42), BaseText(43), "", "",
                    BaseText(34), BaseText(44), BaseText(45), BaseText(46), BaseText(47), BaseText(48), "", ""},
                   R.Pootoceni.get(), R.Napeti.get(), nullptr);
}

// A section of the output with a title and an identifier; nil when the component makes none.
velt::com::ComPtr<velt::report::IVeltVystup> Section(velt::report::IVeltVystup* Doc, const std::string& Title,
                                                     std::int32_t Id) {
  velt::com::ComPtr<velt::report::IVeltVystup> section;
  if (velt::com::FAILED(Doc->AddSection(Title.c_str(), Id, section.Put()))) section.Reset();
  return section;
}

}  // namespace

VELT_DEFINE_CLASS(TDediraVysledky, TVeltObject)

TDediraVysledky::TDediraVysledky() : Vystupy(std::make_unique<TVystupy_MKP>()) { (void)registered; }

void TDediraVysledky::Reset() {
  Tisknout = true;
  Vystupy->Reset();
}

std::unique_ptr<TVeltObject> TDediraVysledky::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  if (auto* set = dynamic_cast<TDediraVysledky*>(copy.get())) set->Owner = Owner;
  return copy;
}

void TDediraVysledky::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  std::unique_ptr<TVystupy_MKP> record = velt::ReadObjectAs<TVystupy_MKP>(Stream, Context);
  Vystupy = record ? std::move(record) : std::make_unique<TVystupy_MKP>();
  RequireResults(*Vystupy);
}

void TDediraVysledky::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, Vystupy.get(), Context);
}

std::string TDediraVysledky::ReportTitle() const {
  const std::int32_t position = Owner ? Owner->IndexOf(this) - Owner->GetBaseIndex() + 1 : 1;
  return Text(1) + std::to_string(position);
}

VELT_DEFINE_CLASS(TDediraVysledkyList, TWRCollection)

TDediraVysledkyList::TDediraVysledkyList()
    : C1(NewCourse()), C2(NewCourse()), Min(std::make_unique<TVystupy_MKP>()), Max(std::make_unique<TVystupy_MKP>()) {
  (void)registered;
  SetBaseIndex(1);
}

TVeltObject* TDediraVysledkyList::ReadItem(TStream& Stream, std::int32_t Context) {
  return velt::ReadObjectExpecting(Stream, TDediraVysledky::StaticClass(), Context).release();
}

TDediraVysledky& TDediraVysledkyList::AddVysledky() {
  auto item = std::make_unique<TDediraVysledky>();
  item->Owner = this;
  TDediraVysledky& result = *item;
  Add(std::unique_ptr<TVeltObject>(std::move(item)));
  return result;
}

void TDediraVysledkyList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    if (!GetItem(i)) throw EReadError("Chyba čtení: seznam výsledků obsahuje prázdnou položku");
    GetVysledky(i)->Owner = this;
  }
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  RezervaB = ReadBoolean(Stream);
  for (auto* row : {&C1, &C2}) {
    std::unique_ptr<TQLRadaBodu> read = ReadRadaBodu(Stream);
    *row = read ? std::move(read) : NewCourse();
  }
  Min = velt::ReadObjectAs<TVystupy_MKP>(Stream, Context);
  Max = velt::ReadObjectAs<TVystupy_MKP>(Stream, Context);
  // The C1 and C2 the analysis used, along the beam and never below 0.
  for (const TQLRadaBodu* row : {C1.get(), C2.get()}) RequireRowInRange(*row, kAlongRange, {0, velt::kAnyQuantityLimit});
  for (const TVystupy_MKP* record : {Min.get(), Max.get()})
    if (record) RequireResults(*record);
}

void TDediraVysledkyList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  WriteBoolean(Stream, RezervaB);
  WriteRadaBodu(Stream, C1.get());
  WriteRadaBodu(Stream, C2.get());
  WriteObject(Stream, Min.get(), Context);
  WriteObject(Stream, Max.get(), Context);
}

std::string TDediraVysledkyList::ReportTitle() const { return Text(2); }

velt::com::HRESULT TDediraVysledkyList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TDediraReportObject<TWRCollection>::QueryInterface(iid, object);
}

velt::com::HRESULT TDediraVysledkyList::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = TWRCollection::GetCount();
  return velt::com::S_OK;
}

velt::com::HRESULT TDediraVysledkyList::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = ValidIndex(Index + GetBaseIndex()) ? velt::ReportNodeOf(GetVysledky(Index + GetBaseIndex())) : nullptr;
  return velt::com::S_OK;
}

void BuildEnvelope(TDediraBase& Document, bool Envelope, bool Service, std::string& Caption, std::int32_t Position) {
  TDediraVysledkyList& results = Document.GetVysledky();
  const TFKombinaceList& computed = Document.GetSpocteneKombinace();
  results.Min.reset();
  results.Max.reset();
  const std::int32_t count = std::min(computed.GetCount(), results.GetCount());
  if (count == 0) return;
  if (Position < 0 || Position >= count) Position = 0;
  if (!Envelope) {
    results.Min = CopyOf(*results.GetVysledky(results.GetBaseIndex() + Position)->Vystupy);
    Caption = computed.GetKombinace(computed.GetBaseIndex() + Position)->Name;
    results.Max = CopyOf(*results.Min);
    return;
  }
  std::vector<const TVystupy_MKP*> taken;
  for (std::int32_t j = 0; j < count; ++j) {
    const TFKombinaceBase& k = *computed.GetKombinace(computed.GetBaseIndex() + j);
    if (Service ? k.BuildAsOperational : k.BuildAsExtremal)
      taken.push_back(results.GetVysledky(results.GetBaseIndex() + j)->Vystupy.get());
  }
  Caption = BaseText(65) + BaseText(Service ? 30 : 29);
  if (taken.empty()) return;
  results.Min = CopyOf(*taken.front());
  results.Max = CopyOf(*taken.front());
  for (std::size_t j = 1; j < taken.size(); ++j) taken[j]->Envelope(*results.Min, *results.Max);
  // The reactions support by support.
  const std::int32_t supports = taken.front()->Seznam1->GetCount();
  results.Min->Seznam2->Clear();
  results.Min->Seznam3->Clear();
  results.Max->Seznam2->Clear();
  results.Max->Seznam3->Clear();
  for (std::int32_t i = 0; i < supports; ++i) {
    double fMin = 1e39, fMax = -1e39, mMin = 1e39, mMax = -1e39;
    for (const TVystupy_MKP* r : taken) {
      const double f = ListValue(*r->Seznam2, i), m = ListValue(*r->Seznam3, i);
      fMin = std::min(fMin, f);
      fMax = std::max(fMax, f);
      mMin = std::min(mMin, m);
      mMax = std::max(mMax, m);
    }
    results.Min->Seznam2->Add(fMin);
    results.Min->Seznam3->Add(mMin);
    results.Max->Seznam2->Add(fMax);
    results.Max->Seznam3->Add(mMax);
  }
}

void WriteResultExtremes(const TDediraBase& Document, velt::report::IVeltVystup* Doc, const std::string& Heading) {
  using velt::dedira::Num;
  const TDediraVysledkyList& results = Document.GetVysledky();
  WriteOutputHeading(Doc, Heading);
  Doc->WriteLine("");
  if (!results.Min || !results.Max) return;
  const TVystupy_MKP& lo = *results.Min;
  const TVystupy_MKP& hi = *results.Max;
  const auto line = [&](std::int32_t Before, double Value, std::int32_t After) {
    Doc->WriteLine((BaseText(Before) + Num(Value) + BaseText(After)).c_str());
  };
  line(7, hi.Moment->MaxY(), 8);
  line(9, lo.Moment->MinY(), 8);
  line(10, hi.Posouvajici->MaxAbsY(), 11);
  line(12, hi.Deformace->MaxY(), 13);
  line(14, hi.Napeti->MaxY(), 15);
  Doc->WriteLine("");
}

void WriteReactionEnvelopeTable(const TDediraBase& Document, velt::report::IVeltVystup* Doc, bool Extreme) {
  const TDediraVysledkyList& results = Document.GetVysledky();
  WriteOutputSubheading(Doc, BaseText(18) + BaseText(Extreme ? 16 : 17));
  if (!results.Min || !results.Max) return;
  std::vector<std::vector<std::string>> rows;
  const TDediraPodporyList& supports = Document.GetPodpory();
  for (std::int32_t i = 0; i < supports.GetCount(); ++i)
    rows.push_back({velt::dedira::Num(supports.GetPodpora(supports.GetBaseIndex() + i)->X) + " ",
                    Reaction(ListValue(*results.Min->Seznam3, i)), Reaction(ListValue(*results.Max->Seznam3, i)),
                    Reaction(ListValue(*results.Min->Seznam2, i)), Reaction(ListValue(*results.Max->Seznam2, i))});
  velt::dedira::WriteTable(Doc, {"12345678", "123456789", "123456789", "12345678", "12345678"},
                           std::vector<std::int32_t>(5, velt::report::AlignRight),
                           {{BaseText(19), BaseText(20), BaseText(21), BaseText(22), BaseText(23)},
                            {BaseText(24), BaseText(25), BaseText(26), BaseText(27), BaseText(27)}},
                           rows);
}

void WriteAnalysisReport(TDediraBase& Document, velt::report::IVeltVystup* Graphic, velt::report::IVeltVystup* Out) {
  const std::string title = velt::JobTitle(BaseText(28), Document.JobName);
  if (!Document.VypocetOK) {
    if (Out) {
      WriteOutputTitle(Out, title);
      Out->WriteParagraph("Konstrukce není stabilní - nelze provést výpočet!");
    }
    return;
  }
  const TDediraNastaveniKresby& settings = Document.GetNastaveniKresby();
  if (Graphic) {
    const std::string heading = settings.Obalka ? BaseText(settings.ObalkaProvozni ? 70 : 71)
                                                : BaseText(72) + settings.Popis;
    WriteResultExtremes(Document, Graphic, heading);
  }
  if (!Out) return;
  WriteOutputTitle(Out, title);
  const TDediraReakcePodl& subsoil = Document.GetReakcePodl();
  if (subsoil.Mode == TDediraReakcePodl::kPocitat && Document.RozhodujiciKombinace) {
    Out->WriteLine(BaseText(31).c_str());
    Out->WriteLine((Document.RozhodujiciKombinace->Name + " (" +
                    BaseText(Document.RozhodujiciExtremni ? 29 : 30) + ")").c_str());
  }
  Out->WriteLine("");
  TDediraVysledkyList& results = Document.GetVysledky();
  if (subsoil.Mode != TDediraReakcePodl::kZadat)
    if (auto s = Section(Out, BaseText(32), 48)) {
      WriteOutputSubheading(s.Get(), BaseText(33));
      if (results.C1->GetCount() > 0)
        WriteCourseTable(*results.C1, results.C2.get(), nullptr, s.Get(), true,
                         {BaseText(67), BaseText(68), BaseText(69), "", "", "", "", "", BaseText(34), BaseText(35),
                          BaseText(36), "", "", "", "", ""},
                         nullptr, nullptr, nullptr);
    }
  const TFKombinaceList& computed = Document.GetSpocteneKombinace();
  const std::int32_t count = std::min(computed.GetCount(), results.GetCount());
  const auto name = [&](std::int32_t j) { return computed.GetKombinace(computed.GetBaseIndex() + j)->Name; };
  const auto record = [&](std::int32_t j) -> const TVystupy_MKP& {
    return *results.GetVysledky(results.GetBaseIndex() + j)->Vystupy;
  };
  if (auto s = Section(Out, BaseText(37), 43))
    for (std::int32_t j = 0; j < count; ++j) {
      WriteOutputSubheading(s.Get(), BaseText(38) + name(j));
      WriteCourses(s.Get(), record(j));
    }
  const TDediraPodporyList& supports = Document.GetPodpory();
  if (supports.GetCount() > 0)
    if (auto s = Section(Out, BaseText(49), 49))
      for (std::int32_t j = 0; j < count; ++j) {
        WriteOutputSubheading(s.Get(), BaseText(18) + " " + name(j));
        std::vector<std::vector<std::string>> rows;
        const TVystupy_MKP& r = record(j);
        for (std::int32_t i = 0; i < supports.GetCount(); ++i)
          rows.push_back({velt::dedira::Num(supports.GetPodpora(supports.GetBaseIndex() + i)->X) + " ",
                          Reaction(ListValue(*r.Seznam3, i)), Reaction(ListValue(*r.Seznam2, i))});
        velt::dedira::WriteTable(s.Get(), std::vector<std::string>(3, "12345678"),
                                 std::vector<std::int32_t>(3, velt::report::AlignRight),
                                 {{BaseText(19), BaseText(50), BaseText(51)}, {BaseText(52), BaseText(53), BaseText(54)}},
                                 rows);
      }
  std::string caption;
  const auto envelopes = [&](bool Service, std::int32_t Title, std::int32_t Id, std::int32_t MinHeading,
                             std::int32_t ReactionTitle, std::int32_t ReactionId) {
    BuildEnvelope(Document, true, Service, caption, 0);
    if (auto s = Section(Out, BaseText(Title), Id)) {
      if (results.Min && results.Max) {
        WriteOutputSubheading(s.Get(), BaseText(MinHeading));
        WriteCourses(s.Get(), *results.Min);
        WriteOutputSubheading(s.Get(), BaseText(MinHeading + 1));
        WriteCourses(s.Get(), *results.Max);
      }
    }
    if (supports.GetCount() > 0)
      if (auto s = Section(Out, BaseText(ReactionTitle), ReactionId)) WriteReactionEnvelopeTable(Document, s.Get(), !Service);
  };
  if (Document.PocetProvoznich > 0) envelopes(true, 55, 44, 56, 58, 50);
  if (Document.PocetExtremnich > 0) envelopes(false, 59, 45, 60, 62, 51);
  if (Document.PocetProvoznich > 0) {
    BuildEnvelope(Document, true, true, caption, 0);
    if (auto s = Section(Out, BaseText(63), 46)) WriteResultExtremes(Document, s.Get(), BaseText(5));
  }
  if (Document.PocetExtremnich > 0) {
    BuildEnvelope(Document, true, false, caption, 0);
    if (auto s = Section(Out, BaseText(64), 47)) WriteResultExtremes(Document, s.Get(), BaseText(6));
  }
}
