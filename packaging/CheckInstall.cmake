# SPDX-License-Identifier: MIT
# Installs the build under a fresh DESTDIR and checks what the packages would hold:
#   cmake -DBUILD_DIR=... -DDESTDIR_ROOT=... -DPREFIX=... -DENV_FILE=... -DSYSTEMD_DIR=...
#         -DSBINDIR=... -DMETAINFO=... -P CheckInstall.cmake
file(REMOVE_RECURSE ${DESTDIR_ROOT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DESTDIR_ROOT} ${CMAKE_COMMAND} --install ${BUILD_DIR}
  RESULT_VARIABLE rc OUTPUT_QUIET)
set(ENV_FILE ${DESTDIR_ROOT}${ENV_FILE})
set(PREFIX ${DESTDIR_ROOT}${PREFIX})
if(IS_ABSOLUTE ${SYSTEMD_DIR})
  set(UNIT ${DESTDIR_ROOT}${SYSTEMD_DIR}/tocklark-server.service)
else()
  set(UNIT ${PREFIX}/${SYSTEMD_DIR}/tocklark-server.service)
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

set(DATA ${PREFIX}/share/games/tocklark)
set(missing "")
foreach(f games/tocklark ${SBINDIR}/tocklark-server
    share/games/tocklark/Sprites/Icon/AppIcon.png share/games/tocklark/Sprites/Icon/AppIcon.txt
    share/games/tocklark/Texts/COLLECTION_TIPS_ENG.txt share/games/tocklark/Sounds/bgm_town.ogg
    share/applications/tocklark.desktop share/metainfo/${METAINFO}
    share/man/man6/tocklark.6.gz share/man/man8/tocklark-server.8.gz
    share/doc/tocklark/copyright share/doc/tocklark/changelog.Debian.gz
    share/doc/tocklark-data/copyright share/doc/tocklark-data/changelog.Debian.gz
    share/doc/tocklark-server/copyright share/doc/tocklark-server/changelog.Debian.gz)
  if(NOT EXISTS ${PREFIX}/${f})
    list(APPEND missing ${f})
  endif()
endforeach()
foreach(f ${ENV_FILE} ${UNIT})
  if(NOT EXISTS ${f})
    list(APPEND missing ${f})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed: ${missing}")
endif()

# Only run-time files in the data folder: pictures with their slice lists,
# texts and Ogg sounds, none of the build's own files (Makefiles, CMakeFiles,
# WAV intermediates).
file(GLOB_RECURSE data_files LIST_DIRECTORIES false RELATIVE ${DATA} ${DATA}/*)
set(stray "")
foreach(f ${data_files})
  if(NOT f MATCHES "^Sprites/.*\\.(png|txt)$" AND NOT f MATCHES "^Texts/[^/]*\\.txt$"
     AND NOT f MATCHES "^Sounds/[^/]*\\.ogg$")
    list(APPEND stray ${f})
  endif()
endforeach()
if(stray)
  message(FATAL_ERROR "not a run-time file of the data folder: ${stray}")
endif()

# The icons are PNGs of their stated sizes (width and height at bytes 16-23).
foreach(size 16 32 48 64 128 256)
  set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/tocklark.png)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "no ${size} px icon")
  endif()
  file(READ ${icon} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 magic)
  string(SUBSTRING "${head}" 32 16 dims)
  math(EXPR hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" hex "${hex}")
  string(LENGTH "${hex}" n)
  while(n LESS 4)
    string(PREPEND hex "0")
    string(LENGTH "${hex}" n)
  endwhile()
  if(NOT magic STREQUAL "89504e470d0a1a0a" OR NOT dims STREQUAL "0000${hex}0000${hex}")
    message(FATAL_ERROR "icon ${size}: not a ${size} x ${size} PNG (header ${head})")
  endif()
endforeach()

file(READ ${PREFIX}/share/applications/tocklark.desktop desktop)
foreach(line "Exec=tocklark" "Icon=tocklark" "Type=Application")
  string(FIND "${desktop}" "\n${line}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "desktop entry lacks ${line}")
  endif()
endforeach()
file(READ ${PREFIX}/share/metainfo/${METAINFO} metainfo)
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">tocklark.desktop</launchable>")
  message(FATAL_ERROR "the metainfo does not launch the desktop entry")
endif()

# Each unit names the environment file and carries no key itself; the
# single server's database and address come from that file, not from its
# command line (which would override the file).
get_filename_component(UNIT_DIR ${UNIT} DIRECTORY)
foreach(name tocklark-server tocklark-server@)
  set(file ${UNIT_DIR}/${name}.service)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${name}: the unit is not installed (${file})")
  endif()
  file(READ ${file} unit)
  if(NOT unit MATCHES "\nEnvironmentFile=/[^\n]*tocklark-server.env\n" OR unit MATCHES "TOCKLARK_[A-Z]*_KEY=")
    message(FATAL_ERROR "${name}: the unit must read its keys from the environment file:\n${unit}")
  endif()
  if(unit MATCHES "@[A-Z_]+@")
    message(FATAL_ERROR "${name}: the unit has unfilled placeholders:\n${unit}")
  endif()
  if(unit MATCHES "\nExecStart=[^\n]*--db")
    message(FATAL_ERROR "${name}: the unit's command line overrides the environment file's TOCKLARK_DB:\n${unit}")
  endif()
endforeach()

# The installed game finds the installed resources, not the build tree's,
# and plays them: a quest's start loads its music and effects.
set(data ${PREFIX}/data)
execute_process(COMMAND ${PREFIX}/games/tocklark --headless --frames 2 --data-dir ${data}
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${rc})")
endif()
file(READ ${data}/debug.log log)
string(FIND "${log}" "assets: ${DATA}\n" at)
if(at LESS 0)
  message(FATAL_ERROR "the installed game did not take the installed resources:\n${log}")
endif()
execute_process(COMMAND ${PREFIX}/${SBINDIR}/tocklark-server --help RESULT_VARIABLE rc OUTPUT_VARIABLE help)
if(NOT rc EQUAL 0 OR NOT help MATCHES "tocklark-server")
  message(FATAL_ERROR "the installed server's --help failed (${rc})")
endif()
file(REMOVE_RECURSE ${DESTDIR_ROOT})
