#pragma once
// The single-line edits on which every dialog and input frame enters its values: TTextEdit for
// text, TIntEdit for integers and TFloatEdit for floating-point numbers. Each owns a format and a
// range attribute (KVNumber.h) that say how its value is written and which values it accepts;
// typed characters are converted and filtered; on leaving, the text is validated and either
// rewritten in the edit's format or put back to what it was on entry, with a warning naming the
// reason; without the focus the edit paints its text aligned as asked; an optional button at its
// right end offers a further choice. The grid cells use the same classes as data controls and
// in-place editors. Main thread only.
//
// Numbers are always shown with "." as decimal point; while typing, "," and "." become the
// user's decimal separator, and both are accepted when the text is read back. A move of the focus
// to another top-level window (a message box, a pop-up list) is not the end of an edit.
//
// A dialog takes its values when it is accepted, after checking every edit; an edit that hands
// each change on at once (in an input frame, or to a dialog's display) checks a changed text's
// range on leaving when it checks anything: a refused value never reaches the data, the edit shows
// the value in use and takes the focus back, and the click that moved the focus away is discarded
// (a button clicked with a refused value typed does not run); a dialog's Storno checks nothing.
// The value in use is the one the program gave the edit, or the last one typed that passed both
// checks: a value the user typed and a check then refuses, as the field is left or as its dialog
// or frame checks it, gives way to it at once, so that the next OK finds nothing to refuse.
// Every warning names the field by the caption before the edit, within its quantity's limit.

#include "KVNumber.h"

#include <QLineEdit>
#include <QToolButton>

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>

enum TInactiveAlign { iaLeft, iaCenter, iaRight };
enum TExitCheck : int { ecFormat = 1, ecRange = 2 };
using TExitChecks = int;  // set of TExitCheck bits
using TCharSet = std::bitset<256>;

class TCustomTextEdit;

// The small button at an edit's right end, placed in the edit's parent beside it.
class TEditButton : public QWidget {
  Q_OBJECT
 public:
  explicit TEditButton(TCustomTextEdit* edit);
  QToolButton* SpeedButton() const { return button_; }
  // Border width of the edit the button continues.
  int BorderWidth() const;
  void Place();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  TCustomTextEdit* edit_;
  QToolButton* button_;
};

class TCustomTextEdit : public QLineEdit, public velt::AttrOwnerEdit {
  Q_OBJECT
 public:
  explicit TCustomTextEdit(QWidget* parent = nullptr);
  ~TCustomTextEdit() override;

  TTextFormatAttr* AttrFormat() const { return attrFormat_.get(); }
  TTextRangeAttr* AttrRange() const { return attrRange_.get(); }
  // Copies the given attribute into the owned one.
  void SetAttrFormat(const TTextFormatAttr* Value) { attrFormat_->Assign(Value); }
  void SetAttrRange(const TTextRangeAttr* Value) { attrRange_->Assign(Value); }

  const TCharSet& AllowedChars() const { return allowedChars_; }
  // The given set plus the control characters 0 to 31.
  void SetAllowedChars(const TCharSet& Value);
  // Characters beyond the 256 codes count as allowed when the set holds every code above 127.
  bool IsAllowed(QChar c) const;
  // Text as the filter leaves it: only allowed characters, cut to the maximum length.
  QString Filtered(const QString& Text) const;

  TInactiveAlign InactiveAlign() const { return inactiveAlign_; }
  void SetInactiveAlign(TInactiveAlign Value);
  QString EntryText() const { return entryText_; }
  bool CapturedEnter() const { return capturedEnter_; }
  void SetCapturedEnter(bool Value) { capturedEnter_ = Value; }
  bool CapturedTab() const { return capturedTab_; }
  void SetCapturedTab(bool Value) { capturedTab_ = Value; }
  TExitChecks ExitChecks() const { return exitChecks_; }
  void SetExitChecks(TExitChecks Value) { exitChecks_ = Value; }
  // The checks leaving the edit runs: ExitChecks, with the range added whenever the format is
  // checked and the text was changed.
  TExitChecks LeavingChecks() const;

