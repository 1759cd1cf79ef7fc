/*
 * Asks which parts of a lining go to a DXF file and runs the export or import under a progress
 * window and a wait cursor. ExportDxfDialog turns the option bits into check boxes, runs the
 * dialog modally and turns the boxes back into bits. ExportDxfShown and ImportDxfShown each put a
 * ShownProgress on the stack and pass its form to the routine that does the work.
 */
#include "OsteniZ_Dlg_DXFExport.h"

#include "KVMessage.h"
#include "QL_Form_GenProgress.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TOsteni_Dlg_DXFExport::TOsteni_Dlg_DXFExport(QWidget* Parent) : QDialog(Parent) {
  setWindowTitle(QString::fromUtf8("Export DXF"));
  auto* group = new QGroupBox(QString::fromUtf8("Exportovat do DXF souboru"), this);
  CB_Stycniky = new QCheckBox(QString::fromUtf8("Styčníky"), group);
  CB_Linie = new QCheckBox(QString::fromUtf8("Linie"), group);
  auto* boxes = new QVBoxLayout(group);
  boxes->addWidget(CB_Stycniky);
  boxes->addWidget(CB_Linie);
  BB_OK = new QPushButton(QString::fromUtf8("&OK"), this);
  BB_Storno = new QPushButton(QString::fromUtf8("&Storno"), this);
  BB_OK->setDefault(true);
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(buttons);
}

bool TOsteni_Dlg_DXFExport::FormCloseQuery() {
  if (CB_Stycniky->isChecked() || CB_Linie->isChecked()) return true;
  velt::AppMessageDlg("Musíte zapnout alespoň jednu volbu!", velt::mkError, velt::mbOK, 0, 0);
  return false;
}

// Both buttons end here, through accept and reject. Returning without calling QDialog::done leaves
// the modal loop running, so the user can correct the boxes; a rejected result skips the check.
void TOsteni_Dlg_DXFExport::done(int Result) {
  if (Result == Accepted && !FormCloseQuery()) return;
  QDialog::done(Result);
}

bool ExportDxfDialog(std::uint8_t& Options, QWidget* Parent) {
  TOsteni_Dlg_DXFExport dialog(Parent);
  dialog.CB_Stycniky->setChecked((Options & kDxfExportStycniky) != 0);
  dialog.CB_Linie->setChecked((Options & kDxfExportLinie) != 0);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Options is rebuilt from the two boxes alone, so other bits are dropped. Starting with both
  // boxes on and clearing CB_Linie turns 3 into 1.
  Options = static_cast<std::uint8_t>((dialog.CB_Stycniky->isChecked() ? kDxfExportStycniky : 0) |
                                      (dialog.CB_Linie->isChecked() ? kDxfExportLinie : 0));
  return true;
}

namespace {

// The progress window in plain texts and the busy cursor for the life of the object.
class ShownProgress {
 public:
  explicit ShownProgress(const char* Caption) : form_(velt::fem::ShowGenProgress(QString::fromUtf8(Caption))) {
    form_->CodedText = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  // Runs on a normal return and while an exception unwinds, so each override cursor set in the
  // constructor is taken off exactly once.
  ~ShownProgress() {
    QApplication::restoreOverrideCursor();
    delete form_;
  }
  ShownProgress(const ShownProgress&) = delete;
  ShownProgress& operator=(const ShownProgress&) = delete;
  // The form is only lent; it must not be used after this object is gone.
  velt::meshgen::I2DGenProgress* Get() const { return form_; }

 private:
  velt::fem::TForm_GenProgress* form_;
};

}  // namespace

void ExportDxfShown(const std::string& FileName, const TVozevBase& Document, std::uint8_t Options) {
  ShownProgress progress("Export DXF");
  ExportDxf(FileName, Document, Options, progress.Get());
}

std::unique_ptr<TVozevBase> ImportDxfShown(const std::string& FileName) {
  ShownProgress progress("Import DXF");
  return ImportDxf(FileName, progress.Get());
}
