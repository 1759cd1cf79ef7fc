#pragma once
// The test's own temporary folder as the engine's working folder, and the text of the engine's
// input files.

#include "../../terrain/data/TerrainTempDir.h"
#include "TerrainModel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

class EngineTempDir : public TerrainTempDir {
 protected:
  std::string Path(const std::string& Name) const { return (dir_ / Name).string(); }
  void Write(const std::string& Name, const std::string& Text) const {
    std::ofstream(Path(Name), std::ios::binary) << Text;
  }
  std::string Folder() const { return dir_.string() + "/"; }
};

// Points "Y X Z" of f at the given plan positions.
inline std::string PointsText(const std::vector<std::pair<double, double>>& XY,
                              const std::function<double(double, double)>& F) {
  std::ostringstream s;
  s.precision(17);
  for (const auto& [x, y] : XY) s << y << ' ' << x << ' ' << F(x, y) << '\n';
  return s.str();
}

inline std::vector<std::pair<double, double>> RandomPlan(int N, double X0, double X1, double Y0, double Y1,
                                                         unsigned Seed) {
  std::mt19937 random(Seed);
  std::uniform_real_distribution<double> ux(X0, X1), uy(Y0, Y1);
  std::vector<std::pair<double, double>> out{{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}};
  for (int i = 4; i < N; ++i) out.emplace_back(ux(random), uy(random));
  return out;
}

// A terrain control file of our own format.
inline std::string TerrainControl(const std::string& Folder, const std::string& Extra = "",
                                  const std::string& Data = "Body= velt_ter.pbd\r\n") {
  return "; test\r\n[General]\r\nVersion=1\r\nLanguage=Cestina\r\nDefaultDir= " + Folder + "\r\n\r\n[Data]\r\n" +
         Data + "\r\n[Vrstvy]\r\nNazvyVrstev= teren\r\nteren= model0 [0]\r\n[Parametry]\r\n" + Extra +
         "\r\n[Vrt]\r\n";
}
