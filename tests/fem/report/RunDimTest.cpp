// Beams handed to a design program as design members: which beams qualify, the sections and
// forces of a member, and the hand-over to a design module registered by the test.

#include "Brenzo_Base.h"
#include "Brenzo_RunDim.h"
#include "Brenzo_Supp2.h"
#include "ComCreate.h"
#include "ComObject.h"
#include "KVMessage.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace velt;
using velt::fem::IVeltDimDilec;
using velt::fem::TDimLoadCase;

// A selected concrete beam from the free point A to the free point B, with element records over
// the mesh nodes given (element i from node i to node i + 1); N is 10 × node, M is node.
TBrenzo_DediraPrvek* AddBeam(TBrenzoBase& Doc, std::int32_t A, std::int32_t B, std::int32_t Elements) {
  auto* beam = new TBrenzo_DediraPrvek(&Doc);
  SetBeamTemplateDefaults(*beam);
  beam->Bod1Volny = beam->Bod2Volny = true;
  beam->Index1 = A;
  beam->Index2 = B;
  beam->PriznakyNosniku = TBrenzo_DediraPrvek::kVybran;
  if (Elements > 0) {
    beam->Vysledky[0] = NewDataVector(sizeof(TBrenzoVysledekPrvku));
    for (std::int32_t e = 0; e < Elements; ++e) {
      TBrenzoVysledekPrvku r{};
      r.UzelZac = e;
      r.UzelKon = e + 1;
      r.Zacatek[1] = 10.0 * e, r.Zacatek[0] = e;
      r.Konec[1] = 10.0 * (e + 1), r.Konec[0] = e + 1;
      beam->Vysledky[0]->Add(&r);
    }
  }
  static_cast<TBrenzoFaze*>(Doc.GetAktFaze())->Dediray->Add(beam);
  return beam;
}

class DesignMembers : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.SetCurrentStage(doc.GetFaze(1));
    doc.VolneUzly->Add(new TBrenzo_VolnyUzel(TXYPt{0, 0}));
    doc.VolneUzly->Add(new TBrenzo_VolnyUzel(TXYPt{2, 0}));
    doc.SitData->MeshNodes = {{0, 0}, {1, 0}, {2, 0}};
  }
  TBrenzoBase doc;
};

std::vector<std::pair<double, std::int32_t>> Sections(const TDimLoadCase& Case) {
  std::vector<std::pair<double, std::int32_t>> out;
  for (const auto& s : Case.Sections) out.push_back({s.X, s.Code});
  return out;
}

TEST_F(DesignMembers, OnlySelectedBeamsOfTheSeriesQualify) {
  AddBeam(doc, 0, 1, 2);
  AddBeam(doc, 0, 1, 2)->PriznakyNosniku = 0;  // not selected
  AddBeam(doc, 0, 1, 0);                       // no results
  EXPECT_EQ(fem::CollectDesignMembers(doc, 1, nullptr, false), 0);  // steel: none
  std::vector<com::ComPtr<IVeltDimDilec>> members;
  ASSERT_EQ(fem::CollectDesignMembers(doc, 3, &members, false), 2);
  ASSERT_EQ(members.size(), 2u);
  std::string name;
  members[1]->GetName(&name);
  EXPECT_EQ(name, "Prvek (3)");
  std::int32_t cases = -1;
  members[1]->GetLoadCaseCount(&cases);
  EXPECT_EQ(cases, 0);  // a beam without results has no load case

  // Two elements over 0..2 m: sections at 0, 1 and 2 m coded 1, 3, 5 with N and M of the records.
  members[0]->GetLoadCaseCount(&cases);
  ASSERT_EQ(cases, 1);
  TDimLoadCase c;
  ASSERT_EQ(members[0]->GetLoadCase(0, &c), com::S_OK);
  EXPECT_EQ(c.Name, "Zatěžovací případ 1");
  EXPECT_EQ(Sections(c), (std::vector<std::pair<double, std::int32_t>>{{0, 1}, {1, 3}, {2, 5}}));
  EXPECT_DOUBLE_EQ(c.Sections[2].Components[0], 20);  // N at the end of the last element
  EXPECT_DOUBLE_EQ(c.Sections[2].Components[3], 2);   // M
  double length = 0;
  members[0]->GetLength(&length);
  EXPECT_DOUBLE_EQ(length, 2);
  fem::TDimSection section;
  members[0]->GetSection(&section);
  EXPECT_EQ(section.Name, "Obdélník");
  std::string message;
  EXPECT_EQ(members[0]->Unsupported("Set_Data", &message), com::E_NOTIMPL);
  EXPECT_EQ(message, "TBrenzoDimPrvek.Set_Data - not supported");
}

