/*
 * Keeps the document's decisive combination, and its choice between operational and extreme, in
 * step with a combo box, two radio buttons and an embedded list of combinations. User choices are
 * written to the document, which is then told through CombinationsChanged; RefreshDecisive carries
 * the state the other way. The document holds the decisive combination as a bare pointer into its
 * list, so the list's before and after callbacks work in pairs to clear or move it whenever
 * entries change.
 */
#include "DediraZ_Kombinace.h"

#include "Dedira_Base.h"
#include "ScopedFlag.h"
#include "SubForm_Kombinace.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString Q(const char* Text) { return QString::fromUtf8(Text); }

}  // namespace

TSubForm_DediraKombinace::TSubForm_DediraKombinace(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_DediraKombinace"));
  setWindowTitle(Q("Kombinace"));
  setMinimumSize(565, 105);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  GB_KombinaceC1C2 = new QGroupBox(this);
  GB_KombinaceC1C2->setObjectName(QStringLiteral("GB_KombinaceC1C2"));
  auto* group = new QVBoxLayout(GB_KombinaceC1C2);
  LA_KombinaceC1C2 = new QLabel(Q("Rozhodující kombinace pro výpočet modulů reakce podloží :"), GB_KombinaceC1C2);
  CX_KombinaceC1C2 = new QComboBox(GB_KombinaceC1C2);
  CX_KombinaceC1C2->setObjectName(QStringLiteral("CX_KombinaceC1C2"));
  RB_Provozni = new QRadioButton(Q("&provozní (bez uvažování součinitelů ZS)"), GB_KombinaceC1C2);
  RB_Provozni->setObjectName(QStringLiteral("RB_Provozni"));
  RB_Extremni = new QRadioButton(Q("&extrémní (s uvažováním součinitelů ZS)"), GB_KombinaceC1C2);
  RB_Extremni->setObjectName(QStringLiteral("RB_Extremni"));
  for (QWidget* w : std::initializer_list<QWidget*>{LA_KombinaceC1C2, CX_KombinaceC1C2, RB_Provozni, RB_Extremni})
    group->addWidget(w);
  layout->addWidget(GB_KombinaceC1C2);
  List = new TSubForm_Kombi(this);
  // Stays hidden until showEvent has handed it the document's lists.
  List->hide();
  layout->addWidget(List, 1);
  // The signals activated and clicked come from user action, not from setCurrentIndex or
  // setChecked, so refreshing the controls does not write back to the document.
  connect(CX_KombinaceC1C2, qOverload<int>(&QComboBox::activated), this,
          [this](int Index) { CX_KombinaceC1C2Change(Index); });
  connect(RB_Provozni, &QRadioButton::clicked, this, [this] { RB_Click(); });
  connect(RB_Extremni, &QRadioButton::clicked, this, [this] { RB_Click(); });

  List->OnKombinaceAdded = [this](TFKombinaceList&, std::int32_t) { Changed(); };
  // Position counts from zero, so the list's base is added: base 1 and position 2 mean entry 3.
  // The pointer is cleared before the old object goes, and FRepoint tells the after step to set it
  // to the replacement.
  List->OnBeforeReplace = [this](TFKombinaceList& L, std::int32_t Position, TFKombinaceBase*) {
    FRepoint = Document && Document->RozhodujiciKombinace &&
               Document->RozhodujiciKombinace == L.GetKombinace(L.GetBaseIndex() + Position);
    if (FRepoint) Document->RozhodujiciKombinace = nullptr;
  };
  List->OnAfterReplace = [this](TFKombinaceList&, std::int32_t, TFKombinaceBase* New) {
    if (FRepoint && Document) Document->RozhodujiciKombinace = New;
    FRepoint = false;
    Changed();
  };
  // Must run before the deletion, while the entry can still be compared; afterwards the combo box
  // shows no selection if the decisive one was removed.
  List->OnBeforeDelete = [this](TFKombinaceList& L, std::int32_t Position) {
    if (Document && Document->RozhodujiciKombinace == L.GetKombinace(L.GetBaseIndex() + Position))
      Document->RozhodujiciKombinace = nullptr;
  };
  List->OnAfterDelete = [this](TFKombinaceList&) {
    Changed();
    // Re-lays the frame out.
    resize(width(), height() + 1);
    // height() already includes the extra pixel here, so 300 goes to 301 and back to 300.
    resize(width(), height() - 1);
  };
  // The choice is kept across the table by place, not by pointer: with base 1, index 3 is stored
  // as 2 and read back as entry 1 + 2. With no decisive combination the place is -1 and the
  // document's pointer is left alone.
  List->OnBeforeTable = [this](TFKombinaceList& L) {
    FTablePosition = Document && Document->RozhodujiciKombinace
                         ? L.IndexOf(Document->RozhodujiciKombinace) - L.GetBaseIndex()
                         : -1;
  };
  List->OnAfterTable = [this](TFKombinaceList& L) {
    if (FTablePosition >= 0 && Document) Document->RozhodujiciKombinace = L.GetKombinace(L.GetBaseIndex() + FTablePosition);
    FTablePosition = -1;
    Changed();
  };
}

