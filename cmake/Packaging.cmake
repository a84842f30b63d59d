# The Debian package: `cpack -G DEB` in the build folder packs what
# `cmake --install` puts in place (both programs with their program folder,
# desktop entries, AppStream descriptions and icons) into one .deb.
#
# The package holds what was built before: cpack builds nothing itself, so the
# programs and their pictures are built first, as the README says.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME larkspin)
set(CPACK_PACKAGE_VENDOR "Larkspin")
set(CPACK_PACKAGE_CONTACT "Larkspin <support@larkspin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Vellacard (gin rummy) and Tessaro (video poker trainer)")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Vellacard plays gin rummy against the computer, with three rule variants, "
  "computer opponents of several strengths, matches to 100 and statistics. "
  "Tessaro trains the strategy of nine jacks-or-better video poker games.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY larkspin)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.larkspin.example")
# The libraries the programs link come from dpkg-shlibdeps; the Qt plugins
# that read the pictures are loaded at
# run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-image-formats-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
