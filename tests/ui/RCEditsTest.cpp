#include "RCEditLimits.h"
#include "RCEdits.h"

#include "ComUtils.h"
#include "KVMessage.h"
#include "RCFormCheck.h"
#include "RCLabels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <cstring>
#include <stdexcept>

namespace {

// A window with the edit under test and a second control to move the focus to.
struct EditWindow {
  QWidget window;
  QLineEdit* other;
  explicit EditWindow(TCustomTextEdit* edit) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    other = new QLineEdit(&window);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 60000));
    other->setFocus(Qt::TabFocusReason);
  }
  void Leave() {
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
};

// Every message box the test causes, as "caption|text".
struct Messages {
  std::vector<std::string> shown;
  Messages() {
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& r) {
      shown.push_back(r.caption + "|" + r.text);
      return 1;
    });
  }
  ~Messages() { velt::SetMessageBoxAnswerer(nullptr); }
};

struct CzechLocale {
  QLocale old;
  CzechLocale() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia)); }
  ~CzechLocale() { QLocale::setDefault(old); }
};

// The range message of an edit whose text is Text.
template <class Edit>
std::string RangeMessage(Edit& e, const QString& text) {
  std::string message;
  e.OnInvalidValue = [&](TCustomTextEdit*, const QString& t) { message = t.toStdString(); };
  e.setText(text);
  e.PassesChecks(ecFormat | ecRange);
  return message;
}

}  // namespace

TEST(Edits, CommaTypedInCzechBecomesTheFormattedNumberOnLeaving) {
  CzechLocale czech;
  auto* e = new TFloatEdit;
  EditWindow w(e);
  e->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(e, "12.5");
  EXPECT_EQ(e->text(), "12,5");  // the typed point became the user's separator
  w.Leave();
  EXPECT_EQ(e->text(), "12.500");
  EXPECT_DOUBLE_EQ(e->Value(), 12.5);
}

// A letter typed into a decimal field stays where it was typed, and the text is refused as a whole
// on leaving, with the field's range: dropped, "nan" would vanish without a word and "1x5" would be
// taken as 15. Every refusal of a number's text names the range the field takes.
TEST(Edits, ADecimalFieldRefusesATypedLetterWithItsRange) {
  Messages box;
  auto* e = new TFloatEdit;
  e->setAccessibleName(QString::fromUtf8("Délka"));
  e->AttrFormat()->SetDecPlaces(2);
  e->AttrRange()->SetMin(0.1);
  e->AttrRange()->SetMax(100);
  e->SetValue(3);
  EditWindow w(e);
  const std::string range = " Hodnota musí být v rozsahu <0.10, 100.00>.";
  const struct {
    const char* Typed;
    const char* Shown;  // as typed, before leaving
    const char* Refusal;
  } cases[] = {
      {"nan", "nan", "Je očekáváno číslo."},
      {"1x5", "1x5", "Je očekáváno číslo."},
      {"1e", "1E", "Je očekáváno číslo."},
      {"123456789012", "123456789012", "Zadaná hodnota je příliš dlouhá."},
  };
  for (const auto& c : cases) {
    box.shown.clear();
    e->setFocus(Qt::TabFocusReason);
    e->selectAll();
    QTest::keyClicks(e, c.Typed);
    EXPECT_EQ(e->text().toStdString(), c.Shown) << c.Typed;
    w.Leave();
    EXPECT_EQ(box.shown, std::vector<std::string>{std::string("Chybná hodnota|Délka: ") + c.Refusal + range}) << c.Typed;
    EXPECT_EQ(e->text(), "3.00") << c.Typed;
  }
}

TEST(Edits, IntervalTextsOfTheRangeMessage) {
  struct Case {
    int min, max;
    bool includeZero, includeMin;
    const char* text;
    const char* interval;
  };
  const Case cases[] = {
      {-5, 5, false, true, "0", "<-5, 0), (0, 5>"},
      {0, 5, false, true, "0", "(0, 5>"},
      {-10, 0, false, true, "0", "<-10, 0)"},
      {1, 10, true, true, "11", "<1, 10>"},
      {1, 10, true, false, "1", "(1, 10>"},
  };
  for (const Case& c : cases) {
    TIntEdit e;
    e.AttrRange()->SetMin(c.min);
    e.AttrRange()->SetMax(c.max);
    e.AttrRange()->SetIncludeZero(c.includeZero);
    e.AttrRange()->SetIncludeMin(c.includeMin);
    EXPECT_EQ(RangeMessage(e, c.text),
              std::string("Hodnota musí být v rozsahu ") + c.interval + ".")
        << c.interval;
  }
  // The bounds of an integer edit in base 16 are written in decimal.
  TIntEdit hex;
  hex.SetBase(16);
  hex.AttrRange()->SetMin(0);
  hex.AttrRange()->SetMax(255);
  EXPECT_EQ(RangeMessage(hex, "100"), "Hodnota musí být v rozsahu <0, 255>.");
  // A float edit writes its bounds in its format.
  TFloatEdit f;
  f.AttrRange()->SetMin(-5);
  f.AttrRange()->SetMax(5);
  f.AttrRange()->SetIncludeZero(false);
  EXPECT_EQ(RangeMessage(f, "0"), "Hodnota musí být v rozsahu <-5.000, 0), (0, 5.000>.");
  // Both bounds in fixed notation, also one the edit's places would write in the exponent form
  // ("-10000000.00" in eleven places), so that the range never mixes the two forms.
  TFloatEdit wide;
  wide.AttrFormat()->SetPlaces(11);
  wide.AttrFormat()->SetDecPlaces(2);
  wide.AttrRange()->SetMin(-1e7);
  wide.AttrRange()->SetMax(1e7);
  EXPECT_EQ(RangeMessage(wide, "20000000"), "Hodnota musí být v rozsahu <-10000000.00, 10000000.00>.");
  EXPECT_EQ(RangeMessage(wide, "-10000000"), "");
}

