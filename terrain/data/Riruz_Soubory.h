#pragma once
// Whole-file reading and comparison: the terrain program tells whether a control file it would
// write is already on disk with exactly these lines.

#include <cstdint>
#include <string>
#include <vector>

// The whole file; a file that cannot be opened or read raises EFOpenError or EReadError.
std::vector<std::uint8_t> ReadFileToBuffer(const std::string& FileName);
// The lines, each followed by CR LF.
std::vector<std::uint8_t> StringListToBuffer(const std::vector<std::string>& List);
bool BuffersEqual(const std::vector<std::uint8_t>& A, const std::vector<std::uint8_t>& B);
// False when the file does not exist; else whether it holds exactly the list's text.
bool FileEqualsStringList(const std::string& FileName, const std::vector<std::string>& List);
