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
# Site files are a type of their own, which the program opens; it shows the program's icon.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zentaporix-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME zentaporix.xml)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/example.zentaporix.Zentaporix.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
    foreach(kind apps mimetypes)
        set(name zentaporix)
        if(kind STREQUAL mimetypes)
            set(name application-x-zentaporix-site)
        endif()
        install(FILES ${PROJECT_SOURCE_DIR}/src/desktop/icons/zentaporix-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/${kind} RENAME ${name}.png)
    endforeach()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/src/desktop/icons/zentaporix.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page, compressed as Debian keeps them.
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/zentaporix.1.gz
                   COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/zentaporix.1 > ${PROJECT_BINARY_DIR}/zentaporix.1.gz
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/zentaporix.1)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
                   COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${PROJECT_BINARY_DIR}/changelog.gz
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(packagedocs ALL DEPENDS ${PROJECT_BINARY_DIR}/zentaporix.1.gz ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/zentaporix.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zentaporix)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentaporix)
set(CPACK_PACKAGE_VENDOR "Zentaporix")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Submits a web site to many search engines in one run")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Zentaporix fills in each search engine's own submission form from a catalogue"
    "of engines, sends it, keeps every reply as a local HTML file and writes an"
    "HTML log of the run. Engines that speak IndexNow get all the pages of the"
    "site, read from its sitemap or a list of addresses, in batches of 10,000,"
    "once the site's key file has been checked. Engines that take only manual"
    "submission open in the browser. It also runs without a window, for cron and CI.")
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
