#pragma once
// What the panels of the terrain program's input modes ask of the main window, as functions the
// window fills in when it makes a panel. An empty function does nothing (answers false or nil),
// so a panel also works on its own, as in the tests.

#include "RiruzZ_PanelSupp.h"

#include <functional>

class QDialog;
class QHBoxLayout;
class QPushButton;
class TTRConfigData;
class TTRKubaturyData;

// The item panels' hooks (the input change and the scene layers' redraw) and what the basic-data
// and soil-assignment panels ask besides.
struct TTRFrameHost : velt::riruz::TTerrainPanelHost {
  // A volume input change.
  std::function<void()> ZmenaKubatur;
  std::function<void()> AktualizujOvladani;
  // Documents are being created, read or imported: frames ignore their change events.
  std::function<bool()> Nacitani;
  // The engine's model in the working folder no longer came with the opened file.
  std::function<void()> ZrusVygenerovanoPriOtevreni;
  // The 3-D scene drawn again.
  std::function<void()> ObnovScenu;
  // The working window changed: the scene centres itself on it and fits the view to it.
  std::function<void()> PracovniOknoZmeneno;
  // The display of the terrain as input data (the entry mode cancelled, the layer of the mode
  // active, the terrain shown as entered).
  std::function<void()> ZobrazVstup;
  // The data file saved as the Save command does; false when it was not saved.
  std::function<bool()> UlozitData;
  // The engine runs of the generation panels with what follows them in the window; false after
  // their message.
  std::function<bool()> GenerujTeren;
  std::function<bool()> GenerujKubatury;
  // The volume results listed into the volume panel.
  std::function<void()> VypisKubatur;
  std::function<TTRConfigData*()> Config;
  std::function<TTRKubaturyData*()> KubaturyData;

  void CallZmenaKubatur() const { if (ZmenaKubatur) ZmenaKubatur(); }
  void CallAktualizujOvladani() const { if (AktualizujOvladani) AktualizujOvladani(); }
  bool IsNacitani() const { return Nacitani && Nacitani(); }
  void CallObnovScenu() const { if (ObnovScenu) ObnovScenu(); }
  TTRConfigData* GetConfig() const { return Config ? Config() : nullptr; }
  TTRKubaturyData* GetKubaturyData() const { return KubaturyData ? KubaturyData() : nullptr; }
};


// The "&OK" (default) and "&Storno" buttons of a dialog, right-aligned in the row answered;
// they accept and reject the dialog.
QHBoxLayout* OkStornoRow(QDialog* Dialog, QPushButton*& OK, QPushButton*& Storno);
