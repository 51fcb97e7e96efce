# Cross-compiles Brisol into a native 64-bit Windows program with Debian's MinGW-w64 (the
# -posix thread model, which C++20's <thread> and <mutex> need), linked statically so the .exe
# needs no DLL beside it:
#   cmake -S . -B build-win --toolchain cmake/mingw-w64.cmake
# Test programs run through Wine when ctest starts them or lists their cases.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BRISOL_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BRISOL_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BRISOL_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${BRISOL_MINGW_PREFIX}-windres)
set(CMAKE_ASM_COMPILER ${BRISOL_MINGW_PREFIX}-gcc-posix)

set(CMAKE_FIND_ROOT_PATH /usr/${BRISOL_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No runtime DLL (libstdc++, libgcc, winpthread) has to travel with the executables.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Through scripts/wine-run.sh, in a Wine prefix of the build tree's own.
find_program(BRISOL_WINE NAMES wine wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(BRISOL_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh
                                    ${CMAKE_BINARY_DIR}/wine-prefix-tests)
endif()
