/*
 * Prepares data converted from the older DOS programs for import. The converter folder comes from
 * the registry, and CheckConvertedFile judges a converted file by its size, its header, the status
 * number stored inside it and the converter's result code. The remaining functions turn old
 * integer codes into hatch names, colours and catalogue materials. Faults of the file are shown to
 * the user and answered with false, whereas an unknown code is thrown by RefuseOldCode and ends
 * the import step.
 */
#include "QL_Import_Supp.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "MaterialCatalogue.h"
#include "Ql_Material.h"
#include "Registry.h"
#include "RtlStreams.h"
#include "WDataFil.h"

#include <array>
#include <memory>

namespace {

constexpr char kUnit[] = "QL_Import_Supp";

void ShowError(const std::string& Text) { velt::AppMessageDlg(Text, velt::mkError, velt::mbOK, -1, 0); }

std::string FileLine(const std::string& FileName) { return "\rSoubor: " + FileName; }

}  // namespace

void GetConvertPath(std::string& Path) {
  Path.clear();
  velt::registry::Registry reg(velt::registry::RootKey::LocalMachine);
  if (!reg.OpenKeyReadOnly("\\SOFTWARE\\Velt")) return;
  Path = reg.ReadString("QeloConvertPath").value_or("");
  // An empty setting stays empty, since a lone "/" would read as a root folder; "C:/Qelo" becomes
  // "C:/Qelo/".
  if (!Path.empty() && Path.back() != '/') Path += '/';
}

std::int64_t GetFileSize(const std::string& FileName) {
  TFileStream file(FileName, fmOpenRead);
  return file.GetSize();
}

bool CheckConvertedFile(const std::string& FileName, std::int32_t ConverterResult, const std::string& Source) {
  // The user knows the file chosen, not the converter's temporary one.
  const std::string& named = Source.empty() ? FileName : Source;
  if (GetFileSize(FileName) == 0) {
    ShowError("Import dat: Zkonvertovaný soubor není správně vytvořen." + FileLine(named));
    return false;
  }
  bool result = true;
  std::unique_ptr<TReaderDataFile> reader;
  std::int16_t version = 0;
  try {
    // Only EReadError becomes a null reader here; other exceptions go on to the caller.
    reader = TReaderDataFile::Open(FileName, version, kConvertedFileId);
  } catch (const EReadError&) {
    // A header or entry table that cannot be right is the same fault as a foreign file.
    reader.reset();
  }
  if (!reader) {
    ShowError("Import dat: Zkonvertovaný soubor se nepodařilo načíst." + FileLine(named));
    return false;
  }
  std::int32_t status = 1;
  try {
    // The entry lives only inside this block, so it is destroyed before reader->Close() below. If
    // it tests false, status stays 1 and the file passes this step.
    TDataEntry entry(*reader, 1);
    if (entry) status = (*entry).ReadInt32();
  } catch (const EReadError&) {
    ShowError("Import dat: Zkonvertovaný soubor se nepodařilo načíst." + FileLine(named));
    return false;
  }
  // Bit 0 set means accepted. Otherwise the lowest of the tested bits picks the message: status 6
  // holds both 2 and 4 and reports the wrong program system.
  if ((status & 1) == 0) {
    const char* text = nullptr;
    if (status & 2)
      text = "Import dat: Načítat lze pouze data stejného\rprogramového systému QEL35 a QEL36 (DOS).";
    else if (status & 4)
      text = "Import dat: Načítat lze pouze data stejné\rverze programového systému QEL35 a QEL36 (DOS).";
    else if (status & 8)
      text = "Import dat: Načítat lze pouze data stejného\rprogramu ze systému QEL35 a QEL36 (DOS).";
    if (text) {
      ShowError(text);
      // Noted rather than returned, so the reader is still closed and the converter's result still
      // examined; a refused file from a failed converter therefore shows two messages.
      result = false;
    }
  }
  reader->Close();

  switch (ConverterResult) {
    case 0:
    case 1: break;
    case 2: ShowError("Nebyl nalezen vstupní soubor."); return false;
    case 3: ShowError("Nebyl nalezen výstupní soubor."); return false;
    case 4: ShowError("Není dostatek paměti pro načtení dat."); return false;
    default:
      // A converter that failed in a way of its own has still failed.
      ShowError("Import dat: Převod dat skončil chybou (" + std::to_string(ConverterResult) + ").");
      return false;
  }
  return result;
}

// It must not return: the callers index their tables right after the range check, with no other
// branch to protect them.
void RefuseOldCode(const std::string& What, std::int64_t Code) {
  throw velt::EDataFileError("Import dat: Převáděná data obsahují neznámý kód " + What + ": " + std::to_string(Code) +
                             ". Data nelze načíst.");
}

void GetPatternName(std::int32_t Code, std::string& Name) {
  static const std::array<const char*, 8> kNames = {
      "ZEMINA_45_PLNA",          "ZEMINA_135_PLNA",     "ZEMINA_0_TECKOVANA", "ZEMINA_45_TECKOVANA",
      "ZEMINA_45_135_CARKOVANA", "ZEMINA_90_CARKOVANA", "ZEMINA_30_120_PLNA", "ZEMINA_60_150_PLNA"};
  if (Code < 0 || Code > 15) RefuseOldCode("šrafy zeminy", Code);
  // Sixteen codes share eight names, so 3 and 11 both give ZEMINA_45_TECKOVANA.
  Name = kNames[static_cast<std::size_t>(Code % 8)];
}

std::int32_t GetPatternColor(std::int32_t Code) {
  // Blue is the high byte, so code 1 is dark blue and code 4 is red. Codes 3 and 9 share a colour,
  // as do 4 and 12, so a colour cannot be turned back into its code.
  static const std::array<std::int32_t, 16> kColors = {
      0x000000, 0x800000, 0x008000, 0xFF0000, 0x0000FF, 0x800080, 0x000080, 0xC0C0C0,
      0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  if (Code < 0 || Code > 15) RefuseOldCode("barvy zeminy", Code);
  return kColors[static_cast<std::size_t>(Code)];
}

void ImportVzorekZeminy(std::int32_t Code, TQlMaterial& Material) {
  if (Code < 1 || Code > 8) RefuseOldCode("betonu", Code);
  velt::com::ComPtr<velt::com::IUnknown> concrete;
  // Codes count from 1, so they reach items 302 to 309.
  velt::materials::GetMaterialEditor()->CreateMaterial(velt::materials::kKindConcrete, 301 + Code, concrete.Put());
  if (!concrete) RaiseInternalError(kUnit, 3, "katalog neobsahuje beton staré normy");
  // Assigned only after the pointer is known to be filled, which keeps the old concrete on
  // failure.
  Material.Beton = concrete;
}

void ImportVzorekHorniny(std::int32_t Code, TQlMaterial& Material) {
  // Indexed by Code - 1: code 2 gives 403, while codes 3 and 4 both give 404.
  static constexpr std::array<std::int32_t, 6> kItems{401, 403, 404, 404, 405, 406};
  if (Code < 1 || Code > 6) RefuseOldCode("výztuže", Code);
  velt::com::ComPtr<velt::com::IUnknown> steel;
  velt::materials::GetMaterialEditor()->CreateMaterial(velt::materials::kKindReinforcement, kItems[Code - 1], steel.Put());
  if (!steel) RaiseInternalError(kUnit, 4, "katalog neobsahuje výztuž staré normy");
  Material.OcelPodelna = steel;
}
