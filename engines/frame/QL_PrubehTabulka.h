#pragma once
// A report table of result courses: a column of positions (those of the first row and of every
// point of the further rows) and a column of values for each row given.

#include "QL_RadaBodu.h"
#include "VeltVystup.h"

#include <array>
#include <string>

// Headers: two header lines of eight cells each, for the position column and up to seven value
// columns. Second, Third and the three further rows may be missing. Without Interpolate a row
// without a point at a position shows a dash there. A Heading (empty: none) is written in the
// heading style as the table's first header line across its columns, so that a page holds it only
// with the table's first rows, and a page the table goes on to repeats it.
void WriteCourseTable(const TQLRadaBodu& First, const TQLRadaBodu* Second, const TQLRadaBodu* Third,
                      velt::report::IVeltVystup* Doc, bool Interpolate, const std::array<std::string, 16>& Headers,
                      const TQLRadaBodu* Fourth, const TQLRadaBodu* Fifth, const TQLRadaBodu* Sixth,
                      const std::string& Heading = {});
