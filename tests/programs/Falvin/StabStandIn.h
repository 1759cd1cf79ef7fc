#pragma once
// A stand-in of the slope-stability program for the overall-stability hand-over: a dialog driver
// registered in this process under the program's pair id (in the registry's category
// "Daridovuv" and as a class object), which reads the task it is handed and answers as told.

#include "ComCreate.h"
#include "ComStreams.h"
#include "ComUtils.h"
#include "KVConnect.h"
#include "KVDriver.h"
#include "QL_Driver.h"
#include "QL_Stab_Common.h"
#include "RtlStreams.h"
#include "Stab_Base.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stabtest {

using namespace velt;
using com::HRESULT;

// What the stand-in does in ExecuteDialog.
enum class TAnswer { Cancel, Confirm, Garbage };

struct TStandInLog {
  std::vector<std::string> Calls;
  std::int32_t Top = 0, Left = 0, Height = 0, Width = 0;
  std::string ReceivedJob;
  std::int32_t ReceivedStages = 0;
};

// Plays the slope-stability program: reads the document, and on Confirm gives it a job name and
// a second stage before writing it back from position 0.
class TStandInDriver final : public TAppDlgDriver {
 public:
  TStandInDriver(TAnswer Answer, TStandInLog& Log) : answer_(Answer), log_(Log) {}
  HRESULT InitializeDialog() override { return Log("InitializeDialog"); }
  HRESULT FinishDialog() override { return Log("FinishDialog"); }
  HRESULT SetTop(std::int32_t V) override { log_.Top = V; return Log("SetTop"); }
  HRESULT SetLeft(std::int32_t V) override { log_.Left = V; return Log("SetLeft"); }
  HRESULT SetHeight(std::int32_t V) override { log_.Height = V; return Log("SetHeight"); }
  HRESULT SetWidth(std::int32_t V) override { log_.Width = V; return Log("SetWidth"); }
  HRESULT ExecuteDialog(com::IStream* Stream, std::int16_t* Changed) override {
    Log("ExecuteDialog");
    TIStreamReader reader(Stream);
    std::unique_ptr<TStabBase> doc = ReadObjectAs<TStabBase>(reader, 0);
    doc->Loaded();
    log_.ReceivedJob = doc->JobName;
    log_.ReceivedStages = doc->GetFazeList().GetCount();
    if (answer_ == TAnswer::Cancel) return com::S_OK;
    TMemoryStream back;
    if (answer_ == TAnswer::Confirm) {
      doc->JobName = "upraveno";
      doc->AddFaze();
      WriteObject(back, doc.get(), 0);
    } else {
      back.WriteBuffer("garbage", 7);
    }
    ReplaceIStreamContent(Stream, back);
    *Changed = -1;
    return com::S_OK;
  }

 protected:
  void CreateMainForm() override {}
  void DestroyMainForm() override {}

 private:
  HRESULT Log(const char* Call) {
    log_.Calls.push_back(Call);
    return com::S_OK;
  }
  TAnswer answer_;
  TStandInLog& log_;
};

// Registers the stand-in under a class id (the pair id unless told), in the registry's category
// "Daridovuv" and as a class object of this process, for the time of one test.
class StandIn {
 public:
  StandIn(TAnswer Answer, TStandInLog& Log, const char* ClassId = stab::kStabPairId) {
    const com::CLSID id = com::MakeGuid(ClassId);
    (new TVeltConnectFactory(0, 0, id, id))->RegisterProgram();
    auto* factory = new TVeltDriverFactory([Answer, &Log] { return new TStandInDriver(Answer, Log); }, "TStandIn", id);
    cookie_ = com::CoRegisterClassObject(id, factory);
  }
  // The process's class factories (this entry's and the stand-in's) go with it.
  ~StandIn() {
    com::CoRevokeClassObject(cookie_);
    ReleaseModuleClassFactories();
  }

 private:
  com::ULONG cookie_ = 0;
};

}  // namespace stabtest
