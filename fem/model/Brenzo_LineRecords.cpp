/*
 * Carries line data between model lines, contacts and the flat record, turns a picked number into
 * a record, and relates model lines to mesh edges. References such as interface, point and carrier
 * indices are what gets copied; coordinates are resolved from them when a record is filled. On the
 * mesh side, FindMeshSegments supplies the edges of a line, and the joint transfer later looks a
 * piece up among those edges, so the source's KorigUseky must match the current mesh first.
 * Direction questions go through LinesRunAlike, which both the side swap and the joint transfer
 * use.
 */
#include "Brenzo_LineRecords.h"

#include "Brenzo_Base.h"
#include "Brenzo_DediraPrvky.h"
#include "Brenzo_Kontakty.h"
#include "Brenzo_VolneLinie.h"
#include "HXGeom2D.h"
#include "KVMessage.h"

namespace {

constexpr char kBrenzoSupportUnit[] = "Brenzo_Support";

// Zac and Kon are resolved here through the line's owner, so they are a snapshot: a point moved
// later does not change the record, while the indices beside them still lead to its new place.
void FillRecord(const TBrenzo_LinieBase& Line, IO_Linie_Rec& Rec) {
  Rec.Druh = Line.GeometrickyTyp;
  Rec.CelaNaVolne = Line.Volna;
  Rec.ZacNaVolnem = Line.Bod1Volny;
  Rec.KonNaVolnem = Line.Bod2Volny;
  Rec.Zac = Line.GetStartPoint();
  Rec.Kon = Line.GetEndPoint();
  Rec.ZacRozhrani = Line.IndexRozhr1;
  Rec.KonRozhrani = Line.IndexRozhr2;
  Rec.ZacBod = Line.Index1;
  Rec.KonBod = Line.Index2;
  Rec.Nositel = Line.IndexLinie;
  Rec.Stred = Line.Stred;
  Rec.PolomerOblouku = Line.Polomer;
  Rec.Smer = Line.KladnySmysl;
  Rec.ZpusobOblouku = Line.ZpusobOblouku;
  Rec.TretiBod = Line.TretiBod;
  Rec.VyskaOblouku = Line.VyskaOblouku;
  Rec.SevrenyUhel = Line.SevrenyUhel;
  Rec.StranaOblouku = Line.StranaOblouku;
}

// Shared by the two reference copies below, so a new arc input field added here reaches both of
// them.
void CopyArcData(const TBrenzo_LinieBase& From, TBrenzo_LinieBase& To) {
  To.Stred = From.Stred;
  To.Polomer = From.Polomer;
  To.KladnySmysl = From.KladnySmysl;
  To.ZpusobOblouku = From.ZpusobOblouku;
  To.TretiBod = From.TretiBod;
  To.VyskaOblouku = From.VyskaOblouku;
  To.SevrenyUhel = From.SevrenyUhel;
  To.StranaOblouku = From.StranaOblouku;
}

// The target's TopologickyTyp, KorigTopo and Owner stay its own. Since these decide how the copied
// indices are read, equal indices give equal ends only where those fields agree as well.
void CopyReferences(const TBrenzo_LinieBase& From, TBrenzo_LinieBase& To) {
  To.GeometrickyTyp = From.GeometrickyTyp;
  To.Volna = From.Volna;
  To.Bod1Volny = From.Bod1Volny;
  To.Bod2Volny = From.Bod2Volny;
  To.IndexRozhr1 = From.IndexRozhr1;
  To.IndexRozhr2 = From.IndexRozhr2;
  To.Index1 = From.Index1;
  To.Index2 = From.Index2;
  To.IndexLinie = From.IndexLinie;
  CopyArcData(From, To);
}

// The point 0.1 to the left of a segment at its start; false when the segment has no direction.
bool LeftOfStart(const TXYPt& A, const TXYPt& B, TXYPt& P) {
  TXYPt right{};
  // Results 0 and 1 both count as success; the point on the other side is computed too but
  // dropped.
  return velt::PerpendicularOffsetPoints(A, B, 0, 0.1, 0.1, P, right) < 2;
}

TXYPt PointOf(const TQLRozhrani2D& Row, std::int32_t Index) {
  const TBodRady p = Row.GetPoint(Index);
  return TXYPt{p.X, p.Y};
}

}  // namespace

