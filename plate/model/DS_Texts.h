#pragma once
// The display texts of the plate model's enumerations, from which the input dialogs and tables
// fill their choice lists, and the registration of the model's stored classes.

#include <cstdint>
#include <string>

namespace velt::plate {

// A code outside its table is internal error "DS_Data" 35, 49, 50, 51, 52, 53, 54, 55 or 56 in
// the order of the functions below.
std::string TextPodepreni(std::int32_t Code);
std::string TextTvaruLinie(std::int32_t Code);
std::string TextSmeruZatLinie(std::int32_t Code);
std::string TextRozlozeniZatLinie(std::int32_t Code);
std::string TextRozlozeniZatMakroprvku(std::int32_t Code);
std::string TextRozlozeniVolneLiniove(std::int32_t Code);
std::string TextRozlozeniVolnePlosne(std::int32_t Code);
std::string TextTypuSite(std::int32_t Code);
std::string TextZnamenka(std::int32_t Code);

// Registers the model's stored classes with the object stream, once; runs at module start.
void RegisterPlateModelClasses();

}  // namespace velt::plate
