/*
 * Carries a lining between a tunnel document and the lining file. Saving fills a TDataSaveOsteni
 * that merely points at the document's lists and stores it, followed by the desktop settings.
 * Opening loads a carrier that owns its lists, moves them into a new document, and then reads the
 * settings. The plain list pointers are what Store writes, and the private owning pointers decide
 * whether MoveToDocument can give a list away or must copy it first. Load and Store have to keep
 * the same field order.
 */
#include "Osteni_DataSave.h"

#include "KVEntryRange.h"
#include "WRStream.h"

namespace {

// Registers the carrier's class while the program's static objects are being initialised, before
// any lining file is opened.
const bool g_registered = [] {
  RegisterPersistentClasses({TDataSaveOsteni::StaticClass()});
  return true;
}();

template <class T>
std::unique_ptr<T> ReadList(TStream& Stream, std::int32_t Context) {
  return velt::ReadObjectAs<T>(Stream, Context);
}

// The list the carrier refers to, or an empty one when it has none.
template <class T>
std::unique_ptr<T> Take(std::unique_ptr<T>& Own, T*& Ref) {
  // Ref is set before ownership leaves, so it still points at the list after the caller has taken
  // it over. If Own is null an empty list is created, which means the result is never null.
  if (!Own) Own = std::make_unique<T>();
  Ref = Own.get();
  return std::move(Own);
}

}  // namespace

VELT_DEFINE_CLASS(TDataSaveOsteni, TVeltObject)

TDataSaveOsteni::TDataSaveOsteni() {
  (void)g_registered;
  SetDefaults();
}

TDataSaveOsteni::~TDataSaveOsteni() = default;

void TDataSaveOsteni::SetDefaults() {
  Name.clear();
  ReferencePoint = TXYPt{0, 0};
  MinX = MaxX = MinZ = MaxZ = 0;
  BackgroundColor = 0;
  InactiveColor = 0xC0C0C0;
  HeightMultiplier = 1.0;
}

// Fields are filled as they are read, so an exception midway leaves a partly loaded carrier that
// should be dropped.
void TDataSaveOsteni::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Name = ReadString(Stream);
  ReferencePoint = ReadXYPoint(Stream);
  MinX = ReadDouble(Stream);
  MaxX = ReadDouble(Stream);
  MinZ = ReadDouble(Stream);
  MaxZ = ReadDouble(Stream);
  ownFreePoints_ = ReadList<TBrenzo_VolnyUzelList>(Stream, Context);
  ownFreeLines_ = ReadList<TBrenzo_VolnaLinieList>(Stream, Context);
  ownDensificationPoints_ = ReadList<TBrenzo_ZahusUzluList>(Stream, Context);
  ownDensificationLines_ = ReadList<TBrenzo_ZahusLinieList>(Stream, Context);
  ownBeams_ = ReadList<TBrenzo_DediraPrvekList>(Stream, Context);
  // The public pointers are views of the lists just read; a list that came back null leaves its
  // pointer null, and MoveToDocument later replaces it with an empty list.
  FreePoints = ownFreePoints_.get();
  FreeLines = ownFreeLines_.get();
  DensificationPoints = ownDensificationPoints_.get();
  DensificationLines = ownDensificationLines_.get();
  Beams = ownBeams_.get();
  BackgroundColor = ReadInteger(Stream);
  InactiveColor = ReadInteger(Stream);
  HeightMultiplier = ReadDouble(Stream);
  // Every vertical coordinate taken from the canvas is divided by it: it is the drawing settings'
  // height multiplier, held to what their field takes.
  velt::RequireInRange({{HeightMultiplier, velt::kHeightExaggerationRange, "Násobitel výšky"}});
}