// A value whose text is wider than the edit is no value the edit can hold: it is refused with the
// edit's range, not cut to the places ("1E90" would stand as "1.0E+" and read as 0).
TEST(Edits, AValueWiderThanTheEditIsRefusedNotCut) {
  TFloatEdit f;
  f.AttrFormat()->SetPlaces(5);
  f.AttrFormat()->SetDecPlaces(2);
  f.AttrRange()->SetMin(-9.99);
  f.AttrRange()->SetMax(99.99);
  const struct {
    const char* Typed;
    const char* Shown;  // nullptr: refused
  } cases[] = {{"1.5", "1.50"}, {"99.99", "99.99"}, {"-9.99", "-9.99"}, {"1E90", nullptr}, {"100", nullptr}};
  for (const auto& c : cases) {
    const std::string message = RangeMessage(f, QString::fromLatin1(c.Typed));
    if (c.Shown) {
      EXPECT_EQ(message, "") << c.Typed;
      EXPECT_EQ(f.text().toStdString(), c.Shown) << c.Typed;
    } else {
      EXPECT_EQ(message, "Hodnota musí být v rozsahu <-9.99, 99.99>.") << c.Typed;
    }
  }
}

TEST(Edits, BoundsAreComparedAtTheShownPrecision) {
  TFloatEdit e;
  e.AttrRange()->SetMin(0.0004);  // shown as 0.000 with three decimals
  e.AttrRange()->SetMax(10);
  EXPECT_EQ(RangeMessage(e, "0"), "");
  EXPECT_EQ(e.text(), "0.000");  // the range check normalises the text
  EXPECT_NE(RangeMessage(e, "-0.001"), "");
}

TEST(Edits, ConversionsAndTheirFailures) {
  TIntEdit i;
  i.AttrFormat()->SetPlaces(12);
  std::string message;
  i.OnInvalidValue = [&](TCustomTextEdit*, const QString& t) { message = t.toStdString(); };
  i.setText("99999999999");  // beyond 32 bits
  EXPECT_FALSE(i.PassesChecks(ecFormat));
  EXPECT_EQ(message, "Je očekáváno číslo. Hodnota musí být v rozsahu <-2147483647, 2147483647>.");
  i.setText("-2147483647");
  EXPECT_TRUE(i.PassesChecks(ecFormat));
  EXPECT_EQ(i.Value(), -2147483647);
  i.setText("");  // empty passes the format check but not the range without AllowEmpty
  EXPECT_TRUE(i.PassesChecks(ecFormat));
  EXPECT_FALSE(i.PassesChecks(ecFormat | ecRange));
  EXPECT_EQ(message, "Je očekávána neprázdná hodnota.");
  i.setText("-");
  EXPECT_EQ(i.Value(), 0);

  // Empty edits whose range allows it read the unset values, and writing them empties the edit.
  i.AttrRange()->SetAllowEmpty(true);
  i.setText("");
  EXPECT_EQ(i.Value(), -2147483647 - 1);
  i.SetValue(5);
  i.SetValue(UnsetInt());
  EXPECT_TRUE(i.IsEmpty());
  TFloatEdit f;
  f.AttrRange()->SetAllowEmpty(true);
  const double v = f.Value();
  std::uint64_t bits;
  std::memcpy(&bits, &v, 8);
  EXPECT_EQ(bits, 0xFFFFFFFFFFFFFFFFull);
  f.SetValue(1.5);
  EXPECT_EQ(f.text(), "1.500");
  f.SetValue(UnsetDouble());
  EXPECT_TRUE(f.IsEmpty());

  // Texts too long for Places, and the platform's number syntax.
  TTextEdit t;
  t.AttrFormat()->SetPlaces(3);
  t.OnInvalidValue = [&](TCustomTextEdit*, const QString& m) { message = m.toStdString(); };
  t.setText("abcd");  // the edit's maximum length follows Places
  EXPECT_EQ(t.text(), "abc");
  bool valid = true;
  f.TextToValue("1e3", &valid);
  EXPECT_TRUE(valid);
  EXPECT_DOUBLE_EQ(f.TextToValue("-1.5E+2"), -150);
  for (const char* bad : {"1..2", "e5", "1e", "+-1", "1 2", "inf"}) {
    f.TextToValue(bad, &valid);
    EXPECT_FALSE(valid) << bad;
  }
}

