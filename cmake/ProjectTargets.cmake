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

# Fails the configuration when `target` links Qt, directly or through any target it links: the
# service core, the fake service and every business subsystem's calls, records and parsers stay
# plain C++, so a Qt header cannot even be found there. Checked once every target is defined.
function(assert_qt_free target)
  # A deferred call reads its arguments when it runs: the target's name is written in now.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _assert_qt_free_now [[${target}]])")
endfunction()

function(_assert_qt_free_now target)
  set(pending ${target})
  set(seen)
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(current MATCHES "^Qt[0-9]*(::|Keychain)|^Qt[0-9]*[A-Z]")
      message(FATAL_ERROR "${target} must not link Qt, but reaches ${current}")
    endif()
    if(TARGET ${current})
      get_target_property(libs ${current} INTERFACE_LINK_LIBRARIES)
      get_target_property(type ${current} TYPE)
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(own ${current} LINK_LIBRARIES)
        if(own)
          list(APPEND libs ${own})
        endif()
      endif()
      foreach(lib IN LISTS libs)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
        if(lib AND NOT lib MATCHES "^\\$<" AND NOT lib MATCHES "-NOTFOUND$")
          list(APPEND pending ${lib})
        endif()
      endforeach()
    endif()
  endwhile()
endfunction()

# A static library of plain C++ (no Qt) whose headers are included from the source root, built
# with our warnings:
#   add_qt_free_library(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
function(add_qt_free_library name)
  cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LIBS})
  our_warnings(${name})
  assert_qt_free(${name})
endfunction()
