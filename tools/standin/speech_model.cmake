# The stand-in's acoustic model: Debian's US English model adapted by MAP to espeak-ng's voices,
# the voices the tests, the demo and the accuracy table speak with. speech-adapt says some 2400
# words of the pronouncing dictionary in eleven voices (none of them a word of
# examples/content/words.txt); sphinx_fe makes their features, sphinxtrain's bw gathers the
# statistics under the model and map_adapt moves the model's means, variances, weights and
# transitions towards them. Defines STANDIN_ACOUSTIC_MODEL, the adapted model's folder, and
# STANDIN_LANGUAGE_MODEL, the free search's words (speech-adapt words), and STANDIN_SPEECH_DICTIONARY,
# the folder of the recogniser's pronouncing dictionary, all made by the target standin_speech_model.
find_program(SPHINX_FE sphinx_fe REQUIRED)
find_program(SPHINX_MDEF_CONVERT pocketsphinx_mdef_convert REQUIRED)
find_program(SPHINX_BW bw PATHS /usr/lib/sphinxtrain NO_DEFAULT_PATH REQUIRED)
find_program(SPHINX_MAP_ADAPT map_adapt PATHS /usr/lib/sphinxtrain NO_DEFAULT_PATH REQUIRED)

set(debian_model ${POCKETSPHINX_MODEL_DIR}/en-us/en-us)
set(debian_dict ${POCKETSPHINX_MODEL_DIR}/en-us/cmudict-en-us.dict)
set(held_out_words ${PROJECT_SOURCE_DIR}/examples/content/words.txt)
set(adapt_dir ${CMAKE_CURRENT_BINARY_DIR}/speech-adaptation)
set(STANDIN_ACOUSTIC_MODEL ${CMAKE_CURRENT_BINARY_DIR}/speech-model CACHE INTERNAL "adapted acoustic model")
set(adapted ${STANDIN_ACOUSTIC_MODEL})

# The words are spoken and their features made once (in audio/, some 1.1 GB, removed once the
# model is made); bw's statistics are gathered in four parts that the build runs side by side,
# and map_adapt reads them together.
set(adapt_parts 4)
set(audio ${adapt_dir}/audio)
add_custom_command(
  OUTPUT ${adapt_dir}/adapt.fileids
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${adapt_dir}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${audio}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${debian_model} ${adapt_dir}/base
  COMMAND $<TARGET_FILE:speech-adapt> weights ${debian_model}/sendump ${adapt_dir}/base/mixture_weights
  COMMAND $<TARGET_FILE:speech-adapt> speak ${debian_dict} ${held_out_words} ${audio}
  COMMAND ${SPHINX_FE} -argfile ${debian_model}/feat.params -samprate 16000 -c ${audio}/adapt.fileids
          -di ${audio} -do ${audio} -ei raw -eo mfc -raw yes -input_endian little -dither yes -seed 1 > ${adapt_dir}/fe.log 2>&1
  COMMAND ${SPHINX_MDEF_CONVERT} -text ${debian_model}/mdef ${adapt_dir}/mdef.txt > ${adapt_dir}/mdef.log 2>&1
  COMMAND ${CMAKE_COMMAND} -E copy ${audio}/adapt.fileids ${audio}/adapt.transcription ${adapt_dir}/
  DEPENDS speech-adapt ${held_out_words}
  COMMENT "Speaking the stand-in's adaptation words in espeak-ng's voices"
  VERBATIM)
