#pragma once
// The plate exchange file: the one channel between the plate model and the plate solver. The
// model writes its meshed geometry, supports, materials and every load case into the input part;
// the solver writes its results from offset 0 over it (the result part), which the model reads
// back into its load cases. Little-endian int32 and 8-byte reals, no padding, 0-based indices.
//
// Values go as the model keeps them, except three that the model keeps in other units than the
// solver's coherent set (m, kN, kPa, rad): material moduli (MPa, written in kPa) and prescribed
// deflections and rotations of deformation load cases (mm and mrad, written in m and rad).
//
// The result part is outside input: every count and index is checked against the model and the
// bytes left before it is used; a failed check is internal error "DS_Data" with its number and
// leaves the model's state as it was.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace velt::platesolver {
struct IVavovVypProgress;
}

namespace velt::plate {

class TDSData;

// The input part of the meshed model, with its size in the first word. The loads are carried
// onto the mesh first (progress texts and counts through Progress, when given); Dump, when
// given, takes the readable text of everything written.
std::vector<unsigned char> FormatExchangeInput(TDSData& Model, platesolver::IVavovVypProgress* Progress = nullptr,
                                               std::ostream* Dump = nullptr);
// Reads the result part into the load cases (derived forces, reaction slots, beam forces,
// extremes) and sets the model's state to 3. A failed check raises and changes nothing.
void ReadExchangeResults(TDSData& Model, const std::vector<unsigned char>& Bytes);

// The same through the file: written anew, or read whole (a file that cannot be opened raises).
void WriteExchangeFile(TDSData& Model, const std::string& FileName, platesolver::IVavovVypProgress* Progress,
                       std::ostream* Dump = nullptr);
void ReadExchangeFile(TDSData& Model, const std::string& FileName);

}  // namespace velt::plate
