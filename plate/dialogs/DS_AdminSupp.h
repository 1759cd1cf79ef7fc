#pragma once
// What the input manager's sources share among themselves: its messages and the shared drawing
// colours and selection snapshots while a deletion waits for its answer. Not for the dialogs.

#include "DS_Data.h"
#include "DS_Selection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velt::plate::admin {

// A box of the kind "Chyba" with "&OK".
void Error(const std::string& Text);
// A box of the kind "Varování" with "&Ano" and "&Ne": true on "&Ano".
bool Ask(const std::string& Text);
// A text whose "%d" and "%s" take the arguments in order; the text itself is never a format for
// the C library, so a damaged report text can only show wrongly.
std::string Fill(const std::string& Pattern, const std::vector<std::string>& Args);
std::string Numbered(const char* Pattern, std::int32_t Number);

// The shared drawing colours while a deletion waits for its answer (the selected items, and with
// Highlight the highlighted ones too, in the deletion colour), and their way back whatever happens
// in between; the snapshots of the selections of items, element loads and free loads go back on
// the model at the end. The manager's view must stand.
class TDeletion {
 public:
  TDeletion(TDSData& Model, bool Highlight);
  ~TDeletion();
  TDeletion(const TDeletion&) = delete;
  TDeletion& operator=(const TDeletion&) = delete;

  // Puts the selections back (what no longer exists is skipped), the colours and the drawing.
  void Finish();

 private:
  void RestoreColors();

  TDSData& model_;
  std::unique_ptr<TDSSelection> items_;
  std::unique_ptr<TDSSelectionZat> loads_;
  std::unique_ptr<TDSSelectionVolneZat> free_;
  bool restored_ = false;
};

}  // namespace velt::plate::admin
