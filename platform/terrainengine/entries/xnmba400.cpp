// The engine's base library: its version and the texts of its statuses.
#include "TerrainEngineApi.h"

extern "C" {

std::int32_t VeltEngineVersion(void) { return 1; }

// Each text is a string literal: it lives as long as the program, needs no lock and must not be
// freed by the caller. The result is never null, since a status without a case of its own falls to
// the default text.
const char* VeltEngineStatusText(std::int32_t Status) {
  switch (Status) {
    case kEngineOk: return "OK";
    case kEngineNoHeight: return "No height at the position";
    case kEngineBadHandle: return "No open model under the handle";
    case kEngineBadArgument: return "Bad argument";
    case kEngineFileError: return "File cannot be opened, read or written";
    case kEngineFormatError: return "Damaged file";
    case kEngineTooFewPoints: return "Too few points for a surface";
    case kEngineRefusedName: return "File name outside the working folder";
    case kEngineInternalError: return "Internal error";
    case kEngineNotBuilt: return "Not available in this build";
    default: return "Unknown status";
  }
}

}  // extern "C"
