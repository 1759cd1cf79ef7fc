/*
 * Reads the material and support sections of the solver input and ties the mesh to them.
 * ReadMaterialTypes and ReadConstraintTypes fill the type arrays in auxiliary and sort them by
 * name; ReadMaterials and ReadConstraints then find those records by binary search and store plain
 * pointers to them in elements, free elements and nodes. The type sections therefore have to be
 * read before the sections that use them, and the arrays must not be resized or sorted again once
 * pointers are out. The mesh has to be read earlier as well, because its objects are looked up by
 * number here.
 */
#include "MaterialReader.h"

#include "MeshReader.h"
#include "RunContext.h"
#include "share/Problem.h"

#include <algorithm>

namespace velt::fesolver {

namespace {

// A name as the file gives it: compared with "end" first, which lowers its first characters.
std::string StoredName(Lexer& lexer) {
  // The result is dropped; the call is made for its effect on the token. Names are thus stored in
  // the same form that ReadMaterials and ReadConstraints see after their own check for "end".
  lexer.IsKeyword("end");
  return lexer.Word();
}

// Binary search, so the records must already be in the order SortByName gives. An absent name
// yields null; among duplicate names the first one is returned.
template <class T>
T* FindByName(std::vector<T>& records, const std::string& name) {
  auto it = std::lower_bound(records.begin(), records.end(), name,
                             [](const T& r, const std::string& n) { return r.name < n; });
  return it != records.end() && it->name == name ? &*it : nullptr;
}

// The stable sort keeps records of equal name in file order, so FindByName returns the one the
// file defines first.
template <class T>
void SortByName(std::vector<T>& records) {
  std::stable_sort(records.begin(), records.end(), [](const T& a, const T& b) { return a.name < b.name; });
}

// Pairs a keyword with the one field that takes its number. A new plain parameter needs only a row
// in the table below; keywords that set two fields or a flag are handled in ReadMaterialKeyword.
struct RealParam {
  const char* keyword;
  double Material::*field;
};

const RealParam kRealParams[] = {
    {"max_sigma", &Material::max_sigma}, {"y1", &Material::y1}, {"y2", &Material::y2},
    {"y3", &Material::y3}, {"y12", &Material::y12}, {"y13", &Material::y13}, {"y23", &Material::y23},
    {"ea", &Material::ea}, {"et", &Material::et}, {"ga", &Material::ga}, {"gt", &Material::gt},
    {"tc11", &Material::tc11}, {"tc22", &Material::tc22}, {"tc33", &Material::tc33},
    {"nua", &Material::nua}, {"nut", &Material::nut}, {"ks_in", &Material::ks_in},
    {"eur", &Material::eur}, {"lambda", &Material::lambda}, {"kappa", &Material::kappa},
    {"cc", &Material::cc}, {"cs", &Material::cs}, {"rho_m1", &Material::rho_m1},
    {"rho_m2", &Material::rho_m2}, {"rho_m3", &Material::rho_m3}, {"rho_m2sat", &Material::rho_m2sat},
    {"rho_m3sat", &Material::rho_m3sat}, {"rho_w", &Material::rho_w}, {"a", &Material::a},
    {"iy", &Material::iy}, {"iz", &Material::iz}, {"k", &Material::k}, {"eaa", &Material::eaa},
    {"ax", &Material::ax}, {"ay", &Material::ay}, {"az", &Material::az}, {"km", &Material::km},
    {"e_in", &Material::e_in}, {"e_max", &Material::e_max}, {"s_kx", &Material::s_kx},
    {"s_ky", &Material::s_ky}, {"s_kz", &Material::s_kz}, {"m", &Material::m}, {"k0", &Material::k0},
    {"t", &Material::t}, {"d11", &Material::d11}, {"d12", &Material::d12}, {"d13", &Material::d13},
    {"d22", &Material::d22}, {"d23", &Material::d23}, {"d33", &Material::d33}, {"d44", &Material::d44},
    {"d55", &Material::d55}, {"d66", &Material::d66}, {"rt", &Material::rt}, {"rc", &Material::rc},
    {"gf", &Material::gf}, {"age", &Material::age}, {"h", &Material::h}, {"y", &Material::y},
    {"psi", &Material::psi}, {"c_in", &Material::c_in}, {"c_res", &Material::c_res},
    {"phi_in", &Material::phi_in}, {"phi_res", &Material::phi_res}, {"alpha_in", &Material::alpha_in},
    {"alpha_res", &Material::alpha_res}, {"h_c", &Material::h_c}, {"h_phi", &Material::h_phi},
    {"h_alpha", &Material::h_alpha}, {"pcp_in", &Material::pcp_in}, {"ocr", &Material::ocr},
    {"mcs", &Material::mcs}};

// Applies the current token of a material line and returns false for a word it does not know;
// ReadMaterialTypes ignores that result, so unknown words are passed over. Keywords take effect in
// line order, and a later one overwrites an earlier one that sets the same field.
bool ReadMaterialKeyword(Lexer& lexer, Material& mat) {
  struct Coded {
    const char* keyword;
    int law;
  };
  if (lexer.IsKeyword("type")) {
    lexer.FindMode(kValue);
    mat.name = StoredName(lexer);
    return true;
  }
  // In these returns the comma operator completes the assignment first and then yields true.
  if (lexer.IsKeyword("isotropic")) return mat.elastic_system = 1, true;
  if (lexer.IsKeyword("transverse")) return mat.elastic_system = 2, true;
  if (lexer.IsKeyword("general")) return mat.elastic_system = 0, true;
  const Coded viscous[] = {{"kelvin", kKelvin}, {"maxwell", kMaxwell}, {"leonov", kLeonov}};
  // A viscous law also marks the material and the whole problem, so a single such material is
  // enough to set kViscous in solution_flags.
  for (const auto& c : viscous)
    if (lexer.IsKeyword(c.keyword)) {
      mat.law = c.law;
      mat.flags |= 2;
      problem->solution_flags |= kViscous;
      return true;
    }
  const Coded laws[] = {{"doublehook", kDoubleHook}, {"mises", kMises}, {"druckerprager", kDruckerPrager},
                        {"boer", kBoer}, {"camclay", kCamClay}, {"mohrcoulomb", kMohrCoulomb},
                        {"contact_mc", kContactMC}, {"contact_joint", kContactJoint}};
  for (const auto& c : laws)
    if (lexer.IsKeyword(c.keyword)) return mat.law = c.law, true;
  // cone_choice is a set of bits: compression adds 1, while extension and inscribed clear that bit
  // and add 2 or 4. Starting from 0, compression followed by extension goes 1, 2, and the reverse
  // order goes 2, 3.
  if (lexer.IsKeyword("compression")) return mat.cone_choice |= 1, true;
  if (lexer.IsKeyword("extension")) return mat.cone_choice = (mat.cone_choice & ~1) | 2, true;
  if (lexer.IsKeyword("inscribed")) return mat.cone_choice = (mat.cone_choice & ~1) | 4, true;
  // cone_fit works likewise around the bit 4: bestfit adds it, the other two clear it and add 1 or
  // 2.
  if (lexer.IsKeyword("bestfit")) return mat.cone_fit |= 4, true;
  if (lexer.IsKeyword("circumscribed")) return mat.cone_fit = (mat.cone_fit & ~4) | 1, true;
  if (lexer.IsKeyword("inscribedmises")) return mat.cone_fit = (mat.cone_fit & ~4) | 2, true;
  if (lexer.IsKeyword("max_principal_stress")) return mat.criterion = 1, true;
  if (lexer.IsKeyword("hill_criterion")) return mat.criterion = 2, true;
  for (const auto& p : kRealParams)
    if (lexer.IsKeyword(p.keyword)) return mat.*p.field = NextReal(lexer), true;
  if (lexer.IsKeyword("edef")) return mat.ea = NextReal(lexer), true;
  // The short forms fill both fields of a pair. With "e" followed by "et", ea keeps the first
  // number and et takes the second; in the reverse order "e" overwrites both.
  if (lexer.IsKeyword("e")) return mat.ea = mat.et = NextReal(lexer), true;
  if (lexer.IsKeyword("g")) return mat.ga = mat.gt = NextReal(lexer), true;
  if (lexer.IsKeyword("nu")) return mat.nua = mat.nut = NextReal(lexer), true;
  // Reads a list that must have exactly count values. The check comes before the copy, so the
  // fixed arrays of the material cannot be overrun. The message uses mat.name, which is empty
  // until "type" has been read on the line.
  auto list = [&](size_t count, const char* message, double* into) {
    std::vector<double> values = NextList(lexer);
    if (values.size() != count) FE_STOP(Format(message, mat.name.c_str()));
    if (into) std::copy(values.begin(), values.end(), into);
  };
  if (lexer.IsKeyword("time"))
    return list(2, "Function ReadMaterialTypes(): material %s : time keyword must be written as [ time_start, time_end ]\n", nullptr), true;
  if (lexer.IsKeyword("spl")) {
    mat.flow_kind = 0;
    list(3, "Function ReadMaterialTypes(): material %s : only tree parameters for SPL are needed.\n", mat.spl);
    return true;
  }
  if (lexer.IsKeyword("dpl")) {
    mat.flow_kind = 1;
    list(8, "Function ReadMaterialTypes(): material %s : only eigth parameters for DPL are needed.\n", mat.dpl);
    return true;
  }
  if (lexer.IsKeyword("eyring"))
    return list(3, "Function ReadMaterialTypes(): material %s : only three parameters for EYRING flow model are needed.\n", mat.eyring), true;
  return false;
}

}  // namespace

Material* GetMaterialByName(const std::string& name) {
  Material* found = FindByName(auxiliary->materials, name);
  if (!found) FE_STOP(Format("Function GetMaterialByName () : cannot find material \"%s\" ", name.c_str()));
  return found;
}

// Returns null for an unknown name instead of stopping, which lets ReadConstraints go on to look
// among the springs.
const ConstraintType* GetConstraintByName(const std::string& name) {
  return FindByName(auxiliary->constraints, name);
}

const SpringType* GetSpringByName(const std::string& name) {
  const SpringType* found = FindByName(auxiliary->springsupps, name);
  if (!found) FE_STOP(Format("Function GetSpringByName () : cannot find string \"%s\" ", name.c_str()));
  return found;
}

void ReadMaterialTypes(Lexer& lexer) {
  lexer.FindSection("materialtypes");
  auto& materials = auxiliary->materials;
  // SoftInput must have counted the section before this point; each counted line becomes one
  // record.
  materials.assign(auxiliary->counts.materialtypes, Material{});
  for (Material& mat : materials) {
    while (NextOnLine(lexer)) ReadMaterialKeyword(lexer, mat);
    // Runs after the whole line is read, because the keywords may come in any order and the
    // parameters are complete only then.
    MaterialSetup(mat);
  }
  // Sorting moves the records, so it has to happen before GetMaterialByName hands out a pointer.
  SortByName(materials);
}

// Reads up to "end" without a prior count, so the arrays grow as types are found. Each type goes
// to one of two arrays, depending on whether "fixed" or "spring" comes first after its name.
void ReadConstraintTypes(Lexer& lexer) {
  lexer.FindSection("constrainttypes");
  auto& fixed = auxiliary->constraints;
  auto& springs = auxiliary->springsupps;
  fixed.clear();
  springs.clear();
  for (;;) {
    if (lexer.ReadToken() == kEndOfFile) EndOfFile();
    if (lexer.IsKeyword("end")) break;
    if (!lexer.IsKeyword("type")) continue;
    lexer.FindMode(kValue);
    const std::string name = StoredName(lexer);
    while (NextOnLine(lexer)) {
      if (lexer.IsKeyword("fixed")) {
        ConstraintType& c = fixed.emplace_back();
        c.name = name;
        while (NextOnLine(lexer)) {
          // The first three directions have two spellings, so "t1" and "tx" both set
          // constraint[0]. The last three have one, and their null alias is tested before it is
          // compared.
          static const char* const keys[][2] = {{"t1", "tx"}, {"t2", "ty"}, {"t3", "tz"},
                                                {"t4", nullptr}, {"t5", nullptr}, {"t6", nullptr}};
          for (int i = 0; i < 6; ++i)
            if (lexer.IsKeyword(keys[i][0]) || (keys[i][1] && lexer.IsKeyword(keys[i][1]))) {
              lexer.FindMode(kValue);
              // Only the first character of the value is kept; an empty value becomes a zero
              // character.
              c.constraint[i] = lexer.Word().empty() ? '\0' : lexer.Word()[0];
              break;
            }
        }
        // The inner loop has used up the line, so the outer one must not ask for another token of
        // it.
        break;
      }
      if (lexer.IsKeyword("spring")) {
        SpringType& s = springs.emplace_back();
        s.name = name;
        while (NextOnLine(lexer)) {
          static const char* const keys[] = {"s1", "s2", "s3", "s4", "s5", "s6"};
          for (int i = 0; i < 6; ++i)
            if (lexer.IsKeyword(keys[i])) {
              s.spring[i] = NextReal(lexer);
              break;
            }
        }
        break;
      }
    }
  }
  SortByName(fixed);
  SortByName(springs);
}

void ReadMaterials(Lexer& lexer) {
  lexer.FindSection("materials");
  // The material named last stays in force over the following lines until another string token
  // replaces it.
  Material* current = nullptr;
  for (;;) {
    int mode = lexer.ReadToken();
    if (mode == kEndOfFile) EndOfFile();
    if (lexer.IsKeyword("end")) break;
    if (mode == kString) {
      current = GetMaterialByName(lexer.Word());
      current->flags |= 1;
    } else if (lexer.IsKeyword("elements")) {
      for (double v : NextList(lexer)) {
        Element* e = GetElementByNumber(ToNumber(v));
        e->material = current;
      }
    } else if (lexer.IsKeyword("freeelements")) {
      for (double v : NextList(lexer)) {
        FreeElement* fe = GetFreeElementByNumber(ToNumber(v));
        // The free element lookup returns null for an unknown number, so it is tested before use.
        if (!fe) FE_STOP(Format("Function ReadMaterials() : cannot find free element #%d ", ToNumber(v)));
        fe->material = current;
      }
    }
  }
}

void ReadConstraints(Lexer& lexer) {
  lexer.FindSection("constraints");
  for (;;) {
    int mode = lexer.ReadToken();
    if (mode == kEndOfFile) EndOfFile();
    if (lexer.IsKeyword("end")) break;
    if (mode != kString) continue;
    const std::string name = lexer.Word();
    const ConstraintType* fixed = GetConstraintByName(name);
    // Fixed types take precedence: a name present in both arrays is never looked up among the
    // springs. A name in neither array stops the run in GetSpringByName.
    const SpringType* spring = fixed ? nullptr : GetSpringByName(name);
    for (double v : NextList(lexer)) {
      Node* node = GetNodeByNumber(ToNumber(v));
      // Fixed constraints accumulate on a node, whereas a node holds one spring and a later entry
      // replaces it.
      if (fixed)
        node->constraints.push_back(fixed);
      else
        node->spring = spring;
    }
  }
  if (problem->solution_mode == 4)
    FE_STOP(Format("\nFunction ReadConstraints() : analysis \"%s\" not implemented ", "FailureAnalysis"));
}

}  // namespace velt::fesolver
