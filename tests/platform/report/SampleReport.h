#pragma once
// A report with every kind of element, written through the output-document operations as the
// report writers of the programs write it, and its plain-text rendering worked out by hand.

#include "VeltVystup.h"

#include <cstdint>
#include <string>

namespace velt::report::sample {

// A 1 x 1 pixel PNG (white), written out from the format's layout.
inline const std::uint8_t kPixelPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90,
    0x77, 0x53, 0xDE, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x08, 0xD7, 0x63, 0xF8,
    0xFF, 0xFF, 0x3F, 0x00, 0x05, 0xFE, 0x02, 0xFE, 0xDC, 0xCC, 0x59, 0xE7, 0x00, 0x00, 0x00,
    0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

inline void WriteSampleReport(IVeltVystup* doc) {
  // Title: 13 pt, blue, bold, as its own paragraph; then the normal style again.
  doc->SetParagraph(true);
  doc->SetFontSize(13);
  doc->SetTextColor(0xFF0000);
  doc->SetBold(true);
  doc->WriteLine("Posouzení opěrné zdi");
  doc->SetFontSize(10);
  doc->SetTextColor(0);
  doc->SetBold(false);
  doc->SetParagraph(false);
  // Heading: 11 pt, blue, bold.
  doc->SetParagraph(true);
  doc->SetHeadingStyle(true);
  doc->SetFontSize(11);
  doc->SetTextColor(0xFF0000);
  doc->SetBold(true);
  doc->WriteLine("Aktivní tlak");
  doc->SetHeadingStyle(false);
  doc->SetFontSize(10);
  doc->SetTextColor(0);
  doc->SetBold(false);
  doc->SetParagraph(false);
  // A line built from pieces, one of them bold, with a symbol letter and a superscript.
  doc->WriteText("Zemina: ");
  doc->SetBold(true);
  doc->WriteText("Písek hlinitý");
  doc->SetBold(false);
  doc->WriteLine(", \\Sg\\N = 18.50 kN/m\\^3\\-");
  // A red warning line.
  doc->SetTextColor(0x0000FF);
  doc->WriteLine("Pozor: voda za konstrukcí");
  doc->SetTextColor(0);
  // A list block of coloured lines.
  doc->BeginList();
  doc->BeginListItem();
  doc->SetTextColor(0x008000);
  doc->WriteText("Výška zdi h = 4.00 m");
  doc->EndListItem();
  doc->BeginListItem();
  doc->WriteText("Šířka základu b = 2.50 m");
  doc->EndListItem();
  doc->EndList();
  doc->SetTextColor(0);
  // A table with column templates, two header rows in blue and two data rows in black.
  doc->BeginTable(0, 0, 1, 1);
  doc->SetColumnCount(3);
  doc->SetColumn(0, "1234", AlignRight, 0);
  doc->SetColumn(1, "123456789", AlignLeft, 0);
  doc->SetColumn(2, "123456789", AlignRight, 0);
  auto row = [&](std::int32_t colour, const char* a, const char* b, const char* c) {
    doc->BeginRow();
    for (const char* text : {a, b, c}) {
      doc->BeginCell();
      doc->SetTextColor(colour);
      doc->WriteText(text);
      doc->EndCell();
    }
    doc->EndRow();
  };
  row(0xFF0000, "Číslo", "Název", "Tlak");
  row(0xFF0000, "", "", "[kPa]");
  doc->EndHeader();
  row(0, "1", "Písek", "12.35");
  row(0, "2", "Jíl", "27.80");
  doc->EndTable();
  doc->WriteLine(nullptr);
  // A picture with its caption.
  doc->AddPicture(kPixelPng, sizeof kPixelPng, 4000, 3000, "Obr. 1: Schéma konstrukce");
  doc->WriteText("Celkový vodorovný tlak = ");
  doc->WriteText("85.40");
  doc->WriteLine(" kN/m");
  // A nested section with its own output document.
  com::ComPtr<IVeltVystup> section;
  doc->AddSection("Posouzení", 6, section.Put());
  section->SetParagraph(true);
  section->SetHeadingStyle(true);
  section->SetFontSize(11);
  section->SetTextColor(0xFF0000);
  section->WriteLine("Posouzení na překlopení");
  section->SetHeadingStyle(false);
  section->SetParagraph(false);
  section->SetFontSize(10);
  section->SetTextColor(0);
  section->WriteLine("Mkl = 45.20 kNm/m");
  section->SetTextColor(0x008000);
  section->WriteLine("Zeď na překlopení VYHOVUJE");
}

inline const std::string kSampleText =
    "Posouzení opěrné zdi\n"
    "Aktivní tlak\n"
    "Zemina: Písek hlinitý, γ = 18.50 kN/m³\n"
    "Pozor: voda za konstrukcí\n"
    "  - Výška zdi h = 4.00 m\n"
    "  - Šířka základu b = 2.50 m\n"
    "Číslo  Název           Tlak\n"
    "                      [kPa]\n"
    "---------------------------\n"
    "    1  Písek          12.35\n"
    "    2  Jíl            27.80\n"
    "\n"
    "[Obr. 1: Schéma konstrukce]\n"
    "Celkový vodorovný tlak = 85.40 kN/m\n"
    "Posouzení na překlopení\n"
    "Mkl = 45.20 kNm/m\n"
    "Zeď na překlopení VYHOVUJE\n";

}  // namespace velt::report::sample
