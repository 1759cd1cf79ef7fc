/*
 * Keeps the table of the suite's programs and turns one row of it into a loaded module: version
 * entries, persistent classes, start-up units and a driver factory. DeclareProgramModule finds the
 * row by launcher name and picks the driver; that driver creates a TProgramMainForm, which owns
 * the document and reads and writes its data file. A document class or driver maker that the
 * module names itself is preferred to the ones defined here, so it has to be named first. Drivers
 * and windows hold their row by reference, which works because the table lives in a function-local
 * static and is const.
 */
#include "QLPrograms.h"

#include "ComCreate.h"
#include "Dalvoss_Beton_Startup.h"
#include "FClasses.h"
#include "KVConnect.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "OutputStyles.h"
#include "Pirell_Startup.h"
#include "Ql_Material.h"
#include "QL_Base.h"
#include "QL_Base_1D.h"
#include "QL_Base_2D.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLLines.h"
#include "VeltVystup.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStatusBar>

#include <exception>
#include <filesystem>
#include <type_traits>

namespace velt {

// Written here from rows with a nonzero file type; a row with 0 leaves an earlier value standing.
std::int32_t FileType = 0;
// Read when a driver prepares dialog mode, so a change after that point does not move the window
// to another frame.
std::int32_t DialogInputFrame = -1;

namespace {

using V = TDialogView;
using F = TDriverFamily;

}  // namespace

// Built on the first call, so it can be used during static initialization of another source file.
// The values follow the field order of TProgramInfo, and a row that ends early gets OutsideUnits
// 0. A program is told apart by kind and variant together: Osmir and Kavrin both have kind 17,
// with variants 0 and 1.
const std::vector<TProgramInfo>& Programs() {
  static const std::vector<TProgramInfo> programs = {
      {"Vandor", "Vandor", "VELT Vandor", "TVeltDedira4", "{C3BB05EA-9C10-11D3-8EBD-F743DE2DC80E}",
       F::Geotechnical, "TDediraBase", 12, 0, V::ModeSwitch, 3, 0, 0x1000000C, 1},
      {"Jorvek", "Jorvek", "VELT Jorvek", "TVeltDiDodi4", "{64196E41-A778-11D5-8EBF-D9BEF3BD6A0E}",
       F::Dialog, nullptr, 0, 0, V::None, 0, 0, 0x10000014, 1},
      {"Corvel", "Corvel", "VELT Corvel", "TVeltDUvu4", "{FDD6D0A7-098E-11D3-AC84-004F4C05DC50}",
       F::Geotechnical, "TUZedBase", 2, 0, V::InputFrame, 0, 0, 0x10000004, 1},
      {"Zarvok", "Zarvok", "VELT Zarvok", "TVeltVudid4", "{FDD6D0B3-098E-11D3-AC84-004F4C05DC50}",
       F::Geotechnical, "TVudidBase", 4, 0, V::InputFrame, 0, 0, 0x10000008, 1},
      {"Osmir", "Osmir", "VELT Osmir", "TVeltBrenzo4", "{1CF1ECF4-D452-11D3-8EBD-B6EC8F75AD08}",
       F::Geotechnical, "TBrenzoBase", 17, 0, V::ModeSwitch, 1, 1, 0x10000010, 2,
       kSteelSectionEditor | kConcreteSectionEditor | kPirell},
      {"Rudok", "Rudok", "VELT Rudok", "TVeltRiruz4", "{A51945E2-5227-11D3-ACEC-004F4C05DC50}",
       F::Plain, nullptr, 0, 0, V::None, 0, 0, 0x100000EE, 1, kPirell},
      {"Dunmar", "Dunmar", "VELT Dunmar", "TVeltZaruro4", "{FDD6D0AF-098E-11D3-AC84-004F4C05DC50}",
       F::Geotechnical, "TZaruroBase", 15, 0, V::InputFrame, 0, 0, 0x10000006, 1},
      {"Falvin", "Falvin", "VELT Falvin", "TVeltStab4", "{FDD6D0A3-098E-11D3-AC84-004F4C05DC50}",
       F::Dialog, nullptr, 0, 0, V::None, 0, 0, 0x10000005, 1},
      {"Ilvar", "Ilvar", "VELT Ilvar", "TVeltZirer4", "{FDD6D0AB-098E-11D3-AC84-004F4C05DC50}",
       F::Geotechnical, "TZirerBase", 1, 0, V::InputFrame, 0, 0, 0x10000003, 1},
      {"Selvan", "Selvan", "VELT Selvan", "TVeltPaz24", "{315A6F7C-8A78-11D3-AD2A-004F4C05DC50}",
       F::Geotechnical, "TDud2Base", 8, 0, V::InputFrame, 0, 0, 0x1000000A, 1, kSteelSectionEditor},
      {"Pelvar", "Pelvar", "VELT Pelvar", "TVeltVavov2", "{723D8F1E-F413-4D52-BAEB-8ED575CBF567}",
       F::Plain, nullptr, 0, 0, V::None, 0, 0, 0x20000005, 3,
       kSteelSectionEditor | kConcreteSectionEditor | kPirell},
      {"Belmor", "Belmor", "VELT Belmor", "TVeltRIvo4", "{F9B78683-FF4E-11D2-AC74-004F4C05DC50}",
       F::Geotechnical, "TTZedBase", 3, 0, V::InputFrame, 0, 0, 0x10000002, 1},
      {"Ulvek", "Ulvek", "VELT Ulvek", "TVeltVovi4", "{BC67D808-4787-11D3-ACDE-004F4C05DC50}",
       F::Geotechnical, "TVoviBase", 10, 0, V::InputFrame, 0, 0, 0x1000000B, 1},
      {"Garnek", "Garnek", "VELT Garnek", "TVeltDeviru4", "{C3BB05FD-9C10-11D3-8EBD-F743DE2DC80E}",
       F::Geotechnical, "TDeviruBase", 14, 0, V::ModeSwitch, 1, 0, 0x1000000D, 1},
      {"Ekvor", "Ekvor", "VELT Ekvor", "TVeltVAda4", "{96FBEC7F-F1C0-44F5-BD18-D24BA791C097}",
       F::Geotechnical, "TPZedBase", 26, 0, V::InputFrame, 0, 0, 0x10000016, 1},
      {"Tormel", "Tormel", "VELT Tormel", "TVeltZivira4", "{B71B7BE2-4443-11D3-A416-00104BE4A3F1}",
       F::Geotechnical, "TPilotaBase", 5, 0, V::InputFrame, 0, 0, 0x10000009, 1},
      {"Yselt", "Yselt", "VELT Yselt", "TVeltViziv4", "{66F658C8-E6EB-11D3-8EBD-DA6824E18F0E}",
       F::Geotechnical, "TVizivBase", 11, 0, V::InputFrame, 0, 0, 0x1000000E, 1,
       kSteelSectionEditor},
      {"Kelmor", "Kelmor", "VELT Kelmor", "TVeltZurudedoder4",
       "{58D51A81-8B16-11D5-8EBF-872FBD6E370E}", F::Geotechnical, "TMPBase", 21, 0, V::InputFrame,
       0, 0, 0x10000013, 1, kSteelSectionEditor},
      {"Kavrin", "Kavrin", "VELT Kavrin", "TVeltVozev4", "{D0FCC295-4A82-4197-82BA-A45623A32E68}",
       F::Geotechnical, "TVozevBase", 17, 1, V::ModeSwitch, 1, 2, 0x10000017, 2,
       kSteelSectionEditor | kConcreteSectionEditor | kPirell},
      {"Wermit", "Wermit", "VELT Wermit", "TVeltPaz14", "{315A6F73-8A78-11D3-AD2A-004F4C05DC50}",
       F::Geotechnical, "TZar1Base", 7, 0, V::InputFrame, 0, 0, 0x10000007, 1},
      {"Lorvin", "Lorvin", "VELT Lorvin", "TVeltRodid4", "{11A0B509-0F1D-11D4-8EBD-828E6BA5950E}",
       F::Plain, nullptr, 0, 0, V::None, 0, 0, 0x1000000F, 1},
      {"Hestrov", "Hestrov", "VELT Hestrov", "TVeltVeriza4", "{53153B61-9EFA-11D4-8EBD-8830C263DD0E}",
       F::Dialog, nullptr, 0, 0, V::None, 0, 0, 0x10000011, 1},
  };
  return programs;
}

// Compares the text exactly, including case. The result points into the static table, so callers
// may keep it and must not free it.
const TProgramInfo* FindProgram(const std::string& Launcher) {
  for (const TProgramInfo& p : Programs())
    if (Launcher == p.Launcher) return &p;
  return nullptr;
}

}  // namespace velt

