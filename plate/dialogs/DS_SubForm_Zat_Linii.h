#pragma once
// The tables of the line loads of the current load case: force loads (with their type, direction
// and the values the type uses, the value captions following the focused load), deformation
// loads (the components where the line is fixed) and temperature loads. Main thread only.

#include "DS_Dlg_Zat_Base.h"

class TDropDownCell;
class TFloatEditCell;
class TIntEditCell;

namespace velt::plate {

inline constexpr char kSubFormZatSilLiniiUnit[] = "DS_SubForm_Zat_Sil_Linii";
inline constexpr char kSubFormZatDefLiniiUnit[] = "DS_SubForm_Zat_Def_Linii";
inline constexpr char kSubFormZatTepLiniiUnit[] = "DS_SubForm_Zat_Tep_Linii";

// What the three tables share: the line number column and the manager's line-load procedures.
class TSubForm_ZatLiniiBase : public TDS_SubForm_ZatBase {
  Q_OBJECT
 public:
  TSubForm_ZatLiniiBase(QWidget* Parent, const QString& Caption, int HeaderRows);
  TIntEditCell* IE_CisloLinie = nullptr;

 protected:
  void AddLoad(QWidget* Grid_) override { ZatLinieAdd(-1, Grid_); }
  void EditLoad(std::int32_t Row) override { ZatLinieEdit(Row, this); }
  void DeleteLoad(std::int32_t Row) override { ZatLinieDelete(Row); }
  void DeleteSelectedLoads() override { ZatLinieDeleteSelected(); }
  // The number cell of Column 0; false for another column.
  bool ReadNumber(const TDSZatLinie& Load, std::int32_t Column, TCell* Cell);
};

// "Silové zatížení linií".
class TSubform_ZatSilLinii : public TSubForm_ZatLiniiBase {
  Q_OBJECT
 public:
  explicit TSubform_ZatSilLinii(QWidget* Parent = nullptr);
  // The value captions by the type and direction of the focused load.
  void UpdateColumnCaptions();
  void Refresh() override;

  TDropDownCell* DC_TypZatiz = nullptr;
  TDropDownCell* DC_SmerZatiz = nullptr;
  TFloatEditCell* FC_Velikost[4] = {};

 protected:
  void ReadCell(std::int32_t Row, std::int32_t Column, TCell* Cell) override;
};

// "Deformační zatížení linií".
class TSubForm_ZatDefLinii : public TSubForm_ZatLiniiBase {
  Q_OBJECT
 public:
  explicit TSubForm_ZatDefLinii(QWidget* Parent = nullptr);
  TFloatEditCell* FC_Wz = nullptr;
  TFloatEditCell* FC_Fit = nullptr;

 protected:
  void ReadCell(std::int32_t Row, std::int32_t Column, TCell* Cell) override;
};

// "Teplotní zatížení linií".
class TSubForm_ZatTepLinii : public TSubForm_ZatLiniiBase {
  Q_OBJECT
 public:
  explicit TSubForm_ZatTepLinii(QWidget* Parent = nullptr);
  TFloatEditCell* FEC_RozdilTeplot = nullptr;
  TFloatEditCell* FEC_Vyska = nullptr;

 protected:
  void ReadCell(std::int32_t Row, std::int32_t Column, TCell* Cell) override;
};

}  // namespace velt::plate
