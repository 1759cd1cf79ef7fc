/*
 * Resolves inherited drawing attributes and keeps a gallery of styles as serialized bytes keyed by
 * prefixed name. Adding an object serializes it into the map, and loading one parses those bytes
 * again, so callers never share an instance with the gallery. At start-up the candidate files are
 * tried in order and the first that loads becomes the program's gallery; if none does, the user is
 * told and the program halts.
 */
#include "VGLGraph.h"

#include "KVInitExit.h"
#include "KVLang.h"
#include "KVMessage.h"
#include "KVModuleInfo.h"
#include "KVSysUtils.h"
#include "ModuleStatic.h"
#include "RCClass.h"
#include "WRStream.h"

#include <cstdlib>
#include <filesystem>

namespace velt {

TGraphicAttr MakeGraphicAttr(TUnitsValue Size, TColor Color) { return TGraphicAttr{false, Size, Color}; }

VELT_DEFINE_CLASS(TGraphicObject, TVeltObject)

TGraphicAttr TGraphicObject::GetAttr() const {
  // The walk has no check for cycles, so a chain of inheriting parents must end somewhere.
  const TGraphicObject* o = this;
  while (o->Attr.Inherited && o->Parent) o = o->Parent;
  if (o->Attr.Inherited) return TGraphicAttr{false, TUnitsValue{0, unMM}, clBlack};
  return o->Attr;
}

void TGraphicObject::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
}

void TGraphicObject::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
}

// --- TGraphicGallery -----------------------------------------------------------------------------

namespace {

constexpr char kGallerySignature[] = "VELT GRAPHIC GALLERY";
// Indexed by kind, so the order must follow gkLine, gkPattern and gkFill. The prefixes are part of
// the stored names: changing one makes existing entries impossible to find.
constexpr const char* kPrefixes[] = {"LN_", "PT_", "FL_"};

}  // namespace

std::string TGraphicGallery::GetResourceName(std::int32_t Kind, const std::string& Name) {
  // A kind outside 0 to 2 gets no prefix and the name stands alone.
  const std::string prefix = Kind >= 0 && Kind <= 2 ? kPrefixes[Kind] : "";
  // The name counts characters, not bytes: a diacritic is one character of UTF-8.
  std::size_t bytes = 0;
  // Each turn takes one byte and the continuation bytes (10xxxxxx) after it, so the cut never
  // splits a character. Forty times "č" is 80 bytes and keeps 64. Longer names that agree in their
  // first 32 characters share one entry.
  for (int chars = 0; bytes < Name.size() && chars < 32; ++chars) {
    ++bytes;
    while (bytes < Name.size() && (static_cast<unsigned char>(Name[bytes]) & 0xC0) == 0x80) ++bytes;
  }
  return prefix + Name.substr(0, bytes);
}

std::unique_ptr<TGraphicObject> TGraphicGallery::LoadObject(std::int32_t Kind, const std::string& Name) const {
  const auto it = entries_.find(GetResourceName(Kind, Name));
  if (it == entries_.end()) return nullptr;
  TAbsoluteMemoryStream stream(it->second.data(), static_cast<std::int64_t>(it->second.size()));
  return ReadObjectAs<TGraphicObject>(stream, 0);
}

void TGraphicGallery::AddObject(std::int32_t Kind, const std::string& Name, const TGraphicObject& Object) {
  TMemoryStream stream;
  WriteObject(stream, &Object, 0);
  const auto* data = static_cast<const std::uint8_t*>(stream.Memory());
  // An entry already under this name is replaced.
  entries_[GetResourceName(Kind, Name)] = std::vector<std::uint8_t>(data, data + stream.GetSize());
}

std::vector<std::string> TGraphicGallery::ResourceNames() const {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : entries_) names.push_back(name);
  return names;
}

