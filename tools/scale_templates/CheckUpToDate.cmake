# Fails when the checked-in scale shapes are not what the generator writes today, so the data
# and the rules that made it cannot drift apart.
execute_process(COMMAND ${TOOL} ${OUT} RESULT_VARIABLE result ERROR_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the scale shape generator failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${CHECKED_IN}
                RESULT_VARIABLE different)
if(NOT different EQUAL 0)
  message(FATAL_ERROR "${CHECKED_IN} differs from the generator's output; rebuild the "
                      "regenerate_scale_templates target and check the result in")
endif()
