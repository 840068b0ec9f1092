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
add_custom_target(manpage ALL DEPENDS ${PROJECT_BINARY_DIR}/zentaporix.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/zentaporix.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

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
