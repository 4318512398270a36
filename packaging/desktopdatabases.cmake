# Run by `cmake --install` after the system layout is in place (QUIZZANO_INSTALL_DATADIR is
# set by the install rule). A package manager builds the MIME and desktop-entry databases anew
# after a package install; an install without one gets the same here, so that the desktop
# knows .tst files and opens them with the exam. Only for a data folder the desktop reads:
# never for a package's staging root (DESTDIR, as CPack installs) nor for a scratch prefix.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()

if(IS_ABSOLUTE "${QUIZZANO_INSTALL_DATADIR}")
  set(_quizzano_data "${QUIZZANO_INSTALL_DATADIR}")
else()
  set(_quizzano_data "${CMAKE_INSTALL_PREFIX}/${QUIZZANO_INSTALL_DATADIR}")
endif()
get_filename_component(_quizzano_data "${_quizzano_data}" ABSOLUTE)

# The desktop's data folders, with the defaults of the XDG base directories.
set(_quizzano_read "$ENV{XDG_DATA_HOME}")
if(_quizzano_read STREQUAL "" AND NOT "$ENV{HOME}" STREQUAL "")
  set(_quizzano_read "$ENV{HOME}/.local/share")
endif()
set(_quizzano_dirs "$ENV{XDG_DATA_DIRS}")
if(_quizzano_dirs STREQUAL "")
  set(_quizzano_dirs "/usr/local/share:/usr/share")
endif()
string(REPLACE ":" ";" _quizzano_dirs "${_quizzano_dirs}")
list(APPEND _quizzano_read ${_quizzano_dirs})

set(_quizzano_desktop_reads FALSE)
foreach(_quizzano_dir IN LISTS _quizzano_read)
  if(_quizzano_dir STREQUAL "")
    continue()
  endif()
  get_filename_component(_quizzano_dir "${_quizzano_dir}" ABSOLUTE)
  if(_quizzano_dir STREQUAL _quizzano_data)
    set(_quizzano_desktop_reads TRUE)
  endif()
endforeach()
if(NOT _quizzano_desktop_reads)
  message(STATUS "${_quizzano_data} is not a data folder of the desktop: once it is in "
                 "XDG_DATA_DIRS, run update-mime-database ${_quizzano_data}/mime and "
                 "update-desktop-database ${_quizzano_data}/applications")
  return()
endif()

foreach(_quizzano_update "update-mime-database;mime" "update-desktop-database;applications")
  list(GET _quizzano_update 0 _quizzano_tool)
  list(GET _quizzano_update 1 _quizzano_folder)
  find_program(_quizzano_${_quizzano_folder}_tool ${_quizzano_tool})
  set(_quizzano_program "${_quizzano_${_quizzano_folder}_tool}")
  if(NOT _quizzano_program)
    message(STATUS "${_quizzano_tool} is not installed: ${_quizzano_data}/${_quizzano_folder} "
                   "is not brought up to date")
  else()
    message(STATUS "Updating ${_quizzano_data}/${_quizzano_folder}")
    execute_process(COMMAND "${_quizzano_program}" "${_quizzano_data}/${_quizzano_folder}"
                    RESULT_VARIABLE _quizzano_result)
    if(NOT _quizzano_result EQUAL 0)
      message(WARNING "${_quizzano_tool} ${_quizzano_data}/${_quizzano_folder} failed: "
                      "${_quizzano_result}")
    endif()
  endif()
endforeach()
