# quizzano_add_test(NAME SOURCES ... LIBS ...)
# One QtTest executable per subject; GUI tests run on the offscreen platform so that
# they need no display. QUIZZANO_BIN_DIR tells tests where the built programs are.
# Tests run in English whatever the desktop's language: the programs' own texts as written.
# A test of another language sets it itself.
set(QUIZZANO_TEST_LOCALE "LANGUAGE=;LC_ALL=;LC_MESSAGES=;LANG=C.UTF-8")

function(quizzano_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${QUIZZANO_TEST_LOCALE};QUIZZANO_BIN_DIR=${QUIZZANO_BIN_DIR};QUIZZANO_SOURCE_DIR=${PROJECT_SOURCE_DIR};${T_ENV}")
endfunction()