// ---- Documents
// -----------------------------------------------------------------------------------

namespace {

// The stage of a one-dimensional program document until the program brings its own: a vertical
// profile with no horizontal extent of its own.
class TQLProgramFaze1D : public TQLFaze1D {
  VELT_CLASS(TQLProgramFaze1D)
  explicit TQLProgramFaze1D(TQLBase* ABase = nullptr) : TQLFaze1D(ABase) {}
  // Both limits become 0, an extent of zero width, so whoever combines several extents gets no
  // width from this stage.
  void GetXLimits(double& Min, double& Max) override { Min = Max = 0; }
  double TerrainAt(double) override { return 0; }
};
VELT_DEFINE_CLASS(TQLProgramFaze1D, TQLFaze1D)

// The stage of a two-dimensional program document until the program brings its own: it keeps the
// water as it was entered.
class TQLProgramFaze2D : public TQLFaze2D {
  VELT_CLASS(TQLProgramFaze2D)
  explicit TQLProgramFaze2D(TQLBase2D* ABase = nullptr) : TQLFaze2D(ABase) {}
  void UpdateVoda() override {}
};
VELT_DEFINE_CLASS(TQLProgramFaze2D, TQLFaze2D)

// What a program document adds to its base until the program brings its own: the first stage,
// the program kind, and the report node that writes the job name and the project block.
template <class Base>
class TQLProgramDocument : public Base,
                           public velt::report::IReportItem,
                           public velt::report::IProvideVypis {
 public:
  // The stage list has to exist before Base is constructed, so it comes from a static function in
  // the initializer. The first stage needs a finished Base to point to, so it is added in the
  // body, and AktFaze is set after that because there is no stage to select earlier. FKind and
  // FVariant are initialized after Base, whose constructor therefore cannot obtain them through
  // the virtual getters.
  TQLProgramDocument(std::int32_t Kind, std::int32_t Variant)
      : Base(NewStages()), FKind(Kind), FVariant(Variant) {
    this->GetFazeList().Add(NewStage());
    this->AktFaze = this->GetFazeList().GetFaze(1);
  }
  std::int32_t GetProgramKind() const override { return FKind; }
  std::int32_t GetProgramVariant() const override { return FVariant; }

  // Answers for the two report interfaces and passes other ids on to Base. The casts are needed
  // because each interface is a separate base subobject: storing plain this in the void pointer
  // would give the caller the wrong address.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override {
    if (!object) return velt::com::E_POINTER;
    if (iid == velt::report::IReportItem::iid()) {
      *object = static_cast<velt::report::IReportItem*>(this);
      return velt::com::S_OK;
    }
    if (iid == velt::report::IProvideVypis::iid()) {
      *object = static_cast<velt::report::IProvideVypis*>(this);
      return velt::com::S_OK;
    }
    return Base::QueryInterface(iid, object);
  }
  // These functions are declared by Base and by both report interfaces. One override sends a call
  // through any of them to Base, so the document has a single lifetime rule.
  velt::com::ULONG AddRef() override { return Base::AddRef(); }
  velt::com::ULONG Release() override { return Base::Release(); }

