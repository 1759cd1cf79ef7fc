// The results of a stage's analysis: the solver output reader on files written by hand (on the
// fixed small stage of the fuzzer), the stream form, the names and the node table of the report.

#include "Brenzo_Vysledky.h"
#include "OutputFileFuzz.h"
#include "Sorter2D.h"
#include "../model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using velt::fuzz::OutputStage;
using velt::fuzz::TempFile;

constexpr double kUnread = 1.7e308;

class VysledkyTest : public ::testing::Test {
 protected:
  OutputStage stage;
  TQMKVysledky results{&stage};

  void SetUp() override {
    reporttest::InstallCzechTexts({{&VysledkyTextBase, &VysledkyCzechTexts()}});
    results.AllocateValues(static_cast<std::int32_t>(stage.Nodes.size()));
  }
  void TearDown() override { reporttest::RemoveCzechTexts(); }

  bool Read(std::int32_t Kind, const std::string& Text) {
    const TempFile file(Text);
    return results.ReadOutputFile(Kind, file.Name, nullptr);
  }
  const std::vector<double>& Values(std::int32_t Q) { return results.GetQuantity(Q).Values; }
  std::vector<std::int32_t> ResultNodes() const {
    std::vector<std::int32_t> out;
    for (std::int32_t i = 0; i < stage.VysledkoveUzly.GetCount(); ++i)
      out.push_back(stage.VysledkoveUzly.GetValue(stage.VysledkoveUzly.GetBaseIndex() + i));
    return out;
  }
};

TEST_F(VysledkyTest, SectionsGoOnThroughCommentsAndEndAtALineWithoutNodeNumber) {
  ASSERT_TRUE(Read(0,
                   "NODAL DISPLACEMENTS\n"
                   "% a comment inside the section\n"
                   "1 1 1.000000e-03 -2.000000e-03\n"
                   "\n"
                   "   2 2 3.0E-03 4.0E-03\r\n"
                   "NODE NUMBER UX UZ\n"
                   "3 3 5.0E-03 6.0E-03\n"
                   "nodal strains\n"
                   "1 4 1.5e-02 -2.5e-02 3.0e-02 4.0e-02\n"));
  // Metres arrive as millimetres, strain ratios as percent; node 3 came after the section ended.
  EXPECT_DOUBLE_EQ(Values(2)[0], 1.0);
  EXPECT_DOUBLE_EQ(Values(3)[0], -2.0);
  EXPECT_DOUBLE_EQ(Values(2)[1], 3.0);
  EXPECT_DOUBLE_EQ(Values(3)[1], 4.0);
  EXPECT_EQ(Values(2)[2], 0.0);
  const TQMKVelicina& dx = results.GetQuantity(2);
  EXPECT_DOUBLE_EQ(dx.Max, 3.0);
  EXPECT_EQ(dx.MaxIndex, 1);
  EXPECT_DOUBLE_EQ(dx.Min, 1.0);
  EXPECT_EQ(dx.MinIndex, 0);
  EXPECT_DOUBLE_EQ(dx.AbsMax, 3.0);
  EXPECT_DOUBLE_EQ(results.GetQuantity(3).AbsMax, 4.0);
  EXPECT_DOUBLE_EQ(Values(15)[3], 1.5);   // Eps X
  EXPECT_DOUBLE_EQ(Values(16)[3], -2.5);  // Eps Z
  EXPECT_DOUBLE_EQ(Values(20)[3], 3.0);   // Eps XZ, token 4
  EXPECT_DOUBLE_EQ(Values(17)[3], 4.0);   // Eps ZZ, token 5
  EXPECT_EQ(ResultNodes(), (std::vector<std::int32_t>{0, 1}));

  for (std::int32_t q : {0, 21, 46}) {
    const TQMKVelicina& unread = results.GetQuantity(q);
    EXPECT_EQ(unread.Min, kUnread) << q;
    EXPECT_EQ(unread.Max, -kUnread) << q;
    EXPECT_EQ(unread.AbsMax, kUnread) << q;
  }
  EXPECT_EQ(results.Stav, TQMKVysledky::kComputed);
}

