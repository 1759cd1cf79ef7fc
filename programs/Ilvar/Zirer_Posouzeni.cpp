/*
 * Implements one analysis variant and the numbered list that holds a stage's variants and shows
 * them in the report tree. A variant's options, coefficients and check marks are stored with the
 * job, while its output is never written to the stream. Load and Store of each class have to keep
 * the same field order. The list answers the report tree with the outputs its variants hold at
 * that moment.
 */
#include "Zirer_Posouzeni.h"

#include "ComUtils.h"
#include "KVEntryRange.h"
#include "MemVystup.h"
#include "QL_VypocetZaznam.h"
#include "StreamAdapter.h"
#include "String_Common.h"
#include "TL_Dimenzace.h"
#include "WRStrRes.h"
#include "WRStream.h"

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kZirerPosouzeniTextUnit, &ZirerPosouzeniTextBase);
  RegisterPersistentClasses({TZirerPosouzeni::StaticClass(), TZirerPosouzeniList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(ZirerPosouzeniTextBase + N); }

}  // namespace

std::int32_t ZirerPosouzeniTextBase = 0;

const std::vector<std::string>& ZirerPosouzeniCzechTexts() {
  static const std::vector<std::string> texts{
      "Výsledky posouzení",  // 1 the variant list's node
  };
  return texts;
}

// ---- Variant -----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TZirerPosouzeni, TVeltObject)

TZirerPosouzeni::TZirerPosouzeni(TZirerPosouzeniList* AOwner, std::int32_t N)
    : Owner(AOwner),
      Checks(velt::report::CoVeltMemVystupChecks::Create()),
      Koeficienty(std::make_unique<TFloatList>()) {
  (void)registered;
  Koeficienty->SetBaseIndex(1);
  // SetDefaults empties the coefficient list, so the ones are added after it; the other way round
  // they would be lost. N = 3 gives 1.0 at indices 1 to 3, and N = 0 leaves the list empty.
  SetDefaults();
  const double one = 1.0;
  for (std::int32_t i = 0; i < N; ++i) Koeficienty->Add(&one);
}

TZirerPosouzeni::~TZirerPosouzeni() = default;

// Pressure kind, owner and output stay as they are. The coefficients are removed, not reset to 1,
// so a caller that needs them must add them again as the constructor does.
void TZirerPosouzeni::SetDefaults() {
  Volby = 0x12;
  Kresleni = 0x09;
  VelikostPopisu = 4;
  Koeficienty->Clear();
  if (Checks) Checks->Clear();
}

void TZirerPosouzeni::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  ReadSet(Stream, &Volby, 1);
  ReadSet(Stream, &Kresleni, 1);
  VelikostPopisu = ReadInteger(Stream);
  DruhTlaku = ReadInteger(Stream);
  // The variant's frame and the analysis take only a pressure kind of the three, and the drawing
  // options the frame offers.
  velt::RequireInRange({velt::WholeValue(DruhTlaku, {0, 2}, "druh tlaku varianty")});
  RequireKresbaVysledku(*this);
  // Older files keep the coefficients as 10-byte reals; the list reader converts them.
  std::unique_ptr<TFloatList> coefficients = ReadFloatList(Stream, Context);
  if (coefficients) {
    // The list that was read replaces the old one whole; an absent list becomes an empty one
    // numbered from 1, like the constructor's.
    Koeficienty = std::move(coefficients);
  } else {
    Koeficienty = std::make_unique<TFloatList>();
    Koeficienty->SetBaseIndex(1);
  }
  RequireKoeficienty(*Koeficienty);
  // The check marks are read as a persistent report object, so the report classes are registered
  // before the stream is asked for one.
  velt::report::RegisterReportClasses();
  velt::TStreamAdapter adapter(Stream);
  velt::com::ComPtr<velt::report::IVeltMemVystupChecks> checks;
  // A COM failure is turned into EReadError, the error the other failed reads here raise. Reading
  // into a local leaves Checks untouched when that happens.
  try {
    ReadPersistObject(&adapter, &checks);
  } catch (const velt::com::ComError&) {
    throw EReadError("Chyba čtení: značky kontrol varianty výpočtu nelze načíst");
  }
  Checks = checks;
  // An output from before the load would describe the old settings, so it is dropped.
  Vystup = nullptr;
}

void TZirerPosouzeni::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Volby, 1);
  WriteSet(Stream, &Kresleni, 1);
  WriteInteger(Stream, VelikostPopisu);
  WriteInteger(Stream, DruhTlaku);
  // Owner and Vystup are not written: the list's ReadItem sets the owner, and outputs are made
  // anew for each text output.
  WriteObject(Stream, Koeficienty.get(), Context);
  velt::TStreamAdapter adapter(Stream);
  WritePersistObject(&adapter, Checks.Get());
}

// ---- Variant list ------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TZirerPosouzeniList, TWRCollection)

TZirerPosouzeniList::TZirerPosouzeniList() {
  // Load refuses any other base, and the stage's ComputeEarthPressure uses the variant number
  // directly as the index.
  SetBaseIndex(1);
  Tisknout = true;
  Clear();
}

void TZirerPosouzeniList::Clear() {
  TWRCollection::Clear();
  Hodnota = 0;
}

TVeltObject* TZirerPosouzeniList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TZirerPosouzeni> item = velt::ReadObjectAs<TZirerPosouzeni>(Stream, Context);
  // GetItem and the stage's loops dereference variants without a test, so an empty entry must not
  // get into the list.
  if (!item) throw EReadError("Chyba čtení: seznam variant výpočtu neobsahuje žádnou variantu");
  item->Owner = this;
  return item.release();
}

void TZirerPosouzeniList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  // Variants are numbered from 1 in the frame's tabs, the output and its check marks.
  if (GetBaseIndex() != 1)
    throw EReadError("Chyba čtení: varianty výpočtu číslované od " + std::to_string(GetBaseIndex()));
  ReadVersion(Stream, kVersion);
  Hodnota = ReadInteger(Stream);
  // The flag is not part of the stored data, so a loaded list starts with it on, as a new one
  // does.
  Tisknout = true;
}

void TZirerPosouzeniList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Hodnota);
}

velt::com::HRESULT TZirerPosouzeniList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TWRCollection::QueryInterface(iid, object);
}

// The list's node writes no text itself; the content comes from the variants' outputs handed out
// by GetItem.
velt::com::HRESULT TZirerPosouzeniList::WriteVypis(velt::report::IVeltVystup*, std::int32_t) {
  return velt::com::S_OK;
}

velt::com::HRESULT TZirerPosouzeniList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TZirerPosouzeniList::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = TWRCollection::GetCount();
  return velt::com::S_OK;
}

velt::com::HRESULT TZirerPosouzeniList::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    // Tree positions count from 0 and the list from 1, so position 0 is variant 1. A variant that
    // has no output at the moment leaves the item null.
    TZirerPosouzeni* variant = GetPosouzeni(Index + GetBaseIndex());
    // The output is a counted object: the walker releases what it is handed.
    if (variant->Vystup) {
      variant->Vystup->AddRef();
      *Item = variant->Vystup.Get();
    }
  });
}
