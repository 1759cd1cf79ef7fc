/*
 * Runs the print dialog and the printer settings dialog, and keeps the chosen printer for the
 * whole program in CurrentPrinter. Execute works on a copy of that printer and writes it back only
 * after confirmation. Around the modal run in Show it calls BeforeExecute, where
 * TCustomVELTPrintDialog adds its own controls, and AfterExecute, which finds them again by object
 * name and stores their values. An answerer set beforehand decides the dialog in place of the
 * user.
 */
#include "RCPrintDlg.h"

#include "KVModule.h"
#include "RtlMathErrors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

#include <climits>
#include <utility>
#include <memory>

namespace velt {

namespace {

// One answerer serves all dialogs until it is replaced. As a local static it is made on first use,
// whatever the order in which other statics are initialized.
PrintDialogAnswerer& Answerer() {
  static PrintDialogAnswerer answerer;
  return answerer;
}

// Everything of a printer that the dialogs choose.
void CopyPrinter(const QPrinter& from, QPrinter& to) {
  // A QPrinter cannot be copied as a whole, so the settings go over one by one; one that is
  // missing here would be lost both on the way into the dialog and on the way back.
  to.setOutputFormat(from.outputFormat());
  // Naming a valid printer switches a QPrinter to native output, so the name must not be set when
  // the source prints to PDF.
  if (from.outputFormat() == QPrinter::NativeFormat) to.setPrinterName(from.printerName());
  to.setOutputFileName(from.outputFileName());
  to.setPageLayout(from.pageLayout());
  to.setCopyCount(from.copyCount());
  to.setCollateCopies(from.collateCopies());
  to.setColorMode(from.colorMode());
  to.setDuplex(from.duplex());
  to.setPageOrder(from.pageOrder());
}

// The main window of the application, or nil.
QWidget* MainWindow() {
  // Compares the handle with the living top-level windows instead of casting it, so a handle that
  // matches none of them gives null and not a dangling pointer.
  if (WindowHandle owner = ModuleApplication().owner_window)
    for (QWidget* w : QApplication::topLevelWidgets())
      if (reinterpret_cast<WindowHandle>(w) == owner) return w;
  return nullptr;
}

}  // namespace

QPrinter& CurrentPrinter() {
  // Made on the first call, which must come after the application object exists. It is held by
  // pointer and not freed, so no printer destructor runs at exit after the application object is
  // gone.
  static QPrinter* printer = [] {
    auto* p = new QPrinter(QPrinter::HighResolution);
    if (QPrinterInfo info = QPrinterInfo::defaultPrinter(); !info.isNull())
      p->setPrinterName(info.printerName());
    return p;
  }();
  return *printer;
}

void SetPrintDialogAnswerer(PrintDialogAnswerer answerer) { Answerer() = std::move(answerer); }

}  // namespace velt

namespace {

// The page-number field: any signed number may be typed, the arrows step within 1 to 999.
class TPageNumberEdit : public QSpinBox {
 public:
  // The range of a spin box also limits what can be typed, and its default is 0 to 99; the limits
  // for the arrows are therefore kept in stepBy.
  explicit TPageNumberEdit(QWidget* parent) : QSpinBox(parent) { setRange(INT_MIN, INT_MAX); }
  // A typed value outside the limits returns to them with the first step: 1200 stepped down gives
  // 999, and -5 stepped up gives 1.
  void stepBy(int steps) override { setValue(std::clamp(value() + steps, 1, 999)); }

 protected:
  // Uses the same limits as stepBy. At 1200 only the down arrow works, at -5 only the up arrow.
  StepEnabled stepEnabled() const override {
    StepEnabled e = StepNone;
    if (value() < 999) e |= StepUpEnabled;
    if (value() > 1) e |= StepDownEnabled;
    return e;
  }
};

// Keeps the orientation choices of a dialog disabled, also on the page-setup windows it opens
// later (the print dialog's printer properties): the platform's pages name those choices so.
class TOrientationLock : public QObject {
 public:
  // The dialog is the parent and so frees the lock, and Qt drops the event filter with it. The
  // choices already present are locked at once, those of later windows when they are shown.
  explicit TOrientationLock(QDialog& dialog) : QObject(&dialog), dialog_(&dialog) {
    Lock(dialog);
    qApp->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && Opens(w)) Lock(*w);
    // The event is only observed; returning true would keep it from the window.
    return false;
  }

