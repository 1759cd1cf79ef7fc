// A combination of load cases: its items, its result arrays by kind and its stream form.
#include "QSVyBase.h"
#include "QSVyStream.h"

#include <new>

using namespace velt::frame;

namespace {

[[noreturn]] void Fail(int Number) { RaiseInternalError("QSVyBase_inc", Number); }

}  // namespace

VELT_DEFINE_CLASS(TVypKombinace, TVeltObject)

TVypKombinace::TVypKombinace(TVysledky* AOwner, std::int32_t ADruh, std::int32_t APriznaky)
    : Druh(ADruh), Priznaky(APriznaky), Owner(AOwner) {}

TVypKombinace::~TVypKombinace() {
  FDocasne1.clear();
  FDocasne2.clear();
  FDeformace.clear();
  FPolotuhe.clear();
  FBody.clear();
  FExtremy.clear();
  FKoncoveSily.clear();
  FUzloveAkce.clear();
  FReakce.clear();
  FBodyN.clear();
  FVlastniTvar.clear();
  Polozky.clear();
}

bool TVypKombinace::CreateItems(std::int32_t Count) {
  if (Stav != 0) Fail(2);
  if (Count < 0) return false;
  try {
    Polozky.assign(static_cast<std::size_t>(Count), TPolozkaKombinace{});
  } catch (const std::bad_alloc&) {
    return false;
  }
  Stav = 1;
  return true;
}

void TVypKombinace::FreeItems() {
  Polozky.clear();
  Stav = 0;
}

bool TVypKombinace::CreateResults() {
  const auto nodes = static_cast<std::size_t>(Owner->PocetUzlu);
  const auto members = static_cast<std::size_t>(Owner->PocetPrutu);
  const auto supports = static_cast<std::size_t>(Owner->PocetPodpor);
  try {
    switch (Druh) {
      case 0:
        if (Owner->KombinaceJakoZS) {
          FDeformace.assign(nodes, TSix{});
          if (Owner->JePolotuhy) FPolotuhe.assign(members, TOsm{});
        }
        FExtremy.assign(members, TSestnact{});
        FKoncoveSily.assign(members, TDvanact{});
        FUzloveAkce.assign(members, TDvanact{});
        FReakce.assign(supports, TSix{});
        FBody.clear();
        FBody.resize(members);
        FBodyMade = true;
        break;
      case 1:
        FDeformace.assign(nodes, TSix{});
        FVlastniTvar.assign(nodes, TSix{});
        FBodyN.clear();
        FBodyN.resize(members);
        FBodyNMade = true;
        break;
      case 2:
        FDeformace.assign(nodes, TSix{});
        FExtremy.assign(members, TSestnact{});
        FKoncoveSily.assign(members, TDvanact{});
        FUzloveAkce.assign(members, TDvanact{});
        FReakce.assign(supports, TSix{});
        FBody.clear();
        FBody.resize(members);
        FBodyMade = true;
        FBodyN.clear();
        FBodyN.resize(members);
        FBodyNMade = true;
        break;
      default:
        Fail(4);
    }
  } catch (const std::bad_alloc&) {
    FreeResults();
    return false;
  }
  Stav = 2;
  return true;
}

void TVypKombinace::FreeResults() {
  if (Druh < 0 || Druh > 2) Fail(5);
  FDeformace.clear();
  FPolotuhe.clear();
  FBody.clear();
  FBodyMade = false;
  FExtremy.clear();
  FKoncoveSily.clear();
  FUzloveAkce.clear();
  FReakce.clear();
  FBodyN.clear();
  FBodyNMade = false;
  FVlastniTvar.clear();
  FDeformace2.clear();
  Stav = 0;
}

bool TVypKombinace::CreateTemporary() {
  if (Druh == 1) {
    const auto members = static_cast<std::size_t>(Owner->PocetPrutu);
    FDocasne1.assign(members, TDvanact{});
    FDocasne2.assign(members, TDvanact{});
  } else if (Druh != 0 && Druh != 2) {
    Fail(6);
  }
  Docasne = true;
  return true;
}

