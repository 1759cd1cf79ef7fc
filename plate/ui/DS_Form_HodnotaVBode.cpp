/*
 * Shows the results at one node or one free point of the plate as text, and keeps the choice in
 * settings owned by the desktop item. User actions and picks from the drawing go through
 * SetResultSource, SetNode or SetValuePoint, which store the choice and then notify the settings
 * and the model. RefreshPointView carries the settings back into the controls and has ShowValues
 * compose the text. The model, the drawing and the graphic entry are reached through the hooks of
 * one shared host record, which are tested before use.
 */
#include "DS_Form_HodnotaVBode.h"
#include "DS_Dlg_1Item.h"

#include "ComUtils.h"
#include "DS_Data.h"
#include "DS_Dlg_Bod2D.h"
#include "DS_Dlg_CisloStycniku.h"
#include "DS_DlgSupp.h"
#include "DS_HodnotyVBode.h"
#include "DS_Items.h"
#include "DS_Selectors.h"
#include "DS_Units.h"
#include "FConst.h"
#include "QL_EditLimits.h"
#include "RCCtrls.h"
#include "RCEdits.h"
#include "RCSettings.h"
#include "ScopedFlag.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace velt::plate {

namespace {

// The number for the next item's caption: the first item becomes "Hodnoty 1", the second "Hodnoty
// 2". Constructing an item uses up a number, even when Load is called on it afterwards.
std::int32_t g_counter = 1;

// The captions contain Czech letters in UTF-8, so they need this conversion; a Latin-1 one would
// garble them.
QString Q(const char* Text) { return QString::fromUtf8(Text); }

// An empty hook and a hook that returns null both come out as null, so callers have a single case
// to test.
TDSData* HostModel() { return PointWindowHost().Model ? PointWindowHost().Model() : nullptr; }

void RedrawMarks() {
  if (PointWindowHost().RedrawMarks) PointWindowHost().RedrawMarks();
}

// The model's display changed (kind 0: nothing dropped).
void ModelDisplayChanged() {
  if (TDSData* m = HostModel()) m->Update(0);
}

}  // namespace

// The record is created at the first call and shared by all windows. It is returned by reference,
// so hooks assigned through it take effect in place, also for windows that are already open.
TPointWindowHost& PointWindowHost() {
  static TPointWindowHost host;
  return host;
}

void ResetPointWindowCounter() { g_counter = 1; }

// ---- the item --------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TItem_HodnotaVBode, TDesktopItem)

TItem_HodnotaVBode::TItem_HodnotaVBode() : Settings(std::make_unique<TPostprocessorHodnotyVBodeSettings>()) {
  SetCaption(Q("Hodnoty %1").arg(g_counter++));
  ArrangeOrder = 2;
  SetProportion(1, 1);
}

void TItem_HodnotaVBode::Load(TStream& Stream, std::int32_t Context) {
  TDesktopItem::Load(Stream, Context);
  ReadVersion(Stream, 0);
  // Replaces the settings made by the constructor. The read order must mirror Store: the base
  // part, the version, then the settings object. When no settings object of this class comes back,
  // the stream counts as damaged, which keeps Settings non-null after a successful load.
  Settings = ReadObjectAs<TPostprocessorHodnotyVBodeSettings>(Stream, Context);
  if (!Settings) throw EReadError(kDamagedStreamText);
}

void TItem_HodnotaVBode::Store(TStream& Stream, std::int32_t Context) const {
  TDesktopItem::Store(Stream, Context);
  WriteVersion(Stream, 0);
  // Written last, as Load expects it. The item keeps ownership; only the plain pointer is handed
  // to the stream.
  WriteObject(Stream, Settings.get(), Context);
}

// ---- the window ------------------------------------------------------------------------------------

VELT_DEFINE_DESKTOP_FORM(TForm_HodnotaVBode)

