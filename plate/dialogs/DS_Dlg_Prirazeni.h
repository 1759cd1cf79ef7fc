#pragma once
// Property assignment: chosen groups of properties of a source node, line or macro-element are
// copied to every selected item of the same kind (the source itself excepted), with the upkeep
// the copy needs (prescribed deformations of freed supports, temperature loads of lines whose beam
// came or went, the self-weight load case). And the before-analysis dialog. Main thread only.

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace velt::plate {

class TDSData;
class TDSLinie;
class TDSMakroprvek;
class TDSStycnik;

// The copying, on the model of the input manager's view.
void StycnikAssign(const TDSStycnik& Source, bool Densification, bool Supports);
void LinieAssign(const TDSLinie& Source, bool Densification, bool Supports, bool Beam);
void MakroprvekAssign(const TDSMakroprvek& Source, bool Thickness, bool Material, bool SideLength, bool Subsoil);

// The dialog of one kind: group "Informace" (the count of selected items and the source) and group
// "Přiřazované vlastnosti" with a check box and the source's value for each group.
class TDlg_Prirazeni : public QDialog {
  Q_OBJECT
 public:
  TDlg_Prirazeni(QWidget* Parent, const char* Name);
  void done(int Result) override;

  QLabel* LA_Pocet = nullptr;
  QLabel* LA_Zdroj = nullptr;
  std::vector<QCheckBox*> Boxes;
  std::vector<QLabel*> Values;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;

 protected:
  void AddGroup(const char* Name, const char* Caption, const std::string& Value);
  virtual void Assign() = 0;
  bool Ticked(std::size_t Group) const;

 private:
  QVBoxLayout* groups_ = nullptr;
};

class TDlg_PrirazeniStycniku : public TDlg_Prirazeni {
  Q_OBJECT
 public:
  TDlg_PrirazeniStycniku(const TDSData& Model, const TDSStycnik& Source, QWidget* Parent = nullptr);

 protected:
  void Assign() override;

 private:
  const TDSStycnik& FSource;
};

class TDlg_PrirazeniLinii : public TDlg_Prirazeni {
  Q_OBJECT
 public:
  TDlg_PrirazeniLinii(const TDSData& Model, const TDSLinie& Source, QWidget* Parent = nullptr);

 protected:
  void Assign() override;

 private:
  const TDSLinie& FSource;
};

class TDlg_PrirazeniMakroprvku : public TDlg_Prirazeni {
  Q_OBJECT
 public:
  TDlg_PrirazeniMakroprvku(const TDSData& Model, const TDSMakroprvek& Source, QWidget* Parent = nullptr);

 protected:
  void Assign() override;

 private:
  const TDSMakroprvek& FSource;
};

// The dialog for the source of that number in the input manager's model (nothing without one).
void StycnikAssignDialog(std::int32_t Number, QWidget* Parent = nullptr);
void LinieAssignDialog(std::int32_t Number, QWidget* Parent = nullptr);
void MakroprvekAssignDialog(std::int32_t Number, QWidget* Parent = nullptr);

class TDlg_PredVypoctem : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_PredVypoctem(const TDSData& Model, QWidget* Parent = nullptr);

  QLabel* LA_ZS = nullptr;
  QLabel* LA_KO = nullptr;
  QLabel* LA_Dimenzace = nullptr;
  QCheckBox* CB_Dimenzace = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;
};

// The counts of load cases and combinations and the design switch (or why the design cannot
// run); true when the analysis is to start. The switch is stored only when the design can run.
bool PredVypoctemDialog(TDSData& Model, QWidget* Parent = nullptr);

}  // namespace velt::plate
