# One source, three programs. Only the width of vertex numbers needs a
# compilation of its own: the width-dependent sources are compiled once with
# VANZO_VINT_BITS=32 (Vanzo and VanzoMox, which pick their edition when the
# program is linked) and once with VANZO_VINT_BITS=64 (VanzoTox).
set(VANZO_EDITIONS "1;2;3" CACHE STRING "Editions to build (1 Vanzo, 2 VanzoMox, 3 VanzoTox)")

set(VANZO_EDITION_NAME_1 Vanzo)
set(VANZO_EDITION_NAME_2 VanzoMox)
set(VANZO_EDITION_NAME_3 VanzoTox)

# The widths the editions asked for need: 32 for 1 and 2, 64 for 3.
set(VANZO_WIDTHS "")
foreach(ed ${VANZO_EDITIONS})
  if(ed STREQUAL "3")
    list(APPEND VANZO_WIDTHS 64)
  else()
    list(APPEND VANZO_WIDTHS 32)
  endif()
endforeach()
list(REMOVE_DUPLICATES VANZO_WIDTHS)

# vanzo_edition_width(<edition> <out>): the width edition <edition> is compiled with.
function(vanzo_edition_width edition out)
  if(edition STREQUAL "3")
    set(${out} 64 PARENT_SCOPE)
  else()
    set(${out} 32 PARENT_SCOPE)
  endif()
endfunction()

# vanzo_width_target(<target> <bits>): compiles <target> for that width.
function(vanzo_width_target target bits)
  target_compile_definitions(${target} PUBLIC VANZO_VINT_BITS=${bits})
endfunction()