void LineToRecord(const TBrenzo_LinieBaseList& List, std::int32_t Index, IO_Linie_Rec& Rec) {
  FillRecord(*List.GetItem(Index), Rec);
  Rec.Nositel = Index;
}

// Unlike LineToRecord, this keeps the line's own IndexLinie in Nositel.
void LineToRecordShort(const TBrenzo_LinieBase& Line, IO_Linie_Rec& Rec) { FillRecord(Line, Rec); }

// Reverses FillRecord except for Zac and Kon, which are not written back: a line has no
// coordinates for these ends, only indices. Moving an end therefore means changing the indices in
// the record.
void RecordToLine(const IO_Linie_Rec& Rec, TBrenzo_LinieBase& Line) {
  Line.GeometrickyTyp = Rec.Druh;
  Line.Volna = Rec.CelaNaVolne;
  Line.Bod1Volny = Rec.ZacNaVolnem;
  Line.Bod2Volny = Rec.KonNaVolnem;
  Line.IndexRozhr1 = Rec.ZacRozhrani;
  Line.IndexRozhr2 = Rec.KonRozhrani;
  Line.Index1 = Rec.ZacBod;
  Line.Index2 = Rec.KonBod;
  Line.IndexLinie = Rec.Nositel;
  Line.Stred = Rec.Stred;
  Line.Polomer = Rec.PolomerOblouku;
  Line.KladnySmysl = Rec.Smer;
  Line.ZpusobOblouku = Rec.ZpusobOblouku;
  Line.TretiBod = Rec.TretiBod;
  Line.VyskaOblouku = Rec.VyskaOblouku;
  Line.SevrenyUhel = Rec.SevrenyUhel;
  Line.StranaOblouku = Rec.StranaOblouku;
}

// Volna is left as it was, which is the difference from CopyReferences.
void CopyFreeLineGeometry(const TBrenzo_LinieBase& FreeLine, TBrenzo_LinieBase& Line) {
  Line.GeometrickyTyp = FreeLine.GeometrickyTyp;
  Line.Bod1Volny = FreeLine.Bod1Volny;
  Line.Bod2Volny = FreeLine.Bod2Volny;
  Line.IndexRozhr1 = FreeLine.IndexRozhr1;
  Line.IndexRozhr2 = FreeLine.IndexRozhr2;
  Line.Index1 = FreeLine.Index1;
  Line.Index2 = FreeLine.Index2;
  Line.IndexLinie = FreeLine.IndexLinie;
  CopyArcData(FreeLine, Line);
}

void CopyBeamEnds(const TBrenzo_DediraPrvek& Beam, TBrenzo_Kontakt& Contact) { CopyReferences(Beam, Contact); }

// Touches no geometry and no reference, so the target keeps its place in the model; CopyBeamEnds
// handles that half.
void CopyContactParameters(const TBrenzo_Kontakt& Contact, TBrenzo_Kontakt& Target) {
  Target.PriznakyKontaktu = Contact.PriznakyKontaktu;
  Target.Soudrznost = Contact.Soudrznost;
  Target.KoefTreni = Contact.KoefTreni;
  Target.PevnostTah = Contact.PevnostTah;
  Target.Ks = Contact.Ks;
  Target.Kn = Contact.Kn;
  Target.Zmena = Contact.Zmena;
  Target.Model = Contact.Model;
  Target.Redukce = Contact.Redukce;
  Target.Dilatance = Contact.Dilatance;
  Target.RedukceC = Contact.RedukceC;
  Target.RedukceTreni = Contact.RedukceTreni;
  Target.Drsnost = Contact.Drsnost;
}

