# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on its staging tree: gzip (best, without a time stamp) the manual pages and
# the changelog, as dh_compress would, so that the .deb is reproducible and policy-clean.
file(GLOB_RECURSE files LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_DIRECTORY}/*/share/man/*"
     "${CPACK_TEMPORARY_DIRECTORY}/*/share/doc/luach/changelog")
foreach(file IN LISTS files)
  if(NOT file MATCHES "\\.gz$")
    execute_process(COMMAND gzip --best --no-name --force ${file} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
