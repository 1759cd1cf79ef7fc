#include "QL_FileSide.h"

#include "FClasses.h"
#include "KVDosExec.h"
#include "KVDriver.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVSysUtils.h"
#include "QL_Import_Supp.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace velt {

namespace {

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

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

}  // namespace

std::string FileTitleOf(const std::string& FileName) {
  return FileName.empty() ? std::string("nepojmenovaný") : FileName;
}

std::string MainWindowCaption(const std::string& FileName) {
  return GetProductNameText() + " - " + GetAppTitle() + " [" + FileTitleOf(FileName) + "]";
}

bool HasExtension(const std::string& Name, std::string_view Extension) {
  return UpperAscii(std::filesystem::path(Name).extension().string()) == UpperAscii(std::string(Extension));
}

bool QuerySaveChangesOf(bool Modified, const std::string& FileTitle, const std::function<bool()>& Save) {
  if (!Modified) return true;
  if (AppMessageDlg("Data byla změněna. Uložit [" + FileTitle + "]?", mkConfirmation, mbYesNo, 0, -1) != mrYes)
    return true;
  return !Save();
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
      // The converter reads one name a line: a line break inside a name would hand it a name of
      // the caller's making instead of ours.
      if (source.find_first_of("\r\n") != std::string::npos)
        throw Exception("Import dat: Název souboru nesmí obsahovat konec řádku.\rSoubor: " + Name);
      WriteConverterInput(input, source, converted);
      // Started directly, never through a command interpreter, from its own folder.
      if (!ExecDosProgram(converter, input, output, true, 0, "", {},
                          std::filesystem::path(converter).parent_path().string())) {
        Error("Import dat: Nepodařilo se spustit konvertor dat DOS->Windows\rSoubor: " + converter);
      } else if (CheckConvertedFile(converted, ReadDosExitCode(output)) && ImportConverted(converted)) {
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

}  // namespace velt
