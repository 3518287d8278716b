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
if(NOT files STREQUAL "Banks.default.ini;CHANGES.txt;LICENSE.txt;Teller-README.txt;Teller.asi")
    message(FATAL_ERROR "the release holds: ${files}")
endif()

# The player's text files, the settings among them, open in Notepad, and the changes are
# this version's.
set(unpacked ${BUILD_DIR}/package/check)
file(REMOVE_RECURSE ${unpacked})
file(MAKE_DIRECTORY ${unpacked})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} WORKING_DIRECTORY ${unpacked})
foreach(text Banks.default.ini CHANGES.txt LICENSE.txt Teller-README.txt)
    # Read as bytes (as text, file(READ) drops CRs), each followed by a space:
    # a match of "0d 0a " or "0a " then starts on a byte.
    file(READ ${unpacked}/${text} bytes HEX)
    string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")
    string(REPLACE "0d 0a " "" bare "${bytes}")
    string(FIND "${bare}" "0a " lonelyLineFeed)
    if(NOT lonelyLineFeed EQUAL -1)
        message(FATAL_ERROR "${text} has a line that does not end in CR LF")
    endif()
endforeach()
file(STRINGS ${unpacked}/CHANGES.txt changes LIMIT_COUNT 1)
if(NOT changes MATCHES "^Teller ${VERSION}\r?$")
    message(FATAL_ERROR "CHANGES.txt starts with \"${changes}\", not the changes of ${VERSION}")
endif()
file(REMOVE_RECURSE ${unpacked})
message(STATUS "Teller-${VERSION}.zip holds ${files}")
