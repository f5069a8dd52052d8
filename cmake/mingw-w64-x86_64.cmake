# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads variant,
# so that std::thread and std::mutex exist):
#   cmake -G Ninja -S . -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LUACH_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LUACH_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LUACH_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${LUACH_MINGW_TRIPLET}-windres)
# The linker plugin and archiver that understand the compiler's LTO objects.
set(CMAKE_AR ${LUACH_MINGW_TRIPLET}-gcc-ar-posix)
set(CMAKE_RANLIB ${LUACH_MINGW_TRIPLET}-gcc-ranlib-posix)

# Libraries and packages come from the cross root only; programs are the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${LUACH_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config, too, answers for the target's packages only, never with the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} ${CMAKE_FIND_ROOT_PATH}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# One .exe that runs on a plain Windows: libstdc++, libgcc and winpthread linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Tests and other build-time runs of the programs go through wine.
find_program(LUACH_WINE NAMES wine64 wine)
if(LUACH_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LUACH_WINE})
endif()
