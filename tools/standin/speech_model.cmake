# The stand-in's acoustic model: Debian's US English model adapted by MAP to espeak-ng's voices,
# the voices the tests, the demo and the accuracy table speak with. speech-adapt says some 400
# words of the pronouncing dictionary in eleven voices (none of them a word of
# examples/content/words.txt); sphinx_fe makes their features, sphinxtrain's bw gathers the
# statistics under the model and map_adapt moves the model's means, variances, weights and
# transitions towards them. Defines STANDIN_ACOUSTIC_MODEL, the adapted model's folder, and
# STANDIN_LANGUAGE_MODEL, the free search's words (speech-adapt words), both made by the target
# standin_speech_model.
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

add_custom_command(
  OUTPUT ${adapted}/means
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${adapt_dir} ${adapted}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${adapt_dir} ${adapted}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${debian_model} ${adapt_dir}/base
  COMMAND $<TARGET_FILE:speech-adapt> weights ${debian_model}/sendump ${adapt_dir}/base/mixture_weights
  COMMAND $<TARGET_FILE:speech-adapt> speak ${debian_dict} ${held_out_words} ${adapt_dir}
  COMMAND ${SPHINX_FE} -argfile ${debian_model}/feat.params -samprate 16000 -c ${adapt_dir}/adapt.fileids
          -di ${adapt_dir} -do ${adapt_dir} -ei raw -eo mfc -raw yes -input_endian little -dither yes -seed 1 > ${adapt_dir}/fe.log 2>&1
  COMMAND ${SPHINX_MDEF_CONVERT} -text ${debian_model}/mdef ${adapt_dir}/mdef.txt > ${adapt_dir}/mdef.log 2>&1
  COMMAND ${SPHINX_BW} -hmmdir ${adapt_dir}/base -moddeffn ${adapt_dir}/mdef.txt
          -ts2cbfn .ptm. -feat 1s_c_d_dd -svspec 0-12/13-25/26-38 -cmn batch -agc none -dictfn ${debian_dict}
          -fdictfn ${debian_model}/noisedict -ctlfn ${adapt_dir}/adapt.fileids -cepdir ${adapt_dir}
          -lsnfn ${adapt_dir}/adapt.transcription -accumdir ${adapt_dir} > ${adapt_dir}/bw.log 2>&1
  COMMAND ${SPHINX_MAP_ADAPT} -moddeffn ${adapt_dir}/mdef.txt -ts2cbfn .ptm. -meanfn ${debian_model}/means
          -varfn ${debian_model}/variances -mixwfn ${adapt_dir}/base/mixture_weights
          -tmatfn ${debian_model}/transition_matrices -accumdir ${adapt_dir} -mapmeanfn ${adapted}/means
          -mapvarfn ${adapted}/variances -mapmixwfn ${adapted}/mixture_weights
          -maptmatfn ${adapted}/transition_matrices > ${adapt_dir}/map.log 2>&1
  COMMAND ${CMAKE_COMMAND} -E copy ${debian_model}/feat.params ${debian_model}/mdef ${debian_model}/noisedict ${adapted}/
  # The spoken words and their features (some 200 MB) are kept only while a step fails, with its log.
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${adapt_dir}
  DEPENDS speech-adapt ${held_out_words}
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
add_custom_target(standin_speech_model ALL DEPENDS ${adapted}/means ${STANDIN_LANGUAGE_MODEL})
