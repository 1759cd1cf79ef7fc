// The result branches of the plate report tree: what they offer as the model changes, their
// defaults and interfaces, their stored layouts with the older versions, and writing through the
// report interface.
#include "DS_DeformaceVystupy.h"
#include "DS_KontNapVystupy.h"
#include "DS_ReakceVystupy.h"
#include "DS_SilyVystupy.h"
#include "DS_TextoveVystupy.h"
#include "ResultReportTestSupport.h"

namespace {

using namespace result_report_test;
using plate_report_test::ReadAll;
using plate_report_test::Section;
using plate_report_test::Stored;
using plate_test::Bytes;

TDSVystup* ChildAt(TDSVystup& Folder, std::int32_t Index) {
  com::IUnknown* item = reinterpret_cast<com::IUnknown*>(1);
  EXPECT_EQ(Folder.GetItem(Index, &item), com::S_OK);
  return item ? static_cast<TDSVystup*>(static_cast<TVeltObject*>(item)) : nullptr;
}

std::vector<bool> OfferedPlaces(TDSVystup& Folder) {
  std::int32_t n = -1;
  EXPECT_EQ(Folder.GetCount(&n), com::S_OK);
  std::vector<bool> offered;
  for (std::int32_t i = 0; i < n; ++i) offered.push_back(ChildAt(Folder, i) != nullptr);
  // Outside the places: nil and S_OK.
  EXPECT_EQ(ChildAt(Folder, -1), nullptr);
  EXPECT_EQ(ChildAt(Folder, n), nullptr);
  return offered;
}

bool Answers(TDSVystup& Section, const com::IID& iid) {
  void* p = nullptr;
  return Section.QueryInterface(iid, &p) == com::S_OK && p;
}

TDSVystup& Results(TDSData& m) { return *static_cast<TDSVystup&>(*m.TextOutputs).Children[1]; }

std::vector<bool> Ticks(const TDSVystup& Folder) {
  std::vector<bool> ticks;
  for (const auto& child : Folder.Children) ticks.push_back(child->Selected);
  return ticks;
}

TEST_F(ResultReport, ResultFamiliesOfferAsTheModelHolds) {
  ResultModel r;
  TDSVystup& results = Results(r.m);
  // Analysed, with a beam and a macro-element on subsoil: all six.
  EXPECT_EQ(OfferedPlaces(results), std::vector<bool>(6, true));
  for (std::int32_t k = 0; k < 6; ++k) EXPECT_EQ(results.Children[static_cast<std::size_t>(k)]->Model, &r.m);
  TDSVystup& deformations = *results.Children[0];
  EXPECT_EQ(deformations.ClassName(), "TDSDeformaceVystupy");
  EXPECT_EQ(OfferedPlaces(deformations), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(OfferedPlaces(*deformations.Children[0]), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(OfferedPlaces(*deformations.Children[2]), (std::vector<bool>{true, true}));
  TDSVystup& reactions = *results.Children[4];
  EXPECT_EQ(OfferedPlaces(reactions), (std::vector<bool>{true, true}));
  EXPECT_EQ(OfferedPlaces(*reactions.Children[0]), (std::vector<bool>{true, true, true}));

  // Without combinations only the load-case places stay offered; the counts do not change.
  r.m.Combinations->Clear();
  for (std::size_t k : {0u, 1u, 2u, 5u}) EXPECT_EQ(OfferedPlaces(*results.Children[k]), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(OfferedPlaces(*results.Children[3]), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(OfferedPlaces(*reactions.Children[0]), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(OfferedPlaces(*reactions.Children[1]), (std::vector<bool>{true, false}));

  // No beam, nothing on subsoil, no supported line: those places answer nil.
  for (std::int32_t i = r.m.Lines->GetBaseIndex(); i <= r.m.Lines->GetLastIndex(); ++i) {
    auto* line = static_cast<TDSLinie*>(r.m.Lines->GetItem(i));
    line->IsBeam = false;
    line->SupportW.SupportKind = 0;
  }
  static_cast<TDSMakroprvek*>(r.m.MacroElements->GetItem(r.m.MacroElements->GetBaseIndex()))->OnSubsoil = false;
  EXPECT_EQ(OfferedPlaces(results), (std::vector<bool>{true, true, true, false, true, false}));
  EXPECT_EQ(OfferedPlaces(reactions), (std::vector<bool>{true, false}));
}

TEST_F(ResultReport, ResultFamiliesDefaultsCaptionsAndInterfaces) {
  ResultModel r;
  TDSVystup& results = Results(r.m);
  const struct {
    std::size_t place;
    const char* caption;
  } families[] = {{0, "Deformace"}, {1, "Vnitřní síly"}, {2, "Hlavní směry a velikosti vnitřních sil"}, {5, "Kontaktní napětí"}};
  for (const auto& f : families) {
    SCOPED_TRACE(f.caption);
    TDSVystup& family = *results.Children[f.place];
    std::string caption;
    EXPECT_EQ(family.GetTitle(&caption), com::S_OK);
    EXPECT_EQ(caption, f.caption);
    EXPECT_FALSE(Answers(family, report::IVystupFolderOption::iid()));
    EXPECT_EQ(Ticks(family), (std::vector<bool>{true, true, false}));
    for (const auto& folder : family.Children) {
      EXPECT_TRUE(Answers(*folder, report::IVystupFolderOption::iid()));
      std::int16_t option = -1;
      EXPECT_EQ(folder->GetFolderOption(&option), com::S_OK);
      EXPECT_EQ(option, 0);
    }
    EXPECT_EQ(Ticks(*family.Children[0]), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(Ticks(*family.Children[2]), (std::vector<bool>{false, true}));
    TDSVystup& leaf = *family.Children[1]->Children[2];
    EXPECT_TRUE(Answers(leaf, report::IProvideVypis::iid()));
    EXPECT_FALSE(Answers(leaf, report::IReportChildren::iid()));
    EXPECT_EQ(leaf.GetTitle(&caption), com::S_OK);
    EXPECT_EQ(caption, "Pouze extrémy");
  }
  TDSVystup& reactions = *results.Children[4];
  EXPECT_FALSE(Answers(*reactions.Children[0], report::IVystupFolderOption::iid()));
  EXPECT_EQ(Ticks(*reactions.Children[0]), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(Ticks(*reactions.Children[1]), (std::vector<bool>{true, true}));
  EXPECT_EQ(Ticks(*results.Children[3]), (std::vector<bool>{true, true, false}));
}

TEST_F(ResultReport, WritingThroughTheInterface) {
  ResultModel r;
  TDSVystup& leaf = *Results(r.m).Children[0]->Children[0]->Children[0];  // load cases at nodes
  EXPECT_EQ(leaf.WriteVypis(nullptr, 0), com::S_OK);
  plate_report_test::RecordingOutput out;
  EXPECT_EQ(leaf.WriteVypis(&out, 0), com::S_OK);
  EXPECT_EQ(out.Lines.size(), 13u);
  // The text style is reset first.
  ASSERT_GE(out.Calls.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(out.Calls.begin(), out.Calls.begin() + 5),
            (std::vector<std::string>{"size 10", "colour 0", "title 0", "caption 0", "heading 0"}));
  // A failing output ends the table with E_UNEXPECTED; what was written stays.
  plate_report_test::RecordingOutput failing;
  failing.FailAt = 20;
  EXPECT_EQ(leaf.WriteVypis(&failing, 0), com::E_UNEXPECTED);
  EXPECT_FALSE(failing.Lines.empty());
  EXPECT_LT(failing.Lines.size(), 13u);
  EXPECT_EQ(failing.Lines, std::vector<std::string>(out.Lines.begin(), out.Lines.begin() + failing.Lines.size()));
}

TEST_F(ResultReport, OlderFamilyFoldersReadWithTheirDefaults) {
  // A family folder of version 0: load cases and combinations only, each of version 0 with its
  // node and raster leaves (node tables ticked, raster tables unticked).
  const auto source0 = [](Bytes& B, const char* Folder, const char* Nodes, const char* Raster) {
    Section(B, Folder, 0, false);
    Section(B, Nodes, 0, true);
    Section(B, Raster, 0, false);
  };
  Bytes v0;
  Section(v0, "TDSDeformaceVystupy", 0, false);
  source0(v0, "TDSDeformaceZSVystupy", "TDSDeformaceZSVUzlechVystupy", "TDSDeformaceZSVRastruVystupy");
  source0(v0, "TDSDeformaceKoVystupy", "TDSDeformaceKoVUzlechVystupy", "TDSDeformaceKoVRastruVystupy");

  // Read back: the newest layout, the missing extremes leaves ticked, the envelope folder fresh.
  const auto source1 = [](Bytes& B, const char* Folder, const char* Nodes, const char* Raster, const char* Extremes) {
    Section(B, Folder, 1, false);
    Section(B, Nodes, 0, true);
    Section(B, Raster, 0, false);
    Section(B, Extremes, 0, true);
  };
  Bytes newest;
  Section(newest, "TDSDeformaceVystupy", 1, false);
  source1(newest, "TDSDeformaceZSVystupy", "TDSDeformaceZSVUzlechVystupy", "TDSDeformaceZSVRastruVystupy",
          "TDSDeformaceZSExtremyVystupy");
  source1(newest, "TDSDeformaceKoVystupy", "TDSDeformaceKoVUzlechVystupy", "TDSDeformaceKoVRastruVystupy",
          "TDSDeformaceKoExtremyVystupy");
  Section(newest, "TDSDeformaceObKoVystupy", 0, false);
  Section(newest, "TDSDeformaceObKoVUzlechVystupy", 0, false);
  Section(newest, "TDSDeformaceObKoVRastruVystupy", 0, true);
  EXPECT_EQ(Stored(ReadAll(v0.data).get()), newest.data);
  EXPECT_EQ(Stored(ReadAll(newest.data).get()), newest.data);

  // The reaction node folder of version 0 gains its envelope leaf, unticked; the line folder of
  // version 1 drops its third leaf (the envelopes of line reactions it no longer has).
  Bytes nodes0;
  Section(nodes0, "TDSReakceStycVystupy", 0, true);
  Section(nodes0, "TDSReakceStycZSVystupy", 0, false);
  Section(nodes0, "TDSReakceStycKoVystupy", 0, true);
  Bytes nodes1;
  Section(nodes1, "TDSReakceStycVystupy", 1, true);
  Section(nodes1, "TDSReakceStycZSVystupy", 0, false);
  Section(nodes1, "TDSReakceStycKoVystupy", 0, true);
  Section(nodes1, "TDSReakceStycObKoVystupy", 0, false);
  EXPECT_EQ(Stored(ReadAll(nodes0.data).get()), nodes1.data);

  Bytes lines1;
  Section(lines1, "TDSReakceLinVystupy", 1, true);
  Section(lines1, "TDSReakceLinZSVystupy", 0, true);
  Section(lines1, "TDSReakceLinKoVystupy", 0, false);
  Section(lines1, "TDSReakceLinObKoVystupy", 0, true);
  Bytes lines2;
  Section(lines2, "TDSReakceLinVystupy", 2, true);
  Section(lines2, "TDSReakceLinZSVystupy", 0, true);
  Section(lines2, "TDSReakceLinKoVystupy", 0, false);
  EXPECT_EQ(Stored(ReadAll(lines1.data).get()), lines2.data);
  Bytes lines0;
  Section(lines0, "TDSReakceLinVystupy", 0, true);
  Section(lines0, "TDSReakceLinZSVystupy", 0, true);
  Section(lines0, "TDSReakceLinKoVystupy", 0, false);
  EXPECT_EQ(Stored(ReadAll(lines0.data).get()), lines2.data);

  // The beam folder of version 0 gains its envelope leaf, unticked.
  Bytes beams0;
  Section(beams0, "TDSVnitrniSilyLinNosVystupy", 0, true);
  Section(beams0, "TDSVnitrniSilyLinNosZSVystupy", 0, true);
  Section(beams0, "TDSVnitrniSilyLinNosKoVystupy", 0, true);
  Bytes beams1;
  Section(beams1, "TDSVnitrniSilyLinNosVystupy", 1, true);
  Section(beams1, "TDSVnitrniSilyLinNosZSVystupy", 0, true);
  Section(beams1, "TDSVnitrniSilyLinNosKoVystupy", 0, true);
  Section(beams1, "TDSVnitrniSilyLinNosObKoVystupy", 0, false);
  EXPECT_EQ(Stored(ReadAll(beams0.data).get()), beams1.data);
}

// The stored image of a fresh section of class T, with the given tick.
template <class T>
std::vector<std::uint8_t> FreshImage(bool Tick) {
  auto section = TDSVystup::Create<T>(nullptr);
  section->Selected = Tick;
  return Stored(section.get());
}
Bytes& Append(Bytes& B, const std::vector<std::uint8_t>& Image) {
  B.data.insert(B.data.end(), Image.begin(), Image.end());
  return B;
}

TEST_F(ResultReport, ResultsFolderOfOlderVersionsWithTheFamilies) {
  // Version 0 held deformations, internal forces and reactions (here unticked, so that they are
  // told from fresh ones); principal forces, beam forces and contact stress start fresh.
  const auto def = FreshImage<TDSDeformaceVystupy>(false);
  const auto forces = FreshImage<TDSVnitrniSilyVystupy>(false);
  const auto reactions = FreshImage<TDSReakceVystupy>(false);
  Bytes v0;
  Append(Append(Append(Section(v0, "TDSVysledkyVystupy", 0, true), def), forces), reactions);
  Bytes v3;
  Section(v3, "TDSVysledkyVystupy", 3, true);
  for (const auto& image : {def, forces, FreshImage<TDSHlVnitrniSilyVystupy>(true),
                            FreshImage<TDSVnitrniSilyLinNosVystupy>(true), reactions,
                            FreshImage<TDSKontNapVystupy>(true)})
    Append(v3, image);
  EXPECT_EQ(Stored(ReadAll(v0.data).get()), v3.data);

  // Version 2 held the six and one more object after them, which is dropped.
  Bytes v2;
  Section(v2, "TDSVysledkyVystupy", 2, true);
  v2.data.insert(v2.data.end(), v3.data.begin() + static_cast<std::ptrdiff_t>(v0.data.size() - def.size() -
                                                                                 forces.size() - reactions.size()),
                 v3.data.end());
  Section(v2, "TDSReakceLinObKoVystupy", 0, true);
  EXPECT_EQ(Stored(ReadAll(v2.data).get()), v3.data);
}

TEST_F(ResultReport, NewerFamilyVersionsAreRefused) {
  for (const char* cls : {"TDSDeformaceVystupy", "TDSKontNapZSVystupy", "TDSVnitrniSilyObKoVystupy",
                          "TDSReakceLinVystupy", "TDSHlVnitrniSilyZSVRastruVystupy", "TDSReakceVystupy"}) {
    SCOPED_TRACE(cls);
    Bytes b;
    Section(b, cls, 3, true);
    EXPECT_THROW(ReadAll(b.data), EVeltNovejsiVerzeDat);
  }
}

TEST_F(ResultReport, TicksOfTheResultBranchesSurviveTheModelStream) {
  ResultModel r;
  TDSVystup& results = Results(r.m);
  results.Children[0]->Children[0]->Children[1]->Selected = false;  // deformation raster by load case
  results.Children[4]->Children[1]->Selected = false;                // line reactions
  results.Children[3]->Children[2]->Selected = true;                 // beam envelopes
  TMemoryStream s;
  WriteObject(s, r.m.TextOutputs.get(), 0);
  s.SetPosition(0);
  std::unique_ptr<TVeltObject> read = ReadObject(s, 0);
  auto& root = static_cast<TDSVystup&>(*read);
  TDSVystup& again = *root.Children[1];
  EXPECT_FALSE(again.Children[0]->Children[0]->Children[1]->Selected);
  EXPECT_FALSE(again.Children[4]->Children[1]->Selected);
  EXPECT_TRUE(again.Children[3]->Children[2]->Selected);
  EXPECT_EQ(Stored(read.get()), Stored(r.m.TextOutputs.get()));
}

}  // namespace
