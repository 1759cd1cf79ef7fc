#include "Dud2_Import.h"

#include "Dud2_Base.h"
#include "QL_Import.h"
#include "QL_Kotvy.h"
#include "QL_Pritizeni.h"
#include "QL_Units.h"
#include "TL_Voda.h"
#include "TL_Import.h"
#include "WDataFil.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr std::int16_t kWallEntry = 42;
constexpr std::int16_t kSettingsEntry = 43;
constexpr std::int16_t kStagesEntry = 45;
constexpr std::int32_t kSheetingData = 5;

constexpr std::int32_t kReal = 10;
constexpr std::int32_t kSectionBytes = 8 * kReal;
constexpr std::int32_t kAnchorBytes = 14 * kReal + 2 * 4 + 2;
constexpr std::int32_t kSupportBytes = 2 * 4 + 2 + 5 * kReal;
constexpr std::int32_t kSurchargeBytes = 4 + 2 + 5 * kReal + 1;
constexpr std::int32_t kPairBytes = 2 * kReal;
// The least a stage takes: its fixed fields, the water record and seventeen empty rows.
constexpr std::int32_t kStageBytes = kReal + 5 * 4 + (4 + 3 * kReal) + 1 + 2 * 4 + 1 + 15 * 4 + 1 + 6 * kReal + 5;

// A real of the old data that the document can keep: a length within the model's bounds, any
// other value within those of a pressure; another is a damaged file.
double Length(double Value) {
  velt::RequireInRange({{Value, {-velt::kLengthLimit, velt::kLengthLimit}, "délka"}});
  return Value;
}
double Value(double V) {
  velt::RequireInRange({{V, {-velt::kPressureLimit, velt::kPressureLimit}, "hodnota"}});
  return V;
}

// A point row: an int32 k and its pairs, k of them (Counted) or k + 1; each pair is put in with
// the row's checks, a second point at one depth making a step; of two last points at one depth
// the one that adds nothing goes.
void ReadRow(TDataStream& Stream, TQLRadaBodu& Row, bool Counted) {
  Row.Clear();
  std::int32_t count = 0;
  if (Counted) {
    count = Stream.ReadCount(kPairBytes);
  } else {
    // k + 1 pairs, k itself checked against what the entry holds.
    const std::int64_t at = Stream.GetPosition();
    const std::int32_t k = Stream.ReadInt32();
    if (k < -1 || static_cast<std::int64_t>(k) + 1 > (Stream.GetSize() - at - 4) / kPairBytes)
      throw EReadError("Chyba čtení: řádek je delší než jeho položka");
    count = k + 1;
  }
  for (std::int32_t i = 0; i < count; ++i) {
    const double x = Length(Stream.ReadReal());
    const double y = Value(Stream.ReadReal());
    std::string message;
    std::int32_t index = -1, error = 0;
    Row.InsertPoint(velt::TXYPt{x, y}, 0, message, index, error);
    if (error == 2) Row.InsertPoint(velt::TXYPt{x, y}, 1, message, index, error);
  }
  const std::int32_t n = Row.GetCount();
  if (n > 1 && std::fabs(Row.GetPoint(n).X - Row.GetPoint(n - 1).X) <= 1e-6) {
    std::int32_t err = 0;
    std::string msg;
    Row.DeletePointUnchecked(std::fabs(Row.GetPoint(n).Y) <= 1e-6 ? n : n - 1, err, msg);
  }
}

// A given Kh course: its points as the point dialog takes them, carried down to the toe of the
// wall later; an old course without points leaves the new job's course, which the analysis
// needs, as it is.
void ReadKhRow(TDataStream& Stream, TQLRadaBodu& Row) {
  TQLRadaBodu read(0.0, 10.0);
  ReadRow(Stream, read, true);
  if (read.GetCount() == 0) return;
  for (std::int32_t i = read.GetBaseIndex(); i <= read.GetLastIndex(); ++i)
    velt::RequireInRange({{read.GetPoint(i).X, {0, velt::kLengthLimit}, "Hloubka"},
                          {read.GetPoint(i).Y, TDud2_ModulKh::kKhRange, "Modul Kh"}});
  Row.Clear();
  for (std::int32_t i = read.GetBaseIndex(); i <= read.GetLastIndex(); ++i) {
    const TBodRady p = read.GetPoint(i);
    Row.Add(&p);
  }
}

