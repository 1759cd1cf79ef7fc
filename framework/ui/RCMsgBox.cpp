/*
 * Lays out and runs the module's message boxes. InstallAppMessageBox registers a presenter that
 * answers a request with a plain QMessageBox or a TMessageForm and hands back the result. The form
 * does its layout in the constructor: it measures the text in its font, derives the sizes from
 * that, places icon, text and buttons, and settles which button answers Esc. Clicks and Esc then
 * both end in Choose, which stores the result before closing the form.
 */
#include "RCMsgBox.h"

#include "KVModule.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <cmath>

namespace velt {

namespace {
// Rounds halves away from zero, so 84 / 8 gives 11.
int RoundDiv(int a, int b) { return static_cast<int>(std::lround(double(a) / double(b))); }

// The host's main window as a widget, when it is one of this process's top-level widgets.
QWidget* OwnerWidget() {
  auto* owner = reinterpret_cast<QWidget*>(ModuleApplication().owner_window);
  // The pointer is only compared with the list, not followed, so a value that is no live top-level
  // widget gives nullptr.
  return owner && QApplication::topLevelWidgets().contains(owner) ? owner : nullptr;
}

QFont BoxFont() {
  // The main form's font when there is one, otherwise Tahoma 9 points.
  if (QWidget* owner = OwnerWidget(); owner && owner->isVisible()) return owner->font();
  QFont font("Tahoma");
  font.setPointSize(9);
  return font;
}

QStyle::StandardPixmap KindIcon(int kind) {
  switch (kind) {
    case mkWarning: return QStyle::SP_MessageBoxWarning;
    case mkError: return QStyle::SP_MessageBoxCritical;
    case mkInformation: return QStyle::SP_MessageBoxInformation;
    default: return QStyle::SP_MessageBoxQuestion;
  }
}

bool AnswersEnter(int index) { return index == 0 || index == 2; }
bool AnswersEsc(int index) { return index == 1 || index == 3 || index == 8; }
}  // namespace

TMessageForm::TMessageForm(const TMessageRequest& r, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setFont(BoxFont());
  setWindowTitle(QString::fromStdString(r.caption));
  QFontMetrics fm(font());
  const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  // Sizes follow the font: cx is the average letter width and cy the line height. With cx 6 and cy
  // 14, margin_x and spacing_x are 12, margin_y 11, spacing_y 14 and button_width 74.
  const int cx = fm.horizontalAdvance(letters) / 52;
  const int cy = fm.height();
  const int margin_x = RoundDiv(8 * cx, 4), margin_y = RoundDiv(6 * cy, 8);
  const int spacing_x = RoundDiv(8 * cx, 4), spacing_y = RoundDiv(8 * cy, 8);
  const int button_width = RoundDiv(49 * cx, 4), button_spacing = RoundDiv(8 * cx, 4);
  const int button_height = 29;

  QRect screen(0, 0, 1024, 768);
  if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->geometry();
  // Pairs go first; replacing single carriage returns first would turn each pair into two line
  // breaks.
  const QString text = QString::fromStdString(r.text).replace("\r\n", "\n").replace('\r', '\n');
  QRect measured = fm.boundingRect(QRect(0, 0, screen.width() / 2, 0),
                                   Qt::TextWordWrap | Qt::TextExpandTabs, text);
  int text_w = measured.width(), text_h = measured.height();
  const bool has_icon = r.kind >= 0 && r.kind <= 3;
  int client_w, text_left = margin_x;
  if (r.kind == mkCustom) {
    client_w = 3 * margin_x + text_w;
  } else {
    client_w = text_w + spacing_x + 32 + 2 * margin_x;
    // A one-line text still takes the icon's height, so the buttons start below the icon.
    text_h = std::max(text_h, 32);
  }
  if (has_icon) {
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(KindIcon(r.kind)).pixmap(32, 32));
    icon->setGeometry(margin_x, margin_y, 32, 32);
    text_left = margin_x + spacing_x + 32;
  }
  auto* label = new QLabel(text, this);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  text_rect_ = QRect(text_left, margin_y, text_w, text_h);
  label->setGeometry(text_rect_);

  int count = 0;
  for (int i = 0; i <= 10; ++i) count += (r.buttons >> i) & 1;
  const int total = count * button_width + std::max(0, count - 1) * button_spacing;
  // Widens the form when the buttons need more room than the text. With the sizes above, a 100
  // pixel text beside an icon gives 168, three buttons need 246, and the form becomes 270 wide.
  if (client_w - 2 * margin_x < total) client_w = total + 2 * margin_x;
  int client_h = text_h + button_height + spacing_y + 2 * margin_y;
  client_w = std::min(client_w, screen.width());
  client_h = std::min(client_h, screen.height());

  int x = (client_w - total) / 2;
  const int y = margin_y + text_h + spacing_y;
  for (int i = 0; i <= 10; ++i) {
    if (!((r.buttons >> i) & 1)) continue;
    auto* b = new QPushButton(QString::fromStdString(MessageButtonCaption(i)), this);
    b->setGeometry(x, y, button_width, button_height);
    // Qt makes the buttons of a dialog auto-default; left on, a focused button would take Enter
    // from the default one.
    b->setAutoDefault(false);
    buttons_[i] = b;
    x += button_width + button_spacing;
    const int result = MessageButtonResult(i);
    if (i == 10)
      continue;  // the help button shows the help topic and leaves the box open
    connect(b, &QPushButton::clicked, this, [this, result] { Choose(result); });
    if (AnswersEnter(i) && !b->isDefault()) b->setDefault(true);
  }
  // A requested button that is not in the set leaves Esc without an answer; it does not fall back
  // to the search below, which takes the first shown of 1, 3 and 8.
  if (r.cancel_button >= 0 && r.cancel_button <= 10) {
    esc_index_ = buttons_[r.cancel_button] ? r.cancel_button : -1;
  } else {
    for (int i = 0; i <= 10 && esc_index_ < 0; ++i)
      if (buttons_[i] && AnswersEsc(i)) esc_index_ = i;
  }
  setFixedSize(client_w, client_h);
  if (r.x >= 0 && r.y >= 0)
    move(r.x, r.y);
  else
    move(screen.center() - QPoint(client_w / 2, client_h / 2));
}

QPushButton* TMessageForm::Button(int index) const {
  return index >= 0 && index <= 10 ? buttons_[index] : nullptr;
}

void TMessageForm::reject() {
  // The base reject is not called, so without such a button the form stays open.
  if (esc_index_ >= 0) Choose(MessageButtonResult(esc_index_));
}

void TMessageForm::Choose(int result) {
  result_ = result;
  done(result);
}

void InstallAppMessageBox() {
  SetMessagePresenter([](const TMessageRequest& r) -> int {
    if (!QApplication::instance()) return r.system_box ? 1 : DefaultMessageResult(r.buttons);
    if (r.system_box) {
      // Bits 4 to 7 pick the icon: flags of 0x31 give 0x30, a warning.
      const unsigned icon = r.flags & 0xF0;
      QMessageBox box(icon == 0x10   ? QMessageBox::Critical
                      : icon == 0x20 ? QMessageBox::Question
                      : icon == 0x30 ? QMessageBox::Warning
                      : icon == 0x40 ? QMessageBox::Information
                                     : QMessageBox::NoIcon,
                      QString::fromStdString(r.caption), QString::fromStdString(r.text),
                      QMessageBox::Ok);
      box.exec();
      return 1;
    }
    TMessageForm form(r, OwnerWidget());
    form.exec();
    return form.Result();
  });
}

}  // namespace velt
