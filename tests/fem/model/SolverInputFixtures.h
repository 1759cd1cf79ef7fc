#pragma once
// Documents with a mesh laid by hand for the solver-input writer, two stages each with the
// stages' work files under fixed names:
// - Column: a rectangle of soil from the terrain at y = 0 down to y = -Height, cut into Nx × Ny
//   cells of two triangles each (three-node or six-node), one region;
// - Opening: a quarter of a square block around a circular opening, the opening's disc a second
//   region that the second stage excavates, the block strained by supports moved at its edges.

#include "Brenzo_Base.h"
#include "QL_Zeminy.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <utility>

namespace solverinput {

// The triangles and shared edges of a mesh laid by hand in a document.
struct HandMesh {
  TBrenzoBase Doc;
  bool Quadratic;

  explicit HandMesh(bool AQuadratic) : Quadratic(AQuadratic) {}
  TBrenzoFaze& Stage(std::int32_t S) { return *Doc.GetFaze(S); }
  velt::fem::TQMKData& Mesh() { return *Doc.SitData; }

  // The stages' work files under fixed names in some other folder: the writer puts them into the
  // document's working folder.
  void WorkFiles() {
    for (std::int32_t s = Doc.GetStages().GetBaseIndex(); s <= Doc.GetStages().GetLastIndex(); ++s) {
      TBrenzoFaze& stage = Stage(s);
      const std::string n = std::to_string(s);
      stage.SouborRestartOut = "/elsewhere/f" + n + ".rst";
      stage.SouborRestartStep = "/elsewhere/f" + n + ".stp";
      stage.SouborLog = "/elsewhere/f" + n + ".log";
      stage.SouborRestartIter = "/elsewhere/f" + n + ".itr";
      stage.SouborLogStab = "/elsewhere/f" + n + ".slg";
    }
  }

 protected:
  std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> FEdges;

  std::int32_t Edge(std::int32_t A, std::int32_t B, std::int32_t Mid) {
    velt::fem::TQMKData& m = Mesh();
    const auto key = std::minmax(A, B);
    const auto found = FEdges.find(key);
    if (found != FEdges.end()) return found->second;
    velt::fem::TEdge e;
    e.NodeA = key.first;
    e.NodeB = key.second;
    e.MidNode = Mid;
    m.Edges.push_back(e);
    return FEdges[key] = static_cast<std::int32_t>(m.Edges.size()) - 1;
  }

  // Corners counter-clockwise, then the mid-side nodes of AB, BC and CA (ignored when linear).
  void Triangle(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t Ab, std::int32_t Bc, std::int32_t Ca) {
    velt::fem::TQMKData& m = Mesh();
    velt::fem::TPrvek e;
    e.Kind = Quadratic ? 1 : 0;
    e.Nodes = Quadratic ? velt::fem::TIntArray{A, B, C, Ab, Bc, Ca} : velt::fem::TIntArray{A, B, C};
    e.Edges = {Edge(A, B, Ab), Edge(B, C, Bc), Edge(C, A, Ca)};
    double x0 = 1e99, y0 = 1e99, x1 = -1e99, y1 = -1e99;
    for (std::int32_t n : e.Nodes) {
      x0 = std::min(x0, m.MeshNodes[n].X), x1 = std::max(x1, m.MeshNodes[n].X);
      y0 = std::min(y0, m.MeshNodes[n].Y), y1 = std::max(y1, m.MeshNodes[n].Y);
    }
    e.Extent = {x0, y0, x1, y1};
    m.Elements.push_back(e);
  }

  // A region of the elements First .. Last - 1.
  void Region(std::int32_t First, std::int32_t Last) {
    velt::fem::TQMKData& m = Mesh();
    auto* region = new velt::fem::TQMKOblast(&m, true);
    for (std::int32_t e = First; e < Last; ++e) region->Elements.push_back(e);
    m.Regions->Add(region);
  }
};

struct Column : HandMesh {
  TQLZemina* Soil = nullptr;
  double Width, Height;
  std::int32_t Nx, Ny;