TEST_F(VysledkyTest, EverySectionFillsItsQuantities) {
  struct Case {
    const char* Header;
    const char* Values;
    std::vector<std::pair<std::int32_t, double>> Expected;  // quantity, value at node index 4
  };
  const Case cases[] = {
      {"NODAL STRESSES", "-10 -20 5 -30", {{34, -10}, {35, -20}, {11, 5}, {36, -30}}},
      {"NODAL EQUIVALENT STRESSES", "12.5", {{21, 12.5}}},
      {"NODAL EQUIVALENT STRAINS", "0.5", {{22, 50}}},
      {"NODAL PRINCIPAL STRAINS", "0.01 0.99 -0.02", {{28, 1}, {29, -2}}},
      {"NODAL PRINCIPAL STRESSES", "1 2 3 45", {{25, 1}, {26, 2}, {27, 3}, {46, 45}}},
      {"NODAL VOLUMETRIC STRAINS", "0.25", {{30, 25}}},
      {"NODAL MEAN STRESSES", "-7", {{33, -7}}},
      {"NODAL PLASTIC STRAINS", "0.01 0.02 0.03 0.04", {{38, 1}, {39, 2}, {43, 3}, {40, 4}}},
      {"NODAL EQUIVALENT PLASTIC STRAINS", "0.125", {{37, 12.5}}},
      {"ELASTIC NODAL DISPLACEMENTS", "0.002 -0.003", {{44, 2}, {45, -3}}},
  };
  for (const Case& c : cases) {
    OutputStage s;
    TQMKVysledky r(&s);
    r.AllocateValues(6);
    const TempFile file(std::string(c.Header) + "\n1 5 " + c.Values + "\n");
    ASSERT_TRUE(r.ReadOutputFile(0, file.Name, nullptr));
    for (const auto& [q, v] : c.Expected) EXPECT_DOUBLE_EQ(r.GetQuantity(q).Values[4], v) << c.Header << " " << q;
    EXPECT_EQ(r.GetQuantity(0).Max, -kUnread) << c.Header;
    EXPECT_EQ(s.VysledkoveUzly.GetCount(), 0) << "only displacements name result nodes";
  }
}

TEST_F(VysledkyTest, ReactionAndSpringForcesBothFillTheSupports) {
  for (const char* header : {"REACTION FORCES", "SPRING FORCES"}) {
    OutputStage s;
    TQMKVysledky r(&s);
    r.AllocateValues(6);
    const TempFile file(std::string(header) +
                        "\n1 1 1.050000e+01 -2.025000e+01\n2 2 1.5 2.5\n3 4 7 8\n4 3 -1 -2\n");
    ASSERT_TRUE(r.ReadOutputFile(0, file.Name, nullptr));
    const TBrenzoPodepreni& first = *s.Podepreni1.GetItem(s.Podepreni1.GetBaseIndex());
    EXPECT_EQ(first.ReakceX, 10.5) << header;  // the mesh node at the support's point
    EXPECT_EQ(first.ReakceZ, -20.25) << header;
    const TBrenzoPodepreni& second = *s.Podepreni2.GetItem(s.Podepreni2.GetBaseIndex());
    EXPECT_EQ(second.ReakceX, 1.5) << header;  // the support's own node
    EXPECT_EQ(second.ReakceZ, 2.5) << header;
    const TBrenzoPodepreniLinie& line = *s.Linie.GetItem(s.Linie.GetBaseIndex());
    EXPECT_EQ(line.Reakce[0].Hodnoty[0], -1) << header;
    EXPECT_EQ(line.Reakce[0].Hodnoty[1], -2) << header;
    EXPECT_EQ(line.Reakce[1].Hodnoty[0], 7) << header;
    EXPECT_EQ(line.Reakce[1].Hodnoty[1], 8) << header;
  }
}

TEST_F(VysledkyTest, ResultCodeComesFromItsTwoColumns) {
  struct Case {
    const char* Line;
    std::int32_t Code;
  };
  const Case cases[] = {{"Error = 5", 5}, {"ERROR = 16", 16}, {"Error = x", 99}, {"Error =", 99}};
  for (const Case& c : cases) {
    OutputStage s;
    TQMKVysledky r(&s);
    r.AllocateValues(6);
    s.Settings0.KodVysledku = -3;
    const TempFile file(std::string("ERROR\n") + c.Line + "\n");
    ASSERT_TRUE(r.ReadOutputFile(0, file.Name, nullptr));
    EXPECT_EQ(s.Settings0.KodVysledku, c.Code) << c.Line;
  }
}

