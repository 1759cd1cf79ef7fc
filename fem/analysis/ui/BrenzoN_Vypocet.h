#pragma once
// "Nastavení grafických výstupů": how the results of one analysis kind are drawn (quantity, area
// and node-value display, vectors and stress directions, the mesh and its labels, the settlement
// trough, the beams' diagrams, anchor, prop and reinforcement forces, contact stresses, reactions,
// colours, text size and distortions). The dialog works on its own copy of the document's result
// drawing settings and writes it back only on OK. Main thread only.

#include <QDialog>

#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TBrenzoBase;
class TBrenzoNastaveniKresby;
class TFloatEdit;

inline constexpr char kDlgNastaveniGrafikyUnit[] = "BrenzoN_Vypocet";

class TBrenzo_Dlg_NastaveniVypocet : public QDialog {
  Q_OBJECT
 public:
  explicit TBrenzo_Dlg_NastaveniVypocet(QWidget* Parent = nullptr);
  ~TBrenzo_Dlg_NastaveniVypocet() override;

  // The kind (0 stress, 1 stability) and document; the copy is taken from Settings.
  void Setup(const TBrenzoNastaveniKresby& Settings, TBrenzoBase* Document, std::int32_t Kind);
  // Controls from the copy, then EnableGroups.
  void Load();
  // Controls into the copy.
  void Store();
  // Which groups the current stage's contents make available.
  void EnableGroups();
  // Fresh settings for the paper colour (light colours on a dark paper), then Setup.
  void StandardClick();
  // OK closes only with every shown, enabled edit valid.
  void accept() override;

  // The edited copy.
  const TBrenzoNastaveniKresby& Copy() const { return *copy_; }
  std::int32_t Kind() const { return kind_; }
  // The main view's paper colour (0x00BBGGRR), for the standard colours.
  std::int32_t PaperColour = 0xFFFFFF;

  // Fixed text sizes of the drawing: small, medium, large.
  static constexpr std::int32_t kPopisMaly = 3, kPopisStredni = 4, kPopisVelky = 5;

  QComboBox* CX_Velicina;
  QComboBox* CX_Plosne;
  QComboBox* CX_Hodnoty;
  QComboBox* CX_VektoryPosunu;
  QComboBox* CX_SmeryNapeti;
  QComboBox* CX_Vysledky;
  QComboBox* CX_NabidkaVelicin;
  QRadioButton* RB_DefSit;
  QRadioButton* RB_NedefSit;
  QCheckBox* CB_UvazDefOd1Faze;
  TFloatEdit* FE_NasobekZkresleni;

  QGroupBox* GB_Sit;
  QCheckBox* CB_KreslitHranySite;
  QCheckBox* CB_PopisPrvkySite;
  QCheckBox* CB_PopisHranySite;
  QCheckBox* CB_PopisUzlySite;
  QPushButton* BB_BarvaPrvkySite;
  QPushButton* BB_BarvaHranySite;
  QPushButton* BB_BarvaUzlySite;
  TFloatEdit* FE_OdstupOdVrcholu;

  QGroupBox* GB_DeviruKotlina;
  QCheckBox* CB_KreslitDeviruKotlina;
  QCheckBox* CB_KreslitZnackyBoduDeviruKotlina;
  QCheckBox* CB_KreslitHodnotySednutiDeviruKotlina;
  QPushButton* BB_BarvaDeviruovaKotlina;
  QPushButton* BB_BarvaZnackyBoduDeviruKotlina;
  QPushButton* BB_BarvaHodnotySednutiDeviruKotlina;

  QGroupBox* GB_Plosne;
  QCheckBox* CB_HodnotyVektoru;
  QCheckBox* CB_HodnotySmeruNapeti;
  QPushButton* BB_BarvaSmeryVektoru;
  QPushButton* BB_BarvaSmeryNapeti;
  QCheckBox* CB_StupniceExponent;
  QPushButton* BB_BarvaPopisStupnice;

  QGroupBox* GB_VnitrniSily;
  QCheckBox* CB_KreslitDeformDediray;
  QCheckBox* CB_KreslitOhybMoment;
  QCheckBox* CB_KreslitNormSila;
  QCheckBox* CB_KreslitPosSila;
  QCheckBox* CB_KreslitDeformaceDedirau;
  QPushButton* BB_BarvaDeformDediray;
  QPushButton* BB_BarvaOhybMoment;
  QPushButton* BB_BarvaNormSila_Tlak;
  QPushButton* BB_BarvaNormSila_Tah;
  QPushButton* BB_BarvaPosSila;
  QPushButton* BB_BarvaDeformaceDedirau;

  QGroupBox* GB_Reakce;
  QCheckBox* CB_KreslitReakce;
  QPushButton* BB_BarvaReakce;

  QGroupBox* GB_KontaktniNapeti;
  QCheckBox* CB_KreslitSmykNap;
  QCheckBox* CB_KreslitNormNap;
  QPushButton* BB_BarvaSmykNap;
  QPushButton* BB_BarvaNormNap;

  QGroupBox* GB_Kotvy;
  QCheckBox* CB_SilaVKotve;
  QGroupBox* GB_Rozpery;
  QCheckBox* CB_SilaVRozpere;
  QGroupBox* GB_Geovyztuhy;
  QCheckBox* CB_KreslitNapetiGeoverizay;
  QPushButton* BB_BarvaNapetiGeoverizay;

  QGroupBox* GB_KresbaPrubehu;
  QCheckBox* CB_HodnotyVseho;
  QCheckBox* CB_SrafovatVseho;
  QCheckBox* CB_PrubehySilne;
  TFloatEdit* FE_ZkresleniPrubehu;

  QGroupBox* GB_Popis;
  QRadioButton* RB_PopisMaly;
  QRadioButton* RB_PopisStredni;
  QRadioButton* RB_PopisVelky;

  QPushButton* BB_OK;
  QPushButton* BB_Storno;
  QPushButton* BB_Standard;

 private:
  void Changed();
  void UvazDefOd1FazeClick();
  void NabidkaVelicinChange();
  void FillVelicina();
  void EditColour(QPushButton* Button, std::int32_t TBrenzoNastaveniKresby::*Colour);
  void ShowColour(QPushButton* Button, std::int32_t Colour);

  std::unique_ptr<TBrenzoNastaveniKresby> copy_;
  TBrenzoBase* document_ = nullptr;
  std::int32_t kind_ = 0;
  bool loading_ = false;
};

// Opens the dialog modally on a copy of Settings; on OK the copy is written back and the answer
// is true, otherwise Settings stay as they were and the answer is false.
bool NastaveniGrafiky(TBrenzoNastaveniKresby& Settings, TBrenzoBase* Document, std::int32_t Kind,
                      std::int32_t PaperColour = 0xFFFFFF, QWidget* Parent = nullptr);
