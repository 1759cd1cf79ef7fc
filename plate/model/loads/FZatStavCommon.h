#pragma once
// The names under which load-case codes, load-case types and the kind of a combination are shown
// in tables, dialogs and reports, and the formula text of a combination.

#include "FZatStav.h"

#include <cstdint>
#include <string>

// 0 "(žádný)", 1 "Silový", 2 "Deformační", 3 "Vlastní tíha", 4 "Teplota"; any other code raises
// the internal error ("FZatStavCommon", 1).
std::string ZatStavCodeName(std::int32_t Code);
// The category texts 0 .. 9; any other type raises the internal error ("FZatStavCommon", 2).
std::string ZatStavTypeName(std::int32_t Type);
// "Provozní", "Extrémní", both joined by ", ", or "(žádný)".
std::string KombinaceBuildAsName(bool Operational, bool Extremal);
// The terms joined by " + ", each its coefficient with two decimals, "x[", the load-case number
// and "]": 1.35x[1] + 1.50x[2]. Empty for a combination without terms.
std::string KombinaceFormula(const TFKombinaceBase& Kombinace);