TEST_F(VysledkyTest, RunSummaryGoesToTheSettingsOfTheKind) {
  const std::string text =
      "CURRENT LOAD FRACTION = 0.850000 7\n"
      "PHI = 25.5\n"
      "C = 4.25\n"
      "SAFETY FACTOR\n"
      "FS = 1.375000e+00\n";
  stage.Settings1.MetodaVypoctu = TBrenzoDataVypocet::kArcLength;
  ASSERT_TRUE(Read(0, text));
  EXPECT_EQ(stage.Settings0.DosazeneZatizeni, 0.85);
  EXPECT_EQ(stage.Settings0.PocetKrokuArcLength, 0);  // Newton-Raphson counts no arc-length steps
  EXPECT_EQ(stage.Settings0.RedukovanyUhelTreni, 0);  // the stress analysis reduces nothing
  EXPECT_EQ(stage.Settings0.RedukovanaSoudrznost, 0);
  EXPECT_EQ(results.StupenStability, 1.375);
  EXPECT_EQ(stage.Settings1.DosazeneZatizeni, 1.0);

  ASSERT_TRUE(Read(1, text));
  EXPECT_EQ(stage.Settings1.DosazeneZatizeni, 0.85);
  EXPECT_EQ(stage.Settings1.PocetKrokuArcLength, 7);
  EXPECT_EQ(stage.Settings1.RedukovanyUhelTreni, 25.5);
  EXPECT_EQ(stage.Settings1.RedukovanaSoudrznost, 4.25);
}

TEST_F(VysledkyTest, AnchorPropAndReinforcementBlocksOfTheStressAnalysis) {
  ASSERT_TRUE(Read(0,
                   "ANCHOR STRESS\n"
                   "1 1.505000e+02 1 1\n"
                   "PROP STRESS\n"
                   "2 -8.025000e+01 1\n"
                   "GEOREINFORCEMENT STRESS\n"
                   "REINFORCEMENT 9 2\n"
                   "1 9.9e+01 1 1\n"
                   "REINFORCEMENT 3 2\n"
                   "1 1.25e+01 1 1\n"
                   "2 1.75e+01 1 1\n"
                   "REINFORCEMENT x 2\n"
                   "2 9.9e+01 1 1\n"));
  const TBrenzoKotva& anchor = *stage.Kotva(1);
  EXPECT_EQ(anchor.Stav0, 1);
  EXPECT_EQ(anchor.Sila0, 150.5);
  const TBrenzoKotva& strut = *stage.Kotva(2);
  EXPECT_EQ(strut.Stav0, 1);
  EXPECT_EQ(strut.SilaRozpery0, -80.25);
  // Each piece takes its element's force at both ends; the completion then averages the joint
  // of the two pieces: (12.5 + 17.5) / 2 = 15. Blocks of unknown numbers change nothing.
  const TBrenzoKotva& geo = *stage.Kotva(3);
  EXPECT_EQ(geo.Stav0, 2);
  EXPECT_EQ(geo.Prvky[0].Sila0Zac, 12.5);
  EXPECT_EQ(geo.Prvky[0].Sila0Kon, 15.0);
  EXPECT_EQ(geo.Prvky[1].Sila0Zac, 15.0);
  EXPECT_EQ(geo.Prvky[1].Sila0Kon, 17.5);
  EXPECT_EQ(geo.Prvky[0].Sila1Zac, 0.0);
}

