#pragma once
// The load sections, stage activation and output selection of the solver input file.

#include "Lexer.h"

namespace velt::fesolver {

void ReadLoadNodes(Lexer& lexer);
void ReadLoadFaces(Lexer& lexer);
void ReadLoadElements(Lexer& lexer);
void ReadLoadExcavations(Lexer& lexer);
// The load cases of a periodic cell ("loads").
void ReadLoadCases(Lexer& lexer);
void ReadActiveFields(Lexer& lexer);
void ReadOutputFields(Lexer& lexer);

}  // namespace velt::fesolver
