#pragma once
// The drawing dialog: what the terrain scene draws of the input data (basic data, points, edges,
// boreholes), of the results (the original and modified terrain's items) and of the structures.
// It edits a drawing configuration; OK takes only valid symbol sizes. Created, shown modally and
// freed on the main thread.

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TFloatEdit;
class TTRConfigData;

class TTR_Dlg_Vrstvy : public QDialog {
  Q_OBJECT
 public:
  // Generated: the terrain document has a generated model (the results group is enabled then).
  TTR_Dlg_Vrstvy(const TTRConfigData& Config, bool Generated, QWidget* Parent = nullptr);

  void NactiHodnoty(const TTRConfigData& Config);
  void UlozHodnoty(TTRConfigData& Config) const;
  // The show check box of each group enables the group's other controls.
  void AktualizujSkupiny();
  // The three size edits hold valid values; the first that does not reports itself and takes the
  // focus.
  bool HodnotyPlatne();

  QGroupBox* GB_ZakladniData;
  QCheckBox* CB_HranicniObdelnik;
  QCheckBox* CB_OsySouradnic;
  QGroupBox* GB_Body;
  QCheckBox* CB_ZobrazovatBody;
  QCheckBox* CB_CislovatBody;
  QCheckBox* CB_VyskaBodu;
  QCheckBox* CB_PopisovatVybraneBody;
  QLabel* LA_VelikostBodu;
  TFloatEdit* FE_VelikostBodu;
  QLabel* LA_U_VelikostBodu;
  QGroupBox* GB_Hrany;
  QCheckBox* CB_ZobrazovatHrany;
  QCheckBox* CB_CislovaniHran;
  QCheckBox* CB_PopisovatVybraneHrany;
  QGroupBox* GB_Vrty;
  QCheckBox* CB_ZobrazovatVrty;
  QCheckBox* CB_CislovaniVrtu;
  QCheckBox* CB_VrtyDoHloubky;
  QCheckBox* CB_PopisovatVybraneVrty;
  QLabel* LA_VelikostVrtu;
  TFloatEdit* FE_VelikostVrtu;
  QLabel* LA_U_VelikostVrtu;
  QGroupBox* GB_Postproces;
  QCheckBox* CB_BodyTerenuZobrazovatPP;
  QCheckBox* CB_HranyTerenuZobrazovatPP;
  QCheckBox* CB_VrtyZobrazovatPP;
  QCheckBox* CB_BodyKubaturZobrazovatPP;
  QCheckBox* CB_HranyKubaturZobrazovatPP;
  QGroupBox* GB_BodoveStavby;
  QCheckBox* CB_BSZobrazovat;
  QCheckBox* CB_CislovaniBS;
  QCheckBox* CB_VidetZkrzBS;
  QCheckBox* CB_KreslitVybraneBS;
  QLabel* LA_VelikostBS;
  TFloatEdit* FE_VelikostBS;
  QLabel* LA_U_VelikostBS;
  QGroupBox* GB_LinioveStavby;
  QCheckBox* CB_LSZobrazovat;
  QCheckBox* CB_CislovaniLS;
  QCheckBox* CB_CislovaniBL;
  QCheckBox* CB_KreslitVybraneLS;
  QCheckBox* CB_JakoBitmapuBS;
  QCheckBox* CB_VypisovatNazev;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 protected:
  void done(int Result) override;
};

// Opens the dialog on Config; on OK the configuration takes the dialog's values and the answer is
// true. Closed either way, the dialog marks Modified (the terrain document's mark) with true.
bool ExecuteDlgVrstvy(TTRConfigData& Config, bool Generated, const std::function<void()>& Modified,
                      QWidget* Parent = nullptr);
