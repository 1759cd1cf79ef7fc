#pragma once
// "Možnosti": the program options on four pages (copying and printing, text heights, the entry
// grid and snaps, the colour sets). The dialog edits a copy of the user colour set; on OK the
// copy replaces the user set and the chosen set becomes the one in use, so a cancelled dialog
// leaves every colour as it was.

#include "DS_Options.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QTabWidget;
class TColorPicker;
class TFloatEdit;

namespace velt::plate {

inline constexpr char kDSDlgMoznostiUnit[] = "DS_Dlg_Moznosti";

class TDlg_Moznosti : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_Moznosti(QWidget* Parent = nullptr);
  ~TDlg_Moznosti() override;

  void LoadOptions(const TPlateOptions& Options, const TColorSets& Colors);
  // The options from the controls; the user set is replaced by the edited copy.
  void StoreOptions(TPlateOptions& Options, TColorSets& Colors);
  // The pickers show the chosen set; only the user set may be edited.
  void ShowColorSet();

  QTabWidget* PC_Moznosti = nullptr;
  QCheckBox* CB_ObrazekBarevne = nullptr;
  QCheckBox* CB_Izoplochy = nullptr;
  TFloatEdit *FE_ObrPrvky = nullptr, *FE_PrnPrvky = nullptr, *FE_ObrSit = nullptr, *FE_PrnSit = nullptr;
  TFloatEdit *FE_ObrVysledky = nullptr, *FE_PrnVysledky = nullptr, *FE_ObrSkala = nullptr, *FE_PrnSkala = nullptr;
  TFloatEdit *FE_Pocatek_X = nullptr, *FE_Pocatek_Y = nullptr, *FE_Velikost_X = nullptr, *FE_Velikost_Y = nullptr;
  TFloatEdit *FE_Pocatek_R = nullptr, *FE_Velikost_R = nullptr, *FE_Pocatek_Uhel = nullptr,
             *FE_Velikost_Uhel = nullptr;
  TFloatEdit *FE_Pocatek_Vyska = nullptr, *FE_Velikost_Vyska = nullptr;
  QCheckBox* CB_Krok = nullptr;
  QComboBox* CX_BarevneSchema = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;

  // The picker of a colour (TColorSettings order) and the edited copy of the user set.
  TColorPicker* Picker(int Color) const { return pickers_[static_cast<std::size_t>(Color)]; }
  const TColorSettings* UserColorsCopy() const { return user_copy_.get(); }

  void accept() override;

 protected:
  // Opens on the page "Obecné".
  void showEvent(QShowEvent* Event) override;

 private:
  const TColorSets* colors_ = nullptr;
  std::unique_ptr<TColorSettings> user_copy_;
  std::array<TColorPicker*, TColorSettings::kColorCount> pickers_{};
  std::vector<QGroupBox*> colour_groups_;
};

// Edits the options and the colour sets; true on OK.
bool ShowOptionsDialog(TPlateOptions& Options, TColorSets& Colors, QWidget* Parent = nullptr);

}  // namespace velt::plate
