#include "QLZ_Zarez.h"

#include "GDESchem.h"
#include "KVMessage.h"
#include "QLZ_RadaBodu.h"
#include "QL_Base_2D.h"

#include <QToolButton>

using namespace velt;

namespace {

const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Zarez::StaticClass());
  return true;
}();

void ShowError(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

}  // namespace

TLayer_Zarez::TLayer_Zarez(TPolyCollectionAdapter* Adapter)
    : TLayer_Obrys(Adapter, std::make_unique<TNastaveniZarez>()) {}

const TQLRadaBodu* TLayer_Zarez::StoredRow() const {
  const auto* stage = Document ? dynamic_cast<const TQLFaze2D*>(Document->GetAktFaze()) : nullptr;
  return stage ? &stage->GetZarez() : nullptr;
}

TSubForm_Zarez::TSubForm_Zarez(QWidget* Parent)
    : TSubForm_Obrys(Parent, "QLZ_Zarez", 3, QStringLiteral(" Zářez: "), QStringLiteral("Obrys zářezu"), true) {
  setObjectName(QStringLiteral("TSubForm_Zarez"));
  setWindowTitle(QStringLiteral("Zářez"));
  TB_Nahradit->setObjectName(QStringLiteral("TB_Zarez_Nahradit"));
  TB_Editovat->setObjectName(QStringLiteral("TB_Zarez_Editovat"));
  TB_Odstranit->setObjectName(QStringLiteral("TB_Zarez_Odstranit"));
}

TQLRadaBodu* TSubForm_Zarez::BrowsedRow() const {
  TQLFaze2D* stage = Stage();
  return stage ? &stage->GetZarez() : nullptr;
}

bool TSubForm_Zarez::HasStored() const {
  TQLFaze2D* stage = Stage();
  return stage && stage->GetZarez().GetCount() > 0;
}

std::unique_ptr<TQLRadaBodu> TSubForm_Zarez::MakeNewRow() const { return TQLRadaBodu::CreateEmpty(); }

QString TSubForm_Zarez::EntryRefused() const {
  TQLFaze2D* stage = Stage();
  if (!stage) return QStringLiteral(" ");
  if (stage->GetNasep().Obrys->GetCount() > 0)
    return QStringLiteral("Fáze má zadaný násep: zářez lze zadat až po odstranění náspu.");
  return {};
}

void TSubForm_Zarez::DeleteStored() {
  if (AppMessageDlg("Opravdu odstranit zadaný zářez?", mkWarning, mbYesNo, 0, -1) != mrYes) return;
  TQLFaze2D* stage = Stage();
  std::string text;
  stage->SetZarez(nullptr, text);
  stage->ZarezChanged();
  if (!text.empty()) ShowError(text);
}

bool TSubForm_Zarez::AcceptRow(TQLRadaBodu& Row) {
  TQLFaze2D* stage = Stage();
  if (!stage) return false;
  std::string text;
  stage->SetZarez(&Row, text);
  if (!text.empty()) {
    ShowError(text);
    return false;
  }
  stage->ZarezChanged();
  return true;
}

void TSubForm_Zarez::StoredChanged() {
  if (TQLFaze2D* stage = Stage()) stage->ZarezChanged();
}

void TSubForm_Zarez::InsertStoredPoint(TQLRadaBodu&, TXYPt P, std::string& Msg, std::int32_t& Index,
                                       std::int32_t& Result, std::int32_t Side) {
  Stage()->GetZarez().InsertPoint(P, Index, Msg, Side, Result);
}

void TSubForm_Zarez::ChangeStoredPoint(TQLRadaBodu&, std::int32_t& Index, std::string& Msg, std::int32_t& Result,
                                       std::int32_t Side, TXYPt P) {
  Stage()->GetZarez().MovePoint(Index, P, Msg, Result, Side);
}

void TSubForm_Zarez::DeleteStoredPoint(TQLRadaBodu&, std::int32_t Index, std::string& Msg, std::int32_t& Result) {
  Stage()->GetZarez().DeletePoint(Index, Result, Msg);
}
