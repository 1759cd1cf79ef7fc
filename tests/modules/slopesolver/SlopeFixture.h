// A reinforced slope described in plain terms and packed into the solver's seventeen arguments
// (tables stored column after column, interfaces as three planes), then solved.

#pragma once

#include "Raptel.h"
#include "SlopeModel.h"
#include "Stabvyzsvahu.h"

#include <array>
#include <cstdint>
#include <vector>

namespace velt::slopesolver::test {

struct SlopeFixture {
  std::vector<std::vector<Point>> interfaces;  // the ground surface first
  std::vector<SoilRow> soils;                  // one per interface
  std::vector<ConcentratedLoad> conc;
  std::vector<DistributedLoad> dist;
  std::vector<Point> water{{-1000.0, -1000.0}};
  std::vector<Point> slip;
  std::vector<std::array<double, 7>> reinf;  // R, x1, x2, y, k5, k6, unused
  double fsinit = 1.3;

  // The packed arguments, valid after Pack().
  std::int32_t NIF = 0, NIFPT = 0, NCONC = 0, NDIST = 0, NWAT = 0, NSLIP = 0, NREINF = 0;
  std::vector<double> IFACE, SOIL, CONC, DIST, WATER, SLIP, REINF, REINFOUT;
  double FSINIT = 0.0, FS = -1.0;

  void Pack() {
    NIF = static_cast<std::int32_t>(interfaces.size());
    NIFPT = 2;
    for (const auto& line : interfaces) NIFPT = std::max<std::int32_t>(NIFPT, static_cast<std::int32_t>(line.size()));
    const std::size_t n = interfaces.size(), p = static_cast<std::size_t>(NIFPT);
    IFACE.assign(n * (p + 1) * 3, -7.0);  // plane 3 carries leftovers the solver must not rely on
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < interfaces[i].size(); ++j) {
        IFACE[i + j * n] = interfaces[i][j].x;
        IFACE[i + j * n + n * (p + 1)] = interfaces[i][j].y;
      }
      IFACE[i + p * n] = static_cast<double>(interfaces[i].size());
    }
    SOIL.assign(n * 4, 0.0);
    for (std::size_t i = 0; i < n && i < soils.size(); ++i) {
      SOIL[i] = soils[i].phiDeg;
      SOIL[i + n] = soils[i].c;
      SOIL[i + 2 * n] = soils[i].gammaDry;
      SOIL[i + 3 * n] = soils[i].gammaSat;
    }
    NCONC = static_cast<std::int32_t>(conc.size());
    CONC.clear();
    for (const auto& c : conc) CONC.push_back(c.x);
    for (const auto& c : conc) CONC.push_back(c.force);
    NDIST = static_cast<std::int32_t>(dist.size());
    DIST.clear();
    for (const auto& d : dist) DIST.push_back(d.x1);
    for (const auto& d : dist) DIST.push_back(d.q1);
    for (const auto& d : dist) DIST.push_back(d.x2);
    for (const auto& d : dist) DIST.push_back(d.q2);
    auto packLine = [](const std::vector<Point>& line, std::vector<double>& to) {
      to.clear();
      for (const Point& p : line) to.push_back(p.x);
      for (const Point& p : line) to.push_back(p.y);
    };
    NWAT = static_cast<std::int32_t>(water.size());
    packLine(water, WATER);
    NSLIP = static_cast<std::int32_t>(slip.size());
    packLine(slip, SLIP);
    NREINF = static_cast<std::int32_t>(reinf.size());
    REINF.assign(reinf.size() * 7, 0.0);
    for (std::size_t j = 0; j < reinf.size(); ++j)
      for (std::size_t c = 0; c < 7; ++c) REINF[j + c * reinf.size()] = reinf[j][c];
    REINFOUT.assign(reinf.size() * 2, -5.0);
    FSINIT = fsinit;
    FS = -1.0;
  }

  // Packs (unless packed already by the test) and solves through the plain entry.
  std::int32_t Solve(bool pack = true) {
    if (pack) Pack();
    return Stabvyzsvahu(Arguments());
  }

  // Solves through the library's export (a function taken from libRaptel.so).
  std::int32_t Solve(StabvyzsvahuFunction function) {
    Pack();
    return function(&NIF, &NIFPT, &NCONC, &NDIST, &NWAT, &NSLIP, &NREINF, IFACE.data(), SOIL.data(), CONC.data(),
                    DIST.data(), WATER.data(), SLIP.data(), REINF.data(), &FSINIT, &FS, REINFOUT.data());
  }

  SolverArguments Arguments() {
    return {&NIF,        &NIFPT,       &NCONC,       &NDIST,       &NWAT,        &NSLIP,  &NREINF,     IFACE.data(),
            SOIL.data(), CONC.data(), DIST.data(), WATER.data(), SLIP.data(), REINF.data(), &FSINIT, &FS,
            REINFOUT.data()};
  }

  // Plane 3 of IFACE for interface i, column j (both from 0).
  double Plane3(std::size_t i, std::size_t j) const {
    const std::size_t n = interfaces.size(), p = static_cast<std::size_t>(NIFPT);
    return IFACE[i + j * n + 2 * n * (p + 1)];
  }
};

// The textbook slope of the closed-form checks: toe at (10, 0), a 45-degree face up to the crest
// at (20, 10), one dry soil (phi 30, c 10, gamma 20), the water far below, and a straight slip
// line leaving the face at (12, 2) and the crest at (32, 10) (tan alpha 0.4). The face carries an
// extra vertex at (16, 6) where the test layers start.
inline SlopeFixture StraightWedge() {
  SlopeFixture s;
  s.interfaces = {{{0, 0}, {10, 0}, {16, 6}, {20, 10}, {40, 10}}};
  s.soils = {{30.0, 10.0, 20.0, 21.0}};
  s.slip = {{10, 1.2}, {34, 10.8}};
  return s;
}

}  // namespace velt::slopesolver::test