void TGraphicGallery::SaveToStream(TStream& Stream) const {
  WriteString(Stream, kGallerySignature);
  WriteInteger(Stream, 1);
  WriteInteger(Stream, static_cast<std::int32_t>(entries_.size()));
  // The map iterates in name order, so the order in which objects were added does not affect the
  // file.
  for (const auto& [name, bytes] : entries_) {
    WriteString(Stream, name);
    WriteInteger(Stream, static_cast<std::int32_t>(bytes.size()));
    Stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  }
}

void TGraphicGallery::LoadFromStream(TStream& Stream) {
  if (ReadString(Stream) != kGallerySignature || ReadInteger(Stream) != 1) throw EReadError(kDamagedStreamText);
  const std::int32_t count = ReadInteger(Stream);
  // Requires at least 8 bytes of remaining data per entry: with 80 bytes left, a count of 10
  // passes and 11 is refused.
  if (count < 0 || count > BytesLeft(Stream) / 8) throw EReadError(kDamagedStreamText);
  std::map<std::string, std::vector<std::uint8_t>> entries;
  for (std::int32_t i = 0; i < count; ++i) {
    std::string name = ReadString(Stream);
    const std::int32_t size = ReadInteger(Stream);
    // Checked before the allocation, so a damaged length cannot ask for more memory than the
    // stream has data.
    if (size < 0 || size > BytesLeft(Stream)) throw EReadError(kDamagedStreamText);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    Stream.ReadBuffer(bytes.data(), size);
    // If a name occurs twice, the later entry wins.
    entries[std::move(name)] = std::move(bytes);
  }
  // The current entries are replaced only after a complete read; an error before this leaves them
  // as they were.
  entries_ = std::move(entries);
}

std::unique_ptr<TGraphicGallery> TGraphicGallery::LoadFromFile(const std::string& FileName) {
  TFileStream file(FileName, fmOpenRead);
  auto gallery = std::make_unique<TGraphicGallery>();
  gallery->LoadFromStream(file);
  return gallery;
}

// --- The program's gallery and its start-up ------------------------------------------------------

namespace {

struct GalleryState {
  std::unique_ptr<TGraphicGallery> gallery;
  // Set only when the start-up loaded a file, so that the exit leaves alone a gallery installed
  // through SetGraphicGallery without such a load.
  bool loaded = false;
};
GalleryState& Gallery() { return ModuleStatic<GalleryState>(); }

}  // namespace

void SetGraphicGallery(std::unique_ptr<TGraphicGallery> Gallery_) { Gallery().gallery = std::move(Gallery_); }
TGraphicGallery* GetGraphicGallery() { return Gallery().gallery.get(); }

std::vector<std::string> GalleryFileCandidates() {
  std::vector<std::string> files;
  const std::string common = GetCommonPath();
  // The file name is appended directly, so the common path must already end with a separator.
  if (!common.empty()) files.push_back(common + kGalleryFileName);
  const std::filesystem::path module(GetModuleFileNameLong());
  if (module.has_parent_path()) files.push_back((module.parent_path() / kGalleryFileName).string());
  return files;
}

void VolkarImportExit() {
  if (!Gallery().loaded) return;
  SetGraphicGallery(nullptr);
  Gallery().loaded = false;
}

void VolkarImportInit() {
  RegisterPersistentClass(TGraphicObject::StaticClass());
  // Drops the gallery of an earlier start-up, so running this again begins afresh.
  VolkarImportExit();
  for (const std::string& file : GalleryFileCandidates()) {
    std::error_code ec;
    // With the error code form, a path that cannot be queried counts as absent instead of
    // throwing.
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    try {
      SetGraphicGallery(TGraphicGallery::LoadFromFile(file));
      Gallery().loaded = true;
      return;
    } catch (const Exception&) {
      // A damaged file is reported like a missing one.
    }
  }
  AppMessageDlg(std::string("Nepodařilo se otevřít knihovnu ") + kGalleryFileName + ". Proveďte znovu instalaci!",
                mkError, mbOK, -1, -1);
  HaltAfterInstallationError();
}

void RegisterVolkarImport() { RegisterUnitProcs(VolkarImportInit, VolkarImportExit, "Volkar_Import"); }

}  // namespace velt
