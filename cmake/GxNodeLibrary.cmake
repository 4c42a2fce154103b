# gx_add_node_library(<name> SOURCES ... [LIBS ...])
# Builds <name>.so, a node library with the runtime compiled in, exporting only
# `create` and `help`; and <name>_static, the same objects for unit tests.
function(gx_add_node_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target}_objects OBJECT ${ARG_SOURCES})
  set_target_properties(${target}_objects PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${target}_objects PUBLIC gx_runtime ${ARG_LIBS})

  add_library(${target} SHARED $<TARGET_OBJECTS:${target}_objects> $<TARGET_OBJECTS:gx_runtime>)
  set_target_properties(${target} PROPERTIES PREFIX "")
  target_link_libraries(${target} PRIVATE maya_standin Imath::Imath ${ARG_LIBS})
  target_link_options(${target} PRIVATE -Wl,--no-undefined)

  add_library(${target}_static STATIC $<TARGET_OBJECTS:${target}_objects> $<TARGET_OBJECTS:gx_runtime>)
  target_link_libraries(${target}_static PUBLIC gx_runtime_headers maya_standin Imath::Imath ${ARG_LIBS})
endfunction()
