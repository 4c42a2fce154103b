# The control update: placeholder replacement, the control script and its hand-over to Maya.
gx_add_test(control_update_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_control_update.cpp
  LIBS splineChain_2018_static)

# The script itself, filled in by the node's own code and run against the pymel stand-in.
add_executable(control_script_fill ${CMAKE_CURRENT_LIST_DIR}/control_script_fill.cpp)
target_link_libraries(control_script_fill PRIVATE splineChain_2018_static)

add_test(NAME control_script_python
  COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/test_control_script.py $<TARGET_FILE:control_script_fill>)
set_tests_properties(control_script_python PROPERTIES
  ENVIRONMENT "PYTHONPATH=${PROJECT_SOURCE_DIR}/platform/python;PYTHONDONTWRITEBYTECODE=1")
