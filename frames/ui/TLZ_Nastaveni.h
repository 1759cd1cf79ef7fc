#pragma once
// The input mode "Nastavení" of the retaining-structure programs: how the earth pressures are
// computed (reduction of the soil parameters by the Czech standard, classical theory, or the
// user's reduction factors), the required safety factors and a few switches of single programs.
// It edits the document's analysis settings directly and tells the document after every change.
// Which groups show depends on the program kind and the host's country code. Main thread only.

#include "QLZ_LayerUi.h"

#include <QWidget>

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class TFloatEdit;
class TIndexLabel;
class TIntEdit;
class TTLBase;
class TTLNastaveni;

class TSubForm_Nastaveni : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Nastaveni(QWidget* Parent = nullptr);

  // A stored mode outside 0..2 raises internal error 1 of "TLZ_Nastaveni".
  void SetDocument(TQLBase* ADocument) override;
  void Refresh() override;
  void LoadControls(const TTLNastaveni& Settings);
  void StoreControls();
  // No mode button checked raises internal error 2.
  std::int32_t GetSelectedMode() const;
  void ApplyModeFactors();
  void UpdateLayout();
  // A kind no retaining-structure program has raises internal error 3 (run when the document is
  // bound, as the main window shows the frame right after).
  void FormShow();

  void RB_MezniStavyClick();
  void FE_Gama_FiChangedValue();
  void IL_RedukovatTanFiClick();

  TTLBase* Document = nullptr;
  std::int32_t Kind = 0;
  bool Updating = false;

  QGroupBox* GB_Vypocet;
  QRadioButton* RB_MezniStavy;
  QRadioButton* RB_Klasika;
  QRadioButton* RB_Uzivatelsky;
  QGroupBox* GB_UzivSoucinitele;
  TIndexLabel* IL_Gama_Fi;
  TFloatEdit* FE_Gama_Fi;
  TIndexLabel* IL_Gama_c;
  TFloatEdit* FE_Gama_c;
  TIndexLabel* IL_Gama_ny;
  TFloatEdit* FE_Gama_ny;
  TIndexLabel* IL_Gama_Za;
  TFloatEdit* FE_Gama_Za;
  TIndexLabel* IL_Gama_Pred;
  TFloatEdit* FE_Gama_Pred;
  QCheckBox* CB_RedukovatTanFi;
  TIndexLabel* IL_RedukovatTanFi;
  QGroupBox* GB_StupneBezpecnosti;
  TIndexLabel* IL_StupBezpNaPosunuti;
  TFloatEdit* FE_StupBezpNaPosunuti;
  TIndexLabel* IL_StupBezpNaPreklopeni;
  TFloatEdit* FE_StupBezpNaPreklopeni;
  TIndexLabel* IL_StupBezpNamahSite;
  TFloatEdit* FE_StupBezpNamahSite;
  TIndexLabel* IL_U_StupBezpNamahSite;
  TIndexLabel* IL_SoucRedukceTreni;
  TFloatEdit* FE_SoucRedukceTreni;
  TIndexLabel* IL_U_SoucRedukceTreni;
  QGroupBox* GB_ZemniKlin_RIvo;
  QCheckBox* CB_ZemniKlin_RIvo;
  QGroupBox* GB_Premisteni_DUvu;
  QRadioButton* RB_ZedSeMuzePremistit_DUvu;
  QRadioButton* RB_ZedSeNemuzePremistit_DUvu;
  QGroupBox* GB_NastaveniKP;
  TIndexLabel* IL_PocetKP;
  TIntEdit* IE_PocetKP;
  QGroupBox* GB_MinimDimTlak;
  QCheckBox* CB_MInimDimTlak;
  QGroupBox* GB_KoefAktivaceDUD2;
  TIndexLabel* IL_KoefAktivace;
  TFloatEdit* FE_KoefAktivace;
  TIndexLabel* IL_U_KoefAktivace;

 private:
  bool IsHome() const;
};
