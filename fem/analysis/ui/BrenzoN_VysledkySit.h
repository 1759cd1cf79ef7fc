#pragma once
// The page "Síť" of the drawing-settings dialog: the mesh drawing options and colours of the
// results layer and of the corrected-mesh objects that the mesh input layers draw with the same
// settings object. Every change is stored at once, redraws the layers the page serves and marks
// the document modified. Main thread only.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TFloatEdit;
class TNastaveniVysledkySit;
namespace velt {
class TCustomGDESchemaLayer;
}

class TSubForm_NastaveniVysledkySit : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniVysledkySit(QWidget* Parent = nullptr);

  // The settings the page edits (not owned) and the layers drawn with them: the results layer
  // and the two corrected-mesh layers.
  TNastaveniVysledkySit* Settings = nullptr;
  std::vector<velt::TCustomGDESchemaLayer*> Layers;
  // Marks the document modified.
  std::function<void()> OnModified;

  // The controls from the settings; changes made while loading are not stored back.
  void Nacti();
  // Every control into the settings, the served layers redrawn and the document marked modified.
  void Uloz();

  QGroupBox* GB_Sit;
  QCheckBox* CB_KreslitHrany;
  QCheckBox* CB_KreslitPopisHrany;
  QPushButton* BB_BarvaHranySite;
  QCheckBox* CB_KreslitPrvkySite;
  QPushButton* BB_BarvaPrvkySite;
  QCheckBox* CB_KreslitUzlySite;
  QPushButton* BB_BarvaUzlySite;
  TFloatEdit* FE_OdstupOdVrcholu;
  QCheckBox* CB_KreslitUzlyKorig;
  QCheckBox* CB_PopisUzlyKorig;
  QPushButton* BB_BarvaUzlyKorig;
  QCheckBox* CB_KreslitLinieKorig;
  QCheckBox* CB_PopisLinieKorig;
  QPushButton* BB_BarvaLinieKorig;
  QCheckBox* CB_KreslitOblastiKorig;
  QCheckBox* CB_PopisOblastiKorig;
  QPushButton* BB_BarvaOblastiKorig;
  QCheckBox* CB_KreslitBodyDedirau;
  QCheckBox* CB_PopisBodyDedirau;
  QPushButton* BB_BarvaBodyDedirauKorig;
  QCheckBox* CB_PopisBodyKontaktu;
  QPushButton* BB_BarvaBodyKontaktuKorig;
  QCheckBox* CB_KreslitDediray;
  QPushButton* BB_BarvaDediray;
  QCheckBox* CB_ZacatekLinie;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  // The colour dialog on one colour of the settings; on OK the layers redraw, the page refills
  // and the document is marked modified.
  void EditColour(std::int32_t TNastaveniVysledkySit::*Colour);
  void Redraw();
  bool loading_ = false;
};
