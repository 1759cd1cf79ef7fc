/*
 * Implements the footing program's document and its single stage: how they are stored and read
 * back, kept consistent while edited, checked and offered to the report. The document owns the
 * geometry and the cushion, while the stage owns three record lists whose entries refer to loads
 * by number and, in the bearing-capacity list, to soils of the document. Reading has two steps:
 * Load takes the data in the order Store wrote it, and Loaded then turns soil references into
 * pointers. For a text output PrepareOutput computes the records into memory reports,
 * PrepareOutput2 applies the output selections and FinishOutput takes them back. Geometry edits
 * must end in GeometryChanged, which recomputes the drawn points.
 */
#include "Vudid_Base.h"

#include "HXGeom2D.h"
#include "JobTitle.h"
#include "MemVystup.h"
#include "OutputStyles.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_ProfilConnect.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <algorithm>
#include <cstdio>

namespace {

// Runs during static initialization, so the report texts and the persistent classes are known
// before a document is created or read in main.
const bool registered = [] {
  velt::RegisterOutTextUnit(kVudidBaseTextUnit, &VudidBaseTextBase);
  RegisterPersistentClasses({TVudidFaze::StaticClass(), TVudidFazeList::StaticClass()});
  // The program table's modules know the document only by name; where this program is linked
  // its real document is the one read.
  RegisterPersistentClassReplacing(TVudidBase::StaticClass());
  return true;
}();

// N is relative to this unit. The offset is only meaningful once registration has been handed the
// address of VudidBaseTextBase.
std::string OutText(std::int32_t N) { return velt::ReportText(VudidBaseTextBase + N); }

// Text serves as the printf format, so it may contain one integer conversion and no other. A
// result longer than 511 characters is cut to fit the buffer.
std::string FormatNumber(const std::string& Text, std::int32_t Number) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, Text.c_str(), Number);
  return buffer;
}

// The soil report's parameter kinds of the footing: 0 to 8, 12, 14, 15, 16 and 19 to 27.
constexpr std::uint64_t kSoilReportKinds = 0x0FF9D1FFull;

}  // namespace

// The constant initializer takes effect before any dynamic initialization, so although this
// definition follows the registration above, it cannot overwrite an offset stored there.
std::int32_t VudidBaseTextBase = 0;

// ---- Stage -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVudidFaze, TSedFaze)

TVudidFaze::TVudidFaze(TQLBase* ABase)
    : TSedFaze(ABase),
      Vypocet1MSList(std::make_unique<TVudid_1MSList>()),
      Vypocet2MSList(std::make_unique<TVudid_2MSList>()),
      DimenzaceList(std::make_unique<TVudid_DimenzaceList>()) {
  (void)registered;
  // Inside a constructor this call reaches the Clear of this class, not that of a further derived
  // one, and it gives Tisknout its first value.
  Clear();
}

// The lists go in the reverse of their creation, while the inherited part of the stage still
// exists.
TVudidFaze::~TVudidFaze() {
  DimenzaceList.reset();
  Vypocet2MSList.reset();
  Vypocet1MSList.reset();
}

// Gives null when the stage has no document or belongs to a document of another class, so callers
// test the result.
TVudidBase* TVudidFaze::GetVudidBase() const { return dynamic_cast<TVudidBase*>(TQLFaze::GetBase()); }

// The pointers are borrowed. Load replaces the lists, so the array must not be kept across a read.
std::array<TVudidZaznamList*, 3> TVudidFaze::Lists() const {
  return {Vypocet1MSList.get(), Vypocet2MSList.get(), DimenzaceList.get()};
}

