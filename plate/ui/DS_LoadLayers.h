#pragma once
// The six canvas layers of the loads of the current load case in the main window's schema: the
// element loads on nodes (4), lines (5) and macro-elements (6) and the free point (7), line (8) and
// area (9) loads; and the load user modes of the node, line and macro-element layers. Like the
// model layers they hold no items: the counts and drawings come from the model's current load
// case, shown in input mode only, and every addition, edit and deletion goes to the input
// manager. Main thread only.

#include "DS_ModelLayers.h"

#include <cstdint>

namespace velt {
class TWorld;
}

namespace velt::plate {

class TDSZatLinie;
class TDSZatMakroprvku;
class TDSZatStycniku;
class TDSZatVolneBodove;
class TDSZatVolneLiniove;
class TDSZatVolnePlosne;

inline constexpr std::int32_t kLayerZatStycniku = 4;
inline constexpr std::int32_t kLayerZatLinii = 5;
inline constexpr std::int32_t kLayerZatMakroprvku = 6;
inline constexpr std::int32_t kLayerZatVolneBodove = 7;
inline constexpr std::int32_t kLayerZatVolneLiniove = 8;
inline constexpr std::int32_t kLayerZatVolnePlosne = 9;

// The user modes the load layers add to the model layers, after the model's own: their places in
// the node, line and macro-element layers' user-mode lists.
inline constexpr std::int32_t kModePridaniZatizeni = 3;
inline constexpr std::int32_t kModeEditaceZatizeni = 4;
inline constexpr std::int32_t kModeOdstraneniZatizeni = 5;

// Adds the six load layers after the model layers (the schema owns them), the load user modes to
// the node, line and macro-element layers, and the free-load layers' entry and their edit and
// delete modes.
void CreateLoadLayers(TCustomGDESchema& Schema, TModelLayerHost Host);

// The layer's item count: the length of the current load case's list in input mode, else 0.
std::int32_t LoadLayerCount(const TModelDrawing& D, std::int32_t Layer);

// The drawings of the loads, also for the tests; Code is the load case's kind.
void DrawNodeLoad(TWorld& World, const TModelDrawing& D, const TDSZatStycniku& Load, std::int32_t Code);
void DrawLineLoad(TWorld& World, const TModelDrawing& D, const TDSZatLinie& Load, std::int32_t Code);
void DrawMacroLoad(TWorld& World, const TModelDrawing& D, const TDSZatMakroprvku& Load, std::int32_t Code);
void DrawFreePointLoad(TWorld& World, const TModelDrawing& D, const TDSZatVolneBodove& Load);
void DrawFreeLineLoad(TWorld& World, const TModelDrawing& D, const TDSZatVolneLiniove& Load);
void DrawFreeAreaLoad(TWorld& World, const TModelDrawing& D, const TDSZatVolnePlosne& Load);

// The hit tests of the free loads: within 2.75 mm of the point, within 1 mm of the segment, inside
// or on the outline.
bool FreePointLoadContains(const TWorld& World, const TDSZatVolneBodove& Load, TXYPt P);
bool FreeLineLoadContains(const TWorld& World, const TDSZatVolneLiniove& Load, TXYPt P);
bool FreeAreaLoadContains(const TDSZatVolnePlosne& Load, TXYPt P);

// The clicks of the load user modes on a node or macro-element (its index in its model
// list): the checks of the click, then the input manager's load operation.
void NodeLoadAddClick(TDSData& Model, std::int32_t Node);
void NodeLoadEditClick(TDSData& Model, std::int32_t Node);
void NodeLoadDeleteClick(TDSData& Model, std::int32_t Node);
void MacroLoadAddClick(TDSData& Model, std::int32_t Macro);
void MacroLoadEditClick(TDSData& Model, std::int32_t Macro);
void MacroLoadDeleteClick(TDSData& Model, std::int32_t Macro);
void LineLoadAddClick(TDSData& Model, std::int32_t Line);
void LineLoadEditClick(TDSData& Model, std::int32_t Line);
void LineLoadDeleteClick(TDSData& Model, std::int32_t Line);
// The free-load layers' user modes.
inline constexpr std::int32_t kModeFreeEdit = 0;
inline constexpr std::int32_t kModeFreeDelete = 1;

}  // namespace velt::plate