set(part_counts)
set(part_dirs)
foreach(part RANGE 1 ${adapt_parts})
  set(part_dir ${adapt_dir}/part${part})
  add_custom_command(
    OUTPUT ${part_dir}/gauden_counts
    COMMAND ${CMAKE_COMMAND} -E make_directory ${part_dir}
    COMMAND ${SPHINX_BW} -hmmdir ${adapt_dir}/base -moddeffn ${adapt_dir}/mdef.txt
            -ts2cbfn .ptm. -feat 1s_c_d_dd -svspec 0-12/13-25/26-38 -cmn batch -agc none -dictfn ${debian_dict}
            -fdictfn ${debian_model}/noisedict -ctlfn ${adapt_dir}/adapt.fileids -cepdir ${audio}
            -lsnfn ${adapt_dir}/adapt.transcription -part ${part} -npart ${adapt_parts} -accumdir ${part_dir}
            > ${part_dir}/bw.log 2>&1
    DEPENDS ${adapt_dir}/adapt.fileids
    COMMENT "Gathering the adaptation's statistics, part ${part} of ${adapt_parts}"
    VERBATIM)
  list(APPEND part_counts ${part_dir}/gauden_counts)
  list(APPEND part_dirs ${part_dir})
endforeach()
# map_adapt reads a list of folders as one argument, comma-separated.
list(JOIN part_dirs "," part_dirs)
add_custom_command(
  OUTPUT ${adapted}/means
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${adapted}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${adapted}
  COMMAND ${SPHINX_MAP_ADAPT} -moddeffn ${adapt_dir}/mdef.txt -ts2cbfn .ptm. -meanfn ${debian_model}/means
          -varfn ${debian_model}/variances -mixwfn ${adapt_dir}/base/mixture_weights
          -tmatfn ${debian_model}/transition_matrices -accumdir ${part_dirs}
          -mapmeanfn ${adapted}/means -mapvarfn ${adapted}/variances -mapmixwfn ${adapted}/mixture_weights
          -maptmatfn ${adapted}/transition_matrices > ${adapt_dir}/map.log 2>&1
  COMMAND ${CMAKE_COMMAND} -E copy ${debian_model}/feat.params ${debian_model}/mdef ${debian_model}/noisedict ${adapted}/
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${audio}
  DEPENDS ${part_counts}
  COMMENT "Adapting the stand-in's acoustic model to espeak-ng's voices"
  VERBATIM)

set(STANDIN_LANGUAGE_MODEL ${CMAKE_CURRENT_BINARY_DIR}/speech-words.lm CACHE INTERNAL "the free search's words")
set(content_words ${PROJECT_SOURCE_DIR}/examples/content/media.json ${held_out_words})
add_custom_command(
  OUTPUT ${STANDIN_LANGUAGE_MODEL}
  COMMAND $<TARGET_FILE:speech-adapt> words ${POCKETSPHINX_MODEL_DIR}/en-us/en-us.lm.bin
          ${PROJECT_SOURCE_DIR}/examples/content ${STANDIN_LANGUAGE_MODEL}
  DEPENDS speech-adapt ${content_words}
  COMMENT "Weighting the stand-in's words toward the content's"
  VERBATIM)
# The recogniser's pronouncing dictionary: Debian's, with the content's words it lacks
# (examples/content/pronunciations.txt) and the content's words' British forms as alternates
# (speech-dictionary).
set(STANDIN_SPEECH_DICTIONARY ${CMAKE_CURRENT_BINARY_DIR}/speech-dict CACHE INTERNAL "pronouncing dictionary")
add_custom_command(
  OUTPUT ${STANDIN_SPEECH_DICTIONARY}/cmudict-en-us.dict
  COMMAND ${CMAKE_COMMAND} -E make_directory ${STANDIN_SPEECH_DICTIONARY}
  COMMAND $<TARGET_FILE:speech-dictionary> ${debian_dict} ${PROJECT_SOURCE_DIR}/examples/content
          ${STANDIN_SPEECH_DICTIONARY}/cmudict-en-us.dict
  DEPENDS speech-dictionary ${debian_dict} ${content_words} ${PROJECT_SOURCE_DIR}/examples/content/pronunciations.txt
  COMMENT "Adding British forms to the stand-in's pronouncing dictionary"
  VERBATIM)
add_custom_target(standin_speech_model ALL DEPENDS ${adapted}/means ${STANDIN_LANGUAGE_MODEL}
                                                   ${STANDIN_SPEECH_DICTIONARY}/cmudict-en-us.dict)
