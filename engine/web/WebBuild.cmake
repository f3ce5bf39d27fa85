# SPDX-License-Identifier: MIT
# The browser build: the same game on the libraries built with Emscripten
# into TOCKLARK_WEB_PREFIX (scripts/web.sh makes them), with the resources
# compiled by a native build's tools (TOCKLARK_WEB_ASSETS).
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "TOCKLARK_WEB needs Emscripten's toolchain: configure with emcmake (scripts/web.sh does)")
endif()
set(TOCKLARK_WEB_PREFIX "" CACHE PATH "Install prefix of the libraries built for the web")
set(TOCKLARK_WEB_ASSETS "" CACHE PATH "The compiled resources (a native build's assets/ folder)")
set(TOCKLARK_WEB_FONT "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf" CACHE FILEPATH "The font packed with the game")
set(TOCKLARK_WEB_FONT_LICENSE "/usr/share/doc/fonts-ipafont-gothic/copyright" CACHE FILEPATH "The licence of the font packed with the game")
if(NOT IS_DIRECTORY "${TOCKLARK_WEB_PREFIX}/lib/pkgconfig")
  message(FATAL_ERROR "TOCKLARK_WEB_PREFIX (${TOCKLARK_WEB_PREFIX}) holds no lib/pkgconfig")
endif()
if(NOT IS_DIRECTORY "${TOCKLARK_WEB_ASSETS}/Sprites")
  message(FATAL_ERROR "TOCKLARK_WEB_ASSETS (${TOCKLARK_WEB_ASSETS}) holds no compiled Sprites/")
endif()

set(TOCKLARK_TESTS OFF CACHE BOOL "" FORCE)
set(TOCKLARK_BENCH OFF CACHE BOOL "" FORCE)
set(TOCKLARK_FUZZ OFF CACHE BOOL "" FORCE)

