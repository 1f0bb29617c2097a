# One source, three programs. The subsystem sources are compiled once per
# edition with VANZO_EDITION = 1 (Vanzo), 2 (VanzoMox), 3 (VanzoTox).
set(VANZO_EDITIONS "1;2;3" CACHE STRING "Editions to build (1 Vanzo, 2 VanzoMox, 3 VanzoTox)")

set(VANZO_EDITION_NAME_1 Vanzo)
set(VANZO_EDITION_NAME_2 VanzoMox)
set(VANZO_EDITION_NAME_3 VanzoTox)

# vanzo_edition_target(<target> <edition>): compiles <target> for that edition.
function(vanzo_edition_target target edition)
  target_compile_definitions(${target} PUBLIC VANZO_EDITION=${edition})
endfunction()
