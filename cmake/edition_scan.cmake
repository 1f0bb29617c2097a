# Which sources depend on the edition, found from the sources themselves.
#
# A file depends on the width of vertex numbers (and so on the edition) when it
# names VANZO_VINT_BITS (src/core/base/edition.h does, and so does any file that
# tests the macro) or when it includes, through any chain of #include "...", a
# file that does. Everything else is compiled once, without VANZO_VINT_BITS,
# and linked into all three editions; there src/core/base/edition.h stops the
# compile with an #error, and -Wundef makes an `#if VANZO_VINT_BITS` an error
# too, so a file that starts to depend on the edition cannot slip into the
# shared libraries unnoticed (re-running cmake moves it over). The scan follows files, not folders: moving a file into
# another folder needs no edit here.

# vanzo_scan_editions(<root> <out>): sets <out> to the absolute paths of the
# .cpp and .h files under <root> that depend on the width. Quoted includes
# are looked up beside the including file, then under <root>.
function(vanzo_scan_editions root out)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/*.cpp ${root}/*.h)
  set(dependent "")
  set(undecided "")
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "VANZO_VINT_BITS|^[ \t]*#[ \t]*include[ \t]*\"")
    string(MAKE_C_IDENTIFIER "${f}" key)
    set(inc_${key} "")
    set(marked FALSE)
    get_filename_component(here ${f} DIRECTORY)
    foreach(line IN LISTS lines)
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(name ${CMAKE_MATCH_1})
        if(EXISTS ${here}/${name})
          get_filename_component(p ${here}/${name} ABSOLUTE)
          list(APPEND inc_${key} ${p})
        elseif(EXISTS ${root}/${name})
          get_filename_component(p ${root}/${name} ABSOLUTE)
          list(APPEND inc_${key} ${p})
        endif()
      elseif(line MATCHES "VANZO_VINT_BITS")
        set(marked TRUE)
      endif()
    endforeach()
    if(marked)
      list(APPEND dependent ${f})
    else()
      list(APPEND undecided ${f})
    endif()
  endforeach()

  # A file including a dependent file is dependent: repeat until nothing moves.
  set(changed TRUE)
  while(changed)
    set(changed FALSE)
    set(still "")
    foreach(f ${undecided})
      string(MAKE_C_IDENTIFIER "${f}" key)
      set(hit FALSE)
      foreach(i IN LISTS inc_${key})
        if(i IN_LIST dependent)
          set(hit TRUE)
          break()
        endif()
      endforeach()
      if(hit)
        list(APPEND dependent ${f})
        set(changed TRUE)
      else()
        list(APPEND still ${f})
      endif()
    endforeach()
    set(undecided ${still})
  endwhile()
  set(${out} ${dependent} PARENT_SCOPE)
endfunction()

# vanzo_split_by_edition(<dependent-list-var> <shared-out> <edition-out> <sources>...):
# splits <sources> into those compiled once and those compiled per width.
function(vanzo_split_by_edition dependent shared_out edition_out)
  set(shared "")
  set(per_edition "")
  foreach(s ${ARGN})
    get_filename_component(p ${s} ABSOLUTE)
    if(p IN_LIST ${dependent})
      list(APPEND per_edition ${s})
    else()
      list(APPEND shared ${s})
    endif()
  endforeach()
  set(${shared_out} ${shared} PARENT_SCOPE)
  set(${edition_out} ${per_edition} PARENT_SCOPE)
endfunction()
