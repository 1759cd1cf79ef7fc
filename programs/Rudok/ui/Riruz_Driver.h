#pragma once
// The terrain program's driver: a program without a dialog mode whose scene needs a screen of more
// than 256 colours; it makes the program's main window and frees it again.

#include "KVDriver.h"
#include "RiruzZ_Main.h"

namespace velt::riruz {

// The fewest display colours the terrain scene is usable with: 15 bits per pixel and more pass,
// a palette screen of 256 colours or fewer is refused.
inline constexpr int kMinColorCount = 16384;

class TRiruzDriver : public TAppDriver {
 protected:
  int MinColors() override { return kMinColorCount; }
  void CreateMainForm() override { SetMainWindow(new TForm_Main); }
  void DestroyMainForm() override {
    QWidget* window = MainWindow();
    SetMainWindow(nullptr);
    delete window;
  }
};

}  // namespace velt::riruz
