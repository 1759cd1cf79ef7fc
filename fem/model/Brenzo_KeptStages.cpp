// What the construction stages hold for the regions and the mesh items (activity, the soils and
// parameters a stage chose itself) lives in lists made from one mesh. A topology edit drops the mesh
// and with it those lists; the next mesh makes them again with their defaults. Before they go,
// their entries are kept here with the place each region or item covered, and the next mesh
// hands them to whatever lies in that place again: a region split in two gives both parts its
// entries, a beam cut by a new node gives both pieces its own. Only a region that merges regions
// with different entries has no one place to take them from and starts from the defaults.

#include "Brenzo_Base.h"
#include "Brenzo_LineRecords.h"
#include "Brenzo_StageRules.h"
#include "HXOblouk.h"
#include "HXGeom2D.h"
#include "HXOPoly.h"
#include "QL_Zeminy.h"

#include <cmath>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

using velt::fem::TQMKData;

// A place on the ground: a region's outline, or the shape of a mesh item's topology line.
struct TBrenzoBase::TKeptStageEntries {
  struct TRegion {
    std::unique_ptr<velt::THXPolygon> Outline;
    double Area = 0;
    bool HasInside = false;
    TXYPt Inside{0, 0};  // a point inside the region (the centre of its first element)
    const TQLZemina* LayerSoil = nullptr;  // the soil its layer gave it, when known
    std::vector<std::unique_ptr<TVeltObject>> Stages;  // the region's entry in each stage
    std::vector<std::unique_ptr<TVeltObject>> Extras;  // what the tunnel stages add per region
  };
  struct TLine {
    std::int32_t Kind = 0;
    TXYPt Start{0, 0}, End{0, 0}, Centre{0, 0};
    double Radius = 0;
    bool Positive = true;
    std::vector<std::unique_ptr<TVeltObject>> Stages;  // the chain of the item, stage by stage
  };
  bool HasRegions = false, HasBeams = false, HasContacts = false, HasLineSupports = false;
  std::vector<TRegion> Regions;
  std::vector<TLine> Beams, Contacts, LineSupports;
};

