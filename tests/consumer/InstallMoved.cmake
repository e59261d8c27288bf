# Installs the build into a scratch prefix and moves it to PREFIX, so that every host proves the
# installed package finds itself from where it lies. Called with -DBUILD_DIR, -DPREFIX.
include(${CMAKE_CURRENT_LIST_DIR}/ConsumerSupport.cmake)
velk_require(BUILD_DIR PREFIX)

file(REMOVE_RECURSE ${PREFIX} ${PREFIX}.installed)
velk_run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}.installed)
file(RENAME ${PREFIX}.installed ${PREFIX})
