# Targets take every source file below their folders, so adding a file needs no edit here or anywhere else.

set(ORVANE_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <stdexcept> <string> <string_view> <thread> <unordered_map> <unordered_set> <variant>
    <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# orvane_sources(VARIABLE FOLDER...): the source files below the folders, less the programs' main files.
function(orvane_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# orvane_library(NAME FOLDERS folder... USES target...)
function(orvane_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES")
    orvane_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})
    if(name STREQUAL "engine")
        target_precompile_headers(${name} PRIVATE ${ORVANE_COMMON_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM engine)
    endif()
endfunction()

# orvane_program(NAME MAIN_FILE USED_TARGET...)
function(orvane_program name main)
    add_executable(${name} ${main} ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
