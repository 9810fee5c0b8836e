# Fails when a text of the sources is missing from a string table or left unfinished there.
# Runs lupdate over the application's own project file into copies of the tables, so the
# tables in the source tree are never touched, then looks for unfinished entries in every
# language but English (whose table only lists the sources).
#
#   cmake -DLUPDATE=... -DPROJECT_CMAKE=... -DPROJECT_GENERATOR=... -DWORK_DIR=... -P CheckTranslations.cmake
#
# PROJECT_CMAKE is the lupdate project that CMake wrote at configure time; Qt's PROJECT_GENERATOR
# script turns it into the JSON project lupdate reads.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -DIN_FILE=${PROJECT_CMAKE} -DOUT_FILE=${WORK_DIR}/generated.json
                        -P "${PROJECT_GENERATOR}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not make the lupdate project:\n${output}")
endif()
file(READ "${WORK_DIR}/generated.json" project)
string(JSON count LENGTH "${project}" translations)
math(EXPR last "${count} - 1")
set(copies "")
foreach(index RANGE ${last})
    string(JSON table GET "${project}" translations ${index})
    get_filename_component(name "${table}" NAME)
    file(COPY_FILE "${table}" "${WORK_DIR}/${name}")
    string(JSON project SET "${project}" translations ${index} "\"${WORK_DIR}/${name}\"")
    list(APPEND copies "${WORK_DIR}/${name}")
endforeach()
file(WRITE "${WORK_DIR}/project.json" "${project}")

execute_process(COMMAND "${LUPDATE}" -silent -project "${WORK_DIR}/project.json" -locations none -no-obsolete
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()

set(failed FALSE)
foreach(table IN LISTS copies)
    get_filename_component(name "${table}" NAME)
    if(name MATCHES "_en\\.ts$")
        continue()
    endif()
    file(READ "${table}" text)
    # Each message on one line: <source>…</source> … <translation type="unfinished">
    string(REGEX REPLACE "\n *" " " flat "${text}")
    string(REGEX MATCHALL "<message[^>]*>[^<]*<source>[^<]*</source>([^<]|<comment>[^<]*</comment>|<extracomment>[^<]*</extracomment>|<translatorcomment>[^<]*</translatorcomment>)*<translation type=\"unfinished\"" missing "${flat}")
    list(LENGTH missing missingCount)
    if(missingCount GREATER 0)
        set(failed TRUE)
        message("${name}: ${missingCount} text(s) without a finished translation, for example:")
        list(SUBLIST missing 0 5 examples)
        foreach(example IN LISTS examples)
            string(REGEX REPLACE ".*<source>([^<]*)</source>.*" "\\1" source "${example}")
            message("    ${source}")
        endforeach()
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "Translate the texts above in Quillmaren/i18n (after `cmake --build build --target update_translations`).")
endif()
message("Every text of the sources has a finished translation in every table.")
