#pragma once
// The print administration (CoVeltPrintAdmin): keeps the page set-up of the graphic (0) and text
// (1) print kinds, the firm's name and the header-text providers of the main windows, counts the
// pages of a running job and has the page decoration drawn. Its dialogs and its drawing belong
// to the forms target, which installs them as hooks; without them the dialogs answer "not
// changed" and nothing is drawn, so that the model can keep and store the settings without Qt.
// Created and used on the main thread.

#include "ComPtr.h"
#include "VeltVystup.h"

#include <cstdint>
#include <string>

namespace velt::report {

// The page set-up of one print kind; lengths in 0.01 mm.
struct PageSetup {
  std::int32_t orientation = 0;  // 0 portrait, 1 landscape
  std::int32_t first_page = 1;
  bool thin_in_black = false;
  std::int32_t paper_width = 21000;
  std::int32_t paper_height = 29700;
  std::int32_t margin_left = 2500;  // room for binding
  std::int32_t margin_top = 1500;
  std::int32_t margin_right = 1500;
  std::int32_t margin_bottom = 1500;
  bool operator==(const PageSetup&) const = default;
};

// Height of the header band above the drawing area and of the footer band below it.
inline constexpr std::int32_t kHeaderBand = 1200;
inline constexpr std::int32_t kFooterBand = 800;

// The dialogs and the page decoration of the forms target.
class PrintAdminHooks {
 public:
  virtual ~PrintAdminHooks() = default;
  // Each answers true when the user changed something.
  virtual bool EditFirma(IVeltPrintAdmin* admin, void* window) = 0;
  virtual bool EditSetup(IVeltPrintAdmin* admin, std::int32_t kind, std::int32_t mode,
                         void* window) = 0;
  // Draws the header and footer of a page on the device (a QPainter*).
  virtual void DrawPageDecoration(IVeltPrintAdmin* admin, std::int32_t kind, void* device,
                                  std::int32_t page_number) = 0;
};
// The hooks stay owned by the caller; null removes them.
void SetPrintAdminHooks(PrintAdminHooks* hooks);

// A new administration with the default set-up (as CoVeltPrintAdmin::Create without a registered
// class).
com::ComPtr<IVeltPrintAdmin> NewPrintAdmin();
// The page set-up of a kind (0 or 1) of an administration made here; defaults for anything else.
PageSetup GetPageSetup(IVeltPrintAdmin* admin, std::int32_t kind);
void SetPageSetup(IVeltPrintAdmin* admin, std::int32_t kind, const PageSetup& setup);

void RegisterPlainPrintAdmin();

}  // namespace velt::report
