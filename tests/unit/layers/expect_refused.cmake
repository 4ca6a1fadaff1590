# Builds a layer probe that must not compile, and passes only when it fails because the compiler could
# not find the header the probe's library must not see. A probe that fails for any other reason (a
# mistake in the probe, a broken compiler, a header that is found but breaks further in) fails here.
#
#   cmake -DBUILD_DIR=... -DTARGET=... -DHEADER=... -P expect_refused.cmake
foreach(variable BUILD_DIR TARGET HEADER)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "expect_refused.cmake needs -D${variable}=...")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${TARGET} compiled, yet it includes ${HEADER}, which its library must not see")
endif()

# The compilers' words for an include they cannot find: GCC, Clang, MSVC.
string(REGEX REPLACE "([][.+*?^$()|\\\\])" "\\\\\\1" header_pattern "${HEADER}")
set(not_found "(No such file or directory|file not found|Cannot open include file)")
if(NOT output MATCHES "[^\n]*${header_pattern}[^\n]*${not_found}")
  message(FATAL_ERROR "${TARGET} did not compile, but not because ${HEADER} was out of its sight:\n${output}")
endif()
message(STATUS "${TARGET} refused: ${HEADER} is out of its library's sight")
