#include "OutputStyles.h"

namespace velt {

namespace {
std::int32_t g_screenDpi = 96;
}

std::int32_t OutputScreenDpi() { return g_screenDpi; }

void SetOutputScreenDpi(std::int32_t Dpi) {
  // A screen that reports no density keeps the nominal one.
  g_screenDpi = Dpi > 0 ? Dpi : 96;
}

std::int32_t ScaledOutputSize(std::int32_t Points) { return Points * 96 / g_screenDpi; }

}  // namespace velt
