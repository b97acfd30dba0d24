# Content steps that install a file into the asset root as it is.
#
#   quindle_copy_assets(<target> FILES <src>... DEST <dir> [EXTENSION <ext>] [COMMENT <what>])
#
# copies every source file into <dir> under its own name (or with its extension replaced by <ext>), one
# step per file so that editing one copies only it, and hangs the copies on the new target <target>,
# which the `assets` target depends on. A source given relative to the calling folder keeps its sub-folders.
function(quindle_copy_assets target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DEST;EXTENSION;COMMENT" "FILES")
  set(outputs)
  foreach(file ${arg_FILES})
    if(IS_ABSOLUTE ${file})
      get_filename_component(name ${file} NAME)
      set(src ${file})
    else()
      set(name ${file})
      set(src ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endif()
    if(arg_EXTENSION)
      get_filename_component(dir ${name} DIRECTORY)
      get_filename_component(stem ${name} NAME_WLE)
      if(dir)
        set(name ${dir}/${stem}${arg_EXTENSION})
      else()
        set(name ${stem}${arg_EXTENSION})
      endif()
    endif()
    set(out ${arg_DEST}/${name})
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${out}
      DEPENDS ${src}
      COMMENT "Installing ${arg_COMMENT} ${name}"
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${target} DEPENDS ${outputs})
  add_dependencies(assets ${target})
endfunction()
