# The Windows build's parts beyond the executable: the programs of the build machine that drive
# brisol.exe under Wine (end-to-end tests, start-up benchmark), and the zip and the installer a
# Windows user gets.

find_program(BRISOL_WINE_PROGRAM NAMES wine PATHS /usr/bin NO_CMAKE_FIND_ROOT_PATH)
find_program(BRISOL_WIXL NAMES wixl NO_CMAKE_FIND_ROOT_PATH DOC "msitools' MSI builder")
if(NOT BRISOL_WIXL)
  message(FATAL_ERROR "wixl not found: install the 'wixl' package (scripts/install-deps.sh)")
endif()

set(zip_dir ${CMAKE_BINARY_DIR}/brisol-${PROJECT_VERSION}-win64)
set(zip_file ${CMAKE_BINARY_DIR}/brisol-${PROJECT_VERSION}-win64.zip)
set(msi_file ${CMAKE_BINARY_DIR}/brisol-${PROJECT_VERSION}-win64.msi)
# The tests' second installer, of a newer version, which has to replace the first.
set(newer_version ${PROJECT_VERSION}.1)
set(newer_msi_file ${CMAKE_BINARY_DIR}/tests/brisol-${newer_version}-win64.msi)
# The program's icon at every size the shell shows, which the installer gives its entry and
# the Start-menu shortcut.
set(BRISOL_ICON_FILE ${PROJECT_BINARY_DIR}/res/brisol_shell.ico)

# The end-to-end cases and the benchmark run on the build machine, so they are a project of
# their own, built with its compilers; its tests are registered with this tree's ctest below.
# Both run the executable as the zip ships it, stripped of its debugging information.
if(BRISOL_TESTS AND BRISOL_WINE_PROGRAM)
  include(ExternalProject)
  set(BRISOL_E2E_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix-e2e)
  set(host_dir ${CMAKE_BINARY_DIR}/host)
  ExternalProject_Add(brisol_host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/cmake/host
    BINARY_DIR ${host_dir}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRISOL_SOURCE_DIR=${PROJECT_SOURCE_DIR}
               -DBRISOL_EXE=${CMAKE_BINARY_DIR}/brisol-${PROJECT_VERSION}-win64/brisol.exe -DBRISOL_WINE=${BRISOL_WINE_PROGRAM}
               -DBRISOL_E2E_WINEPREFIX=${BRISOL_E2E_WINEPREFIX}
               -DBRISOL_READER_EXE=$<TARGET_FILE:screen_reader_client>
               -DBRISOL_FLOOR_EXE=${CMAKE_BINARY_DIR}/bench/startup_win/startup_floor_win.exe
               -DBRISOL_MSI=${msi_file} -DBRISOL_NEWER_MSI=${newer_msi_file}
               -DBRISOL_NEWER_VERSION=${newer_version} -DBRISOL_ICON=${BRISOL_ICON_FILE}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${host_dir}/brisol_wine_e2e_test)
  add_dependencies(brisol_host_tools zip msi newer_msi screen_reader_client)

  # The prefixes with Wine's X11 driver, made once for the tree (one with a 192-dpi desktop),
  # then one case at a time, each with an Xvfb and a wineserver session of its own.
  add_test(NAME wine_e2e_prefix
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-prefix.sh ${BRISOL_E2E_WINEPREFIX})
  add_test(NAME wine_e2e_prefix_192
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-prefix.sh --dpi 192
                   ${BRISOL_E2E_WINEPREFIX}-192)
  set_tests_properties(wine_e2e_prefix wine_e2e_prefix_192 PROPERTIES FIXTURES_SETUP wine_e2e)
  # The cases, as the host tools project lists them once it has built the test program.
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
               "${host_dir}/brisol_wine_e2e_test[1]_include.cmake")
endif()

# The start-up benchmark's floor: a bare Win32 program with the same two menus and the same
# manifest.
if(BRISOL_BENCH)
  add_executable(startup_floor_win ${PROJECT_SOURCE_DIR}/bench/startup_win/floor.cpp)
  set_target_properties(startup_floor_win PROPERTIES
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench/startup_win)
  target_link_libraries(startup_floor_win PRIVATE user32 gdi32 brisol_manifest)
  target_link_options(startup_floor_win PRIVATE -mwindows)
  if(TARGET brisol_host_tools)
    add_dependencies(brisol_host_tools startup_floor_win)
  endif()
endif()

# brisol-1.0-win64.zip: the executable, the console program beside it and a short readme,
# `cmake --build build-win --target zip`.
add_custom_command(OUTPUT ${zip_file}
                   COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_dir}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_dir}
                   COMMAND ${CMAKE_STRIP} -o ${zip_dir}/brisol.exe $<TARGET_FILE:brisol>
                   COMMAND ${CMAKE_STRIP} -o ${zip_dir}/brisol.com $<TARGET_FILE:brisol_console>
                   COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/res/windows/README.txt
                           ${zip_dir}/README.txt
                   COMMAND ${CMAKE_COMMAND} -E tar cf ${zip_file} --format=zip
                           brisol-${PROJECT_VERSION}-win64
                   WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                   DEPENDS $<TARGET_FILE:brisol> $<TARGET_FILE:brisol_console>
                           ${PROJECT_SOURCE_DIR}/res/windows/README.txt
                   COMMENT "Packing brisol-${PROJECT_VERSION}-win64.zip")
add_custom_target(zip DEPENDS ${zip_file})

# brisol-1.0-win64.msi: the installer of the zip's executable (res/windows/brisol.wxs),
# `cmake --build build-win --target msi`.
# wixl finds the files a package holds only by paths relative to the folder it runs in.
function(brisol_msi output version)
  file(RELATIVE_PATH exe ${CMAKE_BINARY_DIR} ${zip_dir}/brisol.exe)
  file(RELATIVE_PATH com ${CMAKE_BINARY_DIR} ${zip_dir}/brisol.com)
  file(RELATIVE_PATH icon ${CMAKE_BINARY_DIR} ${BRISOL_ICON_FILE})
  add_custom_command(OUTPUT ${output}
                     COMMAND ${BRISOL_WIXL} -a x64 -D Version=${version} -D Exe=${exe}
                             -D Com=${com} -D Icon=${icon} -o ${output}
                             ${PROJECT_SOURCE_DIR}/res/windows/brisol.wxs
                     DEPENDS ${zip_file} ${BRISOL_ICON_FILE}
                             ${PROJECT_SOURCE_DIR}/res/windows/brisol.wxs
                     WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                     COMMENT "Building ${output}")
endfunction()
brisol_msi(${msi_file} ${PROJECT_VERSION})
add_custom_target(msi DEPENDS ${msi_file})
add_dependencies(msi brisol_res)
if(TARGET brisol_host_tools)
  brisol_msi(${newer_msi_file} ${newer_version})
  add_custom_target(newer_msi DEPENDS ${newer_msi_file})
  add_dependencies(newer_msi brisol_res)
endif()
