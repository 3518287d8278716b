# The release a player installs: Teller.asi, the shipped settings as
# Banks.default.ini (so that unpacking an update never overwrites a player's
# Banks.ini), a README, the
# latest entry of the changes and the licence, zipped as Teller-<version>.zip by
# `cmake --build --preset windows --target package`.

set(TELLER_VERSION ${PROJECT_VERSION})
configure_file(${CMAKE_SOURCE_DIR}/dist/Teller-README.txt
               ${CMAKE_BINARY_DIR}/dist/Teller-README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/dist/Banks.default.ini ${CMAKE_BINARY_DIR}/dist/Banks.default.ini @ONLY
               NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/dist/LICENSE.txt @ONLY
               NEWLINE_STYLE CRLF)

# CHANGES.txt: the newest "## version" section of CHANGELOG.md, for Notepad.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md)
file(READ ${CMAKE_SOURCE_DIR}/CHANGELOG.md changelog)
string(FIND "${changelog}" "\n## " start)
if(start EQUAL -1)
    message(FATAL_ERROR "CHANGELOG.md has no \"## version\" section")
endif()
math(EXPR start "${start} + 4")
string(SUBSTRING "${changelog}" ${start} -1 latest)
string(FIND "${latest}" "\n## " end)
string(SUBSTRING "${latest}" 0 ${end} latest)
string(STRIP "${latest}" latest)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/dist/CHANGES.txt
     CONTENT "Teller ${latest}\n" @ONLY NEWLINE_STYLE CRLF)

install(TARGETS Teller LIBRARY DESTINATION . COMPONENT player)
install(FILES ${CMAKE_BINARY_DIR}/dist/Banks.default.ini ${CMAKE_BINARY_DIR}/dist/Teller-README.txt
              ${CMAKE_BINARY_DIR}/dist/CHANGES.txt ${CMAKE_BINARY_DIR}/dist/LICENSE.txt
        DESTINATION . COMPONENT player)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Teller)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Teller-${PROJECT_VERSION})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_COMPONENTS_ALL player)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