// Load numbers must start at 1 because a record uses 0 for "every load". The three lists are read
// into locals and moved into the stage only when all are present, so a failed read leaves the
// previous lists in place, though the inherited part has already been read.
void TVudidFaze::Load(TStream& Stream, std::int32_t Context) {
  TSedFaze::Load(Stream, Context);
  // The records name their loads by number from 1.
  if (GetZatizeni().GetBaseIndex() != 1) throw EReadError("Chyba čtení: zatížení patky nečíslují od 1");
  ReadVersion(Stream, kVersion);
  auto first = velt::ReadObjectAs<TVudid_1MSList>(Stream, Context);
  if (!first) throw EReadError("Chyba čtení: fázi patky chybí záznamy únosnosti");
  // The references follow the first list directly, as Store writes them. They become soil pointers
  // only in Loaded, once the document's soils can be consulted.
  first->ReadZeminaRefs(Stream);
  auto second = velt::ReadObjectAs<TVudid_2MSList>(Stream, Context);
  auto design = velt::ReadObjectAs<TVudid_DimenzaceList>(Stream, Context);
  if (!second || !design) throw EReadError("Chyba čtení: fázi patky chybí seznamy záznamů");
  Vypocet1MSList = std::move(first);
  Vypocet2MSList = std::move(second);
  DimenzaceList = std::move(design);
  Tisknout = ReadBoolean(Stream);
}

void TVudidFaze::Store(TStream& Stream, std::int32_t Context) const {
  TSedFaze::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteObject(Stream, Vypocet1MSList.get(), Context);
  const TQLBase* document = TQLFaze::GetBase();
  if (document) {
    Vypocet1MSList->WriteZeminaRefs(Stream, document->GetZeminy());
  } else {
    // Without a document there are no soils to number, yet one integer per record is still written
    // so that the data after it keeps its position in the stream.
    for (std::int32_t i = 0; i < Vypocet1MSList->GetCount(); ++i) WriteInteger(Stream, -1);
  }
  WriteObject(Stream, Vypocet2MSList.get(), Context);
  WriteObject(Stream, DimenzaceList.get(), Context);
  WriteBoolean(Stream, Tisknout);
}

// Records fresh from the stream need their owning list set again. Without a document the soil
// references stay unresolved.
void TVudidFaze::Loaded() {
  TSedFaze::Loaded();
  const TQLBase* document = TQLFaze::GetBase();
  for (std::int32_t i = Vypocet1MSList->GetBaseIndex(); i <= Vypocet1MSList->GetLastIndex(); ++i) {
    TVudid_1MS& record = *Vypocet1MSList->Get1MS(i);
    record.SetOwner(Vypocet1MSList.get());
    if (document) record.ResolveZeminaRef(document->GetZeminy());
  }
}

void TVudidFaze::Clear() {
  TSedFaze::Clear();
  Tisknout = true;
}

// An inherited message takes precedence. Text must come in empty, since anything already in it
// suppresses the load check.
void TVudidFaze::CheckData(std::string& Text) {
  TSedFaze::CheckData(Text);
  if (Text.empty() && GetZatizeni().GetCount() == 0) Text = "Není zadáno žádné zatížení!";
}

// Without a soil only the inherited filling applies. For a soil that is not rock sigma_c is not
// written, so readers must look at the rock flag first; the flag is set explicitly both ways so
// that a layer filled again does not keep its old state.
void TVudidFaze::FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) {
  TSedFaze::FillVrstva(Layers, Index, Soil);
  if (!Soil) return;
  TQLVrstva1D& layer = *Layers.GetVrstva(Index);
  layer.Value(velt::footing::kValueM) = Soil->m;
  if (Soil->GetHornina()) {
    layer.Value(velt::footing::kValueSigmaC) = Soil->sigma_c;
    SetHornina(layer, true);
  } else {
    SetHornina(layer, false);
  }
}

// An empty load list gives false here and in HasProvozniZatizeni alike, so neither of the analyses
// that depend on them is run.
bool TVudidFaze::HasVypoctoveZatizeni() const {
  const TSedZatizeniList& loads = GetZatizeni();
  for (std::int32_t i = loads.GetBaseIndex(); i <= loads.GetLastIndex(); ++i)
    if (loads.GetItem(i)->Vypoctove) return true;
  return false;
}

bool TVudidFaze::HasProvozniZatizeni() const {
  const TSedZatizeniList& loads = GetZatizeni();
  for (std::int32_t i = loads.GetBaseIndex(); i <= loads.GetLastIndex(); ++i)
    if (!loads.GetItem(i)->Vypoctove) return true;
  return false;
}

