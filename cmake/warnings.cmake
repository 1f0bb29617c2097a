# Warnings are errors in every target of the project.
function(vanzo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
