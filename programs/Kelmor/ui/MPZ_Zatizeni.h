#pragma once
// The input modes "Materiál" and "Zatížení" of the micropile program: the grout and the tube's
// steel, each chosen from the material catalogue or entered as the user's own, with the values
// the checks read; and the axial force and moment at the head. Main thread only.

#include "QLZ_LayerUi.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class TFloatEdit;
class TIndexLabel;
class TMPBase;

class TSubForm_MP_Material : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_MP_Material(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void ShowMaterials();
  // The catalogue of the concrete (Steel false) or of the steel, on the group of the application's
  // country; the own material's dialog.
  void CatalogueClick(bool Steel);
  void OwnClick(bool Steel);

  TMPBase* Document = nullptr;
  bool Updating = false;

  QPushButton* BT_BetonKatalog;
  QPushButton* BT_BetonVlastni;
  QPushButton* BT_OcelKatalog;
  QPushButton* BT_OcelVlastni;
  QLabel* LA_BetonNazev;
  QLabel* LA_OcelNazev;
  // R_bd, R_btd, E_b; R_sd, E_s: the captions and the values.
  std::array<TIndexLabel*, 5> LA_Caption{};
  std::array<QLabel*, 5> LA_Value{};
};

// The catalogue groups the material frame opens for a country code: the concrete's and the steel's.
struct TMPCatalogueGroups {
  std::int32_t Beton;
  std::int32_t Ocel;
};
TMPCatalogueGroups MPCatalogueGroups(std::int32_t CountryCode);

class TSubForm_MP_Zatizeni : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_MP_Zatizeni(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;

  TMPBase* Document = nullptr;
  bool Updating = false;

  TFloatEdit* FE_N;
  TFloatEdit* FE_M;

 private:
  void ValueChanged();
};
