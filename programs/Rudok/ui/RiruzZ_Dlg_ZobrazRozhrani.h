#pragma once
// The surface dialog: which generated surfaces of the terrain the scene draws. The list is made
// from the configuration's surface entries (the terrain, the interfaces, the two water tables) and
// the modified terrain of the volumes; OK puts the check marks back and marks the terrain document
// modified, Storno changes nothing. Created, shown modally and freed on the main thread.

#include <QDialog>

class QListWidget;
class QPushButton;
class TTRConfigData;
class TTRData;
class TTRKubaturyData;

class TTR_Dlg_ZobrazRozhrani : public QDialog {
  Q_OBJECT
 public:
  TTR_Dlg_ZobrazRozhrani(TTRConfigData& Config, TTRData& Data, TTRKubaturyData& Kubatury,
                         QWidget* Parent = nullptr);

  // Fills the list from the configuration.
  void NactiSeznam();
  // Puts the check marks back into the configuration's entries.
  void UlozSeznam();

  QListWidget* CLB_Rozhrani;
  QPushButton* BB_VyberVse;
  QPushButton* BB_VymazVse;
  QPushButton* BB_Invertuj;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 private:
  void SetAll(int Mode);  // 0 clear, 1 check, 2 invert

  TTRConfigData& FConfig;
  TTRData& FData;
  TTRKubaturyData& FKubatury;
};

// Opens the dialog; on OK the configuration takes the check marks, the terrain document is marked
// modified and the answer is true.
bool ExecuteDlgZobrazRozhrani(TTRConfigData& Config, TTRData& Data, TTRKubaturyData& Kubatury,
                              QWidget* Parent = nullptr);