 private:
  bool Opens(const QWidget* w) const {
    // Starts above the window itself, so only windows opened from the dialog, directly or through
    // others, are meant, and not other windows of the program.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
      if (p == dialog_) return true;
    return false;
  }
  static void Lock(QWidget& root) {
    for (const char* name : {"portrait", "landscape", "reverseLandscape", "reversePortrait"})
      for (QWidget* choice : root.findChildren<QWidget*>(QString::fromLatin1(name))) choice->setEnabled(false);
  }
  QDialog* dialog_;
};

// Used both when the controls are built and when they are read, so the page number is taken over
// in just the kinds that show its field.
bool HasPagesFrom(TAditionalKind kind) {
  return kind == akThinInColorAndPagesFrom || kind == akUsePrinterResolutionAndPagesFrom ||
         kind == akCustomCheckAndPagesFrom;
}

}  // namespace

bool TStandardDialog::Show(QDialog& dialog) {
  if (Centered) {
    QWidget* main = velt::MainWindow();
    QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen();
    // A dialog not yet shown has not been laid out; without this the centring would use a wrong
    // size. On a screen 1920 wide a dialog 800 wide starts 560 from the left edge.
    dialog.adjustSize();
    if (screen) {
      const QRect area = screen->geometry();
      dialog.move(area.left() + (area.width() - dialog.width()) / 2,
                  area.top() + (area.height() - dialog.height()) / 2);
    }
  }
  if (velt::PrintDialogAnswerer answerer = velt::Answerer()) {
    // The dialog runs its own modal loop, so that confirming it applies the choice exactly as a
    // user's OK does; the answerer acts as soon as the loop runs.
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    // The lambda holds its own copy of the answerer, so replacing the global one meanwhile does no
    // harm. With the dialog as context, the call is dropped if the dialog goes first.
    QTimer::singleShot(0, &dialog, [&dialog, answerer] {
      if (answerer(dialog))
        dialog.accept();
      else
        dialog.reject();
    });
  }
  return dialog.exec() == QDialog::Accepted;
}

