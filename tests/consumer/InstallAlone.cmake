# Configures the install preset anew on the libdir LIBDIR, builds it, and installs its two
# packages into prefixes of their own under WORK: library/ the library alone, sdk/ the stand-ins.
# Checks that neither holds the other's libraries, that no test or demo was built, and that no
# library carries a path of the source tree. Called with -DSOURCE_DIR, -DWORK, -DCXX, -DLIBDIR.
include(${CMAKE_CURRENT_LIST_DIR}/ConsumerSupport.cmake)
velk_require(SOURCE_DIR WORK CXX LIBDIR)

file(REMOVE_RECURSE ${WORK})
set(build ${WORK}/build)
velk_run(${CMAKE_COMMAND} --preset install -S ${SOURCE_DIR} -B ${build}
         -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_INSTALL_LIBDIR=${LIBDIR}
         WORKING_DIRECTORY ${SOURCE_DIR})
velk_run(${CMAKE_COMMAND} --build ${build})
foreach(built tests examples)
    if(EXISTS ${build}/${built})
        message(FATAL_ERROR "the install preset built ${built}/")
    endif()
endforeach()
velk_run(${CMAKE_COMMAND} --install ${build} --prefix ${WORK}/library --component VelkGUiBaseImpl)
velk_run(${CMAKE_COMMAND} --install ${build} --prefix ${WORK}/sdk --component VelkSdk)

file(GLOB library_files RELATIVE ${WORK}/library/${LIBDIR} ${WORK}/library/${LIBDIR}/*.so*)
file(GLOB sdk_files RELATIVE ${WORK}/sdk/${LIBDIR} ${WORK}/sdk/${LIBDIR}/*.so*)
list(FILTER sdk_files EXCLUDE REGEX "^libVelkGUiBaseImpl\\.")
set(stand_ins ${library_files})
list(FILTER stand_ins EXCLUDE REGEX "^libVelkGUiBaseImpl\\.")
if(NOT library_files OR stand_ins OR NOT sdk_files)
    message(FATAL_ERROR "the library's component installed ${library_files}, the stand-ins' "
                        "${sdk_files}")
endif()

# The warnings' file names are relative to the source tree (a release build has no debug
# information, which would name the sources too).
string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" source_pattern "${SOURCE_DIR}/")
file(GLOB libraries ${WORK}/library/${LIBDIR}/*.so.*.*.* ${WORK}/sdk/${LIBDIR}/*.so.*.*.*)
foreach(library IN LISTS libraries)
    file(STRINGS ${library} paths REGEX "${source_pattern}")
    if(paths)
        list(JOIN paths "\n  " paths)
        message(FATAL_ERROR "${library} names the source tree:\n  ${paths}")
    endif()
endforeach()
