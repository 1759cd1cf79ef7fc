# The solver library's sources, shared by the main build and the fuzzers: every unit under this
# folder but the component module's.
file(GLOB_RECURSE fesolver_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(REMOVE_ITEM fesolver_sources ${CMAKE_CURRENT_LIST_DIR}/SolvraModule.cpp)