TEST_F(VysledkyTest, StabilityAnalysisSkipsAnchorsAndFillsItsOwnSlots) {
  ASSERT_TRUE(Read(1,
                   "ANCHOR STRESS\n"
                   "1 1.5e+02 1 1\n"
                   "PROP STRESS\n"
                   "2 -8.0e+01 1\n"
                   "Beam number 3\n"
                   "1 2 1.0E-03 -2.0E-03 10 20 30\n"
                   "2 3 3.0E-03 -4.0E-03 11 21 31\n"
                   "Interface element number 4\n"
                   "1 3 5.5 -6.5\n"
                   "2 4 7.5 -8.5\n"));
  EXPECT_EQ(stage.Kotva(1)->Stav1, -1);
  EXPECT_EQ(stage.Kotva(1)->Sila0, 0);
  EXPECT_EQ(stage.Kotva(2)->Stav1, 1);
  EXPECT_EQ(stage.Kotva(2)->SilaRozpery1, -80.0);

  TBrenzo_DediraPrvek& beam = *stage.Nosniky.GetItem(stage.Nosniky.GetBaseIndex());
  ASSERT_TRUE(beam.Vysledky[1]);
  ASSERT_EQ(beam.Vysledky[1]->GetCount(), 1);
  EXPECT_TRUE(!beam.Vysledky[0] || beam.Vysledky[0]->GetCount() == 0);
  const auto& b = *static_cast<TBrenzoVysledekPrvku*>(beam.Vysledky[1]->GetItem(beam.Vysledky[1]->GetBaseIndex()));
  EXPECT_EQ(b.UzelZac, 1);
  EXPECT_EQ(b.UzelKon, 2);
  // The lines give N, Q, M; the record's slots of the kind are M, N, Q.
  EXPECT_EQ((std::vector<double>(b.Zacatek, b.Zacatek + 10)),
            (std::vector<double>{0, 0, 0, 0, 0, 30, 10, 20, 0, 0}));
  EXPECT_EQ((std::vector<double>(b.Konec, b.Konec + 10)), (std::vector<double>{0, 0, 0, 0, 0, 31, 11, 21, 0, 0}));
  // The beam's ends also give displacements, with the extremes and the absolute maximum.
  EXPECT_DOUBLE_EQ(Values(2)[1], 1.0);
  EXPECT_DOUBLE_EQ(Values(2)[2], 3.0);
  EXPECT_DOUBLE_EQ(Values(3)[2], -4.0);
  EXPECT_DOUBLE_EQ(results.GetQuantity(3).AbsMax, 4.0);
  EXPECT_EQ(results.GetQuantity(3).MinIndex, 2);
  EXPECT_EQ(ResultNodes(), (std::vector<std::int32_t>{1, 2}));

  TBrenzo_Kontakt& contact = *stage.Kontakty.GetItem(stage.Kontakty.GetBaseIndex());
  ASSERT_TRUE(contact.Vysledky[1]);
  ASSERT_EQ(contact.Vysledky[1]->GetCount(), 1);
  const auto& c =
      *static_cast<TBrenzoVysledekPrvku*>(contact.Vysledky[1]->GetItem(contact.Vysledky[1]->GetBaseIndex()));
  EXPECT_EQ(c.UzelZac, 2);
  EXPECT_EQ(c.UzelKon, 3);
  EXPECT_EQ((std::vector<double>(c.Zacatek, c.Zacatek + 10)),
            (std::vector<double>{0, 0, 0, 0, 0, 0, 0, 0, 5.5, -6.5}));
  EXPECT_EQ((std::vector<double>(c.Konec, c.Konec + 10)), (std::vector<double>{0, 0, 0, 0, 0, 0, 0, 0, 7.5, -8.5}));
}

TEST_F(VysledkyTest, NodesOutsideTheMeshEndTheirSection) {
  for (const char* node : {"0", "7", "-1", "2147483647", "99999999999", "1.5"}) {
    OutputStage s;
    TQMKVysledky r(&s);
    r.AllocateValues(6);
    const TempFile file(std::string("NODAL DISPLACEMENTS\n1 ") + node + " 1 1\n2 2 1e-3 1e-3\nNODAL STRESSES\n1 3 5 6 7 8\n");
    ASSERT_TRUE(r.ReadOutputFile(0, file.Name, nullptr)) << node;
    EXPECT_EQ(r.GetQuantity(2).Max, -kUnread) << node;
    EXPECT_EQ(r.GetQuantity(2).Values[1], 0.0) << node;
    EXPECT_EQ(r.GetQuantity(34).Values[2], 5.0) << node << ": the next section is read";
    EXPECT_EQ(s.VysledkoveUzly.GetCount(), 0) << node;
  }
}