// CelaNaVolne, ZpusobOblouku and the remaining arc inputs are not set here. A caller reusing a
// record must set them itself, as PickLine does with CelaNaVolne.
void InitLineRecord(IO_Linie_Rec& Rec, std::int32_t Druh, bool ZacNaVolnem, bool KonNaVolnem,
                    std::int32_t ZacRozhrani, std::int32_t KonRozhrani, std::int32_t ZacBod, std::int32_t KonBod,
                    std::int32_t Nositel, const TXYPt& Stred, double Polomer, bool Smer, const TXYPt& Zac,
                    const TXYPt& Kon) {
  Rec.Druh = Druh;
  Rec.ZacNaVolnem = ZacNaVolnem;
  Rec.KonNaVolnem = KonNaVolnem;
  Rec.ZacRozhrani = ZacRozhrani;
  Rec.KonRozhrani = KonRozhrani;
  Rec.ZacBod = ZacBod;
  Rec.KonBod = KonBod;
  Rec.Nositel = Nositel;
  Rec.Stred = Stred;
  Rec.PolomerOblouku = Polomer;
  Rec.Smer = Smer;
  Rec.Zac = Zac;
  Rec.Kon = Kon;
}

void CopyArcInput(const TBrenzoArcDefinition& Arc, IO_Linie_Rec& Rec) {
  Rec.Stred = Arc.Stred;
  Rec.PolomerOblouku = Arc.Polomer;
  Rec.TretiBod = Arc.TretiBod;
  Rec.VyskaOblouku = Arc.VyskaOblouku;
  Rec.SevrenyUhel = Arc.SevrenyUhel;
  Rec.StranaOblouku = Arc.StranaOblouku;
}

bool PickLine(const TXYPt& P1, const TXYPt& P2, std::int32_t Picked, const TBrenzoBase& Doc, IO_Linie_Rec& Rec) {
  const TQLRozhrani2DList& interfaces = *Doc.GetRozhrani();
  std::int32_t segments = 0;
  // An interface without points would count as -1 without the lower bound of 0 and shift the
  // numbers of the free lines.
  for (std::int32_t i = interfaces.GetBaseIndex(); i <= interfaces.GetLastIndex(); ++i)
    segments += std::max<std::int32_t>(0, interfaces.GetItem(i)->GetCount() - 1);
  if (Picked >= segments) {
    const std::int32_t line = Picked - segments;
    // P1 and P2 play no part for free lines. An index outside the list falls through to the
    // message at the end.
    if (Doc.VolneLinie->ValidIndex(line)) {
      LineToRecord(*Doc.VolneLinie, line, Rec);
      return true;
    }
  } else {
    for (std::int32_t i = interfaces.GetBaseIndex(); i <= interfaces.GetLastIndex(); ++i) {
      const TQLRozhrani2D& row = *interfaces.GetItem(i);
      for (std::int32_t k = row.GetBaseIndex(); k < row.GetLastIndex(); ++k) {
        const TXYPt a = PointOf(row, k), b = PointOf(row, k + 1);
        // The two points match in either order, yet the record runs in the interface's own
        // direction, from k to k + 1. If two interfaces share a segment, the first one wins.
        if (!((SameXYPoint(a, P1) && SameXYPoint(b, P2)) ||
              (SameXYPoint(a, P2) && SameXYPoint(b, P1))))
          continue;
        // Starting from a copy of Rec keeps its radius, direction and other arc inputs, and Rec
        // itself changes only once the result is complete.
        IO_Linie_Rec rec = Rec;
        // Nositel becomes an offset from the interface's first point: with a base index of 1, the
        // segment between points 3 and 4 gets 2.
        InitLineRecord(rec, TBrenzo_LinieBase::kUsecka, false, false, i, i, k, k + 1, k - row.GetBaseIndex(),
                       TXYPt{0, 0}, rec.PolomerOblouku, rec.Smer, a, b);
        rec.CelaNaVolne = false;
        Rec = rec;
        return true;
      }
    }
  }
  velt::AppMessage("Linie nebyla nalezena!\rOpravte zadání!", velt::mkError, velt::mbOK);
  return false;
}

