#pragma once
// What the tests of the terrain item panels share: a terrain document with items placed by
// number, message boxes answered in-process (every text kept), and a way to drive a modal dialog
// that an opener shows.

#include "KVMessage.h"
#include "Riruz_Base.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct AnsweredBoxes {
  std::vector<std::string> texts;
  std::deque<int> answers;  // taken in order; then every box answers "&Ano" / "&OK"
  AnsweredBoxes() {
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& r) {
      texts.push_back(r.text);
      if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
      }
      return (r.buttons & velt::mbYes) ? int(velt::mrYes) : int(velt::mrOk);
    });
  }
  ~AnsweredBoxes() { velt::SetMessageBoxAnswerer(nullptr); }
  std::string Last() const { return texts.empty() ? std::string() : texts.back(); }
};

inline TTRBodTerenu* AddPoint(TTRData& D, std::int32_t Number, double X, double Y, double Z = 0,
                              bool Generated = false) {
  auto* p = new TTRBodTerenu(&D);
  p->Cislo = Number;
  p->Bod = {X, Y, Z};
  p->Generovany = Generated;
  D.Body->Add(p);
  return p;
}

inline TTRHrana* AddEdge(TTRData& D, std::int32_t Number, TTRBodTerenu* A, TTRBodTerenu* B, bool Generated = false) {
  auto* h = new TTRHrana(&D);
  h->Cislo = Number;
  h->Bod1 = A;
  h->Bod2 = B;
  h->Generovana = Generated;
  D.Hrany->Add(h);
  return h;
}

inline TTRVrt* AddBorehole(TTRData& D, std::int32_t Number, double X, double Y, double Z = 0, bool Generated = false) {
  auto* v = new TTRVrt(&D, D.PocetVrstev());
  v->Cislo = Number;
  v->Bod = {X, Y, Z};
  v->Generovany = Generated;
  D.Vrty->Add(v);
  return v;
}

// A point and an edge of the modified terrain; TakenOver as the transfer of the base terrain.
inline TTRBodTerenu* AddVolumePoint(TTRKubaturyData& K, std::int32_t Number, double X, double Y, double Z = 0,
                                    bool TakenOver = false) {
  auto* b = new TTRBodTerenu(&K);
  b->Cislo = Number;
  b->Bod = {X, Y, Z};
  b->ZTerenu = TakenOver;
  K.Body->Add(b);
  return b;
}

inline TTRHrana* AddVolumeEdge(TTRKubaturyData& K, std::int32_t Number, TTRBodTerenu* A, TTRBodTerenu* B,
                               bool TakenOver = false) {
  auto* h = new TTRHrana(&K);
  h->Cislo = Number;
  h->Bod1 = A;
  h->Bod2 = B;
  h->ZTerenu = TakenOver;
  K.Hrany->Add(h);
  return h;
}

inline std::vector<std::int32_t> Numbers(const TWRCollection& List) {
  std::vector<std::int32_t> n;
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
    n.push_back(static_cast<const TTRBase*>(List.GetItem(i))->Cislo);
  return n;
}

// Runs Open (which shows a modal dialog) while Drive works on the dialog once it is up; Drive
// must close it. Answers what Open answered.
template <class Dialog>
bool DriveModal(const std::function<bool()>& Open, const std::function<void(Dialog&)>& Drive) {
  bool driven = false;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!d || driven) return;
    driven = true;
    Drive(*d);
    if (d->isVisible()) d->reject();
  });
  timer.start();
  const bool answer = Open();
  EXPECT_TRUE(driven) << "no dialog came up";
  return answer;
}
