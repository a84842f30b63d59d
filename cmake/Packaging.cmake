# The Debian package: `cpack -G DEB` in the build folder packs what
# `cmake --install` puts in place into one .deb: both programs in the games
# folder with the two analysis tools, their program folder in the shared data
# folder, desktop entries, AppStream descriptions, icons, manual pages and the
# package's copyright and changelog.
#
# The package holds what was built before: cpack builds nothing itself, so the
# programs and their pictures are built first, as the README says. A build
# for the package keeps LARKSPIN_HARDENING on (the default).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

# The command-line tools beside the programs, for players who want the numbers
# (in the games folder too: the package is a games package).
install(TARGETS gin_analyze vp_analyze RUNTIME DESTINATION ${LARKSPIN_INSTALL_GAMESDIR})

# Manual pages and the package's own documents, compressed as Debian keeps
# them (no name or time in the gzip header, so the package is reproducible).
find_program(LARKSPIN_GZIP gzip REQUIRED)
set(LARKSPIN_DEBIAN_RELEASE 1)
set(LARKSPIN_DEBIAN_VERSION ${PROJECT_VERSION}-${LARKSPIN_DEBIAN_RELEASE})
set(package_docs ${CMAKE_BINARY_DIR}/package)
function(larkspin_gzipped source target)
  configure_file(${source} ${package_docs}/${target} @ONLY)
  execute_process(COMMAND ${LARKSPIN_GZIP} -9nf ${package_docs}/${target} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
foreach(page vellacard.6 tessaro.6 gin-analyze.1 vp-analyze.1)
  string(REGEX MATCH "[0-9]$" section ${page})
  larkspin_gzipped(${PROJECT_SOURCE_DIR}/man/${page} man/${page})
  install(FILES ${package_docs}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
larkspin_gzipped(${CMAKE_CURRENT_LIST_DIR}/debian/changelog changelog.Debian)
install(FILES ${package_docs}/changelog.Debian.gz ${CMAKE_CURRENT_LIST_DIR}/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/larkspin)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME larkspin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME larkspin)
set(CPACK_PACKAGE_VENDOR "Larkspin")
set(CPACK_PACKAGE_CONTACT "Larkspin <support@larkspin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Vellacard (gin rummy) and Tessaro (video poker trainer)")
# Lines of the control file's long description (no line longer than 80).
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Vellacard plays gin rummy against the computer, with three rule variants\n"
  "(Simple, Standard and Oklahoma), computer opponents of several strengths,\n"
  "matches to 100 points, statistics and a hint of what a strong player\n"
  "would do.\n"
  ".\n"
  "Tessaro trains the strategy of nine jacks-or-better video poker games: it\n"
  "deals the hands, tells when a hold was not the best one and shows the\n"
  "expected value of every choice.\n"
  ".\n"
  "The tools gin-analyze and vp-analyze examine hands from the command line.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY larkspin)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${LARKSPIN_DEBIAN_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.larkspin.example")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The libraries the programs link come from dpkg-shlibdeps; the Qt plugins
# that read the pictures are loaded at
# run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-image-formats-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