TEST(Edits, BaseSixteenKeepsTheValue) {
  auto* e = new TIntEdit;
  EditWindow w(e);
  e->setText("255");
  e->SetBase(16);
  EXPECT_EQ(e->text(), "FF");
  EXPECT_EQ(e->Value(), 255);
  e->setFocus(Qt::TabFocusReason);
  e->clear();
  QTest::keyClicks(e, "1a");  // a is shown as A
  EXPECT_EQ(e->text(), "1A");
  bool valid = false;
  EXPECT_EQ(e->TextToValue("1A", &valid), 26);
  EXPECT_TRUE(valid);
  e->TextToValue("1AG", &valid);  // G is no hexadecimal digit
  EXPECT_FALSE(valid);
  e->SetBase(10);
  EXPECT_EQ(e->text(), "26");
  e->TextToValue("1A", &valid);  // nor is A a decimal one
  EXPECT_FALSE(valid);
}

// A count typed with a letter, a decimal point or another sign than "-" is no count: the edit
// keeps what was typed, refuses it on leaving with the field's name and shows the value in use
// again. With the character dropped "1e90" would be taken as 190.
TEST(Edits, AnIntegerEditRefusesATypedLetterInsteadOfDroppingIt) {
  Messages box;
  auto* e = new TIntEdit;
  e->setAccessibleName(QString::fromUtf8("Počet vlož."));
  e->AttrRange()->SetMin(2);
  e->AttrRange()->SetMax(100000);
  e->SetExitChecks(ecFormat | ecRange);
  e->setText("5");
  EditWindow w(e);
  int changed = 0;
  e->OnChangedValue = [&](TCustomTextEdit*) { ++changed; };
  const std::pair<const char*, const char*> cases[] = {
      {"1e90", "1E90"}, {"12x", "12X"}, {"1.5", "1.5"}, {"3,0", "3,0"}, {"1 0", "1 0"}, {"\xe2\x88\x92" "1", "\xe2\x88\x92" "1"}};
  for (const auto& [typed, shown] : cases) {
    box.shown.clear();
    e->setFocus(Qt::TabFocusReason);
    e->selectAll();
    // Each character as the keyboard sends it (the minus sign has no key of its own).
    for (const QChar c : QString::fromUtf8(typed)) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(e, &press);
    }
    EXPECT_EQ(e->text(), QString::fromUtf8(shown));
    w.Leave();
    EXPECT_EQ(e->text(), "5") << typed;
    EXPECT_EQ(e->Value(), 5) << typed;
    EXPECT_EQ(box.shown, std::vector<std::string>{"Chybná hodnota|Počet vlož.: Je očekáváno číslo. Hodnota musí být v "
                                                  "rozsahu <2, 100000>."})
        << typed;
  }
  EXPECT_EQ(changed, 0);
  // Digits alone are still a count, and pasted text is kept as typed text is.
  e->setFocus(Qt::TabFocusReason);
  e->selectAll();
  QTest::keyClicks(e, "190");
  w.Leave();
  EXPECT_EQ(e->Value(), 190);
  EXPECT_EQ(changed, 1);
  e->setText("2e3");
  EXPECT_EQ(e->text(), "2e3");
  EXPECT_FALSE(e->PassesChecks(ecFormat));
}

TEST(Edits, FailedExitPutsBackTheEntryTextAndKeepsTheFocus) {
  Messages box;
  auto* e = new TFloatEdit;
  e->AttrRange()->SetMin(0);
  e->AttrRange()->SetMax(10);
  e->SetExitChecks(ecFormat | ecRange);
  e->setText("2.000");
  EditWindow w(e);
  int changed = 0;
  e->OnChangedValue = [&](TCustomTextEdit*) { ++changed; };
  e->setFocus(Qt::TabFocusReason);
  e->setText("1.000");  // typed, then a valid value is not what we leave with
  e->setText("12");
  w.Leave();
  EXPECT_EQ(e->text(), "2.000");  // the text on entry, not the last valid one
  EXPECT_TRUE(e->hasFocus());
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(box.shown,
            (std::vector<std::string>{"Chybná hodnota|Hodnota musí být v rozsahu <0.000, 10.000>."}));

  // A valid change ends with the formatted text and one OnChangedValue.
  e->setText("3");
  w.Leave();
  EXPECT_EQ(e->text(), "3.000");
  EXPECT_EQ(changed, 1);
}

