/*
 * Holds the pile document, its stages and the reading, editing and reporting of both. An edit runs
 * the base class's step and then drops the computed flags of the active stage's records; a change
 * of the pile's geometry has to go through UpdateGeometry, which also brings dependent data back
 * into range. A report runs in three steps: PrepareOutput computes every record into an output of
 * its own, PrepareOutput2 applies the stored checks, and FinishOutput takes them back and releases
 * the outputs. The last part gives guidance values and help texts for the layers along the pile.
 */
#include "Pilota_Base.h"

#include "ComUtils.h"
#include "FClasses.h"
#include "JobTitle.h"
#include "KVSysUtils.h"
#include "MemVystup.h"
#include "OutputStyles.h"
#include "QL_NumSupp.h"
#include "QL_ProfilConnect.h"
#include "QL_Vrstva_1D.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const bool registered = [] {
  // The addresses of the three text bases are handed over, not their values. The bases are defined
  // further down but are constant-initialised, so they already hold 0 when this runs.
  velt::RegisterOutTextUnit(kPilotaBaseTextUnit, &PilotaBaseTextBase);
  velt::RegisterOutTextUnit(kPilotaVypoctySvIncTextUnit, &PilotaVypoctySvIncTextBase);
  velt::RegisterOutTextUnit(kPilotaVypoctyVdIncTextUnit, &PilotaVypoctyVdIncTextBase);
  RegisterPersistentClasses({TPilotaFaze::StaticClass(), TPilotaFazeList::StaticClass()});
  // The program table's modules know the document only by name; where this program is linked
  // its real document is the one read.
  RegisterPersistentClassReplacing(TPilotaBase::StaticClass());
  return true;
}();

// The base is added at the time of the call, so no text may be fetched and kept before the base
// has its final value.
std::string OutText(std::int32_t N) { return velt::ReportText(PilotaBaseTextBase + N); }

// Text is itself the printf format and has to take one 32-bit integer. The result is cut at 255
// characters.
std::string FormatNumber(const std::string& Text, std::int32_t Number) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, Text.c_str(), Number);
  return buffer;
}

// A load reference after load N of the stage was deleted.
std::int32_t ShiftedReference(std::int32_t Reference, std::int32_t N) {
  // References count loads from 1. When load 2 is deleted, reference 1 stays, 2 becomes 0 and 3
  // becomes 2; a reference 0 stays 0, which DesignVerticalForce reads as all loads.
  if (Reference == N) return 0;
  return Reference > N ? Reference - 1 : Reference;
}

// Walks a list by its own base and last index, so callers need not know where its numbering
// starts. Body gets the common record type and casts when it needs the members of one kind.
template <class List, class Body>
void ForEach(List& Records, Body&& Run) {
  for (std::int32_t i = Records.GetBaseIndex(); i <= Records.GetLastIndex(); ++i) Run(*Records.GetVypocet(i));
}

}  // namespace

std::int32_t PilotaBaseTextBase = 0, PilotaVypoctySvIncTextBase = 0, PilotaVypoctyVdIncTextBase = 0;

// ---- Stage -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TPilotaFaze, TSedFaze)

TPilotaFaze::TPilotaFaze(TQLBase* ABase)
    : TSedFaze(ABase),
      SvislaUnos(std::make_unique<TPilota_SvislaUnosList>()),
      VodorUnos(std::make_unique<TPilota_VodorUnosList>()),
      MKPSvislaUnos(std::make_unique<TQL_MKP_Pilota_SvislaUnosList>()) {
  (void)registered;
  Clear();
}

TPilotaFaze::~TPilotaFaze() = default;

// Null when the stage has no document or one of another class, so callers test the result.
TPilotaBase* TPilotaFaze::GetPilotaBase() const { return dynamic_cast<TPilotaBase*>(TQLFaze::GetBase()); }

void TPilotaFaze::Load(TStream& Stream, std::int32_t Context) {
  TSedFaze::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  // The objects are read into locals and the members replaced only further down, so a read that
  // throws leaves the stage's three lists as they were.
  std::unique_ptr<TPilota_SvislaUnosList> vertical = velt::ReadObjectAs<TPilota_SvislaUnosList>(Stream, Context);
  std::unique_ptr<TPilota_VodorUnosList> horizontal = velt::ReadObjectAs<TPilota_VodorUnosList>(Stream, Context);
  Tisknout = ReadBoolean(Stream);
  std::unique_ptr<TQL_MKP_Pilota_SvislaUnosList> fem;
  if (version >= 1) fem = velt::ReadObjectAs<TQL_MKP_Pilota_SvislaUnosList>(Stream, Context);
  // A list that was not in the stream becomes an empty one, because the rest of the stage
  // dereferences all three without a test.
  SvislaUnos = vertical ? std::move(vertical) : std::make_unique<TPilota_SvislaUnosList>();
  VodorUnos = horizontal ? std::move(horizontal) : std::make_unique<TPilota_VodorUnosList>();
  MKPSvislaUnos = fem ? std::move(fem) : std::make_unique<TQL_MKP_Pilota_SvislaUnosList>();
  // The pile's loads as its load input takes them: no tension.
  const TSedZatizeniList& loads = GetZatizeni();
  for (std::int32_t i = loads.GetBaseIndex(); i <= loads.GetLastIndex(); ++i) loads.GetItem(i)->RequireEntryRanges(true);
}

