# Compiler settings and the helpers every deliverable's CMakeLists uses.

# Rebuilds and parallel work trees share compiled objects through ccache when it is there.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_compile_options(-Wall -Wextra -Wpedantic)
if(TREVALINOR_WERROR)
  add_compile_options(-Werror)
endif()
if(TREVALINOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_package(Boost 1.74 REQUIRED COMPONENTS filesystem system)
find_package(Qt6 6.2 REQUIRED COMPONENTS Widgets PrintSupport Test)
find_package(PkgConfig REQUIRED)

# trevalinor_library(<name> [DEPENDS libs...] [PRIVATE_DEPENDS libs...])
# A shared library made of every .cpp under the calling folder.
function(trevalinor_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A deliverable whose sources have not arrived yet is a header-only stand-in.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    return()
  endif()
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
endfunction()
