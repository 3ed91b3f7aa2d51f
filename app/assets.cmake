# The app's built-in resources beside the executable (where the engine looks first): a copy of
# the source tree's assets/ and the short sounds that app/sounds.json lists, made at build time
# by ffmpeg into assets/Sounds/<folder>/<name>.wav (SFX: the named interface sounds as plain
# tones, BGM: the background music as short looping tunes in the tone's key), and the pictures
# that app/pictures.json lists, drawn by picturemaker into assets/<folder>/<name>.png (the tour's
# built-in quests and backgrounds, and the interface's avatars, scene icons, buttons, panels and
# icons), and the playroom television's own video, made by ffmpeg into assets/Videos/.
find_program(FFMPEG ffmpeg REQUIRED)
set(app_assets_dir ${CMAKE_CURRENT_BINARY_DIR}/assets)
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(file IN LISTS asset_files)
  configure_file(${PROJECT_SOURCE_DIR}/assets/${file} ${app_assets_dir}/${file} COPYONLY)
endforeach()

set(sound_manifest ${CMAKE_CURRENT_SOURCE_DIR}/sounds.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sound_manifest})
file(READ ${sound_manifest} sounds_json)
set(asset_outputs)
foreach(folder SFX BGM)
  string(JSON count LENGTH "${sounds_json}" ${folder})
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name GET "${sounds_json}" ${folder} ${i} name)
    string(JSON tone GET "${sounds_json}" ${folder} ${i} tone)
    string(JSON seconds GET "${sounds_json}" ${folder} ${i} seconds)
    set(out ${app_assets_dir}/Sounds/${folder}/${name}.wav)
    set(source sine=frequency=${tone}:duration=${seconds})
    if(folder STREQUAL "BGM")
      music_tune_source(source ${tone} ${seconds})
    endif()
    add_custom_command(OUTPUT ${out}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${app_assets_dir}/Sounds/${folder}
                       COMMAND ${FFMPEG} -nostdin -v error -y -f lavfi -i ${source}
                               -ac 1 -ar 22050 -c:a pcm_s16le -map_metadata -1 -fflags +bitexact ${out}
                       DEPENDS ${sound_manifest} VERBATIM)
    list(APPEND asset_outputs ${out})
  endforeach()
endforeach()

set(picture_manifest ${CMAKE_CURRENT_SOURCE_DIR}/pictures.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${picture_manifest})
file(READ ${picture_manifest} pictures_json)
string(JSON picture_count LENGTH "${pictures_json}" pictures)
math(EXPR picture_last "${picture_count} - 1")
# An entry with a "kind" is one of the interface's pictures (panel, button, icon, background,
# face) under its "name", or under each of its "names"; the others are word pictures.
foreach(i RANGE ${picture_last})
  foreach(field folder color size)
    string(JSON ${field} GET "${pictures_json}" pictures ${i} ${field})
  endforeach()
  string(JSON kind ERROR_VARIABLE no_kind GET "${pictures_json}" pictures ${i} kind)
  if(no_kind)
    string(JSON word GET "${pictures_json}" pictures ${i} word)
    string(JSON shape GET "${pictures_json}" pictures ${i} shape)
    set(names ${word})
    set(how --word ${word} --shape ${shape})
  else()
    string(JSON glyph ERROR_VARIABLE no_glyph GET "${pictures_json}" pictures ${i} glyph)
    set(how --kind ${kind})
    if(NOT no_glyph)
      list(APPEND how --glyph ${glyph})
    endif()
    string(JSON names ERROR_VARIABLE one_name GET "${pictures_json}" pictures ${i} names)
    if(one_name)
      string(JSON names GET "${pictures_json}" pictures ${i} name)
    else()
      string(JSON name_count LENGTH "${pictures_json}" pictures ${i} names)
      math(EXPR name_last "${name_count} - 1")
      set(names)
      foreach(n RANGE ${name_last})
        string(JSON name GET "${pictures_json}" pictures ${i} names ${n})
        list(APPEND names ${name})
      endforeach()
    endif()
  endif()
  foreach(name IN LISTS names)
    set(out ${app_assets_dir}/${folder}/${name}.png)
    add_custom_command(OUTPUT ${out}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${app_assets_dir}/${folder}
                       COMMAND $<TARGET_FILE:picturemaker> ${how} --color ${color} --size ${size} --out ${out}
                       DEPENDS picturemaker ${picture_manifest} VERBATIM)
    list(APPEND asset_outputs ${out})
  endforeach()
endforeach()
# The playroom television's own video: two seconds of a test pattern with a tone, an MP4 with real
# headers, for a room whose remote configuration names no video.
set(tv_video ${app_assets_dir}/Videos/PlayroomTv.mp4)
add_custom_command(OUTPUT ${tv_video}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${app_assets_dir}/Videos
                   COMMAND ${FFMPEG} -nostdin -v error -y
                           -f lavfi -i testsrc=size=96x64:rate=10:duration=2
                           -f lavfi -i sine=frequency=523:duration=2
                           -c:v mpeg4 -q:v 12 -c:a aac -b:a 32k -shortest -map_metadata -1
                           -fflags +bitexact -movflags +faststart ${tv_video}
                   VERBATIM)
list(APPEND asset_outputs ${tv_video})
add_custom_target(app_assets ALL DEPENDS ${asset_outputs})
