#pragma once
// Small routines that the plate model's dialogs, items and point-location tree share: lists of
// item numbers as text ("1-3,5"), the closed-chain test of a boundary, free item numbers, the
// comparison of two linearly varying area loads, design moments in the reinforcement directions
// and a few operations on integer lists. None keeps state.

#include "KVTypes.h"
#include "VeltErrorList.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velt::plate {

// The numbers of the items in list order, runs of consecutive numbers as "first-last", joined by
// commas ("1-3,5,7-8"); nil or an empty list gives "".
std::string NumbersToText(const TWRCollection* Items);

// Reads a text of item numbers. Codes: 0 read (Target, when given, emptied, sorted by number and
// filled with the items), 1 a character that does not belong (Pos its position, from 1), 2 bad
// syntax (Pos where), 3 a number without an item (Pos the number), 4 a number given twice (Pos the
// number).
std::int32_t TextToItems(const std::string& Text, const TWRCollection& Items, TWRCollection* Target,
                         std::int32_t& Pos);
// The message a dialog shows for a code of TextToItems ("" for 0).
std::string TextToItemsMessage(std::int32_t Code, std::int32_t Pos);

// The lines form one closed chain (a single circle does too).
bool IsClosedChain(const TWRCollection& Lines);

// The first number after After that no item has.
std::int32_t NextFreeNumber(const TWRCollection& Items, std::int32_t After);
bool IsNumberFree(const TWRCollection& Items, std::int32_t Number);

// Two loads given by three points with values each lie in one plane; false when a load's points
// lie on one line.
bool SameLoadPlane(const TXYPt P[3], const double F[3], const TXYPt Q[3], const double G[3],
                   double ValueTol = 0.001, double PointTol = 0.0001);

// The design moments in the reinforcement directions at Angle (degrees) and 90 more.
void DesignMoments(double Mx, double My, double Mxy, double Angle, double& M1d, double& M2d);

// The material kinds the line and macro-element dialogs offer from the catalogue.
std::vector<std::int32_t> CatalogueKinds();

std::int32_t CompareInt32(std::int32_t A, std::int32_t B);
// The distinct values in ascending order.
void SortUniqueLongints(std::unique_ptr<TLongintList>& List);
// Appends Source to Dest (made when nil); frees Source when FreeSource.
void AppendLongints(std::unique_ptr<TLongintList>& Source, std::unique_ptr<TLongintList>& Dest, bool FreeSource);
// Shows the text of the first error (kind 3) of List in an error box with an OK button; a list
// without an error, or none at all, shows nothing. Answers whether a box was shown.
bool ShowFirstError(errorlist::IVeltErrorList* List);

// min(A, B) - Tol <= Value <= max(A, B) + Tol.
bool InRangeTol(double A, double B, double Value, double Tol);

}  // namespace velt::plate
