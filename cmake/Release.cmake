# The files that carry the version and its release day: the software-centre entry, the Debian change log and the
# manual page.
set(KELMORA_APPSTREAM_ID kelmora)
set(KELMORA_PACKAGER "Kelmora developers <kelmora@example.org>" CACHE STRING
    "Maintainer of the Debian package and signer of its change log, as \"Name <mail>\"")

# The release day in the change log's form, "Fri, 18 Dec 2026 12:00:00 +0000"; the weekday by Zeller's rule.
if(NOT KELMORA_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([01][0-9])-([0-3][0-9])$")
  message(FATAL_ERROR "KELMORA_RELEASE_DATE must be YYYY-MM-DD, not '${KELMORA_RELEASE_DATE}'")
endif()
set(release_year ${CMAKE_MATCH_1})
set(release_month ${CMAKE_MATCH_2})
set(release_day ${CMAKE_MATCH_3})
string(REGEX REPLACE "^0" "" release_month "${release_month}")
string(REGEX REPLACE "^0" "" release_day "${release_day}")
set(y ${release_year})
set(m ${release_month})
if(m LESS 3)
  math(EXPR m "${m} + 12")
  math(EXPR y "${y} - 1")
endif()
math(EXPR weekday "(${release_day} + (13 * (${m} + 1)) / 5 + ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400) % 7")
set(weekdays Sat Sun Mon Tue Wed Thu Fri)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET weekdays ${weekday} weekday)
math(EXPR month_index "${release_month} - 1")
list(GET months ${month_index} month)
set(KELMORA_CHANGELOG_DATE "${weekday}, ${release_day} ${month} ${release_year} 12:00:00 +0000")

set(KELMORA_METAINFO ${CMAKE_BINARY_DIR}/packaging/${KELMORA_APPSTREAM_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/kelmora.metainfo.xml.in ${KELMORA_METAINFO} @ONLY)

# The change log and the manual page, compressed as Debian wants them: no time stamp in the gzip header.
foreach(page changelog kelmora.6)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/${page}.in ${CMAKE_BINARY_DIR}/packaging/${page} @ONLY)
  execute_process(COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/packaging/${page}
                  OUTPUT_FILE ${CMAKE_BINARY_DIR}/packaging/${page}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(KELMORA_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
set(KELMORA_MANUAL ${CMAKE_BINARY_DIR}/packaging/kelmora.6.gz)
