# SPDX-License-Identifier: GPL-3.0-or-later
# A header-only library of the build machine for a cross build. The target compiler must
# not see the build machine's /usr/include (its C library headers would shadow the
# target's), so only the library's own folder is linked into an include folder of the build.
#   luach_host_headers(<imported target> <folder under the prefix's include/>
#                      [PREFIX /usr] [DEFINITIONS FMT_HEADER_ONLY=1 ...])
# Sets LUACH_HOST_INCLUDE_DIR, the include folder, for code that wants a folder, not a target.
function(luach_host_headers target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "PREFIX" "DEFINITIONS")
  if(NOT arg_PREFIX)
    set(arg_PREFIX /usr)
  endif()
  set(source ${arg_PREFIX}/include/${folder})
  if(NOT IS_DIRECTORY ${source})
    message(FATAL_ERROR "${target}: ${source} not found (scripts/install-deps windows)")
  endif()
  set(include ${CMAKE_BINARY_DIR}/host-include)
  file(MAKE_DIRECTORY ${include})
  file(CREATE_LINK ${source} ${include}/${folder} SYMBOLIC)
  set(LUACH_HOST_INCLUDE_DIR ${include} PARENT_SCOPE)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} SYSTEM INTERFACE ${include})
  if(arg_DEFINITIONS)
    target_compile_definitions(${target} INTERFACE ${arg_DEFINITIONS})
  endif()
endfunction()
