gx_add_test(shell_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_declarations.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_attribute_check.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_viewport_draw.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_node_object.cpp
  LIBS splineChain_2018_static)

gx_add_test(spline_chain_library_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_library_through_host.cpp
  LIBS gxhost_case gxhost_core)
target_compile_definitions(spline_chain_library_tests PRIVATE
  SPLINE_CHAIN_LIBRARY="$<TARGET_FILE:splineChain_2018>")
add_dependencies(spline_chain_library_tests splineChain_2018)
