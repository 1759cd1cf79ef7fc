#pragma once
// The material and support sections of the solver input file.

#include "Lexer.h"

namespace velt::fesolver {

struct Material;

void ReadMaterialTypes(Lexer& lexer);
void ReadConstraintTypes(Lexer& lexer);
void ReadMaterials(Lexer& lexer);
void ReadConstraints(Lexer& lexer);

// Lookups by exact name over the arrays sorted by name.
Material* GetMaterialByName(const std::string& name);
const struct ConstraintType* GetConstraintByName(const std::string& name);
const struct SpringType* GetSpringByName(const std::string& name);

}  // namespace velt::fesolver
