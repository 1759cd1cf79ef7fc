#include "Stab_Import.h"

#include "Cp1250.h"
#include "FClasses.h"
#include "KVKamenicky.h"
#include "QL_Import_Supp.h"
#include "QL_Kotvy.h"
#include "QL_Pritizeni.h"
#include "QL_RadaBodu.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Voda_2D.h"
#include "QL_ZeminaRanges.h"
#include "QL_Zeminy.h"
#include "Stab_Base.h"
#include "WDataFil.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace velt::stab {

namespace {

constexpr std::int16_t kEntryHeader = 2;
constexpr std::int16_t kEntryInterfaces = 10;
constexpr std::int16_t kEntrySurcharges = 11;
constexpr std::int16_t kEntryAnchors = 12;
constexpr std::int16_t kEntryEmbankment = 13;
constexpr std::int16_t kEntrySettings = 14;
constexpr std::int16_t kEntryWater = 15;
constexpr std::int16_t kEntryFoliation = 16;
// The header's data kind of slope-stability data.
constexpr std::int32_t kSlopeData = 4;

constexpr std::int32_t kReal = 10;
constexpr std::int32_t kPointBytes = 2 * kReal;
// The least each record takes: a surcharge (name length, type, five reals), an anchor (six
// reals), a water region (point count, value) and a foliation record (flag, seven reals).
constexpr std::int32_t kSurchargeBytes = 4 + 4 + 5 * kReal;
constexpr std::int32_t kAnchorBytes = 6 * kReal;
constexpr std::int32_t kRegionBytes = 4 + kReal;
constexpr std::int32_t kFoliationBytes = 1 + 7 * kReal;

// The row's validating insertion: a point at the x of another is placed before it without
// asking; a point the row refuses (one already there) is left out.
void InsertPoint(TQLRadaBodu& Row, const TXYPt& P) {
  std::string msg;
  std::int32_t index = -1, err = 0;
  Row.InsertPoint(P, 0, msg, index, err);
  if (err == 2) Row.InsertPoint(P, 1, msg, index, err);
}

TXYPt ReadPoint(TDataStream& S) {
  TXYPt p;
  p.X = S.ReadReal();
  p.Y = S.ReadReal();
  return p;
}

// A count, then that many points, into a new row.
std::unique_ptr<TQLRadaBodu> ReadRow(TDataStream& S) {
  auto row = std::make_unique<TQLRadaBodu>();
  const std::int32_t count = S.ReadCount(kPointBytes);
  for (std::int32_t i = 0; i < count; ++i) {
    const TXYPt p = ReadPoint(S);
    // Taken as the job's reader takes a row's points: a point that is not a number would be saved
    // into a job that no longer opens.
    TQLRadaBodu::CheckPointIsNumber(p.X, p.Y);
    InsertPoint(*row, p);
  }
  return row;
}

// The soil or rigid body that old soil number Number became, nil when it became none.
TQLZemina* ImportedSoil(const TStabBase& Document, const TSoilImportTable& Table, std::int32_t Number) {
  if (Number < 1 || Number > TSoilImportTable::kMaxSoils) return nullptr;
  const TSoilImportTable::TEntry& e = Table.Entries[static_cast<std::size_t>(Number)];
  const TQLZeminaList& list = e.TuheTeleso ? Document.GetTuhaTelesa() : Document.GetZeminy();
  if (!list.ValidIndex(e.Index)) return nullptr;
  return static_cast<TQLZemina*>(list.GetItem(e.Index));
}

// Cuts a strip or trapezoid to [XMin, XMax]; false when nothing of it lies inside. A trapezoid's
// magnitude at a cut is the one of its straight course from q1 to q2.
bool ClipToRange(TQLPritizeni& S, double XMin, double XMax) {
  const double start = S.PoradniceX, end = S.PoradniceX + S.Delka;
  if (start >= XMin && end <= XMax) return true;
  const double a = std::max(start, XMin), b = std::min(end, XMax);
  if (b <= a) return false;
  if (S.Typ == TQLPritizeni::kLichobeznikove) {
    const double qa = S.MagnitudeAt(a), qb = S.MagnitudeAt(b);
    S.Velikost = qa;
    S.VelikostVpravo = qb;
  }
  S.PoradniceX = a;
  S.Delka = b - a;
  return true;
}

}  // namespace

