#include "KVMessage.h"

#include "KVModule.h"
#include "ModuleStatic.h"

#include <cstdio>
#include <cstdlib>

namespace velt {

namespace {
struct MessageState {
  MessagePresenter presenter;
  MessagePresenter answerer;
  std::function<void()> before;
};
MessageState& State() {
  return ModuleStatic<MessageState>();
}

const char* const kButtonCaptions[] = {"&Ano",   "&Ne",     "&OK",      "&Storno",
                                       "Z&ruš",  "O&pakuj", "&Ignoruj", "&Vše",
                                       "Ne vš&em", "Ano vše&m", "&Help"};
const int kButtonResults[] = {mrYes,   mrNo,  mrOk,      mrCancel,   mrAbort, mrRetry,
                              mrIgnore, mrAll, mrNoToAll, mrYesToAll, mrNone};

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else
      out += c;
  }
  return out;
}

int Present(const TMessageRequest& request) {
  auto& s = State();
  if (s.answerer) return s.answerer(request);
  if (const char* log = std::getenv("VELT_MESSAGE_LOG"); log && *log) {
    if (FILE* f = std::fopen(log, "a")) {
      std::fprintf(f, "%s\t%s\n", Escaped(request.caption).c_str(),
                   Escaped(request.text).c_str());
      std::fclose(f);
    }
    return request.system_box ? 1 : DefaultMessageResult(request.buttons);
  }
  if (s.presenter) return s.presenter(request);
  std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), request.text.c_str());
  return request.system_box ? 1 : DefaultMessageResult(request.buttons);
}
}  // namespace

std::string MessageKindCaption(int kind) {
  switch (kind) {
    case mkWarning: return "Varování";
    case mkError: return "Chyba";
    case mkInformation: return "Informace";
    case mkConfirmation: return "Potvrzení";
    case mkCustom: return GetAppTitle();
    default: return "(chyba)";
  }
}

std::string MessageButtonCaption(int index) {
  return index >= 0 && index <= 10 ? kButtonCaptions[index] : "(chyba)";
}

int MessageButtonResult(int index) { return index >= 0 && index <= 10 ? kButtonResults[index] : 0; }

int DefaultMessageResult(std::uint16_t buttons) {
  for (int i = 0; i <= 10; ++i)
    if (buttons & (1u << i)) return MessageButtonResult(i);
  return mrNone;
}

int MessageBoxForm(const std::string& text, int kind, std::uint16_t buttons, int help_context,
                   int x, int y, int cancel_button) {
  TMessageRequest r;
  r.caption = MessageKindCaption(kind);
  r.text = text;
  r.kind = kind;
  r.buttons = buttons;
  r.help_context = help_context;
  r.x = x;
  r.y = y;
  r.cancel_button = cancel_button;
  return Present(r);
}

int AppMessageDlg(const std::string& text, int kind, std::uint16_t buttons, int help_context,
                  int cancel_button) {
  if (State().before) State().before();
  return MessageBoxForm(text, kind, buttons, help_context, -1, -1, cancel_button);
}

int AppMessage(const std::string& text, int kind, std::uint16_t buttons) {
  return AppMessageDlg(text, kind, buttons, 0, -1);
}

int SystemMessageBox(const std::string& caption, const std::string& text, unsigned flags) {
  TMessageRequest r;
  r.caption = caption;
  r.text = text;
  // The icon bits of the platform's flags: 0x10 error, 0x20 question, 0x30 warning, 0x40 information.
  switch (flags & 0xF0) {
    case 0x10: r.kind = mkError; break;
    case 0x20: r.kind = mkConfirmation; break;
    case 0x30: r.kind = mkWarning; break;
    case 0x40: r.kind = mkInformation; break;
    default: r.kind = mkCustom; break;
  }
  r.system_box = true;
  r.flags = flags;
  return Present(r);
}

void SetMessagePresenter(MessagePresenter presenter) { State().presenter = std::move(presenter); }
void SetMessageBoxAnswerer(MessagePresenter answerer) { State().answerer = std::move(answerer); }
void SetBeforeMessageHook(std::function<void()> hook) { State().before = std::move(hook); }

}  // namespace velt