void TSubForm_DediraKombinace::Changed() {
  RefreshDecisive();
  if (Document) Document->CombinationsChanged();
}

void TSubForm_DediraKombinace::SetDocument(TQLBase* Value) {
  // A document of another type becomes null, which empties the combo box and hides the group.
  Document = dynamic_cast<TDediraBase*>(Value);
  RefreshDecisive();
}

void TSubForm_DediraKombinace::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  RefreshDecisive();
  // The list forgets its lists when hidden: they are the document's.
  if (Document) List->Setup(&Document->GetZatStavEntries(), &Document->GetKombinace(), List->Options);
  List->show();
}

void TSubForm_DediraKombinace::RefreshDecisive() {
  // While the flag is set the change handlers return at once, so filling the controls cannot alter
  // the document.
  velt::ScopedFlag updatingGuard(Updating);
  CX_KombinaceC1C2->clear();
  if (Document) {
    const TFKombinaceList& list = Document->GetKombinace();
    for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i)
      CX_KombinaceC1C2->addItem(QString::fromStdString(list.GetKombinace(i)->Name));
    const TFKombinaceBase* k = Document->RozhodujiciKombinace;
    const std::int32_t index = k ? list.IndexOf(k) : -1;
    // An index below the base means the combination is not in the list; the combo box is then left
    // without a selection.
    if (k && index >= list.GetBaseIndex()) {
      CX_KombinaceC1C2->setCurrentIndex(index - list.GetBaseIndex());
      // A combination built in one variant alone overrides the stored flag for display; the
      // document's own value is not changed here.
      bool extreme = Document->RozhodujiciExtremni;
      if (k->BuildAsOperational && !k->BuildAsExtremal) extreme = false;
      if (k->BuildAsExtremal && !k->BuildAsOperational) extreme = true;
      RB_Extremni->setChecked(extreme);
      RB_Provozni->setChecked(!extreme);
    } else {
      CX_KombinaceC1C2->setCurrentIndex(-1);
    }
  }
  updatingGuard.Release();
  UpdateControls();
}

void TSubForm_DediraKombinace::UpdateControls() {
  // The decisive combination is offered just when the subsoil reaction is in the mode kPocitat.
  const bool computed = Document && Document->GetReakcePodl().Mode == TDediraReakcePodl::kPocitat;
  GB_KombinaceC1C2->setVisible(computed);
  const bool any = Document && Document->GetKombinace().GetCount() > 0;
  LA_KombinaceC1C2->setEnabled(any);
  CX_KombinaceC1C2->setEnabled(any);
  const TFKombinaceBase* k = Document ? Document->RozhodujiciKombinace : nullptr;
  // The radio buttons can be used only if the combination is built both ways, as otherwise there
  // is nothing to choose.
  const bool both = any && k && k->BuildAsOperational && k->BuildAsExtremal;
  RB_Provozni->setEnabled(both);
  RB_Extremni->setEnabled(both);
}

void TSubForm_DediraKombinace::CX_KombinaceC1C2Change(int Index) {
  if (Updating || !Document || Document->GetKombinace().GetCount() == 0 || Index < 0) return;
  TFKombinaceList& list = Document->GetKombinace();
  TFKombinaceBase* k = list.GetKombinace(list.GetBaseIndex() + Index);
  if (!k) return;
  Document->RozhodujiciKombinace = k;
  // A combination with a single variant forces the flag to it: choosing an operational-only one
  // while the flag is true sets it to false. With both variants the earlier flag stays.
  if (k->BuildAsOperational && !k->BuildAsExtremal) Document->RozhodujiciExtremni = false;
  if (k->BuildAsExtremal && !k->BuildAsOperational) Document->RozhodujiciExtremni = true;
  Document->CombinationsChanged();
  // Brings the radio buttons into line with the flag that may just have been forced.
  RefreshDecisive();
}

void TSubForm_DediraKombinace::RB_Click() {
  if (Updating || !Document) return;
  TFKombinaceList& list = Document->GetKombinace();
  const int index = CX_KombinaceC1C2->currentIndex();
  // With nothing selected the index is -1 and the decisive combination stays as it was; the flag
  // is still stored.
  if (index >= 0) Document->RozhodujiciKombinace = list.GetKombinace(list.GetBaseIndex() + index);
  Document->RozhodujiciExtremni = RB_Extremni->isChecked();
  Document->CombinationsChanged();
  UpdateControls();
}
