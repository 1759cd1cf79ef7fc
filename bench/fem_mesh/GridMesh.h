#pragma once
// A structured finite-element mesh for benchmarks: Nx by Ny squares of side Step below y = 0, each
// split into two three-node triangles; nodes row by row from the top left.

#include "Brenzo_Sit.h"

namespace velt::bench {

inline void FillGridMesh(velt::fem::TQMKData& Mesh, int Nx, int Ny, double Step) {
  for (int j = 0; j <= Ny; ++j)
    for (int i = 0; i <= Nx; ++i) Mesh.MeshNodes.push_back({Step * i, -Step * j});
  auto node = [Nx](int i, int j) { return j * (Nx + 1) + i; };
  for (int j = 0; j < Ny; ++j)
    for (int i = 0; i < Nx; ++i)
      for (int t = 0; t < 2; ++t) {
        velt::fem::TPrvek e;
        e.Kind = 0;
        e.Nodes = t == 0 ? velt::fem::TIntArray{node(i, j), node(i + 1, j + 1), node(i + 1, j)}
                         : velt::fem::TIntArray{node(i, j), node(i, j + 1), node(i + 1, j + 1)};
        Mesh.Elements.push_back(e);
      }
  Mesh.MeshValid = true;
}

}  // namespace velt::bench