void TPilotaFaze::Store(TStream& Stream, std::int32_t Context) const {
  TSedFaze::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteObject(Stream, SvislaUnos.get(), Context);
  WriteObject(Stream, VodorUnos.get(), Context);
  WriteBoolean(Stream, Tisknout);
  // Written last because Load reads this list only from version 1 on, after the fields that every
  // version has.
  WriteObject(Stream, MKPSvislaUnos.get(), Context);
}

// Load has replaced the three lists, so each record is linked to the list that now holds it.
void TPilotaFaze::Loaded() {
  TSedFaze::Loaded();
  for (TPilotaVypocetList* list : {static_cast<TPilotaVypocetList*>(SvislaUnos.get()),
                                   static_cast<TPilotaVypocetList*>(VodorUnos.get()),
                                   static_cast<TPilotaVypocetList*>(MKPSvislaUnos.get())})
    ForEach(*list, [&](TPilotaVypocet& r) { r.Owner = list; });
}

void TPilotaFaze::Clear() {
  TSedFaze::Clear();
  Tisknout = true;
}

void TPilotaFaze::CheckData(std::string& Text) {
  TSedFaze::CheckData(Text);
  // The first message wins: the loads are looked at only when the base class found nothing. An
  // empty text means that the stage can be computed, and PrepareOutput relies on that.
  if (Text.empty() && GetZatizeni().GetCount() == 0) Text = "Není zadáno žádné zatížení!";
}

void TPilotaFaze::GetXLimits(double& Min, double& Max) {
  if (TPilotaBase* base = GetPilotaBase()) {
    base->GetWaterExtent(Min, Max);
  } else {
    Min = Max = 0.0;
  }
}

void TPilotaFaze::Invalidate() {
  // The flags are dropped through the document, which owns the choice of the active stage. A stage
  // outside a pile document has nothing to do here.
  if (TPilotaBase* base = GetPilotaBase()) base->InvalidateResults();
}

// This override and the ones that follow let the base class make the change first and drop the
// results after it. A new way of editing the stage's data needs the same call, or the records
// would still count as computed.
std::int32_t TPilotaFaze::AddRozhrani(double Depth) {
  const std::int32_t index = TSedFaze::AddRozhrani(Depth);
  Invalidate();
  return index;
}

void TPilotaFaze::RozhraniChanged(std::int32_t Index) {
  TSedFaze::RozhraniChanged(Index);
  Invalidate();
}

void TPilotaFaze::DeleteRozhrani(std::int32_t Index) {
  TSedFaze::DeleteRozhrani(Index);
  Invalidate();
}

void TPilotaFaze::PrirazeniChanged() {
  TSedFaze::PrirazeniChanged();
  Invalidate();
}

void TPilotaFaze::SetZatizeni(std::int32_t& Index, TSedZatizeni* Item) {
  TSedFaze::SetZatizeni(Index, Item);
  Invalidate();
}

void TPilotaFaze::ZatizeniChanged(std::int32_t Index) {
  TSedFaze::ZatizeniChanged(Index);
  Invalidate();
}

void TPilotaFaze::VodaChanged() {
  TSedFaze::VodaChanged();
  Invalidate();
}

void TPilotaFaze::DeleteZatizeni(std::int32_t Index) {
  // Every reference above the deleted load moves down by one, so that each still names the load
  // it named before.
  const std::int32_t n = Index - GetZatizeni().GetBaseIndex() + 1;
  // The list index is turned into a number from 1 first, because that is how records refer to
  // loads. With a base index of 0, deleting index 2 gives n = 3: records on load 3 fall back to 0
  // and those on load 4 move to 3.
  for (TPilotaVypocetList* list : {static_cast<TPilotaVypocetList*>(SvislaUnos.get()),
                                   static_cast<TPilotaVypocetList*>(VodorUnos.get()),
                                   static_cast<TPilotaVypocetList*>(MKPSvislaUnos.get())})
    ForEach(*list, [&](TPilotaVypocet& r) { r.ZatezStav = ShiftedReference(r.ZatezStav, n); });
  Invalidate();
  TSedFaze::DeleteZatizeni(Index);
}

// Gives the largest N among the loads chosen: all of them for reference 0, otherwise the one with
// that number counted from 1. The maximum starts at 0, so negative forces and a number that fits
// no load both give 0. With N of 500 and 800, reference 0 gives 800 and reference 1 gives 500.
double TPilotaFaze::DesignVerticalForce(std::int32_t Reference) const {
  const TSedZatizeniList& loads = GetZatizeni();
  double vd = 0.0;
  for (std::int32_t i = loads.GetBaseIndex(); i <= loads.GetLastIndex(); ++i)
    if (Reference == 0 || i - loads.GetBaseIndex() + 1 == Reference) vd = std::max(vd, loads.GetItem(i)->N);
  return vd;
}

