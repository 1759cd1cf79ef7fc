/*
 * Fills combo boxes and a grid drop-down and finds an item's position again from its number.
 * FillQuantityCombo empties its combo first; the other combo fillers only append, so they expect
 * an empty one.
 */
#include "Brenzo_SupportUi.h"

#include "Brenzo_Supp2.h"
#include "RCCells.h"

#include <QComboBox>
#include <QListWidget>

namespace {

void Add(QComboBox* Combo, const char* Text, std::int32_t Id) { Combo->addItem(QString::fromUtf8(Text), Id); }

}  // namespace

void FillQuantityCombo(QComboBox* Combo, std::int32_t ResultKind, std::int32_t Offer, bool FromFirstStage) {
  TQMKTypVelicinyRecArr list;
  QuantityList(ResultKind, Offer, FromFirstStage, list);
  Combo->clear();
  for (const TQMKTypVelicinyRec& r : list)
    Add(Combo, r.Oddelovac ? "----------------------" : ResultQuantityName(r.Velicina).c_str(), r.Velicina);
}

void FillResultKindCombo(QComboBox* Combo, std::int32_t StageIndex) {
  Add(Combo, "Celkové", 0);
  // In stage 1 only the total is offered; from stage 2 on the combo holds three items with ids 0,
  // 1 and 2.
  if (StageIndex > 1) {
    Add(Combo, "Oproti minulé fázi", 1);
    Add(Combo, "Oproti 1. fázi", 2);
  }
}

void FillQuantityOfferCombo(QComboBox* Combo) {
  Add(Combo, "Základní", 0);
  Add(Combo, "Rozšířené", 1);
}

void FillElementTypeCombo(QComboBox* Combo) {
  Add(Combo, "3-uzlový trojúhelník", 0);
  Add(Combo, "6-uzlový trojúhelník", 1);
}

void FillBeamTypeCell(TDropDownCell* Cell) {
  Cell->SetItems({QString::fromUtf8("Obdélníkový nosník"), QString::fromUtf8("Pilotová stěna"),
                  QString::fromUtf8("Štětovnice"), QString::fromUtf8("Ocelový I-průřez"),
                  QString::fromUtf8("Vlastní zadání A,I,E,G")});
}

std::int32_t IndexOfIdOrFirst(const QListWidget* List, std::int32_t Id) {
  for (int i = 0; i < List->count(); ++i) {
    const QVariant data = List->item(i)->data(Qt::UserRole);
    // An item without user data yields an invalid QVariant whose toInt is 0, so without the
    // validity test it would match Id 0.
    if (data.isValid() && data.toInt() == Id) return i;
  }
  return List->count() > 0 ? 0 : -1;
}

std::int32_t ComboIndexOfIdOrFirst(const QComboBox* Combo, std::int32_t Id) {
  // findData searches the user role, where addItem put the id, and returns -1 when nothing
  // matches.
  const int i = Combo->findData(Id);
  if (i >= 0) return i;
  return Combo->count() > 0 ? 0 : -1;
}
