// A load case of the result store: its loads, its result arrays and its stream form.
#include "QSVyBase.h"
#include "QSVyStream.h"

#include <new>

using namespace velt::frame;

namespace {

[[noreturn]] void Fail(int Number) { RaiseInternalError("QSVyBase_inc", Number); }

}  // namespace

// Stav tells how far a load case has come: 0 without result arrays, 1 once CreateResults has made
// them, 2 after Compute has finished without error. The loads live apart from this and survive
// FreeResults.
VELT_DEFINE_CLASS(TVypZatStav, TVeltObject)

TVypZatStav::TVypZatStav(TVysledky* AOwner, std::int32_t ADruh, double ASoucinitel, std::int32_t APriznaky)
    : Druh(ADruh), Priznaky(APriznaky), Soucinitel(ASoucinitel), Owner(AOwner) {
  // The load tables get their length from the store's counts here, so the owner must exist and
  // know its nodes and members before a case is built.
  UzlZat.resize(static_cast<std::size_t>(Owner->PocetUzlu));
  PrutZat.resize(static_cast<std::size_t>(Owner->PocetPrutu));
  LokZat.resize(static_cast<std::size_t>(Owner->PocetPrutu));
}

TVypZatStav::~TVypZatStav() { FreeResults(); }

// Goes from state 0 to 1 only; a case that still holds results must pass through FreeResults
// first, otherwise the internal error is raised.
bool TVypZatStav::CreateResults() {
  if (Stav > 0) Fail(1);
  const auto nodes = static_cast<std::size_t>(Owner->PocetUzlu);
  const auto members = static_cast<std::size_t>(Owner->PocetPrutu);
  try {
    FDeformace.assign(nodes, TSix{});
    // Stays empty in a store without semi-rigid joints, so Polotuhe has nothing to return there.
    if (Owner->JePolotuhy) FPolotuhe.assign(members, TOsm{});
    // Clearing first makes resize build every entry anew; resize alone would keep those already
    // present.
    FBody.clear();
    FBody.resize(members);
    FBodyMade = true;
    FExtremy.assign(members, TSestnact{});
    FKoncoveSily.assign(members, TDvanact{});
    FUzloveAkce.assign(members, TDvanact{});
    FReakce.assign(static_cast<std::size_t>(Owner->PocetPodpor), TSix{});
  } catch (const std::bad_alloc&) {
    // Some arrays may already have their full length when memory runs out. Emptying them all
    // returns the case to state 0, so the call can be repeated.
    FreeResults();
    return false;
  }
  Stav = 1;
  return true;
}

// Also run by the destructor and at the start of Load. References obtained earlier from the result
// accessors are invalid afterwards.
void TVypZatStav::FreeResults() {
  FDeformace.clear();
  FPolotuhe.clear();
  FBody.clear();
  FBodyMade = false;
  FExtremy.clear();
  FKoncoveSily.clear();
  FUzloveAkce.clear();
  FReakce.clear();
  Stav = 0;
}

// A second call for the same node replaces the six values, it does not add to them. When Druh is 1
// and all supports are fixed, Compute takes them directly as the node's deformations.
void TVypZatStav::SetNodeLoad(std::int32_t Node, const TSix& Values) {
  ItemAt(UzlZat, Node, "uzel") = std::make_unique<TSix>(Values);
}
// Null means that the node has no load. The cast only serves ItemAt, which wants a non-const
// vector; nothing is changed through it.
const TSix* TVypZatStav::NodeLoad(std::int32_t Node) const {
  return ItemAt(const_cast<std::vector<std::unique_ptr<TSix>>&>(UzlZat), Node, "uzel").get();
}
// Loads accumulate in the order they are added, filed under the member number in the record
// itself.
void TVypZatStav::AddMemberLoad(const TZatizeniPrutu& Load) { ItemAt(PrutZat, Load.Prut, "prut").push_back(Load); }
const std::vector<TZatizeniPrutu>& TVypZatStav::MemberLoads(std::int32_t Member) const {
  return ItemAt(const_cast<std::vector<std::vector<TZatizeniPrutu>>&>(PrutZat), Member, "prut");
}
// Replaces the member's whole table, so a pointer from an earlier LocalLoads call dangles
// afterwards.
void TVypZatStav::SetLocalLoads(std::int32_t Member, std::vector<TLokZatizeni> Table) {
  ItemAt(LokZat, Member, "prut") = std::make_unique<std::vector<TLokZatizeni>>(std::move(Table));
}
const std::vector<TLokZatizeni>* TVypZatStav::LocalLoads(std::int32_t Member) const {
  return ItemAt(const_cast<std::vector<std::unique_ptr<std::vector<TLokZatizeni>>>&>(LokZat), Member, "prut").get();
}
// A missing table and an empty one both count as 0. CurrentEndForces relies on this to choose
// between the loaded member and deformations alone.
std::int32_t TVypZatStav::LocalLoadCount(std::int32_t Member) const {
  const auto* t = LocalLoads(Member);
  return t ? static_cast<std::int32_t>(t->size()) : 0;
}