# Only the web prefix is searched for libraries, never the host's.
list(APPEND CMAKE_FIND_ROOT_PATH "${TOCKLARK_WEB_PREFIX}")
# pkg-config's library folders are absolute paths in the prefix: searched as
# they are, not under Emscripten's system root (which would leave bare -l
# names that Emscripten takes for its ports).
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
list(APPEND CMAKE_PREFIX_PATH "${TOCKLARK_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${TOCKLARK_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(PNG_LIBRARY "${TOCKLARK_WEB_PREFIX}/lib/libpng16.a" CACHE FILEPATH "" FORCE)
set(PNG_PNG_INCLUDE_DIR "${TOCKLARK_WEB_PREFIX}/include" CACHE PATH "" FORCE)
set(ZLIB_LIBRARY "${TOCKLARK_WEB_PREFIX}/lib/libz.a" CACHE FILEPATH "" FORCE)
set(ZLIB_INCLUDE_DIR "${TOCKLARK_WEB_PREFIX}/include" CACHE PATH "" FORCE)

# Inside the page's file system.
set(TK_RUNTIME_ASSET_DIR "/assets")
set(TK_RUNTIME_FONT_PATH "/fonts/ipagp.ttf")
# The whole font, which comes after the start (a first font of the game's
# own characters stands at TK_RUNTIME_FONT_PATH until then).
set(TK_RUNTIME_FULL_FONT_PATH "/fonts/ipagp-full.ttf")
add_compile_definitions(TOCKLARK_FONT_FULL_PATH="${TK_RUNTIME_FULL_FONT_PATH}")

# No threads in the page (no shared memory, so no cross-origin isolation):
# the engine's web code takes what threads carry on the desktop.
add_library(Threads::Threads INTERFACE IMPORTED)
# nlohmann's JSON is headers only: a copy of Debian's, apart from the host's
# other headers.
set(TK_WEB_JSON_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(COPY /usr/include/nlohmann DESTINATION "${TK_WEB_JSON_INCLUDE}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${TK_WEB_JSON_INCLUDE}")
add_compile_definitions(TOCKLARK_WEB=1)

# The engine's sources for the browser: libcurl's transport gives way to
# the fetch transport of engine/web/.
function(web_engine_sources out)
  set(list ${${out}})
  list(FILTER list EXCLUDE REGEX "/engine/CurlTransport\\.cpp$")
  file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/web/*.cpp)
  list(APPEND list ${web_sources})
  set(${out} ${list} PARENT_SCOPE)
endfunction()

function(web_game_target)
  # The libraries' static link lines, from their pkg-config files.
  pkg_check_modules(WEBLIBS REQUIRED sdl2 SDL2_mixer SDL2_ttf sqlite3 libpng zlib vorbisfile freetype2)
  set(out ${CMAKE_BINARY_DIR}/web)
  add_executable(tocklark app/main.cpp)
  target_link_libraries(tocklark PRIVATE tk_app tk_world)
  # By the archives' paths, as link options (CMake would turn library paths
  # back into -l names, and Emscripten takes some of those, -lSDL2_mixer,
  # for its own ports, which its frozen cache cannot build). wasm-ld finds
  # archive members whatever the order.
  set_target_properties(PkgConfig::SDL2 PkgConfig::SQLITE3 PROPERTIES INTERFACE_LINK_LIBRARIES "")
  foreach(flag ${WEBLIBS_STATIC_LDFLAGS})
    # -lNAME, or the archive's own path (SDL_mixer's, SDL_ttf's .pc files).
    set(archive "")
    if(flag MATCHES "^-l(.+)$")
      set(archive "${TOCKLARK_WEB_PREFIX}/lib/lib${CMAKE_MATCH_1}.a")
    elseif(flag MATCHES "^/.*\\.a$")
      set(archive "${flag}")
    endif()
    if(archive AND EXISTS "${archive}")
      target_link_options(tocklark PRIVATE "SHELL:${archive}")
    endif()
  endforeach()
  # Music and sounds travel as Ogg Vorbis: the native build's .ogg files as
  # they are; a sound it left as WAV only is encoded here.
  file(GLOB web_native_oggs CONFIGURE_DEPENDS ${TOCKLARK_WEB_ASSETS}/Sounds/*.ogg)
  file(GLOB web_wavs CONFIGURE_DEPENDS ${TOCKLARK_WEB_ASSETS}/Sounds/*.wav)
  set(TK_WEB_SOUNDS ${CMAKE_BINARY_DIR}/web-sounds)
  set(web_oggs "")
  foreach(native ${web_native_oggs})
    get_filename_component(name ${native} NAME)
    set(ogg ${TK_WEB_SOUNDS}/${name})
    add_custom_command(OUTPUT ${ogg}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${TK_WEB_SOUNDS}
      COMMAND ${CMAKE_COMMAND} -E copy ${native} ${ogg}
      DEPENDS ${native}
      VERBATIM)
    list(APPEND web_oggs ${ogg})
  endforeach()
  foreach(wav ${web_wavs})
    get_filename_component(name ${wav} NAME_WE)
    if(EXISTS ${TOCKLARK_WEB_ASSETS}/Sounds/${name}.ogg)
      continue()
    endif()
    find_program(TK_OGGENC oggenc REQUIRED)
    set(ogg ${TK_WEB_SOUNDS}/${name}.ogg)
    add_custom_command(OUTPUT ${ogg}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${TK_WEB_SOUNDS}
      COMMAND ${TK_OGGENC} --quiet --quality=3 -o ${ogg} ${wav}
      DEPENDS ${wav}
      COMMENT "Ogg Vorbis ${name}"
      VERBATIM)
    list(APPEND web_oggs ${ogg})
  endforeach()
  # The music (bgm_*) and the whole font are the bulk of the download, and
  # nothing is heard before the first touch: they are left out of the
  # game's package and fetched by the page once the game runs, one file at
  # a time (web/shell.js, from late/ beside the page, in the order of
  # late/files.txt: the title's and town's music first, then the font, then
  # the stages' music), so the title needs a third of the bytes and the
  # first music comes early on a slow link. late-files.txt, in the game's
  # package, tells the game's sound that those files are coming; a piece
  # asked for earlier starts when its file is in. The game's package has a
  # font cut down to the game's own characters (scripts/web-first-font.py).
  set(TK_WEB_LATE ${CMAKE_BINARY_DIR}/web-late/late-files.txt)
  set(web_first_oggs "")
  set(web_late_outputs "")
  set(web_late_lines "")
  set(web_late_first "")
  set(web_late_rest "")
  foreach(ogg ${web_oggs})
    get_filename_component(name ${ogg} NAME)
    if(name MATCHES "^bgm_")
      set(moved ${out}/late/assets/Sounds/${name})
      add_custom_command(OUTPUT ${moved}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/late/assets/Sounds
        COMMAND ${CMAKE_COMMAND} -E copy ${ogg} ${moved}
        DEPENDS ${ogg}
        VERBATIM)
      list(APPEND web_late_outputs ${moved})
      string(APPEND web_late_lines "Sounds/${name}\n")
      if(name STREQUAL "bgm_town.ogg")
        string(APPEND web_late_first "assets/Sounds/${name}\n")
      else()
        string(APPEND web_late_rest "assets/Sounds/${name}\n")
      endif()
    else()
      list(APPEND web_first_oggs ${ogg})
    endif()
  endforeach()
  string(REGEX REPLACE "^/" "" web_full_font "${TK_RUNTIME_FULL_FONT_PATH}")
  add_custom_command(OUTPUT ${out}/late/${web_full_font}
    COMMAND ${CMAKE_COMMAND} -E copy ${TOCKLARK_WEB_FONT} ${out}/late/${web_full_font}
    DEPENDS ${TOCKLARK_WEB_FONT}
    VERBATIM)
  list(APPEND web_late_outputs ${out}/late/${web_full_font})
  # The font's licence asks that its text goes with every copy of the font.
  add_custom_command(OUTPUT ${out}/fonts/ipagp-LICENSE.txt
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy ${TOCKLARK_WEB_FONT_LICENSE} ${out}/fonts/ipagp-LICENSE.txt
    DEPENDS ${TOCKLARK_WEB_FONT_LICENSE}
    VERBATIM)
  list(APPEND web_late_outputs ${out}/fonts/ipagp-LICENSE.txt)
  file(WRITE ${TK_WEB_LATE}.in "${web_late_lines}")
  configure_file(${TK_WEB_LATE}.in ${TK_WEB_LATE} COPYONLY)
  # The page's list: paths under late/, each also the file's path in the
  # game's file system.
  file(WRITE ${CMAKE_BINARY_DIR}/web-late/files.txt.in "${web_late_first}${web_full_font}\n${web_late_rest}")
  configure_file(${CMAKE_BINARY_DIR}/web-late/files.txt.in ${out}/late/files.txt COPYONLY)
  # The game package's sounds: all but the music.
  set(TK_WEB_FIRST_SOUNDS ${CMAKE_BINARY_DIR}/web-first-sounds)
  set(web_first_copies "")
  foreach(ogg ${web_first_oggs})
    get_filename_component(name ${ogg} NAME)
    add_custom_command(OUTPUT ${TK_WEB_FIRST_SOUNDS}/${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${TK_WEB_FIRST_SOUNDS}
      COMMAND ${CMAKE_COMMAND} -E copy ${ogg} ${TK_WEB_FIRST_SOUNDS}/${name}
      DEPENDS ${ogg}
      VERBATIM)
    list(APPEND web_first_copies ${TK_WEB_FIRST_SOUNDS}/${name})
  endforeach()
  # The first font: Debian's python3 with python3-fonttools cuts it from the
  # whole one, keeping every character of the game's sources and texts.
  find_program(TK_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  set(TK_WEB_FIRST_FONT ${CMAKE_BINARY_DIR}/web-fonts/first.ttf)
  file(GLOB_RECURSE web_text_sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/*.cpp ${CMAKE_SOURCE_DIR}/*.h ${CMAKE_SOURCE_DIR}/assets/*)
  list(FILTER web_text_sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/(build[^/]*|tests|docs|fuzz|bench|packaging|scripts|server|tools|\\.git)/")
  file(GLOB web_texts CONFIGURE_DEPENDS ${TOCKLARK_WEB_ASSETS}/Texts/*)
  add_custom_command(OUTPUT ${TK_WEB_FIRST_FONT}
    COMMAND ${TK_FONT_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/web-first-font.py ${TOCKLARK_WEB_FONT} ${TK_WEB_FIRST_FONT}
      ${CMAKE_SOURCE_DIR} ${TOCKLARK_WEB_ASSETS}/Texts
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web-first-font.py ${TOCKLARK_WEB_FONT} ${web_text_sources} ${web_texts}
    COMMENT "The first font"
    VERBATIM)
  add_custom_target(tk_web_sounds DEPENDS ${web_first_copies} ${web_late_outputs} ${TK_WEB_FIRST_FONT})
  add_dependencies(tocklark tk_web_sounds)
  set_property(TARGET tocklark APPEND PROPERTY LINK_DEPENDS ${web_first_copies} ${TK_WEB_LATE} ${TK_WEB_FIRST_FONT})
  set(pre ${CMAKE_SOURCE_DIR}/engine/web/tocklark-pre.js)
  target_link_options(tocklark PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sFETCH=1
    -sMIN_WEBGL_VERSION=1
    -sEXIT_RUNTIME=0
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_tocklark_text_typed,_tocklark_text_backspace,_tocklark_text_enter,_tocklark_state_json,_tocklark_storage_flushes,_tocklark_frame_work_ms,_tocklark_storage_busy,_tocklark_page_back,_tocklark_page_hidden,_tocklark_late_files_arrived
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8,FS
    -lidbfs.js
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/library_share.js"
    "SHELL:--pre-js ${pre}"
    "SHELL:--preload-file ${TOCKLARK_WEB_ASSETS}/Sprites@/assets/Sprites"
    "SHELL:--preload-file ${TK_WEB_FIRST_SOUNDS}@/assets/Sounds"
    "SHELL:--preload-file ${TK_WEB_LATE}@/assets/late-files.txt"
    "SHELL:--preload-file ${TOCKLARK_WEB_ASSETS}/Texts@/assets/Texts"
    "SHELL:--preload-file ${TK_WEB_FIRST_FONT}@${TK_RUNTIME_FONT_PATH}")
  set_property(TARGET tocklark APPEND PROPERTY LINK_DEPENDS ${pre} ${CMAKE_SOURCE_DIR}/web/library_share.js)
  set_target_properties(tocklark PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${out} SUFFIX ".js")
  # The page's files (web/, with a plain page of the engine's when there is none).
  file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
  # A change to the page's files makes the folder again.
  set_property(TARGET tocklark APPEND PROPERTY LINK_DEPENDS ${page_files})
  add_custom_command(TARGET tocklark POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/engine/web/plain-page.html ${out}/plain.html
    VERBATIM)
  if(EXISTS ${CMAKE_SOURCE_DIR}/web/index.html)
    # Then the home-screen icons and the offline cache's list of every file
    # (scripts/web-shell.py, with the native build's sheet compiler).
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(TOCKLARK_WEB_SHEETC "${TOCKLARK_WEB_ASSETS}/../tools/tk_sheetc" CACHE FILEPATH "The native tk_sheetc")
    add_custom_command(TARGET tocklark POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/web ${out}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/web-shell.py ${out} --sheetc ${TOCKLARK_WEB_SHEETC}
      VERBATIM)
  else()
    add_custom_command(TARGET tocklark POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/engine/web/plain-page.html ${out}/index.html
      VERBATIM)
  endif()
endfunction()
