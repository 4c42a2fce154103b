# The solver up to the deform pass: the two integer streams, the layout checks, the
# contour numbering, the soft-region records, the curve reading and projection, and the
# run driver.
gx_add_test(blink_shaper_run_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_layout_stream.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_contour_places.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_layout_checks.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_soft_region_stream.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_projection_start_line.cpp
  LIBS blinkShaper_2018_static)

# The run driver in the stand-in scene.
gx_add_test(blink_shaper_run_scene_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_run_rig.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_run_messages.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_run_driver.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_run_fuzz.cpp
          ${CMAKE_CURRENT_LIST_DIR}/test_run_cached_soft_regions.cpp
  LIBS blinkShaper_2018_static gxhost_case)
