gx_add_test(spline_path_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_spline_path.cpp LIBS splineChain_2018_static)
