# Test programs. Every test program is a GoogleTest executable that writes its results as XML into
# QLX_RESULTS_DIR, where scripts/test adds them up. Native ones run directly; Windows ones run under
# Wine through scripts/wine-exec, one ctest entry per program (a Wine start is too dear per case).

if(WIN32 AND QLX_BUILD_TESTS)
  # No mingw-w64 build of GoogleTest is packaged: build Debian's source copy with the cross compiler.
  if(NOT TARGET gtest)
    set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  endif()
  # The one entry point of every Windows test program.
  add_library(qlx_wine_gtest_main STATIC ${PROJECT_SOURCE_DIR}/tests/wine/gtest_wmain.cpp)
  target_link_libraries(qlx_wine_gtest_main PUBLIC gtest)
  set(QLX_GMOCK gmock)
elseif(QLX_BUILD_TESTS)
  find_package(GTest REQUIRED)
  set(QLX_GTEST_MAIN GTest::gtest_main)
  set(QLX_GMOCK GTest::gmock)
endif()

# Test code is compiled for a short build, not for speed: the optimizer's time goes to the program's
# own code, which the tests run as it ships. GoogleTest's and GoogleMock's headers take longer to read
# than most test files take to compile: a target that uses them (GOOGLETEST) reads them from a
# precompiled header made once per build tree.
# qlx_test_code(NAME [GOOGLETEST])
function(qlx_test_code name)
  cmake_parse_arguments(C "GOOGLETEST" "" "" ${ARGN})
  if(NOT MSVC)
    target_compile_options(${name} PRIVATE -Og)
  endif()
  if(C_GOOGLETEST)
    target_precompile_headers(${name} REUSE_FROM qlx_test_precompiled)
  endif()
endfunction()
if(QLX_BUILD_TESTS)
  add_library(qlx_test_precompiled STATIC ${PROJECT_SOURCE_DIR}/tests/support/precompiled/precompiled.cpp)
  qlx_warnings(qlx_test_precompiled)
  qlx_test_code(qlx_test_precompiled)
  target_link_libraries(qlx_test_precompiled PRIVATE ${QLX_GMOCK})
  target_precompile_headers(qlx_test_precompiled PRIVATE <gmock/gmock.h> <gtest/gtest.h>)
endif()

# qlx_native_test(NAME SOURCES ... [LIBS ...])
function(qlx_native_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  qlx_warnings(${name})
  qlx_test_code(${name} GOOGLETEST)
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${QLX_GMOCK} ${QLX_GTEST_MAIN})
  add_test(NAME ${name} COMMAND ${name} --gtest_output=xml:${QLX_RESULTS_DIR}/${name}.xml)
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()

# Each test under Wine takes one Wine session for its run: scripts/test starts several sessions
# (each its own prefix and display) and hands ctest a resource file naming them, so ctest runs that
# many Wine tests at once and scripts/wine-exec picks the session ctest gave the test. Without a
# resource file ctest ignores the groups.
set(QLX_WINE_SESSION "wine:1")

# qlx_wine_test(NAME SOURCES ... [LIBS ...] [TIMEOUT seconds])
function(qlx_wine_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  add_executable(${name} ${T_SOURCES})
  qlx_warnings(${name})
  qlx_test_code(${name} GOOGLETEST)
  target_link_options(${name} PRIVATE -municode)
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${QLX_GMOCK} qlx_wine_gtest_main)
  add_test(NAME ${name}
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-exec $<TARGET_FILE:${name}>
                   --gtest_output=xml:${QLX_RESULTS_DIR}/${name}.xml)
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} RESOURCE_GROUPS "${QLX_WINE_SESSION}")
endfunction()
