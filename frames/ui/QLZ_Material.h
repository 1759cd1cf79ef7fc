#pragma once
// The input mode "Materiál" of the programs with a concrete structure: the unit weight of the
// structure, the design standard and three materials (concrete, longitudinal and transverse
// reinforcement), each chosen from the material catalogue or entered as an own material. Which
// groups show depends on the program kind stored with the material; how their rows stand on the
// standard. Every change tells the document. Main thread only.

#include "QLZ_LayerUi.h"

#include <QWidget>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class TFloatEdit;
class TIndexLabel;
class TQLBase1D;

class TSubForm_Material : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Material(QWidget* Parent = nullptr);

  // Binds the panel: a kind no program with materials has raises internal error 1 of
  // "QLZ_Material".
  void SetDocument(TQLBase* ADocument) override;
  void Refresh() override { RefreshControls(); }
  void RefreshControls();
  void LayoutStep();

  void FE_GamaZdiChangedValue();
  void CX_NormaVypoctuChange();
  // Which: 0 concrete, 1 longitudinal, 2 transverse reinforcement.
  void CatalogueClick(int Which);
  void OwnClick(int Which);
  void CB_ZadavatPodelnouVyztuzClick();

  TQLBase1D* Document = nullptr;
  std::int32_t Kind = 0;
  bool Updating = false;

  TIndexLabel* IL_Gama_Zdi;
  TFloatEdit* FE_GamaZdi;
  TIndexLabel* IL_U_GamaZdi;
  QLabel* IL_NormaVypoctu;
  QComboBox* CX_NormaVypoctu;
  QGroupBox* GB_Beton;
  QPushButton* BB_BetonKatalog;
  QPushButton* BB_BetonUzivatelsky;
  QLabel* LA_NazevBetonu_Popis;
  QGroupBox* GB_CharakteristikyBeton;
  TIndexLabel* IL_Rbd_Nadpis;
  QLabel* LA_Rbd;
  TIndexLabel* IL_Rbtd_Nadpis;
  QLabel* LA_Rbtd;
  TIndexLabel* IL_Eb_Nadpis;
  QLabel* LA_Eb;
  QGroupBox* GB_Ocel1;
  QPushButton* BB_Ocel1Katalog;
  QPushButton* BB_Ocel1Uzivatelska;
  QLabel* LA_NazevOcel1;
  TIndexLabel* IL_Rsc1_Napis;
  QLabel* LA_Rsc1;
  TIndexLabel* IL_Rscd1_Nadpis;
  QLabel* LA_Rscd1;
  TIndexLabel* IL_Es1_Nadpis;
  QLabel* LA_Es1;
  QGroupBox* GB_Ocel2;
  QPushButton* BB_Ocel2Katalog;
  QPushButton* BB_Ocel2Uzivatelska;
  QLabel* LA_NazevOcel2;
  TIndexLabel* IL_Rsc2_Napis;
  QLabel* LA_Rsc2;
  TIndexLabel* IL_Rscd2_Nadpis;
  QLabel* LA_Rscd2;
  TIndexLabel* IL_Es2_Nadpis;
  QLabel* LA_Es2;
  QCheckBox* CB_ZadavatPodelnouVyztuz;
  QFrame* BE_Material;
};