// Nothing is computed without a document of this program or while its input check reports a
// message, so the analyses can rely on at least one load and on a cushion that has its soil.
void TVudidFaze::PrepareOutput() {
  TSedFaze::PrepareOutput();
  TVudidBase* document = GetVudidBase();
  if (!document) return;
  std::string text;
  document->CheckData(text);
  if (!text.empty()) return;
  // Every record of a list computed into its own memory report, titled with its number. The
  // record is computed on a copy standing in its place: the results of records no mode showed
  // stay out of the job.
  auto run = [&](TVudidZaznamList& List, std::int32_t Title, std::int32_t Heading, auto Compute) {
    // The analyses count records from 1 while the list has its own first index: with a first index
    // of 0, record 3 is found at 2.
    for (std::int32_t i = 1; i <= List.GetCount(); ++i) {
      const std::int32_t at = List.GetBaseIndex() + i - 1;
      TVudidZaznam& record = *List.GetZaznam(at);
      record.Vystup = velt::report::NewMemVystup();
      record.Vystup->SetTitle(FormatNumber(OutText(Title), i).c_str());
      record.Vystup->SetKind(8);
      WriteOutputTitle(record.Vystup.Get(), velt::JobTitle(FormatNumber(OutText(Heading), i), document->JobName));
      const TItemStandIn copy(List, at, record.Clone(0));
      (this->*Compute)(i, nullptr, record.Vystup.Get());
    }
  };
  // Each list runs only if a load of its kind exists: design loads for bearing capacity, service
  // loads for settlement, either kind for design. With service loads alone, the first list is
  // skipped and the other two run.
  if (HasVypoctoveZatizeni()) run(*Vypocet1MSList, 3, 4, &TVudidFaze::Vypocet1MS);
  if (HasProvozniZatizeni()) run(*Vypocet2MSList, 5, 6, &TVudidFaze::Vypocet2MS);
  if (GetZatizeni().GetCount() > 0) run(*DimenzaceList, 7, 8, &TVudidFaze::VypocetDimenzace);
}

void TVudidFaze::PrepareOutput2() {
  TSedFaze::PrepareOutput2();
  for (TVudidZaznamList* list : Lists()) list->ApplyOutputs();
}

// Undoes what PrepareOutput2 applied to the same three lists, so the two calls belong together
// around one output.
void TVudidFaze::FinishOutput() {
  TSedFaze::FinishOutput();
  for (TVudidZaznamList* list : Lists()) list->TakeOutputs();
}

// The design list is left out because its records accept loads of both kinds. An invalid index
// skips the record upkeep and goes straight to the inherited handling.
void TVudidFaze::ZatizeniChanged(std::int32_t Index) {
  const TSedZatizeniList& loads = GetZatizeni();
  if (loads.ValidIndex(Index)) {
    const bool design = loads.GetItem(Index)->Vypoctove;
    // Bearing capacity takes design loads only, settlement service loads only.
    TVudidZaznamList* lists[] = {Vypocet1MSList.get(), Vypocet2MSList.get()};
    // Runs parallel to the lists above. If load 3 has become a design load, the values are false
    // and true, so only settlement records naming load 3 fall back to 0.
    const bool wrong[] = {!design, design};
    for (int k = 0; k < 2; ++k)
      for (std::int32_t i = lists[k]->GetBaseIndex(); i <= lists[k]->GetLastIndex(); ++i) {
        TVudidZaznam& record = *lists[k]->GetZaznam(i);
        if (record.Zatizeni == Index && wrong[k]) record.Zatizeni = 0;
      }
  }
  TSedFaze::ZatizeniChanged(Index);
}

void TVudidFaze::DeleteZatizeni(std::int32_t Index) {
  // Every reference above the deleted load moves down with its load, so that no two records
  // come to name one load and none names a load that is gone.
  for (TVudidZaznamList* list : Lists())
    for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i) {
      // Deleting load 2 turns references 0, 1, 2 and 3 into 0, 1, 0 and 2. Index has to name an
      // existing load, as it is not tested here.
      TVudidZaznam& record = *list->GetZaznam(i);
      if (record.Zatizeni == Index)
        record.Zatizeni = 0;
      else if (record.Zatizeni > Index)
        --record.Zatizeni;
    }
  TSedFaze::DeleteZatizeni(Index);
}

velt::com::HRESULT TVudidFaze::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TSedFaze::QueryInterface(iid, object);
}

