# The Windows build's parts beyond the executable: the programs of the build machine that drive
# brisol.exe under Wine (end-to-end tests, start-up benchmark), and the zip a Windows user gets.

find_program(BRISOL_WINE_PROGRAM NAMES wine PATHS /usr/bin NO_CMAKE_FIND_ROOT_PATH)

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
               -DBRISOL_FLOOR_EXE=${CMAKE_BINARY_DIR}/bench/startup_win/startup_floor_win.exe
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${host_dir}/brisol_wine_e2e_test)
  add_dependencies(brisol_host_tools zip)

  # The prefix with Wine's X11 driver, made once for the tree, then one case at a time, each
  # with an Xvfb and a wineserver session of its own.
  add_test(NAME wine_e2e_prefix
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-prefix.sh ${BRISOL_E2E_WINEPREFIX})
  set_tests_properties(wine_e2e_prefix PROPERTIES FIXTURES_SETUP wine_e2e)
  # The cases, as the host tools project lists them once it has built the test program.
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
               "${host_dir}/brisol_wine_e2e_test[1]_include.cmake")
endif()

# The start-up benchmark's floor: a bare Win32 program with the same two menus.
if(BRISOL_BENCH)
  add_executable(startup_floor_win ${PROJECT_SOURCE_DIR}/bench/startup_win/floor.cpp)
  set_target_properties(startup_floor_win PROPERTIES
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench/startup_win)
  target_link_libraries(startup_floor_win PRIVATE user32 gdi32)
  target_link_options(startup_floor_win PRIVATE -mwindows)
  if(TARGET brisol_host_tools)
    add_dependencies(brisol_host_tools startup_floor_win)
  endif()
endif()

# brisol-1.0-win64.zip: the executable and a short readme, `cmake --build build-win --target zip`.
set(zip_dir ${CMAKE_BINARY_DIR}/brisol-${PROJECT_VERSION}-win64)
set(zip_file ${CMAKE_BINARY_DIR}/brisol-${PROJECT_VERSION}-win64.zip)
add_custom_command(OUTPUT ${zip_file}
                   COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_dir}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_dir}
                   COMMAND ${CMAKE_STRIP} -o ${zip_dir}/brisol.exe $<TARGET_FILE:brisol>
                   COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/res/windows/README.txt
                           ${zip_dir}/README.txt
                   COMMAND ${CMAKE_COMMAND} -E tar cf ${zip_file} --format=zip
                           brisol-${PROJECT_VERSION}-win64
                   WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                   DEPENDS $<TARGET_FILE:brisol> ${PROJECT_SOURCE_DIR}/res/windows/README.txt
                   COMMENT "Packing brisol-${PROJECT_VERSION}-win64.zip")
add_custom_target(zip DEPENDS ${zip_file})