bool TCustomStandardPrintDialog::Execute() {
  // Declared before the dialog, which keeps a pointer to it, and therefore destroyed after it.
  QPrinter work(QPrinter::HighResolution);
  velt::CopyPrinter(velt::CurrentPrinter(), work);
  QWidget* parent = velt::MainWindow();
  std::unique_ptr<QDialog> dialog;
  // A second, non-owning pointer to the dialog, set only when it is a print dialog; it stays null
  // for the page setup.
  QPrintDialog* print = nullptr;
  // Without a printer the settings are those of a PDF file: the print dialog offers it, with
  // its paper and orientation.
  const bool settingsOfFile = Mode == pdmPrinterSettings && QPrinterInfo::availablePrinters().isEmpty();
  if (Mode == pdmPrinterSettings && !settingsOfFile) {
    dialog = std::make_unique<QPageSetupDialog>(&work, parent);
    dialog->setWindowTitle(QString::fromUtf8("Nastavení tisku"));
  } else if (settingsOfFile) {
    work.setOutputFormat(QPrinter::PdfFormat);
    print = new QPrintDialog(&work, parent);
    dialog.reset(print);
    dialog->setWindowTitle(QString::fromUtf8("Nastavení tisku"));
    print->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  } else {
    // Checked only for a real print dialog and before it is created: 65535 copies pass, while
    // 65536 or -1 raises ERangeError.
    for (std::int32_t v : {PrintRangeMin, PrintRangeMax, DocumentRangeMin, DocumentRangeMax, Copies})
      if (v < 0 || v > 65535) throw ERangeError();
    // The fields of this object take precedence over the copy count and collation that came with
    // the shared printer.
    work.setCopyCount(Copies);
    work.setCollateCopies(Collate);
    if (PrintToFile) work.setOutputFormat(QPrinter::PdfFormat);
    print = new QPrintDialog(&work, parent);
    dialog.reset(print);
    dialog->setWindowTitle(QString::fromUtf8("Tisk"));
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
        QAbstractPrintDialog::PrintShowPageSize;
    // Selection and page range are offered only if the document's range mask contains them.
    if (DocumentRange() & PrintRangeBit(prSelected)) options |= QAbstractPrintDialog::PrintSelection;
    if (DocumentRange() & PrintRangeBit(prPages)) options |= QAbstractPrintDialog::PrintPageRange;
    print->setOptions(options);
    print->setMinMax(DocumentRangeMin, DocumentRangeMax);
    print->setFromTo(PrintRangeMin, PrintRangeMax);
    print->setPrintRange(PrintRange == prSelected ? QAbstractPrintDialog::Selection
                         : PrintRange == prPages  ? QAbstractPrintDialog::PageRange
                                                  : QAbstractPrintDialog::AllPages);
  }
  // Comes after the dialog is fully set up, so the hook can add to it or change it.
  BeforeExecute(*dialog);
  const bool confirmed = Show(*dialog);
  // Called after a cancel too, with confirmed false, and while the dialog still exists, because
  // its controls are read here.
  AfterExecute(*dialog, confirmed);
  if (!confirmed) return false;
  velt::CopyPrinter(work, velt::CurrentPrinter());
  // After a settings run only the shared printer has changed; page range, copies and the other
  // fields keep their values.
  if (print && !settingsOfFile) {
    switch (print->printRange()) {
      case QAbstractPrintDialog::Selection: PrintRange = prSelected; break;
      case QAbstractPrintDialog::PageRange: PrintRange = prPages; break;
      default: PrintRange = prAll; break;
    }
    // With the whole document chosen the dialog reports no pages; the range stays as it was.
    if (print->fromPage() > 0) {
      PrintRangeMin = print->fromPage();
      PrintRangeMax = print->toPage();
    }
    // Read from the printer, so choosing PDF output in the dialog sets the field even if it was
    // off before.
    PrintToFile = work.outputFormat() == QPrinter::PdfFormat;
    Collate = work.collateCopies();
    Copies = work.copyCount();
  }
  return true;
}

void TCustomStandardPrintDialog::SetDefaults() {
  PrintRange = prAll;
  // Takes the document's limits as they are now, so these have to be set before the call: a
  // document of pages 1 to 12 gives the range 1 to 12.
  PrintRangeMin = DocumentRangeMin;
  PrintRangeMax = DocumentRangeMax;
  Copies = 1;
  Collate = false;
  PrintToFile = false;
  // The shared printer is reset as well, because Execute starts from it; a landscape choice from
  // an earlier job would otherwise appear again.
  QPrinter& printer = velt::CurrentPrinter();
  printer.setOutputFileName(QString());
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setCopyCount(1);
}

void TCustomVELTPrintDialog::CustomButtonClick() {
  if (OnCustomButtonClick) OnCustomButtonClick(this);
}

