#pragma once
// A label that shows a web or mail address and opens it when clicked (the browser or the mail
// program, through the desktop; nothing is passed to a shell). Before it looks like a link it
// checks that the desktop can open links at all (the desktop's opener, xdg-open, is installed);
// when it cannot, an Auto label is plain text and ignores clicks. The about box uses it for its
// contact addresses. Main thread only; the label owns its two looks.

#include <QColor>
#include <QFont>
#include <QLabel>

#include <functional>

enum class LabelType { Auto, Passive, Link };
enum class LinkType { http, mailto };

// A font with the colour it is drawn in.
struct TLabelFont {
  QFont Font;
  QColor Color;
};

class TZXURLLbl : public QLabel {
  Q_OBJECT
 public:
  // The addresses a new label shows, and that a change of LinkType swaps.
  static const QString DefaultWebAddress;
  static const QString DefaultMailAddress;

  explicit TZXURLLbl(QWidget* parent = nullptr);

  const TLabelFont& LinkFont() const { return linkFont_; }
  void SetLinkFont(const TLabelFont& Value) { linkFont_ = Value; }
  const TLabelFont& PassiveFont() const { return passiveFont_; }
  void SetPassiveFont(const TLabelFont& Value) { passiveFont_ = Value; }

  // The address without its "http://" or "mailto:" prefix.
  const QString& URL() const { return url_; }
  void SetURL(const QString& Value);
  const QString& DisplayText() const { return displayText_; }
  bool ShowPrefix() const { return showPrefix_; }
  void SetShowPrefix(bool Value);
  ::LabelType GetLabelType() const { return labelType_; }
  void SetLabelType(::LabelType Value);
  ::LinkType GetLinkType() const { return linkType_; }
  void SetLinkType(::LinkType Value);
  bool Available() const { return available_; }
  bool URLAsHint() const { return urlAsHint_; }
  void SetURLAsHint(bool Value);
  // From here on the address no longer changes the caption.
  void SetCaption(const QString& Value);
  QString Caption() const { return text(); }
  bool CaptionSet() const { return captionSet_; }

  // Whether the label looks and acts like a link now.
  bool IsLink() const;
  // The address a click opens.
  QString Target() const;
  // The click: OnClick first, then a link opens its target.
  void Click();
  std::function<void(TZXURLLbl* Sender)> OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void CheckAvailability();
  void UpdateText();
  void UpdateHint();
  void ApplyLook();

  TLabelFont linkFont_, passiveFont_;
  QString url_, displayText_;
  bool showPrefix_ = false;
  bool captionSet_ = false;
  ::LabelType labelType_ = ::LabelType::Auto;
  ::LinkType linkType_ = ::LinkType::http;
  bool available_ = false;
  bool urlAsHint_ = false;
};
