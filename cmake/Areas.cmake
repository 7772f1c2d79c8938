# The game's libraries, one per area, and the one direction in which they may use one another:
#
#   app ──> menus ──> stage ──> battle ───────────> record ──> platform
#                 │         └──> story ──> assets ──┘
#                 └──> assets
#
# A library sees only its own headers and those of the libraries below it: each has an include folder of its own
# in the build tree, holding links to its folder alone, and gets the folders of what it uses through its links.
# So an include against the direction fails to compile ("No such file or directory"), and each library is linked
# once on its own, whole, with only what it uses, so a call against the direction fails to link.
#
# The record (GameState and the fields each area keeps in it, with the types it holds) lies below every area: its
# include folder links the files that make it up, one by one, wherever they live.

set(KELMORA_FACES ${CMAKE_BINARY_DIR}/faces)

# kelmora_face(NAME PATH...): the include folder of library NAME, with a link to each PATH (a folder or a file,
# relative to the source tree) at the same place inside it.
function(kelmora_face name)
  set(face ${KELMORA_FACES}/${name})
  file(REMOVE_RECURSE ${face})
  foreach(path ${ARGN})
    get_filename_component(parent ${face}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${face}/${path} SYMBOLIC)
  endforeach()
endfunction()

# kelmora_area(NAME SOURCES file... USES lib...): the library kelmora_NAME from the sources, seeing its face and
# the faces of what it uses; and its link check, which links all of it with nothing else.
function(kelmora_area name)
  cmake_parse_arguments(AREA "" "" "SOURCES;USES" ${ARGN})
  add_library(kelmora_${name} STATIC ${AREA_SOURCES})
  target_include_directories(kelmora_${name} PUBLIC ${KELMORA_FACES}/${name})
  target_link_libraries(kelmora_${name} PUBLIC ${AREA_USES})
  kelmora_flags(kelmora_${name})
  add_executable(kelmora_${name}_links ${CMAKE_SOURCE_DIR}/cmake/LinksAlone.cpp)
  target_link_libraries(kelmora_${name}_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,kelmora_${name}>")
  kelmora_flags(kelmora_${name}_links)
endfunction()

# The record: its header, the fields of every area and the types they hold.
kelmora_face(record
  app/GameState.h app/Language.h app/ExtrasFields.inc app/PadFields.inc
  assets/GameFields.inc assets/Sounds.h assets/Layout.h
  battle/GameFields.inc battle/Records.h battle/Kinds.h
  stage/WaveFields.inc stage/HudFields.inc stage/HudExtrasFields.inc stage/GameFields.inc
  menus/GameFields.inc menus/Settings.h menus/SettingsFields.inc story/Reading.h
  story/StoryPlayer.h story/AutoAdvance.h story/Backlog.h)
foreach(area platform assets battle story stage menus app)
  kelmora_face(${area} ${area})
endforeach()

file(GLOB KELMORA_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.cpp)
set(KELMORA_RECORD_SOURCES ${CMAKE_SOURCE_DIR}/app/GameState.cpp ${CMAKE_SOURCE_DIR}/app/Language.cpp)
list(REMOVE_ITEM KELMORA_APP_SOURCES ${KELMORA_RECORD_SOURCES} ${CMAKE_SOURCE_DIR}/app/main.cpp)

kelmora_area(record SOURCES ${KELMORA_RECORD_SOURCES} USES kelmora_platform)
foreach(area assets battle story stage menus)
  file(GLOB area_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${area}/*.cpp)
  set(KELMORA_${area}_SOURCES ${area_sources})
endforeach()
kelmora_area(assets SOURCES ${KELMORA_assets_SOURCES} USES kelmora_record)
kelmora_area(battle SOURCES ${KELMORA_battle_SOURCES} USES kelmora_record)
kelmora_area(story SOURCES ${KELMORA_story_SOURCES} USES kelmora_assets)
kelmora_area(stage SOURCES ${KELMORA_stage_SOURCES} USES kelmora_battle kelmora_story)
kelmora_area(menus SOURCES ${KELMORA_menus_SOURCES} USES kelmora_stage kelmora_assets)
kelmora_area(app SOURCES ${KELMORA_APP_SOURCES} USES kelmora_menus)

# Everything above, for the program, the tools and the tests, which may include any header of the tree.
add_library(kelmora_game INTERFACE)
target_link_libraries(kelmora_game INTERFACE kelmora_app)
target_include_directories(kelmora_game INTERFACE ${CMAKE_SOURCE_DIR})
