/*
 * Runs the print dialog without a user, by registering a function that receives the dialog,
 * inspects or changes its controls by object name, and returns true to confirm or false to cancel.
 * Each test sets fields of TVELTPrintDialog, calls Execute and then compares the fields with what
 * the controls were given. The answerer and the current printer are shared by the whole program,
 * so the answerer is removed when its Answer object ends. One test also installs a translator and
 * must remove it again.
 */
#include "RCPrintDlg.h"

#include "RtlMathErrors.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>

namespace {

// Answers every dialog of a test with Act; forgets it at the end.
struct Answer {
  explicit Answer(velt::PrintDialogAnswerer act) : act_(std::move(act)) {
    // The registered function holds a pointer to this object, so the object must stay in place and
    // live until the last Execute that needs it.
    velt::SetPrintDialogAnswerer([this](QDialog& d) {
      ++calls;
      return act_(d);
    });
  }
  ~Answer() { velt::SetPrintDialogAnswerer(nullptr); }
  int calls = 0;

 private:
  velt::PrintDialogAnswerer act_;
};

template <class T>
T* Control(QDialog& d, const char* name) {
  T* w = d.findChild<T*>(name);
  // A missing control is reported by its name, yet the null pointer is still returned: a fatal
  // assertion cannot be used in a function that returns a value.
  EXPECT_NE(w, nullptr) << name;
  return w;
}

}  // namespace

