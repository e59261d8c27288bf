# Shared compile settings for every target of the tree.
function(velk_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(VELK_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# Where a host finds the headers once installed: one root for the library's and the stand-ins'
# headers, so that it includes them exactly as the library's own sources do.
set(VELK_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/velk)

# A library of the tree, in one of the two packages (VelkGUiBaseImpl, the library; VelkSdk, the
# stand-ins): versioned, and known to hosts as Velk::<export name> both in the build tree (an
# alias) and in the installed package (an imported target). Each package installs as the
# component of its name, so that either can be installed alone.
# Usage: velk_add_package_target(target export_name package)
function(velk_add_package_target target export_name package)
    add_library(Velk::${export_name} ALIAS ${target})
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${export_name})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_compile_features(${target} INTERFACE cxx_std_17)
    else()
        target_compile_features(${target} PUBLIC cxx_std_17)
    endif()
    if(type STREQUAL "SHARED_LIBRARY")
        set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION}
                                                   SOVERSION ${PROJECT_VERSION_MAJOR})
    endif()
    install(TARGETS ${target} EXPORT ${package}Targets COMPONENT ${package}
            LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
            ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
            RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# Installs headers under the include root, each in the folder it has below `root`.
function(velk_install_headers root package)
    foreach(header IN LISTS ARGN)
        file(RELATIVE_PATH relative ${root} ${header})
        get_filename_component(folder ${relative} DIRECTORY)
        install(FILES ${header} DESTINATION ${VELK_INSTALL_INCLUDEDIR}/${folder}
                COMPONENT ${package})
    endforeach()
endfunction()

# A sibling-library stand-in: one shared library built from the .cpp files of its folder, its
# headers installed under the folder's name.
# Usage: velk_add_sdk_library(NAME DEPENDS dep...)
function(velk_add_sdk_library name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(include_dirs $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/sdk>
                     $<INSTALL_INTERFACE:${VELK_INSTALL_INCLUDEDIR}>)
    if(sources)
        add_library(${name} SHARED ${sources})
        target_include_directories(${name} PUBLIC ${include_dirs})
        target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
        velk_set_warnings(${name})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${include_dirs})
        target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    endif()
    string(REGEX REPLACE "^Velk" "" export_name ${name})
    velk_add_package_target(${name} ${export_name} VelkSdk)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    velk_install_headers(${PROJECT_SOURCE_DIR}/sdk VelkSdk ${headers})
endfunction()

# The library's public headers: the interfaces, every header that declares an exported class, and
# every header of the library those include, found by following their #include lines.
function(velk_public_headers out_var root)
    file(GLOB_RECURSE pending CONFIGURE_DEPENDS ${root}/interface/*.h)
    file(GLOB_RECURSE all_headers CONFIGURE_DEPENDS ${root}/*.h)
    foreach(header IN LISTS all_headers)
        file(STRINGS ${header} exporting REGEX "VELK_GUIBASE_IMPL_API")
        if(exporting)
            list(APPEND pending ${header})
        endif()
    endforeach()
    set(found "")
    while(pending)
        list(POP_FRONT pending header)
        if(header IN_LIST found)
            continue()
        endif()
        list(APPEND found ${header})
        file(STRINGS ${header} includes REGEX "^#include \"[^\"]+\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
            if(EXISTS ${root}/${included})
                list(APPEND pending ${root}/${included})
            endif()
        endforeach()
    endwhile()
    set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# A package's installed description: its CMake configuration (cmake/<package>Config.cmake.in),
# version file and exported targets, and its pkg-config file (cmake/<package>.pc.in). The .pc file
# finds its prefix from its own place, so that an installed prefix can be moved.
function(velk_install_package package)
    set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${package})
    install(EXPORT ${package}Targets NAMESPACE Velk:: DESTINATION ${package_dir}
            COMPONENT ${package})
    configure_package_config_file(cmake/${package}Config.cmake.in
                                  ${PROJECT_BINARY_DIR}/${package}Config.cmake
                                  INSTALL_DESTINATION ${package_dir})
    write_basic_package_version_file(${PROJECT_BINARY_DIR}/${package}ConfigVersion.cmake
                                     COMPATIBILITY SameMinorVersion)
    install(FILES ${PROJECT_BINARY_DIR}/${package}Config.cmake
                  ${PROJECT_BINARY_DIR}/${package}ConfigVersion.cmake ${ARGN}
            DESTINATION ${package_dir} COMPONENT ${package})

    set(pc_dir ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig)
    file(RELATIVE_PATH VELK_PC_PREFIX ${pc_dir} ${CMAKE_INSTALL_PREFIX})
    string(REGEX REPLACE "/$" "" VELK_PC_PREFIX "${VELK_PC_PREFIX}")
    file(RELATIVE_PATH VELK_PC_LIBDIR ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_LIBDIR})
    file(RELATIVE_PATH VELK_PC_INCLUDEDIR ${CMAKE_INSTALL_PREFIX}
         ${CMAKE_INSTALL_FULL_INCLUDEDIR}/velk)
    configure_file(cmake/${package}.pc.in ${PROJECT_BINARY_DIR}/${package}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/${package}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
            COMPONENT ${package})
endfunction()
