# The node shell: node object, declarations, check, the typed eye values, the cached
# records and the texts.
gx_add_test(blink_shaper_shell_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_node_object.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_declarations.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_attribute_check.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_eye_values.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_eye_rig.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_messages.cpp
  LIBS blinkShaper_2018_static)

# The library as gxhost loads it from a case file.
gx_add_test(blink_shaper_gxhost_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_gxhost_shell_case.cpp
  LIBS gxhost_case)
target_compile_definitions(blink_shaper_gxhost_tests PRIVATE
  GXHOST_EXECUTABLE="$<TARGET_FILE:gxhost>"
  BLINK_SHAPER_LIBRARY="$<TARGET_FILE:blinkShaper_2018>"
  BLINK_SHAPER_CASES_DIR="${CMAKE_CURRENT_LIST_DIR}/cases")
add_dependencies(blink_shaper_gxhost_tests gxhost blinkShaper_2018)
