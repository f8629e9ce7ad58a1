# Runs lupdate over the program's sources on copies of the .ts files and fails
# when a text has no translation yet (new in the sources) or a translation has
# lost its text (gone from the sources): the files are then out of date, and
# "cmake --build build --target update_translations" plus the translator's
# work brings them back.
#
#   cmake -DPROJECT=<the lupdate project .cmake> -DLUPDATE=<lupdate>
#         -DGENERATOR=<GenerateLUpdateProject.cmake> -DWORK=<folder> -P TranslationsComplete.cmake
include(${PROJECT})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(copies)
foreach(ts ${lupdate_translations})
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK})
  list(APPEND copies ${WORK}/${name})
endforeach()
file(WRITE ${WORK}/project.cmake
  "set(lupdate_project_file \"${lupdate_project_file}\")\n"
  "set(lupdate_include_paths \"${lupdate_include_paths}\")\n"
  "set(lupdate_sources \"${lupdate_sources}\")\n"
  "set(lupdate_translations \"${copies}\")\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${WORK}/project.cmake -DOUT_FILE=${WORK}/project.json
                        -P ${GENERATOR} RESULT_VARIABLE generated)
if(NOT generated EQUAL 0)
  message(FATAL_ERROR "the lupdate project could not be written")
endif()
# Without -no-obsolete: a text gone from the sources stays, marked, and is found below.
execute_process(COMMAND ${LUPDATE} -project ${WORK}/project.json -locations none
                RESULT_VARIABLE updated OUTPUT_VARIABLE said ERROR_VARIABLE said)
message(STATUS "${said}")
if(NOT updated EQUAL 0)
  message(FATAL_ERROR "lupdate failed")
endif()
set(faults 0)
foreach(ts ${copies})
  file(READ ${ts} text)
  foreach(kind unfinished vanished obsolete)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"${kind}\"" found "${text}")
    list(LENGTH found count)
    if(count GREATER 0)
      math(EXPR faults "${faults} + ${count}")
      get_filename_component(name ${ts} NAME)
      message("${name}: ${count} ${kind}:")
      foreach(entry ${found})
        string(REGEX REPLACE "<source>([^<]*)</source>.*" "  \\1" entry "${entry}")
        message("${entry}")
      endforeach()
    endif()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} texts without a translation or translations without a text")
endif()
