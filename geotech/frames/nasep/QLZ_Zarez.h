#pragma once
// The input mode "Zářez" of the cross-section programs: the cut of the active stage as one outline
// in the point-row panel, and its canvas layer. While the stage has an embankment, a new cut
// cannot be started: the stage holds one of the two only.

#include "QLZ_Obrys.h"

class TLayer_Zarez : public TLayer_Obrys {
  VELT_POLY_ITEM(TLayer_Zarez)
 public:
  explicit TLayer_Zarez(TPolyCollectionAdapter* Adapter);

 protected:
  const TQLRadaBodu* StoredRow() const override;
  const char* UnitName() const override { return "QLZ_Zarez"; }
  std::int32_t ColourError() const override { return 2; }
};

class TSubForm_Zarez : public TSubForm_Obrys {
  Q_OBJECT
 public:
  explicit TSubForm_Zarez(QWidget* Parent = nullptr);

 protected:
  TQLRadaBodu* BrowsedRow() const override;
  bool HasStored() const override;
  std::unique_ptr<TQLRadaBodu> MakeNewRow() const override;
  std::string StornoQuestion() const override { return "Opravdu zrušit zadávání zářezu?"; }
  void DeleteStored() override;
  bool AcceptRow(TQLRadaBodu& Row) override;
  void StoredChanged() override;
  void InsertStoredPoint(TQLRadaBodu& Row, TXYPt P, std::string& Msg, std::int32_t& Index, std::int32_t& Result,
                         std::int32_t Side) override;
  void ChangeStoredPoint(TQLRadaBodu& Row, std::int32_t& Index, std::string& Msg, std::int32_t& Result,
                         std::int32_t Side, TXYPt P) override;
  void DeleteStoredPoint(TQLRadaBodu& Row, std::int32_t Index, std::string& Msg, std::int32_t& Result) override;
  QString EntryRefused() const override;
};
