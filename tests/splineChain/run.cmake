gx_add_test(run_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_run_driver.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_run_fuzz.cpp
  LIBS splineChain_2018_static gxhost_core)