  // True is written as -1, the COM boolean with all bits set. SetPrinted takes any nonzero value
  // as true, so setting 1 reads back as -1.
  velt::com::HRESULT GetPrinted(std::int16_t* Printed) override {
    if (!Printed) return velt::com::E_POINTER;
    *Printed = Tisknout ? -1 : 0;
    return velt::com::S_OK;
  }
  velt::com::HRESULT SetPrinted(std::int16_t Printed) override {
    Tisknout = Printed != 0;
    return velt::com::S_OK;
  }
  velt::com::HRESULT GetSubCount(std::int32_t* Kind) override {
    if (!Kind) return velt::com::E_POINTER;
    *Kind = 0;
    return velt::com::S_OK;
  }
  velt::com::HRESULT GetTitle(std::string* Title) override {
    return velt::com::Guarded([&] { *Title = this->JobName; });
  }
  // A null Output writes nothing and is not treated as an error. An empty job name drops the
  // title, but the project block is still written.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Output, std::int32_t) override {
    return velt::com::Guarded([&] {
      if (!Output) return;
      if (!this->JobName.empty()) WriteOutputTitle(Output, this->JobName);
      this->WriteProjectInfo(Output);
    });
  }

  // A new document is printed until SetPrinted receives 0.
  bool Tisknout = true;

 private:
  // The branch is chosen at compile time and the other one is discarded, which lets the auto
  // return type settle on a single pointer type. A Base that does not derive from TQLBase1D gets
  // the two-dimensional list.
  static auto NewStages() {
    if constexpr (std::is_base_of_v<TQLBase1D, Base>)
      return std::make_unique<TQLFaze1DList>();
    else
      return std::make_unique<TQLFaze2DList>();
  }
  // Has to make the same choice as NewStages, so that list and stage belong together. An ordinary
  // if would compile both branches, and the two-dimensional stage accepts a TQLBase2D pointer,
  // which a one-dimensional document is not.
  TQLFaze* NewStage() {
    if constexpr (std::is_base_of_v<TQLBase1D, Base>)
      return new TQLProgramFaze1D(this);
    else
      return new TQLProgramFaze2D(this);
  }

  // Fixed at construction; there is no setter.
  std::int32_t FKind;
  std::int32_t FVariant;
};

