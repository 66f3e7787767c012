# The layers, bottom first. Each may include and link only the layers before it in this list.
set(KNOTFALL_LAYERS engine kit casual monetization game app)

# Each layer is one object library made of every .cpp under its folder. Globbing (re-checked at
# build time) lets a new file join its layer without anyone editing a list, which keeps parallel
# work on different features from colliding in one CMakeLists.
#
# A layer's include root holds only a link to its own folder, and a layer sees the roots of the
# layers it links, so an include reaching a layer above fails to compile instead of working by
# accident (a shared root for the whole repository let kit code include monetization headers).
function(knotfall_layer layer)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${layer}/*.cpp)
  foreach(excluded IN LISTS arg_EXCLUDE)
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${layer}/${excluded})
  endforeach()
  set(name knotfall_${layer})
  if(NOT sources)
    # A layer with no code yet still has to exist for the targets that link it.
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${sources} "")
  endif()
  add_library(${name} OBJECT ${sources})
  set(root ${PROJECT_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${root})
  list(FIND KNOTFALL_LAYERS ${layer} rank)
  if(rank GREATER 0)
    math(EXPR below "${rank} - 1")
    list(GET KNOTFALL_LAYERS ${below} lower)
    target_link_libraries(${name} PUBLIC knotfall_${lower})
  endif()
  knotfall_warnings(${name})
endfunction()

# Links `target` with `top` and every layer below it. An object library's objects only reach
# targets that name it directly (that is what keeps self-registering components linked in), so
# each layer is named here rather than reached through the one above.
function(knotfall_link_layers target top)
  list(FIND KNOTFALL_LAYERS ${top} rank)
  if(rank LESS 0)
    message(FATAL_ERROR "knotfall_link_layers: no layer named ${top}")
  endif()
  foreach(index RANGE ${rank})
    list(GET KNOTFALL_LAYERS ${index} layer)
    target_link_libraries(${target} PRIVATE knotfall_${layer})
  endforeach()
endfunction()