// A value handler that throws while the edit is left must not leave the edit deaf to its next
// exits: the edit's own "leaving" mark goes down however the handler ends.
TEST(Edits, AValueHandlerThatThrowsDoesNotSilenceTheNextExit) {
  struct Probe : TFloatEdit {
    using TFloatEdit::focusOutEvent;
  };
  auto* e = new Probe;
  EditWindow w(e);
  int changed = 0;
  bool fail = true;
  e->OnChangedValue = [&](TCustomTextEdit*) {
    ++changed;
    if (fail) throw std::runtime_error("handler failed");
  };
  e->setFocus(Qt::TabFocusReason);
  e->setText("3");
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  EXPECT_THROW(e->focusOutEvent(&out), std::runtime_error);
  EXPECT_EQ(changed, 1);
  fail = false;
  e->setText("4");
  e->focusOutEvent(&out);
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(e->text(), "4.000");
}

TEST(Edits, AnotherTopLevelWindowDoesNotEndTheEdit) {
  auto* e = new TFloatEdit;
  EditWindow w(e);
  int changed = 0;
  e->OnChangedValue = [&](TCustomTextEdit*) { ++changed; };
  e->setFocus(Qt::TabFocusReason);
  e->setText("7");
  {
    QWidget popup;
    auto* other = new QLineEdit(&popup);
    popup.show();
    popup.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&popup, 60000));
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(e->text(), "7");  // not formatted: the edit did not end
  }
  w.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window, 60000));
  e->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(e->EntryText(), "");  // coming back is no new entry
  w.Leave();
  EXPECT_EQ(e->text(), "7.000");
  EXPECT_EQ(changed, 1);
}

TEST(Edits, EditButtonAndCheckValid) {
  QWidget parent;
  auto* e = new TFloatEdit(&parent);
  e->setGeometry(10, 10, 120, 22);
  e->SetEditButton(true);
  EXPECT_EQ(e->WidthEx(), 120);
  EXPECT_EQ(e->width(), 120 - 22 + 2 * e->BorderWidth());
  int clicks = 0;
  e->OnEditButtonClick = [&](TCustomTextEdit*) { ++clicks; };
  parent.show();
  e->setFocus();
  QTest::keyClick(e, Qt::Key_Space, Qt::ControlModifier);
  e->EditButtonControl()->SpeedButton()->click();
  EXPECT_EQ(clicks, 2);
  e->SetEditButton(false);
  EXPECT_EQ(e->width(), 120);

  Messages box;
  e->setText("1e");  // allowed characters, but no number
  e->setEnabled(false);
  EXPECT_TRUE(e->CheckValid());
  e->setEnabled(true);
  e->hide();
  EXPECT_TRUE(e->CheckValid());
  e->show();
  EXPECT_FALSE(e->CheckValid());
  EXPECT_EQ(e->selectedText(), e->text());
}

TEST(Edits, EnterAsTabAndTheTextWithoutFocus) {
  auto* e = new TFloatEdit;
  EditWindow w(e);
  e->SetCapturedEnter(true);
  e->setFocus(Qt::TabFocusReason);
  e->setText("4");
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_TRUE(w.other->hasFocus());
  EXPECT_EQ(e->text(), "4.000");
  // Without the focus a number is painted right-aligned in the edit.
  const QImage img = e->grab().toImage();
  int leftmost = img.width(), rightmost = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 3; x < img.width() - 3; ++x)
      if (qGray(img.pixel(x, y)) < 100) {
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
      }
  ASSERT_GE(rightmost, 0);
  EXPECT_GT(leftmost, img.width() / 2);
  EXPECT_GT(rightmost, img.width() - 12);
}

// A panel of a main window as the input frames build it: a caption and a symbol before the edit,
// its unit after it, a second edit below and a button.
struct FramePanel {
  QWidget window;
  TFloatEdit* edit;
  TFloatEdit* next;
  QPushButton* button;
  int clicks = 0;
  int changes = 0;
  explicit FramePanel(QWidget* parent = nullptr) : window(parent) {
    auto* grid = new QGridLayout(&window);
    grid->addWidget(new QLabel(QString::fromUtf8("Délka kořene"), &window), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("lk ="), &window), 0, 1);
    edit = new TFloatEdit(&window);
    edit->AttrFormat()->SetDecPlaces(2);
    edit->AttrRange()->SetMin(0.1);
    edit->AttrRange()->SetMax(100);
    edit->SetValue(3);
    grid->addWidget(edit, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("[m]"), &window), 0, 3);
    next = new TFloatEdit(&window);
    next->SetValue(0.2);
    grid->addWidget(new QLabel(QString::fromUtf8("Průměr kořene"), &window), 1, 0);
    grid->addWidget(next, 1, 2);
    button = new QPushButton(QString::fromUtf8("Výpočet"), &window);
    grid->addWidget(button, 2, 2);
    QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    edit->OnChangedValue = [this](TCustomTextEdit*) { ++changes; };
  }
  void Show() {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 60000));
  }
  // The user enters the edit and types Text over what it holds.
  void Type(const char* text) {
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
};

