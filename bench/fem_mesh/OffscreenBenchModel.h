#pragma once
// What the benchmarks of the finite-element windows share: the application they draw in, off the
// screen, and a level interface of a model's ground.

#include "Brenzo_Base.h"
#include "QL_RadaBodu.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Zeminy.h"

#include <QApplication>

#include <cstdlib>
#include <string>

namespace velt::bench {

// The one application of the benchmark's process, made at the first call and named Name there.
// Kept to the end of the process: the drawing's shared fonts and patterns outlive any exit order in
// which the application could go first.
inline QApplication& OffscreenApp(const char* Name) {
  static int argc = 1;
  static std::string name = Name;
  static char* argv[] = {name.data(), nullptr};
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return new QApplication(argc, argv);
  }();
  return *app;
}

// An interface across the whole world at the level Y, with Soil below it.
inline void AddLevelInterface(TBrenzoBase& Doc, double Y, TQLZemina* Soil) {
  auto* row = new TQLRozhrani2D(Doc.XMin, Doc.XMax);
  row->Clear();
  for (const TBodRady& p : {MakeBodRady(true, Doc.XMin, Y), MakeBodRady(true, Doc.XMax, Y)}) row->Add(&p);
  row->Zemina = Soil;
  Doc.GetRozhrani()->Add(row);
}

}  // namespace velt::bench