void ReadStabPritizeni(TReaderDataFile& File, TStabBase& Document) {
  TDataEntry entry(File, kEntrySurcharges);
  if (!entry) return;
  TDataStream& s = *entry;
  TStabFaze& stage = *Document.GetAktStabFaze();
  const std::int32_t count = s.ReadCount(kSurchargeBytes);
  for (std::int32_t n = 0; n < count; ++n) {
    auto surcharge = std::make_unique<TQLPritizeni>();
    TQLPritizeni& p = *surcharge;
    p.Nazev = velt::Cp1250ToUtf8(velt::ConvertKamenickyText(s.ReadText(), velt::kmToCp1250));
    switch (const std::int32_t kind = s.ReadInt32()) {
      case 1: p.Typ = TQLPritizeni::kBodove; break;
      case 2: p.Typ = TQLPritizeni::kPasove; break;
      case 3: p.Typ = TQLPritizeni::kLichobeznikove; break;
      default: RefuseOldCode("druhu přitížení", kind);
    }
    const double x = s.ReadReal();
    const double x_end = s.ReadReal();
    double q1 = s.ReadReal();
    double q2 = s.ReadReal();
    p.Sklon = s.ReadReal();
    // A load given from right to left covers the same ground as one given from left to right;
    // its magnitudes stay at their ends.
    p.PoradniceX = std::min(x, x_end);
    p.Delka = std::fabs(x_end - x);
    if (x_end < x) std::swap(q1, q2);
    p.Velikost = q1;
    p.VelikostVpravo = q2;
    p.SetNaPovrchu(true);

    if (p.Typ == TQLPritizeni::kBodove) {
      if (x < Document.XMin || x > Document.XMax) continue;
      p.PoradniceX = x - 0.5;
      p.Delka = 1.0;
      p.Sirka = 1.0;
    } else if (!ClipToRange(p, Document.XMin, Document.XMax)) {
      continue;
    }
    // What the document's reader would refuse is refused here, before a save could write it.
    p.CheckSizes();
    std::int32_t index = -1;
    stage.AddPritizeni(index, surcharge.release());
  }
}

void ReadStabKotvy(TReaderDataFile& File, TStabBase& Document) {
  TDataEntry entry(File, kEntryAnchors);
  if (!entry) return;
  TDataStream& s = *entry;
  TStabFaze& stage = *Document.GetAktStabFaze();
  const std::int32_t count = s.ReadCount(kAnchorBytes);
  for (std::int32_t n = 0; n < count; ++n) {
    auto anchor = std::make_unique<TQLKotva>();
    TQLKotva& k = *anchor;
    k.Pocatek = ReadPoint(s);
    k.Konec2 = ReadPoint(s);
    k.Sila = s.ReadReal();
    k.Vysledky[0] = s.ReadReal();
    k.Delka = std::hypot(k.Konec2.X - k.Pocatek.X, k.Konec2.Y - k.Pocatek.Y);
    k.VzdalMeziKotvami = 1.0;
    k.SetSlopeFromPoints();
    k.RequireEntriesInRange();
    std::int32_t index = -1;
    stage.AddKotva(index, anchor.release());
  }
}

std::unique_ptr<TStabImportNasep> ReadStabNasep(TReaderDataFile& File) {
  TDataEntry entry(File, kEntryEmbankment);
  if (!entry) return nullptr;
  TDataStream& s = *entry;
  if (s.ReadByte() == 0) return nullptr;
  auto nasep = std::make_unique<TStabImportNasep>();
  nasep->Obrys = ReadRow(s);
  // m soil numbers: m - 1 layers, each with the soil below its boundary and its level, then the
  // body's soil.
  const std::int32_t m = s.ReadCount(4);
  std::vector<std::pair<double, std::int32_t>> layers;
  for (std::int32_t i = 1; i < m; ++i) {
    const std::int32_t soil = s.ReadInt32();
    layers.emplace_back(s.ReadReal(), soil);
  }
  const std::int32_t body = m > 0 ? s.ReadInt32() : 0;
  // The list keeps its layers in ascending order; the numbers follow it.
  std::stable_sort(layers.begin(), layers.end(),
                   [](const auto& A, const auto& B) { return A.first < B.first; });
  nasep->Vrstvy = std::make_unique<TQLVrstvaNaspuList>();
  for (const auto& [level, soil] : layers) {
    auto layer = std::make_unique<TQLVrstvaNaspu>();
    layer->Vyska = level;
    nasep->Vrstvy->Add(std::unique_ptr<TVeltObject>(layer.release()));
    nasep->Zeminy.push_back(soil);
  }
  if (m > 0) nasep->Zeminy.push_back(body);
  return nasep;
}

