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

# qlx_native_test(NAME SOURCES ... [LIBS ...])
function(qlx_native_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  qlx_warnings(${name})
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
  target_link_options(${name} PRIVATE -municode)
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${QLX_GMOCK} qlx_wine_gtest_main)
  add_test(NAME ${name}
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-exec $<TARGET_FILE:${name}>
                   --gtest_output=xml:${QLX_RESULTS_DIR}/${name}.xml)
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} RESOURCE_GROUPS "${QLX_WINE_SESSION}")
endfunction()
