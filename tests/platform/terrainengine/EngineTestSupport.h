#pragma once
// A temporary working folder of the test's own (TMPDIR points into it too) and the text of the
// engine's input files.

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

class EngineTempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("TMPDIR")) old_tmp_ = old;
    dir_ = std::filesystem::temp_directory_path() /
           ("velt_engine_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    setenv("TMPDIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    if (old_tmp_.empty()) unsetenv("TMPDIR");
    else setenv("TMPDIR", old_tmp_.c_str(), 1);
    std::filesystem::remove_all(dir_);
  }
  std::string Path(const std::string& Name) const { return (dir_ / Name).string(); }
  void Write(const std::string& Name, const std::string& Text) const {
    std::ofstream(Path(Name), std::ios::binary) << Text;
  }
  std::string Folder() const { return dir_.string() + "/"; }

  std::filesystem::path dir_;
  std::string old_tmp_;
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
