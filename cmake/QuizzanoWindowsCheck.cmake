# quizzano_check_windows_sources(TARGET SOURCES...)
# A build on Linux compiles a target's Windows-only files (*_win.cpp) too, with MinGW-w64
# against the same Qt headers and TARGET's include folders, so that no build leaves them
# unchecked. They are compiled, not linked: there is no Qt for Windows here. Without MinGW-w64
# the check is skipped with a note; on Windows the files are part of the target itself.
find_program(QUIZZANO_MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++
                                      x86_64-w64-mingw32-g++-win32)

function(quizzano_check_windows_sources target)
  if(WIN32 OR NOT ARGN)
    return()
  endif()
  if(NOT QUIZZANO_MINGW_CXX)
    message(STATUS "MinGW-w64 not found: the Windows-only files of ${target} are not compiled")
    return()
  endif()
  set(qtIncludes "")
  foreach(qt Qt6::Core Qt6::Gui Qt6::Widgets)
    get_target_property(dirs ${qt} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(dir ${dirs})
      list(APPEND qtIncludes -isystem ${dir})
    endforeach()
  endforeach()
  # Only the project's own folders: the host's system headers are not MinGW's.
  set(ownIncludes
      "$<FILTER:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,INCLUDE,^(${PROJECT_SOURCE_DIR}|${PROJECT_BINARY_DIR})/>")
  set(stamps "")
  foreach(source ${ARGN})
    get_filename_component(name ${source} NAME_WE)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/windows-check/${name}.checked)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/windows-check
      COMMAND ${QUIZZANO_MINGW_CXX} -std=c++17 -fsyntax-only -Wall -Wextra -Werror
              -DQT_NO_KEYWORDS ${qtIncludes}
              "-I$<JOIN:${ownIncludes},;-I>"
              ${source}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${source}
      IMPLICIT_DEPENDS CXX ${source}
      COMMENT "Compiling the Windows-only ${name}.cpp with MinGW-w64"
      COMMAND_EXPAND_LISTS VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(${target}_windows_check ALL DEPENDS ${stamps})
endfunction()
