gx_add_test(shell_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_declarations.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_attribute_check.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_viewport_draw.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_node_object.cpp
  LIBS splineChain_2018_static)