void TPilotaFaze::PrepareOutput() {
  TSedFaze::PrepareOutput();
  std::string text;
  CheckData(text);
  // With faulty or missing data no output is made here, and the two later report steps skip
  // records without one.
  if (!text.empty()) return;
  TQLBase* base = TQLFaze::GetBase();
  const std::string job = base ? base->JobName : std::string();
  // The report computes every record for itself, shown in a frame or not, each on a stand-in: what
  // the job stores of a record (its results, its layers along the pile, whether its results are
  // valid) stays what the frames computed.
  for (std::int32_t i = 1; i <= SvislaUnos->GetCount(); ++i) {
    auto& record = static_cast<TPilota_SvislaUnos&>(*SvislaUnos->At(i - 1));
    record.Vystup = velt::report::NewMemVystup();
    // Types 0, 1 and 2 take texts 3, 4 and 5. A record of another type gets no title, which keeps
    // the lookup from running into unrelated texts.
    if (record.TypVypoctu >= 0 && record.TypVypoctu <= 2)
      record.Vystup->SetTitle(FormatNumber(OutText(3 + record.TypVypoctu), i).c_str());
    record.Vystup->SetKind(8);
    WriteOutputTitle(record.Vystup.Get(), velt::JobTitle(FormatNumber(OutText(6), i), job));
    velt::com::OleCheck(record.Vystup->WriteLine(""));
    const TItemStandIn copy(*SvislaUnos, SvislaUnos->GetBaseIndex() + i - 1, record.Clone(0));
    ComputeSvislaUnos(i, nullptr, record.Vystup.Get());
  }
  for (std::int32_t i = 1; i <= VodorUnos->GetCount(); ++i) {
    TPilotaVypocet& record = *VodorUnos->At(i - 1);
    record.Vystup = velt::report::NewMemVystup();
    record.Vystup->SetTitle(FormatNumber(OutText(7), i).c_str());
    record.Vystup->SetKind(8);
    WriteOutputTitle(record.Vystup.Get(), velt::JobTitle(FormatNumber(OutText(8), i), job));
    velt::com::OleCheck(record.Vystup->WriteLine(""));
    const TItemStandIn copy(*VodorUnos, VodorUnos->GetBaseIndex() + i - 1, record.Clone(0));
    ComputeVodorUnos(i, nullptr, record.Vystup.Get());
  }
  for (std::int32_t i = 1; i <= MKPSvislaUnos->GetCount(); ++i) {
    TPilotaVypocet& record = *MKPSvislaUnos->At(i - 1);
    record.Vystup = velt::report::NewMemVystup();
    record.Vystup->SetTitle(FormatNumber(OutText(205), i).c_str());
    record.Vystup->SetKind(8);
    WriteOutputTitle(record.Vystup.Get(), velt::JobTitle(FormatNumber(OutText(206), i), job));
    velt::com::OleCheck(record.Vystup->WriteLine(""));
    const TItemStandIn copy(*MKPSvislaUnos, MKPSvislaUnos->GetBaseIndex() + i - 1, record.Clone(0));
    ComputeSvislaUnosMKP(i, nullptr, record.Vystup.Get());
  }
}

// Must run after PrepareOutput, which makes the outputs, and before FinishOutput, which releases
// them. A record that lacks an output or stored checks is passed over.
void TPilotaFaze::PrepareOutput2() {
  TSedFaze::PrepareOutput2();
  for (TPilotaVypocetList* list : {static_cast<TPilotaVypocetList*>(MKPSvislaUnos.get()),
                                   static_cast<TPilotaVypocetList*>(SvislaUnos.get()),
                                   static_cast<TPilotaVypocetList*>(VodorUnos.get())})
    ForEach(*list, [](TPilotaVypocet& r) {
      if (r.Vystup && r.Checks) r.Checks->Apply(r.Vystup.Get());
    });
}

void TPilotaFaze::FinishOutput() {
  TSedFaze::FinishOutput();
  for (TPilotaVypocetList* list : {static_cast<TPilotaVypocetList*>(MKPSvislaUnos.get()),
                                   static_cast<TPilotaVypocetList*>(SvislaUnos.get()),
                                   static_cast<TPilotaVypocetList*>(VodorUnos.get())})
    ForEach(*list, [](TPilotaVypocet& r) {
      // The checks have to be taken while the output still exists, so this comes before the
      // release. Outputs are released whether or not the record has checks.
      if (r.Vystup && r.Checks) r.Checks->Take(r.Vystup.Get());
      r.Vystup = nullptr;
    });
}

velt::com::HRESULT TPilotaFaze::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  // The cast matters because the result leaves as an untyped pointer: it has to point to the
  // IReportChildren part of the object, not to its start.
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TSedFaze::QueryInterface(iid, object);
}

// The count includes the positions 2 and 6, for which GetItem hands out null, so a caller has to
// accept empty places among the children.
velt::com::HRESULT TPilotaFaze::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 8;
  return velt::com::S_OK;
}

