// The result store's text protocol against a protocol written out by hand, and how it ends on a
// code it cannot name.
#include "HXPom.h"
#include "Prurez.h"
#include "QSVyOdvozene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

// A cross-section object that answers the section interface with its name.
class TSection : public IPrurez_Base {
 public:
  // Both accepted ids yield the same pointer with one reference added, which the caller has to
  // give back through Release. For an unknown id the out pointer is nulled before E_NOINTERFACE is
  // returned.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override {
    if (iid == IPrurez_Base::iid() || iid == velt::com::IUnknown::iid()) {
      *object = static_cast<IPrurez_Base*>(this);
      AddRef();
      return velt::com::S_OK;
    }
    *object = nullptr;
    return velt::com::E_NOINTERFACE;
  }
  velt::com::ULONG AddRef() override { return static_cast<velt::com::ULONG>(++refs); }
  // Only counts down and never deletes: the object is a local variable of the test, which reads
  // the count afterwards.
  velt::com::ULONG Release() override { return static_cast<velt::com::ULONG>(--refs); }
  velt::com::HRESULT GetNazev(std::string* Nazev) override {
    *Nazev = "IPE 200";
    return velt::com::S_OK;
  }
  // This and the following queries refuse with E_NOTIMPL and leave the out value unwritten. The
  // hand-built store is still expected to dump without an error, so the protocol must get by with
  // the name alone.
  velt::com::HRESULT GetArea(std::int32_t, double*) override { return velt::com::E_NOTIMPL; }
  velt::com::HRESULT GetWidth(std::int32_t, double*) override { return velt::com::E_NOTIMPL; }
  velt::com::HRESULT GetHeight(std::int32_t, double*) override { return velt::com::E_NOTIMPL; }
  velt::com::HRESULT GetCentroidHeight(std::int32_t, double*) override { return velt::com::E_NOTIMPL; }
  velt::com::HRESULT GetSecondMoment(std::int32_t, double*) override { return velt::com::E_NOTIMPL; }
  velt::com::HRESULT GetTorsionConstant(std::int32_t, double*) override { return velt::com::E_NOTIMPL; }
  velt::com::HRESULT GetReferenceHeight(std::int32_t, double*) override { return velt::com::E_NOTIMPL; }
  velt::com::HRESULT GetGeometry(velt::editors::IGeometriePrurezu**) override { return velt::com::E_NOTIMPL; }
  // Starts at zero, so at the end of a test it shows the references taken and not yet given back.
  int refs = 0;
};

// The protocol written so far and the message of the error that ended it, if any.
struct TDump {
  std::string text, error;
};

// Dumps into a temporary file and reads it back. An exception is kept as its message instead of
// ending the test, so the text written before it can be checked too.
TDump DumpOf(const TVysledky& s) {
  std::FILE* f = std::tmpfile();
  TTextWriter w{0, f};
  TDump r;
  try {
    s.Dump(w);
  } catch (const std::exception& e) {
    r.error = e.what();
  }
  // A stream that was just written must be repositioned before it is read; rewind does that and
  // also goes back to the first byte.
  std::rewind(f);
  // c is an int so that EOF stays distinct from every byte value; the protocol holds accented
  // letters, whose bytes lie above 127.
  for (int c; (c = std::fgetc(f)) != EOF;) r.text += static_cast<char>(c);
  std::fclose(f);
  return r;
}

