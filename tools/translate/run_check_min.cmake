# Runs TOOL --mode MODE --check CORPUS with the bundled dictionaries: fails
# when a line the corpus marks ok no longer passes (the tool's exit code) or
# when fewer than MIN of its lines pass.
execute_process(COMMAND ${TOOL} --mode ${MODE} --check ${CORPUS} RESULT_VARIABLE code
  OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\n${out}${err}")
endif()
if(NOT out MATCHES "\nall +[0-9]+ +[0-9]+ +([0-9]+)")
  message(FATAL_ERROR "no table in the output:\n${out}")
endif()
if(CMAKE_MATCH_1 LESS MIN)
  message(FATAL_ERROR "${CMAKE_MATCH_1} lines pass, at least ${MIN} must:\n${out}")
endif()