TEST_F(VysledkyTest, BlocksTheReaderCannotPlaceEndTheReadingWithAnError) {
  const char* files[] = {
      "Beam number 3\n1 7 0 0 1 2 3\n2 3 0 0 1 2 3\n",        // node beyond the mesh
      "Beam number 3\n1 0 0 0 1 2 3\n2 3 0 0 1 2 3\n",        // node 0
      "Beam number 5\n1 1 0 0 1 2 3\n2 3 0 0 1 2 3\n",        // element beyond the mesh
      "Beam number 0\n1 1 0 0 1 2 3\n2 3 0 0 1 2 3\n",        // element 0
      "Beam number 1\n1 1 0 0 1 2 3\n2 3 0 0 1 2 3\n",        // a plane element, no beam
      "Beam number 3\n1 1 0 0 1 2 3\n",                       // the end node's line is missing
      "Beam number 3\n1 1 0 0 1 2 x\n2 3 0 0 1 2 3\n",        // a value that is no number
      "Beam number three\n1 1 0 0 1 2 3\n2 3 0 0 1 2 3\n",    // no element number
      "Interface element number 4\n1 9 1 2\n2 3 1 2\n",       // node beyond the mesh
      "Interface element number 9\n1 1 1 2\n2 3 1 2\n",       // element beyond the mesh
      "Interface element number 1\n1 1 1 2\n2 3 1 2\n",       // no contact there (internal error)
      "SAFETY FACTOR\n",                                      // the factor's line is missing
      "SAFETY FACTOR\nFS = one\n",
      "CURRENT LOAD FRACTION = nan\n",
      "CURRENT LOAD FRACTION = 1e999\n",
      "ANCHOR STRESS\n1 1.5e+02 1\n",                         // the state token is missing
      "GEOREINFORCEMENT STRESS\nREINFORCEMENT 3 2\n1 abc 1 1\n",
  };
  for (const char* text : files) {
    OutputStage s;
    TQMKVysledky r(&s);
    r.AllocateValues(6);
    const TempFile file(text);
    EXPECT_THROW(r.ReadOutputFile(0, file.Name, nullptr), EVeltException) << text;
    EXPECT_NE(r.Stav, TQMKVysledky::kComputed) << text;
    for (std::int32_t q = 0; q < kQMKQuantityCount; ++q) EXPECT_EQ(r.GetQuantity(q).Values.size(), 6u);
  }
}

TEST_F(VysledkyTest, MissingFileChangesNothing) {
  results.GetQuantity(5).Min = -4;
  EXPECT_FALSE(results.ReadOutputFile(0, "/nonexistent/solver.out", nullptr));
  EXPECT_FALSE(results.ReadOutputFile(0, std::filesystem::temp_directory_path().string(), nullptr));
  EXPECT_EQ(results.GetQuantity(5).Min, -4);
  EXPECT_EQ(results.Stav, TQMKVysledky::kAllocated);
}

TEST_F(VysledkyTest, ProgressFollowsTheSectionsAndTheLines) {
  struct Recorder : velt::sorter2d::I2DSortProgress {
    std::vector<std::string> Texts;
    std::vector<double> Positions;
    double Maximum = -1;
    velt::com::HRESULT QueryInterface(const velt::com::IID&, void**) override { return velt::com::E_NOINTERFACE; }
    velt::com::ULONG AddRef() override { return 1; }
    velt::com::ULONG Release() override { return 1; }
    velt::com::HRESULT ChangeText(const char* T) override {
      Texts.emplace_back(T);
      return velt::com::S_OK;
    }
    velt::com::HRESULT ClearProgress(double V) override {
      Maximum = V;
      return velt::com::S_OK;
    }
    velt::com::HRESULT ProgressTo(double V) override {
      Positions.push_back(V);
      return velt::com::S_OK;
    }
  } progress;
  const TempFile file("NODAL STRESSES\n1 1 1 2 3 4\nSPRING FORCES\n");
  ASSERT_TRUE(results.ReadOutputFile(0, file.Name, &progress));
  EXPECT_EQ(progress.Texts, (std::vector<std::string>{"Napětí...", "Síly v pružinách...", "Načtení vnitřních sil"}));
  EXPECT_EQ(progress.Positions, (std::vector<double>{16, 95, 0, 1, 2}));
  EXPECT_EQ(progress.Maximum, 3);
}

// ---- Stream form ----------------------------------------------------------------------------

void QuantityRecord(modeltest::Bytes& B, double Min, double Max, std::int32_t Count) {
  B.I32(0).F64(Min).F64(Max).F64(std::max(std::fabs(Min), std::fabs(Max))).I32(0).I32(Count - 1).I32(Count);
  for (std::int32_t i = 0; i < Count; ++i) B.F64(Min + i);
}

