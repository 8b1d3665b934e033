# Build helpers shared by every folder.

# zendra_library(NAME [DEPS lib...])
# A static library of every .cpp directly in the calling folder; headers are
# included as "<folder>/<file>.h" from Common/. Tests in tests/ are picked up
# by zendra_tests().
function(zendra_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/Common)
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# zendra_tests(PREFIX [DEPS lib...] [DIR folder] [LOCK resource])
# One test program per tests/*_test.cpp, so a test that fails to build stops
# only itself. Shared test helpers are tests/*.cpp files without the suffix.
# Tests given one LOCK never run at the same time (they share something
# outside the process, such as the grabs of one X display). Programs that
# link Qt6::Test drive windows: they are labelled window (unless tsan), and
# CI runs them a second time in random order. Without the tests but with the
# benchmarks only the support library is built, for the benchmarks that use it.
function(zendra_tests prefix)
  if(NOT ZENDRA_TESTS AND NOT ZENDRA_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "DIR;LOCK" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${ARG_DIR}/*_test.cpp)
  file(GLOB all CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  set(support ${all})
  if(tests)
    list(REMOVE_ITEM support ${tests})
  endif()
  if(support)
    set(exclude)
    if(NOT ZENDRA_TESTS)
      # Built only for a benchmark that links it.
      set(exclude EXCLUDE_FROM_ALL)
    endif()
    add_library(${prefix}_test_support STATIC ${exclude} ${support})
    target_link_libraries(${prefix}_test_support PUBLIC ${ARG_DEPS} GTest::gtest)
    target_include_directories(${prefix}_test_support PUBLIC ${ARG_DIR})
    set(support_lib ${prefix}_test_support)
  endif()
  if(NOT ZENDRA_TESTS)
    return()
  endif()
  foreach(src ${tests})
    get_filename_component(stem ${src} NAME_WE)
    set(target ${prefix}_${stem})
    add_executable(${target} ${src})
    target_include_directories(${target} PRIVATE ${ARG_DIR})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} ${support_lib} GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE ZENDRA_TEST_DATA_DIR="${ARG_DIR}/data")
    set(lock)
    if(ARG_LOCK)
      set(lock RESOURCE_LOCK ${ARG_LOCK})
    endif()
    # A *_tsan_test is also run alone in a ThreadSanitizer tree (label tsan,
    # built by the target tsan_tests).
    # One label each: a list would not pass through the test discovery.
    set(labels)
    if(stem MATCHES "_tsan_test$")
      set(labels LABELS tsan)
      set_property(GLOBAL APPEND PROPERTY ZENDRA_TSAN_TESTS ${target})
    elseif("Qt6::Test" IN_LIST ARG_DEPS)
      set(labels LABELS window)
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${lock} ${labels})
  endforeach()
endfunction()

# zendra_benchmark(NAME SOURCE [DEPS lib...])
function(zendra_benchmark name src)
  if(NOT ZENDRA_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
endfunction()

# zendra_compile_dictionary(OUTPUT SOURCE [SOURCE...]
#                           KEY_VARIANT n HEAD_LANG lang TAIL_LANG lang
#                           [SEPARATOR char | SEPARATOR_CODE byte] [HEAD_STOP chars]
#                           [FIRST_SOURCE_WINS] [JOIN_SAME_HEADS] [READABLE_REFERENCES]
#                           [FOR target...])
# Compiles plain dictionary sources (UTF-8, one decoded line per line) into a
# dictionary file at build time with the dictionary compiler (tools/dictc):
# heads converted to the code page of HEAD_LANG, the rest of each line to that
# of TAIL_LANG (pl, en, ... or a language index), lines sorted in headword
# order and scrambled with KEY_VARIANT. Relative sources are taken from the
# calling folder. With FIRST_SOURCE_WINS a headword of the first source hides
# the lines of that headword in the later ones; with JOIN_SAME_HEADS the
# records of one headword in several sources become one line; with
# READABLE_REFERENCES the sources are word-form references "form type base
# [weight]" with the type in decimal. The targets
# after FOR are built only after the file.
function(zendra_compile_dictionary output)
  cmake_parse_arguments(ARG "FIRST_SOURCE_WINS;JOIN_SAME_HEADS;READABLE_REFERENCES" "KEY_VARIANT;HEAD_LANG;TAIL_LANG;SEPARATOR;SEPARATOR_CODE;HEAD_STOP"
    "FOR" ${ARGN})
  set(sources)
  foreach(src ${ARG_UNPARSED_ARGUMENTS})
    get_filename_component(src ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND sources ${src})
  endforeach()
  if(NOT sources OR NOT ARG_KEY_VARIANT OR NOT DEFINED ARG_HEAD_LANG OR NOT DEFINED ARG_TAIL_LANG)
    message(FATAL_ERROR "zendra_compile_dictionary(${output}): sources, KEY_VARIANT, HEAD_LANG and TAIL_LANG are required")
  endif()
  get_filename_component(output ${output} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
  set(args --output ${output} --key-variant ${ARG_KEY_VARIANT}
    --head-lang ${ARG_HEAD_LANG} --tail-lang ${ARG_TAIL_LANG})
  if(DEFINED ARG_SEPARATOR)
    list(APPEND args "--separator=${ARG_SEPARATOR}")
  elseif(DEFINED ARG_SEPARATOR_CODE)
    list(APPEND args --separator-code ${ARG_SEPARATOR_CODE})
  endif()
  if(DEFINED ARG_HEAD_STOP)
    list(APPEND args "--head-stop=${ARG_HEAD_STOP}")
  endif()
  if(ARG_FIRST_SOURCE_WINS)
    list(APPEND args --first-source-wins)
  endif()
  if(ARG_JOIN_SAME_HEADS)
    list(APPEND args --join-same-heads)
  endif()
  if(ARG_READABLE_REFERENCES)
    list(APPEND args --readable-references)
  endif()
  get_filename_component(name ${output} NAME)
  string(MD5 hash ${output})
  string(SUBSTRING ${hash} 0 8 hash)
  string(MAKE_C_IDENTIFIER "dictionary_${name}_${hash}" target)
  add_custom_command(OUTPUT ${output}
    COMMAND dictc ${args} ${sources}
    DEPENDS dictc ${sources}
    COMMENT "Compiling dictionary ${name}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
  foreach(t ${ARG_FOR})
    # A test named here may not exist yet while its source is being written;
    # the file is built with ALL either way.
    if(TARGET ${t})
      add_dependencies(${t} ${target})
    else()
      message(AUTHOR_WARNING "zendra_compile_dictionary(${name}): no target ${t}")
    endif()
  endforeach()
endfunction()

# zendra_analysis_fixture(NAME SOURCE_DIR dir OUTPUT_DIR dir DIRECTION engpol|poleng
#                         [FOR target...])
# A fixture folder SOURCE_DIR of an analyser's tests compiled into OUTPUT_DIR,
# named as the translator mode of DIRECTION loads the files: main.txt,
# user.txt, auxiliary.txt and supplement.txt hold entry lines, forms.txt
# word-form references "form type base [weight]" (type in decimal; weight 0,
# 10, 20, 30, 50, 70, 80, 90 or 100, 50 when left out; '_' for a blank inside
# a phrase), collocations.txt and preposition_collocations.txt collocation
# lines (the .skl and .skp files, their tails Polish as in the bundled ones),
# categories.txt category lines of the source language ("language$=English").
# Missing files are left out.
function(zendra_analysis_fixture name)
  cmake_parse_arguments(ARG "" "SOURCE_DIR;OUTPUT_DIR;DIRECTION" "FOR" ${ARGN})
  if(ARG_DIRECTION STREQUAL engpol)
    set(head en)
    set(tail pl)
    set(forms eng3.so)
    set(categories eng3.skt)
    set(stop HEAD_STOP "{")
  elseif(ARG_DIRECTION STREQUAL poleng)
    set(head pl)
    set(tail en)
    set(forms pol3.so)
    set(categories pol3.skt)
    set(stop)
  else()
    message(FATAL_ERROR "zendra_analysis_fixture(${name}): DIRECTION engpol or poleng")
  endif()
  file(MAKE_DIRECTORY ${ARG_OUTPUT_DIR})
  set(d ${ARG_DIRECTION})
  foreach(row "main.txt=${d}3.sg=1" "user.txt=${d}3.su=3" "auxiliary.txt=${d}3.sp=4"
              "supplement.txt=${d}3.snw=4")
    string(REPLACE "=" ";" row "${row}")
    list(GET row 0 file)
    list(GET row 1 target)
    list(GET row 2 key)
    if(EXISTS ${ARG_SOURCE_DIR}/${file})
      zendra_compile_dictionary(${ARG_OUTPUT_DIR}/${target} ${ARG_SOURCE_DIR}/${file}
        KEY_VARIANT ${key} HEAD_LANG ${head} TAIL_LANG ${tail} SEPARATOR "_" ${stop}
        FOR ${ARG_FOR})
    endif()
  endforeach()
  foreach(row "collocations.txt=${d}3.skl" "preposition_collocations.txt=${d}3.skp")
    string(REPLACE "=" ";" row "${row}")
    list(GET row 0 file)
    list(GET row 1 target)
    if(EXISTS ${ARG_SOURCE_DIR}/${file})
      zendra_compile_dictionary(${ARG_OUTPUT_DIR}/${target} ${ARG_SOURCE_DIR}/${file}
        KEY_VARIANT 4 HEAD_LANG ${head} TAIL_LANG pl SEPARATOR "_" FOR ${ARG_FOR})
    endif()
  endforeach()
  if(EXISTS ${ARG_SOURCE_DIR}/categories.txt)
    zendra_compile_dictionary(${ARG_OUTPUT_DIR}/${categories} ${ARG_SOURCE_DIR}/categories.txt
      KEY_VARIANT 4 HEAD_LANG ${head} TAIL_LANG ${head} SEPARATOR "=" FOR ${ARG_FOR})
  endif()
  if(EXISTS ${ARG_SOURCE_DIR}/forms.txt)
    zendra_compile_dictionary(${ARG_OUTPUT_DIR}/${forms} ${ARG_SOURCE_DIR}/forms.txt
      KEY_VARIANT 2 HEAD_LANG ${head} TAIL_LANG ${head} SEPARATOR_CODE 92 READABLE_REFERENCES
      FOR ${ARG_FOR})
  endif()
endfunction()

# The folder of the bundled dictionary files (data/), built by the target
# bundled_dictionaries.
set(ZENDRA_DICTIONARY_DIR ${PROJECT_BINARY_DIR}/dictionaries)

# zendra_use_dictionaries(TARGET)
# A program finds the installation's dictionary files in its own folder
# (ProgramDirectory): after each build of TARGET its folder gets a link to
# every bundled dictionary file, and the files are built first.
function(zendra_use_dictionaries target)
  add_dependencies(${target} bundled_dictionaries)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DFROM=${ZENDRA_DICTIONARY_DIR} -DTO=$<TARGET_FILE_DIR:${target}>
            -P ${PROJECT_SOURCE_DIR}/cmake/link_dictionaries.cmake
    VERBATIM)
endfunction()

# zendra_compile_dictionary_table(DIR SOURCE_DIR TARGET name kv head tail sep folder ...)
# Compiles one dictionary file per row of six values (file name, key variant,
# head and tail language, separator code, subfolder of DIR) from
# SOURCE_DIR/<name>.txt into DIR/<folder>/<name>, for TARGET.
function(zendra_compile_dictionary_table dir source_dir target)
  set(rows ${ARGN})
  list(LENGTH rows n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 6)
    math(EXPR i1 "${i} + 1")
    math(EXPR i2 "${i} + 2")
    math(EXPR i3 "${i} + 3")
    math(EXPR i4 "${i} + 4")
    math(EXPR i5 "${i} + 5")
    list(GET rows ${i} name)
    list(GET rows ${i1} kv)
    list(GET rows ${i2} head)
    list(GET rows ${i3} tail)
    list(GET rows ${i4} sep)
    list(GET rows ${i5} folder)
    file(MAKE_DIRECTORY ${dir}/${folder})
    zendra_compile_dictionary(${dir}/${folder}/${name} ${source_dir}/${name}.txt
      KEY_VARIANT ${kv} HEAD_LANG ${head} TAIL_LANG ${tail} SEPARATOR_CODE ${sep}
      FOR ${target})
  endforeach()
endfunction()