TEST(EditsOutsideADialog, ARefusedValueNeverLeavesTheEditWhateverEndsTheEntry) {
  Messages box;
  FramePanel p;
  p.Show();
  const std::string refused =
      "Chybná hodnota|Délka kořene lk: Hodnota musí být v rozsahu <0.10, 100.00>.";
  // Tab: the range is checked although the edit's own exit checks hold the format only.
  EXPECT_EQ(p.edit->ExitChecks(), ecFormat);
  p.Type("0");
  QTest::keyClick(p.edit, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(box.shown, std::vector<std::string>{refused});
  EXPECT_EQ(p.edit->text(), "3.00");
  EXPECT_EQ(p.changes, 0);
  EXPECT_TRUE(p.edit->hasFocus());

  // A click on the button: refused the same, and the click does not reach the button.
  box.shown.clear();
  p.Type("0");
  QTest::mouseClick(p.button, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(box.shown, std::vector<std::string>{refused});
  EXPECT_EQ(p.clicks, 0);
  EXPECT_EQ(p.edit->text(), "3.00");
  EXPECT_TRUE(p.edit->hasFocus());
  // The next click is the user's again.
  QTest::mouseClick(p.button, Qt::LeftButton);
  EXPECT_EQ(p.clicks, 1);

  // A click into the other edit; then a value in range goes through at once.
  box.shown.clear();
  p.Type("200");
  QTest::mouseClick(p.next, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(box.shown, std::vector<std::string>{refused});
  EXPECT_TRUE(p.edit->hasFocus());
  p.Type("2");
  QTest::mouseClick(p.button, Qt::LeftButton);
  EXPECT_EQ(p.edit->text(), "2.00");
  EXPECT_EQ(p.changes, 1);
  EXPECT_EQ(p.clicks, 2);
  EXPECT_EQ(box.shown.size(), 1u);
}

// A dialog's field checks a changed value's range as it is left, as a frame's does, and again when
// the dialog is accepted; either way the refused value gives way to the one in use, and Storno
// pressed from the field checks nothing.
TEST(EditsOutsideADialog, ADialogsFieldChecksTheRangeAsItIsLeftAndOnAccepting) {
  Messages box;
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  FramePanel panel(&dialog);  // goes before the dialog
  layout->addWidget(&panel.window);
  auto* storno = new QPushButton(QStringLiteral("Storno"), &dialog);
  layout->addWidget(storno);
  QObject::connect(storno, &QPushButton::clicked, &dialog, &QDialog::reject);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 60000));
  const std::vector<std::string> refused{"Chybná hodnota|Délka kořene lk: Hodnota musí být v rozsahu <0.10, 100.00>."};
  // Whether the dialog takes the change at once (its own display of what follows) or only at OK.
  for (const bool takenAtOnce : {false, true}) {
    SCOPED_TRACE(takenAtOnce);
    int changes = 0;
    panel.edit->OnChangedValue = nullptr;
    if (takenAtOnce) panel.edit->OnChangedValue = [&changes](TCustomTextEdit*) { ++changes; };
    for (const char* typed : {"0", "1e90", "100.01", "nan"}) {
      box.shown.clear();
      panel.Type(typed);
      QTest::keyClick(panel.edit, Qt::Key_Tab);
      QApplication::processEvents();
      ASSERT_EQ(box.shown.size(), 1u) << typed;
      EXPECT_EQ(box.shown[0].rfind("Chybná hodnota|Délka kořene lk: ", 0), 0u) << typed;
      EXPECT_NE(box.shown[0].find("Hodnota musí být v rozsahu <0.10, 100.00>."), std::string::npos) << typed;
      EXPECT_EQ(panel.edit->text(), "3.00") << typed;
      EXPECT_TRUE(panel.edit->hasFocus()) << typed;
    }
    EXPECT_EQ(changes, 0);
  }
  // Accepted from the field being typed in (Enter on the dialog's default button): the OK's check
  // refuses it, names the field, and the value in use comes back.
  panel.edit->OnChangedValue = nullptr;
  box.shown.clear();
  panel.Type("0");
  EXPECT_FALSE(panel.edit->CheckValid());
  EXPECT_EQ(box.shown, refused);
  EXPECT_EQ(panel.edit->text(), "3.00");
  EXPECT_TRUE(panel.edit->hasFocus());

  // Storno from the field holding a refused value: no check, the dialog left as it was.
  box.shown.clear();
  panel.Type("0");
  QTest::mouseClick(storno, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(box.shown.empty());
  EXPECT_EQ(panel.edit->text(), "3.00");
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
}

// A value typed into a dialog's field and refused by the dialog's OK gives way to the value in use
// at once, so that the next OK finds nothing to refuse: the value the dialog was opened with, or
// the last one a check passed. A value the program put there stays for the user to see and mend.
TEST(EditsOutsideADialog, AValueRefusedOnOkGivesWayToTheValueInUse) {
  Messages box;
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  FramePanel panel(&dialog);
  layout->addWidget(&panel.window);
  panel.edit->OnChangedValue = nullptr;
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 60000));
  const std::string refused = "Chybná hodnota|Délka kořene lk: Hodnota musí být v rozsahu <0.10, 100.00>.";
  const struct {
    const char* Typed;
    const char* Shown;  // after the OK that refuses it
    const char* Why;
  } cases[] = {
      {"1e90", "3.00", "the value the dialog was opened with"},
      {"0", "3.00", "refused again: still that value"},
      {"7", nullptr, "taken by the OK: now the value in use"},
      {"200", "7.00", "the value the last OK took"},
  };
  for (const auto& c : cases) {
    box.shown.clear();
    // Typed and accepted from the field, as Enter on the dialog's default button does.
    panel.Type(c.Typed);
    if (!c.Shown) {
      EXPECT_TRUE(panel.edit->CheckValid()) << c.Typed;
      continue;
    }
    EXPECT_FALSE(panel.edit->CheckValid()) << c.Typed;
    EXPECT_EQ(box.shown, std::vector<std::string>{refused}) << c.Typed;
    EXPECT_EQ(panel.edit->text().toStdString(), c.Shown) << c.Typed << ": " << c.Why;
    EXPECT_TRUE(panel.edit->hasFocus()) << c.Typed;
    // The next OK finds nothing to refuse.
    EXPECT_TRUE(panel.edit->CheckValid()) << c.Typed;
    EXPECT_EQ(box.shown.size(), 1u) << c.Typed;
  }
  // A value the program put there stays for the user to see and mend.
  panel.next->setFocus();
  QApplication::processEvents();
  panel.edit->SetValue(500);
  box.shown.clear();
  EXPECT_FALSE(panel.edit->CheckValid());
  EXPECT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(panel.edit->text(), "500.00");
}