TEST_F(VysledkyTest, StreamOfEveryVersion) {
  // Version 4: records 0-43, the safety factor, records 44-45, record 46.
  modeltest::Bytes v4;
  v4.Object("TQMKVysledky").I32(4).U8(0).I32(2);
  for (std::int32_t q = 0; q <= 43; ++q) QuantityRecord(v4, q, q + 1, 2);
  v4.F64(1.5);
  for (std::int32_t q = 44; q <= 46; ++q) QuantityRecord(v4, -q, 0, 2);
  std::vector<std::uint8_t> written;
  auto back = modeltest::ReadBack<TQMKVysledky>(v4, &written);
  ASSERT_TRUE(back);
  EXPECT_EQ(written, v4.Data());
  EXPECT_FALSE(back->Tisknout);
  EXPECT_TRUE(back->IsComputed());
  EXPECT_EQ(back->StupenStability, 1.5);
  EXPECT_EQ(back->GetQuantity(46).Min, -46);
  EXPECT_EQ(back->GetQuantity(43).Values, (std::vector<double>{43, 44}));
  ASSERT_TRUE(back->Vystupy[2]);
  EXPECT_EQ(back->Vystupy[2]->Velicina, 7);

  // Version 0: no plastic records 37-43, no safety factor, no 44-46.
  modeltest::Bytes v0;
  v0.Object("TQMKVysledky").I32(0).U8(1).I32(2);
  for (std::int32_t q = 0; q <= 36; ++q) QuantityRecord(v0, q, q, 1);
  TMemoryStream in;
  modeltest::Fill(in, v0);
  auto old = velt::ReadObjectAs<TQMKVysledky>(in, 0);
  EXPECT_EQ(in.GetPosition(), in.GetSize());
  EXPECT_EQ(old->GetQuantity(36).Values, (std::vector<double>{36}));
  EXPECT_TRUE(old->GetQuantity(37).Values.empty());
  EXPECT_TRUE(old->GetQuantity(45).Values.empty());
  EXPECT_TRUE(velt::fem::IsUndefinedFloat(old->StupenStability));

  // A quantity record of a newer version refuses the data.
  modeltest::Bytes newer;
  newer.Object("TQMKVysledky").I32(4).U8(1).I32(2).I32(1);
  TMemoryStream n;
  modeltest::Fill(n, newer);
  try {
    ReadObject(n, 0);
    ADD_FAILURE();
  } catch (const EVeltNovejsiVerzeDat& e) {
    EXPECT_NE(std::string(e.what()).find("QMKVelicina"), std::string::npos) << e.what();
  }
}

TEST_F(VysledkyTest, TopologyExportStoresNoValuesButTheSafetyFactor) {
  ASSERT_TRUE(Read(0, "NODAL DISPLACEMENTS\n1 1 1 1\n"));
  results.StupenStability = 1.25;
  QMKTopologyExport = true;
  TMemoryStream s;
  WriteObject(s, &results, 0);
  QMKTopologyExport = false;
  modeltest::Bytes expected;
  expected.Object("TQMKVysledky").I32(4).U8(1).I32(0);
  const auto empty = [&] { expected.I32(0).F64(0).F64(0).F64(0).I32(0).I32(0).I32(0); };
  for (std::int32_t q = 0; q <= 43; ++q) empty();
  expected.F64(1.25);
  for (std::int32_t q = 44; q <= 46; ++q) empty();
  EXPECT_EQ(modeltest::StreamBytes(s), expected.Data());
}

// ---- Names and report --------------------------------------------------------------------------

TEST_F(VysledkyTest, NamesAndFormatsOfTheQuantities) {
  EXPECT_EQ(QuantityName(2, false), "Def X spočt.");
  EXPECT_EQ(QuantityName(9, false), "");
  EXPECT_EQ(QuantityName(9, true), "");
  for (std::int32_t q : {0, 8, 11, 14, 15, 20, 21, 43}) EXPECT_EQ(QuantityName(q, true), QuantityName(q, false)) << q;
  EXPECT_THROW(QuantityName(44, false), EVeltException);
  EXPECT_EQ(QuantityFormatKind(5), TQMKFormat::Displacement);
  EXPECT_EQ(QuantityFormatKind(22), TQMKFormat::Strain);
  EXPECT_EQ(QuantityFormatKind(21), TQMKFormat::Stress);
  EXPECT_EQ(QuantityFormatKind(41), TQMKFormat::Strain);
  EXPECT_EQ(AreaDrawModeName(3), "izlolinie");
  EXPECT_EQ(ResultReferenceName(2), "Oproti 1. fázi");
  EXPECT_THROW(PrincipalStressModeName(2), EVeltException);
}

