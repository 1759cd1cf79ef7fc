#include "Dlg_InfoErrList.h"

#include "FClasses.h"
#include "RichEdit98X.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using velt::errorlist::IVeltErrorList;

TDlg_InfoErrList::TDlg_InfoErrList(QWidget* parent) : QDialog(parent) {
  setObjectName("Dlg_InfoErrList");
  setWindowTitle("<N>");
  QFont f("Tahoma");
  f.setPixelSize(12);
  setFont(f);
  resize(520, 320);
  RE_Info = new velt::report::TRichEdit98X(this);
  RE_Info->setObjectName("RE_Info");
  BU_ToCLP = new QPushButton(QString::fromUtf8("Kopírovat"), this);
  BU_ToCLP->setObjectName("BU_ToCLP");
  BU_ToCLP->setToolTip(QString::fromUtf8("Zkopíruje obsah okna do schránky"));
  BB_Storno = new QPushButton(QString::fromUtf8("&Zavřít"), this);
  BB_Storno->setObjectName("BB_Storno");
  BB_Storno->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BU_ToCLP);
  buttons->addStretch(1);
  buttons->addWidget(BB_Storno);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(RE_Info, 1);
  layout->addLayout(buttons);
  connect(BU_ToCLP, &QPushButton::clicked, this, [this] { BU_ToCLPClick(); });
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
}

void TDlg_InfoErrList::BU_ToCLPClick() { RE_Info->CopyAll(); }

void FillInfoErrList(TDlg_InfoErrList& Dialog, const std::string& Caption, IVeltErrorList* List,
                     const TInfoColors& Colors) {
  Dialog.setWindowTitle(QString::fromStdString(Caption));
  std::int32_t count = 0;
  if (List) List->get_Count(&count);
  auto* doc = Dialog.RE_Info->GetVystup();
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t kind = 0;
    std::u16string text;
    List->get_Kind(i, &kind);
    List->get_Text(i, &text);
    if (kind < 0 || kind > 5) RaiseInternalError("Dlg_InfoErrList", 1);
    doc->SetTextColor(Colors[static_cast<std::size_t>(kind)]);
    QString line = QString::fromStdU16String(text);
    line.replace('\\', '/');
    doc->WriteLine(line.toUtf8().constData());
  }
  Dialog.RE_Info->Refresh();
}

void ShowInfoErrList(const std::string& Caption, IVeltErrorList* List, const TInfoColors& Colors,
                     QWidget* parent) {
  std::int32_t count = 0;
  if (!List || List->get_Count(&count) != velt::com::S_OK || count <= 0) return;
  TDlg_InfoErrList dialog(parent);
  FillInfoErrList(dialog, Caption, List, Colors);
  dialog.exec();
}
