# Each layer is one (object) library made of every .cpp under its folders. Globbing (re-checked at build
# time) lets a new file join its layer without anyone editing a list, which keeps parallel work on
# different features from colliding in one CMakeLists.
function(knotfall_library name)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # A layer with no code yet still has to exist for the targets that link it.
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${sources} "")
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  knotfall_warnings(${name})
endfunction()
