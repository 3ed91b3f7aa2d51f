# The pictures, word sounds, spoken phrases, music and video clips that
# examples/content/media.json lists, made at build time from nothing but the project and
# Debian packages into the content folder's media/: pictures by picturemaker, sounds and
# phrases spoken by espeak-ng into WAV files, music by ffmpeg (a short tune as MP3), clips by
# ffmpeg (a test pattern with a tone, an MP4 with real headers). Appends the files to
# content_outputs, and the bundles' pictures to the files of their bundles.
find_program(ESPEAK_NG espeak-ng REQUIRED)
find_program(FFMPEG ffmpeg REQUIRED)
set(media_manifest ${content_source}/media.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${media_manifest})
file(READ ${media_manifest} media_json)
set(media_dir ${STANDIN_CONTENT_DIR}/media)

string(JSON picture_count LENGTH "${media_json}" pictures)
math(EXPR picture_last "${picture_count} - 1")
foreach(i RANGE ${picture_last})
  string(JSON word GET "${media_json}" pictures ${i} word)
  string(JSON shape GET "${media_json}" pictures ${i} shape)
  string(JSON color GET "${media_json}" pictures ${i} color)
  set(out ${media_dir}/pictures/${word}.png)
  add_custom_command(OUTPUT ${out}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${media_dir}/pictures
                     COMMAND $<TARGET_FILE:picturemaker> --word ${word} --shape ${shape} --color ${color}
                             --size 128 --out ${out}
                     DEPENDS picturemaker ${media_manifest} VERBATIM)
  list(APPEND content_outputs ${out})
endforeach()

string(JSON sound_count LENGTH "${media_json}" sounds)
math(EXPR sound_last "${sound_count} - 1")
foreach(i RANGE ${sound_last})
  string(JSON word GET "${media_json}" sounds ${i})
  set(out ${media_dir}/sounds/${word}.wav)
  add_custom_command(OUTPUT ${out}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${media_dir}/sounds
                     COMMAND ${ESPEAK_NG} -v en -w ${out} ${word}
                     DEPENDS ${media_manifest} VERBATIM)
  list(APPEND content_outputs ${out})
endforeach()

# Phrases: sentences of the conversations, under a name of their own beside the word sounds.
string(JSON phrase_count LENGTH "${media_json}" phrases)
math(EXPR phrase_last "${phrase_count} - 1")
foreach(i RANGE ${phrase_last})
  string(JSON name GET "${media_json}" phrases ${i} name)
  string(JSON text GET "${media_json}" phrases ${i} text)
  set(out ${media_dir}/sounds/${name}.wav)
  add_custom_command(OUTPUT ${out}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${media_dir}/sounds
                     COMMAND ${ESPEAK_NG} -v en -w ${out} ${text}
                     DEPENDS ${media_manifest} VERBATIM)
  list(APPEND content_outputs ${out})
endforeach()

# Music: a short looping tune in the tone's key as MP3, the form the games fetch their background
# music in.
string(JSON music_count LENGTH "${media_json}" music)
math(EXPR music_last "${music_count} - 1")
foreach(i RANGE ${music_last})
  string(JSON name GET "${media_json}" music ${i} name)
  string(JSON seconds GET "${media_json}" music ${i} seconds)
  string(JSON tone GET "${media_json}" music ${i} tone)
  set(out ${media_dir}/music/${name}.mp3)
  music_tune_source(source ${tone} ${seconds})
  add_custom_command(OUTPUT ${out}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${media_dir}/music
                     COMMAND ${FFMPEG} -nostdin -v error -y
                             -f lavfi -i ${source}
                             -ac 1 -ar 22050 -c:a libmp3lame -b:a 32k -map_metadata -1
                             -fflags +bitexact -id3v2_version 0 ${out}
                     DEPENDS ${media_manifest} VERBATIM)
  list(APPEND content_outputs ${out})
endforeach()