velt::com::HRESULT TPilotaFaze::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TPilotaBase* document = GetPilotaBase();
    // Items 1, 4 and 5 belong to the document and stay null when the stage has none; the others
    // come from the stage itself. Changing a number here shifts what a caller finds at that place.
    switch (Index) {
      case 0: *Item = velt::ReportNodeOf(&GetRozhrani()); break;
      case 1:
        if (document) *Item = velt::ReportNodeOf(&document->GetZeminy());
        break;
      case 3: *Item = velt::ReportNodeOf(&GetZatizeni()); break;
      case 4:
        if (document) *Item = velt::ReportNodeOf(&document->GetGeometrie());
        break;
      case 5:
        if (document) *Item = velt::ReportNodeOf(&document->GetMaterial());
        break;
      case 7: *Item = velt::ReportNodeOf(&GetVoda()); break;
      default: break;
    }
  });
}

velt::com::HRESULT TPilotaFaze::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TPilotaFaze::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    WriteJobHeading(Doc, OutText(2));
  });
}

// ---- Stage list --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TPilotaFazeList, TSedFazeList)

void TPilotaFazeList::Load(TStream& Stream, std::int32_t Context) {
  TSedFazeList::Load(Stream, Context);
  // The value is not used, but it has to be read so that the stream stands at the next object, as
  // Store wrote it.
  ReadVersion(Stream, kVersion);
}

void TPilotaFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TSedFazeList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

TVeltObject* TPilotaFazeList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TPilotaFaze> stage = velt::ReadObjectAs<TPilotaFaze>(Stream, Context);
  // A missing stage ends the reading, since a null entry would break the loops that dereference
  // every stage. On success the caller takes over ownership.
  if (!stage) throw EReadError("Chyba čtení: seznam fází neobsahuje žádnou fázi");
  return stage.release();
}

// ---- Document ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TPilotaBase, TSedBase)

TPilotaBase::TPilotaBase()
    : TSedBase(std::make_unique<TPilotaFazeList>()), Geometrie(std::make_unique<TPilotaGeometrie>()) {
  (void)registered;
  // The document starts with one stage, made active before Clear runs, because Clear ends up in
  // UpdateGeometry and InvalidateResults, which work on the stages and on the active one.
  auto* stage = new TPilotaFaze(this);
  GetFazeList().Add(stage);
  AktFaze = stage;
  Tisknout = true;
  Clear();
  SetSoilReportColumns();
  GetMaterial().ProgramKind = GetProgramKind();
}

TPilotaBase::~TPilotaBase() = default;

void TPilotaBase::Load(TStream& Stream, std::int32_t Context) {
  TSedBase::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  std::unique_ptr<TPilotaGeometrie> geometry = velt::ReadObjectAs<TPilotaGeometrie>(Stream, Context);
  // Thrown before the member is replaced, so the document keeps the pile it had. The checks below
  // need the new geometry and therefore come after this point.
  if (!geometry) throw EReadError("Chyba čtení: dokument piloty bez piloty");
  Geometrie = std::move(geometry);
  // The cover of the bars is held within a quarter of the pile's diameter, as its entry takes it.
  const velt::TEntryRange cover = TPilota_VodorUnos::KrytiRange(Geometrie->PrumerZivira);
  TPilotaFazeList& stages = GetPilotaFazeList();
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s)
    ForEach(stages.GetPilotaFaze(s)->GetVodorUnos(), [&](TPilotaVypocet& r) {
      // A loaded cover is checked against the range, whereas one that a later change of diameter
      // puts out of range is lowered by FitCover.
      velt::RequireInRange({{static_cast<TPilota_VodorUnos&>(r).Kryti, cover, "Krytí"}});
    });
  // The incompressible subsoil lies no higher than the finished ground its entry starts from.
  const double ground = GetFinishedGroundDepth();
  // With the finished ground at 1.5 the lower limit is 1.5 and the upper one stays; at 0 or less
  // the usual range applies unchanged.
  const velt::TEntryRange subsoil =
      ground > 0 ? velt::TEntryRange{ground, TSedVoda::kHloubkaNPRange.Max} : TSedVoda::kHloubkaNPRange;
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s)
    velt::RequireInRange({{stages.GetPilotaFaze(s)->GetVoda().HloubkaNP, subsoil, "Nestlačitelné podloží"}});
}

void TPilotaBase::Store(TStream& Stream, std::int32_t Context) const {
  TSedBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, Geometrie.get(), Context);
}

// Works on the soil list as it is at the time of the call. For that reason the constructor,
// Loaded, ApplyProfilConnect and TakeOverProfile call it after the base class has done its part.
void TPilotaBase::SetSoilReportColumns() {
  GetZeminy().ParamSet = ZeminaParamSet::Of({{0, 4}, {7, 8}, {12, 12}, {14, 14}, {19, 27}});
}