void ReadStabNastaveni(TReaderDataFile& File, TStabBase& Document) {
  TDataEntry entry(File, kEntrySettings);
  if (!entry) return;
  TDataStream& s = *entry;
  TStabDataVypocetList& tasks = Document.GetAktStabFaze()->GetVypocty();
  if (tasks.GetCount() == 0) tasks.Add(new TStabDataVypocet(&tasks));
  TStabDataVypocet& task = *tasks.GetVypocet(tasks.GetBaseIndex());
  StabNastaveni& n = task.Nastaveni;
  switch (s.ReadInt32()) {
    case 1: n.TypSmPlochy = 1; break;
    case 2: n.TypSmPlochy = 0; break;
    default: break;
  }
  switch (s.ReadInt32()) {
    case 1: n.Optimalizovat = false; break;
    case 2:
    case 3: n.Optimalizovat = true; break;
    default: break;
  }
  n.DeliciRoviny = s.ReadByte() != 0;
  n.kh = s.ReadReal();
  velt::RequireInRange({{n.kh, StabNastaveni::kKhRange, StabNastaveni::kKhCaption, 3}});
  switch (s.ReadInt32()) {
    case 0: n.DopocitatKotvy = true; break;
    case 1: n.DopocitatKotvy = false; break;
    default: break;
  }
  const bool polygon = s.ReadByte() != 0;
  s.ReadByte();  // not used
  if (polygon) {
    const std::unique_ptr<TQLRadaBodu> row = ReadRow(s);
    TQLRadaBodu& plocha = task.GetZadanaPlocha();
    plocha.Clear();
    for (std::int32_t i = row->GetBaseIndex(); i <= row->GetLastIndex(); ++i) {
      const TBodRady p = row->GetPoint(i);
      plocha.Add(&p);
    }
  }
  s.ReadByte();  // not used
  task.Kruh.Stred = ReadPoint(s);
  task.Kruh.R = s.ReadReal();
  task.Kruh.Alfa1 = s.ReadReal();
  task.Kruh.Alfa2 = s.ReadReal();
  // As the circle dialog and the job's reader take a circle.
  task.Kruh.RequireInRange();
}

void ReadStabVoda(TReaderDataFile& File, TStabBase& Document) {
  TDataEntry entry(File, kEntryWater);
  if (!entry) return;
  TDataStream& s = *entry;
  TStabFaze& stage = *Document.GetAktStabFaze();
  TQLVoda2D& voda = stage.GetVoda();
  switch (s.ReadInt32()) {
    case 1:
      voda.TypVody = 1;
      voda.HPV = ReadRow(s);
      break;
    case 2: {
      voda.TypVody = 2;
      TQLRozhraniRuNapetiList& regions = *voda.RuIzolinie;
      const std::int32_t count = s.ReadCount(kRegionBytes);
      for (std::int32_t r = 0; r < count; ++r) {
        const std::unique_ptr<TQLRadaBodu> row = ReadRow(s);
        const double value = s.ReadReal();
        std::string msg;
        std::int32_t index = -1, err = 0;
        regions.AddRowChecked(*row, index, msg, err);
        if (err != 0) continue;
        // The value belongs to the region just added, wherever the list's order put it; the fit
        // may drop a region that lies outside the terrain.
        const TQLRozhraniRuNapeti* added = regions.GetItem(index);
        if (stage.GetRozhrani().GetCount() > 0) {
          const TQLRozhrani2D& terrain = *stage.GetRozhrani().GetItem(0);
          if (terrain.Kind == 0 && terrain.GetCount() >= 2) voda.FitToTerrain(terrain);
        }
        const std::int32_t at = regions.IndexOf(added);
        if (at >= 0) regions.GetItem(at)->Hodnota = value;
      }
      break;
    }
    default: break;
  }
}