  bool EditButton() const { return editButton_ != nullptr; }
  void SetEditButton(bool Value);
  TEditButton* EditButtonControl() const { return editButton_; }
  // Width of edit and button together.
  int WidthEx() const;
  void SetWidthEx(int Value);
  void SetBoundsEx(int Left, int Top, int Width, int Height);
  // Border width: 2 with a frame, 0 without.
  int BorderWidth() const { return hasFrame() ? 2 : 0; }

  bool IsEmpty() const { return text().isEmpty(); }
  bool PassesChecks(TExitChecks Checks);
  // Dialogs call it for each edit before they accept their input, a program window before it
  // leaves the frame the edit lies in. A refused edit gets the focus and shows again the value in
  // use, in a dialog as in a frame (RCEditLimits.h: the limit); a value the program put there
  // stays for the user to see.
  bool CheckValid();
  // The text of the value in use (see above).
  QString InUseText() const { return inUseText_; }

  std::function<QChar(TCustomTextEdit* Sender, QChar Key)> OnConvertChar;
  std::function<void(TCustomTextEdit* Sender)> OnFormatValue;
  std::function<bool(TCustomTextEdit* Sender)> OnCheckFormat;
  std::function<bool(TCustomTextEdit* Sender)> OnCheckRange;
  std::function<void(TCustomTextEdit* Sender, const QString& Text)> OnInvalidValue;
  std::function<void(TCustomTextEdit* Sender)> OnChangedValue;
  std::function<void(TCustomTextEdit* Sender)> OnEditButtonClick;

  virtual QChar ConvertChar(QChar Key);
  // The interval a number's edit takes, as its range message writes it ("<0.10, 100.00>"); empty
  // for an edit of text. Every refusal of a number names it, whatever the fault of the text.
  virtual QString RangeText() const { return {}; }
  // The text of the value nearest Text that the field takes, Text itself when it takes it: what a
  // refused value gives way to, so that the field never falls back onto a value its own range
  // refuses and then refuses again at every later leaving. An edit of text, or one whose checks
  // are its handlers', keeps Text.
  virtual QString NearestTaken(const QString& Text) const { return Text; }
  virtual bool CheckFormat();
  virtual bool CheckRange();
  virtual void FormatValue();
  virtual void InvalidValue(const QString& Text);
  virtual void EditButtonClick();

  void SetMaxLength(std::int32_t length) override;

 protected:
  // Descendants hand in their own attributes; the default places are set before the attribute
  // is bound to the edit, so they do not limit typing.
  TCustomTextEdit(QWidget* parent, std::unique_ptr<TTextFormatAttr> format,
                  std::unique_ptr<TTextRangeAttr> range);
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FilterText();
  // Keeps the value in use up to date as the text changes: the program's text is in use, the
  // user's is not until it passes the checks.
  void TextChanged();
  // Puts Text back into the edit as the edit's own rewrite; Typed says whether it is still a value
  // the user typed and no check has passed.
  void PutBack(const QString& Text, bool Typed);
  // What a refused value gives way to, for the value Text that was in use.
  QString FallBack(const QString& Text) const;

  std::unique_ptr<TTextFormatAttr> attrFormat_;
  std::unique_ptr<TTextRangeAttr> attrRange_;
  TCharSet allowedChars_;
  TInactiveAlign inactiveAlign_ = iaLeft;
  QString entryText_;
  // Whether the user is in the field: from the focus coming in until the field is left within its
  // window. Only while in it does a focus that comes back from another window keep entryText_.
  bool inField_ = false;
  bool capturedEnter_ = false;
  bool capturedTab_ = false;
  TExitChecks exitChecks_ = ecFormat;
  TEditButton* editButton_ = nullptr;
  bool filtering_ = false;
  bool exiting_ = false;
  bool formattedOnce_ = false;
  QString inUseText_{QLatin1String("")};
  bool typed_ = false;       // the text is the user's and no check has passed it yet
  bool entryTyped_ = false;  // typed_ when the user entered the edit
  bool rewriting_ = false;   // the edit formats or puts back its own text
};

class TCustomIntEdit : public TCustomTextEdit {
  Q_OBJECT
 public:
  explicit TCustomIntEdit(QWidget* parent = nullptr);

