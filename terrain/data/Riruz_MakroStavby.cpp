#include "Riruz_MakroStavby.h"

#include "FClasses.h"
#include "HXOPoly.h"
#include "KVTypes.h"
#include "RtlMathErrors.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <set>
#include <vector>

namespace velt::riruz {

namespace {

const char kMaloBodu[] = "Musí být zadány alespoň tři body.";
const char kBezModelu[] = "K této operaci je nutné mít vygenerovaný model.";
const char kBezModeluKubatur[] = "K této operaci je nutné mít vygenerovaný model kubatur.";

std::string LimitText() {
  char text[64];
  std::snprintf(text, sizeof text, "Maximální počet bodů je %d !", kMaxPocetBodu);
  return text;
}

template <class T>
T* ItemOf(const TWRCollection& List, std::int32_t I) {
  return static_cast<T*>(List.GetItem(I));
}

// The numbers a list will carry once the planned changes are made: the next free number is
// asked of them, and every number handed out is taken.
class TCisla {
 public:
  explicit TCisla(const TWRCollection& List) {
    for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
      FCisla.insert(ItemOf<TTRBase>(List, i)->Cislo);
  }
  void Odeber(std::int32_t N) {
    if (auto it = FCisla.find(N); it != FCisla.end()) FCisla.erase(it);
  }
  // The smallest number above Start that no item carries.
  std::int32_t Volne(std::int32_t Start) const {
    for (std::int64_t n = std::int64_t{Start} + 1; n <= std::numeric_limits<std::int32_t>::max(); ++n)
      if (FCisla.count(static_cast<std::int32_t>(n)) == 0) return static_cast<std::int32_t>(n);
    throw ERangeError();
  }
  std::int32_t Vezmi(std::int32_t N) {
    FCisla.insert(N);
    return N;
  }

 private:
  std::multiset<std::int32_t> FCisla;
};

// A terrain point's number: above the first number, or above 0 past the user's range.
std::int32_t CisloBoduTerenu(TCisla& Cisla, std::int32_t Prvni) {
  std::int32_t n = Cisla.Volne(Prvni);
  if (n > kMaxCisloBodu) n = Cisla.Volne(0);
  return Cisla.Vezmi(n);
}

struct TNovyBod {
  TXYZPt Bod;
  std::int32_t Cislo = 0;
};
struct TNovaHrana {
  std::size_t Od = 0, Do = 0;  // indexes into the planned points
  std::int32_t Cislo = 0;
};

// The points and edges a structure adds to one document.
struct TPlan {
  std::vector<TNovyBod> Body;
  std::vector<TNovaHrana> Hrany;
  std::vector<TTRBodTerenu*> Pryc;  // the document's points that go with their edges

