# The folders of the DLLs a Windows program of this build loads: Qt's (its
# bin folder also goes to ORVANTA_QT_BIN), those of the other libraries found
# through CMAKE_PREFIX_PATH (libzip's and zlib's DLLs of windows-libs.sh),
# and the MinGW runtime (libstdc++,
# libgcc, winpthread). The test runner puts them on Wine's WINEPATH; the
# installer copies from them what the program imports.
function(orvanta_windows_dll_dirs out)
  set(dirs)
  get_target_property(configs Qt6::Core IMPORTED_CONFIGURATIONS)
  list(GET configs 0 config)
  get_target_property(core Qt6::Core IMPORTED_LOCATION_${config})
  get_filename_component(qt_bin "${core}" DIRECTORY)
  set(ORVANTA_QT_BIN "${qt_bin}" PARENT_SCOPE)
  list(APPEND dirs "${qt_bin}")
  foreach(prefix IN LISTS CMAKE_PREFIX_PATH)
    if(IS_DIRECTORY "${prefix}/bin")
      list(APPEND dirs "${prefix}/bin")
    endif()
  endforeach()
  foreach(runtime libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(path "${path}" REALPATH)
    get_filename_component(dir "${path}" DIRECTORY)
    list(APPEND dirs "${dir}")
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  set(${out} "${dirs}" PARENT_SCOPE)
endfunction()
