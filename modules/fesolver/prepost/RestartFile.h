#pragma once
// The restart file, which carries a stage's final state to the next stage's run, and the step
// file, which keeps the state of the last converged load step so that a failed step can be undone.
// Neither file has a header: the reader must hold the same mesh as the writer. Reading never
// trusts a file: every count is checked against the bytes left and the mesh, and a short, long or
// damaged file is a reading error that ends the run.

#include <cstddef>
#include <cstdint>
#include <string>

namespace velt::fesolver {

class ByteReader;
class ByteWriter;

// Called twice per run; nothing is read when restart_in is not set. Call 1, once the mesh is
// read, brings the excavations and free objects; call 2, by the stage set-up, the state of every
// node and element, and requires the file to end there.
void ReadRestartFile(int call);
// Writes the stage's state to restart_out, replacing the file; advances every excavation by the
// fraction applied in this run.
void WriteRestartFile();
// The step file: the two vectors of num_equations + num_cell_components values (each skipped when
// null), then the state of the stage's nodes, elements and free objects.
void WriteRestartFileStep(const double* first, const double* second);
void ReadRestartFileStep(double* first, double* second);

// The sections of the restart file on their own (the file routines and the tests use them).
void WriteRestartSections(ByteWriter& out);
void ReadRestartHead(ByteReader& in);
void ReadRestartMesh(ByteReader& in);
void WriteStepSections(ByteWriter& out, const double* first, const double* second);
void ReadStepSections(ByteReader& in, double* first, double* second);

// Reads a standard stage file held in memory and sets its stage up, then a restart file's and a
// step file's bytes (with both vectors) into it, as a run would; releases the records again.
// 0 when all three were read, else the code of the stop.
int ReadStateBuffers(const std::string& input, const std::string& restart, const std::string& step);

// Whole-file helpers: the bytes of a file, and writing bytes so that a failure leaves no file.
bool ReadWholeFile(const std::string& name, std::string& bytes);
bool WriteWholeFile(const std::string& name, const std::string& bytes);

}  // namespace velt::fesolver
