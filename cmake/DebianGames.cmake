# Run by cpack before it packs the staged tree: Debian keeps the programs of games in /usr/games, not /usr/bin.
# The launcher finds the game from its own place, and both folders lie one step below the prefix.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(EXISTS "${staged}/bin/kelmora")
  file(MAKE_DIRECTORY "${staged}/games")
  file(RENAME "${staged}/bin/kelmora" "${staged}/games/kelmora")
  file(GLOB left "${staged}/bin/*")
  if(NOT left)
    file(REMOVE_RECURSE "${staged}/bin")
  endif()
endif()
