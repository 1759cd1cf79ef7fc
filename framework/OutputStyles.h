#pragma once
// Headings, titles, coloured result lines and coloured lists that report writers put into the
// report document, with font sizes that keep their look on screens of any pixel density (a size
// s is given as s × 96 div the screen's pixels per inch).
//
// The helpers work on any report document that offers the operations of the OutputDocument
// concept below (the report component's output document does); each answers an HRESULT. Only the
// last call of ResetOutputStyle is checked: its failure raises velt::com::ComError. Used on the
// thread that writes the report.

#include "Com.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velt {

template <class Doc>
concept OutputDocument = requires(Doc* d, const char* text, bool on, std::int32_t n) {
  { d->WriteText(text) } -> std::convertible_to<com::HRESULT>;
  { d->WriteLine(text) } -> std::convertible_to<com::HRESULT>;
  { d->BeginList() } -> std::convertible_to<com::HRESULT>;
  { d->EndList() } -> std::convertible_to<com::HRESULT>;
  { d->BeginListItem() } -> std::convertible_to<com::HRESULT>;
  { d->EndListItem() } -> std::convertible_to<com::HRESULT>;
  { d->SetBold(on) } -> std::convertible_to<com::HRESULT>;
  { d->SetFontSize(n) } -> std::convertible_to<com::HRESULT>;
  { d->SetTextColor(n) } -> std::convertible_to<com::HRESULT>;
  { d->SetParagraph(on) } -> std::convertible_to<com::HRESULT>;
  // The remaining style operation, which the reset calls with no value (the default face).
  { d->SetFontName(text) } -> std::convertible_to<com::HRESULT>;
};

// Colours of the report styles as the document takes them (0x00BBGGRR).
inline constexpr std::int32_t kOutputBlue = 0xFF0000;
inline constexpr std::int32_t kOutputRed = 0x0000FF;
inline constexpr std::int32_t kOutputGreen = 0x008000;
inline constexpr std::int32_t kOutputBlack = 0x000000;

// The screen's pixels per inch, 96 until the user interface sets it at start-up.
std::int32_t OutputScreenDpi();
void SetOutputScreenDpi(std::int32_t Dpi);
// Size in points for the document: Points × 96 div the screen's pixels per inch.
std::int32_t ScaledOutputSize(std::int32_t Points);

namespace detail {
template <OutputDocument Doc>
void WriteStyledLine(Doc* D, bool Paragraph, std::int32_t Points, std::int32_t Colour, bool Bold,
                     std::string_view Text);
}

}  // namespace velt

// The normal style: 10 points, black, regular, default face, paragraph flag off.
template <velt::OutputDocument Doc>
void ResetOutputStyle(Doc* D) {
  D->SetFontSize(velt::ScaledOutputSize(10));
  D->SetTextColor(velt::kOutputBlack);
  D->SetBold(false);
  D->SetFontName(nullptr);
  velt::com::OleCheck(D->SetParagraph(false));
}

// 13 points, blue, bold, as a paragraph.
template <velt::OutputDocument Doc>
void WriteOutputTitle(Doc* D, std::string_view Text) {
  velt::detail::WriteStyledLine(D, true, 13, velt::kOutputBlue, true, Text);
}
// 11 points, blue, bold, as a paragraph.
template <velt::OutputDocument Doc>
void WriteOutputHeading(Doc* D, std::string_view Text) {
  velt::detail::WriteStyledLine(D, true, 11, velt::kOutputBlue, true, Text);
}
// 11 points, blue, regular, as a paragraph.
template <velt::OutputDocument Doc>
void WriteOutputSubheading(Doc* D, std::string_view Text) {
  velt::detail::WriteStyledLine(D, true, 11, velt::kOutputBlue, false, Text);
}
template <velt::OutputDocument Doc>
void WriteOutputSubheading2(Doc* D, std::string_view Text) {
  WriteOutputSubheading(D, Text);
}
// 10 points, red, regular, not a paragraph.
template <velt::OutputDocument Doc>
void WriteOutputWarning(Doc* D, std::string_view Text) {
  velt::detail::WriteStyledLine(D, false, 10, velt::kOutputRed, false, Text);
}
// 10 points, green, regular, not a paragraph.
template <velt::OutputDocument Doc>
void WriteOutputSatisfied(Doc* D, std::string_view Text) {
  velt::detail::WriteStyledLine(D, false, 10, velt::kOutputGreen, false, Text);
}

// The first Count lines (no more than there are) as one list block, each an item in Colour.
template <velt::OutputDocument Doc>
void WriteOutputLines(Doc* D, std::int32_t Count, std::int32_t Colour,
                      const std::vector<std::string>& Lines) {
  D->BeginList();
  for (std::size_t i = 0; i < Lines.size() && static_cast<std::int64_t>(i) < Count; ++i) {
    D->BeginListItem();
    D->SetTextColor(Colour);
    D->WriteText(Lines[i].c_str());
    D->EndListItem();
  }
  D->EndList();
}

// Text as one line with the paragraph flag, leaving size, colour and weight as they are.
template <velt::OutputDocument Doc>
void WriteOutputMarkedLine(Doc* D, std::string_view Text) {
  D->SetParagraph(true);
  D->WriteLine(std::string(Text).c_str());
  D->SetParagraph(false);
}

template <velt::OutputDocument Doc>
void velt::detail::WriteStyledLine(Doc* D, bool Paragraph, std::int32_t Points,
                                   std::int32_t Colour, bool Bold, std::string_view Text) {
  D->SetParagraph(Paragraph);
  D->SetFontSize(ScaledOutputSize(Points));
  D->SetTextColor(Colour);
  D->SetBold(Bold);
  D->WriteLine(std::string(Text).c_str());
  ResetOutputStyle(D);
}
