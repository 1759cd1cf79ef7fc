#pragma once
// The print and print-setup dialog of the programs: the platform's print dialog (or page-setup
// dialog) with the programs' Czech captions, centred on the main window's monitor, extended by a
// group of the programs' own: one check box whose meaning the caller chooses (coloured outlines and
// texts, the printer's resolution, or a text of the caller's), a field for the number of the first
// page and an optional extra push button (the drawing printer's "Hlavička..."). The own controls
// carry their numbers as object names: group 1328, check box 1296, label 1344, the page-number
// field 1408 (its arrows are the up-down 1424, limited to 1 to 999) and button 1280.
//
// The process keeps one current printer; a confirmed dialog makes its choice current, a cancelled
// one changes nothing. Main thread only.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

class QDialog;
class QPrinter;

enum TPrintDialogMode { pdmPrinterSettings, pdmDocumentSettings };
enum TPrintRange { prAll, prSelected, prPages };
// A set of TPrintRange as bits (1 << range).
using TPrintRanges = unsigned;
inline constexpr TPrintRanges PrintRangeBit(TPrintRange r) { return 1u << r; }
inline constexpr TPrintRanges kAllPrintRanges =
    PrintRangeBit(prAll) | PrintRangeBit(prSelected) | PrintRangeBit(prPages);

enum TAditionalKind {
  akThinInColor, akUsePrinterResolution, akCustomCheck,
  akThinInColorAndPagesFrom, akUsePrinterResolutionAndPagesFrom, akCustomCheckAndPagesFrom
};

namespace velt {
// The process's current printer (the default printer at first).
QPrinter& CurrentPrinter();
// Answers the dialogs in tests instead of a user: called with the dialog as it is shown (own
// controls filled), it may change the controls and answers whether the user confirmed. Nothing
// is shown on the screen while an answerer is set; nullptr restores the user.
using PrintDialogAnswerer = std::function<bool(QDialog& dialog)>;
void SetPrintDialogAnswerer(PrintDialogAnswerer answerer);
}  // namespace velt

// A system dialog shown modally and, when Centered, centred on the monitor of the application's
// main window (the primary monitor when there is none).
class TStandardDialog : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  bool Centered = true;
  virtual bool Execute() { return false; }

 protected:
  // Before the dialog is shown, with its controls made; after it closed (confirmed or not).
  virtual void BeforeExecute(QDialog&) {}
  virtual void AfterExecute(QDialog&, bool /*confirmed*/) {}
  // Shows the dialog (or hands it to the test answerer) and answers whether it was confirmed.
  bool Show(QDialog& dialog);
};

class TCustomStandardPrintDialog : public TStandardDialog {
  Q_OBJECT
 public:
  using TStandardDialog::TStandardDialog;

  TPrintDialogMode Mode = pdmPrinterSettings;
  TPrintRanges DocumentRange() const { return documentRange_; }
  // Always keeps prAll.
  void SetDocumentRange(TPrintRanges Value) { documentRange_ = Value | PrintRangeBit(prAll); }
  std::int32_t DocumentRangeMin = 1, DocumentRangeMax = 1;
  TPrintRange PrintRange = prAll;
  std::int32_t PrintRangeMin = 1, PrintRangeMax = 1;
  bool PrintToFile = false;
  bool Collate = false;
  std::int32_t Copies = 1;

  // The document's values must lie in 0 to 65535, else ERangeError before anything is shown.
  bool Execute() override;
  // Whole document, one copy, no collation, not to a file; the current printer prints portrait
  // into no file.
  void SetDefaults();

 private:
  TPrintRanges documentRange_ = kAllPrintRanges;
};

class TCustomVELTPrintDialog : public TCustomStandardPrintDialog {
  Q_OBJECT
 public:
  using TCustomStandardPrintDialog::TCustomStandardPrintDialog;

  TAditionalKind AditionalKind = akThinInColor;
  bool ThinInColor = false;
  bool UsePrinterResolution = false;
  bool CustomCheckChecked = false;
  QString CustomCheckText;
  std::int32_t PageNumbersFrom = 1;
  // The extra button is shown only with a caption.
  QString CustomButtonText;
  // When set, the dialog's portrait and landscape choices are disabled.
  bool LockOrientation = false;
  std::function<void(QObject* Sender)> OnCustomButtonClick;
  virtual void CustomButtonClick();

 protected:
  void BeforeExecute(QDialog& dialog) override;
  void AfterExecute(QDialog& dialog, bool confirmed) override;
};

class TVELTPrintDialog : public TCustomVELTPrintDialog {
  Q_OBJECT
 public:
  using TCustomVELTPrintDialog::TCustomVELTPrintDialog;
};
