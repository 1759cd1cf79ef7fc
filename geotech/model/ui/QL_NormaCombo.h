#pragma once
// A combo box as the design-standards unit fills it: each item carries its standard.

#include "QL_Norma.h"

#include <QComboBox>
#include <QString>

#include <cstdint>
#include <string>

namespace velt {

class TNormaComboAdapter final : public INormaCombo {
 public:
  explicit TNormaComboAdapter(QComboBox* Combo) : combo_(Combo) {}
  void AddItem(const std::string& Text, std::int32_t Object) override {
    combo_->addItem(QString::fromStdString(Text), Object);
  }
  int ItemCount() const override { return combo_->count(); }
  std::int32_t ItemObject(int Index) const override { return combo_->itemData(Index).toInt(); }

 private:
  QComboBox* combo_;
};

}  // namespace velt
