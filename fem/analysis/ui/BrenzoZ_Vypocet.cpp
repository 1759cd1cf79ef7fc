/*
 * Draws the finite-element mesh one triangle per item and holds the display settings it draws
 * with. ItemDraw paints back to front: the area display, then the edges, then numbers and node
 * values, so that later parts stay on top. The mesh, the analysis frame, the drawing settings and
 * the stage callbacks are set from outside and may be missing, so each is tested before use. The
 * settings object is a flat versioned record: saving and loading must keep the same field order,
 * and the version tells which trailing blocks a stream holds.
 */
#include "BrenzoZ_Vypocet.h"

#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Sit.h"
#include "Brenzo_Vysledky.h"
#include "GDESchem.h"
#include "HXLabel.h"
#include "QLZ_GrSupp.h"
#include "VGLWorld.h"
#include "WRStream.h"
#include "YMIsoHladiny.h"
#include "YMSkala.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

using namespace velt;
using velt::fem::TPrvek;

VELT_DEFINE_CLASS(TNastaveniVysledkySit, TQelNastaveni)

namespace {

TUnitsValue Mm(double V) { return TUnitsValue{V, unMM}; }

// The constant exists for its initialiser, which registers the layer class during static
// initialisation, before any code asks for the layer by its class.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Vypocet::StaticClass());
  return true;
}();

constexpr TDrawFlags kOff{};

// The faces' band polygons lie scattered on the heap and the items are drawn in order: while one
// face draws, the band list of the face two ahead and the points of the next face's polygons are
// brought into the cache (the next one's list came in the step before).
void PrefetchFaces(const IVypocetZobrazeni& Frame, std::int32_t Pole, std::int32_t Item, std::size_t Count) {
  // The index is compared unsigned, which is sound because ItemDraw has already rejected negative
  // items. With 10 elements and item 8, the list two ahead is skipped (10 < 10 fails), while the
  // polygons of face 9 are still fetched.
  const auto item = static_cast<std::size_t>(Item);
  if (item + 2 < Count)
    if (const TIsoHladinyPlochy* f = Frame.Plocha(Pole, Item + 2); f && !f->IsoPlochy.empty())
      __builtin_prefetch(f->IsoPlochy.data());
  if (item + 1 < Count)
    if (const TIsoHladinyPlochy* f = Frame.Plocha(Pole, Item + 1))
      for (const TIsoPlocha& p : f->IsoPlochy) {
        // A prefetch is a hint that does not fault on a bad address, so an empty polygon with a
        // null data pointer needs no test here.
        __builtin_prefetch(p.Plocha.data());
        __builtin_prefetch(p.Linie.data());
      }
}

}  // namespace

// ---- TNastaveniVysledkySit --------------------------------------------------------------------

TNastaveniVysledkySit::TNastaveniVysledkySit() { Reset(1); }

// Called from the constructor too, where OnReset is still empty and only the fields are set.
void TNastaveniVysledkySit::Reset(std::int32_t Palette) {
  // Tested before the callback and the assignments, so a wrong palette changes neither this object
  // nor the listener's settings.
  if (Palette != 1 && Palette != 2) RaiseInternalError(kVypocetUnit, 14);
  if (OnReset) OnReset(Palette);
  const bool p1 = Palette == 1;
  // The switches and the offset do not depend on the palette; of the values set here only some
  // colours do.
  HranyKreslit = {true, true};
  PrvkyPopis = HranyPopis = UzlyPopis = kOff;
  OdstupOdVrcholu = 0;
  UzlyKorigKreslit = LinieKorigKreslit = kOff;
  OblastiKorigKreslit = {false, true};
  UzlyKorigPopis = LinieKorigPopis = OblastiKorigPopis = kOff;
  BodyDedirauKreslit = BodyDedirauPopis = BodyKontaktuPopis = DedirayKreslit = ZacatekLinie = kOff;
  BarvaPrvky = 0xFF00FF;
  // Colours are stored blue-green-red: 0xFFFF00 is cyan for dark paper and 0x0000FF is red for
  // white paper.
  BarvaHrany = p1 ? 0xFFFF00 : 0x0000FF;
  BarvaUzly = p1 ? 0x00FFFF : 0x008000;
  BarvaUzlyKorig = p1 ? 0x00FF00 : 0xFF0000;
  BarvaLinieKorig = 0x008000;
  BarvaOblastiKorig = p1 ? 0xFFFF00 : 0x808080;
  BarvaBodyDedirau = 0x0000FF;
  BarvaBodyKontaktu = 0x008000;
  BarvaDediray = p1 ? 0x00FFFF : 0x008000;
}

