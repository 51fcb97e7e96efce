# brisol_warnings(): the project's warnings, on for every target of the calling directory and
# those below it; third-party headers come in as system headers. The Windows build's host tools
# (cmake/host) are held to the same.
function(brisol_warnings)
  add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
                      -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
endfunction()
