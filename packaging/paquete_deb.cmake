# The Debian package, built by `cpack -G DEB` from the install rules. Its dependencies are the
# libraries the two programs link, found by dpkg-shlibdeps, plus what they load by name: the
# SVG plugins that draw the buttons' icons, Qt's Spanish translation and the fonts the window
# falls back on.
set(CPACK_PACKAGE_NAME trazalia)
set(CPACK_PACKAGE_VENDOR "Trazalia")
set(CPACK_PACKAGE_CONTACT "Equipo de Trazalia <trazalia@example.org>"
    CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "genera los GML de parcelas y edificios que acepta el Catastro")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/doc/descripcion.txt)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(TRAZALIA_REVISION 1)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TRAZALIA_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-translations-l10n, fonts-dejavu-core")

include(CPack)
