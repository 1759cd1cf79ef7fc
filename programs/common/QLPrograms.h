#pragma once
// The programs of the suite as their modules declare themselves: title, driver class and class
// id, document class, data file and dialog-mode view (the program-registry entries are the
// program registry's own table). A program module
// built from the shared module source (QLProgramModule.cpp) takes its row by launcher name; a
// program that has grown its own module keeps its row for the tests and the registry data.

#include "FClasses.h"
#include "QL_Driver.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QPushButton;
class QStatusBar;
class TQLBase;

namespace velt {

// Which base class the program's driver derives from.
enum class TDriverFamily {
  Geotechnical,  // TQLDriver: dialog mode on files
  Dialog,        // TAppDlgDriver directly: the program's own dialog mode
  Plain          // TAppDriver: no dialog mode
};

// What PrepareDialogMode switches the main window to.
enum class TDialogView { None, InputFrame, ModeSwitch };

// The outside components' start-up units that a module carries beyond those every module has.
enum TOutsideUnits : std::uint32_t {
  kSteelSectionEditor = 1u << 0,     // "Dalvoss_Ocel_Startup"
  kConcreteSectionEditor = 1u << 1,  // "Dalvoss_Beton_Startup"
  kPirell = 1u << 2,                 // "Pirell_Startup"
};

struct TProgramInfo {
  const char* Launcher;     // "Belmor"; the module is lib<Launcher>mod.so
  // The module's internal name and product name: the program's title, its questions and its file
  // messages name it by them, so they are the launcher's name, the name the user starts it by.
  const char* Title;        // "Belmor"
  const char* ProductName;  // "VELT Belmor"
  const char* DriverClass;  // "TVeltRIvo4"
  const char* DriverClsid;  // the launcher's class id
  TDriverFamily Family;
  const char* DocumentClass;  // the document's stored class name, nullptr for none
  std::int32_t ProgramKind;   // the document's program kind number
  std::int32_t ProgramVariant;
  TDialogView View;
  std::int32_t ViewValue;   // the mode switch's value; input frames take the program-wide index
  std::int32_t FileType;    // the finite-element programs' file type (1, 2), 0 for the others
  std::int32_t FileKindId;  // data-file kind id and header version
  std::int32_t FileVersion;
  std::uint32_t OutsideUnits = 0;  // TOutsideUnits
};

// The twenty-two programs in the launchers' order.
const std::vector<TProgramInfo>& Programs();
// The row of a launcher, nullptr when there is none.
const TProgramInfo* FindProgram(const std::string& Launcher);

// The finite-element and tunnel programs' file type (1 finite-element files, 2 tunnel files).
extern std::int32_t FileType;
// The input frame that the one-dimensional programs activate in dialog mode (-1: the window's
// own choice).
extern std::int32_t DialogInputFrame;

// A program module with a document class of its own (the earth-pressure program's TZirerBase)
// names it before DeclareProgramModule: it is registered for reading and made for the program's
// row in place of any stand-in of that name.
void UseProgramDocumentClass(TVeltClass Class);
// Registers every program's document class for reading: a program run as a dialog reads the task
// document of the program that runs it.
void RegisterProgramDocuments();
// A new empty document of the program's document class; nullptr for a program without one.
std::unique_ptr<TQLBase> NewProgramDocument(const TProgramInfo& Program);

// The program's main window until the program brings its own: the title, a right-hand panel
// with the dialog buttons, a status bar, and the document with its data file. Created and freed
// by the driver on the main thread.
class TProgramMainForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TProgramMainForm(const TProgramInfo& Program, QWidget* Parent = nullptr);
  ~TProgramMainForm() override;

  const TProgramInfo& Program() const { return FProgram; }
  TQLBase* GetDocument() const { return FDocument.get(); }
  void SetDocument(std::unique_ptr<TQLBase> Document);
  const std::string& GetFileName() const { return FFileName; }
  void SetFileName(const std::string& FileName);
  // Opens a data file of the program; errors are shown and answered with false.
  bool LoadFromFile(const std::string& FileName);
  // Saves the document; raises EDataFileError when it cannot.
  void SaveToFile(const std::string& FileName);
  void SelectFrame(std::int32_t Index) { FSelectedFrame = Index; }
  void SetMode(std::int32_t Mode) { FMode = Mode; }
  std::int32_t GetSelectedFrame() const { return FSelectedFrame; }
  std::int32_t GetMode() const { return FMode; }

  QWidget* TD_Right = nullptr;
  QStatusBar* SB_Main = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;

 private:
  const TProgramInfo& FProgram;
  std::unique_ptr<TQLBase> FDocument;
  std::string FFileName;
  std::int32_t FSelectedFrame = -1;
  std::int32_t FMode = 0;
};

// A program module whose driver makes the program's own main window names the driver's maker
// before DeclareProgramModule; the program table's stand-in driver is used otherwise.
void UseProgramDriver(TVeltDriverFactory::Creator Creator);

// Registers the module's driver class and, for the programs that take part, its program-registry
// entries; sets the module's version entries. Called while the module loads.
void DeclareProgramModule(const char* Launcher);

}  // namespace velt
