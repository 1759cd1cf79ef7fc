#pragma once
// The file side both program windows share: the data file (header, document, desktop settings),
// the file name and the caption, the recent files and folders, the question before modified data
// are lost (new, open, recent file, closing), the dialog-mode file menu with its "save as a new
// job", the import of old DOS data through an outside converter, and the window's changes in
// dialog mode. Also the text output, which both windows run alike.
//
// Each window hands what is its own as parameters: its file kind, extensions, converter and
// settings name (TFileSideKind), and how it takes, makes and repaints a document (TFileSideHooks).
// A window derives from TQLFileCommands, which holds its TQLFileSide and offers the file operations
// under the window's own names; the window makes the file side in its constructor, it lives as
// long as the window and is used on the main thread only.

#include "FClasses.h"
#include "FileDialogs.h"
#include "VeltVystup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QDockWidget;
class QMainWindow;
class QMenu;
class QMenuBar;
class QObject;
class QPushButton;
class QToolBar;
class QToolButton;
class QWidget;
class TAppInfo;
class TNastaveniDesktop;
class TQLBase;
class TRecentFiles;
class TWindowPlacer;

namespace velt {

// The file name, "nepojmenovaný" while there is none.
std::string FileTitleOf(const std::string& FileName);
// The main window's caption: product, program and the file title in brackets.
std::string MainWindowCaption(const std::string& FileName);
// The file dialogs' entry of the running program's own data files, "Soubory QEL <title> (*.<ext>)|
// *.<ext>", named by the module's title (GetProductTitleText, the program's name in its caption)
// with Extension as given.
std::string ProgramFilesFilter(const std::string& Extension);
// The file dialogs' entry of old DOS data, "Soubory QEL Dos (*<old ext>)|*<old ext>", OldExtension
// (with its dot) in lower case.
std::string OldDataFilesFilter(const std::string& OldExtension);
// Whether Name has the extension Extension (given with its dot, compared without regard to the
// case of ASCII letters).
bool HasExtension(const std::string& Name, std::string_view Extension);

// Asks to save modified data (yes/no/cancel); Save runs on yes and answers whether the data are
// still modified afterwards. True when the caller may go on; cancel answers false.
bool QuerySaveChangesOf(bool Modified, const std::string& FileTitle, const std::function<bool()>& Save);
// The closing question of a window not in dialog mode: without changes "really end?", with
// changes save yes/no/cancel. True when the window may close.
bool QueryCloseProgram(bool Modified, const std::string& FileTitle, const std::function<bool()>& Save);
// The closing question of a window in dialog mode: closing through OK hands the data over; any
// other way is asked. True when the window may close.
bool QueryCloseDialog(QWidget* Form);

// Runs the converter Converter (a file in the converter folder) on the old file Name and hands the
// converted file to ImportConverted. The converter is started directly with its standard input and
// output in temporary files, never through a command interpreter, from its own folder; the
// temporary files are removed in every case. Failures are shown; true when ImportConverted
// answered true. Unit names the internal error of a missing temporary folder.
bool ImportOldDataFile(const std::string& Name, const std::string& Converter, std::string_view Unit,
                       std::int32_t InternalErrorNumber, const std::function<bool(const std::string&)>& ImportConverted);

// The refusal of an import of converted data, for every program alike: the reason (the import's
// own words, or that the converted file did not open), the user's old file Source and, when
// known, the entry of the converted file whose data were wrong.
std::string ConvertedDataRefusal(const std::string& Source, std::int16_t Entry, const std::string& Reason);

// The message of a file named to be opened that is not there: "Soubor <file> nenalezen!".
std::string FileNotFoundText(const std::string& FileName);

// An action of the window Owner named Name, with the menu text Text, that runs Slot.
QAction* MakeAction(QObject& Owner, const char* Name, const char* Text, std::function<void()> Slot);

// A main window's docked edit window "Editace" (at the bottom, with an empty frame area) and the
// hidden toolbar "Editace" whose button shows the edit window again; the toolbar appears when the
// edit window is closed while the window is shown.
struct TEditDock {
  QDockWidget* Edit;
  QToolBar* Toolbar;
  QToolButton* Button;
};
TEditDock CreateEditDock(QMainWindow& Form);

// The text output of a main window: the document prepares its output, Show gets the report tree
// (the report dialog shows it when Show is empty), the document finishes its output in every case,
// also when one stage's preparation throws, and Afterwards runs (may be empty). From the showing to the end of Afterwards the document is
// marked busy with its output, so that what is computed again meanwhile shows no messages; the
// mark goes also when a step throws.
void RunTextOutput(TQLBase& Document, report::IReportItem* Root,
                   const std::function<void(report::IReportItem* Root)>& Show, const std::function<void()>& Afterwards);

// What one program's file side is.
struct TFileSideKind {
  std::int32_t KindId;          // the data file's kind in its header
  std::int32_t Version;         // the header version written, and the highest read
  TVeltClass DocumentClass;     // the document class a data file holds
  std::string Extension;        // of the data file, without its dot ("qst")
  std::string OldExtension;     // of old DOS data, with its dot, in any case (".Q11")
  std::string OpenFilter;       // "description|patterns|..." of the open dialog
  std::string SaveFilter;
  std::string AppName;          // the per-user settings and the recent files ("QEL_Stab")
  std::string Converter;        // the old-data converter in the converter folder
  std::string Unit;             // the source of the internal errors
  std::int32_t ImportError;     // the internal error of a missing temporary file
  std::string DialogCaption;    // dialog mode's caption before " - " and the caller's title; empty: the
                                // caller gives the caption
  // The kind ids a data file of this name may carry (empty: KindId alone), for a program whose
  // editions read each other's files; files are always written with KindId.
  std::function<std::vector<std::int32_t>(const std::string& Name)> KindsOf = {};
  // Whether the New command asks for the new document's project description.
  bool NewAsksProject = true;
  // A data file of a newer version: this text with the host's title (empty: "Data novější verze
  // programu %s!").
  std::string NewerDataText;
};

// How the window takes part. Document answers the open document (nullptr only while starting);
// SetDocument takes a read or imported one (of Kind.DocumentClass); NewDocument makes the one of
// the New command; ReadConverted builds one from a converted file (nullptr when it cannot);
// DesktopRestored repaints after the desktop settings were put back; ReinitializeWorld sets the
// canvas world up again after a document changed.
struct TFileSideHooks {
  std::function<TQLBase*()> Document;
  std::function<void(std::unique_ptr<TQLBase> Document)> SetDocument;
  std::function<std::unique_ptr<TQLBase>()> NewDocument;
  std::function<std::unique_ptr<TQLBase>(const std::string& Converted)> ReadConverted;
  std::function<void()> DesktopRestored;
  std::function<void()> ReinitializeWorld;
  // Optional. ReadDocument reads the document of the data file Name (by default one of
  // Kind.DocumentClass). BeforeSave answers false when nothing is to be saved (the user declined).
  // StoreTail writes what follows the desktop settings; LoadTail reads it back, given the header
  // version. ShowProgress, Progress (a text at a position of 100) and HideProgress keep a progress
  // window while a file is written or read; it is hidden also after a failure.
  std::function<std::unique_ptr<TVeltObject>(TStream& Stream, const std::string& Name)> ReadDocument;
  std::function<bool(TQLBase& Document, const std::string& Name)> BeforeSave;
  std::function<void(TStream& Stream, TQLBase& Document)> StoreTail;
  std::function<void(TStream& Stream, TQLBase& Document, std::int32_t Version)> LoadTail;
  std::function<void(const std::string& Caption)> ShowProgress;
  std::function<void(const std::string& Text, double Position)> Progress;
  std::function<void()> HideProgress;
  // Whether an opened data file's name becomes the window's file name (by default it does); a
  // file another edition wrote opens unnamed, so that it is saved as a new file of this one.
  std::function<bool(const std::string& Name)> KeepsName;
  // Optional: the name the caption and the questions give the job (by default its file name,
  // "nepojmenovaný" without one), for a window whose job has a name of its own until it is saved.
  std::function<std::string()> DisplayName;
  // Optional, for a file that holds more between the document and the desktop settings.
  // StoreBeforeDesktop writes it; LoadBeforeDesktop reads it and answers whether the desktop
  // settings follow (a file without them presets every settings object, scheme 1). LoadFinished
  // ends every read, told whether the document was taken, so that what was read beside it and
  // not taken can go.
  std::function<void(TStream& Stream, TQLBase& Document)> StoreBeforeDesktop;
  std::function<bool(TStream& Stream, TQLBase& Document)> LoadBeforeDesktop;
  std::function<void(bool Taken)> LoadFinished;
  // A window whose document is no TQLBase gives all of these instead (Document then answers
  // nullptr and SetDocument, NewDocument and ReadConverted go unused). IsModified and SetModified
  // are the document's modified mark; NewModel installs a new document; WriteBody writes
  // everything behind the data file's header, telling nobody anything meanwhile, and answers a
  // warning to show once a save is written (empty: none), since the file side also writes the
  // body into memory to see whether it would change; ReadBody reads it, given the header version and the
  // file's name, and installs what it read (a failure before anything was installed raises, and
  // its message is shown); ImportOld reads old data itself and answers whether a document was
  // installed. Old data import names the document after the old file with the data file's
  // extension, and its first save asks for the name, so that no file of that name is overwritten
  // unasked.
  std::function<bool()> IsModified;
  std::function<void(bool Modified)> SetModified;
  std::function<void()> NewModel;
  std::function<std::string(TStream& Stream)> WriteBody;
  std::function<void(TStream& Stream, std::int32_t Version, const std::string& Name)> ReadBody;
  std::function<bool(const std::string& Name)> ImportOld;
  // Optional: called before the questions of closing and of saving changes, so that the window
  // can make the caption's mark tell the truth about what its user's hand changed since its last
  // look (a zoom stored with the job).
  std::function<void()> BeforeQuestion;
  // Optional: brings into the document what the window keeps apart from it until the document is
  // written (a list the user edits in the window), before every write: a save's, and the one that
  // compares the job with its file.
  std::function<void()> BeforeWrite;
};

// The window's parts that dialog mode changes besides the file menus.
struct TDialogModeParts {
  QPushButton* OK = nullptr;
  QPushButton* Cancel = nullptr;
  QDockWidget* Buttons = nullptr;  // the mode tool window that holds OK and Cancel
  QToolBar* Files = nullptr;       // the file toolbar
};

class TQLFileSide {
 public:
  TQLFileSide(QMainWindow& Form, TFileSideKind Kind, TNastaveniDesktop& Desktop, TFileSideHooks Hooks);
  TQLFileSide(const TQLFileSide&) = delete;
  TQLFileSide& operator=(const TQLFileSide&) = delete;