TEST_F(DesignMembers, CircleBeamEndsAtItsFullLength) {
  TBrenzo_DediraPrvek* beam = AddBeam(doc, 0, 1, 2);
  beam->GeometrickyTyp = TBrenzo_LinieBase::kKruznice;
  beam->Stred = {0, 0};
  beam->Polomer = 1;
  doc.SitData->MeshNodes = {{1, 0}, {-1, 0}, {1, 0}};
  com::ComPtr<IVeltDimDilec> member = fem::MakeDesignMember(doc, *beam);
  TDimLoadCase c;
  ASSERT_EQ(member->GetLoadCase(0, &c), com::S_OK);
  ASSERT_EQ(c.Sections.size(), 3u);
  EXPECT_NEAR(c.Sections[0].X, 0, 1e-9);
  EXPECT_NEAR(c.Sections[1].X, std::numbers::pi, 1e-9);      // half way round
  EXPECT_NEAR(c.Sections[2].X, 2 * std::numbers::pi, 1e-9);  // not back at 0
}

// A ring of radius 1 in two elements that run opposite ways, anticlockwise from (1, 0): over the
// top (pointing left) and back under the bottom (pointing right). It carries M = 3 stretching its
// outer face, the right-hand face of an anticlockwise beam, and N = -20 all round. The solver gives
// the moment with the sign of an element pointing right, written by hand: -3 over the top, 3 under
// the bottom. Each section of the member reads M = 3 and N = -20, as the beam's table prints them,
// whether the records are the beam's own or those of the stage's mesh beam made from it.
TEST_F(DesignMembers, ARingsSectionsTakeItsForcesInOneConventionAllRound) {
  const double solverM[2] = {-3, 3};
  for (const bool onMeshBeam : {false, true}) {
    SCOPED_TRACE(onMeshBeam ? "records of the mesh beam" : "records of the beam");
    TBrenzoBase ring;
    ring.SetCurrentStage(ring.GetFaze(1));
    ring.VolneUzly->Add(new TBrenzo_VolnyUzel(TXYPt{1, 0}));
    ring.VolneUzly->Add(new TBrenzo_VolnyUzel(TXYPt{1, 0}));
    ring.SitData->MeshNodes = {{1, 0}, {-1, 0}, {1, 0}};
    TBrenzo_DediraPrvek* beam = AddBeam(ring, 0, 1, 2);
    beam->GeometrickyTyp = TBrenzo_LinieBase::kKruznice;
    beam->Stred = {0, 0};
    beam->Polomer = 1;
    for (std::int32_t e = 0; e < 2; ++e) {
      auto* r = static_cast<TBrenzoVysledekPrvku*>(beam->Vysledky[0]->GetItem(beam->Vysledky[0]->GetBaseIndex() + e));
      r->Zacatek[0] = r->Konec[0] = solverM[e];
      r->Zacatek[1] = r->Konec[1] = -20;
    }
    if (onMeshBeam) {
      // The beam as entered keeps no results; the stage's mesh beam made from it holds them.
      auto* meshBeam = new TBrenzo_DediraPrvek(&ring);
      meshBeam->IndexParent = static_cast<TBrenzoFaze*>(ring.GetAktFaze())->Dediray->GetBaseIndex();
      meshBeam->Vysledky[0] = std::move(beam->Vysledky[0]);
      beam->Vysledky[0] = NewDataVector(sizeof(TBrenzoVysledekPrvku));
      static_cast<TBrenzoFaze*>(ring.GetAktFaze())->DediraySit->Add(meshBeam);
    }
    std::vector<com::ComPtr<IVeltDimDilec>> members;
    ASSERT_EQ(fem::CollectDesignMembers(ring, 3, &members, false), 1);
    TDimLoadCase c;
    ASSERT_EQ(members[0]->GetLoadCase(0, &c), com::S_OK);
    ASSERT_EQ(c.Sections.size(), 3u);
    for (const auto& section : c.Sections) {
      EXPECT_DOUBLE_EQ(section.Components[3], 3) << section.X;
      EXPECT_DOUBLE_EQ(section.Components[0], -20) << section.X;
    }
  }
}

// The design module: records what it is handed; LoadObjects fails when asked to.
struct Calls {
  std::vector<std::string> Log;
  std::vector<std::string> Members;
  bool FailLoad = false;
};
Calls calls;

