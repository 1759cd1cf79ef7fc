# Helpers shared by every folder's CMakeLists.txt.

# velt_library(<name> [QT] [SOURCES ...] [DEPS ...])
# A static, position-independent library of one subsystem folder. Without SOURCES every .cpp of
# the folder is taken, so that a new unit file joins the build without touching this file.
function(velt_library name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
  endif()
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# velt_test(<name> [SOURCES ...] [DEPS ...] [XVFB])
# One GoogleTest executable; every test case becomes its own CTest test so that ctest -j spreads
# them over the cores. Without SOURCES every .cpp of the calling folder is taken.
function(velt_test name)
  cmake_parse_arguments(ARG "XVFB" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT ARG_SOURCES)
    return()  # a tests folder whose first test has not been written yet
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE VELT_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
                                             VELT_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  if(ARG_XVFB)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS opengl)
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# velt_bench(<name> SOURCES ... DEPS ...)
function(velt_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# velt_program_module(<name> [SOURCES ...] [DEPS ...] [OUT_TEXTS <list>])
# A program or computation module: a shared library lib<name>.so in bin/ with hidden visibility
# that exports only its named functions. Each links its own copy of the framework, so every
# module loaded into one process keeps its own module object and unit lists.
# OUT_TEXTS names the list of the module's report-text units (see velt_report_texts); without it
# resources/outtexts/<name>.txt is taken when it exists.
function(velt_program_module name)
  cmake_parse_arguments(ARG "" "OUT_TEXTS" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT ARG_OUT_TEXTS AND EXISTS ${CMAKE_SOURCE_DIR}/resources/outtexts/${name}.txt)
    set(ARG_OUT_TEXTS ${CMAKE_SOURCE_DIR}/resources/outtexts/${name}.txt)
  endif()
  set(units_source)
  if(ARG_OUT_TEXTS)
    # The module's first source, so that its units register before the module's start-up.
    set(units_source ${CMAKE_CURRENT_BINARY_DIR}/outtexts/${name}/Units.cpp)
    add_custom_command(OUTPUT ${units_source}
                       COMMAND veltouttexts units ${ARG_OUT_TEXTS} ${units_source}
                       DEPENDS veltouttexts ${ARG_OUT_TEXTS}
                       COMMENT "Report-text units of ${name}")
  endif()
  add_library(${name} SHARED ${units_source} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
                                           AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  # Symbols of the static libraries linked in stay inside the module.
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL ${VELT_NO_UNDEFINED})
  velt_language_library(${name})
  if(ARG_OUT_TEXTS)
    velt_report_texts(${name} ${ARG_OUT_TEXTS})
  endif()
endfunction()

# velt_language_library(<module>)
# The Czech user-interface language library lib<module>.CS beside the module: the module's own
# resources are Czech, so the library carries only the module's version, which veltouttexts reads
# from the built module. The module offers a user-interface language only when such a library
# with its own version sits beside it. Target <module>CS; <module>Out builds it as well.
function(velt_language_library module)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/outtexts/${module}/Language.cpp)
  # Loading the module runs its start-up, as for the report-text companions.
  add_custom_command(OUTPUT ${source}
                     COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                             QT_QPA_PLATFORM=offscreen
                             VELT_REGISTRY_DIR=${CMAKE_BINARY_DIR}/outtexts-registry
                             $<TARGET_FILE:veltouttexts> language $<TARGET_FILE:${module}> ${source}
                     DEPENDS veltouttexts ${module}
                     COMMENT "Czech user-interface language library of ${module}")
  add_library(${module}CS SHARED ${source})
  set_target_properties(${module}CS PROPERTIES OUTPUT_NAME ${module} SUFFIX .CS
                                               CXX_VISIBILITY_PRESET hidden)
  target_include_directories(${module}CS PRIVATE ${CMAKE_SOURCE_DIR}/framework)
endfunction()

# velt_report_texts(<module> <list>)
# The report-text companions of a program module, from the list of its report-text units in
# registration order: the module links and registers the listed units (its first source,
# written by veltouttexts), and once it is built, veltouttexts reads its version and registered
# units and writes the index library lib<module>Out.so (export VeltWriteResIndexTable) and the
# Czech report-text library lib<module>Out.CS beside it, both with the module's version. The
# target <module>Out builds both, and the module's user-interface language library.
function(velt_report_texts module list)
  set(gen ${CMAKE_CURRENT_BINARY_DIR}/outtexts/${module})
  target_link_libraries(${module} PRIVATE earthpressure geotech_frames geotech_model geotech_soils
                                          framework)
  # Loading the module runs its start-up; leaks at the tool's exit are not the build's concern,
  # and the registry it may read is the build's own.
  add_custom_command(OUTPUT ${gen}/Index.cpp ${gen}/Texts.cpp
                     COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                             QT_QPA_PLATFORM=offscreen
                             VELT_REGISTRY_DIR=${CMAKE_BINARY_DIR}/outtexts-registry
                             $<TARGET_FILE:veltouttexts> companions ${list}
                             $<TARGET_FILE:${module}> ${gen}/Index.cpp ${gen}/Texts.cpp
                     DEPENDS veltouttexts ${module} ${list}
                     COMMENT "Report-text companions of ${module}")
  add_library(${module}OutIndex SHARED ${gen}/Index.cpp)
  add_library(${module}OutCS SHARED ${gen}/Texts.cpp)
  set_target_properties(${module}OutIndex PROPERTIES OUTPUT_NAME ${module}Out)
  set_target_properties(${module}OutCS PROPERTIES OUTPUT_NAME ${module}Out SUFFIX .CS)
  foreach(companion ${module}OutIndex ${module}OutCS)
    set_target_properties(${companion} PROPERTIES CXX_VISIBILITY_PRESET hidden)
    target_include_directories(${companion} PRIVATE ${CMAKE_SOURCE_DIR}/platform/com
                                                    ${CMAKE_SOURCE_DIR}/framework)
  endforeach()
  add_custom_target(${module}Out DEPENDS ${module}OutIndex ${module}OutCS ${module}CS)
endfunction()