// Kind and Variant repeat the numbers of the program's row and must be changed together with it:
// TVozevBase has 17 and 1, as in the Kavrin row. The class definition names Base as the parent,
// because the template between them has no class record of its own.
#define VELT_PROGRAM_DOCUMENT(Name, Base, Kind, Variant) \
  class Name final : public TQLProgramDocument<Base> {   \
    VELT_CLASS(Name)                                     \
    Name() : TQLProgramDocument<Base>(Kind, Variant) {}  \
  };                                                     \
  VELT_DEFINE_CLASS(Name, Base)

// The one-dimensional profile family.
VELT_PROGRAM_DOCUMENT(TUZedBase, TQLBase1D, 2, 0)
VELT_PROGRAM_DOCUMENT(TVudidBase, TQLBase1D, 4, 0)
VELT_PROGRAM_DOCUMENT(TZaruroBase, TQLBase1D, 15, 0)
VELT_PROGRAM_DOCUMENT(TDud2Base, TQLBase1D, 8, 0)
VELT_PROGRAM_DOCUMENT(TTZedBase, TQLBase1D, 3, 0)
VELT_PROGRAM_DOCUMENT(TVoviBase, TQLBase1D, 10, 0)
VELT_PROGRAM_DOCUMENT(TPZedBase, TQLBase1D, 26, 0)
VELT_PROGRAM_DOCUMENT(TPilotaBase, TQLBase1D, 5, 0)
VELT_PROGRAM_DOCUMENT(TVizivBase, TQLBase1D, 11, 0)
VELT_PROGRAM_DOCUMENT(TMPBase, TQLBase1D, 21, 0)
VELT_PROGRAM_DOCUMENT(TZar1Base, TQLBase1D, 7, 0)
// The two-dimensional programs.
VELT_PROGRAM_DOCUMENT(TDediraBase, TQLBase2D, 12, 0)
VELT_PROGRAM_DOCUMENT(TDeviruBase, TQLBase2D, 14, 0)
VELT_PROGRAM_DOCUMENT(TVozevBase, TQLBase2D, 17, 1)

struct TDocumentClass {
  const char* Name;
  TVeltClass Class;
};

// Maps the stored class names to the classes defined above. A document class added with the macro
// must be entered here too, or it is neither found by name nor registered for reading. TBrenzoBase
// and TZirerBase are named by rows but have no entry, so they resolve when the module supplies
// them through UseProgramDocumentClass.
const std::vector<TDocumentClass>& DocumentClasses() {
  static const std::vector<TDocumentClass> classes = {
      {"TDediraBase", TDediraBase::StaticClass()}, {"TUZedBase", TUZedBase::StaticClass()},
      {"TVudidBase", TVudidBase::StaticClass()},
      {"TZaruroBase", TZaruroBase::StaticClass()},
      {"TDud2Base", TDud2Base::StaticClass()},     {"TTZedBase", TTZedBase::StaticClass()},
      {"TVoviBase", TVoviBase::StaticClass()},     {"TDeviruBase", TDeviruBase::StaticClass()},
      {"TPZedBase", TPZedBase::StaticClass()},     {"TPilotaBase", TPilotaBase::StaticClass()},
      {"TVizivBase", TVizivBase::StaticClass()},   {"TMPBase", TMPBase::StaticClass()},
      {"TVozevBase", TVozevBase::StaticClass()},   {"TZar1Base", TZar1Base::StaticClass()},
  };
  return classes;
}

// The document classes a program module brings of its own; they answer before the stand-ins.
std::vector<TVeltClass>& OwnDocumentClasses() {
  // Function-local, so a module may add its class during static initialization, whatever the order
  // of the source files.
  static std::vector<TVeltClass> classes;
  return classes;
}

