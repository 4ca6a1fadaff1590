# Fails when a program file names, in its import table, a library that Windows would look for outside
# its own protected set: every library loaded at the start must be a KnownDLL (mapped from the
# system's own section, never searched for), or the common controls, which the program's manifest
# binds to the system's side-by-side copy. Anything else is linked for loading at its first call,
# from the system folder alone (cmake/QuilloxDelayImports.cmake).
#
#   cmake -DOBJDUMP=<objdump> -DFILES=<file;file...> -P load_time_imports.cmake
cmake_minimum_required(VERSION 3.20)
set(known_dlls
  advapi32.dll clbcatq.dll combase.dll comdlg32.dll coml2.dll difxapi.dll gdi32.dll gdiplus.dll
  imagehlp.dll imm32.dll kernel32.dll msctf.dll msvcrt.dll normaliz.dll nsi.dll ole32.dll oleaut32.dll
  psapi.dll rpcrt4.dll sechost.dll setupapi.dll shcore.dll shell32.dll shlwapi.dll user32.dll
  wldap32.dll ws2_32.dll)
set(bound_by_manifest comctl32.dll)

if(NOT FILES)
  message(FATAL_ERROR "no files to read")
endif()
set(failures "")
foreach(file IN LISTS FILES)
  execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE dump RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${file}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" names "${dump}")
  if(NOT names)
    message(FATAL_ERROR "${file}: no import table found")
  endif()
  foreach(line IN LISTS names)
    string(REGEX REPLACE "DLL Name: *" "" name "${line}")
    string(STRIP "${name}" name)
    string(TOLOWER "${name}" lower)
    if(NOT lower IN_LIST known_dlls AND NOT lower IN_LIST bound_by_manifest)
      list(APPEND failures "${file}: ${name} is loaded at the start by the standard search")
    endif()
  endforeach()
endforeach()
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "every load-time import is a KnownDLL or bound by the manifest")
