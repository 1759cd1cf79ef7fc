/*
 * Drives TDeferredUnits through its two gates and checks which INIT and EXIT procedures run, and
 * when. INIT procedures run in order of registration at the moment the second gate opens; EXIT
 * procedures run in reverse order at RunDeferredExit. The procedures write their names into one
 * shared vector, so a single comparison covers both choice and order. Failures arrive as
 * EVeltInitExitException, with the module's file name in front of the text.
 */
#include "KVInitExit.h"
#include "KVModule.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace velt;

namespace {

std::vector<std::string> g_calls;
void InitA() { g_calls.push_back("init A"); }
void InitB() { g_calls.push_back("init B"); }
void InitC() { g_calls.push_back("init C"); }
void ExitA() { g_calls.push_back("exit A"); }
void ExitB() { g_calls.push_back("exit B"); }
void FailA() {
  g_calls.push_back("fail A");
  throw std::runtime_error("first");
}
void FailC() {
  g_calls.push_back("fail C");
  throw std::runtime_error("third");
}

class DeferredInit : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    units_.SetModuleName("libTestmod.so");
    units_.SetModuleObject(&module_);
  }
  TVeltModule module_;  // without a host its BeforeInitProcs and AfterInitProcs do nothing
  // Declared after module_, so it is destroyed first and its pointer to the module holds for its
  // whole life.
  TDeferredUnits units_;
};

}  // namespace

TEST_F(DeferredInit, RunsOnceWhenTheSecondGateOpensInEitherOrder) {
  for (bool host_first : {true, false}) {
    SCOPED_TRACE(host_first);
    // SetUp runs once per test, not once per pass, so the second pass needs its own clearing.
    g_calls.clear();
    TDeferredUnits units;
    units.SetModuleObject(&module_);
    units.RegisterUnitProcs(InitA, ExitA, "A");
    units.RegisterUnitProcs(nullptr, ExitB, "B");  // EXIT only: nothing in the INIT run
    units.RegisterUnitProcs(InitC, nullptr, "C");
    if (host_first)
      units.AllowedUpdateFromApplication();
    else
      units.AllowedInitProcs();
    units.RunDeferredExit();  // a gate still closed: nothing
    EXPECT_TRUE(g_calls.empty());
    if (host_first)
      units.AllowedInitProcs();
    else
      units.AllowedUpdateFromApplication();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"init A", "init C"}));
    units.RunDeferredExit();
    units.ModuleDllProc(0);  // the library's unload after the host's shutdown: nothing more
    EXPECT_EQ(g_calls, (std::vector<std::string>{"init A", "init C", "exit B", "exit A"}));
  }
}

TEST_F(DeferredInit, SecondOpeningOfAGateIsAnError) {
  // ModuleDllProc(1) opens the same gate as AllowedInitProcs, so the explicit call below already
  // counts as the second.
  units_.ModuleDllProc(1);
  try {
    units_.AllowedInitProcs();
    // Reached only if nothing was thrown.
    FAIL();
  } catch (const EVeltInitExitException& e) {
    EXPECT_STREQ(e.what(), "libTestmod.so: second call to AllowedInitProcs");
  }
  units_.AllowedUpdateFromApplication();
  try {
    units_.AllowedUpdateFromApplication();
    FAIL();
  } catch (const EVeltInitExitException& e) {
    EXPECT_STREQ(e.what(), "libTestmod.so: second call to AllowedUpdateFromApplication");
  }
}

TEST_F(DeferredInit, MissingModuleObjectIsReportedWhenBothGatesAreOpen) {
  TDeferredUnits units;
  units.SetModuleName("libTestmod.so");
  units.RegisterUnitProcs(InitA, nullptr, "A");
  // The first gate opens without complaint: the module object is looked for only when the second
  // one opens.
  units.AllowedInitProcs();
  try {
    units.AllowedUpdateFromApplication();
    FAIL();
  } catch (const EVeltInitExitException& e) {
    EXPECT_STREQ(e.what(), "libTestmod.so: VeltModule = nil");
  }
  // The module object is checked before the first INIT procedure, so A has not run.
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(DeferredInit, FailingProceduresLetTheOthersRunAndTheLastFailureArrives) {
  units_.RegisterUnitProcs(FailA, ExitA, "A");
  units_.RegisterUnitProcs(InitB, ExitB, "B");
  units_.RegisterUnitProcs(FailC, nullptr, "C");
  units_.AllowedInitProcs();
  try {
    units_.AllowedUpdateFromApplication();
    FAIL();
  } catch (const EVeltInitExitException& e) {
    // One exception can carry one failure only: C's "third" replaces A's "first".
    EXPECT_STREQ(e.what(), "libTestmod.so: Error executing Velt INIT procedure of unit C\rthird");
  }
  EXPECT_EQ(g_calls, (std::vector<std::string>{"fail A", "init B", "fail C"}));
  units_.RunDeferredExit();
  // Three INIT entries plus two EXIT entries: A's EXIT runs although its INIT failed.
  EXPECT_EQ(g_calls.size(), 5u);
}

TEST_F(DeferredInit, FailingExitProcedureIsNamedAndRunsOnlyOnce) {
  // Registered first, so run last: "exit B" is already recorded when Z throws.
  units_.RegisterUnitProcs(nullptr, [] { throw std::runtime_error("gone"); }, "Z");
  units_.RegisterUnitProcs(nullptr, ExitB, "B");
  units_.AllowedInitProcs();
  units_.AllowedUpdateFromApplication();
  try {
    units_.RunDeferredExit();
    FAIL();
  } catch (const EVeltInitExitException& e) {
    EXPECT_STREQ(e.what(), "libTestmod.so: error executing Velt EXIT procedure of unit Z\rgone");
  }
  EXPECT_EQ(g_calls, std::vector<std::string>{"exit B"});
  // Z is used up although it failed: this call neither throws nor records anything.
  units_.RunDeferredExit();
  EXPECT_EQ(g_calls, std::vector<std::string>{"exit B"});
}