void ReadStabFoliace(TReaderDataFile& File, TStabBase& Document, const TSoilImportTable& Table) {
  TDataEntry entry(File, kEntryFoliation);
  if (!entry) return;
  TDataStream& s = *entry;
  const std::int32_t count = s.ReadCount(kFoliationBytes);
  for (std::int32_t i = 1; i <= count; ++i) {
    const bool flag = s.ReadByte() != 0;
    double values[4];
    for (double& v : values) v = s.ReadReal();
    for (int k = 0; k < 3; ++k) s.ReadReal();  // not used
    TQLZemina* soil = ImportedSoil(Document, Table, i);
    if (!soil) continue;
    soil->SetFoliace(flag);
    soil->PocatSklonProFoliaci = values[0];
    soil->KoncSklonProFoliaci = values[1];
    soil->SoudrznostProFoliaci = values[2];
    soil->UhelVnitrTreniProFoliaci = values[3];
    // As the soil dialog and the job's reader take a foliated soil.
    const TSoilImportTable::TEntry& e = Table.Entries[static_cast<std::size_t>(i)];
    RequireZeminaInRange(*soil, (e.TuheTeleso ? Document.GetTuhaTelesa() : Document.GetZeminy()).ParamSet);
  }
}

std::unique_ptr<TStabBase> ImportConvertedStabData(const std::string& Name) {
  std::unique_ptr<TReaderDataFile> file;
  try {
    std::int16_t version = 0;
    file = TReaderDataFile::Open(Name, version, kConvertedFileId);
  } catch (const EStreamError&) {
    return nullptr;
  }
  if (!file) return nullptr;

  auto document = std::make_unique<TStabBase>();
  std::int32_t soils = -1, kind = -1;
  if (TDataEntry entry(*file, kEntryHeader); entry) {
    TDataStream& s = *entry;
    s.ReadInt32();
    s.ReadInt16();
    soils = s.ReadInt32();
    s.ReadInt32();
    kind = s.ReadInt32();
  }
  RequireConvertedData(TConvertedHeader{soils, -1, kind}, {kSlopeData}, 0);
  TSoilImportTable table;
  if (soils == 1 && !ReadSoils(*file, *document, table)) return nullptr;

  std::unique_ptr<TStabImportNasep> nasep;
  if (kind == kSlopeData) {
    ReadInterfaces2D(*file, kEntryInterfaces, *document);
    ReadStabPritizeni(*file, *document);
    AssignInterfaceSoils2D(*file, *document, table);
    document->GetAktStabFaze()->RebuildRozhrani();
    ReadStabVoda(*file, *document);
    nasep = ReadStabNasep(*file);
    ReadStabKotvy(*file, *document);
    ReadStabNastaveni(*file, *document);
    ReadStabFoliace(*file, *document, table);
  }
  document->GetAktStabFaze()->RebuildRozhrani();

  if (nasep) {
    TStabFaze* stage = document->AddFaze();
    document->SetAktFaze(stage);
    // The stage refuses an outline of fewer than three points with a message that nobody reads
    // here: such an outline is not offered at all, and the new stage stays without embankment.
    if (nasep->Obrys->GetCount() >= 3) {
      std::string text;
      stage->SetNasep(nasep->Obrys.get(), text);
    }
    stage->RebuildRozhrani();
    TQLNasep& embankment = stage->GetNasep();
    // Layers and soils belong to an embankment the stage took (three points or more, within the
    // world). Each layer keeps the soil of its own record; a layer the embankment cannot hold is
    // gone after the rebuild that adding it runs.
    const bool taken = embankment.Obrys->GetCount() > 0;
    const TQLVrstvaNaspuList& layers = *nasep->Vrstvy;
    for (std::int32_t i = layers.GetBaseIndex(); taken && i <= layers.GetLastIndex(); ++i) {
      const std::int32_t at = stage->AddVrstvaNaspu(layers.GetItem(i)->Vyska - embankment.ZakladniBod.Y);
      const std::size_t k = static_cast<std::size_t>(i - layers.GetBaseIndex());
      if (embankment.Vrstvy->ValidIndex(at))
        embankment.Vrstvy->GetItem(at)->Zemina = ImportedSoil(*document, table, nasep->Zeminy[k]);
    }
    if (taken && !nasep->Zeminy.empty()) embankment.Zemina = ImportedSoil(*document, table, nasep->Zeminy.back());
  }
  document->GetAktStabFaze()->RebuildRozhrani();
  file->Close();
  return document;
}

}  // namespace velt::stab
