# System libraries that are no KnownDLL (wininet, winmm, bcrypt, iphlpapi) are not in the import tables of
# Quillox.exe and connect.dll: the loader would look for them beside the program first, where anyone
# who can write to that folder could put a library of the same name. Each is linked through a
# delay-import library instead, made by dlltool from the list of the functions used
# (cmake/delay_imports/<name>.def); the library is then loaded at the first call of one of them, by
# the search the program set up first thing (the system folder alone). A function missing from the
# list fails the link, so the list cannot fall behind the code.
#
# qlx_delay_import(NAME): the interface library qlx_delay_<NAME> to link instead of NAME.
function(qlx_delay_import name)
  set(definition ${PROJECT_SOURCE_DIR}/cmake/delay_imports/${name}.def)
  set(library ${CMAKE_BINARY_DIR}/delay_imports/lib${name}_delay.a)
  add_custom_command(
    OUTPUT ${library}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/delay_imports
    COMMAND ${CMAKE_DLLTOOL} --input-def ${definition} --output-delaylib ${library}
    DEPENDS ${definition}
    VERBATIM)
  add_custom_target(qlx_delay_${name}_library DEPENDS ${library})
  add_library(qlx_delay_${name} INTERFACE)
  target_link_libraries(qlx_delay_${name} INTERFACE ${library})
  add_dependencies(qlx_delay_${name} qlx_delay_${name}_library)
endfunction()

if(WIN32)
  foreach(name wininet winmm bcrypt iphlpapi)
    qlx_delay_import(${name})
  endforeach()
endif()