// A null Doc writes nothing. A stage without a document still gets its heading, with an empty job
// name and no project information.
velt::com::HRESULT TVudidFaze::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    const TQLBase* document = TQLFaze::GetBase();
    WriteOutputTitle(Doc, velt::JobTitle(OutText(2), document ? document->JobName : std::string()));
    Doc->WriteLine("");
    if (document) document->WriteProjectInfo(Doc);
  });
}

velt::com::HRESULT TVudidFaze::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

// The count is fixed and covers positions 0 to 8 of GetItem, including those that currently have
// nothing to show.
velt::com::HRESULT TVudidFaze::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 9;
  return velt::com::S_OK;
}

velt::com::HRESULT TVudidFaze::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  // Item stays null for position 3, for an unused cushion, for an empty surcharge list and for
  // document parts when there is no document. Callers must therefore accept a null child; the
  // positions of the others do not shift.
  return velt::ReportGuard([&] {
    using velt::ReportNodeOf;
    TVudidBase* document = GetVudidBase();
    switch (Index) {
      case 0: *Item = ReportNodeOf(&GetRozhrani()); break;
      case 1:
        if (document) *Item = ReportNodeOf(&document->GetZeminy());
        break;
      case 2: *Item = ReportNodeOf(&GetVoda()); break;
      case 4: *Item = ReportNodeOf(&GetZatizeni()); break;
      case 5:
        if (document) *Item = ReportNodeOf(&document->GetGeometrie());
        break;
      case 6:
        if (document && document->GetSterkPolstar().Zadano) *Item = ReportNodeOf(&document->GetSterkPolstar());
        break;
      case 7:
        if (document) *Item = ReportNodeOf(&document->GetMaterial());
        break;
      case 8:
        if (GetSedPritizeni().GetCount() > 0) *Item = ReportNodeOf(&GetSedPritizeni());
        break;
      default: break;
    }
  });
}

// ---- Stage list --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVudidFazeList, TSedFazeList)

void TVudidFazeList::Load(TStream& Stream, std::int32_t Context) {
  // The number of stages can be judged only after the inherited read. Exactly one is required
  // because the document's Load takes the first stage as the active one.
  TSedFazeList::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  // The program works on exactly one stage.
  if (GetCount() != 1) throw EReadError("Chyba čtení: dokument patky má mít jednu fázi");
}

void TVudidFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TSedFazeList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

// The pointer is returned raw and the caller takes ownership. Until then the unique_ptr holds the
// stage.
TVeltObject* TVudidFazeList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TVudidFaze> stage = velt::ReadObjectAs<TVudidFaze>(Stream, Context);
  if (!stage) throw EReadError("Chyba čtení: seznam fází patky neobsahuje žádnou fázi");
  return stage.release();
}

// ---- Document ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVudidBase, TSedBase)

TVudidBase::TVudidBase()
    : TSedBase(std::make_unique<TVudidFazeList>()),
      Geometrie(std::make_unique<TVudidGeometrie>()),
      SterkPolstar(std::make_unique<TVudidSterkPolstar>()) {
  (void)registered;
  // The stage must exist and be active before Clear, which reaches it through GeometryChanged.
  // Geometry and cushion are needed there too, for the plan points, and are therefore created in
  // the initializer list.
  GetFazeList().Add(new TVudidFaze(this));
  AktFaze = GetFazeList().GetFaze(GetFazeList().GetBaseIndex());
  Tisknout = true;
  Clear();
  SetSoilReportKinds();
  GetMaterial().ProgramKind = GetProgramKind();
  SetDefaultTyp();
}

TVudidBase::~TVudidBase() {
  SterkPolstar.reset();
  Geometrie.reset();
}

// Geometry and cushion replace the current ones only after both have been read, together with the
// cushion's soil reference, which Loaded resolves.
void TVudidBase::Load(TStream& Stream, std::int32_t Context) {
  TSedBase::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  auto geometry = velt::ReadObjectAs<TVudidGeometrie>(Stream, Context);
  auto cushion = velt::ReadObjectAs<TVudidSterkPolstar>(Stream, Context);
  if (!geometry || !cushion) throw EReadError("Chyba čtení: dokumentu patky chybí geometrie");
  cushion->ReadZeminaRef(Stream);
  Geometrie = std::move(geometry);
  SterkPolstar = std::move(cushion);
  // AktFaze is a plain pointer into the stage list, so it has to be set again once the stages have
  // been read.
  AktFaze = GetFazeList().GetFaze(GetFazeList().GetBaseIndex());
}

