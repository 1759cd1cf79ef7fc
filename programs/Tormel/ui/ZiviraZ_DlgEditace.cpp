/*
 * Builds one dialog that serves eight modes: the constructor creates an edit row for every
 * parameter, and SetMode hides them all, then shows and fills the ones the current mode needs. An
 * edit by the user raises Changed; Filling marks the times when the dialog itself is writing. Step
 * and done check the controls, let StoreValues write a changed layer back, and then show the
 * neighbour layer or close. StoreValues writes straight into the caller's record, tells the
 * document and only then calls OnStored.
 */
#include "ZiviraZ_DlgEditace.h"
#include "QL_EditLimits.h"

#include "ComUtils.h"
#include "FClasses.h"
#include "Pilota_Base.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "QL_Zeminy.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "ScopedFlag.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr char kUnit[] = "ZiviraZ_DlgEditace_1";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

QString Metres(double Value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f m", Value);
  return QString::fromLatin1(buffer);
}

}  // namespace

TZiviraZ_Dlg_1_Editace::TZiviraZ_Dlg_1_Editace(QWidget* Parent, std::int32_t AMode, TPilotaBase& ADocument,
                                               TPilotaVypocet& ARecord, std::int32_t ALayer, std::int32_t ALayerCount)
    : QDialog(Parent), Mode(AMode), Document(ADocument), Record(ARecord), Layer(ALayer), LayerCount(ALayerCount) {
  setObjectName(QStringLiteral("TZiviraZ_Dlg_1_Editace"));
  auto* layout = new QVBoxLayout(this);
  auto* header = new QGroupBox(Q("Parametry vrstvy "), this);
  auto* h = new QGridLayout(header);
  const char* labels[4] = {"Zadání parametrů do vrstvy číslo :", "Přiřazená zemina :", "Počátek vrstvy od upr. terénu :",
                           "Konec vrstvy od upr. terénu :"};
  QLabel** values[4] = {&LA_Cislo, &LA_Zemina, &LA_Od, &LA_Do};
  for (int i = 0; i < 4; ++i) {
    h->addWidget(new QLabel(Q(labels[i]), header), i, 0);
    *values[i] = new QLabel(header);
    h->addWidget(*values[i], i, 1);
  }
  layout->addWidget(header);
  auto* edits = new QVBoxLayout;
  struct Row {
    // A reference to the dialog's own pointer member, so assigning row.Edit in the loop below sets
    // FE_a, FE_b and so on, even though the rows are const.
    TFloatEdit*& Edit;
    const char* Name;
    const char* Label;
    const char* Unit;  // the unit the layer keeps the value in, shown until the quantity names its own
    int Quantity;
    double Min, Max;
  };
  // k and nh are kept in MN/m3: their quantity is the subgrade reaction in MN/m3.
  using namespace velt::ql_unit;
  constexpr int kRatio = kRatio2, kSubgrade = 36;
  using L = TVrstvaZivira;
  // The limits come from the ranges TVrstvaZivira declares, except for e and f, which take 10 to
  // 1e6 here. The nh row has to stay last: the check box is inserted at count() - 1, index 7 of
  // these eight rows.
  const Row rows[] = {{FE_a, "FE_a", "a  :", "-", kRatio, L::kKoefRange.Min, L::kKoefRange.Max},
                      {FE_b, "FE_b", "b  :", "-", kRatio, L::kKoefRange.Min, L::kKoefRange.Max},
                      {FE_Es, "FE_Es", "Es :", "MPa", kModulus, L::kEsRange.Min, L::kEsRange.Max},
                      {FE_e, "FE_e", "e :", "-", kRatio, 10, 1e6},
                      {FE_f, "FE_f", "f :", "-", kRatio, 10, 1e6},
                      {FE_k, "FE_k", "k :", "MN/m3", kSubgrade, L::kModulRange.Min, L::kModulRange.Max},
                      {FE_beta, "FE_beta", "β :", "°", kAngle, L::kBetaRange.Min, L::kBetaRange.Max},
                      {FE_nh, "FE_nh", "nh :", "MN/m3", kSubgrade, L::kModulRange.Min, L::kModulRange.Max}};
  for (const Row& row : rows) {
    auto* box = new QWidget(this);
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    row.Edit = new TFloatEdit(box);
    row.Edit->setObjectName(QLatin1String(row.Name));
    QuantityEntry(
        row.Edit, row.Quantity,
        {.Places = 11, .DecPlaces = 2, .Range = velt::TFieldRange{row.Min, row.Max}, .AllowEmpty = row.Edit == FE_nh});
    // SetMode and UpdateButtons write to the edits with Filling set. Without the test, merely
    // showing a layer could count as an edit, and the next step would store it.
    row.Edit->OnChangedValue = [this](TCustomTextEdit*) {
      if (!Filling) Changed = true;
    };
    boxLayout->addWidget(new QLabel(Q(row.Label), box));
    boxLayout->addWidget(row.Edit, 1);
    const std::string unit = velt::QuantityUnit(row.Quantity);
    auto* unitLabel = new QLabel(QString::fromStdString("[" + (unit.empty() ? std::string(row.Unit) : unit) + "]"), box);
    unitLabel->setObjectName(QLatin1String(row.Name) + QStringLiteral("_Unit"));
    boxLayout->addWidget(unitLabel);
    edits->addWidget(box);
  }
  CB_Soudrzna = new QCheckBox(Q("&Soudržná"), this);
  // The check box stands above the nh row.
  edits->insertWidget(edits->count() - 1, CB_Soudrzna);
  connect(CB_Soudrzna, &QCheckBox::toggled, this, [this](bool) {
    if (Filling) return;
    Changed = true;
    UpdateButtons();
  });
  layout->addLayout(edits);
  auto* help = new QGroupBox(Q("Nápověda pro parametry vrstvy"), this);
  auto* helpLayout = new QVBoxLayout(help);
  ME_InfoParametry = new QPlainTextEdit(help);
  ME_InfoParametry->setObjectName(QStringLiteral("ME_InfoParametry"));
  ME_InfoParametry->setReadOnly(true);
  ME_InfoParametry->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The lists line their values up in columns.
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setBold(true);
  ME_InfoParametry->setFont(font);
  ME_InfoParametry->setMinimumSize(480, 200);
  helpLayout->addWidget(ME_InfoParametry);
  layout->addWidget(help, 1);
  auto* buttons = new QHBoxLayout;
  BB_OK_Predch = new QPushButton(QStringLiteral("OK +"), this);
  BB_OK_Dalsi = new QPushButton(Q("O&K +"), this);
  velt::ShowStepDirections(BB_OK_Predch, BB_OK_Dalsi);
  BB_OK = new QPushButton(Q("&OK"), this);
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(Q("&Storno"), this);
  for (QPushButton* b : {BB_OK_Predch, BB_OK_Dalsi, BB_OK, BB_Storno}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(BB_OK_Predch, &QPushButton::clicked, this, [this] { Step(-1); });
  connect(BB_OK_Dalsi, &QPushButton::clicked, this, [this] { Step(1); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { done(Accepted); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { done(Rejected); });
  // Comes last because SetMode touches the controls created above. OnLayerShown is still empty at
  // this point, so the caller hears of the layers reached by stepping, not of the one the dialog
  // opens with.
  SetMode(Mode);
}

void TZiviraZ_Dlg_1_Editace::ShowRow(TFloatEdit* Edit, bool On) {
  // The edit itself too: a hidden edit takes no part in the dialog's check.
  Edit->setVisible(On);
  Edit->parentWidget()->setVisible(On);
}

// Layer counts from 1 and the list from 0. A number outside the list gives nullptr, which SetMode
// answers by leaving the parameter rows hidden and StoreValues by writing no value; mode 2 does
// not need the layer.
TVrstvaZivira* TZiviraZ_Dlg_1_Editace::CurrentLayer() const {
  TVrstvyPilotList& layers = Record.GetVrstvy();
  if (Layer < 1 || Layer > layers.GetCount()) return nullptr;
  return layers.At(Layer - 1);
}

void TZiviraZ_Dlg_1_Editace::SetMode(std::int32_t AMode) {
  if (AMode < 0 || AMode > 7) RaiseInternalError(kUnit, 1);
  Mode = AMode;
  const velt::ScopedFlag fillingGuard(Filling);
  Changed = false;
  setWindowTitle(Mode <= 2   ? Q("Zadání pro mezní zatěžovací křivku")
                 : Mode == 3 ? Q("Zadání pro opřenou pilotu")
                             : Q("Zadání pro vodorovnou únosnost"));
  for (TFloatEdit* e : {FE_a, FE_b, FE_Es, FE_e, FE_f, FE_k, FE_beta, FE_nh}) ShowRow(e, false);
  CB_Soudrzna->setVisible(false);
  const TPilotaGeometrie& g = Document.GetGeometrie();
  TVrstvaZivira* layer = CurrentLayer();
  if (Mode == 2) {
    LA_Cislo->setText(QString());
    LA_Zemina->setText(QString());
    LA_Od->setText(Metres(g.DelkaVZemi()));
    LA_Do->setText(QStringLiteral("-"));
    // The cast is unchecked: mode 2 may be used only with a TPilota_SvislaUnos record. StoreValues
    // relies on the same.
    auto& record = static_cast<TPilota_SvislaUnos&>(Record);
    FE_e->SetValue(record.e);
    FE_f->SetValue(record.f);
    ShowRow(FE_e, true);
    ShowRow(FE_f, true);
  } else {
    LA_Cislo->setText(QString::number(Layer));
    // The soil of the profile layer the pile layer lies in.
    QString soil;
    if (TPilotaFaze* stage = Document.GetAktPilotaFaze()) {
      const TQLRozhrani1DList& interfaces = stage->GetRozhrani();
      // k first walks to the profile layer that holds g.hz, then moves on by the pile layer's
      // number. With interfaces at 0, 2 and 5, base index 0 and g.hz = 3, the walk stops at k = 1,
      // as 5 is not less than 3; Layer 2 then reads the soil at k = 2.
      std::int32_t k = interfaces.GetBaseIndex();
      while (k < interfaces.GetLastIndex() && interfaces.GetRozhrani(k + 1)->Hloubka < g.hz) ++k;
      k += Layer - 1;
      if (k <= interfaces.GetLastIndex())
        if (const TQLZemina* z = interfaces.GetRozhrani(k)->Zemina) soil = QString::fromStdString(z->Nazev);
    }
    LA_Zemina->setText(soil);
    if (layer) {
      LA_Od->setText(Metres(layer->Od));
      LA_Do->setText(Metres(layer->Do) + Q(", mocnost vrstvy: ") + Metres(layer->Mocnost));
    }
    // Without a layer no value row is shown. Modes 1 and 3 share Es, modes 5 and 6 share beta;
    // StoreValues must pair them the same way, or it would read an edit that was not filled for
    // the mode.
    if (layer) switch (Mode) {
        case 0:
          FE_a->SetValue(layer->KoefA);
          FE_b->SetValue(layer->KoefB);
          ShowRow(FE_a, true);
          ShowRow(FE_b, true);
          break;
        case 1:
        case 3:
          FE_Es->SetValue(layer->Es);
          ShowRow(FE_Es, true);
          break;
        case 4:
          FE_k->SetValue(layer->K);
          ShowRow(FE_k, true);
          break;
        case 5:
        case 6:
          FE_beta->SetValue(layer->Beta);
          ShowRow(FE_beta, true);
          break;
        case 7:
          CB_Soudrzna->setChecked(layer->Soudrzna);
          CB_Soudrzna->setVisible(true);
          FE_nh->SetValue(layer->Nh);
          ShowRow(FE_nh, true);
          break;
      }
  }
  std::vector<std::string> lines;
  Document.FillHelp(Mode, Layer - 1, lines);
  QStringList help;
  for (const std::string& line : lines) help << QString::fromStdString(line);
  ME_InfoParametry->setPlainText(help.join(QLatin1Char('\n')));
  // Mode 2 edits e and f of the record as a whole, so there is no neighbour layer to step to.
  BB_OK_Predch->setVisible(Mode != 2);
  BB_OK_Dalsi->setVisible(Mode != 2);
  UpdateButtons();
  if (OnLayerShown) OnLayerShown(Layer);
}

void TZiviraZ_Dlg_1_Editace::UpdateButtons() {
  BB_OK_Predch->setEnabled(Layer > 1);
  BB_OK_Dalsi->setEnabled(Layer < LayerCount);
  if (Mode != 7) return;
  TVrstvaZivira* layer = CurrentLayer();
  const bool cohesive = CB_Soudrzna->isChecked();
  FE_nh->setEnabled(!cohesive);
  // Unticking the box brings back the stored nh, not what was typed before ticking it: with 5
  // stored and 8 typed, ticking and unticking shows 5. Filling keeps these writes from counting as
  // the user's edits.
  const velt::ScopedFlag fillingGuard(Filling);
  // A cohesive layer has no nh: the edit goes empty, the stored value stays.
  if (cohesive)
    FE_nh->setText(QString());
  else if (layer)
    FE_nh->SetValue(layer->Nh);
}

// Writes only the fields of the current mode and checks nothing itself; both callers run
// CheckControlsValid first and skip the call when nothing changed.
void TZiviraZ_Dlg_1_Editace::StoreValues() {
  TVrstvaZivira* layer = CurrentLayer();
  switch (Mode) {
    case 0:
      if (layer) layer->KoefA = FE_a->Value(), layer->KoefB = FE_b->Value();
      break;
    case 1:
    case 3:
      if (layer) layer->Es = FE_Es->Value();
      break;
    case 2: {
      auto& record = static_cast<TPilota_SvislaUnos&>(Record);
      record.e = FE_e->Value();
      record.f = FE_f->Value();
      break;
    }
    case 4:
      if (layer) layer->K = FE_k->Value();
      break;
    case 5:
    case 6:
      if (layer) layer->Beta = FE_beta->Value();
      break;
    case 7:
      if (layer) {
        layer->Soudrzna = CB_Soudrzna->isChecked();
        // The edit is empty for a cohesive layer, so its value must not reach Nh; the old number
        // stays for when the layer is made non-cohesive again.
        if (!layer->Soudrzna) layer->Nh = FE_nh->Value();
      }
      break;
    default: RaiseInternalError(kUnit, 3);
  }
  Document.SvislaUnosChanged();
  if (OnStored) OnStored();
}

// Stays on the layer, storing nothing, when there is no neighbour or an edit holds an invalid
// value.
void TZiviraZ_Dlg_1_Editace::Step(std::int32_t By) {
  const std::int32_t next = Layer + By;
  if (next < 1 || next > LayerCount || !CheckControlsValid(this)) return;
  if (Changed) StoreValues();
  // Only after StoreValues, which finds its target through Layer; moved up, the edits of layer 2
  // would land in layer 3.
  Layer = next;
  SetMode(Mode);
}

// QDialog sends accept, reject and Escape through done as well, so the check covers Enter as much
// as the OK button. Invalid input keeps the dialog open. Rejected drops only the edits of the
// layer shown; layers already stored by a step keep their new values.
void TZiviraZ_Dlg_1_Editace::done(int Result) {
  if (Result == Accepted) {
    if (!CheckControlsValid(this)) return;
    if (Changed) StoreValues();
  }
  QDialog::done(Result);
}