// Three nodes, a beam and a member on subsoil, ten load cases (one with loads, one with results),
// two combinations, and the second-order and stability levels.
std::unique_ptr<TVyslLinStab> HandBuilt(TSection& Section) {
  auto s = std::make_unique<TVyslLinStab>();
  s->Modus = 5;
  s->Presnost = 1e-9;
  s->MaxIteraciPolotuhe = 100;
  s->MaxIteraciDynamika = 50;
  s->Tolerance = 1e-6;
  s->TypKonstrukce = 2;
  s->Uvolneni = 3;
  // Sizes the store for three nodes, two members and one coordinate system. It has to come before
  // Uzel, Prut and Soustava are used below, which count from 1.
  s->CreateTopology(3, 2, 1);
  s->JePolotuhy = 1;
  s->JePruzneUzly = 1;
  s->PocetPodpor = 2;
  s->ChybaKod = 401;
  s->ChybaPrut = 2;
  s->ChybaId = -3;

  TVypUzel& u1 = s->Uzel(1);
  const std::uint8_t codes1[6] = {1, 1, 2, 0, 0, 1};
  for (int c = 0; c < 6; ++c) u1.Podpora[c] = codes1[c];
  // Belongs to code 2 at the same index of codes1: the third direction is held by a spring of 2.5.
  u1.Pero[2] = 2.5;
  u1.Soustava = 1;
  u1.CisloPodpory = 1;
  TVypUzel& u2 = s->Uzel(2);
  u2.X = 2;
  u2.Y = 0.5;
  TVypUzel& u3 = s->Uzel(3);
  u3.X = 4.5;
  u3.Z = -1.25;
  for (int c = 0; c < 6; ++c) u3.Podpora[c] = 1;
  u3.CisloPodpory = 2;

  TVypPrut& m1 = s->Prut(1);
  m1.Zac = 1;
  m1.Kon = 2;
  m1.Natoceni = 90;
  m1.A = 2850;
  m1.Ay = 1400;
  m1.Az = 1200;
  m1.IIyh = 1.943e7;
  m1.IIzh = 1.42e6;
  m1.IIk = 69800;
  m1.IIomega = 1.299e10;
  m1.E = 210000;
  m1.G = 81000;
  m1.alfa = 1.2e-5;
  m1.gama = 78.5;
  // The codes select which further values matter: 2 at the start, index 0, goes with ZacPero[0],
  // and 3 at the end, index 5, goes with KonPolotuhy[3] to [5]. Index 4 would use [0] to [2].
  const std::uint8_t start1[6] = {2, 1, 1, 1, 1, 1}, end1[6] = {1, 1, 1, 1, 1, 3};
  for (int c = 0; c < 6; ++c) m1.ZacPodm[c] = start1[c], m1.KonPodm[c] = end1[c];
  m1.ZacPero[0] = 1500;
  m1.KonPolotuhy[3] = 2000;
  m1.KonPolotuhy[4] = 500;
  m1.KonPolotuhy[5] = 0.002;
  m1.zacduz = 1;
  m1.konduz = 2;
  m1.zacMZDepl = 0.5;
  m1.konMZDepl = 1;
  m1.Priznaky = 1;
  // Entered by hand because no analysis runs here: √(2² + 0.5²) = 2.0616, rounded. The loads and
  // division points of member 1 use the same rounded length as their end.
  m1.Delka = 2.062;
  s->SetMemberObjects(1, &Section, nullptr);

  TVypPrut& m2 = s->Prut(2);
  m2.Zac = 2;
  m2.Kon = 3;
  m2.Typ = 1;
  m2.A = 500000;
  m2.E = 30000;
  m2.G = 12500;
  m2.gama = 25;
  const std::uint8_t end2[6] = {1, 1, 1, 1, 0, 0};
  for (int c = 0; c < 6; ++c) m2.ZacPodm[c] = 1, m2.KonPodm[c] = end2[c];
  m2.Podlozi2[0] = 5000;
  m2.Podlozi2[2] = 0.5;
  m2.Podlozi3[1] = 250;
  m2.Podlozi3[2] = 1;
  m2.Priznaky = 2 | 16 | 32;
  m2.Delka = 2.9;

  TVypSoustava& sys = s->Soustava(1);
  sys.P[0] = 1;
  sys.P[1] = 2;
  sys.P[2] = 3;
  sys.F1[0] = 1;
  sys.F2[1] = 1;
  sys.F3[2] = -1;

  s->CreateLoadCases();
  const int kinds[10] = {0, 1, 2, 0, 0, 0, 0, 0, 0, 3};
  // Case n + 1 gets kinds[n]. Only the first case has a factor other than 1, namely 1.35, and only
  // the second has a nonzero last argument.
  for (int n = 0; n < 10; ++n)
    s->ZatStavy->AddCase(std::make_unique<TVypZatStav>(s.get(), kinds[n], n == 0 ? 1.35 : 1.0, n == 1 ? 2 : 0));

  TVypZatStav& z1 = *s->LoadCase(1);
  z1.SetNodeLoad(2, {10, 0, -20, 0, 1.5, 0});
  z1.AddMemberLoad({1, 4, 2, -5, -7.5, 0, 0, 2.062, 90, 0});
  z1.AddMemberLoad({2, 100, 0, 20, 0, 0, 0, 0, 0, 0});
  // The local form of member 1's load above: from 0 to 2.062 along local 3, with P[2] = -5 as the
  // start value and P[5] = -7.5 as the end value.
  TLokZatizeni e{};
  e.Typ = 4;
  e.X2 = 2.062;
  e.P[2] = -5;
  e.P[5] = -7.5;
  z1.SetLocalLoads(1, {e});
  z1.Stav = 1;

  TVypZatStav& z2 = *s->LoadCase(2);
  // Comes before the assignments below, which write into the result tables by node, member and
  // support number.
  z2.CreateResults();
  z2.Stav = 2;
  z2.Deformace(2) = {0.1, 0, -2.5, 0, 0.75, 0};
  z2.Polotuhe(1) = {0, 0, 0, 0.125, 0, 0, 0, -12};
  AppendPoint(z2.Body(1), {0.0, 1 | 4});
  AppendPoint(z2.Body(1), {1.031, 16});
  AppendPoint(z2.Body(1), {2.062, 2 | 8});
  // Sixteen different values, 1 to 16, so that a swapped or repeated column shows up in the
  // protocol.
  for (int i = 0; i < 16; ++i) z2.Extremy(1)[static_cast<std::size_t>(i)] = i + 1;
  z2.KoncoveSily(1) = {-10, 2.5, 0, 0, 0, 1234.5678, 10, -2.5, 0, 0, 0, 0};
  z2.UzloveAkce(2) = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -0.5};
  z2.Reakce(1) = {0, 0, 12.5, 0, 0, 0};
  z2.Reakce(2) = {0, 0, 7.5, 0, 0, 0};

  s->CreateCombinations();
  auto k1 = std::make_unique<TVypKombinace>(s.get(), 0, 1);
  k1->CreateItems(2);
  // An item holds the case number, a plain pointer to the case and the coefficient. The store owns
  // the cases, so they must have been added before this point.
  k1->Polozka(1) = {1, s->LoadCase(1), 1.35};
  k1->Polozka(2) = {2, s->LoadCase(2), 1.0};
  k1->Stav = 3;
  // One table per member. These vectors count from 0, unlike Polozka: FBody[0] belongs to member
  // 1, and FReakce has one row for each of the two supports.
  k1->FBody.resize(2);
  k1->FBodyMade = true;
  AppendPoint(k1->FBody[0], {0.0, 1});
  AppendPoint(k1->FBody[0], {2.062, 2});
  k1->FReakce = {{0, 0, 1.25, 0, 0, 0}, {0, 0, -3, 0, 0, 0}};
  // Hands over ownership and leaves k1 null, so everything has to be filled in before this call.
  s->Kombinace->AddCombination(std::move(k1));
  auto k2 = std::make_unique<TVypKombinace>(s.get(), 1, 0);
  k2->KritickySoucinitel = 3.25;
  s->Kombinace->AddCombination(std::move(k2));

  s->ModusDR = 16;
  s->KombinaceDR = std::make_unique<TVypKombinaceList>();
  auto k3 = std::make_unique<TVypKombinace>(s.get(), 2, 0);
  k3->CreateItems(1);
  k3->Polozka(1) = {3, s->LoadCase(3), 0.5};
  s->KombinaceDR->AddCombination(std::move(k3));
  s->Chyba = 5;
  s->PocetKO = 1;
  s->StatusDR = 1;
  s->ErrKomb = 1;
  s->PocetIteraci = 12;
  s->DosazenaPresnost = 0.00125;
  return s;
}