void TVudidBase::Store(TStream& Stream, std::int32_t Context) const {
  TSedBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, Geometrie.get(), Context);
  WriteObject(Stream, SterkPolstar.get(), Context);
  SterkPolstar->WriteZeminaRef(Stream, GetZeminy());
}

void TVudidBase::Loaded() {
  TSedBase::Loaded();
  SterkPolstar->ResolveZeminaRef(GetZeminy());
  SetSoilReportKinds();
  SetDefaultTyp();
  TVudidGeometrie& g = *Geometrie;
  // The overall dimensions are derived values and are rebuilt from their parts, whatever was
  // stored: ax 0.5, cx 0.4 and bx 0.5 give x = 1.4.
  g.x = g.ax + g.cx + g.bx;
  g.y = g.ay + g.cy + g.by;
}

// The order matters: GeometryChanged marks the document as modified, so the flag can be reset only
// as the last step.
void TVudidBase::Clear() {
  TSedBase::Clear();
  Tisknout = true;
  GeometryChanged();
  SetModified(false);
}

// The cushion is checked only if it is in use and nothing earlier was reported, so the user sees
// one message at a time.
void TVudidBase::CheckData(std::string& Text) {
  TSedBase::CheckData(Text);
  if (Text.empty() && SterkPolstar->Zadano && !SterkPolstar->Zemina)
    Text = "Do štěrkopískového polštáře nebyla přiřazena zemina!";
}

// Soils are matched by pointer, so the references must be dropped before the inherited deletion,
// while Index still leads to the soil being removed.
void TVudidBase::DeleteZemina(std::int32_t Index) {
  TQLZeminaList& soils = GetZeminy();
  if (soils.ValidIndex(Index) && SterkPolstar->Zemina == soils.GetZemina(Index)) SterkPolstar->Zemina = nullptr;
  // A bearing-capacity record's soil is set by its computation; it must not outlive the soil.
  if (soils.ValidIndex(Index))
    if (TVudidFaze* stage = GetAktVudidFaze()) {
      TVudid_1MSList& list = stage->Get1MS();
      for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i)
        if (list.Get1MS(i)->Zemina == soils.GetZemina(Index)) list.Get1MS(i)->Zemina = nullptr;
    }
  TSedBase::DeleteZemina(Index);
}

void TVudidBase::ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) {
  TSedBase::ApplyProfilConnect(Connect, Geometry, Assignment, Soils);
  SetSoilReportKinds();
  if (!Geometry) return;
  const double base = Connect.Hodnoty[0];
  if (IsUnsetDouble(Connect.KotaTerenu) || IsUnsetDouble(base)) return;
  // With terrain at 200.0 a base at 198.5 gives hz = 1.5. A base at 200.8 gives d = -0.8, so the
  // terrain is raised by 0.8 and hz becomes 0; the depth is never negative. If either elevation is
  // unset, the depth stays as it was.
  const double d = Connect.KotaTerenu - base;
  if (d >= 0) {
    Geometrie->hz = d;
  } else {
    ChangeTerrainElevation(true, -d);
    Geometrie->hz = 0;
  }
}

// A type already chosen is kept, so repeated calls do no harm. When both flags are set, the strip
// wins over the eccentric column.
void TVudidBase::SetDefaultTyp() {
  TVudidGeometrie& g = *Geometrie;
  if (g.TypVudid != 0) return;
  g.TypVudid = g.Pas ? TVudidGeometrie::kPas
               : g.Excentricka ? TVudidGeometrie::kExcentricka
                               : TVudidGeometrie::kCentricka;
}

void TVudidBase::SetSoilReportKinds() {
  ZeminaParamSet& set = GetZeminy().ParamSet;
  // Bit n of the mask stands for kind n, and byte i takes bits 8i to 8i + 7. Byte 1 is 0xD1, which
  // selects kinds 8, 12, 14 and 15.
  for (int i = 0; i < 6; ++i) set.Bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(kSoilReportKinds >> (8 * i));
}

