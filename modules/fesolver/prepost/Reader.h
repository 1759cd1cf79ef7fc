#pragma once
// Reading the solver input file into the run's Problem and Auxiliary records.

#include "Lexer.h"

#include <cstdint>
#include <functional>
#include <string>

namespace velt::fesolver {

// Reads the whole input file and closes it; 1 when done. Every error ends the run (RunStop).
int ReadCommon(const char* input_file, const char* output_file);

// ReadCommon on a file that `open` opens (each call opens it anew from its start); `input_file`
// is the name the run knows it by.
int ReadCommonFrom(const char* input_file, const char* output_file,
                   const std::function<std::FILE*()>& open);

// Reads an input file held in memory, as a whole run would, and releases the run's records
// again: 0 when it was read, else the code of its stop. Diagnostics are kept, not printed.
// `then` runs on the records read before they are released (a stop in it counts likewise).
int ReadInputBuffer(const std::uint8_t* data, std::size_t size, const std::function<void()>& then = nullptr);


// The sections of the file head, on an open lexer (also used on their own by the fuzz target).
void ReadProblemDescription(Lexer& lexer);
void ReadSolverParameters(Lexer& lexer);

// Checks the file names that the problem description gave and makes relative ones relative to
// the input file's folder: a name with a ".." component or a control character, or names that
// do not all lie in one folder, end the run.
void CheckFileNames(const std::string& input_file);

// Opens a file of the run without following a symbolic link in its last component; mode as for
// fopen ("r", "rb", "w", "wb", "a", "ab"). Null when it cannot be opened.
std::FILE* OpenRunFile(const std::string& name, const char* mode);

}  // namespace velt::fesolver