// Writes through the public pointers, so it works the same for lists borrowed from a document and
// for lists the carrier owns.
void TDataSaveOsteni::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteString(Stream, Name);
  WriteXYPoint(Stream, ReferencePoint);
  WriteDouble(Stream, MinX);
  WriteDouble(Stream, MaxX);
  WriteDouble(Stream, MinZ);
  WriteDouble(Stream, MaxZ);
  WriteObject(Stream, FreePoints, Context);
  WriteObject(Stream, FreeLines, Context);
  WriteObject(Stream, DensificationPoints, Context);
  WriteObject(Stream, DensificationLines, Context);
  WriteObject(Stream, Beams, Context);
  WriteInteger(Stream, BackgroundColor);
  WriteInteger(Stream, InactiveColor);
  WriteDouble(Stream, HeightMultiplier);
}

void TDataSaveOsteni::FillFromDocument(const TVozevBase& Document, const std::string& AName, const TXYPt& RefPoint) {
  Name = AName;
  ReferencePoint = RefPoint;
  MinX = Document.XMin;
  MaxX = Document.XMax;
  MinZ = Document.YMin;
  MaxZ = Document.YMax;
  // The lists are borrowed, not copied: Document must stay alive and keep these lists for as long
  // as the carrier uses them.
  FreePoints = Document.VolneUzly.get();
  FreeLines = Document.VolneLinie.get();
  DensificationPoints = Document.ZahusUzly.get();
  DensificationLines = Document.ZahusLinie.get();
  // Stages are numbered from the list's base index. A document without stages has no beams to
  // offer, so Beams becomes null.
  TBrenzoFaze* first = Document.GetStages().GetCount() > 0 ? Document.GetFaze(Document.GetStages().GetBaseIndex()) : nullptr;
  Beams = first ? first->Dediray.get() : nullptr;
  BackgroundColor = BarvaPozadi;
  InactiveColor = ColorSleepZadavani;
  HeightMultiplier = velt::HeightExaggeration();
}

void TDataSaveOsteni::MoveToDocument(TVozevBase& Document, std::string& AName, TXYPt& RefPoint) {
  AName = Name;
  RefPoint = ReferencePoint;
  Document.XMin = MinX;
  Document.XMax = MaxX;
  Document.YMin = MinZ;
  Document.YMax = MaxZ;
  // Lists this carrier only refers to (filled from another document) are copied, never shared.
  auto own = [](auto& Own, auto* Ref) {
    using List = typename std::remove_reference_t<decltype(Own)>::element_type;
    // Copies only when the carrier owns no list but refers to one. An owned list is moved without
    // copying, and with neither of the two Take supplies an empty list.
    if (!Own && Ref) Own.reset(static_cast<List*>(Ref->Clone(0).release()));
  };
  // All five copies are made before the first assignment below. Assigning frees the document's old
  // lists, and those may be the very lists the carrier refers to if it was filled from the same
  // document.
  own(ownFreePoints_, FreePoints);
  own(ownFreeLines_, FreeLines);
  own(ownDensificationPoints_, DensificationPoints);
  own(ownDensificationLines_, DensificationLines);
  own(ownBeams_, Beams);
  Document.VolneUzly = Take(ownFreePoints_, FreePoints);
  Document.VolneLinie = Take(ownFreeLines_, FreeLines);
  Document.ZahusUzly = Take(ownDensificationPoints_, DensificationPoints);
  Document.ZahusLinie = Take(ownDensificationLines_, DensificationLines);
  TBrenzoFaze* first = Document.GetStages().GetCount() > 0 ? Document.GetFaze(Document.GetStages().GetBaseIndex()) : nullptr;
  // Without a stage there is nowhere to put the beams; they stay with the carrier and are freed
  // with it.
  if (first) first->Dediray = Take(ownBeams_, Beams);
  // Lists that were read or copied do not belong to this document yet, so the lists and then their
  // items are pointed at it before the rebuilds below run.
  Document.VolneLinie->SetOwner(&Document);
  Document.ZahusLinie->SetOwner(&Document);
  Document.ZahusUzly->SetOwner(&Document);
  for (std::int32_t k = Document.VolneLinie->GetBaseIndex(); k <= Document.VolneLinie->GetLastIndex(); ++k)
    Document.VolneLinie->GetItem(k)->Owner = &Document;
  for (std::int32_t k = Document.ZahusLinie->GetBaseIndex(); k <= Document.ZahusLinie->GetLastIndex(); ++k)
    Document.ZahusLinie->GetItem(k)->Owner = &Document;
  for (std::int32_t k = Document.ZahusUzly->GetBaseIndex(); k <= Document.ZahusUzly->GetLastIndex(); ++k)
    static_cast<TBrenzo_ZahusUzlu*>(Document.ZahusUzly->GetItem(k))->Owner = &Document;
  if (first) {
    first->Dediray->SetOwner(&Document);
    for (std::int32_t k = first->Dediray->GetBaseIndex(); k <= first->Dediray->GetLastIndex(); ++k)
      first->Dediray->GetItem(k)->Owner = &Document;
  }
  Document.RebuildVsechnyBody();
  Document.RebuildVsechnyLinie();
  // These values are global to the drawing, not part of Document, so handing over a lining changes
  // them for everything drawn with them.
  BarvaPozadi = BackgroundColor;
  ColorSleepZadavani = InactiveColor;
  velt::SetHeightExaggeration(HeightMultiplier);
}