// The mesh must exist, since SitData is dereferenced at once. Arcs and circles are searched by
// centre, radius and sense, so these have to be set beforehand.
std::unique_ptr<TWRCollection> FindMeshSegments(const TBrenzo_LinieBase& Line, const TBrenzoBase& Doc) {
  const velt::fem::TQMKData& mesh = *Doc.SitData;
  switch (Line.GeometrickyTyp) {
    case TBrenzo_LinieBase::kUsecka:
      return mesh.LinesAlongSegment(Line.GetStartPoint(), Line.GetEndPoint());
    case TBrenzo_LinieBase::kOblouk:
      return mesh.LinesAlongArc(Line.GetStartPoint(), Line.GetEndPoint(), Line.KladnySmysl, Line.Polomer, Line.Stred);
    case TBrenzo_LinieBase::kKruznice:
      return mesh.LinesAlongCircle(Line.Stred, Line.KladnySmysl, Line.Polomer);
    default:
      RaiseInternalError(kBrenzoSupportUnit, 8);
  }
}

// The collections refer to mesh lines they do not own, so run this again once the mesh has been
// replaced.
void RebuildMeshSegments(TBrenzo_LinieBaseList& List, const TBrenzoBase& Doc) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
    List.GetItem(i)->KorigUseky = FindMeshSegments(*List.GetItem(i), Doc);
}

// For a straight line, a point just left of its start is tested against the edge. With a line from
// (0,0) to (10,0), that point is also left of an edge from (2,0) to (4,0), giving true; it is
// right of the edge from (4,0) to (2,0), giving false. The edge must lie on the line, or at least
// closer than the 0.1 offset, for the answer to mean direction.
bool EdgeRunsLikeLine(const velt::fem::TQMKLinie& Edge, const TBrenzo_LinieBase& Line) {
  switch (Line.GeometrickyTyp) {
    case TBrenzo_LinieBase::kUsecka: {
      if (Edge.LineKind != 0) RaiseInternalError(kBrenzoSupportUnit, 22);
      TXYPt left{};
      if (!LeftOfStart(Line.GetStartPoint(), Line.GetEndPoint(), left)) return false;
      return velt::PtSideOfLine(Edge.StartPoint(), Edge.EndPoint(), left) == 1;
    }
    case TBrenzo_LinieBase::kOblouk:
    case TBrenzo_LinieBase::kKruznice:
      // Comparing senses is enough only because edge and line are taken to lie on the same circle;
      // centre and radius are not looked at.
      return Edge.PositiveSense == Line.KladnySmysl;
    default:
      RaiseInternalError(kBrenzoSupportUnit, 21);
  }
}

// The same side test as EdgeRunsLikeLine, between two model lines. A segment A without direction
// answers false, just as an opposite one does.
bool LinesRunAlike(const TBrenzo_LinieBase& A, const TBrenzo_LinieBase& B) {
  switch (A.GeometrickyTyp) {
    case TBrenzo_LinieBase::kUsecka: {
      if (B.GeometrickyTyp != TBrenzo_LinieBase::kUsecka) RaiseInternalError(kBrenzoSupportUnit, 25);
      TXYPt left{};
      if (!LeftOfStart(A.GetStartPoint(), A.GetEndPoint(), left)) return false;
      return velt::PtSideOfLine(B.GetStartPoint(), B.GetEndPoint(), left) == 1;
    }
    case TBrenzo_LinieBase::kOblouk:
    case TBrenzo_LinieBase::kKruznice:
      return A.KladnySmysl == B.KladnySmysl;
    default:
      RaiseInternalError(kBrenzoSupportUnit, 27);
  }
}