void TVudidBase::GeometryChanged() {
  UpdatePlanPoints();
  if (TVudidFaze* stage = GetAktVudidFaze()) {
    TSedVoda& water = stage->GetVoda();
    // The depth is only ever increased: with hz = 1.5 a value of 1.0 becomes 1.5, while 4.0 stays.
    water.HloubkaNP = std::max(Geometrie->hz, water.HloubkaNP);
  }
  SetModified(true);
}

// Points are laid out unrotated about the column's centre, with the ax side at negative x and the
// ay side at positive y. Corners come as left upper, left lower, right upper, right lower, which
// is not an order for walking round the outline. With cx = cy = 0.4 and ax = ay = 0.5, P[0] is
// (-0.7, 0.7).
void TVudidBase::UpdatePlanPoints() {
  const TVudidGeometrie& g = *Geometrie;
  std::array<TXYPt, 12>& P = Geometrie->BodyPudorys;
  std::array<TXYPt, 12>& Q = Geometrie->BodyStupen;
  P[0] = {-g.cx / 2 - g.ax, g.cy / 2 + g.ay};
  P[1] = {-g.cx / 2 - g.ax, -g.cy / 2 - g.by};
  P[2] = {g.cx / 2 + g.bx, g.cy / 2 + g.ay};
  P[3] = {g.cx / 2 + g.bx, -g.cy / 2 - g.by};
  P[4] = {-g.cx / 2, g.cy / 2};
  P[5] = {-g.cx / 2, -g.cy / 2};
  P[6] = {g.cx / 2, g.cy / 2};
  P[7] = {g.cx / 2, -g.cy / 2};
  // These four anchors project the column faces onto the slab's upper and right edges. In the same
  // example P[8] and P[9] lie at x = -0.2 and 0.2. They build on P[0] and P[2], so they must be
  // computed before the rotation.
  P[8] = {P[0].X + g.ax, P[0].Y};
  P[9] = {P[0].X + g.ax + g.cx, P[0].Y};
  P[10] = {P[2].X, P[2].Y - g.ay};
  P[11] = {P[2].X, P[2].Y - g.ay - g.cy};
  Q[0] = {-g.cx / 2 - g.avx, g.cy / 2 + g.avy};
  Q[1] = {-g.cx / 2 - g.avx, -g.cy / 2 - g.bvy};
  Q[2] = {g.cx / 2 + g.bvx, g.cy / 2 + g.avy};
  Q[3] = {g.cx / 2 + g.bvx, -g.cy / 2 - g.bvy};
  // The step's anchors lie on its lower edge (Q[4] to Q[7]) and its left edge (Q[8] to Q[11]),
  // each from one corner past both column faces to the other.
  Q[4] = {-g.cx / 2 - g.avx, Q[3].Y};
  Q[5] = {-g.cx / 2, Q[3].Y};
  Q[6] = {g.cx / 2, Q[3].Y};
  Q[7] = {g.cx / 2 + g.bvx, Q[3].Y};
  Q[8] = {Q[0].X, g.cy / 2 + g.avy};
  Q[9] = {Q[0].X, g.cy / 2};
  Q[10] = {Q[1].X, -g.cy / 2};
  Q[11] = {Q[1].X, -g.cy / 2 - g.bvy};
  const TXYPt origin{0.0, 0.0};
  // Turning comes last, and once per point, because the anchors above are derived from unrotated
  // corners.
  for (TXYPt& p : P) p = velt::RotatePoint(p, origin, g.Alfa);
  for (TXYPt& p : Q) p = velt::RotatePoint(p, origin, g.Alfa);
  UpdateCushionPoints();
}