// Node, member and support numbers start at 1, and the arrays have entries only after
// CreateResults or Load.
TSix& TVypZatStav::Deformace(std::int32_t Node) { return ItemAt(FDeformace, Node, "deformace"); }
TOsm& TVypZatStav::Polotuhe(std::int32_t Member) { return ItemAt(FPolotuhe, Member, "polotuhé"); }
TDvanact& TVypZatStav::KoncoveSily(std::int32_t Member) { return ItemAt(FKoncoveSily, Member, "koncové síly"); }
TDvanact& TVypZatStav::UzloveAkce(std::int32_t Member) { return ItemAt(FUzloveAkce, Member, "uzlové akce"); }
TSix& TVypZatStav::Reakce(std::int32_t Support) { return ItemAt(FReakce, Support, "reakce"); }
TSestnact& TVypZatStav::Extremy(std::int32_t Member) { return ItemAt(FExtremy, Member, "extrémy"); }
PDelBody& TVypZatStav::Body(std::int32_t Member) { return ItemAt(FBody, Member, "body"); }

// The order of writes is the format: Load reads the same sequence, so a change here needs its
// counterpart there.
void TVypZatStav::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Druh);
  WriteInteger(Stream, Priznaky);
  WriteInteger(Stream, Stav);
  WriteDouble(Stream, Soucinitel);
  WriteInteger(Stream, 0);
  WriteInteger(Stream, static_cast<std::int32_t>(UzlZat.size()));
  for (const auto& z : UzlZat) {
    WriteBoolean(Stream, z != nullptr);
    if (z)
      for (double v : *z) WriteDouble(Stream, v);
  }
  WriteInteger(Stream, 0);
  WriteInteger(Stream, static_cast<std::int32_t>(PrutZat.size()));
  // Each chain has no count but a flag before every load and a closing false: two loads give true,
  // load, true, load, false, and an unloaded member just false.
  for (const auto& chain : PrutZat) {
    for (const TZatizeniPrutu& z : chain) {
      WriteBoolean(Stream, true);
      WriteInteger(Stream, z.Prut);
      Stream.WriteBuffer(&z.Druh, 2);
      Stream.WriteBuffer(&z.Smer, 2);
      for (double v : {z.P1, z.P2, z.P3, z.D1, z.D2, z.D3, z.D4}) WriteDouble(Stream, v);
    }
    WriteBoolean(Stream, false);
  }
  WriteInteger(Stream, 0);
  WriteInteger(Stream, static_cast<std::int32_t>(LokZat.size()));
  for (const auto& table : LokZat) {
    // A missing table is written as length 0, like an empty one, and both come back as missing.
    WriteInteger(Stream, table ? static_cast<std::int32_t>(table->size()) : 0);
    if (table)
      for (const TLokZatizeni& e : *table) {
        WriteInteger(Stream, e.Typ);
        WriteDouble(Stream, e.X1);
        WriteDouble(Stream, e.X2);
        for (double v : e.P) WriteDouble(Stream, v);
      }
  }
  WriteBlock(Stream, 0, FDeformace);
  WriteBlock(Stream, 0, FPolotuhe);
  WritePointTables(Stream, FBody, FBodyMade);
  WriteBlock(Stream, 1, FExtremy);
  WriteBlock(Stream, 1, FKoncoveSily);
  WriteBlock(Stream, 1, FUzloveAkce);
  WriteBlock(Stream, 0, FReakce);
}