// The beam's ends are not reversed, only its sides are exchanged. A second call would find it
// still running against the source and swap back, so call it once per piece.
void OrientLikeSource(TBrenzo_DediraPrvek& MeshBeam, const TBrenzo_LinieBase& Source) {
  if (!MeshBeam.KorigTopo) RaiseInternalError(kBrenzoSupportUnit, 11);
  if (LinesRunAlike(Source, MeshBeam)) return;
  auto cloneOf = [](const std::unique_ptr<TBrenzo_Kontakt>& Contact) -> std::unique_ptr<TBrenzo_Kontakt> {
    if (!Contact) return nullptr;
    return std::unique_ptr<TBrenzo_Kontakt>(static_cast<TBrenzo_Kontakt*>(Contact->Clone(0).release()));
  };
  // Both clones are made before either side is assigned, so neither is lost. The assignments then
  // destroy the old contacts, and pointers to them held elsewhere become invalid. A missing
  // contact stays missing on its new side.
  auto left = cloneOf(MeshBeam.ParametryVpravo);
  auto right = cloneOf(MeshBeam.ParametryVlevo);
  MeshBeam.ParametryVlevo = std::move(left);
  MeshBeam.ParametryVpravo = std::move(right);
  std::swap(MeshBeam.KontaktVlevo, MeshBeam.KontaktVpravo);
}

// The start counts 1 and the end 2: start only gives 1, end only gives 2, both give 3, none gives
// 0.
std::int32_t ComposeJointCode(std::int32_t StartJoint, std::int32_t EndJoint) {
  if (StartJoint != 0 && StartJoint != 1) RaiseInternalError(kBrenzoSupportUnit, 32);
  if (EndJoint != 0 && EndJoint != 1) RaiseInternalError(kBrenzoSupportUnit, StartJoint == 0 ? 30 : 31);
  return StartJoint + 2 * EndJoint;
}

// A piece is placed by looking up its first mesh edge among the source's edges. With 5 edges,
// pieces 0 and 4 can receive a joint while pieces 1 to 3 get code 0.
void TransferBeamJoints(TBrenzo_DediraPrvek& MeshBeam, const TBrenzo_DediraPrvek& Source) {
  if (!MeshBeam.KorigTopo) RaiseInternalError(kBrenzoSupportUnit, 24);
  const std::int32_t sourceStart = Source.HingeAtStart() ? 1 : 0, sourceEnd = Source.HingeAtEnd() ? 1 : 0;
  const TWRCollection* edges = Source.KorigUseky.get();
  const std::int32_t count = edges ? edges->GetCount() : 0;
  std::int32_t position = -1;
  if (MeshBeam.KorigUseky && MeshBeam.KorigUseky->GetCount() > 0 && edges)
    position = edges->IndexOf(MeshBeam.KorigUseky->GetItem(0));
  std::int32_t start = 0, end = 0;
  // A single edge covers the whole source, so the piece takes both joints; a shared start point
  // tells which way round.
  if (count == 1) {
    if (SameXYPoint(MeshBeam.GetStartPoint(), Source.GetStartPoint())) {
      start = sourceStart;
      end = sourceEnd;
    } else {
      start = sourceEnd;
      end = sourceStart;
    }
  } else if (position >= 0 && (position == 0 || position == count - 1)) {
    // A piece at one of the source's ends: only that end's joint, at the piece's end touching it.
    const bool alike = LinesRunAlike(Source, MeshBeam);
    // A piece running against the source touches the source's start with its own end: a hinge
    // there gives 0 + 2 * 1 = 2.
    if (position == 0)
      (alike ? start : end) = sourceStart;
    else
      (alike ? end : start) = sourceEnd;
  }
  // Written on each path, so joints the piece had before are replaced even when it was not found
  // among the edges.
  MeshBeam.Ulozeni = ComposeJointCode(start, end);
}

// Side 1 is the left and 0 the right. Switches are only turned off here, and the contact
// parameters remain.
void ClearUnmatchedBeamSides(TBrenzo_DediraPrvek& Beam, const TBrenzoBase& Doc) {
  if (Beam.KontaktVlevo && !Doc.HasRegionOnSide(Beam, 1)) Beam.KontaktVlevo = false;
  if (Beam.KontaktVpravo && !Doc.HasRegionOnSide(Beam, 0)) Beam.KontaktVpravo = false;
}