class FakeDriver final : public com::ComObject<FakeDriver, IVeltDialogDriver, fem::IVeltDimDriver> {
 public:
  HRESULT InitializeDialog() override { return Note("Initialize"); }
  HRESULT ShowDialog() override { return com::S_OK; }
  HRESULT LoadDocument(com::IStream*) override { return com::S_OK; }
  HRESULT FinishDialog() override { return Note("Finish"); }
  HRESULT GetCaption(std::string*) override { return com::S_OK; }
  HRESULT SetCaption(const std::string&) override { return com::S_OK; }
  HRESULT GetLeft(std::int32_t*) override { return com::S_OK; }
  HRESULT SetLeft(std::int32_t) override { return com::S_OK; }
  HRESULT GetTop(std::int32_t*) override { return com::S_OK; }
  HRESULT SetTop(std::int32_t) override { return com::S_OK; }
  HRESULT GetWidth(std::int32_t*) override { return com::S_OK; }
  HRESULT SetWidth(std::int32_t) override { return com::S_OK; }
  HRESULT GetHeight(std::int32_t*) override { return com::S_OK; }
  HRESULT SetHeight(std::int32_t) override { return com::S_OK; }
  HRESULT ExecuteDialog(com::IStream*, std::int16_t*) override { return Note("Execute"); }
  HRESULT LoadFromStream(com::IStream*) override { return com::S_OK; }
  HRESULT GetDialogResult(std::int32_t*) override { return com::S_OK; }
  HRESULT DialogReserved3() override { return com::S_OK; }
  HRESULT SetString(std::int32_t, const std::string&) override { return com::S_OK; }
  HRESULT GetFlag(std::int32_t, std::int16_t*) override { return com::S_OK; }
  HRESULT DialogReserved4() override { return com::S_OK; }
  HRESULT LoadObjects(std::int32_t Kind, fem::IVeltDimCollection* Members) override {
    Note("Load " + std::to_string(Kind));
    std::int32_t n = 0;
    Members->GetCount(&n);
    for (std::int32_t i = 0; i < n; ++i) {
      com::ComPtr<IVeltDimDilec> m;
      Members->GetItem(i, m.Put());
      std::string name;
      m->GetName(&name);
      calls.Members.push_back(name);
    }
    return calls.FailLoad ? com::E_FAIL : com::S_OK;
  }

 private:
  HRESULT Note(const std::string& What) {
    calls.Log.push_back(What);
    return com::S_OK;
  }
};

class FakeFactory final : public com::ComObject<FakeFactory, com::IClassFactory> {
 public:
  HRESULT CreateInstance(com::IUnknown*, const com::IID& iid, void** o) override {
    com::ComPtr<FakeDriver> made(new FakeDriver);
    return made->QueryInterface(iid, o);
  }
  HRESULT LockServer(bool) override { return com::S_OK; }
};

TEST_F(DesignMembers, HandOverToTheDesignModule) {
  AddBeam(doc, 0, 1, 2);
  AddBeam(doc, 0, 1, 1);
  TVeltProgram program;
  program.ClassID = com::MakeGuid("{7A31C0DE-0000-4000-8000-00000000D1E5}");
  program.Values.push_back(std::make_unique<TVeltValue>("RadaMaterialu", "3"));
  const auto cookie = com::CoRegisterClassObject(program.ClassID, com::ComPtr<com::IClassFactory>(new FakeFactory).Get());
  calls = {};
  fem::RunDesignProgram(doc, program, false);
  EXPECT_EQ(calls.Log, (std::vector<std::string>{"Initialize", "Load 2", "Execute", "Finish"}));
  EXPECT_EQ(calls.Members, (std::vector<std::string>{"Prvek (1)", "Prvek (2)"}));

  // A failing call stops the hand-over but the dialog is still finished.
  calls = {};
  calls.FailLoad = true;
  EXPECT_THROW(fem::RunDesignProgram(doc, program, false), com::ComError);
  EXPECT_EQ(calls.Log, (std::vector<std::string>{"Initialize", "Load 2", "Finish"}));
  com::CoRevokeClassObject(cookie);
}

TEST_F(DesignMembers, WithoutAConcreteDesignProgramTheUserIsTold) {
  AddBeam(doc, 0, 1, 2);
  std::vector<std::string> errors;
  SetMessageBoxAnswerer([&](const TMessageRequest& R) {
    errors.push_back(R.text);
    return mrOk;
  });
  fem::RunConcreteDesign(doc, false);
  SetMessageBoxAnswerer(nullptr);
  EXPECT_EQ(errors, (std::vector<std::string>{"Nebyl nalezen dimenzační program Kardun 2D"}));
}

}  // namespace