void TPilotaBase::Loaded() {
  TSedBase::Loaded();
  SetSoilReportColumns();
  TPilotaFaze* stage = GetAktPilotaFaze();
  if (!stage) return;
  const double L = Geometrie->DelkaZivira;
  ForEach(stage->GetMKPSvislaUnos(), [&](TPilotaVypocet& r) {
    auto& record = static_cast<TQL_MKP_Pilota_SvislaUnos&>(r);
    // A depth beyond the pile's length is replaced by half the length, not by the length: with L =
    // 12 a stored 15 becomes 6, while 12 stays.
    if (record.HloubkaProSmyk > L) record.HloubkaProSmyk = L / 2;
  });
  // Outside the Czech edition the frame offers no Kh by the Czech standard; a record that has it
  // keeps the user's choice and its results all the same.
}

void TPilotaBase::Clear() {
  TSedBase::Clear();
  Tisknout = true;
  UpdateGeometry();
  // Has to be last, because UpdateGeometry marks the document modified and a cleared document
  // should count as unchanged.
  SetModified(false);
}

// The soil edits follow the stage's pattern: the base class first, then the results are dropped.
void TPilotaBase::SetZemina(std::int32_t& Index, TQLZemina* Soil) {
  TSedBase::SetZemina(Index, Soil);
  InvalidateResults();
}

void TPilotaBase::ZeminaChanged(std::int32_t Index) {
  TSedBase::ZeminaChanged(Index);
  InvalidateResults();
}

void TPilotaBase::DeleteZemina(std::int32_t Index) {
  TSedBase::DeleteZemina(Index);
  InvalidateResults();
}

void TPilotaBase::DataChanged() {
  TSedBase::DataChanged();
  InvalidateResults();
}

void TPilotaBase::ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) {
  TSedBase::ApplyProfilConnect(Connect, Geometry, Assignment, Soils);
  SetSoilReportColumns();
  const double first = Connect.Hodnoty[0], second = Connect.Hodnoty[1];
  // If either height is not given there is no difference to take, and the pile's geometry stays as
  // it was.
  if (IsUnsetDouble(first) || IsUnsetDouble(second)) return;
  const double difference = first - second;
  // The difference goes into hz only when it is not negative. Heights 250 and 248.5 give hz = 1.5;
  // the reverse pair gives -1.5, so the terrain elevation is changed by 1.5 and hz becomes 0.
  if (difference >= 0) {
    Geometrie->hz = difference;
  } else {
    ChangeTerrainElevation(true, -difference);
    Geometrie->hz = 0.0;
  }
  // Needed after hz has changed, since the outline, the subsoil depth and the user's Kh courses
  // all depend on it.
  UpdateGeometry();
}

void TPilotaBase::TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) {
  TSedBase::TakeOverProfile(Task, Rozhrani, Prirazeni, Zeminy);
  SetSoilReportColumns();
  InvalidateResults();
}

// Clears the flags of the active stage's VodorUnos and MKPSvislaUnos records; those of SvislaUnos
// are left alone. Only the flag changes, the records themselves stay. Does nothing without an
// active stage.
void TPilotaBase::InvalidateResults() {
  TPilotaFaze* stage = GetAktPilotaFaze();
  if (!stage) return;
  ForEach(stage->GetVodorUnos(), [](TPilotaVypocet& r) { static_cast<TPilota_VodorUnos&>(r).Spocteno = false; });
  ForEach(stage->GetMKPSvislaUnos(),
          [](TPilotaVypocet& r) { static_cast<TQL_MKP_Pilota_SvislaUnos&>(r).Spocteno = false; });
}

void TPilotaBase::FitCover(TPilota_VodorUnos& Record) const {
  // Lowers a cover that is too large for the pile's diameter and leaves a smaller one as it is,
  // even when it lies under the range's lower limit.
  Record.Kryti = std::min(Record.Kryti, TPilota_VodorUnos::KrytiRange(Geometrie->PrumerZivira).Max);
}

// To be called after any change of the pile's dimensions or of hz. The outline is renewed first,
// then every stage is fitted to the new geometry, and finally the results are dropped and the
// document marked modified. Callers that want it unmodified must reset the mark afterwards, as
// Clear does.
void TPilotaBase::UpdateGeometry() {
  TPilotaGeometrie& g = *Geometrie;
  g.UpdateOutline();
  TPilotaFazeList& stages = GetPilotaFazeList();
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
    TPilotaFaze& stage = *stages.GetPilotaFaze(s);
    TSedVoda& water = stage.GetVoda();
    // The subsoil is pushed down to hz when it lies higher: with hz = 2 a depth of 1.5 becomes 2,
    // while 5 stays. This happens whether or not the subsoil is switched on.
    water.HloubkaNP = std::max(g.hz, water.HloubkaNP);
    ForEach(stage.GetVodorUnos(), [&](TPilotaVypocet& r) {
      auto& record = static_cast<TPilota_VodorUnos&>(r);
      FitCover(record);
      // Only a course entered by the user is cut to the pile. Leaving the lambda here ends the
      // work on this record, not the loop.
      if (record.TypVypoctu != TPilota_VodorUnos::kKhUzivatelske) return;
      TQLRadaBodu& kh = record.GetKh();
      if (kh.GetCount() == 0 || !kh.ClipToRange(g.Vysazeni, g.DelkaZivira)) return;
      // The points are copies and have to be set back after the change. The last point is written
      // before the first, so if clipping leaves a single point, its mark ends as 0.
      TBodRady last = kh.GetPoint(kh.GetLastIndex());
      last.First = 1;
      kh.SetPoint(kh.GetLastIndex(), last);
      TBodRady first = kh.GetPoint(kh.GetBaseIndex());
      first.First = 0;
      kh.SetPoint(kh.GetBaseIndex(), first);
    });
  }
  InvalidateResults();
  SetModified(true);
}

