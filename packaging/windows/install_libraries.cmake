# Installs every library that MORVANE_EXECUTABLES and MORVANE_MODULES load and
# that is not the system's, found by reading their imports with objdump
# (MORVANE_OBJDUMP) in MORVANE_LIBRARY_FOLDERS (Qt's and MinGW's runtime),
# then the imports of those in turn. CMake looks for an import by its name in
# lower case, then reads the file by the name as imported: the folders are
# seen through links by both names, in MORVANE_LINK_FOLDER; the files
# installed are the links' targets. An import found in none of the folders must be the
# system's; a Qt or MinGW one left unfound stops the install.
# Run by packaging/windows/CMakeLists.txt's install step.
file(REMOVE_RECURSE ${MORVANE_LINK_FOLDER})
file(MAKE_DIRECTORY ${MORVANE_LINK_FOLDER})
foreach(folder IN LISTS MORVANE_LIBRARY_FOLDERS)
  file(GLOB libraries ${folder}/*.dll)
  foreach(library IN LISTS libraries)
    get_filename_component(name ${library} NAME)
    string(TOLOWER ${name} lower_case)
    foreach(link_name IN ITEMS ${name} ${lower_case})
      file(CREATE_LINK ${library} ${MORVANE_LINK_FOLDER}/${link_name} SYMBOLIC)
    endforeach()
  endforeach()
endforeach()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${MORVANE_OBJDUMP})
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${MORVANE_EXECUTABLES}
  MODULES ${MORVANE_MODULES}
  DIRECTORIES ${MORVANE_LINK_FOLDER}
  RESOLVED_DEPENDENCIES_VAR found
  UNRESOLVED_DEPENDENCIES_VAR system)
foreach(name IN LISTS system)
  if(name MATCHES "^(qt6|lib)")
    message(FATAL_ERROR "${name} is imported but found in none of ${MORVANE_LIBRARY_FOLDERS}")
  endif()
endforeach()
foreach(link IN LISTS found)
  file(REAL_PATH ${link} library)
  file(INSTALL DESTINATION ${CMAKE_INSTALL_PREFIX} TYPE SHARED_LIBRARY FILES ${library})
endforeach()
