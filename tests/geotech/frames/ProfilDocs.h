#pragma once
// Small one- and two-dimensional documents for the profile, point-row and assignment frames, and
// the helpers that answer their dialogs and message boxes.

#include "KVMessage.h"
#include "QL_Base_1D.h"
#include "QL_Base_2D.h"
#include "QL_Zeminy.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace velt::test {

class TTestFaze2D : public TQLFaze2D {
 public:
  explicit TTestFaze2D(TQLBase2D* Base) : TQLFaze2D(Base) {}
  void UpdateVoda() override {}
};

class TTestBase2D : public TQLBase2D {
 public:
  TTestBase2D() : TQLBase2D(std::make_unique<TQLFaze2DList>()) {
    XMin = 0, XMax = 20;
    GetRozhrani().XMin = 0, GetRozhrani().XMax = 20;
    GetFazeList().Add(new TTestFaze2D(this));
    AktFaze = GetFazeList().GetFaze(GetFazeList().GetBaseIndex());
  }
  std::int32_t GetProgramKind() const override { return Kind; }
  bool IsEnabled(std::int32_t) const override { return Enabled; }
  // Interfaces as through rows at the given heights, top first.
  void SetInterfaces(std::initializer_list<double> Heights) {
    for (double y : Heights) {
      auto* row = new TQLRozhrani2D(0, 20);
      for (std::int32_t i = 1; i <= row->GetCount(); ++i) row->SetPointY(i, y);
      GetRozhrani().Add(row);
    }
    ProfilChanged();
  }
  TQLFaze2D* Stage() const { return static_cast<TQLFaze2D*>(AktFaze); }
  std::int32_t Kind = 9;
  bool Enabled = true;
};

class TTestFaze1D : public TQLFaze1D {
 public:
  explicit TTestFaze1D(TQLBase* Base) : TQLFaze1D(Base) {}
  void GetXLimits(double& Min, double& Max) override { Min = 0, Max = 2; }
  double TerrainAt(double) override { return 0; }
};

class TTestBase1D : public TQLBase1D {
 public:
  TTestBase1D() : TQLBase1D(std::make_unique<TQLFaze1DList>()) {
    GetFazeList().Add(new TTestFaze1D(this));
    AktFaze = GetFazeList().GetFaze(GetFazeList().GetBaseIndex());
    KotaTerenu = 100;
  }
  std::int32_t GetProgramKind() const override { return Kind; }
  void GetProfileRect(TXYRect& Rect) override { Rect = TXYRect{0, 0, 2, Bottom}; }
  void GetElevationMarkPoint(TXYPt& Point) override { Point = TXYPt{-1, 0}; }
  void SetDepths(std::initializer_list<double> Depths) {
    TQLRozhrani1DList& list = GetAktFaze()->GetRozhrani();
    while (list.GetCount() > 0) list.AtClear(list.GetLastIndex());
    for (double d : Depths) {
      auto* r = new TQLRozhrani1D;
      r->Hloubka = d;
      list.Add(r);
    }
  }
  std::vector<double> Depths() const {
    std::vector<double> out;
    const TQLRozhrani1DList& list = GetAktFaze()->GetRozhrani();
    for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) out.push_back(list.GetRozhrani(i)->Hloubka);
    return out;
  }
  std::int32_t Kind = 1;
  double Bottom = 10;
};

// Adds a soil of the given name, colour and pattern to a document's soils (or rigid bodies).
inline TQLZemina* AddSoil(TQLZeminaList& List, const std::string& Name, TColor Colour, const std::string& Pattern) {
  auto* soil = new TQLZemina;
  soil->Nazev = Name;
  soil->Barva = Colour;
  soil->Vzorek = Pattern;
  List.Add(soil);
  return soil;
}

// Every message box shown while it lives, answered by Answer (the first button by default).
struct MessageLog {
  std::vector<std::string> Texts;
  std::function<int(const TMessageRequest&)> Answer;
  MessageLog() {
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      Texts.push_back(R.text);
      return Answer ? Answer(R) : DefaultMessageResult(R.buttons);
    });
  }
  ~MessageLog() { SetMessageBoxAnswerer(nullptr); }
};

// Runs Act on the next modal dialog of class Dialog once it is shown.
template <class Dialog>
void OnNextDialog(std::function<void(Dialog*)> Act) {
  QTimer::singleShot(0, [Act] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      if (auto* other = QApplication::activeModalWidget()) qobject_cast<QDialog*>(other)->reject();
      ADD_FAILURE() << "expected dialog not shown";
      return;
    }
    Act(dialog);
  });
}

}  // namespace velt::test
