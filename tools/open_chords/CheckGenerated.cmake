# Runs the open-voicing generator and compares its output with the checked-in data.
execute_process(
  COMMAND ${PYTHON} ${SOURCE_DIR}/tools/open_chords/generate_open_chords.py
  OUTPUT_VARIABLE generated
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the open-voicing generator failed")
endif()
file(READ ${SOURCE_DIR}/src/dictionary/OpenChordsData.cpp checked_in)
if(NOT generated STREQUAL checked_in)
  message(FATAL_ERROR "src/dictionary/OpenChordsData.cpp differs from what "
                      "tools/open_chords/generate_open_chords.py writes")
endif()