// The body rows of the report's node table, as "black: ..." lines.
std::vector<std::string> BodyRows(const std::string& Text) {
  std::vector<std::string> rows;
  std::size_t p = 0;
  while ((p = Text.find("black: ", p)) != std::string::npos) {
    const std::size_t e = Text.find('\n', p);
    rows.push_back(Text.substr(p + 7, e - p - 7));
    p = e;
  }
  return rows;
}

TEST_F(VysledkyTest, NodeTableFillsColumnsOfTenRowsAtLeast) {
  EXPECT_EQ(NodeTableLayout(25).Rows, 10);
  EXPECT_EQ(NodeTableLayout(25).Pairs, 3);
  EXPECT_EQ(NodeTableLayout(100).Rows, 25);
  EXPECT_EQ(NodeTableLayout(100).Pairs, 4);
  EXPECT_EQ(NodeTableLayout(41).Rows, 11);
  EXPECT_EQ(NodeTableLayout(41).Pairs, 4);

  TQMKVysledky r(nullptr);
  r.AllocateValues(25);
  for (std::int32_t i = 0; i < 25; ++i) r.GetQuantity(1).Values[i] = i + 1;
  modeltest::TextReport doc;
  EXPECT_EQ(r.Vystupy[1]->WriteVypis(&doc, 0), velt::com::S_OK);
  EXPECT_TRUE(doc.Text.empty()) << "no report before the results are complete";
  r.Stav = TQMKVysledky::kComputed;
  r.GetQuantity(1).Min = 1;
  r.GetQuantity(1).Max = 25;
  EXPECT_EQ(r.Vystupy[1]->WriteVypis(&doc, 0), velt::com::S_OK);
  const std::vector<std::string> rows = BodyRows(doc.Text);
  ASSERT_EQ(rows.size(), 10u) << doc.Text;
  EXPECT_EQ(rows[0], "1|1.00|11|11.00|21|21.00");
  EXPECT_EQ(rows[4], "5|5.00|15|15.00|25|25.00");
  EXPECT_EQ(rows[5], "6|6.00|16|16.00||");
  EXPECT_NE(doc.Text.find("blue: Čís.|Def Z|Čís.|Def Z|Čís.|Def Z\n"), std::string::npos) << doc.Text;
  EXPECT_NE(doc.Text.find("¶Maximum = 25.00 mm\n"), std::string::npos);

  TQMKVysledky big(nullptr);
  big.AllocateValues(100);
  big.Stav = TQMKVysledky::kComputed;
  modeltest::TextReport bigDoc;
  big.Vystupy[0]->WriteVypis(&bigDoc, 0);
  const std::vector<std::string> bigRows = BodyRows(bigDoc.Text);
  ASSERT_EQ(bigRows.size(), 25u);
  EXPECT_EQ(bigRows[24].substr(0, 3), "25|");
  EXPECT_NE(bigRows[24].find("|100|"), std::string::npos);
}

TEST_F(VysledkyTest, ReportTreeHasTheThreeSections) {
  std::string title;
  EXPECT_EQ(results.GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "Výsledky");
  std::int32_t count = 0;
  results.GetCount(&count);
  EXPECT_EQ(count, 3);
  velt::com::IUnknown* child = nullptr;
  results.GetItem(2, &child);
  ASSERT_NE(child, nullptr);
  static_cast<velt::report::IReportItem*>(static_cast<void*>(child))->GetTitle(&title);
  EXPECT_EQ(title, "Sigma Z");
  results.GetItem(3, &child);
  EXPECT_EQ(child, nullptr);
  modeltest::TextReport doc;
  results.WriteVypis(&doc, 0);
  EXPECT_NE(doc.Text.find("Výsledky nejsou k dispozici!"), std::string::npos);
}

// ---- Fuzz corpus ------------------------------------------------------------------------------

TEST(OutputFileFuzzCorpus, EverySeedReadsWithoutCrashing) {
  const std::filesystem::path corpus = std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz";
  std::size_t seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    velt::fuzz::OneOutputFileInput(bytes.data(), bytes.size());
    for (std::size_t n = 0; n < bytes.size(); n += 13) velt::fuzz::OneOutputFileInput(bytes.data(), n);
    ++seeds;
  }
  EXPECT_GT(seeds, 0u);
}

}  // namespace
