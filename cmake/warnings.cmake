# Warnings for our own targets only (system and third-party headers are not
# ours to fix). Every warning is an error.
function(paxelon_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wnon-virtual-dtor -Werror)
endfunction()

# Native programs land in build/bin/.
function(paxelon_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PAXELON_BIN_DIR})
  paxelon_warnings(${target})
endfunction()