TEST(VELTPrintDialog, DocumentRangeOffersOnlyItsChoices) {
  TVELTPrintDialog dialog;
  // An empty set of ranges is not kept; it turns into the one choice of all pages.
  dialog.SetDocumentRange(0);
  EXPECT_EQ(dialog.DocumentRange(), PrintRangeBit(prAll));
  dialog.Mode = pdmDocumentSettings;
  dialog.SetDocumentRange(PrintRangeBit(prAll) | PrintRangeBit(prPages));
  Answer answer([](QDialog& d) {
    auto* selection = Control<QRadioButton>(d, "printSelection");
    auto* pages = Control<QRadioButton>(d, "printRange");
    // It is enough that the choice is either disabled or hidden.
    EXPECT_FALSE(selection->isEnabled() && !selection->isHidden());
    EXPECT_TRUE(pages->isEnabled() && !pages->isHidden());
    return false;
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(answer.calls, 1);
}

TEST(VELTPrintDialog, ConfirmedRangeAllOrPages) {
  TVELTPrintDialog dialog;
  dialog.Mode = pdmDocumentSettings;
  dialog.DocumentRangeMin = 1;
  dialog.DocumentRangeMax = 9;
  dialog.PrintRange = prPages;
  dialog.PrintRangeMin = 3;
  dialog.PrintRangeMax = 4;
  {
    // This answer needs a scope of its own. Its destructor clears the shared answerer, so it has
    // to run before the next Answer registers, or it would remove the new function.
    Answer all([](QDialog& d) {
      Control<QRadioButton>(d, "printAll")->setChecked(true);
      return true;
    });
    ASSERT_TRUE(dialog.Execute());
    // The dialog started at pages 3 to 4, so prAll can only come from the button chosen in the
    // answer.
    EXPECT_EQ(dialog.PrintRange, prAll);
  }
  Answer pages([](QDialog& d) {
    Control<QRadioButton>(d, "printRange")->setChecked(true);
    Control<QSpinBox>(d, "from")->setValue(2);
    Control<QSpinBox>(d, "to")->setValue(5);
    return true;
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.PrintRange, prPages);
  EXPECT_EQ(dialog.PrintRangeMin, 2);
  EXPECT_EQ(dialog.PrintRangeMax, 5);
}

TEST(VELTPrintDialog, PageNumbersFromTypedAndConfirmedOrCancelled) {
  for (TPrintDialogMode mode : {pdmDocumentSettings, pdmPrinterSettings}) {
    TVELTPrintDialog dialog;
    dialog.Mode = mode;
    dialog.AditionalKind = akThinInColorAndPagesFrom;
    dialog.PageNumbersFrom = 7;
    // Captured by reference, so one answerer cancels the first run and confirms the second.
    bool confirm = false;
    Answer answer([&](QDialog& d) {
      auto* edit = Control<QSpinBox>(d, "1408");
      EXPECT_FALSE(edit->isHidden());
      // This holds in both runs, because the cancelled first run must not carry its typed 12 over
      // into the second.
      EXPECT_EQ(edit->value(), 7);
      EXPECT_FALSE(Control<QLabel>(d, "1344")->isHidden());
      // The number is typed into the inner line edit, not set with setValue, so the test covers
      // text entered by keyboard and confirmed at once.
      auto* text = edit->findChild<QLineEdit*>();
      text->selectAll();
      QTest::keyClicks(text, "12");
      Control<QCheckBox>(d, "1296")->setChecked(true);
      return confirm;
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.PageNumbersFrom, 7);
    EXPECT_FALSE(dialog.ThinInColor);
    confirm = true;
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.PageNumbersFrom, 12) << mode;
    EXPECT_TRUE(dialog.ThinInColor);
  }
}

TEST(VELTPrintDialog, CheckBoxMeaningsAndTheExtraButton) {
  struct Case { TAditionalKind kind; const char* caption; bool pages; };
  const Case cases[] = {
      {akThinInColor, "obrysy a texty tisknout &barevně", false},
      {akUsePrinterResolution, "použít rozlišení &tiskárny", false},
      {akCustomCheck, "Vlastní", false},
      {akUsePrinterResolutionAndPagesFrom, "použít rozlišení &tiskárny", true},
      {akCustomCheckAndPagesFrom, "Vlastní", true},
  };
  // One check box, "1296", serves all the kinds. The kind decides its caption, the field it starts
  // from and the field it writes back to.
  for (const Case& c : cases) {
    TVELTPrintDialog dialog;
    dialog.Mode = pdmDocumentSettings;
    dialog.AditionalKind = c.kind;
    dialog.CustomCheckText = "Vlastní";
    dialog.UsePrinterResolution = true;
    Answer answer([&](QDialog& d) {
      auto* check = Control<QCheckBox>(d, "1296");
      EXPECT_EQ(check->text(), QString::fromUtf8(c.caption));
      // UsePrinterResolution is true here, so the box starts checked just for the two kinds tied
      // to that field.
      EXPECT_EQ(check->isChecked(), c.kind == akUsePrinterResolution ||
                                        c.kind == akUsePrinterResolutionAndPagesFrom);
      EXPECT_EQ(!Control<QSpinBox>(d, "1408")->isHidden(), c.pages);
      EXPECT_TRUE(Control<QPushButton>(d, "1280")->isHidden());  // no caption
      // Turning the box over makes the result differ from the start. For akUsePrinterResolution it
      // goes from checked to unchecked, and the field from true to false.
      check->setChecked(!check->isChecked());
      return true;
    });
    ASSERT_TRUE(dialog.Execute());
    // For the other kinds the field must stay true, since the box then stands for something else.
    EXPECT_EQ(dialog.UsePrinterResolution, !(c.kind == akUsePrinterResolution ||
                                             c.kind == akUsePrinterResolutionAndPagesFrom));
    // The custom kinds start unchecked and end checked; for the rest CustomCheckChecked stays
    // false.
    EXPECT_EQ(dialog.CustomCheckChecked, c.kind == akCustomCheck || c.kind == akCustomCheckAndPagesFrom);
  }
  TVELTPrintDialog dialog;
  // The caption alone brings the button into view; without one it stayed hidden in the cases
  // above.
  dialog.CustomButtonText = QString::fromUtf8("Hlavička...");
  int clicks = 0;
  // Counts a click only when the sender is the dialog component itself, not the button or the
  // window.
  dialog.OnCustomButtonClick = [&](QObject* sender) { clicks += sender == &dialog; };
  Answer answer([](QDialog& d) {
    auto* button = Control<QPushButton>(d, "1280");
    EXPECT_FALSE(button->isHidden());
    button->click();
    EXPECT_FALSE(d.result() == QDialog::Accepted);  // the dialog stays open
    return false;
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(clicks, 1);
}

TEST(VELTPrintDialog, ValuesOutsideTheDialogsRangeFailBeforeItOpens) {
  TVELTPrintDialog dialog;
  dialog.Mode = pdmDocumentSettings;
  Answer answer([](QDialog&) { return true; });
  // 65536 is one more than an unsigned 16-bit number can hold.
  dialog.Copies = 65536;
  EXPECT_THROW(dialog.Execute(), ERangeError);
  // A valid count again, so that the next failure can come only from the negative page.
  dialog.Copies = 1;
  dialog.PrintRangeMin = -1;
  EXPECT_THROW(dialog.Execute(), ERangeError);
  // Both errors came before a dialog was shown, so the answerer was never asked.
  EXPECT_EQ(answer.calls, 0);
}

TEST(VELTPrintDialog, CancelKeepsEverythingAndDefaultsReset) {
  TVELTPrintDialog dialog;
  dialog.Mode = pdmDocumentSettings;
  dialog.Copies = 3;
  dialog.Collate = true;
  // The printer is shared state and may hold any count at this point, so the test compares with it
  // and not with a fixed number.
  const int copies_before = velt::CurrentPrinter().copyCount();
  Answer answer([](QDialog& d) {
    Control<QSpinBox>(d, "copies")->setValue(5);
    Control<QCheckBox>(d, "collate")->setChecked(false);
    return false;
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.Copies, 3);
  EXPECT_TRUE(dialog.Collate);
  EXPECT_EQ(velt::CurrentPrinter().copyCount(), copies_before);
  dialog.DocumentRangeMax = 4;
  dialog.PrintRange = prPages;
  // The defaults reach further than the fields: the current printer's page goes back to portrait
  // as well.
  dialog.SetDefaults();
  EXPECT_EQ(dialog.PrintRange, prAll);
  EXPECT_EQ(dialog.Copies, 1);
  EXPECT_FALSE(dialog.Collate);
  EXPECT_EQ(velt::CurrentPrinter().pageLayout().orientation(), QPageLayout::Portrait);
}

// The platform's dialog speaks Czech through the toolkit's Czech texts, which lack its newest
// choices (a page list, two-sided printing); the dialog gives them their Czech captions.
TEST(VELTPrintDialog, EveryChoiceOfTheToolkitsDialogIsCzech) {
  QTranslator czech;
  // The skip comes before the translator is installed, so nothing has to be undone.
  if (!czech.load(QLocale(QLocale::Czech), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    GTEST_SKIP() << "the toolkit's Czech texts are not installed";
  QCoreApplication::installTranslator(&czech);
  TVELTPrintDialog dialog;
  dialog.Mode = pdmDocumentSettings;
  dialog.SetDocumentRange(kAllPrintRanges);
  dialog.DocumentRangeMax = 9;
  QStringList texts;
  Answer answer([&](QDialog& d) {
    // The captions are only collected here and checked after the dialog has closed. Each is kept
    // as name=text, so a failure shows which button it belongs to.
    for (QRadioButton* b : d.findChildren<QRadioButton*>())
      texts << b->objectName() + QLatin1Char('=') + b->text();
    return false;
  });
  EXPECT_FALSE(dialog.Execute());
  // Removed before the assertion below, which leaves the test on failure and would keep the
  // translator installed for later tests.
  QCoreApplication::removeTranslator(&czech);
  ASSERT_EQ(answer.calls, 1);
  for (const QString& t : texts) {
    SCOPED_TRACE(t.toStdString());
    // Takes the part after the first "=" and drops the shortcut sign, so "x=&Pages" would be
    // compared as "Pages".
    const QString caption = t.section(QLatin1Char('='), 1).remove(QLatin1Char('&'));
    for (const char* english : {"All", "Pages", "Selection", "Current Page", "Off", "Long side binding",
                                "Short side binding", "Color", "Grayscale"})
      EXPECT_NE(caption, QString::fromLatin1(english));
  }
  EXPECT_TRUE(texts.contains(QStringLiteral("pagesRadioButton=Strany"))) << texts.join(QLatin1Char(' ')).toStdString();
}
