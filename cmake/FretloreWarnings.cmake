# Warnings are errors throughout the program's own code for its developers and CI. A
# distribution building with a newer compiler than ours turns that off (-DFRETLORE_WERROR=OFF),
# so that a warning the new compiler adds does not stop its build.
option(FRETLORE_WERROR "Treat the program's compiler warnings as errors" ON)
add_library(fretlore_warnings INTERFACE)
target_compile_options(fretlore_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor
  $<$<BOOL:${FRETLORE_WERROR}>:-Werror>
  $<$<CXX_COMPILER_ID:GNU>:-Wsuggest-override>
  # GCC 12 reports overlaps that cannot happen in inlined std::string concatenation at -O2
  # (a known false positive); with warnings as errors it would stop every release build.
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>
  $<$<CXX_COMPILER_ID:Clang>:-Winconsistent-missing-override>)

# A release binary carries no trace of the folder it was built in: source names in its
# messages and its debugging information are relative to the project. A debug build keeps full
# paths, so that a debugger and the test reports point straight at the sources.
add_compile_options(
  $<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>
  $<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>)

if(FRETLORE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Qt code never converts from plain char strings by accident.
add_library(fretlore_qt_defs INTERFACE)
target_compile_definitions(fretlore_qt_defs INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)

# fretlore_core_library(name SOURCES ... DEPENDS ...): a plain C++ library of the program's core.
function(fretlore_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE fretlore_warnings)
endfunction()

# fretlore_qt_library(name SOURCES ... DEPENDS ...): a library of widgets or Qt platform backends.
function(fretlore_qt_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} fretlore_qt_defs PRIVATE fretlore_warnings)
endfunction()