velt::TDataFileKind LiningFileKind(const std::string& ProgramName) {
  velt::TDataFileKind kind{kOsteniFileKindId, kOsteniFileVersion, ProgramName};
  // The lining file has always held doubles.
  kind.OldRealsPossible = false;
  return kind;
}

void WriteLiningFileBody(TStream& Stream, const TVozevBase& Document, const std::string& Name, const TXYPt& RefPoint,
                         const TNastaveniDesktop& Desktop) {
  // The carrier lives just for this call and borrows Document's lists, so destroying it leaves
  // them alone.
  TDataSaveOsteni carrier;
  carrier.FillFromDocument(Document, Name, RefPoint);
  WriteObject(Stream, &carrier, 0);
  Desktop.Store(Stream);
}

std::unique_ptr<TVozevBase> ReadLiningFileBody(TStream& Stream, TNastaveniDesktop& Desktop, std::string& Name,
                                               TXYPt& RefPoint) {
  auto document = std::make_unique<TVozevBase>();
  document->Auxiliary = true;
  std::unique_ptr<TDataSaveOsteni> carrier = velt::ReadObjectAs<TDataSaveOsteni>(Stream, 0);
  if (!carrier) throw EReadError("Chyba čtení: soubor neobsahuje žádné ostění.");
  // Name and reference point go through locals and reach the caller's variables only after the
  // settings have loaded, so a failed read leaves both as they were.
  std::string name;
  TXYPt ref{0, 0};
  carrier->MoveToDocument(*document, name, ref);
  Desktop.LoadFromStream(Stream);
  Name = name;
  RefPoint = ref;
  return document;
}

void SaveLiningFile(const std::string& FileName, const std::string& ProgramName, const TVozevBase& Document,
                    const std::string& Name, const TXYPt& RefPoint, const TNastaveniDesktop& Desktop) {
  // The lambda captures by reference, which requires that the body is written before SaveDataFile
  // returns.
  velt::SaveDataFile(FileName, LiningFileKind(ProgramName),
                     [&](TStream& Stream) { WriteLiningFileBody(Stream, Document, Name, RefPoint, Desktop); });
}

std::unique_ptr<TVozevBase> OpenLiningFile(const std::string& FileName, const std::string& ProgramName,
                                           TNastaveniDesktop& Desktop, std::string& Name, TXYPt& RefPoint) {
  std::unique_ptr<TVozevBase> document;
  velt::OpenDataFile(FileName, LiningFileKind(ProgramName), [&](TStream& Stream, std::int32_t) {
    try {
      // Assigned only when the whole body has been read; if an exception passes through, document
      // stays null.
      document = ReadLiningFileBody(Stream, Desktop, Name, RefPoint);
    } catch (const EVeltNovejsiVerzeDat&) {
      // Settings that a newer program wrote may have been read in part: back to the standard.
      Desktop.NotifyAll(1);
      // Rethrown unchanged, so that OpenDataFile still sees the newer-version error. Other
      // exceptions pass by without resetting the settings.
      throw;
    }
  });
  return document;
}
