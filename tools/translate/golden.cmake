# Golden tests of the translate tool: one folder per behaviour under
# tests/data/NAME with the few dictionary lines it needs (main.txt and the
# other sources zendra_analysis_fixture compiles, forms.txt for word forms),
# the input (input.txt), the expected standard output (expected.txt) and the
# tool's options (options.txt, one argument a line). Every folder names its
# last pass (--last-pass), so that passes written later do not move it. A
# folder whose options hold "--mode" and "2" translates Polish into English
# (its dictionary lines Polish-English), any other English into Polish.
# Each folder runs twice: over its own lines, and over the bundled
# dictionaries the installation ships, which must give expected.txt too
# unless the folder holds expected_bundled.txt (the bulk dictionaries give
# other readings than the folder's few lines).
function(translate_golden name)
  set(src ${CMAKE_CURRENT_SOURCE_DIR}/tests/data/${name})
  foreach(file input.txt expected.txt options.txt)
    if(NOT EXISTS ${src}/${file})
      message(FATAL_ERROR "golden folder ${name} has no ${file}")
    endif()
  endforeach()
  file(STRINGS ${src}/options.txt options ENCODING UTF-8)
  if(NOT "--last-pass" IN_LIST options)
    message(FATAL_ERROR "golden folder ${name} names no --last-pass")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src}/options.txt)
  set(direction engpol)
  list(FIND options --mode at)
  if(at GREATER -1)
    math(EXPR at "${at} + 1")
    list(GET options ${at} mode)
    if(mode STREQUAL 2)
      set(direction poleng)
    endif()
  endif()
  zendra_analysis_fixture(${name} SOURCE_DIR ${src} OUTPUT_DIR ${CMAKE_CURRENT_BINARY_DIR}/${name}
    DIRECTION ${direction} FOR translate)
  add_test(NAME translate_golden_${name}
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:translate>
            -DDICTIONARIES=${CMAKE_CURRENT_BINARY_DIR}/${name}
            -DINPUT=${src}/input.txt -DEXPECTED=${src}/expected.txt "-DOPTIONS=${options}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/run_golden.cmake)
  set(bundled_expected ${src}/expected.txt)
  if(EXISTS ${src}/expected_bundled.txt)
    set(bundled_expected ${src}/expected_bundled.txt)
  endif()
  add_test(NAME translate_golden_bundled_${name}
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:translate>
            -DDICTIONARIES=${ZENDRA_DICTIONARY_DIR}
            -DINPUT=${src}/input.txt -DEXPECTED=${bundled_expected} "-DOPTIONS=${options}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/run_golden.cmake)
endfunction()

file(GLOB golden_folders LIST_DIRECTORIES true CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/data/*)
foreach(folder IN LISTS golden_folders)
  if(IS_DIRECTORY ${folder})
    get_filename_component(name ${folder} NAME)
    translate_golden(${name})
  endif()
endforeach()

# The command line and the input errors of the tool.
set(bad_input ${CMAKE_CURRENT_SOURCE_DIR}/tests/malformed_line.txt)
set(golden_dicts ${CMAKE_CURRENT_BINARY_DIR}/boys_in_mode_5)
add_test(NAME translate_names_a_malformed_line
  COMMAND translate --dictionaries ${golden_dicts} --last-pass 2 ${bad_input})
set_tests_properties(translate_names_a_malformed_line PROPERTIES
  PASS_REGULAR_EXPRESSION "line 2 is not UTF-8")
add_test(NAME translate_goes_on_after_a_malformed_line
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:translate> -DDICTIONARIES=${golden_dicts}
          -DINPUT=${bad_input} -DEXPECTED=${CMAKE_CURRENT_SOURCE_DIR}/tests/malformed_line_expected.txt
          "-DOPTIONS=--last-pass;2" -DEXPECTED_CODE=1
          -P ${CMAKE_CURRENT_SOURCE_DIR}/run_golden.cmake)
foreach(row
    "bad_option|--frobnicate"
    "unknown_setting|--set;NoSuchOption=1"
    "bad_setting_value|--set;TrybPracy=many"
    "pass_out_of_range|--last-pass;88"
    "polish_pass_out_of_range|--mode;2;--last-pass;78"
    "unknown_mode|--mode;3"
    "mode_without_value|--mode"
    "missing_value|--last-pass"
    "two_inputs|a.txt;b.txt")
  string(REPLACE "|" ";" row "${row}")
  list(POP_FRONT row case)
  add_test(NAME translate_refuses_${case}
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:translate> "-DOPTIONS=${row}" -DEXPECTED_CODE=2
            -P ${CMAKE_CURRENT_SOURCE_DIR}/run_golden.cmake)
endforeach()
foreach(row
    "missing_folder|--dictionaries;${CMAKE_CURRENT_BINARY_DIR}/no_such_folder"
    "missing_input|--dictionaries;${golden_dicts};${CMAKE_CURRENT_BINARY_DIR}/no_such_input.txt")
  string(REPLACE "|" ";" row "${row}")
  list(POP_FRONT row case)
  add_test(NAME translate_cannot_read_${case}
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:translate> "-DOPTIONS=${row}" -DEXPECTED_CODE=1
            -P ${CMAKE_CURRENT_SOURCE_DIR}/run_golden.cmake)
endforeach()