  void Hrana(std::size_t Od, std::size_t Do, TCisla& Cisla, std::int32_t Prvni) {
    Hrany.push_back({Od, Do, Cisla.Vezmi(Cisla.Volne(Prvni))});
  }
  // The ring of the N points from First on: each to the next, the last back to the first.
  void Okruh(std::size_t First, std::size_t N, TCisla& Cisla, std::int32_t Prvni) {
    for (std::size_t k = 0; k < N; ++k) Hrana(First + k, First + (k + 1) % N, Cisla, Prvni);
  }
  std::int32_t PosledniBod() const { return Body.empty() ? 0 : Body.back().Cislo; }
  std::int32_t PosledniHrana() const { return Hrany.empty() ? 0 : Hrany.back().Cislo; }
};

bool Uvnitr(const THXPolygon& Obrys, const TXYZPt& P) {
  std::int32_t edge = 0;
  return Obrys.PointPosition({P.X, P.Y}, edge) != 2;
}

// The points of the list inside the outline or on it, with their numbers taken off Cisla.
std::vector<TTRBodTerenu*> BodyUvnitr(const TWRCollection& Body, const THXPolygon& Obrys, TCisla& Cisla) {
  std::vector<TTRBodTerenu*> inside;
  for (std::int32_t i = Body.GetBaseIndex(); i <= Body.GetLastIndex(); ++i) {
    auto* p = ItemOf<TTRBodTerenu>(Body, i);
    if (!Uvnitr(Obrys, p->Bod)) continue;
    inside.push_back(p);
    Cisla.Odeber(p->Cislo);
  }
  return inside;
}

// The numbers of the edges that stay once the points go.
TCisla CislaZbylychHran(const TWRCollection& Hrany, const std::vector<TTRBodTerenu*>& Pryc) {
  TCisla cisla(Hrany);
  for (std::int32_t e = Hrany.GetBaseIndex(); e <= Hrany.GetLastIndex(); ++e) {
    const auto* h = ItemOf<TTRHrana>(Hrany, e);
    for (const TTRBodTerenu* p : Pryc)
      if (h->Bod1 == p || h->Bod2 == p) {
        cisla.Odeber(h->Cislo);
        break;
      }
  }
  return cisla;
}

// The planned changes made on one document's lists; Owner is the document the new items belong to.
template <class Owner>
void Proved(Owner* Vlastnik, TWRCollection& Body, TWRCollection& Hrany, const TPlan& Plan) {
  for (const TTRBodTerenu* p : Plan.Pryc) {
    for (std::int32_t e = Hrany.GetBaseIndex(); e <= Hrany.GetLastIndex();) {
      const auto* h = ItemOf<TTRHrana>(Hrany, e);
      if (h->Bod1 == p || h->Bod2 == p)
        Hrany.AtClear(e);
      else
        ++e;
    }
    Body.AtClear(Body.IndexOf(p));
  }
  std::vector<TTRBodTerenu*> nove;
  for (const TNovyBod& b : Plan.Body) {
    auto* p = new TTRBodTerenu(Vlastnik);
    p->Bod = b.Bod;
    p->Cislo = b.Cislo;
    Body.Add(p);
    nove.push_back(p);
  }
  for (const TNovaHrana& n : Plan.Hrany) {
    auto* h = new TTRHrana(Vlastnik);
    h->Cislo = n.Cislo;
    h->Bod1 = nove[n.Od];
    h->Bod2 = nove[n.Do];
    Hrany.Add(h);
  }
}

// The structure's point K (from 0, in number order) after the preparing step; false when the
// step ended the command.
bool PripravBod(const TTRStavba& Stavba, const TPripravBod& Priprav, std::size_t K, TXYZPt& Bod) {
  const TWRCollection& list = *Stavba.BodyStavby;
  Bod = ItemOf<TTRBodTerenu>(list, list.GetBaseIndex() + static_cast<std::int32_t>(K))->Bod;
  return !Priprav || Priprav(Bod) == 0;
}

TMakroVysledek Chyba(std::string Text, bool Zavrit = false) {
  TMakroVysledek r;
  r.Zprava = std::move(Text);
  r.ZavritPanel = Zavrit;
  return r;
}

}  // namespace

bool ObrysyStavby(const TTRStavba& Stavba, THXPolygon& Obrys, THXPolygon& Vnitrni, std::string& Zprava) {
  Obrys.Clear();
  const TWRCollection& list = *Stavba.BodyStavby;
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
    const TXYZPt& p = ItemOf<TTRBodTerenu>(list, i)->Bod;
    Obrys.Add({p.X, p.Y});
  }
  if (PolygonSelfIntersects(Obrys)) {
    Zprava = "Hrany polygonu se kříží. Není možné provést zadanou operaci.";
    return false;
  }
  std::unique_ptr<THXPolygon> inner;
  double closing = Stavba.Offset;
  std::uint8_t answer = 3;
  try {
    answer = Obrys.OffsetInward(closing, inner, Stavba.Offset);
  } catch (const std::exception& e) {
    // A degenerate outline the offset cannot handle leaves the documents alone.
    Zprava = e.what();
    return false;
  }
  if (answer == 2) {
    Zprava = "Hrany výsledného polygonu se kříží. Není možné provést zadanou operaci.";
    return false;
  }
  // The joining edges pair the vertices of both outlines: an offset that swallowed an edge of
  // the outline has too few vertices for them, as one that is too large.
  if (answer != 0 || !inner || inner->GetCount() != Obrys.GetCount()) {
    Zprava = "Zadaná hodnota offsetu je příliž velká";
    return false;
  }
  Vnitrni.Clear();
  for (std::int32_t i = inner->GetBaseIndex(); i <= inner->GetLastIndex(); ++i) Vnitrni.Add(inner->GetPoint(i));
  return true;
}

