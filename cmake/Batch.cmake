# Batch (unity) builds: each batch is one compiler run over up to ORVANE_UNITY_BATCH
# sources of one target, from neighbouring folders, so the headers they share (the
# standard library, JSON, fmt, gtest) are parsed once per batch instead of once per file.
#
# A batch is one translation unit, so the file-local names of its files meet.
# cmake/batch.py chooses the batches: files that declare the same name at namespace
# scope never share one (same signature: no compile; different parameters: a silent
# overload), and using-directives and macros that outlive their file reach no other
# file's code. It re-runs when a source changes. A file it cannot read is compiled
# alone; so is one with the source property SKIP_UNITY_BUILD_INCLUSION, and one with
# its own COMPILE_OPTIONS or COMPILE_DEFINITIONS (CMake's rule).
option(ORVANE_UNITY "Compile the sources of each target in batches (unity build)" ON)
set(ORVANE_UNITY_BATCH 32 CACHE STRING "Most sources per batch when ORVANE_UNITY is on")
if(ORVANE_UNITY)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
endif()

# orvane_batch(<target>): the target's sources in batches, in the order cmake/batch.py
# gives (a file's using-directives come after the files they must not reach). The
# batches of all targets are chosen in one run at the end of the configure.
function(orvane_batch target)
  if(NOT ORVANE_UNITY)
    return()
  endif()
  get_property(targets GLOBAL PROPERTY ORVANE_BATCH_TARGETS)
  if(NOT targets)
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL orvane_batch_all)
  endif()
  set_property(GLOBAL APPEND PROPERTY ORVANE_BATCH_TARGETS ${target})
endfunction()

function(orvane_batch_all)
  get_property(targets GLOBAL PROPERTY ORVANE_BATCH_TARGETS)
  set(listed "")
  set(all "")
  foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    set(others "")
    string(APPEND listed "@${target}\n")
    foreach(s IN LISTS sources)
      set(skip ON)
      if(s MATCHES "\\.cpp$")
        cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
        get_source_file_property(skip ${path} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
      endif()
      if(skip)
        list(APPEND others ${s})  # not C++, objects of another target, or kept apart
      else()
        string(APPEND listed "${path}\n")
        list(APPEND all ${path})
      endif()
    endforeach()
    set(others_${target} "${others}")
  endforeach()
  set(in ${CMAKE_BINARY_DIR}/batches.in)
  set(out ${CMAKE_BINARY_DIR}/batches.txt)
  file(WRITE ${in} "${listed}")
  execute_process(COMMAND ${Python3_EXECUTABLE} ${ORVANE_SOURCE_DIR}/cmake/batch.py ${ORVANE_UNITY_BATCH} ${in} ${out}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake/batch.py failed")
  endif()
  # A changed source may declare a new name: the batches are chosen again.
  list(REMOVE_DUPLICATES all)
  set_property(DIRECTORY ${ORVANE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${all} ${ORVANE_SOURCE_DIR}/cmake/batch.py)
  file(STRINGS ${out} lines)
  foreach(line IN LISTS lines)
    string(REPLACE ";" "|" line "${line}")
    string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|(.*)$" _ "${line}")
    set(target ${CMAKE_MATCH_1})
    if(CMAKE_MATCH_2 STREQUAL "-")
      list(APPEND alone_${target} ${CMAKE_MATCH_3})
    else()
      list(APPEND groups_${target} ${CMAKE_MATCH_2})
      list(APPEND members_${target}_${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
    endif()
  endforeach()
  # Each batch is a source of our own that includes its files by paths relative to it,
  # not CMake's unity sources (absolute paths): a clone elsewhere then makes the same
  # batch text, and the compile cache serves it.
  foreach(target IN LISTS targets)
    set(sources ${alone_${target}})
    if(groups_${target})
      list(REMOVE_DUPLICATES groups_${target})
    endif()
    foreach(group IN LISTS groups_${target})
      set(members ${members_${target}_${group}})
      list(LENGTH members n)
      if(n EQUAL 1)
        list(APPEND sources ${members})
        continue()
      endif()
      set(batch ${CMAKE_BINARY_DIR}/batches/${target}/${group}.cpp)
      get_filename_component(batch_dir ${batch} DIRECTORY)
      set(text "// Made by cmake/Batch.cmake: one compiler run over these sources.\n")
      foreach(m IN LISTS members)
        file(RELATIVE_PATH rel ${batch_dir} ${m})
        string(APPEND text "#include \"${rel}\"\n")
      endforeach()
      file(CONFIGURE OUTPUT ${batch} CONTENT "${text}" @ONLY)  # rewritten only when it changes
      set_source_files_properties(${members} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
      list(APPEND sources ${members} ${batch})
    endforeach()
    set_target_properties(${target} PROPERTIES SOURCES "${sources};${others_${target}}")
  endforeach()
endfunction()
