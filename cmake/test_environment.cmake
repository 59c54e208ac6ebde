# What every test runs with, whatever the machine or the user has set: the
# C.UTF-8 locale (tests that need another one set it on the program they
# start), none of Qt's style, scale, DPI, platform-theme or accessibility
# variables, and a HOME, XDG folders and runtime folder inside the build
# tree, so that no test reads the user's settings or writes outside it. Tests that start an X server, a compositor or valgrind carry
# the label `display` (valgrind ones also `valgrind`): `make test-stress`
# repeats them under load.
set(MORVANE_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
file(MAKE_DIRECTORY ${MORVANE_TEST_HOME}/runtime)
file(CHMOD ${MORVANE_TEST_HOME}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(MORVANE_TEST_ENVIRONMENT
    LC_ALL=set:C.UTF-8
    HOME=set:${MORVANE_TEST_HOME}
    XDG_CONFIG_HOME=set:${MORVANE_TEST_HOME}/.config
    XDG_CACHE_HOME=set:${MORVANE_TEST_HOME}/.cache
    XDG_DATA_HOME=set:${MORVANE_TEST_HOME}/.local/share
    XDG_STATE_HOME=set:${MORVANE_TEST_HOME}/.local/state
    XDG_RUNTIME_DIR=set:${MORVANE_TEST_HOME}/runtime
    LANGUAGE=unset:
    QT_STYLE_OVERRIDE=unset:
    QT_FONT_DPI=unset:
    QT_SCALE_FACTOR=unset:
    QT_SCREEN_SCALE_FACTORS=unset:
    QT_AUTO_SCREEN_SCALE_FACTOR=unset:
    QT_ENABLE_HIGHDPI_SCALING=unset:
    QT_SCALE_FACTOR_ROUNDING_POLICY=unset:
    QT_DEVICE_PIXEL_RATIO=unset:
    QT_USE_PHYSICAL_DPI=unset:
    QT_QPA_PLATFORMTHEME=unset:
    QT_QPA_GENERIC_PLUGINS=unset:
    QT_PLUGIN_PATH=unset:
    QT_ACCESSIBILITY=unset:
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=unset:
    QT_MESSAGE_PATTERN=unset:
    QT_LOGGING_RULES=unset:)

# Pins the environment above on every test added so far in the calling
# directory. Call it at the end of each tests/ CMakeLists.txt.
function(morvane_pin_test_environment)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${MORVANE_TEST_ENVIRONMENT})
  endif()
endfunction()

# A test that runs COMMAND on its own X server with openbox
# (scripts/x-session): labelled `display` (and `valgrind` with VALGRIND),
# skipped (77) when a tool in NEEDS is missing, failed for that under CI=true.
# NO_WINDOW_MANAGER: the command brings its own (weston).
#   morvane_add_display_test(NAME n [VALGRIND] [NO_WINDOW_MANAGER] [NEEDS tool...] COMMAND ...)
function(morvane_add_display_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "VALGRIND;NO_WINDOW_MANAGER" "NAME" "NEEDS;COMMAND")
  list(JOIN arg_NEEDS " " needs)
  set(options)
  if(arg_NO_WINDOW_MANAGER)
    set(options --no-window-manager)
  endif()
  add_test(NAME ${arg_NAME}
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/x-session --need "${needs}" ${options}
                   ${CMAKE_BINARY_DIR}/x-sessions/${arg_NAME} -- ${arg_COMMAND})
  set(labels display)
  if(arg_VALGRIND)
    list(APPEND labels valgrind)
  endif()
  set_tests_properties(${arg_NAME} PROPERTIES LABELS "${labels}" SKIP_RETURN_CODE 77)
endfunction()
