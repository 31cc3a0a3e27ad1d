# The browser build: libraries from the prefix that tools/web-deps.sh builds, the header-only ones as Debian
# installs them (linked into the prefix so no native header path reaches the compiler).
set(RW_WEB_PREFIX "" CACHE PATH "prefix made by tools/web-deps.sh")
if(NOT RW_WEB_PREFIX)
  message(FATAL_ERROR "the web build needs -DRW_WEB_PREFIX=<the prefix tools/web-deps.sh prints>")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${RW_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${RW_WEB_PREFIX}")

# CMake 3.25 knows no whole-archive feature for this platform; wasm-ld speaks the GNU flags.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# Emscripten's sysroot carries a stand-in SDL2 config that asks for its downloadable port; use ours.
foreach(pkg SDL2 SDL2_image SDL2_ttf SDL2_mixer box2d fmt)
  set(${pkg}_DIR "${RW_WEB_PREFIX}/lib/cmake/${pkg}" CACHE PATH "" FORCE)
endforeach()

# Its clang knows coroutines only through the experimental names, and warns that it does.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

find_package(box2d REQUIRED)
find_package(SDL2 REQUIRED)
# SDL_image decodes PNG with its built-in stb, yet its installed config still asks for libpng.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(fmt REQUIRED)
find_library(RW_SQLITE sqlite3 REQUIRED)

# The satellite libraries export only their static targets.
foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()
add_library(SQLite::SQLite3 INTERFACE IMPORTED)
target_link_libraries(SQLite::SQLite3 INTERFACE "${RW_SQLITE}")
target_include_directories(SQLite::SQLite3 INTERFACE "${RW_WEB_PREFIX}/include")

foreach(header nlohmann_json glm CLI11)
  add_library(${header}::${header} INTERFACE IMPORTED)
  target_include_directories(${header}::${header} INTERFACE "${RW_WEB_PREFIX}/include/header-only")
endforeach()
