// The outside editors a program starts once per process: created by the first module, shared with
// a second module through the host's service table, handed back only by the module that made them.

#include <gtest/gtest.h>

#include "ComCreate.h"
#include "Dalvoss_Beton_Startup.h"
#include "KVApplication.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "OutsideStartup.h"
#include "Pirell_Startup.h"
#include "Quenbor_Startup.h"

using namespace velt;
using com::ComPtr;

namespace {

class EditorsInHost : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageBoxAnswerer([this](const TMessageRequest& r) {
      shown_.push_back(r.text);
      return DefaultMessageResult(r.buttons);
    });
    ASSERT_TRUE(PublishApplicationObject());
    ModuleLoaded(nullptr);
    editors::RegisterOutsideEditorClasses();
  }
  void TearDown() override {
    ModuleUnloading();
    UnpublishApplicationObject();
    SetMessageBoxAnswerer(nullptr);
  }
  static ComPtr<IUnknown> Service(const char* clsid) {
    ComPtr<IUnknown> found;
    VeltApplication()->FindService(clsid, found.Put());
    return found;
  }
  std::vector<std::string> shown_;
};

TEST_F(EditorsInHost, TheSecondModuleSharesTheFirstModulesEditor) {
  const char* const kMaterial = "{FA019603-9E3C-11D2-8D93-9356F01B3C3B}";
  EXPECT_EQ(GetMaterialEditor(), nullptr);  // before the INIT procedure
  QuenborStartupInit();
  editors::IVeltMaterialEditor* first = GetMaterialEditor();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Service(kMaterial));

  // The other module of the process: same class, its own unit.
  TOutsideEditorStartup<editors::IVeltMaterialEditor> second(com::MakeGuid(kMaterial),
                                                             "zadavač materiálů");
  second.Init();
  EXPECT_EQ(second.Get(), first);
  EXPECT_FALSE(second.CreatedHere());
  second.Exit();
  EXPECT_TRUE(Service(kMaterial));  // only the module that made it hands it back

  ComPtr<editors::IVeltMaterialEditorEx> further;
  EXPECT_TRUE(GetMaterialEditorEx(further));
  EXPECT_TRUE(further);
  QuenborStartupExit();
  EXPECT_FALSE(Service(kMaterial));
  EXPECT_EQ(GetMaterialEditor(), nullptr);
  EXPECT_FALSE(GetMaterialEditorEx(further));
  EXPECT_FALSE(further);
  EXPECT_TRUE(shown_.empty());
}

TEST_F(EditorsInHost, EachEditorIsKeptUnderItsClassIdAndAnswersItsInterface) {
  const struct {
    void (*init)();
    void (*exit)();
    IUnknown* (*get)();
    const char* clsid;
    const char* iid;
  } units[] = {
      {QuenborStartupInit, QuenborStartupExit,
       [] { return static_cast<IUnknown*>(GetMaterialEditor()); },
       "{FA019603-9E3C-11D2-8D93-9356F01B3C3B}", "{FA019601-9E3C-11D2-8D93-9356F01B3C3B}"},
      {DalvossBetonStartupInit, DalvossBetonStartupExit,
       [] { return static_cast<IUnknown*>(GetConcreteSectionEditor()); },
       "{E0CDAC83-CD01-11D3-A4E3-000000000000}", "{E0CDAC81-CD01-11D3-A4E3-000000000000}"},
      {PirellStartupInit, PirellStartupExit, [] { return static_cast<IUnknown*>(GetPirellReader()); },
       "{DC83F065-5071-4A03-9E56-83550E8E004A}", "{1CF7FE03-5D2E-418E-A4EC-99271FFEFC08}"},
  };
  for (const auto& u : units) {
    u.init();
    ASSERT_NE(u.get(), nullptr) << u.clsid;
    ComPtr<IUnknown> service = Service(u.clsid);
    ASSERT_TRUE(service) << u.clsid;
    ComPtr<IUnknown> asked;
    EXPECT_EQ(service->QueryInterface(com::MakeGuid(u.iid), asked.PutVoid()), com::S_OK);
    u.exit();
    EXPECT_EQ(u.get(), nullptr) << u.clsid;
    EXPECT_FALSE(Service(u.clsid)) << u.clsid;
  }
  // The steel section editor, started by the model's own unit, is made here too.
  ComPtr<IUnknown> steel;
  EXPECT_EQ(com::CoCreateInstance(editors::SteelSectionEditorClassId(), nullptr,
                                  editors::IVeltSteelSectionEditorEx::iid(), steel.PutVoid()),
            com::S_OK);
}

}  // namespace
