# Runs TOOL with OPTIONS (a list), on INPUT when given, and with
# --dictionaries DICTIONARIES when given; fails unless the exit code is
# EXPECTED_CODE (0 when not given) and, with EXPECTED, standard output equals
# that file byte for byte.
if(NOT DEFINED EXPECTED_CODE)
  set(EXPECTED_CODE 0)
endif()
set(args ${OPTIONS})
if(DEFINED DICTIONARIES)
  list(PREPEND args --dictionaries ${DICTIONARIES})
endif()
if(DEFINED INPUT)
  list(APPEND args ${INPUT})
endif()
execute_process(COMMAND ${TOOL} ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT code STREQUAL EXPECTED_CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECTED_CODE}\n${err}")
endif()
if(DEFINED EXPECTED)
  file(READ ${EXPECTED} want)
  if(NOT out STREQUAL want)
    message(FATAL_ERROR "output differs from ${EXPECTED}:\n--- got ---\n${out}--- wanted ---\n${want}")
  endif()
endif()
