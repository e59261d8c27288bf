# Installs the built tree into a scratch prefix, then configures, builds and runs a host project
# that finds the library with find_package. Fails when a header or library it needs is missing.
# Called with -DBUILD_DIR, -DSCRATCH, -DHOST_DIR, -DCXX, -DCXX_FLAGS, -DLINKER_FLAGS, -DBUILD_TYPE.
foreach(var BUILD_DIR SCRATCH HOST_DIR CXX BUILD_TYPE)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "RunConsumer.cmake needs -D${var}")
    endif()
endforeach()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "failed (${result}): ${command}")
    endif()
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${SCRATCH}/prefix)
run(${CMAKE_COMMAND} -S ${HOST_DIR} -B ${SCRATCH}/host -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
    -DCMAKE_PREFIX_PATH=${SCRATCH}/prefix -DCMAKE_CXX_COMPILER=${CXX}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}")
run(${CMAKE_COMMAND} --build ${SCRATCH}/host)
run(${SCRATCH}/host/velk_consumer_host)