void TVypKombinace::FreeTemporary() {
  if (Druh == 1) {
    FDocasne1.clear();
    FDocasne2.clear();
  } else if (Druh != 0 && Druh != 2) {
    Fail(7);
  }
  Docasne = false;
}

TSix& TVypKombinace::Deformace(std::int32_t Node) { return ItemAt(FDeformace, Node, "deformace"); }
TDvanact& TVypKombinace::KoncoveSily(std::int32_t Member) { return ItemAt(FKoncoveSily, Member, "koncové síly"); }
TDvanact& TVypKombinace::UzloveAkce(std::int32_t Member) { return ItemAt(FUzloveAkce, Member, "uzlové akce"); }
TSix& TVypKombinace::Reakce(std::int32_t Support) { return ItemAt(FReakce, Support, "reakce"); }
TPolozkaKombinace& TVypKombinace::Polozka(std::int32_t I) { return ItemAt(Polozky, I, "položka"); }

void TVypKombinace::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Druh);
  WriteInteger(Stream, Priznaky);
  WriteInteger(Stream, Stav);
  WriteInteger(Stream, 0);
  WriteInteger(Stream, static_cast<std::int32_t>(Polozky.size()));
  for (const TPolozkaKombinace& p : Polozky) {
    WriteInteger(Stream, p.CisloZS);
    WriteDouble(Stream, p.Soucinitel);
  }
  WriteBoolean(Stream, Docasne);
  WriteBlock(Stream, 0, FDeformace);
  WriteBlock(Stream, 0, FPolotuhe);
  WritePointTables(Stream, FBody, FBodyMade);
  WriteBlock(Stream, 1, FExtremy);
  WriteBlock(Stream, 1, FKoncoveSily);
  WriteBlock(Stream, 1, FUzloveAkce);
  WriteBlock(Stream, 0, FReakce);
  WriteDouble(Stream, KritickySoucinitel);
  WritePointTables(Stream, FBodyN, FBodyNMade);
  WriteBlock(Stream, 0, FVlastniTvar);
}

void TVypKombinace::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  const bool checked = Owner != nullptr;
  Druh = ReadInteger(Stream);
  Priznaky = ReadInteger(Stream);
  const std::int32_t stav = ReadInteger(Stream);
  ExpectZero(Stream);
  const std::int32_t items = ReadCount(Stream, 12, "položky kombinace");
  Polozky.assign(static_cast<std::size_t>(items), TPolozkaKombinace{});
  for (TPolozkaKombinace& p : Polozky) {
    p.CisloZS = ReadInteger(Stream);
    p.Soucinitel = ReadDouble(Stream);
    p.ZS = nullptr;
  }
  Docasne = ReadBoolean(Stream);
  const std::int32_t n = checked ? Owner->PocetUzlu : 0, m = checked ? Owner->PocetPrutu : 0;
  ReadBlock(Stream, 0, FDeformace, n, checked, 0, "deformace");
  ReadBlock(Stream, 0, FPolotuhe, m, checked, 0, "polotuhé");
  ReadPointTables(Stream, FBody, FBodyMade, m, checked);
  ReadBlock(Stream, 1, FExtremy, m, checked, 17, "extrémy");
  ReadBlock(Stream, 1, FKoncoveSily, m, checked, 12, "koncové síly");
  ReadBlock(Stream, 1, FUzloveAkce, m, checked, 12, "uzlové akce");
  ReadBlock(Stream, 0, FReakce, checked ? Owner->PocetPodpor : 0, checked, 0, "reakce");
  KritickySoucinitel = ReadDouble(Stream);
  ReadPointTables(Stream, FBodyN, FBodyNMade, m, checked);
  ReadBlock(Stream, 0, FVlastniTvar, n, checked, 0, "vlastní tvar");
  Stav = stav;
}
