#pragma once
// What the result windows share: the result selector (every result source of a computed model in
// a drop-down), the quantity selector (a range of result quantities) and the monochrome test of
// an output.
//
// Each item of a filled drop-down carries its record (a result source or a quantity index), kept
// beside the drop-down and dropped by FreeResultSelector or with the drop-down. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TCustomDropDown;

namespace velt {
class TWorldUnits;
}

namespace velt::plate {

class TDSData;

// What a result window shows: 0 none, 1 a load case, 2 and 3 the service and extreme results of a
// combination (by number), 4 an envelope (0 and 1 minimum and maximum of the service results, 2
// and 3 of the extreme ones), 5 the design results (number 0).
struct TResultSource {
  std::int32_t ResultKind = 0;
  std::int32_t ResultNumber = 0;
  friend bool operator==(const TResultSource&, const TResultSource&) = default;
};

struct TResultSourceItem {
  std::string Text;
  TResultSource Source;
};

// "(žádné)", then for a computed model each load case "ZS n", each combination's "KO n - Pr" and
// "KO n - Ex" where it holds those results, the envelopes that hold results (maximum before
// minimum) and "Dimenzace" when the design results exist.
std::vector<TResultSourceItem> ResultSources(const TDSData& Model);

// Clears the drop-down and fills it with the model's result sources.
void FillResultSelector(const TDSData& Model, TCustomDropDown& DropDown);
// Drops the records; the items stay.
void FreeResultSelector(TCustomDropDown& DropDown);
// The record of an item, none for an item without one.
std::optional<TResultSource> SelectorResultSource(const TCustomDropDown& DropDown, int Index);
// The first item whose record equals Source, -1 when none does.
int FindResultSource(const TCustomDropDown& DropDown, const TResultSource& Source);

// Adds the quantities First to Last, each named by its short name and carrying its index.
void FillQuantitySelector(TCustomDropDown& DropDown, std::int32_t First, std::int32_t Last,
                          std::int32_t DesignStandard);
std::optional<std::int32_t> SelectorQuantity(const TCustomDropDown& DropDown, int Index);

// Whether a drawing must do without colours: never on the screen; for a printer or a picture when
// the option "IsoBlackWhite" is on or the device has one bit per pixel.
bool IsMonochromeOutput(const TWorldUnits& World);

}  // namespace velt::plate
