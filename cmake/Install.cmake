# The installed program keeps its data files beside the executable, as in the build
# directory, under lib/zentaporix; bin/zentaporix links to it. Each user gets a directory of
# their own (see src/cli/programdirectory.h).
include(GNUInstallDirs)

set(ZENTAPORIX_PROGRAM_DIR lib/zentaporix)

install(TARGETS zentaporix RUNTIME DESTINATION ${ZENTAPORIX_PROGRAM_DIR})
# The marker tells the program that it is installed: it then keeps every user's data in that
# user's own directory, root's included, and never writes beside itself.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zentaporix.installed DESTINATION ${ZENTAPORIX_PROGRAM_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${ZENTAPORIX_PROGRAM_DIR})
install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK ../${ZENTAPORIX_PROGRAM_DIR}/zentaporix
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zentaporix\" SYMBOLIC)
")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zentaporix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/src/desktop/icons/zentaporix-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zentaporix.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/src/desktop/icons/zentaporix.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentaporix)
set(CPACK_PACKAGE_VENDOR "Zentaporix")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Submits a web site to many search engines in one run")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zentaporix)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zentaporix developers <developers@zentaporix.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_STRIP_FILES ON)
# The dependencies are the Debian packages of the libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
include(CPack)
