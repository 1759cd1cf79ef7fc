// Streams and protocol sections of the second-order, stability and dynamic result stores and the
// stream of an eigen shape.
#include "QSVyOdvozene.h"

#include "HXPom.h"
#include "QSVyStream.h"
#include "WRStream.h"

#include <mutex>

using velt::frame::ExpectZero;
using velt::frame::ReadCount;

VELT_DEFINE_CLASS(TVypVlastniTvar, TVeltObject)
VELT_DEFINE_CLASS(TVyslDruhyRad, TVysledky)
VELT_DEFINE_CLASS(TVyslLinStab, TVyslDruhyRad)
VELT_DEFINE_CLASS(TVyslDyn, TVyslLinStab)

namespace {

void WriteWord(TStream& S, std::uint16_t V) { S.WriteBuffer(&V, 2); }
std::uint16_t ReadWord(TStream& S) {
  std::uint16_t v = 0;
  S.ReadBuffer(&v, 2);
  return v;
}

void WriteCombinations(TStream& S, const TVypKombinaceList* List, std::int32_t Context) {
  if (!List) {
    WriteInteger(S, -1);
    return;
  }
  WriteInteger(S, List->GetCount());
  for (std::int32_t i = 1; i <= List->GetCount(); ++i) WriteObject(S, List->Get(i), Context);
}

// The class tag of a nested object; the caller sets the owner before the object reads itself.
template <class T>
std::unique_ptr<T> ReadTagged(TStream& S) {
  const std::string name = ReadString(S);
  if (name == "NIL") return nullptr;
  if (name != T::StaticClass()->Name) throw EReadError("Chyba čtení: ve výsledcích je neočekávaný objekt.");
  return std::make_unique<T>();
}

std::unique_ptr<TVypKombinaceList> ReadCombinations(TStream& S, TVysledky* Owner, std::int32_t Context) {
  const std::int32_t n = ReadInteger(S);
  if (n == -1) return nullptr;
  if (n < 0 || std::int64_t{n} * 4 > velt::BytesLeft(S)) throw EReadError("Chyba čtení: chybný počet kombinací");
  auto list = std::make_unique<TVypKombinaceList>();
  for (std::int32_t i = 0; i < n; ++i) {
    auto k = ReadTagged<TVypKombinace>(S);
    if (!k) throw EReadError("Chyba čtení: chybějící kombinace");
    k->Owner = Owner;
    k->Load(S, Context);
    for (TPolozkaKombinace& item : k->Polozky) item.ZS = Owner->FindLoadCase(item.CisloZS);
    list->AddCombination(std::move(k));
  }
  return list;
}

}  // namespace

void TVypVlastniTvar::Clear() {
  Tvar.clear();
  VlastniCislo = 0.0;
  Cislo = 0;
}

void TVypVlastniTvar::Store(TStream& S, std::int32_t Context) const {
  TVeltObject::Store(S, Context);
  WriteVersion(S, 0);
  WriteInteger(S, static_cast<std::int32_t>(Tvar.size()));
  if (!Tvar.empty()) S.WriteBuffer(Tvar.data(), static_cast<std::int64_t>(Tvar.size() * sizeof(TSix)));
  WriteDouble(S, VlastniCislo);
  WriteInteger(S, Cislo);
}

void TVypVlastniTvar::Load(TStream& S, std::int32_t Context) {
  TVeltObject::Load(S, Context);
  Clear();
  ReadVersion(S, 0);
  const std::int32_t n = ReadCount(S, sizeof(TSix), "vlastní tvar");
  Tvar.resize(static_cast<std::size_t>(n));
  if (n > 0) S.ReadBuffer(Tvar.data(), static_cast<std::int64_t>(Tvar.size() * sizeof(TSix)));
  VlastniCislo = ReadDouble(S);
  Cislo = ReadInteger(S);
}

TVyslDruhyRad::TVyslDruhyRad() { RegisterFrameAnalysisClasses(); }

void TVyslDruhyRad::Store(TStream& S, std::int32_t Context) const {
  TVysledky::Store(S, Context);
  WriteVersion(S, 0);
  WriteWord(S, ModusDR);
  WriteCombinations(S, KombinaceDR.get(), Context);
  WriteWord(S, Chyba);
  WriteWord(S, MSChyba);
  WriteInteger(S, IdentChyby);
  for (std::uint16_t v : {ErrStyc, ErrPrut, ErrZS, PocetKO, PocetKB}) WriteWord(S, v);
  WriteInteger(S, StatusDR);
}

void TVyslDruhyRad::Load(TStream& S, std::int32_t Context) {
  TVysledky::Load(S, Context);
  ReadVersion(S, 0);
  ModusDR = ReadWord(S);
  KombinaceDR = ReadCombinations(S, this, Context);
  Chyba = ReadWord(S);
  MSChyba = ReadWord(S);
  IdentChyby = ReadInteger(S);
  for (std::uint16_t* v : {&ErrStyc, &ErrPrut, &ErrZS, &PocetKO, &PocetKB}) *v = ReadWord(S);
  StatusDR = ReadInteger(S);
}

void TVyslLinStab::Store(TStream& S, std::int32_t Context) const {
  TVyslDruhyRad::Store(S, Context);
  WriteVersion(S, 0);
  WriteWord(S, ModusLS);
  WriteCombinations(S, KombinaceLS.get(), Context);
  for (std::uint16_t v : {ChybaLS, MSChybaLS, ErrStycLS, ErrPrutLS, ErrZSLS, ErrKomb}) WriteWord(S, v);
  WriteInteger(S, IdentChybyLS);
  WriteInteger(S, PocetIteraci);
  WriteDouble(S, DosazenaPresnost);
  WriteInteger(S, StatusLS);
}

