# cmake --install: the game under libexec, its data and icons under share, a menu entry, and the launcher in bin
# that runs the game in the player's own folder. Paths follow GNUInstallDirs and DESTDIR.
include(GNUInstallDirs)

set(KELMORA_GAME_DIR ${CMAKE_INSTALL_LIBEXECDIR}/kelmora)
set(KELMORA_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/kelmora)
set(KELMORA_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)

install(TARGETS kelmora RUNTIME DESTINATION ${KELMORA_GAME_DIR})
install(DIRECTORY ${KELMORA_DATA_DIR}/ DESTINATION ${KELMORA_SHARE_DIR}/date PATTERN ".generated" EXCLUDE)
foreach(size 16 32 48 64 128 256)
  install(FILES ${KELMORA_ICON_DIR}/${size}x${size}/apps/kelmora.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/kelmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The launcher finds the game and its data from its own place, so a staged (DESTDIR) or moved tree works too.
file(RELATIVE_PATH KELMORA_BIN_TO_PREFIX ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX})
if(KELMORA_BIN_TO_PREFIX STREQUAL "")
  set(KELMORA_BIN_TO_PREFIX ".")
endif()
file(RELATIVE_PATH KELMORA_GAME_PATH ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/kelmora/kelmora)
file(RELATIVE_PATH KELMORA_DATA_PATH ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_DATADIR}/kelmora/date)
configure_file(${CMAKE_SOURCE_DIR}/scripts/kelmora ${CMAKE_BINARY_DIR}/kelmora-launcher @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/kelmora-launcher DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME kelmora)

# The software-centre entry, the manual page, and the copyright notice and change log that a Debian package carries
# (cmake/Release.cmake writes the versioned ones).
install(FILES ${KELMORA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${KELMORA_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${KELMORA_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})