  // The file menu "&Soubor" (new, open, save, save as, the recent files and folders, then the
  // Output actions, then "&Konec") and the dialog-mode file menu before it ("&Uložit jako novou
  // akci...", then the DialogOutput actions); new, open and save go onto Files as well.
  void CreateMenus(QMenuBar& Bar, QToolBar& Files, const std::vector<QAction*>& Output,
                   const std::vector<QAction*>& DialogOutput);
  // Once the window is made: not in dialog mode the dialog-mode menu is hidden; in dialog mode the
  // recent lists start empty and store nothing, the window gets a single border with only the
  // system menu, its normal state and the screen's centre, the file menu and the file buttons go,
  // OK and Cancel show and the mode tool window stays where it is. Then the recent lists are read.
  void Loaded(const TDialogModeParts& Parts);

  const std::string& GetFileName() const { return FFileName; }
  std::string GetFileTitle() const;
  // Nothing in dialog mode, where the caller gives the caption.
  void SetFileName(const std::string& Name);
  // The name of a task imported from another kind of file (that file's name with the data file's
  // extension): the first save asks for the name, so that a data file of that name is not
  // written over unasked.
  void SetImportedFileName(const std::string& Name);
  // The caption's modified mark from the document.
  void DocumentModifiedChanged();
  // After a command that is to change nothing of the job (a mode shown, a print, a change of the
  // view the user made): the caption's mark is made to tell whether the next save would differ
  // from the file. A document that would now save to
  // other bytes than it was read, saved or made with is marked modified, so that no save differs
  // from the one before unless the caption's mark said so first; a marked one that would save to
  // the same bytes loses its mark. The bytes are the body a save writes after the header but for
  // the tail (a packed working folder, which only an analysis changes, and the analysis marks the
  // job).
  void NoteUnmarkedChanges();
  // A job that has no file yet and shows no mark takes what it would save now as what it was made
  // with: the window finished making it after the file side did (a view fitted at its first
  // drawing), which is no change to save or ask about when the job goes.
  void TakeAsMade();
  // Every failure is shown (or, given ErrorText, put there instead for a save) and answered false;
  // a failed read leaves the document, the file name, the caption and the desktop settings as they
  // were, a failed save the previous file and the document's modified mark.
  bool LoadFromFile(const std::string& Name);
  bool SaveToFile(const std::string& Name, std::string* ErrorText = nullptr);
  // True when a document was installed.
  bool OpenAnyFile(const std::string& Name);
  bool QuerySaveChanges();
  bool ImportOldData(const std::string& Name);
  bool ImportConvertedData(const std::string& Name, const std::string& Source = {});
  // The closing questions of normal or dialog mode; true when the window may close.
  bool CloseQuery();
  // The project description dialog on the document.
  void DescribeProject();