// Counts the layers that the pile passes through between hz and its toe; First receives the number
// of the uppermost one from 1, or 0 when there is none. For interfaces at 0, 3, 8 and 15 with hz =
// 4 and the toe at 12, the first layer ends above hz and is skipped, the second and third count,
// and 15 ends the loop: the result is 2 with First = 2.
std::int32_t TPilotaBase::CountLayersAlongPile(std::int32_t* First) const {
  if (First) *First = 0;
  const TPilotaFaze* stage = GetAktPilotaFaze();
  if (!stage) return 0;
  const TQLRozhrani1DList& interfaces = stage->GetRozhrani();
  const double ht = Geometrie->hz, toe = Geometrie->PataHloubka();
  const std::int32_t first = interfaces.GetBaseIndex(), last = interfaces.GetLastIndex();
  std::int32_t n = 0;
  for (std::int32_t k = first; k <= last; ++k) {
    // A layer ends where the next interface lies. The comparison is strict, so a layer that ends
    // exactly at hz is counted too and gets a thickness of 0 in SyncPileLayers.
    if (k < last && interfaces.GetRozhrani(k + 1)->Hloubka < ht) continue;
    if (n == 0 && First) *First = k - first + 1;
    ++n;
    if (k < last && interfaces.GetRozhrani(k + 1)->Hloubka >= toe) break;
  }
  return n;
}

// Fits the list to the number of layers and renews their limits, measured from hz. With interfaces
// at 0, 3, 8 and 15, hz = 4 and 8 of the pile in the ground, the first layer runs from 0 to 4 and
// the second from 4 to 8, because its lower end at 11 is cut to the pile.
void TPilotaBase::SyncPileLayers(TVrstvyPilotList& Layers) const {
  const std::int32_t n = CountLayersAlongPile();
  while (Layers.GetCount() < n) Layers.Add(std::make_unique<TVrstvaZivira>());
  // Layers are added or removed at the end, so the remaining ones keep their other values by
  // position, not by the soil they once stood for.
  if (Layers.GetCount() > n) Layers.ClearFromIndex(Layers.GetBaseIndex() + n);
  // Zero is also the count without an active stage, so after this line the stage can be
  // dereferenced.
  if (n == 0) return;
  const TQLRozhrani1DList& interfaces = GetAktPilotaFaze()->GetRozhrani();
  const double ht = Geometrie->hz, D = Geometrie->DelkaVZemi();
  const std::int32_t last = interfaces.GetLastIndex();
  // The search skips layers by the same test as CountLayersAlongPile. The two must stay alike, or
  // k0 + j could run past the last interface.
  std::int32_t k0 = interfaces.GetBaseIndex();
  while (k0 < last && interfaces.GetRozhrani(k0 + 1)->Hloubka < ht) ++k0;
  for (std::int32_t j = 0; j < n; ++j) {
    const std::int32_t k = k0 + j;
    TVrstvaZivira& layer = *Layers.At(j);
    const double top = j == 0 ? 0.0 : interfaces.GetRozhrani(k)->Hloubka - ht;
    const double bottom = k == last ? D : interfaces.GetRozhrani(k + 1)->Hloubka - ht;
    layer.Od = std::min(top, D);
    layer.Do = std::min(bottom, D);
    layer.Mocnost = std::abs(layer.Do - layer.Od);
  }
}

double TPilotaBase::GetDrawingUnit() {
  // The larger of two measures decides, so that slender piles are drawn by length and stout ones
  // by diameter. For a diameter of 1, a length of 10 and a VelikostKresby of 10 the unit is
  // max(1.5, 3.5) = 3.5.
  return std::max(1.5 * Geometrie->PrumerZivira, 0.35 * Geometrie->DelkaZivira) * VelikostKresby / 10.0;
}

void TPilotaBase::GetProfileRect(TXYRect& Rect) {
  const double u = GetDrawingUnit(), r = Geometrie->PrumerZivira / 2;
  // The depth starts at the toe and grows to take in the water table and the subsoil, where they
  // are switched on, and the deepest interface. One more unit of length is added below.
  double e = Geometrie->PataHloubka();
  if (TPilotaFaze* stage = GetAktPilotaFaze()) {
    const TSedVoda& water = stage->GetVoda();
    if (water.JeHPV) e = std::max(e, water.HloubkaHPV);
    if (water.JeNP) e = std::max(e, water.HloubkaNP);
    const TQLRozhrani1DList& interfaces = stage->GetRozhrani();
    if (interfaces.GetCount() > 0) e = std::max(e, interfaces.GetRozhrani(interfaces.GetLastIndex())->Hloubka);
  }
  Rect = {u + r, 0.0, 2.1 * u + r, e + 1.0};
}

