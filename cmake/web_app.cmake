# The page: ropewalk.js/.wasm/.data beside our own page, manifest, service worker and icons, in build/web/site.
set(RW_SITE ${CMAKE_BINARY_DIR}/site)
set(RW_SYSTEM_FONT /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)

# The font, cut to the characters the texts use, takes the system font's place in the page's file system.
file(GLOB_RECURSE RW_TEXTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.txt ${PROJECT_SOURCE_DIR}/data/*.json)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/font.ttf
  COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/web/subset_font.py ${RW_SYSTEM_FONT}
          ${CMAKE_CURRENT_BINARY_DIR}/font.ttf ${PROJECT_SOURCE_DIR}/data
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/web/subset_font.py ${RW_TEXTS}
  COMMENT "Cutting the font to the characters the game shows")
add_custom_target(web_font DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/font.ttf)

add_executable(ropewalk web_main.cpp)
add_dependencies(ropewalk web_font)
target_link_libraries(ropewalk PRIVATE ropewalk_app)
set_target_properties(ropewalk PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${RW_SITE})
file(GLOB_RECURSE RW_DATA_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
set_property(TARGET ropewalk APPEND PROPERTY LINK_DEPENDS ${RW_DATA_FILES} ${CMAKE_CURRENT_BINARY_DIR}/font.ttf)
target_link_options(ropewalk PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data@/data"
  "SHELL:--preload-file ${CMAKE_CURRENT_BINARY_DIR}/font.ttf@${RW_SYSTEM_FONT}"
  # SDL reaches these from its JavaScript glue by name only, so the linker must be told to keep them.
  # (read from a file: a dollar sign would not survive the shell)
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library_funcs.json"
  "SHELL:-sEXPORTED_RUNTIME_METHODS=[FS,addRunDependency,removeRunDependency,ccall,HEAPF32]"
  "SHELL:-sEXPORTED_FUNCTIONS=[_main,_malloc,_free]")

foreach(file index.html boot.js sw.js manifest.webmanifest icon.svg)
  add_custom_command(TARGET ropewalk POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/web/${file} ${RW_SITE}/${file})
endforeach()
foreach(size 192 512)
  add_custom_command(TARGET ropewalk POST_BUILD
    COMMAND rsvg-convert -w ${size} -h ${size} ${PROJECT_SOURCE_DIR}/web/icon.svg -o ${RW_SITE}/icon-${size}.png)
endforeach()
