# Unity batches: several .cpp files of a target compiled as one unit, so the
# headers they share are parsed, and their inline functions and templates
# compiled, once for the batch instead of once a file (about half the
# processor time of a build). cmake/unity_groups.py reads the names each file
# declares at namespace scope and batches only files whose names do not
# clash; a file that defines macros is compiled alone, and so is any file of
# a target without batches.
#
# The batches are made when cmake runs. A file that gains a name clashing
# with a file of its batch fails to compile ("redefinition of ..."): re-run
# cmake (`cmake build`) and the batches are made anew. VANZO_UNITY=OFF builds
# every file on its own, which rebuilds less after a one-file edit.
option(VANZO_UNITY "Compile each target's sources in unity batches" ON)
set(VANZO_UNITY_BATCH 32 CACHE STRING "Most .cpp files in one unity batch")
if(VANZO_UNITY)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
endif()
set(VANZO_UNITY_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/unity_groups.py)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${VANZO_UNITY_SCRIPT})

# vanzo_unity(<target> <batches>): compiles <target> in the unity batches
# named <batches>_<n>. Targets that share sources (the two widths' libraries,
# a folder's test programs) share the batches: they are made once, from the
# first such target's sources, and a target with fewer of the files gets the
# batches' members it has.
function(vanzo_unity target batches)
  if(NOT VANZO_UNITY)
    return()
  endif()
  get_property(done GLOBAL PROPERTY vanzo_unity_${batches})
  if(NOT done)
    get_target_property(sources ${target} SOURCES)
    set(list "")
    foreach(s ${sources})
      if(s MATCHES "\\.cpp$")
        get_filename_component(p ${s} ABSOLUTE)
        string(APPEND list "${p}\n")
      endif()
    endforeach()
    set(dir ${CMAKE_BINARY_DIR}/unity_batches)
    file(WRITE ${dir}/${batches}.txt "${list}")
    execute_process(COMMAND ${Python3_EXECUTABLE} ${VANZO_UNITY_SCRIPT} ${VANZO_UNITY_BATCH}
                            ${batches} ${dir}/${batches}.txt ${dir}/${batches}.cmake
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "cmake/unity_groups.py failed for ${target}")
    endif()
    include(${dir}/${batches}.cmake)
    set_property(GLOBAL PROPERTY vanzo_unity_${batches} TRUE)
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # In a batch the .cpp files are included files, so GCC's warning about a
  # test fixture in an anonymous namespace (meant for headers) misfires.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