void TVyslLinStab::Load(TStream& S, std::int32_t Context) {
  TVyslDruhyRad::Load(S, Context);
  ReadVersion(S, 0);
  ModusLS = ReadWord(S);
  KombinaceLS = ReadCombinations(S, this, Context);
  for (std::uint16_t* v : {&ChybaLS, &MSChybaLS, &ErrStycLS, &ErrPrutLS, &ErrZSLS, &ErrKomb}) *v = ReadWord(S);
  IdentChybyLS = ReadInteger(S);
  PocetIteraci = ReadInteger(S);
  DosazenaPresnost = ReadDouble(S);
  StatusLS = ReadInteger(S);
}

void TVyslDyn::Store(TStream& S, std::int32_t Context) const {
  TVyslLinStab::Store(S, Context);
  WriteVersion(S, 0);
  for (std::uint16_t v : Slova) WriteWord(S, v);
  for (std::int32_t v : Cisla5) WriteInteger(S, v);
  WriteInteger(S, static_cast<std::int32_t>(Tvary.size()));
  for (const auto& t : Tvary) WriteObject(S, t.get(), Context);
  WriteInteger(S, 0);
  WriteInteger(S, static_cast<std::int32_t>(Zaznamy.size()));
  for (const auto& a : Zaznamy) {
    WriteInteger(S, static_cast<std::int32_t>(a.size()));
    for (const auto& r : a)
      for (double d : r) WriteDouble(S, d);
  }
  WriteWord(S, Posledni);
}

void TVyslDyn::Load(TStream& S, std::int32_t Context) {
  TVyslLinStab::Load(S, Context);
  ReadVersion(S, 0);
  for (std::uint16_t& v : Slova) v = ReadWord(S);
  for (std::int32_t& v : Cisla5) v = ReadInteger(S);
  const std::int32_t shapes = ReadCount(S, 4, "vlastní tvary");
  Tvary.clear();
  for (std::int32_t i = 0; i < shapes; ++i) {
    auto t = ReadTagged<TVypVlastniTvar>(S);
    if (!t) throw EReadError("Chyba čtení: chybějící vlastní tvar");
    t->Owner = this;
    t->Load(S, Context);
    Tvary.push_back(std::move(t));
  }
  ExpectZero(S);
  const std::int32_t outer = ReadCount(S, 4, "pole záznamů");
  Zaznamy.assign(static_cast<std::size_t>(outer), {});
  for (auto& a : Zaznamy) {
    const std::int32_t n = ReadCount(S, 32, "záznamy");
    a.resize(static_cast<std::size_t>(n));
    for (auto& r : a)
      for (double& d : r) d = ReadDouble(S);
  }
  Posledni = ReadWord(S);
}

void RegisterFrameAnalysisClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterPersistentClasses({TVypVlastniTvar::StaticClass(), TVyslDruhyRad::StaticClass(),
                               TVyslLinStab::StaticClass(), TVyslDyn::StaticClass()});
  });
}

// The protocol of the further analyses follows the store's own, in the same layout.
void TVyslDruhyRad::Dump(TTextWriter& W) const {
  TVysledky::Dump(W);
  WriteLine(W, {"7. Druhý řád"});
  WriteLine(W, {"------------"});
  WriteLine(W, {"Obecné údaje"});
  WriteLine(W, {"------------"});
  WriteTexts(W, {"Modus: "});
  WriteModusText(W, ModusDR);
  WriteLine(W, {});
  WriteLine(W, {"Pomocné výsledky výpočtu"});
  WriteLine(W, {"Chyba       : ", IntText(Chyba)});
  WriteLine(W, {"MSChyba     : ", IntText(MSChyba)});
  WriteLine(W, {"ErrStyc     : ", IntText(ErrStyc)});
  WriteLine(W, {"ErrPrut     : ", IntText(ErrPrut)});
  WriteLine(W, {"ErrZS       : ", IntText(ErrZS)});
  WriteLine(W, {"IdentChyby  : ", IntText(IdentChyby)});
  WriteLine(W, {"status      : ", IntText(StatusDR)});
  WriteLine(W, {"Počet KO    : ", IntText(PocetKO)});
  WriteLine(W, {"Počet KB    : ", IntText(PocetKB)});
  WriteLine(W, {});
  DumpCombinations(W, KombinaceDR.get());
}

void TVyslLinStab::Dump(TTextWriter& W) const {
  TVyslDruhyRad::Dump(W);
  WriteLine(W, {"8. Lineární daridovuv"});
  WriteLine(W, {"---------------------"});
  WriteLine(W, {"Obecné údaje"});
  WriteLine(W, {"------------"});
  WriteTexts(W, {"Modus: "});
  WriteModusText(W, ModusLS);
  WriteLine(W, {});
  WriteLine(W, {"Pomocné výsledky výpočtu"});
  WriteLine(W, {"Chyba       : ", IntText(ChybaLS)});
  WriteLine(W, {"MSChyba     : ", IntText(MSChybaLS)});
  WriteLine(W, {"ErrStyc     : ", IntText(ErrStycLS)});
  WriteLine(W, {"ErrPrut     : ", IntText(ErrPrutLS)});
  WriteLine(W, {"ErrZS       : ", IntText(ErrZSLS)});
  WriteLine(W, {"ErrKomb     : ", IntText(ErrKomb)});
  WriteLine(W, {"IdentChyby  : ", IntText(IdentChybyLS)});
  WriteLine(W, {"status      : ", IntText(StatusLS)});
  WriteLine(W, {"Počet iter. : ", IntText(PocetIteraci)});
  WriteLine(W, {"Dos.přesnost: ", RealText(DosazenaPresnost)});
  WriteLine(W, {});
  DumpCombinations(W, KombinaceLS.get());
}