// Searches the module's own classes first and then the table above; if two own classes share a
// name, the one added first wins. The names are compared as strings because comparing the char
// pointers would compare addresses. Null means that the row has no document class or that neither
// list knows its name.
TVeltClass DocumentClassOf(const velt::TProgramInfo& Program) {
  if (!Program.DocumentClass) return nullptr;
  for (TVeltClass c : OwnDocumentClasses())
    if (std::string(c->Name) == Program.DocumentClass) return c;
  for (const TDocumentClass& c : DocumentClasses())
    if (std::string(c.Name) == Program.DocumentClass) return c.Class;
  return nullptr;
}

}  // namespace

namespace velt {

// Both steps are needed: the list decides which class DocumentClassOf answers, and the
// registration decides which class is used for reading under that name.
void UseProgramDocumentClass(TVeltClass Class) {
  OwnDocumentClasses().push_back(Class);
  RegisterPersistentClassReplacing(Class);
}

// The two stage classes are registered as well, since the documents above are created with stages
// of these classes.
void RegisterProgramDocuments() {
  RegisterPersistentClasses({TQLProgramFaze1D::StaticClass(), TQLProgramFaze2D::StaticClass()});
  for (const TDocumentClass& c : DocumentClasses()) RegisterPersistentClass(c.Class);
}

// The cast is unchecked, so a class given to UseProgramDocumentClass must derive from TQLBase. The
// caller owns the result. It is null both for a program without a document class and for a class
// name that is not known.
std::unique_ptr<TQLBase> NewProgramDocument(const TProgramInfo& Program) {
  TVeltClass type = DocumentClassOf(Program);
  if (!type) return nullptr;
  return std::unique_ptr<TQLBase>(static_cast<TQLBase*>(type->NewInstance()));
}

// ---- Main window
// ---------------------------------------------------------------------------------

TProgramMainForm::TProgramMainForm(const TProgramInfo& Program, QWidget* Parent)
    : QMainWindow(Parent), FProgram(Program) {
  setObjectName(QStringLiteral("Form_Main"));
  setWindowTitle(QString::fromUtf8(Program.Title));
  resize(800, 600);
  // The widgets get parents inside this window, so Qt deletes them together with it; the public
  // pointers do not own them.
  auto* client = new QWidget(this);
  auto* layout = new QHBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  // The stretch takes up the free width and keeps the fixed panel at the right edge.
  layout->addStretch(1);
  TD_Right = new QWidget(client);
  TD_Right->setObjectName(QStringLiteral("TD_Right"));
  TD_Right->setFixedWidth(120);
  layout->addWidget(TD_Right);
  setCentralWidget(client);
  SB_Main = new QStatusBar(this);
  SB_Main->setObjectName(QStringLiteral("SB_Main"));
  setStatusBar(SB_Main);
  BB_OK = new QPushButton(QStringLiteral("OK"), TD_Right);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_Storno = new QPushButton(QStringLiteral("Storno"), TD_Right);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  // The buttons are 104 wide in a panel of 120, which leaves 8 on either side. Both start at the
  // same position and hidden; PrepareDialogMode passes them on to be placed.
  for (QPushButton* b : {BB_OK, BB_Storno}) {
    b->setGeometry(8, 0, 104, 25);
    b->hide();
  }
  // The handlers just set the modal result; they do not save or discard the document. Passing this
  // as the context object ends the connections when the window goes.
  connect(BB_OK, &QPushButton::clicked, this, [this] { SetModalResult(this, kModalResultOK); });
  connect(BB_Storno, &QPushButton::clicked, this,
          [this] { SetModalResult(this, kModalResultCancel); });
}

// Defaulted here because deleting FDocument needs the full definition of TQLBase, which the header
// merely forward-declares.
TProgramMainForm::~TProgramMainForm() = default;

// Takes ownership and destroys the previous document, so pointers obtained from GetDocument before
// the call become invalid. Null is allowed and leaves the window empty. The file name is not
// touched.
void TProgramMainForm::SetDocument(std::unique_ptr<TQLBase> Document) {
  FDocument = std::move(Document);
}

void TProgramMainForm::SetFileName(const std::string& FileName) {
  // In dialog mode both the file name and the job name stay as they are.
  if (DialogMode()) return;
  FFileName = FileName;
  // The job name is the file name without its folder and last extension: "jobs/Wall.a.dat" gives
  // "Wall.a".
  if (FDocument) FDocument->JobName = std::filesystem::path(FileName).stem().string();
}

bool TProgramMainForm::LoadFromFile(const std::string& FileName) {
  TVeltClass type = DocumentClassOf(FProgram);
  // This case answers false without a message; the message below is shown for exceptions.
  if (!type) return false;
  try {
    // The file is read into a new document that replaces the open one only when all went well;
    // until then the open document and the shared print settings stay as they were.
    TPrintSettingsGuard print_settings;
    std::unique_ptr<TVeltObject> read;
    // SaveToFile passes the same kind id, version and title, so the two calls have to be changed
    // together.
    OpenDataFile(
        FileName, {FProgram.FileKindId, FProgram.FileVersion, FProgram.Title},
        [&](TStream& Stream, std::int32_t) { read = ReadObjectExpecting(Stream, type, 0); });
    // Until the cast has succeeded, read owns the object and frees it if the error is thrown. Then
    // release hands it to owned, so there is one owner throughout. A read that yields no object
    // also ends in this error, because casting a null pointer gives null.
    auto* document = dynamic_cast<TQLBase*>(read.get());
    if (!document) throw EDataFileError("Chyba při čtení souboru!");
    read.release();
    std::unique_ptr<TQLBase> owned(document);
    // Resolving what was read is part of reading it: a damaged file fails here with the read
    // error, not with the internal error of whatever list it points past.
    try {
      owned->Loaded();
    } catch (const std::exception&) {
      throw EDataFileError("Chyba při čtení souboru!");
    }
    // Reached once reading and Loaded have both succeeded. Without Keep, the guard would put the
    // earlier print settings back at the end of the block. The job name stays as read from the
    // file, unlike in SetFileName.
    SetDocument(std::move(owned));
    print_settings.Keep();
    FFileName = FileName;
    return true;
  } catch (const std::exception& e) {
    AppMessageDlg(e.what(), mkError, mbOK, 0, -1);
    return false;
  }
}

// Failures are raised to the caller, whereas LoadFromFile shows them itself. FFileName is not
// updated, so saving under another name does not rename the open document.
void TProgramMainForm::SaveToFile(const std::string& FileName) {
  if (!FDocument) throw EDataFileError(WriteErrorText(FileName));
  SaveDataFile(FileName, {FProgram.FileKindId, FProgram.FileVersion, FProgram.Title},
               [&](TStream& Stream) { WriteObject(Stream, FDocument.get(), 0); });
}

// ---- Drivers
// -------------------------------------------------------------------------------------

namespace {

// The window has no parent, so the caller owns it. A row whose document class cannot be resolved
// gives a window without a document.
TProgramMainForm* NewMainForm(const TProgramInfo& Program) {
  auto* form = new TProgramMainForm(Program);
  if (std::unique_ptr<TQLBase> document = NewProgramDocument(Program))
    form->SetDocument(std::move(document));
  return form;
}

// The driver of a geotechnical program on its main window.
class TQLProgramDriver : public TQLDriver {
 public:
  // Launcher must be a name from the table, because the result of FindProgram is dereferenced at
  // once. The reference stays valid as the table is never rebuilt.
  explicit TQLProgramDriver(const char* Launcher) : FProgram(*FindProgram(Launcher)) {}