// The stream carries no field names, so the order of the writes is the format. A new field belongs
// at the end, together with a higher kVersion and a matching version branch in LoadSettings.
void TNastaveniVysledkySit::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, HranyKreslit);
  WriteDrawFlags(Stream, PrvkyPopis);
  WriteDrawFlags(Stream, HranyPopis);
  WriteDrawFlags(Stream, UzlyPopis);
  WriteInteger(Stream, BarvaPrvky);
  WriteInteger(Stream, BarvaHrany);
  WriteInteger(Stream, BarvaUzly);
  WriteDouble(Stream, OdstupOdVrcholu);
  // This list must name the same flags in the same order as the one in LoadSettings; swapping two
  // entries in one of them would exchange their values without an error.
  for (const TDrawFlags* f : {&UzlyKorigKreslit, &LinieKorigKreslit, &OblastiKorigKreslit, &UzlyKorigPopis,
                              &LinieKorigPopis, &OblastiKorigPopis})
    WriteDrawFlags(Stream, *f);
  WriteInteger(Stream, BarvaUzlyKorig);
  WriteInteger(Stream, BarvaLinieKorig);
  WriteInteger(Stream, BarvaOblastiKorig);
  WriteDrawFlags(Stream, BodyDedirauKreslit);
  WriteDrawFlags(Stream, BodyDedirauPopis);
  WriteInteger(Stream, BarvaBodyDedirau);
  WriteDrawFlags(Stream, BodyKontaktuPopis);
  WriteInteger(Stream, BarvaBodyKontaktu);
  WriteDrawFlags(Stream, DedirayKreslit);
  WriteInteger(Stream, BarvaDediray);
  WriteDrawFlags(Stream, ZacatekLinie);
}