// A field takes no number beyond the limit of its quantity, whatever its range, and names the
// range within the limit; without a limit of its own none beyond 10^15.
TEST(EditsOutsideADialog, AFieldTakesNoValueBeyondItsQuantitysLimit) {
  Messages box;
  FramePanel p;
  p.edit->AttrRange()->SetMin(-1e99);
  p.edit->AttrRange()->SetMax(1e99);
  p.Show();
  p.Type("1E90");
  EXPECT_FALSE(p.edit->CheckValid());
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(box.shown[0].rfind("Chybná hodnota|Délka kořene lk: Hodnota musí být v rozsahu <", 0), 0u) << box.shown[0];
  velt::SetEditLimit(p.edit, 1000);
  box.shown.clear();
  p.Type("1000.01");
  EXPECT_FALSE(p.edit->CheckValid());
  EXPECT_EQ(box.shown, std::vector<std::string>{
                           "Chybná hodnota|Délka kořene lk: Hodnota musí být v rozsahu <-1000.00, 1000.00>."});
  box.shown.clear();
  p.Type("-1000");
  EXPECT_TRUE(p.edit->CheckValid());
  EXPECT_TRUE(box.shown.empty());
  // A narrower range of the field stays.
  p.edit->AttrRange()->SetMin(0.1);
  p.edit->AttrRange()->SetIncludeMin(false);
  p.Type("0.1");
  EXPECT_FALSE(p.edit->CheckValid());
  EXPECT_EQ(box.shown, std::vector<std::string>{
                           "Chybná hodnota|Délka kořene lk: Hodnota musí být v rozsahu (0.10, 1000.00>."});
}

