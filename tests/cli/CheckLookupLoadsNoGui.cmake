# Runs `fretlore-cli chord C Major` with the dynamic loader reporting every library it loads and
# fails when Qt, the synthesizer or the MIDI port libraries are among them: looking up a chord
# must start as fast as a small program.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=libs ${CLI} chord C Major
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE loader)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "fretlore-cli chord C Major failed (${status}):\n${loader}")
endif()
if(NOT out MATCHES "Chord: C Major")
  message(FATAL_ERROR "fretlore-cli chord C Major printed:\n${out}")
endif()
string(REGEX MATCHALL "calling init: [^\n]*" loaded "${loader}")
foreach(library IN LISTS loaded)
  if(library MATCHES "Qt6|fluidsynth|rtmidi|asound|sndfile|pulse|jack|GL|X11|xcb")
    message(FATAL_ERROR "a lookup loaded a drawing or sound library: ${library}")
  endif()
endforeach()
list(LENGTH loaded count)
message(STATUS "fretlore-cli chord loaded ${count} libraries:\n${loaded}")
