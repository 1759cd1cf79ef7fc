#pragma once
// The framework's one message box, as the model and start-up code call it. The box itself is a
// form (framework/ui, installed by InstallAppMessageBox); until one is installed a message goes to
// the standard error stream and answers the box's default button.
//
// Seams for tests, which never show a box: SetMessageBoxAnswerer answers every box in-process;
// the environment variable VELT_MESSAGE_LOG names a file to which every box of the process (also
// of a child process) appends one line "caption<TAB>text" and which answers the default button.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

// Kinds: caption and icon of the box.
enum TMsgKind : int { mkWarning = 0, mkError = 1, mkInformation = 2, mkConfirmation = 3,
                      mkCustom = 4 };

// Button bits, left to right, and the results the buttons give.
enum TMsgButton : std::uint16_t {
  mbYes = 1 << 0, mbNo = 1 << 1, mbOK = 1 << 2, mbCancel = 1 << 3, mbAbort = 1 << 4,
  mbRetry = 1 << 5, mbIgnore = 1 << 6, mbAll = 1 << 7, mbNoToAll = 1 << 8, mbYesToAll = 1 << 9,
  mbHelp = 1 << 10
};
inline constexpr std::uint16_t mbYesNo = mbYes | mbNo;
inline constexpr std::uint16_t mbYesNoCancel = mbYes | mbNo | mbCancel;
enum TMsgResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4,
                        mrIgnore = 5, mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9,
                        mrYesToAll = 10 };

struct TMessageRequest {
  std::string caption;
  std::string text;
  int kind = mkError;
  std::uint16_t buttons = mbOK;
  int help_context = 0;
  int x = -1, y = -1;
  int cancel_button = -1;
  // A plain system box (the launcher's), with the platform's flags, rather than the framework's.
  bool system_box = false;
  unsigned flags = 0;
};
using MessagePresenter = std::function<int(const TMessageRequest&)>;

// The caption of a kind; kind 4 is the application's title, an unknown kind "(chyba)".
std::string MessageKindCaption(int kind);
// Caption and result of button n of the set; "(chyba)" and 0 for an unknown index.
std::string MessageButtonCaption(int index);
int MessageButtonResult(int index);
// The result the box gives when it is answered without a user: its first button's.
int DefaultMessageResult(std::uint16_t buttons);

// Closes the start-up picture, then shows the box; answers the result of the button pressed.
int AppMessageDlg(const std::string& text, int kind, std::uint16_t buttons, int help_context,
                  int cancel_button);
int AppMessage(const std::string& text, int kind, std::uint16_t buttons);
int MessageBoxForm(const std::string& text, int kind, std::uint16_t buttons, int help_context,
                   int x, int y, int cancel_button);
// The platform's plain message box (no owner window); flags 0x10 show the error icon.
int SystemMessageBox(const std::string& caption, const std::string& text, unsigned flags);

void SetMessagePresenter(MessagePresenter presenter);
void SetMessageBoxAnswerer(MessagePresenter answerer);
// Called before every AppMessageDlg: the start-up picture installs its closing here.
void SetBeforeMessageHook(std::function<void()> hook);

}  // namespace velt
