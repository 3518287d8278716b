# The release a player installs: Teller.asi, a sample Banks.ini and a README,
# zipped as Teller-<version>.zip by `cmake --build --preset windows --target package`.

set(TELLER_VERSION ${PROJECT_VERSION})
configure_file(${CMAKE_SOURCE_DIR}/dist/Teller-README.txt
               ${CMAKE_BINARY_DIR}/dist/Teller-README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/dist/Banks.ini ${CMAKE_BINARY_DIR}/dist/Banks.ini
               COPYONLY)

install(TARGETS Teller LIBRARY DESTINATION . COMPONENT player)
install(FILES ${CMAKE_BINARY_DIR}/dist/Banks.ini ${CMAKE_BINARY_DIR}/dist/Teller-README.txt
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
