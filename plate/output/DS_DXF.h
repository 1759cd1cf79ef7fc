#pragma once
// The plate geometry exchanged with DXF drawings. The export writes the model's nodes, lines,
// macro-elements, openings and finite-element mesh, each kind on a layer of its own, through the
// DXF writer; it reads the model and changes nothing in it. The import starts a new model from a
// drawing read by the shared DXF reader: the drawing's points become nodes, its lines, arcs and
// circles lines, and its closed contours macro-elements.
//
// Plain code without a user interface: the window shows the busy cursor around the export and
// hands the import the maker of its progress window. Main thread only.

#include "DS_Analysis.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velt::plate {

class TDSData;

inline constexpr char kDSDxfUnit[] = "DS_DXF";

// What the export writes: one bit per kind of geometry.
using DxfExportContent = std::uint8_t;
inline constexpr DxfExportContent kDxfNodes = 1;
inline constexpr DxfExportContent kDxfLines = 2;
inline constexpr DxfExportContent kDxfMacroElements = 4;
inline constexpr DxfExportContent kDxfOpenings = 8;
inline constexpr DxfExportContent kDxfMesh = 16;
inline constexpr DxfExportContent kDxfAllContent = 31;

// Writes the kinds of Content of Model to FileName: the header's point display ($PDMODE 3,
// $PDSIZE a hundredth of the larger side of the model's extent), the view on the extent widened
// by that size, then per kind (mesh, macro-elements, openings, lines, nodes) its layer and its
// entities. A model without extent keeps the view's default height. Failures raise (a line of
// another kind and a part of the writer that answers wrongly are internal errors of "DS_DXF");
// the file is written only at the end, so a failed export leaves no new file and an older file of
// that name as it was.
void ExportDrawingToDxf(const TDSData& Model, const std::string& FileName, DxfExportContent Content);

// A new model from the drawing FileName, or nil when the reader refuses the file (nothing else is
// shown then). Nodes, lines and macro-elements are numbered from 1 in the reader's order; an arc
// runs counter-clockwise when its normal points up. The process's shared reader is used, and
// without one (no host) a reader of its class made for the call; when none can be made the user
// is told and the answer is nil. ShowProgress, when given, makes the progress window "Import DXF"
// shown meanwhile. A geometry that names what it does not hold is an internal error of "DS_DXF".
std::unique_ptr<TDSData> ImportDrawingFromDxf(const std::string& FileName, const TAnalysisProgressMaker& ShowProgress = {});

}  // namespace velt::plate