std::string Golden() {
  // Binary mode keeps the bytes as stored, without line-end translation. If the file can't be
  // opened the result is an empty string, which the caller rejects.
  std::ifstream in(std::filesystem::path(VELT_TEST_DATA_DIR) / "dump" / "stability-store.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ResultDump, HandBuiltStoreGivesTheProtocolLineForLine) {
  // The section is declared before the store so that it is destroyed after it; the store keeps a
  // pointer to it.
  TSection section;
  auto s = HandBuilt(section);
  const std::string expected = Golden();
  ASSERT_FALSE(expected.empty());
  const TDump d = DumpOf(*s);
  EXPECT_EQ(d.error, "");
  const std::string& actual = d.text;
  // Line by line first, so that a difference names its line.
  std::istringstream a(actual), b(expected);
  std::string la, lb;
  // The expected text drives the loop, so surplus lines in the actual protocol pass unnoticed
  // here; the comparison of the whole texts below catches them.
  for (int line = 1; std::getline(b, lb); ++line) {
    ASSERT_TRUE(std::getline(a, la)) << "protocol ends before line " << line;
    ASSERT_EQ(la, lb) << "line " << line;
  }
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(section.refs, 1);  // the name was asked and the interface given back
}

TEST(ResultDump, FreshStoreGivesItsTablesEmpty) {
  TVysledky s;
  const TDump d = DumpOf(s);
  EXPECT_EQ(d.error, "");
  const std::string& text = d.text;
  std::size_t counts = 0;
  // Each search resumes one character past the last match: after a hit at 40 it goes on from 41,
  // so no match is counted twice.
  for (std::size_t at = 0; (at = text.find("Počet: 0\n", at)) != std::string::npos; ++at) ++counts;
  EXPECT_EQ(counts, 4u);
  EXPECT_NE(text.find("Typ konstrukce: \n"), std::string::npos);
  // Neither a load case list nor a combination list was created, so their headings must be missing
  // altogether, while the four tables appear with a count of zero.
  EXPECT_EQ(text.find("zatěžovací stav"), std::string::npos);
  EXPECT_EQ(text.find("kombinace"), std::string::npos);
  EXPECT_TRUE(text.ends_with("F3_X....... F3_Y....... F3_Z....... \n\n\n")) << text;
}

TEST(ResultDump, CodeWithoutATextEndsTheProtocolWhereItStands) {
  struct TCase {
    const char* message;
    const char* lastWritten;  // the text that stands at the end of what was written
    // Changes a single code in an otherwise valid store, so the error and the stopping place can
    // only come from that code.
    std::function<void(TVyslLinStab&)> spoil;
  };
  // The rows follow the order of the protocol. For example, a bad kind in combination 1 stops the
  // dump right after the load cases, whose last one has the factor 1.000. PrutZat[0][0] is the
  // first load filed under member 1, so naming member 2 in it contradicts its place.
  const TCase cases[] = {
      {"TVyslLinStab: QSVyBase.Dump: 1.", "Typ konstrukce: ", [](TVyslLinStab& s) { s.TypKonstrukce = 3; }},
      {"TVyslLinStab: QSVyBase.Dump: 2.", "K_MZ....... \n", [](TVyslLinStab& s) { s.Uzel(1).Podpora[5] = 3; }},
      {"Interní chyba: QSVyBase_inc (9)", "material............\n", [](TVyslLinStab& s) { s.Prut(1).Typ = 2; }},
      {"Interní chyba: QSVyBase_inc (11)", "kon_M3.....\n", [](TVyslLinStab& s) { s.Prut(1).KonPodm[2] = 4; }},
      {"Interní chyba: QSVyBase_inc (18)", "Charakteristiky\n---------------\n",
       [](TVyslLinStab& s) { s.LoadCase(4)->Druh = 7; }},
      {"Interní chyba: QSVyBase_inc (20)", "D4......... \n",
       [](TVyslLinStab& s) { s.LoadCase(1)->PrutZat[0][0].Prut = 2; }},
      {"Interní chyba: QSVyBase_inc (22)", "D4......... \n",
       [](TVyslLinStab& s) { s.LoadCase(1)->PrutZat[0][0].Smer = 9; }},
      {"Interní chyba: QSVyBase_inc (23)", "Součinitel:       1.000\n\n\n", [](TVyslLinStab& s) { s.Kombinace->Get(1)->Druh = 3; }},
      {"Interní chyba: QSVyBase_inc (25)", "Příznaky: \n", [](TVyslLinStab& s) { s.Kombinace->Get(2)->Stav = 4; }},
  };
  for (const TCase& c : cases) {
    TSection section;
    auto s = HandBuilt(section);
    c.spoil(*s);
    const TDump d = DumpOf(*s);
    EXPECT_EQ(d.error, c.message);
    EXPECT_TRUE(d.text.ends_with(c.lastWritten)) << c.message << "\n" << d.text.substr(d.text.size() - 300);
  }
}

TEST(ResultDump, WriteErrorRaisesTheInputOutputError) {
  // The null device opened for reading only gives a valid stream on which every write fails.
  std::FILE* f = std::fopen("/dev/null", "r");
  ASSERT_NE(f, nullptr);
  TTextWriter w{0, f};
  TVysledky s;
  // Calls Dump directly, since DumpOf would keep only the message and lose the exception type
  // checked here.
  EXPECT_THROW(s.Dump(w), EInOutError);
  std::fclose(f);
}

}  // namespace
