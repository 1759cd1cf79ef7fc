#pragma once
// The prefabricated wall's design mode: the joint records of the active stage checked for
// overturning and sliding of the wall above the joint, and its layer. Main thread only.

#include "BlockDesign.h"

class TPZedBase;

class TLayer_VAdaDimenzace : public TLayer_BlockDimenzace {
  VELT_POLY_ITEM(TLayer_VAdaDimenzace)
 public:
  using TLayer_BlockDimenzace::TLayer_BlockDimenzace;
};

class TSubForm_Vypocet_VAda_Dimenzace : public TSubForm_BlockDimenzace {
  Q_OBJECT
 public:
  explicit TSubForm_Vypocet_VAda_Dimenzace(QWidget* Parent = nullptr);

  TTLDimenzace* NewRecord() const override;
  TTLDimenzace* CopyRecord(const TTLDimenzace& Record) const override;
  std::int32_t& Spara(TTLDimenzace& Record) const override;
  TFloatList& Koeficienty(TTLDimenzace& Record) const override;
  bool Satisfied(TTLDimenzace& Record, std::int32_t Check) const override;
  double Utilisation(TTLDimenzace& Record, std::int32_t Check) const override;
  void Check(std::int32_t Number, velt::report::IVeltVystup* Viewer) override;
  std::int32_t BlockCount() const override;
  std::vector<TXYPt> OutlineAbove(std::int32_t Joint) const override;
  // The contact of the two blocks: from the back end that lies further front to the front end
  // that lies further back.
  std::vector<std::pair<TXYPt, TXYPt>> JointLines(std::int32_t Joint) const override;

  TPZedBase* Wall() const;
};
