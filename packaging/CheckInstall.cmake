# Installs the build under a fresh DESTDIR and checks what a package would hold:
#   cmake -DBUILD_DIR=... -DDESTDIR_ROOT=... -DPREFIX=... -DENV_FILE=... -P CheckInstall.cmake
file(REMOVE_RECURSE ${DESTDIR_ROOT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DESTDIR_ROOT} ${CMAKE_COMMAND} --install ${BUILD_DIR}
  RESULT_VARIABLE rc OUTPUT_QUIET)
set(ENV_FILE ${DESTDIR_ROOT}${ENV_FILE})
set(PREFIX ${DESTDIR_ROOT}${PREFIX})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

set(missing "")
foreach(f bin/tocklark bin/tocklark-server
    share/tocklark/assets/Sprites/Icon/AppIcon.png share/tocklark/assets/Texts
    share/tocklark/assets/Sounds share/applications/tocklark.desktop
    share/icons/hicolor/32x32/apps/tocklark.png share/icons/hicolor/128x128/apps/tocklark.png
    lib/systemd/system/tocklark-server.service lib/systemd/system/tocklark-server@.service)
  if(NOT EXISTS ${PREFIX}/${f})
    list(APPEND missing ${f})
  endif()
endforeach()
if(NOT EXISTS ${ENV_FILE})
  list(APPEND missing ${ENV_FILE})
endif()
if(missing)
  message(FATAL_ERROR "not installed: ${missing}")
endif()

# The icons are PNGs of their stated sizes (width and height at bytes 16-23).
foreach(size 32 128)
  file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/tocklark.png head LIMIT 24 HEX)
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

# Each unit names the environment file and carries no key itself; the
# single server's database and address come from that file, not from its
# command line (which would override the file).
foreach(name tocklark-server tocklark-server@)
  file(READ ${PREFIX}/lib/systemd/system/${name}.service unit)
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

# The installed game finds the installed resources, not the build tree's.
set(data ${PREFIX}/data)
execute_process(COMMAND ${PREFIX}/bin/tocklark --headless --frames 2 --data-dir ${data}
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${rc})")
endif()
file(READ ${data}/debug.log log)
string(FIND "${log}" "assets: ${PREFIX}/share/tocklark/assets" at)
if(at LESS 0)
  message(FATAL_ERROR "the installed game did not take the installed resources:\n${log}")
endif()
execute_process(COMMAND ${PREFIX}/bin/tocklark-server --help RESULT_VARIABLE rc OUTPUT_VARIABLE help)
if(NOT rc EQUAL 0 OR NOT help MATCHES "tocklark-server")
  message(FATAL_ERROR "the installed server's --help failed (${rc})")
endif()
file(REMOVE_RECURSE ${DESTDIR_ROOT})