// Reads the fields in the order of SaveSettings and gives those newer than the stream fixed
// defaults. A version 2 stream, for example, is read up to BarvaOblastiKorig, and the beam,
// contact and line-start fields after it are filled in here. Every branch must assign its fields,
// or a loaded object would keep values from before.
void TNastaveniVysledkySit::LoadSettings(TStream& Stream) {
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  HranyKreslit = ReadDrawFlags(Stream);
  PrvkyPopis = ReadDrawFlags(Stream);
  HranyPopis = ReadDrawFlags(Stream);
  UzlyPopis = ReadDrawFlags(Stream);
  BarvaPrvky = ReadInteger(Stream);
  BarvaHrany = ReadInteger(Stream);
  BarvaUzly = ReadInteger(Stream);
  // The offset was added in version 1 but sits in the middle of the record, so a version 0 stream
  // must skip the read to stay in step.
  OdstupOdVrcholu = version >= 1 ? ReadDouble(Stream) : 0.0;
  velt::RequireSettingsInRange({{OdstupOdVrcholu, TBrenzoNastaveniKresby::kOdstupOdVrcholuRange, "Odstup od vrcholu"}});
  if (version >= 2) {
    for (TDrawFlags* f : {&UzlyKorigKreslit, &LinieKorigKreslit, &OblastiKorigKreslit, &UzlyKorigPopis,
                          &LinieKorigPopis, &OblastiKorigPopis})
      *f = ReadDrawFlags(Stream);
    BarvaUzlyKorig = ReadInteger(Stream);
    BarvaLinieKorig = ReadInteger(Stream);
    BarvaOblastiKorig = ReadInteger(Stream);
  } else {
    // The substitute colours here and below equal those of palette 1 in Reset. The switches
    // differ: OblastiKorigKreslit is wholly off, where Reset turns its second flag on.
    UzlyKorigKreslit = LinieKorigKreslit = OblastiKorigKreslit = kOff;
    UzlyKorigPopis = LinieKorigPopis = OblastiKorigPopis = kOff;
    BarvaUzlyKorig = 0x00FF00;
    BarvaLinieKorig = 0x008000;
    BarvaOblastiKorig = 0xFFFF00;
  }
  if (version >= 3) {
    BodyDedirauKreslit = ReadDrawFlags(Stream);
    BodyDedirauPopis = ReadDrawFlags(Stream);
    BarvaBodyDedirau = ReadInteger(Stream);
  } else {
    BodyDedirauKreslit = BodyDedirauPopis = kOff;
    BarvaBodyDedirau = 0x0000FF;
  }
  if (version >= 4) {
    BodyKontaktuPopis = ReadDrawFlags(Stream);
    BarvaBodyKontaktu = ReadInteger(Stream);
  } else {
    BodyKontaktuPopis = kOff;
    BarvaBodyKontaktu = 0x008000;
  }
  if (version >= 5) {
    DedirayKreslit = ReadDrawFlags(Stream);
    BarvaDediray = ReadInteger(Stream);
  } else {
    DedirayKreslit = kOff;
    BarvaDediray = 0x00FFFF;
  }
  ZacatekLinie = version >= 6 ? ReadDrawFlags(Stream) : kOff;
}

// ---- TLayer_Vypocet ---------------------------------------------------------------------------

TLayer_Vypocet::TLayer_Vypocet(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniVysledkySit>()) {}

TLayer_Vypocet::~TLayer_Vypocet() = default;

// Item numbers are the indexes of Mesh->Elements. A missing or invalid mesh counts as empty, so no
// items are offered for drawing.
std::int32_t TLayer_Vypocet::GetItemCount() {
  return Mesh && Mesh->MeshValid ? static_cast<std::int32_t>(Mesh->Elements.size()) : 0;
}

// Number 7 gives two blanks, the digit and a blank; 12 gives one blank, the digits and a blank.
// The longest 32-bit value needs 15 characters with its blanks and terminator, so the buffer
// suffices.
std::string TLayer_Vypocet::ElementLabel(std::int32_t Number) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, Number <= 9 ? "  %d " : " %d ", Number);
  return buffer;
}

