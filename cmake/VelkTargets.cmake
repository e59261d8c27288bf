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

# A shared library of the tree: versioned, and known to hosts as Velk::<export name> both in the
# build tree (an alias) and in the installed package (an imported target).
function(velk_add_package_target target export_name)
    add_library(Velk::${export_name} ALIAS ${target})
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${export_name})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
        set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION}
                                                   SOVERSION ${PROJECT_VERSION_MAJOR})
    endif()
    install(TARGETS ${target} EXPORT VelkGUiBaseImplTargets
            LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
            ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
            RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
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
    velk_add_package_target(${name} ${export_name})
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    install(FILES ${headers} DESTINATION ${VELK_INSTALL_INCLUDEDIR}/${folder})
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