namespace {

constexpr double kOnLine = 1e-4;  // m: a new piece's middle lies on the kept line

TBrenzoFaze* FirstStageOf(const TBrenzoBase& Doc) {
  if (Doc.GetStages().GetCount() == 0) return nullptr;
  return Doc.GetFaze(Doc.GetStages().GetBaseIndex());
}

TXYPt Centroid(const TXYPtList& Points) {
  TXYPt c{0, 0};
  for (std::int32_t k = Points.GetBaseIndex(); k <= Points.GetLastIndex(); ++k) {
    c.X += Points.GetPoint(k).X;
    c.Y += Points.GetPoint(k).Y;
  }
  const double n = Points.GetCount();
  return n > 0 ? TXYPt{c.X / n, c.Y / n} : c;
}

// A point inside a meshed region: the centre of its first element.
bool RegionInside(const TQMKData& Mesh, std::int32_t Region, TXYPt& P) {
  const velt::fem::TQMKOblast& region = *Mesh.Region(Region);
  if (region.Elements.empty()) return false;
  const auto outline = Mesh.ElementOutline(region.Elements.front());
  if (!outline || outline->GetCount() == 0) return false;
  P = Centroid(*outline);
  return true;
}

bool InPolygon(const velt::THXPolygon& Polygon, const TXYPt& P) {
  if (Polygon.GetCount() < 3) return false;
  std::int32_t edge = 0;
  return Polygon.PointPosition(P, edge) != 2;
}

// The innermost kept region around P (a hole is a region of its own, smaller than the one around
// it); -1 when none holds it.
std::int32_t KeptRegionAt(const std::vector<TBrenzoBase::TKeptStageEntries::TRegion>& Kept, const TXYPt& P) {
  std::int32_t found = -1;
  for (std::size_t k = 0; k < Kept.size(); ++k) {
    if (!Kept[k].Outline || !InPolygon(*Kept[k].Outline, P)) continue;
    if (found < 0 || Kept[k].Area < Kept[static_cast<std::size_t>(found)].Area) found = static_cast<std::int32_t>(k);
  }
  return found;
}

// The innermost region of the new mesh around P; -1 when none holds it.
std::int32_t MeshRegionAt(const TQMKData& Mesh, const TXYPt& P) {
  std::int32_t found = -1;
  double area = 0;
  for (std::int32_t r = 0; r < Mesh.Regions->GetCount(); ++r) {
    const velt::THXPolygon* outline = Mesh.Region(r)->Polygon.get();
    if (!outline || !InPolygon(*outline, P)) continue;
    const double a = outline->Area();
    if (found < 0 || a < area) {
      found = r;
      area = a;
    }
  }
  return found;
}

bool SameRegionEntries(const TBrenzoBase::TKeptStageEntries::TRegion& A,
                       const TBrenzoBase::TKeptStageEntries::TRegion& B) {
  if (A.Stages.size() != B.Stages.size()) return false;
  for (std::size_t s = 0; s < A.Stages.size(); ++s) {
    const auto& a = static_cast<const TBrenzo_Oblast&>(*A.Stages[s]);
    const auto& b = static_cast<const TBrenzo_Oblast&>(*B.Stages[s]);
    if (a.Aktivni != b.Aktivni || a.Zemina != b.Zemina) return false;
  }
  return true;
}

bool OnKeptLine(const TBrenzoBase::TKeptStageEntries::TLine& L, const TXYPt& P) {
  switch (L.Kind) {
    case TBrenzo_LinieBase::kUsecka: {
      const int code = velt::PtNearSegment(L.Start, L.End, P, kOnLine);
      return code >= 0 && code <= 2;
    }
    case TBrenzo_LinieBase::kOblouk: {
      if (std::fabs(std::hypot(P.X - L.Centre.X, P.Y - L.Centre.Y) - L.Radius) > kOnLine) return false;
      velt::TOblouk whole, part;
      velt::MakeArc(L.Start, L.End, L.Centre, L.Radius, L.Positive ? 1 : 0, whole);
      velt::MakeArc(L.Start, P, L.Centre, L.Radius, L.Positive ? 1 : 0, part);
      double full = 0, upTo = 0;
      if (velt::ArcSweepAngle(whole, full) != 0 || velt::ArcSweepAngle(part, upTo) != 0) return false;
      return upTo <= full + 1e-9;
    }
    case TBrenzo_LinieBase::kKruznice:
      return std::fabs(std::hypot(P.X - L.Centre.X, P.Y - L.Centre.Y) - L.Radius) <= kOnLine;
    default:
      return false;
  }
}

// Each first-stage item of List with its chain of copies, and the shape of its topology line.
template <class List>
void KeepLines(const TBrenzoBase& Doc, const TQMKData& Mesh, std::unique_ptr<List> TBrenzoFaze::*Member,
               std::vector<TBrenzoBase::TKeptStageEntries::TLine>& Out) {
  const TBrenzoFaze* first = FirstStageOf(Doc);
  const List& list = *(first->*Member);
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
    const auto* item = list.GetItem(i);
    if (item->IndLinie < 0 || item->IndLinie >= Mesh.Lines->GetCount()) continue;
    const velt::fem::TQMKLinie& line = *Mesh.Line(item->IndLinie);
    TBrenzoBase::TKeptStageEntries::TLine kept;
    kept.Kind = line.LineKind;
    if (line.StartNode) kept.Start = line.StartNode->Point();
    if (line.EndNode) kept.End = line.EndNode->Point();
    kept.Centre = line.Centre;
    kept.Radius = line.Radius;
    kept.Positive = line.PositiveSense;
    std::int32_t s = 0;
    for (auto* c = item; c && s < Doc.GetStages().GetCount(); c = c->Dalsi, ++s) {
      std::unique_ptr<TVeltObject> copy = c->Clone(0);
      // The clone refers to topology lines that go with the mesh: it keeps none of them.
      if (auto* l = static_cast<TBrenzo_LinieBase*>(copy.get()); l->KorigUseky) l->KorigUseky->Clear();
      kept.Stages.push_back(std::move(copy));
      if (c->Dalsi == item) break;
    }
    Out.push_back(std::move(kept));
  }
}

