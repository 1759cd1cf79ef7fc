#pragma once
// The packed folder: the finite-element and tunnel programs keep their analysis files in a working
// folder and store the whole folder at the end of the data file. The stream holds the signature
// text "VELT PACKED DIRECTORY", an int32 version (1), an int32 file count (0 when the packer had no
// progress window), then per file its name, an int32 0, the int32 size of the compressed data and
// the file as one zlib stream (level 9), and last the empty text.
//
// Only regular files directly in the folder take part, never a name beginning with "." and never
// a symbolic link. Files are packed in name order, so one folder always gives the same bytes.
//
// Unpacking reads data from outside: the signature must match, every name must be a plain file
// name and every size must lie within the stream, all checked before anything is written. Every
// file is then inflated under a temporary name in the folder, and only when all of them came out
// whole are they renamed over their targets: a damaged stream leaves the folder as it was, and a
// symbolic link in the folder is replaced, never written through.
//
// Called on the main thread while a document is saved or opened.

#include "Com.h"
#include "RtlStreams.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The progress window of the finite-element program, as the packed folder reports to it. An empty
// message clears it. Each call answers a COM status that the caller checks.
struct IGenProgress : velt::com::IUnknown {
  static const velt::com::IID& iid();
  virtual velt::com::HRESULT SetMessage(const std::string& Text) = 0;
  virtual velt::com::HRESULT SetMaximum(double Value) = 0;
  virtual velt::com::HRESULT SetPosition(double Value) = 0;

 protected:
  ~IGenProgress() = default;
};

inline constexpr char kPackedDirectorySignature[] = "VELT PACKED DIRECTORY";

// What a file of the folder is stored as: given the file's name and its bytes, it may change the
// bytes before they are packed (a control file's line that names the folder of the moment); the
// file in the folder stays as it is.
using TPackedFileFilter = std::function<void(const std::string& Name, std::vector<unsigned char>& Data)>;

// Folder arguments are trimmed of surrounding blanks. A file of 2 GiB or more is a range error
// (ERangeError) before it is read; a file that cannot be read raises the file stream's error.
void PackDirectory(const std::string& Folder, TStream& Stream, IGenProgress* Progress,
                   const std::string& DisplayPrefix, const TPackedFileFilter& Filter = {});
// A foreign signature, a bad name or size, damaged compressed data or more than 2 GiB of a file
// raise EReadError before anything is written; a version above 1 raises EVeltNovejsiVerzeDat with
// the newer-data text of "UnpackDirectory" (ReadVersion). A file that cannot be created raises
// EFCreateError.
void UnpackDirectory(const std::string& Folder, TStream& Stream, IGenProgress* Progress,
                     const std::string& DisplayPrefix);
// How many files PackDirectory would pack; 0 when the folder does not exist. Folder is taken as
// given.
std::int32_t CountDirectoryFiles(const std::string& Folder);
// Deletes the files PackDirectory would pack; a file that cannot be deleted is left.
void DeleteDirectoryFiles(const std::string& Folder);

// One file packed into a stream as a folder's record without its name: an int32 0, the int32
// size of the compressed data and the file as one zlib stream (level 9). Reading checks the size
// against the stream and inflates the whole file before it replaces FileName, so damaged data
// leaves FileName as it was (EReadError).
void PackFile(const std::string& FileName, TStream& Stream);
void UnpackFile(TStream& Stream, const std::string& FileName);
