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

# Unity build: a target's sources are compiled a batch at a time, each batch one
# compiler run, so the standard, Boost, Qt and GoogleTest headers are read and
# their templates instantiated once per batch rather than once per file. A
# source's batch follows from a hash of its own path and the batch count, a
# power of two: a new file joins one batch and moves no other, and as a target
# grows its batches only split, so two files that built apart never meet later.
# A source listed in cmake/UnityAlone.txt compiles on its own. Sources that
# share a batch share one scope: names in their unnamed namespaces, and their
# namespace aliases (a name may stand for one namespace only), must differ.
option(TREVALINOR_UNITY "Compile sources in batches (unity build)" ON)
# A target's batch count is its number of sources over this, rounded up to a
# power of two: batches hold between half of it and all of it on average.
set(TREVALINOR_UNITY_BATCH_SIZE 24 CACHE STRING "Most sources a unity batch holds on average")
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/UnityAlone.txt TREVALINOR_UNITY_ALONE REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/UnityAlone.txt)

# trevalinor_unity(<target>)
# Puts the target's .cpp sources into unity batches once the calling folder has
# added them all.
function(trevalinor_unity target)
  if(TREVALINOR_UNITY)
    # A deferred call reads its arguments when it runs: pass the name itself.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL trevalinor_unity_now [[${target}]])")
  endif()
endfunction()

function(trevalinor_unity_now target)
  get_target_property(sources ${target} SOURCES)
  set(batched)
  set(count 0)
  foreach(source ${sources})
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${path})
    if(NOT path MATCHES "\\.cpp$")
      continue()
    endif()
    # Every source counts towards the batch count, so that one set apart
    # merges no batches.
    math(EXPR count "${count} + 1")
    if(path IN_LIST TREVALINOR_UNITY_ALONE)
      continue()
    endif()
    list(APPEND batched ${source})
  endforeach()
  math(EXPR wanted "(${count} + ${TREVALINOR_UNITY_BATCH_SIZE} - 1) / ${TREVALINOR_UNITY_BATCH_SIZE}")
  set(batches 1)
  while(batches LESS wanted)
    math(EXPR batches "${batches} * 2")
  endwhile()
  foreach(source ${batched})
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${path})
    string(MD5 hash ${path})
    string(SUBSTRING ${hash} 0 6 hash)
    math(EXPR batch "0x${hash} % ${batches}")
    set_property(SOURCE ${source} PROPERTY UNITY_GROUP "batch${batch}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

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
  trevalinor_unity(${name})
endfunction()
