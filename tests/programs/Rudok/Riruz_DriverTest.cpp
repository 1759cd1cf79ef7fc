// The terrain program's driver: which screens it starts on, and the main window it makes and frees.

#include "KVMessage.h"
#include "KVModule.h"
#include "KVSysUtils.h"
#include "QLPrograms.h"
#include "Riruz_Driver.h"
#include "Riruz_MainWindow.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <string>
#include <vector>

using namespace velt;

namespace {

class TProbeDriver final : public riruz::TRiruzDriver {
 public:
  using TRiruzDriver::MinColors;
  using TRiruzDriver::MinScreenHeight;
  using TRiruzDriver::MinScreenWidth;
  using TRiruzDriver::MinTempFreeMB;
};

class RiruzDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageBoxAnswerer([this](const TMessageRequest& r) {
      shown_.push_back(r.caption + "|" + r.text);
      return DefaultMessageResult(r.buttons);
    });
    driver_ = new TProbeDriver;
    driver_->AddRef();
  }
  void TearDown() override {
    driver_->Release();
    SetMessageBoxAnswerer(nullptr);
  }
  bool Starts(int bits) {
    return CheckDisplay({1024, 768, 1, bits}, driver_->MinColors(), driver_->MinScreenWidth(),
                        driver_->MinScreenHeight(), driver_->MinTempFreeMB());
  }
  std::vector<std::string> shown_;
  TProbeDriver* driver_ = nullptr;
};

TEST_F(RiruzDriver, RefusesPaletteScreensAndStartsFromFifteenBitsOn) {
  // 2^8 = 256 colours are too few for 16384; 2^14 = 16384 is just enough.
  EXPECT_FALSE(Starts(8));
  EXPECT_EQ(shown_, std::vector<std::string>{
                        "Chyba|Program nelze spustit:\r\nnastavený počet barev obrazovky (256) je "
                        "menší než požadovaný (16384) - změňte nastavení obrazovky!"});
  shown_.clear();
  for (int bits : {14, 15, 16, 24, 32}) {
    SCOPED_TRACE(bits);
    EXPECT_TRUE(Starts(bits));
  }
  EXPECT_TRUE(shown_.empty());
  // The size and the temporary disk stay the driver base's: 800 x 600, no free space asked.
  EXPECT_FALSE(CheckDisplay({799, 768, 1, 24}, driver_->MinColors(), driver_->MinScreenWidth(),
                            driver_->MinScreenHeight(), driver_->MinTempFreeMB()));
  EXPECT_EQ(driver_->MinTempFreeMB(), 0);
}

TEST_F(RiruzDriver, MakesTheProgramWindowAndLeavesNoneAfterFinishing) {
  SetCommandLineArgs({"Rudok", "/NS"});
  ASSERT_EQ(driver_->Initialize(), com::S_OK);
  ASSERT_NE(driver_->MainWindow(), nullptr);
  // The program's own window, with a new document.
  EXPECT_TRUE(driver_->MainWindow()->windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný]")));
  EXPECT_NE(::MainForm, nullptr);
  EXPECT_EQ(driver_->Finish(), com::S_OK);
  EXPECT_EQ(driver_->MainWindow(), nullptr);
  EXPECT_EQ(::MainForm, nullptr);
  SetCommandLineArgs({});
}

}  // namespace