  void NewExecute();
  void OpenExecute();
  void SaveExecute();
  void SaveAsExecute();
  void RecentFileClick(const std::string& Name);
  void RecentFolderClick(const std::string& Folder);
  void SaveAsNewJobClick();

  // The open document (nullptr only while starting).
  TQLBase* Document() const { return FHooks.Document(); }
  // Outside dialog mode: the first file named on the command line, when it is a file there, is
  // read and becomes the window's file; one that is not there is told ("Soubor <file> nenalezen!").
  // True when a job was read.
  bool OpenFirstFileParam();

  TAppInfo* AppInfo;
  TRecentFiles* RecentFiles;
  // The window's place and size, kept under the application name from one run to the next.
  TWindowPlacer* WindowPlacer;
  TFileDialog OpenDialog;
  TFileDialog SaveDialog;
  QMenu* MI_Soubor = nullptr;
  QMenu* MI_SouborDlg = nullptr;
  QMenu* MI_Soubor_ZnovuOtevrit = nullptr;
  QMenu* MI_Soubor_Slozky = nullptr;
  QAction* ActNew = nullptr;
  QAction* ActOpen = nullptr;
  QAction* ActSave = nullptr;
  QAction* ActSaveAs = nullptr;
  QAction* MI_SouborDlg_UlozitJako = nullptr;

