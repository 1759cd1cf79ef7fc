#pragma once
// The dialog "Zadaná síla" that creates, inserts or edits one given force of the active stage. It
// works on the table of whatever side panel calls it through IZadaneSilyPanel, so that programs
// with given-forces panels of their own share it. In the new and insert modes it stays open after
// each force it adds and proposes the next name; it is left with "Storno". Main thread only.

#include <QDialog>
#include <QPoint>

#include <cstdint>
#include <string>

class QGroupBox;
class QPushButton;
class TFloatEdit;
class TIndexLabel;
class TTextEdit;
class TTLFaze;

// The record that carries a new force into the dialog.
struct IO_ZadanaSila_Rec {
  std::string Nazev;
  double Fx = 0, Fz = 0, x = 0, z = 0;
};

// What the dialog needs of the panel whose table shows the forces.
class IZadaneSilyPanel {
 public:
  // The stage whose given forces the table shows (nullptr: none).
  virtual TTLFaze* ForcesStage() = 0;
  // The table got one more row at Row (counted from 0); Focus makes it the focused row.
  virtual void ForceRowInserted(int Row, bool Focus) = 0;
  // Row shows a changed force.
  virtual void ForceRowChanged(int Row) = 0;
  // The table's bottom-left and top-left corners on the screen (where the dialog opens).
  virtual QPoint TableBottomLeft() = 0;
  virtual QPoint TableTopLeft() = 0;

 protected:
  ~IZadaneSilyPanel() = default;
};

class TQL_ZadanaSila : public QDialog {
  Q_OBJECT
 public:
  explicit TQL_ZadanaSila(QWidget* Parent = nullptr);

  // Mode 1 new, 2 edit (Index: the force's list index), 3 insert (Index: the position). Another
  // mode raises internal error 2 of "TLZ_Dlg_1ZadanaSila".
  void Setup(std::int32_t AMode, const IO_ZadanaSila_Rec& Record, std::int32_t AIndex);
  // False with the error box when both components are zero.
  bool CheckNonZero();
  void BB_PridejClick();

  std::int32_t Mode = 1;
  std::int32_t Index = 0;
  IZadaneSilyPanel* Panel = nullptr;

  QGroupBox* GB_Parametry;
  TTextEdit* TE_Nazev;
  TFloatEdit* FE_Fx;
  TFloatEdit* FE_Fy;
  TFloatEdit* FE_x;
  TFloatEdit* FE_y;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

  void done(int Result) override;

 protected:
  void showEvent(QShowEvent* Event) override;
};

// The caption of a mode; another raises internal error 1 of "TLZ_Dlg_1ZadanaSila".
std::string ZadanaSilaCaption(std::int32_t Mode);

// Each creates the dialog for the panel, places it under (else over) the panel's table, shows it
// modally and answers whether it closed with OK; an exception inside answers false.
bool ShowNewForceDialog(const IO_ZadanaSila_Rec& Record, IZadaneSilyPanel* Panel);
bool ShowInsertForceDialog(const IO_ZadanaSila_Rec& Record, IZadaneSilyPanel* Panel, std::int32_t Position);
bool ShowEditForceDialog(std::int32_t Index, IZadaneSilyPanel* Panel);