void UpravVrtStavbou(TTRVrt& Vrt, double Vyska) {
  double d = Vrt.Bod.Z - Vyska;
  Vrt.Bod.Z = Vyska;
  TFloatList* layers = Vrt.Mocnosti.get();
  if (!layers || layers->GetCount() == 0) return;
  if (d > 0) {
    for (std::int32_t i = layers->GetBaseIndex(); i <= layers->GetLastIndex(); ++i) {
      const double t = Mocnost(*layers, i);
      if (t >= d) {
        layers->SetValue(i, t - d);
        break;
      }
      d -= t;
      layers->SetValue(i, 0);
    }
  } else {
    const std::int32_t first = layers->GetBaseIndex();
    layers->SetValue(first, Mocnost(*layers, first) - d);
  }
}

void PresunBodStavby(TTRStavba& Stavba, std::int32_t Index, double X, double Y, std::int32_t NoveCislo) {
  TWRCollection& list = *Stavba.BodyStavby;
  auto* moved = ItemOf<TTRBodTerenu>(list, Index);
  moved->Bod.X = X;
  moved->Bod.Y = Y;
  if (NoveCislo != moved->Cislo) {
    std::int32_t target = NoveCislo;
    for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
      auto* p = ItemOf<TTRBodTerenu>(list, i);
      if (p != moved && p->Cislo == target) target = ++p->Cislo;
    }
    moved->Cislo = NoveCislo;
  }
  list.Sort();
}

TMakroVysledek ProvedMakroStavby(TTRData& Data, bool ModelTerenu, const TPripravBod& Priprav) {
  TTRStavba& stavba = *Data.Stavba;
  if (stavba.BodyStavby->GetCount() < 3) return Chyba(kMaloBodu);
  if (!ModelTerenu) return Chyba(kBezModelu);
  THXPolygon obrys, vnitrni;
  std::string zprava;
  if (!ObrysyStavby(stavba, obrys, vnitrni, zprava)) return Chyba(zprava);

  TPlan plan;
  TCisla bodyCisla(*Data.Body);
  plan.Pryc = BodyUvnitr(*Data.Body, obrys, bodyCisla);
  TCisla hranyCisla = CislaZbylychHran(*Data.Hrany, plan.Pryc);
  const std::int32_t zbyva = Data.Body->GetCount() - static_cast<std::int32_t>(plan.Pryc.size());
  const std::size_t n = static_cast<std::size_t>(stavba.BodyStavby->GetCount());
  for (std::size_t k = 0; k < n; ++k) {
    TXYZPt p;
    if (!PripravBod(stavba, Priprav, k, p)) return {};
    if (zbyva + static_cast<std::int32_t>(k) >= kMaxPocetBodu) return Chyba(LimitText(), true);
    plan.Body.push_back({p, CisloBoduTerenu(bodyCisla, stavba.PrvniCisloBodu)});
  }
  plan.Okruh(0, n, hranyCisla, stavba.PrvniCisloHrany);
  for (std::int32_t i = vnitrni.GetBaseIndex(); i <= vnitrni.GetLastIndex(); ++i) {
    const TXYPt v = vnitrni.GetPoint(i);
    plan.Body.push_back({{v.X, v.Y, stavba.NadmorskaVyska}, CisloBoduTerenu(bodyCisla, stavba.PrvniCisloBodu)});
  }
  plan.Okruh(n, n, hranyCisla, stavba.PrvniCisloHrany);
  for (std::size_t k = 0; k < n; ++k) plan.Hrana(k, n + k, hranyCisla, stavba.PrvniCisloHrany);

  // Every step succeeded: the document changes.
  for (std::int32_t i = Data.Vrty->GetBaseIndex(); i <= Data.Vrty->GetLastIndex(); ++i) {
    auto* v = ItemOf<TTRVrt>(*Data.Vrty, i);
    if (Uvnitr(obrys, v->Bod)) UpravVrtStavbou(*v, stavba.NadmorskaVyska);
  }
  Proved(&Data, *Data.Body, *Data.Hrany, plan);
  Data.PosledniCisla[0] = plan.PosledniBod();
  Data.PosledniCisla[1] = plan.PosledniHrana();
  stavba.BodyStavby->Clear();
  TMakroVysledek done;
  done.Provedeno = true;
  return done;
}

