// solvrarun <input file> <output file>: runs the registered solver module as the finite-element
// program's worker does (created by class id, stop flag 0) and prints every progress call.
// Exit code: the run's result (0 normal end, 1 input not read, 2 no solution procedure, 3 arc
// length with a viscoelastic analysis), or 10 when the module cannot be created.

#include "ComCreate.h"
#include "ComObject.h"
#include "SolvraInterfaces.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace velt::com;
using velt::fesolver::IBrenzoProgressInfo;
using velt::fesolver::IVeltBrenzo;

class PrintingProgress final : public ComObject<PrintingProgress, IBrenzoProgressInfo> {
 public:
  HRESULT ChangeMessage(std::int32_t id, std::int32_t p1, std::int32_t p2, double p3, double p4,
                        std::int32_t p5, std::int32_t p6, double p7, double p8, double p9,
                        double p10, double p11, double p12, double p13, double p14,
                        std::int32_t p15) override {
    std::printf("ChangeMessage(%d, %d, %d, %g, %g, %d, %d, %g, %g, %g, %g, %g, %g, %g, %g, %d)\n", id,
                p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15);
    return S_OK;
  }
  HRESULT ClearProgress(double value) override {
    std::printf("ClearProgress(%g)\n", value);
    return S_OK;
  }
  HRESULT ProgressTo(std::int32_t phase, std::int32_t activity, double value) override {
    std::printf("ProgressTo(%d, %d, %g)\n", phase, activity, value);
    return S_OK;
  }
};

std::u16string Widen(const char* text) {
  // Names on the command line are UTF-8; the interface takes UTF-16.
  std::u16string out;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    char32_t c = *p++;
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (more) c &= (0x3F >> more);
    for (; more && (*p & 0xC0) == 0x80; --more) c = (c << 6) | (*p++ & 0x3F);
    if (c >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: solvrarun <input file> <output file>\n");
    return 2;
  }
  // As the launcher does: the solver's factorisation threads wait asleep (read by their runtime
  // when the module first loads it).
  setenv("OMP_WAIT_POLICY", "PASSIVE", 0);
  CoInitialize();
  int code = 10;
  {
    ComPtr<IVeltBrenzo> solver;
    if (FAILED(CoCreateInstance(velt::fesolver::CLSID_VeltBrenzo(), &solver))) {
      std::fprintf(stderr, "solvrarun: the solver module is not registered\n");
    } else {
      ComPtr<IBrenzoProgressInfo> progress(new PrintingProgress);
      solver->put_BreakFlag(0);
      std::int32_t result = -1;
      solver->Calculate_01(Widen(argv[1]).c_str(), Widen(argv[2]).c_str(), progress.Get(), &result);
      std::printf("Result %d\n", result);
      code = result;
    }
  }
  CoUninitialize();
  return code;
}
