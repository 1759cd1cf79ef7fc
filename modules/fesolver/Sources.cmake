# The solver library's sources, shared by the main build and the fuzzers: every unit under this
# folder but the component module's.
file(GLOB_RECURSE fesolver_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(REMOVE_ITEM fesolver_sources ${CMAKE_CURRENT_LIST_DIR}/SolvraModule.cpp)

# The sparse direct factorisation of the global equations (Debian libsuitesparse-dev).
find_path(fesolver_suitesparse_include cholmod.h PATH_SUFFIXES suitesparse REQUIRED)
find_library(fesolver_cholmod cholmod REQUIRED)
find_library(fesolver_umfpack umfpack REQUIRED)
find_library(fesolver_suitesparseconfig suitesparseconfig REQUIRED)
# The OpenMP runtime the factorisation runs its threads on: the solver sizes their team itself.
find_library(fesolver_openmp NAMES libgomp.so.1 gomp REQUIRED)
set(fesolver_sparse_libraries ${fesolver_cholmod} ${fesolver_umfpack} ${fesolver_suitesparseconfig} ${fesolver_openmp})
