# orvane_platform_module(<name> [DEPS <modules...>] [LIBS <outside libs...>])
# Builds src/platform/<name>/*.cpp into the library target orvane_platform_<name>
# (alias platform::<name>). DEPS are other platform modules; LIBS stay private, so no
# outside library leaks into the game's include path.
function(orvane_platform_module name)
  cmake_parse_arguments(M "" "" "DEPS;LIBS;PUBLIC_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target orvane_platform_${name})
  if(sources)
    add_library(${target} ${ORVANE_LIBRARY_KIND} ${sources})
    orvane_batch(${target})
    orvane_install_library(${target})
    set(scope PUBLIC)
    set(priv PRIVATE)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
    set(priv INTERFACE)
  endif()
  add_library(platform::${name} ALIAS ${target})
  # Headers are included as "platform/<name>/X.h".
  target_include_directories(${target} ${scope} ${ORVANE_SOURCE_DIR}/src)
  foreach(dep IN LISTS M_DEPS)
    target_link_libraries(${target} ${scope} orvane_platform_${dep})
  endforeach()
  if(M_LIBS)
    target_link_libraries(${target} ${priv} ${M_LIBS})
  endif()
  if(M_PUBLIC_LIBS)
    target_link_libraries(${target} ${scope} ${M_PUBLIC_LIBS})
  endif()
endfunction()

# orvane_program(<name> <sources...>)
# One program a user runs (the game or a tool): linked to the game and the shared
# command line, written to the top of the build folder, installed to bin/, and built
# by the orvane_programs target.
function(orvane_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE orvane_cli orvane_game ${ORVANE_PLATFORM_TARGETS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  add_dependencies(orvane_programs ${name})
endfunction()
