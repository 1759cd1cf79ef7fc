/*
 * Renders a list of lines as the bytes it takes up on disk and compares them with a file's bytes,
 * so equal means the same characters, the same CR LF after each line and nothing more.
 */
#include "Riruz_Soubory.h"

#include "RtlStreams.h"

#include <filesystem>

std::vector<std::uint8_t> ReadFileToBuffer(const std::string& FileName) {
  TFileStream file(FileName, fmOpenRead);
  std::vector<std::uint8_t> block(static_cast<std::size_t>(file.GetSize()));
  if (!block.empty()) file.ReadBuffer(block.data(), static_cast<std::int64_t>(block.size()));
  return block;
}

std::vector<std::uint8_t> StringListToBuffer(const std::vector<std::string>& List) {
  std::vector<std::uint8_t> block;
  for (const std::string& line : List) {
    block.insert(block.end(), line.begin(), line.end());
    block.push_back('\r');
    block.push_back('\n');
  }
  return block;
}

bool BuffersEqual(const std::vector<std::uint8_t>& A, const std::vector<std::uint8_t>& B) { return A == B; }

bool FileEqualsStringList(const std::string& FileName, const std::vector<std::string>& List) {
  std::error_code ec;
  // A missing file or a directory ends here; a file that exists but cannot be read still raises.
  if (!std::filesystem::is_regular_file(FileName, ec)) return false;
  return BuffersEqual(ReadFileToBuffer(FileName), StringListToBuffer(List));
}
