# The Windows build's end-to-end tests: the game's scenarios (game_scenarios.cpp) with the
# fixture's Wine part, a program of the build machine's that runs brisol.exe under Wine on a
# private Xvfb. The host tools project (cmake/host) builds it; its cases are listed into a file
# that the Windows build tree's ctest reads (cmake/windows.cmake), one case at a time, each with
# an Xvfb and a wineserver session of its own.
find_package(GTest REQUIRED)
include(GoogleTest)
set(e2e ${BRISOL_SOURCE_DIR}/tests/e2e)
# The engine, built for the build machine: the blind player of the screen reader's test chooses
# its moves with it.
set(engine ${BRISOL_SOURCE_DIR}/engine)
add_library(brisol_host_engine STATIC ${engine}/candidates.cpp ${engine}/engine.cpp
            ${engine}/evaluation.cpp ${engine}/search.cpp ${engine}/win.cpp)
target_include_directories(brisol_host_engine PUBLIC ${BRISOL_SOURCE_DIR})
add_executable(brisol_wine_e2e_test ${e2e}/game_scenarios.cpp ${e2e}/wine_desktop_e2e_test.cpp
               ${e2e}/screen_reader_e2e_test.cpp ${e2e}/reader_log.cpp ${e2e}/blind_player.cpp
               ${e2e}/game_fixture.cpp
               ${e2e}/wine_game.cpp ${e2e}/screen_reading.cpp ${e2e}/x_server.cpp
               ${e2e}/x_session.cpp ${BRISOL_SOURCE_DIR}/tests/support/gtest_main.cpp)
target_include_directories(brisol_wine_e2e_test PRIVATE ${e2e})
target_link_libraries(brisol_wine_e2e_test PRIVATE GTest::gtest brisol_host_engine)
target_compile_definitions(brisol_wine_e2e_test PRIVATE
  BRISOL_EXE="${BRISOL_EXE}" BRISOL_WINE="${BRISOL_WINE}" BRISOL_SOURCE_DIR="${BRISOL_SOURCE_DIR}"
  BRISOL_READER_EXE="${BRISOL_READER_EXE}"
  BRISOL_E2E_WINEPREFIX="${BRISOL_E2E_WINEPREFIX}"
  BRISOL_E2E_WINEPREFIX_192="${BRISOL_E2E_WINEPREFIX}-192"
  BRISOL_MSI="${BRISOL_MSI}" BRISOL_NEWER_MSI="${BRISOL_NEWER_MSI}"
  BRISOL_NEWER_VERSION="${BRISOL_NEWER_VERSION}" BRISOL_ICON="${BRISOL_ICON}")
gtest_discover_tests(brisol_wine_e2e_test TEST_PREFIX wine_e2e. NO_PRETTY_VALUES
                     PROPERTIES FIXTURES_REQUIRED wine_e2e RESOURCE_LOCK wine_e2e LABELS e2e
                                TIMEOUT 120)
