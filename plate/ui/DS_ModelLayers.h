#pragma once
// The four canvas layers of the plate model's topology in the main window's editable schema:
// macro-elements (0), openings (1), lines (2) and nodes (3). The layers hold no items of their
// own: each answers the graphic administrator from the model (count, drawing, hit tests,
// selection, highlight, adding with the mouse, the edit and delete clicks) and hands additions,
// edits and deletions to the input manager.
//
// What the layers read of the main window comes through TModelLayerHost. Main thread only.

#include "DS_Admin.h"
#include "DS_Const.h"
#include "GDESchem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace velt {
class TFill;
class TWorld;
}

namespace velt::plate {

class TColorSettings;
class TDSData;
class TDSLinie;
class TDSMakroprvek;
class TDSOblast;
class TDSOtvor;
class TDSStycnik;

inline constexpr char kFormMainUnit[] = "DS_Form_Main";

// The layer indexes of the model in the schema.
inline constexpr std::int32_t kLayerMakroprvky = 0;
inline constexpr std::int32_t kLayerOtvory = 1;
inline constexpr std::int32_t kLayerLinie = 2;
inline constexpr std::int32_t kLayerStycniky = 3;

// What a drawing of the model needs of the window: the model, the processor mode (0 none, 1
// input, 2 results), the colour set in use and the drawing flags of the view that owns the world
// (nil for a world without a view, which draws nothing).
struct TModelDrawing {
  const TDSData* Model = nullptr;
  std::int32_t ProcessorMode = 0;
  const TColorSettings* Colors = nullptr;
  const TPreprocessorDrawFlags* Flags = nullptr;
  // In result mode: whether the view's result drawing leaves a macro-element's fill out, and that
  // drawing over the macro-element (empty: none).
  std::function<bool(TWorld& World)> ResultFillLeftOut;
  std::function<void(TWorld& World, const TDSMakroprvek& Macro)> MacroResults;
};

struct TModelLayerHost {
  std::function<TModelDrawing(TWorld* World)> Drawing;
  // The kind's table row of an item takes the item's selection mark (when that table is shown).
  std::function<void(TDSItemKind Kind, std::int32_t Index, bool Selected)> TableRowSelected;
  // The pattern item of a property assignment was picked (nodes, lines, macro-elements).
  std::function<void(TDSItemKind Kind, std::int32_t Index)> AssignmentPicked;
};

// Adds the four layers to the schema (the schema owns them) with their user modes "Editace" and
// "Odstraneni" (and, for nodes, lines and macro-elements, the pick of an assignment's pattern as
// the third) and wires them to the host and the input manager.
void CreateModelLayers(TCustomGDESchema& Schema, TModelLayerHost Host);
// The kinds whose tables must follow a selection change (1 nodes, 2 lines, 4 macro-elements, 8
// openings); cleared before a selection change and read after it.
std::uint32_t& SelectionTables();

// The drawings of the items, also for the tests.
void DrawNode(TWorld& World, const TModelDrawing& D, const TDSStycnik& Node);
void DrawLine(TWorld& World, const TModelDrawing& D, TDSLinie& Line);
void DrawMacroElement(TWorld& World, const TModelDrawing& D, const TDSMakroprvek& Macro);
void DrawOpening(TWorld& World, const TModelDrawing& D, const TDSOtvor& Opening);
// The angle of a line's number for a segment direction [degrees]: reduced into (-45, 135] by
// steps of 180, so that the number never reads upside down.
double LineNumberAngle(double Direction);

// The chain pick of lines while a region is entered: Picked is added with the chains through the
// nodes of two lines that follow from its ends, or removed with them when it was picked already;
// Closed tells whether the lines form one closed contour.
void ChainPick(TDSData& Model, std::int32_t Picked, std::vector<std::int32_t>& Lines, bool& Closed);

// The outline at Distance around a polyline (both sides joined at the ends): with Round the ends
// are half circles of 20 pieces, else flat. A closed polyline (a circle) gives its two rings.
std::vector<std::vector<TXYPt>> OutlineAround(const std::vector<TXYPt>& Points, double Distance, bool Round);
// The region without its inner regions hatched with Fill in the thin solid pen of colour C.
void HatchRegion(TWorld& World, const TDSOblast& Region, std::unique_ptr<TFill> Fill, std::int32_t Colour);

// A layer of the schema that answers from the model and holds nothing selectable (the load and
// result layers): named, of its item class.
TCustomGDESchemaLayer* AddModelAnsweredLayer(TCustomGDESchema& Schema, const char* Name, TGDELayerItemClass Class);
// A user mode of the layer (Cursor, and Cursor + 1 while active) whose click on an item ends the
// administrator's entry and hands the item's index to Click.
TGDESchemaLayerUserMode* AddClickMode(TCustomGDESchemaLayer& Layer, const char* Name, std::int32_t Cursor,
                                      std::function<void(std::int32_t Item)> Click);
// The thinnest solid pen (one device pixel) in C; the texts' colour C.
void ThinSolidPen(TWorld& World, TColor C);
void TextAndFontColour(TWorld& World, TColor C);

// The selection operation of a layer: the previous mark; another operation is internal error
// "DS_Form_Main" Error.
bool SelectItem(bool& Selected, TSelectAction Action, std::int32_t Error);

}  // namespace velt::plate