void ScaleY(TQLRadaBodu& Row, double Factor) {
  for (std::int32_t i = 1; i <= Row.GetCount(); ++i) {
    TBodRady p = Row.GetPoint(i);
    p.Y *= Factor;
    Row.SetPoint(i, p);
  }
}

}  // namespace

void ReadDud2WallBlock(TReaderDataFile& File, TDud2Base& Document) {
  const TDataEntry entry(File, kWallEntry);
  if (!entry) return;
  TDataStream& s = *entry;
  TDud2_Geometrie& wall = Document.GetGeometrie();
  const std::int32_t n = s.ReadCount(kSectionBytes);
  if (n > 0) wall.Clear();
  for (std::int32_t i = 0; i < n; ++i) {
    auto u = std::make_unique<TDud2_GeometrieUsek>();
    u->TypSteny = TDud2_GeometrieUsek::kVlastni;
    u->Jiny_A = s.ReadReal();
    u->Jiny_I = s.ReadReal();
    u->DelkaUseku = s.ReadReal();
    u->Jiny_b1 = s.ReadReal();
    u->Jiny_G = s.ReadReal() * 1000;
    u->Jiny_E = s.ReadReal() * 1000;
    s.ReadReal();
    s.ReadReal();
    u->KoefRedukce = 1.0;
    // As the section dialog and the job's reader take an own section.
    u->RequireEntriesInRange();
    wall.Add(u.release());
  }
  Document.InvalidateResults();
}

void ReadDud2SettingsBlock(TReaderDataFile& File, TDud2Base& Document) {
  const TDataEntry entry(File, kSettingsEntry);
  if (!entry) return;
  TDataStream& s = *entry;
  for (int i = 0; i < 3; ++i) s.ReadReal();
  TTLNastaveni& settings = Document.GetNastaveni();
  settings.Wp = 0;
  settings.PocetDeleni = s.ReadInt32();
  // Taken only as the settings' reader takes it: another would be saved into a job that no longer opens.
  velt::RequireInRange({{static_cast<double>(settings.PocetDeleni), TTLNastaveni::kPocetDeleniRange, "Počet dělení stěny na KP", 0}});
  settings.SetMethod(s.ReadByte() != 0 ? TTLNastaveni::kMetodaCSN : TTLNastaveni::kMetodaKlasicka);
  Document.DataChanged();
}

