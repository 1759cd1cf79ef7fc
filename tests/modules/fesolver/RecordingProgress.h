#pragma once
// A progress object that records every call it receives, in order, as text.

#include "ComObject.h"
#include "ComPtr.h"
#include "SolvraInterfaces.h"

#include <cstdio>
#include <string>
#include <vector>

namespace velt::fesolver::test {

class RecordingProgress final : public com::ComObject<RecordingProgress, IBrenzoProgressInfo> {
 public:
  HRESULT ChangeMessage(std::int32_t id, std::int32_t p1, std::int32_t p2, double p3, double p4,
                        std::int32_t p5, std::int32_t p6, double p7, double p8, double p9,
                        double p10, double p11, double p12, double p13, double p14,
                        std::int32_t p15) override {
    char line[400];
    std::snprintf(line, sizeof line, "ChangeMessage(%d,%d,%d,%g,%g,%d,%d,%g,%g,%g,%g,%g,%g,%g,%g,%d)",
                  id, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15);
    calls.emplace_back(line);
    return com::S_OK;
  }
  HRESULT ClearProgress(double value) override {
    char line[64];
    std::snprintf(line, sizeof line, "ClearProgress(%g)", value);
    calls.emplace_back(line);
    return com::S_OK;
  }
  HRESULT ProgressTo(std::int32_t phase, std::int32_t activity, double value) override {
    char line[64];
    std::snprintf(line, sizeof line, "ProgressTo(%d,%d,%g)", phase, activity, value);
    calls.emplace_back(line);
    return com::S_OK;
  }
  std::vector<std::string> calls;
};

inline const char kMessage0[] = "ChangeMessage(0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0)";

}  // namespace velt::fesolver::test