void TCustomVELTPrintDialog::BeforeExecute(QDialog& dialog) {
  // Created without a parent; the option tab, the dialog's layout or the dialog itself takes it
  // over at the end.
  auto* group = new QGroupBox(QString::fromUtf8("Vlastnosti tisku"));
  group->setObjectName("1328");
  auto* check = new QCheckBox(group);
  // AfterExecute finds this box and the page field by these names. If a name is changed in one
  // place only, the user's choices are silently not taken over.
  check->setObjectName("1296");
  auto* label = new QLabel(QString::fromUtf8("Číslo&vat stránky od:"), group);
  label->setObjectName("1344");
  auto* pages = new TPageNumberEdit(group);
  pages->setObjectName("1408");
  // The shortcut marked in the label's text moves the focus to the page field only through this
  // link.
  label->setBuddy(pages);
  auto* button = new QPushButton(CustomButtonText, group);
  button->setObjectName("1280");
  auto* grid = new QGridLayout(group);
  grid->addWidget(check, 0, 0, 1, 3);
  grid->addWidget(label, 1, 0);
  grid->addWidget(pages, 1, 1);
  // The empty third column and fourth row take up spare room, so the controls stay together at the
  // top left.
  grid->setColumnStretch(2, 1);
  grid->addWidget(button, 2, 0);
  grid->setRowStretch(3, 1);

  // One check box stands for three different settings, depending on the kind. AfterExecute has to
  // group the kinds in the same way, or the state would land in the wrong field.
  switch (AditionalKind) {
    case akUsePrinterResolution:
    case akUsePrinterResolutionAndPagesFrom:
      check->setText(QString::fromUtf8("použít rozlišení &tiskárny"));
      check->setChecked(UsePrinterResolution);
      break;
    case akCustomCheck:
    case akCustomCheckAndPagesFrom:
      check->setText(CustomCheckText);
      check->setChecked(CustomCheckChecked);
      break;
    default:
      check->setText(QString::fromUtf8("obrysy a texty tisknout &barevně"));
      check->setChecked(ThinInColor);
      break;
  }
  const bool with_pages = HasPagesFrom(AditionalKind);
  label->setVisible(with_pages);
  pages->setVisible(with_pages);
  if (with_pages) pages->setValue(PageNumbersFrom);
  button->setVisible(!CustomButtonText.isEmpty());
  // The dialog stays open while the caller's button does its work.
  connect(button, &QPushButton::clicked, this, [this] { CustomButtonClick(); });

  if (LockOrientation) new TOrientationLock(dialog);

  if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
    auto* tab = new QWidget;
    // The print dialog uses a tab's window title as its caption.
    tab->setWindowTitle(group->title());
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(group);
    print->setOptionTabs({tab});
    // The toolkit's Czech texts lack its newest choices; the rest of its dialog is Czech already.
    const std::pair<const char*, const char*> untranslated[] = {{"pagesRadioButton", "Strany"},
                                                                {"noDuplex", "Vypnuto"},
                                                                {"duplexLong", "Vazba na delší straně"},
                                                                {"duplexShort", "Vazba na kratší straně"}};
    for (const auto& [name, text] : untranslated)
      if (auto* b = print->findChild<QAbstractButton*>(QLatin1String(name))) b->setText(QString::fromUtf8(text));
    // The dialog opens with its options folded away; the own controls are to be seen at once.
    for (QPushButton* b : print->findChildren<QPushButton*>())
      if (b->text() == QPrintDialog::tr("&Options >>")) b->click();
  } else if (auto* box = qobject_cast<QBoxLayout*>(dialog.layout())) {
    // Goes in before the last entry of the layout: with two entries the group gets index 1 and the
    // former last one moves to 2.
    box->insertWidget(box->count() - 1, group);
  } else {
    group->setParent(&dialog);
  }
}

void TCustomVELTPrintDialog::AfterExecute(QDialog& dialog, bool confirmed) {
  // A cancel leaves the fields as they were before the dialog.
  if (!confirmed) return;
  const auto* check = dialog.findChild<QCheckBox*>("1296");
  const auto* pages = dialog.findChild<QSpinBox*>("1408");
  if (!check || !pages) return;
  switch (AditionalKind) {
    case akUsePrinterResolution:
    case akUsePrinterResolutionAndPagesFrom: UsePrinterResolution = check->isChecked(); break;
    case akCustomCheck:
    case akCustomCheckAndPagesFrom: CustomCheckChecked = check->isChecked(); break;
    default: ThinInColor = check->isChecked(); break;
  }
  // In the other kinds the field was hidden and not filled with PageNumbersFrom, so reading it
  // would overwrite the stored number.
  if (HasPagesFrom(AditionalKind)) PageNumbersFrom = pages->value();
}