string(JSON clip_count LENGTH "${media_json}" clips)
math(EXPR clip_last "${clip_count} - 1")
foreach(i RANGE ${clip_last})
  string(JSON name GET "${media_json}" clips ${i} name)
  string(JSON seconds GET "${media_json}" clips ${i} seconds)
  string(JSON tone GET "${media_json}" clips ${i} tone)
  set(out ${media_dir}/clips/${name}.mp4)
  add_custom_command(OUTPUT ${out}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${media_dir}/clips
                     COMMAND ${FFMPEG} -nostdin -v error -y
                             -f lavfi -i testsrc=size=96x64:rate=10:duration=${seconds}
                             -f lavfi -i sine=frequency=${tone}:duration=${seconds}
                             -c:v mpeg4 -q:v 12 -c:a aac -b:a 32k -shortest -map_metadata -1
                             -fflags +bitexact -movflags +faststart ${out}
                     DEPENDS ${media_manifest} VERBATIM)
  list(APPEND content_outputs ${out})
endforeach()

# Lesson clips: copies of clips under media/lessons/, outside the streaming host of the version
# record, so that the app downloads them into its lesson folders before they play.
string(JSON lesson_count LENGTH "${media_json}" lessons)
math(EXPR lesson_last "${lesson_count} - 1")
foreach(i RANGE ${lesson_last})
  string(JSON name GET "${media_json}" lessons ${i})
  set(out ${media_dir}/lessons/${name}.mp4)
  add_custom_command(OUTPUT ${out}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${media_dir}/lessons
                     COMMAND ${CMAKE_COMMAND} -E copy ${media_dir}/clips/${name}.mp4 ${out}
                     DEPENDS ${media_dir}/clips/${name}.mp4 VERBATIM)
  list(APPEND content_outputs ${out})
endforeach()

# Sprite sheets: pictures of the list side by side in one row, one frame each, by ffmpeg; a sheet
# that names its `columns` lays the frames out in rows of that many instead.
string(JSON sheet_count LENGTH "${media_json}" sheets)
math(EXPR sheet_last "${sheet_count} - 1")
foreach(i RANGE ${sheet_last})
  string(JSON name GET "${media_json}" sheets ${i} name)
  string(JSON frame_count LENGTH "${media_json}" sheets ${i} frames)
  math(EXPR frame_last "${frame_count} - 1")
  set(inputs "")
  set(frames "")
  foreach(f RANGE ${frame_last})
    string(JSON frame GET "${media_json}" sheets ${i} frames ${f})
    list(APPEND inputs -i ${media_dir}/pictures/${frame}.png)
    list(APPEND frames ${media_dir}/pictures/${frame}.png)
  endforeach()
  set(layout hstack=inputs=${frame_count})
  string(JSON columns ERROR_VARIABLE no_columns GET "${media_json}" sheets ${i} columns)
  if(NOT no_columns)
    math(EXPR rows "${frame_count} / ${columns}")
    set(layout xstack=inputs=${frame_count}:grid=${columns}x${rows})
  endif()
  set(out ${media_dir}/pictures/${name}.png)
  add_custom_command(OUTPUT ${out}
                     COMMAND ${FFMPEG} -nostdin -v error -y ${inputs}
                             -filter_complex ${layout} -frames:v 1 -fflags +bitexact ${out}
                     DEPENDS ${frames} ${media_manifest} VERBATIM)
  list(APPEND content_outputs ${out})
endforeach()

# Pictures of the bundles (onboarding: the congratulations page's), drawn into the staging of
# the bundle that names them: appended to standin_bundle_<bundle>_files before it is packed.
string(JSON bundle_picture_count LENGTH "${media_json}" bundle_pictures)
math(EXPR bundle_picture_last "${bundle_picture_count} - 1")
foreach(i RANGE ${bundle_picture_last})
  foreach(field bundle name word shape color)
    string(JSON ${field} GET "${media_json}" bundle_pictures ${i} ${field})
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/bundle-pictures/${bundle}/${name}.png)
  add_custom_command(OUTPUT ${out}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/bundle-pictures/${bundle}
                     COMMAND $<TARGET_FILE:picturemaker> --word ${word} --shape ${shape} --color ${color}
                             --size 256 --out ${out}
                     DEPENDS picturemaker ${media_manifest} VERBATIM)
  list(APPEND standin_bundle_${bundle}_files ${out})
endforeach()