 private:
  bool Modified() const;
  // Runs the Save command; true when the data are still modified afterwards.
  bool SaveLeftModified();

  bool LoadBody(const std::string& Name);
  bool SaveBody(const std::string& Name, std::string* ErrorText);
  // What a save writes after the header up to the tail: the document, what the window stores
  // beside it and the desktop settings. Step, when given, is told the progress (the data at 30,
  // the settings at 60).
  void WriteDocumentBody(TStream& Stream, TQLBase& Document,
                         const std::function<void(const std::string& Text, double Position)>& Step) const;
  // The document's own modified mark (the hooks' of a window whose document is no TQLBase), and
  // setting it.
  bool DocumentMarked() const;
  void MarkDocument(bool Modified) const;
  // The digest of what the document would save now (see NoteUnmarkedChanges); none without a
  // document, or when it cannot be written now.
  std::optional<std::size_t> SavedDigest() const;
  // The document as it now stands is the one the file holds (read, saved or made new).
  void KeepSavedDigest();
  // The window's file name after the file Name was read, the job named after it.
  void NameOpenedFile(const std::string& Name);

  QMainWindow& FForm;
  TFileSideKind FKind;
  TNastaveniDesktop& FDesktop;
  TFileSideHooks FHooks;
  std::string FFileName;
  // The file name came from an old data import and nothing was saved under it yet.
  bool FImportNamed = false;
  // The digest of the document as it was last read, saved or made (SavedDigest); none before.
  std::optional<std::size_t> FSavedDigest;
  // The document would save to other bytes than that, with no mark of its own set.
  bool FUnmarkedChange = false;
};

// The file operations of a main window, each the file side's: a window derives from this and
// makes FileSide in its constructor, before anything may ask for them.
class TQLFileCommands {
 public:
  // The file name, "nepojmenovaný" while there is none.
  std::string GetFileTitle() const { return FileSide->GetFileTitle(); }
  // Stores the name, names the document's job after it and sets the caption; nothing in dialog
  // mode, where the caller gives the caption.
  void SetFileName(const std::string& Name) { FileSide->SetFileName(Name); }
  const std::string& GetFileName() const { return FileSide->GetFileName(); }
  // Reads a data file into a new document that replaces the open one; every failure is shown and
  // answered false, the open document, the file name, the caption and the desktop settings
  // staying as they were.
  bool LoadFromFile(const std::string& Name) { return FileSide->LoadFromFile(Name); }
  // Answers false after showing the writing error (or, given ErrorText, putting it there
  // instead); the previous file is then as it was, and the document keeps its modified mark.
  bool SaveToFile(const std::string& Name, std::string* ErrorText = nullptr) {
    return FileSide->SaveToFile(Name, ErrorText);
  }
  // A data file, or old DOS data through the converter; imported data take the old name with the
  // data file's extension.
  void OpenAnyFile(const std::string& Name) { FileSide->OpenAnyFile(Name); }
  // Asks to save modified data; true when the caller may go on.
  bool QuerySaveChanges() { return FileSide->QuerySaveChanges(); }
  // Runs the converter on old DOS data and imports its result; true when a document was imported.
  bool ImportOldData(const std::string& Name) { return FileSide->ImportOldData(Name); }
  // Builds a new document from a converted file; true when it was built.
  bool ImportConvertedData(const std::string& Name, const std::string& Source = {}) {
    return FileSide->ImportConvertedData(Name, Source);
  }
  // The document's change event: the caption's modified mark.
  void DocumentModifiedChanged() { FileSide->DocumentModifiedChanged(); }
  // After a command that changes nothing of the job: a document that would save to other bytes
  // than the file holds is marked modified.
  void NoteUnmarkedChanges() {
    if (FileSide) FileSide->NoteUnmarkedChanges();
  }

