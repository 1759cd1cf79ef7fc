#pragma once
// The plate model creates its mesh generator and its solver by class id: the built modules
// registered in the registry the process uses at present, as an installation has them.

#include "ComCreate.h"
#include "Meshvo.h"
#include "PlatvikInterfaces.h"

#include <string>

namespace velt::test {

// True when both modules were registered.
inline bool RegisterPlateModules() {
  const std::string bin = std::string(VELT_BIN_DIR);
  return com::RegisterInprocServer(meshgen::CLSID_Velt2DGenerator(), bin + "/libMeshvo.so", "generator",
                                   "Meshvo.Velt2DGenerator.1", "Apartment") == com::S_OK &&
         com::RegisterInprocServer(platesolver::CLSID_VeltVavov(), bin + "/libPlatvik.so", "solver",
                                   "Platvik.VeltVavov.1", "Apartment") == com::S_OK;
}

}  // namespace velt::test
