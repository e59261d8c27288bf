# Builds one host against the installed package, as a host developer would, and runs it.
# WITH cmake: configures the CMake project SOURCE with the prefixes on CMAKE_PREFIX_PATH (the
# environment's, which takes them joined by colons).
# WITH pkg-config: compiles SOURCE's .cpp files with the README's line, the prefixes' pkgconfig
# folders on PKG_CONFIG_PATH.
# The program runs with the prefixes' libdirs on LD_LIBRARY_PATH where the host must set it: a
# pkg-config host has no run-time search path, and the libraries' own ($ORIGIN) reaches no other
# prefix.
# Called with -DWITH, -DSOURCE, -DWORK, -DPREFIXES, -DLIBDIR, -DCXX, -DBUILD_TYPE, -DCXX_FLAGS,
# -DLINKER_FLAGS, -DPKG_CONFIG, -DENVIRONMENT (VAR=value items for the run).
include(${CMAKE_CURRENT_LIST_DIR}/ConsumerSupport.cmake)
velk_require(WITH SOURCE WORK PREFIXES LIBDIR CXX BUILD_TYPE)

# Debian's toolchain links with --as-needed by default; every host does here, on any toolchain.
set(linker_flags "-Wl,--as-needed ${LINKER_FLAGS}")
set(program ${WORK}/velk_consumer_host)
file(REMOVE_RECURSE ${WORK})
set(pc_path "")
set(library_path "")
foreach(prefix IN LISTS PREFIXES)
    list(APPEND pc_path ${prefix}/${LIBDIR}/pkgconfig)
    list(APPEND library_path ${prefix}/${LIBDIR})
endforeach()
list(LENGTH PREFIXES prefix_count)
if(WITH STREQUAL "pkg-config" OR prefix_count GREATER 1)
    list(JOIN library_path ":" library_path)
    set(ENV{LD_LIBRARY_PATH} ${library_path})
endif()

if(WITH STREQUAL "cmake")
    list(JOIN PREFIXES ":" prefix_path)
    set(ENV{CMAKE_PREFIX_PATH} ${prefix_path})
    velk_run(${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
             -DCMAKE_CXX_COMPILER=${CXX}
             "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${linker_flags}")
    velk_run(${CMAKE_COMMAND} --build ${WORK})
elseif(WITH STREQUAL "pkg-config")
    if(NOT PKG_CONFIG)
        message(FATAL_ERROR "pkg-config not found (apt-get install pkg-config)")
    endif()
    list(JOIN pc_path ":" pc_path)
    set(ENV{PKG_CONFIG_PATH} ${pc_path})
    execute_process(COMMAND ${PKG_CONFIG} --cflags --libs VelkGUiBaseImpl
                    OUTPUT_VARIABLE pc_flags OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "pkg-config found no VelkGUiBaseImpl in ${pc_path}")
    endif()
    message(STATUS "pkg-config --cflags --libs VelkGUiBaseImpl: ${pc_flags}")
    separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
    separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
    separate_arguments(linker_flags UNIX_COMMAND "${linker_flags}")
    file(GLOB sources ${SOURCE}/*.cpp)
    file(MAKE_DIRECTORY ${WORK})
    velk_run(${CXX} -std=c++17 ${cxx_flags} ${sources} -o ${program} ${pc_flags} ${linker_flags})
else()
    message(FATAL_ERROR "WITH is cmake or pkg-config, not '${WITH}'")
endif()

foreach(setting IN LISTS ENVIRONMENT)
    string(REGEX MATCH "^([^=]+)=(.*)$" matched "${setting}")
    set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
endforeach()
velk_run(${program})
