# The deform pass: its stages one by one, and the whole pass through run.
file(GLOB BLINK_SHAPER_DEFORM_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/test_deform_*.cpp)
gx_add_test(blink_shaper_deform_tests
  SOURCES ${BLINK_SHAPER_DEFORM_TESTS}
  LIBS blinkShaper_2018_static gxhost_case)
