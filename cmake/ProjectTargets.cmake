# Warnings are errors in our own code; generated code is compiled without them.
function(our_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# One test executable per area, run by CTest with a headless platform,
# a fixed time zone and locale, and a time limit.
#   add_area_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [TIMEOUT s] [ENV K=V ...])
function(add_area_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  our_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;LANG=C.UTF-8;LC_ALL=C.UTF-8;${TRAFFIC_SANITIZER_ENV};${T_ENV}")
endfunction()
