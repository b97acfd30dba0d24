# How gcc's release build lays out the programs it links. Every start of the game pays for what the loader and
# the first page faults touch, so the flags here are chosen by what they save at a start, measured side by side
# with the build before them. The clang builds (the sanitizer and fuzzing tree) keep their own flags.
#
# Tried and left out: -O2 (2 MB less text and ~50 fewer faults, but ~2.5 ms slower a start: the rasteriser's
# loops and the rest run slower); link-time optimisation (its whole-program inliner splits the rasteriser's
# inner loops into calls, +1.5..2 ms a start; with the rasteriser compiled apart it saves no more than
# --gc-sections does, for a 40 s link after every change); -z now (no faster than lazy binding here, so neither
# is -fno-plt).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR QUINDLE_SANITIZE)
  return()
endif()

# A section for each function and object, and the linker drops those nothing reaches: ~0.8 MB less text in the
# game, so fewer of its pages are faulted in while it starts.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections -Wl,-O1)

# The 23,600 relative relocations of a position-independent program packed as bitmaps (DT_RELR): the loader
# reads ~4 KB of them instead of 570 KB. Needs binutils 2.38 and glibc 2.36.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" QUINDLE_LINKER_PACKS_RELOCATIONS)
if(QUINDLE_LINKER_PACKS_RELOCATIONS)
  add_link_options(-Wl,-z,pack-relative-relocs)
endif()