TForm_HodnotaVBode::TForm_HodnotaVBode(QWidget* Owner) : TDesktopForm(Owner) {
  setObjectName(QStringLiteral("Form_HodnotaVBode"));
  auto* host = new QWidget(this);
  auto* layout = new QVBoxLayout(host);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* top = new QWidget(host);
  top->setObjectName(QStringLiteral("TD_Top"));
  auto* rows = new QVBoxLayout(top);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* first = new QHBoxLayout;
  TP_Settings = new TSettingsToolbar(top);
  TP_Settings->setObjectName(QStringLiteral("TP_Settings"));
  first->addWidget(TP_Settings);
  TP_Zatizeni = new QToolBar(Q("Bod"), top);
  TP_Zatizeni->setObjectName(QStringLiteral("TP_Zatizeni"));
  auto bold = [](QLabel* L) {
    QFont f = L->font();
    f.setBold(true);
    L->setFont(f);
    return L;
  };
  TP_Zatizeni->addWidget(bold(new QLabel(Q(" Zat.: "), TP_Zatizeni)));
  CX_Zatizeni = new TCustomDropDown(TP_Zatizeni);
  CX_Zatizeni->setObjectName(QStringLiteral("CX_Zatizeni"));
  CX_Zatizeni->setToolTip(Q("Výběr zatěžovacího případu"));
  CX_Zatizeni->setMinimumWidth(110);
  TP_Zatizeni->addWidget(CX_Zatizeni);
  first->addWidget(TP_Zatizeni);
  first->addStretch(1);
  // The bars keep their whole width: a narrow window must not fold the result selector away.
  for (QToolBar* bar : std::initializer_list<QToolBar*>{TP_Settings, TP_Zatizeni}) bar->setMinimumWidth(bar->sizeHint().width());
  rows->addLayout(first);

  // A row of its own, so that the coordinates and the node number can be shown in turn.
  TP_Umisteni = new QWidget(top);
  TP_Umisteni->setObjectName(QStringLiteral("TP_Umisteni"));
  auto* place = new QHBoxLayout(TP_Umisteni);
  place->setContentsMargins(0, 0, 0, 0);
  const QString unit = QString::fromStdString(" [" + UnitNameOf(LengthUnit()) + "]");
  auto coordinate = [&](QLabel*& Label, TFloatEdit*& Edit, QLabel*& Unit, const char* Text, const char* Name,
                        const char* UnitName) {
    Label = bold(new QLabel(Q(Text), TP_Umisteni));
    place->addWidget(Label);
    Edit = new TFloatEdit(TP_Umisteni);
    Edit->setObjectName(QLatin1String(Name));
    Edit->setReadOnly(true);
    QuantityEdit(Edit, LengthUnit(), -kHuge, kHuge, true);
    Edit->setMinimumWidth(70);
    Edit->setMaximumWidth(90);
    place->addWidget(Edit);
    Unit = new QLabel(unit, TP_Umisteni);
    Unit->setObjectName(QLatin1String(UnitName));
    place->addWidget(Unit);
  };
  coordinate(LA_X, FE_X, LA_U_X, " X: ", "FE_X", "LA_U_X");
  coordinate(LA_Y, FE_Y, LA_U_Y, "  Y: ", "FE_Y", "LA_U_Y");
  LA_Stycnik = bold(new QLabel(Q(" Číslo styčníku: "), TP_Umisteni));
  LA_Stycnik->setObjectName(QStringLiteral("LA_Stycnik"));
  place->addWidget(LA_Stycnik);
  IE_Stycnik = new TIntEdit(TP_Umisteni);
  IE_Stycnik->setObjectName(QStringLiteral("IE_Stycnik"));
  IE_Stycnik->setReadOnly(true);
  IE_Stycnik->SetMaxLength(5);
  // Empty must be allowed, because RefreshPointView puts an unset number here while the window
  // shows a free point.
  IntegerEntry(IE_Stycnik, kItemNumberRange, {.AllowEmpty = true});
  IE_Stycnik->setMinimumWidth(50);
  IE_Stycnik->setMaximumWidth(60);
  place->addWidget(IE_Stycnik);
  auto button = [&](QToolButton*& B, const char* Name, const char* Text, const char* Hint, bool Toggle) {
    B = new QToolButton(TP_Umisteni);
    B->setObjectName(QLatin1String(Name));
    B->setText(Q(Text));
    B->setToolTip(Q(Hint));
    B->setCheckable(Toggle);
    place->addWidget(B);
  };
  button(TB_EditDialog, "TB_EditDialog", "D", "Zadat bod dialogem", false);
  button(TB_EditGraficky, "TB_EditGraficky", "G", "Zadat bod graficky", true);
  button(TB_VyberDialog, "TB_VyberDialog", "VD", "Vybrat styčník dialogem", false);
  button(TB_VyberGraficky, "TB_VyberGraficky", "VG", "Vybrat styčník graficky", true);
  place->addStretch(1);
  rows->addWidget(TP_Umisteni);
  layout->addWidget(top);

  ME_Info = new QPlainTextEdit(host);
  ME_Info->setObjectName(QStringLiteral("ME_Info"));
  ME_Info->setReadOnly(true);
  ME_Info->setLineWrapMode(QPlainTextEdit::NoWrap);
  ME_Info->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ME_Info->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont mono(QStringLiteral("Courier New"));
  mono.setStyleHint(QFont::Monospace);
  ME_Info->setFont(mono);
  layout->addWidget(ME_Info, 1);
  auto* bottom = new QWidget(host);
  bottom->setObjectName(QStringLiteral("TD_Bottom"));
  layout->addWidget(bottom);
  setWidget(host);

  connect(TB_EditDialog, &QToolButton::clicked, this, [this] { TB_EditDialogClick(); });
  connect(TB_VyberDialog, &QToolButton::clicked, this, [this] { TB_VyberDialogClick(); });
  connect(TB_EditGraficky, &QToolButton::clicked, this, [this] { TB_EditGrafickyClick(); });
  connect(TB_VyberGraficky, &QToolButton::clicked, this, [this] { TB_VyberGrafickyClick(); });
  // While Updating is set, the list is being filled or matched to the settings by the window
  // itself, and such a change must not be written back as if the user had chosen it. An entry that
  // stands for no result source is ignored.
  CX_Zatizeni->OnChange = [this](TCustomDropDown* D) {
    if (Updating) return;
    if (const auto source = SelectorResultSource(*D, D->ItemIndex())) SetResultSource(source->ResultKind, source->ResultNumber);
  };

  // Loaded: the result sources, the settings toolbar, and the window attached to its settings.
  if (TDSData* m = HostModel()) {
    // The guard covers only the filling of the list and ends with this block, before the settings
    // are attached below. The list has to be filled by then, since RefreshPointView looks up the
    // stored source in it.
    const velt::ScopedFlag updatingGuard(Updating);
    FillResultSelector(*m, *CX_Zatizeni);
  }
  if (PointWindowHost().Monitor)
    if (TActivationMonitor* monitor = PointWindowHost().Monitor()) SetActivationMonitor(monitor);
  // A window without an item of the expected class has no settings. It then stays unattached, and
  // its setters do nothing.
  if (TPostprocessorHodnotyVBodeSettings* s = Settings()) {
    if (PointWindowHost().SettingsAdmin) TP_Settings->SetAdmin(PointWindowHost().SettingsAdmin());
    TP_Settings->SetSettings(s);
    s->SetMainForm(this);
    RefreshPointView();
  }
}

