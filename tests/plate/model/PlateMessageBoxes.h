#pragma once
// Collects the texts of the message boxes shown while it lives and answers each with Answer.

#include "KVMessage.h"

#include <string>
#include <vector>

namespace velt::plate {

struct MessageBoxes {
  std::vector<std::string> texts;
  int answer = mrOk;
  MessageBoxes() {
    SetMessageBoxAnswerer([this](const TMessageRequest& r) {
      texts.push_back(r.text);
      return answer;
    });
  }
  ~MessageBoxes() { SetMessageBoxAnswerer(nullptr); }
  MessageBoxes(const MessageBoxes&) = delete;
  MessageBoxes& operator=(const MessageBoxes&) = delete;
};

}  // namespace velt::plate
