# The checked native build (clang): AddressSanitizer and UndefinedBehaviorSanitizer over every target,
# stopping at the first report, and the libFuzzer targets on top of the same libraries.
option(QLX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer, halting on the first report" OFF)
option(QLX_FUZZ "Build the fuzz targets (clang's libFuzzer; needs QLX_SANITIZE)" OFF)

if(QLX_SANITIZE)
  if(MSVC OR WIN32)
    message(FATAL_ERROR "QLX_SANITIZE is for the native Linux build")
  endif()
  # No recovery: a report ends the program, so a test cannot pass over one.
  set(QLX_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${QLX_SANITIZER_FLAGS})
  add_link_options(${QLX_SANITIZER_FLAGS})
endif()

if(QLX_FUZZ)
  if(NOT QLX_SANITIZE OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QLX_FUZZ needs clang and QLX_SANITIZE")
  endif()
  # Coverage feedback from the program's own code as well as from the targets; only the targets link
  # libFuzzer's main (qlx_fuzz_target in tests/fuzz).
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