// The item calls DestroyForm in the body of its own destructor, when its Settings member still
// exists, so the settings can be reached here. The window takes itself out of everything that
// refers to it: the settings, the toolbar, the host and the activation monitor.
TForm_HodnotaVBode::~TForm_HodnotaVBode() {
  RedrawMarks();
  // The settings belong to the item and can outlive the window, so a pointer left in them would
  // dangle.
  if (TPostprocessorHodnotyVBodeSettings* s = Settings()) s->SetMainForm(nullptr);
  TP_Settings->SetSettings(nullptr);
  TP_Settings->SetAdmin(nullptr);
  if (PointWindowHost().Closing) PointWindowHost().Closing(*this);
  RedrawMarks();
  FreeResultSelector(*CX_Zatizeni);
  SetActivationMonitor(nullptr);
}

// Null both when there is no item and when the item is of another class. Settings passes that null
// on, which is why the methods test it before use.
TItem_HodnotaVBode* TForm_HodnotaVBode::PointItem() const { return dynamic_cast<TItem_HodnotaVBode*>(Item()); }

TPostprocessorHodnotyVBodeSettings* TForm_HodnotaVBode::Settings() const {
  TItem_HodnotaVBode* item = PointItem();
  return item ? item->Settings.get() : nullptr;
}

void TForm_HodnotaVBode::Changed() {
  // Called after the new values are stored, so whoever is notified reads the new state. The
  // settings' own handlers come before the model.
  if (TPostprocessorHodnotyVBodeSettings* s = Settings()) s->NotifyHandlers(sctSettings, 0);
  ModelDisplayChanged();
}

