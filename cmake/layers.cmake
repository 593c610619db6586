# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# The layers of cmake/layers.txt as libraries: orthix_<name> from the .cpp
# files of its folder, linked to the layers it uses. Each also gets a link
# check, built with the program: an executable of every object of the layer
# and nothing but the layers it uses, so a call into a layer it may not use
# is an undefined reference and the build stops there.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/layers.txt ORTHIX_LAYER_LINES REGEX "^[a-z]")
set(ORTHIX_LAYERS "")
foreach(line IN LISTS ORTHIX_LAYER_LINES)
  string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
  list(POP_FRONT fields name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  add_library(orthix_${name} STATIC ${sources})
  target_include_directories(orthix_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  foreach(used IN LISTS fields)
    if(NOT TARGET orthix_${used})
      message(FATAL_ERROR "cmake/layers.txt: ${name} uses ${used}, which is not a layer below it")
    endif()
    target_link_libraries(orthix_${name} PUBLIC orthix_${used})
  endforeach()
  list(APPEND ORTHIX_LAYERS ${name})
endforeach()

# What a layer needs from outside the program, once every layer is made.
function(orthix_layer_link_checks)
  add_custom_target(orthix_link_checks)
  file(WRITE ${PROJECT_BINARY_DIR}/link_check_main.cpp "int main() { return 0; }\n")
  foreach(name IN LISTS ORTHIX_LAYERS)
    add_executable(orthix_link_check_${name} EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/link_check_main.cpp)
    target_link_libraries(orthix_link_check_${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,orthix_${name}>")
    add_dependencies(orthix_link_checks orthix_link_check_${name})
  endforeach()
endfunction()
