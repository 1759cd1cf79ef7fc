#pragma once
// The message-list dialog: the messages an outside component produced (the topology correction
// before meshing, say), one a line, each in the colour of its kind, with a button that copies the
// whole text to the clipboard. Created, shown modally and freed by ShowInfoErrList on the main
// thread.

#include "VeltErrorList.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <string>

class QPushButton;
namespace velt::report {
class TRichEdit98X;
}

// One colour (0x00BBGGRR) per message kind 0 to 5.
using TInfoColors = std::array<std::int32_t, 6>;
// Black, navy, maroon, red, blue, green.
inline constexpr TInfoColors DefaultInfoColors = {0x000000, 0x800000, 0x000080,
                                                  0x0000FF, 0xFF0000, 0x008000};
inline TInfoColors MakeInfoColors(std::int32_t c0, std::int32_t c1, std::int32_t c2,
                                  std::int32_t c3, std::int32_t c4, std::int32_t c5) {
  return {c0, c1, c2, c3, c4, c5};
}

class TDlg_InfoErrList : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_InfoErrList(QWidget* parent = nullptr);

  QPushButton* BB_Storno;
  velt::report::TRichEdit98X* RE_Info;
  QPushButton* BU_ToCLP;

  // Copies the whole text to the clipboard.
  void BU_ToCLPClick();
};

// Sets the caption and writes every message of the list in its kind's colour, backslashes shown
// as slashes; a kind outside 0 to 5 raises an internal error.
void FillInfoErrList(TDlg_InfoErrList& Dialog, const std::string& Caption,
                     velt::errorlist::IVeltErrorList* List, const TInfoColors& Colors);
// Shows the list in the dialog; nothing happens for no list or an empty one.
void ShowInfoErrList(const std::string& Caption, velt::errorlist::IVeltErrorList* List,
                     const TInfoColors& Colors = DefaultInfoColors, QWidget* parent = nullptr);
