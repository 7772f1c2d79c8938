# cpack: the installed tree as the Debian package kelmora_<version>_<arch>.deb. The libraries it needs come from
# dpkg-shlibdeps (dpkg-dev, and the `file` tool that CPack uses to find the programs); the fonts are named by hand:
# IPA for the Japanese text, DejaVu for the English edition's.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelmora)
set(CPACK_PACKAGE_VENDOR "The Kelmora developers")
set(CPACK_PACKAGE_CONTACT "${KELMORA_PACKAGER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tower-defence game with visual-novel story scenes")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-dejavu-core")
# The long description; CPack indents it and puts the summary above.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A lazy prince defends his village on a board of 19 by 17 cells against
eight stages of monsters: he deploys, levels and withdraws fighters and
builds fences and walls. Between the battles the story is told in scenes
with typed lines and character portraits. Three save slots, three
difficulties, and time attack and endurance once the campaign is cleared
on the hardest one.

The game follows the desktop's language: Japanese, or English for any
other. It is played with the mouse.")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebianGames.cmake)
include(CPack)
