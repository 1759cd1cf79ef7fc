#pragma once
// One designed lining on its way between the lining designer's private tunnel document, the
// designer's lining file (".qos") and the tunnel document's list of lining shapes: its name,
// reference point and working range, the five lists of its topology and the three drawing-wide
// values it was drawn with.
//
// The carrier refers to the lists of the document it was filled from and owns none of them; lists
// it has read from a stream are its own until MoveToDocument hands them to a document (a carrier
// freed before that frees them with it). Created, used and freed on the main thread for one save,
// one open or one run of the designer.

#include "Brenzo_DediraPrvky.h"
#include "Brenzo_VolneLinie.h"
#include "Brenzo_VolneUzly.h"
#include "Brenzo_ZahusLinie.h"
#include "Brenzo_ZahusUzlu.h"
#include "FClasses.h"
#include "QLZ_NastaveniKresby.h"
#include "Vozev_Base.h"
#include "XYPoints.h"

#include <cstdint>
#include <memory>
#include <string>

class TDataSaveOsteni : public TVeltObject {
  VELT_CLASS(TDataSaveOsteni)
  TDataSaveOsteni();
  ~TDataSaveOsteni() override;

  std::string Name;
  TXYPt ReferencePoint{0, 0};
  double MinX = 0, MaxX = 0, MinZ = 0, MaxZ = 0;
  TBrenzo_VolnyUzelList* FreePoints = nullptr;
  TBrenzo_VolnaLinieList* FreeLines = nullptr;
  TBrenzo_ZahusUzluList* DensificationPoints = nullptr;
  TBrenzo_ZahusLinieList* DensificationLines = nullptr;
  TBrenzo_DediraPrvekList* Beams = nullptr;
  TColor BackgroundColor = 0;
  TColor InactiveColor = 0xC0C0C0;
  double HeightMultiplier = 1.0;

  // Fields 1 to 6 and the three drawing values to their defaults; the lists are left alone.
  void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // Name and RefPoint from the arguments, the range and the lists from Document (the beams of its
  // first phase), the drawing values from the current drawing-wide ones.
  void FillFromDocument(const TVozevBase& Document, const std::string& AName, const TXYPt& RefPoint);
  // Hands everything to Document: Name and RefPoint, its range, its five lists (the old ones
  // freed; every list and item then has Document as owner), its point and line collections
  // rebuilt, and the drawing-wide values. The carrier keeps its references to the lists, which now
  // belong to Document. A carrier without its five lists (a stream that held "NIL" for one) hands
  // empty ones in their place.
  void MoveToDocument(TVozevBase& Document, std::string& AName, TXYPt& RefPoint);

 private:
  // The lists read from a stream, until MoveToDocument gives them away.
  std::unique_ptr<TBrenzo_VolnyUzelList> ownFreePoints_;
  std::unique_ptr<TBrenzo_VolnaLinieList> ownFreeLines_;
  std::unique_ptr<TBrenzo_ZahusUzluList> ownDensificationPoints_;
  std::unique_ptr<TBrenzo_ZahusLinieList> ownDensificationLines_;
  std::unique_ptr<TBrenzo_DediraPrvekList> ownBeams_;
};

// The lining file: data-file header of kind 0x10000018, version 0, then the carrier as one object
// and the designer's drawing settings.
inline constexpr std::int32_t kOsteniFileKindId = 0x10000018;
inline constexpr std::int32_t kOsteniFileVersion = 0;

// The file kind for SaveDataFile and OpenDataFile; ProgramName names the program in the messages
// of a file of another kind or of a newer version.
velt::TDataFileKind LiningFileKind(const std::string& ProgramName);

// What follows the header, written and read on a stream of its own (the open and save below, and
// the file's fuzzer, use them).
void WriteLiningFileBody(TStream& Stream, const TVozevBase& Document, const std::string& Name,
                         const TXYPt& RefPoint, const TNastaveniDesktop& Desktop);
// A new tunnel document (its Auxiliary flag set) with the lining read from Stream, and the drawing
// settings read into Desktop. Raises what the object reader raises; then nothing is taken.
std::unique_ptr<TVozevBase> ReadLiningFileBody(TStream& Stream, TNastaveniDesktop& Desktop, std::string& Name,
                                               TXYPt& RefPoint);

// Saves the lining through SaveDataFile: written beside the target and renamed over it, so that a
// failure (EDataFileError "Chyba při zápisu do souboru %s!") leaves an older file as it was.
void SaveLiningFile(const std::string& FileName, const std::string& ProgramName, const TVozevBase& Document,
                    const std::string& Name, const TXYPt& RefPoint, const TNastaveniDesktop& Desktop);
// Opens a lining file through OpenDataFile; a file of another kind, a damaged one or one of a newer
// version raises EDataFileError with the message to show, and nothing is taken; after an object
// of a newer version the drawing settings are back at the standard scheme 1.
std::unique_ptr<TVozevBase> OpenLiningFile(const std::string& FileName, const std::string& ProgramName,
                                           TNastaveniDesktop& Desktop, std::string& Name, TXYPt& RefPoint);