  TIntFormatAttr* AttrFormat() const { return static_cast<TIntFormatAttr*>(TCustomTextEdit::AttrFormat()); }
  TIntRangeAttr* AttrRange() const { return static_cast<TIntRangeAttr*>(TCustomTextEdit::AttrRange()); }

  int Base() const { return base_; }
  // Clamped to 1..36; the text keeps its value and is shown in the new base.
  void SetBase(int Value);
  std::int32_t Value() const;
  void SetValue(std::int32_t Value);

  // The value of a text and whether it was valid. Blanks before and after the number are dropped
  // (" 3 " is 3); an empty text, or one of blanks, is the unset integer when the range allows it;
  // a character that is no digit of the base, or a value that does not fit 32
  // bits, is not valid. The edit lets every typed character into its text, so that such a text
  // is refused when the edit is left instead of being read without the character.
  std::int32_t TextToValue(const QString& Text, bool* Valid = nullptr) const;
  QString ValueToText(std::int32_t Value) const;

  QChar ConvertChar(QChar Key) override;
  QString RangeText() const override;
  QString NearestTaken(const QString& Text) const override;
  bool CheckFormat() override;
  bool CheckRange() override;
  void FormatValue() override;

 private:
  bool InRange(std::int32_t Value) const;
  // Whether the field takes Text, without a word.
  bool Takes(const QString& Text) const;
  int base_ = 10;
};

class TCustomFloatEdit : public TCustomTextEdit {
  Q_OBJECT
 public:
  explicit TCustomFloatEdit(QWidget* parent = nullptr);

  TFloatFormatAttr* AttrFormat() const { return static_cast<TFloatFormatAttr*>(TCustomTextEdit::AttrFormat()); }
  TFloatRangeAttr* AttrRange() const { return static_cast<TFloatRangeAttr*>(TCustomTextEdit::AttrRange()); }

  double Value() const;
  void SetValue(double Value);
  // An empty text is the unset double when the range allows it.
  double TextToValue(const QString& Text, bool* Valid = nullptr) const;
  QString ValueToText(double Value) const;

  QChar ConvertChar(QChar Key) override;
  QString RangeText() const override;
  QString NearestTaken(const QString& Text) const override;
  bool CheckFormat() override;
  bool CheckRange() override;
  void FormatValue() override;

 private:
  // Whether Value lies within the bounds and off a refused zero.
  bool InBounds(double Value) const;
  // Whether the field takes Text, without a word.
  bool Takes(const QString& Text) const;
  // The bounds the field holds within its quantity's limit, and as they are written.
  struct TEffectiveBounds {
    double Min = 0, Max = 0;
    bool IncludeMin = true, IncludeMax = true;
    QString MinText, MaxText;
  };
  TEffectiveBounds EffectiveBounds() const;
};

class TTextEdit : public TCustomTextEdit {
  Q_OBJECT
 public:
  using TCustomTextEdit::TCustomTextEdit;
};
class TIntEdit : public TCustomIntEdit {
  Q_OBJECT
 public:
  using TCustomIntEdit::TCustomIntEdit;
};
class TFloatEdit : public TCustomFloatEdit {
  Q_OBJECT
 public:
  using TCustomFloatEdit::TCustomFloatEdit;
};

namespace velt {
// The user's decimal separator (the default locale's).
QChar EditDecimalSeparator();
// True for a focus change that moves to another top-level window rather than within one.
bool FocusLeavesWindow(QWidget* from, Qt::FocusReason reason);
// The caption of a field, as its warnings name it: the accessible name when one is set, else the
// text of the label whose buddy it is, else the labels standing directly left of it on its line
// (a caption and a symbol: "Délka kořene lk"), without mnemonic marks, index markup and the
// trailing ":" or "="; a unit label ("[m]") or another control ends the search. Empty when the
// field has none or is not laid out yet.
QString FieldCaption(const QWidget* Field);
// The caption FieldCaption gives a field captioned by one label of Text (an index label's caption
// when IndexMarkup), for a value edited elsewhere that is named as the field is.
QString LabelCaption(const QString& Text, bool IndexMarkup = false);
// Whether Widget is the Storno button of the dialog Window (its reject button, or the button named
// or captioned so): a press of it leaves the dialog unchanged, whatever its fields hold.
bool IsStornoButton(const QWidget* Widget, const QWidget* Window);
}  // namespace velt
