# A Debian package with `cpack -G DEB` from a configured build tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grundwacht)
set(CPACK_PACKAGE_VENDOR "Grundwacht")
set(CPACK_PACKAGE_CONTACT "Grundwacht-Entwickler <entwickler@grundwacht.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Minensuche auf einem Feld von 16 × 16 Zellen")
set(CPACK_PACKAGE_DESCRIPTION
    "Unter 16 × 16 Zellen liegen 40 Minen. Die linke Maustaste deckt auf, die rechte setzt\n\
Fahnen; gewonnen ist, wenn genau die Minen eine Fahne tragen.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries come from what the program links; the faces it draws with are data.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-dejavu-core")
include(CPack)
