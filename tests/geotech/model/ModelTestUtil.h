#pragma once
// Small builders and checks that the model's tests share: point rows from (x, y, first) triples,
// the comparison of a row's coordinates, soil lists by name, and the text of what a call raised.

#include "QL_RadaBodu.h"
#include "QL_Zeminy.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace modeltest {

using Pt = velt::TXYPt;

struct P3 {
  double x, y;
  int first;
};

inline std::unique_ptr<TQLRadaBodu> Row(const std::vector<P3>& points, std::int32_t kind = 0) {
  auto row = std::make_unique<TQLRadaBodu>();
  for (const P3& p : points) {
    const TBodRady r = MakeBodRady(p.first != 0, p.x, p.y);
    row->Add(&r);
  }
  row->Kind = kind;
  return row;
}

inline void ExpectXY(const TQLRadaBodu& row, const std::vector<Pt>& expected) {
  ASSERT_EQ(row.GetCount(), static_cast<std::int32_t>(expected.size()));
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const TBodRady p = row.GetPoint(static_cast<std::int32_t>(k) + 1);
    EXPECT_NEAR(p.X, expected[k].X, 1e-9) << "point " << k + 1;
    EXPECT_NEAR(p.Y, expected[k].Y, 1e-9) << "point " << k + 1;
  }
}

inline std::unique_ptr<TQLZeminaList> Soils(const std::vector<std::string>& names) {
  auto list = std::make_unique<TQLZeminaList>();
  for (const std::string& name : names) {
    auto* soil = new TQLZemina;
    soil->Nazev = name;
    list->Add(soil);
  }
  return list;
}

inline std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace modeltest
