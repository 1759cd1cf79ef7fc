#pragma once
// A program of the suite that a test registers in its own process under "Profil1D" (mark
// "Rariru"), standing in for the program that analyses a terrain structure: it records the
// strings, flags and profile it gets and answers as the test tells it.

#include "ComCreate.h"
#include "KVConnect.h"
#include "KVDriver.h"
#include "QL_ProfilConnect.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace velt::test {

namespace fs = std::filesystem;
using namespace velt;

constexpr char kTestProgram[] = "{5D7A1C40-7E61-4B8B-9C2E-3F1A0B6D2E11}";

struct TRun {
  // What the program answers.
  bool DataOpened = false;
  bool Confirm = true;
  bool Computed = true;
  bool RemoveOutput = false;  // the output copy it got does not come back
  // What it received.
  std::vector<std::string> Calls;
  std::map<std::int32_t, std::string> Strings;
  std::map<std::int32_t, std::string> DataAtStart;  // the copies' content when the names came
  std::unique_ptr<TQLProfilConnect> Profile;
  std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

inline std::string Content(const std::string& Name) {
  std::ifstream in(Name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class TTestProgram final : public TAppDlgDriver {
 public:
  explicit TTestProgram(TRun& Run) : run_(Run) {}
  HRESULT InitializeDialog() override { return Log("InitializeDialog"); }
  HRESULT FinishDialog() override { return Log("FinishDialog"); }
  HRESULT SetLeft(std::int32_t V) override { run_.Left = V; return com::S_OK; }
  HRESULT SetTop(std::int32_t V) override { run_.Top = V; return com::S_OK; }
  HRESULT SetWidth(std::int32_t V) override { run_.Width = V; return com::S_OK; }
  HRESULT SetHeight(std::int32_t V) override { run_.Height = V; return com::S_OK; }
  HRESULT SetString(std::int32_t Kind, const std::string& Text) override {
    run_.Strings[Kind] = Text;
    if (Kind < 2) run_.DataAtStart[Kind] = fs::exists(Text) ? Content(Text) : "<none>";
    return Log(("SetString " + std::to_string(Kind)).c_str());
  }
  HRESULT GetFlag(std::int32_t Kind, std::int16_t* Flag) override {
    *Flag = (Kind == 1 ? run_.DataOpened : run_.Computed) ? -1 : 0;
    return Log(("GetFlag " + std::to_string(Kind)).c_str());
  }
  HRESULT LoadFromStream(com::IStream* Stream) override {
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[4096];
    com::ULONG read = 0;
    for (;;) {
      const HRESULT hr = Stream->Read(buffer, sizeof buffer, &read);
      bytes.insert(bytes.end(), buffer, buffer + read);
      if (hr != com::S_OK || read == 0) break;
    }
    run_.Profile = ReadProfilConnect(bytes.data(), bytes.size());
    return Log("LoadFromStream");
  }
  HRESULT ExecuteDialog(com::IStream*, std::int16_t* Confirmed) override {
    std::ofstream(run_.Strings[0]) << "data v2";
    if (run_.RemoveOutput) fs::remove(run_.Strings[1]);
    else std::ofstream(run_.Strings[1]) << "vystup v2";
    *Confirmed = run_.Confirm ? -1 : 0;
    return Log("ExecuteDialog");
  }

 protected:
  void CreateMainForm() override {}
  void DestroyMainForm() override {}

 private:
  HRESULT Log(const char* Call) {
    run_.Calls.push_back(Call);
    return com::S_OK;
  }
  TRun& run_;
};

// Registers the test program in the process (its factory and its registry entry under the
// current VELT_REGISTRY_DIR) for the life of the object.
class TTestProgramRegistration {
 public:
  explicit TTestProgramRegistration(TRun& Run) {
    com::CoInitialize();
    const com::CLSID id = com::MakeGuid(kTestProgram);
    (new TVeltConnectFactory(2, 0, id, id, {"Rariru"}, {"1"}))->RegisterProgram();
    auto* factory = new TVeltDriverFactory([&Run] { return new TTestProgram(Run); }, "TTestProgram", id);
    cookie_ = com::CoRegisterClassObject(id, factory);
  }
  ~TTestProgramRegistration() {
    com::CoRevokeClassObject(cookie_);
    ReleaseModuleClassFactories();
    com::CoUninitialize();
  }
  TTestProgramRegistration(const TTestProgramRegistration&) = delete;
  TTestProgramRegistration& operator=(const TTestProgramRegistration&) = delete;

 private:
  com::ULONG cookie_ = 0;
};

}  // namespace velt::test
