#pragma once
// The records of the plate model's old DOS text files, as the tests write them.

#include <cstddef>
#include <string>

namespace velt::test {

// One record of the old files, built column by column: numbers right-aligned in their width,
// texts left-aligned.
class Rec {
 public:
  explicit Rec(const char* Key) : s_(std::string(Key) + " ") {}
  Rec& I(std::size_t W, long V) { return R(W, std::to_string(V)); }
  Rec& R(std::size_t W, const std::string& V) {
    s_ += std::string(W > V.size() ? W - V.size() : 0, ' ') + V;
    return *this;
  }
  Rec& T(std::size_t W, const std::string& V) {
    s_ += V.substr(0, W) + std::string(W > V.size() ? W - V.size() : 0, ' ');
    return *this;
  }
  Rec& S(std::size_t W) { return T(W, ""); }
  Rec& Rest(const std::string& V) {
    s_ += V;
    return *this;
  }
  operator std::string() const { return s_; }

 private:
  std::string s_;
};

}  // namespace velt::test