// Replaces loads and results alike. Stav is 0 while reading, and stays so if a read throws.
void TVypZatStav::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  FreeResults();
  // With an owner, the counts in the stream are checked against the store, which must therefore
  // have its own counts first; without one that comparison is dropped.
  const bool checked = Owner != nullptr;
  Druh = ReadInteger(Stream);
  Priznaky = ReadInteger(Stream);
  const std::int32_t stav = ReadInteger(Stream);
  Soucinitel = ReadDouble(Stream);

  ExpectZero(Stream);
  const std::int32_t nodes = ReadCount(Stream, 1, "zatížení uzlů");
  if (checked) CheckCount(nodes, Owner->PocetUzlu, false, "zatížení uzlů");
  // Without the clear, a node whose flag is false would keep its load from before.
  UzlZat.clear();
  UzlZat.resize(static_cast<std::size_t>(nodes));
  for (auto& z : UzlZat)
    if (ReadBoolean(Stream)) {
      z = std::make_unique<TSix>();
      for (double& v : *z) v = ReadDouble(Stream);
    }

  ExpectZero(Stream);
  const std::int32_t members = ReadCount(Stream, 1, "zatížení prutů");
  if (checked) CheckCount(members, Owner->PocetPrutu, false, "zatížení prutů");
  PrutZat.clear();
  PrutZat.resize(static_cast<std::size_t>(members));
  for (auto& chain : PrutZat)
    while (ReadBoolean(Stream)) {
      TZatizeniPrutu z{};
      z.Prut = ReadInteger(Stream);
      // The number must lie in 1 to members: with 3 members, 0 and 4 are both refused.
      if (z.Prut < 1 || z.Prut > members) throw EReadError("Chyba čtení: chybné číslo prutu zatížení");
      Stream.ReadBuffer(&z.Druh, 2);
      Stream.ReadBuffer(&z.Smer, 2);
      for (double* v : {&z.P1, &z.P2, &z.P3, &z.D1, &z.D2, &z.D3, &z.D4}) *v = ReadDouble(Stream);
      chain.push_back(z);
    }

  ExpectZero(Stream);
  const std::int32_t tables = ReadCount(Stream, 4, "lokální zatížení");
  if (checked) CheckCount(tables, Owner->PocetPrutu, false, "lokální zatížení");
  LokZat.clear();
  LokZat.resize(static_cast<std::size_t>(tables));
  for (auto& table : LokZat) {
    const std::int32_t n = ReadCount(Stream, 68, "lokální zatížení");
    if (n == 0) continue;
    table = std::make_unique<std::vector<TLokZatizeni>>(static_cast<std::size_t>(n));
    for (TLokZatizeni& e : *table) {
      e.Typ = ReadInteger(Stream);
      e.X1 = ReadDouble(Stream);
      e.X2 = ReadDouble(Stream);
      for (double& v : e.P) v = ReadDouble(Stream);
    }
  }

  const std::int32_t n = checked ? Owner->PocetUzlu : 0, m = checked ? Owner->PocetPrutu : 0;
  ReadBlock(Stream, 0, FDeformace, n, checked, 0, "deformace");
  ReadBlock(Stream, 0, FPolotuhe, m, checked, 0, "polotuhé");
  ReadPointTables(Stream, FBody, FBodyMade, m, checked);
  ReadBlock(Stream, 1, FExtremy, m, checked, 17, "extrémy");
  ReadBlock(Stream, 1, FKoncoveSily, m, checked, 12, "koncové síly");
  ReadBlock(Stream, 1, FUzloveAkce, m, checked, 12, "uzlové akce");
  ReadBlock(Stream, 0, FReakce, checked ? Owner->PocetPodpor : 0, checked, 0, "reakce");
  // Set last, because FreeResults has zeroed it and the state should claim results only once all
  // arrays are read.
  Stav = stav;
}
