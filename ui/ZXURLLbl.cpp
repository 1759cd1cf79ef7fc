/*
 * Turns an address into a label text, a tooltip, a look and a target to open. The setters store a
 * value and pass it on: address, type and prefix changes go through UpdateText, which refreshes
 * the caption and then the hint, while label type changes go through ApplyLook. IsLink decides
 * both the look and whether a click opens anything, so the two agree once ApplyLook has run.
 */
#include "ZXURLLbl.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

const QString TZXURLLbl::DefaultWebAddress = QStringLiteral("www.velt.cz");
const QString TZXURLLbl::DefaultMailAddress = QStringLiteral("info@velt.cz");

TZXURLLbl::TZXURLLbl(QWidget* parent) : QLabel(parent) {
  // An "&" in an address is shown as it stands.
  setTextFormat(Qt::PlainText);
  // Must come before ApplyLook, since an Auto label's look depends on the result.
  CheckAvailability();
  linkFont_.Font = font();
  linkFont_.Font.setUnderline(true);
  linkFont_.Color = Qt::blue;
  passiveFont_.Font = font();
  // Taken before ApplyLook overwrites the palette's text colour with that of the chosen look.
  passiveFont_.Color = palette().color(QPalette::WindowText);
  SetURL(DefaultWebAddress);
  ApplyLook();
  // Set directly: a label made in code keeps an empty hint until its address changes again.
  urlAsHint_ = true;
}

void TZXURLLbl::CheckAvailability() {
  // Web and mail links both open through the desktop's opener.
  available_ = !QStandardPaths::findExecutable("xdg-open").isEmpty();
}

void TZXURLLbl::SetURL(const QString& Value) {
  if (Value == url_) return;
  if (Value.contains('@')) linkType_ = ::LinkType::mailto;
  if (Value.contains('/')) linkType_ = ::LinkType::http;
  const QString head = Value.left(7).toLower();
  url_ = head == "mailto:" || head == "http://" ? Value.mid(7) : Value;
  UpdateText();
}

void TZXURLLbl::SetLinkType(::LinkType Value) {
  if (Value == linkType_) return;
  linkType_ = Value;
  CheckAvailability();
  // Only an untouched default address is swapped; one set by the caller stays.
  if (Value == ::LinkType::http && url_ == DefaultMailAddress) url_ = DefaultWebAddress;
  if (Value == ::LinkType::mailto && url_ == DefaultWebAddress) url_ = DefaultMailAddress;
  UpdateText();
}

void TZXURLLbl::SetShowPrefix(bool Value) {
  showPrefix_ = Value;
  UpdateText();
}

void TZXURLLbl::SetLabelType(::LabelType Value) {
  if (Value == labelType_) return;
  labelType_ = Value;
  ApplyLook();
}

void TZXURLLbl::SetURLAsHint(bool Value) {
  if (Value == urlAsHint_) return;
  urlAsHint_ = Value;
  UpdateHint();
}

void TZXURLLbl::SetCaption(const QString& Value) {
  captionSet_ = true;
  setText(Value);
}

void TZXURLLbl::UpdateText() {
  if (showPrefix_)
    displayText_ = (linkType_ == ::LinkType::http ? "http://" : "mailto:") + url_;
  else
    displayText_ = url_;
  if (!captionSet_) setText(displayText_);
  UpdateHint();
}

void TZXURLLbl::UpdateHint() { setToolTip(urlAsHint_ ? displayText_ : QString()); }

bool TZXURLLbl::IsLink() const {
  // A Link label counts as a link even when no opener was found.
  return labelType_ == ::LabelType::Link || (labelType_ == ::LabelType::Auto && available_);
}

void TZXURLLbl::ApplyLook() {
  const TLabelFont& look = IsLink() ? linkFont_ : passiveFont_;
  setFont(look.Font);
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, look.Color);
  setPalette(pal);
  if (IsLink())
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
}

QString TZXURLLbl::Target() const {
  if (linkType_ == ::LinkType::mailto) return "mailto:" + url_;
  // An address with a scheme of its own (a secure web address, say) opens as it stands; a
  // prefix in front of it would break it.
  static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]*://");
  return scheme.match(url_).hasMatch() ? url_ : "http://" + url_;
}

void TZXURLLbl::Click() {
  if (OnClick) OnClick(this);
  // The target is worked out after OnClick returns, so a handler can still change the address.
  if (IsLink()) QDesktopServices::openUrl(QUrl(Target(), QUrl::TolerantMode));
}

void TZXURLLbl::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // Releasing the button outside the label cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
}
