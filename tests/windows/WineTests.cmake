# The Windows build's tests run on the Linux build machine under Wine: every
# test program through the runner wine-run.sh (made here from
# wine-run.sh.in), which uses this build's own Wine prefix (<build>/wine) and
# gives each program a board line of its own. Included by tests/CMakeLists.txt
# before any test target exists, so that they all get the emulator.

find_program(ORVANTA_WINE wine)
find_program(ORVANTA_SOCAT socat)
find_program(ORVANTA_INOTIFYWAIT inotifywait)
if(NOT ORVANTA_WINE OR NOT ORVANTA_SOCAT OR NOT ORVANTA_INOTIFYWAIT)
  message(FATAL_ERROR "The Windows tests run under Wine and need wine, socat and inotifywait "
                      "(Debian packages wine, wine64, socat, inotify-tools)")
endif()

# The DLLs the programs load, as Windows paths on Wine's drive Z: (the root).
include(${PROJECT_SOURCE_DIR}/cmake/WindowsDlls.cmake)
orvanta_windows_dll_dirs(orvanta_dll_dirs)
set(ORVANTA_WINE_PATH "")
foreach(orvanta_dir IN LISTS orvanta_dll_dirs)
  string(REPLACE "/" "\\" orvanta_dir "Z:${orvanta_dir}")
  string(APPEND ORVANTA_WINE_PATH "${orvanta_dir}\;")
endforeach()

set(ORVANTA_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine")
set(ORVANTA_WINE_LIB "${CMAKE_CURRENT_LIST_DIR}/wine-lib.sh")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
               GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
