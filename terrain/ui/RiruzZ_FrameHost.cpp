#include "RiruzZ_FrameHost.h"

#include "KVMessage.h"

#include <cstdio>

std::string ZpravaPracovniOkno(char Osa, const char* Druh, double Min, double Max) {
  char bounds[160];
  std::snprintf(bounds, sizeof bounds, "<%f, %f>.", Min, Max);
  return std::string(1, Osa) + "-ová souřadnice " + Druh + " přesahuje pracovní okno. Povolený rozsah: " + bounds;
}

void ChybaTR(const std::string& Text) { velt::AppMessageDlg(Text, velt::mkError, velt::mbOK, 0, -1); }