// A frame checked before it is left (a tool button that takes no focus asked for another mode)
// while the user is still in the field: the refused value gives way to the one the data hold, the
// user stays in the field; a field not being typed in keeps its text.
TEST(EditsOutsideADialog, AFrameCheckPutsTheValueInUseBackIntoTheField) {
  Messages box;
  FramePanel p;
  p.Show();
  p.Type("0");
  EXPECT_FALSE(CheckControlsValid(&p.window));
  EXPECT_EQ(box.shown, std::vector<std::string>{
                           "Chybná hodnota|Délka kořene lk: Hodnota musí být v rozsahu <0.10, 100.00>."});
  EXPECT_EQ(p.edit->text(), "3.00");
  EXPECT_TRUE(p.edit->hasFocus());
  EXPECT_EQ(p.changes, 0);
  // Left now, the field has nothing to refuse and nothing changed.
  QTest::keyClick(p.edit, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(p.edit->text(), "3.00");
  EXPECT_EQ(p.changes, 0);
  // A value out of range that the field holds without being typed in stays for the user to see.
  box.shown.clear();
  p.edit->SetValue(200);
  EXPECT_FALSE(CheckControlsValid(&p.window));
  EXPECT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(p.edit->text(), "200.00");
}

TEST(EditsOutsideADialog, TheCaptionIsTheLabelBeforeTheField) {
  QWidget window;
  window.resize(500, 200);
  // Fields placed by coordinates in two columns, as the shape panels place them: the unit of the
  // first column does not belong to the field of the second.
  auto place = [&](QWidget* w, int x, int y, int width) { w->setGeometry(x, y, width, 21); };
  auto* k1 = new TIndexLabel(&window);
  k1->SetCaption(QStringLiteral("k\\_1\\- :"));
  place(k1, 6, 20, 34);
  auto* e1 = new TFloatEdit(&window);
  place(e1, 42, 20, 60);
  auto* u1 = new TIndexLabel(&window);
  u1->SetCaption(QStringLiteral("[m]"));
  place(u1, 104, 20, 36);
  auto* k4 = new TIndexLabel(&window);
  k4->SetCaption(QStringLiteral("k\\_4\\- :"));
  place(k4, 146, 20, 34);
  auto* e4 = new TFloatEdit(&window);
  place(e4, 182, 20, 60);
  // A label whose buddy the field is, with a mnemonic; a field after a radio button and a label.
  auto* buddy = new QLabel(QStringLiteral("&Výška    :"), &window);
  place(buddy, 6, 60, 60);
  auto* radio = new QRadioButton(QStringLiteral("Násep"), &window);
  place(radio, 6, 100, 60);
  auto* label = new QLabel(QStringLiteral("Hloubka :"), &window);
  place(label, 70, 100, 60);
  auto* e5 = new TFloatEdit(&window);
  place(e5, 134, 100, 60);
  auto* e6 = new TFloatEdit(&window);
  place(e6, 300, 60, 60);
  buddy->setBuddy(e6);
  // A field with nothing before it.
  auto* bare = new TFloatEdit(&window);
  place(bare, 6, 140, 60);
  window.show();
  const struct {
    QWidget* field;
    const char* caption;
  } cases[] = {{e1, "k1"}, {e4, "k4"}, {e5, "Hloubka"}, {e6, "Výška"}, {bare, ""}};
  for (const auto& c : cases) EXPECT_EQ(velt::FieldCaption(c.field).toStdString(), c.caption);
  e4->setAccessibleName(QStringLiteral("Výška opěry"));
  EXPECT_EQ(velt::FieldCaption(e4).toStdString(), "Výška opěry");
}

// A value typed after the user has left the field and come back to it is compared with the value
// in use, however the focus came back: a click into the field of a window that another window (a
// report's preview, a message) had covered comes in as the window's return, and the value the
// field held when it was first entered is then a value like any other (a bearing capacity typed
// back to 0 after a report is taken as 0). Focus that leaves for another window and returns while
// the user is in the field still keeps the first value to fall back on.
TEST(EditsOutsideADialog, AValueTypedAfterTheWindowComesBackIsComparedWithTheValueInUse) {
  Messages box;
  FramePanel p;
  p.Show();
  std::vector<QString> handed;
  p.edit->OnChangedValue = [&](TCustomTextEdit* e) { handed.push_back(e->text()); };
  auto enter = [&](Qt::FocusReason Reason) {
    QFocusEvent in(QEvent::FocusIn, Reason);
    QCoreApplication::sendEvent(p.edit, &in);
  };
  auto leave = [&](Qt::FocusReason Reason) {
    QFocusEvent out(QEvent::FocusOut, Reason);
    QCoreApplication::sendEvent(p.edit, &out);
    QApplication::processEvents();
  };
  enter(Qt::MouseFocusReason);
  p.edit->setText(QStringLiteral("5"));
  leave(Qt::TabFocusReason);
  ASSERT_EQ(handed, std::vector<QString>{QStringLiteral("5.00")});
  // Back through the window's return, and the first value typed again: handed on.
  enter(Qt::ActiveWindowFocusReason);
  p.edit->setText(QStringLiteral("3"));
  leave(Qt::TabFocusReason);
  EXPECT_EQ(handed, (std::vector<QString>{QStringLiteral("5.00"), QStringLiteral("3.00")}));
  // In the field, away to another window and back: the value it held when entered still counts,
  // so the same text typed is no change, and another one is.
  enter(Qt::MouseFocusReason);
  leave(Qt::ActiveWindowFocusReason);
  enter(Qt::ActiveWindowFocusReason);
  p.edit->setText(QStringLiteral("3.00"));
  leave(Qt::TabFocusReason);
  EXPECT_EQ(handed.size(), 2u);
  enter(Qt::MouseFocusReason);
  leave(Qt::ActiveWindowFocusReason);
  enter(Qt::ActiveWindowFocusReason);
  p.edit->setText(QStringLiteral("7"));
  leave(Qt::TabFocusReason);
  EXPECT_EQ(handed.back(), QStringLiteral("7.00"));
  EXPECT_TRUE(box.shown.empty());
}

// A field whose value in use its own range refuses (a new surcharge's 0 in a field above 0, a
// count from 1 that starts at 0): a refused value gives way to the nearest value the range takes,
// never to the refused one, so that leaving the field again brings no message and OK takes it.
TEST(EditsOutsideADialog, ARefusedValueGivesWayToAValueItsRangeTakes) {
  struct Case {
    const char* Range;  // as the warning writes it
    double Min, Max;
    bool IncludeMin, IncludeMax, IncludeZero;
    const char* InUse;
    const char* Typed;
    const char* Shown;  // what the refused value gives way to
  } cases[] = {
      {"(0.00, 1000000.00>", 0, 1e6, false, true, true, "0.00", "nan", "0.01"},
      {"(0.00, 1000000.00>", 0, 1e6, false, true, true, "0.00", "1e90", "0.01"},
      {"<1.00, 10.00>", 1, 10, true, true, true, "20.00", "-1", "10.00"},
      {"<-5.00, 0), (0, 5.00>", -5, 5, true, true, false, "0.00", "x", "0.01"},
      {"<0.00, 5.00)", 0, 5, true, false, true, "7.00", "9", "4.99"},
      // A value in use that the range takes is put back as it was.
      {"(0.00, 1000000.00>", 0, 1e6, false, true, true, "3.00", "nan", "3.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    SCOPED_TRACE(c.InUse);
    Messages box;
    FramePanel p;
    TFloatRangeAttr& r = *p.edit->AttrRange();
    r.SetMin(c.Min);
    r.SetMax(c.Max);
    r.SetIncludeMin(c.IncludeMin);
    r.SetIncludeMax(c.IncludeMax);
    r.SetIncludeZero(c.IncludeZero);
    // As a dialog's fields that check their range at every leaving.
    p.edit->SetExitChecks(ecFormat | ecRange);
    p.edit->setText(QString::fromUtf8(c.InUse));
    p.Show();
    p.Type(c.Typed);
    QTest::keyClick(p.edit, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_NE(box.shown[0].find("v rozsahu " + std::string(c.Range) + "."), std::string::npos) << box.shown[0];
    EXPECT_EQ(p.edit->text().toStdString(), c.Shown);
    EXPECT_TRUE(p.edit->hasFocus());
    // Leaving again: nothing to refuse.
    QTest::keyClick(p.edit, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(box.shown.size(), 1u) << box.shown.back();
    EXPECT_FALSE(p.edit->hasFocus());
    EXPECT_TRUE(CheckControlsValid(&p.window));
    EXPECT_EQ(box.shown.size(), 1u);
  }
  // An empty field held no value: a refused one leaves it empty for the next try, unless every
  // leaving checks its range.
  for (const bool rangeOnLeaving : {false, true}) {
    Messages box;
    FramePanel p;
    p.edit->AttrRange()->SetMin(0);
    p.edit->AttrRange()->SetIncludeMin(false);
    if (rangeOnLeaving) p.edit->SetExitChecks(ecFormat | ecRange);
    p.edit->setText(QString());
    p.Show();
    p.Type("nan");
    QTest::keyClick(p.edit, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(p.edit->text(), rangeOnLeaving ? "0.01" : "") << rangeOnLeaving;
    QTest::keyClick(p.edit, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(box.shown.size(), 1u) << rangeOnLeaving;
  }
  // The same when the dialog's OK refuses the value typed, and for a count.
  Messages box;
  FramePanel p;
  p.edit->AttrRange()->SetMin(0);
  p.edit->AttrRange()->SetIncludeMin(false);
  p.edit->setText(QStringLiteral("0.00"));
  p.Show();
  p.Type("nan");
  EXPECT_FALSE(p.edit->CheckValid());
  EXPECT_EQ(p.edit->text(), "0.01");
  EXPECT_TRUE(p.edit->CheckValid());
  EXPECT_EQ(box.shown.size(), 1u);

  auto* count = new TIntEdit(&p.window);
  count->AttrRange()->SetMin(1);
  count->AttrRange()->SetMax(20);
  count->SetExitChecks(ecFormat | ecRange);
  count->SetValue(0);
  p.window.layout()->addWidget(count);
  count->show();
  box.shown.clear();
  QTest::mouseClick(count, Qt::LeftButton);
  count->selectAll();
  QTest::keyClicks(count, "1e9");
  QTest::keyClick(count, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(count->text(), "1");
  QTest::keyClick(count, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(box.shown.size(), 1u);
}
