# The app's built-in resources beside the executable (where the engine looks first): a copy of
# the source tree's assets/ and the short sounds that app/sounds.json lists, made at build time
# by ffmpeg into assets/Sounds/<folder>/<name>.wav (SFX: the named interface sounds as plain
# tones, BGM: the background music as short looping tunes in the tone's key), and the pictures that app/pictures.json lists, drawn
# by picturemaker into assets/<folder>/<word>.png (the tour's built-in quests and backgrounds).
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
foreach(i RANGE ${picture_last})
  foreach(field folder word shape color size)
    string(JSON ${field} GET "${pictures_json}" pictures ${i} ${field})
  endforeach()
  set(out ${app_assets_dir}/${folder}/${word}.png)
  add_custom_command(OUTPUT ${out}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${app_assets_dir}/${folder}
                     COMMAND $<TARGET_FILE:picturemaker> --word ${word} --shape ${shape} --color ${color}
                             --size ${size} --out ${out}
                     DEPENDS picturemaker ${picture_manifest} VERBATIM)
  list(APPEND asset_outputs ${out})
endforeach()
add_custom_target(app_assets ALL DEPENDS ${asset_outputs})
