# Runs one end-to-end case: the program starts headless in a fresh scratch
# folder holding the case's files (all but expected/), plays run.log (or
# run.mcr, played as a macro file that asks its parameters again), and
# every file in expected/ must equal the file of that name in the scratch
# folder byte for byte, with lines holding "Time spent" and lines beginning
# with "Date: " masked. The exit status and the message boxes (standard
# error) are kept in the scratch folder as _status and _stderr, so a case
# checks them by listing those names in expected/. answers.txt, when the
# case has one, answers the dialogs.
#
#   cmake -DPROGRAM=<exe> -DCASE_DIR=<case> -DWORK_DIR=<scratch> -P run_case.cmake

foreach(var PROGRAM CASE_DIR WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(GLOB inputs LIST_DIRECTORIES true RELATIVE "${CASE_DIR}" "${CASE_DIR}/*")
foreach(f ${inputs})
  if(NOT f STREQUAL "expected")
    file(COPY "${CASE_DIR}/${f}" DESTINATION "${WORK_DIR}")
  endif()
endforeach()

set(env VANZO_HEADLESS=1)
if(EXISTS "${WORK_DIR}/answers.txt")
  list(APPEND env VANZO_ANSWERS=answers.txt)
else()
  list(APPEND env VANZO_ANSWERS=)
endif()
set(job run.log)
if(EXISTS "${WORK_DIR}/run.mcr")
  set(job run.mcr)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${env} "${PROGRAM}" ${job}
  WORKING_DIRECTORY "${WORK_DIR}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 120)
file(WRITE "${WORK_DIR}/_status" "${status}\n")
file(WRITE "${WORK_DIR}/_stderr" "${err}")

function(masked path result)
  file(READ "${path}" text)
  string(REGEX REPLACE "[^\n]*Time spent[^\n]*" "<time spent>" text "${text}")
  string(REGEX REPLACE "(^|\n)Date: [^\n]*" "\\1<date>" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE expected RELATIVE "${CASE_DIR}/expected" "${CASE_DIR}/expected/*")
if(NOT expected)
  message(FATAL_ERROR "${CASE_DIR} has no expected/ files")
endif()
set(failed "")
foreach(f ${expected})
  if(NOT EXISTS "${WORK_DIR}/${f}")
    string(APPEND failed "missing: ${f}\n")
    continue()
  endif()
  masked("${CASE_DIR}/expected/${f}" want)
  masked("${WORK_DIR}/${f}" got)
  if(NOT want STREQUAL got)
    string(APPEND failed "differs: ${f}\n--- expected\n${want}\n--- written\n${got}\n")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "exit status ${status}\n${failed}")
endif()
