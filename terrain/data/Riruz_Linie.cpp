/*
 * Works out what a linear structure takes from the generated terrain model: heights and sections
 * along its axis, a point structure at a given station, the feet of its reference boreholes, and
 * the section unrolled into a plane. VyskyNaLinii stores the sections segment by segment in the
 * structure; RozvinRez later copies them and turns them into one straight drawing without touching
 * the structure. NastavMeritko then finds the vertical scale of that drawing, and UplatniMeritko
 * applies it or takes it back. A section query opens the model for itself and closes it again,
 * whether it succeeds or fails.
 */
#include "Riruz_Linie.h"

#include "Atlas_Engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <functional>

namespace velt::riruz {

namespace {

TTRBodTerenu* BodOsy(const TTRLiniovaStavba& S, std::int32_t I) {
  return static_cast<TTRBodTerenu*>(S.BodyLinie->GetItem(I));
}

// The terrain model opened for one query: the surface and water-table counts, and which model
// values are the document's two design water tables (0 none).
struct TOtevrenyModel {
  const TAtlasEngineCalls& Engine;
  std::int32_t Handle = 0;
  // Surfaces are numbered from 1, the terrain being 1, and the water tables follow behind the last
  // surface.
  std::int32_t Plochy = 0;
  std::int32_t HPV[2] = {0, 0};
};

// Runs Query over the opened model: kVyskyBezModelu without the engine, kVyskyChybaModelu when the
// model cannot be opened, is short of the document's layers or the engine fails.
std::int32_t NadModelem(const std::string& Folder, const TTRData& Data,
                        const std::function<std::int32_t(TOtevrenyModel&)>& Query) {
  const TAtlasEngineCalls& engine = AtlasEngine();
  // An engine table without this entry counts as no engine at all.
  if (!engine.LibraryLoaded || !engine.LibraryLoaded()) return kVyskyBezModelu;
  TOtevrenyModel m{engine};
  try {
    m.Handle = engine.OpenModel(Folder + "velt_ter.vic", Folder + "velt_ter.err");
    if (m.Handle < 0) {
      engine.CloseModel(m.Handle);
      return kVyskyChybaModelu;
    }
    std::int32_t water = 0;
    engine.SurfaceCount(m.Handle, m.Plochy, water);
    // Stays the answer when the counts below do not suit the document and Query is not run.
    std::int32_t result = kVyskyChybaModelu;
    // The queries ask for surfaces 1 to PocetVrstev, so a model with fewer cannot serve them. More
    // than two water tables would not fit HPV.
    if (m.Plochy >= Data.PocetVrstev() && water >= 0 && water <= 2) {
      // The engine makes the tables the document asks for in their order (as the generation
      // reads them back).
      std::int32_t slot = 0;
      // With 3 surfaces and both tables wanted and present, HPV becomes 4 and 5. If the document
      // wants only the second and the model holds one table, HPV[0] stays 0 and HPV[1] is 4.
      for (int w = 0; w < 2; ++w)
        if ((w == 0 ? Data.HPV1 : Data.HPV2) && slot < water) m.HPV[w] = m.Plochy + ++slot;
      result = Query(m);
    }
    engine.CloseModel(m.Handle);
    return result;
  } catch (const std::exception&) {
    // Closing may fail as well; that error is swallowed so that the caller gets a result code and
    // no exception.
    try {
      engine.CloseModel(m.Handle);
    } catch (const std::exception&) {
    }
    return kVyskyChybaModelu;
  }
}

// The engine takes Y before X; swapping the two here would silently query another place.
bool Vyska(TOtevrenyModel& M, std::int32_t Surface, double X, double Y, double& Z) {
  return M.Engine.SurfaceHeightAt(M.Handle, Surface, Y, X, Z) == kAtlasOk;
}

// The heights of a surface from A to B in the order of the distance from A.
bool Usecka(TOtevrenyModel& M, std::int32_t Surface, const TXYZPt& A, const TXYZPt& B, TPole3DBodu& Out) {
  // The engine returns groups of four numbers: Y, X, height and the distance used for sorting. An
  // incomplete group at the end is ignored. The caller gets the points in the usual X, Y, Z order.
  std::vector<double> raw;
  Out.clear();
  if (M.Engine.HeightsAlongLine(M.Handle, Surface, A.Y, A.X, B.Y, B.X, raw) != kAtlasOk) return false;
  std::vector<std::array<double, 4>> pts;
  for (std::size_t i = 0; i + 3 < raw.size(); i += 4) pts.push_back({raw[i], raw[i + 1], raw[i + 2], raw[i + 3]});
  std::stable_sort(pts.begin(), pts.end(), [](const auto& P, const auto& Q) { return P[3] < Q[3]; });
  for (const auto& p : pts) {
    const TXYZPt q{p[1], p[0], p[2]};
    // A crossing at a vertex comes once.
    if (!Out.empty() && std::fabs(Out.back().X - q.X) < 1e-9 && std::fabs(Out.back().Y - q.Y) < 1e-9) continue;
    Out.push_back(q);
  }
  // Fewer than two distinct places make no line; both callers report that as lying outside the
  // model.
  return Out.size() >= 2;
}

// Tests the pointer too, so it may be asked of a document without a borehole list.
bool MaVrty(const TTRData& Data) { return Data.Vrty && Data.Vrty->GetCount() > 0; }

// Needs Data.Vrty to exist. Nil when no borehole has the number; the first one found wins when
// several do.
const TTRVrt* VrtCislo(const TTRData& Data, std::int32_t Cislo) {
  for (std::int32_t i = Data.Vrty->GetBaseIndex(); i <= Data.Vrty->GetLastIndex(); ++i) {
    const auto* v = static_cast<const TTRVrt*>(Data.Vrty->GetItem(i));
    if (v->Cislo == Cislo) return v;
  }
  return nullptr;
}

}  // namespace

// On success Rezy holds one entry per axis segment, with one polygon per layer from the top down.
// An axis of fewer than two points has no segment, so the result is kVyskyOk with empty sections.
// On failure the sections are emptied, while axis heights already written stay.
std::int32_t VyskyNaLinii(const std::string& Folder, const TTRData& Data, TTRLiniovaStavba& Stavba) {
  Stavba.Rezy.clear();
  Stavba.HPV1Rez.clear();
  Stavba.HPV2Rez.clear();
  const std::int32_t first = Stavba.BodyLinie->GetBaseIndex(), last = Stavba.BodyLinie->GetLastIndex();
  const std::int32_t result = NadModelem(Folder, Data, [&](TOtevrenyModel& M) {
    for (std::int32_t i = first; i <= last; ++i) {
      TTRBodTerenu* b = BodOsy(Stavba, i);
      // Surface 1 is the terrain, so the axis points are set onto it.
      if (!Vyska(M, 1, b->Bod.X, b->Bod.Y, b->Bod.Z)) return kVyskyMimoModel;
    }
    const std::int32_t layers = Data.PocetVrstev();
    // Per segment the section of every surface.
    std::vector<std::vector<TPole3DBodu>> plochy;
    double lowest = 0, highest = 0;
    // Lets the first height set both limits. Starting from 0 would give a terrain between 250 and
    // 260 m a lowest level of 0.
    bool any = false;
    for (std::int32_t i = first; i < last; ++i) {
      const TXYZPt a = BodOsy(Stavba, i)->Bod, b = BodOsy(Stavba, i + 1)->Bod;
      std::vector<TPole3DBodu> seg(static_cast<std::size_t>(layers));
      for (std::int32_t k = 1; k <= layers; ++k) {
        if (!Usecka(M, k, a, b, seg[static_cast<std::size_t>(k - 1)])) return kVyskyMimoModel;
        for (const TXYZPt& p : seg[static_cast<std::size_t>(k - 1)]) {
          lowest = any ? std::min(lowest, p.Z) : p.Z;
          highest = any ? std::max(highest, p.Z) : p.Z;
          any = true;
        }
      }
      plochy.push_back(std::move(seg));
    }
    // The lowest layer reaches a level a tenth of the section's height (at least 1 m) below it.
    const double bottom = lowest - std::max(1.0, 0.1 * (highest - lowest));
    // Heights from 240 to 260 give a bottom of 238; from 240 to 245 the minimum of 1 m applies and
    // gives 239. The limits cover all segments, so the lowest layer has one level underside with
    // no step at a bend.
    for (const auto& seg : plochy) {
      std::vector<TPolygonLinioveStavby> polygons;
      for (std::size_t k = 0; k < seg.size(); ++k) {
        TPolygonLinioveStavby p;
        // The outline runs along the layer's top and back along the next surface, which is why
        // that one is added in reverse. With 3 points above and 4 below, the body has 7 points and
        // Posledni is 2, the end of the top line.
        p.Body = seg[k];
        p.Posledni = static_cast<std::int32_t>(seg[k].size()) - 1;
        if (k + 1 < seg.size()) {
          p.Body.insert(p.Body.end(), seg[k + 1].rbegin(), seg[k + 1].rend());
        } else {
          // The far end comes first, to keep the outline running round.
          p.Body.push_back({seg[k].back().X, seg[k].back().Y, bottom});
          p.Body.push_back({seg[k].front().X, seg[k].front().Y, bottom});
        }
        polygons.push_back(std::move(p));
      }
      Stavba.Rezy.push_back(std::move(polygons));
    }
    for (int w = 0; w < 2; ++w) {
      // A table the model lacks, or a document without boreholes, leaves that section empty
      // without being an error.
      if (!M.HPV[w] || !MaVrty(Data)) continue;
      std::vector<TPolygonLinioveStavby>& rez = w == 0 ? Stavba.HPV1Rez : Stavba.HPV2Rez;
      for (std::int32_t i = first; i < last; ++i) {
        TPolygonLinioveStavby p;
        if (!Usecka(M, M.HPV[w], BodOsy(Stavba, i)->Bod, BodOsy(Stavba, i + 1)->Bod, p.Body))
          return kVyskyMimoModel;
        // A water table is a bare line, so its last point is also the last of the body.
        p.Posledni = static_cast<std::int32_t>(p.Body.size()) - 1;
        rez.push_back(std::move(p));
      }
    }
    return kVyskyOk;
  });
  // A query can fail at a water table when the layers are already stored; half a result must not
  // remain.
  if (result != kVyskyOk) {
    Stavba.Rezy.clear();
    Stavba.HPV1Rez.clear();
    Stavba.HPV2Rez.clear();
  }
  return result;
}

// Measured in plan, so slopes do not lengthen the axis: (0, 0), (30, 40), (30, 60) gives 50 + 20 =
// 70. A single point gives 0.
double DelkaOsy(const TTRLiniovaStavba& Stavba) {
  double l = 0;
  for (std::int32_t i = Stavba.BodyLinie->GetBaseIndex(); i < Stavba.BodyLinie->GetLastIndex(); ++i)
    l += Distance2D(BodOsy(Stavba, i)->Bod, BodOsy(Stavba, i + 1)->Bod);
  return l;
}

// Nil when the axis has fewer than two points or the model gives no heights there. The new
// structure is not entered in Stavba's list here; the caller owns it.
std::unique_ptr<TTRRariruNaLinii> VytvorBodovouNaLinii(const std::string& Folder, TTRData& Data,
                                                        TTRLiniovaStavba& Stavba, double S) {
  if (Stavba.BodyLinie->GetCount() < 2) return nullptr;
  // Beyond the axis's end the structure stands on its last point.
  TXYPt p{0, 0};
  BodNaOse(*Stavba.BodyLinie, S, p);
  TVyskyVBode h;
  if (VyskyModelu(Folder, p.X, p.Y, Data.PocetVrstev(), Data.HPV1, Data.HPV2, h) != kVyskyOk) return nullptr;
  auto b = std::make_unique<TTRRariruNaLinii>(&Data, Data.PocetVrstev(), &Stavba);
  b->Bod = {p.X, p.Y, h.Z};
  // Keeps the distance as asked for, even when it lies beyond the axis's end.
  b->PosunNaLinii = S;
  // The model's thicknesses count from 0 and the list's from 1; values the list has no place for
  // are dropped.
  for (std::size_t k = 0; k < h.Mocnosti.size(); ++k)
    if (b->Mocnosti->ValidIndex(static_cast<std::int32_t>(k) + 1))
      b->Mocnosti->SetValue(static_cast<std::int32_t>(k) + 1, h.Mocnosti[k]);
  b->HPVVypoctova1 = h.HPVVypoctova1;
  b->HPVVypoctova2 = h.HPVVypoctova2;
  return b;
}

// Measures the reference boreholes against the first axis segment and clears those whose number is
// unknown or whose foot falls outside it. Without a segment all of them go.
void PrepoctiVztazneVrty(const TTRData& Data, TTRLiniovaStavba& Stavba) {
  TWRCollection& list = *Stavba.VztazneVrty;
  const bool axis = Stavba.BodyLinie->GetCount() >= 2;
  // In plan: the axis points' terrain heights play no part.
  auto plan = [&](std::int32_t I) {
    const TXYZPt p = BodOsy(Stavba, I)->Bod;
    return TXYZPt{p.X, p.Y, 0};
  };
  const TXYZPt a = axis ? plan(Stavba.BodyLinie->GetBaseIndex()) : TXYZPt{0, 0, 0};
  const TXYZPt b = axis ? plan(Stavba.BodyLinie->GetBaseIndex() + 1) : TXYZPt{0, 0, 0};
  // Runs backwards, so that clearing an item cannot shift those still to be visited.
  for (std::int32_t i = list.GetLastIndex(); i >= list.GetBaseIndex(); --i) {
    auto* vv = static_cast<TTRVztaznyVrt*>(list.GetItem(i));
    const TTRVrt* vrt = VrtCislo(Data, vv->CisloVrtu);
    bool side = false, within = false;
    double along = 0, across = 0;
    TXYZPt foot{0, 0, 0};
    // When the projection is skipped, within stays false and the item is cleared below. On an axis
    // from (0, 0) to (100, 0), a borehole at (30, 12) has its foot at (30, 0), 30 along and 12
    // across.
    if (vrt && axis) ProjectOnSegment(a, b, {vrt->Bod.X, vrt->Bod.Y, 0}, side, within, along, across, foot);
    if (!within) {
      list.AtClear(i);
      continue;
    }
    vv->KolmaVzdalenost = across;
    vv->VztaznaVzdalenost = along;
    vv->PataKolmice = {foot.X, foot.Y, 0};
    vv->Strana = side;
  }
}

// Returns the section in a plane, X running along the axis and Y being the height. Fewer than two
// axis points give an empty result.
TRezLinioveStavby RozvinRez(const TTRData& Data, const TTRLiniovaStavba& Stavba) {
  TRezLinioveStavby r;
  const std::int32_t n = Stavba.BodyLinie->GetCount();
  if (n < 2) return r;
  // A copy of the axis and the sections, turned segment after segment onto +X.
  std::vector<TXYZPt> osa;
  for (std::int32_t i = Stavba.BodyLinie->GetBaseIndex(); i <= Stavba.BodyLinie->GetLastIndex(); ++i)
    osa.push_back(BodOsy(Stavba, i)->Bod);
  std::vector<std::vector<TPolygonLinioveStavby>> vrstvy = Stavba.Rezy;
  const bool hpv1 = Data.HPV1 && MaVrty(Data), hpv2 = Data.HPV2 && MaVrty(Data);
  std::vector<TPolygonLinioveStavby> voda1 = hpv1 ? Stavba.HPV1Rez : std::vector<TPolygonLinioveStavby>{};
  std::vector<TPolygonLinioveStavby> voda2 = hpv2 ? Stavba.HPV2Rez : std::vector<TPolygonLinioveStavby>{};
  auto move = [](TPole3DBodu& Pts, const TXYZPt& O, bool Rotate, double C, double S) {
    for (TXYZPt& p : Pts) {
      const double x = p.X - O.X, y = p.Y - O.Y;
      p.X = Rotate ? x * C - y * S : x;
      p.Y = Rotate ? x * S + y * C : y;
    }
  };
  // Step i moves the origin to axis point i and turns segment i onto +X. For the axis (0, 0), (30,
  // 0), (30, 40), the first segment ends up from -30 to 0 and the second from 0 to 40, so station
  // 0 is the last bend and not the start.
  for (std::size_t i = 0; i + 1 < osa.size(); ++i) {
    // A copy, because the loop below changes osa[i] itself while the origin is still needed.
    const TXYZPt o = osa[i];
    const double u = -SmerovyUhel(osa[i + 1].X - o.X, osa[i + 1].Y - o.Y);
    const double c = std::cos(u), s = std::sin(u);
    for (TXYZPt& p : osa) {
      const double x = p.X - o.X, y = p.Y - o.Y;
      p.X = x * c - y * s;
      p.Y = x * s + y * c;
    }
    // Segments before i already lie on the X axis and are only shifted; turning them again would
    // lift them off it.
    for (std::size_t g = 0; g < vrstvy.size(); ++g)
      for (TPolygonLinioveStavby& p : vrstvy[g]) move(p.Body, o, g >= i, c, s);
    for (auto* voda : {&voda1, &voda2})
      for (std::size_t g = 0; g < voda->size(); ++g) move((*voda)[g].Body, o, g >= i, c, s);
  }
  for (const auto& seg : vrstvy) {
    std::vector<T2DPolygonLinioveStavby> out;
    for (const TPolygonLinioveStavby& p : seg) {
      T2DPolygonLinioveStavby q;
      // The turning left Z alone, so it still is the elevation and becomes the drawing's Y.
      for (const TXYZPt& b : p.Body) q.Body.push_back({b.X, b.Z});
      q.Posledni = p.Posledni;
      out.push_back(std::move(q));
    }
    r.RezVrstvy.push_back(std::move(out));
  }
  for (auto [voda, rez] : {std::pair{&voda1, &r.RezHPV1}, std::pair{&voda2, &r.RezHPV2}})
    for (const TPolygonLinioveStavby& p : *voda) {
      std::vector<TXYPt> line;
      for (const TXYZPt& b : p.Body) line.push_back({b.X, b.Z});
      rez->push_back(std::move(line));
    }
  if (!r.Prazdny() && !r.RezVrstvy.front().front().Body.empty()) {
    const TXYPt start = r.RezVrstvy.front().front().Body.front();
    r.MinVyska = r.MaxVyska = start.Y;
    auto extent = [&](const TXYPt& P) {
      r.MinVyska = std::min(r.MinVyska, P.Y);
      r.MaxVyska = std::max(r.MaxVyska, P.Y);
    };
    for (const auto& seg : r.RezVrstvy)
      for (const auto& p : seg)
        for (const TXYPt& b : p.Body) extent(b);
    for (const auto* rez : {&r.RezHPV1, &r.RezHPV2})
      for (const auto& line : *rez)
        for (const TXYPt& b : line) extent(b);
    r.PrvniStanice = start.X;
    // The last station is read at Posledni, the end of the top line, because the outline's final
    // point is back at the segment's start.
    const T2DPolygonLinioveStavby& end = r.RezVrstvy.back().empty() ? r.RezVrstvy.front().front()
                                                                    : r.RezVrstvy.back().front();
    const auto k = static_cast<std::size_t>(std::clamp<std::int32_t>(end.Posledni, 0,
                                                                      static_cast<std::int32_t>(end.Body.size()) - 1));
    r.PosledniStanice = end.Body.empty() ? start.X : end.Body[k].X;
  }
  // The items on the line.
  for (std::int32_t i = Stavba.BodoveNaLinii->GetBaseIndex(); i <= Stavba.BodoveNaLinii->GetLastIndex(); ++i) {
    const auto* b = static_cast<const TTRRariruNaLinii*>(Stavba.BodoveNaLinii->GetItem(i));
    double sum = 0;
    for (std::int32_t k = b->Mocnosti->GetBaseIndex(); k <= b->Mocnosti->GetLastIndex(); ++k)
      sum += Mocnost(*b->Mocnosti, k);
    r.PrvkyBodove.push_back({sum, b->Bod.Z, b->SrovnavaciVyska});
  }
  const std::int32_t zeros = MaVrty(Data)
                                 ? static_cast<const TTRVrt*>(Data.Vrty->GetItem(Data.Vrty->GetBaseIndex()))
                                       ->Mocnosti->GetCount()
                                 : 0;
  for (std::int32_t i = Stavba.VztazneVrty->GetBaseIndex(); i <= Stavba.VztazneVrty->GetLastIndex(); ++i) {
    const auto* vv = static_cast<const TTRVztaznyVrt*>(Stavba.VztazneVrty->GetItem(i));
    TPrvekPomocnychVV e;
    if (const TTRVrt* v = VrtCislo(Data, vv->CisloVrtu)) {
      e = {v->Bod.Z, v->Hloubka, v->HPVVypoctova1, v->HPVVypoctova2, {}};
      for (std::int32_t k = v->Mocnosti->GetBaseIndex(); k <= v->Mocnosti->GetLastIndex(); ++k)
        e.Mocnosti.push_back(Mocnost(*v->Mocnosti, k));
    } else {
      // A borehole that is not found still gets an entry of zeros, so that PrvkyVrtu matches
      // VztazneVrty item by item. The number of layers is taken from the document's first
      // borehole.
      e.Mocnosti.assign(static_cast<std::size_t>(zeros), 0.0);
    }
    r.PrvkyVrtu.push_back(std::move(e));
  }
  return r;
}

// Chooses the factor that gives the section the proportions of the view. A view 300 high and 600
// wide, with stations 0 to 200 and heights 240 to 260, gives 0.5 * 200 / 20 = 5. A flat section or
// a view without width keeps 1. Call it on unscaled heights: on scaled ones it would come out near
// 1 and the factor for scaling back would be lost.
void NastavMeritko(TRezLinioveStavby& Rez, double ViewHeight, double ViewWidth) {
  Rez.MeritkoSvisle = 1;
  if (Rez.MaxVyska != Rez.MinVyska && ViewWidth > 0)
    Rez.MeritkoSvisle =
        ViewHeight / ViewWidth * (Rez.PosledniStanice - Rez.PrvniStanice) / (Rez.MaxVyska - Rez.MinVyska);
}

// Multiplies the heights by the factor or divides them by it again, so each call with Nasobit
// needs its counterpart with the same Typ. Typ 0 adds the point structures and Typ 2 the
// boreholes; other values scale the section alone.
void UplatniMeritko(TRezLinioveStavby& Rez, std::int32_t Typ, bool Nasobit) {
  const double f = Rez.MeritkoSvisle;
  // A factor of 1 changes nothing, and 0 would flatten the section or divide by zero.
  if (f == 0 || f == 1) return;
  auto scale = [&](double& V) { V = Nasobit ? V * f : V / f; };
  for (auto& seg : Rez.RezVrstvy)
    for (auto& p : seg)
      for (TXYPt& b : p.Body) scale(b.Y);
  for (auto* rez : {&Rez.RezHPV1, &Rez.RezHPV2})
    for (auto& line : *rez)
      for (TXYPt& b : line) scale(b.Y);
  scale(Rez.MinVyska);
  if (Typ == 0)
    for (TPrvekBodoveNaLinii& b : Rez.PrvkyBodove) {
      scale(b.Mocnost);
      scale(b.Vyska);
      scale(b.SrovnavaciVyska);
    }
  if (Typ == 2)
    for (TPrvekPomocnychVV& v : Rez.PrvkyVrtu) {
      for (double* d : {&v.Z, &v.Hloubka, &v.HPV1, &v.HPV2}) scale(*d);
      for (double& m : v.Mocnosti) scale(m);
    }
}

}  // namespace velt::riruz