  // Soil: model 0, E 10 MPa, ν 0.3, γ 20 kN/m³ unless the caller changes it.
  Column(double AWidth, double AHeight, std::int32_t ANx, std::int32_t ANy, bool AQuadratic)
      : HandMesh(AQuadratic), Width(AWidth), Height(AHeight), Nx(ANx), Ny(ANy) {
    ProgramVariant = 1;
    Doc.XMin = Doc.GetRozhrani()->XMin = 0;
    Doc.XMax = Doc.GetRozhrani()->XMax = Width;
    Doc.YMin = -Height;
    Soil = new TQLZemina();
    Soil->MaterModel = 0;
    Soil->E_Pruznosti = 10;
    Soil->Edef = 10;
    Soil->ny = 0.3;
    Soil->gama = 20;
    std::int32_t index = -1;
    Doc.SetZemina(index, Soil);
    Doc.JobName = "Column";
    Doc.PracovniSlozka = "/tmp/work/";
    // The terrain: a through row at y = 0 over the range.
    Doc.GetRozhrani()->Add(new TQLRozhrani2D(0, Width));
    Doc.ProfilChanged();
    // The mesh is laid by hand in place of the topology the edit filled in.
    Mesh().ClearData();
    Doc.YMin = -Height;  // the bottom of the model, which the edit may have moved
    BuildMesh();
    Doc.AddFaze();
    for (std::int32_t s = 1; s <= 2; ++s) {
      TBrenzoFaze& stage = Stage(s);
      auto* region = new TBrenzo_Oblast();
      region->Zemina = Soil;
      stage.Oblasti->Add(region);
    }
    WorkFiles();
  }

  // Grid nodes (i, j) with i along x from 0 and j up from the bottom; with six-node triangles
  // the grid is twice as fine and odd positions are mid-side nodes.
  std::int32_t Step() const { return Quadratic ? 2 : 1; }
  std::int32_t Node(std::int32_t I, std::int32_t J) const { return J * (Step() * Nx + 1) + I; }

 private:
  void BuildMesh() {
    velt::fem::TQMKData& m = Mesh();
    m.QuadraticElements = Quadratic;
    const std::int32_t k = Step();
    for (std::int32_t j = 0; j <= k * Ny; ++j)
      for (std::int32_t i = 0; i <= k * Nx; ++i)
        m.MeshNodes.push_back({Width * i / (k * Nx), -Height + Height * j / (k * Ny)});
    for (std::int32_t b = 0; b < Ny; ++b)
      for (std::int32_t a = 0; a < Nx; ++a) {
        const std::int32_t i = k * a, j = k * b, h = k - 1;
        const std::int32_t c00 = Node(i, j), c10 = Node(i + k, j), c11 = Node(i + k, j + k), c01 = Node(i, j + k);
        const auto mid = [&](std::int32_t di, std::int32_t dj) { return Quadratic ? Node(i + di, j + dj) : -1; };
        Triangle(c00, c10, c11, mid(h, 0), mid(k, h), mid(h, h));
        Triangle(c00, c11, c01, mid(h, h), mid(h, k), mid(0, h));
      }
    m.PlaneFirst = 0;
    m.PlaneCount = static_cast<std::int32_t>(m.Elements.size());
    Region(0, m.PlaneCount);
    m.MeshValid = true;
  }
};

// A circular opening of radius A centred at (0, -R) in the quarter x >= 0, y >= -R of a square
// block of half-width R, whose top is the terrain at y = 0. Six-node triangles in Nr rings of
// Nt cells each, graded geometrically along each ray from the wall out to the block's edges, so
// that the cells stay near-square as they grow, then the opening's disc as a fan of
// Nt triangles (region 2) around its centre. The two cut lines are lines of symmetry: x = 0 slides
// along y, y = -R along x. Stage 1 strains the block uniformly by moving its right edge by Dx and
// its top by Dz (mm): with no weight, the whole block, disc included, carries one uniform stress.
// Stage 2 excavates the disc and keeps the edges where they are.
struct Opening : HandMesh {
  TQLZemina* Soil = nullptr;
  double A, R;
  std::int32_t Nr, Nt;
  std::int32_t RingElements = 0;

  // Soil: model 0, E 10 MPa, ν 0.25, no weight.
  Opening(double AA, double AR, std::int32_t ANr, std::int32_t ANt, double Dx, double Dz)
      : HandMesh(true), A(AA), R(AR), Nr(ANr), Nt(ANt) {
    ProgramVariant = 1;
    Doc.XMin = Doc.GetRozhrani()->XMin = 0;
    Doc.XMax = Doc.GetRozhrani()->XMax = R;
    Doc.YMin = -R;
    Soil = new TQLZemina();
    Soil->MaterModel = 0;
    Soil->E_Pruznosti = 10;
    Soil->Edef = 10;
    Soil->ny = 0.25;
    Soil->gama = 0;
    std::int32_t index = -1;
    Doc.SetZemina(index, Soil);
    Doc.JobName = "Circular opening";
    Doc.PracovniSlozka = "/tmp/work/";
    Doc.GetRozhrani()->Add(new TQLRozhrani2D(0, R));
    Doc.ProfilChanged();
    Mesh().ClearData();
    Doc.YMin = -R;
    BuildMesh();
    Doc.AddFaze();
    for (std::int32_t s = 1; s <= 2; ++s) {
      TBrenzoFaze& stage = Stage(s);
      for (std::int32_t r = 0; r < 2; ++r) {
        auto* region = new TBrenzo_Oblast();
        region->Zemina = Soil;
        if (s == 2 && r == 1) region->Aktivni = TBrenzo_Oblast::kNeaktivni;
        stage.Oblasti->Add(region);
      }
      stage.Podepreni->AutomatickeOkraje = false;
    }
    WorkFiles();
    // Every node on the block's edges gets its own support at a free point; stage 2 inherits
    // them unchanged, so it adds no displacement.
    const velt::fem::TQMKData& m = Mesh();
    for (std::int32_t n = 0; n < static_cast<std::int32_t>(m.MeshNodes.size()); ++n) {
      const TXYPt p = m.MeshNodes[static_cast<std::size_t>(n)];
      const bool left = p.X == 0, bottom = p.Y == -R, right = p.X == R, top = p.Y == 0;
      if (!left && !bottom && !right && !top) continue;
      auto* support = new TBrenzoPodepreni(&Doc);
      support->NaVolnemBode = true;
      support->IndexBodu = Doc.VolneUzly->Add(new TBrenzo_VolnyUzel(p));
      support->Typ = TBrenzoPodepreni::kPevne;
      support->Aktivni = true;
      support->Sx = left || right;
      support->Sz = bottom || top;
      support->PosunX = right;
      support->HodnotaX = right ? Dx : 0;
      support->PosunZ = top;
      support->HodnotaZ = top ? Dz : 0;
      Stage(1).AddPodepreni(support);
    }
  }

