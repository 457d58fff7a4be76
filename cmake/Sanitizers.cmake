# Builds that look for memory and undefined-behaviour faults.
#   -DTRAFFIC_SANITIZE=ON  every target built with AddressSanitizer and UndefinedBehaviorSanitizer
#                          (gcc or clang); CTest runs the tests with the options below
#   -DTRAFFIC_FUZZ=ON      also the libFuzzer targets of tests/fuzz, with coverage instrumentation
#                          of the whole build; needs clang and turns TRAFFIC_SANITIZE on
option(TRAFFIC_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TRAFFIC_FUZZ "Build the libFuzzer targets (clang only; implies TRAFFIC_SANITIZE)" OFF)

if(TRAFFIC_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TRAFFIC_FUZZ needs clang: configure with "
                        "-DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14")
  endif()
  set(TRAFFIC_SANITIZE ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

set(TRAFFIC_SANITIZER_ENV "")
if(TRAFFIC_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # new_delete_type_mismatch=0: the web engine's own allocator frees with a sized delete of another
  # type when a page closes; that report lies wholly inside libQt6WebEngineCore.
  set(TRAFFIC_SANITIZER_ENV
      "ASAN_OPTIONS=detect_leaks=1:new_delete_type_mismatch=0:abort_on_error=0"
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  # Reports name functions and lines only with the symbolizer of the compiler's version.
  find_program(TRAFFIC_SYMBOLIZER NAMES llvm-symbolizer-14 llvm-symbolizer)
  if(TRAFFIC_SYMBOLIZER)
    list(APPEND TRAFFIC_SANITIZER_ENV "ASAN_SYMBOLIZER_PATH=${TRAFFIC_SYMBOLIZER}")
  endif()
endif()
