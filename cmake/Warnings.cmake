# Warnings as errors on our own code, and the sanitizer switch.
# gcc's release build is the gate for warnings; clang's builds (the sanitizer and fuzzing ones) show its own
# further warnings without stopping on them.
function(quindle_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-missing-field-initializers)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE -Wno-error)
  endif()
endfunction()

# Clang's undefined-behaviour checks include the dynamic type of downcasts and member calls (vptr), which
# gcc's do not: the sanitizer build is clang's.
if(QUINDLE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# The fuzz targets (fuzz/) need every library built with libFuzzer's coverage.
if(QUINDLE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUINDLE_FUZZ needs clang (libFuzzer)")
  endif()
  # Clang 14's check of indirect calls' types cannot lay out a coroutine with coverage counters ("cannot
  # represent a difference across sections"): that one check is left out of the fuzzing build.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
