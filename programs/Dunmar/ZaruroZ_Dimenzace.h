#pragma once
// The zaruro wall's design mode: the joint records of the active stage with the four checks of a
// joint (overturning and sliding of the wall above it, the connection of the mesh panels under
// the fill pressure and the mesh of the block below), and its layer. Main thread only.

#include "BlockDesign.h"

class TZaruroBase;

class TLayer_ZaruroDimenzace : public TLayer_BlockDimenzace {
  VELT_POLY_ITEM(TLayer_ZaruroDimenzace)
 public:
  using TLayer_BlockDimenzace::TLayer_BlockDimenzace;
};

class TSubForm_Vypocet_Zaruro_Dimenzace : public TSubForm_BlockDimenzace {
  Q_OBJECT
 public:
  explicit TSubForm_Vypocet_Zaruro_Dimenzace(QWidget* Parent = nullptr);

  TTLDimenzace* NewRecord() const override;
  TTLDimenzace* CopyRecord(const TTLDimenzace& Record) const override;
  std::int32_t& Spara(TTLDimenzace& Record) const override;
  TFloatList& Koeficienty(TTLDimenzace& Record) const override;
  bool Satisfied(TTLDimenzace& Record, std::int32_t Check) const override;
  double Utilisation(TTLDimenzace& Record, std::int32_t Check) const override;
  void Check(std::int32_t Number, velt::report::IVeltVystup* Viewer) override;
  std::int32_t BlockCount() const override;
  std::vector<TXYPt> OutlineAbove(std::int32_t Joint) const override;
  // The front face and the top face of the block below the joint.
  std::vector<std::pair<TXYPt, TXYPt>> JointLines(std::int32_t Joint) const override;
  void ShowMoreVerdicts(TTLDimenzace* Record) override;

  TZaruroBase* Wall() const;

  QLabel *LA_Spiraly_1, *LA_Spiraly_2, *LA_Spiraly_3;
  QLabel *LA_HorniTazenaSit_1, *LA_HorniTazenaSit_2, *LA_HorniTazenaSit_3;
};