  HRESULT Initialize() override {
    // Osmir's driver writes 1 and Kavrin's writes 2 into the same variable, so it is set again at
    // each start. It comes before the base call so that whatever runs in there already sees this
    // program's type.
    if (FProgram.FileType) FileType = FProgram.FileType;
    return TQLDriver::Initialize();
  }
  HRESULT InitializeDialog() override {
    if (FProgram.FileType) FileType = FProgram.FileType;
    return TQLDriver::InitializeDialog();
  }

 protected:
  // The cast relies on CreateMainForm being the place where this driver sets its window. The
  // result is null before the window is created and after DestroyMainForm, hence the checks in the
  // callers.
  TProgramMainForm* Form() const { return static_cast<TProgramMainForm*>(MainWindow()); }

  void CreateMainForm() override {
    TProgramMainForm* form = NewMainForm(FProgram);
    // In dialog mode the window starts without a document: ExecuteDialog makes one unless the
    // data file brought one.
    if (DialogMode()) form->SetDocument(nullptr);
    SetMainWindow(form);
  }
  void DestroyMainForm() override {
    // The driver forgets the window before deleting it, so code that runs during the destruction
    // and asks for the main window gets null. The window takes its document with it.
    QWidget* window = MainWindow();
    SetMainWindow(nullptr);
    delete window;
  }
  bool OpenDataFile(const std::string& FileName) override {
    return Form() && Form()->LoadFromFile(FileName);
  }
  void SaveDataFile(const std::string& FileName) override {
    // Raising the write error keeps a save without a window from passing as a success.
    if (!Form()) throw EDataFileError(WriteErrorText(FileName));
    Form()->SaveToFile(FileName);
  }
  std::unique_ptr<TQLBase> NewDocument() override { return NewProgramDocument(FProgram); }
  TQLBase* GetDocument() override { return Form() ? Form()->GetDocument() : nullptr; }
  void SetDocument(std::unique_ptr<TQLBase> Document) override {
    Form()->SetDocument(std::move(Document));
  }
  void SetFileName(const std::string& FileName) override { Form()->SetFileName(FileName); }
  void PrepareDialogMode() override {
    // InputFrame rows take the shared DialogInputFrame, while ModeSwitch rows take the value from
    // their own row, for example 3 for Vandor. Rows with None leave the window as it is.
    TProgramMainForm* form = Form();
    if (FProgram.View == TDialogView::InputFrame)
      form->SelectFrame(DialogInputFrame);
    else if (FProgram.View == TDialogView::ModeSwitch)
      form->SetMode(FProgram.ViewValue);
    // Activating the layout gives the panel its final geometry now; otherwise the buttons would be
    // placed by sizes that are still pending.
    if (form->layout()) form->layout()->activate();
    form->BB_Storno->setText(QStringLiteral("Storno"));
    PlaceDialogButtons(form->TD_Right, form->SB_Main, form->BB_OK, form->BB_Storno);
  }

