#pragma once
// A plate main window shown over a registry and a temporary folder of the test's own, with the
// message boxes answered by the test: each text but the "Nenalezen…" notices is kept in
// Messages and answered with Answer.
#include "../../support/ScopedRegistryDir.h"
#include "DS_Data.h"
#include "DS_Form_Main.h"
#include "KVMessage.h"
#include "KVModule.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velt::plate::test {

class TPlateWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = std::string(tmp ? tmp : "/tmp") + "/velt-pelvar-window-XXXXXX";
    std::vector<char> name(base.begin(), base.end());
    name.push_back('\0');
    dir_ = mkdtemp(name.data());
    registry_ = std::make_unique<velt::test::TScopedRegistryDir>(dir_ / "registry");
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      if (R.text.rfind("Nenalezen", 0) == 0) return static_cast<int>(mrOk);
      Messages.push_back(R.text);
      return Answer;
    });
    SetCommandLineArgs({"Pelvar"});
    Window = std::make_unique<TForm_Main>();
    Window->resize(1000, 700);
    Window->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    Window.reset();
    SetMessageBoxAnswerer(nullptr);
    SetCommandLineArgs({});
    registry_.reset();
    std::filesystem::remove_all(dir_);
  }
  TDSData& Model() const { return *Window->Model(); }

  std::filesystem::path dir_;
  std::unique_ptr<velt::test::TScopedRegistryDir> registry_;
  std::unique_ptr<TForm_Main> Window;
  std::vector<std::string> Messages;
  int Answer = mrOk;
};

}  // namespace velt::plate::test