// Every new first-stage item of List that lies on a kept line takes, stage by stage, what the
// kept chain held there.
template <class List, class Take>
void RestoreLines(const TBrenzoBase& Doc, std::unique_ptr<List> TBrenzoFaze::*Member,
                  const std::vector<TBrenzoBase::TKeptStageEntries::TLine>& Kept, Take TakeEntry) {
  const TBrenzoFaze* first = FirstStageOf(Doc);
  const List& list = *(first->*Member);
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
    auto* item = list.GetItem(i);
    const TXYPt middle = item->GetMidPoint();
    const TBrenzoBase::TKeptStageEntries::TLine* from = nullptr;
    for (const auto& k : Kept)
      if (OnKeptLine(k, middle)) {
        from = &k;
        break;
      }
    if (!from) continue;
    std::size_t s = 0;
    for (auto* c = item; c && s < from->Stages.size(); c = c->Dalsi, ++s) {
      TakeEntry(*c, static_cast<const std::remove_pointer_t<decltype(c)>&>(*from->Stages[s]));
      if (c->Dalsi == item) break;
    }
  }
}

}  // namespace

void TBrenzoBase::KeepStageEntries(std::int32_t Flags) {
  const TBrenzoFaze* first = FirstStageOf(*this);
  if (!first || !SitData) return;
  if (!Kept) Kept = std::make_shared<TKeptStageEntries>();
  const bool all = (Flags & kMeshItemsAll) != 0;
  const TQMKData& mesh = *SitData;
  if ((all || (Flags & kMeshItemsRegions)) && !Kept->HasRegions && first->Oblasti->GetCount() > 0 &&
      first->Oblasti->GetCount() == mesh.Regions->GetCount()) {
    Kept->HasRegions = true;
    Kept->Regions.clear();
    const std::vector<std::int32_t> layers = RegionLayers();
    const TQLRozhrani2DList& interfaces = TQLBase2D::GetRozhrani();
    for (std::int32_t r = 0; r < mesh.Regions->GetCount(); ++r) {
      TKeptStageEntries::TRegion kept;
      if (const velt::THXPolygon* outline = mesh.Region(r)->Polygon.get()) {
        std::vector<TXYPt> points;
        for (std::int32_t k = outline->GetBaseIndex(); k <= outline->GetLastIndex(); ++k)
          points.push_back(outline->GetPoint(k));
        kept.Outline = std::make_unique<velt::THXPolygon>(std::span<const TXYPt>(points));
        kept.Area = outline->Area();
      }
      kept.HasInside = RegionInside(mesh, r, kept.Inside);
      if (const std::int32_t layer = r < static_cast<std::int32_t>(layers.size()) ? layers[static_cast<std::size_t>(r)] : -1;
          layer >= 0)
        kept.LayerSoil = interfaces.GetItem(interfaces.GetBaseIndex() + layer)->Zemina;
      for (std::int32_t s = GetStages().GetBaseIndex(); s <= GetStages().GetLastIndex(); ++s) {
        const TBrenzo_OblastiList& regions = *GetFaze(s)->Oblasti;
        kept.Stages.push_back(r < regions.GetCount() ? regions.GetItem(regions.GetBaseIndex() + r)->Clone(0)
                                                     : std::make_unique<TBrenzo_Oblast>());
      }
      KeepRegionExtras(r, kept.Extras);
      Kept->Regions.push_back(std::move(kept));
    }
  }
  if ((all || (Flags & kMeshItemsBeams)) && !Kept->HasBeams && first->DediraySit->GetCount() > 0) {
    Kept->HasBeams = true;
    KeepLines(*this, mesh, &TBrenzoFaze::DediraySit, Kept->Beams);
  }
  if ((all || (Flags & kMeshItemsContacts)) && !Kept->HasContacts && first->KontaktySit->GetCount() > 0) {
    Kept->HasContacts = true;
    KeepLines(*this, mesh, &TBrenzoFaze::KontaktySit, Kept->Contacts);
  }
  if ((all || (Flags & kMeshItemsLineSupports)) && !Kept->HasLineSupports && first->PodepreniLinieSit->GetCount() > 0) {
    Kept->HasLineSupports = true;
    KeepLines(*this, mesh, &TBrenzoFaze::PodepreniLinieSit, Kept->LineSupports);
  }
}

