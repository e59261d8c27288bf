# What the consumer scripts share.

# Fails unless each named variable was given with -D.
function(velk_require)
    foreach(var IN LISTS ARGN)
        if(NOT DEFINED ${var})
            message(FATAL_ERROR "${CMAKE_SCRIPT_MODE_FILE} needs -D${var}")
        endif()
    endforeach()
endfunction()

# Runs a command (optionally in WORKING_DIRECTORY <dir>) and fails when it fails.
function(velk_run)
    cmake_parse_arguments(ARG "" "WORKING_DIRECTORY" "" ${ARGN})
    set(command ${ARG_UNPARSED_ARGUMENTS})
    if(NOT ARG_WORKING_DIRECTORY)
        set(ARG_WORKING_DIRECTORY .)
    endif()
    execute_process(COMMAND ${command} WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY}
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        list(JOIN command " " command)
        message(FATAL_ERROR "failed (${result}): ${command}")
    endif()
endfunction()
