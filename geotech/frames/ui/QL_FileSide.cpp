#include "QL_FileSide.h"

#include "Dlg_ObecnaData.h"
#include "FClasses.h"
#include "KVDosExec.h"
#include "KVDriver.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVSysUtils.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_Base.h"
#include "QL_Import.h"
#include "QL_Import_Supp.h"
#include "QL_Vystup_Supp.h"
#include "RCAppInfo.h"
#include "RCRecent.h"
#include "VeltVystup.h"
#include "WDataFil.h"

#include <QAction>
#include <QDockWidget>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>

namespace velt {

namespace {

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

// Pattern with its first "%s" replaced by Argument.
std::string WithArgument(std::string Pattern, const std::string& Argument) {
  const std::size_t at = Pattern.find("%s");
  if (at != std::string::npos) Pattern.replace(at, 2, Argument);
  return Pattern;
}

std::string UpperAscii(std::string Text) {
  for (char& c : Text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return Text;
}

// The converter's standard input: the old file, then the converted file it is to write.
void WriteConverterInput(const std::string& Input, const std::string& Source, const std::string& Converted) {
  std::ofstream file(Input, std::ios::binary | std::ios::trunc);
  file << Source << '\n' << Converted << '\n';
  file.close();
  if (!file) throw EFCreateError("Soubor " + Input + " nelze vytvořit.");
}

// The document's output mark, set for the life of the object.
class TOutputBusy {
 public:
  explicit TOutputBusy(TQLBase& Document) : FDocument(Document) { FDocument.SetOutputBusy(true); }
  ~TOutputBusy() { FDocument.SetOutputBusy(false); }
  TOutputBusy(const TOutputBusy&) = delete;
  TOutputBusy& operator=(const TOutputBusy&) = delete;

 private:
  TQLBase& FDocument;
};

}  // namespace

std::string FileTitleOf(const std::string& FileName) {
  return FileName.empty() ? std::string("nepojmenovaný") : FileName;
}

std::string MainWindowCaption(const std::string& FileName) {
  return GetProductNameText() + " - " + GetAppTitle() + " [" + FileTitleOf(FileName) + "]";
}

std::string ProgramFilesFilter(const std::string& Extension) {
  return "Soubory QEL " + GetProductTitleText() + " (*." + Extension + ")|*." + Extension;
}

std::string OldDataFilesFilter(const std::string& OldExtension) {
  std::string old;
  for (const char c : OldExtension) old += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "Soubory QEL Dos (*" + old + ")|*" + old;
}

bool HasExtension(const std::string& Name, std::string_view Extension) {
  return UpperAscii(std::filesystem::path(Name).extension().string()) == UpperAscii(std::string(Extension));
}

bool QuerySaveChangesOf(bool Modified, const std::string& FileTitle, const std::function<bool()>& Save) {
  if (!Modified) return true;
  // Storno (and Escape) keeps the data and abandons the command that would have replaced them.
  constexpr int kCancelButton = 3;
  switch (AppMessageDlg("Data byla změněna. Uložit [" + FileTitle + "]?", mkConfirmation, mbYesNoCancel, 0,
                        kCancelButton)) {
    case mrYes:
      return !Save();
    case mrNo:
      return true;
    default:
      return false;
  }
}

bool QueryCloseProgram(bool Modified, const std::string& FileTitle, const std::function<bool()>& Save) {
  const std::string title = GetAppTitle();
  if (!Modified)
    return AppMessageDlg("Opravdu ukončit program " + title + "?", mkConfirmation, mbYesNo, 0, -1) == mrYes;
  constexpr int kCancelButton = 3;  // the position of Cancel among the buttons: Escape answers it
  switch (AppMessageDlg("Konec programu " + title + ". Uložit data [" + FileTitle + "]?", mkConfirmation,
                        mbYesNoCancel, 0, kCancelButton)) {
    case mrYes:
      return !Save();
    case mrNo:
      return true;
    default:
      return false;
  }
}

bool QueryCloseDialog(QWidget* Form) {
  if (GetModalResult(Form) == kModalResultOK) return true;
  return AppMessageDlg("Opravdu skončit bez předání dat do programu " + GetAppTitle() + "?", mkWarning, mbYesNo, 0,
                       -1) == mrYes;
}

bool ImportOldDataFile(const std::string& Name, const std::string& Converter, std::string_view Unit,
                       std::int32_t InternalErrorNumber, const std::function<bool(const std::string&)>& ImportConverted) {
  bool result = false;
  // The converter's files: its result, its standard input and its standard output.
  std::array<std::string, 3> temporary;
  try {
    temporary = {GetTempFileNameEx("~CV"), GetTempFileNameEx("~IN"), GetTempFileNameEx("~OU")};
    const auto& [converted, input, output] = temporary;
    if (converted.empty() || input.empty() || output.empty()) RaiseInternalError(Unit, InternalErrorNumber);
    std::string folder;
    GetConvertPath(folder);
    // Without a converter folder there is no converter: nothing is looked for where the program
    // happens to run.
    std::error_code ec;
    const std::string converter =
        folder.empty() ? std::string() : std::filesystem::absolute(folder + Converter, ec).string();
    if (converter.empty() || ec || !std::filesystem::is_regular_file(converter, ec)) {
      Error("Import dat: Nebyl nalezen konvertor dat DOS->Windows\rSoubor: " + folder + Converter);
    } else {
      const std::string source = std::filesystem::absolute(Name).string();
      // The converter reads one name a line: a line break inside a name (the old file's, or the
      // temporary folder's in the converted file's) would hand it a name of no one's making, and
      // it would write where that name points.
      for (const std::string& name : {source, converted})
        if (name.find_first_of("\r\n") != std::string::npos)
          throw Exception("Import dat: Název souboru nesmí obsahovat konec řádku.\rSoubor: " +
                          (name == source ? Name : name));
      WriteConverterInput(input, source, converted);
      // Started directly, never through a command interpreter, from its own folder.
      if (!ExecDosProgram(converter, input, output, true, 0, "", {},
                          std::filesystem::path(converter).parent_path().string())) {
        Error("Import dat: Nepodařilo se spustit konvertor dat DOS->Windows\rSoubor: " + converter);
      } else if (CheckConvertedFile(converted, ReadDosExitCode(output), Name) && ImportConverted(converted)) {
        result = true;
      }
    }
  } catch (const std::exception& e) {
    Error(e.what());
  }
  for (const std::string& file : temporary) {
    std::error_code ec;
    if (!file.empty()) std::filesystem::remove(file, ec);
  }
  return result;
}

QAction* MakeAction(QObject& Owner, const char* Name, const char* Text, std::function<void()> Slot) {
  auto* a = new QAction(QString::fromUtf8(Text), &Owner);
  a->setObjectName(QString::fromLatin1(Name));
  QObject::connect(a, &QAction::triggered, &Owner, std::move(Slot));
  return a;
}

void RunTextOutput(TQLBase& Document, report::IReportItem* Root,
                   const std::function<void(report::IReportItem* Root)>& Show, const std::function<void()>& Afterwards) {
  const auto finish = [&] {
    Document.FinishOutputFazes();
    if (Afterwards) Afterwards();
  };
  try {
    Document.PrepareOutputGuarded();
  } catch (...) {
    if (Afterwards) Afterwards();
    throw;
  }
  TOutputBusy busy(Document);
  try {
    if (Show) {
      Show(Root);
    } else if (auto output = report::CoVeltVystupDokument::Create()) {
      std::int32_t result = 0;
      output->ShowVystupy(Root, &result);
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

// --- The file side of a main window -----------------------------------------------------------------

TQLFileSide::TQLFileSide(QMainWindow& Form, TFileSideKind Kind, TNastaveniDesktop& Desktop, TFileSideHooks Hooks)
    : FForm(Form), FKind(std::move(Kind)), FDesktop(Desktop), FHooks(std::move(Hooks)) {
  OpenDialog.Filter = FKind.OpenFilter;
  OpenDialog.DefaultExt = FKind.Extension;
  SaveDialog.Save = true;
  SaveDialog.Filter = FKind.SaveFilter;
  SaveDialog.DefaultExt = FKind.Extension;
  // The application name first: the recent files are kept under it.
  AppInfo = new TAppInfo(&Form);
  AppInfo->AppName = FKind.AppName;
  RecentFiles = new TRecentFiles(&Form);
  RecentFiles->StorageInfo.SetAppInfo(AppInfo);
  RecentFiles->OnReopenFile = [this](QObject*, const std::string& Name) { RecentFileClick(Name); };
  RecentFiles->OnReopenFolder = [this](QObject*, const std::string& Folder) { RecentFolderClick(Folder); };
  WindowPlacer = new TWindowPlacer(&Form);
  WindowPlacer->StorageInfo.SetAppInfo(AppInfo);
}

void TQLFileSide::CreateMenus(QMenuBar& Bar, QToolBar& Files, const std::vector<QAction*>& Output,
                              const std::vector<QAction*>& DialogOutput) {
  auto action = [this](QMenu* Menu, const char* Name, const char* Text, std::function<void()> Slot) {
    QAction* a = MakeAction(FForm, Name, Text, std::move(Slot));
    Menu->addAction(a);
    return a;
  };
  MI_Soubor = Bar.addMenu(QString::fromUtf8("&Soubor"));
  MI_Soubor->setObjectName(QStringLiteral("MI_Soubor"));
  ActNew = action(MI_Soubor, "New", "&Nový", [this] { NewExecute(); });
  ActNew->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
  ActOpen = action(MI_Soubor, "Open", "&Otevřít...", [this] { OpenExecute(); });
  ActOpen->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
  ActSave = action(MI_Soubor, "Save", "&Uložit", [this] { SaveExecute(); });
  ActSave->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
  ActSaveAs = action(MI_Soubor, "SaveAs", "Uložit &jako...", [this] { SaveAsExecute(); });
  MI_Soubor->addSeparator();
  MI_Soubor_ZnovuOtevrit = MI_Soubor->addMenu(QString::fromUtf8("&Znovu otevřít"));
  MI_Soubor_ZnovuOtevrit->setObjectName(QStringLiteral("MI_Soubor_ZnovuOtevrit"));
  MI_Soubor_Slozky = MI_Soubor->addMenu(QString::fromUtf8("&Složky"));
  MI_Soubor_Slozky->setObjectName(QStringLiteral("MI_Soubor_Slozky"));
  MI_Soubor->addSeparator();
  for (QAction* a : Output) MI_Soubor->addAction(a);
  MI_Soubor->addSeparator();
  action(MI_Soubor, "MI_Soubor_Konec", "&Konec", [this] { FForm.close(); });
  for (QAction* a : {ActNew, ActOpen, ActSave}) Files.addAction(a);
  RecentFiles->SetFilesRoot(MI_Soubor_ZnovuOtevrit);
  RecentFiles->SetFoldersRoot(MI_Soubor_Slozky);

  // The file menu of dialog mode: the data go back to the caller, a copy may be saved as a job.
  MI_SouborDlg = new QMenu(QString::fromUtf8("&Soubor"), &Bar);
  MI_SouborDlg->setObjectName(QStringLiteral("MI_SouborDlg"));
  Bar.insertMenu(MI_Soubor->menuAction(), MI_SouborDlg);
  MI_SouborDlg_UlozitJako = action(MI_SouborDlg, "MI_SouborDlg_UlozitJako", "&Uložit jako novou akci...",
                                   [this] { SaveAsNewJobClick(); });
  MI_SouborDlg->addSeparator();
  for (QAction* a : DialogOutput) MI_SouborDlg->addAction(a);
}

void TQLFileSide::Loaded(const TDialogModeParts& Parts) {
  MI_SouborDlg->menuAction()->setVisible(DialogMode());
  if (DialogMode()) {
    // The caller's data: nothing of this run goes to the recent files or the window's place.
    RecentFiles->AutoLoad = alInitializeEmpty;
    RecentFiles->AutoStore = asNone;
    WindowPlacer->AutoLoad = alInitializeEmpty;
    WindowPlacer->AutoStore = asNone;
    if (!FKind.DialogCaption.empty())
      FForm.setWindowTitle(QString::fromStdString(FKind.DialogCaption + " - " + GetAppTitle()));
    // A single border with only the system menu, in its normal state, in the screen's centre.
    FForm.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    FForm.setWindowState(Qt::WindowNoState);
    if (QScreen* screen = QGuiApplication::primaryScreen())
      FForm.move(screen->availableGeometry().center() - FForm.rect().center());
    MI_Soubor->menuAction()->setVisible(false);
    for (QPushButton* b : {Parts.OK, Parts.Cancel}) {
      if (!b) continue;
      b->show();
      b->setEnabled(true);
    }
    // The buttons stay where the caller placed them.
    if (Parts.Buttons)
      Parts.Buttons->setFeatures(Parts.Buttons->features() &
                                 ~(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable));
    for (QAction* a : {ActNew, ActOpen, ActSave}) a->setVisible(false);
    // The file toolbar narrows by the hidden buttons; without any left it goes.
    if (Parts.Files) {
      bool left = false;
      for (QAction* a : Parts.Files->actions()) left = left || (a->isVisible() && !a->isSeparator());
      if (!left) Parts.Files->hide();
    }
  }
  RecentFiles->Loaded();
  WindowPlacer->Loaded();
}

bool TQLFileSide::Modified() const {
  if (FHooks.IsModified) return FHooks.IsModified() || FUnmarkedChange;
  const TQLBase* document = FHooks.Document();
  return document && (document->GetModified() || FUnmarkedChange);
}

bool TQLFileSide::SaveLeftModified() {
  SaveExecute();
  return Modified();
}

std::string TQLFileSide::GetFileTitle() const {
  return FileTitleOf(FHooks.DisplayName ? FHooks.DisplayName() : FFileName);
}

void TQLFileSide::SetFileName(const std::string& Name) {
  if (DialogMode()) return;
  FFileName = Name;
  if (TQLBase* document = FHooks.Document()) document->JobName = std::filesystem::path(Name).stem().string();
  FForm.setWindowTitle(QString::fromStdString(MainWindowCaption(FHooks.DisplayName ? FHooks.DisplayName() : FFileName)));
  DocumentModifiedChanged();
}

void TQLFileSide::SetImportedFileName(const std::string& Name) {
  SetFileName(Name);
  FImportNamed = true;
}

void TQLFileSide::DocumentModifiedChanged() {
  std::string caption = FForm.windowTitle().toStdString();
  SetModifiedMark(caption, Modified());
  FForm.setWindowTitle(QString::fromStdString(caption));
}

void TQLFileSide::WriteDocumentBody(TStream& Stream, TQLBase& Document,
                                    const std::function<void(const std::string& Text, double Position)>& Step) const {
  if (Step) Step("Uložení dat...", 30);
  if (FHooks.BeforeWrite) FHooks.BeforeWrite();
  WriteObject(Stream, &Document, 0);
  if (FHooks.StoreBeforeDesktop) FHooks.StoreBeforeDesktop(Stream, Document);
  if (Step) Step("Uložení nastavení...", 60);
  FDesktop.Store(Stream);
}

bool TQLFileSide::DocumentMarked() const {
  if (FHooks.IsModified) return FHooks.IsModified();
  const TQLBase* document = FHooks.Document();
  return document && document->GetModified();
}

void TQLFileSide::MarkDocument(bool Modified) const {
  if (FHooks.SetModified)
    FHooks.SetModified(Modified);
  else if (TQLBase* document = FHooks.Document())
    document->SetModified(Modified);
}

std::optional<std::size_t> TQLFileSide::SavedDigest() const {
  // A document clears its mark when it is stored, as a save does; this look puts it back.
  TQLBase* document = FHooks.WriteBody ? nullptr : FHooks.Document();
  const bool marked = DocumentMarked();
  const auto keepMark = [&] {
    if (marked && !DocumentMarked()) MarkDocument(true);
  };
  try {
    TMemoryStream stream;
    if (FHooks.WriteBody) {
      // Its warning belongs to a save, not to this look.
      (void)FHooks.WriteBody(stream);
    } else {
      if (!document) return std::nullopt;
      WriteDocumentBody(stream, *document, {});
    }
    keepMark();
    return std::hash<std::string_view>{}(
        std::string_view(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.GetSize())));
  } catch (const std::exception&) {
    keepMark();
    // A document that cannot be written now is no state to compare with.
    return std::nullopt;
  }
}

void TQLFileSide::KeepSavedDigest() {
  FSavedDigest = SavedDigest();
  // The document's own mark may have been clear all along: the caption loses the mark here.
  const bool shown = FUnmarkedChange;
  FUnmarkedChange = false;
  if (shown) DocumentModifiedChanged();
}

void TQLFileSide::TakeAsMade() {
  if (!FFileName.empty() || Modified()) return;
  KeepSavedDigest();
}

void TQLFileSide::NoteUnmarkedChanges() {
  if (!FSavedDigest) {
    // A window's first document, made before anything was read or saved.
    if (!Modified()) KeepSavedDigest();
    return;
  }
  const std::optional<std::size_t> now = SavedDigest();
  if (!now) return;
  if (*now != *FSavedDigest) {
    if (Modified()) return;
    // The mark alone: setting the document modified would also drop what its stages derived.
    FUnmarkedChange = true;
    DocumentModifiedChanged();
    return;
  }
  if (!Modified()) return;
  // The job would save to the bytes the file holds: whatever marked it (a look that computed
  // again what the file holds, an edit taken back), nothing is there to save.
  FUnmarkedChange = false;
  MarkDocument(false);
  DocumentModifiedChanged();
}

namespace {

// The progress window of one read or write, hidden however it ends.
class TFileProgress {
 public:
  TFileProgress(const TFileSideHooks& Hooks, const std::string& Caption) : hooks_(Hooks) {
    if (hooks_.ShowProgress) hooks_.ShowProgress(Caption);
  }
  ~TFileProgress() {
    if (hooks_.HideProgress) hooks_.HideProgress();
  }
  void Step(const std::string& Text, double Position) const {
    if (hooks_.Progress) hooks_.Progress(Text, Position);
  }
  TFileProgress(const TFileProgress&) = delete;
  TFileProgress& operator=(const TFileProgress&) = delete;

 private:
  const TFileSideHooks& hooks_;
};

// The kind id stored in a data file's header; 0 when the file has no header.
std::int32_t StoredKindId(const std::string& Name) {
  std::ifstream file(Name, std::ios::binary);
  char header[kDataFileHeaderSize];
  if (!file.read(header, sizeof header)) return 0;
  std::int32_t kind = 0;
  std::memcpy(&kind, header + 32, sizeof kind);
  return kind;
}

}  // namespace

bool TQLFileSide::LoadBody(const std::string& Name) {
  try {
    OpenDataFile(Name, {FKind.KindId, std::numeric_limits<std::int32_t>::max(), GetProductTitleText(), false},
                 [&](TStream& Stream, std::int32_t Version) {
                   if (Version > FKind.Version)
                     throw EDataFileError(WithArgument(FKind.NewerDataText.empty() ? std::string("Data novější verze programu %s!")
                                                                             : FKind.NewerDataText,
                                                  GetAppTitle()));
                   FHooks.ReadBody(Stream, Version, Name);
                 });
  } catch (const std::exception& e) {
    Error(e.what());
    return false;
  }
  KeepSavedDigest();
  RecentFiles->AddFile(Name);
  return true;
}

bool TQLFileSide::LoadFromFile(const std::string& Name) {
  if (FHooks.ReadBody) return LoadBody(Name);
  // The desktop settings are read into the layers' own objects; a file that fails half-way
  // must not leave them half-read, so they are put back unless the file says otherwise.
  TMemoryStream before;
  FDesktop.Store(before);
  bool newerClass = false;
  std::unique_ptr<TQLBase> owned;
  try {
    TFileProgress progress(FHooks, "Načtení souboru");
    // A program whose editions read each other's files takes the kind the file carries when it
    // is one of those it accepts; otherwise the header check names the program.
    std::int32_t kindId = FKind.KindId;
    if (FKind.KindsOf) {
      const std::vector<std::int32_t> kinds = FKind.KindsOf(Name);
      const std::int32_t stored = StoredKindId(Name);
      if (!kinds.empty()) kindId = std::find(kinds.begin(), kinds.end(), stored) != kinds.end() ? stored : kinds.front();
    }
    std::unique_ptr<TVeltObject> read;
    // The header version is checked here rather than by the opening itself: its message names
    // the host's title, while a file of another kind names the program.
    OpenDataFile(Name, {kindId, std::numeric_limits<std::int32_t>::max(), GetProductTitleText()},
                 [&](TStream& Stream, std::int32_t Version) {
                   if (Version > FKind.Version)
                     throw EDataFileError("Data novější verze programu " + GetAppTitle() + "!");
                   try {
                     progress.Step("Načtení dat...", 30);
                     read = FHooks.ReadDocument ? FHooks.ReadDocument(Stream, Name)
                                                : ReadObjectExpecting(Stream, FKind.DocumentClass, 0);
                     bool desktop = true;
                     if (FHooks.LoadBeforeDesktop) {
                       auto* document = dynamic_cast<TQLBase*>(read.get());
                       if (!document) throw EDataFileError(kReadErrorText);
                       desktop = FHooks.LoadBeforeDesktop(Stream, *document);
                     }
                     progress.Step("Načtení nastavení...", 60);
                     if (desktop)
                       FDesktop.LoadFromStream(Stream);
                     else
                       FDesktop.NotifyAll(1);
                     if (FHooks.LoadTail) {
                       auto* document = dynamic_cast<TQLBase*>(read.get());
                       if (!document) throw EDataFileError(kReadErrorText);
                       FHooks.LoadTail(Stream, *document, Version);
                     }
                   } catch (const EVeltNovejsiVerzeDat&) {
                     newerClass = true;
                     throw;
                   }
                 });
    auto* document = dynamic_cast<TQLBase*>(read.get());
    if (!document) throw EDataFileError(kReadErrorText);
    read.release();
    owned.reset(document);
    try {
      owned->Loaded();
    } catch (const std::exception& e) {
      throw EDataFileError(ReadErrorText(e));
    }
  } catch (const std::exception& e) {
    owned.reset();
    Error(e.what());
    if (newerClass) {
      FDesktop.NotifyAll(1);
    } else {
      before.SetPosition(0);
      FDesktop.LoadFromStream(before);
    }
    if (FHooks.DesktopRestored) FHooks.DesktopRestored();
    // A file whose header was read stays in the list, whatever its header said.
    if (!IsReadErrorText(e.what())) RecentFiles->AddFile(Name);
    if (FHooks.LoadFinished) FHooks.LoadFinished(false);
    return false;
  }
  RecentFiles->AddFile(Name);
  FHooks.SetDocument(std::move(owned));
  // Taking the document may touch it (the first mode's frame binds to it): it is as read.
  if (TQLBase* document = FHooks.Document()) document->SetModified(false);
  if (FHooks.LoadFinished) FHooks.LoadFinished(true);
  KeepSavedDigest();
  if (FDesktop.SettingsPutBack()) AppMessageDlg(kSettingsReadWarning, mkWarning, mbOK, 0, -1);
  return true;
}

bool TQLFileSide::SaveBody(const std::string& Name, std::string* ErrorText) {
  std::string warning;
  try {
    SaveDataFile(Name, {FKind.KindId, FKind.Version, GetProductTitleText(), false},
                 [&](TStream& Stream) { warning = FHooks.WriteBody(Stream); });
  } catch (const std::exception&) {
    // The data-file writer already turns any failure into this very text.
    const std::string text = WriteErrorText(Name);
    if (ErrorText)
      *ErrorText = text;
    else
      Error(text);
    return false;
  }
  FImportNamed = false;
  FHooks.SetModified(false);
  DocumentModifiedChanged();
  KeepSavedDigest();
  RecentFiles->AddFile(Name);
  if (!warning.empty()) AppMessageDlg(warning, mkWarning, mbOK, 0, -1);
  return true;
}

bool TQLFileSide::SaveToFile(const std::string& Name, std::string* ErrorText) {
  if (FHooks.WriteBody) return SaveBody(Name, ErrorText);
  // Written beside the target and renamed, so a failed save keeps the previous good file.
  // Storing the document clears its modified mark; a save that did not reach the disk puts it
  // back, or the data would pass for saved.
  TQLBase* document = FHooks.Document();
  const bool modified = document && document->GetModified();
  try {
    if (!document) throw EDataFileError(WriteErrorText(Name));
    if (FHooks.BeforeSave && !FHooks.BeforeSave(*document, Name)) return false;
    TFileProgress progress(FHooks, "Uložení souboru");
    SaveDataFile(Name, {FKind.KindId, FKind.Version, GetProductTitleText()}, [&](TStream& Stream) {
      WriteDocumentBody(Stream, *document,
                        [&progress](const std::string& Text, double Position) { progress.Step(Text, Position); });
      if (FHooks.StoreTail) FHooks.StoreTail(Stream, *document);
    });
  } catch (const std::exception&) {
    if (modified) document->SetModified(true);
    if (ErrorText)
      *ErrorText = WriteErrorText(Name);
    else
      Error(WriteErrorText(Name));
    return false;
  }
  KeepSavedDigest();
  RecentFiles->AddFile(Name);
  return true;
}

bool TQLFileSide::OpenAnyFile(const std::string& Name) {
  std::filesystem::path path(Name);
  // A program without old data (no old extension) reads every name as its data file.
  if (!FKind.OldExtension.empty() && HasExtension(Name, FKind.OldExtension)) {
    if (FHooks.ImportOld) {
      if (!FHooks.ImportOld(Name)) return false;
      SetImportedFileName(path.replace_extension("." + FKind.Extension).string());
      return true;
    }
    if (!ImportOldData(Name)) return false;
    SetFileName(path.replace_extension("." + FKind.Extension).string());
    return true;
  }
  if (!LoadFromFile(Name)) return false;
  NameOpenedFile(Name);
  FImportNamed = false;
  return true;
}

void TQLFileSide::NameOpenedFile(const std::string& Name) {
  SetFileName(!FHooks.KeepsName || FHooks.KeepsName(Name) ? Name : std::string());
  // The job takes its name from its file: one opened from a file renamed since it was saved would
  // save another name than the file holds, and the caption says so before any save. Only the mark
  // is added: a job the reading itself changed (an older file's) keeps its own.
  if (!FSavedDigest || Modified()) return;
  const std::optional<std::size_t> now = SavedDigest();
  if (!now || *now == *FSavedDigest) return;
  FUnmarkedChange = true;
  DocumentModifiedChanged();
}

bool TQLFileSide::QuerySaveChanges() {
  if (FHooks.BeforeQuestion) FHooks.BeforeQuestion();
  return QuerySaveChangesOf(Modified(), GetFileTitle(), [this] { return SaveLeftModified(); });
}

bool TQLFileSide::ImportOldData(const std::string& Name) {
  if (!ImportOldDataFile(Name, FKind.Converter, FKind.Unit, FKind.ImportError,
                         [this, &Name](const std::string& Converted) { return ImportConvertedData(Converted, Name); }))
    return false;
  RecentFiles->AddFile(Name);
  return true;
}

std::string ConvertedDataRefusal(const std::string& Source, std::int16_t Entry, const std::string& Reason) {
  std::string text = Reason.empty() ? std::string("Import dat: Zkonvertovaný soubor nebyl správně otevřen.") : Reason;
  text += "\rSoubor: " + Source;
  if (Entry > 0) text += "\rChybná data v položce " + std::to_string(Entry) + " zkonvertovaného souboru.";
  return text;
}

bool TQLFileSide::ImportConvertedData(const std::string& Name, const std::string& Source) {
  // The user knows the file chosen, not the converter's temporary one.
  const std::string& source = Source.empty() ? Name : Source;
  std::unique_ptr<TQLBase> document;
  TFailedEntryWatch watch;
  try {
    document = FHooks.ReadConverted(Name);
    // What the import derived as well as what it read: the job it hands over opens again.
    if (document) RequireImportedJobReopens(*document);
  } catch (const EDataFileError& e) {
    // A refusal the import words for the user itself; the job in use stays.
    Error(ConvertedDataRefusal(source, watch.Entry(), e.what()));
    return false;
  } catch (const std::exception& e) {
    // A converted file that an import cannot read (a damaged entry, a value out of range): the
    // entry it failed in and the reader's account of the value.
    Error(ConvertedDataRefusal(source, watch.Entry(), {}) + "\r" + e.what());
    return false;
  }
  if (!document) {
    Error(ConvertedDataRefusal(source, watch.Entry(), {}));
    return false;
  }
  FHooks.SetDocument(std::move(document));
  FHooks.ReinitializeWorld();
  return true;
}

bool TQLFileSide::CloseQuery() {
  if (DialogMode()) return QueryCloseDialog(&FForm);
  if (FHooks.BeforeQuestion) FHooks.BeforeQuestion();
  return QueryCloseProgram(Modified(), GetFileTitle(), [this] { return SaveLeftModified(); });
}

void TQLFileSide::DescribeProject() {
  TQLBase* document = FHooks.Document();
  if (!document) return;
  if (ExecuteDlgObecnaData(document->ProjectText, document->Notes, &FForm)) document->SetModified(true);
}

void TQLFileSide::NewExecute() {
  if (!QuerySaveChanges()) return;
  if (FHooks.NewModel) {
    FHooks.NewModel();
    FImportNamed = false;
    SetFileName("");
    FHooks.ReinitializeWorld();
    KeepSavedDigest();
    return;
  }
  FHooks.SetDocument(FHooks.NewDocument());
  if (FKind.NewAsksProject) DescribeProject();
  if (TQLBase* document = FHooks.Document()) document->SetModified(false);
  SetFileName("");
  FHooks.ReinitializeWorld();
  KeepSavedDigest();
}

void TQLFileSide::OpenExecute() {
  if (!QuerySaveChanges()) return;
  OpenDialog.FileName.clear();
  if (OpenDialog.Execute(&FForm)) OpenAnyFile(OpenDialog.FileName);
  FHooks.ReinitializeWorld();
}

void TQLFileSide::SaveExecute() {
  if (FFileName.empty() || FImportNamed) {
    SaveAsExecute();
    return;
  }
  SaveToFile(FFileName);
}

void TQLFileSide::SaveAsExecute() {
  SaveDialog.FileName = FFileName;
  if (!SaveDialog.Execute(&FForm)) return;
  const std::string name = SaveDialog.FileName;
  // The file carries the job name of its own file name; a save that did not reach the disk
  // leaves the window on the file it had, or it would name a file that was never written.
  const std::string previous = FFileName;
  TQLBase* document = FHooks.Document();
  const std::string jobName = document ? document->JobName : std::string();
  SetFileName(name);
  if (SaveToFile(name)) return;
  SetFileName(previous);
  if (document) document->JobName = jobName;
}

void TQLFileSide::RecentFileClick(const std::string& Name) {
  if (!QuerySaveChanges()) return;
  OpenAnyFile(Name);
  FHooks.ReinitializeWorld();
}

void TQLFileSide::RecentFolderClick(const std::string& Folder) {
  if (!QuerySaveChanges()) return;
  OpenDialog.InitialDir = Folder;
  OpenDialog.FileName.clear();
  if (!OpenDialog.Execute(&FForm)) return;
  OpenAnyFile(OpenDialog.FileName);
  FHooks.ReinitializeWorld();
}

void TQLFileSide::SaveAsNewJobClick() {
  SaveDialog.FileName.clear();
  if (SaveDialog.Execute(&FForm)) SaveToFile(SaveDialog.FileName);
}

std::string FileNotFoundText(const std::string& FileName) { return "Soubor " + FileName + " nenalezen!"; }

bool TQLFileSide::OpenFirstFileParam() {
  if (DialogMode()) return false;
  const std::string first = FirstFileParam();
  if (first.empty()) return false;
  std::error_code ec;
  const std::string full = std::filesystem::absolute(first, ec).string();
  // A file the user named that is not there is told, before the new job takes its place.
  if (ec || !std::filesystem::is_regular_file(full, ec)) {
    Error(FileNotFoundText(first));
    return false;
  }
  if (!LoadFromFile(full)) return false;
  NameOpenedFile(full);
  return true;
}

TEditDock CreateEditDock(QMainWindow& Form) {
  auto* edit = new QDockWidget(QString::fromUtf8("Editace"), &Form);
  edit->setObjectName(QStringLiteral("TW_Edit"));
  edit->setWidget(new QWidget(edit));
  new QVBoxLayout(edit->widget());
  edit->widget()->layout()->setContentsMargins(0, 0, 0, 0);
  Form.addDockWidget(Qt::BottomDockWidgetArea, edit);
  auto* toolbar = new QToolBar(QString::fromUtf8("Editace"), &Form);
  toolbar->setObjectName(QStringLiteral("TP_Edit"));
  auto* button = new QToolButton(toolbar);
  button->setObjectName(QStringLiteral("TB_Editace"));
  toolbar->addWidget(button);
  Form.addToolBar(Qt::BottomToolBarArea, toolbar);
  toolbar->hide();
  QObject::connect(button, &QToolButton::clicked, &Form, [edit, toolbar] {
    edit->show();
    toolbar->hide();
  });
  QObject::connect(edit, &QDockWidget::visibilityChanged, &Form, [&Form, edit, toolbar](bool Visible) {
    if (!Visible && !edit->isVisible() && Form.isVisible()) toolbar->show();
  });
  return {edit, toolbar, button};
}

// --- Print client ---------------------------------------------------------------------------------

com::HRESULT TQLMainCommands::QueryInterface(const com::IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  if (iid == report::IVeltPrintClient::iid() || iid == com::IUnknown::iid()) {
    *object = static_cast<report::IVeltPrintClient*>(this);
    return com::S_OK;
  }
  *object = nullptr;
  return com::E_NOINTERFACE;
}

com::HRESULT TQLMainCommands::GetPrintText(std::int32_t Kind, std::int32_t, std::string* Text) {
  if (!Text) return com::E_POINTER;
  return com::Guarded([&] {
    TQLBase* document = FileSide->Document();
    if (Kind == 0)
      // The page heads with the job's file as the user named it; the folders it lies in are
      // no part of that name.
      *Text = std::filesystem::path(GetFileTitle()).filename().string();
    else if (Kind == 1 && document)
      *Text = document->ProjectText;
    else
      Text->clear();
  });
}

com::HRESULT TQLMainCommands::PrintDataChanged() {
  return com::Guarded([&] {
    if (TQLBase* document = FileSide->Document()) document->SetModified(true);
  });
}

}  // namespace velt