  // Ring node (i, j): i outwards from the wall (0 .. 2 Nr), j anticlockwise from the line y = -R
  // (0 .. 2 Nt); odd positions are mid-side nodes.
  std::int32_t Node(std::int32_t I, std::int32_t J) const { return J * (2 * Nr + 1) + I; }
  // The centre, then the mid-side nodes of the fan's rays.
  std::int32_t Centre() const { return Node(0, 2 * Nt + 1); }
  std::int32_t RayMid(std::int32_t K) const { return Centre() + 1 + K; }

 private:
  void BuildMesh() {
    velt::fem::TQMKData& m = Mesh();
    m.QuadraticElements = true;
    for (std::int32_t j = 0; j <= 2 * Nt; ++j) {
      const double t = std::numbers::pi / 2 * j / (2 * Nt);
      // Where the ray meets the block's edge: the right edge up to 45°, then the top; the ends
      // are put exactly on the edges so that the supports find them.
      TXYPt edge = 2 * j <= 2 * Nt ? TXYPt{R, -R + R * std::tan(t)} : TXYPt{R * std::tan(std::numbers::pi / 2 - t), 0};
      if (j == 0) edge = {R, -R};
      if (2 * j == 2 * Nt) edge = {R, 0};
      if (j == 2 * Nt) edge = {0, 0};
      const double reach = std::hypot(edge.X, edge.Y + R);
      for (std::int32_t i = 0; i <= 2 * Nr; ++i) {
        const double rho = A * std::pow(reach / A, static_cast<double>(i) / (2 * Nr));
        TXYPt p{rho * std::cos(t), -R + rho * std::sin(t)};
        if (i == 2 * Nr) p = edge;
        if (j == 0) p.Y = -R;
        if (j == 2 * Nt) p.X = 0;
        m.MeshNodes.push_back(p);
      }
    }
    m.MeshNodes.push_back({0, -R});
    for (std::int32_t k = 0; k <= Nt; ++k) {
      const double t = std::numbers::pi / 2 * k / Nt;
      TXYPt p{A / 2 * std::cos(t), -R + A / 2 * std::sin(t)};
      if (k == 0) p.Y = -R;
      if (k == Nt) p.X = 0;
      m.MeshNodes.push_back(p);
    }
    for (std::int32_t b = 0; b < Nt; ++b)
      for (std::int32_t a = 0; a < Nr; ++a) {
        const std::int32_t i = 2 * a, j = 2 * b;
        const std::int32_t c00 = Node(i, j), c10 = Node(i + 2, j), c11 = Node(i + 2, j + 2), c01 = Node(i, j + 2);
        Triangle(c00, c10, c11, Node(i + 1, j), Node(i + 2, j + 1), Node(i + 1, j + 1));
        Triangle(c00, c11, c01, Node(i + 1, j + 1), Node(i + 1, j + 2), Node(i, j + 1));
      }
    RingElements = static_cast<std::int32_t>(m.Elements.size());
    for (std::int32_t b = 0; b < Nt; ++b)
      Triangle(Centre(), Node(0, 2 * b), Node(0, 2 * b + 2), RayMid(b), Node(0, 2 * b + 1), RayMid(b + 1));
    m.PlaneFirst = 0;
    m.PlaneCount = static_cast<std::int32_t>(m.Elements.size());
    Region(0, RingElements);
    Region(RingElements, m.PlaneCount);
    m.MeshValid = true;
  }
};

}  // namespace solverinput
