cmake_minimum_required(VERSION 3.25)
# Builds the release zip and checks that it holds exactly what a player installs.
# Usage: cmake -DBUILD_DIR=... -DVERSION=... -P CheckPackage.cmake

execute_process(COMMAND ${CMAKE_CPACK_COMMAND} --config ${BUILD_DIR}/CPackConfig.cmake
                WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE failed OUTPUT_QUIET)
set(zip ${BUILD_DIR}/package/Teller-${VERSION}.zip)
if(failed OR NOT EXISTS ${zip})
    message(FATAL_ERROR "cpack did not make ${zip}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zip} OUTPUT_VARIABLE listing)
string(REPLACE "\n" ";" files "${listing}")
list(REMOVE_ITEM files "")
list(SORT files)
if(NOT files STREQUAL "Banks.ini;Teller-README.txt;Teller.asi")
    message(FATAL_ERROR "the release holds: ${files}")
endif()
message(STATUS "Teller-${VERSION}.zip holds ${files}")
