gx_add_test(solver_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_control_frames.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_chain_path_builder.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_transform_evaluation.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_tail_extension.cpp
  LIBS splineChain_2018_static)
