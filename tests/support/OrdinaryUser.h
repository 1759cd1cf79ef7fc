#pragma once
// The superuser writes into any folder: while a TOrdinaryUser lives, a process of the superuser
// acts as an ordinary user, so that a folder's permissions hold for it. It is the superuser again
// however the scope is left; should that fail, no later test may run as the wrong user.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace velt::test {

class TOrdinaryUser {
 public:
  TOrdinaryUser() : switched_(::geteuid() == 0 && ::seteuid(65534) == 0) {
    EXPECT_NE(::geteuid(), 0u) << "the process is still the superuser";
  }
  ~TOrdinaryUser() {
    if (switched_ && ::seteuid(0) != 0) {
      std::perror("seteuid(0)");
      std::abort();
    }
  }
  TOrdinaryUser(const TOrdinaryUser&) = delete;
  TOrdinaryUser& operator=(const TOrdinaryUser&) = delete;

 private:
  const bool switched_;
};

}  // namespace velt::test
