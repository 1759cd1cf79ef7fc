#pragma once
// The material inputs of one contact, a panel that the contact dialog and the beam dialog (once
// for each side of the beam) place in their forms: the material model, the strength (c and μ, or
// the reductions δc and δμ of the neighbouring soils' parameters), the dilatancy angle ψ or the
// asperity angle α, and the shear and normal stiffness. The host loads the values, reads them back
// and says when the inputs may be edited; the panel never touches the model. Main thread only.

#include <QWidget>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class TBrenzo_Kontakt;
class TFloatEdit;
class TIndexLabel;

namespace velt::brenzo {

inline constexpr char kFraKontaktUnit[] = "Brenzo_FRA_Kontakt";

// The material part of a contact, as the panel edits it (a beam's two side contacts carry the
// same values). The tensile strength passes through unchanged: the panel shows no input for it.
struct TKontaktParametry {
  bool Redukce = true;
  std::int32_t Model = 1;
  double Drsnost = 0;        // α
  double RedukceTreni = 1;   // δμ
  double RedukceC = 1;       // δc
  double Dilatance = 0;      // ψ
  double Kn = 10000;
  double Ks = 10000;
  double PevnostTah = 0;     // R_t
  double Soudrznost = 0;     // c
  double KoefTreni = 0.5773502691896257;  // μ = tan 30°
};
TKontaktParametry KontaktToParametry(const TBrenzo_Kontakt& Contact);

// The quantities of a contact's values, with the number format and unit the panel's edits show
// (also the contacts table's).
enum TContactQuantity { kContactStress, kContactFriction, kContactReduction, kContactAngle, kContactStiffness };
QString ContactValueText(TContactQuantity Quantity, double Value);
// "[unit]" with the index markup of the labels.
QString ContactUnitText(TContactQuantity Quantity);
void ParametryToKontakt(const TKontaktParametry& Values, TBrenzo_Kontakt& Contact);

class TFRA_Kontakt : public QWidget {
  Q_OBJECT
 public:
  explicit TFRA_Kontakt(QWidget* Parent = nullptr);

  // The host's FormCreate: α takes ψ's place, the model list offers "Elastický" and
  // "Mohr-Coulomb", the edits take their quantities' formats and the unit labels their units.
  void Init();
  // Every value into its control, under the updating flag. A contact of model 2 ("SawTooth") adds
  // that model to the list, so that it shows and is stored unchanged; any other model leaves it
  // out again. The host runs UpdateModel afterwards.
  void LoadValues(const TKontaktParametry& Values);
  // Every control, hidden and disabled ones too; the model is the id of the item the list shows
  // (-1 when none).
  void StoreValues(TKontaktParametry& Values) const;
  void SetParamsEnabled(bool Enabled);
  // Shows, hides, enables and disables the inputs for the list's model and the reduction box;
  // a model other than 0, 1 and 2 is internal error 1.
  void UpdateModel();
  void CX_MaterModelChange();
  std::int32_t CurrentModel() const;

  TIndexLabel* IL_MaterModel = nullptr;
  QComboBox* CX_MaterModel = nullptr;
  QGroupBox* GB_Parametry = nullptr;
  QCheckBox* CB_ZadatParametryRedukci = nullptr;
  QGroupBox* GB_ParametryTuhost = nullptr;
  // Label, edit and unit label of each value.
  struct TRow {
    TIndexLabel* Label = nullptr;
    TFloatEdit* Edit = nullptr;
    TIndexLabel* Unit = nullptr;
    void SetVisible(bool Visible) const;
    void SetEnabled(bool Enabled) const;
  };
  TRow RedFaktor_c, RedFaktor_mu, psi, UhelAsperit, c, mu, ks, kn;
  TFloatEdit* FE_RedFaktor_c = nullptr;
  TFloatEdit* FE_RedFaktor_mu = nullptr;
  TFloatEdit* FE_psi = nullptr;
  TFloatEdit* FE_UhelAsperit = nullptr;
  TFloatEdit* FE_c = nullptr;
  TFloatEdit* FE_mu = nullptr;
  TFloatEdit* FE_ks = nullptr;
  TFloatEdit* FE_kn = nullptr;

 private:
  void SetModelItems(bool WithSawTooth);
  double FPevnostTah = 0;
  bool FUpdating = false;
};

}  // namespace velt::brenzo