void TForm_HodnotaVBode::SetResultSource(std::int32_t Kind, std::int32_t Number) {
  TPostprocessorHodnotyVBodeSettings* s = Settings();
  if (!s || (s->ResultKind == Kind && s->ResultNumber == Number)) return;
  s->ResultKind = Kind;
  s->ResultNumber = Number;
  Changed();
}

void TForm_HodnotaVBode::SetNode(std::int32_t Number) {
  TPostprocessorHodnotyVBodeSettings* s = Settings();
  // Asking for the node already shown is not a change and triggers no redraw.
  if (!s || s->NodeNumber == Number) return;
  s->NodeNumber = Number;
  // Node and free point exclude each other, and a node number of 0 means that the point counts.
  // After a point (1.5, 2), SetNode(7) leaves number 7 and an unset point.
  s->Point = TXYPt{UnsetDouble(), UnsetDouble()};
  Changed();
}

void TForm_HodnotaVBode::SetValuePoint(const TXYPt& Point) {
  TPostprocessorHodnotyVBodeSettings* s = Settings();
  // The points are compared only while no node is chosen. With a node set, the call must go on
  // even for an equal point, because the node number still has to be cleared.
  if (!s || (s->NodeNumber == 0 && SameOptionalXYPoint(s->Point, Point))) return;
  s->Point = Point;
  s->NodeNumber = 0;
  Changed();
}

void TForm_HodnotaVBode::GetResultSource(std::int32_t& Kind, std::int32_t& Number) const {
  const TPostprocessorHodnotyVBodeSettings* s = Settings();
  Kind = s ? s->ResultKind : 0;
  Number = s ? s->ResultNumber : 0;
}

TXYPt TForm_HodnotaVBode::GetValuePoint() const {
  const TPostprocessorHodnotyVBodeSettings* s = Settings();
  return s ? s->Point : TXYPt{UnsetDouble(), UnsetDouble()};
}

std::int32_t TForm_HodnotaVBode::GetNodeNumber() const {
  const TPostprocessorHodnotyVBodeSettings* s = Settings();
  return s ? s->NodeNumber : 0;
}

std::vector<std::string> TForm_HodnotaVBode::ValueLines() const {
  std::vector<std::string> lines;
  // An empty memo gives one empty line here, not an empty list, because splitting an empty QString
  // yields a single empty part.
  const QStringList text = ME_Info->toPlainText().split(QLatin1Char('\n'));
  for (const QString& l : text) lines.push_back(l.toStdString());
  return lines;
}

void TForm_HodnotaVBode::NodePicked(std::int32_t Index) {
  TDSData* m = HostModel();
  // The drawing delivers a position in the model's list, while the settings keep the node's own
  // number, so the pick is translated here. Without a model or a node at that position the pick is
  // dropped.
  if (auto* node = m ? dynamic_cast<TDSStycnik*>(m->Nodes->ItemOrNil(Index)) : nullptr) SetNode(node->Number);
}

void TForm_HodnotaVBode::PointPicked(TXYPt Point) { SetValuePoint(Point); }

bool TForm_HodnotaVBode::Marker(TResultMarker& Out) const {
  const TPostprocessorHodnotyVBodeSettings* s = Settings();
  if (!s || !Item()) return false;
  // Out is reset before it is known whether there is a place to mark, so after a false result from
  // further down it holds the caption number but no usable position.
  Out = TResultMarker{};
  Out.Number = CaptionNumber(Item()->Caption().toStdString());
  if (s->NodeNumber != 0) {
    const TDSData* m = HostModel();
    // The node is looked up anew on each call, so the marker follows the node's current
    // coordinates. If the number no longer exists in the model, there is no marker.
    const TDSStycnik* node = m ? m->NodeByNumber(s->NodeNumber) : nullptr;
    if (!node) return false;
    Out.A = node->Point;
    return true;
  }
  // One unset coordinate is enough to have no marker; a point needs both.
  if (IsUnsetDouble(s->Point.X) || IsUnsetDouble(s->Point.Y)) return false;
  Out.A = s->Point;
  return true;
}