// Draws one element in a fixed order, each part over the one before. The geometry is worked out in
// model coordinates and goes through display just before drawing.
void TLayer_Vypocet::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (!World || !Mesh || KreslitVypnuto) return;
  if (Item < 0 || Item >= static_cast<std::int32_t>(Mesh->Elements.size())) return;
  const TPrvek& e = Mesh->Elements[Item];
  if (e.Kind != 0 && e.Kind != 1) return;  // only the plane triangles carry results
  // The first three nodes are taken as the corners; further nodes of an element are not used in
  // the drawing.
  if (e.Nodes.size() < 3) return;
  // Mode 0 shows the whole mesh. In the other modes an inactive element is left out, unless the
  // frame's debugging option asks for every element.
  const bool shown = Mode == 0 || !PrvekAktivni || PrvekAktivni(Item) || (Frame && Frame->KreslitVsechnyPrvky());
  if (!shown) return;
  TWorld& w = *World;
  // True implies that Frame is set, so the code guarded by it below uses Frame without a further
  // test.
  const bool computed = Frame && Frame->VysledkyVypocteny();
  // Heights as displayed: the exaggeration factor is the same for every point of the element.
  const double exaggeration = NasobitelVysky();
  // Only the height is stretched: with a factor of 2, the point (3, 5) is drawn at (3, 10).
  auto display = [exaggeration](double X, double Y) { return TXYPt{X, Y * exaggeration}; };

  // Area display only over computed results. The printer's and the picture's worlds get the same
  // drawing as the screen: a printed results view without its results would print a blank model.
  if (computed && Frame->PolygonyPripraveny() && Kresba) {
    const std::int32_t mode = Kresba->Plosne;
    // Mode 3 is left out because it draws the faces' IsoLinie, while the prefetch brings in the
    // IsoPlochy.
    if (mode == 1 || mode == 2) PrefetchFaces(*Frame, mode, Item, Mesh->Elements.size());
    auto fill = [&](const TPolygon& p, TColor c, bool frame) {
      // Clearing keeps the vector's capacity, so most areas are filled without a new allocation.
      std::vector<TXYPt>& q = fillPoints_;
      q.clear();
      for (const TXYZPt& z : p) q.push_back(display(z.X, z.Y));
      w.SetPenStyle(frame ? psSolid : psClear);
      w.SetBrushStyle(bsSolid);
      w.SetBrushColor(c);
      w.PolygonPts(frame ? (dfPen | dfBrush) : dfBrush, q, true);
      w.SetPenStyle(psSolid);
    };
    // Points are taken in pairs, each pair a separate segment rather than part of a connected
    // line. Five points give two segments and the last point is ignored. Writing the test as k + 1
    // < size also keeps an empty list from wrapping the unsigned size.
    auto segments = [&](const TPolygon& p) {
      for (std::size_t k = 0; k + 1 < p.size(); k += 2)
        w.LineXY(dfPen, display(p[k].X, p[k].Y), display(p[k + 1].X, p[k + 1].Y), true);
    };
    if (mode == 1) {
      const TSkalaBarev* s = Frame->Skala(1);
      if (const TIsoHladinyPlochy* f = Frame->Plocha(1, Item); f && s)
        for (const TIsoPlocha& p : f->IsoPlochy) fill(p.Plocha, static_cast<TColor>(s->ColourWithSentinels(p.Pasmo)), false);
    } else if (mode == 2) {
      const TSkalaBarev* s = Frame->Skala(2);
      if (const TIsoHladinyPlochy* f = Frame->Plocha(2, Item); f && s) {
        // The areas are filled in a first pass and the lines drawn in a second, otherwise a later
        // area of the same face could cover the line of an earlier one.
        for (const TIsoPlocha& p : f->IsoPlochy) fill(p.Plocha, static_cast<TColor>(s->ColourWithSentinels(p.Pasmo)), false);
        w.SetPenColor(static_cast<TColor>(0x808080));
        for (const TIsoPlocha& p : f->IsoPlochy) segments(p.Linie);
      }
    } else if (mode == 3) {
      const TSkalaBarev* s = Frame->Skala(3);
      std::vector<TPolygon> tri(1);
      for (int k = 0; k < 3; ++k) tri[0].push_back(TXYZPt{Mesh->MeshNodes[e.Nodes[k]].X, Mesh->MeshNodes[e.Nodes[k]].Y, 0});
      // A plain grey triangle serves as the background of the iso-lines and is drawn even when the
      // element has no face or the scale is missing.
      fill(tri[0], static_cast<TColor>(0xC0C0C0), false);
      if (const TIsoHladinyPlochy* f = Frame->Plocha(2, Item); f && s && s->ColourCount() > 0) {
        // A band's segments may lie on either of its two levels: each segment takes the colour
        // of the level nearest to the value at its middle, linear over the triangle.
        const TXYPt a = Mesh->MeshNodes[e.Nodes[0]], b = Mesh->MeshNodes[e.Nodes[1]], c = Mesh->MeshNodes[e.Nodes[2]];
        const double va = Frame->Velicina(e.Nodes[0]), vb = Frame->Velicina(e.Nodes[1]), vc = Frame->Velicina(e.Nodes[2]);
        // Twice the signed area of the triangle. The sign cancels in the two divisions below, so
        // the node order may run either way round.
        const double det = (b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y);
        for (const TIsoLinie& l : f->IsoLinie)
          for (std::size_t k = 0; k + 1 < l.Linie.size(); k += 2) {
            const double mx = (l.Linie[k].X + l.Linie[k + 1].X) / 2, my = (l.Linie[k].Y + l.Linie[k + 1].Y) / 2;
            // A triangle without area cannot be interpolated, so the value at its first corner
            // stands in.
            double v = va;
            if (det != 0) {
              // u and t are the weights of corners b and c. For a (0, 0), b (4, 0), c (0, 2), det
              // is 8 and the middle (1, 1) gives u = 0.25 and t = 0.5; corner values 10, 20 and 30
              // then give v = 10 + 2.5 + 10 = 22.5.
              const double u = ((mx - a.X) * (c.Y - a.Y) - (c.X - a.X) * (my - a.Y)) / det;
              const double t = ((b.X - a.X) * (my - a.Y) - (mx - a.X) * (b.Y - a.Y)) / det;
              v = va + u * (vb - va) + t * (vc - va);
            }
            std::int32_t level = 0;
            // The smaller of the two counts keeps the index valid for both levels and colours, and
            // index 0 is covered by the ColourCount test above. With levels 0, 10, 20 and 30, a
            // value of 22.5 picks index 2; on a tie the lower index stays.
            for (std::int32_t j = 1; j < std::min(s->LevelCount(), s->ColourCount()); ++j)
              if (std::fabs(s->Level(j) - v) < std::fabs(s->Level(level) - v)) level = j;
            w.SetPenColor(static_cast<TColor>(s->Colours()[level]));
            w.LineXY(dfPen, display(l.Linie[k].X, l.Linie[k].Y), display(l.Linie[k + 1].X, l.Linie[k + 1].Y), true);
          }
      }
    }
  }

  // Displacements of the deformed mesh: in mode 2 those of the stage's stress analysis, else the
  // frame's current ones.
  const TQMKVysledky* napjatost = Mode == 2 && VysledkyNapjatosti ? VysledkyNapjatosti() : nullptr;
  // Uncomputed stage results are dropped here, so posun and the deformed test fall back to the
  // frame's results.
  if (napjatost && !napjatost->IsComputed()) napjatost = nullptr;
  // Returns false and leaves d alone when there is no displacement for the node; the vertex then
  // stays in its undeformed place. The z displacement goes into the Y of the point, the vertical
  // axis of the drawing.
  auto posun = [&](std::int32_t n, TXYPt& d) {
    if (napjatost) {
      const std::vector<double>& x = napjatost->GetQuantity(0).Values;
      const std::vector<double>& z = napjatost->GetQuantity(1).Values;
      // Both value arrays are checked, since they are indexed by mesh node and their lengths come
      // from the results, not from the mesh.
      if (n < 0 || static_cast<std::size_t>(n) >= x.size() || static_cast<std::size_t>(n) >= z.size()) return false;
      d = TXYPt{x[n], z[n]};
      return true;
    }
    if (!computed) return false;
    d = TXYPt{Frame->PosunX(n), Frame->PosunZ(n)};
    return true;
  };

  // Vertex positions, moved by the displacements when the deformed mesh is asked for.
  std::array<TXYPt, 3> v;
  // Includes the test of Kresba, which the loop relies on when it reads NasobekZkresleni.
  const bool deformed = (napjatost || computed) && Kresba && Kresba->DeformovanaSit;
  for (int k = 0; k < 3; ++k) {
    const std::int32_t n = e.Nodes[k];
    TXYPt p = Mesh->MeshNodes[n];
    TXYPt d;
    if (deformed && posun(n, d)) {
      // The displacement is enlarged before display stretches the height, so both factors act on
      // it. With Y = 5, d.Y = -0.02, a multiple of 100 and an exaggeration of 2, the vertex is
      // drawn at (5 - 2) * 2 = 6.
      p.X += d.X * Kresba->NasobekZkresleni;
      p.Y += d.Y * Kresba->NasobekZkresleni;
    }
    v[k] = display(p.X, p.Y);
  }

  // Which labels are on: the document's drawing settings with the frame (and in mode 2), else
  // the layer's own switches.
  const bool useKresba = Kresba && (Frame || Mode == 2);
  const bool edges = useKresba ? Kresba->KreslitHranySite != 0 : IsDrawn(Settings->HranyKreslit);
  const bool nodeNumbers = useKresba ? Kresba->PopisUzlySite != 0 : IsDrawn(Settings->UzlyPopis);
  const bool edgeNumbers = useKresba ? Kresba->PopisHranySite != 0 : IsDrawn(Settings->HranyPopis);
  const bool elementNumbers = useKresba ? Kresba->PopisPrvkySite != 0 : IsDrawn(Settings->PrvkyPopis);
  const double offset = w.MMToWorld(Frame && Kresba ? Kresba->OdstupOdVrcholu : Settings->OdstupOdVrcholu);
  const double textMm = Kresba ? Kresba->VelikostPopisu : 3.0;

  if (edges) {
    w.SetPenStyle(psSolid);
    w.SetPenColor(static_cast<TColor>(Settings->BarvaHrany));
    // The remainder closes the outline: 0 to 1, 1 to 2, 2 back to 0.
    for (int k = 0; k < 3; ++k) w.LineXY(dfPen, v[k], v[(k + 1) % 3], true);
  }
  // Font and height are set before the first TextWidth call, because the room test below relies on
  // the measured widths.
  w.SetTextFont(SharedTextFont(kNoteFont));
  w.SetTextHeight(Mm(textMm));
  w.SetTextAngle(0);
  w.SetTextAlign(TextAlign(1, 2));
  w.SetBrushStyle(bsClear);
  // A number is written only where its box finds room inside the element, so that a coarse zoom
  // does not pile the numbers of neighbouring elements over each other.
  const double textHeight = w.MMToWorld(textMm);
  auto atVertex = [&](int k, const std::string& text) {
    // An empty answer means that the label does not fit, and nothing is written for that corner.
    if (auto p = PlaceLabelAtVertex(v, k, offset, w.TextWidth(text), textHeight)) w.TextOutXY(*p, text, true);
  };
  if (nodeNumbers) {
    w.SetTextColor(static_cast<TColor>(Settings->BarvaUzly));
    // Indexes count from 0 and the written numbers from 1, so node 0 is labelled 1; edges and
    // elements below follow the same rule.
    for (int k = 0; k < 3; ++k) atVertex(k, std::to_string(e.Nodes[k] + 1));
  }
  // The edge list is tested separately because the earlier check covered just the nodes.
  if (edgeNumbers && e.Edges.size() >= 3) {
    w.SetTextColor(static_cast<TColor>(Settings->BarvaHrany));
    for (int k = 0; k < 3; ++k) {
      const std::string text = std::to_string(e.Edges[k] + 1);
      if (auto p = PlaceLabelOnEdge(v, k, w.TextWidth(text), textHeight)) w.TextOutXY(*p, text, true);
    }
  }
  if (elementNumbers) {
    w.SetTextColor(static_cast<TColor>(Settings->BarvaPrvky));
    const std::string text = ElementLabel(Item + 1);
    // The anchor is computed from the drawn corners, so the number follows the element when the
    // mesh is deformed.
    if (auto p = PlaceLabel(v, TriangleLabelAnchor(v), w.TextWidth(text), textHeight)) w.TextOutXY(*p, text, true);
  }
  if (computed && Kresba && Kresba->Hodnoty == 1) {
    w.SetTextColor(static_cast<TColor>(Settings->BarvaUzly));
    // Node values come from the frame even in mode 2, where the corners may have been moved by the
    // stress results instead.
    for (int k = 0; k < 3; ++k) atVertex(k, Frame->HodnotaText(Frame->Velicina(e.Nodes[k])));
  }
}
