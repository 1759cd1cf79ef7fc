#pragma once
// The reading of a text list of surveyed points into a new terrain document: one point per line,
// an optional label and three numbers with "." (in the order the user chose), each scaled and
// rounded to 2 decimals, numbered by its line. A line ends at CR or CR LF; blank lines are
// skipped but counted. The whole file is read before anything is handed over: the caller gets
// either the complete document or an error text naming the line, never a part of the file.

#include <cstdint>
#include <memory>
#include <string>

class TTRData;

struct TImportASCIIOptions {
  // 0 "XYZ", 1 "YXZ", 2 "ZXY", 3 "ZYX": which coordinate the first, second and third number is.
  std::int32_t Order = 0;
  bool WithLabels = true;
  double ScaleX = 1, ScaleY = 1, ScaleZ = 1;
};

// The new document (working window over its points, no generated model), or nil with Error set
// to the message of the first rejected line ("Chyba při čtení souboru." when the file could not be
// read whole). A file that cannot be opened raises EFOpenError.
std::unique_ptr<TTRData> ImportASCIIPoints(const std::string& FileName, const TImportASCIIOptions& Options,
                                           std::string& Error);
