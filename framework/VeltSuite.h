#pragma once
// The programs of the suite: each is a launcher executable and a program module of the same name
// with "mod" appended, installed side by side.

#include <array>
#include <string_view>

namespace velt {

inline constexpr std::array<std::string_view, 22> kLaunchers = {
    "Ilvar",  "Falvin", "Belmor", "Corvel", "Dunmar", "Ekvor",   "Selvan", "Wermit",
    "Ulvek",  "Yselt",  "Vandor", "Tormel", "Zarvok", "Kelmor",  "Garnek", "Lorvin",
    "Jorvek", "Hestrov", "Osmir", "Kavrin", "Pelvar", "Rudok"};

// File name of the shared library that holds a launcher's program module ("libIlvarmod.so").
std::string ModuleLibraryName(std::string_view launcher);

}  // namespace velt