void TBrenzoBase::RestoreKeptStageEntries() {
  KeptRegionOf.clear();
  const TBrenzoFaze* first = FirstStageOf(*this);
  if (!Kept || !first || !SitData || !SitData->MeshValid) return;
  const TQMKData& mesh = *SitData;
  if (Kept->HasRegions && first->Oblasti->GetCount() == mesh.Regions->GetCount()) {
    const auto& kept = Kept->Regions;
    // Which kept regions each new region swallowed, by the points inside them.
    std::vector<std::vector<std::int32_t>> swallowed(static_cast<std::size_t>(mesh.Regions->GetCount()));
    for (std::size_t k = 0; k < kept.size(); ++k) {
      if (!kept[k].HasInside) continue;
      const std::int32_t r = MeshRegionAt(mesh, kept[k].Inside);
      if (r >= 0) swallowed[static_cast<std::size_t>(r)].push_back(static_cast<std::int32_t>(k));
    }
    KeptRegionOf.assign(static_cast<std::size_t>(mesh.Regions->GetCount()), -1);
    for (std::int32_t r = 0; r < mesh.Regions->GetCount(); ++r) {
      TXYPt inside;
      if (!RegionInside(mesh, r, inside)) continue;
      const std::int32_t k = KeptRegionAt(kept, inside);
      if (k < 0) continue;
      bool mixed = false;
      for (std::int32_t other : swallowed[static_cast<std::size_t>(r)])
        mixed = mixed || !SameRegionEntries(kept[static_cast<std::size_t>(k)], kept[static_cast<std::size_t>(other)]);
      if (mixed) continue;
      KeptRegionOf[static_cast<std::size_t>(r)] = k;
      const auto& from = kept[static_cast<std::size_t>(k)];
      std::size_t s = 0;
      for (std::int32_t st = GetStages().GetBaseIndex(); st <= GetStages().GetLastIndex() && s < from.Stages.size();
           ++st, ++s) {
        TBrenzo_OblastiList& regions = *GetFaze(st)->Oblasti;
        if (r >= regions.GetCount()) continue;
        TBrenzo_Oblast& to = *regions.GetItem(regions.GetBaseIndex() + r);
        const auto& was = static_cast<const TBrenzo_Oblast&>(*from.Stages[s]);
        to.Aktivni = was.Aktivni;
        // Only a soil the stage chose itself: one its layer gave it comes from the layer again, as
        // the layer has it now. A soil deleted since is not taken either.
        const bool own = was.Zemina && was.Zemina != from.LayerSoil;
        const bool known = was.Zemina && (GetZeminy().IndexOf(was.Zemina) >= 0 || GetTuhaTelesa().IndexOf(was.Zemina) >= 0);
        if (own && known) to.Zemina = was.Zemina;
      }
      RestoreRegionExtras(r, from.Extras);
    }
    RegionsRemade();
  }
  if (Kept->HasBeams)
    RestoreLines(*this, &TBrenzoFaze::DediraySit, Kept->Beams,
                 [](TBrenzo_DediraPrvek& To, const TBrenzo_DediraPrvek& From) {
                   // Parameters only where the stage changed them itself: the others the piece
                   // took from its beam as the beam is now. The joints belong to the piece's ends.
                   To.Aktivni = From.Aktivni;
                   if (!From.Zmena) return;
                   const std::int32_t joints = To.Ulozeni;
                   velt::fem::CopyBeamParameters(To, From);
                   To.Ulozeni = joints;
                   To.Zmena = true;
                 });
  if (Kept->HasContacts)
    RestoreLines(*this, &TBrenzoFaze::KontaktySit, Kept->Contacts, [](TBrenzo_Kontakt& To, const TBrenzo_Kontakt& From) {
      To.Aktivni = From.Aktivni;
      if (!From.Zmena) return;
      CopyContactParameters(From, To);
      To.Zmena = true;
    });
  if (Kept->HasLineSupports)
    RestoreLines(*this, &TBrenzoFaze::PodepreniLinieSit, Kept->LineSupports,
                 [](TBrenzoPodepreniLinie& To, const TBrenzoPodepreniLinie& From) {
                   if (!To.Parametry || !From.Parametry) return;
                   To.Parametry->Aktivni = From.Parametry->Aktivni;
                   if (!From.Parametry->Zmena) return;
                   CopySupportValues(*To.Parametry, *From.Parametry);
                   To.Parametry->Zmena = true;
                 });
  Kept.reset();
}
