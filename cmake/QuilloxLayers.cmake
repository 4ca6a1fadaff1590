# The program's layers, each a library that sees only its own folders and the layers it links to.
#
# Every include in the program is written from the source root ("storage/settings_store.h"). Instead of
# handing every library that root, each library gets a view of its own: a folder in the build tree
# holding links to just the source folders (or single headers) it owns. A library's view is public, so
# whoever links to it sees it too, and nobody else does. An include of a layer that is not linked below
# therefore names a file the compiler cannot find: a wrong-way include fails the build.

set(QLX_LAYER_VIEWS ${CMAKE_BINARY_DIR}/layer-views)

# qlx_layer_view(TARGET [FOLDERS folder...] [HEADERS_OF folder])
#   FOLDERS: source folders (relative to src/) the target owns whole.
#   HEADERS_OF: a folder whose top-level headers alone the target owns (the platform interfaces, whose
#               subfolders are the implementations).
function(qlx_layer_view target)
  cmake_parse_arguments(arg "" "HEADERS_OF" "FOLDERS" ${ARGN})
  set(view ${QLX_LAYER_VIEWS}/${target})
  file(REMOVE_RECURSE ${view})
  foreach(folder IN LISTS arg_FOLDERS)
    get_filename_component(parent ${view}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${QLX_SOURCE_ROOT}/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  if(arg_HEADERS_OF)
    file(MAKE_DIRECTORY ${view}/${arg_HEADERS_OF})
    file(GLOB headers CONFIGURE_DEPENDS ${QLX_SOURCE_ROOT}/${arg_HEADERS_OF}/*.h)
    foreach(header IN LISTS headers)
      get_filename_component(name ${header} NAME)
      file(CREATE_LINK ${header} ${view}/${arg_HEADERS_OF}/${name} SYMBOLIC)
    endforeach()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${view})
  else()
    target_include_directories(${target} PUBLIC ${view})
  endif()
endfunction()

# qlx_layer(TARGET FOLDERS folder... [USES lib...]): a static library of the program's own code over
# every .cpp of its folders (subfolders included), seeing those folders and what it USES.
function(qlx_layer target)
  cmake_parse_arguments(arg "" "" "FOLDERS;USES;EXCLUDE" ${ARGN})
  set(sources)
  foreach(folder IN LISTS arg_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${QLX_SOURCE_ROOT}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(pattern IN LISTS arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_library(${target} STATIC ${sources})
  qlx_warnings(${target})
  qlx_layer_view(${target} FOLDERS ${arg_FOLDERS})
  target_link_libraries(${target} PUBLIC ${arg_USES})
endfunction()
