#pragma once
// Texts that the free-line and mesh-settings input shares: the names of the element types and
// the messages of the arc construction by its result code.

#include <cstdint>
#include <string>

inline constexpr char kStringCommonUnit[] = "Brenzo_StringCommon";

// 0 three-node, 1 six-node triangles; another code is an internal error.
std::string ElementTypeName(std::int32_t Code);
// What the arc construction's result code means to the user; empty for a code without a message.
std::string ArcConstructionMessage(std::int32_t Code);