// Works from the dimensions rather than from BodyPudorys, whose points are already turned when
// UpdatePlanPoints calls this.
void TVudidBase::UpdateCushionPoints() {
  const TVudidGeometrie& g = *Geometrie;
  const double s = SterkPolstar->d_sp;
  std::array<TXYPt, 5>& C = SterkPolstar->Body;
  C[0] = {-g.cx / 2 - g.ax - s, g.cy / 2 + g.ay + s};
  C[1] = {-g.cx / 2 - g.ax - s, -g.cy / 2 - g.by - s};
  C[2] = {g.cx / 2 + g.bx + s, g.cy / 2 + g.ay + s};
  C[3] = {g.cx / 2 + g.bx + s, -g.cy / 2 - g.by - s};
  // The fifth point is no corner: it lies on the cushion's left edge level with the slab's upper
  // edge, so its distance from C[0] is the overhang.
  C[4] = {-g.cx / 2 - g.ax - s, g.cy / 2 + g.ay};
  for (TXYPt& p : C) p = velt::RotatePoint(p, TXYPt{0.0, 0.0}, g.Alfa);
}

// A cushion edit leaves the slab, column and step points valid, so only the outline is recomputed.
void TVudidBase::CushionChanged() {
  UpdateCushionPoints();
  SetModified(true);
}

double TVudidBase::GetDrawSize() const {
  // A stretch of 10 leaves the plain factor 1.3: x = 2 and y = 3 give 3.9.
  return std::max(Geometrie->x, Geometrie->y) * 1.3 * KonstantaRoztazeni / 10.0;
}

// The right margin is twice the left one to make room for the soil profile drawn beside the
// footing. For a symmetric footing with x = 2 and s = 2.6 the range is -3.6 to 6.2, and
// GetProfilRect spans 3.6 to 4.9 within it.
void TVudidBase::GetRezXRange(double& Left, double& Right) const {
  const double s = GetDrawSize();
  Left = -(Geometrie->cx / 2 + Geometrie->ax) - s;
  Right = Geometrie->cx / 2 + Geometrie->bx + 2 * s;
}

// The column reaches 1 below the deepest item shown. Water table, incompressible subsoil and
// cushion count only when switched on, and the last interface is taken as the deepest. With hz =
// 1.5, a cushion 0.5 thick and the last interface at 4, it ends at 5.
TXYRect TVudidBase::GetProfilRect() const {
  const TVudidGeometrie& g = *Geometrie;
  const double s = GetDrawSize();
  double depth = g.hz;
  if (const TVudidFaze* stage = GetAktVudidFaze()) {
    const TSedVoda& water = stage->GetVoda();
    if (water.JeHPV) depth = std::max(depth, water.HloubkaHPV);
    if (water.JeNP) depth = std::max(depth, water.HloubkaNP);
    const TQLRozhrani1DList& rows = stage->GetRozhrani();
    if (rows.GetCount() > 0) depth = std::max(depth, rows.GetRozhrani(rows.GetLastIndex())->Hloubka);
  }
  if (SterkPolstar->Zadano) depth = std::max(depth, g.hz + SterkPolstar->h_sp);
  return MakeXYRect(TXYPt{s + g.x / 2, 0.0}, TXYPt{1.5 * s + g.x / 2, depth + 1});
}

TXYPt TVudidBase::GetProfilOrigin() const { return TXYPt{-Geometrie->x / 2 - 1, 0.0}; }

double TVudidBase::GetProfilX() const { return -(Geometrie->cx + Geometrie->ax); }

velt::com::HRESULT TVudidBase::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TSedBase::QueryInterface(iid, object);
}

// The document node has no text of its own and succeeds without touching the report; the content
// comes from its children.
velt::com::HRESULT TVudidBase::WriteVypis(velt::report::IVeltVystup*, std::int32_t) { return velt::com::S_OK; }

velt::com::HRESULT TVudidBase::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(143); });
}

// Must match the positions 0 to 3 that GetItem serves.
velt::com::HRESULT TVudidBase::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 4;
  return velt::com::S_OK;
}

velt::com::HRESULT TVudidBase::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    using velt::ReportNodeOf;
    TVudidFaze* stage = GetAktVudidFaze();
    // Every child comes from the active stage, so without one Item stays null at each position.
    if (!stage) return;
    switch (Index) {
      case 0: *Item = ReportNodeOf(stage); break;
      case 1: *Item = ReportNodeOf(&stage->Get1MS()); break;
      case 2: *Item = ReportNodeOf(&stage->Get2MS()); break;
      case 3: *Item = ReportNodeOf(&stage->GetDimenzace()); break;
      default: break;
    }
  });
}
