#pragma once
// Documents with a mesh laid by hand for the solver-input writer: a rectangle of soil from the
// terrain at y = 0 down to y = -Height, cut into Nx × Ny cells of two triangles each (three-node
// or six-node), one region, two stages, and the stages' work files under fixed names.

#include "Brenzo_Base.h"
#include "QL_Zeminy.h"

#include <map>
#include <string>
#include <utility>

namespace solverinput {

struct Column {
  TBrenzoBase Doc;
  TQLZemina* Soil = nullptr;
  double Width, Height;
  std::int32_t Nx, Ny;
  bool Quadratic;

  // Soil: model 0, E 10 MPa, ν 0.3, γ 20 kN/m³ unless the caller changes it.
  Column(double AWidth, double AHeight, std::int32_t ANx, std::int32_t ANy, bool AQuadratic)
      : Width(AWidth), Height(AHeight), Nx(ANx), Ny(ANy), Quadratic(AQuadratic) {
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
      const std::string n = std::to_string(s);
      stage.SouborRestartOut = "/elsewhere/f" + n + ".rst";
      stage.SouborRestartStep = "/elsewhere/f" + n + ".stp";
      stage.SouborLog = "/elsewhere/f" + n + ".log";
      stage.SouborRestartIter = "/elsewhere/f" + n + ".itr";
      stage.SouborLogStab = "/elsewhere/f" + n + ".slg";
    }
  }

  TBrenzoFaze& Stage(std::int32_t S) { return *Doc.GetFaze(S); }
  velt::fem::TQMKData& Mesh() { return *Doc.SitData; }

  // Grid nodes (i, j) with i along x from 0 and j up from the bottom; with six-node triangles
  // the grid is twice as fine and odd positions are mid-side nodes.
  std::int32_t Step() const { return Quadratic ? 2 : 1; }
  std::int32_t Node(std::int32_t I, std::int32_t J) const { return J * (Step() * Nx + 1) + I; }

 private:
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
    auto* region = new velt::fem::TQMKOblast(&m, true);
    for (std::int32_t e = 0; e < m.PlaneCount; ++e) region->Elements.push_back(e);
    m.Regions->Add(region);
    m.MeshValid = true;
  }
};

}  // namespace solverinput