void TPilotaBase::GetElevationMarkPoint(TXYPt& Point) { Point = {-Geometrie->PrumerZivira / 2 - 1.0, 0.0}; }

void TPilotaBase::GetWaterExtent(double& Left, double& Right) {
  // The extent reaches 2.5 units beyond the pile on either side, so it also covers the soil
  // profile, which ends at 2.1 units. For a unit of 3.5 and a radius of 0.5 it runs from -9.25 to
  // 9.25.
  const double u = GetDrawingUnit(), r = Geometrie->PrumerZivira / 2;
  Left = -r - 2.5 * u;
  Right = 2.5 * u + r;
}

// Read from the outline, so it is right only after the outline has been renewed for the current
// dimensions.
double TPilotaBase::GetWaterDimensionX() { return std::min(Geometrie->Obrys[0].X, Geometrie->Obrys[1].X); }

velt::com::HRESULT TPilotaBase::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TSedBase::QueryInterface(iid, object);
}

// Must match the cases in GetItem: the active stage and its three lists of records.
velt::com::HRESULT TPilotaBase::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 4;
  return velt::com::S_OK;
}

velt::com::HRESULT TPilotaBase::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TPilotaFaze* stage = GetAktPilotaFaze();
    // Without an active stage all four items stay null, although GetCount still reports them.
    if (!stage) return;
    switch (Index) {
      case 0: *Item = velt::ReportNodeOf(stage); break;
      case 1: *Item = velt::ReportNodeOf(&stage->GetSvislaUnos()); break;
      case 2: *Item = velt::ReportNodeOf(&stage->GetVodorUnos()); break;
      case 3: *Item = velt::ReportNodeOf(&stage->GetMKPSvislaUnos()); break;
      default: break;
    }
  });
}

velt::com::HRESULT TPilotaBase::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(137); });
}

// The document adds no text of its own; what is printed comes from its children.
velt::com::HRESULT TPilotaBase::WriteVypis(velt::report::IVeltVystup*, std::int32_t) { return velt::com::S_OK; }

// ---- Layer-parameter guidance --------------------------------------------------------------------

namespace velt::pilota {

// Interpolates in both directions and holds the edge values outside the table. For class 0, D =
// 0.8 and T = 2.25, the width step gives 61.3 and 85.0 for the thicknesses 1.5 and 3, and halfway
// between them the result is 73.15.
double GuidanceEs(std::int32_t Class, double D, double T) {
  // Es [MPa] by class (rows) for the widths 0.6, 1.0 and 1.5 m and the thicknesses 1.5, 3, 5 and
  // 10 m.
  static constexpr double kWidths[3] = {0.6, 1.0, 1.5};
  static constexpr double kThicknesses[4] = {1.5, 3.0, 5.0, 10.0};
  static constexpr double kEs[9][3][4] = {
      {{50.3, 64.5, 80.0, 100.0}, {72.3, 105.5, 110.0, 170.0}, {85.5, 138.5, 160.0, 180.0}},
      {{28.2, 43.1, 58.2, 87.5}, {35.0, 57.3, 75.3, 114.5}, {33.5, 58.8, 87.9, 133.0}},
      {{20.0, 30.8, 41.3, 61.6}, {24.7, 41.0, 54.8, 83.2}, {22.3, 41.2, 63.7, 97.0}},
      {{13.2, 22.0, 31.2, 44.3}, {13.4, 23.9, 33.4, 51.3}, {12.3, 23.0, 36.7, 57.4}},
      {{11.0, 15.5, 18.8, 23.8}, {12.8, 18.4, 22.8, 29.8}, {13.0, 19.4, 24.5, 32.6}},
      {{13.7, 20.2, 26.6, 36.6}, {15.8, 25.0, 32.5, 47.8}, {15.3, 24.5, 36.0, 54.0}},
      {{28.3, 44.5, 56.1, 72.1}, {30.6, 47.8, 69.1, 93.4}, {29.0, 52.5, 78.2, 107.3}},
      {{6.9, 10.0, 12.5, 15.5}, {7.9, 12.5, 15.9, 21.3}, {8.6, 13.7, 18.4, 24.6}},
      {{13.2, 22.0, 31.2, 44.3}, {13.4, 23.9, 33.4, 51.3}, {12.3, 23.0, 36.7, 57.4}},
  };
  if (Class < 0 || Class > 8) RaiseInternalError("Pilota_Base", 13, "taková třída zeminy neexistuje");
  const auto& table = kEs[Class];
  // The column of thickness T in one width's table.
  auto along = [&](const double (&Row)[4]) {
    if (T <= kThicknesses[0]) return Row[0];
    if (T > kThicknesses[3]) return Row[3];
    // T now lies above the first and not above the last thickness, so the search stops at j = 2 at
    // the latest and Row[j + 1] exists. T = 3 stops at j = 0 and gives Row[1].
    std::int32_t j = 0;
    while (T > kThicknesses[j + 1]) ++j;
    return LinearInterpolate(kThicknesses[j], kThicknesses[j + 1], T, Row[j], Row[j + 1]);
  };
  // Each entry is brought to the width first, then read along the thickness.
  double row[4];
  for (std::int32_t j = 0; j < 4; ++j) {
    if (D <= kWidths[0])
      row[j] = table[0][j];
    else if (D <= kWidths[1])
      row[j] = LinearInterpolate(kWidths[0], kWidths[1], D, table[0][j], table[1][j]);
    else if (D <= kWidths[2])
      row[j] = LinearInterpolate(kWidths[1], kWidths[2], D, table[1][j], table[2][j]);
    else
      row[j] = table[2][j];
  }
  return along(row);
}

}  // namespace velt::pilota

