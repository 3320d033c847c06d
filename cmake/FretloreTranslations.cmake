# The translation template: every text the window shows, read from the sources by lupdate on
# every build that changes one, for a translator to start from (build/translations/fretlore-pro.ts).
# The core marks its messages with CORE_TRANSLATE_NOOP; the command line stays English and is
# left out. A translation fretlore-pro_<locale>.qm installed in share/fretlore-pro/translations
# is loaded at start.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

file(GLOB_RECURSE FRETLORE_TRANSLATABLE_SOURCES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
list(FILTER FRETLORE_TRANSLATABLE_SOURCES EXCLUDE REGEX "/src/cli/")
list(SORT FRETLORE_TRANSLATABLE_SOURCES)

set(FRETLORE_TRANSLATION_TEMPLATE ${PROJECT_BINARY_DIR}/translations/fretlore-pro.ts)
set(fretlore_translation_sources ${PROJECT_BINARY_DIR}/translations/sources.lst)
list(JOIN FRETLORE_TRANSLATABLE_SOURCES "\n" fretlore_source_lines)
file(CONFIGURE OUTPUT ${fretlore_translation_sources} CONTENT "${fretlore_source_lines}\n")

# Made afresh each time, so a text that left the sources leaves the template too.
add_custom_command(
  OUTPUT ${FRETLORE_TRANSLATION_TEMPLATE}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${FRETLORE_TRANSLATION_TEMPLATE}
  COMMAND Qt6::lupdate -silent -I ${PROJECT_SOURCE_DIR}/src
          -tr-function-alias QT_TRANSLATE_NOOP+=CORE_TRANSLATE_NOOP -locations relative
          @${fretlore_translation_sources} -ts ${FRETLORE_TRANSLATION_TEMPLATE}
  DEPENDS ${FRETLORE_TRANSLATABLE_SOURCES} ${fretlore_translation_sources}
  COMMENT "Translation template fretlore-pro.ts"
  VERBATIM)
add_custom_target(fretlore_translation_template ALL DEPENDS ${FRETLORE_TRANSLATION_TEMPLATE})

# fretlore_compile_translation(ts_file qm_file): a translation compiled with lrelease at build time.
function(fretlore_compile_translation ts_file qm_file)
  get_filename_component(qm_folder ${qm_file} DIRECTORY)
  add_custom_command(
    OUTPUT ${qm_file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_folder}
    COMMAND Qt6::lrelease -silent ${ts_file} -qm ${qm_file}
    DEPENDS ${ts_file}
    VERBATIM)
endfunction()