TMakroVysledek ProvedMakroStavbyKubatur(TTRKubaturyData& Kubatury, bool PridatDoTerenu, const TPripravBod& Priprav) {
  TTRStavba& stavba = *Kubatury.Stavba;
  if (stavba.BodyStavby->GetCount() < 3) return Chyba(kMaloBodu);
  if (!Kubatury.ModelVygenerovan) return Chyba(kBezModeluKubatur);
  THXPolygon obrys, vnitrni;
  std::string zprava;
  if (!ObrysyStavby(stavba, obrys, vnitrni, zprava)) return Chyba(zprava);
  TTRData* teren = Kubatury.Riruz;
  const bool doTerenu = PridatDoTerenu && teren;

  TPlan plan, planTerenu;
  TCisla bodyCisla(*Kubatury.Body);
  plan.Pryc = BodyUvnitr(*Kubatury.Body, obrys, bodyCisla);
  TCisla hranyCisla = CislaZbylychHran(*Kubatury.Hrany, plan.Pryc);
  const std::int32_t zbyva = Kubatury.Body->GetCount() - static_cast<std::int32_t>(plan.Pryc.size());
  const std::size_t n = static_cast<std::size_t>(stavba.BodyStavby->GetCount());
  for (std::size_t k = 0; k < n; ++k) {
    TXYZPt p;
    if (!PripravBod(stavba, Priprav, k, p)) return {};
    if (zbyva + static_cast<std::int32_t>(k) >= kMaxPocetBodu) return Chyba(LimitText(), true);
    plan.Body.push_back({p, bodyCisla.Vezmi(bodyCisla.Volne(stavba.PrvniCisloBodu))});
  }
  plan.Okruh(0, n, hranyCisla, stavba.PrvniCisloHrany);
  for (std::int32_t i = vnitrni.GetBaseIndex(); i <= vnitrni.GetLastIndex(); ++i) {
    if (zbyva + static_cast<std::int32_t>(n) + (i - vnitrni.GetBaseIndex()) >= kMaxPocetBodu)
      return Chyba(LimitText(), true);
    const TXYPt v = vnitrni.GetPoint(i);
    plan.Body.push_back({{v.X, v.Y, stavba.NadmorskaVyska}, bodyCisla.Vezmi(bodyCisla.Volne(stavba.PrvniCisloBodu))});
  }
  plan.Okruh(n, n, hranyCisla, stavba.PrvniCisloHrany);
  for (std::size_t k = 0; k < n; ++k) plan.Hrana(k, n + k, hranyCisla, stavba.PrvniCisloHrany);
  if (doTerenu) {
    // The upper outline in the base terrain: its points and the ring of edges, nothing removed.
    TCisla terenBody(*teren->Body), terenHrany(*teren->Hrany);
    for (std::size_t k = 0; k < n; ++k)
      planTerenu.Body.push_back({plan.Body[k].Bod, CisloBoduTerenu(terenBody, stavba.PrvniCisloBodu)});
    planTerenu.Okruh(0, n, terenHrany, stavba.PrvniCisloHrany);
  }

  Proved(&Kubatury, *Kubatury.Body, *Kubatury.Hrany, plan);
  if (doTerenu) Proved(teren, *teren->Body, *teren->Hrany, planTerenu);
  Kubatury.PosledniCisloBodu = plan.PosledniBod();
  Kubatury.PosledniCisloHrany = plan.PosledniHrana();
  stavba.BodyStavby->Clear();
  TMakroVysledek done;
  done.Provedeno = true;
  return done;
}

}  // namespace velt::riruz
