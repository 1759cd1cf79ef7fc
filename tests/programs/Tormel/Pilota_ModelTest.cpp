// The pile document's model: geometry, layers along the pile, load references, the Kh rows, and
// the streams of the stage, the records and the data file.
#include "PileTestSupport.h"

#include "ComUtils.h"
#include "DamagedField.h"
#include "FClasses.h"
#include "QL_ProfilConnect.h"
#include "StreamAdapter.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>
#include <unistd.h>

namespace {

using namespace piletest;
namespace fs = std::filesystem;

struct LayerRange {
  double Od, Do;
};

std::vector<LayerRange> Ranges(const TVrstvyPilotList& Layers) {
  std::vector<LayerRange> out;
  for (std::int32_t i = 0; i < Layers.GetCount(); ++i) {
    const TVrstvaZivira& l = *Layers.At(i);
    EXPECT_DOUBLE_EQ(l.Mocnost, std::abs(l.Do - l.Od));
    out.push_back({l.Od, l.Do});
  }
  return out;
}

TEST(PileModel, NewDocumentHasTheDefaultPile) {
  Pile p;
  const TPilotaGeometrie& g = p.doc.GetGeometrie();
  EXPECT_DOUBLE_EQ(g.DelkaZivira, 8.0);
  EXPECT_DOUBLE_EQ(g.PrumerZivira, 1.3);
  EXPECT_DOUBLE_EQ(g.PrumerVPate, 1.3);
  EXPECT_DOUBLE_EQ(g.PataHloubka(), 9.0);
  EXPECT_DOUBLE_EQ(g.DelkaVZemi(), 7.0);
  // Outline in storage order: toe left, head left, toe right, head right.
  EXPECT_DOUBLE_EQ(g.Obrys[0].X, -0.65);
  EXPECT_DOUBLE_EQ(g.Obrys[0].Y, 9.0);
  EXPECT_DOUBLE_EQ(g.Obrys[1].Y, 1.0);
  EXPECT_DOUBLE_EQ(g.Obrys[3].X, 0.65);
  EXPECT_DOUBLE_EQ(p.doc.GetWaterDimensionX(), -0.65);
  // u = max(1.5 d, 0.35 L) = 2.8 at the default drawing size.
  EXPECT_DOUBLE_EQ(p.doc.GetDrawingUnit(), 2.8);
  EXPECT_EQ(p.doc.GetProgramKind(), 5);
  EXPECT_FALSE(p.doc.GetModified());
}

TEST(PileModel, LayersAlongThePileFollowTheProfile) {
  struct Case {
    const char* name;
    std::vector<double> interfaces;  // below the terrain interface at 0
    std::vector<LayerRange> expected;
  };
  const std::vector<Case> cases{
      {"one layer", {}, {{0, 7}}},
      {"a layer ending above the finished ground gives none", {1.5}, {{0, 7}}},
      {"toe in the second layer", {5}, {{0, 3}, {3, 7}}},
      {"an interface below the toe ends the list", {5, 12}, {{0, 3}, {3, 7}}},
      {"a layer below the toe is not reached", {5, 8.5, 9.5}, {{0, 3}, {3, 6.5}, {6.5, 7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pile p;
    for (double z : c.interfaces) p.stage().AddRozhrani(z);
    TVrstvyPilotList layers;
    EXPECT_EQ(p.doc.CountLayersAlongPile(), static_cast<std::int32_t>(c.expected.size()));
    p.doc.SyncPileLayers(layers);
    const auto got = Ranges(layers);
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_DOUBLE_EQ(got[i].Od, c.expected[i].Od);
      EXPECT_DOUBLE_EQ(got[i].Do, c.expected[i].Do);
    }
  }
}

TEST(PileModel, ShorteningDropsLayersWithTheirValuesAndLengtheningAddsDefaults) {
  Pile p;
  p.stage().AddRozhrani(5);
  TVrstvyPilotList layers;
  p.doc.SyncPileLayers(layers);
  ASSERT_EQ(layers.GetCount(), 2);
  layers.At(0)->Es = 40;
  layers.At(1)->Es = 33;
  layers.At(1)->KoefA = 5;
  layers.At(1)->Soudrzna = false;
  p.doc.GetGeometrie().DelkaZivira = 3.5;  // toe at 4.5, above the second layer
  p.doc.UpdateGeometry();
  p.doc.SyncPileLayers(layers);
  ASSERT_EQ(layers.GetCount(), 1);
  EXPECT_DOUBLE_EQ(layers.At(0)->Es, 40);
  EXPECT_DOUBLE_EQ(layers.At(0)->Do, 2.5);
  p.doc.GetGeometrie().DelkaZivira = 8;
  p.doc.SyncPileLayers(layers);
  ASSERT_EQ(layers.GetCount(), 2);
  EXPECT_DOUBLE_EQ(layers.At(1)->Es, 15);
  EXPECT_DOUBLE_EQ(layers.At(1)->KoefA, 20);
  EXPECT_DOUBLE_EQ(layers.At(1)->KoefB, 20);
  EXPECT_TRUE(layers.At(1)->Soudrzna);
}

TEST(PileModel, DeletingALoadKeepsEveryReferenceOnItsLoad) {
  struct Case {
    std::int32_t deleted;
    std::vector<std::int32_t> after;  // references 1, 2, 3
  };
  for (const Case& c : {Case{2, {1, 0, 2}}, Case{1, {0, 1, 2}}, Case{3, {1, 2, 0}}}) {
    SCOPED_TRACE(c.deleted);
    Pile p;
    for (int i = 0; i < 3; ++i) p.AddLoad(100.0 * (i + 1));
    for (std::int32_t ref = 1; ref <= 3; ++ref) {
      p.AddVertical().ZatezStav = ref;
      p.stage().GetMKPSvislaUnos().AddVypocet(nullptr)->ZatezStav = ref;
      p.stage().GetVodorUnos().AddVypocet(nullptr)->ZatezStav = ref;
    }
    auto* deformed = p.stage().GetVodorUnos().AddVypocet(nullptr);
    deformed->ZatezStav = -1;
    p.stage().DeleteZatizeni(c.deleted);
    EXPECT_EQ(p.stage().GetZatizeni().GetCount(), 2);
    for (TPilotaVypocetList* list : {static_cast<TPilotaVypocetList*>(&p.stage().GetSvislaUnos()),
                                     static_cast<TPilotaVypocetList*>(&p.stage().GetMKPSvislaUnos()),
                                     static_cast<TPilotaVypocetList*>(&p.stage().GetVodorUnos())})
      for (std::int32_t i = 0; i < 3; ++i) EXPECT_EQ(list->At(i)->ZatezStav, c.after[static_cast<std::size_t>(i)]);
    EXPECT_EQ(deformed->ZatezStav, -1);
  }
}

TEST(PileModel, ChangesInvalidateTheStoredResults) {
  Pile p;
  auto& h = static_cast<TPilota_VodorUnos&>(*p.stage().GetVodorUnos().AddVypocet(nullptr));
  auto& m = static_cast<TQL_MKP_Pilota_SvislaUnos&>(*p.stage().GetMKPSvislaUnos().AddVypocet(nullptr));
  const auto computed = [&] {
    h.Spocteno = m.Spocteno = true;
  };
  computed();
  p.AddLoad(10);
  EXPECT_FALSE(h.Spocteno || m.Spocteno);
  computed();
  p.stage().VodaChanged();
  EXPECT_FALSE(h.Spocteno || m.Spocteno);
  computed();
  p.stage().AddRozhrani(4);
  EXPECT_FALSE(h.Spocteno || m.Spocteno);
  computed();
  p.doc.ZeminaChanged(p.doc.GetZeminy().GetBaseIndex());
  EXPECT_FALSE(h.Spocteno || m.Spocteno);
}

TEST(PileModel, ChangingTheHeadProjectionClipsAGivenKhRow) {
  Pile p;
  auto& h = static_cast<TPilota_VodorUnos&>(*p.stage().GetVodorUnos().AddVypocet(nullptr));
  for (const auto& [x, y] : {std::pair{0.0, 1.0}, {4.0, 5.0}, {8.0, 9.0}}) {
    const TBodRady point = MakeBodRady(false, x, y);
    h.GetKh().Add(&point);
  }
  p.doc.GetGeometrie().Vysazeni = 2.0;
  p.doc.UpdateGeometry();
  const TQLRadaBodu& kh = h.GetKh();
  ASSERT_GE(kh.GetCount(), 2);
  const TBodRady first = kh.GetPoint(kh.GetBaseIndex()), last = kh.GetPoint(kh.GetLastIndex());
  EXPECT_DOUBLE_EQ(first.X, 2.0);
  EXPECT_DOUBLE_EQ(first.Y, 3.0);
  EXPECT_EQ(first.First, 0);
  EXPECT_DOUBLE_EQ(last.X, 8.0);
  EXPECT_EQ(last.First, 1);
  // The incompressible subsoil never lies above the finished ground.
  p.doc.GetGeometrie().hz = 6.5;
  p.doc.UpdateGeometry();
  EXPECT_DOUBLE_EQ(p.stage().GetVoda().HloubkaNP, 6.5);
}

TEST(PileModel, ATransferredProfileWithBothElevationsSetsTheFinishedGround) {
  struct Case {
    double first, second, hz, terrain_raise;
  };
  for (const Case& c : {Case{105.5, 103.0, 2.5, 0.0}, Case{103.0, 104.5, 0.0, 1.5}}) {
    SCOPED_TRACE(c.first - c.second);
    Pile p;
    std::unique_ptr<TQLProfilConnect> connect = p.doc.CreateProfilConnect();
    connect->Hodnoty[0] = c.first;
    connect->Hodnoty[1] = c.second;
    const std::int32_t interfaces = p.stage().GetRozhrani().GetCount();
    p.doc.ApplyProfilConnect(*connect, true, true, true);
    EXPECT_DOUBLE_EQ(p.doc.GetGeometrie().hz, c.hz);
    // A finished ground above the terrain puts a layer of that thickness over the profile.
    EXPECT_EQ(p.stage().GetRozhrani().GetCount(), interfaces + (c.terrain_raise > 0 ? 1 : 0));
    EXPECT_DOUBLE_EQ(p.doc.GetGeometrie().Obrys[1].Y, c.hz - 1.0);
  }
}

TEST(PileModel, TheReportTreeShowsTheStageAndItsRecordLists) {
  CzechTexts texts;
  Pile p;
  std::int32_t count = 0;
  std::string title;
  ASSERT_EQ(p.doc.GetCount(&count), velt::com::S_OK);
  EXPECT_EQ(count, 4);
  p.doc.GetTitle(&title);
  EXPECT_EQ(title, "Pilota");
  const auto titleOf = [](velt::com::IUnknown* node) {
    void* item = nullptr;
    std::string t;
    if (node && node->QueryInterface(velt::report::IReportItem::iid(), &item) == velt::com::S_OK)
      static_cast<velt::report::IReportItem*>(item)->GetTitle(&t);
    return t;
  };
  const char* expected[] = {"Vstupní data", "Svislá únosnost", "Vodorovná únosnost", "Svislá ún. MKP"};
  for (std::int32_t i = 0; i < 4; ++i) {
    velt::com::IUnknown* node = nullptr;
    p.doc.GetItem(i, &node);
    EXPECT_EQ(titleOf(node), expected[i]);
  }
  velt::com::IUnknown* node = nullptr;
  p.doc.GetItem(4, &node);
  EXPECT_EQ(node, nullptr);
  p.stage().GetCount(&count);
  EXPECT_EQ(count, 8);
  p.stage().GetItem(4, &node);
  EXPECT_EQ(titleOf(node), "Geometrie zivira");
  for (std::int32_t empty : {2, 6, 8}) {
    p.stage().GetItem(empty, &node);
    EXPECT_EQ(node, nullptr) << empty;
  }
  auto out = velt::report::NewMemVystup();
  p.doc.GetGeometrie().WriteVypis(out.Get(), 0);
  const std::string text = PlainText(out.Get());
  for (const char* line : {"Geometrie zivira:", "Délka zivira                   =  8.00 m",
                           "Šířka zivira v patě            =  1.30 m", "Vysazení zivira nad upr. terén =  1.00 m"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// ---- Streams -----------------------------------------------------------------------------------

TEST(PileStreams, AVersion0StageReadsWithoutFiniteElementRecordsAndWritesVersion1) {
  Pile p;
  p.AddVertical().Koef_k = 1.25;
  TPilotaFaze& stage = p.stage();
  // A stage read on its own has no soils to refer to.
  stage.GetRozhrani().GetRozhrani(0)->Zemina = nullptr;
  TMemoryStream old;
  stage.TSedFaze::Store(old, 0);
  WriteVersion(old, 0);
  WriteObject(old, &stage.GetSvislaUnos(), 0);
  WriteObject(old, &stage.GetVodorUnos(), 0);
  WriteBoolean(old, false);
  std::unique_ptr<TPilotaFaze> read = ReadBack<TPilotaFaze>(Bytes(old));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GetMKPSvislaUnos().GetCount(), 0);
  EXPECT_FALSE(read->Tisknout);
  ASSERT_EQ(read->GetSvislaUnos().GetCount(), 1);
  EXPECT_DOUBLE_EQ(static_cast<TPilota_SvislaUnos*>(read->GetSvislaUnos().At(0))->Koef_k, 1.25);
  stage.Tisknout = false;
  EXPECT_EQ(Written(*read), Written(stage));
}

TEST(PileStreams, AVersion0FiniteElementRecordReadsTheNewFieldsDefaults) {
  TQL_MKP_Pilota_SvislaUnos record;
  record.MaxDeformace = 30;
  TMemoryStream old;
  record.TVeltObject::Store(old, 0);
  WriteVersion(old, 0);
  for (bool b : {true, true, true}) WriteBoolean(old, b);
  WriteInteger(old, 0);    // reserved
  WriteInteger(old, 2);    // load reference
  WriteInteger(old, 1);    // what the frame draws
  for (double v : {2.0, 1.0, 30.0}) WriteDouble(old, v);
  WriteInteger(old, 20);   // increments
  WriteInteger(old, 0);    // result code
  for (double v : {150.0, 0.0, 0.0}) WriteDouble(old, v);
  WriteBoolean(old, true);
  WriteBoolean(old, true);  // computed
  for (int i = 0; i < 5; ++i) WriteDouble(old, 0.0);
  WriteRadaBodu(old, &record.GetZatezKrivka());
  for (int t = 0; t < 4; ++t) {
    WriteSmallint(old, 0);
    WriteInteger(old, 1);
    WriteDouble(old, 100.0);
    WriteInteger(old, 2);
    WriteDouble(old, 8.0);
    WriteDouble(old, 0.0);
    WriteDouble(old, 8.0);
    WriteDouble(old, 10.0 * t);
    WriteDouble(old, 20.0 * t);
  }
  {
    velt::TStreamAdapter adapter(old);
    WritePersistObject(&adapter, record.Checks.Get());
  }
  WriteObject(old, &record.GetVrstvy(), 0);
  std::unique_ptr<TQL_MKP_Pilota_SvislaUnos> read = ReadBack<TQL_MKP_Pilota_SvislaUnos>(Bytes(old));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ZatezStav, 2);
  EXPECT_EQ(read->PocetPrirZat, 20);
  EXPECT_DOUBLE_EQ(read->Pomer_l_d, 2.0);
  EXPECT_DOUBLE_EQ(read->Zatizeni, 150.0);
  EXPECT_DOUBLE_EQ(read->KoefPlastTreni, 1.0);
  EXPECT_DOUBLE_EQ(read->HloubkaProSmyk, 4.0);
  EXPECT_FALSE(read->Spocteno);
  ASSERT_EQ(read->Prubehy[3].Hodnoty.size(), 1u);
  EXPECT_DOUBLE_EQ(read->Prubehy[3].Hodnoty[0][1], 60.0);
  // Written back as version 2: the version-1 and version-2 fields follow the layers, as doubles.
  const std::vector<std::uint8_t> again = Written(*read);
  const std::size_t extra = 4 * 8 + 8;
  ASSERT_GT(again.size(), Bytes(old).size() + extra);
  std::unique_ptr<TQL_MKP_Pilota_SvislaUnos> back = ReadBack<TQL_MKP_Pilota_SvislaUnos>(again);
  EXPECT_DOUBLE_EQ(back->HloubkaProSmyk, 4.0);
  EXPECT_EQ(Written(*back), again);
  // The record's reals are doubles in the older file generation too (its empty row and layer
  // list hold no reals of their own).
  RealsAreDoubles = false;
  std::unique_ptr<TQL_MKP_Pilota_SvislaUnos> old_file = ReadBack<TQL_MKP_Pilota_SvislaUnos>(Bytes(old));
  RealsAreDoubles = true;
  ASSERT_TRUE(old_file);
  EXPECT_DOUBLE_EQ(old_file->MaxDeformace, 30.0);
  EXPECT_DOUBLE_EQ(old_file->Prubehy[2].Hodnoty[0][1], 40.0);
  EXPECT_EQ(Written(*old_file), again);
}

TEST(PileStreams, AValueTableLongerThanItsBytesIsRefusedBeforeAllocating) {
  for (const auto& [n, m] : {std::pair{0x7FFFFFFF, 1}, {1, 0x7FFFFFFF}, {-1, 1}, {1, -1}, {65536, 65536}}) {
    SCOPED_TRACE(std::to_string(n) + " x " + std::to_string(m));
    TMemoryStream s;
    WriteSmallint(s, 0);
    WriteInteger(s, n);
    if (n == 1) WriteDouble(s, 1.0);
    WriteInteger(s, m);
    for (int i = 0; i < 8; ++i) WriteDouble(s, 0.0);
    s.SetPosition(0);
    TPrubehyPoPiloteDorvik table;
    EXPECT_THROW(ReadPrubehy(s, table), EReadError);
  }
}

// The horizontal record's frame shows one of three label sizes and one of three ways of drawing the
// values: a file with another size, or with none of the three ways, is refused where it is read,
// and so is the job that holds it, instead of opening and failing in the frame.
TEST(PileStreams, ALabelSizeOrADrawingChoiceTheFrameCannotShowIsAReadError) {
  using namespace velt::test;
  Pile p;
  auto& h = static_cast<TPilota_VodorUnos&>(*p.stage().GetVodorUnos().AddVypocet(nullptr));
  const std::size_t at = FieldOffset(h, h.VelikostPopisu, 5);
  const std::string bytes = ObjectBytes(h);
  for (std::int32_t size : {3, 4, 5}) EXPECT_TRUE(ReadsBack(WithInt32At(bytes, at, size))) << size;
  for (std::int32_t size : {2, 6, 0, -1, 0x7FFFFFFF, static_cast<std::int32_t>(0x80000000u)})
    EXPECT_FALSE(ReadsBack(WithInt32At(bytes, at, size))) << size;
  for (std::uint8_t kresba :
       {TPilota_VodorUnos::kKreslitVse, TPilota_VodorUnos::kNekreslitHodnoty, TPilota_VodorUnos::kKreslitVyznamne}) {
    h.Kresba = kresba;
    EXPECT_TRUE(ReadsBack(ObjectBytes(h))) << int(kresba);
  }
  for (std::uint8_t kresba : {0, TPilota_VodorUnos::kSrafovat | TPilota_VodorUnos::kPrubehySilne}) {
    h.Kresba = kresba;
    EXPECT_FALSE(ReadsBack(ObjectBytes(h))) << int(kresba);
  }
  h.Kresba = TPilota_VodorUnos::kKreslitVse;
  h.VelikostPopisu = 7;
  EXPECT_THROW(ReadBack<TPilotaBase>(Written(p.doc)), EReadError);
}

// Each choice of a record that its frame, drawing and text go by (the analysis, the technology,
// the concreting, the way of giving Kh, the display of the curve) is read only when it is one they
// know: any other value, patched into a valid record's stream, is refused where it is read with
// the message of a damaged file, instead of opening and failing later with an internal error.
TEST(PileStreams, AChoiceNoFrameKnowsIsAReadError) {
  using namespace velt::test;
  Pile p;
  TPilotaFaze& stage = p.stage();
  auto& vertical = static_cast<TPilota_SvislaUnos&>(*stage.GetSvislaUnos().AddVypocet(nullptr));
  auto& horizontal = static_cast<TPilota_VodorUnos&>(*stage.GetVodorUnos().AddVypocet(nullptr));
  auto& curve = static_cast<TQL_MKP_Pilota_SvislaUnos&>(*stage.GetMKPSvislaUnos().AddVypocet(nullptr));
  struct Case {
    const char* Name;
    const TVeltObject& Record;
    std::int32_t& Field;
    std::int32_t Other;  // a valid value apart from the record's own, to find the field by
    std::int32_t Last;   // the choices are 0 .. Last
  };
  const Case cases[] = {
      {"TypVypoctu (svislá)", vertical, vertical.TypVypoctu, 1, 2},
      {"TypBet", vertical, vertical.TypBet, 3, 6},
      {"BetonazZivira", vertical, vertical.BetonazZivira, 1, 2},
      {"TypVypoctu (vodorovná)", horizontal, horizontal.TypVypoctu, 2, 3},
      {"Zobrazeni", curve, curve.Zobrazeni, 1, 2},
  };
  for (const Case& c : cases) {
    const std::size_t at = FieldOffset(c.Record, c.Field, c.Other);
    const std::string bytes = ObjectBytes(c.Record);
    ASSERT_LT(at, bytes.size()) << c.Name;
    for (std::int32_t v = 0; v <= c.Last; ++v) EXPECT_TRUE(ReadsBack(WithInt32At(bytes, at, v))) << c.Name << " " << v;
    for (std::int32_t v : {c.Last + 1, -1, 0x7FFFFFFF, static_cast<std::int32_t>(0x80000000u)}) {
      TMemoryStream s;
      const std::string damaged = WithInt32At(bytes, at, v);
      s.WriteBuffer(damaged.data(), static_cast<std::int64_t>(damaged.size()));
      s.SetPosition(0);
      try {
        ReadObject(s, 0);
        ADD_FAILURE() << c.Name << " " << v << " was read";
      } catch (const EReadError& e) {
        // The reader's account, which the file side shows under the read error, names the value.
        EXPECT_TRUE(velt::IsReaderAccount(e.what())) << e.what();
        EXPECT_NE(std::string(e.what()).find(std::to_string(v)), std::string::npos) << e.what();
      }
    }
  }
}

// A course table of a newer version says so in the words of every newer record; a negative version
// is no version at all.
TEST(PileStreams, ACourseTableOfANewerVersionSaysSo) {
  for (std::int16_t version : {1, -1}) {
    TMemoryStream s;
    WriteSmallint(s, version);
    WriteInteger(s, 0);
    WriteInteger(s, 0);
    WriteDouble(s, 0.0);
    s.SetPosition(0);
    TPrubehyPoPiloteDorvik table;
    try {
      ReadPrubehy(s, table);
      ADD_FAILURE() << version;
    } catch (const EVeltNovejsiVerzeDat& e) {
      EXPECT_EQ(version, 1);
      EXPECT_EQ(std::string(e.what()), "Čtená data (TQL_MKP_Pilota_SvislaUnos) byla vytvořena novější verzí programu - "
                                       "kontaktujte distributora pro upgrade!");
    } catch (const EReadError&) {
      EXPECT_EQ(version, -1);
    }
  }
}

TEST(PileStreams, ADiagramDepthBelowThePileReadsAsHalfItsLength) {
  Pile p;
  p.doc.GetGeometrie().DelkaZivira = 10;
  for (double depth : {12.0, 9.0}) {
    auto& r = static_cast<TQL_MKP_Pilota_SvislaUnos&>(*p.stage().GetMKPSvislaUnos().AddVypocet(nullptr));
    r.HloubkaProSmyk = depth;
  }
  std::unique_ptr<TPilotaBase> read = ReadBack<TPilotaBase>(Written(p.doc));
  ASSERT_TRUE(read);
  read->Loaded();
  TQL_MKP_Pilota_SvislaUnosList& list = read->GetAktPilotaFaze()->GetMKPSvislaUnos();
  EXPECT_DOUBLE_EQ(list.GetMKP(list.GetBaseIndex())->HloubkaProSmyk, 5.0);
  EXPECT_DOUBLE_EQ(list.GetMKP(list.GetBaseIndex() + 1)->HloubkaProSmyk, 9.0);
}

TEST(PileStreams, AHorizontalRecordByTheCzechStandardKeepsItsChoiceAndResults) {
  Pile p;
  auto& h = static_cast<TPilota_VodorUnos&>(*p.stage().GetVodorUnos().AddVypocet(nullptr));
  h.TypVypoctu = TPilota_VodorUnos::kKhCSN;
  h.Spocteno = true;
  std::unique_ptr<TPilotaBase> read = ReadBack<TPilotaBase>(Written(p.doc));
  read->Loaded();
  TPilota_VodorUnosList& list = read->GetAktPilotaFaze()->GetVodorUnos();
  EXPECT_EQ(list.GetVodorUnos(list.GetBaseIndex())->TypVypoctu, TPilota_VodorUnos::kKhCSN);
  EXPECT_TRUE(list.GetVodorUnos(list.GetBaseIndex())->Spocteno);
}

TEST(PileStreams, ANewRecordTakesTheShownRecordsInputsResultsAndLayers) {
  Pile p;
  p.AddLoad(500);
  TPilota_SvislaUnos& first = p.AddVertical(1);
  first.e = 300;
  first.Qyu = 12;
  p.doc.SyncPileLayers(first.GetVrstvy());
  first.GetVrstvy().At(0)->Es = 44;
  auto* second = static_cast<TPilota_SvislaUnos*>(p.stage().GetSvislaUnos().AddVypocet(&first));
  EXPECT_EQ(second->Owner, &p.stage().GetSvislaUnos());
  EXPECT_EQ(second->TypVypoctu, 1);
  EXPECT_DOUBLE_EQ(second->e, 300);
  EXPECT_DOUBLE_EQ(second->Qyu, 12);
  ASSERT_EQ(second->GetVrstvy().GetCount(), 1);
  EXPECT_DOUBLE_EQ(second->GetVrstvy().At(0)->Es, 44);
  // A new horizontal and finite-element record carry their defaults.
  auto& h = static_cast<TPilota_VodorUnos&>(*p.stage().GetVodorUnos().AddVypocet(nullptr));
  EXPECT_TRUE(h.Zelezobeton);
  EXPECT_DOUBLE_EQ(h.Pocet, 6);
  EXPECT_DOUBLE_EQ(h.Profil, 16);
  EXPECT_DOUBLE_EQ(h.Kryti, 40);
  EXPECT_TRUE(h.GetKreslitVse() && h.GetSrafovat() && !h.GetKreslitVyznamne());
  EXPECT_EQ(h.VelikostPopisu, 4);
  auto& m = static_cast<TQL_MKP_Pilota_SvislaUnos&>(*p.stage().GetMKPSvislaUnos().AddVypocet(nullptr));
  EXPECT_DOUBLE_EQ(m.Pomer_l_d, 2.5);
  EXPECT_DOUBLE_EQ(m.DelkaZatKrivky, 1.0);
  EXPECT_DOUBLE_EQ(m.MaxDeformace, 25.0);
  EXPECT_EQ(m.PocetPrirZat, 10);
  EXPECT_DOUBLE_EQ(m.KoefPlastTreni, 1.0);
  EXPECT_DOUBLE_EQ(m.HloubkaProSmyk, 4.0);
  EXPECT_FALSE(m.Spocteno);
}

// A folder of this test's own, removed with everything in it.
struct Folder {
  Folder() : path(fs::temp_directory_path() / ("pile-test-" + std::to_string(::getpid()))) {
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

std::vector<char> FileBytes(const fs::path& File) {
  std::ifstream in(File, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PileStreams, ADataFileSavesReopensAndSavesToTheSameBytes) {
  CzechTexts texts;
  Pile p;
  p.AddLoad(800, "Stálé");
  p.AddLoad(1200, "Nahodilé");
  p.stage().AddRozhrani(5);
  p.stage().GetVoda().JeHPV = true;
  p.stage().GetVoda().HloubkaHPV = 3;
  for (std::int32_t method : {0, 1, 2}) p.AddVertical(method).ZatezStav = method;
  p.stage().GetVodorUnos().AddVypocet(nullptr);
  auto& fem = static_cast<TQL_MKP_Pilota_SvislaUnos&>(*p.stage().GetMKPSvislaUnos().AddVypocet(nullptr));
  fem.Prubehy[0].Zatizeni = {100, 200};
  fem.Prubehy[0].Uzly = {0, 4, 8};
  fem.Prubehy[0].Hodnoty = {{1, 2, 3}, {4, 5, 6}};
  // Valid results are reported as they stand (and the other tables, empty here, read as 0).
  fem.Spocteno = true;
  p.stage().PrepareOutput();
  p.stage().PrepareOutput2();
  p.stage().FinishOutput();
  const velt::TDataFileKind kind{0x10000009, 1, "Zivira"};
  Folder folder;
  const fs::path first = folder.path / "pilota.qpi", second = folder.path / "znovu.qpi";
  velt::SaveDataFile(first.string(), kind, [&](TStream& s) { WriteObject(s, &p.doc, 0); });
  std::unique_ptr<TVeltObject> read;
  velt::OpenDataFile(first.string(), kind, [&](TStream& s, std::int32_t) {
    read = velt::ReadObjectExpecting(s, TPilotaBase::StaticClass(), 0);
  });
  auto* doc = dynamic_cast<TPilotaBase*>(read.get());
  ASSERT_TRUE(doc);
  doc->Loaded();
  velt::SaveDataFile(second.string(), kind, [&](TStream& s) { WriteObject(s, doc, 0); });
  EXPECT_EQ(FileBytes(first), FileBytes(second));
  const TPilotaFaze& stage = *doc->GetAktPilotaFaze();
  EXPECT_EQ(stage.GetZatizeni().GetCount(), 2);
  EXPECT_EQ(stage.GetSvislaUnos().GetCount(), 3);
  EXPECT_EQ(stage.GetMKPSvislaUnos().GetMKP(1)->Prubehy[0].Hodnoty[1][2], 6.0);
  EXPECT_EQ(stage.GetSvislaUnos().At(2)->Owner, &stage.GetSvislaUnos());
}

// The pile's geometry as its entries take it: the length above 0.1 m up to 100 m, the diameters
// 0.04 to 100 m, the projection from 0 and below the length, the finished ground's depth 0 to
// 1000 m; a record holding another is refused where it is read. The defaults: a pile of 8 m
// projecting 1 m.
TEST(PilotaGeometrieReader, RefusesAValueItsEntryWouldRefuse) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  const std::vector<velt::test::TFieldValues<TPilotaGeometrie>> rows = {
      {"délka", &TPilotaGeometrie::DelkaZivira, {1.01, 100}, {nan, inf, 0.1, 1.0, 0.5, 100.5, 200}},
      {"průměr", &TPilotaGeometrie::PrumerZivira, {0.04, 100}, {nan, inf, 0, 0.01, 0.039, 200}},
      {"průměr v patě", &TPilotaGeometrie::PrumerVPate, {0.04, 100}, {nan, -inf, 0.004, 0.039, 200}},
      {"vysazení", &TPilotaGeometrie::Vysazeni, {0, 7.99}, {nan, inf, -0.01, 8, 16}},
      {"hz", &TPilotaGeometrie::hz, {0, 1000}, {nan, inf, -0.01, 2000}},
  };
  velt::test::ExpectOnlyTakenValuesRead(rows);
}

// The pile's stage takes its loads as the pile's load input does: a vertical force from 0 up to
// 10^6 kN; a tension or a force beyond that bound is refused where the stage is read.
TEST(PilotaFazeReader, RefusesALoadItsEntryWouldRefuse) {
  for (const auto& [n, taken] : {std::pair{0.0, true}, {1e6, true}, {-0.01, false}, {1e300, false}}) {
    Pile p;
    p.AddLoad(n);
    EXPECT_EQ(velt::test::ReadsBack(velt::test::ObjectBytes(p.stage())), taken) << n;
  }
}

// The horizontal record's head conditions and bars as its frame takes them (the cover up to a
// quarter of the largest pile here; the document holds it to its own pile), and the finite-element
// record's factor of the shaft friction, above 0 up to 10: a record holding another is refused
// where it is read.
TEST(PileRecordReaders, RefuseAValueTheirEntriesWouldRefuse) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  using H = TPilota_VodorUnos;
  velt::test::ExpectOnlyTakenValuesRead<H>(
      {{"deformace", &H::Deformace, {-1000, 0, 12.5, 1000}, {nan, inf, -inf, -1000.01, 1000.01}},
       {"pootočení", &H::Pootoceni, {-1000, 1000}, {nan, inf, -1000.01, 1000.01}},
       {"profil", &H::Profil, {4, 16, 64}, {nan, inf, -inf, 3.99, 64.01, 0}},
       {"počet", &H::Pocet, {6, 50}, {nan, inf, 5, 5.99, 50.01, -6}},
       {"krytí", &H::Kryti, {10, 40, 25000}, {nan, inf, -inf, 9.99, 0, 25000.01}}},
      [](H&) {});
  using M = TQL_MKP_Pilota_SvislaUnos;
  velt::test::ExpectOnlyTakenValuesRead<M>(
      {{"koef. plášťového tření", &M::KoefPlastTreni, {0.01, 1, 10}, {nan, inf, -inf, 0, -0.01, 10.01}}}, [](M&) {});
}

// A layer along the pile takes its values as its dialog and cells do (a and b from 10, Es from
// 0.1, the spreading angle up to 45°, the subgrade moduli up to 10^5 MN/m3, nh also empty), and
// the depths the profile gave it as numbers; the finite-element record's load, curves and value
// tables, which its analysis derived, only as numbers: anything else is refused where it is read.
TEST(PileRecordReaders, RefuseALayerValueOrAStoredResultThatIsNoNumber) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  using L = TVrstvaZivira;
  velt::test::ExpectOnlyTakenValuesRead<L>(
      {{"od", &L::Od, {0, -3.5, 1e5}, {nan, inf, -inf}},
       {"mocnost", &L::Mocnost, {0, 2}, {nan, inf}},
       {"Es", &L::Es, {0.1, 15, 1e6}, {nan, inf, 0, 0.09, 1.01e6}},
       {"a", &L::KoefA, {10, 1e6}, {nan, 9.99, -20, 1.01e6}},
       {"b", &L::KoefB, {10, 20}, {nan, 0, inf}},
       {"beta", &L::Beta, {0, 45}, {nan, -0.01, 45.01}},
       {"k", &L::K, {0, 1e5}, {nan, -1, 1.01e5}},
       {"nh", &L::Nh, {0, 1e5, UnsetDouble()}, {nan, -1, 1.01e5}}},
      [](L&) {});
  using M = TQL_MKP_Pilota_SvislaUnos;
  for (double v : {nan, inf, -inf, 1e300}) {
    M load, curve, table;
    load.Zatizeni = v;
    const velt::TXYPt point{1.0, v};
    curve.GetZatezKrivka().AddXYPtList(velt::TXYPtList(std::span(&point, 1)));
    table.Prubehy[1].Zatizeni = {100.0, 200.0};
    table.Prubehy[1].Uzly = {0.0, 2.0};
    table.Prubehy[1].Hodnoty = {{1.0, 2.0}, {3.0, v}};
    for (const M* m : {&load, &curve, &table}) EXPECT_FALSE(velt::test::ReadsBack(velt::test::ObjectBytes(*m))) << v;
  }
  M sound;
  sound.Zatizeni = 350;
  const velt::TXYPt point{350.0, -4.2};
  sound.GetZatezKrivka().AddXYPtList(velt::TXYPtList(std::span(&point, 1)));
  sound.Prubehy[1].Zatizeni = {100.0};
  sound.Prubehy[1].Uzly = {0.0, 2.0};
  sound.Prubehy[1].Hodnoty = {{-1.5, 2.0}};
  EXPECT_TRUE(velt::test::ReadsBack(velt::test::ObjectBytes(sound)));
}

// The cover of the bars on the document's pile: up to a quarter of its diameter, which it follows
// down when the pile gets narrower; a job holding a larger one is refused. The least diameter
// leaves the cover its least value.
TEST(PileRecordReaders, TheCoverStaysWithinAQuarterOfThePilesDiameter) {
  for (double d : {TPilotaGeometrie::kPrumerRange.Min, TPilotaGeometrie::kPrumerRange.Max}) {
    const velt::TEntryRange cover = TPilota_VodorUnos::KrytiRange(d);
    EXPECT_LE(cover.Min, cover.Max) << d;
  }
  EXPECT_EQ(TPilota_VodorUnos::KrytiRange(TPilotaGeometrie::kPrumerRange.Min).Max, 10);
  Pile p;
  p.doc.GetGeometrie().PrumerZivira = p.doc.GetGeometrie().PrumerVPate = 0.8;
  auto& h = static_cast<TPilota_VodorUnos&>(*p.stage().GetVodorUnos().AddVypocet(nullptr));
  for (double c : {10.0, 200.0}) {
    h.Kryti = c;
    EXPECT_NO_THROW(ReadBack<TPilotaBase>(Written(p.doc))) << c;
  }
  for (double c : {200.01, 400.0}) {
    h.Kryti = c;
    EXPECT_THROW(ReadBack<TPilotaBase>(Written(p.doc)), EReadError) << c;
  }
  h.Kryti = 150;
  p.doc.GetGeometrie().PrumerZivira = 0.4;
  p.doc.UpdateGeometry();
  EXPECT_EQ(h.Kryti, 100);
  p.doc.GetGeometrie().PrumerZivira = 0.8;
  p.doc.UpdateGeometry();
  EXPECT_EQ(h.Kryti, 100);
}

// Stored horizontal results that no analysis gives (a number beyond any quantity or none at all,
// a course's depths out of order) are forgotten on reading, to be computed again; sound ones stay.
// A course's point that is no number is a damaged file already where the course is read. A sound
// record's moment course (depths 0, 1, 4.4, 8) and summary are stored, then one value is written
// over in the stream, as a damaged file holds it.
TEST(PileRecordReaders, DamagedHorizontalResultsAreComputedAgain) {
  using velt::test::OffsetOfDouble;
  const double nan = std::nan(""), inf = HUGE_VAL;
  enum TRead { kKept, kDropped, kRefused };
  constexpr double kDepth = 4.4, kMoment = -2.625, kNmin = -120.125, kMaxMoment = 3.375;
  const struct {
    const char* Name;
    double Stored, Written;
    TRead Read;
  } cases[] = {
      {"sound", kMoment, kMoment, kKept},
      {"moment -5.49e303", kMoment, -5.49e303, kDropped},
      {"moment beyond any quantity", kMoment, 1.01e15, kDropped},
      {"depths out of order", kDepth, -6.7e-5, kDropped},
      {"Nmin NaN", kNmin, nan, kDropped},
      {"extreme moment infinite", kMaxMoment, -inf, kDropped},
      {"moment NaN", kMoment, nan, kRefused},
      {"depth infinite", kDepth, inf, kRefused},
  };
  TPilota_VodorUnos h;
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {1.0, 1.5}, {kDepth, kMoment}, {8.0, 0.0}}) {
    const TBodRady point = MakeBodRady(false, x, y);
    h.Vystupy[0]->Moment->Add(&point);
  }
  h.Nmin = kNmin;
  h.Vystupy[0]->MaxMoment = kMaxMoment;
  h.Spocteno = true;
  const std::vector<std::uint8_t> sound = Written(h);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string bytes(sound.begin(), sound.end());
    const std::size_t at = OffsetOfDouble(bytes, c.Stored);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(OffsetOfDouble(bytes.substr(at + 1), c.Stored), std::string::npos);
    std::memcpy(bytes.data() + at, &c.Written, 8);
    const std::vector<std::uint8_t> damaged(bytes.begin(), bytes.end());
    if (c.Read == kRefused) {
      EXPECT_THROW(ReadBack<TPilota_VodorUnos>(damaged), EReadError);
      continue;
    }
    std::unique_ptr<TPilota_VodorUnos> read = ReadBack<TPilota_VodorUnos>(damaged);
    ASSERT_TRUE(read);
    const bool kept = c.Read == kKept;
    EXPECT_EQ(read->Spocteno, kept);
    EXPECT_EQ(read->Vystupy[0]->Moment->GetCount(), kept ? 4 : 0);
    EXPECT_EQ(read->Nmin, kept ? kNmin : 0);
  }
}

}  // namespace
