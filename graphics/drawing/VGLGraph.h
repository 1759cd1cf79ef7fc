#pragma once
// The base of the persistent drawing styles (line styles, hatch patterns, fills): a parent link
// and a size-and-colour attribute that children inherit from their parent; and the gallery that
// serves ready-made styles by name from the suite's graphic resource file.

#include "FClasses.h"
#include "RCWinGDI.h"
#include "VGLUnits.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velt {

struct TGraphicAttr {
  bool Inherited = true;
  TUnitsValue Size{0, unMM};
  TColor Color = clBlack;
};
TGraphicAttr MakeGraphicAttr(TUnitsValue Size, TColor Color);

// Parent and Attr are not stored: a style read from a stream has no parent and inherits.
class TGraphicObject : public TVeltObject {
  VELT_CLASS(TGraphicObject)
  TGraphicObject() = default;

  TGraphicObject* Parent = nullptr;  // the owning pattern or fill, not owned
  TGraphicAttr Attr;

  // The effective attributes: up the parents while they inherit; a chain ending in an object that
  // still inherits gives 0 mm and black.
  TGraphicAttr GetAttr() const;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
};

// Gallery kinds, by their name prefixes.
inline constexpr std::int32_t gkLine = 0;     // "LN_"
inline constexpr std::int32_t gkPattern = 1;  // "PT_"
inline constexpr std::int32_t gkFill = 2;     // "FL_"

// The styles of the graphic resource file: each entry one stored object under its resource name.
// The file is data of our own, written at build time: the gallery never runs code from it, and
// hands out only drawing styles (TGraphicObject descendants).
//
// File form: the string "VELT GRAPHIC GALLERY", int32 version 1, int32 entry count, then per
// entry the resource name (string) and the object's bytes (int32 length, then the object stream).
class TGraphicGallery {
 public:
  TGraphicGallery() = default;
  // Reads a gallery file; a damaged file raises EReadError.
  static std::unique_ptr<TGraphicGallery> LoadFromFile(const std::string& FileName);
  void LoadFromStream(TStream& Stream);
  void SaveToStream(TStream& Stream) const;

  // The kind's prefix and the first 32 characters of the name.
  static std::string GetResourceName(std::int32_t Kind, const std::string& Name);
  // A new object (the caller's) read from the entry, or nullptr when there is none.
  std::unique_ptr<TGraphicObject> LoadObject(std::int32_t Kind, const std::string& Name) const;
  // Stores a copy of the object's stream form under the kind and name (used by the tool that
  // writes the file).
  void AddObject(std::int32_t Kind, const std::string& Name, const TGraphicObject& Object);
  std::vector<std::string> ResourceNames() const;

 private:
  std::map<std::string, std::vector<std::uint8_t>> entries_;
};

inline constexpr char kGalleryFileName[] = "Volkar.gal";

// The program's one gallery (nullptr before the start-up has loaded it); SetGraphicGallery frees
// the current one.
void SetGraphicGallery(std::unique_ptr<TGraphicGallery> Gallery);
TGraphicGallery* GetGraphicGallery();

// Registers the gallery's start-up with the module's deferred units ("Volkar_Import"):
// TGraphicObject joins the stored classes, then the gallery file is read from the common folder, else from beside
// the module; a missing file shows "Nepodařilo se otevřít knihovnu Volkar.gal. Proveďte znovu
// instalaci!" and ends the program with exit code 1.
void RegisterVolkarImport();
void VolkarImportInit();
void VolkarImportExit();
// Where the start-up looks for the file, in order.
std::vector<std::string> GalleryFileCandidates();

}  // namespace velt