void TForm_HodnotaVBode::RefreshPointView() {
  const TPostprocessorHodnotyVBodeSettings* s = Settings();
  if (!s) return;
  velt::ScopedFlag updatingGuard(Updating);
  try {
    // The selector is matched to the settings under the Updating flag, so that its OnChange does
    // not take this for a choice by the user.
    CX_Zatizeni->SetItemIndex(FindResultSource(*CX_Zatizeni, TResultSource{s->ResultKind, s->ResultNumber}));
    RedrawMarks();
    const bool node = s->NodeNumber != 0;
    if (node) {
      IE_Stycnik->SetValue(s->NodeNumber);
      // The edits of the way not in use are emptied, so that hidden controls do not keep the
      // values of an earlier choice.
      FE_X->SetValue(UnsetDouble());
      FE_Y->SetValue(UnsetDouble());
    } else {
      FE_X->SetValue(s->Point.X);
      FE_Y->SetValue(s->Point.Y);
      IE_Stycnik->SetValue(UnsetInt());
    }
    for (QWidget* w : std::initializer_list<QWidget*>{LA_X, FE_X, LA_U_X, LA_Y, FE_Y, LA_U_Y})
      w->setVisible(!node);
    LA_Stycnik->setVisible(node);
    IE_Stycnik->setVisible(node);
    RedrawMarks();
  } catch (...) {
    throw;
  }
  updatingGuard.Release();
  ShowValues();
}

void TForm_HodnotaVBode::ShowValues() {
  // Cleared before anything is tested, so a window without settings shows an empty memo and not
  // the text of an earlier state.
  ME_Info->clear();
  const TPostprocessorHodnotyVBodeSettings* s = Settings();
  TDSData* m = HostModel();
  if (!s) return;
  std::vector<std::string> lines;
  if (!m)
    lines = {"Není vybrán zatěžovací případ!"};
  else
    lines = PointValueLines(*m, s->ResultKind, s->ResultNumber, s->NodeNumber, s->Point);
  QStringList text;
  for (const std::string& l : lines) text << QString::fromStdString(l);
  ME_Info->setPlainText(text.join(QLatin1Char('\n')));
}

void TForm_HodnotaVBode::TB_EditDialogClick() {
  // The dialog opens at (0, 0), not at the point shown now. Cancelling leaves the window's choice
  // as it is.
  TXYPt p{0, 0};
  if (EditPointDialog(p)) SetValuePoint(p);
}

void TForm_HodnotaVBode::TB_VyberDialogClick() {
  std::int32_t n = 0;
  if (SelectNodeDialog(n)) SetNode(n);
}

void TForm_HodnotaVBode::TB_EditGrafickyClick() {
  // At most one of the two entry buttons stays down. setChecked does not emit clicked, so
  // releasing the other button does not run its handler and the host gets a single call. A second
  // click on the same button arrives unchecked and so asks the host to end the entry.
  if (TB_EditGraficky->isChecked()) TB_VyberGraficky->setChecked(false);
  if (PointWindowHost().GraphicEntry) PointWindowHost().GraphicEntry(*this, false, TB_EditGraficky->isChecked());
}

void TForm_HodnotaVBode::TB_VyberGrafickyClick() {
  if (TB_VyberGraficky->isChecked()) TB_EditGraficky->setChecked(false);
  if (PointWindowHost().GraphicEntry) PointWindowHost().GraphicEntry(*this, true, TB_VyberGraficky->isChecked());
}

// ---- the dialogs -----------------------------------------------------------------------------------

bool EditPointDialog(TXYPt& Point) {
  TDS_Dlg_Bod2D dialog;
  dialog.FE_X->SetValue(Point.X);
  dialog.FE_Y->SetValue(Point.Y);
  // The caller's point is written only past this test, so a cancelled dialog leaves it unchanged.
  if (dialog.exec() != QDialog::Accepted) return false;
  Point = TXYPt{dialog.FE_X->Value(), dialog.FE_Y->Value()};
  return true;
}

bool SelectNodeDialog(std::int32_t& Number) {
  // Without a host model the dialog is given a null model.
  TDlg_CisloStycniku dialog(HostModel());
  dialog.IE_Cislo->SetValue(Number);
  if (dialog.exec() != QDialog::Accepted) return false;
  Number = dialog.IE_Cislo->Value();
  return true;
}

void RegisterPointWindowClasses() {
  RegisterDesktopFormClass(TForm_HodnotaVBode::FormClass());
  RegisterPersistentClasses({TItem_HodnotaVBode::StaticClass()});
}

}  // namespace velt::plate