void ReadDud2StagesBlock(TReaderDataFile& File, TDud2Base& Document) {
  const TDataEntry entry(File, kStagesEntry);
  if (!entry) return;
  TDataStream& s = *entry;
  TDud2FazeList& stages = Document.GetDud2FazeList();
  const std::int32_t count = s.ReadCount(kStageBytes);
  s.ReadInt32();
  Document.AktFaze = stages.GetDud2Faze(stages.GetBaseIndex());
  for (std::int32_t i = 1; i <= count; ++i) {
    TDud2Faze* stage = i == 1 ? Document.GetAktDud2Faze() : Document.AddFaze();
    Document.AktFaze = stage;
    TQLPritizeniList& surcharges = stage->GetPritizeni();
    for (std::int32_t k = surcharges.GetLastIndex(); k >= surcharges.GetBaseIndex(); --k) stage->DeletePritizeni(k);

    double depth = s.ReadReal();
    if (std::fabs(depth) <= 1e-6) depth = 0.1;
    // The pit as its entry and the job's reader take it, within the wall; the fill thickness the
    // old data do not give is brought within the pit.
    velt::RequireInRange({{depth, TDud2_Hloubeni::HloubkaJamyRange(Document.GetGeometrie().DelkaSteny), "Hloubka stavební jámy"}});
    stage->GetHloubeni().HloubkaJamy = depth;
    stage->GetHloubeni().FitToWall(Document.GetGeometrie().DelkaSteny);
    stage->NotifyChanged();
    const std::int32_t nAnchors = s.ReadCount(kAnchorBytes);
    const std::int32_t nSupports = s.ReadCount(kSupportBytes);
    const std::int32_t nSurcharges = s.ReadCount(kSurchargeBytes);
    s.ReadInt32();
    s.ReadInt32();
    // The water goes in only as the document could keep it: a copy takes the record and must
    // survive its own stream.
    {
      std::unique_ptr<TVeltObject> copy = stage->GetVoda().Clone(0);
      auto& water = static_cast<TTLVoda&>(*copy);
      ReadOldWater(s, water);
      (void)water.Clone(0);
      TTLVoda& own = stage->GetVoda();
      own.Typ = water.Typ;
      own.HladinaZa = water.HladinaZa;
      own.HladinaPred = water.HladinaPred;
      own.Gradient = water.Gradient;
    }
    stage->ActivateAndInvalidate();
    for (std::int32_t k = 1; k <= nSurcharges; ++k) {
      auto surcharge = std::make_unique<TQLPritizeni>();
      ReadOldSurcharge(s, *surcharge, k);
      std::int32_t index = -1;
      stage->AddPritizeni(index, surcharge.release());
      stage->PritizeniChanged(index);
    }

    std::vector<std::unique_ptr<TQLKotva>> anchors;
    for (std::int32_t k = 0; k < nAnchors; ++k) {
      double r[14];
      for (double& v : r) v = Value(s.ReadReal());
      for (int k : {0, 6, 8}) Length(r[k]);
      s.ReadInt32();
      s.ReadInt32();
      s.ReadByte();
      const bool restressed = s.ReadByte() == 0;
      auto a = std::make_unique<TQLKotva>();
      a->Pocatek = {0.0, r[0]};
      a->Sila = r[1];
      a->Modul = Value(r[4] * 1000);
      // The old data give the area in m2; the diameter is kept in mm, as its field shows it.
      a->Prumer = 1000 * std::sqrt(std::max(0.0, 4 * r[5] / std::numbers::pi));
      a->Delka = r[6];
      a->Sklon = r[7];
      a->VzdalMeziKotvami = r[8];
      // The largest permissible force: -1 marks an anchor re-stressed in this stage.
      a->HodnotaProgramu = restressed ? -1 : 0;
      anchors.push_back(std::move(a));
    }
    std::vector<std::unique_ptr<TDud2_Podpora>> supports;
    for (std::int32_t k = 0; k < nSupports; ++k) {
      s.ReadInt32();
      s.ReadInt32();
      auto p = std::make_unique<TDud2_Podpora>();
      p->VynucenaDeformace = s.ReadByte() != 0;
      s.ReadByte();
      p->Hloubka = s.ReadReal();
      p->Deformace = s.ReadReal();
      p->Sila = s.ReadReal();
      p->Vzdalenost = s.ReadReal();
      s.ReadReal();
      // As the support dialog and the job's reader take a support.
      velt::RequireInRange({{p->Hloubka, TDud2_Podpora::HloubkaRange(Document.GetGeometrie().DelkaSteny), "Hloubka podpory"}});
      p->RequireEntriesInRange();
      supports.push_back(std::move(p));
    }

    TDud2_ModulKh& kh = stage->GetModulKh();
    kh.Zadat = s.ReadByte() == 0;
    ReadKhRow(s, *kh.KhPred);
    ReadKhRow(s, *kh.KhZa);
    Document.InvalidateResults();
    s.ReadByte();
    TQLRadaBodu dropped;
    ReadRow(s, dropped, false);
    TDud2_Vypocet& v = stage->GetVypocet();
    TVystupy_MKP& r = *v.VysledkyMKP;
    for (TQLRadaBodu* row : {v.TlakZa.get(), v.TlakPred.get(), v.AktivniZa.get(), v.AktivniPred.get(),
                             v.KlidovyPred.get(), v.KlidovyZa.get(), v.PasivniZa.get(), v.PasivniPred.get(),
                             v.ModulZa.get(), v.ModulPred.get(), r.Deformace.get(), r.Posouvajici.get(),
                             r.Moment.get(), r.Napeti.get()})
      ReadRow(s, *row, false);
    for (TQLRadaBodu* row : {v.AktivniPred.get(), v.KlidovyPred.get(), v.PasivniPred.get(), r.Deformace.get()})
      ScaleY(*row, -1);
    v.Stav = TDud2_Vypocet::kNespocteno;
    s.ReadByte();
    for (int k = 0; k < 5; ++k) s.ReadReal();
    for (int k = 0; k < 5; ++k) s.ReadByte();
    s.ReadReal();

    // Anchors by depth: one the stage inherited stays (re-stressed when the old data say so), a
    // new one is added; an inherited one the old stage lacks goes.
    TQLKotvaList& own = stage->GetKotvy();
    auto anchorAt = [&](double Depth) -> TQLKotva* {
      for (std::int32_t k = own.GetBaseIndex(); k <= own.GetLastIndex(); ++k)
        if (std::fabs(own.GetKotva(k)->Pocatek.Y - Depth) < 1e-6) return own.GetKotva(k);
      return nullptr;
    };
    for (const auto& a : anchors) {
      if (TQLKotva* there = anchorAt(a->Pocatek.Y)) {
        if (a->HodnotaProgramu == -1) {
          there->Dopnuti = true;
          there->Sila = a->Sila;
          there->RequireEntriesInRange();
        }
        continue;
      }
      a->RequireEntriesInRange();
      std::int32_t index = -1;
      stage->AddKotva(index, static_cast<TQLKotva*>(a->Clone(0).release()));
      stage->UpdateKotva(index);
      stage->KotvaChanged(index);
    }
    for (std::int32_t k = own.GetLastIndex(); k >= own.GetBaseIndex(); --k) {
      bool found = false;
      for (const auto& a : anchors) found = found || std::fabs(own.GetKotva(k)->Pocatek.Y - a->Pocatek.Y) <= 1e-6;
      if (!found) stage->DeleteKotva(k);
    }
    // Supports by depth likewise; those kept keep their values.
    TDud2_PodporyList& props = stage->GetPodpory();
    for (const auto& p : supports) {
      bool there = false;
      for (std::int32_t k = props.GetBaseIndex(); k <= props.GetLastIndex(); ++k)
        there = there || std::fabs(props.GetItem(k)->Hloubka - p->Hloubka) < 1e-6;
      if (there) continue;
      const std::int32_t index = stage->AddPodpora(static_cast<TDud2_Podpora*>(p->Clone(0).release()));
      stage->PodporaChanged(index);
    }
    for (std::int32_t k = props.GetLastIndex(); k >= props.GetBaseIndex(); --k) {
      bool found = false;
      for (const auto& p : supports) found = found || std::fabs(props.GetItem(k)->Hloubka - p->Hloubka) <= 1e-6;
      if (!found) stage->DeletePodpora(k);
    }
  }
  Document.AktFaze = stages.GetDud2Faze(stages.GetBaseIndex());
}

std::unique_ptr<TDud2Base> ImportConvertedDud2Data(const std::string& Name) {
  std::unique_ptr<TReaderDataFile> file = OpenConvertedFile(Name);
  if (!file) return nullptr;
  auto document = std::make_unique<TDud2Base>();
  const TConvertedHeader header = ReadConvertedHeader(*file);
  RequireConvertedData(header, {kSheetingData});
  if (header.Soils == 1 && !ReadSoilsAndProfile1D(*file, *document)) return nullptr;
  if (header.Surcharges == 1) ReadSurchargesBlock(*file, *document);
  if (header.Structure == kSheetingData) {
    ReadDud2WallBlock(*file, *document);
    ReadDud2SettingsBlock(*file, *document);
    ReadDud2StagesBlock(*file, *document);
  }
  document->SetModified(false);
  return document;
}
