#pragma once
// The analysis mode in the frame host: a slope (terrain 0 up to 10 between x 10 and 20, one soil,
// world x 0 to 30) whose stage holds one circular task on the circle of centre (8, 20) and radius
// 21; the frame and the slip-surface layer linked as the main window links them.

#include "CzechReportTexts.h"
#include "FrameHost.h"
#include "GDEEntryAdd.h"
#include "NasepDocs.h"
#include "ProfilDocs.h"
#include "QLZ_GrSupp.h"
#include "StabTestSupport.h"
#include "StabZ_Vypocet.h"

#include <QLayout>

#include <memory>

namespace stabuitest {

using namespace velt;
using namespace velt::test;
using namespace stabtest;

inline std::unique_ptr<TStabBase> Slope() {
  auto doc = Document(0, 30);
  TQLZemina* soil = AddSoil(*doc, 25, 8, 18, 20);
  AddInterface(*doc, {{0, 0}, {10, 0}, {20, 10}, {30, 10}}, soil);
  doc->YMin = -15;
  doc->YMax = 15;
  TStabDataVypocet& task = Task(*doc);
  task.Nastaveni.TypSmPlochy = 0;
  task.Kruh.Stred = {8, 20};
  task.Kruh.R = 21;
  std::string message;
  stab::SlipCircleTerrainAngles(task.Kruh.Stred, *Stage(*doc).GetRozhrani().GetItem(0), 21, task.Kruh.Alfa1,
                                task.Kruh.Alfa2, message);
  doc->SetModified(false);
  return doc;
}

// The frame whose progress event can be counted and made to fail.
class TTestFrame : public TSubForm_Vypocet {
 public:
  using TSubForm_Vypocet::TSubForm_Vypocet;
  int Events = 0;
  bool Fail = false;
  void Progress() override {
    ++Events;
    if (Fail) throw std::runtime_error("Výpočet přerušen");
    TSubForm_Vypocet::Progress();
  }
};

// The entry machines and the report texts of the task's block.
struct EntryMachines {
  EntryMachines() {
    RegisterGDEEntryMachines();
    reporttest::InstallCzechTexts({{&StabDataVypocetTextBase, &StabDataVypocetCzechTexts()},
                                   {&StabBaseTextBase, &StabBaseCzechTexts()},
                                   {&RadaBoduTextBase, &RadaBoduCzechTexts()}});
  }
  ~EntryMachines() { reporttest::RemoveCzechTexts(); }
};

struct AnalysisMode : EntryMachines {
  // The document outlives the host, whose views draw the layer until they go.
  std::unique_ptr<TStabBase> doc = Slope();
  TFrameHost host;
  TLayer_Vypocet* layer;
  TTestFrame* frame;
  MessageLog log;

  AnalysisMode() {
    SetNasobitelVysky(1.0);
    layer = static_cast<TLayer_Vypocet*>(host.Schema.Layers().AddLayer(TLayer_Vypocet::StaticClass()));
    layer->SetDocument(doc.get());
    host.Schema.SetWorldReferenceScale(host.View.GetWorld());
    frame = new TTestFrame(host.Panel);
    host.Panel->layout()->addWidget(frame);
    frame->Layer = layer;
    layer->Frame = frame;
    frame->SetSchema(&host.Schema, &host.Admin, &host.View);
    frame->SetDocument(doc.get());
    layer->SetActive(true);
    layer->SetAttributes(layer->Attributes() | laMouseButton);
  }
  ~AnalysisMode() {
    layer->Frame = nullptr;
    delete frame;
    SetNasobitelVysky(1.0);
  }
  TStabFaze& stage() { return Stage(*doc); }
  TStabDataVypocetList& list() { return stage().GetVypocty(); }
  TStabDataVypocet& task(int I = 1) { return *list().GetVypocet(I); }
};

}  // namespace stabuitest
