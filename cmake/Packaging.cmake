# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh) packs the install
# tree under /usr. The libraries the executables link (Qt 6, libpng, zlib, the C++ runtime)
# become dependencies through dpkg-shlibdeps; the rest is what the studio runs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zor-studio)
set(CPACK_PACKAGE_VENDOR "ZOR Studio")
set(CPACK_PACKAGE_CONTACT "ZOR Studio developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "constructor of Java ME phone games for non-programmers")
set(CPACK_PACKAGE_DESCRIPTION
    "ZOR Studio builds MIDP 2.0 games from tile maps, animated sprites, levels and a table of\n\
events, and runs them in its own emulator. The command line zorc converts and builds projects\n\
without the window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The JDK's jar packs the games, ecj compiles them, ProGuard preverifies them, and a JRE with
# its window libraries runs the emulator; without a platform plugin Qt opens no window, and
# without Qt's translations its standard buttons and file dialogs speak English.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "default-jdk-headless, default-jre, ecj, proguard-cli, qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, xdg-utils")
include(CPack)
