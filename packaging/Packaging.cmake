# Installation into a desktop (program, desktop entry, icons, AppStream metainfo) and the Debian
# package built from it with CPack: `cmake --install BUILD` or `cpack -G DEB` in BUILD.
# packaging/test-package.sh builds, checks, installs and starts the package.

set(VELORNA_APP_ID org.example.velorna)
set(velorna_packaging ${CMAKE_CURRENT_LIST_DIR})

install(FILES ${velorna_packaging}/${VELORNA_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${velorna_packaging}/${VELORNA_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The 32 x 32 icon is the program's own window icon; the larger ones are rendered from the same
# source by packaging/make-icons.py.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/content/icon.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME velorna.png)
foreach(size 64 128)
    install(FILES ${velorna_packaging}/icons/velorna-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME velorna.png)
endforeach()
install(FILES ${velorna_packaging}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velorna)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velorna)
set(CPACK_PACKAGE_VENDOR "The Velorna developers")
set(CPACK_PACKAGE_CONTACT "The Velorna developers <velorna@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reference of Soviet and Russian prison tattoos")
set(CPACK_PACKAGE_INSTALL_DIRECTORY velorna)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary above becomes the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Velorna (Велорна) is a desktop reference of prison tattoos with a
Russian interface: a main menu and eleven screens of pictures and texts.
Click a ring or a thieves' tattoo to read what it means, pick a number in
the two albums, look up an abbreviation tattoo letter by letter, or scroll
through the list of text tattoos.

All 211 pictures and the texts are built into the program; it reads no
files and writes nothing.]=])
# The libraries come from dpkg-shlibdeps (Qt 6 Widgets, Gui and Core, xcb,
# the C++ runtime); the fonts the screens ask for by name are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35, fonts-dejavu-core, fonts-liberation")

include(CPack)
