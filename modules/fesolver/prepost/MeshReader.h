#pragma once
// The mesh sections of the solver input file and the counting pass that sizes them.

#include "Lexer.h"

namespace velt::fesolver {

// The counting pass from the current position to the end of the file (into auxiliary->counts).
void SoftInput(Lexer& lexer);

void ReadNodes(Lexer& lexer);
void ReadFaces(Lexer& lexer);
void ReadElements(Lexer& lexer);
void ReadFreeNodes(Lexer& lexer);
void ReadFreeElements(Lexer& lexer);
void ReadFreeElementsSets(Lexer& lexer);
void ReadFaceTypes(Lexer& lexer);
void ReadElemTypes(Lexer& lexer);

// The number of objects the file can name: the bound of an integer range in a value list.
long long ObjectCount();

// The next value token as a value list, its ranges bounded by the object count.
std::vector<double> NextList(Lexer& lexer);

}  // namespace velt::fesolver