  void PopisProjektuClick() { FileSide->DescribeProject(); }
  void NewExecute() { FileSide->NewExecute(); }
  void OpenExecute() { FileSide->OpenExecute(); }
  void SaveExecute() { FileSide->SaveExecute(); }
  void SaveAsExecute() { FileSide->SaveAsExecute(); }
  void RecentFileClick(const std::string& Name) { FileSide->RecentFileClick(Name); }
  void RecentFolderClick(const std::string& Folder) { FileSide->RecentFolderClick(Folder); }
  // Dialog mode: saves the handed-over data as a new job; the window's file name stays.
  void MI_SouborDlg_UlozitJakoClick() { FileSide->SaveAsNewJobClick(); }

  std::unique_ptr<TQLFileSide> FileSide;

 protected:
  TQLFileCommands() = default;
  ~TQLFileCommands() = default;
};

// The file operations of a main window together with the header texts it gives the print
// administration: index 0 the file title, 1 the open document's project description; a change
// of the print data marks the document modified. The window lives as long as the program, so
// the reference count is not kept.
class TQLMainCommands : public report::IVeltPrintClient, public TQLFileCommands {
 public:
  com::HRESULT QueryInterface(const com::IID& iid, void** object) override;
  com::ULONG AddRef() override { return 1; }
  com::ULONG Release() override { return 1; }
  com::HRESULT GetPrintText(std::int32_t Kind, std::int32_t Index, std::string* Text) override;
  com::HRESULT PrintDataChanged() override;

 protected:
  TQLMainCommands() = default;
  ~TQLMainCommands() = default;
};

}  // namespace velt
