# A Debian package with `cpack -G DEB` from a configured build tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grundwacht)
set(CPACK_PACKAGE_VENDOR "Grundwacht")
set(CPACK_PACKAGE_CONTACT "Grundwacht-Entwickler <entwickler@grundwacht.invalid>")
# Debian's package descriptions are English, with translations kept apart; lines stay
# within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mine-clearing game on a board of 16 x 16 cells")
set(CPACK_PACKAGE_DESCRIPTION
    "Under a board of 16 x 16 cells lie 40 hidden mines. The left mouse button\n\
uncovers a cell and shows how many mines touch it; the right one plants a\n\
flag. The game is won when exactly the mines carry a flag.\n\
\n\
The game's texts are German.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries come from what the program links; the faces it draws with are data.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's window-system plugins are only a recommendation of its GUI library, yet without the X11
# one the game cannot open its window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-dejavu-core, qt6-qpa-plugins")

# Strip as Debian does: also without the compiler's version notes in .comment. Runs after
# the program's own install rule, when cpack asks for stripped files.
install(CODE "
if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${GRUNDWACHT_INSTALL_BINDIR}/grundwacht\"
        COMMAND_ERROR_IS_FATAL ANY)
endif()")

include(CPack)