void TPilotaBase::FillHelp(std::int32_t Kind, std::int32_t Row, std::vector<std::string>& Lines) const {
  // Cleared before the kind is tested, so an unknown kind gives an empty help and not the previous
  // one.
  Lines.clear();
  if (Kind < 0 || Kind > 7) return;
  TPilotaFaze* stage = GetAktPilotaFaze();
  // The row's layer as every record of the active stage holds it.
  TVrstvyPilotList layers;
  // The layers are worked out in a local list, so asking for help changes no record. A row outside
  // the list leaves the layer null.
  SyncPileLayers(layers);
  const TVrstvaZivira* layer = Row >= 0 && Row < layers.GetCount() ? layers.At(Row) : nullptr;
  auto add = [&Lines](std::string Line) {
    // An empty line is dropped at the top and after another empty one, so the cases below can
    // separate their groups without checking whether a group turned out empty.
    if (Line.empty() && (Lines.empty() || Lines.back().empty())) return;
    Lines.push_back(std::move(Line));
  };
  auto text = [&add](std::int32_t N) {
    const std::string t = OutText(N);
    // Empty texts are left out, so they put no blank line into the help.
    if (!t.empty()) add(t);
  };
  auto texts = [&text](std::int32_t From, std::int32_t To) {
    for (std::int32_t n = From; n <= To; ++n) text(n);
  };
  auto formatted = [](double Value, int Width, int Decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%*.*f", Width, Decimals, Value);
    return std::string(buffer);
  };
  switch (Kind) {
    case 0:
      text(185), add(""), texts(186, 190), add(""), texts(191, 195), add(""), texts(196, 199);
      break;
    case 1:
    case 3: {
      // Without a layer the thickness is 0, for which GuidanceEs returns the values of its
      // smallest thickness.
      const double d = Geometrie->PrumerZivira, t = layer ? layer->Mocnost : 0.0;
      auto es = [&](std::int32_t N, std::int32_t Class) {
        add(OutText(N) + formatted(velt::pilota::GuidanceEs(Class, d, t), 5, 1) + " MPa");
      };
      text(146), add(""), text(147);
      // Text and class numbers run side by side: texts 148 to 151 go with classes 0 to 3, 154 to
      // 156 with 4 to 6, and 159 and 160 with 7 and 8.
      for (std::int32_t c = 0; c < 4; ++c) es(148 + c, c);
      add(""), text(152), text(153);
      for (std::int32_t c = 0; c < 3; ++c) es(154 + c, 4 + c);
      add(""), text(157), text(158), es(159, 7), es(160, 8);
      break;
    }
    case 2:
      text(161), add(""), texts(162, 166), add(""), text(167), text(153), texts(168, 170), add(""), text(171),
          text(158), texts(172, 173);
      break;
    case 4:
      text(174), add(""), text(175), add(" " + std::string(37, '-')), texts(176, 184);
      break;
    case 5:
    case 6: {
      double phi = 0.0;
      if (stage && layer) {
        std::unique_ptr<TQLVrstva1DList> soils = stage->CreateVrstvy(1000);
        if (soils && soils->GetCount() > 0) {
          // The small addition moves a depth that lies exactly on an interface into the layer
          // below it. The index is then held within the list from both sides.
          const std::int32_t at = std::min(soils->IndexAtDepth(Geometrie->hz + layer->Od + 1e-6), soils->GetLastIndex());
          // The angle stays 0 when the layer has no soil, and the text below is printed with 0.00.
          if (const TQLZemina* soil = soils->GetVrstva(std::max(at, soils->GetBaseIndex()))->Zemina) phi = soil->fi;
        }
      }
      text(138), add(""), texts(139, 140), add(""), text(141), add(""), texts(142, 143), add("");
      // The width of 3 is a minimum, so 30.5 is still written in full as 30.50.
      add(OutText(144) + formatted(phi, 3, 2) + OutText(145));
      break;
    }
    case 7: {
      const std::string separator = " " + std::string(45, '-');
      text(200), add(""), text(201), add(separator), text(202), add(separator), texts(203, 204);
      break;
    }
  }
}
