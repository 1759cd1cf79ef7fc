// The suite's graphic gallery for the form tests that open the pattern dialog.
#include "SoilsUiGallery.h"

#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLLines.h"

#include <string>

void UseSuiteGallery() {
  velt::VGLLinesInit();
  velt::VGLFillInit();
  velt::SetGraphicGallery(velt::TGraphicGallery::LoadFromFile(std::string(VELT_BIN_DIR) + "/" + velt::kGalleryFileName));
}

void DropGallery() { velt::SetGraphicGallery(nullptr); }
