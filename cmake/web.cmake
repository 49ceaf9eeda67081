# The browser build (emscripten), with the static libraries scripts/build-web-libs made
# (configure with -DCMAKE_FIND_ROOT_PATH=PREFIX; `make web` does it all).
set(GV_WEB_DIR ${CMAKE_SOURCE_DIR}/web)

# Debian's emscripten 3.1.6 ships libc++ 13: <coroutine> comes from web/compat (a wrapper of
# <experimental/coroutine>); clang 14 then warns that std::experimental is deprecated.
add_compile_options(-isystem ${GV_WEB_DIR}/compat -Wno-deprecated-experimental-coroutine)
# emscripten only lets a throw abort unless exceptions are on when compiling and linking; the
# game and yaml-cpp throw and catch. The browser's own exceptions, not emscripten's older
# -fexceptions, which sends every call that may unwind out through JavaScript and back: that
# made building the game scene several times slower than the rest of the code.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The static SDL2_image/_ttf/_mixer packages name their targets NAME::NAME-static only.
function(gv_web_aliases)
  foreach(lib SDL2_image SDL2_ttf SDL2_mixer)
    if(TARGET ${lib}::${lib}-static AND NOT TARGET ${lib}::${lib})
      add_library(${lib}::${lib} INTERFACE IMPORTED)
      set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
    endif()
  endforeach()
endfunction()

# The page: index.html, index.js, index.wasm and index.data (the assets and both fonts) in the
# build folder. The game's page then gets what makes it an app (web/release.py: the manifest, the
# icons, the service worker, the files precompressed). The driver's page
# (GLOAMVALE_WEB_DRIVER_PAGE) packs the driver scripts too, and is never made an app.
function(gv_web_page target)
  set(fonts ${CMAKE_BINARY_DIR}/fonts)
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.yaml ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
  # The Japanese font is 6 MB whole: only the glyphs the game's texts use are shipped.
  add_custom_command(OUTPUT ${fonts}/ipagp.ttf ${fonts}/DejaVuSans.ttf
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/web-fonts ${fonts} ${CMAKE_SOURCE_DIR}
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web-fonts ${texts}
    COMMENT "Bundling the fonts (the Japanese one cut to the game's glyphs)")
  add_custom_target(${target}_fonts DEPENDS ${fonts}/ipagp.ttf ${fonts}/DejaVuSans.ttf)
  add_dependencies(${target} ${target}_fonts)
  # The data package is made at link time: link again when anything packed in it changes.
  file(GLOB_RECURSE packed CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  # Only what the game plays: no driver script, no notes.
  set(data_files
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--exclude-file *.gv" "SHELL:--exclude-file *.md"
    "SHELL:--preload-file ${fonts}@/fonts")
  if(GLOAMVALE_WEB_DRIVER_PAGE)
    file(GLOB_RECURSE scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scripts/* ${GV_WEB_DIR}/scripts/*)
    list(APPEND packed ${scripts})
    # The driver scripts, both the tests' and the page's own, beside the game's files.
    set(data_files
      "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
      "SHELL:--exclude-file *.md"
      "SHELL:--preload-file ${fonts}@/fonts"
      "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/tests/scripts@/scripts"
      "SHELL:--preload-file ${GV_WEB_DIR}/scripts@/scripts/web")
  endif()
  list(JOIN packed ";" packed_list)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html"
    LINK_DEPENDS "${GV_WEB_DIR}/shell.html;${fonts}/ipagp.ttf;${packed_list}")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
    -sFORCE_FILESYSTEM=1
    # Debian's emcc crashes minifying HTML (it calls htmlmin with a nested list).
    -sMINIFY_HTML=0
    # SDL 2.26's web audio calls these JS helpers; emscripten's own SDL2 port adds them.
    # (A response file: a literal $ does not survive CMake, Ninja and the shell.)
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${GV_WEB_DIR}/sdl2_js_deps.txt
    "SHELL:--shell-file ${GV_WEB_DIR}/shell.html"
    ${data_files})
  if(NOT GLOAMVALE_WEB_DRIVER_PAGE)
    file(GLOB app_files CONFIGURE_DEPENDS ${GV_WEB_DIR}/app/*)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND python3 ${GV_WEB_DIR}/release.py ${CMAKE_BINARY_DIR}
      COMMENT "Making the page an app: manifest, icons, service worker, precompressed files")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${GV_WEB_DIR}/release.py;${app_files}")
  endif()
endfunction()

# The libraries' own SDL2 headers, ahead of the old ones emscripten carries for its built-in SDL.
list(GET CMAKE_FIND_ROOT_PATH 0 GV_WEB_LIBS)
add_compile_options(-I${GV_WEB_LIBS}/include/SDL2)