  const TProgramInfo& FProgram;
};

// The driver of a program that brings its own dialog mode, or none.
template <class Base>
class TProgramAppDriver : public Base {
 public:
  explicit TProgramAppDriver(const char* Launcher) : FProgram(*FindProgram(Launcher)) {}

 protected:
  // Creates the window directly, without NewMainForm, because the rows served by this template
  // have no document class. The this-> is required since the functions belong to a base that
  // depends on a template parameter.
  void CreateMainForm() override { this->SetMainWindow(new TProgramMainForm(FProgram)); }
  void DestroyMainForm() override {
    QWidget* window = this->MainWindow();
    this->SetMainWindow(nullptr);
    delete window;
  }

  const TProgramInfo& FProgram;
};

// DriverCreator is given a type and no arguments, so each program needs a class of its own whose
// default constructor fixes the launcher. Name must equal the DriverClass text of that launcher's
// row, as with TVeltVudid4 and Zarvok.
#define VELT_QL_DRIVER(Name, Launcher)         \
  class Name final : public TQLProgramDriver { \
   public:                                     \
    Name() : TQLProgramDriver(Launcher) {}     \
  };
#define VELT_APP_DRIVER(Name, Base, Launcher)         \
  class Name final : public TProgramAppDriver<Base> { \
   public:                                            \
    Name() : TProgramAppDriver<Base>(Launcher) {}     \
  };

VELT_QL_DRIVER(TVeltDedira4, "Vandor")
VELT_QL_DRIVER(TVeltDUvu4, "Corvel")
VELT_QL_DRIVER(TVeltVudid4, "Zarvok")
VELT_QL_DRIVER(TVeltBrenzo4, "Osmir")
VELT_QL_DRIVER(TVeltZaruro4, "Dunmar")
VELT_QL_DRIVER(TVeltZirer4, "Ilvar")
VELT_QL_DRIVER(TVeltRIvo4, "Belmor")
VELT_QL_DRIVER(TVeltVovi4, "Ulvek")
VELT_QL_DRIVER(TVeltDeviru4, "Garnek")
VELT_QL_DRIVER(TVeltVAda4, "Ekvor")
VELT_QL_DRIVER(TVeltZivira4, "Tormel")
VELT_QL_DRIVER(TVeltViziv4, "Yselt")
VELT_QL_DRIVER(TVeltZurudedoder4, "Kelmor")
VELT_QL_DRIVER(TVeltVozev4, "Kavrin")
VELT_QL_DRIVER(TVeltPaz14, "Wermit")
VELT_APP_DRIVER(TVeltDiDodi4, TAppDlgDriver, "Jorvek")
VELT_APP_DRIVER(TVeltVeriza4, TAppDlgDriver, "Hestrov")
VELT_APP_DRIVER(TVeltVavov2, TAppDriver, "Pelvar")
VELT_APP_DRIVER(TVeltRiruz4, TAppDriver, "Rudok")
VELT_APP_DRIVER(TVeltRodid4, TAppDriver, "Lorvin")

// The sheeting-check program's driver keeps the older build of the dialog operations.
class TVeltPaz24 final : public TQLProgramDriver {
 public:
  TVeltPaz24() : TQLProgramDriver("Selvan") { UseOlderBuild(); }
};

// Compares the text from the row with the spelling of each class name, so renaming a driver class
// means changing its row as well. A new driver needs an entry here besides its class. An unknown
// name gives an empty creator, which the caller tests for; TVeltStab4 from the Falvin row is such
// a name.
TVeltDriverFactory::Creator CreatorOf(const std::string& DriverClass) {
#define VELT_CREATOR(Name) \
  if (DriverClass == #Name) return DriverCreator<Name>();
  VELT_CREATOR(TVeltDedira4)
  VELT_CREATOR(TVeltDUvu4) VELT_CREATOR(TVeltVudid4) VELT_CREATOR(TVeltBrenzo4)
      VELT_CREATOR(TVeltZaruro4) VELT_CREATOR(TVeltZirer4) VELT_CREATOR(TVeltRIvo4)
          VELT_CREATOR(TVeltVovi4) VELT_CREATOR(TVeltDeviru4) VELT_CREATOR(TVeltVAda4)
              VELT_CREATOR(TVeltZivira4) VELT_CREATOR(TVeltViziv4) VELT_CREATOR(TVeltZurudedoder4)
                  VELT_CREATOR(TVeltVozev4) VELT_CREATOR(TVeltPaz14) VELT_CREATOR(TVeltPaz24)
                      VELT_CREATOR(TVeltDiDodi4) VELT_CREATOR(TVeltVeriza4)
                          VELT_CREATOR(TVeltVavov2) VELT_CREATOR(TVeltRiruz4)
                              VELT_CREATOR(TVeltRodid4)
#undef VELT_CREATOR
                                  return nullptr;
}

// Holds one maker for the module; while it is empty, the driver is looked up by the row's class
// name. A second call of UseProgramDriver replaces the first maker.
TVeltDriverFactory::Creator& OwnDriver() {
  static TVeltDriverFactory::Creator creator;
  return creator;
}

}  // namespace

void UseProgramDriver(TVeltDriverFactory::Creator Creator) { OwnDriver() = std::move(Creator); }

void DeclareProgramModule(const char* Launcher) {
  const TProgramInfo* program = FindProgram(Launcher);
  // Thrown before anything is registered, so an unknown launcher leaves no partial registration
  // behind.
  if (!program) throw Exception(std::string("Žádný program se nejmenuje ") + Launcher + ".");
  SetModuleVersionInfo({"VELT", program->Title, program->ProductName, "1.0.0.0"});
  if (program->FileType) FileType = program->FileType;
  RegisterProgramDocuments();
  RegisterVGLLinesUnit();
  RegisterVGLFillUnit();
  RegisterVolkarImport();
  // The flags are independent bits: Osmir carries 1, 2 and 4, so all three start-up units are
  // registered, while Selvan carries 1 and gets the first.
  if (program->OutsideUnits & kSteelSectionEditor) RegisterDalvossOcelStartup();
  if (program->OutsideUnits & kConcreteSectionEditor) RegisterDalvossBetonStartup();
  if (program->OutsideUnits & kPirell) RegisterPirellStartup();
  const com::CLSID clsid = com::MakeGuid(program->DriverClsid);
  // The slope-stability program brings its own driver (UseProgramDriver); the table holds the
  // stand-ins of the others.
  TVeltDriverFactory::Creator creator = OwnDriver() ? OwnDriver() : CreatorOf(program->DriverClass);
  // Reached for a row such as Falvin's when the module has not named its own driver maker.
  if (!creator) throw Exception(std::string("Není znám ovladač pro ") + Launcher + ".");
  // The factory is neither kept nor deleted here, as it has to serve the class id after this
  // function returns. The creator is moved into it and must not be used afterwards.
  new TVeltDriverFactory(std::move(creator), program->DriverClass, clsid);
  // The program-registry entries of the programs that take part, under the driver's class id.
  CreateConnectFactories(std::string(program->Launcher) + "mod", clsid);
}

}  // namespace velt
